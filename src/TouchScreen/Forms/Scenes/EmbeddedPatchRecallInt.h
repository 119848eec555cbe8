// The embedded recall popup's way to the connected rack's scene: it reads
// the scene being edited from the rack's "RirizOdu Scene Manager" (on
// every tick, whenever the edited scene is not the one last read) and hands
// it to the owner, stores a new embedded recall into that scene (the
// settings go to the rack's "Embedded Scene Recall", whose status the
// scene manager then adds as a new entry), and removes one by its index.
//
// Threads: messages and ticks arrive on the dispatch thread and read the
// owner only through cEmbeddedPatchRecallOwner. StoreEmbeddedRecall,
// DeleteEmbeddedPatchRecall and ClearCurrentPatch are for the GUI thread
// with the dispatch lock held, so that they never meet a handler. Own the
// object through a tNetObjectPtr and delete it under the dispatch lock:
// once it is unregistered no late answer reaches the owner.
//
// Every request is bounded: an answer that does not come within
// ANSWER_TICKS ticks is given up and the scene is read afresh.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "TouchScreen/Forms/Scenes/RackSceneReceiver.h"

#include <atomic>
#include <memory>
#include <string>

class cEmbeddedPatchRecallOwner;
class cStageBoxScene;

class cEmbeddedPatchRecallInt : public cSeekObject
{
public:
    // Ticks without a word from the scene manager before a scene read or a
    // store is given up (five seconds at 50 ticks a second).
    static constexpr int ANSWER_TICKS = 250;
    static constexpr UWORD NOT_FOUND = 0xFFFF;

    // Registers under `name` and looks up the connected rack's objects.
    // Dispatch lock held. `owner` must outlive the object.
    cEmbeddedPatchRecallInt(const char *name, cEmbeddedPatchRecallOwner *owner);
    ~cEmbeddedPatchRecallInt() override;
    cEmbeddedPatchRecallInt(const cEmbeddedPatchRecallInt &) = delete;
    cEmbeddedPatchRecallInt &operator=(const cEmbeddedPatchRecallInt &) = delete;

    // GUI thread, dispatch lock held; none blocks.
    // Stores the owner's choice (unit, scene, delay) as a new recall of the
    // edited scene; refused with a trace while the rack's objects are not
    // known, no scene is edited, or an earlier store is still unanswered.
    void StoreEmbeddedRecall();
    // Removes the recall at `index` (as listed) from the edited scene; the
    // scene is read again on the next tick.
    void DeleteEmbeddedPatchRecall(int index);
    // Forgets the scene read, so the next tick reads it afresh.
    void ClearCurrentPatch();

    // Any thread: whether a store's answer is awaited.
    bool IsStorePending() const { return mWaitingForAddObjectToPatch.load(); }

    // Dispatch thread.
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

private:
    void FindEmbeddedPatchRecall();
    void FindPatchManager();
    void GetScene(UWORD scene);
    // One answer of the scene series, or a refusal of the request.
    void SceneGotInfo(const cJTNetMessage &message);
    void PatchDoesNotExist();
    void SceneComplete();
    void AddObjectAnswered(const cJTNetMessage &message);
    bool SceneManagerKnown() const { return mSceneManagerConnectionId != NOT_FOUND; }

    cEmbeddedPatchRecallOwner *mOwner;
    std::string mRecallObjectName;
    std::string mSceneManagerName;
    UWORD mRecallConnectionId = NOT_FOUND;
    UWORD mRecallHandle = NOT_FOUND;
    UWORD mSceneManagerConnectionId = NOT_FOUND;
    UWORD mSceneManagerHandle = NOT_FOUND;
    bool mRecallSearchFinished = false;
    bool mSceneManagerSearchFinished = false;
    bool mWaitingForScene = false;
    std::atomic<bool> mWaitingForAddObjectToPatch{false};
    // The scene the owner was last handed (or is being read for it);
    // NOT_FOUND makes the next tick read again.
    UWORD mLastRequestedScene = NOT_FOUND;
    // The scene of the read under way: its result goes to the owner only
    // while it is still the one last requested.
    UWORD mSceneInFlight = NOT_FOUND;
    int mTicksWithoutAnswer = 0;
    cRackSceneReceiver mReceiver;
    std::unique_ptr<cStageBoxScene> mScene;
};
