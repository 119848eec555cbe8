// Re-linking the strips fed from a remote I/O location or from one socket of
// an option or I/O port when that source comes or goes: each input strip
// whose active source lies there moves its preamp links, and every mix
// strip (FX sends aside) moves the links of the mixes whose external input
// lies there.
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include "QVTCommon/StrondStatusManager.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/MixStrip.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"

namespace SurfaceChannelsRelinkDetail
{
constexpr int INPUTS = 128;
constexpr int MIXES = 64;
// Where the surface's two option ports start among the surface link's sockets.
constexpr int OPTION_PORT_1_FIRST_SOCKET = 44;
constexpr int OPTION_PORT_2_FIRST_SOCKET = 172;
} // namespace SurfaceChannelsRelinkDetail

bool cSurfaceChannels::IsAudioSourcedFromPortB(UBYTE port, UBYTE socket, const sAudioSource &source)
{
    using namespace SurfaceChannelsRelinkDetail;
    const int index = int(source.mSourceNumber);
    switch (port)
    {
    case 0: return source.mSourceType == SOURCE_IO_MODULE_1_INPUT && index == socket;
    case 1: return source.mSourceType == SOURCE_IO_MODULE_2_INPUT && index == socket;
    case 2: return source.mSourceType == SOURCE_IO_MODULE_3_INPUT && index == socket;
    case 3: return source.mSourceType == SOURCE_ZORVANE_INPUT && index - OPTION_PORT_1_FIRST_SOCKET == socket;
    case 4: return source.mSourceType == SOURCE_ZORVANE_INPUT && index - OPTION_PORT_2_FIRST_SOCKET == socket;
    default: return false;
    }
}

void cSurfaceChannels::RelinkSources(const std::function<bool(const sAudioSource &)> &fed, UBYTE remove)
{
    using namespace SurfaceChannelsRelinkDetail;
    const cChannelMapperDiscovery *patchBay = mServices.mPatchBay;
    // Without the patch-bay mirror no source is known, so nothing is fed.
    if (patchBay == nullptr)
        return;
    const int connection = patchBay->GetFarEndZorvaneId();
    for (int input = 0; input < INPUTS; ++input)
    {
        cStripInputChannel *strip = GetInputStrip(UBYTE(input));
        if (strip != nullptr && fed(patchBay->GetActiveInputChannelSource(UBYTE(input))))
            strip->LinkInputPreAmp(connection, remove);
    }
    for (int mix = 0; mix < MIXES; ++mix)
        if (fed(patchBay->GetExternalAudioSourceFromMixNumber(UBYTE(mix))))
            LinkExternalInput(UBYTE(mix), remove);
}

void cSurfaceChannels::CreateStrondAssignments(int location, UBYTE remove)
{
    RelinkSources(
        [location](const sAudioSource &source) {
            return cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, source);
        },
        remove);
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE port, UBYTE socket, UBYTE remove)
{
    RelinkSources([port, socket](const sAudioSource &source) { return IsAudioSourcedFromPortB(port, socket, source); },
                  remove);
}
