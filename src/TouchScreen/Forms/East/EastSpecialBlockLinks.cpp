// The east special block's links: its graphs, meters, histogram and
// side-chain source to the rack's intermediates of a locked channel, or to
// the surface's channel selector lite and the metering repeater's selected
// channel meters for a block that follows the selected channel.
#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "JTNet/Core/MeterNet.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/GateGraph.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <cstdio>
#include <initializer_list>

namespace EastSpecialBlockLinksDetail
{
namespace C = CompressorProtocol;
namespace D = DynamicsFormsProtocol;
namespace E = GateExpanderPanelsProtocol;
namespace G = GateProtocol;
namespace M = MeteringProtocol;
namespace P = ParametricEQProtocol;
namespace S = ChannelSelectorProtocol;
using ProcessingLinks::NameOf;

// One link to a part of the block: its parameter, the source's, and
// whether it goes both ways.
struct sRow
{
    // The destination stands first in a row, while ProcessingLinks::Queue takes the source first;
    // Queue below puts them in that order. So {D::P_GATE_GRAPH_TYPE, G::P_TYPE, false} becomes a
    // link from G::P_TYPE to D::P_GATE_GRAPH_TYPE.
    UWORD mDestination;
    UWORD mSource;
    bool mBoth;
};

// Queues one link for each row, in the order of the list, between the same two named objects.
void Queue(const std::string &source, const std::string &destination, std::initializer_list<sRow> rows)
{
    for (const sRow &row : rows)
        ProcessingLinks::Queue(source, row.mSource, destination, row.mDestination, row.mBoth);
}

// The name comes from the dynamics forms, so this block and those forms link to the same object.
std::string Lite()
{
    return cDynamicsFormParts::Selector();
}

// The rack's object of a channel: the rack's prefix, then the name with
// the channel's number from 1.
std::string RackObject(const char *format, const cChannel &channel)
{
    // Channel numbers count from 0, so number 11 is written as 12. The buffer takes 127 characters
    // and the terminator; snprintf cuts a longer name, which would then name another object, so a
    // new format has to fit.
    char name[128];
    std::snprintf(name, sizeof name, format, channel.GetChannelNumber() + 1);
    return ProcessingLinks::RackPrefix() + name;
}

// Anything that is not an input gets the mix's name, so callers first rule out other channels with
// HasCompressorIntermediates.
std::string CompressorIntermediate(const cChannel &channel)
{
    return RackObject(channel.IsInput() ? C::INPUT_INTERMEDIATE_NAME : C::MIX_INTERMEDIATE_NAME, channel);
}

// Makes the same choice as CompressorIntermediate and so has the same precondition, but names the
// separate object that holds the compressor's side-chain source.
std::string CompressorSideChainSelect(const cChannel &channel)
{
    return RackObject(channel.IsInput() ? SideChainSelectProtocol::INPUT_COMPRESSOR_INTERMEDIATE_NAME
                                        : SideChainSelectProtocol::MIX_COMPRESSOR_INTERMEDIATE_NAME,
                      channel);
}

// Inputs and mixes with a compressor have the compressor's intermediates.
bool HasCompressorIntermediates(const cChannel &channel)
{
    // Having a compressor is not enough: a channel that is neither input nor mix would be given
    // the name of a mix's object by the two functions above.
    return channel.HasComp() && (channel.IsInput() || channel.IsMixOutput());
}

// The lite's side-chain source of the selected channel to the select
// object, both ways, as the select object links itself; but optional, so
// that a surface without the lite holds up no later link.
void LinkSourceToLite(const cSideChainSelectQObject &select, UWORD liteParameter)
{
    ProcessingLinks::Queue(Lite(), liteParameter, NameOf(&select), cSideChainSelectQObject::PARAM_SOURCE, true);
}

std::string MeterName(const cMeterWidgetDriverWrapper *wrapper)
{
    // A block may lack a meter, so a null wrapper yields an empty name instead of being
    // dereferenced.
    return wrapper != nullptr ? wrapper->GetObjectName().toStdString() : std::string();
}
} // namespace EastSpecialBlockLinksDetail

// Turns the strip type and number stored in a block into a channel. The result is null if the
// holder, the manager or a valid channel is missing, so callers test it before they link anything.
cChannel *cEastSpecialBlock::LockedChannelOf(const sSoftControlBlock &block)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels == nullptr)
        return nullptr;
    cChannel *channel = channels->GetChannel(eChannelStripType(block.LockedStripType()), block.LockedStripNumber());
    if (channel == nullptr || !channel->IsValid())
        return nullptr;
    // A pair is represented by its left-hand channel, so a lock on either side leads to the same
    // rack objects. If numbers 4 and 5 are paired and the block is locked to 5, the result is 4,
    // which RackObject writes as 5. A right-hand channel with no partner is returned as it is.
    if (!channel->IsLeftHandSide() && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    return channel;
}

cChannel *cEastSpecialBlock::LockedChannel() const
{
    return LockedChannelOf(mControlBlock);
}

// The locked and the following link methods share this call and differ in the repeater parameter
// they pass: one looked up from the channel, or a fixed one for the selected channel.
void cEastSpecialBlock::LinkMeter(cMeterWidgetDriverWrapper *wrapper, UWORD parameter) const
{
    // Parameter 0 is the answer for a meter the channel does not have.
    if (wrapper != nullptr && parameter != 0)
        wrapper->Link(MeteringProtocol::METERING_REPEATER_NAME, parameter, 0);
}

// Moves the histogram from the channel it showed last to the given one; the manager is handed
// both. The block's type picks the gate's data for SOFT_ROTARY_BLOCK_GATE_2 and the compressor's
// for any other type.
void cEastSpecialBlock::ConnectHistogram(cChannel *channel)
{
    if (mHistogram == nullptr)
        return;
    if (cHistogramManager *histograms = cHistogramManager::Instance())
    {
        if (mControlBlock.Type() == SOFT_ROTARY_BLOCK_GATE_2)
            histograms->ConnectGateWidget(mHistogram, mHistogramChannel, channel);
        else
            histograms->ConnectCompWidget(mHistogram, mHistogramChannel, channel);
    }
    // Stored after the calls above because they pass the previous value; set earlier, the old and
    // the new channel would be the same.
    mHistogramChannel = channel;
}

// Links the meters to the metering repeater, and both graphs and the meter's display toggle to the
// gate intermediate of the locked input. Both graphs are linked whatever the gate's type is.
void cEastSpecialBlock::ChannelLockedLinkGate1()
{
    using namespace EastSpecialBlockLinksDetail;
    cChannel *channel = LockedChannel();
    // Only inputs have a gate, and its meters.
    if (channel == nullptr || !channel->IsInput())
        return;
    LinkMeter(mSideChainOutputMeterWrapper, cMeteringUtility::GetParamPoint(channel->GetPostGateSCMeterPoint()));
    LinkMeter(mGainReductionMeterWrapper, cMeteringUtility::GetParamPoint(channel->GetGateGRMeterPoint()));
    const std::string gate = RackObject(G::INTERMEDIATE_NAME, *channel);
    // Type and in/out are only shown by the graph. Depth and threshold go both ways, so a change
    // made on the graph reaches the gate.
    Queue(gate, NameOf(mGateGraph->GetGraph()->GetDriver()),
          {{D::P_GATE_GRAPH_TYPE, G::P_TYPE, false},
           {D::P_GATE_GRAPH_IN, G::P_ENABLE, false},
           {D::P_GATE_GRAPH_DEPTH, G::P_DEPTH, true},
           {D::P_GATE_GRAPH_THRESHOLD, G::P_THRESHOLD, true}});
    // Depth uses the same G::P_DEPTH as the gate graph, so the two graphs work on one value; the
    // expander has an upper and a lower threshold in place of the single one.
    Queue(gate, NameOf(mExpanderGraph->GetDriver()),
          {{E::P_GRAPH_GATE_IN, G::P_ENABLE, false},
           {E::P_GRAPH_DEPTH, G::P_DEPTH, true},
           {E::P_GRAPH_UPPER_THRESHOLD, G::P_UPPER_THRESHOLD, true},
           {E::P_GRAPH_LOWER_THRESHOLD, G::P_LOWER_THRESHOLD, true}});
    // The gate's enable drives the meter's display toggle, one way, as the meter has nothing to
    // send back.
    Queue(gate, MeterName(mGainReductionMeterWrapper), {{cMeterNet::M_METER_DISPLAY_TOGGLE, G::P_ENABLE, false}});
}

// Counterpart of ChannelLockedLinkGate1 for the selected channel. The parameters are fixed ones
// that stand for whichever channel is selected, so there is no channel to look up and no test for
// an input.
void cEastSpecialBlock::FollowSelLinkGate1()
{
    using namespace EastSpecialBlockLinksDetail;
    LinkMeter(mSideChainOutputMeterWrapper, M::P_SELECTED_GATE_SIDE_CHAIN);
    LinkMeter(mGainReductionMeterWrapper, M::P_SELECTED_GATE_GAIN_REDUCTION);
    const std::string lite = Lite();
    // In/out goes both ways here, on this graph and on the expander's, while the locked links only
    // show it.
    Queue(lite, NameOf(mGateGraph->GetGraph()->GetDriver()),
          {{D::P_GATE_GRAPH_TYPE, S::PARAM_GATE_TYPE, false},
           {D::P_GATE_GRAPH_IN, S::PARAM_GATE_IN, true},
           {D::P_GATE_GRAPH_DEPTH, S::PARAM_GATE_DEPTH, true},
           {D::P_GATE_GRAPH_THRESHOLD, S::PARAM_GATE_THRESHOLD, true}});
    Queue(lite, NameOf(mExpanderGraph->GetDriver()),
          {{E::P_GRAPH_GATE_IN, S::PARAM_GATE_IN, true},
           {E::P_GRAPH_DEPTH, S::PARAM_GATE_DEPTH, true},
           {E::P_GRAPH_UPPER_THRESHOLD, S::PARAM_GATE_UPPER_THRESHOLD, true},
           {E::P_GRAPH_LOWER_THRESHOLD, S::PARAM_GATE_LOWER_THRESHOLD, true}});
    Queue(lite, MeterName(mGainReductionMeterWrapper), {{cMeterNet::M_METER_DISPLAY_TOGGLE, S::PARAM_GATE_IN, false}});
}

// Links the output meters as well as the side-chain and gain reduction meters, then the curve. It
// returns before touching a meter or graph if the channel has no compressor intermediate.
void cEastSpecialBlock::ChannelLockedLinkComp1()
{
    using namespace EastSpecialBlockLinksDetail;
    cChannel *channel = LockedChannel();
    if (channel == nullptr || !HasCompressorIntermediates(*channel))
        return;
    LinkMeter(mSideChainOutputMeterWrapper, cMeteringUtility::GetParamPoint(channel->GetPostCompSCMeterPoint()));
    LinkMeter(mGainReductionMeterWrapper, cMeteringUtility::GetParamPoint(channel->GetCompGRMeterPoint()));
    // The right-hand point is derived from this one, so both output meters read the same stage of
    // the channel.
    const sMeterPoint output = channel->GetPostCompMeterPoint();
    LinkMeter(mLeftOutputMeterWrapper, cMeteringUtility::GetParamPoint(output));
    // A mono channel has no right-hand output.
    if (channel->IsStereo())
        LinkMeter(mRightOutputMeterWrapper, cMeteringUtility::GetParamPoint(output.GetRHSMeterPoint()));
    // Set for mono and stereo alike: a block relinked from a mono to a stereo channel gets its
    // right meter back, which hiding alone would not do.
    mRightOutputMeter->setVisible(channel->IsStereo());
    const std::string compressor = CompressorIntermediate(*channel);
    // Unlike the gate's graph, each of these rows goes both ways, type and in/out included. The 76
    // rows are queued whatever the type is, so a change of type needs no new links.
    Queue(compressor, NameOf(mCompressorGraph->GetDriver()),
          {{D::P_COMP_GRAPH_TYPE, C::P_TYPE, true},
           {D::P_COMP_GRAPH_IN, C::P_ENABLE, true},
           {D::P_COMP_GRAPH_GAIN, C::P_MAKEUP, true},
           {D::P_COMP_GRAPH_THRESHOLD, C::P_THRESHOLD, true},
           {D::P_COMP_GRAPH_RATIO, C::P_RATIO, true},
           {D::P_COMP_GRAPH_KNEE, C::P_KNEE, true},
           {D::P_COMP_GRAPH_DEPTH, C::P_DEPTH, true},
           {D::P_COMP_GRAPH_76_RATIO, C::P_AMP76_RATIO, true},
           {D::P_COMP_GRAPH_76_AB, C::P_AB, true},
           {D::P_COMP_GRAPH_76_INPUT, C::P_IN_GAIN, true},
           {D::P_COMP_GRAPH_76_OUTPUT, C::P_OUT_GAIN, true}});
    Queue(compressor, MeterName(mGainReductionMeterWrapper),
          {{cMeterNet::M_METER_DISPLAY_TOGGLE, C::P_ENABLE, false}});
}

void cEastSpecialBlock::FollowSelLinkComp1()
{
    using namespace EastSpecialBlockLinksDetail;
    LinkMeter(mSideChainOutputMeterWrapper, M::P_SELECTED_COMPRESSOR_SIDE_CHAIN);
    LinkMeter(mGainReductionMeterWrapper, M::P_SELECTED_COMPRESSOR_GAIN_REDUCTION);
    LinkMeter(mLeftOutputMeterWrapper, M::P_SELECTED_POST_COMPRESSOR);
    // Left and right are neighbours among the repeater's parameters, so the right one is the left
    // one plus 1.
    LinkMeter(mRightOutputMeterWrapper, UWORD(M::P_SELECTED_POST_COMPRESSOR + 1));
    // The curve as every page showing the selected channel's compressor
    // links it.
    cDynamicsFormParts::LinkCompressorCurve(NameOf(mCompressorGraph->GetDriver()));
    // The shared curve call is given just the graph's driver, so the meter's display toggle is
    // linked separately here.
    Queue(Lite(), MeterName(mGainReductionMeterWrapper),
          {{cMeterNet::M_METER_DISPLAY_TOGGLE, S::PARAM_COMPRESSOR_IN, false}});
}

// Links the histogram, the side-chain filter graph and the side-chain source of a locked input.
// ConnectHistogram picks gate data by the block's type, so the block has to be a
// SOFT_ROTARY_BLOCK_GATE_2 when this runs.
void cEastSpecialBlock::ChannelLockedLinkGate2()
{
    using namespace EastSpecialBlockLinksDetail;
    cChannel *channel = LockedChannel();
    if (channel == nullptr || !channel->IsInput())
        return;
    ConnectHistogram(channel);
    // The last argument of SideChainBandParameter is the band: 0 feeds the high-pass fields and 1
    // the low-pass fields. The two band frequencies alone go both ways; the other rows are for
    // display.
    Queue(RackObject(P::GATE_SIDE_CHAIN_INTERMEDIATE_NAME, *channel), NameOf(mSideChainGraph->GetDriver()),
          {{D::P_SCF_GRAPH_IN, P::SC_P_BYPASS, false},
           {D::P_SCF_GRAPH_BAND_PASS, P::SC_P_BAND_PASS, false},
           {D::P_SCF_GRAPH_BAND_PASS_FREQUENCY, P::SC_P_BAND_PASS_FREQUENCY, false},
           {D::P_SCF_GRAPH_HPF_FREQUENCY, P::SideChainBandParameter(P::FIELD_FREQUENCY, 2, 0), true},
           {D::P_SCF_GRAPH_LPF_FREQUENCY, P::SideChainBandParameter(P::FIELD_FREQUENCY, 2, 1), true},
           {D::P_SCF_GRAPH_HPF_TYPE, P::SideChainBandParameter(P::FIELD_TYPE, 2, 0), false},
           {D::P_SCF_GRAPH_LPF_TYPE, P::SideChainBandParameter(P::FIELD_TYPE, 2, 1), false}});
    // The source has an object of its own in the rack, apart from the filter's. This link runs one
    // way, from the rack to the select object.
    Queue(RackObject(SideChainSelectProtocol::GATE_INTERMEDIATE_NAME, *channel), NameOf(mSideChainSelect.get()),
          {{cSideChainSelectQObject::PARAM_SOURCE, SideChainSelectProtocol::P_SOURCE, false}});
}

// Links the filter graph and the source only. The histogram is attached to a channel object and
// not by a queued link, so it is not handled here.
void cEastSpecialBlock::FollowSelLinkGate2()
{
    using namespace EastSpecialBlockLinksDetail;
    // The low-pass parameters are found by adding 1 to the high-pass ones, so each pair has to
    // stay adjacent in the selector protocol. The filter types go both ways here, unlike in the
    // locked links.
    Queue(Lite(), NameOf(mSideChainGraph->GetDriver()),
          {{D::P_SCF_GRAPH_IN, S::PARAM_GATE_FILTER_BYPASS, false},
           {D::P_SCF_GRAPH_BAND_PASS, S::PARAM_GATE_FILTER_BAND_PASS, false},
           {D::P_SCF_GRAPH_BAND_PASS_FREQUENCY, S::PARAM_GATE_FILTER_BAND_PASS_FREQUENCY, false},
           {D::P_SCF_GRAPH_HPF_FREQUENCY, S::PARAM_GATE_FILTER_FREQUENCY, true},
           {D::P_SCF_GRAPH_LPF_FREQUENCY, UWORD(S::PARAM_GATE_FILTER_FREQUENCY + 1), true},
           {D::P_SCF_GRAPH_HPF_TYPE, S::PARAM_GATE_FILTER_TYPE, true},
           {D::P_SCF_GRAPH_LPF_TYPE, UWORD(S::PARAM_GATE_FILTER_TYPE + 1), true}});
    LinkSourceToLite(*mSideChainSelect, S::PARAM_GATE_SIDE_CHAIN);
}

// Does for a compressor what ChannelLockedLinkGate2 does for a gate, but accepts mixes as well as
// inputs.
void cEastSpecialBlock::ChannelLockedLinkComp2()
{
    using namespace EastSpecialBlockLinksDetail;
    cChannel *channel = LockedChannel();
    if (channel == nullptr || !HasCompressorIntermediates(*channel))
        return;
    ConnectHistogram(channel);
    // The compressor keeps its side-chain filter in its own intermediate, where the gate has a
    // separate object for it. Band 0 is again the high-pass and band 1 the low-pass.
    Queue(CompressorIntermediate(*channel), NameOf(mSideChainGraph->GetDriver()),
          {{D::P_SCF_GRAPH_IN, C::P_SC_BYPASSED, true},
           {D::P_SCF_GRAPH_BAND_PASS, C::P_SC_BAND_PASS, false},
           {D::P_SCF_GRAPH_BAND_PASS_FREQUENCY, C::P_SC_BAND_PASS_FREQ, false},
           {D::P_SCF_GRAPH_HPF_FREQUENCY, C::SideChainBand(C::P_SC_BAND_FREQ, 0), true},
           {D::P_SCF_GRAPH_LPF_FREQUENCY, C::SideChainBand(C::P_SC_BAND_FREQ, 1), true},
           {D::P_SCF_GRAPH_HPF_TYPE, C::SideChainBand(C::P_SC_BAND_TYPE, 0), false},
           {D::P_SCF_GRAPH_LPF_TYPE, C::SideChainBand(C::P_SC_BAND_TYPE, 1), false}});
    // The source is not in the compressor's intermediate, so a second rack object is named for it.
    Queue(CompressorSideChainSelect(*channel), NameOf(mSideChainSelect.get()),
          {{cSideChainSelectQObject::PARAM_SOURCE, SideChainSelectProtocol::P_SOURCE, false}});
}

// The shared helper takes the graph itself and the lite's parameters for bypass, frequency and
// type; the source is left to be linked here.
void cEastSpecialBlock::FollowSelLinkComp2()
{
    namespace S = ChannelSelectorProtocol;
    // The filter as every page showing the selected channel's compressor
    // links it.
    OverviewPanelParts::LinkSideChain(mSideChainGraph, S::PARAM_COMPRESSOR_SC_BYPASS, S::PARAM_COMPRESSOR_SC_FREQUENCY,
                                      S::PARAM_COMPRESSOR_SC_TYPE);
    EastSpecialBlockLinksDetail::LinkSourceToLite(*mSideChainSelect, S::PARAM_COMPRESSOR_SIDE_CHAIN);
}
