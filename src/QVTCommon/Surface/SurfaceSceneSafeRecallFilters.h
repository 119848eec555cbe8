// Flag records of the control surface's own areas: its global settings,
// soft keys, MIDI strips and soft rotaries (one bool per item; a set flag
// keeps the item out of a recall).
#pragma once

#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

// The surface's global settings.
struct sSurfaceOtherSceneSafeRecallFilters
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sSurfaceOtherSceneSafeRecallFilters)
    bool mIOPortSetup[2] = {};   // I/O ports 4 and 5
    bool mStripAssigns[3] = {};  // left, middle, right sections
    bool mSurfaceIllumination = false;
    bool mOutputPolarity = false;
    bool mPXOutputSampleRate = false;
};
static_assert(sizeof(sSurfaceOtherSceneSafeRecallFilters) == 8, "surface other record is 8 flags");

// One soft key; the surface filter handles its flag directly.
struct sSoftkeySceneSafeRecallFilters
{
    bool operator==(const sSoftkeySceneSafeRecallFilters &other) const { return mSoftKey == other.mSoftKey; }
    bool operator!=(const sSoftkeySceneSafeRecallFilters &other) const { return !(*this == other); }
    bool mSoftKey = false;
};
static_assert(sizeof(sSoftkeySceneSafeRecallFilters) == 1, "soft key record is 1 flag");

// One MIDI strip.
struct sMIDIStripSceneSafeRecallFilters
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sMIDIStripSceneSafeRecallFilters)
    bool mMIDI = false;
    bool mNameColour = false;
};
static_assert(sizeof(sMIDIStripSceneSafeRecallFilters) == 2, "MIDI strip record is 2 flags");

// The soft rotaries, pages 1 to 3 of the left and the right rotary. Its
// owner clears it; the surface's soft-rotary manager reads mLeft.
struct sSoftRotarySceneSafeRecallFilters
{
    KV_SCENE_SAFE_RECORD_OPERATIONS(sSoftRotarySceneSafeRecallFilters)
    bool mLeft[3];
    bool mRight[3];
};
static_assert(sizeof(sSoftRotarySceneSafeRecallFilters) == 6, "soft rotary record is 6 flags");
