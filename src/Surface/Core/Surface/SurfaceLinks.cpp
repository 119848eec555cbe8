// The links the surface object asks for itself: its panel controls to each
// other, to its own services and to the mix rack's objects. Every request
// goes to the system builder, which finds both ends by name.
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"

#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"

#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/Surface/SurfacePlaceholders.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <cstdio>

namespace SurfaceLinksDetail
{
constexpr const char *CHANNEL_SELECTOR = "Control Surface Channel Selector Lite";
constexpr const char *BANK_SWITCHER_MANAGER = BankSwitcherProtocol::OBJECT_NAME;
constexpr const char *METERING_REPEATER = MeteringRepeaterProtocol::OBJECT_NAME;
constexpr const char *SCENE_MANAGER = SurfaceObjectNames::SCENE_MANAGER;
constexpr const char *SWITCH_MANAGER = "Surface Switch Manager";
constexpr const char *MIDI_MANAGER = "Surface MIDI Manager";
constexpr const char *MAIN_METER_MONO = "Control Surface Main Meter Mono";
constexpr const char *PAFL_MONO_PEAK = "Control Surface PAFL Mono Peak LED";
constexpr const char *PEQ_BANDS[4] = {"LF", "LM", "HM", "HF"};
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
    {0x100A, "Control Surface 48V Switch"},         {0x100B, "Control Surface Pad Switch"},
    {0x1008, "Control Surface Preamp Gain Rotary"}, {0x1009, "Control Surface Preamp Trim Rotary"},
    {0x1003, "Control Surface HPF Rotary"},         {0x1006, "Control Surface LPF Rotary"},
    {0x1004, "Control Surface HPF In Switch"},      {0x1007, "Control Surface LPF In Switch"},
    {0x100C, "Control Surface Polarity Switch"},
};

// Controls linked here whose drivers the surface does not build: each is
// made as a plain object under its name, so that every link is made. The
// rotaries are the rotary board's.
const char *const COMMON_CONTROLS[] = {
    "Control Surface Processing TFT LED",
    "Control Surface Settings TFT LED",
    "Control Surface Preamp Peak LED",
    "Control Surface PEQ Peak LED",
    "Control Surface PAFL Left Peak LED",
    "Control Surface PAFL Right Peak LED",
    MAIN_METER_MONO,
    PAFL_MONO_PEAK,
    "Control Surface PAFL Clear Switch",
    "Control Surface Talk Switch",
    "Control Surface Talk Active LED",
    "Control Surface PEQ In Switch",
};
// Rotaries send on 0x1005 (push), so every control gets eight parameters.
constexpr UWORD CONTROL_PARAMETERS = 8;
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

void cSurface::CreateControlPlaceholders()
{
    using namespace SurfaceLinksDetail;
    // A control the board drivers already made keeps its driver.
    auto free = [](const char *name) { return gRegistryRouter == nullptr || !gRegistryRouter->FindObjectByName(name); };
    for (const char *name : COMMON_CONTROLS)
        if (free(name))
            mControlPlaceholders.push_back(MakeNetObject<cSurfaceServiceObject>(name, CONTROL_PARAMETERS));
    if (mHardwareDiscovery && mHardwareDiscovery->IsKXLSurface())
        return;
    for (const sSelectorLink &link : PREAMP_LINKS)
        if (free(link.mDestination))
            mControlPlaceholders.push_back(
                MakeNetObject<cSurfaceServiceObject>(link.mDestination, CONTROL_PARAMETERS));
}

void cSurface::CreateAssignments()
{
    RequestLink("Control Surface Processing TFT Rotary", 0x1005, "Control Surface Processing TFT LED", 0x1000,
                SurfaceLinksDetail::NO_SYNC, false);
    RequestLink("Control Surface Settings TFT Rotary", 0x1005, "Control Surface Settings TFT LED", 0x1000,
                SurfaceLinksDetail::NO_SYNC, false);
}

void cSurface::CreateBankSwitcherAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(CHANNEL_SELECTOR, 0x10D6, BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, 1, true);
    RequestLink(CHANNEL_SELECTOR, 0x10D7, BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_SELECT_RELEASE, NO_SYNC,
                false);
}

void cSurface::CreateMeteringAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink(BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_PAFL_NUMBER, METERING_REPEATER,
                MeteringRepeaterProtocol::P_PAFL_NUMBER, 255, false);
    LinkMonoMeter(0);
    RequestLink(METERING_REPEATER, 0x1D9B, "Control Surface Preamp Peak LED", 0x1000, NO_SYNC, false);
    RequestLink(METERING_REPEATER, 0x1D9C, "Control Surface PEQ Peak LED", 0x1000, NO_SYNC, false);
    RequestLink(METERING_REPEATER, 0x1D9E, "Control Surface PAFL Left Peak LED", 0x1000, NO_SYNC, false);
    RequestLink(METERING_REPEATER, 0x1D9F, "Control Surface PAFL Right Peak LED", 0x1000, NO_SYNC, false);
    RequestLink(BANK_SWITCHER_MANAGER, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, METERING_REPEATER,
                MeteringRepeaterProtocol::P_CHANNEL_SELECTION, 255, false);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    if (!SurfaceLinksDetail::IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode))
        return 0;
    return UWORD(0x15C9 + mMixerConfiguration->GetNumberOfMixChannel(MAIN_CHANNEL, 2));
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    if (!SurfaceLinksDetail::IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode))
        return 0;
    return UWORD(0x1D5B + mMixerConfiguration->GetNumberOfMixChannel(MAIN_CHANNEL, 2));
}

void cSurface::LinkMonoMeter(UBYTE remove)
{
    using namespace SurfaceLinksDetail;
    const bool mixMeter = IsMixMonoMeterMode(mMixerConfiguration->mMainMixMode);
    const UWORD meter = mixMeter ? GetMonoMeterParamPoint() : UWORD(0x1DC1);
    const UWORD peak = mixMeter ? GetMonoMeterPeakParamPoint() : UWORD(0x1DC2);
    RequestLink(METERING_REPEATER, meter, MAIN_METER_MONO, 0x1001, NO_SYNC, false, remove);
    RequestLink(METERING_REPEATER, peak, PAFL_MONO_PEAK, 0x1000, NO_SYNC, false, remove);
}

void cSurface::CreateStageBoxAssignments()
{
    using namespace SurfaceLinksDetail;
    RequestLink("Control Surface PAFL Clear Switch", 0x1000, CHANNEL_SELECTOR, 0x10DA, NO_SYNC, false);
    const std::string channelMapper = mRackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    RequestLink(channelMapper, 0x10F2, "Control Surface Talk Switch", 0x1000, 255, true);
    RequestLink(channelMapper, 0x10F4, "Control Surface Talk Active LED", 0x1000, 255, false);
    if (!mHardwareDiscovery->IsKXLSurface())
        CreatePreAmpAssignments();
    CreatePEQAssignments();
    RequestLink(SWITCH_MANAGER, 0x1001, CHANNEL_SELECTOR, 0x100D, NO_SYNC, false);
    const std::string sceneManager = mRackPrefix + RackObjectNames::SCENE_MANAGER;
    for (UWORD k = 0; k < 5; ++k)
    {
        RequestLink(sceneManager, UWORD(0x1000 + k), SCENE_MANAGER, UWORD(0x1000 + k), NO_SYNC, true);
        RequestLink(sceneManager, UWORD(0x1006 + k), SCENE_MANAGER, UWORD(0x1006 + k), NO_SYNC, false);
    }
    const std::string midiManager = mRackPrefix + RackObjectNames::MIDI_MANAGER;
    RequestLink(midiManager, 0x1001, MIDI_MANAGER, 0x1001, NO_SYNC, true);
    RequestLink(midiManager, 0x1002, MIDI_MANAGER, 0x1002, NO_SYNC, true);
}

void cSurface::CreatePreAmpAssignments()
{
    for (const SurfaceLinksDetail::sSelectorLink &link : SurfaceLinksDetail::PREAMP_LINKS)
        RequestLink(SurfaceLinksDetail::CHANNEL_SELECTOR, link.mParameter, link.mDestination, 0x1000, 1, true);
}

void cSurface::CreatePEQAssignments()
{
    using namespace SurfaceLinksDetail;
    char parent[OBJECT_PATH_SIZE];
    char child1[OBJECT_PATH_SIZE];
    char child2[OBJECT_PATH_SIZE];
    char gain[OBJECT_PATH_SIZE];
    for (UBYTE band = 0; band < 4; ++band)
    {
        std::snprintf(parent, sizeof parent, "Control Surface PEQ %s Freq Width Rotary", PEQ_BANDS[band]);
        std::snprintf(child1, sizeof child1, "%.*s - Child %02d", int(sizeof parent) - 16, parent, 1);
        std::snprintf(child2, sizeof child2, "%.*s - Child %02d", int(sizeof parent) - 16, parent, 2);
        std::snprintf(gain, sizeof gain, "Control Surface PEQ %s Gain Rotary", PEQ_BANDS[band]);
        CreateParametricEQBandAssignemnts(child1, child2, gain, band);
    }
    RequestLink(CHANNEL_SELECTOR, 0x1048, "Control Surface PEQ In Switch", 0x1000, 1, true);
}

void cSurface::CreateParametricEQBandAssignemnts(const char *child1, const char *child2, const char *gain, UBYTE band)
{
    using namespace SurfaceLinksDetail;
    const UWORD offset = UWORD(5 * band);
    RequestLink(CHANNEL_SELECTOR, UWORD(0x1034 + offset), child2, 0x1000, 1, true);
    RequestLink(CHANNEL_SELECTOR, UWORD(0x1037 + offset), child1, 0x1002, 1, false);
    RequestLink(CHANNEL_SELECTOR, UWORD(0x1035 + offset), child1, 0x1000, 1, true);
    RequestLink(CHANNEL_SELECTOR, UWORD(0x1036 + offset), gain, 0x1000, 1, true);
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
    cBankSwitcherManager *manager = GetBankSwitcherManager();
    if (manager != nullptr)
        manager->MixerConfigurationChanging();
    if (mSurfaceChannels)
        mSurfaceChannels->NewMixerConfiguration(showRecall);
    if (manager != nullptr && !showRecall)
        manager->NewMixerConfiguration();
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->NewMixerConfiguration();
    CopyPasteResetConfigurationChanged();
}

void cSurface::NewInputConfiguration()
{
    if (cBankSwitcherManager *manager = GetBankSwitcherManager())
        manager->NewInputConfiguration();
    else if (mSurfaceChannels)
        mSurfaceChannels->NewInputConfiguration();
    if (cChannelSelectorLite *lite = GetChannelSelectorLite())
        lite->NewInputStereoConfiguration();
    CopyPasteResetConfigurationChanged();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}
