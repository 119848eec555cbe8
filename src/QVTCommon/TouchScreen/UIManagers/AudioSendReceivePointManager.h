// "Audio Send Receive Point Manager": the user interface's mirror of the
// rack's patch bay. It owns one send point for every audio source and one
// receive point for every audio target, keeps for every target the source
// that feeds it, and keeps that model equal to the rack's "Channel Mapper"
// both ways: a patch list from the mapper replaces the feeds of one target
// kind; changes made on screen (tasks) go back as whole lists on the next
// tick. After each change the owners of the changed points may validate it
// (and patch further inside the same operation); then the screens are told.
//
// Threads: patch lists and ticks on the dispatch thread, tasks from the GUI
// thread; the recursive patch lock serialises them and lets owners call
// back from their validation. The tick only tries its locks, so it never
// blocks. The owners' update calls always run on the manager's own (GUI)
// thread, in flush order.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/AudioSendReceivePointProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointTextQueue.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>

#include <array>
#include <string>
#include <vector>

class cAudioReceivePoint;
class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendPointParent;
class cSocketProxyManager;
class cUINameColourManager;

class cAudioSendReceivePointManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static const char *const OBJECT_NAME; // "Audio Send Receive Point Manager"
    static constexpr int NUMBER_OF_SOURCE_TYPES = NUMBER_OF_AUDIO_SOURCE_TYPES; // 45
    static constexpr int NUMBER_OF_TARGET_TYPES = NUMBER_OF_AUDIO_TARGET_TYPES; // 41
    static constexpr const UWORD (&NUMBERS_OF_AUDIO_SEND_POINTS)[NUMBER_OF_SOURCE_TYPES] =
        AudioSendReceivePointProtocol::NUMBERS_OF_AUDIO_SEND_POINTS;
    static const UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_TARGET_TYPES];

    enum eTaskKind
    {
        TASK_SET_TARGET_TO_HAVE_SOURCE = 0,
        TASK_UNASSIGN_RECEIVE_POINT = 1,
        TASK_UNASSIGN_SEND_POINT = 2
    };
    struct sASRPMTask
    {
        eTaskKind mTask = TASK_SET_TARGET_TO_HAVE_SOURCE;
        cAudioReceivePoint *mReceivePoint = nullptr;
        cAudioSendPoint *mSendPoint = nullptr;
    };
    struct sASRPMChangeEvent
    {
        QList<cAudioReceivePoint *> mReceivePoints;
        QList<cAudioSendPoint *> mSendPoints;
        QList<cAudioSendPointParent *> mSendPointParents;
        QList<cAudioReceivePointParent *> mReceivePointParents;
    };

    // Makes every point, all fed by the unassigned send point; the names
    // and socket proxies may be null. Caller holds the dispatch lock.
    explicit cAudioSendReceivePointManager(const char *name = OBJECT_NAME, cUINameColourManager *names = nullptr);
    ~cAudioSendReceivePointManager() override;

    // Queues the two-way sync links to the mapper named by `rackPrefix`
    // followed by "Channel Mapper". Caller holds the dispatch lock.
    void CreateAssignments(const std::string &rackPrefix);

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Points; out-of-range values are traced and give the unassigned point.
    cAudioSendPoint *GetSendPoint(eAudioSourceType type, UWORD number) const;
    cAudioSendPoint *GetSendPoint(const sAudioSource &source) const;
    cAudioReceivePoint *GetReceivePoint(eAudioTargetType type, UWORD number) const;
    cAudioReceivePoint *GetReceivePoint(const sAudioTarget &target) const;
    cAudioSendPoint *GetUnassignedSendPoint() const { return mUnassignedSendPoint; }
    cAudioReceivePoint *GetUnassignedReceivePoint() const { return mUnassignedReceivePoint; }
    static UWORD GetNumberOfSendPoints(eAudioSourceType type);
    // Whether `source` is one of the send points (its kind known, its
    // number within the kind's count).
    static bool IsSendPoint(const sAudioSource &source);
    static UWORD GetNumberOfReceivePoints(eAudioTargetType type);

    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                               eAudioSourceType sourceType, UWORD sourceNumber) const;
    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const;

    // One operation each: the task(s), validation, then the screens told.
    void PerformTask(const sASRPMTask &task);
    void PerformTasks(const QList<sASRPMTask> &tasks);
    void PerformTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                          eAudioSourceType sourceType, UWORD sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint *receivePoint, cAudioSendPoint *sendPoint);
    void PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number);
    void PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number);
    void PerformInitialSendPointValidation(cAudioSendPointParent *parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent *parent);

    // The message handlers (dispatch thread).
    void ActiveInputChannelSources(cJTNetMessage &message);
    void NewAudioPatch(cJTNetMessage &message, eAudioTargetType type);
    void NewVirtualAudioPatch(cJTNetMessage &message);

    // Sets the target's feed, both looked up with the checks above.
    void Update(const sAudioTarget &target, const sAudioSource &source);

    // The points' reports, under the patch lock.
    void StartTrackingChangesToParents() { mTrackParents = true; }
    void StartTrackingChangesToReceivePointsForUI() { mTrackScreens = true; }
    void StartTrackingChangesToReceivePointsForNetwork() { mTrackNetwork = true; }
    void ChangedReceivePoint(cAudioReceivePoint *point);
    void ChangedSendPoint(cAudioSendPoint *point);
    void ChangedParent(cAudioReceivePointParent *parent);
    void ChangedParent(cAudioSendPointParent *parent);
    void ParentWantsToValidate(cAudioReceivePointParent *parent);
    void ParentWantsToValidate(cAudioSendPointParent *parent);
    bool ParentAllowedToValidate(int parentKind) const;
    void AllowParentsToValidate();

    // Configuration events: strip keys and texts follow.
    void NewMixerConfiguration();
    void NewInputConfiguration();
    void SocketProxyManagerReady(cSocketProxyManager *proxies);

    cUINameColourManager *GetNameColourManager() const { return mNames; }
    cSocketProxyManager *GetSocketProxyManager() const { return mSocketProxies; }
    QRecursiveMutex &GetPatchLock() { return mPatchLock; }
    // Where the points ask for their texts to be made again.
    cAudioPointTextQueue &GetTextQueue() { return mTextQueue; }
    void PrintAllPoints() const;

private:
    void BeginOperation();
    void EndOperation();
    void RunTask(const sASRPMTask &task);
    void SignalChangesToNetwork();
    void Flush(const sASRPMChangeEvent &event);
    void SendPatchList(eAudioTargetType type);
    void SendVirtualPatch();
    // Reads the source of entry `index`; false past the end of the value.
    static sAudioSource EntryAt(const cJTNetMessage &message, int index);
    template <class T> static void AppendOnce(QList<T *> &list, T *item)
    {
        if (!list.contains(item))
            list.append(item);
    }

    // Before the points, which leave it as they go.
    cAudioPointTextQueue mTextQueue;
    std::array<std::vector<cAudioSendPoint *>, NUMBER_OF_SOURCE_TYPES> mSendPoints;
    std::array<std::vector<cAudioReceivePoint *>, NUMBER_OF_TARGET_TYPES> mReceivePoints;
    cAudioSendPoint *mUnassignedSendPoint = nullptr;
    cAudioReceivePoint *mUnassignedReceivePoint = nullptr;
    cUINameColourManager *mNames = nullptr;
    cSocketProxyManager *mSocketProxies = nullptr;

    QRecursiveMutex mPatchLock;
    UWORD mDepth = 0;
    bool mTrackParents = false;
    bool mTrackScreens = false;
    bool mTrackNetwork = false;
    QList<cAudioReceivePoint *> mChangedReceivePointsForScreens;
    QList<cAudioReceivePoint *> mChangedReceivePointsForNetwork;
    QList<cAudioSendPoint *> mChangedSendPoints;
    QList<cAudioSendPointParent *> mChangedSendPointParents;
    QList<cAudioReceivePointParent *> mChangedReceivePointParents;
    QList<cAudioSendPointParent *> mSendPointParentsToValidate;
    QList<cAudioReceivePointParent *> mReceivePointParentsToValidate;
    bool mApplyingNetworkPatch = false;
    bool mValidating = false;

    QMutex mSendQueueMutex;
    bool mAnyPending = false;
    std::array<bool, NUMBER_OF_TARGET_TYPES> mPending{};
    cJTNetMessage mSendMessage;
};
