// The rack's current mixer configuration and input stereo pairs, as the
// user interface's channel queries read them. The running program copies
// them from the rack's discovery object; tests install a reader of their own.
// GUI thread.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"

#include <array>
#include <functional>

struct sRackConfiguration
{
    static constexpr int NUMBER_OF_INPUT_PAIRS = 64;

    sMixerConfigurationSettings mMixerConfiguration;
    // Flag p set: inputs 2p and 2p + 1 form a stereo pair.
    std::array<UBYTE, NUMBER_OF_INPUT_PAIRS> mStereoInputPairs{};

    bool IsInputPairStereo(int pair) const
    {
        return pair >= 0 && pair < NUMBER_OF_INPUT_PAIRS && mStereoInputPairs[size_t(pair)] != 0;
    }

    // A copy of the current configuration: from the installed reader, else
    // from the rack's discovery object, else (no rack yet) the empty
    // configuration with every input mono.
    static sRackConfiguration Current();

    using tReader = std::function<sRackConfiguration()>;
    // An empty reader restores the discovery object as the source.
    static void SetReader(tReader reader);
};
