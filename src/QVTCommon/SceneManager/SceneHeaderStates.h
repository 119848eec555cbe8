// What the user interface knows of one unit's scenes (the mix rack's or
// the surface's): per scene whether it holds data, is locked, has recall
// filters or embedded recalls, and its crossfade time. Each scene is read
// and written under its own lock, so the network side may fill it from
// another thread. Scenes 500 and above hold nothing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QMutex>

#include <array>

class cSceneHeaderStates
{
public:
    static constexpr UWORD SCENE_COUNT = 500;

    struct sSceneState
    {
        bool mExistsWithData = false;
        bool mLocked = false;
        bool mHasFilters = false;
        bool mHasEmbeddedRecalls = false;
        UWORD mCrossFadeTime = 0;
    };

    // Any thread, all of it.
    bool GetSceneExistsWithData(UWORD index) const { return Get(index).mExistsWithData; }
    bool GetSceneLocked(UWORD index) const { return Get(index).mLocked; }
    bool GetSceneHasFilters(UWORD index) const { return Get(index).mHasFilters; }
    bool GetSceneHasEmbeddedRecalls(UWORD index) const { return Get(index).mHasEmbeddedRecalls; }
    UWORD GetCrossFadeTime(UWORD index) const { return Get(index).mCrossFadeTime; }
    // Scenes 500 and above are ignored.
    void SetSceneState(UWORD index, const sSceneState &state);

private:
    sSceneState Get(UWORD index) const;

    std::array<sSceneState, SCENE_COUNT> mScenes{};
    mutable std::array<QMutex, SCENE_COUNT> mLocks; // one per entry of mScenes
};
