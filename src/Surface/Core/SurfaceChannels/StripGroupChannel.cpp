/*
 * Runs the surface strip of a mono or stereo group: which inputs and FX returns feed it, its sends
 * to auxes and FX sends, and its main and matrix routing. Rack values arrive through
 * EntrypointMessage, which stores them and refreshes whatever shows them; keys, faders and
 * rotaries change the same fields through the setters. The selected mix decides what a control
 * acts on, so most methods branch on GetSelectedMixType and SelectedRack, and pass cases they
 * don't handle to cMixStrip. One aux gain can show on the fader, the send rotary and several
 * custom rotaries at once, so each path that changes it also updates the others.
 */
#include "Surface/Core/SurfaceChannels/StripGroupChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripGroupChannelDetail
{
constexpr UBYTE FUNCTION_SENDS = 6;
constexpr UBYTE MODE_SEND_LEVEL = 2;
constexpr UBYTE MODE_DIVERGENCE = 10;
constexpr UBYTE MODE_FRONT_REAR = 11;
constexpr UBYTE LOWER_PAN = 3;
constexpr UBYTE LOWER_LEVEL = 4;
constexpr UBYTE LOWER_GENERIC = 5;
constexpr UBYTE ROTARY_DIVERGENCE = 12;
constexpr UBYTE ROTARY_FRONT_REAR = 13;
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
constexpr UWORD PAN_UPPER = 74;
constexpr UBYTE MAIN_MIX_MODE_FRONT_REAR = 5;
constexpr UBYTE LCR_MODE_DIVERGENCE = 2;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;
constexpr int PERMISSION_ASSIGNMENTS = 28;
// These kinds are positions in the table of first parameters in EntrypointMessage. Pan is position
// 3 and is handled as the default case, and kinds from KIND_GAIN upwards carry a two-byte value.
constexpr int KIND_ASSIGN = 0;
constexpr int KIND_PRE = 1;
constexpr int KIND_GAIN = 2;

// Levels pass true and pans false as the last argument. The same flags go with the matching rotary
// ranges further down, so knob and display stay alike.
UBYTE GroupLevelSegments(UWORD value)
{
    return cChannelStripControl::CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true);
}
UBYTE GroupPanSegments(UWORD value) { return cChannelStripControl::CCValueToSegmentCount(0, PAN_UPPER, value, false); }
} // namespace StripGroupChannelDetail

// The bases for on, pre, gain and pan lie 0x40 apart, and a mix number is added to each. The four
// ranges stay separate as long as there are no more than 64 mixes.
const sStripSendParameters cStripGroupChannel::AUX_SEND_PARAMETERS = {0x131E, 0x135E, 0x139E, 0x13DE};

cStripGroupChannel::cStripGroupChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                                       const sStripServices *services)
    : cMixStrip(name, PARAMETERS, config, mixer, services)
{
    // Each send starts off, post, with gain and pan at zero, before any link that could bring a
    // rack value is queued.
    for (sStripSend &send : mAux)
        send = sStripSend{false, false, 0, 0};
    SetDSPChannelString();
    CreateAssignments();
}

cStripGroupChannel::~cStripGroupChannel() = default;

void cStripGroupChannel::CreateAssignments()
{
    using namespace StripGroupChannelDetail;
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    const UWORD m = GetMixNumber();
    const std::string mixer = MixMixerProtocol::OBJECT_NAME;
    // The two tables are paired by position: entry k of the strip parameters is linked to entry k
    // of the mixer blocks. An entry added to or moved in one must be matched in the other, and the
    // loop's 8 adjusted.
    const UWORD mainBus[] = {P_MAIN_ASSIGN,     P_MAIN_MONO_ASSIGN, P_MAIN_PAN,      P_IMAGE_CONTROL_2,
                             P_MAIN_LCR_MODE,   P_MAIN_DIVERGENCE,  P_MAIN_LFE_SEND, P_MAIN_NON_LFE_LEVEL};
    const UWORD mainBusBlocks[] = {MixMixerProtocol::MAIN_ON,         MixMixerProtocol::MAIN_MONO_ON,
                                   MixMixerProtocol::IMAGE_CONTROL_1, MixMixerProtocol::IMAGE_CONTROL_2,
                                   MixMixerProtocol::LCR_MODE,        MixMixerProtocol::DIVERGENCE,
                                   MixMixerProtocol::LFE_SEND,        MixMixerProtocol::NON_LFE_LEVEL};
    for (UWORD k = 0; k < 8; ++k)
        LinkFromRack(mixer, MixerBlocksProtocol::PerChannel(mainBusBlocks[k], m), mainBus[k], true);
    for (UWORD i = 0; i < NUMBER_OF_INPUTS; ++i)
        LinkFromRack(InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::GroupOn(i, m), UWORD(P_INPUT_ASSIGN + i),
                     true);
    // The entries are counted in rack channels, two to an FX return, so just the even ones are
    // linked. FX return 3 is entry 6 both in the rack parameter and in the strip parameter.
    for (UWORD r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; r = UWORD(r + 2))
        LinkFromRack(FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::GroupOn(r, m),
                     UWORD(P_FX_RETURN_ASSIGN + r), true);
    const sMixerConfigurationSettings &configuration = Mixer();
    // Groups occupy the first mix numbers, a stereo group taking two, so the sends start after
    // them. With 4 mono and 2 stereo groups the first send is mix 8.
    int x = configuration.mNumberOfMonoGroups + 2 * configuration.mNumberOfStereoGroups;
    const sStripSendParameters &p = AUX_SEND_PARAMETERS;
    // The lambda holds x by reference, so the second call goes on where the first stopped; mono
    // sends must therefore come before stereo ones. With x at 8 and 6 mono sends, these take 8 to
    // 13, and stereo sends then take 14, 16 and so on. Just the stereo sends get a pan link, and
    // the bound on x ends the run at the last mix.
    auto sends = [&](int count, int step, bool pan) {
        for (int k = 0; k < count && x < NUMBER_OF_MIXES; ++k, x += step)
        {
            LinkFromRack(mixer, MixMixerProtocol::SendGain(m, x), UWORD(p.mGain + x), true);
            LinkFromRack(mixer, MixMixerProtocol::SendOn(m, x), UWORD(p.mAssign + x), true);
            LinkFromRack(mixer, MixMixerProtocol::SendPre(m, x), UWORD(p.mPre + x), true);
            if (pan)
                LinkFromRack(mixer, MixMixerProtocol::SendPan(m, x), UWORD(p.mPan + x), true);
        }
    };
    sends(configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes, 1, false);
    sends(configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes, 2, true);
    const UBYTE n = GetConfig().mNumber;
    const bool stereo = GetConfig().mType == STEREO_GROUP_CHANNEL;
    const std::string names =
        stereo ? ChannelNameColourProtocol::STEREO_GROUP_OBJECT : ChannelNameColourProtocol::MONO_GROUP_OBJECT;
    LinkFromRack(names, ChannelNameColourProtocol::NameParameter(n), P_NAME, false);
    // The colour parameter depends on the count as well as on the number, so the count must belong
    // to the same kind of group as the object chosen above.
    const int count =
        stereo ? ChannelNameColourProtocol::STEREO_GROUP_COUNT : ChannelNameColourProtocol::MONO_GROUP_COUNT;
    LinkFromRack(names, ChannelNameColourProtocol::ColourParameter(count, n), P_COLOUR, false);
    if (IsStereo())
        LinkFromRack(mixer, MixMixerProtocol::OutputBalance(m), P_OUTPUT_BALANCE, true);
}

// ---- Setters -----------------------------------------------------------------

void cStripGroupChannel::SetInputAssign(bool on, UBYTE input)
{
    // The bound is tested before the array is indexed, and an unknown input changes nothing but
    // leaves a trace. The setter does not touch the icon; ToggleOn does that itself.
    if (input < NUMBER_OF_INPUTS)
        StoreFlag(mInputAssign[input], on, UWORD(P_INPUT_ASSIGN + input));
    else
        ERR_TRACE("Input %d out of range on %s", input, GetName());
}

void cStripGroupChannel::SetFXReturnAssign(bool on, UBYTE entry)
{
    if (entry < NUMBER_OF_FX_RETURN_ENTRIES)
        StoreFlag(mFXReturnAssign[entry], on, UWORD(P_FX_RETURN_ASSIGN + entry));
    else
        ERR_TRACE("FX return entry %d out of range on %s", entry, GetName());
}

// Goes through the single setters, so every entry is stored with its own parameter number, just as
// a single key press would do it.
void cStripGroupChannel::SetGlobalAssign(bool on)
{
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        SetInputAssign(on, UBYTE(i));
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        SetFXReturnAssign(on, UBYTE(r));
}

// A mix out of range is dropped without a trace. Updating the controls that show this gain is left
// to the caller.
void cStripGroupChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    if (mix < NUMBER_OF_MIXES)
        StoreWord(mAux[mix].mGain, gain, UWORD(AUX_SEND_PARAMETERS.mGain + mix));
}

// The result tells SurfacePanRotary whether to go on and show the pan. The bound stands first, so
// the array is not indexed for a mix that doesn't exist.
bool cStripGroupChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    return mix < NUMBER_OF_MIXES && StorePan(mAux[mix].mPan, pan, UWORD(AUX_SEND_PARAMETERS.mPan + mix), mix);
}

bool cStripGroupChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    return mix < NUMBER_OF_MIXES && StorePan(MatrixPanSlot(mix), pan, UWORD(MIX_MATRIX_PARAMETERS.mPan + mix), mix);
}

// Type and number must both match, since mono group 2 and stereo group 2 share a number but are
// different strips.
bool cStripGroupChannel::IsSelf() const
{
    return GetSelectedMixType() == GetConfig().mType && GetSelectedMixNumber() == GetConfig().mNumber;
}

// ---- The rack's values -----------------------------------------------------------

void cStripGroupChannel::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const bool inputs = method >= P_INPUT_ASSIGN && method < P_INPUT_ASSIGN + NUMBER_OF_INPUTS;
    const bool returns = method >= P_FX_RETURN_ASSIGN && method < P_FX_RETURN_ASSIGN + NUMBER_OF_FX_RETURN_ENTRIES;
    if (inputs || returns)
    {
        // The length is checked before the byte is read, so an empty message leaves the stored
        // state untouched.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, 1 needed", GetName(), int(method),
                      int(message.GetLength()));
            return;
        }
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        // The offset within the range is the array index, so P_INPUT_ASSIGN + 5 is input 5. The
        // value is written straight to the field, not through the setters that handle changes made
        // at the surface.
        const UBYTE index = UBYTE(method - (inputs ? P_INPUT_ASSIGN : P_FX_RETURN_ASSIGN));
        (inputs ? mInputAssign[index] : mFXReturnAssign[index]) = on;
        // The on icon belongs to the current selection, so it follows just when this very source
        // is selected; otherwise the value is stored silently.
        if (GetSelectedMixType() == (inputs ? INPUT_CHANNEL : FX_RETURN_CHANNEL) && SelectedRack() == index)
            UpdateListenersOnIcon(on);
        return;
    }
    const sStripSendParameters &p = AUX_SEND_PARAMETERS;
    // The order must match the KIND constants, as the position is passed on as the kind. Parameter
    // 0x13A1 lies 3 above 0x139E, the third entry, so it becomes kind 2 (gain) for mix 3.
    const UWORD firsts[4] = {p.mAssign, p.mPre, p.mGain, p.mPan};
    for (int kind = 0; kind < 4; ++kind)
        if (method >= firsts[kind] && method < firsts[kind] + NUMBER_OF_MIXES)
        {
            StageBoxNewAuxSend(kind, UBYTE(method - firsts[kind]), message);
            return;
        }
    cMixStrip::EntrypointMessage(message);
}

void cStripGroupChannel::StageBoxNewAuxSend(int kind, UBYTE mix, const cJTNetMessage &message)
{
    using namespace StripGroupChannelDetail;
    const UWORD needed = kind >= KIND_GAIN ? 2 : 1;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(message.mMethod),
                  int(message.GetLength()), int(needed));
        return;
    }
    sStripSend &send = mAux[mix];
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // The word is read just for gain and pan, for which the check above has required two bytes; a
    // one-byte assign or pre message must not be read as a word.
    const UWORD word = needed == 2 ? message.GetDataBufferUWORD(0) : 0;
    switch (kind)
    {
    case KIND_ASSIGN: send.mAssign = byte != 0; break;
    case KIND_PRE: send.mPre = byte != 0; break;
    case KIND_GAIN: send.mGain = word; break;
    default: send.mPan = word; break;
    }
    // Custom rotaries have targets of their own, so they follow a new gain even when its mix is
    // not the selected one. The selection test below therefore has to come after this.
    if (kind == KIND_GAIN)
        UpdateAuxSendRotaries(mix, word);
    const bool selected = AuxSelected() && SelectedRack() == mix &&
                          Mixer().GetChannelStripTypeFromMixNumber(mix) == GetSelectedMixType();
    if (!selected)
        return;
    ShowSelectedSendValue(kind, send);
}

// ---- Keys ----------------------------------------------------------------------

void cStripGroupChannel::ToggleOn(cChannelListener *from)
{
    using namespace StripGroupChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    const UBYTE b = SelectedRack();
    // DCA assignment has its own permission; all other selections share the channel routing one.
    // Without permission nothing is changed or shown.
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    switch (t)
    {
    case INPUT_CHANNEL:
        if (b < NUMBER_OF_INPUTS)
        {
            SetInputAssign(!mInputAssign[b], b);
            UpdateListenersOnIcon(mInputAssign[b]);
        }
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        // On its own selection the key assigns or clears all sources at once. It applies
        // mGlobalAssignState and then flips it: with true, the first press turns every source on
        // and the next turns every source off. With another group selected the key does nothing.
        if (IsSelf())
        {
            SetGlobalAssign(mGlobalAssignState);
            mGlobalAssignState = !mGlobalAssignState;
        }
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (b < NUMBER_OF_MIXES)
        {
            // The icon is drawn from the field after it has been stored, not from the value
            // computed for it, so it shows what the strip really holds.
            StoreFlag(mAux[b].mAssign, !mAux[b].mAssign, UWORD(AUX_SEND_PARAMETERS.mAssign + b));
            UpdateListenersOnIcon(mAux[b].mAssign);
        }
        break;
    case MAIN_CHANNEL: ToggleMainOn(from); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: ToggleMatrixOn(); break;
    case FX_RETURN_CHANNEL:
        if (b < NUMBER_OF_FX_RETURN_ENTRIES)
        {
            SetFXReturnAssign(!mFXReturnAssign[b], b);
            UpdateListenersOnIcon(mFXReturnAssign[b]);
        }
        break;
    case DCA_CHANNEL: ToggleDCAOn(); break;
    case MONO_WEDGE_CHANNEL: ToggleWedgeOn(); break;
    case STEREO_IEM_CHANNEL: ToggleIEMOn(); break;
    default: break;
    }
}

void cStripGroupChannel::TogglePre()
{
    using namespace StripGroupChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    // AuxSelected has to hold before mAux is indexed with SelectedRack, as no bound is tested
    // here. Aux and matrix sends have a pre switch on this strip; other selections are ignored.
    if (AuxSelected())
    {
        const UBYTE b = SelectedRack();
        StoreFlag(mAux[b].mPre, !mAux[b].mPre, UWORD(AUX_SEND_PARAMETERS.mPre + b));
        UpdateListenersPreIcon(mAux[b].mPre);
    }
    else if (IsMatrixType(t))
        ToggleMatrixPre();
}

void cStripGroupChannel::UpdateMainOn()
{
    const eChannelStripType t = GetSelectedMixType();
    // Main assignment owns the on icon just while nothing or the main channel is selected; in
    // other cases the icon shows something else and must be left alone. The mono assign is
    // considered for a main selection, and with nothing selected the ordinary main assign is
    // shown.
    if (t == NO_CHANNEL_STRIP || t == MAIN_CHANNEL)
        UpdateListenersOnIcon(t == MAIN_CHANNEL && UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign()
                                                                                               : GetMainAssign());
}

// Lists the selections for which the pan control means the group's own pan into the main mix. Both
// turning and showing the pan ask this first, before they consider stereo sends, so the two cannot
// disagree.
bool cStripGroupChannel::IsMainPan() const
{
    const eChannelStripType t = GetSelectedMixType();
    return t == NO_CHANNEL_STRIP || t == INPUT_CHANNEL || IsGroupType(t) || t == MAIN_CHANNEL ||
           t == FX_RETURN_CHANNEL;
}

// ---- Sends on faders and rotaries ---------------------------------------------------

bool cStripGroupChannel::CustomAuxTarget(UBYTE id, UBYTE &mix) const
{
    using namespace StripGroupChannelDetail;
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return false;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    if (definition.mMode != MODE_SEND_LEVEL || !IsAuxType(definition.mChannel.mType) ||
        !Mixer().DoesMixChannelExist(definition.mChannel.mType, definition.mChannel.mNumber))
        return false;
    mix = Mixer().GetNumberOfMixChannel(definition.mChannel.mType, definition.mChannel.mNumber);
    return mix < NUMBER_OF_MIXES;
}

void cStripGroupChannel::UpdateAuxSendRotaries(UBYTE mix, UWORD value)
{
    using namespace StripGroupChannelDetail;
    // Two rotaries may point to the same mix, so the search does not stop at the first match. The
    // lower display is shared and changes for the current custom rotary alone.
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE target = 0;
        if (!CustomAuxTarget(id, target) || target != mix)
            continue;
        UpdateListenersCustomRotaryValue(id, nullptr, value);
        if (Settings().CurrentCustomRotary() == id)
            UpdateListenersLowerDisplay(LOWER_LEVEL, GroupLevelSegments(value));
    }
}

void cStripGroupChannel::SurfaceFader(UWORD level, cChannelListener *from)
{
    using namespace StripGroupChannelDetail;
    // The base sees every fader move. The rest applies when the fader stands for a send: the gain
    // is stored, then the custom rotaries, the send rotary and, with the sends function active,
    // the lower display are brought to the same level.
    cMixStrip::SurfaceFader(level, from);
    if (IsFaderMainLevel() || !AuxSelected())
        return;
    const UBYTE b = SelectedRack();
    SetAuxGain(level, b);
    UpdateAuxSendRotaries(b, level);
    UpdateListenersSORRotary(nullptr, level);
    if (Settings().mRotaryFunction == FUNCTION_SENDS)
        UpdateListenersLowerDisplay(LOWER_LEVEL, GroupLevelSegments(level));
}

void cStripGroupChannel::SurfaceSORRotary(UWORD value, cChannelListener *from)
{
    using namespace StripGroupChannelDetail;
    // Without an aux selection, matrix sends included, the whole move is left to the base, and
    // none of the aux handling below may run.
    if (!AuxSelected())
    {
        cMixStrip::SurfaceSORRotary(value, from);
        return;
    }
    UpdateListenersSORRotary(from, value);
    const UBYTE b = SelectedRack();
    SetAuxGain(value, b);
    UpdateListenersLowerDisplay(LOWER_LEVEL, GroupLevelSegments(value));
    DisplayGainValueText(from, value);
    UpdateAuxSendRotaries(b, value);
}

void cStripGroupChannel::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    using namespace StripGroupChannelDetail;
    // Pan rotaries are updated before the selection is looked at, so this happens even for a
    // selection without a pan, such as a mono aux, which then leaves at the final else.
    UpdateListenersPanRotary(from, value);
    const eChannelStripType t = GetSelectedMixType();
    const UBYTE b = SelectedRack();
    if (IsMainPan())
    {
        SetMainPan(value);
        // A stereo group uses one knob for both: its pan into the main mix and its output balance
        // receive the same value.
        if (IsStereo())
            SetOutputBalance(value);
    }
    else if (t == STEREO_AUX_CHANNEL || t == STEREO_FX_SEND_CHANNEL)
    {
        // A refused pan ends here, so no segments or text appear for a value that was not taken.
        if (!SetAuxPan(value, b))
            return;
    }
    else if (t == STEREO_MATRIX_CHANNEL)
    {
        if (!SetMatrixPan(value, b))
            return;
    }
    else
        return;
    UpdateListenersLowerDisplay(LOWER_PAN, GroupPanSegments(value));
    DisplayPanValueText(from, value);
}

// Follows the same order of cases as SurfacePanRotary. On false, pan is left as the caller set it,
// so it must not be used.
bool cStripGroupChannel::GetPanValue(UWORD &pan) const
{
    const eChannelStripType t = GetSelectedMixType();
    const UBYTE b = SelectedRack();
    if (IsMainPan())
        pan = GetMainPan();
    else if ((t == STEREO_AUX_CHANNEL || t == STEREO_FX_SEND_CHANNEL) && b < NUMBER_OF_MIXES)
        pan = mAux[b].mPan;
    else if (t == STEREO_MATRIX_CHANNEL && b < NUMBER_OF_MIXES)
        pan = GetMatrixPan(b);
    else
        return false;
    return true;
}

void cStripGroupChannel::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    using namespace StripGroupChannelDetail;
    cMixStrip::SurfaceCustomRotaryValue(id, value, from);
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return;
    // The target is filled in by CustomAuxTarget in the send level case alone; the other modes
    // don't use it.
    UBYTE mix = 0;
    switch (Settings().mCustomRotaries[id].mMode)
    {
    case MODE_FRONT_REAR:
        // Front/rear pan is accepted in main mix mode 5 alone. Leaving here keeps the stored
        // value, the text and the other rotaries unchanged.
        if (MainMixMode() != MAIN_MIX_MODE_FRONT_REAR)
            return;
        SetImageControl2(value);
        DisplayFrontRearPanValueText(from, value);
        UpdateListenersLowerDisplay(LOWER_PAN, GroupPanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, MODE_FRONT_REAR, value);
        break;
    case MODE_DIVERGENCE:
        if (!IsDivergenceValidForMainMixMode(MainMixMode()) || GetMainLCRMode() != LCR_MODE_DIVERGENCE)
            return;
        SetMainDivergence(value);
        DisplayDivergenceValueText(from, value);
        UpdateListenersLowerDisplay(LOWER_GENERIC, GroupPanSegments(value));
        UpdateListenersOtherCustomRotaryValue(id, MODE_DIVERGENCE, value);
        break;
    case MODE_SEND_LEVEL:
        if (!CustomAuxTarget(id, mix))
            return;
        SetAuxGain(value, mix);
        UpdateListenersLowerDisplay(LOWER_LEVEL, GroupLevelSegments(value));
        DisplayGainValueText(from, value);
        UpdateListenersOtherCustomRotaryValue(id, MODE_SEND_LEVEL, value);
        // If the rotary's mix is also the selected one, the send rotary shows the same gain and
        // must follow, as must the fader unless sends on faders are switched off.
        if (AuxSelected() && SelectedRack() == mix)
        {
            UpdateListenersSORRotary(nullptr, value);
            if (!Settings().mNoSendsOnFaders)
                UpdateListenersFader(nullptr, value);
        }
        break;
    default: break;
    }
}

// ---- Display ---------------------------------------------------------------------

bool cStripGroupChannel::ShowCustomRotary(UBYTE id, cChannelListener *listener)
{
    using namespace StripGroupChannelDetail;
    const sStripCustomRotary &definition = Settings().mCustomRotaries[id];
    UBYTE mix = 0;
    switch (definition.mMode)
    {
    case MODE_FRONT_REAR:
        // Returns false without clearing anything, so a caller has to clear the display itself, as
        // NewRotaryMode does.
        if (MainMixMode() != MAIN_MIX_MODE_FRONT_REAR)
            return false;
        ShowLowerDisplay(listener, LOWER_PAN, GroupPanSegments(GetImageControl2()));
        SetRotaryTypeNameColour(ROTARY_FRONT_REAR, id);
        return true;
    case MODE_DIVERGENCE:
        if (!IsDivergenceValidForMainMixMode(MainMixMode()) || GetMainLCRMode() != LCR_MODE_DIVERGENCE)
            return false;
        ShowLowerDisplay(listener, LOWER_GENERIC, GroupPanSegments(GetMainDivergence()));
        SetRotaryTypeNameColour(ROTARY_DIVERGENCE, id);
        return true;
    case MODE_SEND_LEVEL:
        // A send level rotary that doesn't point to an existing aux, for instance one set to a
        // matrix, is left to the base.
        if (!CustomAuxTarget(id, mix))
            return cMixStrip::ShowCustomRotary(id, listener);
        ShowLowerDisplay(listener, LOWER_LEVEL, GroupLevelSegments(mAux[mix].mGain));
        SetRotarySendTypeNameColour(definition.mChannel);
        return true;
    default: return cMixStrip::ShowCustomRotary(id, listener);
    }
}

void cStripGroupChannel::ShowSendsOnRotary(cChannelListener *listener)
{
    if (AuxSelected())
    {
        ShowLowerDisplay(listener, StripGroupChannelDetail::LOWER_LEVEL,
                         StripGroupChannelDetail::GroupLevelSegments(mAux[SelectedRack()].mGain));
        SetRotarySendTypeNameColour(sStripConfig{GetSelectedMixType(), GetSelectedMixNumber()});
    }
    else
        cMixStrip::ShowSendsOnRotary(listener);
}

void cStripGroupChannel::ShowGroupIndication(cChannelListener *listener, bool connecting)
{
    const eChannelStripType t = GetSelectedMixType();
    const UBYTE b = SelectedRack();
    // Cases fill in just the fields they need, and the rest keep the defaults of sMixIndication.
    // With no selection the defaults are shown as they are.
    sMixIndication indication;
    switch (t)
    {
    case NO_CHANNEL_STRIP: break;
    case INPUT_CHANNEL:
        indication.mIcon = INPUT_CHANNEL;
        indication.mOn = GetInputAssign(b);
        indication.mAssignMode = 0;
        break;
    case MONO_GROUP_CHANNEL:
    // A group shown on its own selection gets mode 1, where the on key works on all sources; any
    // other group gets mode 2, where that key has no effect.
    case STEREO_GROUP_CHANNEL: indication.mAssignMode = IsSelf() ? 1 : 2; break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (!AuxSelected())
            return;
        indication.mIcon = t;
        indication.mOn = mAux[b].mAssign;
        indication.mPre = mAux[b].mPre;
        indication.mSendLevel = mAux[b].mGain;
        // The send counts as shown beside the main level when sends may not take the faders;
        // otherwise the fader itself carries the send.
        indication.mMainLevel = !SendsMayTakeFaders();
        indication.mAssignMode = 0;
        indication.mPrePostMode = 0;
        indication.mShowSOR = true;
        break;
    case MAIN_CHANNEL:
        indication.mOn = UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign();
        indication.mAssignMode = 0;
        break;
    case FX_RETURN_CHANNEL:
        indication.mIcon = FX_RETURN_CHANNEL;
        indication.mOn = GetFXReturnAssign(b);
        indication.mAssignMode = 0;
        break;
    default:
        // The remaining selections get no indication from here. The trace for an unknown one is
        // limited to connecting, so a later refresh does not repeat it.
        if (!IsKnownSelection(t) && connecting)
            ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    ShowIndication(listener, indication);
}

void cStripGroupChannel::FollowSelection()
{
    // The send rotary is brought to the new mix's gain before the function is tested, because it
    // must follow the selection even when the rotary function is 0 and the rest is skipped.
    if (AuxSelected())
        UpdateListenersSORRotary(nullptr, mAux[SelectedRack()].mGain);
    if (Settings().mRotaryFunction == 0)
        return;
    ShowRotaryDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cStripGroupChannel::ShowCustomRotaryRange(UBYTE id, cChannelListener *listener)
{
    UBYTE mix = 0;
    if (!CustomAuxTarget(id, mix))
    {
        cMixStrip::ShowCustomRotaryRange(id, listener);
        return;
    }
    // A null listener means all registered ones; a given listener is served just if it is in the
    // list. The range is sent before the value, which is to be read within it.
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetCustomRotaryRange(id, StripGroupChannelDetail::LEVEL_LOWER, StripGroupChannelDetail::LEVEL_UPPER,
                                       true);
            each->SetCustomRotaryValue(id, mAux[mix].mGain);
        }
}

void cStripGroupChannel::RotaryFunctionChange()
{
    cMixStrip::RotaryFunctionChange();
    // The base handles the function change first; the fader is then set to the selected send's
    // gain if sends may take the faders.
    if (SendsMayTakeFaders() && AuxSelected())
        ShowFaderValue(mAux[SelectedRack()].mGain);
}

void cStripGroupChannel::NewRotaryMode(UBYTE id)
{
    using namespace StripGroupChannelDetail;
    // An unknown id goes on with the other modes, to be traced there.
    const bool known = id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES;
    // The mode is looked up just for a known id, which keeps the settings array from being indexed
    // out of range; 0 stands in and leads to the base.
    const UBYTE mode = known ? Settings().mCustomRotaries[id].mMode : 0;
    if (!known || (mode != MODE_FRONT_REAR && mode != MODE_DIVERGENCE))
    {
        cMixStrip::NewRotaryMode(id);
        return;
    }
    UpdateListenersCustomRotaryRange(id, 0, PAN_UPPER, false);
    UpdateListenersCustomRotaryValue(id, nullptr, mode == MODE_FRONT_REAR ? GetImageControl2() : GetMainDivergence());
    // Range and value are sent for any id, but the shared display, colour and name belong to the
    // current custom rotary.
    if (Settings().CurrentCustomRotary() != id)
        return;
    if (!ShowCustomRotary(id, nullptr))
        ClearRotaryDisplay(nullptr);
    SendRotaryColourAndName(nullptr);
}

void cStripGroupChannel::NoSendsOnFadersChanged()
{
    // Three outcomes: with sends barred, the fader returns to the group's own level; with sends
    // allowed and an aux selected, it moves to that send's gain; otherwise the base decides.
    if (Settings().mNoSendsOnFaders)
        FaderToOwnLevel();
    else if (SendsMayTakeFaders() && AuxSelected())
        ShowFaderValue(mAux[SelectedRack()].mGain);
    else
        cMixStrip::NoSendsOnFadersChanged();
}

void cStripGroupChannel::UpdateFaderGainString()
{
    // The text must describe what the fader currently controls, so this uses the same condition as
    // the fader position in RotaryFunctionChange and NoSendsOnFadersChanged.
    if (SendsMayTakeFaders() && AuxSelected())
    {
        SetLevelText(mAux[SelectedRack()].mGain);
        return;
    }
    cMixStrip::UpdateFaderGainString();
}
