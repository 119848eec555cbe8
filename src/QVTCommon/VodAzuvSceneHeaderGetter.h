// "Scene Header Getter": a copy of the headers of the mix rack's 500
// scenes, for readers that need scene names without asking the rack each
// time (the IP controllers' scene displays). It finds the rack's scene
// manager, fetches every header once, one request at a time, then follows
// the manager's header-changed notices and fetches each changed header in
// arrival order.
//
// Messages arrive on the dispatch thread; GetSceneHeader may be called from
// any thread. Create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"

#include <QMutex>

#include <deque>
#include <string>
#include <vector>

class cVodAzuvSceneHeaderGetter : public cSeekObject
{
public:
    static constexpr char OBJECT_NAME[] = "Scene Header Getter";
    static constexpr UWORD NUMBER_OF_SCENES = SceneManagerProtocol::NUMBER_OF_USER_SCENES;
    // Receives the rack manager's header-changed notices (UWORD scene).
    static constexpr UWORD M_HEADER_CHANGED = 0x1000;

    // `prefix` is the rack's object-name prefix: empty for the rack in this
    // process, "host/" for a unit's.
    cVodAzuvSceneHeaderGetter(const char *name, const char *prefix);
    ~cVodAzuvSceneHeaderGetter() override;

    // Any thread: a copy of scene `scene`'s header (empty until fetched),
    // taken under the table's lock; false for scenes above 499.
    bool GetSceneHeader(UWORD scene, cSceneHeader &header) const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

private:
    void RequestSceneHeader(UWORD scene);
    void StoreSceneHeader(const cJTNetMessage &reply);
    void SceneHeaderChanged(const cJTNetMessage &message);

    std::string mRackManagerName;
    mutable QMutex mHeadersMutex;
    std::vector<cSceneHeader> mHeaders; // guarded by mHeadersMutex
    std::deque<UWORD> mPending;
    UWORD mRackConnection = 0xFFFF;
    UWORD mRackHandle = 0xFFFF;
    UWORD mNextScene = 0;
    bool mLookingUp = true;
    bool mSweepComplete = false;
};
