/*
 * Drives the real manager through messages and marker files, with a recording command runner in
 * place of real processes and a temporary folder as the updater's home. Two listeners act as
 * clients: one is linked to the manager's two parameters and collects the informed values, the
 * other serves as a second sender on the same connection. Make must come before Link and Send,
 * since both need the manager and the listeners. Start and stop requests get no reply, so the
 * tests judge them by the files that appear.
 */
#include "Updater/Common/StageBoxHttpControlManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "Updater/Common/UpdaterEndpoint.h"
#include "Support/CoreHarness.h"
#include "Support/RecordingCommandRunner.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace StageBoxHttpControlManagerTest
{
constexpr ULONG PASSWORD_VALUE = 0x12345678;

// The user byte comes first, then the value with its highest byte first: user 0 with
// PASSWORD_VALUE gives 0x00, 0x12, 0x34, 0x56, 0x78.
std::vector<UBYTE> Credentials(UBYTE user, ULONG value)
{
    return {user, UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

class cHttpControlManagerTest : public testing::Test
{
protected:
    // The folder belongs to the fixture object, so calling SetUp again within a test reuses it
    // along with the files left there.
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        cUpdaterEndpoint::SetHomeFolder(mHome.path());
    }
    // Also called by hand in the middle of a test. Resetting pointers that are already null does
    // nothing, so the framework's own call afterwards is harmless.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mListener.reset();
            mOther.reset();
        }
        cUpdaterEndpoint::RestoreDefaults();
    }

    void Make(bool disabled)
    {
        cSyscallPollLocker lock;
        // The callback reads mAdmin each time it is asked, so a test can change the profile
        // without making a new manager. It captures the fixture, which therefore has to outlive
        // the manager.
        mManager = MakeNetObject<cStageBoxHttpControlManager>(HttpControlProtocol::MANAGER_NAME, disabled,
                                                              [this] { return mAdmin; });
        mListener = std::make_unique<cListener>("Http Control Listener");
        mOther = std::make_unique<cListener>("Another Listener");
    }
    void Link()
    {
        cSyscallPollLocker lock;
        // Each parameter is linked to the same number on the listener, which is why Values can
        // filter by the manager's own constants.
        for (UWORD parameter : {HttpControlProtocol::P_SERVER_CONTROL_DISABLED, HttpControlProtocol::P_SERVER_RUNNING})
            ASSERT_TRUE(RequestParameterLink(HttpControlProtocol::MANAGER_NAME, parameter, "Http Control Listener",
                                             parameter, true, false));
    }
    // Sends from `from` to the manager; the answer's method, or 0 for none.
    UWORD Send(cListener &from, UWORD method, const std::vector<UBYTE> &payload)
    {
        // Clearing first means that an old reply cannot be taken for the new one. It also wipes
        // the informed values collected so far, so a test that counts values on mListener has to
        // send from mOther.
        from.Clear();
        EXPECT_TRUE(cCoreRunner::Post(mManager->GetHandle(), method, payload, from.GetHandle()));
        const std::vector<sReceived> received = from.Received();
        // The last message counts, and 0 stands for silence, as after a start or stop request.
        return received.empty() ? 0 : received.back().mMethod;
    }
    // Runs the event loop (the watcher's signals) until the condition holds.
    static bool PumpUntil(const std::function<bool()> &condition, int timeoutMs = WaitLimits::ConditionMs())
    {
        return WaitFor(
            [&] {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                // The condition is only evaluated once the core has settled, so it does not see
                // messages half delivered.
                return cCoreRunner::Settle() && condition();
            },
            timeoutMs);
    }
    std::vector<UBYTE> Values(UWORD method)
    {
        std::vector<UBYTE> values;
        // A payload that is not exactly one byte becomes 0xEE, so a wrong length fails the
        // comparison instead of passing as a 0 or 1.
        for (const sReceived &r : mListener->ReceivedWithMethod(method))
            values.push_back(r.mPayload.size() == 1 ? r.mPayload[0] : 0xEE);
        return values;
    }

    QTemporaryDir mHome;
    cRecordingCommandRunner mRunner;
    cCoreRunner mCore;
    // Declared before the manager and so destroyed after it, as the manager's callback reads it.
    sAdminProfileValue mAdmin{true, PASSWORD_VALUE};
    tNetObjectPtr<cStageBoxHttpControlManager> mManager;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cListener> mOther;
};

TEST_F(cHttpControlManagerTest, ASyncedListenerGetsEachValueAsOneByteAtOnce)
{
    for (int httpdRuns : {0, 1})
    {
        SCOPED_TRACE(httpdRuns);
        // An exit code of 0 means that the process was found, so httpdRuns 1 answers 0 and the
        // informed value is 1; the other pass answers 1 and informs 0.
        mRunner.mAnswerExitCode = httpdRuns ? 0 : 1;
        Make(false);
        Link();
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_CONTROL_DISABLED), std::vector<UBYTE>{0});
        EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_RUNNING), std::vector<UBYTE>{UBYTE(httpdRuns)});
        // Each pass needs a new manager and listener, otherwise the second would add to the values
        // of the first.
        TearDown();
        SetUp();
    }
    // The running state came from asking for the process by name, no shell.
    ASSERT_FALSE(mRunner.Runs().empty());
    EXPECT_EQ(mRunner.Runs().front().mCommand.mProgram, "pidof");
    EXPECT_EQ(mRunner.Runs().front().mCommand.mArguments, QStringList{"httpd"});
    EXPECT_FALSE(mRunner.Runs().front().mElevated);
}

TEST_F(cHttpControlManagerTest, OnlyTheActiveAdministratorsValueIsAccepted)
{
    // Each case changes one thing from the accepted one: the user, the value, the active flag or
    // the length. The four-byte payload is a correct beginning with the last byte 0x78 left out.
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mPayload;
        bool mActive;
        UWORD mAnswer;
    };
    const std::vector<sCase> cases = {
        {"administrator, right value", Credentials(0, PASSWORD_VALUE), true, M_REPLY_OK},
        {"another user, right value", Credentials(1, PASSWORD_VALUE), true, M_REPLY_FAIL},
        {"administrator, wrong value", Credentials(0, PASSWORD_VALUE + 1), true, M_REPLY_FAIL},
        {"inactive administrator", Credentials(0, PASSWORD_VALUE), false, M_REPLY_FAIL},
        {"four bytes", {0, 0x12, 0x34, 0x56}, true, M_REPLY_FAIL},
        {"no payload", {}, true, M_REPLY_FAIL},
    };
    Make(false);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mAdmin.mActive = c.mActive;
        EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, c.mPayload), c.mAnswer);
        // A refusal never counts against later cases: one success in between.
        mAdmin.mActive = true;
        // Five cases are refused, enough to reach the lock-out if they added up. The success comes
        // from the other listener, so the count is shared by the senders on a connection and
        // cleared by either of them.
        EXPECT_EQ(Send(*mOther, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, PASSWORD_VALUE)), M_REPLY_OK);
    }
}

TEST_F(cHttpControlManagerTest, OnlyAnAuthenticatedSenderHasTheServerStarted)
{
    Make(false);
    const QString start = cStageBoxHttpControlManager::StartFile();
    // The answer is 0 for a request that is obeyed as well as for one that is ignored; only the
    // start file tells them apart.
    EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_START_SERVER, {}), 0);
    EXPECT_FALSE(QFile::exists(start));

    ASSERT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, PASSWORD_VALUE)), M_REPLY_OK);
    // Another object on the same link is not the one that authenticated.
    EXPECT_EQ(Send(*mOther, HttpControlProtocol::M_START_SERVER, {}), 0);
    EXPECT_FALSE(QFile::exists(start));
    EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_START_SERVER, {}), 0);
    EXPECT_TRUE(QFile::exists(start));
    EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_STOP_SERVER, {}), 0);
    EXPECT_TRUE(QFile::exists(cStageBoxHttpControlManager::StopFile()));

    // A refused attempt forgets the earlier acceptance.
    QFile::remove(start);
    ASSERT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, 1)), M_REPLY_FAIL);
    Send(*mListener, HttpControlProtocol::M_START_SERVER, {});
    EXPECT_FALSE(QFile::exists(start));
}

TEST_F(cHttpControlManagerTest, FiveRefusalsLockTheConnectionOutEvenForTheRightValue)
{
    Make(false);
    // Sends the values 0, 1, 2 and so on, none of which is PASSWORD_VALUE, with no success in
    // between to clear the count.
    for (int i = 0; i < cStageBoxHttpControlManager::MAX_REFUSED_ATTEMPTS; ++i)
        ASSERT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, ULONG(i))), M_REPLY_FAIL);
    // The right value gets the same refusal as a wrong one, and the start request after it has no
    // effect either.
    EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, PASSWORD_VALUE)), M_REPLY_FAIL);
    Send(*mListener, HttpControlProtocol::M_START_SERVER, {});
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::StartFile()));
}

TEST_F(cHttpControlManagerTest, TheEnabledMarkerIsInformedAsTheRunningState)
{
    // The process query answers "not found", so the first value is 0 and a later 1 can only come
    // from the marker file.
    mRunner.mAnswerExitCode = 1;
    Make(false);
    Link();
    // Each change waits for its own inform before the next is made; creating and removing the file
    // in quick succession could otherwise be seen as no change.
    ASSERT_TRUE(PumpUntil([&] { return Values(HttpControlProtocol::P_SERVER_RUNNING).size() == 1; }));
    const QString enabled = cStageBoxHttpControlManager::EnabledFile();
    ASSERT_TRUE(cStageBoxHttpControlManager::Touch(enabled));
    EXPECT_TRUE(PumpUntil([&] { return Values(HttpControlProtocol::P_SERVER_RUNNING).size() == 2; }));
    ASSERT_TRUE(QFile::remove(enabled));
    EXPECT_TRUE(PumpUntil([&] { return Values(HttpControlProtocol::P_SERVER_RUNNING).size() == 3; }));
    EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_RUNNING), std::vector<UBYTE>({0, 1, 0}));
    // Another file of the folder changes nothing.
    cStageBoxHttpControlManager::Touch(mHome.filePath("unrelated"));
    // The condition never holds, so this simply runs the event loop for 300 ms, long enough for an
    // unwanted inform to arrive.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_RUNNING).size(), 3u);
}

TEST_F(cHttpControlManagerTest, WithServerControlDisabledNothingIsWatchedOrCreated)
{
    Make(true);
    Link();
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_CONTROL_DISABLED), std::vector<UBYTE>{1});
    // Authentication still succeeds here, so the missing files below are due to the disabled
    // setting and not to a refused sender.
    ASSERT_EQ(Send(*mOther, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, PASSWORD_VALUE)), M_REPLY_OK);
    Send(*mOther, HttpControlProtocol::M_START_SERVER, {});
    Send(*mOther, HttpControlProtocol::M_STOP_SERVER, {});
    cStageBoxHttpControlManager::Touch(cStageBoxHttpControlManager::EnabledFile());
    PumpUntil([] { return false; }, 300);
    // The single value is the one received on linking. The requests went out from mOther, as
    // sending from mListener would have cleared it.
    EXPECT_EQ(Values(HttpControlProtocol::P_SERVER_RUNNING).size(), 1u);
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::StartFile()));
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::StopFile()));
}

TEST_F(cHttpControlManagerTest, AnyMethodAndPayloadIsSurvived)
{
    Make(false);
    // Eight methods with three payloads make 24 messages, with lengths of 0, 1 and 300 bytes
    // around the five that credentials take. Only the M_AUTHENTICATE ones count as refused
    // attempts.
    for (UWORD method : {UWORD(0x0000), UWORD(0x0005), UWORD(0x00FF), HttpControlProtocol::P_SERVER_CONTROL_DISABLED,
                         HttpControlProtocol::P_SERVER_RUNNING, HttpControlProtocol::M_AUTHENTICATE,
                         UWORD(HttpControlProtocol::M_AUTHENTICATE + 1), UWORD(0xFFFF)})
        for (const std::vector<UBYTE> &payload :
             {std::vector<UBYTE>{}, std::vector<UBYTE>{0xFF}, std::vector<UBYTE>(300, 0xA5)})
            Send(*mListener, method, payload);
    // Three refusals so far: still below the lock-out.
    EXPECT_EQ(Send(*mListener, HttpControlProtocol::M_AUTHENTICATE, Credentials(0, PASSWORD_VALUE)), M_REPLY_OK);
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::StartFile()));
}
} // namespace StageBoxHttpControlManagerTest
