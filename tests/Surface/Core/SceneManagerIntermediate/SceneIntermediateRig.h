// What the scene manager intermediate tests share: a running core, a
// recording owner (role range, permissions, preferences, refusals), the
// surface's non-volatile store in a temporary folder, the real "Surface
// Scene Select" with recording stand-ins for the keys, the switch manager,
// the Auto LED and the preferences manager, and a client that listens to
// every parameter of the intermediate.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediateOwner.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/SceneManager/SceneManagerRig.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers the intermediate's questions about role, range, permissions and preferences from fields
// a test sets, and counts the refusals it is told of. The mutex guards the profile, the
// preferences and the permissions; the role and the two counters are atomics and need no lock.
class cRecordingIntermediateOwner : public cSceneManagerIntermediateOwner
{
public:
    UBYTE GetIntermediateRoleID() const override { return mRole; }
    // The profile is copied under the lock, so the caller gets a start and an end that belong to
    // the same SetRange.
    sRoleProfile GetIntermediateRoleProfile() const override
    {
        QMutexLocker lock(&mMutex);
        return mProfile;
    }
    bool IntermediateUserHasPermission(int permission) const override
    {
        QMutexLocker lock(&mMutex);
        return mPermissions.contains(permission);
    }
    // A preference that no test has set reads as off.
    bool GetIntermediatePreference(UWORD id) const override
    {
        QMutexLocker lock(&mMutex);
        return mPreferences.value(id, false);
    }
    void IntermediatePermissionBlocked() override { ++mPermissionBlockedCount; }
    void IntermediateControlBlocked() override { ++mControlBlockedCount; }

    void SetRange(UWORD first, UWORD last)
    {
        QMutexLocker lock(&mMutex);
        mProfile.mAllowedScenesStart = first;
        mProfile.mAllowedScenesEnd = last;
    }
    void SetPreference(UWORD id, bool on)
    {
        QMutexLocker lock(&mMutex);
        mPreferences[id] = on;
    }
    // Every permission, no preference, all scenes, no refusal counted.
    void Reset()
    {
        QMutexLocker lock(&mMutex);
        mProfile = sRoleProfile();
        mPreferences.clear();
        // The assignment replaces the whole set, so a permission that a test removed is back
        // afterwards. The role is left as it is.
        mPermissions = {SceneManagerIntermediateProtocol::PERMISSION_SCENE_STORE,
                        SceneManagerIntermediateProtocol::PERMISSION_SCENE_RECALL};
        mPermissionBlockedCount = 0;
        mControlBlockedCount = 0;
    }

    // Mutable because the const getters have to lock it too.
    mutable QMutex mMutex;
    std::atomic<UBYTE> mRole{0};
    sRoleProfile mProfile;
    QMap<UWORD, bool> mPreferences;
    QSet<int> mPermissions{SceneManagerIntermediateProtocol::PERMISSION_SCENE_STORE,
                           SceneManagerIntermediateProtocol::PERMISSION_SCENE_RECALL};
    std::atomic<int> mPermissionBlockedCount{0};
    std::atomic<int> mControlBlockedCount{0};
};

// Runs the intermediate against a live core. SetUp builds its surroundings, and MakeIntermediate,
// called by the test itself, adds the intermediate. Tests then drive it with Command (messages
// from the client) or PressKey (changes published by a control) and read what it informed through
// Informed. The helpers use fatal assertions, which leave just the helper, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE.
class cSceneIntermediateFixture : public testing::Test
{
protected:
    // SetUp and Restart open the same file with this size; keep them equal, or a restart would not
    // reopen the region that was written before.
    static constexpr qint64 STORE_SIZE = 0x1000;

    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The core comes first, since the net objects below are made on it, and TearDown removes
        // it last.
        mRunner.reset(new cCoreRunner);
        cSyscallPollLocker lock;
        // The store is backed by a file in the temporary folder. That lets Restart close it and
        // find the same contents again.
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + QStringLiteral("/SRAM"), STORE_SIZE, false, true));
        mPreferences.reset(new cListener(PreferencesManagerProtocol::OBJECT_NAME, 32));
        mSwitchManager.reset(new cListener(SurfaceObjectNames::SWITCH_MANAGER, 7));
        mAutoLED.reset(new cListener(SurfaceObjectNames::AUTO_LED, 1));
        for (const char *key : {SurfaceObjectNames::GO_SWITCH, SurfaceObjectNames::NEXT_SWITCH,
                                SurfaceObjectNames::PREVIOUS_SWITCH, SurfaceObjectNames::STORE_SWITCH,
                                SurfaceObjectNames::UPDATE_SWITCH, SurfaceObjectNames::INSERT_NEW_SWITCH})
            mKeys.emplace_back(new cListener(key, 1));
        mSelect.reset(new cSceneSelectNetObject);
        mClient.reset(new cListener("Scene Client", 0x30));
        // The two units' scene managers, linked as the surface root links them.
        mRackManager = MakeNetObject<cTestSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, Folder("Rack"));
        // The two managers get separate folders, so scene files of the rack and the surface cannot
        // overwrite each other.
        mSurfaceManager = MakeNetObject<cTestSceneManager>(SurfaceObjectNames::SCENE_MANAGER, Folder("Surface"));
        mRackEcho.reset(new cEchoObject("Rack Echo", Bytes("rack")));
        mSurfaceEcho.reset(new cEchoObject("Surface Echo", Bytes("surface")));
        // Naming the echo object makes it take part in its manager's stores and recalls. Tests use
        // this to hold a store open (mHold) and to count the recalls that arrive (mStatusesSet).
        mRackManager->mObjectNames.push_back("Rack Echo");
        mSurfaceManager->mObjectNames.push_back("Surface Echo");
        // Links parameters 0x1000 to 0x1004 of the surface's manager to the same numbers on the
        // rack's.
        for (UWORD k = 0; k < 5; ++k)
            RequestParameterLink(SurfaceObjectNames::SCENE_MANAGER, UWORD(0x1000 + k),
                                 SceneManagerProtocol::RACK_OBJECT_NAME, UWORD(0x1000 + k), false, true);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The intermediate was given references to the store and the owner, so it goes before
            // mStorage.
            mIntermediate.reset();
            mRackManager.reset();
            mSurfaceManager.reset();
            mRackEcho.reset();
            mSurfaceEcho.reset();
            mSelect.reset();
            mKeys.clear();
            mClient.reset();
            mAutoLED.reset();
            mSwitchManager.reset();
            mPreferences.reset();
            mStorage.reset();
        }
        // The lock's block has ended by now: the core is taken down with the lock released and
        // with the fixture's net objects gone.
        mRunner.reset();
    }

    // The result ends in a slash, so a file name can be appended directly: Folder("Rack") gives
    // the temporary folder followed by /Rack/.
    QString Folder(const char *name) const
    {
        return mDir.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
    }
    QString ScenesFolder() const { return Folder("Scenes"); }

    // The intermediate, its data objects' managers found and every header
    // fetched, and the client listening to every parameter.
    void MakeIntermediate()
    {
        {
            cSyscallPollLocker lock;
            sSceneManagerIntermediateSetup setup;
            setup.mScenesFolder = ScenesFolder();
            mIntermediate.reset(new cSceneManagerIntermediate(*mStorage, mOwner, setup));
            mIntermediate->Start(mOwner.mRole);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Scene 499 is the last of the 500, so once its header is no longer pending on either unit
        // the header fetch is through. Without this wait a test could take a stored scene for an
        // empty one.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] {
            cCoreRunner::Tick();
            return mIntermediate->GetRackData().IsSceneManagerFound() &&
                   mIntermediate->GetSurfaceData().IsSceneManagerFound() &&
                   mIntermediate->GetRackData().GetState() == 0 &&
                   mIntermediate->GetSurfaceData().GetState() == 0 &&
                   !mIntermediate->GetRackData().IsHeaderFetchPending(499) &&
                   !mIntermediate->GetSurfaceData().IsHeaderFetchPending(499);
        }, WaitLimits::ConditionMs()));
        // 0x1000 to 0x102B inclusive is 44 parameters, the number the intermediate reports. No
        // current values are asked for.
        for (UWORD parameter = 0x1000; parameter <= 0x102B; ++parameter)
            ASSERT_NO_FATAL_FAILURE(Listen(parameter, false));
        // Drops what arrived during the start, so tests can count messages from zero.
        mClient->Clear();
    }

    // The intermediate made again on the same store; `damage` may change the
    // store's first bytes before.
    void Restart(const std::function<void(UBYTE *)> &damage = {})
    {
        {
            cSyscallPollLocker lock;
            // The intermediate goes before the store it refers to, and the store is closed before
            // its file is opened again below. The scene managers, their scenes and the owner's
            // settings live on through a restart.
            mIntermediate.reset();
            mStorage.reset();
        }
        // An empty function tests false, so a plain Restart() leaves the stored bytes alone.
        if (damage)
        {
            // This temporary store closes at the end of the block, before the fixture's own store
            // opens the same file and sees the changed bytes.
            cNonVolatileStorageManager store(mDir.path() + QStringLiteral("/SRAM"), STORE_SIZE, false, true);
            damage(store.GetStartAddress());
        }
        {
            cSyscallPollLocker lock;
            mStorage.reset(
                new cNonVolatileStorageManager(mDir.path() + QStringLiteral("/SRAM"), STORE_SIZE, false, true));
        }
        ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    }

    // The client listens to `parameter` (with the current value when `sync`).
    void Listen(UWORD parameter, bool sync, cListener *listener = nullptr)
    {
        const UWORD handle = (listener != nullptr ? listener : mClient.get())->GetHandle();
        // Words go high byte first. The parameter number is sent twice: 0x1005 appears as 0x10,
        // 0x05, 0x10, 0x05. The last byte asks for the current value.
        SyscallSendMessage(MakeCoreMessage(0, mIntermediate->GetHandle(), handle, M_OBJECT_ADD_TO_INFORM_LIST,
                                           {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(parameter >> 8),
                                            UBYTE(parameter), UBYTE(parameter >> 8), UBYTE(parameter), 0,
                                            UBYTE(sync ? 1 : 0)}));
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // A message to the intermediate as the client sends it.
    bool Command(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The client's handle is given as the sender, which is why a failure reply can be found in
        // mClient.
        return cCoreRunner::Post(mIntermediate->GetHandle(), method, payload, mClient->GetHandle());
    }

    // A key (or the switch manager's Reset key) changes: one byte on its
    // parameter, as the control informs it.
    void PressKey(const char *control, UBYTE value, UWORD parameter = 0x1000)
    {
        cListener *source = nullptr;
        // The names are compared as std::string, by content and not by pointer.
        if (std::string(control) == SurfaceObjectNames::SWITCH_MANAGER)
            source = mSwitchManager.get();
        for (auto &key : mKeys)
            if (std::string(key->GetName()) == control)
                source = key.get();
        ASSERT_NE(source, nullptr) << control;
        {
            cSyscallPollLocker lock;
            cJTNetMessage change(1);
            change.SetLength(1);
            change.SetDataBufferUBYTE(value, 0);
            source->Publish(parameter, change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::vector<sReceived> Informed(UWORD parameter) { return mClient->ReceivedWithMethod(parameter); }

    // Stores a scene through the intermediate and waits for its report.
    void StoreScene(UWORD scene)
    {
        namespace P = SceneManagerIntermediateProtocol;
        // Counting from the reports already there keeps an earlier store from satisfying the wait,
        // so tests need not clear the client between stores.
        const size_t before = Informed(P::P_SCENE_STORED).size();
        ASSERT_TRUE(Command(P::M_STORE, {UBYTE(scene >> 8), UBYTE(scene)}));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return Informed(P::P_SCENE_STORED).size() == before + 1; }))
            << scene;
        // The report alone does not show that the scene's header has arrived, and Next and Insert
        // New depend on which scenes hold data.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mIntermediate->GetSceneExistsWithData(scene); })) << scene;
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Runs `call` under the poll lock, for calls made straight into the intermediate, then
    // releases the lock before settling so that the resulting messages can be handled.
    template <typename tCall> void OnDispatch(tCall call)
    {
        {
            cSyscallPollLocker lock;
            call();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    static std::vector<UBYTE> Name(const std::string &name)
    {
        std::vector<UBYTE> bytes(name.begin(), name.end());
        bytes.push_back(0);
        return bytes;
    }
    // 500 scene numbers, the given ones first, the rest 0xFFFF.
    static std::vector<UBYTE> CueListPayload(const std::vector<UWORD> &scenes)
    {
        std::vector<UBYTE> bytes;
        for (int i = 0; i < 500; ++i)
        {
            // Two bytes for each of 500 entries make 1000 bytes. {3} becomes 0, 3 and then 499
            // pairs of 0xFF; entries past the 500th are dropped.
            const UWORD scene = i < int(scenes.size()) ? scenes[size_t(i)] : UWORD(0xFFFF);
            bytes.push_back(UBYTE(scene >> 8));
            bytes.push_back(UBYTE(scene));
        }
        return bytes;
    }

    // Declared first and so destroyed last: the folder outlives the store whose file lies in it.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mRunner;
    cRecordingIntermediateOwner mOwner;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cListener> mPreferences;
    std::unique_ptr<cListener> mSwitchManager;
    std::unique_ptr<cListener> mAutoLED;
    std::vector<std::unique_ptr<cListener>> mKeys;
    tNetObjectPtr<cSceneSelectNetObject> mSelect;
    std::unique_ptr<cListener> mClient;
    tNetObjectPtr<cSceneManagerIntermediate> mIntermediate;
    tNetObjectPtr<cTestSceneManager> mRackManager;
    tNetObjectPtr<cTestSceneManager> mSurfaceManager;
    std::unique_ptr<cEchoObject> mRackEcho;
    std::unique_ptr<cEchoObject> mSurfaceEcho;
};
