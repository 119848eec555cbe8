// What an input strip's rotaries show by the surface's rotary function, its
// custom rotaries and the selected mix, and what a turned custom rotary
// changes on the rack.
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"

#include "JTNet/Core/Trace.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripInputRotariesDetail
{
constexpr UBYTE FUNCTION_GAIN = 0;
constexpr UBYTE FUNCTION_PAN = 1;
constexpr UBYTE FUNCTION_SENDS = 6;
// These numbers index the permission table in PerformInputCustomRotary and bound its range tests,
// so a new mode means extending that table and rechecking each comparison against MODE_DIVERGENCE
// and MODE_WIDTH.
constexpr UBYTE MODE_DIRECT_OUT = 1;
constexpr UBYTE MODE_SEND_LEVEL = 2;
constexpr UBYTE MODE_HPF = 3;
constexpr UBYTE MODE_LPF = 4;
constexpr UBYTE MODE_COMP_THRESHOLD = 5;
constexpr UBYTE MODE_GATE_THRESHOLD = 6;
constexpr UBYTE MODE_GATE_DEPTH = 7;
constexpr UBYTE MODE_CHANNEL_LEVEL = 8;
constexpr UBYTE MODE_AMM_PRIORITY = 9;
constexpr UBYTE MODE_DIVERGENCE = 10;
constexpr UBYTE MODE_FRONT_REAR = 11;
constexpr UBYTE MODE_WIDTH = 12;
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_LEVEL = 4;
constexpr UBYTE LOWER_GENERIC = 5;
constexpr UBYTE LOWER_AMM = 6;
constexpr UBYTE LOWER_WIDTH = 7;
constexpr UBYTE ROTARY_BALANCE = 3;
constexpr UBYTE ROTARY_PAN = 4;
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
constexpr int PERMISSION_EQ = 12;
constexpr int PERMISSION_DYNAMICS = 13;
constexpr int PERMISSION_CONTROLS = 47;

// Functions 2 to 5 select custom rotaries 0 to 3, which is why callers subtract 2 after this test:
// function 4 is rotary 2.
bool IsCustomFunction(UBYTE function) { return function >= 2 && function <= 5; }
} // namespace StripInputRotariesDetail

// Says whether a mode applies to the strip as it stands now. Some modes depend on the processor
// types, the AMM state, the main mix mode or stereo; the default accepts the remaining modes from
// 1 to 12 and rejects 0 and anything above.
bool cStripInputChannel::CustomModeShows(UBYTE mode) const
{
    using namespace StripInputRotariesDetail;
    switch (mode)
    {
    case MODE_COMP_THRESHOLD: return CompressorTypeHasSurfaceThresholdControl(GetCompType());
    case MODE_GATE_THRESHOLD: return GateTypeHasSurfaceThresholdControl(GetGateType());
    case MODE_AMM_PRIORITY: return !mAMMMode && mAMMActiveInput;
    case MODE_DIVERGENCE: return IsDivergenceValidForMainMixMode(MainMixMode()) && GetMainLCRMode() == 2;
    case MODE_FRONT_REAR: return MainMixMode() == 5;
    case MODE_WIDTH: return IsStereo() && IsStereoWidthMode();
    default: return mode >= MODE_DIRECT_OUT && mode <= MODE_WIDTH;
    }
}

// Fills the view with the range, current value, rotary type and segment count of a mode. It
// returns false, leaving the view untouched, for an unknown mode or a send without a target. It
// does not ask whether the mode applies, so callers test CustomModeShows as well.
bool cStripInputChannel::ModeView(UBYTE id, UBYTE mode, sModeView &view) const
{
    using namespace StripInputRotariesDetail;
    // Returns true so that each case below can fill the view and report success in one statement.
    // Level modes count segments over the fixed level range, the others over the limits they pass
    // in.
    auto set = [&](UWORD lower, UWORD upper, bool level, UWORD value, UBYTE rotary, UBYTE lowerType) {
        view = {lower, upper, level, value, rotary, lowerType,
                level ? CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true)
                      : CCValueToSegmentCount(lower, upper, value, false)};
        return true;
    };
    switch (mode)
    {
    case MODE_DIRECT_OUT: return set(LEVEL_LOWER, LEVEL_UPPER, true, mDirectOut, 8, LOWER_LEVEL);
    case MODE_SEND_LEVEL:
    {
        UBYTE mix = 0;
        bool matrix = false;
        if (!CustomSendTarget(id, mix, matrix))
            return false;
        const UWORD gain = (matrix ? GetMatrixSend(mix) : GetAuxSend(mix)).mGain;
        return set(LEVEL_LOWER, LEVEL_UPPER, true, gain, ROTARY_TYPE_SEND, LOWER_LEVEL);
    }
    case MODE_HPF: return set(0x29CB, 0xA162, false, mHPFFrequency, 7, LOWER_GENERIC);
    case MODE_LPF: return set(0x29CB, 0xDD2E, false, mLPFFrequency, 7, LOWER_GENERIC);
    case MODE_COMP_THRESHOLD: return set(0x5200, 0x9200, false, mCompThreshold, 5, LOWER_GENERIC);
    case MODE_GATE_THRESHOLD: return set(0x3800, 0x8C00, false, mGateThreshold, 5, LOWER_GENERIC);
    case MODE_GATE_DEPTH: return set(0x8000, 0xBC00, false, mGateDepth, 6, LOWER_GENERIC);
    case MODE_CHANNEL_LEVEL: return set(LEVEL_LOWER, LEVEL_UPPER, true, GetMainGain(), 10, LOWER_LEVEL);
    case MODE_AMM_PRIORITY: return set(0x7100, 0x8F00, false, mAMMPriority, 11, LOWER_AMM);
    case MODE_DIVERGENCE: return set(0, 74, false, GetMainDivergence(), 12, LOWER_GENERIC);
    case MODE_FRONT_REAR: return set(0, 74, false, GetImageControl2(), 13, LOWER_PAN);
    case MODE_WIDTH: return set(0, 100, false, GetStereoWidth(), 14, LOWER_WIDTH);
    default: return false;
    }
}

// Draws one custom rotary on the lower display and returns whether there was anything to draw. A
// mode without a view, or one that does not apply at present, clears the display instead, so
// nothing of the previous function stays on it.
bool cStripInputChannel::ShowCustomRotary(UBYTE id, cChannelListener *listener, bool connecting)
{
    using namespace StripInputRotariesDetail;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    sModeView view{};
    if (!ModeView(id, definition.mMode, view) || !CustomModeShows(definition.mMode))
    {
        ClearRotaryDisplay(listener);
        return false;
    }
    // While a listener connects, the AMM priority is drawn in the generic style.
    // StageBoxNewProcessingValue makes the same choice for that mode.
    const UBYTE lower = definition.mMode == MODE_AMM_PRIORITY && connecting ? LOWER_GENERIC : view.mLowerType;
    ShowLowerDisplay(listener, lower, view.mSegments);
    // A send takes its name and colour from the channel it is assigned to, so the rotary type in
    // the view is not used for it.
    if (definition.mMode == MODE_SEND_LEVEL)
        SetRotarySendTypeNameColour(definition.mChannel);
    else
        SetRotaryTypeNameColour(view.mRotaryType, id);
    return true;
}

void cStripInputChannel::ShowPanRotary(cChannelListener *listener)
{
    using namespace StripInputRotariesDetail;
    UWORD pan = 0;
    if (!GetPanValue(pan))
    {
        ClearRotaryDisplay(listener);
        return;
    }
    ShowLowerDisplay(listener, LOWER_PAN, CCValueToSegmentCount(0, 75, pan, false));
    // Pan is not one of the custom rotaries, so the marker value stands where a custom rotary's
    // index would go. A stereo strip is labelled as balance.
    SetRotaryTypeNameColour(IsStereo() ? ROTARY_BALANCE : ROTARY_PAN, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
}

// Draws whatever the current rotary function calls for. A function above 6 matches no branch and
// leaves the display as it was.
void cStripInputChannel::ShowRotaryDisplay(cChannelListener *listener, bool connecting)
{
    using namespace StripInputRotariesDetail;
    const UBYTE function = Settings().mRotaryFunction;
    if (function == FUNCTION_GAIN)
        ShowGainRotary(listener, false);
    else if (function == FUNCTION_PAN)
        ShowPanRotary(listener);
    else if (function == FUNCTION_SENDS)
        ShowSendsOnRotary(listener);
    else if (IsCustomFunction(function))
        ShowCustomRotary(UBYTE(function - 2), listener, connecting);
}

void cStripInputChannel::Connect(cChannelListener *listener)
{
    using namespace StripInputRotariesDetail;
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    listener->SetTop1Text(mAMMActiveInput ? "AmmIp" : "Ip");
    ShowRotaryDisplay(listener, true);
    ShowRotaryState(listener);
    // Each custom rotary gets its range and value here, not only the selected one. CustomModeShows
    // is not consulted, so a gate threshold is sent even when the gate type has no such control. A
    // send without a target is skipped because ModeView fails.
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        // Channel level, divergence, front/rear pan and width: the base's connection.
        const UBYTE mode = Settings().mCustomRotaries[id].mMode;
        sModeView view{};
        if (mode < MODE_DIRECT_OUT || mode > MODE_AMM_PRIORITY || mode == MODE_CHANNEL_LEVEL ||
            !ModeView(id, mode, view))
            continue;
        listener->SetCustomRotaryRange(id, view.mLower, view.mUpper, view.mLevel);
        listener->SetCustomRotaryValue(id, view.mValue);
    }
    ShowMixIndication(listener, false);
    listener->SetText(GetCurrentTextDisplay().c_str());
}

void cStripInputChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    using namespace StripInputRotariesDetail;
    // The base takes the new selection first; everything below redraws afterwards and so works
    // from the strip's state after the change.
    cChannelStripControl::SelectMixChannel(type, number, index);
    PanRotariesFollowSelection();
    const UBYTE function = Settings().mRotaryFunction;
    if (IsCustomFunction(function))
    {
        const UBYTE id = UBYTE(function - 2);
        const UBYTE mode = Settings().mCustomRotaries[id].mMode;
        // Of the custom modes only these three are redrawn on a new selection. The others keep
        // their lower display, though the colour and function name below are refreshed for them
        // too.
        if (mode == MODE_DIVERGENCE || mode == MODE_FRONT_REAR || mode == MODE_WIDTH)
            ShowCustomRotary(id, nullptr, false);
    }
    else if (function == FUNCTION_SENDS || function == FUNCTION_PAN)
        ShowRotaryDisplay(nullptr, false);
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    ShowMixIndication(nullptr, true);
}

void cStripInputChannel::ShowFunctionDisplay() { ShowRotaryDisplay(nullptr, false); }

// Brings the listeners up to date after rotary id has been given another mode. Its range and value
// go out whether or not it is selected, but the lower display, colour and function name belong to
// the selected rotary and change only for that one.
void cStripInputChannel::NewRotaryMode(UBYTE id)
{
    using namespace StripInputRotariesDetail;
    if (!ValidCustomRotary(id))
        return;
    const sStripSurfaceSettings &settings = Settings();
    const UBYTE mode = settings.mCustomRotaries[id].mMode;
    const bool selected = settings.CurrentCustomRotary() == id;
    sModeView view{};
    if (mode == MODE_SEND_LEVEL)
    {
        // Sends have their own range call, and its result tells whether there is a send to show.
        // If there is none, a selected rotary is cleared and an unselected one needs nothing more.
        if (ShowSendLevelCustomRotaryRange(id, nullptr))
        {
            if (!selected)
                return;
            ModeView(id, mode, view);
            UpdateListenersLowerDisplay(LOWER_LEVEL, view.mSegments);
            SetRotarySendTypeNameColour(settings.mCustomRotaries[id].mChannel);
        }
        else if (selected)
            ClearRotaryDisplay(nullptr);
        else
            return;
    }
    else if (ModeView(id, mode, view))
    {
        // Range and value are sent even for a mode that does not apply at present; CustomModeShows
        // decides only about the display further down.
        UpdateListenersCustomRotaryRange(id, view.mLower, view.mUpper, view.mLevel);
        UpdateListenersCustomRotaryValue(id, nullptr, view.mValue);
        if (!selected)
            return;
        if (!CustomModeShows(mode))
            ClearRotaryDisplay(nullptr);
        else
        {
            UpdateListenersLowerDisplay(view.mLowerType, view.mSegments);
            SetRotaryTypeNameColour(view.mRotaryType, id);
        }
    }
    else if (selected)
        ClearRotaryDisplay(nullptr);
    else
        return;
    // Reached only when id is the selected rotary, since each path for an unselected one has
    // returned by now.
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cStripInputChannel::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, from);
    PerformInputCustomRotary(id, from, value);
}

// Applies a turned custom rotary to the strip. The checks run in order: valid index, a mode
// handled here, permission, and whether the mode applies. Only then is the value set and shown.
// Channel level is not handled here, as SurfaceCustomRotaryValue has already given the value to
// the base.
void cStripInputChannel::PerformInputCustomRotary(UBYTE id, cChannelListener *from, UWORD value)
{
    using namespace StripInputRotariesDetail;
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const UBYTE mode = Settings().mCustomRotaries[id].mMode;
    // Indexed by mode, with 0 meaning that no permission is asked for: mode 3 needs PERMISSION_EQ,
    // mode 10 needs none. The range test below must stay ahead of the lookup, or a mode above 12
    // would read past the end.
    static const int PERMISSIONS[MODE_WIDTH + 1] = {0, 0, 0, PERMISSION_EQ, PERMISSION_EQ, PERMISSION_DYNAMICS,
                                                    PERMISSION_DYNAMICS, PERMISSION_DYNAMICS, 0, PERMISSION_CONTROLS,
                                                    0, 0, 0};
    if (mode == 0 || mode == MODE_CHANNEL_LEVEL || mode > MODE_WIDTH)
        return;
    if (PERMISSIONS[mode] != 0 && !CheckPermission(PERMISSIONS[mode]))
        return;
    if (mode == MODE_SEND_LEVEL)
    {
        // Sends leave before the shared display code at the end, so their value and display
        // updates are up to this call.
        PerformSendLevelCustomRotary(id, from, value);
        return;
    }
    if (!CustomModeShows(mode))
    {
        // A refused AMM priority sends the held value back to the listeners, so that they do not
        // keep the turned one. Other modes that do not apply are dropped without an update.
        if (mode == MODE_AMM_PRIORITY)
            UpdateListenersCustomRotaryValue(id, nullptr, mAMMPriority);
        return;
    }
    switch (mode)
    {
    case MODE_DIRECT_OUT: SetDirectOut(value); break;
    case MODE_HPF: SetHPFFrequency(value); break;
    case MODE_LPF: SetLPFFrequency(value); break;
    case MODE_COMP_THRESHOLD: SetCompressorThreshold(value); break;
    case MODE_GATE_THRESHOLD: SetGateThreshold(value); break;
    case MODE_GATE_DEPTH: SetGateDepth(value); break;
    case MODE_AMM_PRIORITY: SetAMMPriorityGain(value); break;
    case MODE_DIVERGENCE:
        DisplayDivergenceValueText(from, value);
        SetMainDivergence(value);
        break;
    case MODE_FRONT_REAR:
        DisplayFrontRearPanValueText(from, value);
        SetImageControl2(value);
        break;
    // Only MODE_WIDTH can arrive here: modes 0, 2, 8 and those above 12 have returned, and the
    // rest have a case.
    default:
        DisplayStereoWidthValueText(from, value);
        SetStereoWidth(value);
        break;
    }
    // The view is read after the setter, so segments and gain text show what the strip now holds,
    // which need not equal the value turned. The frequency text uses the turned value.
    sModeView view{};
    ModeView(id, mode, view);
    UpdateListenersLowerDisplay(view.mLowerType, view.mSegments);
    // Divergence, front/rear pan and width have already shown their text in the switch, so the
    // gain text is limited to the modes below MODE_DIVERGENCE.
    if (mode == MODE_HPF || mode == MODE_LPF)
        DisplayFrequencyValueText(from, value);
    else if (mode < MODE_DIVERGENCE)
        DisplayGainValueText(from, view.mValue);
    UpdateListenersOtherCustomRotaryValue(id, mode, view.mValue);
}

// Passes a changed processing value to each custom rotary set to that mode. The listeners get the
// value given, but the segments come from ModeView, which reads the strip's own fields, so those
// must hold the new value before this call.
void cStripInputChannel::StageBoxNewProcessingValue(UBYTE mode, UWORD value)
{
    using namespace StripInputRotariesDetail;
    if ((mode == MODE_COMP_THRESHOLD || mode == MODE_GATE_THRESHOLD) && !CustomModeShows(mode))
        return;
    const sStripSurfaceSettings &settings = Settings();
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        // The loop goes on after a match because several rotaries may be set to the same mode.
        if (settings.mCustomRotaries[id].mMode != mode)
            continue;
        UpdateListenersCustomRotaryValue(id, nullptr, value);
        // An AMM priority that does not apply still reaches the listeners as a value; only its
        // drawing is held back.
        if (settings.CurrentCustomRotary() != id || (mode == MODE_AMM_PRIORITY && !CustomModeShows(mode)))
            continue;
        sModeView view{};
        ModeView(id, mode, view);
        UpdateListenersLowerDisplay(mode == MODE_AMM_PRIORITY ? LOWER_GENERIC : view.mLowerType, view.mSegments);
    }
}
