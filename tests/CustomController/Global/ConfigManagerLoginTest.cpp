// Logging in and the requests that need a login: credentials are Base64
// Keccak-512 digests of a profile's name and password text; only active
// profiles log in; a connection that keeps guessing is shut out for a while.
#include "ConfigManagerFixture.h"

namespace ConfigManagerLoginTestDetail
{
using namespace ConfigManagerFixtureDetail;

using ConfigManagerLogin = cConfigManagerTest;

// Each payload is sent as a login, followed by a request for the full configuration. Both must
// give the same answer, which shows that a refused login opens nothing and an accepted one takes
// effect at once.
TEST_F(ConfigManagerLogin, OnlyTheCredentialsOfAnActiveProfileLogIn)
{
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mPayload;
        UWORD mAnswer;
    } cases[] = {
        {"administrator", Login("Admin", "1569401093"), M_REPLY_OK},
        {"second profile", Login("Ann", "77"), M_REPLY_OK},
        {"wrong password", Login("Admin", "1569401094"), M_REPLY_FAIL},
        {"inactive profile", Login("Bob", "88"), M_REPLY_FAIL},
        {"plain texts", Text("Admin") + Text("1569401093"), M_REPLY_FAIL},
        {"name case differs", Login("admin", "1569401093"), M_REPLY_FAIL},
        {"password not ended", Text(Credential("Admin")) + Bytes(Credential("1569401093")), M_REPLY_FAIL},
        {"one string only", Text(Credential("Admin")), M_REPLY_FAIL},
        {"empty", {}, M_REPLY_FAIL},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A new connection for each case, so that neither an earlier login nor the count of
        // refused ones carries over.
        cClientPeer &peer = Peer();
        const std::vector<sPeerMessage> answer = Ask(peer, Protocol::M_AUTHENTICATE, c.mPayload);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].mMethod, c.mAnswer);
        // A refusal gives no reason: wrong password, inactive profile and malformed payload all
        // get the same empty M_REPLY_FAIL.
        EXPECT_TRUE(answer[0].mPayload.empty());
        EXPECT_EQ(answer[0].mSource, mManager->GetHandle());
        // What a login opens: the full configuration.
        const std::vector<sPeerMessage> full = Ask(peer, Protocol::M_GET_FULL_CONFIG, {});
        ASSERT_EQ(full.size(), 1u);
        EXPECT_EQ(full[0].mMethod, c.mAnswer);
    }
}

// Keccak-512 and the standardised SHA3-512 pad their input differently, so the same text gives
// different digests. A fixed digest is needed here because the Credential helper would change
// together with a wrong algorithm choice.
TEST_F(ConfigManagerLogin, CredentialsAreKeccakNotSha3)
{
    // A profile without name and password: both credentials are the digest
    // of the empty text, written out.
    mManager->mProfiles[1] = {"", "", true};
    const std::string empty = "DqtC3kw865I1/JGs/+dGspwpqMNmt8YOTmfEZvNqQwTAD6nK+dh5drpGm8vgZxO0NfCR7ydp+xYM2rM9NnBoDg==";
    cClientPeer &peer = Peer();
    EXPECT_EQ(Ask(peer, Protocol::M_AUTHENTICATE, Text(empty) + Text(empty)).back().mMethod, M_REPLY_OK);
}

TEST_F(ConfigManagerLogin, AFailedSecondAttemptKeepsTheFirstLogin)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    // The refusal must not log the client out, as the next request shows.
    EXPECT_EQ(LogIn(peer, "Admin", "0"), M_REPLY_FAIL);
    EXPECT_EQ(Ask(peer, Protocol::M_GET_FULL_CONFIG, {}).back().mMethod, M_REPLY_OK);
    // The login is the client's (connection and handle), not the connection's.
    EXPECT_EQ(Ask(peer, Protocol::M_GET_FULL_CONFIG, {}, 1, CLIENT + 1).back().mMethod, M_REPLY_FAIL);
}

TEST_F(ConfigManagerLogin, RepeatedFailuresShutTheConnectionOutButNotOthers)
{
    cClientPeer &guesser = Peer();
    // The wrong passwords are "0", "1" and so on. Each must be refused for its own sake before the
    // limit is reached, so a failure here ends the test.
    for (int i = 0; i < cTestConfigManager::MAX_REFUSED_LOGINS; ++i)
        ASSERT_EQ(LogIn(guesser, "Admin", std::to_string(i)), M_REPLY_FAIL);
    EXPECT_EQ(LogIn(guesser), M_REPLY_FAIL) << "the right password is not even compared";
    // Uses the same client handle as the guesser, so only the connection can make the difference.
    cClientPeer &other = Peer();
    EXPECT_EQ(LogIn(other), M_REPLY_OK);
}

TEST_F(ConfigManagerLogin, RequestsThatNeedALoginAreRefusedWithout)
{
    // Puts known content in place first, so that a refused upload can be shown to have left the
    // file alone.
    ASSERT_TRUE(WriteConfig("<CustomControllerConfig/>\n"));
    cClientPeer &peer = Peer();
    EXPECT_EQ(Ask(peer, Protocol::M_GET_FULL_CONFIG, {}).back().mMethod, M_REPLY_FAIL);
    EXPECT_EQ(Ask(peer, Protocol::M_GET_RUNNER_CONFIG, {0, 0, 0}).back().mMethod, M_REPLY_FAIL);
    // An upload is refused with a status message that carries the reason, unlike the two requests
    // above, which get a bare M_REPLY_FAIL.
    const sPeerMessage status = Ask(peer, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("x")).back();
    EXPECT_EQ(status.mMethod, Protocol::CLIENT_M_STATUS);
    EXPECT_EQ(status.mPayload, Words({Protocol::STATUS_NOT_AUTHENTICATED}));
    EXPECT_EQ(ReadConfig(), "<CustomControllerConfig/>\n");
    // A leftover temporary file would mean that the upload had begun before the login was checked.
    EXPECT_FALSE(QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX));

    // Not remembered as a sync client: a later commit does not tell it.
    ASSERT_TRUE(Send(peer, Protocol::M_ADD_SYNC_CLIENT, {}));
    cClientPeer &uploader = Peer();
    ASSERT_EQ(LogIn(uploader), M_REPLY_OK);
    // Marks how far this client's messages go, so that the probe below looks only at what follows
    // the upload.
    const size_t before = peer.To(CLIENT).size();
    // Waits for two messages, the last of which reports the upload as stored.
    EXPECT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("new"), 2).back().mPayload,
              Words({Protocol::STATUS_OK}));
    EXPECT_TRUE(UntilProbe(peer, before).empty());
}

TEST_F(ConfigManagerLogin, AConnectionsEndForgetsItsLoginsRunnersAndPaths)
{
    cClientPeer &leaving = Peer();
    // Serves as the control: its entries must outlive the other connection, although both use the
    // same client handle.
    cClientPeer &staying = Peer();
    for (cClientPeer *peer : {&leaving, &staying})
    {
        ASSERT_EQ(LogIn(*peer), M_REPLY_OK);
        ASSERT_EQ(Ask(*peer, Protocol::M_GET_RUNNER_CONFIG, {0, 0, 0}).back().mMethod, M_REPLY_OK);
        // Asking for a path's parameters also registers the client for changes to it, which is why
        // two entries are expected in the list below.
        ASSERT_EQ(Ask(*peer, Protocol::M_REQUEST_NAME_PARAM, Words({0, 7}) + Text("mute/ip/1")).size(), 1u);
    }
    UWORD leavingId = 0, stayingId = 0;
    {
        // The manager's lists are read under the poll lock, because the service may change them
        // while it handles network messages.
        cSyscallPollLocker lock;
        ASSERT_EQ(mManager->GetRunnerInformList().size(), 2u);
        // The leaving client asked first, so its entry is at the front and the staying one's at
        // the back.
        leavingId = mManager->GetRunnerInformList().front().mConnectionId;
        stayingId = mManager->GetRunnerInformList().back().mConnectionId;
        ASSERT_NE(leavingId, stayingId);
        EXPECT_EQ(mManager->GetParamChangeInformList().size(), 2u);
    }
    leaving.Close();
    // The lock is taken anew for each try and released in between; holding it throughout would
    // keep the service from handling the closed connection.
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return mManager->GetRunnerInformList().size() == 1;
    }));
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetRunnerInformList().front().mConnectionId, stayingId);
    // Asks about the same handle on both connections, so the login must have been dropped by
    // connection id.
    EXPECT_FALSE(mManager->Authenticated(leavingId, CLIENT));
    EXPECT_TRUE(mManager->Authenticated(stayingId, CLIENT));
    ASSERT_EQ(mManager->GetParamChangeInformList().size(), 1u);
    EXPECT_EQ(mManager->GetParamChangeInformList().begin()->mConnectionId, stayingId);
}
} // namespace ConfigManagerLoginTestDetail
