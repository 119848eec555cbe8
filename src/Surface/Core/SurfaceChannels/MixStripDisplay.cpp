// What a mix strip shows and does with the selected mix: its send into a
// selected matrix on the fader, the sends-on-rotary control and the custom
// rotaries, the on and pre keys of that send, the compressor threshold on a
// custom rotary, and the strip rotaries by the surface's rotary function.
#include "Surface/Core/SurfaceChannels/MixStrip.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace MixStripDisplayDetail
{
// Values of the surface's rotary function that get their own display. With any other value the
// strip rotaries show the current custom rotary, or nothing when there is none.
constexpr UBYTE FUNCTION_GAIN = 0;
constexpr UBYTE FUNCTION_PAN = 1;
constexpr UBYTE FUNCTION_SENDS = 6;
// Custom rotary modes handled here besides sStripSurfaceSettings::MODE_CHANNEL_LEVEL.
constexpr UBYTE MODE_SEND_LEVEL = 2;
constexpr UBYTE MODE_THRESHOLD = 5;
// Kinds of lower display; each goes out together with a segment count worked out from the value.
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_LEVEL = 4;
constexpr UBYTE LOWER_GENERIC = 5;
constexpr UBYTE ROTARY_BALANCE = 3;
constexpr UBYTE ROTARY_PAN = 4;
constexpr UBYTE ROTARY_THRESHOLD = 5;
constexpr UBYTE ROTARY_LEVEL = 10;
// Ends of the level rotaries' travel, used both for the range sent to the listeners and for the
// segment count, so the two agree. The span is 0x3200, or 12800 steps.
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
// The lower end equals INITIAL_COMP_THRESHOLD, so a new strip starts with its threshold at the
// bottom of the range.
constexpr UWORD THRESHOLD_LOWER = 0x5200;
constexpr UWORD THRESHOLD_UPPER = 0x9200;
constexpr UWORD PAN_UPPER = 74;
constexpr UWORD PAN_SCALE = 75;
// Used for the assign mode and the pre/post mode alike. MODE_NONE is also the default of both in
// sMixIndication.
constexpr UBYTE MODE_ALL_SENDS = 1;
constexpr UBYTE MODE_ONE_SEND = 0;
constexpr UBYTE MODE_NONE = 2;
constexpr int PERMISSION_DYNAMICS = 13;
constexpr int PERMISSION_COMPRESSOR = 20;

// The one conversion for every level display here. Threshold and pan call CCValueToSegmentCount
// themselves, with their own range and false as the last argument.
UBYTE LevelSegments(UWORD value) { return cChannelStripControl::CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true); }
} // namespace MixStripDisplayDetail

// ---- Custom rotaries -----------------------------------------------------------

bool cMixStrip::CustomMatrixTarget(UBYTE id, UBYTE &mix) const
{
    using namespace MixStripDisplayDetail;
    // The range check comes first because id indexes the settings array below.
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES || !ShowsMatrixSends())
        return false;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    if (definition.mMode != MODE_SEND_LEVEL || !IsMatrixType(definition.mChannel.mType))
        return false;
    const sMixerConfigurationSettings &mixer = Mixer();
    // The key is a mix type and number from the surface settings and may name a mix the current
    // configuration does not have, so its existence is checked before it is turned into a mix
    // number.
    if (!mixer.DoesMixChannelExist(definition.mChannel.mType, definition.mChannel.mNumber))
        return false;
    // mix is written before its range is checked, so a caller may use it only when the result is
    // true. A number of 64 or more would lie outside mMatrix.
    mix = mixer.GetNumberOfMixChannel(definition.mChannel.mType, definition.mChannel.mNumber);
    return mix < NUMBER_OF_MIXES;
}

bool cMixStrip::HasThresholdRotary() const
{
    // Asked afresh at each use, since the answer depends on the compressor type and the threshold
    // rotary comes and goes with it.
    return !IsFXSendStrip() && CompressorTypeHasSurfaceThresholdControl(GetCompType());
}

// Only shows the value; the caller stores the send first. Several custom rotaries may be keyed to
// the same matrix, so the loop runs through all of them instead of stopping at the first match.
void cMixStrip::UpdateSendLevelRotaries(UBYTE mix, UWORD value)
{
    using namespace MixStripDisplayDetail;
    const sStripSurfaceSettings &settings = Settings();
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE target = 0;
        if (!CustomMatrixTarget(id, target) || target != mix)
            continue;
        UpdateListenersCustomRotaryValue(id, nullptr, value);
        // The lower display belongs to the current custom rotary alone. If rotaries 1 and 2 are
        // both keyed to this matrix and 2 is current, both get the value but the segments are sent
        // once, for 2.
        if (settings.CurrentCustomRotary() == id)
            UpdateListenersLowerDisplay(LOWER_LEVEL, LevelSegments(value));
    }
}

// Sends nothing for other modes, or when the key leads to no matrix or the compressor type has no
// threshold control. id must be below NUMBER_OF_CUSTOM_ROTARIES, as it is used as an index
// straight away; NewRotaryMode checks it and Connect loops within it.
void cMixStrip::ShowCustomRotaryRange(UBYTE id, cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    UWORD lower = 0;
    UWORD upper = 0;
    UWORD value = 0;
    bool level = false;
    UBYTE mix = 0;
    const UBYTE mode = Settings().mCustomRotaries[id].mMode;
    if (mode == MODE_SEND_LEVEL && CustomMatrixTarget(id, mix))
    {
        lower = LEVEL_LOWER;
        upper = LEVEL_UPPER;
        value = mMatrix[mix].mGain;
        level = true;
    }
    else if (mode == MODE_THRESHOLD && HasThresholdRotary())
    {
        lower = THRESHOLD_LOWER;
        upper = THRESHOLD_UPPER;
        value = mCompThreshold;
    }
    else
        return;
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            // Range before value, so that a listener already has the new scale when the value
            // arrives.
            each->SetCustomRotaryRange(id, lower, upper, level);
            each->SetCustomRotaryValue(id, value);
        }
}

// Returns false before it has touched any display, which leaves the clearing to the caller. The
// name and colour set here reach the listeners through SendRotaryColourAndName, which the callers
// run afterwards.
bool cMixStrip::ShowCustomRotary(UBYTE id, cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    UBYTE mix = 0;
    switch (definition.mMode)
    {
    case MODE_SEND_LEVEL:
        if (!CustomMatrixTarget(id, mix))
            return false;
        ShowLowerDisplay(listener, LOWER_LEVEL, LevelSegments(mMatrix[mix].mGain));
        SetRotarySendTypeNameColour(definition.mChannel);
        return true;
    // The mix's own level needs no check, as it depends on neither a matrix key nor the
    // compressor.
    case sStripSurfaceSettings::MODE_CHANNEL_LEVEL:
        SetRotaryTypeNameColour(ROTARY_LEVEL, id);
        ShowLowerDisplay(listener, LOWER_LEVEL, LevelSegments(GetMainGain()));
        return true;
    case MODE_THRESHOLD:
        if (!HasThresholdRotary())
            return false;
        ShowLowerDisplay(listener, LOWER_GENERIC,
                         CCValueToSegmentCount(THRESHOLD_LOWER, THRESHOLD_UPPER, mCompThreshold, false));
        SetRotaryTypeNameColour(ROTARY_THRESHOLD, id);
        return true;
    default: return false;
    }
}

void cMixStrip::PerformMixCustomRotary(UBYTE id, cChannelListener *from, UWORD value)
{
    using namespace MixStripDisplayDetail;
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return;
    const UBYTE mode = Settings().mCustomRotaries[id].mMode;
    UBYTE mix = 0;
    if (mode == MODE_SEND_LEVEL && CustomMatrixTarget(id, mix))
    {
        SetMatrixGain(value, mix);
        UpdateListenersLowerDisplay(LOWER_LEVEL, LevelSegments(value));
        DisplayGainValueText(from, value);
        UpdateListenersOtherCustomRotaryValue(id, MODE_SEND_LEVEL, value);
        // The fader and the sends-on-rotary control stand for the selected matrix only. A rotary
        // keyed to mix 40 while mix 41 is selected changes send 40 and must leave both alone.
        if (MatrixSelected() && SelectedRack() == mix)
        {
            UpdateListenersSORRotary(nullptr, value);
            if (!Settings().mNoSendsOnFaders)
                UpdateListenersFader(nullptr, value);
        }
    }
    else if (mode == MODE_THRESHOLD && HasThresholdRotary())
    {
        // Groups ask for a different permission from the other mixes. The check comes before the
        // store, so a refused move leaves the threshold and its displays as they were.
        if (!CheckPermission(IsGroupType(GetConfig().mType) ? PERMISSION_DYNAMICS : PERMISSION_COMPRESSOR))
            return;
        SetCompressorThreshold(value);
        UpdateListenersLowerDisplay(LOWER_GENERIC, CCValueToSegmentCount(THRESHOLD_LOWER, THRESHOLD_UPPER, value, false));
        DisplayGainValueText(from, value);
        UpdateListenersOtherCustomRotaryValue(id, MODE_THRESHOLD, value);
    }
}

void cMixStrip::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    cChannelStripControl::SurfaceCustomRotaryValue(id, value, from);
    PerformMixCustomRotary(id, from, value);
}

// ---- The strip rotaries -----------------------------------------------------------

void cMixStrip::SendRotaryColourAndName(cChannelListener *listener)
{
    // Null means every listener. Connect passes its new listener, so that the ones already
    // connected are not sent the same data again.
    if (listener == nullptr)
    {
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
        return;
    }
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryFunctionName());
}

void cMixStrip::ShowPanDisplay(cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    UWORD pan = 0;
    // False means that no pan applies to the strip or the selection; the display is then cleared
    // so that it does not keep an old position.
    if (!GetPanValue(pan))
    {
        ClearRotaryDisplay(listener);
        return;
    }
    ShowLowerDisplay(listener, LOWER_PAN, CCValueToSegmentCount(0, PAN_SCALE, pan, false));
    SetRotaryTypeNameColour(IsBalance() ? ROTARY_BALANCE : ROTARY_PAN, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
}

void cMixStrip::ShowSendsOnRotary(cChannelListener *listener)
{
    // FX sends and matrices have no send into a matrix to show. MatrixSelected also keeps the
    // index below NUMBER_OF_MIXES for the array access that follows.
    if (!MatrixSelected() || IsFXSendStrip() || IsMatrixStrip())
    {
        ClearRotaryDisplay(listener);
        return;
    }
    ShowLowerDisplay(listener, MixStripDisplayDetail::LOWER_LEVEL,
                     MixStripDisplayDetail::LevelSegments(mMatrix[SelectedRack()].mGain));
    SetRotarySendTypeNameColour(sStripConfig{GetSelectedMixType(), GetSelectedMixNumber()});
}

void cMixStrip::ShowRotaryDisplay(cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    // The three fixed functions come before the custom rotary: a current custom rotary is shown
    // only when the function is none of them. The check for NO_CUSTOM_ROTARY must stay ahead of
    // ShowCustomRotary, which indexes the settings with id.
    const sStripSurfaceSettings &settings = Settings();
    const UBYTE id = settings.CurrentCustomRotary();
    if (settings.mRotaryFunction == FUNCTION_GAIN)
        ShowGainDisplay(listener);
    else if (settings.mRotaryFunction == FUNCTION_PAN)
        ShowPanDisplay(listener);
    else if (settings.mRotaryFunction == FUNCTION_SENDS)
        ShowSendsOnRotary(listener);
    else if (id == sStripSurfaceSettings::NO_CUSTOM_ROTARY || !ShowCustomRotary(id, listener))
        ClearRotaryDisplay(listener);
}

void cMixStrip::RotaryFunctionChange()
{
    ShowRotaryDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
    // The sends function moves the selected send to the rotary, so the fader returns to the mix's
    // own level. On a change to another function the fader takes the send again, if the settings
    // allow it and a matrix is selected.
    if (Settings().mRotaryFunction == MixStripDisplayDetail::FUNCTION_SENDS)
        FaderToOwnLevel();
    else if (ShowsMatrixSends() && !Settings().mNoSendsOnFaders && MatrixSelected())
    {
        // The flag has to change along with the fader position: SurfaceFader reads it to decide
        // whether a move is a matrix send.
        SetFaderIsMainLevel(false);
        UpdateListenersFader(nullptr, mMatrix[SelectedRack()].mGain);
    }
}

void cMixStrip::NewRotaryMode(UBYTE id)
{
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
    {
        ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    cChannelStripControl::NewRotaryMode(id);
    // Every listener gets the new range even if this rotary is not the current one; only the strip
    // rotaries' display below is limited to the current one.
    ShowCustomRotaryRange(id, nullptr);
    if (Settings().CurrentCustomRotary() != id)
        return;
    if (!ShowCustomRotary(id, nullptr))
        ClearRotaryDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cMixStrip::FaderToOwnLevel()
{
    // While this flag is set, SurfaceFader stores no fader move as a matrix send.
    SetFaderIsMainLevel(true);
    UpdateListenersFader(nullptr, GetMainGain());
}

void cMixStrip::ShowFaderValue(UWORD value)
{
    SetFaderIsMainLevel(false);
    UpdateListenersFader(nullptr, value);
}

bool cMixStrip::SendsMayTakeFaders() const
{
    const sStripSurfaceSettings &settings = Settings();
    // Sends stay off the faders when the setting forbids it, and also while the rotary shows them,
    // so that a send is not on both controls.
    return !settings.mNoSendsOnFaders && settings.mRotaryFunction != MixStripDisplayDetail::FUNCTION_SENDS;
}

void cMixStrip::NoSendsOnFadersChanged()
{
    // When the setting is cleared while the rotary function is on sends, neither branch runs and
    // the fader stays on the mix's own level.
    if (Settings().mNoSendsOnFaders)
        FaderToOwnLevel();
    else if (SendsMayTakeFaders() && ShowsMatrixSends() && MatrixSelected())
        ShowFaderValue(mMatrix[SelectedRack()].mGain);
}

void cMixStrip::ChannelColoursChanged()
{
    using namespace MixStripDisplayDetail;
    const sStripSurfaceSettings &settings = Settings();
    const eChannelStripType selected = GetSelectedMixType();
    const eChannelStripType own = GetConfig().mType;
    // In the sends function the colour follows the selected mix, provided this strip type can send
    // into it; otherwise the neutral type 0 is set.
    if (settings.mRotaryFunction == FUNCTION_SENDS && (IsAuxType(selected) || IsMatrixType(selected)))
    {
        const bool has = IsMatrixType(selected) ? ShowsMatrixSends() : ChannelHasAuxSend(own);
        if (has)
            SetRotarySendTypeNameColour(sStripConfig{selected, GetSelectedMixNumber()});
        else
            SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
        UpdateListenersRotaryColour();
        return;
    }
    const UBYTE id = settings.CurrentCustomRotary();
    // The test for NO_CUSTOM_ROTARY must come first, as it guards the array access. Only
    // send-level rotaries carry the colour of another mix.
    if (id == sStripSurfaceSettings::NO_CUSTOM_ROTARY || settings.mCustomRotaries[id].mMode != MODE_SEND_LEVEL)
        return;
    const sStripConfig &key = settings.mCustomRotaries[id].mChannel;
    if (!Mixer().DoesMixChannelExist(key.mType, key.mNumber))
        return;
    // Which keys keep their mix's colour depends on where the strip can send. Groups keep all;
    // auxes and mains lose aux keys; the rest, FX sends and matrices among them, lose both aux and
    // matrix keys. An aux strip thus keeps the colour of a matrix key but goes neutral for an aux
    // key.
    bool keep = false;
    if (IsGroupType(own))
        keep = true;
    else if (IsAuxType(own) && !IsFXSendStrip())
        keep = !IsAuxType(key.mType);
    else if (own == MAIN_CHANNEL)
        keep = !IsAuxType(key.mType);
    else
        keep = !IsMatrixType(key.mType) && !IsAuxType(key.mType);
    if (keep)
        SetRotarySendTypeNameColour(key);
    else
        SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
    UpdateListenersRotaryColour();
}

// ---- The selected mix ------------------------------------------------------------

void cMixStrip::ShowIndication(cChannelListener *listener, const sMixIndication &indication)
{
    // Set once for the whole strip, even when only one listener is being served, because the flag
    // describes the strip and not a listener.
    SetFaderIsMainLevel(indication.mMainLevel);
    const UWORD fader = indication.mMainLevel ? GetMainGain() : indication.mSendLevel;
    for (cChannelListener *each : GetListeners())
    {
        if (listener != nullptr && each != listener)
            continue;
        each->SetMixChannelIcon(indication.mIcon);
        each->SetOnIcon(indication.mOn);
        each->SetMixAssignMode(indication.mAssignMode);
        each->SetFader(fader);
        each->SetPreIcon(indication.mPre);
        each->SetPrePostMode(indication.mPrePostMode);
        // Without a matrix selected by the common indication there may be no send to show, so the
        // control keeps its position unless the indication asks for it.
        if (indication.mShowSOR)
            each->SetSORRotary(indication.mSendLevel);
    }
}

bool cMixStrip::ShowCommonIndication(cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    const eChannelStripType selected = GetSelectedMixType();
    const UBYTE b = SelectedRack();
    sMixIndication indication;
    indication.mIcon = selected;
    if (IsMatrixType(selected))
    {
        const sStripSend &send = GetMatrixSend(b);
        indication.mOn = send.mAssign;
        indication.mPre = send.mPre;
        indication.mSendLevel = send.mGain;
        indication.mShowSOR = true;
        // The send takes the fader only if the faders are free for sends and the strip has matrix
        // sends. A matrix or FX send strip therefore keeps its own level.
        indication.mMainLevel = !(SendsMayTakeFaders() && ShowsMatrixSends());
        // The strip of the selected matrix itself gets MODE_ALL_SENDS, as it stands for the mix
        // and not for one send into it.
        const bool self = GetConfig().mType == selected && GetConfig().mNumber == GetSelectedMixNumber();
        indication.mAssignMode = self ? MODE_ALL_SENDS : MODE_ONE_SEND;
        indication.mPrePostMode = indication.mAssignMode;
    }
    else if (selected == DCA_CHANNEL || selected == MONO_WEDGE_CHANNEL || selected == STEREO_IEM_CHANNEL)
    {
        // Only the DCA assign depends on which one is selected; wedge and in-ear are single
        // switches on the strip. The fader stays on the main level, the default of sMixIndication.
        indication.mOn = selected == DCA_CHANNEL      ? GetDCAAssign(b)
                         : selected == MONO_WEDGE_CHANNEL ? GetWedgeAssign()
                                                          : GetIEMAssign();
        indication.mAssignMode = MODE_ONE_SEND;
        indication.mPrePostMode = MODE_NONE;
    }
    else
        return false;
    ShowIndication(listener, indication);
    return true;
}

void cMixStrip::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index)
{
    // Has to run first: nothing below uses the arguments, it all reads the selection back through
    // GetSelectedMixType and SelectedRack.
    cChannelStripControl::SelectMixChannel(type, number, index);
    if (Settings().mRotaryFunction == MixStripDisplayDetail::FUNCTION_SENDS && !IsFXSendStrip() && !IsMatrixStrip())
    {
        ShowSendsOnRotary(nullptr);
        SendRotaryColourAndName(nullptr);
    }
    ShowCommonIndication(nullptr);
    UWORD pan = 0;
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
    FollowSelection();
    // Runs last so that a subclass can replace what the common indication has shown.
    ShowTypeIndication(nullptr, false);
}

void cMixStrip::FollowSelection()
{
    if (Settings().mRotaryFunction != MixStripDisplayDetail::FUNCTION_PAN)
        return;
    ShowPanDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cMixStrip::ShowSelectedSendValue(int kind, const sStripSend &send)
{
    using namespace MixStripDisplayDetail;
    const UBYTE function = Settings().mRotaryFunction;
    switch (kind)
    {
    case 0: UpdateListenersOnIcon(send.mAssign); break;
    case 1: UpdateListenersPreIcon(send.mPre); break;
    case 2:
        // The fader follows only while sends may take it, whereas the sends-on-rotary control
        // follows every change of level.
        if (SendsMayTakeFaders())
            UpdateListenersFader(nullptr, send.mGain);
        UpdateListenersSORRotary(nullptr, send.mGain);
        if (function == FUNCTION_SENDS)
            UpdateListenersLowerDisplay(LOWER_LEVEL, LevelSegments(send.mGain));
        break;
    default:
        UpdateListenersPanRotary(nullptr, send.mPan);
        if (function == FUNCTION_PAN)
            UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, send.mPan, false));
        break;
    }
}

void cMixStrip::Connect(cChannelListener *listener)
{
    using namespace MixStripDisplayDetail;
    if (listener == nullptr)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotaryDisplay(listener);
    SendRotaryColourAndName(listener);
    listener->SetGainRotary(GetPreAmpGain());
    // Starts at zero, so the listener still gets a defined position when GetPanValue supplies
    // nothing.
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        ShowCustomRotaryRange(id, listener);
    ShowCommonIndication(listener);
    // True marks a listener being connected; SelectMixChannel passes false.
    ShowTypeIndication(listener, true);
    listener->SetText(GetCurrentTextDisplay().c_str());
}

// Without an override the pan display stays cleared.
bool cMixStrip::GetPanValue(UWORD &) const { return false; }

// ---- Surface moves ------------------------------------------------------------------

void cMixStrip::StoreSelectedMatrixSend(UWORD value)
{
    using namespace MixStripDisplayDetail;
    // The caller must have checked MatrixSelected. The fader is not updated here, as it is the
    // control that supplied the value.
    const UBYTE b = SelectedRack();
    SetMatrixGain(value, b);
    UpdateSendLevelRotaries(b, value);
    UpdateListenersSORRotary(nullptr, value);
    if (Settings().mRotaryFunction == FUNCTION_SENDS)
        UpdateListenersLowerDisplay(LOWER_LEVEL, LevelSegments(value));
}

void cMixStrip::SurfaceFader(UWORD level, cChannelListener *from)
{
    cChannelStripControl::SurfaceFader(level, from);
    // The move becomes a send only when the fader currently stands for one. With matrix mix 40
    // selected and the main-level flag clear, a move to 0x7000 is stored as send 40.
    if (IsMatrixStrip() || IsFaderMainLevel() || !MatrixSelected() || !ShowsMatrixSends())
        return;
    StoreSelectedMatrixSend(level);
}

void cMixStrip::SurfaceSORRotary(UWORD value, cChannelListener *from)
{
    using namespace MixStripDisplayDetail;
    // Done before the checks, so the controls follow the move even when there is no send to store.
    UpdateListenersSORRotary(from, value);
    if (IsFXSendStrip() || IsMatrixStrip() || !MatrixSelected())
        return;
    const UBYTE b = SelectedRack();
    SetMatrixGain(value, b);
    if (SendsMayTakeFaders() && ShowsMatrixSends())
        UpdateListenersFader(nullptr, value);
    UpdateListenersLowerDisplay(LOWER_LEVEL, LevelSegments(value));
    DisplayGainValueText(from, value);
    UpdateSendLevelRotaries(b, value);
}

void cMixStrip::ToggleMatrixOn()
{
    // This check also keeps b within mMatrix.
    if (!MatrixSelected())
        return;
    const UBYTE b = SelectedRack();
    SetMatrixAssign(!mMatrix[b].mAssign, b);
    // The icon is set from the stored switch after the setter has run, so it shows what the strip
    // holds.
    UpdateListenersOnIcon(mMatrix[b].mAssign);
}

void cMixStrip::ToggleMatrixPre()
{
    if (!MatrixSelected())
        return;
    const UBYTE b = SelectedRack();
    SetMatrixPre(!mMatrix[b].mPre, b);
    UpdateListenersPreIcon(mMatrix[b].mPre);
}

void cMixStrip::UpdateFaderGainString()
{
    // The mix's own level is the fallback for the text. It gives way to the send only under the
    // conditions that put the send on the fader, so text and fader agree.
    UWORD value = GetMainGain();
    const eChannelStripType selected = GetSelectedMixType();
    if (SendsMayTakeFaders())
    {
        if (ShowsMatrixSends() && MatrixSelected())
            value = mMatrix[SelectedRack()].mGain;
        else if (!IsKnownSelection(selected))
            ERR_TRACE("Unknown mCurrentMixChannelType: %d", int(selected));
    }
    SetLevelText(value);
}
