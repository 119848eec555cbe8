// The mix mixer's gang linking: when a gang is linked, the channel ganging
// copies the leader's settings into each member, one kind at a time. Every
// copy goes through the ordinary record setters (so stereo pairs, change
// flags and crosspoints follow the usual rules) and informs the member's
// parameters. Mix numbers come from the gang's strip numbers and may be
// 255 for a strip the configuration lacks: such members change nothing.
#include "RirizOdu/Core/MixMixer.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/MixerConfigurationSettings.h"

// Tests both numbers, because the source indexes mMixAttributes for reading and the destination is
// handed to setters and used to work out parameter numbers.
bool cMixMixer::AreMixes(UBYTE source, UBYTE destination) const
{
    return source < NUMBER_OF_MIXES && destination < NUMBER_OF_MIXES;
}

// Takes the level the leader has at this moment (mGain) rather than the target of a running fade,
// so a gang linked in mid-fade copies the level reached so far. The setter and the listeners are
// both given a fade time of 0.
void cMixMixer::SyncMainGain(UBYTE source, UBYTE destination)
{
    if (!AreMixes(source, destination))
        return;
    const GAIN gain = mMixAttributes[source].mMixGain.mGain;
    SetMixGain(destination, gain, 0);
    InformGain(MixMixerProtocol::MixGain(destination), gain, 0);
}

// Shared body of the on/off copies: the caller names the field to read, the setter that writes it
// and the first number of a parameter block. Field and setter must belong together, since nothing
// here checks that the setter writes the field that was read.
void cMixMixer::SyncSwitch(UBYTE source, UBYTE destination, bool sMixAttributes::*field,
                           void (cMixMixer::*set)(UBYTE, bool), UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    const bool on = mMixAttributes[source].*field;
    (this->*set)(destination, on);
    // These blocks hold one parameter per mix in mix order, so mix 5 is informed at parameter + 5.
    InformByte(UWORD(parameter + destination), on);
}

void cMixMixer::SyncMainMute(UBYTE source, UBYTE destination)
{
    SyncSwitch(source, destination, &sMixAttributes::mMute, &cMixMixer::SetMixMute, MixMixerProtocol::MIX_MUTE);
}

void cMixMixer::SyncMainOn(UBYTE source, UBYTE destination)
{
    SyncSwitch(source, destination, &sMixAttributes::mMainOn, &cMixMixer::SetMainOnSwitch, MixMixerProtocol::MAIN_ON);
}

void cMixMixer::SyncMainMonoOn(UBYTE source, UBYTE destination)
{
    SyncSwitch(source, destination, &sMixAttributes::mMainMonoOn, &cMixMixer::SetMainMonoOnSwitch,
               MixMixerProtocol::MAIN_MONO_ON);
}

// The full 16-bit word goes into the member, but listeners get its high byte alone: a word of
// 0x2580 is stored whole and informed as 0x25.
void cMixMixer::SyncMainDivergence(UBYTE source, UBYTE destination)
{
    if (!AreMixes(source, destination))
        return;
    const UWORD word = mMixAttributes[source].mDivergence;
    ApplyDivergence(destination, word);
    InformWord(MixMixerProtocol::Divergence(destination), UWORD(word >> 8));
}

// The level counterpart of SyncSwitch, for setters that take no fade time. The value is read into
// a local before the setter runs, so the member and its listeners get the same gain.
void cMixMixer::SyncMainLevel(UBYTE source, UBYTE destination, GAIN sMixAttributes::*field,
                              void (cMixMixer::*set)(UBYTE, GAIN), UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    const GAIN gain = mMixAttributes[source].*field;
    (this->*set)(destination, gain);
    InformGain(UWORD(parameter + destination), gain, 0);
}

void cMixMixer::SyncMainLFESend(UBYTE source, UBYTE destination)
{
    SyncMainLevel(source, destination, &sMixAttributes::mLFESend, &cMixMixer::SetMainLFESend,
                  MixMixerProtocol::LFE_SEND);
}

void cMixMixer::SyncMainNonLFELevel(UBYTE source, UBYTE destination)
{
    SyncMainLevel(source, destination, &sMixAttributes::mNonLFELevel, &cMixMixer::SetMainNonLFELevel,
                  MixMixerProtocol::NON_LFE_LEVEL);
}

// Copies the present position (mPan), not a fade's target, through SetImageControlAtOnce. As with
// divergence, the record receives the whole word and the listeners its high byte.
void cMixMixer::SyncImageControl(UBYTE source, UBYTE destination, sPanXFade sMixAttributes::*control,
                                 UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    const UWORD word = (mMixAttributes[source].*control).mPan;
    SetImageControlAtOnce(destination, control, word, true);
    InformWord(UWORD(parameter + destination), UWORD(word >> 8));
}

void cMixMixer::SyncImageControl1(UBYTE source, UBYTE destination)
{
    SyncImageControl(source, destination, &sMixAttributes::mImageControl1, MixMixerProtocol::IMAGE_CONTROL_1);
}

void cMixMixer::SyncImageControl2(UBYTE source, UBYTE destination)
{
    SyncImageControl(source, destination, &sMixAttributes::mImageControl2, MixMixerProtocol::IMAGE_CONTROL_2);
}

// Shared body of the per-destination switch copies. The loop starts at first, so aux sends pass 0
// and matrix sends the first matrix. When first is NUMBER_OF_MIXES or more the loop does not run.
void cMixMixer::SyncSendSwitches(UBYTE source, UBYTE destination, int first, bool (sMixAttributes::*field)[NUMBER_OF_MIXES],
                                 void (cMixMixer::*set)(UBYTE, UBYTE, bool), UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    for (int d = first; d < NUMBER_OF_MIXES; ++d)
    {
        const bool on = (mMixAttributes[source].*field)[d];
        (this->*set)(destination, UBYTE(d), on);
        // The parameters form a table with one row of NUMBER_OF_MIXES entries per sending mix, so
        // the row comes from the member and the column from d. Taking the row from the source
        // would inform the leader's parameters instead.
        InformByte(UWORD(parameter + NUMBER_OF_MIXES * destination + d), on);
    }
}

// Works as SyncSendSwitches does, over the same parameter table shape, but copies present gains
// with a fade time of 0. The target of a fade running on the leader's send is not carried over.
void cMixMixer::SyncSendGains(UBYTE source, UBYTE destination, int first,
                              sGainXFade (sMixAttributes::*field)[NUMBER_OF_MIXES],
                              void (cMixMixer::*set)(UBYTE, UBYTE, GAIN, UWORD), UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    for (int d = first; d < NUMBER_OF_MIXES; ++d)
    {
        const GAIN gain = (mMixAttributes[source].*field)[d].mGain;
        (this->*set)(destination, UBYTE(d), gain, 0);
        InformGain(UWORD(parameter + NUMBER_OF_MIXES * destination + d), gain, 0);
    }
}

// Send pans are kept on the left bus of each destination pair, so only
// every second destination is copied.
void cMixMixer::SyncSendPans(UBYTE source, UBYTE destination, int first,
                             sPanXFade (sMixAttributes::*field)[NUMBER_OF_MIXES],
                             void (cMixMixer::*set)(UBYTE, UBYTE, UWORD, UWORD), UWORD parameter)
{
    if (!AreMixes(source, destination))
        return;
    // The step of 2 counts from first, so first also decides which destinations are visited: from
    // 0 these are 0, 2, 4 and so on.
    for (int d = first; d < NUMBER_OF_MIXES; d += 2)
    {
        (this->*set)(destination, UBYTE(d), (mMixAttributes[source].*field)[d].mPan, 0);
        // The informed position is read back from the member after its setter has run, so
        // listeners hear what the member's record now holds, not what the leader sent.
        InformWord(UWORD(parameter + NUMBER_OF_MIXES * destination + d),
                   UWORD((mMixAttributes[destination].*field)[d].mPan >> 8));
    }
}

void cMixMixer::SyncAuxOnSwitches(UBYTE source, UBYTE destination)
{
    SyncSendSwitches(source, destination, 0, &sMixAttributes::mAuxOn, &cMixMixer::SetAuxOnSwitch,
                     MixMixerProtocol::SEND_ON);
}

void cMixMixer::SyncAuxPreSwitches(UBYTE source, UBYTE destination)
{
    SyncSendSwitches(source, destination, 0, &sMixAttributes::mAuxPre, &cMixMixer::SetAuxPreSwitch,
                     MixMixerProtocol::SEND_PRE);
}

void cMixMixer::SyncAuxGains(UBYTE source, UBYTE destination)
{
    SyncSendGains(source, destination, 0, &sMixAttributes::mAuxGain, &cMixMixer::SetAuxGain,
                  MixMixerProtocol::SEND_GAIN);
}

void cMixMixer::SyncAuxPans(UBYTE source, UBYTE destination)
{
    SyncSendPans(source, destination, 0, &sMixAttributes::mAuxPan, &cMixMixer::SetAuxPan, MixMixerProtocol::SEND_PAN);
}

// Copies membership for every DCA, the cleared ones too, so a member leaves groups the leader is
// not in. Mind the argument orders: SetDCAGroupAssign takes the DCA first, InDCAGroup the mix
// first.
void cMixMixer::SyncDCAGroupSwitches(UBYTE source, UBYTE destination)
{
    if (!AreMixes(source, destination))
        return;
    for (int k = 0; k < NUMBER_OF_DCAS; ++k)
    {
        const bool on = mMixAttributes[source].mInDCAGroup[k];
        SetDCAGroupAssign(UBYTE(k), destination, on);
        InformByte(MixMixerProtocol::InDCAGroup(destination, k), on);
    }
}

// Matrix sends are kept from the first matrix on; a configuration without
// matrices puts it past the last mix, and nothing is copied.
void cMixMixer::SyncMatrixOnSwitches(UBYTE source, UBYTE destination)
{
    SyncSendSwitches(source, destination, mFirstMonoMatrix, &sMixAttributes::mMatrixOn, &cMixMixer::SetMatrixOnSwitch,
                     MixMixerProtocol::MATRIX_ON);
}

void cMixMixer::SyncMatrixPreSwitches(UBYTE source, UBYTE destination)
{
    SyncSendSwitches(source, destination, mFirstMonoMatrix, &sMixAttributes::mMatrixPre,
                     &cMixMixer::SetMatrixPreSwitch, MixMixerProtocol::MATRIX_PRE);
}

void cMixMixer::SyncMatrixGains(UBYTE source, UBYTE destination)
{
    SyncSendGains(source, destination, mFirstMonoMatrix, &sMixAttributes::mMatrixGain, &cMixMixer::SetMatrixGain,
                  MixMixerProtocol::MATRIX_GAIN);
}

void cMixMixer::SyncMatrixPans(UBYTE source, UBYTE destination)
{
    SyncSendPans(source, destination, mFirstMonoMatrix, &sMixAttributes::mMatrixPan, &cMixMixer::SetMatrixPan,
                 MixMixerProtocol::MATRIX_PAN);
}

// Copies the main switches, the aux send switches and gains, and the DCA membership in one go.
// Pans, main gain and mute are not part of it; they have sync methods of their own. The LFE send
// and non-LFE level are copied in 5.1 mode alone.
void cMixMixer::SyncMainRouting(UBYTE source, UBYTE destination)
{
    if (!AreMixes(source, destination))
        return;
    SyncMainOn(source, destination);
    SyncMainMonoOn(source, destination);
    if (mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
    {
        SyncMainLFESend(source, destination);
        SyncMainNonLFELevel(source, destination);
    }
    SyncAuxOnSwitches(source, destination);
    SyncAuxPreSwitches(source, destination);
    SyncAuxGains(source, destination);
    SyncDCAGroupSwitches(source, destination);
}

// Needs no range test of its own, as each of the three calls makes it. Matrix pans are left out
// and go through SyncMatrixPans.
void cMixMixer::SyncMatrix(UBYTE source, UBYTE destination)
{
    SyncMatrixOnSwitches(source, destination);
    SyncMatrixPreSwitches(source, destination);
    SyncMatrixGains(source, destination);
}
