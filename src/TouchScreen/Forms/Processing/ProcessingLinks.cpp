/*
 * Turns requests from the processing pages into parameter links between named objects, with the
 * channel selector as the source in the graph helpers. The prefix helpers and NameOf supply the
 * text for object names, and Queue is the one place that hands a link to the link request layer.
 * The three graph helpers are fixed tables of Queue calls, pairing selector parameters with the
 * matching graph driver parameters. They use Queue's defaults, so they add synced links and cannot
 * remove them.
 */
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/UnitTypes.h"

namespace ProcessingLinks
{
std::string RackPrefix()
{
    return cDiscovery::NamePrefix();
}

std::string SurfacePrefix()
{
    return cSurfaceDiscovery::NamePrefix();
}

bool SurfaceIsCompact()
{
    // Held until return, so the surface object is looked up and its type read under one lock.
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const int type = surface != nullptr ? int(surface->GetUnitType()) : UNIT_TYPE_UNKNOWN;
    // A range test on the enum's numeric values: a unit type added between these two counts as
    // compact, and the unknown type must stay outside the range.
    return type >= UNIT_TYPE_L1800 && type <= UNIT_TYPE_L3800;
}

std::string NameOf(const cNetObject *object)
{
    const char *name = object != nullptr ? object->GetName() : nullptr;
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one,
    // which Queue then skips.
    return name != nullptr ? std::string(name) : std::string();
}

void Queue(const std::string &source, UWORD sourceParameter, const std::string &destination,
           UWORD destinationParameter, bool bidirectional, bool sync, bool remove)
{
    if (source.empty() || destination.empty())
        return;
    // Taken per link, so a graph helper's batch is not queued under one lock.
    cSyscallPollLocker lock;
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                 bidirectional, remove);
}

// Makes 65 Queue calls: five for each of the twelve bands, then five single ones.
void QueueTwelveBandGraph(const std::string &selector, const std::string &graph)
{
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    // The graph's blocks in the driver's order: gain, frequency, width,
    // type, Q type, bypass, range.
    const UBYTE bands = UBYTE(S::GEQ12_BANDS);
    for (UBYTE b = 0; b < bands; ++b)
    {
        // The second SlopeBand argument picks the block, counted from 0 in the order above, so 6
        // is range. Range goes one way, to the graph.
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY_RANGE), graph, G::SlopeBand(bands, 6, b), false);
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY), graph, G::SlopeBand(bands, 1, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_WIDTH), graph, G::SlopeBand(bands, 2, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_GAIN), graph, G::SlopeBand(bands, 0, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_BYPASS), graph, G::SlopeBand(bands, 5, b), true);
    }
    Queue(selector, S::PARAM_GEQ12_BAND_1_TYPE, graph, G::SlopeBand(bands, 3, 0), false);
    // Just the outer bands have a type link; with 12 bands the last index is 11.
    Queue(selector, S::PARAM_GEQ12_BAND_12_TYPE, graph, G::SlopeBand(bands, 3, UBYTE(bands - 1)), false);
    Queue(selector, S::PARAM_GEQ_LPF_TYPE, graph, G::P_LOW_PASS_SLOPE, false);
    Queue(selector, S::PARAM_GEQ_HPF_TYPE, graph, G::P_HIGH_PASS_SLOPE, false);
    Queue(selector, S::PARAM_GEQ_IN, graph, G::P_BYPASS, true);
}

void QueueFilterGraphs(const std::string &selector, const std::string &hpf, const std::string &lpf,
                       bool frequencyBothWays)
{
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    // Both filter drivers use the same parameter numbers, so the object name alone tells high-pass
    // from low-pass.
    Queue(selector, S::PARAM_HPF_IN, hpf, G::P_FILTER_BYPASS, false);
    Queue(selector, S::PARAM_HPF_FREQUENCY, hpf, G::P_FILTER_FREQUENCY, frequencyBothWays);
    Queue(selector, S::PARAM_HPF_TYPE, hpf, G::P_HPF_TYPE, false);
    Queue(selector, S::PARAM_LPF_IN, lpf, G::P_FILTER_BYPASS, false);
    Queue(selector, S::PARAM_LPF_FREQUENCY, lpf, G::P_FILTER_FREQUENCY, frequencyBothWays);
}

void QueueFourBandGraph(const std::string &selector, const std::string &graph, bool bandTypesBothWays)
{
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    const UBYTE bands = 4;
    for (UBYTE b = 0; b < bands; ++b)
    {
        Queue(selector, S::PEQBand(b, S::PEQ_FREQUENCY_RANGE), graph, G::Range(bands, b), false);
        Queue(selector, S::PEQBand(b, S::PEQ_FREQUENCY), graph, G::Frequency(bands, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_WIDTH), graph, G::Width(bands, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_GAIN), graph, G::Gain(bands, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_BYPASS), graph, G::BandBypass(bands, b), true);
        // Band 1's type is queued before band 2's links; bands 2 and 3 get no type link.
        if (b == 0)
            Queue(selector, S::PARAM_PEQ_BAND_1_TYPE, graph, G::Type(bands, 0), bandTypesBothWays);
    }
    Queue(selector, S::PARAM_PEQ_BAND_4_TYPE, graph, G::Type(bands, bands - 1), bandTypesBothWays);
    Queue(selector, S::PARAM_PEQ_IN, graph, G::P_BYPASS, true);
}
} // namespace ProcessingLinks
