/*
 * Runs the control client against the manager and web server of the fake rack and checks the
 * signals it emits, their order and their timing. Each test makes the client, has it find the
 * manager, usually authenticates, and then pumps events until the expected entry stands in the
 * log. The log stores every watched signal as text with its time, so a test can compare the whole
 * sequence or measure a delay. Time limits sit a little below the client's nominal delays to allow
 * for timer tolerance, and waits for silence run longer than the delay concerned.
 */
#include "Updater/Common/StageBoxHttpControlClient.h"

#include "Support/FakeUpdateRack.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

namespace StageBoxHttpControlClientTest
{
class cHttpControlClientTest : public cFakeUpdateRackTest
{
protected:
    // The client goes first, under the lock, while the rack it is linked to still exists; the base
    // fixture then removes the rack.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        cFakeUpdateRackTest::TearDown();
    }

    // Signals are watched before any request is made, so none is missed. A bool is written as 1 or
    // 0, which gives the "Found(1)" and "Running(0)" the tests look for.
    void Make(const QString &host = QString::fromLatin1(RACK_HOST))
    {
        cSyscallPollLocker lock;
        mClient = MakeNetObject<cStageBoxHttpControlClient>(HttpControlProtocol::CLIENT_NAME,
                                                            host + "/" + HttpControlProtocol::MANAGER_NAME);
        cStageBoxHttpControlClient *client = mClient.get();
        mLog.Watch(client, &cStageBoxHttpControlClient::VodAzuvHttpControlServerFound,
                   [](bool found) { return QString("Found(%1)").arg(found); });
        mLog.Watch(client, &cStageBoxHttpControlClient::AuthenticationResult,
                   [](bool accepted) { return QString("Authenticated(%1)").arg(accepted); });
        mLog.Watch(client, &cStageBoxHttpControlClient::ServerRunning,
                   [](bool running) { return QString("Running(%1)").arg(running); });
        mLog.Watch(client, &cStageBoxHttpControlClient::StartServerFailed, [] { return QString("StartFailed"); });
    }
    // Found and logged in with the administrator's value.
    void FindAndAuthenticate()
    {
        mClient->FindHttpControlObject();
        // A failed ASSERT leaves only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_TRUE(Pump([&] { return mLog.Has("Found(1)"); }));
        mClient->AuthenticateUser(cEncryption::EncryptPassword(ADMIN_PASSWORD));
        ASSERT_TRUE(Pump([&] { return mLog.Has("Authenticated(1)"); }));
    }

    tNetObjectPtr<cStageBoxHttpControlClient> mClient;
    // Declared after the client and so destroyed before it, but TearDown has already deleted the
    // client by then.
    cSignalLog mLog;
};

TEST_F(cHttpControlClientTest, AFoundManagerIsLinkedForBothValuesThenReported)
{
    Make();
    mClient->FindHttpControlObject();
    ASSERT_TRUE(Pump([&] { return mLog.Has("Found(1)"); }));
    // The links may arrive after the signal, so they are waited for. One entry in each inform list
    // also shows that neither value was linked twice.
    EXPECT_TRUE(Pump([&] {
        cSyscallPollLocker lock;
        return mManager->GetNumberOfInformListItems(HttpControlProtocol::P_SERVER_CONTROL_DISABLED) == 1 &&
               mManager->GetNumberOfInformListItems(HttpControlProtocol::P_SERVER_RUNNING) == 1;
    }));
    EXPECT_TRUE(mClient->IsFound());
    // The find timer was stopped: no late "not found" follows.
    PumpFor(2500);
    EXPECT_EQ(mLog.mEntries, QStringList{"Found(1)"});
    // Asked again, it answers at once.
    mClient->FindHttpControlObject();
    // Half a second is well under the two-second find timeout, so the second answer cannot come
    // from waiting that out.
    EXPECT_TRUE(Pump([&] { return mLog.Count("Found(1)") == 2; }, 500));
}

TEST_F(cHttpControlClientTest, AManagerNotFoundInTwoSecondsIsReportedMissing)
{
    {
        cSyscallPollLocker lock;
        // Removed before the client exists, so there is nothing to find and only the timeout can
        // produce an entry.
        mManager.reset();
    }
    Make();
    mClient->FindHttpControlObject();
    ASSERT_TRUE(Pump([&] { return mLog.Has("Found(0)"); }, WaitLimits::ConditionMs()));
    // The nominal wait is two seconds; 1800 leaves 200 ms of tolerance while still catching a
    // report made at once.
    EXPECT_GE(mLog.TimeOf("Found(0)"), 1800);
    EXPECT_FALSE(mLog.Has("Found(1)"));
    EXPECT_FALSE(mClient->IsFound());
}

TEST_F(cHttpControlClientTest, TheAdministratorsValueIsAcceptedAndAnotherRefused)
{
    Make();
    mClient->FindHttpControlObject();
    ASSERT_TRUE(Pump([&] { return mLog.Has("Found(1)"); }));
    mClient->AuthenticateUser(cEncryption::EncryptPassword("not the password"));
    ASSERT_TRUE(Pump([&] { return mLog.Has("Authenticated(0)"); }));
    EXPECT_FALSE(mClient->IsAuthenticated());
    // Without an accepted value the client reports the failure itself. The 300 ms that follow give
    // a request sent by mistake the time to create the enabled file.
    mClient->StartServer();
    ASSERT_TRUE(Pump([&] { return mLog.Has("StartFailed"); }));
    PumpFor(300);
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::EnabledFile()));

    mClient->AuthenticateUser(cEncryption::EncryptPassword(ADMIN_PASSWORD));
    ASSERT_TRUE(Pump([&] { return mLog.Has("Authenticated(1)"); }));
    EXPECT_TRUE(mClient->IsAuthenticated());
}

TEST_F(cHttpControlClientTest, AnAnswerFromAnotherObjectIsNotTheAuthentication)
{
    Make();
    mClient->FindHttpControlObject();
    ASSERT_TRUE(Pump([&] { return mLog.Has("Found(1)"); }));
    // Declared outside the lock's scope because its handle is needed as the sender later on.
    std::unique_ptr<cListener> impostor;
    {
        cSyscallPollLocker lock;
        impostor = std::make_unique<cListener>("Impostor");
    }
    // Awaiting an answer from a manager that has gone quiet.
    mServiceStartsServer = false;
    {
        cSyscallPollLocker lock;
        // With the manager gone, the forged M_REPLY_OK is the only answer that can reach the
        // client, so an acceptance could come from nowhere else.
        mManager.reset();
    }
    mClient->AuthenticateUser(1234);
    SyscallSendMessage(
        MakeCoreMessage(LOCAL_CONNECTION_ID, mClient->GetHandle(), impostor->GetHandle(), M_REPLY_OK, {}));
    PumpFor(500);
    EXPECT_FALSE(mLog.Has("Authenticated(1)"));
    EXPECT_FALSE(mClient->IsAuthenticated());
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held: locals are destroyed in reverse order, so the lock
    // would otherwise be released before the listener is deleted.
    impostor.reset();
}

TEST_F(cHttpControlClientTest, RunningIsBelievedAfterTwoAndAHalfSecondsAndStoppedAtOnce)
{
    Make();
    FindAndAuthenticate();
    // Restarting the log drops the earlier entries and sets its clock back, so TimeOf counts from
    // the start request.
    mLog.Restart();
    mClient->StartServer();
    ASSERT_TRUE(Pump([&] { return mLog.Has("Running(1)"); }, WaitLimits::ConditionMs()));
    EXPECT_GE(mLog.TimeOf("Running(1)"), 2400);

    mLog.Restart();
    QFile::remove(cStageBoxHttpControlManager::EnabledFile());
    ASSERT_TRUE(Pump([&] { return mLog.Has("Running(0)"); }, 2000));
    // A stop has to arrive well within the 2.5 seconds a start is held back, which shows that the
    // delay applies in one direction only.
    EXPECT_LT(mLog.TimeOf("Running(0)"), 1500);

    // A start that stops again within the delay is never reported running.
    mLog.Restart();
    cStageBoxHttpControlManager::Touch(cStageBoxHttpControlManager::EnabledFile());
    // 800 ms is enough for the marker to be noticed but short of the 2.5 seconds. The 3500 ms
    // after the removal outlast the delay, so a report still pending would show up. The stop is
    // logged even though no start was.
    PumpFor(800);
    QFile::remove(cStageBoxHttpControlManager::EnabledFile());
    PumpFor(3500);
    EXPECT_EQ(mLog.mEntries, QStringList{"Running(0)"});
}

TEST_F(cHttpControlClientTest, AfterAStartRequestTheWebServerIsAskedEveryTwoSeconds)
{
    Make();
    FindAndAuthenticate();
    // Finding and authenticating alone must not cause a web request; the checks begin with the
    // start request.
    EXPECT_EQ(mWeb->Count("/"), 0u);
    mClient->StartServer();
    ASSERT_TRUE(Pump([&] { return mWeb->Count("/") >= 2; }, WaitLimits::ConditionMs()));
    const std::vector<sFakeHttpRequest> checks = mWeb->Requests("/");
    EXPECT_EQ(checks[0].mMethod, QByteArray("HEAD"));
    // Two checks are nominally 2000 ms apart; 1500 tolerates a late first one but not requests
    // sent back to back.
    EXPECT_GE(checks[1].mAtMs - checks[0].mAtMs, 1500);
    EXPECT_TRUE(Pump([&] { return mClient->GetServerResponding(); }, 1000));
}

TEST_F(cHttpControlClientTest, AnyMethodAndPayloadFromAnotherObjectChangesNothing)
{
    Make();
    // Seven methods with two payloads make 14 messages, all sent before the client has looked for
    // a manager. The bytes 0xA5 are non-zero, so a value wrongly believed would read as true.
    for (UWORD method :
         {UWORD(M_REPLY_OK), UWORD(M_REPLY_FAIL), UWORD(0x00FF), HttpControlProtocol::P_SERVER_CONTROL_DISABLED,
          HttpControlProtocol::P_SERVER_RUNNING, HttpControlProtocol::M_AUTHENTICATE, UWORD(0xFFFF)})
        for (const std::vector<UBYTE> &payload : {std::vector<UBYTE>{}, std::vector<UBYTE>(300, 0xA5)})
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mClient->GetHandle(), 0x0042, method, payload));
    // Values from anyone but the manager it found say nothing about the rack.
    PumpFor(3000);
    EXPECT_FALSE(mClient->GetServerControlDisabled());
    EXPECT_FALSE(mClient->GetServerRunning());
    EXPECT_TRUE(mLog.mEntries.isEmpty()) << qPrintable(mLog.mEntries.join(' '));
    EXPECT_FALSE(mClient->IsFound());
    // Still able to find the manager afterwards.
    mClient->FindHttpControlObject();
    EXPECT_TRUE(Pump([&] { return mLog.Has("Found(1)"); }));
}
} // namespace StageBoxHttpControlClientTest
