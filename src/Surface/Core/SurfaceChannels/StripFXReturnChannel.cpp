/*
 * Ties one stereo FX return strip to the rack by queueing links from rack parameters to strip
 * parameters, then keeps its rotaries and their displays in step with the strip's values. The
 * constructor fixes the rack channel first and then queues the links. Connecting, selecting
 * another mix and changing the rotary function all go through ShowRotaryDisplay, which hands
 * functions 2 to 5 to ShowCustomRotary. A changed custom rotary mode enters at NewRotaryMode, and
 * a turn of the knob at SurfaceCustomRotaryValue. Showing and turning apply the same conditions to
 * divergence and front/rear pan, so these must be changed together.
 */
#include "Surface/Core/SurfaceChannels/StripFXReturnChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripFXReturnChannelDetail
{
constexpr const char *METERING_REPEATER = RTAControlProtocol::METERING_REPEATER_NAME;
// The blocks stand in the order on, pre, gain, pan, the same order as in MATRIX_BLOCKS; a swapped
// pair would link a send's value to the wrong strip parameter.
constexpr sStripSendSourceBlocks SEND_BLOCKS = {FXReturnMixerProtocol::SEND_ON, FXReturnMixerProtocol::SEND_PRE,
                                                FXReturnMixerProtocol::SEND_GAIN, FXReturnMixerProtocol::SEND_PAN};
constexpr sStripSendSourceBlocks MATRIX_BLOCKS = {FXReturnMixerProtocol::MATRIX_ON, FXReturnMixerProtocol::MATRIX_PRE,
                                                  FXReturnMixerProtocol::MATRIX_GAIN,
                                                  FXReturnMixerProtocol::MATRIX_PAN};
constexpr UWORD METERS = 0x16F3;
constexpr UWORD PEAKS = 0x1DB1;
constexpr UBYTE FUNCTION_GAIN = 0;
constexpr UBYTE FUNCTION_PAN = 1;
constexpr UBYTE FUNCTION_SENDS = 6;
constexpr UBYTE MODE_SEND_LEVEL = 2;
constexpr UBYTE MODE_CHANNEL_LEVEL = 8;
constexpr UBYTE MODE_DIVERGENCE = 10;
constexpr UBYTE MODE_FRONT_REAR = 11;
constexpr UBYTE LOWER_OFF = 0;
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_LEVEL = 4;
constexpr UBYTE LOWER_GENERIC = 5;
constexpr UBYTE ROTARY_BALANCE = 3;
constexpr UBYTE ROTARY_LEVEL = 10;
constexpr UBYTE ROTARY_DIVERGENCE = 12;
constexpr UBYTE ROTARY_FRONT_REAR = 13;
// The two level bounds serve both the segment count and the range given to the channel level
// rotary, so display and knob cover the same 0x3200 (12800) steps.
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
constexpr UWORD PAN_UPPER = 74;
} // namespace StripFXReturnChannelDetail

const sStripSendParameters cStripFXReturnChannel::FX_RETURN_MATRIX_PARAMETERS = {0x117B, 0x11BB, 0x11FB, 0x123B};

cStripFXReturnChannel::cStripFXReturnChannel(const char *name, sStripConfig config,
                                             const sMixerConfigurationSettings *mixer, const sStripServices *services)
    : cStripSendChannel(name, PARAMETERS, config, FX_RETURN_MATRIX_PARAMETERS)
{
    SetStereo(true);
    SetServices(services);
    SetMixerConfiguration(mixer);
    // Each FX return takes two rack channels, so number 5 sits on rack channel 10. This must come
    // before CreateAssignments, which reads the rack channel back for nearly every mixer
    // parameter.
    SetRackChannel(UBYTE(2 * config.mNumber));
    SetDSPChannelString();
    CreateAssignments(0);
}

cStripFXReturnChannel::~cStripFXReturnChannel() = default;

// The remove flag is passed unchanged into every queued link, so one list serves both values of
// the flag. The list depends on the configured number and the rack channel, and these must not
// change between two calls meant to name the same links.
void cStripFXReturnChannel::CreateAssignments(UBYTE remove)
{
    using namespace StripFXReturnChannelDetail;
    const UBYTE n = GetConfig().mNumber;
    const UBYTE c = GetRackChannel();
    const std::string mixer = RackName(FXReturnMixerProtocol::OBJECT_NAME);
    // The lambda fixes the fourth argument to true and passes remove along. The meter links below
    // need false there, which is why they call QueueLinkToStrip directly.
    auto link = [&](const std::string &source, UWORD sourceParameter, UWORD parameter, bool bothWays) {
        QueueLinkToStrip(source, sourceParameter, parameter, true, bothWays, remove);
    };
    link(mixer, FXReturnMixerProtocol::MainGain(c), P_MAIN_GAIN, true);
    link(mixer, FXReturnMixerProtocol::MainOn(c), P_MAIN_ASSIGN, true);
    link(mixer, FXReturnMixerProtocol::MainMonoOn(c), P_MAIN_MONO_ASSIGN, true);
    link(mixer, FXReturnMixerProtocol::MainMute(c), P_MAIN_MUTE, true);
    link(mixer, FXReturnMixerProtocol::MutedByDCAOrSIP(c), P_MUTED_BY_DCA, false);
    link(mixer, FXReturnMixerProtocol::ImageControl1(c), P_MAIN_PAN, true);
    link(mixer, FXReturnMixerProtocol::ImageControl2(c), P_IMAGE_CONTROL_2, true);
    link(mixer, FXReturnMixerProtocol::LCRMode(c), P_MAIN_LCR_MODE, true);
    link(mixer, FXReturnMixerProtocol::Divergence(c), P_MAIN_DIVERGENCE, true);
    link(mixer, FXReturnMixerProtocol::LFESend(c), P_MAIN_LFE_SEND, true);
    link(mixer, FXReturnMixerProtocol::NonLFELevel(c), P_MAIN_NON_LFE_LEVEL, true);
    QueueSendBlocks(mixer, FXReturnMixerProtocol::GROUP_ON, SEND_BLOCKS, c, remove);
    QueueMatrixBlocks(mixer, MATRIX_BLOCKS, c, remove);
    // One link per DCA, with the strip parameter running alongside the group: d = 3 lands on
    // P_DCA_ASSIGN + 3.
    for (UWORD d = 0; d < NUMBER_OF_DCAS; ++d)
        link(mixer, FXReturnMixerProtocol::InDCAGroup(c, d), UWORD(P_DCA_ASSIGN + d), true);
    link(mixer, FXReturnMixerProtocol::WedgeSwitch(c), P_WEDGE_ASSIGN, true);
    link(mixer, FXReturnMixerProtocol::IEMSwitch(c), P_IEM_ASSIGN, true);
    // This offset uses the rack channel, whereas the name and colour offsets below use the plain
    // number. For FX return 3 that gives 0x10DE here, but 0x1003 for the name and 0x1013 for the
    // colour.
    link(RackName(IOObjectNames::RACK_SCENE_SAFE_MANAGER), UWORD(0x10D8 + c), P_MAIN_SCENE_SAFE, true);
    const std::string names = RackName(ChannelNameColourProtocol::FX_RETURN_OBJECT);
    link(names, UWORD(0x1000 + n), P_NAME, false);
    link(names, UWORD(0x1010 + n), P_COLOUR, false);
    // Meters come in blocks of 16 parameters for two FX returns, each return using two
    // neighbouring entries. Number 5 gives 16 * 2 + 2 * 1 = 34, so left is 0x1715 and right is
    // 0x1716. The peak has a single parameter per return and is linked to the left side alone.
    const UWORD meter = UWORD(METERS + 16 * (n / 2) + 2 * (n % 2));
    QueueLinkToStrip(METERING_REPEATER, meter, P_METER_LEFT, false, false, remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(meter + 1), P_METER_RIGHT, false, false, remove);
    QueueLinkToStrip(METERING_REPEATER, UWORD(PEAKS + n), P_PEAK_LEFT, true, false, remove);
}

void cStripFXReturnChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    // The base call runs even for NO_PAFL; just the rack's PAFL state link below needs a real
    // number, as the number is part of its parameter.
    cChannelStripControl::CreatePAFLAssignments(remove, paflNumber);
    if (paflNumber == NO_PAFL)
        return;
    QueueLinkToStrip(RackName(FXReturnMixerProtocol::OBJECT_NAME),
                     FXReturnMixerProtocol::PAFLState(GetRackChannel(), paflNumber), P_PAFL, true, true, remove);
}

// Each case either shows its value and returns true, or breaks out to the common end, which clears
// the display and returns false. The id indexes the settings directly, so callers must bring it
// into range: ShowRotaryDisplay derives it from functions 2 to 5, and NewRotaryMode checks it
// first.
bool cStripFXReturnChannel::ShowCustomRotary(UBYTE id, cChannelListener *listener)
{
    using namespace StripFXReturnChannelDetail;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    switch (definition.mMode)
    {
    case MODE_SEND_LEVEL:
    {
        UBYTE mix = 0;
        bool matrix = false;
        // The target says whether mix counts among the matrix sends or the aux sends, so both
        // results are needed to pick the gain. Without a target the rotary is shown as empty.
        if (!CustomSendTarget(id, mix, matrix))
            break;
        const UWORD gain = (matrix ? GetMatrixSend(mix) : GetAuxSend(mix)).mGain;
        ShowLowerDisplay(listener, LOWER_LEVEL, CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, gain, false));
        SetRotarySendTypeNameColour(definition.mChannel);
        return true;
    }
    case MODE_CHANNEL_LEVEL:
        SetRotaryTypeNameColour(ROTARY_LEVEL, id);
        ShowLowerDisplay(listener, LOWER_LEVEL, CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, GetMainGain(), true));
        return true;
    case MODE_DIVERGENCE:
        // Divergence has a meaning here under two conditions together: a main mix mode that allows
        // it and LCR mode 2. Otherwise the stored value stays as it is and the display is cleared.
        if (!IsDivergenceValidForMainMixMode(MainMixMode()) || GetMainLCRMode() != 2)
            break;
        SetRotaryTypeNameColour(ROTARY_DIVERGENCE, id);
        ShowLowerDisplay(listener, LOWER_GENERIC, CCValueToSegmentCount(0, PAN_UPPER, GetMainDivergence(), false));
        return true;
    case MODE_FRONT_REAR:
        if (MainMixMode() != 5)
            break;
        SetRotaryTypeNameColour(ROTARY_FRONT_REAR, id);
        ShowLowerDisplay(listener, LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, GetImageControl2(), false));
        return true;
    default: break;
    }
    ClearRotaryDisplay(listener);
    return false;
}

// What is redrawn depends on the occasion as well as on the function. A new selection leaves the
// gain function's display alone, and a function outside the handled ones clears the display on
// connection and does nothing otherwise.
void cStripFXReturnChannel::ShowRotaryDisplay(cChannelListener *listener, eOccasion occasion)
{
    using namespace StripFXReturnChannelDetail;
    const UBYTE function = Settings().mRotaryFunction;
    if (function == FUNCTION_GAIN)
    {
        if (occasion != OCCASION_SELECT)
            ClearRotaryDisplay(listener);
    }
    else if (function == FUNCTION_PAN)
    {
        UWORD pan = 0;
        // GetPanValue returns false when the selection has no pan. A connecting listener then gets
        // the lower display switched off with zero segments, while the other occasions clear the
        // whole rotary display.
        if (GetPanValue(pan))
        {
            ShowLowerDisplay(listener, LOWER_PAN, CCValueToSegmentCount(0, 75, pan, false));
            SetRotaryTypeNameColour(ROTARY_BALANCE, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
        }
        else if (occasion == OCCASION_CONNECT)
            ShowLowerDisplay(listener, LOWER_OFF, 0);
        else
            ClearRotaryDisplay(listener);
    }
    else if (function == FUNCTION_SENDS)
        ShowSendsOnRotary(listener);
    else if (function >= 2 && function <= 5)
    {
        // Functions 2 to 5 stand for custom rotaries 0 to 3, so function 4 shows id 2. On a new
        // selection just divergence and front/rear pan are redrawn; send level and channel level
        // keep what they show.
        const UBYTE id = UBYTE(function - 2);
        const UBYTE mode = Settings().mCustomRotaries[id].mMode;
        if (occasion != OCCASION_SELECT || mode == MODE_DIVERGENCE || mode == MODE_FRONT_REAR)
            ShowCustomRotary(id, listener);
    }
    else if (occasion == OCCASION_CONNECT)
        ClearRotaryDisplay(listener);
}

void cStripFXReturnChannel::Connect(cChannelListener *listener)
{
    // The listener is dereferenced for its text at the end, so null is turned away before the base
    // connects anything.
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryDisplay(listener, OCCASION_CONNECT);
    ShowRotaryState(listener);
    // Channel level, divergence and front/rear pan: the base's connection.
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        if (Settings().mCustomRotaries[id].mMode == StripFXReturnChannelDetail::MODE_SEND_LEVEL)
            ShowSendLevelCustomRotaryRange(id, listener);
    ShowMixIndication(listener, false);
    listener->SetText(GetCurrentTextDisplay().c_str());
}

void cStripFXReturnChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    // The base must take over the selection first, because the rotary, colour, name and indication
    // updates that follow are drawn for the new selection.
    cChannelStripControl::SelectMixChannel(type, number, index);
    PanRotariesFollowSelection();
    ShowRotaryDisplay(nullptr, OCCASION_SELECT);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    ShowMixIndication(nullptr, true);
}

void cStripFXReturnChannel::ShowFunctionDisplay() { ShowRotaryDisplay(nullptr, OCCASION_FUNCTION_CHANGE); }

void cStripFXReturnChannel::NewRotaryMode(UBYTE id)
{
    using namespace StripFXReturnChannelDetail;
    // The check comes before the settings are indexed with id.
    if (!ValidCustomRotary(id))
        return;
    const UBYTE mode = Settings().mCustomRotaries[id].mMode;
    switch (mode)
    {
    case MODE_SEND_LEVEL: ShowSendLevelCustomRotaryRange(id, nullptr); break;
    case MODE_CHANNEL_LEVEL:
        UpdateListenersCustomRotaryRange(id, LEVEL_LOWER, LEVEL_UPPER, true);
        UpdateListenersCustomRotaryValue(id, nullptr, GetMainGain());
        break;
    case MODE_DIVERGENCE:
        UpdateListenersCustomRotaryRange(id, 0, PAN_UPPER, false);
        UpdateListenersCustomRotaryValue(id, nullptr, GetMainDivergence());
        break;
    case MODE_FRONT_REAR:
        UpdateListenersCustomRotaryRange(id, 0, PAN_UPPER, false);
        UpdateListenersCustomRotaryValue(id, nullptr, GetImageControl2());
        break;
    default: break;
    }
    // Range and value above go to the custom rotary whether or not it is the current one. The
    // lower display, colour and function name are shared, so they change just when this id is the
    // current custom rotary.
    if (Settings().CurrentCustomRotary() != id)
        return;
    ShowCustomRotary(id, nullptr);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripFXReturnChannel::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    using namespace StripFXReturnChannelDetail;
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, from);
    // The base has already been given the value, even for an unknown id; this bound protects the
    // settings lookup. A channel level rotary matches none of the branches below and gets nothing
    // beyond the base call.
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const UBYTE mode = Settings().mCustomRotaries[id].mMode;
    if (mode == MODE_SEND_LEVEL)
        PerformSendLevelCustomRotary(id, from, value);
    else if (mode == MODE_DIVERGENCE && IsDivergenceValidForMainMixMode(MainMixMode()) && GetMainLCRMode() == 2)
    {
        DisplayDivergenceValueText(from, value);
        SetMainDivergence(value);
        UpdateListenersLowerDisplay(LOWER_GENERIC, CCValueToSegmentCount(0, PAN_UPPER, value, false));
        // Another custom rotary may be set to the same mode, so it is given the new value too; id
        // tells which one was turned.
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
    }
    else if (mode == MODE_FRONT_REAR && MainMixMode() == 5)
    {
        DisplayFrontRearPanValueText(from, value);
        SetImageControl2(value);
        UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
        UpdateListenersOtherCustomRotaryValue(id, mode, value);
    }
}
