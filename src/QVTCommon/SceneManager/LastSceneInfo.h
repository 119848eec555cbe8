// The last scene recalled for one user role: the scene, when, and whether the
// recall request carried the recall flag. 11 bytes in a message.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QtGlobal>

class cJTNetMessage;

class cLastSceneInfo
{
public:
    cLastSceneInfo() = default;
    cLastSceneInfo(UWORD sceneNumber, qint64 time, bool recallFlag)
        : mSceneNumber(sceneNumber), mTime(time), mRecallFlag(recallFlag)
    {
    }
    // The caller has checked that the message holds 11 bytes at position.
    cLastSceneInfo(const cJTNetMessage &message, int position) { SetFromMessage(message, position); }

    int SetFromMessage(const cJTNetMessage &message, int position);
    // The caller has set the message length to hold position + 11.
    int AddToMessage(cJTNetMessage &message, int position) const;
    static int GetMessageSize() { return 11; }

    bool operator==(const cLastSceneInfo &other) const
    {
        return mSceneNumber == other.mSceneNumber && mTime == other.mTime && mRecallFlag == other.mRecallFlag;
    }

    UWORD mSceneNumber = 0xFFFF;
    qint64 mTime = 0;
    bool mRecallFlag = false;
};
