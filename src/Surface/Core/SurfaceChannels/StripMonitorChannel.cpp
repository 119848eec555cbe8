/*
 * Keeps a monitor output's strip in step with the rack and shows it on the connected listeners.
 * The constructor sets the strip's stereo state, then queues links that tie the monitor's level,
 * mute, name, colour and meters to strip parameters. Connecting a listener or selecting a mix puts
 * the fader on the monitor's own level and clears the indications a monitor has no use for. A null
 * listener in the display helper stands for every connected one. The socket text is worked out at
 * construction and again when the output patch changes.
 */
#include "Surface/Core/SurfaceChannels/StripMonitorChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"
#include "Surface/Core/SurfaceChannels/StripSocketText.h"

namespace StripMonitorChannelDetail
{
// Given to SetRackChannel at construction in place of a real channel number.
constexpr UBYTE NO_RACK_CHANNEL = 0xFF;

// The rack's and the metering repeater's parameters of one monitor.
struct sMonitorLinks
{
    // Level and mute are parameters of the monitor mixer, colour and name of the name and colour
    // object. The two number ranges are separate, so the wedge can use 0x1000 for its level and
    // for its name.
    UWORD mLevel;
    UWORD mMute;
    UWORD mColour;
    UWORD mName;
    // Index 0 is the left leg and index 1 the right, matching the strip parameters in
    // CreateAssignments.
    UWORD mMeters[2]; // 0: none
    UWORD mPeaks[2];
};
constexpr sMonitorLinks WEDGE_LINKS = {0x1000, 0x1001, 0x1002, 0x1000, {0x1CA2, 0}, {0x1DA0, 0}};
constexpr sMonitorLinks IEM_LINKS = {0x1002, 0x1003, 0x1003, 0x1001, {0x1CAA, 0x1CB2}, {0x1D9E, 0x1D9F}};

// Accepts the types up to STEREO_IEM_CHANNEL except the value 9. Connect and SelectMixChannel
// trace a type refused here and leave fader and icons alone.
bool IsKnownMixType(eChannelStripType type) { return type <= STEREO_IEM_CHANNEL && int(type) != 9; }
} // namespace StripMonitorChannelDetail

cStripMonitorChannel::cStripMonitorChannel(const char *name, sStripConfig config, const sStripServices *services)
    : cChannelStripControl(name, STRIP_PARAMETERS, config)
{
    using namespace StripMonitorChannelDetail;
    SetServices(services);
    SetRackChannel(NO_RACK_CHANNEL);
    // Must come before SetSocketIDString, which passes IsStereo() on to the socket lookup.
    SetStereo(config.mType == STEREO_IEM_CHANNEL);
    CreateAssignments();
    SetSocketIDString();
}

cStripMonitorChannel::~cStripMonitorChannel() = default;

void cStripMonitorChannel::CreateAssignments()
{
    using namespace StripMonitorChannelDetail;
    const eChannelStripType type = GetConfig().mType;
    if (type != MONO_WEDGE_CHANNEL && type != STEREO_IEM_CHANNEL)
    {
        // The strip then exists without links, but the constructor still goes on to set its socket
        // text.
        ERR_TRACE("Invalid mChannelStripType");
        return;
    }
    const sMonitorLinks &links = type == MONO_WEDGE_CHANNEL ? WEDGE_LINKS : IEM_LINKS;
    const std::string mixer = RackName(RackObjectNames::MONITOR_MIXER);
    const std::string names = RackName(ChannelNameColourProtocol::MONITOR_OBJECT);
    QueueLinkToStrip(mixer, links.mLevel, P_MAIN_GAIN, true, true, 0);
    QueueLinkToStrip(mixer, links.mMute, P_MAIN_MUTE, true, true, 0);
    QueueLinkToStrip(names, links.mColour, P_COLOUR, true, false, 0);
    QueueLinkToStrip(names, links.mName, P_NAME, true, false, 0);
    const UWORD meters[2] = {P_METER_LEFT, P_METER_RIGHT};
    const UWORD peaks[2] = {P_PEAK_LEFT, P_PEAK_RIGHT};
    for (int leg = 0; leg < 2; ++leg)
    {
        // The wedge has 0 as its second meter, so its right leg is skipped together with that
        // leg's peak. The IEM links both legs.
        if (links.mMeters[leg] == 0)
            continue;
        QueueLinkToStrip(RTAControlProtocol::METERING_REPEATER_NAME, links.mMeters[leg], meters[leg], false, false, 0);
        QueueLinkToStrip(RTAControlProtocol::METERING_REPEATER_NAME, links.mPeaks[leg], peaks[leg], false, false, 0);
    }
}

void cStripMonitorChannel::SetSocketIDString()
{
    const sStripServices *services = Services();
    char text[7];
    // Without services the lookup gets a null patch bay. The buffer has room for six characters
    // and the terminating zero.
    FindOutputSocketText(services != nullptr ? services->mPatchBay : nullptr, GetConfig(), IsStereo(), text,
                         sizeof text);
    SetSocketIDText(text);
}

void cStripMonitorChannel::NewOutputPatch() { SetSocketIDString(); }

void cStripMonitorChannel::ShowMixSettings(cChannelListener *listener)
{
    // A listener that is not in GetListeners() is skipped, even when it is passed in by name.
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetMixChannelIcon(MAIN_CHANNEL);
            each->SetOnIcon(false);
            each->SetMixAssignMode(cChannelListener::SHIFT_MODE_OFF);
            each->SetFader(GetMainGain());
            each->SetGainRotary(0);
            each->SetPanRotary(0);
            each->SetPreIcon(false);
            each->SetPrePostMode(cChannelListener::SHIFT_MODE_OFF);
        }
}

void cStripMonitorChannel::Connect(cChannelListener *listener)
{
    using namespace StripMonitorChannelDetail;
    if (listener == nullptr)
        return;
    // Comes first because ShowMixSettings reaches only listeners found in GetListeners().
    cChannelStripControl::Connect(listener);
    ShowLevelRotaryFunction(true, listener);
    if (IsKnownMixType(GetSelectedMixType()))
    {
        SetFaderIsMainLevel(true);
        ShowMixSettings(listener);
    }
    else
        ERR_TRACE("Unknown mCurrentMixChannelType");
    listener->SetText(GetCurrentTextDisplay().c_str());
}

void cStripMonitorChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel)
{
    using namespace StripMonitorChannelDetail;
    // The base class takes the new selection before the type is checked, so an unknown type stops
    // only the fader, icon and text updates below.
    cChannelStripControl::SelectMixChannel(type, number, rackChannel);
    ShowLevelRotaryFunction(true, nullptr);
    if (!IsKnownMixType(type))
    {
        ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    SetFaderIsMainLevel(true);
    ShowMixSettings(nullptr);
    const std::string text = GetCurrentTextDisplay();
    UpdateListenersText(text.c_str());
}

void cStripMonitorChannel::RotaryFunctionChange() { ShowLevelRotaryFunction(true, nullptr); }

void cStripMonitorChannel::NewRotaryMode(UBYTE id) { ShowLevelRotaryMode(id, true); }

void cStripMonitorChannel::SurfacePAFL(bool, cChannelListener *from)
{
    // Only the strip whose key was pressed is reset; other listeners of this monitor are not
    // touched.
    if (from != nullptr)
        from->SetPAFL(0);
}

void cStripMonitorChannel::SurfaceSceneSafe(bool, cChannelListener *from)
{
    if (from != nullptr)
        from->SetMix(false);
}

// Reads the main gain whatever mix is selected, as the fader does in ShowMixSettings.
void cStripMonitorChannel::UpdateFaderGainString() { SetLevelText(GetMainGain()); }
