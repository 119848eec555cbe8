// How the processing pages reach the units' objects: the name prefixes of
// the rack and the surface whose objects they link to ("" for this
// process's own), whether the surface is a compact one, and the links
// themselves. A page's links are synced and optional: an object the
// program does not have (a unit without it, or no unit yet) drops the link
// instead of holding up every later link. GUI thread; each takes the
// dispatch lock itself.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cNetObject;

namespace ProcessingLinks
{
std::string RackPrefix();
std::string SurfacePrefix();
// Whether the discovered surface is one of the compact models; false while
// none is known.
bool SurfaceIsCompact();
// An object's registered name; empty for none, or for an object whose name
// was taken by another (which the registry has traced).
std::string NameOf(const cNetObject *object);
// Queues a link from the source's parameter to the destination's, and back
// when `bidirectional`; synced unless told otherwise; with `remove`, the
// removal of that link. A link with an empty name at either end is not
// queued.
void Queue(const std::string &source, UWORD sourceParameter, const std::string &destination,
           UWORD destinationParameter, bool bidirectional, bool sync = true, bool remove = false);
// Queues the links between the channel selector's twelve-band EQ and a
// twelve-band graph's driver, as every page showing that graph has them.
void QueueTwelveBandGraph(const std::string &selector, const std::string &graph);
// Queues the links between the channel selector's high- and low-pass
// filters and a graph's two filter drivers: in, frequency and (high-pass)
// type; the frequencies back too when `frequencyBothWays`.
void QueueFilterGraphs(const std::string &selector, const std::string &hpf, const std::string &lpf,
                       bool frequencyBothWays);
// Queues the links between the channel selector's four-band PEQ and a
// four-band graph's driver, band by band, then the PEQ in; the outer
// bands' types back too when `bandTypesBothWays`.
void QueueFourBandGraph(const std::string &selector, const std::string &graph, bool bandTypesBothWays);
} // namespace ProcessingLinks
