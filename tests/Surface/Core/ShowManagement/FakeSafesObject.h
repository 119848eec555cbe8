// Stands in for a scene safes object of the rack or the surface.
#pragma once

#include "Support/CoreHarness.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <memory>
#include <vector>

// A safes object: answers a get with its filter's status messages (nine for
// the rack, one for the surface) and records what set messages bring.
class cFakeSafesObject : public cNetObject
{
public:
    cFakeSafesObject(const char *name, bool rack)
        : cNetObject(name, 4), mRack(rack), mRackFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
    {
        // The rack filter starts with the default mixer configuration, whose settings go out as
        // part 8 of a rack answer.
        mRackFilter->mMixerConfiguration = sMixerConfigurationSettings::Default();
    }
    ~cFakeSafesObject() override
    {
        // Unregistering under the dispatch lock keeps a message from being delivered while the
        // object is being torn down.
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            // The payload is kept as raw bytes and no reply is sent; the filters that answer a get
            // stay unchanged.
            mSets.emplace_back(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            return;
        }
        if (message.mMethod != M_ALL_GET_CURRENT_STORE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // Copied because SendPart takes its reply address from here and may run after this call
        // has returned.
        mRequester = message;
        if (mRefuse)
        {
            mMessage.SetLength(0);
            SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        if (!mRack)
        {
            // One byte more than the filter needs: byte 0 holds the value 1 and the filter is
            // written from offset 1.
            mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength() + 1));
            mMessage.SetDataBufferUBYTE(1, 0);
            int offset = 1;
            mSurfaceFilter.AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
            SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
            return;
        }
        // With mHoldLastPart set, parts 0 to 7 go out and the requester waits until SendPart(8) is
        // called.
        for (int part = 0; part < (mHoldLastPart ? 8 : 9); ++part)
            SendPart(part);
    }
    // Builds one part in the shared mMessage and replies to the latest requester, so a get must
    // have arrived first.
    void SendPart(int part)
    {
        const cStageBoxSceneSafesOrRecallFilter &f = *mRackFilter;
        switch (part)
        {
        case 0:
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(1, 0);
            break;
        case 1: f.AddInputSceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 2: f.AddMixSceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 3: f.AddFXSceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 4: f.AddFXSendSceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 5: f.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 6: f.AddDCASceneSafesOrRecallFilterToJTNetMessage(mMessage); break;
        case 7: f.AddOtherSceneSafesOrRecallFilterToJTNetMessage(mMessage, 0, true); break;
        default: f.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(mMessage); break;
        }
        // Cuts the last byte off the chosen part; for part 0, one byte long, that leaves an empty
        // reply. The surface answer doesn't pass through here.
        if (part == mShortPart)
            mMessage.SetLength(UWORD(mMessage.GetLength() - 1));
        SendReply(mRequester.mConnectionId, mRequester.mSource, M_REPLY_OK);
    }

    bool mRack;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRackFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    bool mRefuse = false;
    bool mHoldLastPart = false;
    // Part numbers start at 0, so -1 leaves every part whole.
    int mShortPart = -1;
    cJTNetMessage mRequester;
    // One entry per set message, in order of arrival.
    std::vector<std::vector<UBYTE>> mSets;
};
