// The show file manager as it runs: a real dispatch thread, fake target
// objects that answer status requests, the rack's two partners, real show
// folders in a temporary directory and real archives.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "FakeLinkedObjects.h"
#include "FakeShowPartners.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace SFM = ShowFileManagerProtocol;

namespace
{
// Queues a link that carries one parameter of the source object to a parameter of the destination.
// Callers hold the poll lock. With `sync` set, a new link also brings a message at once, as
// NewLinkToParameter4108GetsAnEmptyMessageAtOnce shows.
void Link(const char *source, UWORD sourceParameter, const char *destination, UWORD destinationParameter,
          bool sync = false)
{
    sParameterLinkingCommand command;
    command.mSync = sync ? 1 : 0;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

// Creates the parent folders first, and reports false for a failed open as well as for a short
// write. The file is closed on return, so a manager started afterwards finds the whole content.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The text "<missing>" for a file that cannot be opened keeps an absent file apart from an empty
// one in comparisons.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The real sShowKey lays out the key, and the result is then cut or padded with zeros to `length`.
// A length of 40 gives a message too short to be valid; the longer recall, rename and copy lengths
// leave zeroed space for the fields that callers fill in.
std::vector<UBYTE> KeyPayload(const char *name, eShowLocation location, int length = sShowKey::MESSAGE_LENGTH)
{
    cJTNetMessage message;
    sShowKey(QString::fromUtf8(name), location, 0, QString()).PutShowKeyInMessage(message, 0);
    std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + sShowKey::MESSAGE_LENGTH);
    payload.resize(size_t(length), 0);
    return payload;
}

// Waits while pumping the test thread's event loop, which is the manager's
// Qt thread (compression and extraction run there).
bool Pump(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
{
    // Each round runs this thread's Qt events, lets the dispatch thread settle and only then asks
    // the condition. The condition may be called many times, so the callers that put a Tick inside
    // it cannot rely on an exact number of ticks.
    return WaitFor(
        [&] {
            QCoreApplication::processEvents();
            cCoreRunner::Settle();
            return condition();
        },
        timeoutMs);
}

// The manager under test is driven the way a client drives it: tests post requests from "Show
// Client" and check the replies, the linked parameters, the show lists and the files on disk. The
// folders all lie in a temporary directory. Start is separate from the constructor, so a test can
// lay out shows before the manager reads its folders.
class cShowFileManagerTest : public testing::Test
{
protected:
    cShowFileManagerTest()
    {
        sServicePaths paths;
        paths.mFactoryShowDirectory = Path("Factory Shows/");
        paths.mUserShowDirectory = Path("Shows/User/");
        paths.mInternalShowDirectory = Path("Shows/Internal/");
        paths.mTempShowDirectory = Path("TempShow/");
        paths.mDataDirectory = Path("");
        // A relative path, unlike the others: it is the show folder within whatever drive is
        // present. cShowCopyTest puts the drive at "usb/", which makes it "usb/Shows/".
        paths.mUSBShowDirectory = QStringLiteral("Shows/");
        SetServicePaths(paths);
    }
    ~cShowFileManagerTest() override
    {
        {
            cSyscallPollLocker lock;
            // The manager goes first, while the partners it talks to still exist. Everything is
            // taken down under one lock, and the core runner only after that.
            mManager.reset();
            mLinkedObjects.reset();
            mTargets.clear();
            mActivation.reset();
            mLastShow.reset();
            mUSB.reset();
            mRealUSB.reset();
            mClient.reset();
        }
        mCore.reset();
        SetServicePaths(sServicePaths());
    }

    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }

    // `realUSB`: the real hot-plug manager, with a drive at "usb/", stands
    // in for the probe.
    void Start(bool realUSB = false)
    {
        {
            // The partners are all created before the manager, and in the same locked section, so
            // the manager finds them in place from its first moment.
            cSyscallPollLocker lock;
            // The order matters, because tests address these by index: 0 is the clock source and 1
            // the bank switcher. The third reports an empty status, to show how a piece with no
            // bytes is filed.
            mTargets.push_back(
                std::make_unique<cFakeTarget>(ClockSourceProtocol::RACK_SOURCE_NAME, std::vector<UBYTE>{1, 0, 12}));
            mTargets.push_back(
                std::make_unique<cFakeTarget>(BankSwitcherProtocol::OBJECT_NAME, std::vector<UBYTE>{7, 255}));
            mTargets.push_back(
                std::make_unique<cFakeTarget>(IOObjectNames::SURFACE_AES_SAMPLE_RATE, std::vector<UBYTE>{}));
            mActivation = std::make_unique<cFakeActivation>();
            mLastShow = std::make_unique<cProbe>(SFM::LAST_SHOW_RECALLED_MANAGER, 4);
            if (realUSB)
                mRealUSB = MakeNetObject<cUSBHotPlugFileManager>();
            else
                mUSB = std::make_unique<cProbe>(SFM::USB_HOTPLUG_FILE_MANAGER, 1);
            mClient = std::make_unique<cListener>("Show Client", 16);
            mLinkedObjects = std::make_unique<sFakeShowLinkedObjects>();
            mManager.reset(new cShowFileManager(nullptr));
            // Each parameter is linked to the same number on the client, so tests can look up an
            // announcement in the client's log by its own P_ constant.
            for (UWORD parameter = SFM::P_CLEAR_LOCATION; parameter <= SFM::P_RESTORE_PROGRESS; ++parameter)
                Link(SFM::OBJECT_NAME, parameter, "Show Client", parameter);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops what the manager announced while starting, so a test begins with an empty log.
        mClient->Clear();
    }

    // The one-byte reply to a request, once it has come.
    int Request(UWORD method, const std::vector<UBYTE> &payload, UWORD replyMethod)
    {
        // The log is emptied before posting, so a reply found later belongs to this request, but
        // messages a test still wants must be read before the call. The result is -1 if no reply
        // came in time and -2 if it was not one byte long; a real reply byte, 0 to 255, can equal
        // neither.
        mClient->Clear();
        cCoreRunner::Post(mManager->GetHandle(), method, payload, mClient->GetHandle());
        int result = -1;
        Pump([&] {
            for (const sReceived &received : mClient->ReceivedWithMethod(replyMethod))
                result = received.mPayload.size() == 1 ? received.mPayload[0] : -2;
            return result != -1;
        });
        return result;
    }

    // Empties the client's whole log and returns only the messages of one method. The others are
    // lost, so use ReceivedWithMethod when a test needs more than one kind.
    std::vector<sReceived> Take(UWORD method)
    {
        std::vector<sReceived> result;
        for (const sReceived &received : mClient->Take())
            if (received.mMethod == method)
                result.push_back(received);
        return result;
    }

    // True means that the request was accepted and a completion arrived, not that the show is
    // whole: a store that passed over a silent piece returns true as well. The log afterwards
    // holds everything since the request, including progress and the added show.
    bool Store(const char *name)
    {
        if (Request(SFM::M_STORE, KeyPayload(name, SHOW_LOCATION_USER), SFM::M_STORE_REPLY) != 0)
            return false;
        return Pump([&] {
            // The ticks drive the store forward, among other things past its stall time, so they
            // have to go on for as long as the wait does.
            cCoreRunner::Tick();
            return !mClient->ReceivedWithMethod(SFM::P_ARCHIVE_COMPLETE).empty();
        });
    }

    std::vector<UBYTE> RecallPayload(const char *name, bool legacy, bool partial)
    {
        // The padding leaves both flags at 0, and each is then written at its own offset behind
        // the plain key.
        std::vector<UBYTE> payload = KeyPayload(name, SHOW_LOCATION_USER, sShowKey::RECALL_MESSAGE_LENGTH);
        payload[sShowKey::LEGACY_OFFSET] = legacy ? 1 : 0;
        payload[sShowKey::PARTIAL_OFFSET] = partial ? 1 : 0;
        return payload;
    }

    bool WaitForRecallComplete()
    {
        // A completion already in the log would end this wait at once. That does not happen after
        // Request, which clears the log before it posts the recall.
        return Pump([&] {
            cCoreRunner::Tick();
            return !mClient->ReceivedWithMethod(SFM::P_RECALL_COMPLETE).empty();
        });
    }

    // Declared first and so destroyed last, after every object that may still read or write files
    // in it.
    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    // Index 0 is the clock source, 1 the bank switcher and 2 the sample rate, in the order in
    // which Start adds them.
    std::vector<std::unique_ptr<cFakeTarget>> mTargets;
    std::unique_ptr<sFakeShowLinkedObjects> mLinkedObjects;
    std::unique_ptr<cFakeActivation> mActivation;
    std::unique_ptr<cProbe> mLastShow;
    std::unique_ptr<cProbe> mUSB;
    tNetObjectPtr<cUSBHotPlugFileManager> mRealUSB;
    std::unique_ptr<cListener> mClient;
    tNetObjectPtr<cShowFileManager> mManager;
};

TEST_F(cShowFileManagerTest, StoreWritesOneArchiveOfTheShowFolderAndAnnouncesIt)
{
    Start();
    ASSERT_TRUE(Store("Gig"));

    const QString archive = Path("Shows/User/Gig.tar.gz");
    const QStringList entries = cArchiveManager::GetFileList(archive);
    ASSERT_FALSE(entries.isEmpty());
    // The archive holds one top folder, "Show", and every entry lies within it, so extracting it
    // cannot scatter files beside that folder.
    for (const QString &entry : entries)
        EXPECT_TRUE(entry.startsWith(QLatin1String("Show/"))) << entry.toStdString();
    ASSERT_TRUE(cArchiveManager::Extract(archive, Path("check")));
    EXPECT_EQ(ReadFile(Path("check/Show/Version.dat")), QByteArray("12\n"));
    // A status is filed as the line "1" and then its bytes, each followed by a comma: {1, 0, 12}
    // becomes "1,0,12,". The sample rate target's empty status still gives a second line, which is
    // blank.
    EXPECT_EQ(ReadFile(Path("check/Show/AudioClockSource/AudioClockSource.dat")), QByteArray("1\n1,0,12,\n"));
    EXPECT_EQ(ReadFile(Path("check/Show/BankSwitcher/BankSwitcher.dat")), QByteArray("1\n7,255,\n"));
    EXPECT_EQ(ReadFile(Path("check/Show/SurfaceAESSampleRate/SurfaceAESSampleRate.dat")), QByteArray("1\n\n"));
    // Targets that do not exist leave no file and do not hold up the store.
    EXPECT_FALSE(QFileInfo::exists(Path("check/Show/WordClockOut")));

    const std::vector<sReceived> added = Take(SFM::P_SHOW_ADDED);
    ASSERT_EQ(added.size(), 1U);
    ASSERT_EQ(added[0].mPayload.size(), size_t(sShowKey::MESSAGE_LENGTH));
    EXPECT_STREQ(reinterpret_cast<const char *>(added[0].mPayload.data()), "Gig");
    EXPECT_EQ(added[0].mPayload[sShowKey::LOCATION_OFFSET], SHOW_LOCATION_USER);
    // The size is sent in whole kilobytes, rounded down, so an archive of 2047 bytes would be
    // announced as 1.
    EXPECT_EQ(added[0].Word(sShowKey::SIZE_OFFSET), UWORD(QFileInfo(archive).size() / 1024));
    ASSERT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 1);
    // Nothing but the archive is left in the folder, and the busy state ended.
    EXPECT_EQ(QDir(Path("Shows/User")).entryList(QDir::Files | QDir::Hidden), QStringList({"Gig.tar.gz"}));
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(QFileInfo::exists(Path("TempShow/Show")));
}

TEST_F(cShowFileManagerTest, ShowsCarryTheMirrorsOfLinkedObjects)
{
    Start();
    // Every restorer in its place of a show's order, the mirrors among the
    // restorers of the rest of the show.
    const std::vector<std::string> order = {"Talkback Archiver Restorer",
                                            "Input PEQ Attributes Archiver Restorer",
                                            "RirizOdu Word Clock BNC Controller Archiver Restorer",
                                            "Gain Tracking Archiver Restorer",
                                            "Follow Pan Settings Archiver Restorer",
                                            "RirizOdu Scene Safe Archiver Restorer",
                                            "Surface Role Scene Safe Archiver Restorer 5",
                                            "Bank Switcher Manager Archiver Restorer",
                                            "South Settings Config Archive Restorer",
                                            "East Page Archiver Restorer",
                                            "PAFL Settings Archiver Restorer",
                                            "PreAmp Option Archiver Restorer",
                                            "Surface Scene Archiver Restorer",
                                            "RirizOdu Scene Archiver Restorer",
                                            "Scene Misc Archiver Restorer",
                                            "Processing Ordering Archiver Restorer",
                                            "Virtual Sound Check Archiver Restorer Name",
                                            " External Device Manager Archiver Restorer",
                                            "AMM PAFL Source Point Archiver Restorer",
                                            "MCA Settings Archiver Restorer",
                                            "Surface IO Custom Names Archiver Restorer",
                                            "Vodazuv Startup Archiver Restorer"};
    std::vector<std::string> names;
    // Names are read in running order, and the loop below checks relative order only: each listed
    // name must stand no earlier than the one before it. The exact positions are checked in
    // AFreshManagerHoldsEveryRestorerOfAShowInItsPlace.
    for (int i = 0; i < mManager->GetNumberOfMainRestorers(); ++i)
        names.emplace_back(mManager->GetMainRestorerName(i));
    EXPECT_EQ(names.size(), 55U);
    auto previous = names.begin();
    for (const std::string &name : order)
    {
        // The comparison is exact. One expected name begins with a space and another ends in
        // "Name", and both must stay that way here to be found.
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        EXPECT_TRUE(at >= previous) << name << " runs too early";
        previous = at;
    }
    ASSERT_TRUE(Store("Gig"));
    ASSERT_TRUE(cArchiveManager::Extract(Path("Shows/User/Gig.tar.gz"), Path("check")));
    EXPECT_EQ(ReadFile(Path("check/Show/Talkback/Talkback.dat")), QByteArray("2\nfalse\nfalse\n0\n"));
    EXPECT_EQ(ReadFile(Path("check/Show/EastPage/EastPage.dat")), QByteArray("1\n0\n0\n"));
    EXPECT_EQ(ReadFile(Path("check/Show/FollowPanSettings/FollowPanSettings.dat")), QByteArray("1\n"));
    EXPECT_EQ(ReadFile(Path("check/Show/VirtualSoundCheck/VirtualSoundCheck.dat")), QByteArray("1\n0\n"));
    EXPECT_TRUE(ReadFile(Path("check/Show/PAFLSettings/PAFLSettings.dat")).startsWith("6\nfalse,"));
    // Only the lines are counted: one leading line, then 128 and 64 more, 193 in all.
    EXPECT_EQ(ReadFile(Path("check/Show/GainTracking/GainTracking.dat")).count('\n'), 1 + 128 + 64);
    for (const char *file : {"AMMPAFLSOURCE/AMMPAFLSourcePoint.dat", "MCASettings/MCASettings.dat",
                             "PreAmpOption/PreAmpOption.dat", "ProcessingOrdering/InputProcessingOrdering.dat"})
        EXPECT_TRUE(QFileInfo::exists(Path("check/Show/") + QLatin1String(file))) << file;

    // A recall sends the stored values back through the links, and the PAFL
    // restore ends with solo in place off.
    for (const auto &object : mLinkedObjects->mObjects)
        object->Take();
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Gig", false, false), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(WaitForRecallComplete());
    const std::vector<sReceived> latching =
        mLinkedObjects->Find(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME)->Take();
    // Exactly one message is expected, carrying 0, which matches the "false" the store filed for
    // an untouched setting.
    ASSERT_EQ(latching.size(), 1u);
    EXPECT_EQ(latching[0].mPayload, std::vector<UBYTE>{0});
    const std::vector<sReceived> dca = mLinkedObjects->Find(DCALevelsAndMutesProtocol::OBJECT_NAME)->Take();
    ASSERT_FALSE(dca.empty());
    // The last message is what counts: the restore may send others to this object before it, but
    // it has to end by sending the solo in place state.
    EXPECT_EQ(dca.back().mMethod, DCALevelsAndMutesProtocol::SIP_STATE);
    // The highest numbered input channel gets its value, and gets it once, which shows that the
    // restore runs through to the end of the inputs.
    EXPECT_EQ(mLinkedObjects->Find("Digital Attenuator Input Channel 128")->Take().size(), 1u);
}

TEST_F(cShowFileManagerTest, StoreProgressEndsAtTheCompressionShare)
{
    Start();
    ASSERT_TRUE(Store("Gig"));
    std::vector<int> progress;
    // at(0) throws on an empty payload, so a progress message without its byte fails the test and
    // is not read as zero.
    for (const sReceived &received : mClient->ReceivedWithMethod(SFM::P_ARCHIVE_PROGRESS))
        progress.push_back(received.mPayload.at(0));
    ASSERT_FALSE(progress.empty());
    // Progress may stand still but never fall back between two messages, although collecting and
    // compressing both contribute to the one number.
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LE(progress.back(), 254);
    // Here the two scene chains end at once (no scene intermediate): each
    // counts the one step it reached of its 501, so the restorers' share
    // stays far below its three quarters.
    EXPECT_LT(progress.back(), 64);
}

TEST_F(cShowFileManagerTest, StoreRequestsThatAreRefused)
{
    Start();
    // Puts "Gig" in the user folder, for the case that asks for a name already taken.
    ASSERT_TRUE(Store("Gig"));
    struct sCase
    {
        const char *mWhat;
        std::vector<UBYTE> mPayload;
        int mExpected;
    };
    // Seven of the eight refusals share the location result, whether the place, the name or the
    // message length is at fault. Only a name that already exists has a result of its own.
    const sCase cases[] = {
        {"factory location", KeyPayload("New", SHOW_LOCATION_FACTORY), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"invalid location", KeyPayload("New", SHOW_LOCATION_INVALID), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"name exists", KeyPayload("Gig", SHOW_LOCATION_USER), SFM::ARCHIVE_REQUEST_EXISTS},
        {"climbing name", KeyPayload("..", SHOW_LOCATION_USER), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"separator in name", KeyPayload("a/b", SHOW_LOCATION_USER), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"empty name", KeyPayload("", SHOW_LOCATION_USER), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"short message", KeyPayload("New", SHOW_LOCATION_USER, 40), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
        {"USB without a drive", KeyPayload("New", SHOW_LOCATION_USB), SFM::ARCHIVE_REQUEST_LOCATION_REFUSED},
    };
    for (const sCase &c : cases)
    {
        mClient->Clear();
        EXPECT_EQ(Request(SFM::M_STORE, c.mPayload, SFM::M_STORE_REPLY), c.mExpected) << c.mWhat;
    }
    // No refusal may leave a trace on disk: the user folder holds what it held before the cases,
    // and the factory folder has gained nothing.
    EXPECT_EQ(QDir(Path("Shows/User")).entryList(QDir::Files | QDir::Hidden), QStringList({"Gig.tar.gz"}));
    EXPECT_FALSE(QFileInfo::exists(Path("Factory Shows/New.tar.gz")));
}

TEST_F(cShowFileManagerTest, FullRecallAsksForActivationAndSendsTheStoredStatusBack)
{
    Start();
    ASSERT_TRUE(Store("Gig"));
    // Both statuses are changed after the store, so finding {1, 0, 12} and {7, 255} again proves
    // that the values came out of the archive.
    mTargets[0]->mStatus = {9, 9, 9};
    mTargets[1]->mStatus = {};
    mClient->Clear();

    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Gig", false, false), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(WaitForRecallComplete());

    EXPECT_EQ(mTargets[0]->mStatus, (std::vector<UBYTE>{1, 0, 12}));
    EXPECT_EQ(mTargets[1]->mStatus, (std::vector<UBYTE>{7, 255}));
    EXPECT_EQ(mTargets[1]->mFreezeResets.load(), 1);
    EXPECT_EQ(mActivation->mRequests.load(), 1);
    // The finish notice is waited for separately, since it need not have arrived by the time the
    // client has the completion message.
    EXPECT_TRUE(Pump([&] { return mActivation->mFinished.load() == 1; }));
    const std::vector<sReceived> complete = mClient->ReceivedWithMethod(SFM::P_RECALL_COMPLETE);
    ASSERT_EQ(complete.size(), 1U);
    ASSERT_EQ(complete[0].mPayload.size(), size_t(SFM::RECALL_COMPLETE_LENGTH));
    // The completion carries the result in its first byte and the show's name from the second byte
    // on.
    EXPECT_EQ(complete[0].mPayload[0], SFM::RECALL_RESULT_OK);
    EXPECT_STREQ(reinterpret_cast<const char *>(complete[0].mPayload.data() + 1), "Gig");
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(QFileInfo::exists(Path("TempShow/Show")));
}

TEST_F(cShowFileManagerTest, RefusedActivationIsAskedAgainOnEveryTickAndNothingIsRestored)
{
    Start();
    ASSERT_TRUE(Store("Gig"));
    // The fake now turns down every activation request, which keeps the recall waiting between
    // extraction and restoring.
    mActivation->mAccept = false;
    mTargets[0]->mStatus = {9};
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Gig", false, false), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(Pump([&] { return mActivation->mRequests.load() >= 1; }));
    for (int i = 0; i < 3; ++i)
        cCoreRunner::Tick();
    // At least one request was seen before the loop, and each of its three ticks must bring one
    // more: 1 + 3 = 4.
    EXPECT_GE(mActivation->mRequests.load(), 4);
    // Still the value set by the test and not the stored {1, 0, 12}: nothing may be sent to the
    // targets before activation is granted.
    EXPECT_EQ(mTargets[0]->mStatus, std::vector<UBYTE>{9});
    // The extraction is done but nothing is restored: the recall's progress
    // is the restore progress alone, 0.
    const std::vector<sReceived> progress = mClient->ReceivedWithMethod(SFM::P_RESTORE_PROGRESS);
    ASSERT_FALSE(progress.empty());
    for (const sReceived &received : progress)
        EXPECT_EQ(received.mPayload, std::vector<UBYTE>{0});
    mClient->Clear();
    // A second recall while this one waits is refused.
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Gig", false, false), SFM::M_RECALL_REPLY),
              SFM::RECALL_REQUEST_PENDING);
}

TEST_F(cShowFileManagerTest, PartialRecallRestoresOnlySurfaceMembersWithoutActivation)
{
    Start();
    ASSERT_TRUE(Store("Gig"));
    // Both targets are changed, but only the bank switcher may be set back. The clock source
    // keeping its 9 shows that the restorer left it alone.
    mTargets[0]->mStatus = {9};
    mTargets[1]->mStatus = {};
    mClient->Clear();
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Gig", false, true), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(WaitForRecallComplete());
    // A partial recall goes ahead without asking, so the activation fake must not have seen a
    // single request.
    EXPECT_EQ(mActivation->mRequests.load(), 0);
    EXPECT_EQ(mTargets[0]->mStatus, std::vector<UBYTE>{9}); // a rack object: not a member
    EXPECT_EQ(mTargets[1]->mStatus, (std::vector<UBYTE>{7, 255}));
}

// Archives made by hand with the versions a recall must check.
TEST_F(cShowFileManagerTest, RecallChecksTheShowVersion)
{
    struct sCase
    {
        const char *mName;
        const char *mVersion; // null: no Version.dat
        bool mLegacy;
        int mExpected;
    };
    // 12 is the current version. An older show needs the legacy flag, while a newer one or a
    // version that is not a number is refused even with it. "268" starts like a current show
    // because the version is taken as one byte: 268 - 256 = 12.
    const sCase cases[] = {
        {"Current", "12\n", false, SFM::RECALL_REQUEST_STARTED},
        {"Old", "11\n", false, SFM::RECALL_REQUEST_LEGACY_NEEDED},
        {"OldLegacy", "11\n", true, SFM::RECALL_REQUEST_STARTED},
        {"Future", "13\n", true, SFM::RECALL_REQUEST_VERSION_OUT_OF_RANGE},
        {"Text", "x\n", true, SFM::RECALL_REQUEST_VERSION_OUT_OF_RANGE},
        {"Wrapped", "268\n", false, SFM::RECALL_REQUEST_STARTED},
        {"NoVersion", nullptr, true, SFM::RECALL_REQUEST_NO_VERSION},
    };
    for (const sCase &c : cases)
    {
        const QString folder = Path(QStringLiteral("make/%1/Show").arg(QLatin1String(c.mName)));
        // Gives each archive some content, so that the case without Version.dat is still a proper
        // show folder and fails for its version only.
        ASSERT_TRUE(WriteFile(folder + QStringLiteral("/Other.dat"), "x"));
        if (c.mVersion)
        {
            ASSERT_TRUE(WriteFile(folder + QStringLiteral("/Version.dat"), c.mVersion));
        }
        // The archives are written before Start, as the manager builds its lists from the folders
        // when it starts.
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(folder, Path("Shows/User/") + QLatin1String(c.mName),
                                                      cArchiveManager::COMPRESSION_GZIP, nullptr));
    }
    Start();
    for (const sCase &c : cases)
    {
        mClient->Clear();
        // Asked for as a partial recall, which needs no activation, so an accepted case can run to
        // its end by itself.
        EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload(c.mName, c.mLegacy, true), SFM::M_RECALL_REPLY),
                  c.mExpected)
            << c.mName;
        if (c.mExpected == SFM::RECALL_REQUEST_STARTED)
        {
            EXPECT_TRUE(WaitForRecallComplete()) << c.mName;
        }
        // The extracted folder has to disappear after a refusal as well as after a recall. Waiting
        // for that keeps one case's Version.dat from being taken for the next one's.
        EXPECT_TRUE(Pump([&] { return !QFileInfo::exists(Path("TempShow/Show")); })) << c.mName;
    }
    mClient->Clear();
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Nothing", false, false), SFM::M_RECALL_REPLY),
              SFM::RECALL_REQUEST_NO_SUCH_SHOW);
    // A show key of plain length lacks the two recall flags. The message is too short for a
    // recall, so it gets the same answer as an unknown show, although "Current" is in the list.
    EXPECT_EQ(Request(SFM::M_RECALL, KeyPayload("Current", SHOW_LOCATION_USER), SFM::M_RECALL_REPLY),
              SFM::RECALL_REQUEST_NO_SUCH_SHOW);
}

// Shows of version 8 and below end their recall with the surface in no role.
TEST_F(cShowFileManagerTest, OldShowsEndTheRecallInNoRole)
{
    // The two versions lie on either side of the limit: 9 must leave the role alone and 8 must end
    // it.
    for (const char *version : {"8", "9"})
    {
        const QString folder = Path(QStringLiteral("make/V%1/Show").arg(QLatin1String(version)));
        ASSERT_TRUE(WriteFile(folder + QStringLiteral("/Version.dat"), QByteArray(version) + "\n"));
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(folder, Path("Shows/User/V") + QLatin1String(version),
                                                      cArchiveManager::COMPRESSION_GZIP, nullptr));
    }
    Start();
    // Atomic, so that the count holds whichever thread the manager calls the handler from.
    std::atomic<int> noRole{0};
    mManager->SetForceNoRoleHandler([&noRole] { ++noRole; });
    // Both shows are older than version 12, so the legacy flag is needed for them to start at all.
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("V9", true, true), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(WaitForRecallComplete());
    // Checked before the second recall, so the single call counted at the end can only belong to
    // version 8.
    EXPECT_EQ(noRole.load(), 0);
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("V8", true, true), SFM::M_RECALL_REPLY), 0);
    ASSERT_TRUE(WaitForRecallComplete());
    EXPECT_EQ(noRole.load(), 1);
}

TEST_F(cShowFileManagerTest, HostileArchiveIsNotRecalledAndWritesNothingOutside)
{
    const QString evil = Path("Shows/User/Evil.tar.gz");
    QDir().mkpath(Path("Shows/User"));
    // Written directly with libarchive, because the entries needed here have paths that lie
    // outside any folder that could be packed.
    archive *writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_pax_restricted(writer);
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(evil).constData()), ARCHIVE_OK);
    // The first entry is a valid version file, so the recall cannot be refused for lack of one.
    // The second climbs two levels and the third is an absolute path into the temporary directory.
    const std::string escapes[] = {"Show/Version.dat", "../../escaped-dotdot", Path("escaped-absolute").toStdString()};
    for (const std::string &path : escapes)
    {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, path.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The size goes into the entry's header and must match the three bytes of "12\n" written
        // below.
        archive_entry_set_size(entry, 3);
        archive_write_header(writer, entry);
        archive_write_data(writer, "12\n", 3);
        archive_entry_free(entry);
    }
    // A link inside the show folder that points out of it: an entry unpacked through "Show/out"
    // would land in the temporary directory itself.
    archive_entry *link = archive_entry_new();
    archive_entry_set_pathname(link, "Show/out");
    archive_entry_set_filetype(link, AE_IFLNK);
    archive_entry_set_symlink(link, mTemp.path().toUtf8().constData());
    archive_write_header(writer, link);
    archive_entry_free(link);
    archive_write_close(writer);
    archive_write_free(writer);

    Start();
    // One bad entry is enough to refuse the whole archive, even though its version file is in
    // order.
    EXPECT_EQ(Request(SFM::M_RECALL, RecallPayload("Evil", false, true), SFM::M_RECALL_REPLY),
              SFM::RECALL_REQUEST_NOT_EXTRACTED);
    EXPECT_FALSE(QFileInfo::exists(Path("escaped-absolute")));
    // The climbing path is looked for in two places. Taken from "TempShow/Show" it would land in
    // the temporary directory; taken from "TempShow" it would land one level higher, beside that
    // directory.
    EXPECT_FALSE(QFileInfo::exists(Path("escaped-dotdot")));
    EXPECT_FALSE(QFileInfo::exists(QDir(mTemp.path()).absoluteFilePath("../escaped-dotdot")));
    // The refusal must also end the busy state, or every later request would be turned away.
    EXPECT_FALSE(mManager->IsThisBusy());
}

TEST_F(cShowFileManagerTest, DeleteAndRenameChangeFilesAndLists)
{
    Start();
    ASSERT_TRUE(Store("Gig"));
    ASSERT_TRUE(Store("Other"));
    mClient->Clear();

    // The key names the show to rename, and the new name goes at its own offset. The same buffer
    // serves for all three attempts.
    std::vector<UBYTE> rename = KeyPayload("Gig", SHOW_LOCATION_USER, sShowKey::RENAME_MESSAGE_LENGTH);
    // Six bytes: the five letters and the terminating zero.
    std::memcpy(rename.data() + sShowKey::NEW_NAME_OFFSET, "Other", 6);
    EXPECT_EQ(Request(SFM::M_RENAME, rename, SFM::M_RENAME_REPLY), SFM::RENAME_NAME_EXISTS);
    mClient->Clear();
    // The fifth byte is the zero that ends the name. Without it, the "r" left from "Other" would
    // remain and the name would read "../xr".
    std::memcpy(rename.data() + sShowKey::NEW_NAME_OFFSET, "../x\0", 5);
    EXPECT_EQ(Request(SFM::M_RENAME, rename, SFM::M_RENAME_REPLY), SFM::RENAME_FAILED);
    mClient->Clear();
    std::memcpy(rename.data() + sShowKey::NEW_NAME_OFFSET, "Tour\0", 5);
    EXPECT_EQ(Request(SFM::M_RENAME, rename, SFM::M_RENAME_REPLY), SFM::RENAME_OK);
    EXPECT_TRUE(QFileInfo::exists(Path("Shows/User/Tour.tar.gz")));
    EXPECT_FALSE(QFileInfo::exists(Path("Shows/User/Gig.tar.gz")));
    // A rename reaches clients as two announcements, the old show removed and the new one added.
    // The wait is for the second, after which exactly one removal must be in the log.
    ASSERT_TRUE(Pump([&] { return !mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED).empty(); }));
    EXPECT_EQ(mClient->ReceivedWithMethod(SFM::P_SHOW_REMOVED).size(), 1U);

    mClient->Clear();
    EXPECT_EQ(Request(SFM::M_DELETE, KeyPayload("Tour", SHOW_LOCATION_USER), SFM::M_DELETE_REPLY),
              SFM::DELETE_REQUEST_OK);
    EXPECT_FALSE(QFileInfo::exists(Path("Shows/User/Tour.tar.gz")));
    mClient->Clear();
    // The same request again: the first delete took the show off the list as well as off the disk,
    // so now there is no such show.
    EXPECT_EQ(Request(SFM::M_DELETE, KeyPayload("Tour", SHOW_LOCATION_USER), SFM::M_DELETE_REPLY),
              SFM::DELETE_REQUEST_NO_SUCH_SHOW);
    ASSERT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 1);
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->at(0)->GetKey().mName, QStringLiteral("Other"));
}

TEST_F(cShowFileManagerTest, ListsComeFromTheFoldersAndSynchroniseSendsEveryShow)
{
    // 1023 bytes is just short of a kilobyte and is listed as 0, while the 2048 bytes of "Older"
    // are listed as 2.
    ASSERT_TRUE(WriteFile(Path("Factory Shows/Demo.tar.gz"), QByteArray(1023, 'x')));
    // The ending is not ".tar.gz", so this file stays off the list, even though it lies directly
    // in the user folder.
    ASSERT_TRUE(WriteFile(Path("Shows/User/abc.tgz"), "x"));
    // A subfolder is searched only if its own name ends in ".tar.gz": "Older" is found in
    // "old.tar.gz", while "Hidden" in the plain folder "old" is not.
    ASSERT_TRUE(WriteFile(Path("Shows/User/old.tar.gz/Older.tar.gz"), QByteArray(2048, 'x')));
    ASSERT_TRUE(WriteFile(Path("Shows/User/old/Hidden.tar.gz"), "x"));
    // A hidden name made of a show archive, a hexadecimal piece and ".part" marks a temporary of
    // this program, to be removed at start, here and in the subfolder.
    ASSERT_TRUE(WriteFile(Path("Shows/User/.Gig.tar.gz.1f.part"), "half"));
    ASSERT_TRUE(WriteFile(Path("Shows/User/old.tar.gz/.Older.tar.gz.c0ffee.part"), "half"));
    // Hidden ".part" files that some other program left.
    ASSERT_TRUE(WriteFile(Path("Shows/User/.x.part"), "theirs"));
    ASSERT_TRUE(WriteFile(Path("Shows/User/old.tar.gz/.Older.tar.gz.part"), "theirs"));
    Start();
    EXPECT_FALSE(QFileInfo::exists(Path("Shows/User/.Gig.tar.gz.1f.part")));
    EXPECT_FALSE(QFileInfo::exists(Path("Shows/User/old.tar.gz/.Older.tar.gz.c0ffee.part")));
    EXPECT_EQ(ReadFile(Path("Shows/User/.x.part")), QByteArray("theirs"));
    EXPECT_EQ(ReadFile(Path("Shows/User/old.tar.gz/.Older.tar.gz.part")), QByteArray("theirs"));
    ASSERT_EQ(mManager->GetShowsList(SHOW_LOCATION_FACTORY)->size(), 1);
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_FACTORY)->at(0)->GetKey().mSizeKB, 0);
    ASSERT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 1);
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->at(0)->GetKey().mName, QStringLiteral("Older"));
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->at(0)->GetKey().mSizeKB, 2);

    cCoreRunner::Post(mManager->GetHandle(), SFM::M_SYNCHRONISE, {}, mClient->GetHandle());
    // The synchronise run closes with a recall complete message, so its arrival means that every
    // show has been sent.
    ASSERT_TRUE(Pump([&] { return !mClient->ReceivedWithMethod(SFM::P_RECALL_COMPLETE).empty(); }));
    const std::vector<sReceived> added = mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED);
    // The factory show comes before the user show, and the ignored files produce no message.
    ASSERT_EQ(added.size(), 2U);
    EXPECT_STREQ(reinterpret_cast<const char *>(added[0].mPayload.data()), "Demo");
    EXPECT_STREQ(reinterpret_cast<const char *>(added[1].mPayload.data()), "Older");
}

TEST_F(cShowFileManagerTest, SilentTargetIsPassedOverAfterTheStallTime)
{
    Start();
    mTargets[0]->mSilent = true;
    // Short enough that the store gives up on the silent target within the time Store is willing
    // to wait.
    mManager->SetStallTimeoutMs(200);
    cTraceCollector traces;
    ASSERT_TRUE(Store("Gig"));
    EXPECT_GE(traces.Count(QStringLiteral("Audio Clock Source Archiver Restorer")), 1);
    ASSERT_TRUE(cArchiveManager::Extract(Path("Shows/User/Gig.tar.gz"), Path("check")));
    // Not even the folder of the piece that was passed over is in the archive, while the pieces
    // that answered are filed as usual.
    EXPECT_FALSE(QFileInfo::exists(Path("check/Show/AudioClockSource")));
    EXPECT_TRUE(QFileInfo::exists(Path("check/Show/BankSwitcher/BankSwitcher.dat")));
}

// A piece passed over after the stall time leaves a show that is not whole:
// it is written and listed as it is on disk, but the completion says 1, not
// "stored"; the next store with every piece answering says 0 again.
TEST_F(cShowFileManagerTest, AStoreThatPassedOverASilentPieceEndsIncomplete)
{
    Start();
    mTargets[0]->mSilent = true;
    mManager->SetStallTimeoutMs(200);
    cTraceCollector traces;
    // Store succeeds here because a completion did arrive; its result is what the next lines look
    // at.
    ASSERT_TRUE(Store("Gig"));
    const std::vector<sReceived> complete = mClient->ReceivedWithMethod(SFM::P_ARCHIVE_COMPLETE);
    ASSERT_EQ(complete.size(), 1U);
    EXPECT_EQ(complete[0].mPayload, std::vector<UBYTE>{SFM::ARCHIVE_RESULT_FAILED});
    // An incomplete show is still announced and kept on disk, so the result byte and the trace are
    // what tell it from a whole one.
    EXPECT_EQ(mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED).size(), 1U);
    EXPECT_TRUE(QFileInfo::exists(Path("Shows/User/Gig.tar.gz")));
    EXPECT_EQ(traces.Count(QStringLiteral("was stored without all of its pieces")), 1);
    EXPECT_FALSE(mManager->IsThisBusy());

    // The same manager stores again, which shows that the mark of incompleteness belongs to one
    // store and is not carried into the next.
    mTargets[0]->mSilent = false;
    ASSERT_TRUE(Store("Gig 2"));
    const std::vector<sReceived> whole = mClient->ReceivedWithMethod(SFM::P_ARCHIVE_COMPLETE);
    ASSERT_EQ(whole.size(), 1U);
    EXPECT_EQ(whole[0].mPayload, std::vector<UBYTE>{SFM::ARCHIVE_RESULT_OK});
    // The compressed folder was moved aside and emptied.
    EXPECT_FALSE(QFileInfo::exists(Path("TempShow/Show")));
    EXPECT_FALSE(QFileInfo::exists(Path("TempShow/Show.spent")));
}

// A store asked for while one is still collecting has no result of its own
// for "busy": it gets the location result, with a trace that says why, and
// the store in progress ends as it would have.
TEST_F(cShowFileManagerTest, AStoreWhileAnotherIsCollectingIsRefusedWithTheReasonTraced)
{
    Start();
    mTargets[0]->mSilent = true;
    // With a minute to wait for the silent target, the first store is certain to be collecting
    // still when the second request comes.
    mManager->SetStallTimeoutMs(60000);
    ASSERT_EQ(Request(SFM::M_STORE, KeyPayload("First", SHOW_LOCATION_USER), SFM::M_STORE_REPLY),
              SFM::ARCHIVE_REQUEST_STARTED);
    // Created after the first request, so that only the refusal's trace is counted.
    cTraceCollector traces;
    EXPECT_EQ(Request(SFM::M_STORE, KeyPayload("Second", SHOW_LOCATION_USER), SFM::M_STORE_REPLY),
              SFM::ARCHIVE_REQUEST_LOCATION_REFUSED);
    EXPECT_EQ(traces.Count(QStringLiteral("Cannot store show \"Second\": a show store is in progress")), 1);
    // The new limit applies to the store already under way, which now gives up on the silent
    // target and finishes.
    mManager->SetStallTimeoutMs(100);
    ASSERT_TRUE(Pump([&] {
        cCoreRunner::Tick();
        return !mClient->ReceivedWithMethod(SFM::P_ARCHIVE_COMPLETE).empty();
    }));
    EXPECT_TRUE(QFileInfo::exists(Path("Shows/User/First.tar.gz")));
    EXPECT_FALSE(QFileInfo::exists(Path("Shows/User/Second.tar.gz")));
}

// A store cut short (the program ended while the compressed folder was
// being emptied) leaves that folder behind; the next manager empties it.
TEST_F(cShowFileManagerTest, AFolderLeftByAStoreCutShortIsEmptiedAtStart)
{
    // The leftover file lies in a subfolder, so the cleaning has to go down through the whole tree
    // and not just remove one empty folder.
    ASSERT_TRUE(WriteFile(Path("TempShow/Show.spent/Scenes/StageBoxScene001.tar.gz"), QByteArray("x")));
    Start();
    EXPECT_FALSE(QFileInfo::exists(Path("TempShow/Show.spent")));
}

TEST_F(cShowFileManagerTest, NewLinkToParameter4108GetsAnEmptyMessageAtOnce)
{
    Start();
    {
        // Links are added under the lock, as in Start, but this one asks for a sync. The log was
        // cleared at the end of Start, so the one message found below comes from this link.
        cSyscallPollLocker lock;
        Link(SFM::OBJECT_NAME, SFM::P_NEW_LINK, "Show Client", SFM::P_NEW_LINK, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> received = mClient->ReceivedWithMethod(SFM::P_NEW_LINK);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_TRUE(received[0].mPayload.empty());
}
TEST_F(cShowFileManagerTest, AFreshManagerHoldsEveryRestorerOfAShowInItsPlace)
{
    Start();
    // Adding or removing a restorer changes the counts and the total weight here, and shifts every
    // position behind it in the table below.
    EXPECT_EQ(mManager->GetNumberOfMainRestorers(), 55);
    EXPECT_EQ(mManager->GetNumberOfFinalRestorers(), 1);
    EXPECT_EQ(mManager->GetTotalProgressWeight(), 1058);
    // Main-list positions: #4 to #20 at 0 to 16, #3 at 17, #21 to #57 at 18 to 54
    // (the restorer of table row n >= 21 at n - 3).
    const std::vector<std::pair<int, std::string>> places = {
        {0, "Library Archiver Restorer"},
        {1, "Custom Metering Archiver Restorer"},
        {2, "Quick Name Archiver Restorer"},
        {3, "Preferences Archiver Restorer"},
        {4, "Signal Generator Archiver Restorer"},
        {5, "Talkback Archiver Restorer"},
        {16, "Role Manager Archiver Restorer"},
        {17, "Gain Tracking Archiver Restorer"},
        {18, "Follow Pan Settings Archiver Restorer"},
        {19, "RirizOdu Scene Safe Archiver Restorer"},
        {39, "Scene Misc Archiver Restorer"},
        {40, "Processing Ordering Archiver Restorer"},
        {41, "Surface IP Controller Archiver Restorer"},
        {42, "RirizOdu IP Controller Archiver Restorer"},
        {43, "External Screen Archiver Restorer"},
        {44, "Virtual Sound Check Archiver Restorer Name"},
        {47, "AMM PAFL Source Point Archiver Restorer"},
        {48, "Input SIP Archiver Restorer"},
        {49, "Mix SIP Archiver Restorer"},
        {50, "FX Return SIP Archiver Restorer"},
        {51, "MCA Settings Archiver Restorer"},
        {54, "Vodazuv Startup Archiver Restorer"}};
    for (const auto &place : places)
        EXPECT_EQ(std::string(mManager->GetMainRestorerName(place.first)), place.second) << place.first;
}

TEST_F(cShowFileManagerTest, StoreWithoutTheNewTargetsStillFinishes)
{
    Start();
    // No metering repeater, signal generator, role managers, mixers or IP
    // controller holders here: each piece is passed over at once.
    mManager->SetStallTimeoutMs(60000);
    // With the stall time at a minute, the pieces without a target have to finish by themselves;
    // they cannot be rescued by the timeout.
    ASSERT_TRUE(Store("Lean"));
    ASSERT_TRUE(cArchiveManager::Extract(Path("Shows/User/Lean.tar.gz"), Path("check")));
    // A piece that was passed over leaves no file, so a later recall has nothing to read for it.
    EXPECT_FALSE(QFileInfo::exists(Path("check/Show/IPController/Surface_IPControllers.dat")));
    EXPECT_FALSE(QFileInfo::exists(Path("check/Show/MeteringRepeater/MeteringRepeater.dat")));
}

// --- copying ----------------------------------------------------------------------

class cShowCopyTest : public cShowFileManagerTest
{
protected:
    cShowCopyTest()
    {
        // The base constructor has already set its paths, so these are read back and only the
        // drive's two are added. The presence file is written here, before any manager runs, so
        // the drive counts as plugged in from the start.
        sServicePaths paths = GetServicePaths();
        paths.mUSBHotplugFilePath = Path("usb/present");
        paths.mUSBDriveDirectory = Path("usb/");
        SetServicePaths(paths);
        EXPECT_TRUE(WriteFile(Path("usb/present"), "1"));
    }

    // The manager, with the drive seen present and its shows listed.
    void StartWithDrive(int usbShows)
    {
        // `usbShows` must be exactly the number of shows the manager will list from the drive,
        // since the wait below ends only when the list has that size.
        Start(true);
        // The hot-plug manager sees the drive on this thread's timer and
        // has told the show file manager when its poll returns.
        ASSERT_TRUE(Pump([&] {
            // Settle is called before the lock is taken, never while holding it, and the list is
            // then read under the lock.
            if (!mRealUSB->IsUSBPresent() || !cCoreRunner::Settle())
                return false;
            cSyscallPollLocker lock;
            return mManager->GetShowsList(SHOW_LOCATION_USB)->size() == usbShows;
        }));
        // Drops the announcements of the shows first found on the drive, so a test sees only what
        // its own copies cause.
        mClient->Clear();
    }

    // A plain key padded to the copy length, with the action byte then set at its offset.
    static std::vector<UBYTE> CopyPayload(const char *name, eShowLocation location, UBYTE action)
    {
        std::vector<UBYTE> payload = KeyPayload(name, location, sShowKey::COPY_MESSAGE_LENGTH);
        payload[sShowKey::COPY_ACTION_OFFSET] = action;
        return payload;
    }

    // The two replies 268 of one copy request from `client`.
    std::vector<int> Copy(cListener *client, const char *name, eShowLocation location, UBYTE action)
    {
        // The first reply, 4, says that the copy was queued and the second gives its outcome: in
        // these tests 0 for copied, 3 for no such show and 5 for no usable name. If fewer come in
        // time, the short list is returned and the caller's comparison fails.
        client->Clear();
        cCoreRunner::Post(mManager->GetHandle(), SFM::M_COPY, CopyPayload(name, location, action),
                          client->GetHandle());
        std::vector<int> results;
        Pump([&] {
            cCoreRunner::Tick();
            // ReceivedWithMethod returns the whole log each time, so the list is rebuilt in every
            // round; otherwise one reply seen twice would count as two.
            results.clear();
            for (const sReceived &received : client->ReceivedWithMethod(SFM::M_COPY_REPLY))
                results.push_back(received.mPayload.size() == 1 ? received.mPayload[0] : -1);
            return results.size() >= 2;
        });
        return results;
    }

    // Hidden files are included, so temporaries of a copy would be seen. The folder is given
    // relative to the temporary directory.
    QStringList Files(const QString &folder) const
    {
        return QDir(Path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(cShowCopyTest, UserShowGoesToTheDriveAndAUSBShowToTheUserFolder)
{
    // The direction follows from where the show lies: user and factory shows go to the drive, and
    // a show on the drive goes to the user folder. The contents differ, so each result can be
    // traced to its source.
    ASSERT_TRUE(WriteFile(Path("Shows/User/Gig.tar.gz"), "user gig"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Tour.tar.gz"), "usb tour"));
    ASSERT_TRUE(WriteFile(Path("Factory Shows/Demo.tar.gz"), "factory demo"));
    StartWithDrive(1);

    EXPECT_EQ(Copy(mClient.get(), "Gig", SHOW_LOCATION_USER, 1), (std::vector<int>{4, 0}));
    EXPECT_EQ(ReadFile(Path("usb/Shows/Gig.tar.gz")), QByteArray("user gig"));
    std::vector<sReceived> added = mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED);
    ASSERT_EQ(added.size(), 1U);
    EXPECT_STREQ(reinterpret_cast<const char *>(added[0].mPayload.data()), "Gig");
    // The announcement names the place the copy went to, not the one it came from.
    EXPECT_EQ(added[0].mPayload[sShowKey::LOCATION_OFFSET], SHOW_LOCATION_USB);

    EXPECT_EQ(Copy(mClient.get(), "Tour", SHOW_LOCATION_USB, 1), (std::vector<int>{4, 0}));
    EXPECT_EQ(ReadFile(Path("Shows/User/Tour.tar.gz")), QByteArray("usb tour"));
    EXPECT_EQ(Copy(mClient.get(), "Demo", SHOW_LOCATION_FACTORY, 1), (std::vector<int>{4, 0}));
    EXPECT_EQ(ReadFile(Path("usb/Shows/Demo.tar.gz")), QByteArray("factory demo"));
    // The request is queued like any other and fails only when its turn comes, so the 4 still
    // arrives before the 3.
    EXPECT_EQ(Copy(mClient.get(), "Nothing", SHOW_LOCATION_USER, 1), (std::vector<int>{4, 3}));
    {
        cSyscallPollLocker lock;
        // The drive began with "Tour" and gained "Gig" and "Demo"; the user folder began with
        // "Gig" and gained "Tour".
        EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 3);
        EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USER)->size(), 2);
    }
    // No temporary is left beside the copies.
    EXPECT_EQ(Files("usb/Shows"), QStringList({"Demo.tar.gz", "Gig.tar.gz", "Tour.tar.gz"}));
}

// The hot-plug message's byte means nothing: the USB list is rebuilt from the
// drive's folder whatever it holds.
TEST_F(cShowCopyTest, AnyHotPlugMessageRebuildsTheUSBListFromTheDrive)
{
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Tour.tar.gz"), "usb tour"));
    StartWithDrive(1);
    // Put on the drive behind the manager's back, so only a fresh reading of the folder can find
    // it.
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Second.tar.gz"), "usb second"));
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), SFM::P_USB_CHANGED, {0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 2);
    }
    // Both shows are announced, "Tour" for a second time, because the list is built anew and not
    // merely extended.
    EXPECT_EQ(mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED).size(), 2u);
}

// The drive's show folder is another program's too: only this program's
// own temporaries go, and a folder link back into it is not followed.
TEST_F(cShowCopyTest, ADriveKeepsOtherProgramsPartFilesAndLosesOnlyOurTemporaries)
{
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Tour.tar.gz"), "usb tour"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/.Tour.tar.gz.3c4d.part"), "half"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Sets.tar.gz/.Old.tar.gz.ab.part"), "half"));
    // Each name misses the form of this program's temporaries in one respect: no archive ending,
    // no hexadecimal piece, another kind of file, a piece that is not hexadecimal, and no show
    // name before ".tar.gz".
    const QStringList foreign = {".x.part", ".Tour.tar.gz.part", ".notes.txt.1a2b.part", ".Tour.tar.gz.XYZ.part",
                                 ".tar.gz.1a.part"};
    for (const QString &name : foreign)
    {
        ASSERT_TRUE(WriteFile(Path("usb/Shows/") + name, "theirs"));
        ASSERT_TRUE(WriteFile(Path("usb/Shows/Sets.tar.gz/") + name, "theirs"));
    }
    // The link's name ends in ".tar.gz", like a folder that is searched, and it leads back to the
    // top. Following it would find "Tour" again, and go round without end.
    ASSERT_TRUE(QFile::link(Path("usb/Shows"), Path("usb/Shows/Sets.tar.gz/Loop.tar.gz")));
    StartWithDrive(1);
    QStringList expected = foreign;
    // The top folder keeps the foreign files and the show itself; the subfolder, checked
    // afterwards, keeps the foreign files alone.
    expected << "Tour.tar.gz";
    expected.sort();
    EXPECT_EQ(Files("usb/Shows"), expected);
    expected.removeAll("Tour.tar.gz");
    EXPECT_EQ(Files("usb/Shows/Sets.tar.gz"), expected);
    EXPECT_TRUE(QFileInfo(Path("usb/Shows/Sets.tar.gz/Loop.tar.gz")).isSymLink());
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 1) << "Tour, once";
}

TEST_F(cShowCopyTest, KeepingBothShowsGivesTheFirstFreeNumberedName)
{
    ASSERT_TRUE(WriteFile(Path("Shows/User/Gig.tar.gz"), "new gig"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Gig.tar.gz"), "old gig"));
    // "Gig" and "Gig1" are both taken on the drive, so numbering from 1 gives "Gig2" as the first
    // free name.
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Gig1.tar.gz"), "older gig"));
    StartWithDrive(2);
    EXPECT_EQ(Copy(mClient.get(), "Gig", SHOW_LOCATION_USER, SHOW_COPY_ACTION_DUPLICATE), (std::vector<int>{4, 0}));
    // The new copy gets the new name, and the show that was there keeps both its name and its
    // content.
    EXPECT_EQ(ReadFile(Path("usb/Shows/Gig2.tar.gz")), QByteArray("new gig"));
    EXPECT_EQ(ReadFile(Path("usb/Shows/Gig.tar.gz")), QByteArray("old gig"));
    const std::vector<sReceived> added = mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED);
    ASSERT_EQ(added.size(), 1U);
    EXPECT_STREQ(reinterpret_cast<const char *>(added[0].mPayload.data()), "Gig2");
}

TEST_F(cShowCopyTest, NumberedNamesStopAtSixteenCharacters)
{
    // 16 characters: the first numbered name is already too long.
    ASSERT_TRUE(WriteFile(Path("Shows/User/SixteenCharsName.tar.gz"), "a"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/SixteenCharsName.tar.gz"), "b"));
    // 15 characters: names 1 to 9 are taken, 10 would be 17 characters.
    ASSERT_TRUE(WriteFile(Path("Shows/User/FifteenCharName.tar.gz"), "c"));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/FifteenCharName.tar.gz"), "d"));
    // Fills all nine names that still fit: 15 characters and one digit make 16.
    // "FifteenCharName10" would have 17.
    for (int n = 1; n <= 9; ++n)
        ASSERT_TRUE(WriteFile(Path("usb/Shows/FifteenCharName%1.tar.gz").arg(n), "e"));
    // Two shows under their plain names and nine numbered ones make the 11 to wait for.
    StartWithDrive(11);
    cTraceCollector traces;
    EXPECT_EQ(Copy(mClient.get(), "SixteenCharsName", SHOW_LOCATION_USER, SHOW_COPY_ACTION_DUPLICATE),
              (std::vector<int>{4, 5}));
    EXPECT_EQ(Copy(mClient.get(), "FifteenCharName", SHOW_LOCATION_USER, SHOW_COPY_ACTION_DUPLICATE),
              (std::vector<int>{4, 5}));
    EXPECT_EQ(traces.Count(QStringLiteral("CopyShow : Couldn't create show file - name too long: 'FifteenCharName10'")),
              1);
    // Still 11 files, so neither refused copy left anything on the drive.
    EXPECT_EQ(Files("usb/Shows").size(), 11);
}

TEST_F(cShowCopyTest, ReplacingWritesTheWholeShowAndKeepsTheListEntry)
{
    ASSERT_TRUE(WriteFile(Path("Shows/User/Gig.tar.gz"), QByteArray(5000, 'n')));
    ASSERT_TRUE(WriteFile(Path("usb/Shows/Gig.tar.gz"), "old"));
    StartWithDrive(1);
    // The list entry as it was before the copy, kept to show that overwriting leaves its size and
    // time alone.
    sShowKey before;
    {
        cSyscallPollLocker lock;
        before = mManager->GetShowsList(SHOW_LOCATION_USB)->at(0)->GetKey();
    }
    EXPECT_EQ(Copy(mClient.get(), "Gig", SHOW_LOCATION_USER, SHOW_COPY_ACTION_OVERWRITE), (std::vector<int>{4, 0}));
    // The old file had 3 bytes and the new one has 5000; an exact match shows that it was replaced
    // whole and not written over in part.
    EXPECT_EQ(ReadFile(Path("usb/Shows/Gig.tar.gz")), QByteArray(5000, 'n'));
    EXPECT_EQ(Files("usb/Shows"), QStringList({"Gig.tar.gz"}));
    // The show was on the list before, so no added message is sent for it.
    EXPECT_TRUE(mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED).empty());
    cSyscallPollLocker lock;
    ASSERT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->size(), 1);
    // The entry keeps the size it had for the 3 byte file, 0 KB, although 5000 bytes would count
    // as 4.
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->at(0)->GetKey().mSizeKB, before.mSizeKB);
    EXPECT_EQ(mManager->GetShowsList(SHOW_LOCATION_USB)->at(0)->GetKey().mTime, before.mTime);
}

TEST_F(cShowCopyTest, CancelEmptiesTheQueueButTheRunningCopyIsAnswered)
{
    ASSERT_TRUE(WriteFile(Path("Shows/User/One.tar.gz"), "1"));
    ASSERT_TRUE(WriteFile(Path("Shows/User/Two.tar.gz"), "2"));
    StartWithDrive(0);
    cCoreRunner::Post(mManager->GetHandle(), SFM::M_COPY, CopyPayload("One", SHOW_LOCATION_USER, 1),
                      mClient->GetHandle());
    cCoreRunner::Post(mManager->GetHandle(), SFM::M_COPY, CopyPayload("Two", SHOW_LOCATION_USER, 1),
                      mClient->GetHandle());
    {
        cSyscallPollLocker lock;
        // Called directly to start the first copy at a known moment, with the second still waiting
        // behind it in the queue.
        mManager->ProcessCopyShowActions();
    }
    // The first copy runs on the manager's thread; its result is on its way.
    QCoreApplication::processEvents();
    cCoreRunner::Post(mManager->GetHandle(), SFM::P_CANCEL_COPIES, {}, mClient->GetHandle());
    // Several more ticks give the second copy every chance to start, so its absence below means
    // that it was really taken off the queue.
    for (int i = 0; i < 5; ++i)
        Pump([] { return cCoreRunner::Tick(); });
    EXPECT_EQ(ReadFile(Path("usb/Shows/One.tar.gz")), QByteArray("1"));
    EXPECT_FALSE(QFileInfo::exists(Path("usb/Shows/Two.tar.gz")));
    const std::vector<sReceived> cancelled = mClient->ReceivedWithMethod(SFM::P_CANCEL_COPIES_REPLY);
    ASSERT_EQ(cancelled.size(), 1U);
    EXPECT_EQ(cancelled[0].mPayload, (std::vector<UBYTE>{0}));
    std::vector<UBYTE> results;
    for (const sReceived &received : mClient->ReceivedWithMethod(SFM::M_COPY_REPLY))
        results.insert(results.end(), received.mPayload.begin(), received.mPayload.end());
    // Both requests were queued, hence 4 and 4, and the 0 is the outcome of "One". The cancelled
    // copy gets no second reply, so a client must not wait for one after cancelling.
    EXPECT_EQ(results, (std::vector<UBYTE>{4, 4, 0}));
}

TEST_F(cShowCopyTest, NewShowMessagesGoToTheClientThatQueuedLast)
{
    ASSERT_TRUE(WriteFile(Path("Shows/User/One.tar.gz"), "1"));
    ASSERT_TRUE(WriteFile(Path("Shows/User/Two.tar.gz"), "2"));
    StartWithDrive(0);
    std::unique_ptr<cListener> second;
    {
        cSyscallPollLocker lock;
        second = std::make_unique<cListener>("Second Show Client", 4);
    }
    // Both requests are posted before the wait begins to tick, so the second client is the last to
    // have queued when the copies run.
    cCoreRunner::Post(mManager->GetHandle(), SFM::M_COPY, CopyPayload("One", SHOW_LOCATION_USER, 1),
                      mClient->GetHandle());
    cCoreRunner::Post(mManager->GetHandle(), SFM::M_COPY, CopyPayload("Two", SHOW_LOCATION_USER, 1),
                      second->GetHandle());
    ASSERT_TRUE(Pump([&] {
        cCoreRunner::Tick();
        // Each client gets the replies to its own request, a queued and an outcome each; only the
        // added messages are directed differently.
        return mClient->ReceivedWithMethod(SFM::M_COPY_REPLY).size() == 2 &&
               second->ReceivedWithMethod(SFM::M_COPY_REPLY).size() == 2;
    }));
    EXPECT_TRUE(mClient->ReceivedWithMethod(SFM::P_SHOW_ADDED).empty());
    // Two messages, so the second client also hears of "One", which the first client asked for.
    EXPECT_EQ(second->ReceivedWithMethod(SFM::P_SHOW_ADDED).size(), 2U);
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held. Left to the end of the scope, the listener would be
    // destroyed after the lock, which was declared later and so is released first.
    second.reset();
}

} // namespace
