/*
 * Holds a strip's assigns, pre switches, levels and pans towards groups, auxes, FX sends and
 * matrices, in tables indexed by mix number. Values from the rack arrive through HandleSendMessage
 * and are stored directly, while surface moves go through the setters, which also name the
 * parameter to update. In both directions, faders, rotaries and icons follow only if the mix
 * concerned is the selected one. Custom rotaries are the exception, as they can be tied to a send
 * that is not selected. Whether the fader carries the main level or the selected send depends on
 * the selected mix type, the no-sends-on-faders setting and the rotary function.
 */
#include "Surface/Core/SurfaceChannels/StripSendChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripSendChannelDetail
{
// Values of mRotaryFunction. Functions 2 to 5 are the custom rotaries, so neither of these two can
// be active together with one of them.
constexpr UBYTE ROTARY_FUNCTION_PAN = 1;
constexpr UBYTE ROTARY_FUNCTION_SENDS = 6;
// The mMode of a custom rotary that controls a send level.
constexpr UBYTE MODE_SEND_LEVEL = 2;
constexpr UBYTE LOWER_DISPLAY_OFF = 0;
constexpr UBYTE LOWER_DISPLAY_PAN = 3;
constexpr UBYTE LOWER_DISPLAY_LEVEL = 4;
// Ends of the level range, used for the lower bar and for the range of send level custom rotaries.
constexpr UWORD LEVEL_LOWER = 0x5800;
constexpr UWORD LEVEL_UPPER = 0x8A00;
constexpr UWORD PAN_UPPER = 74;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;
constexpr int PERMISSION_ASSIGNMENTS = 28;
constexpr UBYTE MAIN_MIX_MODE_MONO_MAIN = 3;
constexpr UBYTE ASSIGN_MODE_MIX = 0;
constexpr UBYTE ASSIGN_MODE_NONE = 2;
constexpr UBYTE PRE_POST_MODE_SEND = 0;
constexpr UBYTE PRE_POST_MODE_NONE = 2;
} // namespace StripSendChannelDetail

// The four blocks start 0x40 apart and hold one parameter per mix. They stay separate as long as
// NUMBER_OF_MIXES is not above 64, which HandleSendMessage needs to tell them apart.
const sStripSendParameters cStripSendChannel::AUX_PARAMETERS = {0x107B, 0x10BB, 0x10FB, 0x113B};

// The matrix parameter numbers are passed in, so strip types can place that block differently. The
// aux block is the same for all of them.
cStripSendChannel::cStripSendChannel(const char *name, UWORD parameters, sStripConfig config,
                                     const sStripSendParameters &matrixParameters)
    : cChannelStripControl(name, parameters, config), mMatrixParameters(matrixParameters)
{
}

// Guards the tables and traces a bad mix number. Code that can meet such a number in normal use,
// such as SelectedSendGain, compares it quietly instead.
bool cStripSendChannel::InRange(UBYTE mix) const
{
    if (mix < NUMBER_OF_MIXES)
        return true;
    ERR_TRACE("Mix %d out of range on %s", mix, GetName());
    return false;
}

// ---- Setters ---------------------------------------------------------------

void cStripSendChannel::SetGroupAssign(bool on, UBYTE mix)
{
    // Table entry and parameter use the same offset: mix 5 is mGroupAssign[5] and P_GROUP_ASSIGN +
    // 5. The other setters follow the same pattern.
    if (InRange(mix))
        StoreFlag(mGroupAssign[mix], on, UWORD(P_GROUP_ASSIGN + mix));
}

void cStripSendChannel::SetAuxAssign(bool on, UBYTE mix)
{
    if (InRange(mix))
        StoreFlag(mAux[mix].mAssign, on, UWORD(AUX_PARAMETERS.mAssign + mix));
}

void cStripSendChannel::SetAuxPre(bool pre, UBYTE mix)
{
    if (InRange(mix))
        StoreFlag(mAux[mix].mPre, pre, UWORD(AUX_PARAMETERS.mPre + mix));
}

void cStripSendChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    if (InRange(mix))
        StoreWord(mAux[mix].mGain, gain, UWORD(AUX_PARAMETERS.mGain + mix));
}

// False when the mix is out of range or StorePan refuses the value. SurfacePanRotary then leaves
// bar and text as they were.
bool cStripSendChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    return InRange(mix) && StorePan(mAux[mix].mPan, pan, UWORD(AUX_PARAMETERS.mPan + mix), mix);
}

void cStripSendChannel::SetMatrixAssign(bool on, UBYTE mix)
{
    if (InRange(mix))
        StoreFlag(mMatrix[mix].mAssign, on, UWORD(mMatrixParameters.mAssign + mix));
}

void cStripSendChannel::SetMatrixPre(bool pre, UBYTE mix)
{
    if (InRange(mix))
        StoreFlag(mMatrix[mix].mPre, pre, UWORD(mMatrixParameters.mPre + mix));
}

void cStripSendChannel::SetMatrixGain(UWORD gain, UBYTE mix)
{
    if (InRange(mix))
        StoreWord(mMatrix[mix].mGain, gain, UWORD(mMatrixParameters.mGain + mix));
}

bool cStripSendChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    return InRange(mix) && StorePan(mMatrix[mix].mPan, pan, UWORD(mMatrixParameters.mPan + mix), mix);
}

// ---- Links -----------------------------------------------------------------

void cStripSendChannel::QueueSendBlocks(const std::string &source, UWORD groupBlock,
                                        const sStripSendSourceBlocks &blocks, UBYTE channel, UBYTE remove) const
{
    // Links run through the mixes in numbering order: mono groups, stereo groups, mono sends,
    // stereo sends. `m` is shared by both lambdas and carries on from one call to the next, so the
    // four calls at the end must keep their order. With 4 mono and 2 stereo groups, the groups are
    // mixes 0 to 3, then 4 and 6, and the sends start at 8.
    const sMixerConfigurationSettings &mixer = Mixer();
    UBYTE m = 0;
    auto group = [&](int count, int step) {
        // A stereo mix takes up two numbers, and only the first of them is linked.
        for (int i = 0; i < count; ++i, m = UBYTE(m + step))
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(groupBlock, channel, m),
                             UWORD(P_GROUP_ASSIGN + m), true, true, remove);
    };
    auto sends = [&](int count, int step, bool pan) {
        for (int i = 0; i < count; ++i, m = UBYTE(m + step))
        {
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mGain, channel, m),
                             UWORD(AUX_PARAMETERS.mGain + m), true, true, remove);
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mAssign, channel, m),
                             UWORD(AUX_PARAMETERS.mAssign + m), true, true, remove);
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mPre, channel, m),
                             UWORD(AUX_PARAMETERS.mPre + m), true, true, remove);
            // Only stereo sends have a pan to link.
            if (pan)
                QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mPan, channel, m),
                                 UWORD(AUX_PARAMETERS.mPan + m), true, true, remove);
        }
    };
    group(mixer.mNumberOfMonoGroups, 1);
    group(mixer.mNumberOfStereoGroups, 2);
    // FX sends and auxes share the aux tables and are linked alike, so one count covers both.
    sends(mixer.mNumberOfMonoFXSends + mixer.mNumberOfMonoAuxes, 1, false);
    sends(mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes, 2, true);
}

// Adds up the mix numbers used by everything ahead of the matrices, with stereo mixes counting
// twice. For example 2 main channels, 4 mono groups, 6 mono auxes, 2 stereo groups and 1 PAFL give
// 12 + 2 * 3 = 18. It must agree with the mixer's own numbering, or matrix links would land on
// other mixes.
UBYTE cStripSendChannel::FirstMatrixMix() const
{
    const sMixerConfigurationSettings &mixer = Mixer();
    return UBYTE(mixer.GetNumberOfMainMixChannels() + mixer.mNumberOfMonoGroups + mixer.mNumberOfMonoFXSends +
                 mixer.mNumberOfMonoAuxes +
                 2 * (mixer.mNumberOfStereoGroups + mixer.mNumberOfStereoFXSends + mixer.mNumberOfStereoAuxes +
                      mixer.mNumberOfPAFLs));
}

void cStripSendChannel::QueueMatrixBlocks(const std::string &source, const sStripSendSourceBlocks &blocks,
                                          UBYTE channel, UBYTE remove) const
{
    const sMixerConfigurationSettings &mixer = Mixer();
    // Matrices are numbered mono first, then stereo, from FirstMatrixMix() on. `m` runs on between
    // the two calls below.
    UBYTE m = FirstMatrixMix();
    auto matrices = [&](int count, int step, bool pan) {
        // Stops at the end of the tables when the configuration counts more matrices than there
        // are mix numbers left.
        for (int i = 0; i < count && m < NUMBER_OF_MIXES; ++i, m = UBYTE(m + step))
        {
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mGain, channel, m),
                             UWORD(mMatrixParameters.mGain + m), true, true, remove);
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mAssign, channel, m),
                             UWORD(mMatrixParameters.mAssign + m), true, true, remove);
            QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mPre, channel, m),
                             UWORD(mMatrixParameters.mPre + m), true, true, remove);
            if (pan)
                QueueLinkToStrip(source, MixerBlocksProtocol::PerChannelAndMix(blocks.mPan, channel, m),
                                 UWORD(mMatrixParameters.mPan + m), true, true, remove);
        }
    };
    matrices(mixer.mNumberOfMonoMatrices, 1, false);
    matrices(mixer.mNumberOfStereoMatrices, 2, true);
}

// ---- The rack's send values --------------------------------------------------

void cStripSendChannel::EntrypointMessage(cJTNetMessage &message)
{
    // Messages outside the send blocks go on to the base class. A send message that is too short
    // counts as handled and stops here.
    if (!HandleSendMessage(message))
        cChannelStripControl::EntrypointMessage(message);
}

// Matches the message's method against nine parameter blocks and takes the distance from the start
// of the block as the mix number. Method 0x10C0, for example, falls into the block at 0x10BB and
// means mix 5. Returns false only if no block matches.
bool cStripSendChannel::HandleSendMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    struct sBlock
    {
        UWORD mFirst;
        bool mWord;
        int mKind; // 0 group, 1 on, 2 pre, 3 level, 4 pan
        bool mMatrix;
    };
    // Built on each call because the matrix numbers belong to the individual strip.
    const sBlock blocks[] = {
        {P_GROUP_ASSIGN, false, 0, false},          {AUX_PARAMETERS.mAssign, false, 1, false},
        {AUX_PARAMETERS.mPre, false, 2, false},     {AUX_PARAMETERS.mGain, true, 3, false},
        {AUX_PARAMETERS.mPan, true, 4, false},      {mMatrixParameters.mAssign, false, 1, true},
        {mMatrixParameters.mPre, false, 2, true},   {mMatrixParameters.mGain, true, 3, true},
        {mMatrixParameters.mPan, true, 4, true},
    };
    for (const sBlock &block : blocks)
    {
        if (method < block.mFirst || method >= block.mFirst + NUMBER_OF_MIXES)
            continue;
        const UBYTE mix = UBYTE(method - block.mFirst);
        // Levels and pans are two bytes long, switches one. The check must come before the buffer
        // is read.
        const UWORD needed = block.mWord ? 2 : 1;
        if (message.GetLength() < needed)
        {
            ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(method),
                      int(message.GetLength()), int(needed));
            // True keeps the base class from seeing the refused message; the stored value stays as
            // it was.
            return true;
        }
        const bool flag = message.GetDataBufferUBYTE(0) != 0;
        const UWORD word = block.mWord ? message.GetDataBufferUWORD(0) : 0;
        switch (block.mKind)
        {
        case 0:
            // Written straight into the table and not through SetGroupAssign, since the value
            // comes from the rack and is not a surface change.
            mGroupAssign[mix] = flag;
            if (IsSelectedSend(mix))
                UpdateListenersOnIcon(flag);
            break;
        case 1:
            Bank(block.mMatrix)[mix].mAssign = flag;
            // A change to a mix that is not selected is stored but does not touch the icon, which
            // belongs to the selected mix.
            if (IsSelectedSend(mix))
                UpdateListenersOnIcon(flag);
            break;
        case 2:
            Bank(block.mMatrix)[mix].mPre = flag;
            if (IsSelectedSend(mix))
                UpdateListenersPreIcon(flag);
            break;
        case 3: StageBoxNewSendGain(mix, block.mMatrix, word); break;
        default: StageBoxNewSendPan(mix, block.mMatrix, word); break;
        }
        return true;
    }
    return false;
}

// Comparing the number alone is not enough, because the selected index may count something else,
// such as a DCA. With DCA index 3 selected, mix 3 must not match, so the mixer's type for that
// number has to equal the selected type as well.
bool cStripSendChannel::IsSelectedSend(UBYTE mix) const
{
    const eChannelStripType t = SelectedType();
    if (mix != SelectedIndex() || t == NO_CHANNEL_STRIP)
        return false;
    return Mixer().GetChannelStripTypeFromMixNumber(mix) == t;
}

// Takes a send level from the rack: stores it, then updates the controls that show it. The table
// is written first, so it is current even if the mix is not selected.
void cStripSendChannel::StageBoxNewSendGain(UBYTE mix, bool matrix, UWORD value)
{
    using namespace StripSendChannelDetail;
    Bank(matrix)[mix].mGain = value;
    if (IsSelectedSend(mix) && (matrix ? IsMatrixSendType(SelectedType()) : IsAuxSendType(SelectedType())))
    {
        const sStripSurfaceSettings &settings = Settings();
        // The faders carry the send only when sends are allowed on them and are not on the
        // rotaries. Otherwise they show the main level and must not move here.
        if (!settings.mNoSendsOnFaders && settings.mRotaryFunction != ROTARY_FUNCTION_SENDS)
            UpdateListenersFader(nullptr, value);
        UpdateListenersSORRotary(nullptr, value);
        if (settings.mRotaryFunction == ROTARY_FUNCTION_SENDS)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true));
    }
    // Outside the condition above, because a custom rotary can show a send whose mix is not
    // selected.
    UpdateSendLevelCustomRotaries(mix, value, SendLevelIgnoresLowBits());
}

void cStripSendChannel::StageBoxNewSendPan(UBYTE mix, bool matrix, UWORD value)
{
    using namespace StripSendChannelDetail;
    Bank(matrix)[mix].mPan = value;
    // The pan is already stored at this point; only the display is limited to the selected mix,
    // and only if it is of the kind whose table was written.
    if (!IsSelectedSend(mix) || !(matrix ? IsMatrixSendType(SelectedType()) : IsAuxSendType(SelectedType())))
        return;
    UpdateListenersPanRotary(nullptr, value);
    if (Settings().mRotaryFunction == ROTARY_FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
}

// Finds the mix a custom rotary is assigned to and which of the two tables holds it. It fails for
// an id out of range, an assignment that is not a send, a mix missing from the current
// configuration and a bus number beyond the tables. `mix` and `matrix` may be used only after
// true, as the last check can fail with both already written.
bool cStripSendChannel::CustomSendTarget(UBYTE id, UBYTE &mix, bool &matrix) const
{
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return false;
    const sStripConfig &key = Settings().mCustomRotaries[id].mChannel;
    if (!IsSendType(key.mType))
        return false;
    const sMixerConfigurationSettings &mixer = Mixer();
    if (!mixer.DoesMixChannelExist(key.mType, key.mNumber))
        return false;
    mix = mixer.GetBusNumberForMix(key.mType, key.mNumber);
    matrix = IsMatrixSendType(key.mType);
    return mix < NUMBER_OF_MIXES;
}

// Brings every custom rotary assigned to this mix up to date. Several may point to the same mix,
// so the loop does not stop at the first match.
void cStripSendChannel::UpdateSendLevelCustomRotaries(UBYTE mix, UWORD value, bool ignoreLowBits)
{
    using namespace StripSendChannelDetail;
    const sStripSurfaceSettings &settings = Settings();
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE target = 0;
        bool matrix = false;
        // The order matters: `target` means something only once CustomSendTarget has returned
        // true. Auxes and matrices share one numbering, so comparing the mix number is enough.
        if (settings.mCustomRotaries[id].mMode != MODE_SEND_LEVEL || !CustomSendTarget(id, target, matrix) ||
            target != mix)
            continue;
        UpdateListenersCustomRotaryValue(id, nullptr, value);
        // The lower bar shows one function at a time, so it changes only if this custom rotary is
        // the one in use.
        if (settings.CurrentCustomRotary() == id)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                        CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, ignoreLowBits));
    }
}

// ---- Surface moves -----------------------------------------------------------

bool cStripSendChannel::IsAuxSendType(eChannelStripType type)
{
    // FX sends count as aux sends here and use the same table and parameters.
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL ||
           type == STEREO_FX_SEND_CHANNEL;
}

bool cStripSendChannel::IsMatrixSendType(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

// Gives 0 for a selection that is not a send or lies beyond the tables, so display code can call
// it without checking first.
UWORD cStripSendChannel::SelectedSendGain() const
{
    const UBYTE m = SelectedIndex();
    if (m >= NUMBER_OF_MIXES)
        return 0;
    if (IsAuxSendType(SelectedType()))
        return mAux[m].mGain;
    if (IsMatrixSendType(SelectedType()))
        return mMatrix[m].mGain;
    return 0;
}

void cStripSendChannel::StoreSendGain(UBYTE mix, bool matrix, UWORD value)
{
    if (matrix)
        SetMatrixGain(value, mix);
    else
        SetAuxGain(value, mix);
}

void cStripSendChannel::SurfaceFader(UWORD level, cChannelListener *from)
{
    using namespace StripSendChannelDetail;
    // The base class sees every fader move. What follows applies only while the fader carries a
    // send, otherwise a main level would be written into the send.
    cChannelStripControl::SurfaceFader(level, from);
    const eChannelStripType t = SelectedType();
    if (IsFaderMainLevel() || !IsSendType(t) || SelectedIndex() >= NUMBER_OF_MIXES)
        return;
    const UBYTE m = SelectedIndex();
    StoreSendGain(m, IsMatrixSendType(t), level);
    const UBYTE segments = CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, level, true);
    UpdateSendLevelCustomRotaries(m, level, true);
    // The fader was moved, not the rotary, so no listener is named as the origin.
    UpdateListenersSORRotary(nullptr, level);
    if (Settings().mRotaryFunction == ROTARY_FUNCTION_SENDS)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, segments);
}

void cStripSendChannel::SurfaceSORRotary(UWORD value, cChannelListener *from)
{
    using namespace StripSendChannelDetail;
    // Names the strip being turned, unlike the rotary updates made for a fader or rack change.
    UpdateListenersSORRotary(from, value);
    const eChannelStripType t = SelectedType();
    if (!IsSendType(t) || SelectedIndex() >= NUMBER_OF_MIXES)
        return;
    const UBYTE m = SelectedIndex();
    StoreSendGain(m, IsMatrixSendType(t), value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, true));
    DisplayGainValueText(from, value);
    const sStripSurfaceSettings &settings = Settings();
    // Custom rotaries on the same mix follow along. The loop does not touch the lower bar, which
    // has just been drawn for this move.
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        UBYTE target = 0;
        bool matrix = false;
        if (settings.mCustomRotaries[id].mMode == MODE_SEND_LEVEL && CustomSendTarget(id, target, matrix) &&
            target == m)
            UpdateListenersCustomRotaryValue(id, nullptr, value);
    }
}

// Sends the pan to wherever the selected mix keeps it: the main pan, an aux or a matrix. Mono
// sends and the remaining types have no pan, so they return before bar and text are changed.
void cStripSendChannel::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    using namespace StripSendChannelDetail;
    UpdateListenersPanRotary(from, value);
    const eChannelStripType t = SelectedType();
    if (IsMainPan())
        SetMainPan(value);
    else if (t == STEREO_AUX_CHANNEL || t == STEREO_FX_SEND_CHANNEL)
    {
        // An out-of-range mix or a refused pan ends here, so bar and text do not show a value that
        // was not taken.
        if (!SetAuxPan(value, SelectedIndex()))
            return;
    }
    else if (t == STEREO_MATRIX_CHANNEL)
    {
        if (!SetMatrixPan(value, SelectedIndex()))
            return;
    }
    else
        return;
    UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
    DisplayPanValueText(from, value);
}

// What the on key switches depends on the selected mix: the main assign, a group, a send, a DCA or
// a monitor. Each case asks for permission first; without it neither value nor icon changes.
void cStripSendChannel::ToggleOn(cChannelListener *from)
{
    using namespace StripSendChannelDetail;
    const eChannelStripType t = SelectedType();
    const UBYTE m = SelectedIndex();
    switch (t)
    {
    case INPUT_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING))
            ToggleMainOn(from);
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        // The range is checked before the table is read, because the new state is the opposite of
        // the stored one.
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING) && InRange(m))
        {
            SetGroupAssign(!mGroupAssign[m], m);
            // Read back from the table after the setter, so the icon shows what is stored.
            UpdateListenersOnIcon(mGroupAssign[m]);
        }
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING) && InRange(m))
        {
            SetAuxAssign(!mAux[m].mAssign, m);
            UpdateListenersOnIcon(mAux[m].mAssign);
        }
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING) && InRange(m))
        {
            SetMatrixAssign(!mMatrix[m].mAssign, m);
            UpdateListenersOnIcon(mMatrix[m].mAssign);
        }
        break;
    case DCA_CHANNEL:
        // DCA membership has its own permission, separate from the routing permission used by the
        // other cases.
        if (CheckPermission(PERMISSION_ASSIGNMENTS))
            ToggleDCAOn();
        break;
    case MONO_WEDGE_CHANNEL:
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING))
            ToggleWedgeOn();
        break;
    case STEREO_IEM_CHANNEL:
        if (CheckPermission(PERMISSION_CHANNEL_ROUTING))
            ToggleIEMOn();
        break;
    default: break;
    }
}

void cStripSendChannel::TogglePre()
{
    using namespace StripSendChannelDetail;
    const eChannelStripType t = SelectedType();
    const UBYTE m = SelectedIndex();
    // Groups, mains and DCAs have no pre switch, so the key does nothing for them. The range is
    // checked last, so it is traced only for a permitted press on a send.
    if (!IsSendType(t) || !CheckPermission(PERMISSION_CHANNEL_ROUTING) || !InRange(m))
        return;
    if (IsMatrixSendType(t))
    {
        SetMatrixPre(!mMatrix[m].mPre, m);
        UpdateListenersPreIcon(mMatrix[m].mPre);
    }
    else
    {
        SetAuxPre(!mAux[m].mPre, m);
        UpdateListenersPreIcon(mAux[m].mPre);
    }
}

// Moves the faders when the surface-wide setting changes. With it on they go to the main level.
// With it off they return to the selected send, unless the sends are on the rotaries or the
// selected mix is not a send, in which case they stay where they are.
void cStripSendChannel::NoSendsOnFadersChanged()
{
    using namespace StripSendChannelDetail;
    const sStripSurfaceSettings &settings = Settings();
    if (settings.mNoSendsOnFaders)
    {
        SetFaderIsMainLevel(true);
        UpdateListenersFader(nullptr, GetMainGain());
        return;
    }
    if (settings.mRotaryFunction == ROTARY_FUNCTION_SENDS || !IsSendType(SelectedType()))
        return;
    // Switched along with the fader position, because SurfaceFader uses this flag to decide
    // whether a move belongs to the send.
    SetFaderIsMainLevel(false);
    UpdateListenersFader(nullptr, SelectedSendGain());
}

void cStripSendChannel::UpdateFaderGainString()
{
    using namespace StripSendChannelDetail;
    // The main gain is the fallback and stays in place for groups, mains, DCAs and unknown types.
    // Only a send that is on the faders replaces it.
    UWORD value = GetMainGain();
    const sStripSurfaceSettings &settings = Settings();
    const eChannelStripType t = SelectedType();
    if (!settings.mNoSendsOnFaders && settings.mRotaryFunction != ROTARY_FUNCTION_SENDS)
    {
        if (IsSendType(t))
            value = SelectedSendGain();
        else if (t == 9 || t > STEREO_IEM_CHANNEL)
            ERR_TRACE("Unknown mCurrentMixChannelType: %d", int(t));
    }
    SetLevelText(value);
}

// Refreshes the on icon after a change of the main assign. Groups, sends, DCAs and monitors show
// an assign of their own, so nothing happens while one of them is selected.
void cStripSendChannel::UpdateMainOn()
{
    using namespace StripSendChannelDetail;
    const eChannelStripType t = SelectedType();
    if (t == MAIN_CHANNEL)
        UpdateListenersOnIcon(UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign());
    else if (t == INPUT_CHANNEL || t == FX_RETURN_CHANNEL)
        UpdateListenersOnIcon(GetMainAssign());
}

// Selections for which the pan rotary works the strip's main pan. Stereo groups belong here,
// having no pan per group; mono groups do not.
bool cStripSendChannel::IsMainPan() const
{
    const eChannelStripType t = SelectedType();
    return t == NO_CHANNEL_STRIP || t == INPUT_CHANNEL || t == STEREO_GROUP_CHANNEL || t == MAIN_CHANNEL ||
           t == FX_RETURN_CHANNEL;
}

bool cStripSendChannel::IsAuxPan() const
{
    return SelectedType() == STEREO_AUX_CHANNEL || SelectedType() == STEREO_FX_SEND_CHANNEL;
}

bool cStripSendChannel::IsMatrixPan() const { return SelectedType() == STEREO_MATRIX_CHANNEL; }

// Leaves `pan` untouched when it returns false, so the caller must give it a starting value or
// check the result.
bool cStripSendChannel::GetPanValue(UWORD &pan) const
{
    const UBYTE m = SelectedIndex();
    if (IsMainPan())
        pan = GetMainPan();
    else if (IsAuxPan() && m < NUMBER_OF_MIXES)
        pan = mAux[m].mPan;
    else if (IsMatrixPan() && m < NUMBER_OF_MIXES)
        pan = mMatrix[m].mPan;
    else
        return false;
    return true;
}

// ---- What the strips show of the selected mix ----------------------------------

void cStripSendChannel::ShowSendsOnRotary(cChannelListener *listener)
{
    using namespace StripSendChannelDetail;
    // Sends go to the rotary display only when a send is selected; for other mixes the bar, name
    // and colour are cleared.
    const eChannelStripType t = SelectedType();
    if (!IsSendType(t))
    {
        ClearRotaryDisplay(listener);
        return;
    }
    ShowLowerDisplay(listener, LOWER_DISPLAY_LEVEL,
                     CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, SelectedSendGain(), true));
    SetRotarySendTypeNameColour(sStripConfig{t, GetSelectedMixNumber()});
}

// Works out what the strips show for the selected mix, then passes it to one listener or, with
// null, to all. The starting values describe a plain main mix: main icon, main level, off, post
// and no pre mode. Each case changes only what differs. `selecting` is true while a mix is being
// selected, which makes the default case accept types it would otherwise trace.
void cStripSendChannel::ShowMixIndication(cChannelListener *listener, bool selecting)
{
    using namespace StripSendChannelDetail;
    const eChannelStripType t = SelectedType();
    const UBYTE m = SelectedIndex();
    const sStripSurfaceSettings &settings = Settings();
    eChannelStripType icon = MAIN_CHANNEL;
    bool mainLevel = true;
    bool on = false;
    bool pre = false;
    UBYTE assignMode = ASSIGN_MODE_MIX;
    UBYTE prePostMode = PRE_POST_MODE_NONE;
    bool sends = false;
    switch (t)
    {
    case NO_CHANNEL_STRIP: assignMode = ASSIGN_MODE_NONE; break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        icon = t;
        on = GetGroupAssign(m);
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        icon = t;
        const sStripSend &send = IsMatrixSendType(t) ? GetMatrixSend(m) : GetAuxSend(m);
        // The same two conditions as in StageBoxNewSendGain. Both must match, or rack values would
        // move a fader that shows the main level.
        mainLevel = settings.mNoSendsOnFaders || settings.mRotaryFunction == ROTARY_FUNCTION_SENDS;
        on = send.mAssign;
        pre = send.mPre;
        prePostMode = PRE_POST_MODE_SEND;
        sends = true;
        break;
    }
    case MAIN_CHANNEL:
        on = UsingMainMonoAssign(GetSelectedMixNumber()) ? GetMainMonoAssign() : GetMainAssign();
        break;
    case DCA_CHANNEL:
        icon = t;
        on = GetDCAAssign(m);
        break;
    case MONO_WEDGE_CHANNEL:
        icon = t;
        on = GetWedgeAssign();
        break;
    case STEREO_IEM_CHANNEL:
        icon = t;
        on = GetIEMAssign();
        break;
    default:
        // Returns before anything has been shown or the fader flag changed, so the strips keep
        // their previous state.
        if (!selecting && t != INPUT_CHANNEL && t != FX_RETURN_CHANNEL)
        {
            ERR_TRACE("Unknown mCurrentMixChannelType");
            return;
        }
        // Inputs, FX returns and mixes without a row of their own: the main assign.
        on = GetMainAssign() && (!selecting || ShowsMainAssignWhateverMode() || MainMixMode() != 0);
        break;
    }
    // Set for the whole strip even if only one listener is refreshed, because the flag also
    // governs later fader moves.
    SetFaderIsMainLevel(mainLevel);
    const UWORD fader = mainLevel ? GetMainGain() : SelectedSendGain();
    for (cChannelListener *each : GetListeners())
    {
        if (listener != nullptr && each != listener)
            continue;
        each->SetMixChannelIcon(icon);
        each->SetOnIcon(on);
        each->SetMixAssignMode(assignMode);
        each->SetFader(fader);
        each->SetPreIcon(pre);
        each->SetPrePostMode(prePostMode);
        // Only a send has a level for this rotary; for other mixes it is left where it is.
        if (sends)
            each->SetSORRotary(SelectedSendGain());
    }
}

// Renews the rotary colour when channel colours change, but only if the rotaries currently show a
// send, either through a custom rotary or as the sends function. Other functions are left alone.
void cStripSendChannel::ChannelColoursChanged()
{
    using namespace StripSendChannelDetail;
    const sStripSurfaceSettings &settings = Settings();
    const UBYTE id = settings.CurrentCustomRotary();
    if (id != sStripSurfaceSettings::NO_CUSTOM_ROTARY && settings.mCustomRotaries[id].mMode == MODE_SEND_LEVEL)
    {
        UBYTE mix = 0;
        bool matrix = false;
        // If the assigned mix no longer exists in the configuration, name and colour are cleared
        // so that the old ones do not stay on show.
        if (CustomSendTarget(id, mix, matrix))
            SetRotarySendTypeNameColour(settings.mCustomRotaries[id].mChannel);
        else
            SetRotaryTypeNameColour(0, sStripSurfaceSettings::NO_CUSTOM_ROTARY);
        UpdateListenersRotaryColour();
    }
    else if (settings.mRotaryFunction == ROTARY_FUNCTION_SENDS && IsSendType(SelectedType()))
    {
        SetRotarySendTypeNameColour(sStripConfig{SelectedType(), GetSelectedMixNumber()});
        UpdateListenersRotaryColour();
    }
}

// Applies a turn of a custom rotary to the send it is assigned to, which need not be the selected
// mix. Returns false without changing anything if the assignment does not lead to an existing
// send.
bool cStripSendChannel::PerformSendLevelCustomRotary(UBYTE id, cChannelListener *from, UWORD value)
{
    using namespace StripSendChannelDetail;
    UBYTE mix = 0;
    bool matrix = false;
    if (!CustomSendTarget(id, mix, matrix))
        return false;
    StoreSendGain(mix, matrix, value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL,
                                CCValueToSegmentCount(LEVEL_LOWER, LEVEL_UPPER, value, SendLevelIgnoresLowBits()));
    DisplayGainValueText(from, value);
    UpdateListenersOtherCustomRotaryValue(id, MODE_SEND_LEVEL, value);
    // Only if this send is also the selected one do the send rotary and, where sends are allowed
    // on them, the faders follow.
    if (IsSelectedSend(mix))
    {
        UpdateListenersSORRotary(nullptr, value);
        if (!Settings().mNoSendsOnFaders)
            UpdateListenersFader(nullptr, value);
    }
    return true;
}

bool cStripSendChannel::ShowSendLevelCustomRotaryRange(UBYTE id, cChannelListener *listener)
{
    using namespace StripSendChannelDetail;
    UBYTE mix = 0;
    bool matrix = false;
    // Without a valid target no range is set, and the caller learns of it through false.
    if (!CustomSendTarget(id, mix, matrix))
        return false;
    const UWORD gain = (matrix ? GetMatrixSend(mix) : GetAuxSend(mix)).mGain;
    for (cChannelListener *each : GetListeners())
        if (listener == nullptr || each == listener)
        {
            each->SetCustomRotaryRange(id, LEVEL_LOWER, LEVEL_UPPER, true);
            each->SetCustomRotaryValue(id, gain);
        }
    return true;
}

// Gives the faders the main level when the sends move to the rotaries, and the selected send back
// when they leave, so that one send is not on both. The fader flag is set before the fader moves,
// as in NoSendsOnFadersChanged.
void cStripSendChannel::FadersFollowRotaryFunction()
{
    const sStripSurfaceSettings &settings = Settings();
    if (settings.mRotaryFunction == StripSendChannelDetail::ROTARY_FUNCTION_SENDS)
    {
        SetFaderIsMainLevel(true);
        UpdateListenersFader(nullptr, GetMainGain());
        return;
    }
    // With sends kept off the faders, or no send selected, the faders keep what they carry.
    if (settings.mNoSendsOnFaders || !IsSendType(SelectedType()))
        return;
    SetFaderIsMainLevel(false);
    UpdateListenersFader(nullptr, SelectedSendGain());
}

void cStripSendChannel::RotaryFunctionChange()
{
    ShowFunctionDisplay();
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
    // The faders are affected too, because entering or leaving the sends function changes what
    // they control.
    FadersFollowRotaryFunction();
}

// Accepts ids 0 to 3 and traces any other. NO_CUSTOM_ROTARY is 4 and is therefore refused as well.
bool cStripSendChannel::ValidCustomRotary(UBYTE id)
{
    if (id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
    return false;
}

// Brings one listener's rotary displays up to date. The listener must not be null, as it is used
// without a check.
void cStripSendChannel::ShowRotaryState(cChannelListener *listener)
{
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryFunctionName());
    listener->SetGainRotary(GetPreAmpGain());
    // Starts at 0 so that a mix without a pan sets the rotary to 0 and not to an undefined value.
    UWORD pan = 0;
    GetPanValue(pan);
    listener->SetPanRotary(pan);
}

void cStripSendChannel::PanRotariesFollowSelection()
{
    UWORD pan = 0;
    // Here a mix without a pan leaves the rotaries where they are, unlike ShowRotaryState, which
    // sends 0.
    if (GetPanValue(pan))
        UpdateListenersPanRotary(nullptr, pan);
}
