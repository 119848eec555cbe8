// Feeds the custom controller path translation any path text over a few
// fixed configurations. Input: one byte choosing the configuration and the
// tap flags, then the path.
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace CustomControllerPathFuzzDetail
{
using CustomController::cConfigManagerQVT;

sMixerConfigurationSettings Configuration(uint8_t choice)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    switch (choice % 4)
    {
    case 1:
        mixer.mNumberOfStereoGroups = 4;
        mixer.mNumberOfMonoFXSends = 4;
        mixer.mNumberOfStereoFXSends = 4;
        mixer.mNumberOfStereoAuxes = 4;
        mixer.mMainMixMode = eMainMixMode(5);
        mixer.mNumberOfMonoMatrices = 2;
        mixer.mNumberOfStereoMatrices = 2;
        mixer.mNumberOfPAFLs = 3;
        break;
    case 2: mixer = sMixerConfigurationSettings(); break;
    case 3:
        // More FX sends than units, as a peer may claim.
        mixer.mNumberOfMonoFXSends = 15;
        mixer.mNumberOfStereoFXSends = 8;
        mixer.mMainMixMode = eMainMixMode(3);
        mixer.mMainLRStereo = false;
        break;
    default: break;
    }
    return mixer;
}
} // namespace CustomControllerPathFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace CustomControllerPathFuzzDetail;
    if (size < 1)
        return 0;
    const sMixerConfigurationSettings mixer = Configuration(data[0]);
    sInputConfigurationSettings input;
    for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS; pair += 1 + (data[0] >> 6))
        input.mStereo[pair] = 1;
    CustomController::tFXTapFlags flags{};
    for (size_t unit = 0; unit < flags.size(); ++unit)
        flags[unit] = (data[0] & 0x10) != 0 || unit % 3 == 0;
    const CustomController::cAssignmentHelper helper(mixer, input);
    const std::string path(reinterpret_cast<const char *>(data) + 1, size - 1);
    UWORD status = 0;
    CustomController::tNameParamPairs pairs;
    cConfigManagerQVT::GetNetObjectNameAndParameter(path, mixer, input, flags, helper, nullptr, status, pairs);
    // Never an empty answer; a refusal ends in ("", 0).
    if (pairs.empty() || status > 1 || (status == 1 && (!pairs.back().first.empty() || pairs.back().second != 0)))
        std::abort();
    return 0;
}
