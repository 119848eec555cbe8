// A fixture that runs the test scene manager, its echo objects and a
// recording requester on a real dispatch thread with the busy node.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "SceneManagerRig.h"

#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>

#include <memory>

// A running core with the busy node, a manager over a temporary folder and
// a requester that records every reply and informed parameter.
class cSceneManagerFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRunner.reset(new cCoreRunner);
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mManager = MakeNetObject<cTestSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, Folder("Rack"));
        mRequester.reset(new cListener("Scene Requester", 64));
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mObjects.clear();
            mManager.reset();
            mOther.reset();
            mRequester.reset();
            mNode.reset();
        }
        mRunner.reset();
    }

    QString Folder(const char *name) const { return mDir.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/'); }

    cEchoObject *AddEcho(cTestSceneManager &manager, const char *name, std::vector<UBYTE> status)
    {
        cSyscallPollLocker lock;
        mObjects.emplace_back(new cEchoObject(name, std::move(status)));
        manager.mObjectNames.push_back(name);
        return mObjects.back().get();
    }

    // Links the requester to the manager's parameter with the same method.
    void Listen(cSceneManager &manager, UWORD parameter)
    {
        cJTNetMessage add = MakeCoreMessage(0, manager.GetHandle(), mRequester->GetHandle(),
                                            M_OBJECT_ADD_TO_INFORM_LIST,
                                            {0, 0, UBYTE(mRequester->GetHandle() >> 8), UBYTE(mRequester->GetHandle()),
                                             UBYTE(parameter >> 8), UBYTE(parameter), UBYTE(parameter >> 8),
                                             UBYTE(parameter), 0, 0});
        SyscallSendMessage(add);
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Sends a message to the manager as the requester.
    bool Send(cSceneManager &manager, UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(manager.GetHandle(), method, payload, mRequester->GetHandle());
    }
    bool Send(UWORD method, const std::vector<UBYTE> &payload) { return Send(*mManager, method, payload); }

    std::vector<UWORD> Words(UWORD method)
    {
        std::vector<UWORD> words;
        for (const sReceived &r : mRequester->ReceivedWithMethod(method))
            words.push_back(r.mPayload.size() >= 2 ? r.Word(0) : UWORD(0xFFFF));
        return words;
    }

    // The names of a scene's entries, in order.
    static std::vector<std::string> EntryNames(const cSceneData &data)
    {
        std::vector<std::string> names;
        sSceneEntry entry;
        for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.NextOffset())
            names.emplace_back(entry.mName);
        return names;
    }
    static std::vector<UBYTE> StatusOf(const cSceneData &data, const char *name)
    {
        const long offset = data.FindEntry(name);
        sSceneEntry entry;
        if (offset < 0 || !data.GetEntry(ULONG(offset), entry))
            return {};
        return std::vector<UBYTE>(entry.mStatus, entry.mStatus + entry.mStatusLength);
    }

    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mRunner;
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cTestSceneManager> mManager;
    tNetObjectPtr<cTestSceneManager> mOther;
    std::unique_ptr<cListener> mRequester;
    std::vector<std::unique_ptr<cEchoObject>> mObjects;
};
