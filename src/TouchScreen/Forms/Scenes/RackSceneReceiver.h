// The rack scene manager's answer to a whole-scene request, put together
// message by message: the header, the eight recall-filter parts, the data
// length and then the data. The embedded recall popup's intermediate and
// the loop search both read scenes this way.
//
// Everything that arrives is bounded: a length above what a scene can hold
// counts as an empty scene, data beyond the announced length is dropped,
// and nothing is read outside a message's payload.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;
class cStageBoxScene;

class cRackSceneReceiver
{
public:
    enum eProgress
    {
        RECEIVING = 0, // more messages to come
        COMPLETE = 1   // the scene is whole (possibly empty)
    };

    // Starts a new series into `scene`; the scene is reset by the header.
    void Begin()
    {
        mReplies = 0;
        mReceived = 0;
        mLength = 0;
        mComplete = false;
    }
    // One M_REPLY_OK of the series, in the order they came. After COMPLETE,
    // further messages are ignored (COMPLETE again) until the next Begin.
    eProgress Take(const cJTNetMessage &message, cStageBoxScene &scene);
    // A refusal of the request: the scene is left empty.
    static void TakeRefusal(cStageBoxScene &scene);

    UBYTE GetReplies() const { return mReplies; }

private:
    // Header, eight filter parts, the length: then data.
    static constexpr UBYTE LENGTH_REPLY = 9;
    static constexpr UBYTE FIRST_DATA_REPLY = 10;

    eProgress Complete(cStageBoxScene &scene);

    UBYTE mReplies = 0;
    ULONG mReceived = 0;
    ULONG mLength = 0;
    bool mComplete = false;
};
