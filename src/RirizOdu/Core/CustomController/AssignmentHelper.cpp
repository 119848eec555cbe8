/*
 * Maps a channel strip type to the object that holds its names and colours, and works out output
 * balance parameters. One lookup, ManagerOf, pairs each strip type with an object name, a block
 * size and a channel limit taken from the current mixer configuration. The two name and colour
 * methods both go through it, so a type it does not know gives neither a name nor parameters. The
 * remaining strip lookups come from the base class.
 */
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"

#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"

namespace CustomController
{
namespace AssignmentHelperDetail
{
namespace Names = ChannelNameColourProtocol;

constexpr UWORD OUTPUT_BALANCE_BASE = 0xB1C2;

// The block size is the manager's fixed capacity, which the colour parameter is counted with. The
// valid limit is how many channels exist in the current configuration, and can differ from it.
struct sManager
{
    const char *mName;
    int mBlockSize;
    int mValidBelow;
};

// Inputs, FX returns and DCAs have a fixed count, so both numbers are the same for them. The other
// types take their limit from the mixer. A null name marks a type without a manager, and callers
// must test it.
sManager ManagerOf(eChannelStripType type, const sMixerConfigurationSettings &mixer)
{
    switch (type)
    {
    case INPUT_CHANNEL: return {Names::INPUT_OBJECT, Names::INPUT_COUNT, Names::INPUT_COUNT};
    case MONO_GROUP_CHANNEL: return {Names::MONO_GROUP_OBJECT, Names::MONO_GROUP_COUNT, mixer.mNumberOfMonoGroups};
    case STEREO_GROUP_CHANNEL:
        return {Names::STEREO_GROUP_OBJECT, Names::STEREO_GROUP_COUNT, mixer.mNumberOfStereoGroups};
    case MONO_AUX_CHANNEL: return {Names::MONO_AUX_OBJECT, Names::MONO_AUX_COUNT, mixer.mNumberOfMonoAuxes};
    case STEREO_AUX_CHANNEL: return {Names::STEREO_AUX_OBJECT, Names::STEREO_AUX_COUNT, mixer.mNumberOfStereoAuxes};
    case MONO_FX_SEND_CHANNEL:
        return {Names::MONO_FX_SEND_OBJECT, Names::MONO_FX_SEND_COUNT, mixer.mNumberOfMonoFXSends};
    case STEREO_FX_SEND_CHANNEL:
        return {Names::STEREO_FX_SEND_OBJECT, Names::STEREO_FX_SEND_COUNT, mixer.mNumberOfStereoFXSends};
    case MAIN_CHANNEL: return {Names::MAIN_OBJECT, Names::MAIN_COUNT, mixer.GetNumberOfMainMixChannels()};
    case MONO_MATRIX_CHANNEL:
        return {Names::MONO_MATRIX_OBJECT, Names::MONO_MATRIX_COUNT, mixer.mNumberOfMonoMatrices};
    case STEREO_MATRIX_CHANNEL:
        return {Names::STEREO_MATRIX_OBJECT, Names::STEREO_MATRIX_COUNT, mixer.mNumberOfStereoMatrices};
    case FX_RETURN_CHANNEL: return {Names::FX_RETURN_OBJECT, Names::FX_RETURN_COUNT, Names::FX_RETURN_COUNT};
    case DCA_CHANNEL: return {Names::DCA_OBJECT, Names::DCA_COUNT, Names::DCA_COUNT};
    default: return {nullptr, 0, 0};
    }
}
} // namespace AssignmentHelperDetail

cAssignmentHelper::cAssignmentHelper(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input)
    : cSoftControlAssignmentHelpersBase(mixer, input, std::string(), true)
{
}

UWORD cAssignmentHelper::GetOutputBalanceParameter(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return UWORD(AssignmentHelperDetail::OUTPUT_BALANCE_BASE + GetChannelParameterOffset(key));
    default: return 0;
    }
}

void cAssignmentHelper::GetNameAndColourManagerName(std::string &buffer, eChannelStripType type) const
{
    const AssignmentHelperDetail::sManager manager = AssignmentHelperDetail::ManagerOf(type, GetMixerConfiguration());
    if (manager.mName)
        buffer += manager.mName;
}

void cAssignmentHelper::GetNameAndColourManagerParameters(UWORD &nameParameter, UWORD &colourParameter,
                                                          eChannelStripType type, int number) const
{
    const AssignmentHelperDetail::sManager manager = AssignmentHelperDetail::ManagerOf(type, GetMixerConfiguration());
    // With 8 mono groups configured, number 7 passes and number 8 leaves both outputs untouched.
    // Callers can therefore preset them to 0 and test for that afterwards.
    if (!manager.mName || number < 0 || number >= manager.mValidBelow)
        return;
    nameParameter = ChannelNameColourProtocol::NameParameter(number);
    // Uses the capacity, not the configured count, so a channel keeps its colour parameter when
    // the mixer configuration changes.
    colourParameter = ChannelNameColourProtocol::ColourParameter(manager.mBlockSize, number);
}
} // namespace CustomController
