// The last restorers of a show as they run: a real dispatch thread, real
// target objects that answer like the rack's and the surface's, and real
// show folders in a temporary directory.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Surface/Core/QuickNameManager/QuickNameManager.h"
#include "Surface/Core/ShowManagement/FileCopyArchiverRestorers.h"
#include "Surface/Core/ShowManagement/IPCtlrArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SIPSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/SurfaceServices/ExternalScreenNetObject.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A target object: records every message and answers the requests it has
// an answer for (an empty answer means M_REPLY_FAIL).
class cLastRestorersTarget : public cProbe
{
public:
    using tAnswer = std::function<bool(const cJTNetMessage &request, std::vector<UBYTE> &reply)>;

    // A null answer is allowed: no request is then answered from here and the target just collects
    // what it is sent, which is all the restore tests need.
    cLastRestorersTarget(const char *name, tAnswer answer) : cProbe(name, 8), mAnswer(std::move(answer)) {}

    // Tries the answer function first, then records sets and the object's own methods, and leaves
    // the rest to cProbe. Because an answer function returns false for methods it does not know,
    // one target can both answer a get and record the matching set.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        std::vector<UBYTE> reply;
        // The range check comes before the call, so answer functions are not asked about parameter
        // messages. Returning true with an untouched reply is a valid answer, a refusal; returning
        // false means the message was not handled.
        if (mAnswer && message.mMethod < PARAMETER_BASE && mAnswer(message, reply))
        {
            // Recorded before the reply goes out, so once a restorer has its answer, the request
            // is already in the list that the test reads.
            Record(message);
            mMessage.SetLength(UWORD(reply.size()));
            for (size_t i = 0; i < reply.size(); ++i)
                mMessage.SetDataBufferUBYTE(reply[i], int(i));
            // The connection id and source of the request are handed back so that the reply
            // reaches its sender. A refusal goes out with length 0, as the length was set from the
            // empty reply.
            SendReply(message.mConnectionId, message.mSource, reply.empty() ? M_REPLY_FAIL : M_REPLY_OK);
            return;
        }
        // Sets and the objects' own methods are only recorded.
        if (message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE ||
            (message.mMethod >= NON_PARAMETER_BASE && message.mMethod < PARAMETER_BASE))
        {
            Record(message);
            // The hook runs on the thread that delivers the message and after the recording.
            // Requests answered above return before reaching it, so a test that needs to act on
            // those must do so in its answer function.
            if (mOnMessage)
                mOnMessage(message);
            return;
        }
        // Whatever is left, such as a parameter message at or above PARAMETER_BASE, gets the base
        // class's treatment.
        cProbe::EntrypointMessage(message);
    }

    // Gives the messages this target received, that is, what the restorer sent to it. Answered
    // requests count too: the IP controller test finds its 56 host name requests this way.
    std::vector<sReceived> Sent(UWORD method) { return ReceivedWithMethod(method); }

private:
    // Fixed at construction; called during message delivery, so what it captures must live as long
    // as the target still gets messages.
    tAnswer mAnswer;
};

// Builds an answer function for one method that gives the same bytes each time. An empty status
// would turn it into a refusal.
cLastRestorersTarget::tAnswer AnswerGet(UWORD method, std::vector<UBYTE> status)
{
    // Both values are captured by copy, since the function object is called long after the
    // arguments of AnswerGet are gone.
    return [method, status](const cJTNetMessage &request, std::vector<UBYTE> &reply) {
        if (request.mMethod != method)
            return false;
        reply = status;
        return true;
    };
}

std::vector<UBYTE> Payload(const sReceived &received) { return received.mPayload; }

// Fixture that owns the running core, the targets and the restorers. A test adds its targets
// first, makes the restorer, which finds them while the core settles, then stores or restores and
// looks at the files and the recorded messages.
class cShowLastRestorersTest : public testing::Test
{
protected:
    // The order matters: net objects go first, while the core still runs and under the dispatch
    // lock, then discovery, then the core. The service paths are process-wide, so they are put
    // back to their defaults for the next test.
    ~cShowLastRestorersTest() override
    {
        {
            cSyscallPollLocker lock;
            mRestorers.clear();
            mTargets.clear();
        }
        if (mDiscovery)
            cDiscovery::DeleteInstance();
        mCore.reset();
        SetServicePaths(sServicePaths());
    }

    // Everything a test writes lies below the temporary directory, so tests do not touch real
    // service paths or each other's files.
    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }
    // Making the QDir does not create the folder. It comes into being when a test writes a show
    // file or a restorer stores one.
    QDir Show() const { return QDir(Path("Show")); }

    // The returned pointer stays good until the fixture's destructor: the vector holds
    // unique_ptrs, so its growth moves the pointers and not the targets.
    cLastRestorersTarget *AddTarget(const char *name, cLastRestorersTarget::tAnswer answer)
    {
        cSyscallPollLocker lock;
        mTargets.push_back(std::make_unique<cLastRestorersTarget>(name, std::move(answer)));
        return mTargets.back().get();
    }

    // Made under the dispatch lock, then found its target.
    template <typename tRestorer, typename... tArgs> tRestorer *Make(tArgs &&...args)
    {
        // Declared outside the block because the lock must be released before Settle, while the
        // pointer is still needed afterwards. Ownership stays with mRestorers.
        tRestorer *restorer = nullptr;
        {
            cSyscallPollLocker lock;
            auto owned = MakeNetObject<tRestorer>(std::forward<tArgs>(args)...);
            restorer = owned.get();
            mRestorers.push_back(std::move(owned));
        }
        // Lets the messages of the search for the target run to their end, so a restorer is ready
        // when Make returns. EXPECT is used because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_TRUE(cCoreRunner::Settle());
        return restorer;
    }

    // Must run before a signal generator restorer is used, since the 64 assign flags live in the
    // returned object and not in the target.
    cStageBoxDiscoveryObject *ConnectLocalRack()
    {
        cSyscallPollLocker lock;
        cDiscovery::Instance()->Connect(std::string(), nullptr, false);
        // Tells the destructor to delete the singleton; without it the connected instance would
        // stay for later tests in the same process.
        mDiscovery = true;
        return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    }

    // Archive just starts the store; the replies come in on the dispatch thread once the lock is
    // free. The result is false if completion is not seen in time, so callers assert on it.
    bool ArchiveAndWait(cArchiverRestorerBase *restorer)
    {
        {
            cSyscallPollLocker lock;
            restorer->Archive(Show());
        }
        // Settle runs before the lock is taken, because messages are delivered while the lock is
        // free. Completion is then read under the lock, so the read cannot overlap a reply being
        // handled.
        return cCoreRunner::WaitFor([&] {
            cCoreRunner::Settle();
            cSyscallPollLocker lock;
            return restorer->GetArchiveComplete();
        });
    }

    // The version argument is separate from the version on the first line of each file. The
    // wrong-version cases change the file and leave this argument at its default.
    void RestoreAndSettle(cArchiverRestorerBase *restorer, UBYTE version = 12)
    {
        {
            cSyscallPollLocker lock;
            restorer->Restore(Show(), version);
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    bool WriteShowFile(const QString &relative, const QByteArray &content)
    {
        const QString path = Path("Show/") + relative;
        // QFile does not create missing folders, so the parent path is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // WriteOnly truncates, so each case of a table replaces the file of the case before it. A
        // short write counts as failure.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QByteArray ReadShowFile(const QString &relative) const
    {
        QFile file(Path("Show/") + relative);
        // The marker keeps a missing file apart from an empty one in a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Declared first and so destroyed last: the directory is removed after everything that may
    // still have files in it.
    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::vector<std::unique_ptr<cLastRestorersTarget>> mTargets;
    // Held by their base type so that restorers of different classes can share one list. Make
    // hands out plain pointers to them.
    std::vector<tNetObjectPtr<cNetObject>> mRestorers;
    bool mDiscovery = false;
};

// --- metering repeater --------------------------------------------------------

TEST_F(cShowLastRestorersTest, MeteringRepeaterStoresItsVersionAndThreeBigEndianWords)
{
    // Seven bytes: the version 1, then three words with the high byte first. 1 and 2 give 1 * 256
    // + 2 = 258, 0 and 3 give 3, 0 and 25 give 25. In the file, a version line comes first and
    // each value is followed by a comma.
    AddTarget(RTAControlProtocol::METERING_REPEATER_NAME, AnswerGet(M_ALL_GET_CURRENT_STORE, {1, 1, 2, 0, 3, 0, 25}));
    auto *restorer = Make<cMeteringRepeaterArchiverRestorer>();
    EXPECT_TRUE(restorer->IsPartialRecallMember());
    ASSERT_TRUE(ArchiveAndWait(restorer));
    EXPECT_EQ(ReadShowFile("MeteringRepeater/MeteringRepeater.dat"), QByteArray("1\n1,258,3,25,\n"));
}

TEST_F(cShowLastRestorersTest, MeteringRepeaterReplyShorterThanItsStatusWritesNoFileAndFinishes)
{
    // Five bytes are two short of the version and three words. The store must still report
    // completion, or whoever waits for it would hang on one bad reply.
    AddTarget(RTAControlProtocol::METERING_REPEATER_NAME, AnswerGet(M_ALL_GET_CURRENT_STORE, {1, 1, 2, 0, 3}));
    auto *restorer = Make<cMeteringRepeaterArchiverRestorer>();
    cTraceCollector traces;
    ASSERT_TRUE(ArchiveAndWait(restorer));
    EXPECT_FALSE(QFileInfo::exists(Path("Show/MeteringRepeater/MeteringRepeater.dat")));
    EXPECT_EQ(traces.Count(QStringLiteral("Metering repeater status of 5 bytes not stored")), 1);
}

// Each case writes a file, restores it and compares the one set message, if there is one, byte for
// byte.
TEST_F(cShowLastRestorersTest, MeteringRepeaterRestoresFromTheSecondLine)
{
    struct sCase
    {
        const char *mName;
        QByteArray mFile;
        std::vector<UBYTE> mSent; // empty: nothing sent
        const char *mTrace;
    };
    // Pieces are counted after splitting at the commas. "1,2,3," gives four, the last one empty
    // and read as 0, which is enough; "1,2," gives three and is rejected. 70000 is 0x11170, so its
    // low 16 bits 0x1170 go out as 0x11, 0x70.
    const sCase cases[] = {
        {"four values", "1\n1,258,3,25,\n", {1, 1, 2, 0, 3, 0, 25}, nullptr},
        {"empty fourth piece reads 0", "1\n1,2,3,\n", {1, 0, 2, 0, 3, 0, 0}, nullptr},
        {"three pieces", "1\n1,2,\n", {}, "Datalist is missing Data - number of items = 3"},
        {"words keep their low 16 bits", "1\n1,70000,0,0,\n", {1, 0x11, 0x70, 0, 0, 0, 0}, nullptr},
        {"wrong version", "2\n1,2,3,4,\n", {}, "Invalid Version"},
    };
    auto *target = AddTarget(RTAControlProtocol::METERING_REPEATER_NAME, nullptr);
    auto *restorer = Make<cMeteringRepeaterArchiverRestorer>();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // One target serves all cases, so the messages of the previous case have to go before the
        // next restore.
        target->Clear();
        ASSERT_TRUE(WriteShowFile("MeteringRepeater/MeteringRepeater.dat", c.mFile));
        cTraceCollector traces;
        RestoreAndSettle(restorer);
        const std::vector<sReceived> sets = target->Sent(M_ALL_SET_CURRENT_STORE);
        if (c.mSent.empty())
            EXPECT_TRUE(sets.empty());
        else
        {
            ASSERT_EQ(sets.size(), 1U);
            EXPECT_EQ(Payload(sets[0]), c.mSent);
        }
        if (c.mTrace)
        {
            EXPECT_EQ(traces.Count(QLatin1String(c.mTrace)), 1);
        }
        // A file that is there but cannot be used does not bring the defaults back; the reset
        // belongs to a show without the file, as the next test has it.
        EXPECT_TRUE(target->Sent(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE).empty());
    }
}

TEST_F(cShowLastRestorersTest, MeteringRepeaterReturnsToItsDefaultsWhenTheShowHasNoFile)
{
    // No show file is written here, so the restore takes the path for a missing file: a single
    // copy-defaults message without data, and no set.
    auto *target = AddTarget(RTAControlProtocol::METERING_REPEATER_NAME, nullptr);
    auto *restorer = Make<cMeteringRepeaterArchiverRestorer>();
    RestoreAndSettle(restorer);
    const std::vector<sReceived> defaults = target->Sent(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    ASSERT_EQ(defaults.size(), 1U);
    EXPECT_TRUE(defaults[0].mPayload.empty());
    EXPECT_TRUE(target->Sent(M_ALL_SET_CURRENT_STORE).empty());
}

// --- signal generator ------------------------------------------------------------

TEST_F(cShowLastRestorersTest, SignalGeneratorStoresItsStatusAndTheAssignsAsTheReplyArrives)
{
    cStageBoxDiscoveryObject *rack = ConnectLocalRack();
    ASSERT_NE(rack, nullptr);
    // The flags change between the request and the reply: the reply's time counts.
    AddTarget(SignalGeneratorProtocol::MANAGER_NAME,
              [rack](const cJTNetMessage &request, std::vector<UBYTE> &reply)
              {
                  // False for other methods keeps the flags untouched by them; they change exactly
                  // when the status is requested.
                  if (request.mMethod != M_ALL_GET_CURRENT_STORE)
                      return false;
                  // Both flags are still off when Archive is called. Finding them as "true" in the
                  // file shows that the restorer reads the flags when the reply arrives; reading
                  // them at the request would store "false".
                  rack->SetSigGenAssign(3, true);
                  rack->SetSigGenAssign(63, true);
                  reply = {1, 5};
                  return true;
              });
    auto *restorer = Make<cSignalGeneratorArchiverRestorer>(std::string());
    EXPECT_FALSE(restorer->IsPartialRecallMember());
    ASSERT_TRUE(ArchiveAndWait(restorer));
    // One version line, one status line and 64 flag lines make 66. Flag i stands at index 2 + i,
    // so flag 63 is at index 65.
    const QList<QByteArray> lines = ReadShowFile("SignalGenerator/SignalGenerator.dat").split('\n');
    ASSERT_EQ(lines.size(), 67); // 66 lines and the empty piece after the last line feed
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1,5,");
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(lines[2 + i], (i == 3 || i == 63) ? "true" : "false") << i;
}

// A restore has two results to check: the status sent to the manager and the flags set directly in
// the discovery object.
TEST_F(cShowLastRestorersTest, SignalGeneratorRestoresStatusAndAssigns)
{
    cStageBoxDiscoveryObject *rack = ConnectLocalRack();
    auto *target = AddTarget(SignalGeneratorProtocol::MANAGER_NAME, nullptr);
    auto *restorer = Make<cSignalGeneratorArchiverRestorer>(std::string());
    struct sCase
    {
        const char *mName;
        QByteArray mFile;
        bool mStatusSent;
        std::vector<int> mSetFlags;
    };
    // Flag 0 is written as "True" and flag 7 as "true". Just flag 7 is expected to be on, so the
    // comparison with "true" minds the case.
    QByteArray full = "1\n1,5,\n";
    for (int i = 0; i < 64; ++i)
        full += i == 0 ? "True\n" : i == 7 ? "true\n" : "false\n";
    // Flag lines the file lacks count as off, so a file of two lines clears all 64. A wrong
    // version is refused before anything is applied, so the flags set in advance, 1 and 2,
    // survive.
    const sCase cases[] = {
        {"flags with one in another case", full, true, {7}},
        {"two lines clear every flag", "1\n1,5,\n", true, {}},
        {"wrong version changes nothing", "2\n1,5,\ntrue\ntrue\n", false, {1, 2}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            // Flags 1 and 2 are switched on before each case, so a restore that fails to clear
            // flags shows up. The block ends before RestoreAndSettle because the dispatch thread
            // needs the lock to deliver messages.
            cSyscallPollLocker lock;
            for (int i = 0; i < 64; ++i)
                rack->SetSigGenAssign(i, i == 1 || i == 2);
        }
        target->Clear();
        ASSERT_TRUE(WriteShowFile("SignalGenerator/SignalGenerator.dat", c.mFile));
        RestoreAndSettle(restorer);
        const std::vector<sReceived> sets = target->Sent(M_ALL_SET_CURRENT_STORE);
        ASSERT_EQ(sets.size(), c.mStatusSent ? 1U : 0U);
        if (c.mStatusSent)
        {
            EXPECT_EQ(Payload(sets[0]), (std::vector<UBYTE>{1, 5}));
        }
        // Taken once for all 64 reads, and released at the end of the case, before the next one
        // restores.
        cSyscallPollLocker lock;
        for (int i = 0; i < 64; ++i)
        {
            const bool expected = std::find(c.mSetFlags.begin(), c.mSetFlags.end(), i) != c.mSetFlags.end();
            EXPECT_EQ(rack->GetSigGenAssign(i), expected) << i;
        }
    }
}

// --- role manager ---------------------------------------------------------------

TEST_F(cShowLastRestorersTest, RoleManagerStoresTheRackAndTheSurfaceStatusInTwoFiles)
{
    // 66 status bytes become 66 decimal values, each with its comma, so the comma count proves
    // that none was lost. The 200 shows that bytes are written as unsigned numbers.
    std::vector<UBYTE> profiles(66, 0);
    profiles[0] = 1;
    profiles[2] = 200;
    AddTarget(RoleManagerProtocol::RACK_OBJECT_NAME, AnswerGet(M_ALL_GET_CURRENT_STORE, profiles));
    AddTarget(RoleManagerProtocol::SURFACE_OBJECT_NAME, AnswerGet(M_ALL_GET_CURRENT_STORE, {1, 3}));
    bool partial = false;
    auto *restorer = Make<cRoleManagerArchiverRestorer>(partial, std::string());
    // Archive is called only once IsFound holds, since a store needs its objects to be found
    // before it can ask them.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Settle();
        return restorer->IsFound();
    }));
    ASSERT_TRUE(ArchiveAndWait(restorer));
    const QByteArray rack = ReadShowFile("RoleManager/StageBoxRoleManagerData.dat");
    EXPECT_TRUE(rack.startsWith("1\n1,0,200,0,")) << rack.constData();
    EXPECT_EQ(rack.count(','), 66);
    EXPECT_EQ(ReadShowFile("RoleManager/SurfaceRoleManagerData.dat"), QByteArray("1\n1,3,\n"));
}

TEST_F(cShowLastRestorersTest, RoleManagerRestoresTheSurfaceFirstAndTheRackOnlyInAFullRecall)
{
    // Collects the order in which sets arrive across the two targets, 0 for the rack and 1 for the
    // surface; each target's own list cannot show that.
    std::vector<UWORD> order;
    auto *rack = AddTarget(RoleManagerProtocol::RACK_OBJECT_NAME, nullptr);
    auto *surface = AddTarget(RoleManagerProtocol::SURFACE_OBJECT_NAME, nullptr);
    rack->mOnMessage = [&order](cJTNetMessage &m) {
        if (m.mMethod == M_ALL_SET_CURRENT_STORE)
            order.push_back(0);
    };
    surface->mOnMessage = [&order](cJTNetMessage &m) {
        if (m.mMethod == M_ALL_SET_CURRENT_STORE)
            order.push_back(1);
    };
    // The restorer goes on reading this variable: the test changes it below and the same restorer
    // follows. It must therefore be passed as a variable that outlives the restores, not as a
    // literal.
    bool partial = false;
    auto *restorer = Make<cRoleManagerArchiverRestorer>(partial, std::string());
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(WriteShowFile("RoleManager/SurfaceRoleManagerData.dat", "1\n1,0,2,\n"));
    // Differs from the surface's file by the missing comma at the end, which decides whether the
    // last value is read.
    ASSERT_TRUE(WriteShowFile("RoleManager/StageBoxRoleManagerData.dat", "1\n1,0,2\n"));

    // In a partial recall the rack's file is present and valid, yet nothing is sent to the rack.
    // The surface gets all three values, as its line ends with a comma.
    partial = true;
    RestoreAndSettle(restorer);
    EXPECT_TRUE(rack->Sent(M_ALL_SET_CURRENT_STORE).empty());
    ASSERT_EQ(surface->Sent(M_ALL_SET_CURRENT_STORE).size(), 1U);
    EXPECT_EQ(Payload(surface->Sent(M_ALL_SET_CURRENT_STORE)[0]), (std::vector<UBYTE>{1, 0, 2}));

    partial = false;
    // The partial recall has already put a 1 in the list, so it is emptied to leave just the full
    // recall. The surface's recorded messages are not cleared, which is why its count is not
    // checked again.
    order.clear();
    RestoreAndSettle(restorer);
    ASSERT_EQ(rack->Sent(M_ALL_SET_CURRENT_STORE).size(), 1U);
    // Without the final separator the last value is dropped.
    EXPECT_EQ(Payload(rack->Sent(M_ALL_SET_CURRENT_STORE)[0]), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(order, (std::vector<UWORD>{1, 0}));

    // Only the surface's file: the rack's profiles are left alone.
    rack->Clear();
    // The recall is still a full one here, so the absent file is the only reason for the rack to
    // get nothing.
    ASSERT_TRUE(QFile::remove(Path("Show/RoleManager/StageBoxRoleManagerData.dat")));
    RestoreAndSettle(restorer);
    EXPECT_TRUE(rack->Sent(M_ALL_SET_CURRENT_STORE).empty());
}

// --- SIP safes ---------------------------------------------------------------------

TEST_F(cShowLastRestorersTest, SIPSafesOfEachMixerTravelThroughTheMixersOwnMethods)
{
    // One row per mixer: the target value given to the restorer, the object it must find, the file
    // it writes and the number of flags in its status.
    struct sCase
    {
        eSIPArchiverRestorerTarget mTarget;
        const char *mMixer;
        const char *mFile;
        int mChannels;
    };
    const sCase cases[] = {{SIP_TARGET_INPUT, InputMixerProtocol::OBJECT_NAME, "InputSIPSettings.dat", 64},
                           {SIP_TARGET_MIX, MixMixerProtocol::OBJECT_NAME, "MixSIPSettings.dat", 64},
                           {SIP_TARGET_FX_RETURN, FXReturnMixerProtocol::OBJECT_NAME, "FXSIPSettings.dat", 16}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mMixer);
        // One version byte and one flag per channel: 65 bytes for 64 channels, 17 for the 16 of
        // the FX returns. The flag at index 2 belongs to the second channel, which would reveal a
        // shift by one.
        std::vector<UBYTE> flags(size_t(c.mChannels) + 1, 0);
        flags[0] = 1;
        flags[2] = 1;
        // Method 256 reads the safes and is answered; 257 writes them and is recorded, as
        // AnswerGet declines it.
        auto *mixer = AddTarget(c.mMixer, AnswerGet(256, flags));
        auto *restorer = Make<cSIPSettingsArchiverRestorer>(c.mTarget, std::string());
        EXPECT_FALSE(restorer->IsPartialRecallMember());
        ASSERT_TRUE(ArchiveAndWait(restorer));
        const QByteArray file = ReadShowFile(QStringLiteral("SIPSettings/") + QLatin1String(c.mFile));
        EXPECT_TRUE(file.startsWith("1\n1,0,1,0,")) << file.constData();
        EXPECT_EQ(file.count(','), c.mChannels + 1);
        // The file just stored is restored without changes, so the payload must equal the status
        // the mixer reported, version byte included.
        RestoreAndSettle(restorer);
        const std::vector<sReceived> sets = mixer->Sent(257);
        ASSERT_EQ(sets.size(), 1U);
        EXPECT_EQ(Payload(sets[0]), flags);
    }
}

TEST_F(cShowLastRestorersTest, SIPSafesAreLeftAloneWithoutAFileOrWithAWrongVersion)
{
    auto *mixer = AddTarget(MixMixerProtocol::OBJECT_NAME, nullptr);
    auto *restorer = Make<cSIPSettingsArchiverRestorer>(SIP_TARGET_MIX, std::string());
    // First restore: no file exists yet. The target is not cleared afterwards, so the last check
    // covers this restore as well as the one with the wrong version.
    RestoreAndSettle(restorer);
    ASSERT_TRUE(WriteShowFile("SIPSettings/MixSIPSettings.dat", "0\n1,1,\n"));
    // Created after the first restore, so the count of 1 belongs to the file with version 0 alone.
    cTraceCollector traces;
    RestoreAndSettle(restorer);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Version")), 1);
    EXPECT_TRUE(mixer->Sent(257).empty());
}

TEST_F(cShowLastRestorersTest, SIPTargetsOutsideTheThreeAreTraced)
{
    // The three functions are static and need no object. For a value they do not know, each traces
    // once and returns a fallback: "Invalid" for the names and 0 for the parameter.
    cTraceCollector traces;
    EXPECT_STREQ(cSIPSettingsArchiverRestorer::GetOurNetObjectName(3), "Invalid");
    EXPECT_EQ(cSIPSettingsArchiverRestorer::GetFileName(-1), QStringLiteral("Invalid"));
    EXPECT_EQ(cSIPSettingsArchiverRestorer::SetStatusParam(7), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled target!")), 3);
}

// --- IP controllers ------------------------------------------------------------------

// The holder's host name of a slot; slot (1, 4) refuses.
bool AnswerHostName(const cJTNetMessage &request, std::vector<UBYTE> &reply)
{
    // A host name request is exactly two bytes, the type and the index. Other messages are
    // declined and end up recorded or in cProbe.
    if (request.mMethod != 257 || request.GetLength() != 2)
        return false;
    const int type = request.GetDataBufferUBYTE(0);
    const int index = request.GetDataBufferUBYTE(1);
    if (type == 1 && index == 4)
        return true; // M_REPLY_FAIL
    // The name carries its own slot, such as "h2-0" for type 2, index 0, so a name stored on the
    // wrong line is noticed.
    const std::string name = "h" + std::to_string(type) + "-" + std::to_string(index);
    reply.assign(name.begin(), name.end());
    // With both forms in one store, the restorer has to take the name's length from the reply and
    // also drop a NUL at its end.
    if (type != 2) // type 2 names come without their NUL
        reply.push_back(0);
    return true;
}

TEST_F(cShowLastRestorersTest, IPControllersStoreOneHostNamePerSlotInSlotOrder)
{
    auto *holder = AddTarget(IPControllerHolderProtocol::SURFACE_HOLDER_NAME, AnswerHostName);
    auto *restorer = Make<cIPCtlrArchiverRestorer>("Surface IP Controller Archiver Restorer", std::string(),
                                                   IPControllerHolderProtocol::SURFACE_HOLDER_NAME, "Surface");
    EXPECT_TRUE(restorer->IsPartialRecallMember());
    ASSERT_TRUE(ArchiveAndWait(restorer));
    const QList<QByteArray> lines = ReadShowFile("IPController/Surface_IPControllers.dat").split('\n');
    ASSERT_EQ(lines.size(), 58);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "h0-0");
    // A refused slot still takes up its line. Without the empty line, each later name would move
    // up and be restored to the wrong slot.
    EXPECT_EQ(lines[17 + 4], ""); // the refused slot
    EXPECT_EQ(lines[33], "h2-0");
    EXPECT_EQ(lines[56], "h3-7");
    const std::vector<sReceived> requests = holder->Sent(257);
    // One request per slot, the refused one included; the last is for type 3, index 7.
    ASSERT_EQ(requests.size(), 56U);
    EXPECT_EQ(Payload(requests[55]), (std::vector<UBYTE>{3, 7}));
}

TEST_F(cShowLastRestorersTest, IPControllersCountOnlyTheHoldersReplies)
{
    AddTarget(IPControllerHolderProtocol::SURFACE_HOLDER_NAME, AnswerHostName);
    auto *restorer = Make<cIPCtlrArchiverRestorer>("Surface IP Controller Archiver Restorer", std::string(),
                                                   IPControllerHolderProtocol::SURFACE_HOLDER_NAME, "Surface");
    auto *stranger = AddTarget("Stranger", nullptr);
    {
        // Archive and the stranger's message share one lock, so the message is on its way before
        // the holder's replies can be handled. ArchiveAndWait would release the lock in between
        // and is therefore not used here.
        cSyscallPollLocker lock;
        restorer->Archive(Show());
        // A message from another object while the replies come in.
        stranger->mMessage.mConnectionId = 0;
        stranger->mMessage.mDestination = restorer->GetHandle();
        stranger->mMessage.mSource = stranger->GetHandle();
        // It looks like a successful reply with the name "xxx", but its source is the stranger's
        // handle. Taken for a holder's reply, it would fill a slot and throw off the count that
        // ends the store.
        stranger->mMessage.mMethod = M_REPLY_OK;
        stranger->mMessage.SetLength(3);
        for (int i = 0; i < 3; ++i)
            stranger->mMessage.SetDataBufferUBYTE('x', i);
        SyscallSendMessage(stranger->mMessage);
    }
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Settle();
        return restorer->GetArchiveComplete();
    }));
    const QByteArray file = ReadShowFile("IPController/Surface_IPControllers.dat");
    EXPECT_FALSE(file.contains("xxx"));
    // The number of lines is unchanged, so the foreign message neither added a slot nor ended the
    // store one reply early.
    EXPECT_EQ(file.split('\n').size(), 58);
}

TEST_F(cShowLastRestorersTest, IPControllerStoreWithoutItsHolderFinishesAtOnce)
{
    // No target is added before, so the restorer has no holder to ask when Archive is called.
    auto *restorer = Make<cIPCtlrArchiverRestorer>("RirizOdu IP Controller Archiver Restorer", std::string(),
                                                   IPControllerHolderProtocol::RACK_HOLDER_NAME, "Stagebox");
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        restorer->Archive(Show());
        // Checked under the same lock as Archive: completion must be set within the call, since no
        // reply will come to set it later.
        EXPECT_TRUE(restorer->GetArchiveComplete());
        EXPECT_FALSE(restorer->IsPartialRecallMember());
    }
    EXPECT_EQ(traces.Count(QStringLiteral("Archive called before IPManagerHolder found")), 1);
    EXPECT_FALSE(QFileInfo::exists(Path("Show/IPController/Stagebox_IPControllers.dat")));
}

// The file's version decides how many slots are sent, not the number of lines in it.
TEST_F(cShowLastRestorersTest, IPControllersRestoreEverySlotOfTheFilesVersion)
{
    auto *holder = AddTarget(IPControllerHolderProtocol::RACK_HOLDER_NAME, nullptr);
    auto *restorer = Make<cIPCtlrArchiverRestorer>("RirizOdu IP Controller Archiver Restorer", std::string(),
                                                   IPControllerHolderProtocol::RACK_HOLDER_NAME, "Stagebox");
    struct sCase
    {
        const char *mName;
        QByteArray mFile;
        size_t mSlots;
    };
    QByteArray version2 = "2\n";
    for (int i = 0; i < 56; ++i)
        version2 += "host" + QByteArray::number(i) + "\n";
    // Version 2 covers all 56 slots. Version 1 covers types 0 and 1, 16 + 16 = 32, and sends
    // nothing for the other types. An unknown version sends nothing at all and is traced.
    const sCase cases[] = {{"version 2", version2, 56},
                           {"version 1 leaves types 2 and 3", "1\nalpha\n", 32},
                           {"version 3", "3\nalpha\n", 0}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        holder->Clear();
        ASSERT_TRUE(WriteShowFile("IPController/Stagebox_IPControllers.dat", c.mFile));
        cTraceCollector traces;
        RestoreAndSettle(restorer);
        // The holder's methods lie the other way round from the mixers': 256 sets a host name and
        // 257 reads it.
        const std::vector<sReceived> sets = holder->Sent(256);
        ASSERT_EQ(sets.size(), c.mSlots);
        if (c.mSlots == 0)
        {
            EXPECT_EQ(traces.Count(QStringLiteral("Invalid IP Controller Version")), 1);
        }
        if (c.mSlots == 56)
        {
            EXPECT_EQ(Payload(sets[0]), (std::vector<UBYTE>{0, 0, 'h', 'o', 's', 't', '0', 0}));
            EXPECT_EQ(Payload(sets[55]), (std::vector<UBYTE>{3, 7, 'h', 'o', 's', 't', '5', '5', 0}));
            EXPECT_EQ(Payload(sets[40]).at(0), 2);
        }
        if (c.mSlots == 32)
        {
            EXPECT_EQ(Payload(sets[0]), (std::vector<UBYTE>{0, 0, 'a', 'l', 'p', 'h', 'a', 0}));
            // The lines the short file lacks send empty names.
            EXPECT_EQ(Payload(sets[31]), (std::vector<UBYTE>{1, 15, 0}));
        }
    }
}

TEST_F(cShowLastRestorersTest, IPControllerNamesGoBackToARealHolderAndComeOutAgain)
{
    // Storage and filter are declared before the holder, so they outlive it even if the test ends
    // early.
    cNonVolatileStorageManager storage(Path("SRAM/Surface SRAM"), cNonVolatileStorageManager::SURFACE_STORE_SIZE,
                                       true, true);
    const cSurfaceSceneSafesOrRecallFilter filter;
    tNetObjectPtr<cIPCtlrSurfaceManagerHolder> holder;
    {
        cSyscallPollLocker lock;
        holder = MakeNetObject<cIPCtlrSurfaceManagerHolder>(IPControllerHolderProtocol::SURFACE_HOLDER_NAME, storage,
                                                            filter, filter, std::string(), sIPCtlrHolderConfiguration());
    }
    auto *restorer = Make<cIPCtlrArchiverRestorer>("Surface IP Controller Archiver Restorer", std::string(),
                                                   IPControllerHolderProtocol::SURFACE_HOLDER_NAME, "Surface");
    QByteArray file = "2\n";
    // Each fifth slot is empty, so the round trip covers empty names among full ones. Slot 54 is
    // (3, 6) and holds "gpio-54"; slot 55 is (3, 7) and is empty.
    for (int i = 0; i < 56; ++i)
        file += (i % 5 == 0 ? QByteArray() : "gpio-" + QByteArray::number(i)) + "\n";
    ASSERT_TRUE(WriteShowFile("IPController/Surface_IPControllers.dat", file));
    RestoreAndSettle(restorer);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(holder->GetTargetHost(3, 6), QByteArray("gpio-54"));
        EXPECT_EQ(holder->GetTargetHost(3, 7), QByteArray());
        EXPECT_EQ(holder->GetTargetHost(0, 0), QByteArray());
        // Type 3 ends at index 7, so index 8 is outside and gives an empty name.
        EXPECT_EQ(holder->GetTargetHost(3, 8), QByteArray());
    }
    // Without the removal, the comparison below would also pass if the store wrote nothing, as the
    // old file would still be there.
    ASSERT_TRUE(QFile::remove(Path("Show/IPController/Surface_IPControllers.dat")));
    ASSERT_TRUE(ArchiveAndWait(restorer));
    EXPECT_EQ(ReadShowFile("IPController/Surface_IPControllers.dat"), file);
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held. Locals are destroyed in reverse order, so the lock
    // would otherwise be gone before the holder.
    holder.reset();
}

// --- file copies ----------------------------------------------------------------------

class cShowFileCopyTest : public cShowLastRestorersTest
{
protected:
    // Points the service paths at a live folder inside the temporary directory, next to the show.
    // The base class's destructor puts the defaults back.
    cShowFileCopyTest()
    {
        sServicePaths paths;
        paths.mCustomMetersDirectory = Path("live/CustomMetering/");
        paths.mQuickNameDirectory = Path("live/QuickName/");
        paths.mUserLibraryFilePath = Path("live/Libraries/User/Library.dat");
        paths.mPreferencesFilePath = Path("live/Preferences/Preferences.dat");
        paths.mExternalAppTypePath = Path("live/ExternalAppSetting.dat");
        paths.mVGAViewportPositionPath = Path("live/VGAPosition");
        SetServicePaths(paths);
        // Reads mOwners anew at each call, so a test can fill in the owners after this constructor
        // has run.
        mProvider = [this] { return mOwners; };
    }

    bool WriteLive(const QString &relative, const QByteArray &content)
    {
        const QString path = Path("live/") + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QByteArray ReadLive(const QString &relative) const
    {
        QFile file(Path("live/") + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Points to objects owned by the test; whoever resets those must not restore again afterwards.
    sShowFileOwners mOwners;
    tShowFileOwnersProvider mProvider;
};

// Some files change name or place on the way: the user library moves up to Libraries/, and the
// viewport position becomes ExternalScreenVGAOffset.dat. No app type file is live here, so the
// show's folder holds just the offset.
TEST_F(cShowFileCopyTest, StoreCopiesOnlyTheLiveFilesThatExist)
{
    ASSERT_TRUE(WriteLive("CustomMetering/Custom2.dat", "1\n1,0;\n"));
    ASSERT_TRUE(WriteLive("QuickName/ChannelQuickName.dat", "1\nKick\n"));
    ASSERT_TRUE(WriteLive("Libraries/User/Library.dat", "lib"));
    ASSERT_TRUE(WriteLive("Preferences/Preferences.dat", "prefs"));
    ASSERT_TRUE(WriteLive("VGAPosition", "1024\n"));
    std::vector<std::unique_ptr<cArchiverRestorerBase>> restorers;
    restorers.push_back(std::make_unique<cCustomMeteringArchiverRestorer>(mProvider));
    restorers.push_back(std::make_unique<cQuickNameArchiverRestorer>(mProvider));
    restorers.push_back(std::make_unique<cLibraryArchiverRestorer>(mProvider));
    restorers.push_back(std::make_unique<cPreferencesArchiverRestorer>(mProvider));
    restorers.push_back(std::make_unique<cExternalScreenArchiverRestorer>(mProvider));
    cTraceCollector traces;
    for (const auto &restorer : restorers)
    {
        // These restorers copy files within the call and exchange no messages, so completion is
        // checked at once, without settling.
        restorer->Archive(Show());
        EXPECT_TRUE(restorer->GetArchiveComplete());
        EXPECT_TRUE(restorer->IsPartialRecallMember());
    }
    EXPECT_EQ(QDir(Path("Show/CustomMetering")).entryList(QDir::Files), QStringList({"Custom2.dat"}));
    EXPECT_EQ(ReadShowFile("QuickName/ChannelQuickName.dat"), QByteArray("1\nKick\n"));
    EXPECT_EQ(ReadShowFile("Libraries/Library.dat"), QByteArray("lib"));
    EXPECT_EQ(ReadShowFile("Preferences/Preferences.dat"), QByteArray("prefs"));
    EXPECT_EQ(QDir(Path("Show/ExternalScreen")).entryList(QDir::Files), QStringList({"ExternalScreenVGAOffset.dat"}));
    EXPECT_EQ(ReadShowFile("ExternalScreen/ExternalScreenVGAOffset.dat"), QByteArray("1024\n"));
    EXPECT_EQ(traces.Count(QString()), 0);
}

TEST_F(cShowFileCopyTest, QuickNamesAndCustomMetersOfAShowBecomeTheSurfacesOwn)
{
    tNetObjectPtr<cQuickNameManager> quickNameManager;
    tNetObjectPtr<cCustomMeteringManager> customMetersManager;
    {
        cSyscallPollLocker lock;
        quickNameManager = MakeNetObject<cQuickNameManager>(Path("live/QuickName/"));
        customMetersManager = MakeNetObject<cCustomMeteringManager>(Path("live/CustomMetering/"));
    }
    cQuickNameManager &quickNames = *quickNameManager;
    cCustomMeteringManager &customMeters = *customMetersManager;
    mOwners.mQuickNames = &quickNames;
    mOwners.mCustomMetering = &customMeters;
    QByteArray names = "1\n";
    // The file holds 15 names after its version line; the check of the last one, index 14, shows
    // that they were all read.
    for (int i = 0; i < 15; ++i)
        names += "Name" + QByteArray::number(i) + "\n";
    ASSERT_TRUE(WriteShowFile("QuickName/ChannelQuickName.dat", names));
    // File names count from 1 and sets from 0, so Custom3.dat becomes set 2. Its second row has a
    // 9 that comes out as 8, and an entry "7" without its second number, which is traced and
    // dropped.
    ASSERT_TRUE(WriteShowFile("CustomMetering/Custom3.dat", "1\n1,0;1,1;\n9,2;7;\n"));
    cQuickNameArchiverRestorer quickNameRestorer(mProvider);
    cCustomMeteringArchiverRestorer customRestorer(mProvider);
    cTraceCollector traces;
    quickNameRestorer.Restore(Show(), 12);
    customRestorer.Restore(Show(), 12);
    EXPECT_EQ(quickNames.GetNames().at(14), QStringLiteral("Name14"));
    EXPECT_EQ(ReadLive("QuickName/ChannelQuickName.dat"), names);
    ASSERT_EQ(customMeters.GetSet(2).size(), 2);
    EXPECT_EQ(customMeters.GetSet(2).at(1), (cCustomMeteringManager::tRow{{8, 2}}));
    // The live file holds the corrected rows rather than the show's bytes: the manager took the
    // set in and wrote it out itself.
    EXPECT_EQ(ReadLive("CustomMetering/Custom3.dat"), QByteArray("1\n1,0;1,1;\n8,2;\n"));
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid channel (7) from file")), 1);
    // A show without quick names is an ordinary show: it changes nothing
    // and reports nothing.
    ASSERT_TRUE(QFile::remove(Path("Show/QuickName/ChannelQuickName.dat")));
    quickNameRestorer.Restore(Show(), 12);
    EXPECT_EQ(traces.Count(QStringLiteral("No QuickName: 0 file found at:")), 0);
    EXPECT_EQ(ReadLive("QuickName/ChannelQuickName.dat"), names);
    // The managers are net objects and go under the lock. mOwners still holds their addresses
    // after this, so no restore may follow.
    cSyscallPollLocker lock;
    quickNameManager.reset();
    customMetersManager.reset();
}

TEST_F(cShowFileCopyTest, ExternalScreenFilesAreCopiedBackAndReloaded)
{
    ASSERT_TRUE(WriteLive("ExternalAppSetting.dat", "0\n"));
    ASSERT_TRUE(WriteLive("VGAPosition", "0\n"));
    // The object reads the same two live files that the restorer replaces, so its state shows
    // whether a reload took place.
    cExternalScreenNetObject::sFiles files;
    files.mAppTypePath = Path("live/ExternalAppSetting.dat");
    files.mViewportPath = Path("live/VGAPosition");
    tNetObjectPtr<cExternalScreenNetObject> screen;
    {
        cSyscallPollLocker lock;
        screen = MakeNetObject<cExternalScreenNetObject>(files);
    }
    // The restorer reaches the object through this pointer, to have it read the files again after
    // the copy.
    mOwners.mExternalScreen = screen.get();
    cExternalScreenArchiverRestorer restorer(mProvider);

    // No folder in the show: the live files stay, the reload still runs.
    restorer.Restore(Show(), 12);
    EXPECT_EQ(ReadLive("VGAPosition"), QByteArray("0\n"));

    ASSERT_TRUE(WriteShowFile("ExternalScreen/ExternalScreenAppType.dat", "1\n"));
    ASSERT_TRUE(WriteShowFile("ExternalScreen/ExternalScreenVGAOffset.dat", "1024\n"));
    // A live file that cannot be removed (a folder with content in its
    // place) is traced and kept; the second file is still copied.
    ASSERT_TRUE(QFile::remove(Path("live/ExternalAppSetting.dat")));
    // The path creates a folder named ExternalAppSetting.dat with a file in it. Removing it as a
    // file fails, whatever the user's rights.
    ASSERT_TRUE(WriteLive("ExternalAppSetting.dat/keep", "x"));
    cTraceCollector traces;
    restorer.Restore(Show(), 12);
    EXPECT_EQ(traces.Count(QStringLiteral("Unable to remove existing External App Type file")), 1);
    EXPECT_EQ(ReadLive("VGAPosition"), QByteArray("1024\n"));
    // The new offset is seen in the object and not just on disk, so the reload ran after the copy,
    // despite the failure of the first file.
    EXPECT_EQ(screen->GetViewportOffset(), VIEWPORT_OFFSET_RIGHT_SCREEN);
    {
        cSyscallPollLocker lock;
        screen.reset();
    }
}
} // namespace
