// The check the embedded recall popup makes before it stores a recall
// "scene S of this rack recalls scene T of unit U": it follows the chain of
// recalls that T would start (T's own embedded recalls, their targets'
// recalls, and so on, depth first) and reports whether one of them comes
// back to a scene already on the chain, S above all, which would make the
// recalls go round for ever.
//
// Each step of the chain is one searcher: a seek object that finds the
// unit's identification and scene manager, checks the unit's version and
// reads the scene, on the message-dispatch thread, and signals a wait
// condition when it is done. The caller's thread waits for it, walks the
// scene it read and makes one searcher for each recall found there.
//
// A search ends at its first non-zero result. Besides the loop itself it
// stops at: a unit that cannot be read (not found, silent, refusing, too
// old), a chain deeper than MAXIMUM_DEPTH, a malformed scene entry, and
// SEARCH_LIMIT_MS for the whole search. A (unit, scene) pair whose chain has
// been followed to its end without a finding is not read again.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchBoxType.h"
#include "TouchScreen/Forms/Scenes/RackSceneReceiver.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <string>

class cStageBoxScene;

enum eEmbeddedPatchLoopSearcherStatus
{
    EMBEDDED_PATCH_LOOP_NONE = 0,             // no loop: the recall may be stored
    EMBEDDED_PATCH_LOOP_NOT_ALL_REACHED = 1,  // a unit of the chain could not be read
    EMBEDDED_PATCH_LOOP_FOUND = 2,            // a recall leads back onto the chain
    EMBEDDED_PATCH_LOOP_ERROR = 3             // the chain could not be read as it stands
};

class cEmbeddedPatchLoopSearcher : public cSeekObject
{
public:
    static const char *const ROOT_NAME;         // "Embedded Patch Loop Searcher Root"
    static const char *const CHILD_NAME_FORMAT; // "Embedded Patch Loop Searcher %02d"
    static constexpr UBYTE MINIMUM_MAJOR_VERSION_SUPPORTED = 1;
    static constexpr UBYTE MINIMUM_MINOR_VERSION_SUPPORTED = 5;
    static constexpr int STEP_LIMIT_MS = 5000;
    static constexpr int SEARCH_LIMIT_MS = 20000;
    // Steps below the edited scene, the first target being step 1.
    static constexpr int MAXIMUM_DEPTH = 32;

    // Under the dispatch lock. Starts the step at once: `unitName` (family
    // `type`) is asked for scene `scene`. The root pair names the scene that
    // receives the new recall. `result` is shared by every searcher of one
    // search and is written on the caller's thread only.
    cEmbeddedPatchLoopSearcher(const char *name, const char *rootUnitName, UWORD rootScene, const char *unitName,
                               eBoxType type, UWORD scene, eEmbeddedPatchLoopSearcherStatus &result);
    ~cEmbeddedPatchLoopSearcher() override;
    cEmbeddedPatchLoopSearcher(const cEmbeddedPatchLoopSearcher &) = delete;
    cEmbeddedPatchLoopSearcher &operator=(const cEmbeddedPatchLoopSearcher &) = delete;

    // The whole search for a new recall of (targetUnitName, targetScene) in
    // (rootUnitName, rootScene), the root being the connected rack. Family 0
    // targets are searched on the connected rack. Blocks the calling thread
    // for the search, at most SEARCH_LIMIT_MS and a little; the caller must
    // not hold the dispatch lock (the dispatch thread does the network work
    // meanwhile). On the thread that runs the network table (the GUI thread)
    // links to units not yet linked are opened while it waits.
    static eEmbeddedPatchLoopSearcherStatus Search(const std::string &rootUnitName, UWORD rootScene,
                                                   const std::string &targetUnitName, eBoxType type,
                                                   UWORD targetScene);

    // Any thread: the family of a unit name: "Local Unit", "My Kalix" and the
    // connected rack's unit name are this rack (0); else the first found
    // unit of that name with a known find text gives it; else 7.
    static eBoxType GetBoxType(const char *unitName);

    // Caller's thread, without the dispatch lock: waits for the step, at
    // most STEP_LIMIT_MS (less when its search's time runs out first).
    // True when the scene has been read; false when the step failed or did
    // not end in time.
    bool WaitForGetPatch();
    // Caller's thread, after WaitForGetPatch answered true: follows the
    // recalls of the scene read, each to the end of its chain.
    void ProcessPatch();
    // Any thread.
    bool IsDone() const;
    // Any thread: searchers in existence.
    static int GetNumberOfSearchers();

    void EntrypointMessage(cJTNetMessage &message) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

private:
    struct sSearch;

    // Dispatch thread (the constructor's call under the dispatch lock).
    void ConnectToUnit();
    void GetVersion();
    void GotVersion(const cJTNetMessage &message);
    void ConnectToSceneManager();
    void GetScene();
    void SceneGotInfo(const cJTNetMessage &message);
    // The object's full name on the unit searched.
    std::string ObjectPath(const char *objectName) const;
    bool FromUnit(const cJTNetMessage &message, UWORD connectionId, UWORD handle) const;
    void SetDone();
    void SetFailed();

    // Caller's thread.
    void ExtractSceneQVT(sSearch &search);
    void DetectPatchLoopOrRecurse(const std::string &unitName, UWORD scene, sSearch &search);
    // False when the pair is not to be read: a loop, a pair already
    // followed, the depth or the time used up (the result says which).
    static bool Admit(sSearch &search, const std::string &unitName, UWORD scene,
                      eEmbeddedPatchLoopSearcherStatus &result);
    // Reads the pair with a searcher of its own and follows its recalls.
    static void RunStep(sSearch &search, const char *name, const std::string &unitName, eBoxType type, UWORD scene,
                        eEmbeddedPatchLoopSearcherStatus &result);

    const std::string mRootUnitName;
    const UWORD mRootScene;
    const std::string mUnitName;
    const eBoxType mUnitToBeSearchedBoxType;
    const UWORD mSceneToSearch;
    eEmbeddedPatchLoopSearcherStatus &mResult;
    // The search this step belongs to; null for a searcher made on its own.
    sSearch *mSearch = nullptr;

    // Dispatch thread.
    UWORD mIdentificationConnection = 0xFFFF;
    UWORD mIdentificationHandle = 0xFFFF;
    UWORD mSceneManagerConnection = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mWaitingForScene = false;
    bool mWaitingForVersion = false;
    bool mSeekingIdentification = false;
    bool mSeekingSceneManager = false;
    UBYTE mSceneRepliesReceived = 0;
    cRackSceneReceiver mReceiver;
    // Written on the dispatch thread until the step is done, read by the
    // caller only after it.
    std::unique_ptr<cStageBoxScene> mScene;

    mutable QMutex mMutex;
    QWaitCondition mCondition;
    bool mDone = false;   // guarded by mMutex
    bool mFailed = false; // guarded by mMutex

    static std::atomic<int> mNumberOfPatchLoopSearchers;
};
