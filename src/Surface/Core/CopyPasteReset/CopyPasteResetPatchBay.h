// Where the copy/paste/reset helpers learn the patching and the remote-I/O
// facts on the surface: the surface's mirror of the rack's patch bay,
// "Channel Mapper Discovery". A channel's source, its insert returns and
// whether a remote or option-card socket carries a preamp are the mirror's
// answers, so the helpers judge a source exactly as the strips do.
//
// Message-dispatch thread only (the mirror's tables change there).
#pragma once

#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"

#include <functional>

class cChannelMapperDiscovery;

namespace CopyPasteResetPatchBay
{
// The mirror as it is now; null while there is none (every answer is then
// that of a channel with no source).
using tMirrorQuery = std::function<const cChannelMapperDiscovery *()>;

// Fills the patch and remote-I/O members of `sources` from the mirror;
// the rest of `sources` is left as it is.
void SetSources(sCopyPasteResetSources &sources, const tMirrorQuery &mirror);
} // namespace CopyPasteResetPatchBay
