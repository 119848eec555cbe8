/*
 * Answers configuration requests one at a time on a worker thread, so that the callers need not
 * wait for file reads or sends. The Add methods put items in one queue under the queue lock; run()
 * takes them from the front, releases the lock and passes each to its send method. Replies stream
 * the file through the scanner functions into SendChunk, and a runner's reply also records which
 * layouts it selected. A scene change is compared with that record, and runners whose layouts
 * differ get a notice.
 */
#include "CustomController/Global/ReplyWorkerThread.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <QFile>
#include <QMutexLocker>

namespace CustomController
{
cReplyWorkerThread::cReplyWorkerThread(UWORD scene, const QString &configPath)
    : mScene(scene), mConfigPath(configPath)
{
}

cReplyWorkerThread::~cReplyWorkerThread()
{
    // The thread uses this object's members, so it must end before they go. The queue lock is
    // taken after wait(), because run() needs that lock to finish.
    Quit();
    wait();
    QMutexLocker lock(&mQueueLock);
    if (!mQueue.empty())
        ERR_TRACE("Queue not empty on destruction");
    mQueue.clear();
}

void cReplyWorkerThread::Quit()
{
    QMutexLocker lock(&mQueueLock);
    mQuit = true;
    mWake.wakeAll();
}

tClientKey cReplyWorkerThread::ClientOf(const sReplyQueueItem &item)
{
    // The reply is addressed to the client, so its destination is the client's handle. The pair
    // must equal sRunnerInformItem::Key(), by which SendSceneChange looks up the recorded layouts.
    return {item.mReply.mConnectionId, item.mReply.mDestination};
}

bool cReplyWorkerThread::AddReply(std::unique_ptr<sReplyQueueItem> item)
{
    QMutexLocker lock(&mQueueLock);
    const tClientKey client = ClientOf(*item);
    // The reply being sent counts, so that the cap does not depend on
    // whether the worker has taken the client's first reply yet.
    int held = mSendingReply && mSendingTo == client ? 1 : 0;
    // With one reply being sent and three queued, held is 4 and the new one is refused. Counting
    // and adding share one lock, so two callers cannot both take the last place.
    for (const std::unique_ptr<sQueueItem> &queued : mQueue)
        if (const auto *reply = dynamic_cast<const sReplyQueueItem *>(queued.get()))
            held += ClientOf(*reply) == client ? 1 : 0;
    if (held >= MAX_QUEUED_REPLIES_PER_CLIENT)
        return false;
    mQueue.push_back(std::move(item));
    mWake.wakeAll();
    return true;
}

bool cReplyWorkerThread::AddRunnerReplyToQueue(const cJTNetMessage &reply, UBYTE target, const std::string &user,
                                               const std::set<int> &heldIds)
{
    auto item = std::make_unique<sReplyQueueItem>();
    item->mReply = reply;
    item->mTarget = target;
    item->mUserName = user;
    item->mHeldIds = heldIds;
    return AddReply(std::move(item));
}

bool cReplyWorkerThread::AddFullReplyToQueue(const cJTNetMessage &reply)
{
    auto item = std::make_unique<sReplyQueueItem>();
    item->mReply = reply;
    item->mFull = true;
    return AddReply(std::move(item));
}

void cReplyWorkerThread::AddSceneChangedQueueItem(const std::list<sRunnerInformItem> &runners, UWORD scene,
                                                  const std::string &name, UWORD senderHandle)
{
    auto item = std::make_unique<sSceneChangedQueueItem>();
    item->mRunners = runners;
    item->mScene = scene;
    item->mSceneName = name;
    item->mSenderHandle = senderHandle;
    QMutexLocker lock(&mQueueLock);
    // A scene change the worker has already taken is not affected. The new item goes to the back,
    // so replies waiting ahead of it record their layouts before the comparison.
    mQueue.remove_if([](const std::unique_ptr<sQueueItem> &queued) {
        return dynamic_cast<const sSceneChangedQueueItem *>(queued.get()) != nullptr;
    });
    mQueue.push_back(std::move(item));
    mWake.wakeAll();
}

void cReplyWorkerThread::SetCurrentSceneNumberAndName(UWORD scene, const std::string &name,
                                                      const std::list<sRunnerInformItem> &runners, UWORD senderHandle)
{
    {
        // The scene is stored before the item is queued, so the worker finds this scene or a later
        // one when it handles the item.
        QMutexLocker lock(&mSceneLock);
        mScene = scene;
        mSceneName = name;
    }
    AddSceneChangedQueueItem(runners, scene, name, senderHandle);
}

UWORD cReplyWorkerThread::GetCurrentSceneNumber() const
{
    QMutexLocker lock(&mSceneLock);
    return mScene;
}

std::string cReplyWorkerThread::GetCurrentSceneName() const
{
    QMutexLocker lock(&mSceneLock);
    return mSceneName;
}

sSceneState cReplyWorkerThread::CurrentScene() const
{
    QMutexLocker lock(&mSceneLock);
    return {mScene, mSceneName};
}

void cReplyWorkerThread::run()
{
    QMutexLocker lock(&mQueueLock);
    for (;;)
    {
        // The quit flag is looked at when the queue is empty or on waking. A Quit() during a send
        // therefore lets the queued items go out first, while one that wakes an idle worker ends
        // it at once.
        while (mQueue.empty())
        {
            if (mQuit)
                return;
            mWake.wait(&mQueueLock);
            if (mQuit)
                return;
        }
        std::unique_ptr<sQueueItem> item = std::move(mQueue.front());
        // Taking the item and marking its client happen under one lock, so AddReply sees the reply
        // either in the queue or as being sent.
        mQueue.pop_front();
        const auto *reply = dynamic_cast<const sReplyQueueItem *>(item.get());
        mSendingReply = reply != nullptr;
        if (reply)
            mSendingTo = ClientOf(*reply);
        lock.unlock();
        if (reply)
        {
            if (reply->mFull)
                SendFullConfigData(*reply);
            else
                SendRunnerConfigData(*reply);
        }
        else if (const auto *scene = dynamic_cast<const sSceneChangedQueueItem *>(item.get()))
            SendSceneChange(*scene);
        item.reset();
        lock.relock();
        mSendingReply = false;
    }
}

cReplyWorkerThread::eOpen cReplyWorkerThread::OpenConfig(QFile &file, qint64 &size)
{
    QMutexLocker lock(&mFileLock);
    file.setFileName(mConfigPath);
    if (!file.exists() || file.size() == 0)
        return eOpen::MISSING_OR_EMPTY;
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open custom controller config file");
        return eOpen::FAILED;
    }
    // Read from the open file, so that the size belongs to the content about to be sent.
    size = file.size();
    return size == 0 ? eOpen::MISSING_OR_EMPTY : eOpen::OPEN;
}

void cReplyWorkerThread::SendFail(const cJTNetMessage &reply)
{
    cJTNetMessage fail = reply;
    fail.SetLength(0);
    fail.mMethod = M_REPLY_FAIL;
    SyscallSendMessage(fail);
}

void cReplyWorkerThread::SendChunk(const cJTNetMessage &reply, UWORD index, UWORD last, const char *data, int length)
{
    cJTNetMessage chunk(UWORD(CustomControllerProtocol::CHUNK_HEADER_SIZE + length));
    chunk.SetLength(UWORD(CustomControllerProtocol::CHUNK_HEADER_SIZE + length));
    chunk.mConnectionId = reply.mConnectionId;
    chunk.mDestination = reply.mDestination;
    chunk.mSource = reply.mSource;
    chunk.mMethod = M_REPLY_OK;
    // The second word is the last index, not the count: three chunks go out as 0/2, 1/2 and 2/2. A
    // lone empty chunk is 0/0 with null data, which must not reach memcpy.
    chunk.SetDataBufferUWORD(index, 0);
    chunk.SetDataBufferUWORD(last, 2);
    if (length > 0)
        memcpy(chunk.GetDataBuffer() + CustomControllerProtocol::CHUNK_HEADER_SIZE, data, size_t(length));
    SyscallSendMessage(chunk);
}

bool cReplyWorkerThread::OpenForReply(const sReplyQueueItem &item, QFile &file, qint64 &size)
{
    const eOpen open = OpenConfig(file, size);
    if (open == eOpen::FAILED)
        SendFail(item.mReply);
    else if (open == eOpen::MISSING_OR_EMPTY)
        SendChunk(item.mReply, 0, 0, nullptr, 0);
    return open == eOpen::OPEN;
}

tChunkSink cReplyWorkerThread::ChunksTo(const cJTNetMessage &reply)
{
    // The sink holds the reply by reference and must not outlive the queue item. Both callers
    // finish with it while run() still owns the item.
    return [&reply](UWORD index, UWORD last, const char *data, int length) {
        SendChunk(reply, index, last, data, length);
    };
}

void cReplyWorkerThread::SendFullConfigData(const sReplyQueueItem &item)
{
    QFile file;
    qint64 size = 0;
    if (!OpenForReply(item, file, size))
        return;
    FailUnlessComplete(item, WriteFullConfig(file, size, ChunksTo(item.mReply)));
}

void cReplyWorkerThread::FailUnlessComplete(const sReplyQueueItem &item, const sSendResult &result)
{
    if (result.mComplete)
        return;
    ERR_TRACE("Problem sending file %d %d %d", result.mChunksSent, result.mLastIndex, result.mAtEnd ? 1 : 0);
    SendFail(item.mReply);
}

void cReplyWorkerThread::SendRunnerConfigData(const sReplyQueueItem &item)
{
    QFile file;
    qint64 size = 0;
    if (!OpenForReply(item, file, size))
        return;
    std::vector<int> selected;
    const sSendResult result = WriteRunnerConfig(file, item.mTarget, item.mUserName, item.mHeldIds,
                                                 [this] { return CurrentScene(); }, selected, ChunksTo(item.mReply));
    mCurrentLayoutIndices[ClientOf(item)] = selected;
    FailUnlessComplete(item, result);
}

void cReplyWorkerThread::SendSceneChange(const sSceneChangedQueueItem &item)
{
    for (const sRunnerInformItem &runner : item.mRunners)
    {
        // Stays empty when the file cannot be read, which counts as no layouts. A runner last sent
        // {0, 2} gets no notice if the scene still selects {0, 2}, but gets one for {0, 3}. The
        // record is not changed here, so later scenes are compared with the same list until the
        // runner is sent a configuration again.
        std::vector<int> matching;
        QFile file;
        qint64 size = 0;
        if (OpenConfig(file, size) == eOpen::OPEN)
            matching = GetMatchingLayoutIndices(file, runner.mTarget, runner.mUserName, [this] { return CurrentScene(); });
        const auto current = mCurrentLayoutIndices.find(runner.Key());
        const std::vector<int> none;
        if (matching == (current == mCurrentLayoutIndices.end() ? none : current->second))
            continue;
        cJTNetMessage notice(0);
        notice.SetLength(0);
        notice.mConnectionId = runner.mConnectionId;
        notice.mDestination = runner.mHandle;
        notice.mSource = item.mSenderHandle;
        notice.mMethod = CustomControllerProtocol::CLIENT_M_LAYOUTS_CHANGED;
        SyscallSendMessage(notice);
    }
}
} // namespace CustomController
