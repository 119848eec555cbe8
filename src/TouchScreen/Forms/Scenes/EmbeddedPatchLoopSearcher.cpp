/*
 * Follows embedded recalls from scene to scene, depth first, to find out whether a chain leads
 * back to a scene already on it. Search starts the chain, and RunStep makes one searcher object
 * for each scene to be read. That object seeks the unit's identification, checks its version,
 * seeks the scene manager and downloads the scene, driven by incoming messages, while the caller
 * waits on mCondition. The caller then goes through the scene's recall records and runs a nested
 * step for each admitted target. All steps share one sSearch and one result, and the first finding
 * ends the search.
 */
#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace EmbeddedPatchLoopSearcherDetail
{
using tClock = std::chrono::steady_clock;
using tPair = std::pair<std::string, UWORD>;

// How often a wait on the network table's own thread lets the table act.
constexpr int PUMP_SLICE_MS = 5;

bool IsThisUnitsName(const std::string &name)
{
    return EmbeddedPatchBoxType::IsLocalUnitName(name);
}

// Recall records keep this much of a unit's name; so must the chain.
std::string RecordName(const std::string &name)
{
    return name.substr(0, size_t(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_UNIT_NAME_BYTES));
}

// The rack object is looked up and its name copied while the lock is held, and the pointer is not
// kept. An empty answer stands for no connected rack, which GetBoxType must not take for a match.
std::string ConnectedRackUnitName()
{
    cSyscallPollLocker lock;
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitName() : std::string();
}

// The first finding stays: while the recursion unwinds, later calls cannot replace a found loop
// with a general error.
void SetFirstResult(eEmbeddedPatchLoopSearcherStatus &result, eEmbeddedPatchLoopSearcherStatus value)
{
    if (result == EMBEDDED_PATCH_LOOP_NONE)
        result = value;
}

// A link to a unit not linked yet is opened by the network table on its own
// thread's event loop. A wait on that thread lets the table's queued work
// run, and nothing else, so that the step can reach the unit at all.
cNetworkConnection *TableServedHere()
{
    // A null answer, for no table or one on another thread, tells WaitForGetPatch that it can
    // simply sleep.
    cNetworkConnection *table = cNetworkConnection::Existing();
    return table != nullptr && table->thread() == QThread::currentThread() ? table : nullptr;
}
} // namespace EmbeddedPatchLoopSearcherDetail

// Lives on the stack of Search or ProcessPatch, and the steps hold only a pointer to it, so it has
// to outlive each of them.
struct cEmbeddedPatchLoopSearcher::sSearch
{
    // The pairs of the chain being followed, the root first.
    std::vector<EmbeddedPatchLoopSearcherDetail::tPair> mPath;
    // Pairs whose chains were followed to the end without a finding.
    std::set<EmbeddedPatchLoopSearcherDetail::tPair> mFollowed;
    // Set once for the whole search; nested steps do not renew it.
    EmbeddedPatchLoopSearcherDetail::tClock::time_point mDeadline;
};

const char *const cEmbeddedPatchLoopSearcher::ROOT_NAME = ScenesScreenProtocol::EMBEDDED_RECALL_ROOT_SEARCHER_NAME;
const char *const cEmbeddedPatchLoopSearcher::CHILD_NAME_FORMAT =
    ScenesScreenProtocol::EMBEDDED_RECALL_SEARCHER_NAME_FORMAT;
std::atomic<int> cEmbeddedPatchLoopSearcher::mNumberOfPatchLoopSearchers{0};

// The result must outlive the searcher, which writes its findings there. Seeking starts inside the
// constructor, so the members the message handlers use have to be initialised before ConnectToUnit
// runs.
cEmbeddedPatchLoopSearcher::cEmbeddedPatchLoopSearcher(const char *name, const char *rootUnitName, UWORD rootScene,
                                                       const char *unitName, eBoxType type, UWORD scene,
                                                       eEmbeddedPatchLoopSearcherStatus &result)
    : cSeekObject(name, 0, false, 0), mRootUnitName(rootUnitName != nullptr ? rootUnitName : ""),
      mRootScene(rootScene), mUnitName(unitName != nullptr ? unitName : ""), mUnitToBeSearchedBoxType(type),
      mSceneToSearch(scene), mResult(result), mScene(new cStageBoxScene)
{
    ++mNumberOfPatchLoopSearchers;
    ConnectToUnit();
}

cEmbeddedPatchLoopSearcher::~cEmbeddedPatchLoopSearcher()
{
    --mNumberOfPatchLoopSearchers;
}

int cEmbeddedPatchLoopSearcher::GetNumberOfSearchers()
{
    return mNumberOfPatchLoopSearchers.load();
}

// Goes from the nearest to the farthest: the fixed local names, then the connected rack's own
// name, then the units discovery has found. A rack that is also in the found list is therefore
// LOCAL and not BOX_TYPE_QVT.
eBoxType cEmbeddedPatchLoopSearcher::GetBoxType(const char *unitName)
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    if (unitName == nullptr)
        return BOX_TYPE_NOT_FOUND;
    const std::string name(unitName);
    if (IsThisUnitsName(name))
        return BOX_TYPE_LOCAL;
    const std::string rackName = ConnectedRackUnitName();
    if (!rackName.empty() && rackName == name)
        return BOX_TYPE_LOCAL;
    const cUnitAddressResolver *resolver = GetUnitAddressResolver();
    if (resolver == nullptr)
        return BOX_TYPE_NOT_FOUND;
    for (const cUnitAddressResolver::sFoundUnit &unit : resolver->GetFoundUnitList())
    {
        if (unit.mUnitName != name)
            continue;
        // An unknown find text does not end the loop, since a later entry with the same name may
        // have a known one.
        const eBoxType type = EmbeddedPatchBoxType::OfFindText(unit.mFindText);
        if (type != BOX_TYPE_NOT_FOUND)
            return type;
    }
    return BOX_TYPE_NOT_FOUND;
}

// ---- The network work of one step (dispatch thread) ----

std::string cEmbeddedPatchLoopSearcher::ObjectPath(const char *objectName) const
{
    // The local rack is addressed through discovery's prefix, any other unit by its name: object
    // "X" on unit "B" becomes "B/X".
    if (mUnitToBeSearchedBoxType == BOX_TYPE_LOCAL)
        return cDiscovery::NamePrefix() + objectName;
    return mUnitName + "/" + objectName;
}

// Units of the other families count as done at once, with an empty scene. WaitForGetPatch then
// returns true without waiting and ProcessPatch finds nothing to follow, so such a unit is the end
// of a chain and not a failure.
void cEmbeddedPatchLoopSearcher::ConnectToUnit()
{
    if (mUnitToBeSearchedBoxType != BOX_TYPE_LOCAL && mUnitToBeSearchedBoxType != BOX_TYPE_QVT)
    {
        // No scenes of these units can be read: nothing to follow.
        SetDone();
        return;
    }
    // Set before the seek, because FoundObject treats an answer without a seeking flag as
    // spurious.
    mSeekingIdentification = true;
    SeekObject(ObjectPath(IdentificationProtocol::RACK_IDENTIFICATION_NAME).c_str());
}

// Serves both seeks of a step; the flags tell which one is answered. The identification leads to
// the version request, the scene manager to the scene download.
void cEmbeddedPatchLoopSearcher::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    if (!mSeekingIdentification && !mSeekingSceneManager)
    {
        ERR_TRACE("Spurious SeekObject - FoundObject");
        return;
    }
    if (handle == INVALID_HANDLE || connectionId == INVALID_CONNECTION_ID)
    {
        ERR_TRACE("Loop search: \"%s\" not found", name != nullptr ? name : "");
        // Failing here wakes the waiting caller at once instead of leaving it to run into the time
        // limit.
        mSeekingIdentification = false;
        mSeekingSceneManager = false;
        SetFailed();
        return;
    }
    if (mSeekingIdentification)
    {
        mSeekingIdentification = false;
        mIdentificationConnection = connectionId;
        mIdentificationHandle = handle;
        GetVersion();
        return;
    }
    mSeekingSceneManager = false;
    mSceneManagerConnection = connectionId;
    mSceneManagerHandle = handle;
    GetScene();
}

void cEmbeddedPatchLoopSearcher::GetVersion()
{
    mMessage.SetLength(0);
    // Set before sending, so that even an immediate reply is recognised by EntrypointMessage.
    mWaitingForVersion = true;
    SendReply(mIdentificationConnection, mIdentificationHandle, IdentificationProtocol::M_FIND_VERSION_STRING);
}

void cEmbeddedPatchLoopSearcher::GotVersion(const cJTNetMessage &message)
{
    mWaitingForVersion = false;
    // The digit after the last "V" is the major version, the one two places
    // on the minor: "V1.9A - Rev. 81794" is 1.9. Read within the payload.
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
    // The payload is scanned by its length and needs no terminating zero. The comparison is
    // case-sensitive, so the "v" in "Rev." does not count as the last "V".
    const int length = message.GetLength();
    int v = -1;
    for (int i = 0; i < length; ++i)
        if (text[i] == 'V')
            v = i;
    // The furthest character read is at v + 3, so that index must lie within the payload. A text
    // without any "V" leaves v at -1 and is refused.
    const bool readable = v >= 0 && v + 3 < length && text[v + 1] >= '0' && text[v + 1] <= '9' &&
                          text[v + 3] >= '0' && text[v + 3] <= '9';
    if (!readable)
    {
        ERR_TRACE("Loop search: version text of \"%s\" unreadable (%d bytes)", mUnitName.c_str(), length);
        SetFailed();
        return;
    }
    // Major and minor become one comparable number: 1.9 gives 109 and 2.0 gives 200, so 2.0 ranks
    // as newer.
    const int version = (text[v + 1] - '0') * 100 + (text[v + 3] - '0');
    if (version < MINIMUM_MAJOR_VERSION_SUPPORTED * 100 + MINIMUM_MINOR_VERSION_SUPPORTED)
    {
        ERR_TRACE("Loop search: \"%s\" runs version %d.%d, too old to be searched", mUnitName.c_str(),
                  version / 100, version % 100);
        SetFailed();
        return;
    }
    ConnectToSceneManager();
}

void cEmbeddedPatchLoopSearcher::ConnectToSceneManager()
{
    if (mUnitToBeSearchedBoxType != BOX_TYPE_LOCAL && mUnitToBeSearchedBoxType != BOX_TYPE_QVT)
    {
        ERR_TRACE("Unahndled mUnitToBeSearchedBoxType: %d", int(mUnitToBeSearchedBoxType));
        return;
    }
    mSeekingSceneManager = true;
    SeekObject(ObjectPath(SceneManagerProtocol::RACK_OBJECT_NAME).c_str());
}

void cEmbeddedPatchLoopSearcher::GetScene()
{
    if (mUnitToBeSearchedBoxType != BOX_TYPE_LOCAL && mUnitToBeSearchedBoxType != BOX_TYPE_QVT)
    {
        ERR_TRACE("Cannot get scene for non-QVT boxes at present");
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mSceneToSearch, 0);
    // The receiver is reset before the request goes out, so that parts of the answer are collected
    // from the start.
    mReceiver.Begin();
    mSceneRepliesReceived = 0;
    mWaitingForScene = true;
    SendReply(mSceneManagerConnection, mSceneManagerHandle, SceneManagerProtocol::M_DOWNLOAD_SCENE);
}

void cEmbeddedPatchLoopSearcher::SceneGotInfo(const cJTNetMessage &message)
{
    if (mUnitToBeSearchedBoxType != BOX_TYPE_LOCAL && mUnitToBeSearchedBoxType != BOX_TYPE_QVT)
    {
        ERR_TRACE("Non-QVT box doesn't have filter message");
        return;
    }
    // Stops at 255 so that a long download cannot wrap the counter back to 0.
    if (mSceneRepliesReceived < 0xFF)
        ++mSceneRepliesReceived;
    // A scene may arrive in several replies, and only the one that completes it ends the step.
    // After any other outcome the step goes on waiting, until the time limit at the latest.
    if (mReceiver.Take(message, *mScene) == cRackSceneReceiver::COMPLETE)
    {
        mWaitingForScene = false;
        SetDone();
    }
}

// Connection and handle must both match, so a reply from another object is not taken for the
// awaited one.
bool cEmbeddedPatchLoopSearcher::FromUnit(const cJTNetMessage &message, UWORD connectionId, UWORD handle) const
{
    return message.mConnectionId == connectionId && message.mSource == handle;
}

void cEmbeddedPatchLoopSearcher::EntrypointMessage(cJTNetMessage &message)
{
    // A reply counts only while its request is open. Everything else goes to cSeekObject, which
    // also handles the answers to the seeks.
    const bool fromSceneManager = mWaitingForScene && FromUnit(message, mSceneManagerConnection, mSceneManagerHandle);
    const bool fromIdentification =
        mWaitingForVersion && FromUnit(message, mIdentificationConnection, mIdentificationHandle);
    if (message.mMethod == M_REPLY_OK && (fromSceneManager || fromIdentification))
    {
        if (fromSceneManager)
            SceneGotInfo(message);
        else
            GotVersion(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL && (fromSceneManager || fromIdentification))
    {
        ERR_TRACE("Loop search: \"%s\" refused the %s request", mUnitName.c_str(),
                  fromSceneManager ? "scene" : "version");
        // With both flags down, a further reply to this step is no longer treated as scene or
        // version data.
        mWaitingForScene = false;
        mWaitingForVersion = false;
        SetFailed();
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchLoopSearcher::SetDone()
{
    {
        // The flag changes under the mutex the waiter holds while testing it, so the wake-up
        // cannot fall between test and sleep. The same lock makes the finished mScene visible to
        // the waiting thread.
        QMutexLocker lock(&mMutex);
        mDone = true;
    }
    mCondition.wakeAll();
}

void cEmbeddedPatchLoopSearcher::SetFailed()
{
    {
        QMutexLocker lock(&mMutex);
        mFailed = true;
    }
    mCondition.wakeAll();
}

bool cEmbeddedPatchLoopSearcher::IsDone() const
{
    QMutexLocker lock(&mMutex);
    return mDone;
}

// ---- Waiting and walking (caller's thread) ----

bool cEmbeddedPatchLoopSearcher::WaitForGetPatch()
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    // A step gets its own limit but never more than the search has left: with 200 ms remaining
    // overall, it waits at most 200 ms if STEP_LIMIT_MS is longer.
    tClock::time_point deadline = tClock::now() + std::chrono::milliseconds(STEP_LIMIT_MS);
    if (mSearch != nullptr)
        deadline = std::min(deadline, mSearch->mDeadline);
    cNetworkConnection *table = TableServedHere();
    QMutexLocker lock(&mMutex);
    while (!mDone && !mFailed)
    {
        // Computed anew in each round, because the condition may wake early or without a change of
        // the flags.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - tClock::now()).count();
        if (left <= 0)
            break;
        if (table == nullptr)
        {
            mCondition.wait(&mMutex, ulong(left));
            continue;
        }
        mCondition.wait(&mMutex, ulong(std::min<long long>(left, PUMP_SLICE_MS)));
        // The mutex is released while the table's work runs, so that SetDone or SetFailed can take
        // it in the meantime.
        lock.unlock();
        QCoreApplication::sendPostedEvents(table, QEvent::MetaCall);
        lock.relock();
    }
    // False covers both failure and running out of time; RunStep reports the two alike.
    return mDone;
}

void cEmbeddedPatchLoopSearcher::ProcessPatch()
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    if (mUnitToBeSearchedBoxType > BOX_TYPE_FERROBEL)
    {
        ERR_TRACE("Unknown Unit Type %d in ProcessPatch", int(mUnitToBeSearchedBoxType));
        return;
    }
    if (mUnitToBeSearchedBoxType != BOX_TYPE_LOCAL && mUnitToBeSearchedBoxType != BOX_TYPE_QVT)
        return;
    // Until the step is done the scene may still be filling up, so its records must not be read.
    if (!IsDone())
        return;
    if (mSearch != nullptr)
    {
        ExtractSceneQVT(*mSearch);
        return;
    }
    // A searcher made on its own is the start of a search of its own.
    sSearch search;
    // Both pairs go on the path, so a recall back to the root or to this very scene is recognised
    // as a loop.
    search.mPath = {{mRootUnitName, mRootScene}, {mUnitName, mSceneToSearch}};
    search.mDeadline = tClock::now() + std::chrono::milliseconds(SEARCH_LIMIT_MS);
    ExtractSceneQVT(search);
}

// Runs on the caller's thread and recurses through DetectPatchLoopOrRecurse. The callback returns
// false as soon as a result stands, so the remaining records are not looked at, whichever finding
// it was.
void cEmbeddedPatchLoopSearcher::ExtractSceneQVT(sSearch &search)
{
    if (mResult != EMBEDDED_PATCH_LOOP_NONE)
        return;
    const bool whole = EmbeddedRecallRecords::ForEach(mScene->mData, [&](const sEmbeddedRecallRecord &record) {
        if (record.mVersion != SceneManagerProtocol::EMBEDDED_SCENE_RECALL_STATUS_VERSION)
        {
            ERR_TRACE("Unknown Embedded Patch Recall Get/Set Version %d", int(record.mVersion));
            mResult = EMBEDDED_PATCH_LOOP_ERROR;
            return false;
        }
        DetectPatchLoopOrRecurse(record.mUnitName, record.mScene, search);
        return mResult == EMBEDDED_PATCH_LOOP_NONE;
    });
    // Becomes an error only if nothing was found before; a finding that made the callback stop is
    // kept.
    if (!whole)
        EmbeddedPatchLoopSearcherDetail::SetFirstResult(mResult, EMBEDDED_PATCH_LOOP_ERROR);
}

// Turns a record into a (name, scene) pair that compares equal however the unit was addressed. If
// unit "B" stores a recall of "Local Unit" scene 9, the pair is ("B", 9). If "B" recalls the
// connected rack by its own name, GetBoxType answers LOCAL and the pair gets the root's name, so
// it can match the root.
void cEmbeddedPatchLoopSearcher::DetectPatchLoopOrRecurse(const std::string &unitName, UWORD scene, sSearch &search)
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    // A recall stored on a unit as "Local Unit" targets that same unit.
    const bool sameUnit = IsThisUnitsName(unitName);
    const eBoxType type = sameUnit ? mUnitToBeSearchedBoxType : GetBoxType(unitName.c_str());
    // This rack's scenes are known by the root's name along the chain.
    const std::string name = sameUnit ? mUnitName : type == BOX_TYPE_LOCAL ? mRootUnitName : unitName;
    if (!Admit(search, name, scene, mResult))
        return;
    if (type == BOX_TYPE_NOT_FOUND)
    {
        ERR_TRACE("Loop search: unit \"%s\" is not among the found units", name.c_str());
        SetFirstResult(mResult, EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
        return;
    }
    char childName[48];
    // Enclosing steps are still alive, so the number grows with depth: when only the first step
    // exists its child gets 1, and the grandchild gets 2.
    std::snprintf(childName, sizeof childName, CHILD_NAME_FORMAT, GetNumberOfSearchers());
    RunStep(search, childName, name, type, scene, mResult);
}

// Decides whether a pair is to be read. The loop test comes first, so a chain that closes exactly
// at the depth or time limit is still reported as a loop. False does not always mean a finding: a
// pair already followed leaves the result untouched.
bool cEmbeddedPatchLoopSearcher::Admit(sSearch &search, const std::string &unitName, UWORD scene,
                                       eEmbeddedPatchLoopSearcherStatus &result)
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    const tPair pair(unitName, scene);
    if (std::find(search.mPath.begin(), search.mPath.end(), pair) != search.mPath.end())
    {
        SetFirstResult(result, EMBEDDED_PATCH_LOOP_FOUND);
        return false;
    }
    // Two scenes recalling the same third one do not form a loop. What that pair reaches has
    // already been followed without a finding, so it cannot lead back to the current path and need
    // not be read again.
    if (search.mFollowed.count(pair) != 0)
        return false;
    // The root is not a step.
    if (int(search.mPath.size()) > MAXIMUM_DEPTH)
    {
        // The path includes the root, so its size is one more than the steps taken. After
        // MAXIMUM_DEPTH steps it holds MAXIMUM_DEPTH + 1 pairs, and the next step is refused.
        ERR_TRACE("Loop search: chain deeper than %d recalls", MAXIMUM_DEPTH);
        SetFirstResult(result, EMBEDDED_PATCH_LOOP_ERROR);
        return false;
    }
    if (tClock::now() >= search.mDeadline)
    {
        ERR_TRACE("Loop search: out of time before \"%s\" scene %d", unitName.c_str(), int(scene));
        SetFirstResult(result, EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
        return false;
    }
    return true;
}

void cEmbeddedPatchLoopSearcher::RunStep(sSearch &search, const char *name, const std::string &unitName,
                                         eBoxType type, UWORD scene, eEmbeddedPatchLoopSearcherStatus &result)
{
    // This refers to a string inside mPath and must not be used after the emplace_back below,
    // which may move the elements.
    const std::string &rootName = search.mPath.front().first;
    const UWORD rootScene = search.mPath.front().second;
    tNetObjectPtr<cEmbeddedPatchLoopSearcher> step;
    {
        cSyscallPollLocker lock;
        step = MakeNetObject<cEmbeddedPatchLoopSearcher>(name, rootName.c_str(), rootScene, unitName.c_str(), type,
                                                         scene, result);
        // Has to be set before the wait, which takes the search's deadline from it. Without it
        // ProcessPatch would also start a search of its own and forget the pairs before this one.
        step->mSearch = &search;
    }
    if (!step->WaitForGetPatch())
    {
        ERR_TRACE("Loop search: scene %d of \"%s\" could not be read", int(scene), unitName.c_str());
        EmbeddedPatchLoopSearcherDetail::SetFirstResult(result, EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED);
        return;
    }
    // The pair is on the path only while its own recalls are followed, so push and pop must stay
    // paired. Pushing before ProcessPatch is what exposes a scene that recalls itself.
    search.mPath.emplace_back(unitName, scene);
    step->ProcessPatch();
    search.mPath.pop_back();
    // Only a chain followed without a finding is remembered; after a finding it may have been left
    // half-way.
    if (result == EMBEDDED_PATCH_LOOP_NONE)
        search.mFollowed.emplace(unitName, scene);
    // The step leaves the router (under the dispatch lock) before it goes,
    // so that a late answer for it is dropped.
}

// Blocks the calling thread while scenes are read. EMBEDDED_PATCH_LOOP_NONE means the chain was
// followed to its end without a finding.
eEmbeddedPatchLoopSearcherStatus cEmbeddedPatchLoopSearcher::Search(const std::string &rootUnitName, UWORD rootScene,
                                                                    const std::string &targetUnitName, eBoxType type,
                                                                    UWORD targetScene)
{
    using namespace EmbeddedPatchLoopSearcherDetail;
    eEmbeddedPatchLoopSearcherStatus result = EMBEDDED_PATCH_LOOP_NONE;
    if (type == BOX_TYPE_NOT_FOUND)
    {
        ERR_TRACE("Loop search: unit \"%s\" is not among the found units", targetUnitName.c_str());
        return EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED;
    }
    const std::string root = RecordName(rootUnitName);
    // A local target takes the root's name, and names are cut to record length, so that these
    // pairs match the ones built from recall records later on.
    const std::string target = type == BOX_TYPE_LOCAL ? root : RecordName(targetUnitName);
    sSearch search;
    search.mPath = {{root, rootScene}};
    search.mDeadline = tClock::now() + std::chrono::milliseconds(SEARCH_LIMIT_MS);
    // A target equal to the root scene is reported as a loop here, before any unit is contacted.
    if (Admit(search, target, targetScene, result))
        RunStep(search, ROOT_NAME, target, type, targetScene, result);
    return result;
}
