/*
 * Adapts the shared strip to mix outputs by giving the base class a static description of the kind
 * and overriding what differs. The first real strip index names the drivers and puts the links up,
 * while a new channel makes the strip follow its receive point and the channel itself. The pan
 * kind comes from two strip types, the strip's own channel and the current mix, and is worked out
 * again by UpdatePanVisibility. A strip whose channel is not eligible shows no pan.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"

#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace MultiChannelMixOutputStripBackEndDetail
{
using P = cMultiChannelMixOutputStripBackEnd::ePanType;
// Pan shown by a group strip, by the current mix's strip type 0 to 12.
constexpr P GROUP_PAN_BY_MIX[] = {P::MainPan, P::MainPan,  P::MainPan, P::MainPan, P::NoPan,
                                  P::AuxPan,  P::NoPan,    P::FXPan,   P::MainPan, P::NoPan,
                                  P::NoPan,   P::StereoMatrixPan, P::MainPan};
// Pan shown by a stereo aux strip, by the current mix's strip type 1 to 12.
constexpr P STEREO_AUX_PAN_BY_MIX[] = {P::InputPan, P::GroupPan, P::GroupPan, P::AuxPan, P::AuxPan, P::AuxPan,
                                       P::AuxPan,   P::AuxPan,   P::AuxPan,   P::NoPan,  P::StereoMatrixPan,
                                       P::FXReturnPan};

// Both tables are indexed by the mix's type, so their order is part of the logic, and each index
// is range-checked first. A group under mix type 5 gets AuxPan, and under type 13 NoPan.
P PanFor(const cChannel &own, int mix)
{
    switch (int(own.GetStripType()))
    {
    case 2:
    case 3: return mix >= 0 && mix <= 12 ? GROUP_PAN_BY_MIX[mix] : P::NoPan;
    // The table starts at type 1, hence the minus one: mix type 2 reads entry 1, GroupPan. Outside
    // 1 to 12 the answer is AuxPan, not NoPan as for groups.
    case 5: return mix >= 1 && mix <= 12 ? STEREO_AUX_PAN_BY_MIX[mix - 1] : P::AuxPan;
    case 8:
        // Stereo matters for this type alone. Under mix type 1 a stereo strip shows MainPan and a
        // mono one NoPan, while type 11 gives both StereoMatrixPan.
        if (own.IsStereo())
            return mix == 11 ? P::StereoMatrixPan : mix == 10 ? P::NoPan : P::MainPan;
        return mix == 11 ? P::StereoMatrixPan : P::NoPan;
    case 4: return mix == 11 ? P::StereoMatrixPan : P::NoPan;
    case 11: return mix >= 2 && mix <= 5 ? P::NoPan : P::StereoMatrixPan;
    default: return P::NoPan;
    }
}
} // namespace MultiChannelMixOutputStripBackEndDetail

const cMultiChannelMixOutputStripBackEnd::sKind &cMultiChannelMixOutputStripBackEnd::Kind()
{
    namespace M = MixMixerProtocol;
    // Built on the first call and then shared by the strips of this kind, so the returned
    // reference stays valid for as long as they live.
    static const sKind kind{MultiChannelStripProtocol::MIX_OUTPUT_PREFIX,
                            NUMBER_OF_GROUPS,
                            &cChannel::GetPostDigitalAttenMeterPoint,
                            {M::LCR_MODE, M::DIVERGENCE, M::IMAGE_CONTROL_1, M::IMAGE_CONTROL_2, M::LFE_SEND, M::NON_LFE_LEVEL},
                            Qt::DirectConnection};
    return kind;
}

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject *parent)
    : cMultiChannelProcessingStripBackEnd(Kind(), parent)
{
    // The call reaches this class's override because the base part is already built. From the base
    // constructor it would not.
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd() = default;

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    // Naming and linking hang on the step away from -1. Going from -1 to 3 does both, while going
    // from 3 to 5 just stores 5 and reports it.
    const bool first = mStripIndex == -1;
    mStripIndex = index;
    if (first && index != -1)
    {
        NameDrivers();
        if (mPEQGraph)
            mPEQGraph->setNetObjectName(GraphName(GROUP_EQ));
        CreateRemoveAllAssignments(false);
    }
    emit stripIndexChanged();
}

void cMultiChannelMixOutputStripBackEnd::EmitOwnDriverChanged(eDriver which)
{
    if (which == D_SURROUND_X)
        emit mixToMainPanXDriverChanged();
    else if (which == D_SURROUND_Y)
        emit mixToMainPanYDriverChanged();
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel *channel)
{
    if (!ReplaceChannel(channel))
        return;
    emit mixOutputChannelChanged();
    FollowReceivePoint();
    FollowChannel();
    // No wait for the link builder: it keeps queue order, so the removals
    // above still go before the new links, and a far end that never answers
    // must not freeze the screen.
}

bool cMultiChannelMixOutputStripBackEnd::IsEligibleChannel() const
{
    // The null test comes first and guards the calls after it. FX sends and returns are left out
    // even where they count as mix outputs.
    return mChannel != nullptr && mChannel->IsMixOutput() && !mChannel->IsFXSend() && !mChannel->IsFXReturn() &&
           mChannel->IsVisible();
}

bool cMultiChannelMixOutputStripBackEnd::FollowsDevice() const
{
    return IsEligibleChannel() && mChannel->HasChannelTypeGotPreamp();
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel *mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    if (mix != nullptr && IsEligibleChannel())
        type = MultiChannelMixOutputStripBackEndDetail::PanFor(*mChannel, int(mix->GetStripType()));
    SetFlag(mPanType, type, &cMultiChannelMixOutputStripBackEnd::panTypeChanged);
}

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    // True takes links down and false puts them up, so the order matters: reversed, the strip
    // would end without links.
    CreateRemoveAllAssignments(true);
    CreateRemoveAllAssignments(false);
    cMultiChannelProcessingStripBackEnd::MixerConfigurationChanged();
}
