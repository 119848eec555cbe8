/*
 * Drives the stage box update worker through the page back end's signals against a fake rack, and
 * checks what the worker reports and which requests reach the rack. The fixture writes a firmware
 * archive with its checksum, makes the back end, and turns the worker's signals into text entries
 * in one log. A test connects, waits for "Ready", asks for the update, then sets the state the
 * fake rack answers with; the worker's next poll picks that up and moves the update on. The steps
 * run on another thread, so tests pump events until an entry or a request count shows up before
 * they go on. The last test calls the reply readers directly, with no rack.
 */
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxQueryWorker.h"
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"

#include "Updater/Common/UpdateReplyReaders.h"

#include "Support/FakeUpdateRack.h"
#include "Support/QtPrinters.h"
#include "Support/TestArchives.h"
#include "Support/TestFiles.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QTcpServer>

namespace EditorStageBoxQueryWorkerTest
{
using cWorker = cEditorStageBoxQueryWorker;

// The same paths serve as keys for the fake rack's request counts, its prepared answers and its
// delays, so a test can hold back or change one step without touching the others.
const QByteArray VERSIONS = "/cgi-bin/getversions.cgi";
const QByteArray STATE = "/cgi-bin/getfirmwareupdatestate.cgi";
const QByteArray UPLOAD = "/cgi-bin/uploadfirmware.cgi";
const QByteArray UPLOAD_CHECKSUM = "/cgi-bin/uploadfirmwarechecksum.cgi";
const QByteArray EXTRACT = "/cgi-bin/extractfirmware.cgi";
const QByteArray UPDATE = "/cgi-bin/updatefirmware.cgi";
const QByteArray UPDATE_DSP = "/cgi-bin/updatedspfirmware.cgi";
const QByteArray REBOOT = "/cgi-bin/reboot.cgi";

// A file that cannot be opened reads as an empty array.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Two tests also call TearDown and SetUp by hand to begin each of their cases afresh, so the pair
// has to work more than once on one fixture object.
class cUpdateWorkerTest : public cFakeUpdateRackTest
{
protected:
    // The firmware directory belongs to the fixture object and stays the same when a test calls
    // this again. The archive and checksum are written anew each time, so that what one case did
    // to them does not reach the next.
    void SetUp() override
    {
        cFakeUpdateRackTest::SetUp();
        ASSERT_TRUE(mFirmware.isValid());
        mArchive = WriteFirmwareFiles(mFirmware.path());
        mChecksum = mArchive + ".md5";
    }
    void TearDown() override
    {
        // Ends the back end while the base fixture's fake rack and the log still stand. Left to
        // the destructors, mLog would go before mBackend, as it is declared after it, and the
        // base's TearDown would run with the worker still there.
        mBackend.reset();
        cFakeUpdateRackTest::TearDown();
    }

    // The page back end and the update thread, as the application makes
    // them; every report of the worker goes into the log.
    void Start()
    {
        // The log is watched before any request is made, so that no report is missed. Tests
        // compare the entries as exact text: a bool prints as 1 or 0 and a state as its number, as
        // in "Complete(1)" or "State(7)".
        mLog.Restart();
        mBackend = std::make_unique<cUnitUpdatePageBackend>(mArchive, mChecksum);
        cWorker *worker = mBackend->GetUpdateController()->GetWorker();
        mLog.Watch(worker, &cWorker::UpdateState, [](eUpdateStates state) { return QString("State(%1)").arg(state); });
        mLog.Watch(worker, &cWorker::FirmwareVersion,
                   [](int major, int minor) { return QString("Version(%1,%2)").arg(major).arg(minor); });
        mLog.Watch(worker, &cWorker::FirmwareVersionString, [](QString text) { return "Main(" + text + ")"; });
        mLog.Watch(worker, &cWorker::DSPFirmwareVersionString, [](QString text) { return "DSP(" + text + ")"; });
        mLog.Watch(worker, &cWorker::StageBoxReady, [] { return QString("Ready"); });
        mLog.Watch(worker, &cWorker::StageBoxNotFound, [] { return QString("NotFound"); });
        mLog.Watch(worker, &cWorker::UpdateComplete, [](bool ok) { return QString("Complete(%1)").arg(ok); });
        mLog.Watch(worker, &cWorker::AuthenticationResult,
                   [](bool ok) { return QString("Authenticated(%1)").arg(ok); });
        mLog.Watch(worker, &cWorker::FailedToReadFirmwareVersion, [] { return QString("VersionsFailed"); });
        mLog.Watch(worker, &cWorker::FailedToFindNewFirmwareFiles, [] { return QString("FilesRefused"); });
        mLog.Watch(worker, &cWorker::NotReadyToUpdate, [] { return QString("NotReady"); });
        mLog.Watch(worker, &cWorker::StageBoxNameChanged, [](QString name) { return "Name(" + name + ")"; });
        mLog.Watch(worker, &cWorker::StageBoxIPAddressChanged,
                   [](QString address) { return "Address(" + address + ")"; });
        mLog.Watch(worker, &cWorker::RequestUIReset, [] { return QString("UIReset"); });
        // The worker's thread runs once it has dealt with a call of its own.
        bool running = false;
        // A queued call runs from the event loop of the worker's thread, so the flag turns true
        // once that loop is turning.
        QMetaObject::invokeMethod(worker, [&running] { running = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(Pump([&] { return running; }));
    }
    // Whether every request the worker has made has its answer, looked at
    // on the worker's own thread: the rack has then counted each one.
    bool NoRequestRunning() const
    {
        cWorker *worker = mBackend->GetUpdateController()->GetWorker();
        bool idle = true;
        // The blocking call keeps this thread waiting until the lambda is done, which lets it
        // write to the local `idle`. It would deadlock if the worker lived on the calling thread.
        // Replies are found as descendants of the worker, and with none found the answer is true.
        QMetaObject::invokeMethod(
            worker,
            [worker, &idle] {
                for (QNetworkReply *reply : worker->findChildren<QNetworkReply *>())
                    idle = idle && !reply->isRunning();
            },
            Qt::BlockingQueuedConnection);
        return idle;
    }

    // The defaults give the rack's address as the name and leave the address empty. The password
    // is encrypted here because the signal carries it in that form.
    void Connect(const QString &name = QString::fromLatin1(RACK_HOST), const QString &address = QString(""),
                 const char *password = ADMIN_PASSWORD)
    {
        emit mBackend->connectToStageBoxRequest(name, address, cEncryption::EncryptPassword(password));
    }
    // Connected and the versions read: the page may start the update.
    void ConnectUntilReady()
    {
        // A failed ASSERT leaves just the function it stands in, so callers wrap these helpers in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        Start();
        Connect();
        ASSERT_TRUE(Pump([&] { return mLog.Has("Ready"); }, WaitLimits::ConditionMs()))
            << qPrintable(mLog.mEntries.join(' '));
    }
    // Through the uploads and the extraction.
    void UpdateUntilExtracting()
    {
        ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
        emit mBackend->updateStageBoxRequest();
        // State(7) is logged once the rack has accepted the extract request, so both uploads are
        // over by then.
        ASSERT_TRUE(Pump([&] { return mLog.Has("State(7)"); })) << qPrintable(mLog.mEntries.join(' '));
    }
    // Sets the state the fake rack answers polls with, then waits for the worker's reaction. The
    // log is searched from its last restart, so `until` must be an entry that is not there yet;
    // otherwise the wait ends before the worker has seen the new state.
    void RackReports(int state, const QString &until)
    {
        mWeb->mRackState = state;
        ASSERT_TRUE(Pump([&] { return mLog.Has(until); })) << state << " " << qPrintable(mLog.mEntries.join(' '));
    }
    // A unit as a discovery report would carry it. The address is the fake rack's whatever the
    // name; the tests here pass the address as the name too, which is the name they connected
    // with.
    sUnit Rack(const QString &name = "Rack One") const
    {
        sUnit unit;
        unit.mHostAddress = QHostAddress(QString::fromLatin1(RACK_HOST));
        unit.mUnitName = name;
        unit.mFindString = "QVT Find";
        return unit;
    }
    // Entries of the log in the order given, others between allowed.
    bool InOrder(const QStringList &expected) const
    {
        // Each search starts behind the last match. With a log of State(1), Ready, State(3),
        // asking for Ready then State(3) moves `from` to 2 and 3 and succeeds; asking for State(3)
        // then Ready starts the second search at 3 and fails. An entry asked for twice must also
        // be logged twice.
        int from = 0;
        for (const QString &entry : expected)
        {
            from = mLog.mEntries.indexOf(entry, from);
            if (from < 0)
                return false;
            ++from;
        }
        return true;
    }

    QTemporaryDir mFirmware;
    QString mArchive;
    QString mChecksum;
    std::unique_ptr<cUnitUpdatePageBackend> mBackend;
    cSignalLog mLog;
};

// A connect request first reports Version(0,0), which clears the old version before the rack's own
// "V1.9A" is read as Version(1,9).
TEST_F(cUpdateWorkerTest, ARackIsCheckedLoggedIntoStartedAndItsVersionsRead)
{
    ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
    EXPECT_TRUE(InOrder({"Version(0,0)", "Name(127.0.0.2)", "Address(127.0.0.2)", "State(1)", "Version(1,9)",
                         "Main(V1.9A)", "DSP(Version 3.4)", "Ready"}))
        << qPrintable(mLog.mEntries.join(' '));
    // The administrator's value opened the web server: the rack-side
    // service saw the start marker.
    EXPECT_TRUE(QFile::exists(cStageBoxHttpControlManager::EnabledFile()));
    EXPECT_EQ(mWeb->Count(VERSIONS), 1u);
    EXPECT_EQ(mWeb->Requests(VERSIONS).front().mMethod, QByteArray("GET"));
    // The reports reach the page's components.
    EXPECT_TRUE(Pump([&] { return mBackend->GetFirmwareComponent()->currentVersion() == "V1.9A"; }, 1000));
    // Mind the names: the component called main firmware shows the DSP text, while the plain
    // firmware component shows the one logged as Main.
    EXPECT_EQ(mBackend->GetMainFirmwareComponent()->currentVersion(), "Version 3.4");
    // The state is polled about every 100 ms, one request at a time.
    mWeb->Forget();
    PumpFor(1000);
    // A poll about every 100 ms makes some ten in this second. The lower bound leaves room for a
    // slow machine, and the upper one catches polls that overlap or come too fast.
    EXPECT_GE(mWeb->Count(STATE), 4u);
    EXPECT_LE(mWeb->Count(STATE), 12u);
}

TEST_F(cUpdateWorkerTest, AFullUpdateUploadsInstallsRebootsAndSeesTheRackAgain)
{
    // Made before the update starts, so that the traces waited for below are counted from the
    // beginning.
    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(UpdateUntilExtracting());
    const std::vector<sFakeHttpRequest> archive = mWeb->Requests(UPLOAD);
    const std::vector<sFakeHttpRequest> checksum = mWeb->Requests(UPLOAD_CHECKSUM);
    ASSERT_EQ(archive.size(), 1u);
    ASSERT_EQ(checksum.size(), 1u);
    EXPECT_EQ(archive[0].mMethod, QByteArray("POST"));
    EXPECT_EQ(archive[0].mContentType, QByteArray("data"));
    EXPECT_EQ(archive[0].mBody, ReadAll(mArchive));
    EXPECT_EQ(checksum[0].mContentType, QByteArray("data"));
    EXPECT_EQ(checksum[0].mBody, ReadAll(mChecksum));
    EXPECT_EQ(mWeb->Count(EXTRACT), 1u);
    EXPECT_TRUE(InOrder({"Ready", "State(3)", "State(7)"}));

    // The fake rack does not move on by itself, so the test plays its part: 8 brings State(9) and
    // the firmware update request, 13 brings State(14) and the DSP request, 15 brings State(11)
    // and the reboot. The worker reports a state before its request has reached the rack, hence
    // the separate waits for the counts.
    ASSERT_NO_FATAL_FAILURE(RackReports(8, "State(9)"));
    EXPECT_TRUE(Pump([&] { return mWeb->Count(UPDATE) == 1; }));
    ASSERT_NO_FATAL_FAILURE(RackReports(13, "State(14)"));
    EXPECT_TRUE(Pump([&] { return mWeb->Count(UPDATE_DSP) == 1; }));
    ASSERT_NO_FATAL_FAILURE(RackReports(15, "State(11)"));
    EXPECT_TRUE(Pump([&] { return mWeb->Count(REBOOT) == 1; }));

    // The rack leaves the network and comes back.
    const size_t versionsBefore = mWeb->Count(VERSIONS);
    // The lost report must come after the reboot is confirmed, and the found report after the loss
    // has been handled. Each trace marks that point, as the log has no entry for either.
    ASSERT_TRUE(Pump([&] { return traces.Count("VodAzuv Rebooting...") == 1; })) << "the reboot was never confirmed";
    emit mBackend->StageBoxLost(Rack("127.0.0.2"));
    ASSERT_TRUE(Pump([&] { return traces.Count("VodAzuv Update: UnitLost.") == 1; }));
    EXPECT_FALSE(mLog.Has("Complete(1)"));
    emit mBackend->StageBoxFound(Rack("127.0.0.2"));
    ASSERT_TRUE(Pump([&] { return mLog.Has("Complete(1)"); })) << qPrintable(mLog.mEntries.join(' '));
    // The state after the report is delivered on its own: wait for it.
    EXPECT_TRUE(Pump([&] { return InOrder({"State(11)", "Complete(1)", "State(0)"}); }))
        << qPrintable(mLog.mEntries.join(' '));
    // The worker asks for the new versions at once, but the page's reset on
    // success follows close behind and may abort that request before it is
    // sent: what must happen is that the worker then forgets the rack.
    EXPECT_TRUE(Pump([&] { return InOrder({"Complete(1)", "Name()"}); })) << qPrintable(mLog.mEntries.join(' '));
    // Allows for both outcomes of that race: the request for the new versions was sent, or it was
    // aborted first.
    EXPECT_LE(mWeb->Count(VERSIONS), versionsBefore + 1);
    EXPECT_FALSE(mLog.Has("State(2)"));
}

// State 2 is the rack's report of a failure. Coming while the rack extracts, it leads to a reboot,
// and Complete(0) is held back until the rack is found again.
TEST_F(cUpdateWorkerTest, AFailureBeforeTheDSPUpdateRebootsTheRackAndOneAfterDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(UpdateUntilExtracting());
    ASSERT_NO_FATAL_FAILURE(RackReports(2, "State(2)"));
    EXPECT_TRUE(Pump([&] { return mWeb->Count(REBOOT) == 1; }));
    EXPECT_FALSE(mLog.Has("Complete(0)"));
    // Seen again after the reboot: the update has failed.
    emit mBackend->StageBoxFound(Rack("127.0.0.2"));
    EXPECT_TRUE(Pump([&] { return mLog.Has("Complete(0)"); })) << qPrintable(mLog.mEntries.join(' '));
}

TEST_F(cUpdateWorkerTest, AFailureDuringTheDSPUpdateEndsAtOnceWithoutAReboot)
{
    ASSERT_NO_FATAL_FAILURE(UpdateUntilExtracting());
    ASSERT_NO_FATAL_FAILURE(RackReports(8, "State(9)"));
    ASSERT_NO_FATAL_FAILURE(RackReports(13, "State(14)"));
    // Waits for Complete(0) rather than State(2), since here the update ends without waiting for
    // the rack to return.
    ASSERT_NO_FATAL_FAILURE(RackReports(2, "Complete(0)"));
    EXPECT_TRUE(Pump([&] { return InOrder({"State(14)", "Complete(0)", "State(0)"}); }))
        << qPrintable(mLog.mEntries.join(' '));
    // A reboot request that should not come can only be shown by giving it time to arrive.
    PumpFor(500);
    EXPECT_EQ(mWeb->Count(REBOOT), 0u);
}

// Any steps before the reboot succeed; the answer "busy" alone turns the result into Complete(0).
// The count of one shows that the reboot is not asked for again.
TEST_F(cUpdateWorkerTest, ARebootNotConfirmedEndsTheUpdateFailed)
{
    mWeb->mAnswers[REBOOT] = "busy";
    ASSERT_NO_FATAL_FAILURE(UpdateUntilExtracting());
    ASSERT_NO_FATAL_FAILURE(RackReports(8, "State(9)"));
    ASSERT_NO_FATAL_FAILURE(RackReports(13, "State(14)"));
    ASSERT_NO_FATAL_FAILURE(RackReports(15, "Complete(0)"));
    EXPECT_EQ(mWeb->Count(REBOOT), 1u);
    EXPECT_TRUE(InOrder({"State(11)", "Complete(0)"}));
}

// " extracting\n" passes because the blanks around it are trimmed, while "Extracting" fails on its
// capital letter and is handled as a failed update, reboot included.
TEST_F(cUpdateWorkerTest, TheExtractAnswerIsComparedTrimmedAndCaseSensitive)
{
    struct sCase
    {
        const char *mAnswer;
        const char *mThen;
    };
    for (const sCase &c : {sCase{" extracting\n", "State(7)"}, sCase{"Extracting", "State(2)"}})
    {
        SCOPED_TRACE(c.mAnswer);
        // The framework has already run SetUp once and will run TearDown after the last case, so
        // tearing down first keeps the two in balance.
        TearDown();
        SetUp();
        mWeb->mAnswers[EXTRACT] = c.mAnswer;
        ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
        emit mBackend->updateStageBoxRequest();
        EXPECT_TRUE(Pump([&] { return mLog.Has(c.mThen); })) << qPrintable(mLog.mEntries.join(' '));
        // A failed extract asks for the reboot after it reports the state.
        const bool failed = mLog.Has("State(2)");
        // For the accepted answer this holds at once, with no reboot counted; for the refused one
        // it waits until the reboot request has arrived.
        EXPECT_TRUE(Pump([&] { return (mWeb->Count(REBOOT) == 1) == failed; }));
        EXPECT_EQ(failed, mWeb->Count(REBOOT) == 1);
    }
}

TEST_F(cUpdateWorkerTest, FirmwareFilesThatCannotBeTrustedAreNeverSent)
{
    struct sCase
    {
        const char *mName;
        std::function<void()> mSpoil;
    };
    // Each case spoils one thing. The wrong checksum still has the form of an MD5 line, 32
    // hexadecimal digits and a name, so its value is what must be refused.
    const std::vector<sCase> cases = {
        {"no archive", [this] { QFile::remove(mArchive); }},
        {"no checksum file", [this] { QFile::remove(mChecksum); }},
        {"another archive's checksum",
         [this] { WriteFileIn(mFirmware, "Firmware.tar.xz.md5", QByteArray(32, 'b') + "  x\n"); }},
        {"an archive that climbs out",
         [this] {
             // The checksum is written again to match the new archive, so the refusal has to come
             // from the path that leaves the target directory.
             WriteArchive(mArchive, {{"../../etc/escaped", "x"}});
             WriteChecksum(mArchive);
         }},
        {"not an archive",
         [this] {
             // Here too the checksum matches, which leaves the content, no archive at all, as the
             // reason to refuse.
             WriteFileIn(mFirmware, "Firmware.tar.xz", "plain text");
             WriteChecksum(mArchive);
         }},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        c.mSpoil();
        // The rack still becomes ready with spoilt files: they are judged when the update is asked
        // for, not when the back end is made or connects.
        ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
        emit mBackend->updateStageBoxRequest();
        ASSERT_TRUE(Pump([&] { return mLog.Has("FilesRefused"); })) << qPrintable(mLog.mEntries.join(' '));
        // Polling stopped with it: once the last poll is answered, none follows.
        ASSERT_TRUE(Pump([&] { return NoRequestRunning(); }));
        // Counted after the last reply is in; a poll still under way could otherwise reach the
        // count later and look like a new one.
        const size_t polls = mWeb->Count(STATE);
        PumpFor(500);
        EXPECT_EQ(mWeb->Count(STATE), polls);
        EXPECT_EQ(mWeb->Count(UPLOAD), 0u);
        EXPECT_EQ(mWeb->Count(UPLOAD_CHECKSUM), 0u);
    }
}

TEST_F(cUpdateWorkerTest, ARackThatDoesNotAnswerIsNotFoundAfterTheCheckTimeOut)
{
    // Listening on port 0 yields a free port, and closing it again leaves a port where connections
    // are refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QString::fromLatin1(RACK_HOST)), 0));
    const quint16 port = closed.serverPort();
    closed.close();
    cUpdaterEndpoint::SetMessagePort(port);
    Start();
    mLog.Restart();
    Connect();
    ASSERT_TRUE(Pump([&] { return mLog.Has("NotFound"); }, WaitLimits::ConditionMs()));
    // The refusal comes back at once, yet the worker reports the rack as not found only when the
    // check's time is up. The log was restarted just before the connect request to time this.
    EXPECT_GE(mLog.TimeOf("NotFound"), 800);
    EXPECT_EQ(mWeb->Count(VERSIONS), 0u);
}

// A wrong password does not end the attempt: Authenticated(0) comes first, and NotFound follows
// when the connect time-out expires. Until then no versions are asked for and the web server's
// start marker is not written.
TEST_F(cUpdateWorkerTest, ARefusedPasswordIsReportedAndTheAttemptEndsAtTheConnectTimeOut)
{
    Start();
    mLog.Restart();
    Connect(QString::fromLatin1(RACK_HOST), QString(""), "wrong password");
    ASSERT_TRUE(Pump([&] { return mLog.Has("Authenticated(0)"); }));
    EXPECT_FALSE(mLog.Has("NotFound"));
    ASSERT_TRUE(Pump([&] { return mLog.Has("NotFound"); }, WaitLimits::ConditionMs()));
    EXPECT_GE(mLog.TimeOf("NotFound"), 9000);
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::EnabledFile()));
    EXPECT_EQ(mWeb->Count(VERSIONS), 0u);
}

TEST_F(cUpdateWorkerTest, TheNameOrTheAddressSaysWhereTheRackIs)
{
    Start();
    // A name that is no address, without an address: nothing to check.
    Connect("Rack One", QString());
    // The limit of 500 ms lies below the 800 ms that a check of a silent rack takes at least, so
    // this shows that no check was started.
    ASSERT_TRUE(Pump([&] { return mLog.Has("NotFound"); }, 500));
    // An address as the name wins over the address given.
    mLog.Restart();
    Connect(QString::fromLatin1(RACK_HOST), "127.0.0.9");
    ASSERT_TRUE(Pump([&] { return mLog.Has("Ready"); }, WaitLimits::ConditionMs()))
        << qPrintable(mLog.mEntries.join(' '));
    EXPECT_TRUE(mLog.Has("Address(127.0.0.2)"));
    EXPECT_FALSE(mLog.Has("Address(127.0.0.9)"));
}

// During an update a connect request must not move the worker to another rack. The single entry
// Version(0,0) shows that neither name nor address changed, and the step to State(9) that the
// running update goes on with the first rack.
TEST_F(cUpdateWorkerTest, ANewTargetDuringAnUpdateOnlyReplacesThePassword)
{
    ASSERT_NO_FATAL_FAILURE(UpdateUntilExtracting());
    mLog.Restart();
    Connect("Rack Two", "127.0.0.3");
    ASSERT_TRUE(Pump([&] { return mLog.Has("Version(0,0)"); }));
    PumpFor(300);
    EXPECT_EQ(mLog.mEntries, QStringList{"Version(0,0)"});
    ASSERT_NO_FATAL_FAILURE(RackReports(8, "State(9)"));
}

TEST_F(cUpdateWorkerTest, AResetDuringTheVersionWaitForgetsTheLateVersions)
{
    mWeb->mDelayMs[VERSIONS] = 600;
    Start();
    Connect();
    ASSERT_TRUE(Pump([&] { return mWeb->Count(VERSIONS) == 1; }, WaitLimits::ConditionMs()));
    // Sent once the rack has counted the request but while its answer is still held back, so the
    // reset falls inside the wait. The 1800 ms that follow are three times the delay, long enough
    // for the late answer to arrive and be ignored.
    emit mBackend->resetStageBoxQueryRequest();
    PumpFor(1800);
    EXPECT_FALSE(mLog.Has("Ready")) << qPrintable(mLog.mEntries.join(' '));
    EXPECT_FALSE(mLog.Has("Version(1,9)"));
    EXPECT_FALSE(mLog.Has("VersionsFailed"));
}

TEST_F(cUpdateWorkerTest, AStalledRackGetsOneStateRequestAtATime)
{
    ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
    mWeb->mDelayMs[STATE] = 1500;
    // A request that came before the delay was answered at once: the one
    // after it is held.
    const size_t before = mWeb->Count(STATE);
    ASSERT_TRUE(Pump([&] { return mWeb->Count(STATE) > before; }));
    mWeb->Forget();
    // The window is shorter than the 1500 ms delay, so the held request blocks the next for nearly
    // all of it. Polls sent every 100 ms regardless of the answer would come to about twelve.
    PumpFor(1200);
    EXPECT_LE(mWeb->Count(STATE), 1u);
}

TEST_F(cUpdateWorkerTest, AnOversizedVersionsReplyIsAFailedRead)
{
    // The body is well-formed JSON with both fields, so its size of over 100 KB is what makes the
    // read fail. An update asked for afterwards is turned down with NotReady.
    mWeb->mAnswers[VERSIONS] =
        R"({"Firmware Version": "V1.9A", "DSP Firmware Version": ")" + QByteArray(100 * 1024, 'x') + "\"}";
    Start();
    Connect();
    ASSERT_TRUE(Pump([&] { return mLog.Has("VersionsFailed"); }, WaitLimits::ConditionMs()))
        << qPrintable(mLog.mEntries.join(' '));
    EXPECT_FALSE(mLog.Has("Ready"));
    emit mBackend->updateStageBoxRequest();
    EXPECT_TRUE(Pump([&] { return mLog.Has("NotReady"); }));
}

TEST_F(cUpdateWorkerTest, ARackLostWhileReadyIsCheckedAndThePageResetWhenItIsGone)
{
    ASSERT_NO_FATAL_FAILURE(ConnectUntilReady());
    // Still answering: a lost report alone changes nothing.
    emit mBackend->StageBoxLost(Rack("127.0.0.2"));
    // Long enough for the check that the lost report starts to run out, had the rack not answered
    // it.
    PumpFor(1500);
    EXPECT_FALSE(mLog.Has("UIReset"));
    // Gone from its message port too.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QString::fromLatin1(RACK_HOST)), 0));
    // Just the message port goes dead; the fake web server still answers. The reset therefore
    // shows that the check of the message port decides whether the rack is gone.
    cUpdaterEndpoint::SetMessagePort(closed.serverPort());
    closed.close();
    emit mBackend->StageBoxLost(Rack("127.0.0.2"));
    ASSERT_TRUE(Pump([&] { return mLog.Has("UIReset"); }, WaitLimits::ConditionMs()))
        << qPrintable(mLog.mEntries.join(' '));
    ASSERT_TRUE(Pump([&] { return NoRequestRunning(); }));
    const size_t polls = mWeb->Count(STATE);
    PumpFor(500);
    EXPECT_EQ(mWeb->Count(STATE), polls);
}

TEST(EditorStageBoxQueryWorkerReaders, VersionTextsAndStateReplies)
{
    // The minor version is the single digit after the dot, so "V1.10" reads as 1 and 1, and the
    // third part of "V2.0.3" is dropped. A part that is missing or no digit reads as -1.
    const std::vector<std::tuple<QString, int, int>> versions = {{"V1.9A", 1, 9},  {"V2.0.3", 2, 0}, {"V1.10", 1, 1},
                                                                 {"Vx.y", -1, -1}, {"V1", 1, -1},    {"", -1, -1}};
    for (const auto &[text, major, minor] : versions)
    {
        // Started at 0 so that an expected -1 has to be written by the reader.
        int readMajor = 0;
        int readMinor = 0;
        ReadFirmwareVersion(text, readMajor, readMinor);
        EXPECT_EQ(readMajor, major) << qPrintable(text);
        EXPECT_EQ(readMinor, minor) << qPrintable(text);
    }
    // Only a JSON number under the expected key counts. The text "8", another key, an array and a
    // body that is not JSON all read as 0.
    const std::vector<std::pair<QByteArray, int>> states = {{R"({"Firmware Update Progress": 8})", 8},
                                                            {R"({"Firmware Update Progress": "8"})", 0},
                                                            {R"({"Other": 8})", 0},
                                                            {"not json", 0},
                                                            {R"([8])", 0}};
    for (const auto &[body, state] : states)
        EXPECT_EQ(ReadStateReply(body), state) << body.constData();
}
} // namespace EditorStageBoxQueryWorkerTest
