// Downloads and uploads over real links: the whole file in chunks, a
// chunked upload committed whole, who hears of a new file, and the upload's
// refusals (busy, another connection, sequence, size, connection end).
#include "ConfigManagerFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"

namespace ConfigManagerTransferTestDetail
{
using namespace ConfigManagerFixtureDetail;

using ConfigManagerTransfer = cConfigManagerTest;

// The letters A to W repeat every 23 bytes. 32000 is no multiple of 23 (it leaves 7), so a chunk
// sent twice or out of place would not line up with the expected text.
std::string Pattern(size_t size)
{
    std::string bytes(size, ' ');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char('A' + i % 23);
    return bytes;
}

// A missing file is not a failure for the client: both requests are answered with OK, index 0,
// last index 0 and no data.
TEST_F(ConfigManagerTransfer, WithoutAFileTheDownloadIsOneEmptyChunk)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    for (UWORD method : {Protocol::M_GET_FULL_CONFIG, Protocol::M_GET_RUNNER_CONFIG})
    {
        SCOPED_TRACE(method);
        // The runner request needs a target byte and a two-byte count, here 0. The full request
        // has to be empty, so one payload cannot serve both.
        const std::vector<UBYTE> request = method == Protocol::M_GET_RUNNER_CONFIG ? std::vector<UBYTE>{2, 0, 0}
                                                                                    : std::vector<UBYTE>{};
        const std::vector<sPeerMessage> answer = Ask(peer, method, request);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].mMethod, M_REPLY_OK);
        EXPECT_EQ(answer[0].mPayload, Words({0, 0}));
    }
}

TEST_F(ConfigManagerTransfer, TheWholeFileGoesInChunksOf32000Bytes)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    for (size_t size : {size_t(32000), size_t(32001)})
    {
        SCOPED_TRACE(size);
        const std::string bytes = Pattern(size);
        ASSERT_TRUE(WriteConfig(bytes));
        // Rounds up: 31999 / 32000 + 1 = 1 chunk and 32000 / 32000 + 1 = 2. The size must not be
        // 0, since size - 1 would wrap around in size_t.
        const size_t chunks = (size - 1) / Protocol::CHUNK_SIZE + 1;
        const std::vector<sPeerMessage> answer = Ask(peer, Protocol::M_GET_FULL_CONFIG, {}, chunks);
        ASSERT_EQ(answer.size(), chunks);
        std::string received;
        for (size_t i = 0; i < chunks; ++i)
        {
            EXPECT_EQ(answer[i].mMethod, M_REPLY_OK);
            EXPECT_EQ(answer[i].Word(0), i);
            // Word takes a byte offset: the chunk's index is at 0 and the last index at 2. Each
            // chunk repeats the last index, so a client knows the total from the first one.
            EXPECT_EQ(answer[i].Word(2), chunks - 1);
            received.append(answer[i].mPayload.begin() + 4, answer[i].mPayload.end());
        }
        EXPECT_EQ(received, bytes);
        // A file of exactly 32000 bytes ends with a full chunk and no empty one after it. One byte
        // more gives a second chunk holding that byte.
        EXPECT_EQ(answer.back().mPayload.size(), 4 + (size == 32001 ? 1u : 32000u));
    }
}

TEST_F(ConfigManagerTransfer, MalformedDownloadRequestsAreRefused)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    // After the target byte come the count and that many two-byte entries. {0, 0, 2, 0, 5}
    // announces two entries and carries one; {0, 0, 0, 1} announces none and has a byte left over.
    struct sCase
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"full with payload", Protocol::M_GET_FULL_CONFIG, {0}},
        {"runner too short", Protocol::M_GET_RUNNER_CONFIG, {0, 0}},
        {"runner count beyond the payload", Protocol::M_GET_RUNNER_CONFIG, {0, 0, 2, 0, 5}},
        {"runner longer than its count", Protocol::M_GET_RUNNER_CONFIG, {0, 0, 0, 1}},
    };
    cTraceCollector traces;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(Ask(peer, c.mMethod, c.mPayload).back().mMethod, M_REPLY_FAIL);
    }
    EXPECT_EQ(traces.Count("Unexpected message size"), 4);
    cSyscallPollLocker lock;
    // The length is checked before the client is listed, so a refused runner request does not sign
    // it up for later notices.
    EXPECT_TRUE(mManager->GetRunnerInformList().empty());
}

TEST_F(ConfigManagerTransfer, AnUploadInTwoChunksReplacesTheFileAndTellsWhoListens)
{
    {
        // The link is set up before the upload, while there is no file, so its first value is 0
        // and the commit shows as a change to 1.
        cSyscallPollLocker lock;
        mListener = std::make_unique<cListener>("Config File Listener");
        ASSERT_TRUE(RequestParameterLink(Protocol::CONFIG_MANAGER_NAME, Protocol::P_CONFIG_FILE_EXISTS,
                                         "Config File Listener", PARAMETER_BASE, true, false));
    }
    cClientPeer &uploader = Peer();
    cClientPeer &runner = Peer();
    cClientPeer &syncer = Peer();
    for (cClientPeer *peer : {&uploader, &runner, &syncer})
        ASSERT_EQ(LogIn(*peer), M_REPLY_OK);
    // A second client on the uploader's own connection, told apart by its handle. It shows that
    // the uploading client is left out of the notice, not its whole connection.
    ASSERT_EQ(LogIn(uploader, "Admin", "1569401093", CLIENT + 1), M_REPLY_OK);
    // Asking for a runner configuration is enough to be told of a new file; this client never adds
    // itself as a sync client.
    ASSERT_FALSE(Ask(runner, Protocol::M_GET_RUNNER_CONFIG, {0, 0, 0}).empty());
    // The uploader's own sync entry hears nothing, its other client and a
    // client with the same handle on another connection do.
    ASSERT_TRUE(Send(uploader, Protocol::M_ADD_SYNC_CLIENT, {}));
    ASSERT_TRUE(Send(uploader, Protocol::M_ADD_SYNC_CLIENT, {}, CLIENT + 1));
    ASSERT_TRUE(Send(syncer, Protocol::M_ADD_SYNC_CLIENT, {}));
    ASSERT_TRUE(Send(syncer, Protocol::M_ADD_SYNC_CLIENT, {}));

    // A chunk starts with its sequence number and the last one, then the bytes. The cut falls
    // inside a tag, so the parts have to be joined exactly as they came.
    const std::vector<sPeerMessage> first = Ask(uploader, Protocol::M_STORE_CONFIG, Words({0, 1}) + Bytes("<Custom"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].mMethod, Protocol::CLIENT_M_UPLOAD_PROGRESS);
    EXPECT_EQ(first[0].mPayload, Words({0, 1}));
    EXPECT_EQ(ReadConfig(), "<none>") << "nothing is committed before the last chunk";
    const std::vector<sPeerMessage> last =
        Ask(uploader, Protocol::M_STORE_CONFIG, Words({1, 1}) + Bytes("ControllerConfig/>\n"), 2);
    // The last chunk brings two answers, its progress first and then the status of the commit,
    // which is why Ask is told to wait for two.
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].mMethod, Protocol::CLIENT_M_UPLOAD_PROGRESS);
    EXPECT_EQ(last[0].mPayload, Words({1, 1}));
    EXPECT_EQ(last[1].mMethod, Protocol::CLIENT_M_STATUS);
    EXPECT_EQ(last[1].mPayload, Words({Protocol::STATUS_OK}));
    EXPECT_EQ(ReadConfig(), "<CustomControllerConfig/>\n");
    EXPECT_FALSE(QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX));

    EXPECT_TRUE(WaitUntil([&] { return runner.Pump() && !runner.To(CLIENT, Protocol::CLIENT_M_CONFIG_UPDATED).empty(); }));
    EXPECT_TRUE(WaitUntil([&] { return syncer.Pump() && !syncer.To(CLIENT, Protocol::CLIENT_M_CONFIG_UPDATED).empty(); }));
    EXPECT_TRUE(WaitUntil(
        [&] { return uploader.Pump() && !uploader.To(CLIENT + 1, Protocol::CLIENT_M_CONFIG_UPDATED).empty(); }));
    // The notice for the other handle has already come over this link. The probe then makes sure
    // that none for the uploader is still on its way.
    EXPECT_TRUE(UntilProbe(uploader, uploader.To(CLIENT).size()).empty());
    EXPECT_EQ(uploader.To(CLIENT, Protocol::CLIENT_M_CONFIG_UPDATED).size(), 0u);
    EXPECT_EQ(syncer.To(CLIENT, Protocol::CLIENT_M_CONFIG_UPDATED).size(), 1u) << "listed once";

    // The listener hears of the commit on its own time, so the test waits for the second value
    // before it compares the list as a whole.
    EXPECT_TRUE(WaitUntil([&] { return mListener->ReceivedWithMethod(PARAMETER_BASE).size() >= 2; }));
    std::vector<std::vector<UBYTE>> values;
    for (const sReceived &r : mListener->ReceivedWithMethod(PARAMETER_BASE))
        values.push_back(r.mPayload);
    EXPECT_EQ(values, (std::vector<std::vector<UBYTE>>{{0}, {1}})) << "the link's first value, then the commit";
}

TEST_F(ConfigManagerTransfer, AnUploadInProgressRefusesAnotherStartAndIgnoresOtherConnections)
{
    cClientPeer &uploader = Peer();
    cClientPeer &other = Peer();
    ASSERT_EQ(LogIn(uploader), M_REPLY_OK);
    ASSERT_EQ(LogIn(other), M_REPLY_OK);
    ASSERT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({0, 2}) + Bytes("one ")).back().mMethod,
              Protocol::CLIENT_M_UPLOAD_PROGRESS);
    // Sequence 0 means a new start, which is refused even for the connection that owns the running
    // upload. The "again" must not reach the temp file, as the final text shows.
    for (cClientPeer *peer : {&uploader, &other})
        EXPECT_EQ(Ask(*peer, Protocol::M_STORE_CONFIG, Words({0, 2}) + Bytes("again")).back().mPayload,
                  Words({Protocol::STATUS_BUSY}));
    const size_t before = other.To(CLIENT).size();
    // Sequence 1 with last 2 is exactly the chunk the upload waits for next, so the connection
    // alone tells it apart. Unlike a start, it gets no answer at all.
    ASSERT_TRUE(Send(other, Protocol::M_STORE_CONFIG, Words({1, 2}) + Bytes("intruder ")));
    EXPECT_TRUE(UntilProbe(other, before).empty());
    ASSERT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({1, 2}) + Bytes("two ")).back().mMethod,
              Protocol::CLIENT_M_UPLOAD_PROGRESS);
    EXPECT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({2, 2}) + Bytes("three"), 2).back().mPayload,
              Words({Protocol::STATUS_OK}));
    // The uploader's three pieces in order, with nothing of "again" or "intruder".
    EXPECT_EQ(ReadConfig(), "one two three");
}

TEST_F(ConfigManagerTransfer, ASequenceAboveTheLastKeepsTheUploadOpenUntilItsConnectionEnds)
{
    cClientPeer &uploader = Peer();
    cClientPeer &next = Peer();
    ASSERT_EQ(LogIn(uploader), M_REPLY_OK);
    ASSERT_EQ(LogIn(next), M_REPLY_OK);
    ASSERT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({0, 1}) + Bytes("a")).back().mMethod,
              Protocol::CLIENT_M_UPLOAD_PROGRESS);
    cTraceCollector traces;
    // The upload announced 1 as its last sequence, so 5 lies beyond it. The uploader gets an error
    // status, yet this does not close the upload.
    EXPECT_EQ(Ask(uploader, Protocol::M_STORE_CONFIG, Words({5, 1}) + Bytes("b")).back().mPayload,
              Words({Protocol::STATUS_SEQUENCE_ERROR}));
    EXPECT_EQ(traces.Count("Unexpected sequence number 5 1"), 1);
    // Busy is the proof that the upload is still open: a single chunk numbered 0 of 0 would
    // otherwise be committed at once, as it is further down.
    EXPECT_EQ(Ask(next, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("c")).back().mPayload,
              Words({Protocol::STATUS_BUSY}));
    ASSERT_TRUE(QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX));

    uploader.Close();
    // The end of a connection reaches the manager some time after Close, so the temp file is
    // polled for. Once it is gone, another client can start.
    EXPECT_TRUE(WaitUntil([&] { return !QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX); }));
    EXPECT_EQ(Ask(next, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("c"), 2).back().mPayload,
              Words({Protocol::STATUS_OK}));
    // Only the new upload's byte: the "a" of the abandoned one went with its temp file.
    EXPECT_EQ(ReadConfig(), "c");
}

TEST_F(ConfigManagerTransfer, AShortChunkIsTracedAndChangesNothing)
{
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    cTraceCollector traces;
    const size_t before = peer.To(CLIENT).size();
    // Three bytes, one short of the two header words. The chunk is dropped before an upload
    // begins, so there is no temp file and the good upload below is not refused as busy.
    ASSERT_TRUE(Send(peer, Protocol::M_STORE_CONFIG, {0, 0, 0}));
    EXPECT_TRUE(UntilProbe(peer, before).empty());
    EXPECT_EQ(traces.Count("Unexpected message size"), 1);
    EXPECT_FALSE(QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX));
    EXPECT_EQ(Ask(peer, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("ok"), 2).back().mPayload,
              Words({Protocol::STATUS_OK}));
}

TEST_F(ConfigManagerTransfer, AnUploadPastTheSizeLimitEndsWithAFileError)
{
    ASSERT_TRUE(WriteConfig("kept"));
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    const std::vector<UBYTE> block(60000, 'z');
    cTraceCollector traces;
    // One block more than fits: the blocks before the last stay within the limit and the last
    // crosses it. For instance, a limit of 150000 would give 2 + 1 = 3 blocks, of which 120000
    // bytes fit and 180000 do not.
    const UWORD chunks = UWORD(cTestConfigManager::MAX_UPLOAD_BYTES / block.size() + 1);
    // Sent without waiting for each progress: the link keeps them in order.
    for (UWORD sequence = 0; sequence < chunks; ++sequence)
        ASSERT_TRUE(Send(peer, Protocol::M_STORE_CONFIG, Words({sequence, UWORD(chunks + 5)}) + block));
    // The announced last sequence lies beyond what is sent, so no chunk here can end the upload in
    // the normal way. The status must come from the limit.
    EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && !peer.To(CLIENT, Protocol::CLIENT_M_STATUS).empty(); }));
    const std::vector<sPeerMessage> status = peer.To(CLIENT, Protocol::CLIENT_M_STATUS);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].mPayload, Words({Protocol::STATUS_FILE_ERROR}));
    EXPECT_EQ(traces.Count("Failed to write to temp file"), 1);
    // The block that crosses the limit is answered by the error status in place of a progress
    // message.
    EXPECT_EQ(peer.To(CLIENT, Protocol::CLIENT_M_UPLOAD_PROGRESS).size(), size_t(chunks - 1));
    EXPECT_FALSE(QFile::exists(mPath + Protocol::TEMP_FILE_SUFFIX));
    // The blocks went to the temp file, so a failed upload leaves the stored configuration as it
    // was.
    EXPECT_EQ(ReadConfig(), "kept");
    // The upload has ended: a new one starts.
    EXPECT_EQ(Ask(peer, Protocol::M_STORE_CONFIG, Words({0, 0}) + Bytes("small"), 2).back().mPayload,
              Words({Protocol::STATUS_OK}));
}

TEST_F(ConfigManagerTransfer, AClientMayHaveOnlyAFewRepliesWaiting)
{
    ASSERT_TRUE(WriteConfig("<CustomControllerConfig/>\n"));
    cClientPeer &peer = Peer();
    ASSERT_EQ(LogIn(peer), M_REPLY_OK);
    // The file fits in one chunk, so each request has one answer, either the data or a refusal.
    // That makes the counts below exact.
    constexpr int REQUESTS = 10;
    {
        // The worker cannot open the file while the test holds its lock.
        QMutexLocker stall(&mManager->GetWorker().GetFileLock());
        for (int i = 0; i < REQUESTS; ++i)
            ASSERT_TRUE(Send(peer, Protocol::M_GET_FULL_CONFIG, {}));
        // These refusals come while the worker is held up, so they do not wait for it to work
        // through its queue.
        EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && peer.To(CLIENT, M_REPLY_FAIL).size() >= 5; }));
        EXPECT_EQ(peer.To(CLIENT, M_REPLY_OK).size(), 1u) << "only the login's answer";
        // Another client is not held back by this one.
        EXPECT_EQ(Ask(peer, Protocol::M_AUTHENTICATE, Login("Ann", "77"), 1, CLIENT + 1).back().mMethod, M_REPLY_OK);
    }
    // With the lock released the queued replies go out. Ten requests and the login make 11
    // answers; the other client's login went to CLIENT + 1 and is not counted here.
    EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && peer.To(CLIENT).size() == REQUESTS + 1; }))
        << peer.To(CLIENT).size() << " answers, " << peer.To(CLIENT, M_REPLY_FAIL).size() << " refused";
    // The reply the worker has begun counts, whether or not it had begun
    // when the burst came.
    EXPECT_EQ(peer.To(CLIENT, M_REPLY_FAIL).size(),
              size_t(REQUESTS - CustomController::cReplyWorkerThread::MAX_QUEUED_REPLIES_PER_CLIENT));
}
} // namespace ConfigManagerTransferTestDetail
