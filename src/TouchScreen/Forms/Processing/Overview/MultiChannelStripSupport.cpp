/*
 * Gives the overview strips stateless helpers: naming net objects and drivers, looking up the
 * surface, the rack and the gangs, and building the link lists for the EQ graphs. State such as
 * the held strip index, widget or mix mode belongs to the caller and comes in by reference. The
 * graph functions return link records and queue none of them, so the caller passes the result on,
 * for instance to cMultiChannelStripLinks. Lookups that find nothing give a neutral value such as
 * an empty prefix, 0 or -1.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripSupport.h"

#include "JTNet/Core/Trace.h"

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"

#include <utility>

// With prefix "A", word "B" and index 3 the name is "AB 3"; the word follows the prefix directly,
// so a space wanted there has to be part of one of them.
QString MultiChannelStripSupport::StripObjectName(const char *prefix, const char *word, int stripIndex)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(word) + QStringLiteral(" %1").arg(stripIndex);
}

void MultiChannelStripSupport::NameDriver(QObject *driver, const QString &name)
{
    // The four driver classes are tried in turn because the QML passes plain QObjects. A null
    // pointer or another class fails all the casts and is left unnamed.
    if (auto *control = qobject_cast<cQtSignalSlotContinuousControllerDriver *>(driver))
        control->setNetObjectName(name);
    else if (auto *button = qobject_cast<cQtSignalSlotSwitchDriver *>(driver))
        button->setNetObjectName(name, true);
    else if (auto *meter = qobject_cast<cQtSignalSlotMeterDriver *>(driver))
        meter->setNetObjectName(name);
    else if (auto *graph = qobject_cast<cPEQQmlDriverWrapper *>(driver))
        graph->setNetObjectName(name);
}

bool MultiChannelStripSupport::TakeFirstStripIndex(int &held, int index)
{
    // With held at -1, index 4 is taken and gives true; a second 4 gives false; a later 6 is
    // traced, gives false and leaves held at 4.
    if (index == -1 || index == held)
        return false;
    if (held != -1)
    {
        ERR_TRACE("Strip index should not be changed");
        return false;
    }
    held = index;
    return true;
}

std::string MultiChannelStripSupport::SurfacePrefix()
{
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetNamePrefix() : std::string();
}

bool MultiChannelStripSupport::TakeWidget(QPointer<cMultiChannelWidget> &held, QObject *widget)
{
    auto *multiChannel = qobject_cast<cMultiChannelWidget *>(widget);
    // The cast comes first, so an object of another class counts as null here. A QPointer also
    // reads null once its widget is destroyed, so passing null after that reports no change.
    if (multiChannel == held)
        return false;
    held = multiChannel;
    return true;
}

bool MultiChannelStripSupport::BankSwitcherPan(const cMultiChannelWidget &widget, int stripIndex, std::string &object,
                                               UWORD &parameter)
{
    // The bank is checked before it indexes BANK_SWITCHERS. On false both output arguments keep
    // their old values, so the caller must look at the result before using them.
    const int bank = int(widget.GetCurrentBank());
    if (bank < 0 || bank >= BankSwitcherProtocol::NUMBER_OF_BANKS)
    {
        ERR_TRACE("Unknown bank");
        return false;
    }
    object = SurfacePrefix() + BankSwitcherProtocol::BANK_SWITCHERS[bank];
    // The pan parameters of a bank are consecutive: strip 0 gets the first one and strip 5 the one
    // five places on. stripIndex is added as given, so its range is the caller's to keep.
    parameter = UWORD(BankSwitcherProtocol::BANK_PARAM_FIRST_STRIP_PAN + stripIndex);
    return true;
}

int MultiChannelStripSupport::MainMixMode()
{
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? int(rack->GetMixerConfiguration().mMainMixMode) : 0;
}

int MultiChannelStripSupport::IntegerValue(const QObject *driver)
{
    const auto *button = qobject_cast<const cQtSignalSlotSwitchDriver *>(driver);
    return button != nullptr ? button->GetIntegerValue() : -1;
}

int MultiChannelStripSupport::GangNumber(const cChannel *channel)
{
    const auto *gangs = qobject_cast<const cGangingManager *>(
        cUIManagerHolder::Instance()->GetHeldObject(cUIManagerHolder::HELD_GANGING_MANAGER));
    // Both pointers are tested before the channel's key is read, so a blank strip simply reports
    // no gang.
    if (channel == nullptr || gangs == nullptr)
        return 0;
    return int(gangs->GetGangNumberForChannel(channel->GetChannelStripKey()));
}

bool MultiChannelStripSupport::ConcernsMode(int before, int after, int mode)
{
    // Going from 5 to 6 concerns both modes, from 0 to 5 only mode 5, and from 5 to 5 neither, so
    // FollowMainMixMode emits nothing when the mode is reread unchanged.
    return before != after && (before == mode || after == mode);
}

namespace MultiChannelStripSupportDetail
{
// One graph parameter of a band; bypass, frequency, width and gain can be
// dragged on other screens, so they go both ways.
void AddGraphLink(std::vector<cMultiChannelStripLinks::sLink> &links, const char *source, UWORD sourceParameter,
                  const cPEQNetObject &graph, cPEQNetObject::eBlock block, UBYTE band)
{
    const bool bothWays = block != cPEQNetObject::FREQ_RANGE_BLOCK && block != cPEQNetObject::TYPE_BLOCK;
    // The initialiser fills sLink by position, so the order here must match the order of the
    // fields in that struct.
    links.push_back({source, sourceParameter, graph.GetName(), graph.ParameterOf(block, band),
                     MultiChannelStripProtocol::CONTROL_SYNC, bothWays});
}

bool Named(const char *name)
{
    return name != nullptr && name[0] != '\0';
}
} // namespace MultiChannelStripSupportDetail

std::vector<cMultiChannelStripLinks::sLink> MultiChannelStripSupport::FiltersGraphLinks(cChannel &channel,
                                                                                         cPEQNetObject &graph)
{
    namespace P = MultiChannelStripProtocol;
    namespace HPF = HighPassFilterProtocol;
    using MultiChannelStripSupportDetail::AddGraphLink;
    using MultiChannelStripSupportDetail::Named;
    std::vector<cMultiChannelStripLinks::sLink> links;
    const char *highPass = channel.GetHPFIntermediateName();
    const char *lowPass = channel.GetLPFIntermediateName();
    // Checked before the graph is touched: with fewer than two bands or an unnamed filter the
    // graph keeps its settings and the list is empty, which Create does not record as a group.
    if (graph.GetNumberOfBands() < 2 || !Named(highPass) || !Named(lowPass))
        return links;
    // Only the defaults: every source parameter is 0, so nothing is queued.
    graph.LinkBand(0, highPass, 0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0);
    // These defaults act on the graph during this call, while the links below are only returned.
    // Calling this again for links already in place would therefore overwrite what the graph has
    // received.
    graph.LinkBand(1, lowPass, 0, 0, 0, 0, 0, 0, 0, false, P::LPF_GRAPH_MINIMUM, P::LPF_GRAPH_MAXIMUM, 0, 0, 0,
                   P::LPF_GRAPH_TYPE);
    // Band 0 of the graph is the high pass, band 1 the low pass. The high pass has three links and
    // the low pass two, as its type was set as a default above.
    AddGraphLink(links, highPass, HPF::P_BYPASS, graph, cPEQNetObject::BYPASS_BLOCK, 0);
    AddGraphLink(links, highPass, HPF::P_FREQUENCY, graph, cPEQNetObject::FREQ_BLOCK, 0);
    AddGraphLink(links, highPass, HPF::P_TYPE, graph, cPEQNetObject::TYPE_BLOCK, 0);
    // The low pass is a one-band member of the parametric EQ family.
    namespace EQ = ParametricEQProtocol;
    AddGraphLink(links, lowPass, EQ::P_BYPASS, graph, cPEQNetObject::BYPASS_BLOCK, 1);
    // The source is band 0 of a one-band EQ, while the destination is band 1 of the graph, so the
    // two band numbers differ on purpose.
    AddGraphLink(links, lowPass, EQ::IntermediateBandParameter(EQ::FIELD_FREQUENCY, 1, 0), graph,
                 cPEQNetObject::FREQ_BLOCK, 1);
    return links;
}

std::vector<cMultiChannelStripLinks::sLink> MultiChannelStripSupport::PEQGraphLinks(cChannel &channel,
                                                                                     const cPEQNetObject &graph)
{
    return PEQGraphLinks(channel.GetPEQIntermediateName(), channel.GetNumberOfParamEQBands(), graph);
}

std::vector<cMultiChannelStripLinks::sLink> MultiChannelStripSupport::PEQGraphLinks(const char *eq, UBYTE bands,
                                                                                     const cPEQNetObject &graph)
{
    namespace P = MultiChannelStripProtocol;
    using MultiChannelStripSupportDetail::AddGraphLink;
    std::vector<cMultiChannelStripLinks::sLink> links;
    if (!MultiChannelStripSupportDetail::Named(eq))
        return links;
    namespace EQ = ParametricEQProtocol;
    // The bypass of the whole EQ is one parameter outside the bands, so it is linked once, ahead
    // of the loop.
    links.push_back({eq, EQ::P_BYPASS, graph.GetName(), cPEQNetObject::M_FULLY_BYPASSED, P::CONTROL_SYNC, true});
    const std::pair<EQ::eBandField, cPEQNetObject::eBlock> fields[] = {
        {EQ::FIELD_BYPASS, cPEQNetObject::BYPASS_BLOCK}, {EQ::FIELD_RANGE, cPEQNetObject::FREQ_RANGE_BLOCK},
        {EQ::FIELD_FREQUENCY, cPEQNetObject::FREQ_BLOCK}, {EQ::FIELD_WIDTH, cPEQNetObject::WIDTH_BLOCK},
        {EQ::FIELD_GAIN, cPEQNetObject::GAIN_BLOCK},      {EQ::FIELD_TYPE, cPEQNetObject::TYPE_BLOCK}};
    // The smaller band count wins: an EQ of 4 bands on a graph of 6 gives 4 x 6 band links plus
    // the bypass, 25 in all. The parameter lookup is still given the EQ's own count, not the
    // smaller one, because it addresses the source.
    for (UBYTE band = 0; band < bands && band < graph.GetNumberOfBands(); ++band)
        for (const auto &[field, block] : fields)
            AddGraphLink(links, eq, EQ::IntermediateBandParameter(field, bands, band), graph, block, band);
    return links;
}
