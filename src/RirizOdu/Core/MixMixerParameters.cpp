// The mix mixer's message interface: the parameter map, what a new
// listener is sent, the informs, PAFL and solo in place, and the SIP-safe
// status.
#include "RirizOdu/Core/MixMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/GainLaw.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/MixerPositionMessage.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

namespace MixMixerParameters
{
// Records, message blocks and loops below share these sizes. A PAFL block has one parameter for
// each pair of mix and bus, hence the product.
constexpr int MIXES = cMixMixer::NUMBER_OF_MIXES;
constexpr int PAFLS = cMixMixer::NUMBER_OF_PAFLS;
constexpr int PAFL_KEYS = MIXES * PAFLS;

// A switch byte above 1 is named as a bad boolean, as the input mixer does.
bool Switch(const cJTNetMessage &message) { return UBYTEToBool(message.GetDataBufferUBYTE(0)); }
GAIN GainOf(const cJTNetMessage &message) { return UWORDToGain(message.GetDataBufferUWORD(0)); }
// Fade frames follow a gain word in a longer message.
UWORD FramesOf(const cJTNetMessage &message)
{
    // The frame count sits in bytes 2 and 3, behind the gain word. A plain 2-byte gain message has
    // none and yields 0, which means no fade.
    return message.GetLength() >= 4 ? message.GetDataBufferUWORD(2) : UWORD(0);
}
// A position, as both mixers read it; a 3-byte message is refused.
bool PositionOf(const cJTNetMessage &message, UWORD &position, UWORD &frames)
{
    // On failure the outputs must not be used; callers drop the message without an echo, so
    // listeners do not hear of a position that was not stored.
    if (MixerPositionMessage::Read(message, position, frames))
        return true;
    ERR_TRACE("Mix Mixer position 0x%04X with %d bytes refused", int(message.mMethod), int(message.GetLength()));
    return false;
}

// A position past the pan law is kept as sent (the gains it would give
// stay as they were, the law traces it); only one that a record, holding
// index x 256 in a word, cannot keep is refused.
bool IsStorablePosition(UWORD position)
{
    // Records keep the position in the high byte: 0xFF becomes 0xFF00 and fits, but 0x100 would
    // become 0x10000 and wrap to 0 in a 16-bit word.
    if (position <= 0xFF)
        return true;
    ERR_TRACE("Value Out of Range = %d", int(position));
    return false;
}

// The dispatch finds a block by its distance from the first of its family,
// so the families must lie as the protocol lays them out.
constexpr UWORD SEND_BLOCK = MIXES * MIXES; // one send setting: 64 sources x 64 destinations
// The dispatch divides the distance from MIX_GAIN by 64 to get the case number and takes the
// remainder as the mix. MIX_GAIN + 133 is 2 x 64 + 5, so case 2, main on, for mix 5. Moving a
// block without changing the cases would write the wrong setting.
static_assert(MixMixerProtocol::MIX_MUTE == MixMixerProtocol::MIX_GAIN + MIXES &&
                  MixMixerProtocol::MAIN_ON == MixMixerProtocol::MIX_GAIN + 2 * MIXES &&
                  MixMixerProtocol::MAIN_MONO_ON == MixMixerProtocol::MIX_GAIN + 3 * MIXES &&
                  MixMixerProtocol::IMAGE_CONTROL_1 == MixMixerProtocol::MIX_GAIN + 4 * MIXES &&
                  MixMixerProtocol::IMAGE_CONTROL_2 == MixMixerProtocol::MIX_GAIN + 5 * MIXES &&
                  MixMixerProtocol::LCR_MODE == MixMixerProtocol::MIX_GAIN + 6 * MIXES &&
                  MixMixerProtocol::DIVERGENCE == MixMixerProtocol::MIX_GAIN + 7 * MIXES &&
                  MixMixerProtocol::LFE_SEND == MixMixerProtocol::MIX_GAIN + 8 * MIXES &&
                  MixMixerProtocol::NON_LFE_LEVEL == MixMixerProtocol::MIX_GAIN + 9 * MIXES &&
                  MixMixerProtocol::SEND_ON == MixMixerProtocol::MIX_GAIN + 10 * MIXES,
              "the per-mix blocks lie back to back");
// Here the quotient by 4096 picks the setting, 0 to 3 for aux sends and 4 to 7 for matrix sends in
// the same order. The last condition also fixes where the range ends.
static_assert(MixMixerProtocol::SEND_PRE == MixMixerProtocol::SEND_ON + SEND_BLOCK &&
                  MixMixerProtocol::SEND_GAIN == MixMixerProtocol::SEND_ON + 2 * SEND_BLOCK &&
                  MixMixerProtocol::SEND_PAN == MixMixerProtocol::SEND_ON + 3 * SEND_BLOCK &&
                  MixMixerProtocol::MATRIX_ON == MixMixerProtocol::SEND_ON + 4 * SEND_BLOCK &&
                  MixMixerProtocol::MATRIX_PRE == MixMixerProtocol::SEND_ON + 5 * SEND_BLOCK &&
                  MixMixerProtocol::MATRIX_GAIN == MixMixerProtocol::SEND_ON + 6 * SEND_BLOCK &&
                  MixMixerProtocol::MATRIX_PAN == MixMixerProtocol::SEND_ON + 7 * SEND_BLOCK &&
                  MixMixerProtocol::PAFL_STATE == MixMixerProtocol::SEND_ON + 8 * SEND_BLOCK,
              "the send blocks lie back to back");
// HandleParameterMessage reads the kind of switch from the block number here, and it finds the mix
// of an IEM message by its distance from WEDGE. Both depend on this layout.
static_assert(MixMixerProtocol::ALL_MATRIX_ON == MixMixerProtocol::ALL_SEND_ON + MIXES &&
                  MixMixerProtocol::ALL_SEND_PRE == MixMixerProtocol::ALL_SEND_ON + 2 * MIXES &&
                  MixMixerProtocol::ALL_MATRIX_PRE == MixMixerProtocol::ALL_SEND_ON + 3 * MIXES &&
                  MixMixerProtocol::IEM == MixMixerProtocol::WEDGE + MIXES,
              "the all-sources and monitor blocks lie back to back");

// What each block's payload must hold at least.
enum ePayload
{
    PAYLOAD_SWITCH = 1,
    PAYLOAD_WORD = 2
};
} // namespace MixMixerParameters


// Status and tracking methods are handled in the switch. Other numbers in the parameter range go
// to HandleParameterMessage, and what that method does not claim falls through to the net object,
// which also gets the numbers outside the range.
void cMixMixer::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case MixerSIPProtocol::M_GET_SIP_STATUS:
        GetSIPStatus(message);
        return;
    case MixerSIPProtocol::M_SET_SIP_STATUS:
        SetSIPStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Both store methods share one path; the flag tells SetStatus whether the plain form was
        // used or the one that respects the safes.
        SetStatus(message, message.mMethod == M_ALL_SET_CURRENT_STORE, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Tracking switch without a payload");
            return;
        }
        // Any value but 0 turns tracking on. The change flags are reset in both directions, so
        // changes noted before the switch do not mix with those noted after it.
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        for (sMixSceneSafeRecallFilter &flags : mChangeFlags)
            flags.Reset();
        return;
    default:
        break;
    }
    if (message.mMethod >= MixMixerProtocol::RAW_GAIN && message.mMethod < PARAM_END && HandleParameterMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

// Returns true when the message is dealt with, which includes refused ones, and false when the net
// object should have it. The number's range selects the setting; the stored value is then echoed
// to the other listeners unless a branch has done its own informing or refused the value.
bool cMixMixer::HandleParameterMessage(cJTNetMessage &message)
{
    namespace P = MixMixerProtocol;
    const UWORD p = message.mMethod;
    // The read-only indications go to the net object.
    if (p >= P::MUTED_BY_DCA_OR_SIP && p < P::WEDGE)
        return false;
    // Lists the blocks whose payload is a single byte. The ranges span neighbours: from MIX_MUTE
    // up to IMAGE_CONTROL_1 lie mute, main on and main mono on, and from WEDGE up to
    // OUTPUT_BALANCE lie the monitor and all-sources switches. A new one-byte block must be added
    // here or its messages are refused as too short.
    const bool switchBlock =
        (p >= P::MIX_MUTE && p < P::IMAGE_CONTROL_1) || p == P::LCR_MODE ||
        (p >= P::LCR_MODE && p < P::DIVERGENCE) || (p >= P::SEND_ON && p < P::SEND_GAIN) ||
        (p >= P::MATRIX_ON && p < P::MATRIX_GAIN) || (p >= P::PAFL_STATE && p < P::TARGET_PAFL_MIX) ||
        (p >= P::WEDGE && p < P::OUTPUT_BALANCE) || p >= P::SIP_SAFE;
    // Two bytes also cover the settings that are not really words: the target PAFL mix reads a
    // type and a number, and the output balance reads byte 1.
    const int needed = switchBlock ? MixMixerParameters::PAYLOAD_SWITCH : MixMixerParameters::PAYLOAD_WORD;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Mix Mixer parameter 0x%04X with %d bytes refused", int(p), int(message.GetLength()));
        // True, although nothing was stored: the message was ours, and handing it on would let the
        // net object act on a parameter that has just been refused.
        return true;
    }

    bool echo = true;
    if (p < P::MIX_GAIN)
    {
        // Raw gains run by destination first, unlike the sends further down. Index 131 is 2 x 64 +
        // 3, so destination 2 and source 3.
        const int index = p - P::RAW_GAIN;
        const UBYTE destination = UBYTE(index / MixMixerParameters::MIXES);
        const UBYTE source = UBYTE(index % MixMixerParameters::MIXES);
        // Written at once, echoed below; the writer informs only a change.
        SetRawGain(source, destination, MixMixerParameters::GainOf(message));
    }
    else if (p < P::SEND_ON)
    {
        // The remainder is taken from the whole number, not from the distance to MIX_GAIN, so this
        // needs MIX_GAIN to be a multiple of 64.
        const UBYTE mix = UBYTE(p % MixMixerParameters::MIXES);
        switch ((p - P::MIX_GAIN) / MixMixerParameters::MIXES)
        {
        case 0:
        {
            const GAIN gain = MixMixerParameters::GainOf(message);
            const UWORD frames = MixMixerParameters::FramesOf(message);
            SetMixGain(mix, gain, frames);
            // The echo at the end names just the mix that was sent, so each follower has to be
            // informed here under its own parameter number. The other gang walks in this method
            // work the same way.
            ForEachGangMember(mix, GANG_FADER, [&](UBYTE member) {
                SetMixGain(member, gain, frames);
                InformGainAndFade(P::MixGain(member), gain, frames);
            });
            // MIDI is sent the word as it arrived, not the converted gain.
            if (mMIDIManager)
                mMIDIManager->SendMixMainGain(mix, message.GetDataBufferUWORD(0));
            break;
        }
        case 1:
        {
            const bool on = MixMixerParameters::Switch(message);
            SetMixMute(mix, on);
            ForEachGangMember(mix, GANG_MUTE, [&](UBYTE member) {
                SetMixMute(member, on);
                InformByte(P::MixMute(member), on);
            });
            if (mMIDIManager)
                mMIDIManager->SendMixMute(mix, on);
            break;
        }
        case 2:
        case 3:
        {
            // Cases 2 and 3 differ in nothing but the mono flag, which selects the stored switch
            // and the parameter told to followers.
            const bool mono = (p - P::MIX_GAIN) / MixMixerParameters::MIXES == 3;
            const bool on = MixMixerParameters::Switch(message);
            SetMainSwitch(mix, on, mono);
            ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
                SetMainSwitch(member, on, mono);
                InformByte(MixerBlocksProtocol::PerChannel(mono ? P::MAIN_MONO_ON : P::MAIN_ON, member), on);
            });
            // The mono switch has no MIDI message here; just the main switch is passed on.
            if (mMIDIManager && !mono)
                mMIDIManager->SendMixMainOn(mix, on);
            break;
        }
        case 4:
        case 5:
        {
            UWORD position = 0;
            UWORD frames = 0;
            if (!MixMixerParameters::PositionOf(message, position, frames) ||
                !MixMixerParameters::IsStorablePosition(position))
                return true;
            if ((p - P::MIX_GAIN) / MixMixerParameters::MIXES == 4)
                SetImageControl1(mix, position, frames);
            else
                SetImageControl2(mix, position, frames);
            break;
        }
        case 6:
        {
            // Kept as sent: a mode the pan laws do not know pans left and right only.
            SetLCRMode(mix, eLCRMode(message.GetDataBufferUBYTE(0)));
            break;
        }
        case 7:
        {
            // A divergence is a bare word without the fade forms of the image controls, so it is
            // read directly and checked just for fitting in a record.
            const UWORD position = message.GetDataBufferUWORD(0);
            if (!MixMixerParameters::IsStorablePosition(position))
                return true;
            SetMainDivergence(mix, position);
            break;
        }
        case 8:
        case 9:
        {
            // Block 8 is the LFE send and block 9 the level without LFE. The same flag picks the
            // setter and the parameter told to followers, and the two must stay in step.
            const bool lfe = (p - P::MIX_GAIN) / MixMixerParameters::MIXES == 8;
            const GAIN gain = MixMixerParameters::GainOf(message);
            lfe ? SetMainLFESend(mix, gain) : SetMainNonLFELevel(mix, gain);
            ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
                lfe ? SetMainLFESend(member, gain) : SetMainNonLFELevel(member, gain);
                InformWord(MixerBlocksProtocol::PerChannel(lfe ? P::LFE_SEND : P::NON_LFE_LEVEL, member),
                           message.GetDataBufferUWORD(0));
            });
            break;
        }
        default:
            return false;
        }
    }
    else if (p < P::PAFL_STATE)
    {
        // With p = SEND_ON + 5 x 4096 + 131, block is 5 and index 131: matrix is true, 5 % 4 = 1
        // selects the pre switch, the mix is 2 and the destination 3.
        const int block = (p - P::SEND_ON) / MixMixerParameters::SEND_BLOCK;
        const int index = (p - P::SEND_ON) % MixMixerParameters::SEND_BLOCK;
        const UBYTE mix = UBYTE(index / MixMixerParameters::MIXES);
        const UBYTE destination = UBYTE(index % MixMixerParameters::MIXES);
        const bool matrix = block >= 4;
        switch (block % 4)
        {
        case 0:
        case 1:
            if (matrix)
                HandleMatrixSwitch(mix, destination, MixMixerParameters::Switch(message), block % 4 == 1);
            else
                HandleSendSwitch(mix, destination, MixMixerParameters::Switch(message), block % 4 == 1);
            break;
        case 2:
        {
            const GAIN gain = MixMixerParameters::GainOf(message);
            const UWORD frames = MixMixerParameters::FramesOf(message);
            matrix ? SetMatrixGain(mix, destination, gain, frames) : SetAuxGain(mix, destination, gain, frames);
            // Chosen once so that followers are informed in the same family, aux or matrix, that
            // was written.
            const UWORD base = matrix ? P::MATRIX_GAIN : P::SEND_GAIN;
            ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
                matrix ? SetMatrixGain(member, destination, gain, frames)
                       : SetAuxGain(member, destination, gain, frames);
                InformGainAndFade(MixerBlocksProtocol::PerChannelAndMix(base, member, destination), gain, frames);
            });
            if (mMIDIManager)
            {
                // A level that goes out now supersedes one received from MIDI.
                mMIDIManager->DiscardPending(cStageBoxMIDIManager::PENDING_SEND_LEVEL, StripKey(mix), destination);
                mMIDIManager->SendSendLevel(StripKey(mix), StripKey(destination), message.GetDataBufferUWORD(0));
            }
            break;
        }
        default:
            // HandleSendPan decides about the echo. It answers false when the position was refused
            // or has sprung back, where repeating the sent value would show listeners something
            // that is not stored.
            echo = HandleSendPan(mix, destination, message, matrix);
            break;
        }
    }
    else if (p < P::IN_DCA_GROUP)
    {
        // The two PAFL blocks set the same keys. The twin's own base is taken off, so both arrive
        // with the same index, and the echo below is skipped because the handler informs both
        // blocks itself.
        const bool twin = p >= P::PAFL_STATE_TWIN;
        HandlePAFLMessage(message, UWORD(p - (twin ? P::PAFL_STATE_TWIN : P::PAFL_STATE)), twin);
        return true;
    }
    else if (p < P::TARGET_PAFL_MIX)
    {
        // This block runs by DCA first: index 69 is 1 x 64 + 5, so DCA 1 and mix 5.
        const UBYTE dca = UBYTE((p - P::IN_DCA_GROUP) / MixMixerParameters::MIXES);
        const UBYTE mix = UBYTE((p - P::IN_DCA_GROUP) % MixMixerParameters::MIXES);
        const bool on = MixMixerParameters::Switch(message);
        SetDCAGroupAssign(dca, mix, on);
        ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
            SetDCAGroupAssign(dca, member, on);
            InformByte(P::InDCAGroup(member, dca), on);
        });
        if (mMIDIManager)
            mMIDIManager->SendMixDCAGroupAssign(mix, dca, on);
    }
    else if (p < P::MAIN_PAFL_LEFT_GAIN)
        SetTargetPAFLMix(UBYTE(p - P::TARGET_PAFL_MIX),
                         {eChannelStripType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1)});
    else if (p < P::MUTED_BY_DCA_OR_SIP)
    {
        const bool right = p >= P::MAIN_PAFL_RIGHT_GAIN;
        // Both gain blocks run by main channel first and PAFL bus second; `right` selects the
        // table and the side of the bus.
        const int index = p - (right ? P::MAIN_PAFL_RIGHT_GAIN : P::MAIN_PAFL_LEFT_GAIN);
        SetMainPAFLGain(UBYTE(index / MixMixerParameters::PAFLS), UBYTE(index % MixMixerParameters::PAFLS), MixMixerParameters::GainOf(message), right);
    }
    else if (p < P::ALL_SEND_ON)
    {
        const bool iem = p >= P::IEM;
        // Taking off WEDGE serves both blocks, because IEM starts exactly 64 after it and the
        // remainder removes that distance.
        const UBYTE mix = UBYTE((p - P::WEDGE) % MixMixerParameters::MIXES);
        // Writing the left half of a pair sets both halves; writing the right half sets just that
        // one. The bound keeps mix + 1 inside the table for the last mix.
        const bool pair = mMixAttributes[mix].IsLeftSide() && mix + 1 < MixMixerParameters::MIXES;
        for (int m = mix; m <= (pair ? mix + 1 : mix); ++m)
        {
            // A member byte is on whenever it is not 0.
            (iem ? mMixAttributes[m].mIEMOn : mMixAttributes[m].mWedgeOn) = message.GetDataBufferUBYTE(0) != 0;
            // Noted for each half written, so that both halves count as changed.
            mChangeFlags[m].Set(FLAG_MONITORS);
        }
    }
    else if (p < P::OUTPUT_BALANCE)
    {
        // The block order is send on, matrix on, send pre, matrix pre. Odd blocks therefore
        // address the matrix and blocks 2 and 3 the pre switch.
        const int block = (p - P::ALL_SEND_ON) / MixMixerParameters::MIXES;
        HandleAllSources(UBYTE((p - P::ALL_SEND_ON) % MixMixerParameters::MIXES), MixMixerParameters::Switch(message),
                         block == 1 || block == 3, block >= 2);
    }
    else if (p < P::SIP_SAFE)
        SetOutputBalance(UBYTE(p - P::OUTPUT_BALANCE), message.GetDataBufferUBYTE(1));
    else
        SetSIPSafe(UBYTE(p - P::SIP_SAFE), MixMixerParameters::Switch(message));
    // Reached after the setters have run, so a listener that reads the value back on hearing of it
    // finds the new one.
    if (echo)
        InformOtherObjects(message);
    return true;
}

// Writes the switch for the mix and its routing gang, and informs just of the followers; the
// caller echoes the message for the mix itself.
void cMixMixer::HandleSendSwitch(UBYTE mix, UBYTE destination, bool on, bool pre)
{
    WriteSendSwitch(mix, destination, on, pre);
    ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
        WriteSendSwitch(member, destination, on, pre);
        InformByte(MixerBlocksProtocol::PerChannelAndMix(pre ? MixMixerProtocol::SEND_PRE : MixMixerProtocol::SEND_ON,
                                                         member, destination),
                   on);
    });
}

// The matrix counterpart of HandleSendSwitch, with the same split: followers are informed here,
// the mix itself by the caller's echo.
void cMixMixer::HandleMatrixSwitch(UBYTE mix, UBYTE matrix, bool on, bool pre)
{
    pre ? SetMatrixPreSwitch(mix, matrix, on) : SetMatrixOnSwitch(mix, matrix, on);
    ForEachGangMember(mix, GANG_ROUTING, [&](UBYTE member) {
        pre ? SetMatrixPreSwitch(member, matrix, on) : SetMatrixOnSwitch(member, matrix, on);
        InformByte(MixerBlocksProtocol::PerChannelAndMix(
                       pre ? MixMixerProtocol::MATRIX_PRE : MixMixerProtocol::MATRIX_ON, member, matrix),
                   on);
    });
}

// Stores a send or matrix pan and returns whether the caller should echo the message. There are
// two ways to get false: the pan belongs to the follow-pan feature, or the position cannot be read
// or stored.
bool cMixMixer::HandleSendPan(UBYTE mix, UBYTE destination, const cJTNetMessage &message, bool matrix)
{
    const UWORD parameter = MixerBlocksProtocol::PerChannelAndMix(
        matrix ? MixMixerProtocol::MATRIX_PAN : MixMixerProtocol::SEND_PAN, mix, destination);
    const sPanXFade &current = matrix ? mMixAttributes[mix].mMatrixPan[destination] : mMixAttributes[mix].mAuxPan[destination];
    // A send that follows the group's main pan cannot be panned by hand:
    // the control springs back.
    if (!SuppressEditorLocalDependencies() && CanSourceMixNumberHaveFollowPan(mix) &&
        IsMixNumberFollowPanOn(mix, destination))
    {
        // The record has the position in its high byte, so a stored 0x4000 is told as 0x40. With
        // the false that follows, listeners receive the stored position and not the one that was
        // turned down.
        InformWord(parameter, UWORD(current.mPan >> 8));
        return false;
    }
    UWORD position = 0;
    UWORD frames = 0;
    if (!MixMixerParameters::PositionOf(message, position, frames) ||
        !MixMixerParameters::IsStorablePosition(position))
        return false;
    // A position of 0x80 is stored as 0x8000, the same scaling the informs undo with their shift
    // by 8.
    const UWORD value = UWORD(position << 8);
    matrix ? SetMatrixPan(mix, destination, value, frames) : SetAuxPan(mix, destination, value, frames);
    // Followers are moved here for an immediate change; a position with a fade is not passed to
    // the gang by this method.
    if (frames == 0)
        ForEachGangMember(mix, GANG_PANS, [&](UBYTE member) {
            matrix ? SetMatrixPan(member, destination, value, 0) : SetAuxPan(member, destination, value, 0);
            InformWord(MixerBlocksProtocol::PerChannelAndMix(
                           matrix ? MixMixerProtocol::MATRIX_PAN : MixMixerProtocol::SEND_PAN, member, destination),
                       position);
        });
    return true;
}

// Sets one switch towards one destination for a whole range of sources. The caller echoes the
// all-sources message, and here each source whose switch really changes is told as well, so a
// listener to a single send stays right.
void cMixMixer::HandleAllSources(UBYTE destination, bool on, bool matrix, bool pre)
{
    // Sources end where the destinations' own kind begins: aux sends come from mixes below the
    // first mono aux, matrix sends from mixes below the first mono matrix.
    const int end = matrix ? mFirstMonoMatrix : mFirstMonoAux;
    for (int m = 0; m < end && m < MixMixerParameters::MIXES; ++m)
    {
        const sMixAttributes &r = mMixAttributes[m];
        const bool stored = matrix ? (pre ? r.mMatrixPre[destination] : r.mMatrixOn[destination])
                                   : (pre ? r.mAuxPre[destination] : r.mAuxOn[destination]);
        // Sources already in the wanted state cause neither an engine write nor an inform, which
        // matters when one message reaches dozens of them.
        if (stored == on)
            continue;
        if (matrix)
            pre ? SetMatrixPreSwitch(UBYTE(m), destination, on) : SetMatrixOnSwitch(UBYTE(m), destination, on);
        else
            WriteSendSwitch(UBYTE(m), destination, on, pre);
        const UWORD base = matrix ? (pre ? MixMixerProtocol::MATRIX_PRE : MixMixerProtocol::MATRIX_ON)
                                  : (pre ? MixMixerProtocol::SEND_PRE : MixMixerProtocol::SEND_ON);
        InformByte(MixerBlocksProtocol::PerChannelAndMix(base, m, destination), on);
    }
}

// ---------------------------------------------------------------- new listeners

bool cMixMixer::FillParameterValue(UWORD p, cJTNetMessage &reply) const
{
    namespace P = MixMixerProtocol;
    // Both helpers set the length as well as the value and return true, so a branch can fill the
    // reply and report success in one statement.
    const auto word = [&reply](UWORD value) {
        reply.SetLength(2);
        reply.SetDataBufferUWORD(value, 0);
        return true;
    };
    const auto byte = [&reply](bool value) {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(value ? 1 : 0, 0);
        return true;
    };
    // False means that there is no stored value to report, and the reply is then left untouched.
    // UpdateNewObject relies on this when it passes the request on.
    if (p < P::RAW_GAIN || p >= PARAM_END)
        return false;
    // The table is indexed by source and then destination, while the parameter number counts
    // destinations first, so quotient and remainder swap places here.
    if (p < P::MIX_GAIN)
        return word(GainToUWORD(
            mRawGains[(p - P::RAW_GAIN) % MixMixerParameters::MIXES][(p - P::RAW_GAIN) / MixMixerParameters::MIXES]));
    if (p < P::SEND_ON)
    {
        // The decoding mirrors HandleParameterMessage, including the remainder taken from the
        // whole number. The two must be changed together, or a new listener would be sent the
        // value of another setting.
        const sMixAttributes &r = mMixAttributes[p % MixMixerParameters::MIXES];
        switch ((p - P::MIX_GAIN) / MixMixerParameters::MIXES)
        {
        case 0:
            return word(GainToUWORD(r.mMixGain.mGain));
        case 1:
            return byte(r.mMute);
        case 2:
            return byte(r.mMainOn);
        case 3:
            return byte(r.mMainMonoOn);
        case 4:
            // Undoes the scaling of the record: a stored 0x8000 is reported as 0x80, the form in
            // which a position is sent to the mixer.
            return word(UWORD(r.mImageControl1.mPan >> 8));
        case 5:
            return word(UWORD(r.mImageControl2.mPan >> 8));
        case 6:
            // Not sent through the byte helper, which would reduce the mode to 0 or 1.
            reply.SetLength(1);
            reply.SetDataBufferUBYTE(UBYTE(r.mLCRMode), 0);
            return true;
        case 7:
            return word(UWORD(r.mDivergence >> 8));
        case 8:
            return word(GainToUWORD(r.mLFESend));
        case 9:
            return word(GainToUWORD(r.mNonLFELevel));
        default:
            return false;
        }
    }
    if (p < P::PAFL_STATE)
    {
        // Same split as in the dispatch: quotient for the setting, then mix, then destination.
        // Block 7, the matrix pan, is left to the default.
        const int block = (p - P::SEND_ON) / MixMixerParameters::SEND_BLOCK;
        const int index = (p - P::SEND_ON) % MixMixerParameters::SEND_BLOCK;
        const sMixAttributes &r = mMixAttributes[index / MixMixerParameters::MIXES];
        const int d = index % MixMixerParameters::MIXES;
        switch (block)
        {
        case 0:
            return byte(r.mAuxOn[d]);
        case 1:
            return byte(r.mAuxPre[d]);
        case 2:
            return word(GainToUWORD(r.mAuxGain[d].mGain));
        case 3:
            return word(UWORD(r.mAuxPan[d].mPan >> 8));
        case 4:
            return byte(r.mMatrixOn[d]);
        case 5:
            return byte(r.mMatrixPre[d]);
        case 6:
            return word(GainToUWORD(r.mMatrixGain[d].mGain));
        default:
            return word(UWORD(r.mMatrixPan[d].mPan >> 8));
        }
    }
    if (p < P::IN_DCA_GROUP)
    {
        // The remainder folds the twin block onto the first, so both report the same key. This
        // needs the twin to start exactly PAFL_KEYS above PAFL_STATE.
        const int index = (p - P::PAFL_STATE) % MixMixerParameters::PAFL_KEYS;
        return byte(mMixAttributes[index / MixMixerParameters::PAFLS].mPAFLOn[index % MixMixerParameters::PAFLS]);
    }
    if (p < P::TARGET_PAFL_MIX)
        return byte(mMixAttributes[(p - P::IN_DCA_GROUP) % MixMixerParameters::MIXES]
                        .mInDCAGroup[(p - P::IN_DCA_GROUP) / MixMixerParameters::MIXES]);
    // The PAFL targets and main PAFL gains are not reported as parameters here; the request goes
    // to the base class.
    if (p < P::MUTED_BY_DCA_OR_SIP)
        return false;
    // This indication has no field of its own; it is worked out at the moment of asking.
    if (p < P::WEDGE)
        return byte(IsChannelMutedByDCAOrSIP(UBYTE(p - P::MUTED_BY_DCA_OR_SIP)));
    if (p < P::IEM)
        return byte(mMixAttributes[p - P::WEDGE].mWedgeOn);
    if (p < P::ALL_SEND_ON)
        return byte(mMixAttributes[p - P::IEM].mIEMOn);
    // The all-sources switches are commands: the sources may differ, so there is no one value to
    // report.
    if (p < P::OUTPUT_BALANCE)
        return false;
    if (p < P::SIP_SAFE)
        return word(mMixAttributes[p - P::OUTPUT_BALANCE].mOutputBalance);
    return byte(mMixAttributes[p - P::SIP_SAFE].mSIPSafe);
}

// Sends a new listener the present value of the parameter it subscribed to. Numbers without a
// stored value are left to the net object.
void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!FillParameterValue(sourceMethod, mMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is built in the shared mMessage, so the source is set again before it goes out.
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------- informs

// Nothing is told while an update is being applied.
void cMixMixer::InformParameter(UWORD parameter, const UBYTE *bytes, int length)
{
    // Callers need no test of their own, but a value changed during an update stays unannounced
    // until someone calls InformObjectsOfNewSettings or changes it again.
    if (!mApplyingUpdate)
        ParameterInform::BytesToEveryListener(*this, mInformMessage, parameter, bytes, length);
}

void cMixMixer::InformByte(UWORD parameter, UBYTE value) { InformParameter(parameter, &value, 1); }

void cMixMixer::InformWord(UWORD parameter, UWORD value)
{
    // The test is repeated because a word goes out by its own helper and not through
    // InformParameter.
    if (!mApplyingUpdate)
        ParameterInform::WordToEveryListener(*this, mInformMessage, parameter, value);
}

void cMixMixer::InformGain(UWORD parameter, GAIN gain, UWORD frames)
{
    // A listener tells the two forms apart by length: 2 bytes for a gain taken at once, 4 when a
    // fade time follows.
    if (frames)
        InformGainAndFade(parameter, gain, frames);
    else
        InformWord(parameter, GainToUWORD(gain));
}

// Gang followers and scene recalls tell the fade too, even when it is 0.
void cMixMixer::InformGainAndFade(UWORD parameter, GAIN gain, UWORD frames)
{
    const UWORD word = GainToUWORD(gain);
    // High byte first: the word 0x1234 with 50 frames goes out as 12 34 00 32.
    const UBYTE bytes[] = {UBYTE(word >> 8), UBYTE(word), UBYTE(frames >> 8), UBYTE(frames)};
    InformParameter(parameter, bytes, 4);
}

void cMixMixer::InformPan(UWORD parameter, const sPanXFade &pan, UWORD frames)
{
    const UWORD current = UWORD(pan.mPan >> 8);
    const UWORD target = UWORD(pan.mTarget >> 8);
    // A fading pan sends the present position, the target and the frames; without a fade the
    // length cuts this to the first word. From 0x4000 to 0x8000 in 16 frames gives 00 40 00 80 00
    // 10.
    const UBYTE bytes[] = {UBYTE(current >> 8), UBYTE(current), UBYTE(target >> 8),
                           UBYTE(target),       UBYTE(frames >> 8), UBYTE(frames)};
    InformParameter(parameter, bytes, frames ? 6 : 2);
}

void cMixMixer::InformPAFL(UBYTE mix, UBYTE bus)
{
    const UBYTE on = mMixAttributes[mix].mPAFLOn[bus] ? 1 : 0;
    // The key is readable under two parameter numbers, so listeners to either one have to be told.
    InformByte(MixMixerProtocol::PAFLState(mix, bus), on);
    InformByte(MixMixerProtocol::PAFLStateTwin(mix, bus), on);
}

void cMixMixer::InformMutedByDCAOrSIP(UBYTE mix)
{
    InformByte(MixMixerProtocol::MutedByDCAOrSIP(mix), IsChannelMutedByDCAOrSIP(mix) ? 1 : 0);
}

// Announces settings of the whole mixer after they have changed together. The informs are gated by
// mApplyingUpdate, so that flag must be down by the time this runs or nothing is sent.
void cMixMixer::InformObjectsOfNewSettings()
{
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
    {
        const sMixAttributes &r = mMixAttributes[m];
        // The right half of a pair is passed over and the left half's values stand for both. A
        // right half without a left neighbour is still announced.
        if (r.IsRightSide() && m > 0 && mMixAttributes[m - 1].IsLeftSide())
            continue;
        InformGain(MixMixerProtocol::MixGain(m), r.mMixGain.mGain, 0);
        InformByte(MixMixerProtocol::MainOn(m), r.mMainOn);
        InformByte(MixMixerProtocol::MixMute(m), r.mMute);
        InformWord(MixMixerProtocol::ImageControl1(m), UWORD(r.mImageControl1.mPan >> 8));
        InformWord(MixMixerProtocol::ImageControl2(m), UWORD(r.mImageControl2.mPan >> 8));
        InformByte(MixMixerProtocol::LCRMode(m), UBYTE(r.mLCRMode));
        InformWord(MixMixerProtocol::Divergence(m), UWORD(r.mDivergence >> 8));
        InformGain(MixMixerProtocol::LFESend(m), r.mLFESend, 0);
        InformGain(MixMixerProtocol::NonLFELevel(m), r.mNonLFELevel, 0);
        for (int b = 0; b < MixMixerParameters::PAFLS; ++b)
            InformByte(MixMixerProtocol::PAFLState(m, b), r.mPAFLOn[b]);
        for (int k = 0; k < NUMBER_OF_DCAS; ++k)
            InformByte(MixMixerProtocol::InDCAGroup(m, k), r.mInDCAGroup[k]);
        // Worked out from the state as it is now, so the new mutes and DCA assignments must
        // already be in place.
        InformMutedByDCAOrSIP(UBYTE(m));
        // The heavy part: 4 matrix and 4 send values for 64 destinations make 512 informs for a
        // mix.
        for (int d = 0; d < MixMixerParameters::MIXES; ++d)
        {
            InformByte(MixMixerProtocol::MatrixOn(m, d), r.mMatrixOn[d]);
            InformByte(MixMixerProtocol::MatrixPre(m, d), r.mMatrixPre[d]);
            InformGain(MixMixerProtocol::MatrixGain(m, d), r.mMatrixGain[d].mGain, 0);
            InformWord(MixMixerProtocol::MatrixPan(m, d), UWORD(r.mMatrixPan[d].mPan >> 8));
        }
        for (int d = 0; d < MixMixerParameters::MIXES; ++d)
        {
            InformByte(MixMixerProtocol::SendOn(m, d), r.mAuxOn[d]);
            InformByte(MixMixerProtocol::SendPre(m, d), r.mAuxPre[d]);
            InformGain(MixMixerProtocol::SendGain(m, d), r.mAuxGain[d].mGain, 0);
            InformWord(MixMixerProtocol::SendPan(m, d), UWORD(r.mAuxPan[d].mPan >> 8));
        }
        InformByte(MixMixerProtocol::SIPSafe(m), r.mSIPSafe);
    }
}

// ---------------------------------------------------------------- PAFL and solo in place

void cMixMixer::HandlePAFLMessage(cJTNetMessage &message, UWORD index, bool twin)
{
    // The index runs by mix first, with PAFLS keys for a mix. The caller has already removed the
    // base of whichever block was used.
    const UBYTE mix = UBYTE(index / MixMixerParameters::PAFLS);
    const UBYTE bus = UBYTE(index % MixMixerParameters::PAFLS);
    // The request may change nothing, for example when the bus is not in use or a mix cannot solo
    // in place. That is why the state is read back below and not taken from the message.
    SetPAFLState(mix, bus, MixMixerParameters::Switch(message));
    // Listeners of either block learn the stored state, whichever block was
    // written.
    const UBYTE state = mMixAttributes[mix].mPAFLOn[bus] ? 1 : 0;
    // Overwrites the payload before the echo, so the message repeats what is stored even when that
    // differs from what was asked for.
    message.SetDataBufferUBYTE(state, 0);
    InformOtherObjects(message);
    InformByte(UWORD((twin ? MixMixerProtocol::PAFL_STATE : MixMixerProtocol::PAFL_STATE_TWIN) + index), state);
}

// A mix is heard on a bus through its own key or through a DCA that is listening on that bus and
// has the mix as a member.
bool cMixMixer::IsPAFLActive(UBYTE mix, UBYTE bus) const
{
    if (mix >= MixMixerParameters::MIXES || bus >= MixMixerParameters::PAFLS)
        return false;
    const sMixAttributes &r = mMixAttributes[mix];
    if (r.mPAFLOn[bus])
        return true;
    for (int n = 0; n < NUMBER_OF_DCAS; ++n)
        if (mDCAPAFLStates[n][bus] && r.mInDCAGroup[n])
            return true;
    return false;
}

void cMixMixer::SetPAFLState(UBYTE mix, UBYTE bus, bool on)
{
    // The bus is checked against the number in use, not the size of the table. An unchanged key
    // returns early, so repeated presses do not cancel other keys or rewrite the feed.
    if (mix >= MixMixerParameters::MIXES || bus >= NumberOfPAFLs() || mMixAttributes[mix].mPAFLOn[bus] == on)
        return;
    const bool stereoPair = mMixAttributes[mix].IsLeftSide() && mix + 1 < MixMixerParameters::MIXES;
    // While solo in place is enabled or running, its bus does not listen but mutes the others, so
    // a key there takes a different path. Other buses keep working as plain PAFL.
    if (SoloInPlaceState() != SOLO_IN_PLACE_OFF && bus == SoloInPlaceBus())
        ControlSIPState(mix, bus, on, stereoPair);
    else
        ControlPAFLState(mix, bus, on, stereoPair);
}

// Stores a listening key and feeds the bus. Switching on first clears keys elsewhere through the
// link; switching off clears just this one.
void cMixMixer::ControlPAFLState(UBYTE mix, UBYTE bus, bool on, bool stereoPair)
{
    if (on && mDCALevelsAndMutes)
    {
        // Bus 0 alone drives the monitor channels, according to the wedge and IEM marks of the
        // mix.
        if (bus == 0)
            mDCALevelsAndMutes->ControlMonitorChannels(mMixAttributes[mix].mWedgeOn, mMixAttributes[mix].mIEMOn);
        // A group listens like an input (the output-side keys are stashed);
        // any other mix drops what was stashed on the bus.
        if (IsInputMix(mix))
        {
            mDCALevelsAndMutes->CancelPAFLs(true, bus);
        }
        else
        {
            mDCALevelsAndMutes->CancelPAFLOverride(bus);
            mDCALevelsAndMutes->CancelPAFLs(false, bus);
        }
    }
    // Stored after the cancels above, so that a cancel that comes back to this mixer cannot wipe
    // the key just pressed.
    mMixAttributes[mix].mPAFLOn[bus] = on;
    if (stereoPair)
        mMixAttributes[mix + 1].mPAFLOn[bus] = on;
    // The lamps and the feed come last because both have to reflect the keys as they now stand.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(bus);
    WritePAFLFeed(mix, bus, stereoPair);
}

// Handles a key on the solo-in-place bus. The first key on starts the solo and recomputes the
// other input mixes; the last key off ends it and restores them. Keys pressed in between affect
// just their own mix.
void cMixMixer::ControlSIPState(UBYTE mix, UBYTE bus, bool on, bool stereoPair)
{
    if (!IsInputMix(mix))
    {
        // Only groups and mono FX sends solo in place: the key springs back.
        InformByte(MixMixerProtocol::PAFLState(mix, bus), 0);
        return;
    }
    if (on && SoloInPlaceState() == SOLO_IN_PLACE_ENABLED && mDCALevelsAndMutes)
    {
        // The state changes before the loop, so the gains and mute indications worked out below
        // are those of a running solo.
        mDCALevelsAndMutes->SetSoloInPlaceState(SOLO_IN_PLACE_SOLOING, this);
        for (int i = 0; i < mFirstMonoAux; ++i)
        {
            sMixAttributes &r = mMixAttributes[i];
            // During a solo a safe mix counts as keyed, so its key is set from the safe flag.
            // Leftover keys of unsafe mixes are cleared in the same step, and listeners hear just
            // of those that differ.
            if (r.mSIPSafe != r.mPAFLOn[bus])
            {
                r.mPAFLOn[bus] = r.mSIPSafe;
                InformPAFL(UBYTE(i), bus);
            }
            // The pressed mix is left for the end of the method: its own key is not set yet, and
            // working out its gains now would treat it as not soloed.
            if (i != mix)
            {
                SetThisMixsGains(UBYTE(i));
                SetMixGain(UBYTE(i));
                InformMutedByDCAOrSIP(UBYTE(i));
            }
        }
    }
    // Stored before the release test below, which must no longer count the key that is being let
    // go.
    mMixAttributes[mix].mPAFLOn[bus] = on;
    if (stereoPair)
        mMixAttributes[mix + 1].mPAFLOn[bus] = on;
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetPAFLActiveLEDS(bus);
    // Without a running solo, such as a key released while it is just enabled, no mutes depend on
    // the key and the gains can stay.
    if (SoloInPlaceState() != SOLO_IN_PLACE_SOLOING)
        return;
    const bool safe = mMixAttributes[mix].mSIPSafe;
    const bool globalSIP = GetGlobalSIPActive() || (mDCALevelsAndMutes && mDCALevelsAndMutes->GetGlobalSIPActive());
    const bool anyActive = GetGlobalPAFLActive(bus) || GetGroupPAFLActive(bus) ||
                           (mDCALevelsAndMutes && mDCALevelsAndMutes->GetGlobalPAFLActive(bus));
    // The solo ends when an unsafe mix is released and no unsafe key remains here or across the
    // link, or when a safe mix is released and nothing listens on the bus. With mixes 1 and 2
    // soloed and 3 safe, releasing 1 keeps the solo because 2 is still on; releasing 2 ends it and
    // clears the key of 3 too.
    if (!on && ((!safe && !globalSIP) || (safe && !anyActive)) && mDCALevelsAndMutes)
    {
        // Again the state goes first, so the loop works out the gains for a mixer that is no
        // longer soloing.
        mDCALevelsAndMutes->SetSoloInPlaceState(SOLO_IN_PLACE_ENABLED, this);
        for (int i = 0; i < mFirstMonoAux; ++i)
        {
            if (mMixAttributes[i].mPAFLOn[bus])
            {
                mMixAttributes[i].mPAFLOn[bus] = false;
                InformPAFL(UBYTE(i), bus);
            }
            SetThisMixsGains(UBYTE(i));
            SetMixGain(UBYTE(i));
            InformMutedByDCAOrSIP(UBYTE(i));
        }
    }
    InformMutedByDCAOrSIP(mix);
    SetThisMixsGains(mix);
    SetMixGain(mix);
}

// Drops the listening on a bus. `forceOff` clears and announces the key of each mix even if it was
// off already; `recalculate` decides between working out the gains anew and simply closing the
// feeds.
void cMixMixer::CancelPAFLs(UBYTE bus, bool forceOff, bool recalculate)
{
    if (bus >= NumberOfPAFLs())
        return;
    for (auto &states : mDCAPAFLStates)
        for (bool &state : states)
            state = false;
    // Each PAFL bus takes two mixes, left then right: with a first PAFL mix of 60, bus 1 feeds
    // mixes 62 and 63.
    const int left = mFirstPAFL + 2 * bus;
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
    {
        if (mMixAttributes[m].mPAFLOn[bus] || forceOff)
        {
            mMixAttributes[m].mPAFLOn[bus] = false;
            InformPAFL(UBYTE(m), bus);
        }
        // The recalculation covers all gains of the mix, as mutes may have changed with the keys.
        // Otherwise just the two feeds are set to off, and under `forceOff` they go through
        // SetRawGainAlways.
        if (recalculate)
        {
            InformMutedByDCAOrSIP(UBYTE(m));
            SetThisMixsGains(UBYTE(m));
        }
        else if (left + 1 < MixMixerParameters::MIXES)
            for (int side = 0; side < 2; ++side)
                forceOff ? SetRawGainAlways(UBYTE(m), UBYTE(left + side), GAIN_OFF)
                         : SetRawGain(UBYTE(m), UBYTE(left + side), GAIN_OFF);
    }
}

// Changes the listening point of the output mixes, from the first mono aux upward. The mode is
// stored first because the feeds are then written anew from it.
void cMixMixer::SetOutputAFLMode(bool afl, UBYTE bus)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    mOutputAFLMode[bus] = afl;
    // The pair flag is false since the loop reaches both halves of a pair by itself.
    for (int m = mFirstMonoAux; m < MixMixerParameters::MIXES; ++m)
        WritePAFLFeed(UBYTE(m), bus, false);
}

// The same for the mixes below the first mono aux; together the two methods cover the whole table
// without overlap.
void cMixMixer::SetInputAFLMode(bool afl, UBYTE bus)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    mInputAFLMode[bus] = afl;
    for (int m = 0; m < mFirstMonoAux; ++m)
        WritePAFLFeed(UBYTE(m), bus, false);
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    // The DCA's own state is stored even when no mix belongs to it, so a mix assigned later is
    // already counted by IsPAFLActive.
    if (dca >= NUMBER_OF_DCAS || bus >= NumberOfPAFLs())
        return;
    mDCAPAFLStates[dca][bus] = on;
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
        if (mMixAttributes[m].mInDCAGroup[dca])
            WritePAFLFeed(UBYTE(m), bus, false);
}

// Puts the output mixes' keys aside and switches them off, for RestoreMixPAFLS to bring back. A
// second call before the restore would overwrite the stash with the keys just cleared, and they
// would be lost.
void cMixMixer::StashAndClearMixPAFLS(UBYTE bus)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    for (int m = mFirstMonoAux; m < MixMixerParameters::MIXES; ++m)
    {
        // Also saved when off, so a key from an earlier stash cannot come back.
        mStashedPAFLs[m][bus] = mMixAttributes[m].mPAFLOn[bus];
        if (!mStashedPAFLs[m][bus])
            continue;
        // Cleared before the inform and the feed, since both read the key.
        mMixAttributes[m].mPAFLOn[bus] = false;
        InformPAFL(UBYTE(m), bus);
        WritePAFLFeed(UBYTE(m), bus, mMixAttributes[m].IsLeftSide());
    }
}

// Brings back the stashed keys of the output mixes. The stash itself is not emptied, so it holds
// the same keys until the next StashAndClearMixPAFLS.
void cMixMixer::RestoreMixPAFLS(UBYTE bus)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    for (int m = mFirstMonoAux; m < MixMixerParameters::MIXES; ++m)
    {
        mMixAttributes[m].mPAFLOn[bus] = mStashedPAFLs[m][bus];
        if (!mStashedPAFLs[m][bus])
            continue;
        // Repeats what ControlPAFLState does for a key pressed on bus 0, so the monitor channels
        // match the restored keys.
        if (bus == 0 && mDCALevelsAndMutes)
            mDCALevelsAndMutes->ControlMonitorChannels(mMixAttributes[m].mWedgeOn, mMixAttributes[m].mIEMOn);
        InformPAFL(UBYTE(m), bus);
        WritePAFLFeed(UBYTE(m), bus, mMixAttributes[m].IsLeftSide());
    }
}

namespace MixMixerParameters
{
// Whether any mix in [first, end) listens on the bus, itself or through
// one of its DCAs.
template <typename R>
bool AnyListening(const R *records, const bool (*dcaStates)[cMixMixer::NUMBER_OF_PAFLS], int first, int end, int bus)
{
    // `end` is exclusive and is also held to the table size, so a first-mix number beyond the
    // table cannot lead past it.
    for (int m = first; m < end && m < MIXES; ++m)
    {
        if (records[m].mPAFLOn[bus])
            return true;
        for (int n = 0; n < cMixMixer::NUMBER_OF_DCAS; ++n)
            if (dcaStates[n][bus] && records[m].mInDCAGroup[n])
                return true;
    }
    return false;
}
} // namespace MixMixerParameters

// Looks at the output mixes alone, from the first mono aux to the end; GetGroupPAFLActive looks at
// those before it. ControlSIPState asks both to cover the table.
bool cMixMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    return bus < MixMixerParameters::PAFLS && MixMixerParameters::AnyListening(mMixAttributes, mDCAPAFLStates, mFirstMonoAux, MixMixerParameters::MIXES, bus);
}

bool cMixMixer::GetGroupPAFLActive(UBYTE bus) const
{
    return bus < MixMixerParameters::PAFLS && MixMixerParameters::AnyListening(mMixAttributes, mDCAPAFLStates, 0, mFirstMonoAux, bus);
}

// Safe mixes are left out because their keys are on for the whole solo; counting them would keep
// it from ending. Keys of DCAs are not counted either.
bool cMixMixer::GetGlobalSIPActive() const
{
    const UBYTE bus = SoloInPlaceBus();
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
        if (mMixAttributes[m].mPAFLOn[bus] && !mMixAttributes[m].mSIPSafe)
            return true;
    return false;
}

// For settings that affect a whole bus. Single mixes are written without the pair flag, as the
// loop visits both halves.
void cMixMixer::FeedAllOnBus(UBYTE bus)
{
    if (bus >= NumberOfPAFLs())
        return;
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
        WritePAFLFeed(UBYTE(m), bus, false);
}

void cMixMixer::SetTargetPAFLMix(UBYTE bus, const sChannelStripKey &target)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    mTargetPAFLMix[bus] = target;
    // The target must be resolved before the feeds are written, so that the feeds are not worked
    // out from the previous first mix and count.
    SetupMixPAFLChannelInfo(bus);
    FeedAllOnBus(bus);
}

// Turns the target strip into a first mix and a count. A stereo strip that starts at mix 20 gives
// 20 and 2, so mixes 20 and 21.
void cMixMixer::SetupMixPAFLChannelInfo(UBYTE bus)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    const sChannelStripKey &target = mTargetPAFLMix[bus];
    // Reset first, so a target of unknown type or one that the configuration does not have ends
    // with a count of 0, and SetMainPAFLGain then writes no gain for it.
    mTargetPAFLFirstMix[bus] = 0;
    mTargetPAFLMixCount[bus] = 0;
    UBYTE count = 0;
    switch (target.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
        count = 1;
        break;
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        count = 2;
        break;
    case MAIN_CHANNEL:
        // The mains have no fixed width; the count follows the number that are active now, so this
        // has to run again when that changes.
        count = NumberOfActiveMains();
        break;
    default:
        ERR_TRACE("Unahndled mTargetPAFLMix[%d]: %d:%d", int(bus), int(target.mChannelStripType),
                  int(target.mChannelStripNumber));
        return;
    }
    if (!mMixerConfiguration.DoesMixChannelExist(target))
        return;
    mTargetPAFLFirstMix[bus] = mMixerConfiguration.GetBusNumberForMix(target);
    mTargetPAFLMixCount[bus] = count;
}

// Keeps a listening level for one channel of the target and applies it at once if that channel is
// in use. Otherwise the stored level waits.
void cMixMixer::SetMainPAFLGain(UBYTE channel, UBYTE bus, GAIN gain, bool right)
{
    if (channel >= NUMBER_OF_MAIN_CHANNELS || bus >= MixMixerParameters::PAFLS)
        return;
    (right ? mMainPAFLGainsR : mMainPAFLGainsL)[channel][bus] = gain;
    const int left = mFirstPAFL + 2 * bus;
    const int source = mTargetPAFLFirstMix[bus] + channel;
    // With a target at mix 20, a count of 2 and a first PAFL mix of 60, channel 1 on the right of
    // bus 0 writes source 21 to destination 61. Channel 2 is stored without a write, being outside
    // the count.
    if (channel < mTargetPAFLMixCount[bus] && bus < NumberOfPAFLs() && source < MixMixerParameters::MIXES && left + 1 < MixMixerParameters::MIXES)
    {
        const UBYTE destination = UBYTE(left + (right ? 1 : 0));
        // The engine is given the gain worked out from the mix's total main gain, not the bare
        // level just stored.
        SetRawGain(UBYTE(source), destination,
                   CalculateGain(UBYTE(source), destination, CalculateTotalMainGain(UBYTE(source))));
    }
}

void cMixMixer::SetDefaultMainPAFL(UBYTE bus, bool on)
{
    if (bus >= MixMixerParameters::PAFLS)
        return;
    // The default applies to the bus and not to one mix, so the feeds of the whole table are
    // written again.
    mDefaultMainPAFL[bus] = on;
    FeedAllOnBus(bus);
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (bus >= NumberOfPAFLs())
        return;
    // Stored before the feeds are rewritten; the keys stay as they are, so unmuting needs no
    // restore.
    mPAFLBusMuted[bus] = mute;
    FeedAllOnBus(bus);
}

// Marks a mix, or both halves of a pair when given the left one, as exempt from solo in place.
// Listeners to the flag itself are told by the message echo.
void cMixMixer::SetSIPSafe(UBYTE mix, bool safe)
{
    if (mix >= MixMixerParameters::MIXES)
        return;
    const bool pair = mMixAttributes[mix].IsLeftSide() && mix + 1 < MixMixerParameters::MIXES;
    for (int m = mix; m <= (pair ? mix + 1 : mix); ++m)
        mMixAttributes[m].mSIPSafe = safe;
    // Outside a running solo the flag has no effect yet, and clearing it during one leaves key and
    // gains as they are.
    if (SoloInPlaceState() != SOLO_IN_PLACE_SOLOING || !safe)
        return;
    const UBYTE bus = SoloInPlaceBus();
    // Keeps the rule of a running solo that a safe mix has its key on. The key is set before the
    // gains, so the mix is no longer treated as muted.
    mMixAttributes[mix].mPAFLOn[bus] = true;
    InformByte(MixMixerProtocol::PAFLState(mix, bus), 1);
    SetThisMixsGains(mix);
    SetMixGain(mix);
    InformMutedByDCAOrSIP(mix);
}

// Brings the solo bus into line with a changed state: in a running solo the keys of safe input
// mixes are on and the rest off, and in the other states all are off. Gains and mute indications
// follow for the whole table.
void cMixMixer::SoloInPlaceStateChanged()
{
    const UBYTE bus = SoloInPlaceBus();
    const bool soloing = SoloInPlaceState() == SOLO_IN_PLACE_SOLOING;
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
    {
        sMixAttributes &r = mMixAttributes[m];
        r.mPAFLOn[bus] = soloing && IsInputMix(UBYTE(m)) && r.mSIPSafe;
        InformByte(MixMixerProtocol::PAFLState(m, bus), r.mPAFLOn[bus]);
        // After the key, because the gains depend on whether the mix is soloed.
        SetThisMixsGains(UBYTE(m));
        SetMixGain(UBYTE(m));
        InformMutedByDCAOrSIP(UBYTE(m));
    }
}

// Answers with the version byte followed by one byte for each mix, so the flag of mix 5 is byte 6.
// SIP_STATUS_LENGTH must hold these 1 + 64 bytes.
void cMixMixer::GetSIPStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(SIP_STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(MIX_MIXER_SIP_VERSION1, 0);
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
        mMessage.SetDataBufferUBYTE(mMixAttributes[m].mSIPSafe ? 1 : 0, 1 + m);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// Takes the layout that GetSIPStatus sends. The length is tested twice, first for the version byte
// and then for the full table, and no flag is changed until both tests and the version test have
// passed.
void cMixMixer::SetSIPStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("SIP status without a version");
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != MIX_MIXER_SIP_VERSION1)
    {
        ERR_TRACE("Version number mismatch: %d", int(version));
        return;
    }
    if (message.GetLength() < SIP_STATUS_LENGTH)
    {
        ERR_TRACE("SIP status of %d bytes refused", int(message.GetLength()));
        return;
    }
    for (int m = 0; m < MixMixerParameters::MIXES; ++m)
    {
        const bool safe = UBYTEToBool(message.GetDataBufferUBYTE(1 + m));
        // Unchanged flags are skipped, so sending back a status that was just read causes no
        // informs.
        if (mMixAttributes[m].mSIPSafe == safe)
            continue;
        mMixAttributes[m].mSIPSafe = safe;
        InformByte(MixMixerProtocol::SIPSafe(m), safe);
    }
}
