// The thread on which the custom controller service reads its configuration
// file and sends it: the whole file, a runner's configuration (the layouts
// that suit it, with the resources it still needs), and a notice to each
// runner whose set of layouts changed with the scene. The service hands it
// work through a queue and tells it the current scene.
//
// Locks: the queue lock guards the queue, the quit flag and the client of
// the reply being sent, and is taken alone; the scene lock guards the
// current scene; the file lock is held only while the file is opened and
// sized (and by the service's commit), so that a send never holds it while
// it waits for the network, and the worker never takes the dispatch lock
// while it holds the file lock. An open file keeps its content when a commit
// renames a new one over it.
#pragma once

#include "CustomController/Global/ConfigScanner.h"
#include "CustomController/Global/InformItems.h"
#include "JTNet/Core/JTNetMessage.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QFile;

namespace CustomController
{
struct sQueueItem
{
    virtual ~sQueueItem() = default;
};

struct sReplyQueueItem : sQueueItem
{
    cJTNetMessage mReply; // addressed to the client, M_REPLY_OK, no payload
    bool mFull = false;
    UBYTE mTarget = 0;
    std::string mUserName;
    std::set<int> mHeldIds;
};

struct sSceneChangedQueueItem : sQueueItem
{
    std::list<sRunnerInformItem> mRunners;
    UWORD mScene = 0xFFFF;
    std::string mSceneName;
    UWORD mSenderHandle = 0;
};

class cReplyWorkerThread : public QThread
{
public:
    // Replies one client may have waiting, the one being sent included;
    // more are refused.
    static constexpr int MAX_QUEUED_REPLIES_PER_CLIENT = 4;

    cReplyWorkerThread(UWORD scene, const QString &configPath);
    // Stops the thread and waits for it without a time limit.
    ~cReplyWorkerThread() override;

    // Any thread, never blocks for long.
    void Quit();
    // Any thread. False (nothing queued) when the client has
    // MAX_QUEUED_REPLIES_PER_CLIENT replies waiting or being sent.
    bool AddRunnerReplyToQueue(const cJTNetMessage &reply, UBYTE target, const std::string &user,
                               const std::set<int> &heldIds);
    bool AddFullReplyToQueue(const cJTNetMessage &reply);
    // Replaces any scene change still waiting.
    void AddSceneChangedQueueItem(const std::list<sRunnerInformItem> &runners, UWORD scene, const std::string &name,
                                  UWORD senderHandle);
    void SetCurrentSceneNumberAndName(UWORD scene, const std::string &name, const std::list<sRunnerInformItem> &runners,
                                      UWORD senderHandle);
    UWORD GetCurrentSceneNumber() const;
    std::string GetCurrentSceneName() const;

    // Held by the service while it replaces the configuration file.
    QMutex &GetFileLock() { return mFileLock; }

protected:
    void run() override;

private:
    enum class eOpen
    {
        MISSING_OR_EMPTY,
        FAILED,
        OPEN
    };
    // Under the file lock: opens the file and reads its size.
    eOpen OpenConfig(QFile &file, qint64 &size);
    // Opens the file for a reply; answers the reply itself when the file
    // is missing, empty or cannot be opened.
    bool OpenForReply(const sReplyQueueItem &item, QFile &file, qint64 &size);
    static tChunkSink ChunksTo(const cJTNetMessage &reply);
    sSceneState CurrentScene() const;
    bool AddReply(std::unique_ptr<sReplyQueueItem> item);
    static tClientKey ClientOf(const sReplyQueueItem &item);

    void SendFullConfigData(const sReplyQueueItem &item);
    void SendRunnerConfigData(const sReplyQueueItem &item);
    void SendSceneChange(const sSceneChangedQueueItem &item);
    // A configuration that could not be sent whole: traced with its chunk
    // counts, and the reply refused.
    static void FailUnlessComplete(const sReplyQueueItem &item, const sSendResult &result);
    static void SendFail(const cJTNetMessage &reply);
    static void SendChunk(const cJTNetMessage &reply, UWORD index, UWORD last, const char *data, int length);

    mutable QMutex mQueueLock;
    QWaitCondition mWake;
    std::list<std::unique_ptr<sQueueItem>> mQueue;
    bool mQuit = false;
    // The client of the reply the worker is sending, while it sends one.
    bool mSendingReply = false;
    tClientKey mSendingTo;

    mutable QMutex mSceneLock;
    UWORD mScene;
    std::string mSceneName;

    const QString mConfigPath;
    QMutex mFileLock;
    // Worker thread only: the layouts each runner was last sent.
    std::map<tClientKey, std::vector<int>> mCurrentLayoutIndices;
};
} // namespace CustomController
