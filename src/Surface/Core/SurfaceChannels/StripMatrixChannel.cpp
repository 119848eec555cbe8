/*
 * Shows a matrix as a surface strip and keeps an on and a pre flag for each mix, input and FX
 * return that can feed it. The constructor counts the feeding mixes and links the flags to the
 * rack, EntrypointMessage files the incoming values, and the on and pre keys switch all sources at
 * once while this matrix is itself the selected mix. Links, incoming messages and global switching
 * use the same parameter numbers, first number plus source index, so a change to one needs the
 * others changed too.
 */
#include "Surface/Core/SurfaceChannels/StripMatrixChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripMatrixChannelDetail
{
constexpr UBYTE LOWER_PAN = 3;
constexpr UWORD PAN_UPPER = 74;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;
constexpr int PERMISSION_ASSIGNMENTS = 28;
} // namespace StripMatrixChannelDetail

cStripMatrixChannel::cStripMatrixChannel(const char *name, sStripConfig config,
                                         const sMixerConfigurationSettings *mixer, const sStripServices *services)
    : cMixStrip(name, PARAMETERS, config, mixer, services)
{
    const sMixerConfigurationSettings &m = Mixer();
    // Mono mixes count once and stereo mixes twice, as a left and a right: 8 mono and 4 stereo
    // auxes alone make 8 + 2 * 4 = 16.
    const int feeding = m.mNumberOfMonoGroups + m.mNumberOfMonoFXSends + m.mNumberOfMonoAuxes +
                        m.GetNumberOfMainMixChannels() +
                        2 * (m.mNumberOfStereoGroups + m.mNumberOfStereoFXSends + m.mNumberOfStereoAuxes);
    // Capped at the size of mOnFromMix and mPreFromMix, which are indexed up to this count. It
    // must be set before CreateAssignments, whose first loop runs over it.
    mFeedingMixes = UBYTE(feeding < NUMBER_OF_MIXES ? feeding : NUMBER_OF_MIXES);
    SetDSPChannelString();
    CreateAssignments();
}

cStripMatrixChannel::~cStripMatrixChannel() = default;

void cStripMatrixChannel::CreateAssignments()
{
    using namespace StripMatrixChannelDetail;
    cMixStrip::CreateAssignments();
    const UWORD m = GetMixNumber();
    // Links the mixes that the configuration has, while the inputs and FX returns below are linked
    // in full. Source x goes to parameter mAssign + x or mPre + x, the numbers EntrypointMessage
    // turns back into an index.
    for (UWORD x = 0; x < mFeedingMixes; ++x)
    {
        LinkFromRack(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MatrixOn(x, m),
                     UWORD(MIX_MATRIX_PARAMETERS.mAssign + x), true);
        LinkFromRack(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MatrixPre(x, m),
                     UWORD(MIX_MATRIX_PARAMETERS.mPre + x), true);
    }
    for (UWORD i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        LinkFromRack(InputToMatrixProxyProtocol::OBJECT_NAME, InputToMatrixProxyProtocol::MatrixOn(i, m),
                     UWORD(P_INPUT_ON + i), true);
        LinkFromRack(InputToMatrixProxyProtocol::OBJECT_NAME, InputToMatrixProxyProtocol::MatrixPre(i, m),
                     UWORD(P_INPUT_PRE + i), true);
    }
    for (UWORD r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
    {
        LinkFromRack(FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::MatrixOn(r, m),
                     UWORD(P_FX_RETURN_ON + r), true);
        LinkFromRack(FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::MatrixPre(r, m),
                     UWORD(P_FX_RETURN_PRE + r), true);
    }
    const UBYTE n = GetConfig().mNumber;
    const bool stereo = GetConfig().mType == STEREO_MATRIX_CHANNEL;
    const std::string names =
        stereo ? ChannelNameColourProtocol::STEREO_MATRIX_OBJECT : ChannelNameColourProtocol::MONO_MATRIX_OBJECT;
    LinkFromRack(names, UWORD(0x1000 + n), P_NAME, false);
    // Stereo and mono matrices have separate name objects, and their colours start at different
    // numbers: mono matrix 2 has its name at 0x1002 and its colour at 0x1042, stereo matrix 2 its
    // colour at 0x1022.
    LinkFromRack(names, UWORD((stereo ? 0x1020 : 0x1040) + n), P_COLOUR, false);
    if (IsStereo())
        LinkFromRack(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::OutputBalance(m), P_OUTPUT_BALANCE, true);
}

// Finds the flag block whose range holds the method and uses the distance from its first number as
// the index: P_INPUT_ON + 5 sets mInputOn[5]. A method outside the blocks and the send ranges goes
// on to cMixStrip.
void cStripMatrixChannel::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const sStripSendParameters &p = MIX_MATRIX_PARAMETERS;
    struct sFlags
    {
        UWORD mFirst;
        bool *mFlags;
        int mSize;
    };
    // Each size must be that of its array, as it is the sole bound on the index below.
    const sFlags blocks[] = {{p.mAssign, mOnFromMix, NUMBER_OF_MIXES},
                             {p.mPre, mPreFromMix, NUMBER_OF_MIXES},
                             {P_INPUT_ON, mInputOn, NUMBER_OF_INPUTS},
                             {P_INPUT_PRE, mInputPre, NUMBER_OF_INPUTS},
                             {P_FX_RETURN_ON, mFXReturnOn, NUMBER_OF_FX_RETURN_ENTRIES},
                             {P_FX_RETURN_PRE, mFXReturnPre, NUMBER_OF_FX_RETURN_ENTRIES}};
    for (const sFlags &block : blocks)
        if (method >= block.mFirst && method < block.mFirst + block.mSize)
        {
            // An empty message leaves the flag as it was; otherwise any byte but 0 means on.
            if (message.GetLength() < 1)
                ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, 1 needed", GetName(), int(method),
                          int(message.GetLength()));
            else
                block.mFlags[method - block.mFirst] = message.GetDataBufferUBYTE(0) != 0;
            // A flag message ends here, refused or not, and does not reach cMixStrip.
            return;
        }
    // A matrix sends into no matrix: the send level and pan ranges are not its own.
    if (method >= p.mGain && method < p.mPan + NUMBER_OF_MIXES)
        return;
    cMixStrip::EntrypointMessage(message);
}

// Goes over the same sources as CreateAssignments, so mix entries from mFeedingMixes up, which
// have no link, are left alone.
void cStripMatrixChannel::SetGlobalAssign(bool on)
{
    for (int x = 0; x < mFeedingMixes; ++x)
        StoreFlag(mOnFromMix[x], on, UWORD(MIX_MATRIX_PARAMETERS.mAssign + x));
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        StoreFlag(mInputOn[i], on, UWORD(P_INPUT_ON + i));
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        StoreFlag(mFXReturnOn[r], on, UWORD(P_FX_RETURN_ON + r));
}

void cStripMatrixChannel::SetGlobalPre(bool pre)
{
    for (int x = 0; x < mFeedingMixes; ++x)
        StoreFlag(mPreFromMix[x], pre, UWORD(MIX_MATRIX_PARAMETERS.mPre + x));
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
        StoreFlag(mInputPre[i], pre, UWORD(P_INPUT_PRE + i));
    for (int r = 0; r < NUMBER_OF_FX_RETURN_ENTRIES; ++r)
        StoreFlag(mFXReturnPre[r], pre, UWORD(P_FX_RETURN_PRE + r));
}

bool cStripMatrixChannel::IsSelf() const
{
    // The number alone is not enough: a mono and a stereo matrix can both have number 1.
    return GetSelectedMixType() == GetConfig().mType && GetSelectedMixNumber() == GetConfig().mNumber;
}

void cStripMatrixChannel::ToggleOn(cChannelListener *)
{
    using namespace StripMatrixChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    switch (t)
    {
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        if (IsSelf())
        {
            // mGlobalAssignState is the state the next press will apply, not the present one, so
            // it is used first and flipped afterwards. Successive presses alternate all on and all
            // off, whatever the single flags have become in between.
            SetGlobalAssign(mGlobalAssignState);
            mGlobalAssignState = !mGlobalAssignState;
        }
        break;
    case DCA_CHANNEL: ToggleDCAOn(); break;
    case MONO_WEDGE_CHANNEL: ToggleWedgeOn(); break;
    case STEREO_IEM_CHANNEL: ToggleIEMOn(); break;
    default: break;
    }
}

void cStripMatrixChannel::TogglePre()
{
    using namespace StripMatrixChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    // For any other selection, another matrix included, the key does nothing and mGlobalPreState
    // keeps its turn.
    if (IsMatrixType(t) && IsSelf())
    {
        // Applied before it is flipped, as with the on key; the two states are separate, so on
        // presses do not disturb the pre sequence.
        SetGlobalPre(mGlobalPreState);
        mGlobalPreState = !mGlobalPreState;
    }
}

void cStripMatrixChannel::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    using namespace StripMatrixChannelDetail;
    // The listeners follow the rotary even when the test below ends the move without setting a
    // balance.
    UpdateListenersPanRotary(from, value);
    const eChannelStripType t = GetSelectedMixType();
    // The range test relies on the enum keeping the group to aux types in one run. GetPanValue
    // makes the same test, and the two must agree, or a strip would show a balance it cannot set.
    if ((t >= MONO_GROUP_CHANNEL && t <= STEREO_AUX_CHANNEL) || !IsStereo())
        return;
    SetOutputBalance(value);
    UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
    DisplayPanValueText(from, value);
}

bool cStripMatrixChannel::GetPanValue(UWORD &pan) const
{
    const eChannelStripType t = GetSelectedMixType();
    // `pan` stays unwritten when this returns false.
    if ((t >= MONO_GROUP_CHANNEL && t <= STEREO_AUX_CHANNEL) || !IsStereo())
        return false;
    pan = GetOutputBalance();
    return true;
}

// The text comes from the matrix's own main gain, whichever mix is selected.
void cStripMatrixChannel::UpdateFaderGainString() { SetLevelText(GetMainGain()); }

void cStripMatrixChannel::ShowTypeIndication(cChannelListener *listener, bool)
{
    const eChannelStripType t = GetSelectedMixType();
    if (t == DCA_CHANNEL || t == MONO_WEDGE_CHANNEL || t == STEREO_IEM_CHANNEL)
        return; // shown as every mix shows them
    if (!IsKnownSelection(t))
    {
        ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    sMixIndication indication;
    // Both keys act only while this matrix is the selected mix, so the assign and pre modes share
    // one value: 1 for itself, 2 for any other selection that gets this far.
    indication.mAssignMode = IsSelf() ? 1 : 2;
    indication.mPrePostMode = indication.mAssignMode;
    ShowIndication(listener, indication);
}
