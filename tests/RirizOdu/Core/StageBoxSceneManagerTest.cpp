// "RirizOdu Scene Manager" on a running core: the store order of a rack
// scene, stores and recalls against echo objects with the ganging status
// first, the last scene recalled per role and the power-up scene in the
// store, the filter sequences, the clipboard, filter copies, the RTA
// question and the undo of a store.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/SceneManager/SceneManagerRig.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/SceneManager/CrossFadeTime.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace SceneManagerProtocol;

// What the rack root would be handed.
class cRecordingSceneOwner : public cStageBoxSceneManagerOwner
{
public:
    void SetRecallFiltersAndRoleID(cStageBoxSceneSafesOrRecallFilter &filter, UBYTE roleId) override
    {
        // The lock covers a recall that reports its role while a test copies the list through
        // Roles().
        QMutexLocker lock(&mMutex);
        mRoles.push_back(roleId);
        mLastFilter = filter;
    }
    void SetUpdateFilters(cStageBoxSceneSafesOrRecallFilter &filter) override
    {
        QMutexLocker lock(&mMutex);
        mUpdateFilter = filter;
        // Counts the scopes handed over, so a test can tell an update that was abandoned from one
        // whose scope merely equals the last.
        ++mUpdateFilters;
    }
    void SetScenePreviewMode(bool preview) override
    {
        QMutexLocker lock(&mMutex);
        mPreview.push_back(preview);
    }
    std::vector<UBYTE> Roles()
    {
        // The copy is made under the lock, so the caller compares a list that can no longer
        // change.
        QMutexLocker lock(&mMutex);
        return mRoles;
    }

    QMutex mMutex;
    std::vector<UBYTE> mRoles;
    std::vector<bool> mPreview;
    cStageBoxSceneSafesOrRecallFilter mLastFilter;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    int mUpdateFilters = 0;
};

// Every status set on any of the ordered echoes, in arrival order.
class cOrderedEcho : public cEchoObject
{
public:
    // The log and its mutex belong to the fixture and are shared by the echoes it makes, which is
    // what gives one arrival order across several objects. Both have to outlive the echo.
    cOrderedEcho(const char *name, std::vector<UBYTE> status, std::vector<std::string> &log, QMutex &mutex)
        : cEchoObject(name, std::move(status)), mLog(log), mLogMutex(mutex)
    {
    }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // Just the two ways of setting a status are logged; other messages, such as
        // M_ALL_GET_CURRENT_STORE, go on to the base class without a trace in the log.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED || message.mMethod == M_ALL_SET_CURRENT_STORE)
        {
            // The inner block gives the mutex up before the base class handles the message.
            QMutexLocker lock(&mLogMutex);
            mLog.push_back(GetName());
        }
        cEchoObject::EntrypointMessage(message);
    }

private:
    std::vector<std::string> &mLog;
    QMutex &mLogMutex;
};

// Stands in a rack slot just to give the scene manager an object name to list. The pointer is
// kept, not the text, so the string has to outlive the card; the test passes a literal.
class cNamedCard : public cPortBPlusCard
{
public:
    explicit cNamedCard(const char *name) : mName(name) {}
    const char *GetSceneObjectName() const override { return mName; }

private:
    const char *mName;
};

// "Channel Ganging" whose first recalled gangs keep the system builder busy
// making their links until the test says they are made.
class cLinkingGangs : public cEchoObject
{
public:
    cLinkingGangs() : cEchoObject(ChannelGangingProtocol::OBJECT_NAME, {7}) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // exchange() returns the old value, so just the first recalled status enters busy. A
        // recall sends the ganging status twice, once ahead and once with the other entries; a
        // second EnterBusy() would need a second ExitBusy(), and LinksMade() gives one.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED && !mLinking.exchange(true) && gSystemBuilder)
            gSystemBuilder->EnterBusy();
        cEchoObject::EntrypointMessage(message);
    }
    void LinksMade()
    {
        cSyscallPollLocker lock;
        // Set before the builder leaves busy: a recall that goes on as soon as the builder is free
        // must already find the flag true when the mixer notes it.
        mMade = true;
        if (gSystemBuilder)
            gSystemBuilder->ExitBusy();
    }
    // Atomic because the test polls it from outside the core while EntrypointMessage() sets it.
    std::atomic<bool> mLinking{false};
    std::atomic<bool> mMade{false};
};

// "Input Mixer" noting, for every recalled status, whether the gangs' links
// were made by then.
class cMixerAfterGangs : public cEchoObject
{
public:
  // Keeps a reference to the gangs, so they have to be deleted after this mixer.
  explicit cMixerAfterGangs(const cLinkingGangs &gangs)
      : cEchoObject(InputMixerProtocol::OBJECT_NAME, {1}), mGangs(gangs)
  {
  }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
        {
            QMutexLocker lock(&mArrivalMutex);
            // The flag is read as the status arrives, not when the test looks. A status without
            // any bytes is noted as 0. A mixer status 2 that comes after LinksMade() is noted as
            // {2, true}.
            mArrivals.push_back({message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : UBYTE(0), mGangs.mMade});
        }
        cEchoObject::EntrypointMessage(message);
    }
    // The first status byte of each recalled status and whether the links
    // were made when it came.
    std::vector<std::pair<UBYTE, bool>> Arrivals()
    {
        QMutexLocker lock(&mArrivalMutex);
        return mArrivals;
    }

private:
    const cLinkingGangs &mGangs;
    QMutex mArrivalMutex;
    std::vector<std::pair<UBYTE, bool>> mArrivals;
};

// A rack scene of the given entries, each with a one-byte status.
void SaveRackScene(cQVTSceneStorageManager &files, UWORD scene, UWORD crossFade,
                   const std::vector<std::pair<const char *, UBYTE>> &entries)
{
    // Written straight to the scene files, past the manager. Name lengths are counted without the
    // terminating zero: "Input Mixer" goes in with 11.
    cStageBoxScene held;
    held.mHeader.mName = "Faded";
    held.mHeader.mCrossFadeTime = crossFade;
    for (const auto &entry : entries)
        held.mData.AppendEntry(entry.first, UBYTE(std::strlen(entry.first)), &entry.second, 1);
    held.mHeader.mHasData = true;
    // A failed ASSERT leaves just this helper; the test that called it runs on with the failure
    // recorded.
    ASSERT_TRUE(files.SaveScene(scene, held));
}

// The status of the entry at offset 0, or an empty string when the scene holds no entries.
std::string StatusOfFirst(const cSceneData &data)
{
    sSceneEntry entry;
    if (!data.GetEntry(0, entry))
        return {};
    // Built from pointer and length because a status is raw bytes and may hold zeros.
    return std::string(reinterpret_cast<const char *>(entry.mStatus), entry.mStatusLength);
}

std::vector<std::string> NamesOf(const std::vector<cSceneManager::sSceneObjectInfo> &objects)
{
    std::vector<std::string> names;
    for (const auto &object : objects)
        names.emplace_back(object.mObjectName);
    return names;
}
} // namespace

// Runs a scene manager on a core of its own, with its store and scene files in a temporary folder
// made anew for each test. Echo objects stand for the rack's mixers and processors, mRequester
// sends the requests and collects replies and informs, and mOtherSender plays a second remote.
// Scene numbers count from 0 in messages and calls, while file names and default scene names count
// from 1.
class StageBoxSceneManager : public testing::Test
{
protected:
    // The space at the end belongs to the name: it stands where a stereo channel's name goes on
    // with Left or Right. Without it the echo would not carry the name the manager lists.
    static constexpr const char *MIX_DELAY_GROUP_1 = "Mix Delay, Mono Group Channel 01 ";

    // The core has to run before any net object is made, and the manager comes last, once the
    // identification and the busy node exist. StartManager() takes the poll lock again while this
    // function still holds it, so that lock has to nest.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRunner.reset(new cCoreRunner);
        mIdentityStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Identity"), 0x10000, false, true);
        mStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Rack"), 0x1000, false, true);
        mFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/Scenes/");
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mIdentification = MakeNetObject<cZKIdentification>(*mIdentityStore);
        mRequester.reset(new cListener("Scene Requester", 64));
        mOtherSender.reset(new cListener("Other Sender", 4));
        StartManager();
    }
    // Takes the objects off a core that is still running, then stops it. The inner block matters:
    // it gives up the poll lock before the runner goes. The echoes must be cleared here because
    // mLog and mLogMutex, which they refer to, are declared after mEchoes and would otherwise be
    // destroyed first.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mEchoes.clear();
            mManager.reset();
            mRequester.reset();
            mOtherSender.reset();
            mIdentification.reset();
            mNode.reset();
        }
        mRunner.reset();
    }

    void StartManager()
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cQVTStageBoxSceneManager>(RACK_OBJECT_NAME, &mOwner, *mFiles, *mStore);
        // The slots are not a constructor argument, so a new manager has to be given them here,
        // after a Restart() too.
        mManager->SetPortBPlusManager(&mSlots);
    }
    void Restart()
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        // The next manager claims its space from the start of the store again and so finds the
        // records the last one wrote; without this it would be given space behind them. The old
        // manager is deleted first, so that two of them do not share the store and the name.
        mStore->SetNextFreeOffset(0);
        StartManager();
    }
    void Configure(const sMixerConfigurationSettings &mixes)
    {
        cSyscallPollLocker lock;
        // The mixes go to the identification, not to the manager; the object lists the manager
        // collects afterwards follow them.
        mIdentification->SetMixerConfiguration(mixes);
    }
    // The fixture owns the echo; the returned pointer holds until mEchoes is cleared or the test
    // ends. Holding each echo by unique_ptr keeps earlier pointers good when the vector grows.
    cOrderedEcho *Echo(const char *name, std::vector<UBYTE> status)
    {
        cSyscallPollLocker lock;
        mEchoes.emplace_back(new cOrderedEcho(name, std::move(status), mLog, mLogMutex));
        return mEchoes.back().get();
    }
    void Listen(UWORD parameter, bool sync = false)
    {
        const UWORD h = mRequester->GetHandle();
        // The payload is the listener's handle in four bytes, the parameter number twice, and a
        // last byte that asks for the current value at once when it is 1. Informs arrive with the
        // parameter number as their method, which is how Payloads() finds them.
        SyscallSendMessage(MakeCoreMessage(0, mManager->GetHandle(), h, M_OBJECT_ADD_TO_INFORM_LIST,
                                           {0, 0, UBYTE(h >> 8), UBYTE(h), UBYTE(parameter >> 8), UBYTE(parameter),
                                            UBYTE(parameter >> 8), UBYTE(parameter), 0, UBYTE(sync ? 1 : 0)}));
        // Waits until the registration, and with sync the first inform, has gone through, so that
        // the next step of the test cannot overtake it.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    bool Send(UWORD method, const std::vector<UBYTE> &payload, cNetObject *from = nullptr)
    {
        // The sender counts: replies go back to it, and a sequence of parts belongs to it. Tests
        // read replies and state straight after this returns, so they rely on the message being
        // handled by then.
        return cCoreRunner::Post(mManager->GetHandle(), method, payload,
                                 (from ? from : mRequester.get())->GetHandle());
    }
    // Stores scene `scene` as role 0 and waits for the answer.
    void Store(UWORD scene)
    {
        // Drops earlier replies, or an old M_REPLY_OK would end the wait below at once. It drops
        // earlier informs too, so what a test finds afterwards came in since this store began.
        mRequester->Clear();
        // The scene number goes high byte first, then the role: scene 6 is sent as {0, 6, 0}.
        ASSERT_TRUE(Send(M_STORE_SCENE, {UBYTE(scene >> 8), UBYTE(scene), 0}));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                         WaitLimits::ConditionMs()));
    }
    std::unique_ptr<cStageBoxScene> Stored(UWORD scene)
    {
        auto held = std::make_unique<cStageBoxScene>();
        // Read through the scene files, so a test sees what was saved and not what the manager
        // holds in memory.
        mFiles->LoadScene(scene, *held);
        return held;
    }
    // Writes the file without telling the manager. Use it for a scene the manager does not hold in
    // memory, or it goes on with its old copy. The status names its scene, so after a copy a test
    // can see where the data came from: "Source" gives the 16 bytes "status of Source".
    void SaveScene(UWORD scene, const std::string &name, const std::string &description,
                   const cStageBoxSceneSafesOrRecallFilter *filter = nullptr)
    {
        cStageBoxScene held;
        held.mHeader.mName = name;
        held.mHeader.mDescription = description;
        const std::string status = "status of " + name;
        held.mData.AppendEntry(InputMixerProtocol::OBJECT_NAME, 11, reinterpret_cast<const UBYTE *>(status.data()),
                               status.size());
        held.mHeader.mHasData = true;
        if (filter)
            held.mRecallFilter = *filter;
        ASSERT_TRUE(mFiles->SaveScene(scene, held));
    }
    // Sends scene `scene` as a remote manager uploads it: its header, the
    // eight filter parts and data holding one "Input Mixer" entry.
    void Upload(UWORD scene, const char *name, const cStageBoxSceneSafesOrRecallFilter &filter,
                const std::vector<UBYTE> &status)
    {
        // One message object serves the header, the parts and the data: each step fills it and
        // send() copies its bytes out. Everything after the start goes out under the same method,
        // so the order tells the pieces apart: header, parts 1 to 8, data length, data.
        cJTNetMessage message;
        const auto send = [&] {
            ASSERT_TRUE(Send(M_SCENE_UPLOAD, std::vector<UBYTE>(message.GetDataBuffer(),
                                                                message.GetDataBuffer() + message.GetLength())));
        };
        cSceneHeader header;
        header.mName = name;
        header.mHasData = true;
        cSceneData data;
        data.AppendEntry(InputMixerProtocol::OBJECT_NAME, 11, status.data(), status.size());
        ASSERT_TRUE(Send(M_SCENE_UPLOAD_START, {UBYTE(scene >> 8), UBYTE(scene)}));
        header.CreateJTNetMessage(message);
        send();
        for (int n = 1; n <= 8; ++n)
        {
            StageBoxFilterParts::Write(filter, n, message);
            send();
        }
        // The length of the data goes ahead in a message of its own, four bytes, high byte first.
        const ULONG length = data.mUsedLength;
        ASSERT_TRUE(
            Send(M_SCENE_UPLOAD, {UBYTE(length >> 24), UBYTE(length >> 16), UBYTE(length >> 8), UBYTE(length)}));
        // The single small entry fits into one message, so one call from position 0 carries all
        // the data.
        ULONG position = 0;
        data.CreateJTNetMessage(message, position);
        send();
    }
    // Part `n` (1 to 8) of a manual update's scope, as the requester sends it.
    void SendScopePart(const cStageBoxSceneSafesOrRecallFilter &scope, int n)
    {
        cJTNetMessage part;
        StageBoxFilterParts::Write(scope, n, part);
        ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE,
                         std::vector<UBYTE>(part.GetDataBuffer(), part.GetDataBuffer() + part.GetLength())));
    }
    // Begins a manual update: its scope, then the scene list (scene 2).
    void BeginManualUpdate()
    {
        ASSERT_TRUE(Send(M_MANUAL_UPDATE_SCOPE, {1, 0}));
        // The list is a count and then the scenes, two bytes each: {0, 1, 0, 2} is one scene,
        // number 2. The scope parts that follow use the same method, so the list has to come
        // first.
        ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 1, 0, 2}));
    }
    // A whole manual update of `scope`; whether the requester was answered
    // with its end.
    bool RunManualUpdate(const cStageBoxSceneSafesOrRecallFilter &scope)
    {
        // The requester is not cleared here: an M_REPLY_OK it already holds would count as this
        // update's answer.
        BeginManualUpdate();
        for (int n = 1; n <= 8; ++n)
            SendScopePart(scope, n);
        return cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                    WaitLimits::ConditionMs());
    }
    std::vector<std::string> Log()
    {
        QMutexLocker lock(&mLogMutex);
        return mLog;
    }
    std::vector<std::vector<UBYTE>> Payloads(UWORD method)
    {
        // Holds everything of this method since the requester was last cleared, in arrival order.
        std::vector<std::vector<UBYTE>> found;
        for (const sReceived &r : mRequester->ReceivedWithMethod(method))
            found.push_back(r.mPayload);
        return found;
    }

    // Declared first and so destroyed last: the stores and scene files below live in this folder.
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cNonVolatileStorageManager> mIdentityStore;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cQVTSceneStorageManager> mFiles;
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cZKIdentification> mIdentification;
    cRecordingSceneOwner mOwner;
    cPortBPlusManager mSlots{cPortBPlusManager::NUMBER_OF_RACK_SLOTS};
    tNetObjectPtr<cQVTStageBoxSceneManager> mManager;
    std::unique_ptr<cListener> mRequester;
    std::unique_ptr<cListener> mOtherSender;
    std::vector<std::unique_ptr<cOrderedEcho>> mEchoes;
    QMutex mLogMutex;
    std::vector<std::string> mLog;
};

TEST_F(StageBoxSceneManager, AStoreAsksEveryObjectInStoreOrderAndSavesTheSceneFile)
{
    EXPECT_EQ(mManager->GetNumberOfParameters(), 40);
    // The echoes are made in the reverse of the order expected in the file, so a scene that merely
    // followed their creation would fail.
    Echo(ChannelGangingProtocol::OBJECT_NAME, {7});
    Echo(InputMixerProtocol::OBJECT_NAME, {1, 2, 3});
    Echo(MIX_DELAY_GROUP_1, {4});
    Listen(P_HEADER_CHANGED);
    cTraceCollector traces;
    Store(0);
    EXPECT_EQ(Payloads(P_HEADER_CHANGED), (std::vector<std::vector<UBYTE>>{{0, 0}}));
    // Scene 0 is kept in the file numbered 1.
    EXPECT_TRUE(QFile::exists(mDir.path() + "/Scenes/Scene 1.dat"));
    std::vector<std::string> names;
    sSceneEntry entry;
    const std::unique_ptr<cStageBoxScene> scene = Stored(0);
    // Entries lie one behind another: each gives the offset of the next, and GetEntry() returns
    // false past the last.
    for (ULONG offset = 0; scene->mData.GetEntry(offset, entry); offset = entry.NextOffset())
        names.emplace_back(entry.mName);
    EXPECT_EQ(names, (std::vector<std::string>{MIX_DELAY_GROUP_1, InputMixerProtocol::OBJECT_NAME, ChannelGangingProtocol::OBJECT_NAME}));
    // Objects of the store order that are not on the core are skipped with one trace apiece, and
    // the store still ends well. FX Manager 16 is the last row, so its trace shows that the list
    // was gone through to the end.
    EXPECT_EQ(
        traces.Count(QStringLiteral("Object could not be found - ") + QLatin1String(FXSendMixerProtocol::OBJECT_NAME)),
        1);
    EXPECT_EQ(traces.Count("Object could not be found - FX Manager 16"), 1);
}

TEST_F(StageBoxSceneManager, TheStoreOrderFollowsTheMixerConfigurationAndTheOptionCards)
{
    // One mono group and one stereo aux, nothing else.
    Configure(MakeMixerConfiguration(1, 0, 0, 0, 0, 1, 0, false, 0, 0, 0));
    cNamedCard card("Option Card In Slot 2");
    // Slot 2 is the one slot filled; the empty ones must add no names to the list.
    mSlots.SetCard(2, &card);
    std::vector<cSceneManager::sSceneObjectInfo> objects;
    mManager->CollectSceneObjects(cSceneManager::sSceneObjectInfo(), objects);
    const std::vector<std::string> names = NamesOf(objects);
    const std::vector<std::string> kinds = {"Mix Delay",     "Digital Attenuator",           "Parametric EQ",
                                            "Graphic EQ",    "Compressor",                   "Compressor side chain source",
                                            "Insert"};
    std::vector<std::string> expected;
    for (const std::string &kind : kinds)
        expected.push_back(kind + ", Mono Group Channel 01 ");
    // A mix's send source follows its seven processing rows, and its name leaves out the word
    // Channel.
    expected.push_back("Send Source Select, Mono Group 01 ");
    // A stereo mix has all seven rows for the left side first, then for the right, and after them
    // its two send sources.
    for (const char *side : {"Left", "Right"})
        for (const std::string &kind : kinds)
            expected.push_back(kind + ", Stereo Aux Channel 01 " + side);
    expected.push_back("Send Source Select, Stereo Aux 01 Left");
    expected.push_back("Send Source Select, Stereo Aux 01 Right");
    expected.push_back("Option Card In Slot 2");
    expected.push_back(FXSendMixerProtocol::OBJECT_NAME);
    // Guards the range below, which would run past the end of a shorter list.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + long(expected.size())), expected);
    EXPECT_EQ(names.back(), "FX Manager 16");
    // Here expected holds 26 names: 7 + 1 for the group, 14 + 2 for the aux, the card and the FX
    // send mixer. The last of these is also the first of the 3095 system rows, so it is taken off
    // once: 25 + 3095 = 3120.
    EXPECT_EQ(names.size(), expected.size() - 1 + 3095);

    // The two flags come with the system rows.
    for (const auto &object : objects)
    {
        // The four names picked out below cover the four combinations of the two flags; other
        // names are passed over.
        const std::string name = object.mObjectName;
        if (name == InputMixerProtocol::OBJECT_NAME)
        {
            EXPECT_TRUE(object.mRelativeAllowed && object.mIncludeStoredStatus);
        }
        else if (name == ChannelNameColourProtocol::INPUT_OBJECT)
        {
            EXPECT_TRUE(!object.mRelativeAllowed && object.mIncludeStoredStatus);
        }
        else if (name == "RirizOdu Analogue Input, Number 64")
        {
            EXPECT_TRUE(object.mRelativeAllowed && !object.mIncludeStoredStatus);
        }
        else if (name == MIX_DELAY_GROUP_1)
        {
            EXPECT_TRUE(!object.mRelativeAllowed && !object.mIncludeStoredStatus);
        }
    }
    // The two spellings differ in the capital P and in the comma after the slot. The names are
    // compared exactly, so each has to stay as it is.
    EXPECT_EQ(std::count(names.begin(), names.end(), "RirizOdu Port B Strond Analogue Input, Slot 2 Number 07"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "RirizOdu port B Strond Digital Output, Slot 3, Number 64"), 1);
}

TEST_F(StageBoxSceneManager, StereoMainsGiveChannelsOneAndFiveBothSidesAndThreeAndFourMono)
{
    sMixerConfigurationSettings M = MakeMixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5P1_SURROUND, true, 0, 0, 0);
    Configure(M);
    // Six channels must give six names: channels 1 and 2 become the left and right of 01, 3 and 4
    // stay single, and 5 and 6 become the two sides of 05. No name carries 02 or 06.
    ASSERT_EQ(M.GetNumberOfMainMixChannels(), 6);
    std::vector<cSceneManager::sSceneObjectInfo> objects;
    mManager->CollectSceneObjects(cSceneManager::sSceneObjectInfo(), objects);
    std::vector<std::string> delays;
    // rfind() from position 0 can match just at the start, so this tests for a prefix.
    for (const std::string &name : NamesOf(objects))
        if (name.rfind("Mix Delay, Main", 0) == 0)
            delays.push_back(name);
    EXPECT_EQ(delays, (std::vector<std::string>{"Mix Delay, Main Channel 01 Left", "Mix Delay, Main Channel 01 Right",
                                                "Mix Delay, Main Channel 03 ", "Mix Delay, Main Channel 04 ",
                                                "Mix Delay, Main Channel 05 Left", "Mix Delay, Main Channel 05 Right"}));
}

TEST_F(StageBoxSceneManager, TheStoreKeepsTheLastRecalledScenesAndThePowerUpSceneAcrossARestart)
{
    // The manager made in SetUp() has already written its records. The words at offsets 0 and 144
    // are pinned because a manager started later has to find the records of an earlier one in the
    // same places.
    const UBYTE *start = mStore->GetStartAddress();
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start), 0xA6A5);
    EXPECT_EQ(*reinterpret_cast<const UWORD *>(start + 144), 0x46A7);
    EXPECT_EQ(mManager->GetPowerUpScene(), NO_SCENE);
    EXPECT_EQ(mManager->GetLastSceneRecalledRoleID(), 255);
    for (UBYTE role = 0; role < 5; ++role)
        EXPECT_TRUE(mManager->GetStoredLastSceneRecalled(role) == cLastSceneInfo()) << int(role);

    for (UWORD p = 0; p < 5; ++p)
        Listen(UWORD(P_LAST_RECALLED_ROLE_0 + p));
    {
        cSyscallPollLocker lock;
        // Role 0 writes its scene into the stored record of all five roles, and each of the five
        // parameters informs once.
        mManager->SetLastSceneNumberRecalled(0, 12, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    for (UBYTE role = 0; role < 5; ++role)
    {
        EXPECT_EQ(mManager->GetStoredLastSceneRecalled(role).mSceneNumber, 12) << int(role);
        const auto informs = Payloads(UWORD(P_LAST_RECALLED_ROLE_0 + role));
        ASSERT_EQ(informs.size(), 1u) << int(role);
        // The record starts with the scene number, high byte first, so byte 1 holds the 12.
        EXPECT_EQ(informs[0][1], 12);
    }
    EXPECT_EQ(mManager->GetLastSceneRecalledInfo(1).mSceneNumber, NO_SCENE); // in memory, role 1 keeps its own
    mRequester->Clear();
    {
        cSyscallPollLocker lock;
        // Role 3 writes its own record alone: it takes 7 while role 1 keeps the 12.
        mManager->SetLastSceneNumberRecalled(3, 7, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetStoredLastSceneRecalled(3).mSceneNumber, 7);
    EXPECT_EQ(mManager->GetStoredLastSceneRecalled(1).mSceneNumber, 12);
    // Counts informs of every kind, so a second parameter informed by mistake would show.
    EXPECT_EQ(mRequester->Received().size(), 1u);
    EXPECT_EQ(Payloads(P_LAST_RECALLED_ROLE_0 + 3).size(), 1u);

    ASSERT_TRUE(Send(P_POWER_UP_SCENE, {0, 2}));
    // The manager is new from here on, so the values checked next have to come from the store.
    Restart();
    EXPECT_EQ(mManager->GetPowerUpScene(), 2);
    EXPECT_EQ(mManager->GetLastSceneRecalledRoleID(), 3);
    EXPECT_EQ(mManager->GetLastSceneRecalledInfo(3).mSceneNumber, 7);
    EXPECT_TRUE(mManager->GetLastSceneRecalledInfo(3).mRecallFlag);
    // Nothing was set for role 4 itself; it comes up with the 12 that role 0 stored for it.
    EXPECT_EQ(mManager->GetLastSceneRecalledInfo(4).mSceneNumber, 12);
}

TEST_F(StageBoxSceneManager, ARecallSendsTheGangingStatusAloneFirstThenEveryEntry)
{
    Echo(ChannelGangingProtocol::OBJECT_NAME, {7});
    Echo(InputMixerProtocol::OBJECT_NAME, {1, 2, 3});
    Echo(MIX_DELAY_GROUP_1, {4});
    Store(0);
    {
        // Drops whatever the store left in the log, so that the log starts with the recall.
        QMutexLocker lock(&mLogMutex);
        mLog.clear();
    }
    Listen(P_RECALL_STARTING);
    Listen(P_RECALL_COMPLETE);
    cTraceCollector traces;
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, {0, 0}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Payloads(P_RECALL_COMPLETE).empty(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Payloads(P_RECALL_STARTING), (std::vector<std::vector<UBYTE>>{{0, 0}}));
    // Three entries give four sets. The ganging status goes out alone first, then the scene's
    // entries in stored order, the ganging status among them once more.
    EXPECT_EQ(Log(), (std::vector<std::string>{ChannelGangingProtocol::OBJECT_NAME, MIX_DELAY_GROUP_1, InputMixerProtocol::OBJECT_NAME,
                                               ChannelGangingProtocol::OBJECT_NAME}));
    EXPECT_EQ(mOwner.Roles(), std::vector<UBYTE>{0});
    // The trace counts scenes from 1, so this is scene 0.
    EXPECT_EQ(traces.Count("VodAzuv Scene Recall: 1"), 1);
    // A recall as role 0 is recorded for role 2 as well.
    EXPECT_EQ(mManager->GetStoredLastSceneRecalled(2).mSceneNumber, 0);

    // A scene without a ganging entry goes straight through.
    SaveScene(4, "Plain", "");
    {
        QMutexLocker lock(&mLogMutex);
        mLog.clear();
    }
    // The first recall's P_RECALL_COMPLETE is still held and would end the next wait at once.
    mRequester->Clear();
    // The role is in the parameter number: P_RECALL_ROLE_0 + 1 recalls as role 1, and the payload
    // is the scene number alone.
    ASSERT_TRUE(Send(P_RECALL_ROLE_0 + 1, {0, 4}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Payloads(P_RECALL_COMPLETE).empty(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Log(), std::vector<std::string>{InputMixerProtocol::OBJECT_NAME});
    EXPECT_EQ(mOwner.Roles(), (std::vector<UBYTE>{0, 1}));
}

// A scene that gangs channels, recalled on a rack that has no "Channel
// Ganging", goes ahead without the gangs instead of waiting for ever.
TEST_F(StageBoxSceneManager, ASceneWithGangsRecallsWithoutThemWhereNoGangingObjectIs)
{
    Echo(InputMixerProtocol::OBJECT_NAME, {1, 2, 3});
    cStageBoxScene held;
    held.mHeader.mName = "Gangs";
    const UBYTE gangs[] = {7};
    const UBYTE mixer[] = {1, 2, 3};
    // The lengths 15 and 11 are those of the two names without a terminating zero.
    held.mData.AppendEntry(ChannelGangingProtocol::OBJECT_NAME, 15, gangs, sizeof gangs);
    held.mData.AppendEntry(InputMixerProtocol::OBJECT_NAME, 11, mixer, sizeof mixer);
    held.mHeader.mHasData = true;
    ASSERT_TRUE(mFiles->SaveScene(6, held));
    Listen(P_RECALL_COMPLETE);
    cTraceCollector traces;
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, {0, 6}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Payloads(P_RECALL_COMPLETE).empty(); }, WaitLimits::ConditionMs()))
        << "the recall stayed in its pre-recall step";
    EXPECT_EQ(Log(), std::vector<std::string>{InputMixerProtocol::OBJECT_NAME});
    EXPECT_EQ(traces.Count("Channel Ganging not found: the scene is recalled without it"), 1);
    // The recall counts as done: it is recorded although one of its entries found no object.
    EXPECT_EQ(mManager->GetStoredLastSceneRecalled(0).mSceneNumber, 6);
}

TEST_F(StageBoxSceneManager, SyncedListenersGetTheStoredRecordAndThePowerUpScene)
{
    {
        cSyscallPollLocker lock;
        mManager->SetLastSceneNumberRecalled(2, 9, true);
    }
    // With sync on, the stored record comes back at once, with no further recall needed.
    Listen(P_LAST_RECALLED_ROLE_0 + 2, true);
    const auto record = Payloads(P_LAST_RECALLED_ROLE_0 + 2);
    ASSERT_EQ(record.size(), 1u);
    // Eleven bytes: the scene number first, with the 9 in byte 1, and the flag passed as true
    // above in byte 10.
    ASSERT_EQ(record[0].size(), 11u);
    EXPECT_EQ(record[0][1], 9);
    EXPECT_EQ(record[0][10], 1);

    Listen(P_POWER_UP_SCENE, true);
    // Having no power-up scene is sent as 0xFFFF.
    EXPECT_EQ(Payloads(P_POWER_UP_SCENE), (std::vector<std::vector<UBYTE>>{{0xFF, 0xFF}}));
    ASSERT_TRUE(Send(P_POWER_UP_SCENE, {0, 2}, mOtherSender.get()));
    EXPECT_EQ(mManager->GetPowerUpScene(), 2);
    EXPECT_EQ(Payloads(P_POWER_UP_SCENE), (std::vector<std::vector<UBYTE>>{{0xFF, 0xFF}, {0, 2}}));

    cTraceCollector traces;
    // A scene number takes two bytes. The single byte is refused with a trace, and the value 2
    // stays.
    ASSERT_TRUE(Send(P_POWER_UP_SCENE, {3}, mOtherSender.get()));
    EXPECT_EQ(mManager->GetPowerUpScene(), 2);
    EXPECT_EQ(traces.Count("too short"), 1);
}

TEST_F(StageBoxSceneManager, TheRTAQuestionAndThePasteIntoAnUnnamedScene)
{
    cStageBoxSceneSafesOrRecallFilter rta;
    rta.mOther.mRTAControl = true;
    SaveScene(3, "Loud", "", &rta);
    ASSERT_TRUE(Send(M_RTA_SAFE_QUESTION, {0, 3}));
    // No scene 7 was saved; the question is answered with 0 rather than left without a reply.
    ASSERT_TRUE(Send(M_RTA_SAFE_QUESTION, {0, 7}));
    EXPECT_EQ(Payloads(M_RTA_SAFE_QUESTION), (std::vector<std::vector<UBYTE>>{{1}, {0}}));
    cTraceCollector traces;
    // Too short to hold a scene number: it gets a trace and no reply, so the count stays at two.
    ASSERT_TRUE(Send(M_RTA_SAFE_QUESTION, {0}));
    EXPECT_EQ(Payloads(M_RTA_SAFE_QUESTION).size(), 2u);
    EXPECT_EQ(traces.Count("too short"), 1);

    SaveScene(1, "Source", "from the source");
    // The target has a description but no name, which makes the paste name it by its number.
    SaveScene(9, "", "target notes");
    Listen(P_HEADER_CHANGED);
    ASSERT_TRUE(Send(M_COPY_SCENE, {0, 1}));
    ASSERT_TRUE(Send(M_PASTE_SCENE, {0, 9}));
    const std::unique_ptr<cStageBoxScene> pasted = Stored(9);
    // Scene 9 becomes "Scene 10", counting from 1. The paste brings the source's data and leaves
    // the target's description.
    EXPECT_EQ(pasted->mHeader.mName, "Scene 10");
    EXPECT_EQ(pasted->mHeader.mDescription, "target notes");
    EXPECT_EQ(StatusOfFirst(pasted->mData), "status of Source");
    EXPECT_EQ(Payloads(P_HEADER_CHANGED), (std::vector<std::vector<UBYTE>>{{0, 9}}));
}

TEST_F(StageBoxSceneManager, AFilterSetInNinePartsBelongsToItsSenderAndReadsBackFitted)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = sMixerConfigurationSettings::Default();
    filter.mInputs[3].mPEQ = true;
    filter.mOther.mRTAControl = true;
    SaveScene(5, "Five", "");
    Listen(P_HEADER_CHANGED);
    cJTNetMessage part;
    // The scene number opens the sequence, and the eight parts follow under the same method, so a
    // message is taken by its place in the sequence.
    ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, {0, 5}));
    for (int n = 1; n <= 8; ++n)
    {
        StageBoxFilterParts::Write(filter, n, part);
        const std::vector<UBYTE> bytes(part.GetDataBuffer(), part.GetDataBuffer() + part.GetLength());
        if (n == 4)
        {
            // Another sender in the middle is refused and changes nothing.
            ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, bytes, mOtherSender.get()));
            EXPECT_EQ(mOtherSender->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
        }
        // Part 4 from the right sender must still be taken as part 4. Had the refused copy moved
        // the sequence on, it would be read as part 5.
        ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, bytes));
    }
    const std::unique_ptr<cStageBoxScene> stored = Stored(5);
    EXPECT_TRUE(stored->mRecallFilter == filter);
    // The scene was saved without a filter, so this flag was set by the sequence; the name below
    // shows that the rest of the header was kept.
    EXPECT_TRUE(stored->mHeader.mHasRecallFilters);
    EXPECT_EQ(stored->mHeader.mName, "Five");
    // One inform for the whole sequence, not one for each part.
    EXPECT_EQ(Payloads(P_HEADER_CHANGED), (std::vector<std::vector<UBYTE>>{{0, 5}}));

    mRequester->Clear();
    ASSERT_TRUE(Send(M_GET_RECALL_FILTERS, {0, 5}));
    const auto parts = Payloads(M_REPLY_OK);
    ASSERT_EQ(parts.size(), 8u);
    // The sizes pin the layout of the parts. The largest, 63616 bytes, still fits the UWORD length
    // of a message, which ends at 65535.
    EXPECT_EQ(parts[0].size(), 63616u);
    EXPECT_EQ(parts[6].size(), 801u);
    EXPECT_EQ(parts[7].size(), 11u);
    cStageBoxSceneSafesOrRecallFilter back;
    for (int n = 1; n <= 8; ++n)
    {
        part.SetLength(UWORD(parts[size_t(n - 1)].size()));
        memcpy(part.GetDataBuffer(), parts[size_t(n - 1)].data(), parts[size_t(n - 1)].size());
        EXPECT_TRUE(StageBoxFilterParts::Read(back, n, part)) << n;
    }
    EXPECT_TRUE(back == filter);

    // A short part abandons the sequence; the next message starts afresh.
    cTraceCollector traces;
    ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, {0, 5}));
    ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, {1, 2, 3}));
    // The requester was cleared before the filter was read back, so the one fail is the answer to
    // the three bytes.
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(Stored(5)->mRecallFilter == filter);
}

// A filter whose FX return 1 has its right half alone in DCA 1: a scene
// received with it, or a filter set with it, is kept as it was sent.
TEST_F(StageBoxSceneManager, AFilterWithFXReturnHalvesApartIsKeptAsSent)
{
    cStageBoxSceneSafesOrRecallFilter apart;
    apart.mMixerConfiguration = sMixerConfigurationSettings::Default();
    apart.mInputs[3].mPEQ = true;
    // The halves of FX return r lie at 2(r - 1) and 2(r - 1) + 1, so index 1 is the right half of
    // return 1. Its left half, index 0, stays false, and nothing on the way may make the two
    // alike.
    apart.mFXReturns[1].mDCA[0] = true;
    cJTNetMessage message;
    // Captures the message by reference, so each call copies what was last written to it.
    const auto bytesOf = [&message] {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    };

    // Received as an upload of scene 6.
    Upload(6, "Sent", apart, {4, 2});
    // Twelve messages and one reply: the upload is answered when it is complete, not piece by
    // piece.
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
    const std::unique_ptr<cStageBoxScene> received = Stored(6);
    EXPECT_EQ(received->mHeader.mName, "Sent");
    EXPECT_EQ(StatusOfFirst(received->mData), std::string("\x04\x02"));
    EXPECT_TRUE(received->mRecallFilter == apart);

    // Set on a stored scene in nine parts: every part is taken.
    SaveScene(5, "Five", "");
    mRequester->Clear();
    ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, {0, 5}));
    for (int n = 1; n <= 8; ++n)
    {
        StageBoxFilterParts::Write(apart, n, message);
        ASSERT_TRUE(Send(M_SET_RECALL_FILTERS, bytesOf()));
    }
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
    const std::unique_ptr<cStageBoxScene> set = Stored(5);
    EXPECT_TRUE(set->mRecallFilter == apart);
    EXPECT_TRUE(set->mHeader.mHasRecallFilters);
}

// The scene in memory is the one a received scene replaces: what is done
// with that scene afterwards starts from the received content.
TEST_F(StageBoxSceneManager, AReceivedSceneReplacesTheSceneInMemoryOfTheSameNumber)
{
    Echo(InputMixerProtocol::OBJECT_NAME, {1});
    // Leaves scene 6, named "Scene 7", in the manager's memory as well as on disk.
    Store(6);
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = sMixerConfigurationSettings::Default();
    filter.mInputs[2].mPEQ = true;
    // Drops the OK of the store, so that the one counted next belongs to the upload.
    mRequester->Clear();
    Upload(6, "Sent", filter, {4, 2});
    ASSERT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 1u);

    // One object added to scene 6 joins the received scene, not the stored
    // one it replaced.
    Echo(MixMixerProtocol::OBJECT_NAME, {9});
    mRequester->Clear();
    const std::string mix = MixMixerProtocol::OBJECT_NAME;
    // The payload is the scene number, then the object's name with a terminating zero.
    std::vector<UBYTE> add{0, 6};
    add.insert(add.end(), mix.begin(), mix.end());
    add.push_back(0);
    ASSERT_TRUE(Send(M_ADD_OBJECT_TO_SCENE, add));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                     WaitLimits::ConditionMs()));
    const std::unique_ptr<cStageBoxScene> stored = Stored(6);
    // Adding an object saves the scene again with its header, data and filter. They must be those
    // of the upload; "Scene 7" here would mean that the old copy in memory was written over it.
    EXPECT_EQ(stored->mHeader.mName, "Sent");
    EXPECT_EQ(StatusOfFirst(stored->mData), std::string("\x04\x02"));
    EXPECT_GE(stored->mData.FindEntry(MixMixerProtocol::OBJECT_NAME), 0);
    EXPECT_TRUE(stored->mRecallFilter == filter);
}

// Removing a scene's last object deletes the scene; holding another scene
// afterwards must not write the emptied one back.
TEST_F(StageBoxSceneManager, ASceneEmptiedByARemovalStaysDeleted)
{
    SaveScene(3, "Three", "");
    const QString file = mDir.path() + "/Scenes/Scene 4.dat";
    ASSERT_TRUE(QFile::exists(file));
    const auto removal = [](UWORD scene, const std::string &name) {
        std::vector<UBYTE> bytes{UBYTE(scene >> 8), UBYTE(scene)};
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        return bytes;
    };
    // "Input Mixer" is the one entry SaveScene() wrote, so this leaves scene 3 empty.
    ASSERT_TRUE(Send(M_REMOVE_OBJECT_FROM_SCENE, removal(3, InputMixerProtocol::OBJECT_NAME)));
    EXPECT_FALSE(QFile::exists(file));
    // A request about scene 7 makes the manager turn to another scene, the moment at which the
    // emptied scene 3 could be written back.
    ASSERT_TRUE(Send(M_REMOVE_OBJECT_FROM_SCENE, removal(7, "Nothing Here")));
    // The removal from scene 7, which was not saved before, is answered OK too.
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_OK).size(), 2u);
    EXPECT_FALSE(QFile::exists(file));
}

// A scene refused at its header is refused once: the pieces its sender has
// already sent after it are dropped, neither answered (a syncing sender
// would drop a queued scene for every refusal) nor read as headers.
TEST_F(StageBoxSceneManager, PiecesOfARefusedSceneAreDroppedWithoutAnswers)
{
    Echo(InputMixerProtocol::OBJECT_NAME, {1});
    Store(6);
    mRequester->Clear();
    ASSERT_TRUE(Send(M_SCENE_UPLOAD_START, {0, 6}));
    // Three bytes are no header: the upload is refused here.
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, {1, 2, 3}));
    cStageBoxSceneSafesOrRecallFilter filter;
    cJTNetMessage message;
    for (int n = 1; n <= 8; ++n)
    {
        StageBoxFilterParts::Write(filter, n, message);
        ASSERT_TRUE(Send(M_SCENE_UPLOAD, std::vector<UBYTE>(message.GetDataBuffer(),
                                                            message.GetDataBuffer() + message.GetLength())));
    }
    // A length of 2 and then two bytes of data: with the eight parts, ten pieces that must be
    // dropped.
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, {0, 0, 0, 2}));
    ASSERT_TRUE(Send(M_SCENE_UPLOAD, {4, 2}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_OK).empty());

    // The manager must be back to ordinary requests, with scene 6 untouched both in its answer and
    // in the file: "Scene 7" is the name the store gave it.
    mRequester->Clear();
    ASSERT_TRUE(Send(M_GET_SCENE_HEADER, {0, 6}));
    const auto headers = mRequester->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(headers.size(), 1u);
    cJTNetMessage reply;
    // The header unpacks from a message, so the received bytes are put back into one.
    reply.SetLength(UWORD(headers[0].mPayload.size()));
    memcpy(reply.GetDataBuffer(), headers[0].mPayload.data(), headers[0].mPayload.size());
    cSceneHeader header;
    header.UnpackJTNetMessage(reply);
    EXPECT_EQ(header.mName, "Scene 7");
    EXPECT_EQ(Stored(6)->mHeader.mName, "Scene 7");
}

TEST_F(StageBoxSceneManager, AFilterCopiedToFourScenesReportsItsProgress)
{
    cStageBoxSceneSafesOrRecallFilter filter;
    filter.mMixerConfiguration = sMixerConfigurationSettings::Default();
    filter.mDCAs[2].mMute = true;
    SaveScene(0, "Source", "", &filter);
    for (UWORD target : {10, 11, 12, 13})
        SaveScene(target, "Target", "");
    Listen(P_COPY_FILTER_STARTED);
    Listen(P_COPY_FILTER_PROGRESS);
    Listen(P_COPY_FILTER_COMPLETE);
    // Source scene 0, a count of 4, then the four targets, two bytes each.
    ASSERT_TRUE(Send(M_COPY_RECALL_FILTERS, {0, 0, 0, 4, 0, 10, 0, 11, 0, 12, 0, 13}));
    std::vector<UWORD> methods;
    std::vector<UBYTE> progress;
    for (const sReceived &r : mRequester->Received())
    {
        methods.push_back(r.mMethod);
        // at() throws on an empty payload, where [] would read past its end.
        if (r.mMethod == P_COPY_FILTER_PROGRESS)
            progress.push_back(r.mPayload.at(0));
    }
    ASSERT_FALSE(methods.empty());
    EXPECT_EQ(methods.front(), P_COPY_FILTER_STARTED);
    EXPECT_EQ(methods.back(), P_COPY_FILTER_COMPLETE);
    // Progress runs up to 255 in step with the scenes done: 255 / 4 rounded down is 63, two of
    // four give 127, three give 191.
    EXPECT_EQ(progress, (std::vector<UBYTE>{63, 127, 191, 255}));
    for (UWORD target : {10, 11, 12, 13})
    {
        const std::unique_ptr<cStageBoxScene> stored = Stored(target);
        EXPECT_TRUE(stored->mRecallFilter.mDCAs[2].mMute) << target;
        EXPECT_TRUE(stored->mHeader.mHasRecallFilters) << target;
        // The filter alone is copied; the target keeps its name.
        EXPECT_EQ(stored->mHeader.mName, "Target");
    }
}

TEST_F(StageBoxSceneManager, AStoreCanBeUndoneOnceByItsRoleAndNotAfterAReset)
{
    cOrderedEcho *mixer = Echo(InputMixerProtocol::OBJECT_NAME, {1});
    Store(0);
    // The echo answers the next store with this, so the two stores of scene 0 differ.
    mixer->mStatus = {2};
    Store(0);
    EXPECT_EQ(StatusOfFirst(Stored(0)->mData), std::string(1, '\x02'));

    mRequester->Clear();
    // Scene 0 and then role 0, laid out as in a store.
    ASSERT_TRUE(Send(M_UNDO_SCENE_STORE, {0, 0, 0}));
    EXPECT_EQ(StatusOfFirst(Stored(0)->mData), std::string(1, '\x01'));
    // Undone once: a second undo has nothing left.
    ASSERT_TRUE(Send(M_UNDO_SCENE_STORE, {0, 0, 0}));
    EXPECT_EQ(StatusOfFirst(Stored(0)->mData), std::string(1, '\x01'));

    // Leaves a new undo for role 0, back to the content before this store. The reset takes it
    // away, so the undo request below changes nothing and the 2 stays.
    Store(0);
    ASSERT_TRUE(Send(M_RESET_UNDO_STORE_SCENE_NUMBER, {0}));
    ASSERT_TRUE(Send(M_UNDO_SCENE_STORE, {0, 0, 0}));
    EXPECT_EQ(StatusOfFirst(Stored(0)->mData), std::string(1, '\x02'));

    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // Role 5 is one past the last of the five roles, and 500 in the next call is refused as a
        // scene number.
        mManager->CreateUndoStoreScene(5, 0);
        mManager->CreateUndoStoreScene(0, 500);
    }
    ASSERT_TRUE(Send(M_UNDO_SCENE_STORE, {0, 0, 5}));
    ASSERT_TRUE(Send(M_RESET_UNDO_STORE_SCENE_NUMBER, {9}));
    ASSERT_TRUE(Send(M_UNDO_SCENE_RECALL, {5}));
    // Count() finds a text inside a longer trace. Role 5 is refused once by CreateUndoStoreScene()
    // and once by the undo request, whose longer trace, counted on its own below, contains the
    // same words.
    EXPECT_EQ(traces.Count("Invalid Role ID:5"), 2);
    EXPECT_EQ(traces.Count("Invalid SceneNumber:500"), 1);
    EXPECT_EQ(traces.Count("UndoSceneStore : Invalid Role ID:5"), 1);
    EXPECT_EQ(traces.Count("Invalid Role 9"), 1);
    // "Role 5" is not part of "Role ID:5", so this counts the refused undo of a recall alone.
    EXPECT_EQ(traces.Count("Invalid Role 5"), 1);
}

namespace
{
// One row of the manual update test: the rack's mixes and stereo inputs, a scope, the objects that
// scope has to reach and some it must not.
struct sManualUpdateCase
{
    const char *mName;
    sMixerConfigurationSettings mMixes;
    int mStereoPair; // an input pair made stereo, or -1
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*mScope)(cStageBoxSceneSafesOrRecallFilter &);
    std::vector<std::string> mUpdated;
    std::vector<std::string> mLeftAlone;
};

// What an update reaches even when its scope selects nothing; the row with the empty scope checks
// this list.
const std::vector<std::string> gAlwaysUpdated = {ChannelNameColourProtocol::INPUT_OBJECT,
                                                 InputMixerProtocol::OBJECT_NAME,
                                                 ChannelNameColourProtocol::FX_RETURN_OBJECT,
                                                 FXReturnMixerProtocol::OBJECT_NAME,
                                                 MixMixerProtocol::OBJECT_NAME,
                                                 ChannelNameColourProtocol::MAIN_OBJECT,
                                                 FXSendMixerProtocol::OBJECT_NAME,
                                                 DCALevelsAndMutesProtocol::OBJECT_NAME,
                                                 ChannelNameColourProtocol::DCA_OBJECT};

std::vector<sManualUpdateCase> ManualUpdateCases()
{
    const sMixerConfigurationSettings plain = sMixerConfigurationSettings::Default();
    // Scope indices count from 0 and object names from 1: mInputs[2] is Input Channel 03. Stereo
    // pair 1 is channels 3 and 4, so selecting 3 brings 4 along. Socket 68 belongs to the
    // expander, behind the 64 of the rack: 68 - 64 = 4 gives its analogue input 05, and its
    // digital input 03 fits 4 / 2 + 1.
    return {
        {"an empty scope",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &) {},
         gAlwaysUpdated,
         {"Parametric EQ, Input Channel 01", ChannelMapperProtocol::OBJECT_NAME}},
        {"a stereo pair follows its left input",
         plain,
         1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mInputs[2].mPEQ = true; },
         {"Parametric EQ, Input Channel 03", "Parametric EQ, Input Channel 04"},
         {"Parametric EQ, Input Channel 05"}},
        {"a mono input alone",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mInputs[2].mPEQ = true; },
         {"Parametric EQ, Input Channel 03"},
         {"Parametric EQ, Input Channel 04"}},
        {"a stereo FX send's source",
         MakeMixerConfiguration(2, 0, 2, 1, 0, 0, 1, true, 0, 0, 1),
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mFXSends[2].mSourcePoint = true; },
         {"Send Source Select, Stereo FX 01 Left", "Send Source Select, Stereo FX 01 Right"},
         {"Send Source Select, Mono FX 02 "}},
        {"an expander preamp",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mSockets[68].mPreamp = true; },
         {"RirizOdu Strond Analogue Input, Number 05", "RirizOdu Strond Digital Input, Number 03"},
         {"RirizOdu Analogue Input, Number 05"}},
        {"a mix's processing",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mMixes[1].mCompressor = true; },
         {"Compressor, Mono Group Channel 02 ", "Compressor side chain source, Mono Group Channel 02 "},
         {"Compressor, Mono Group Channel 01 "}},
        {"other settings",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f)
         {
             // The source of one input selects the channel mapper as a whole, while a source
             // selector and a dynamics processor select their own object: index 4 gives 05 and
             // index 9 gives 10.
             f.mInputs[7].mSourceSelect = true;
             f.mOther.mSourceSelector[4] = true;
             f.mDynamics.mProcessor[9] = true;
         },
         {ChannelMapperProtocol::OBJECT_NAME, "Source Select Controller 05", "Dynamics Unit 10"},
         {"Source Select Controller 04"}},
        {"an IP GPIO unit",
         plain,
         -1,
         [](cStageBoxSceneSafesOrRecallFilter &f) { f.mGPIO[1].mOutput[3] = true; },
         {"RirizOdu IP GPIO Manager 02"},
         {"RirizOdu IP GPIO Manager 01"}},
    };
}
} // namespace

TEST_F(StageBoxSceneManager, AManualUpdateQueuesTheObjectsItsScopeSelects)
{
    // Each case updates a scene of its own: the manager keeps a copy of the
    // scene it last read, which a file written behind its back would not renew.
    UBYTE sceneNumber = 10;
    for (const sManualUpdateCase &c : ManualUpdateCases())
    {
        SCOPED_TRACE(c.mName);
        ++sceneNumber;
        Configure(c.mMixes);
        // One byte for each input pair, 1 for stereo, and behind them byte 64, which is set in
        // every case.
        std::vector<UBYTE> pairs(65, 0);
        // The value -1 stands for no pair and must not be used as an index.
        if (c.mStereoPair >= 0)
            pairs[size_t(c.mStereoPair)] = 1;
        pairs[64] = 1;
        // Goes to the identification object, so it is posted directly; Send() writes to the
        // manager.
        ASSERT_TRUE(cCoreRunner::Post(mIdentification->GetHandle(), IdentificationProtocol::M_RACK_SET_INPUT_CONFIGURATION,
                                      pairs));
        {
            cSyscallPollLocker lock;
            // Done before the new echoes are made, as names come back from case to case: two
            // echoes of one name would leave open which of them is reached.
            mEchoes.clear();
        }
        // The pointers lead into mEchoes and are good until the next case clears it.
        std::vector<cOrderedEcho *> updated, leftAlone;
        for (const std::string &name : c.mUpdated)
            updated.push_back(Echo(name.c_str(), {9}));
        for (const std::string &name : c.mLeftAlone)
            leftAlone.push_back(Echo(name.c_str(), {9}));
        {
            // The echoes of the last case are gone: their handles with them.
            cSyscallPollLocker lock;
            mManager->NewMixerConfiguration(true);
        }
        {
            // The scene holds every object's status: an update of an object
            // that includes its stored status needs one.
            cStageBoxScene held;
            held.mHeader.mName = "Two";
            held.mHeader.mHasData = true;
            const UBYTE status = 9;
            // Both lists go in, so an object is left alone because of the scope and not because
            // the scene lacks it.
            for (const std::vector<std::string> *names : {&c.mUpdated, &c.mLeftAlone})
                for (const std::string &name : *names)
                    held.mData.AppendEntry(name.c_str(), ULONG(name.size()), &status, 1);
            ASSERT_TRUE(mFiles->SaveScene(sceneNumber, held));
        }

        cStageBoxSceneSafesOrRecallFilter scope;
        // The scope carries the same mixes the rack was just given, so that its mix and FX send
        // indices mean the same objects on both sides.
        scope.mMixerConfiguration = c.mMixes;
        c.mScope(scope);
        // Drops the OK of the case before, which would end the wait below at once.
        mRequester->Clear();
        ASSERT_TRUE(Send(M_MANUAL_UPDATE_SCOPE, {1, 0}));
        ASSERT_TRUE(Send(M_ABSOLUTE_UPDATE_MODE, {1}));
        // One scene. Its number goes out in the low byte alone, which the few cases counting up
        // from 11 stay well within.
        ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 1, 0, sceneNumber}));
        cJTNetMessage part;
        for (int n = 1; n <= 8; ++n)
        {
            StageBoxFilterParts::Write(scope, n, part);
            ASSERT_TRUE(
                Send(M_APPLY_SCENE_UPDATE, std::vector<UBYTE>(part.GetDataBuffer(), part.GetDataBuffer() + part.GetLength())));
        }
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mRequester->ReceivedWithMethod(M_REPLY_OK).empty(); },
                                         WaitLimits::ConditionMs()));
        EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
        // The objects are reached one after another, so each echo is waited for; any message it
        // has seen counts.
        for (cOrderedEcho *echo : updated)
            EXPECT_TRUE(cCoreRunner::WaitFor([&] { return !echo->Seen().empty(); }, WaitLimits::ConditionMs()))
                << echo->GetName();
        // Needed before checking that nothing came: without it, left alone could just mean not
        // reached yet.
        ASSERT_TRUE(cCoreRunner::Settle());
        for (cOrderedEcho *echo : leftAlone)
            EXPECT_TRUE(echo->Seen().empty()) << echo->GetName();
        // True in the IP GPIO case and false in the others, so in that case the owner must have
        // been given the new scope and not an older one.
        EXPECT_EQ(mOwner.mUpdateFilter.mGPIO[1].mOutput[3], scope.mGPIO[1].mOutput[3]);
    }
}

TEST_F(StageBoxSceneManager, AManualUpdateBelongsToItsSenderAndFailsForASceneLockedMeanwhile)
{
    SaveScene(2, "Two", "");
    SaveScene(3, "Three", "");
    cStageBoxSceneSafesOrRecallFilter scope;
    scope.mMixerConfiguration = sMixerConfigurationSettings::Default();
    ASSERT_TRUE(Send(M_MANUAL_UPDATE_SCOPE, {1, 0}));
    // A count of 2, then scenes 2 and 3.
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {0, 2, 0, 2, 0, 3}));
    // Scene 3 is locked after the list was read.
    ASSERT_TRUE(Send(M_SET_SCENE_LOCKED, {0, 3, 1}, mOtherSender.get()));
    cJTNetMessage part;
    for (int n = 1; n <= 8; ++n)
    {
        StageBoxFilterParts::Write(scope, n, part);
        const std::vector<UBYTE> bytes(part.GetDataBuffer(), part.GetDataBuffer() + part.GetLength());
        // Part 1 has been taken from the requester by now. The refused copy must not count as part
        // 2, or the requester's own part 2 would be read as part 3.
        if (n == 2)
        {
            ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, bytes, mOtherSender.get()));
            EXPECT_EQ(mOtherSender->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
        }
        ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, bytes));
    }
    // One of the two scenes is locked, and the update is answered with a single fail.
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    // The scope is handed to the owner even so, and once for both scenes.
    EXPECT_EQ(mOwner.mUpdateFilters, 1);
}

// A scope whose FX return 2 has its right half alone in a DCA is the user's
// scope: the update goes on with it. A short part abandons the update, which
// then ends there and then: a later store announces no update ending.
TEST_F(StageBoxSceneManager, AManualUpdateTakesFXReturnHalvesApartAndEndsWhenAbandoned)
{
    SaveScene(2, "Two", "");
    cStageBoxSceneSafesOrRecallFilter scope;
    scope.mMixerConfiguration = sMixerConfigurationSettings::Default();
    // Index 3 is the right half of FX return 2; the left half, index 2, has to stay false all the
    // way to the owner.
    scope.mFXReturns[3].mDCA[1] = true;
    ASSERT_TRUE(RunManualUpdate(scope));
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
    EXPECT_EQ(mOwner.mUpdateFilters, 1);
    EXPECT_TRUE(mOwner.mUpdateFilter.mFXReturns[3].mDCA[1]) << "the scope as sent";
    EXPECT_FALSE(mOwner.mUpdateFilter.mFXReturns[2].mDCA[1]);

    Listen(P_UPDATE_SCOPE);
    BeginManualUpdate();
    SendScopePart(scope, 1);
    // Drops the first update's OK and what the new one has announced so far, so that the inform
    // checked below is the one that ends the abandoned update.
    mRequester->Clear();
    ASSERT_TRUE(Send(M_APPLY_SCENE_UPDATE, {1, 2, 3}));
    EXPECT_EQ(mRequester->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(Payloads(P_UPDATE_SCOPE), (std::vector<std::vector<UBYTE>>{{2}})) << "the update ends at once: no scope";
    // Store() clears the requester first, so an inform on P_UPDATE_SCOPE found after it cannot be
    // the one checked above.
    Store(4);
    EXPECT_TRUE(Payloads(P_UPDATE_SCOPE).empty()) << "a store is no update's end";
    // Still the one from the complete update: the abandoned scope was not handed over.
    EXPECT_EQ(mOwner.mUpdateFilters, 1);
}

// A manual update begun again before its eighth part starts over: the new
// scene list, then its eight parts, end the update with its reply and the
// scope they carry.
TEST_F(StageBoxSceneManager, AManualUpdateBegunAgainBeforeItsEighthPartStartsOver)
{
    SaveScene(2, "Two", "");
    cStageBoxSceneSafesOrRecallFilter first;
    first.mMixerConfiguration = sMixerConfigurationSettings::Default();
    // Set on the other half of the same FX return, so that this scope and the one sent later can
    // be told apart in what the owner gets.
    first.mFXReturns[2].mDCA[1] = true;
    cStageBoxSceneSafesOrRecallFilter scope;
    scope.mMixerConfiguration = sMixerConfigurationSettings::Default();
    scope.mFXReturns[3].mDCA[1] = true;
    BeginManualUpdate();
    for (int n = 1; n <= 3; ++n)
        SendScopePart(first, n);

    // Begins with the scope message and a new scene list while part 4 is due. Read as part 4, the
    // four bytes of the list would be a short part and fail the update.
    ASSERT_TRUE(RunManualUpdate(scope));
    EXPECT_TRUE(mRequester->ReceivedWithMethod(M_REPLY_FAIL).empty());
    EXPECT_EQ(mOwner.mUpdateFilters, 1);
    EXPECT_TRUE(mOwner.mUpdateFilter.mFXReturns[3].mDCA[1]) << "the scope of the update begun again";
    EXPECT_FALSE(mOwner.mUpdateFilter.mFXReturns[2].mDCA[1]);
}

TEST_F(StageBoxSceneManager, EndingPreviewKeepsTheSettingsReachedOrReturnsToTheMomentItBegan)
{
    cOrderedEcho *mixer = Echo(InputMixerProtocol::OBJECT_NAME, {1});
    // Ending preview sets statuses with M_ALL_SET_CURRENT_STORE, not with the variant for safes
    // that a recall uses. The result is empty as long as none has come.
    auto lastSet = [&] {
        const auto seen = mixer->SeenWith(M_ALL_SET_CURRENT_STORE);
        return seen.empty() ? std::vector<UBYTE>() : seen.back().mPayload;
    };
    struct sEnding
    {
        std::vector<UBYTE> mMessage;
        UBYTE mRecalled; // the status the mixer gets back
    };
    // The second byte says whether to keep what was reached: with 1 the mixer gets 2 back, with 0
    // it returns to 1. A message without that byte counts as 0.
    for (const sEnding &ending : {sEnding{{0, 0}, 1}, sEnding{{0}, 1}, sEnding{{0, 1}, 2}})
    {
        // The ending of the round before may still be at work; the next preview has to begin from
        // idle.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mManager->GetState() == cSceneManager::SM_STATE_IDLE; }));
        mixer->mStatus = {1};
        // Otherwise lastSet() would find the status set in the round before.
        mixer->ClearSeen();
        ASSERT_TRUE(Send(P_PREVIEW_MODE, {1}, mOtherSender.get()));
        // Starting preview asks the objects for their statuses. That has to be finished before the
        // echo changes, or 2 would be captured as the moment preview began.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mManager->GetState() == cSceneManager::SM_STATE_IDLE; }));
        ASSERT_FALSE(mixer->SeenWith(M_ALL_GET_CURRENT_STORE).empty());
        mixer->mStatus = {2}; // what the engineer changed while previewing
        ASSERT_TRUE(Send(P_PREVIEW_MODE, ending.mMessage, mOtherSender.get()));
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !lastSet().empty(); }, WaitLimits::ConditionMs()));
        EXPECT_EQ(lastSet(), std::vector<UBYTE>{ending.mRecalled}) << int(ending.mMessage.size());
    }
    // Held to the end of the test, as the list of preview changes is read directly.
    QMutexLocker lock(&mOwner.mMutex);
    EXPECT_EQ(mOwner.mPreview, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(StageBoxSceneManager, ThePowerUpSceneIsRecalledLockedAndRecordedForRole0)
{
    cOrderedEcho *mixer = Echo(InputMixerProtocol::OBJECT_NAME, {5});
    SaveScene(2, "Opening", "");
    {
        cSyscallPollLocker lock;
        mManager->RecallPowerUpScene(); // none set: nothing happens
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mixer->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).empty());

    ASSERT_TRUE(Send(P_POWER_UP_SCENE, {0, 2}));
    // The scene number must now come from the store, since the manager that was told it is gone.
    Restart();
    {
        cSyscallPollLocker lock;
        mManager->RecallPowerUpScene();
    }
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return !mixer->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).empty(); }, WaitLimits::ConditionMs()));
    // The status out of the scene file, not the echo's own 5.
    EXPECT_EQ(mixer->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).front().mPayload,
              std::vector<UBYTE>(Bytes("status of Opening")));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The recall itself saves the lock to the scene's file.
    EXPECT_TRUE(Stored(2)->mHeader.mLocked);
    // Role 3 shows the scene because a recall as role 0 fills its stored record too.
    EXPECT_EQ(mManager->GetStoredLastSceneRecalled(3).mSceneNumber, 2);
}

// A faded recall fades its own statuses and nothing after it: once they are
// applied the shared cross-fade time is 0 again, so a status set that
// follows (a show's, a peer's) takes its values at once.
TEST_F(StageBoxSceneManager, AFadedRecallsCrossFadeEndsWithItsStatuses)
{
    cOrderedEcho *mixer = Echo(InputMixerProtocol::OBJECT_NAME, {5});
    SaveRackScene(*mFiles, 3, 640, {{InputMixerProtocol::OBJECT_NAME, 9}}); // 125 frames
    Listen(P_RECALL_COMPLETE);
    ASSERT_TRUE(Send(P_RECALL_ROLE_0, {0, 3}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Payloads(P_RECALL_COMPLETE).empty(); }, WaitLimits::ConditionMs()));
    const std::vector<cEchoObject::sSeen> recalled = mixer->SeenWith(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    ASSERT_EQ(recalled.size(), 1u);
    // The echo notes the cross-fade time in force as each status arrives: the 640 in the scene's
    // header has become 125 frames.
    EXPECT_EQ(recalled[0].mCrossFade, 125);

    ASSERT_TRUE(cCoreRunner::Settle());
    // The time is one global value, so a 125 left in it would fade the next status set, whoever
    // sends it.
    EXPECT_EQ(gCrossFadeTimeInFrames, 0);
    mixer->ClearSeen();
    // Posted straight to the mixer, past the manager and with the same status value, so just the
    // time in force can differ.
    ASSERT_TRUE(cCoreRunner::Post(mixer->GetHandle(), M_ALL_SET_CURRENT_STORE, {9}, mRequester->GetHandle()));
    const std::vector<cEchoObject::sSeen> later = mixer->SeenWith(M_ALL_SET_CURRENT_STORE);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].mCrossFade, 0);
}

// The end of one recall leaves nothing behind that a recall queued after it
// could take for its own pre-recall wait: a queued scene with gangs still
// waits until their links are made before its other statuses go out.
TEST_F(StageBoxSceneManager, ARecallQueuedBehindAFadedOneWaitsForItsGangsLinks)
{
    std::unique_ptr<cLinkingGangs> gangs;
    std::unique_ptr<cMixerAfterGangs> mixer;
    {
        cSyscallPollLocker lock;
        gangs = std::make_unique<cLinkingGangs>();
        mixer = std::make_unique<cMixerAfterGangs>(*gangs);
    }
    // Scene 1 fades and has no gangs; scene 2 has gangs and no fade. The mixer statuses 1 and 2
    // tell their arrivals apart.
    SaveRackScene(*mFiles, 1, 640, {{InputMixerProtocol::OBJECT_NAME, 1}});
    SaveRackScene(*mFiles, 2, 0, {{ChannelGangingProtocol::OBJECT_NAME, 7}, {InputMixerProtocol::OBJECT_NAME, 2}});
    Listen(P_RECALL_COMPLETE);
    // The second arrives while the first captures the undo scene, and waits
    // in the recall queue.
    const UWORD requester = mRequester->GetHandle();
    // Sent back to back, past Send(), with nothing waited for in between, so that the second finds
    // the manager at work on the first.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), requester, P_RECALL_ROLE_0, {0, 1}));
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), requester, P_RECALL_ROLE_0, {0, 2}));
    // Gangs are in scene 2 alone, so this shows that the second recall has begun.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return gangs->mLinking.load(); }, WaitLimits::ConditionMs()))
        << "the gangs were never recalled";
    {
        cSyscallPollLocker lock;
        // The builder stays busy until LinksMade() is called, which must hold the recall in this
        // state. The lock keeps the core from moving on while the state is read.
        EXPECT_EQ(mManager->GetState(), cSceneManager::SM_STATE_PRE_RECALL)
            << "the second recall went on before its gangs were linked";
    }
    gangs->LinksMade();
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] {
            // Both recalls inform on this parameter; the wait ends when the last inform is the one
            // for scene 2.
            const auto complete = Payloads(P_RECALL_COMPLETE);
            return !complete.empty() && complete.back() == std::vector<UBYTE>{0, 2};
        },
        WaitLimits::ConditionMs()));
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<std::pair<UBYTE, bool>> second;
    // Scene 1's mixer status went out before the links were made and is left out, as that scene
    // had no gangs to wait for.
    for (const auto &arrival : mixer->Arrivals())
        if (arrival.first == 2)
            second.push_back(arrival);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].second) << "the second scene's mixer status came before the gangs' links";
    cSyscallPollLocker lock;
    // Deleted under the poll lock and before the gangs, as the mixer refers to them.
    mixer.reset();
    gangs.reset();
}
