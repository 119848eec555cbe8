// What the fixtures of the rack's networked device libraries share: a
// manager with its slots on a store in a temporary folder, on a core drained
// by hand; a recorder of the requests it emits for its worker (in emission
// order); listeners that hear the manager's and the slots' parameters; and
// the status the manager answers when asked.
#pragma once

#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"

#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace DeviceSlotManagerFixture
{
// What the manager asked of its worker, one text per signal. The stack's
// threads emit too.
class cSignalRecorderBase : public QObject
{
public:
    QStringList Take()
    {
        QMutexLocker lock(&mMutex);
        QStringList taken;
        taken.swap(mSignals);
        return taken;
    }

protected:
    void Add(const QString &text)
    {
        QMutexLocker lock(&mMutex);
        mSignals.append(text);
    }

private:
    QMutex mMutex;
    QStringList mSignals;
};
} // namespace DeviceSlotManagerFixture

// `tRecorder` is made from the manager; a listener takes `tListenerParameters`
// parameters.
template <typename tManager, typename tDevice, typename tRecorder, UWORD tListenerParameters>
class tDeviceSlotManagerTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mStorage = NewStorage();
        Start();
    }
    void TearDown() override
    {
        Stop();
        mStorage.reset();
        cCoreTest::TearDown();
    }

    std::unique_ptr<cNonVolatileStorageManager> NewStorage()
    {
        return std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x10000, false, true);
    }
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mManager = MakeNetObject<tManager>(*mStorage);
        }
        mSignals = std::make_unique<tRecorder>(*mManager);
        Drain();
    }
    virtual void Stop()
    {
        mSignals.reset();
        cSyscallPollLocker lock;
        mListeners.clear();
        mManager.reset();
    }

    tDevice &Slot(int slot) { return *mManager->GetDevice(slot - 1); }

    // A listener hearing `parameters` of `object` on the same numbers;
    // with `sync`, given their values at once.
    cListener &Listen(const std::string &object, const std::vector<UWORD> &parameters, bool sync = false)
    {
        const std::string name = "Listener " + std::to_string(mListeners.size() + 1);
        {
            cSyscallPollLocker lock;
            mListeners.emplace_back(new cListener(name.c_str(), tListenerParameters));
            for (UWORD parameter : parameters)
                RequestParameterLink(object, parameter, name, parameter, sync, false);
        }
        Drain();
        return *mListeners.back();
    }
    // The last value `listener` heard on `method`, or nothing.
    static std::vector<UBYTE> Last(cListener &listener, UWORD method)
    {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
        return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
    }

    void Send(cNetObject &to, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0xFFFF)
    {
        Post(0, to.GetHandle(), source, method, payload);
        Drain();
    }
    // The status the manager answers to method 11.
    std::vector<UBYTE> AskStatus()
    {
        cListener &asker = Listen(mManager->GetName(), {});
        asker.Take();
        Send(*mManager, M_ALL_GET_CURRENT_STORE, {}, asker.GetHandle());
        const std::vector<sReceived> replies = asker.ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>{0xEE} : replies.back().mPayload;
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<tManager> mManager;
    std::unique_ptr<tRecorder> mSignals;
    std::vector<std::unique_ptr<cListener>> mListeners;
};
