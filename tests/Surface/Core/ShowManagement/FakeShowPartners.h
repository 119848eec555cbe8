// The show file manager's partners for tests that run it: a target object
// that answers status requests, and the rack's recall activation manager.
#pragma once

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <atomic>
#include <vector>

// A target object: answers a status request with its status bytes and takes
// a set message as its new status.
class cFakeTarget : public cNetObject
{
public:
    cFakeTarget(const char *name, std::vector<UBYTE> status) : cNetObject(name, 32), mStatus(std::move(status)) {}
    ~cFakeTarget() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            if (mSilent)
                return;
            mMessage.SetLength(UWORD(mStatus.size()));
            for (size_t i = 0; i < mStatus.size(); ++i)
                mMessage.SetDataBufferUBYTE(mStatus[i], int(i));
            SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
            return;
        }
        if (message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            mStatus.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
            ++mSets;
            return;
        }
        if (message.mMethod == 0x1007)
            ++mFreezeResets;
        cNetObject::EntrypointMessage(message);
    }
    std::vector<UBYTE> mStatus;
    std::atomic<int> mSets{0};
    std::atomic<int> mFreezeResets{0};
    bool mSilent = false;
};

// The rack's activation manager: accepts (or refuses) a recall at once and
// gives the go when told to.
class cFakeActivation : public cNetObject
{
public:
    cFakeActivation() : cNetObject(ShowFileManagerProtocol::SHOW_RECALL_ACTIVATION_MANAGER, 4) {}
    ~cFakeActivation() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == ShowFileManagerProtocol::ACTIVATION_P_REQUEST && message.GetLength() >= 2)
        {
            ++mRequests;
            mMessage.SetLength(1);
            mMessage.SetDataBufferUBYTE(mAccept ? 1 : 0, 0);
            SendReply(message.mConnectionId, message.mSource, message.GetDataBufferUWORD(0));
            if (mAccept)
            {
                mInformMessage.mConnectionId = 0xFFFF;
                mInformMessage.mSource = 0xFFFF;
                mInformMessage.mMethod = ShowFileManagerProtocol::ACTIVATION_P_GO;
                mInformMessage.SetLength(0);
                InformOtherObjects(mInformMessage);
            }
            return;
        }
        if (message.mMethod == ShowFileManagerProtocol::ACTIVATION_P_FINISHED)
        {
            ++mFinished;
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    std::atomic<bool> mAccept{true};
    std::atomic<int> mRequests{0};
    std::atomic<int> mFinished{0};
};
