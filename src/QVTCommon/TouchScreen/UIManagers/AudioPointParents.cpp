/*
 * Lets an owner claim audio points, hold them in a list and give them back at the latest when it
 * is destroyed. Claims and releases run under the manager's patch lock, which the owner finds
 * again through the manager remembered at its last claim. Separately, a global set under its own
 * mutex records which owners are alive, so that queued work can ask before it touches one. The
 * receive and send halves work alike and share the templates below.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace AudioPointParentsDetail
{
// The owners alive now, so that an owner's update queued to the GUI thread
// never reaches an owner that has gone meanwhile.
QMutex &LiveMutex()
{
    // Created on first use, so an owner built during static initialisation already finds the
    // mutex, and likewise the set below.
    static QMutex mutex;
    return mutex;
}
QSet<const void *> &LiveParents()
{
    static QSet<const void *> parents;
    return parents;
}
void SetAlive(const void *parent, bool alive)
{
    QMutexLocker lock(&LiveMutex());
    if (alive)
        LiveParents().insert(parent);
    else
        LiveParents().remove(parent);
}
// Compares the address only and never dereferences it, so it may be called with the pointer of an
// owner that is gone.
bool IsLive(const void *parent)
{
    QMutexLocker lock(&LiveMutex());
    return LiveParents().contains(parent);
}

// Claims point `point` for `parent`; the manager's unassigned points are
// shared by everything unpatched and never get an owner.
template <class tPoint, class tParent>
void Claim(tPoint *point, tParent *parent, bool validate, bool isUnassigned, QList<tPoint *> &claimed)
{
    if (isUnassigned)
        ERR_TRACE("Claim of the unassigned point refused");
    else
        point->SetParent(parent, validate);
    // A refused unassigned point is listed too, so the list has one entry per claim, in claim
    // order. Release passes over it, because this owner was never set on it.
    claimed.append(point);
}

// Releases the points still owned by `parent`, front first.
template <class tPoint, class tParent> void Release(tParent *parent, QList<tPoint *> &claimed)
{
    while (!claimed.isEmpty())
    {
        // Taken off the list before its owner is cleared, so the list no longer names the point
        // while SetParent runs.
        tPoint *point = claimed.takeFirst();
        // A point claimed by a second owner belongs to that one: if A and then B claim it, A's
        // release leaves B's ownership alone.
        if (point->GetParent() == parent)
            point->SetParent(nullptr, false);
    }
}
} // namespace AudioPointParentsDetail

// ------------------------------------------------------------ receive

cAudioReceivePointParent::cAudioReceivePointParent(eAudioPointParent kind) : mParentKind(kind)
{
    AudioPointParentsDetail::SetAlive(this, true);
}

cAudioReceivePointParent::~cAudioReceivePointParent()
{
    // Marked as gone first, so that a liveness check during the release below already fails.
    AudioPointParentsDetail::SetAlive(this, false);
    // The qualified name states what happens in a destructor anyway: the derived part is gone and
    // this class's own version runs.
    cAudioReceivePointParent::ReleaseAllReceivePoints();
}

bool cAudioReceivePointParent::IsAlive(const cAudioReceivePointParent *parent)
{
    return AudioPointParentsDetail::IsLive(parent);
}

// A null manager makes the claim a no-op. Otherwise the lock covers both the lookup of the point
// and the change of its owner.
void cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, UWORD number,
                                                cAudioSendReceivePointManager *manager, bool validate)
{
    if (manager == nullptr)
        return;
    QMutexLocker lock(&manager->GetPatchLock());
    mManager = manager;
    cAudioReceivePoint *point = manager->GetReceivePoint(type, number);
    AudioPointParentsDetail::Claim(point, this, validate, point == manager->GetUnassignedReceivePoint(),
                                   mReceivePoints);
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    // Without an earlier claim there is no manager and so no patch lock to take.
    if (mManager == nullptr)
    {
        AudioPointParentsDetail::Release(this, mReceivePoints);
        return;
    }
    QMutexLocker lock(&mManager->GetPatchLock());
    AudioPointParentsDetail::Release(this, mReceivePoints);
}

// Only builds the list: the points stay claimed and patched until the tasks are carried out. The
// send point of each task is null, as the receive point alone says what to unassign.
QList<cAudioSendReceivePointManager::sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    for (cAudioReceivePoint *point : mReceivePoints)
        tasks.append({cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr});
    return tasks;
}

void cAudioReceivePointParent::PrintReceivePoints() const
{
    TRACE("Number of Receive Points: %d", int(mReceivePoints.size()));
    int index = 1;
    for (const cAudioReceivePoint *point : mReceivePoints)
    {
        // The temporary UTF-8 bytes live until the end of the full statement, long enough for the
        // trace to read them.
        TRACE("ReceivePoint %d, Desc: %s", index++, point->GetDescription().toUtf8().constData());
        point->PrintSendPoint();
    }
}

// --------------------------------------------------------------- send

cAudioSendPointParent::cAudioSendPointParent(eAudioPointParent kind) : mParentKind(kind)
{
    AudioPointParentsDetail::SetAlive(this, true);
}

cAudioSendPointParent::~cAudioSendPointParent()
{
    // As for receive points, the owner leaves the live set before its points are released.
    AudioPointParentsDetail::SetAlive(this, false);
    cAudioSendPointParent::ReleaseAllSendPoints();
}

bool cAudioSendPointParent::IsAlive(const cAudioSendPointParent *parent)
{
    return AudioPointParentsDetail::IsLive(parent);
}

void cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, UWORD number,
                                             cAudioSendReceivePointManager *manager, bool validate)
{
    if (manager == nullptr)
        return;
    QMutexLocker lock(&manager->GetPatchLock());
    // Remembered so that ReleaseAllSendPoints locks the same manager's patch lock.
    mManager = manager;
    cAudioSendPoint *point = manager->GetSendPoint(type, number);
    AudioPointParentsDetail::Claim(point, this, validate, point == manager->GetUnassignedSendPoint(), mSendPoints);
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    if (mManager == nullptr)
    {
        // Reached when no claim with a manager was ever made, so there is no lock to hold.
        AudioPointParentsDetail::Release(this, mSendPoints);
        return;
    }
    QMutexLocker lock(&mManager->GetPatchLock());
    AudioPointParentsDetail::Release(this, mSendPoints);
}

QList<cAudioSendReceivePointManager::sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<cAudioSendReceivePointManager::sASRPMTask> tasks;
    // Here the receive point is the null member and the send point is set, the reverse of the
    // receive tasks.
    for (cAudioSendPoint *point : mSendPoints)
        tasks.append({cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT, nullptr, point});
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    TRACE("Number of Send Points: %d", int(mSendPoints.size()));
    int index = 1;
    for (const cAudioSendPoint *point : mSendPoints)
    {
        TRACE("SendPoint %d, Desc: %s", index++, point->GetDescription().toUtf8().constData());
        // Each send point also prints its receive points, since one source can feed several
        // targets.
        point->PrintReceivePoints();
    }
}
