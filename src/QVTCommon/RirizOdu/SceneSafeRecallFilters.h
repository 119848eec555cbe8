// Flag records of the rack's scene safes, recall filters and update scopes,
// one byte per flag (0 or 1). A set flag selects its item: in safes and
// recall filters a selected item is left out of a recall.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstring>

// One flag record of N bytes with the operations every record shares.
template <int N> struct sSceneSafeFlags
{
    static constexpr int NUMBER_OF_FLAGS = N;

    void Reset() { memset(mFlags, 0, sizeof(mFlags)); }
    bool AreAnyFiltersSet() const
    {
        for (UBYTE flag : mFlags)
            if (flag)
                return true;
        return false;
    }
    bool IsSet(int flag) const { return flag >= 0 && flag < N && mFlags[flag] != 0; }
    void Set(int flag, bool on = true)
    {
        if (flag >= 0 && flag < N)
            mFlags[flag] = on ? 1 : 0;
    }

    UBYTE mFlags[N] = {};
};

// The mixing part of one input channel (also one half of an FX return):
// level, mute, pans, the per-bus group, send and matrix flags, main routing,
// monitor switches and DCA assignments.
struct sInputSceneSafeRecallFilterBase : sSceneSafeFlags<486>
{
};

// An input channel: its mixing part, then its processing flags.
struct sInputSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    void Reset()
    {
        sInputSceneSafeRecallFilterBase::Reset();
        memset(mProcessing, 0, sizeof(mProcessing));
    }
    bool AreAnyFiltersSet() const
    {
        if (sInputSceneSafeRecallFilterBase::AreAnyFiltersSet())
            return true;
        for (UBYTE flag : mProcessing)
            if (flag)
                return true;
        return false;
    }

    // Trim, preamp model, filters, inserts, PEQ, gate, compressor, delay,
    // direct output, source select, stereo image.
    UBYTE mProcessing[11] = {};
};

struct sMixSceneSafeRecallFilter : sSceneSafeFlags<429>
{
};

// Level, mute and one entry the DCA object does not use.
struct sDCASceneSafeRecallFilter : sSceneSafeFlags<3>
{
};

// Gain, mute, monitor switches, DCA 0..31 assignment and two entries the FX
// send mixer does not use.
struct sFXSendSceneSafeRecallFilter : sSceneSafeFlags<37>
{
};

// The rack's other settings: the patch bay's 17 flags (its bays, virtual
// sound check, the 12 talkback groups), then one flag each for option-card
// slots 0 to 2, the output polarity, the talkback high-pass filter, channel
// ganging, the rack link, the global direct outputs, the FX tap tempo, the
// rack link's digital outputs and the automatic mic mixer, then the 20
// source select controllers and the RTA.
struct sStageBoxOtherSceneSafeRecallFilter : sSceneSafeFlags<49>
{
    static constexpr int NUMBER_OF_CHANNEL_MAPPER_FLAGS = 17;
    static constexpr int FIRST_OPTION_CARD_SLOT = 17;
    static constexpr int OUTPUT_POLARITY = 20;
    static constexpr int TALKBACK_HPF = 21;
    static constexpr int CHANNEL_GANGING = 22;
    static constexpr int RACK_LINK = 23;
    static constexpr int GLOBAL_DIRECT_OUTPUTS = 24;
    static constexpr int FX_TAP_TEMPO = 25;
    static constexpr int RACK_LINK_DIGITAL_OUTPUTS = 26;
    static constexpr int AUTO_MIC_MIXER = 27;
    static constexpr int FIRST_SOURCE_SELECT_CONTROLLER = 28;
    static constexpr int RTA = 48;
};

// Flag by flag: set in either.
template <int N> void OrSceneSafeFlags(sSceneSafeFlags<N> &into, const sSceneSafeFlags<N> &other)
{
    for (int f = 0; f < N; ++f)
        into.mFlags[f] = (into.mFlags[f] || other.mFlags[f]) ? 1 : 0;
}
