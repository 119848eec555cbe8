// The links the surface object asks for itself: its panel controls to each
// other, to its own services and to the mix rack's objects. Every request
// goes to the system builder, which finds both ends by name.
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"

#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

namespace SurfaceLinksDetail
{
namespace N = SurfaceObjectNames;
namespace S = ChannelSelectorProtocol;
namespace M = MeteringProtocol;
constexpr const char *CHANNEL_SELECTOR = S::LITE_OBJECT_NAME;
constexpr const char *BANK_SWITCHER_MANAGER = BankSwitcherProtocol::OBJECT_NAME;
constexpr const char *METERING_REPEATER = MeteringRepeaterProtocol::OBJECT_NAME;
constexpr const char *SCENE_MANAGER = SurfaceObjectNames::SCENE_MANAGER;
constexpr const char *SWITCH_MANAGER = SurfaceObjectNames::SWITCH_MANAGER;
constexpr const char *MIDI_MANAGER = MIDIManagerProtocol::SURFACE_OBJECT_NAME;
constexpr const char *MAIN_METER_MONO = SurfaceObjectNames::MAIN_METER_MONO;
constexpr const char *PAFL_MONO_PEAK = SurfaceObjectNames::PAFL_MONO_PEAK_LED;
constexpr UBYTE NO_SYNC = 0;

// The main mix modes whose mono meter reads a mix rather than the fixed bus.
bool IsMixMonoMeterMode(int mode) { return mode >= 2 && mode <= 6; }

// The preamp and filter controls that follow the selected channel.
struct sSelectorLink
{
    UWORD mParameter;
    const char *mDestination;
};
const sSelectorLink PREAMP_LINKS[] = {
    {S::PARAM_PREAMP_48V, N::SWITCH_48V},          {S::PARAM_PREAMP_PAD, N::PAD_SWITCH},
    {S::PARAM_PREAMP_GAIN, N::PREAMP_GAIN_ROTARY}, {S::PARAM_PREAMP_TRIM, N::PREAMP_TRIM_ROTARY},
    {S::PARAM_HPF_FREQUENCY, N::HPF_ROTARY},       {S::PARAM_LPF_FREQUENCY, N::LPF_ROTARY},
    {S::PARAM_HPF_IN, N::HPF_IN_SWITCH},           {S::PARAM_LPF_IN, N::LPF_IN_SWITCH},
    {S::PARAM_POLARITY, N::POLARITY_SWITCH},
};
// Keys, LEDs and rotaries all take their value on one parameter.
static_assert(N::SWITCH_VALUE == N::LED_STATE && N::SWITCH_VALUE == N::CONTROLLER_VALUE, "one control value");
constexpr UWORD CONTROL_VALUE = N::SWITCH_VALUE;
} // namespace SurfaceLinksDetail

void cSurface::RequestLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                           UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove)
{
    if (gSystemBuilder == nullptr)
        return;
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync;
    command.mRemove = remove;
    command.mDataGram = 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

void cSurface::CreateAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(N::PROCESSING_TFT_ROTARY, N::CONTROLLER_LISTENED, N::PROCESSING_TFT_LED, N::LED_STATE, NO_SYNC, false);
    RequestLink(N::SETTINGS_TFT_ROTARY, N::CONTROLLER_LISTENED, N::SETTINGS_TFT_LED, N::LED_STATE, NO_SYNC, false);
}

void cSurface::CreateBankSwitcherAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(CHANNEL_SELECTOR, S::PARAM_CHANNEL_SELECT, BANK_SWITCHER_MANAGER,
                BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, 1, true);
    RequestLink(CHANNEL_SELECTOR, S::PARAM_SELECT_RELEASE, BANK_SWITCHER_MANAGER,
                BankSwitcherProtocol::PARAM_SELECT_RELEASE, NO_SYNC, false);
}

void cSurface::CreateMeteringAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_PAFL_NUMBER, METERING_REPEATER,
                MeteringRepeaterProtocol::P_PAFL_NUMBER, 255, false);
    LinkMonoMeter(0);
    RequestLink(METERING_REPEATER, M::P_SELECTED_ATTENUATION_PRESENT, N::PREAMP_PEAK_LED, N::LED_STATE, NO_SYNC,
                false);
    RequestLink(METERING_REPEATER, M::P_SELECTED_PEQ_PRESENT, N::PEQ_PEAK_LED, N::LED_STATE, NO_SYNC, false);
    RequestLink(METERING_REPEATER, M::P_PAFL_LEFT_PRESENT, N::PAFL_LEFT_PEAK_LED, N::LED_STATE, NO_SYNC, false);
    RequestLink(METERING_REPEATER, M::P_PAFL_RIGHT_PRESENT, N::PAFL_RIGHT_PEAK_LED, N::LED_STATE, NO_SYNC, false);
    RequestLink(BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, METERING_REPEATER,
                MeteringRepeaterProtocol::P_CHANNEL_SELECTION, 255, false);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    if (!SurfaceLinksDetail::IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode))
        return 0;
    return UWORD(MeteringRepeaterProtocol::P_MIX_POST_FADER_METERS +
                 mMixerConfiguration->GetNumberOfMixChannel(MAIN_CHANNEL, 2));
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    if (!SurfaceLinksDetail::IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode))
        return 0;
    return UWORD(MeteringProtocol::P_MIX_PRESENT +
                 mMixerConfiguration->GetNumberOfMixChannel(MAIN_CHANNEL, 2));
}

void cSurface::LinkMonoMeter(UBYTE remove)
{
    using namespace SurfaceLinksDetail;
    const bool mixMeter = IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode);
    const UWORD meter = mixMeter ? GetMonoMeterParamPoint() : M::P_SILENCE_METER;
    const UWORD peak = mixMeter ? GetMonoMeterPeakParamPoint() : M::P_SILENCE_FLAG;
    RequestLink(METERING_REPEATER, meter, MAIN_METER_MONO, N::METER_VALUE_NO_BALLISTICS, NO_SYNC, false, remove);
    RequestLink(METERING_REPEATER, peak, PAFL_MONO_PEAK, N::LED_STATE, NO_SYNC, false, remove);
}

void cSurface::CreateStageBoxAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(N::PAFL_CLEAR_SWITCH, N::SWITCH_VALUE, CHANNEL_SELECTOR, S::PARAM_PAFL_CLEAR, NO_SYNC, false);
    const std::string channelMapper = mRackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    RequestLink(channelMapper, ChannelMapperProtocol::P_TALK_1, N::TALK_SWITCH, N::SWITCH_VALUE, 255, true);
    RequestLink(channelMapper, ChannelMapperProtocol::P_TALKING, N::TALK_ACTIVE_LED, N::LED_STATE, 255, false);
    if (!mHardwareDiscovery->IsKXLSurface())
        CreatePreAmpAssignments();
    CreatePEQAssignments();
    RequestLink(SWITCH_MANAGER, N::SWITCH_MANAGER_LISTEN, CHANNEL_SELECTOR, S::PARAM_SWITCH_MANAGER, NO_SYNC, false);
    const std::string sceneManager = mRackPrefix + RackObjectNames::SCENE_MANAGER;
    for (UWORD k = 0; k < SceneManagerProtocol::NUMBER_OF_ROLES; ++k)
    {
        const UWORD recall = UWORD(SceneManagerProtocol::P_RECALL_ROLE_0 + k);
        const UWORD embedded = UWORD(SceneManagerProtocol::P_EMBEDDED_RECALL_ROLE_0 + k);
        RequestLink(sceneManager, recall, SCENE_MANAGER, recall, NO_SYNC, true);
        RequestLink(sceneManager, embedded, SCENE_MANAGER, embedded, NO_SYNC, false);
    }
    const std::string midiManager = mRackPrefix + MIDIManagerProtocol::RACK_OBJECT_NAME;
    RequestLink(midiManager, MIDIManagerProtocol::P_MIDI, MIDI_MANAGER, MIDIManagerProtocol::P_MIDI, NO_SYNC, true);
    RequestLink(midiManager, MIDIManagerProtocol::P_SURFACE_MIDI, MIDI_MANAGER, MIDIManagerProtocol::P_SURFACE_MIDI,
                NO_SYNC, true);
}

void cSurface::CreatePreAmpAssignments()
{
    for (const SurfaceLinksDetail::sSelectorLink &link : SurfaceLinksDetail::PREAMP_LINKS)
        RequestLink(SurfaceLinksDetail::CHANNEL_SELECTOR, link.mParameter, link.mDestination,
                    SurfaceLinksDetail::CONTROL_VALUE, 1, true);
}

void cSurface::CreatePEQAssignments()
{
    using namespace SurfaceLinksDetail;
    for (UBYTE band = 0; band < N::NUMBER_OF_PEQ_BANDS; ++band)
        CreateParametricEQBandAssignemnts(N::PEQFrequencyRotary(band).c_str(), N::PEQWidthRotary(band).c_str(),
                                          N::PEQGainRotary(band).c_str(), band);
    RequestLink(CHANNEL_SELECTOR, S::PARAM_PEQ_IN, N::PEQ_IN_SWITCH, N::SWITCH_VALUE, 1, true);
}

void cSurface::CreateParametricEQBandAssignemnts(const char *child1, const char *child2, const char *gain, UBYTE band)
{
    using namespace SurfaceLinksDetail;
    RequestLink(CHANNEL_SELECTOR, S::PEQBand(band, S::PEQ_WIDTH), child2, N::CONTROLLER_VALUE, 1, true);
    RequestLink(CHANNEL_SELECTOR, S::PEQBand(band, S::PEQ_FREQUENCY_RANGE), child1, N::CONTROLLER_RANGE, 1, false);
    RequestLink(CHANNEL_SELECTOR, S::PEQBand(band, S::PEQ_FREQUENCY), child1, N::CONTROLLER_VALUE, 1, true);
    RequestLink(CHANNEL_SELECTOR, S::PEQBand(band, S::PEQ_GAIN), gain, N::CONTROLLER_VALUE, 1, true);
}

void cSurface::NewMixerConfiguration(bool showRecall, bool changed)
{
    ApplyNewMixerConfiguration(showRecall, changed);
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(showRecall);
}

void cSurface::ApplyNewMixerConfiguration(bool showRecall, bool changed)
{
    if (!mInitialEnquiryComplete)
        return;
    if (!changed)
    {
        if (showRecall && mSurfaceChannels)
            mSurfaceChannels->ShowRecalling();
        return;
    }
    LinkMonoMeter(255);
    if (mSetup.mRackMixerConfiguration)
        *mMixerConfiguration = mSetup.mRackMixerConfiguration();
    LinkMonoMeter(0);
    // The strips built below find their mixes' external inputs through the
    // patch-bay mirror, so it maps mix numbers by the new configuration
    // before they are built.
    auto *mirror = dynamic_cast<cChannelMapperDiscovery *>(mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY].get());
    const sMixerConfigurationSettings previous =
        mirror != nullptr ? mirror->GetMixerConfiguration() : *mMixerConfiguration;
    if (mirror != nullptr)
        mirror->SetMixerConfiguration(*mMixerConfiguration);
    cBankSwitcherManager *manager = GetBankSwitcherManager();
    if (manager != nullptr)
        manager->MixerConfigurationChanging();
    if (cSurfaceSoftControlManager *softKeys = GetSoftControlManager())
        softKeys->MixerConfigurationChanged(showRecall);
    if (auto *controllers = dynamic_cast<cIPCtlrSurfaceManagerHolder *>(mObjects[OBJ_IP_CTLR_HOLDER].get()))
        controllers->MixerConfigurationChanging();
    if (mSurfaceChannels)
        mSurfaceChannels->NewMixerConfiguration(showRecall);
    if (manager != nullptr && !showRecall)
        manager->NewMixerConfiguration();
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
    {
        // The small selector takes its mixes' links away by the configuration
        // they were made for and makes them again by the new one.
        if (mirror != nullptr)
            mirror->SetMixerConfiguration(previous);
        lite->MixerConfigurationChanging();
        if (mirror != nullptr)
            mirror->SetMixerConfiguration(*mMixerConfiguration);
        lite->NewMixerConfiguration();
    }
    CopyPasteResetConfigurationChanged();
}

void cSurface::NewInputConfiguration()
{
    if (cBankSwitcherManager *manager = GetBankSwitcherManager())
        manager->NewInputConfiguration();
    else if (mSurfaceChannels)
        mSurfaceChannels->NewInputConfiguration();
    // The small selector pairs its inputs by the mirror's stereo flags.
    if (auto *mirror = dynamic_cast<cChannelMapperDiscovery *>(mObjects[OBJ_CHANNEL_MAPPER_DISCOVERY].get()))
        mirror->SetInputStereoConfiguration(RackInputStereo());
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->NewInputStereoConfiguration();
    if (cSurfaceSoftControlManager *softKeys = GetSoftControlManager())
        softKeys->InputConfigurationChanged();
    CopyPasteResetConfigurationChanged();
    if (auto *controllers = dynamic_cast<cIPCtlrSurfaceManagerHolder *>(mObjects[OBJ_IP_CTLR_HOLDER].get()))
        controllers->InputConfigurationChanged();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}
