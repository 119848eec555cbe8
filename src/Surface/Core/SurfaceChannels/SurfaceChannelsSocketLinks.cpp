// The strips' preamp links that follow a remote I/O box or an option-card
// socket type: before a change they are dropped with the old facts, after
// it made again with the new ones.
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include "QVTCommon/StrondStatusManager.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"

namespace SurfaceChannelsSocketLinksDetail
{
constexpr int NUMBER_OF_INPUTS = 128;
constexpr int NUMBER_OF_MIXES = 64;
// The surface's own I/O ports 4 and 5 carry its sockets 44-171 and 172-299.
constexpr int SURFACE_PORT_FIRST[2] = {44, 172};
} // namespace SurfaceChannelsSocketLinksDetail

template <typename tFed> void cSurfaceChannels::RelinkFedFrom(tFed fed, UBYTE remove)
{
    using namespace SurfaceChannelsSocketLinksDetail;
    const cChannelMapperDiscovery *patchBay = mServices.mPatchBay;
    if (patchBay == nullptr)
        return;
    const int connection = patchBay->GetFarEndZorvaneId();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (GetInputStrip(UBYTE(input)) != nullptr && fed(patchBay->GetActiveInputChannelSource(UBYTE(input))))
            LinkInputPreAmp(UBYTE(input), remove, connection);
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (fed(patchBay->GetExternalAudioSourceFromMixNumber(UBYTE(mix))))
            LinkExternalInput(UBYTE(mix), remove);
}

void cSurfaceChannels::CreateStrondAssignments(int location, UBYTE remove)
{
    const int connection = mServices.mPatchBay != nullptr ? mServices.mPatchBay->GetFarEndZorvaneId() : 0;
    RelinkFedFrom(
        [location, connection](const sAudioSource &source) {
            return cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, source, connection);
        },
        remove);
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE port, UBYTE socket, UBYTE remove)
{
    RelinkFedFrom([port, socket](const sAudioSource &source) { return IsAudioSourcedFromPortB(port, socket, source); },
                  remove);
}

bool cSurfaceChannels::IsAudioSourcedFromPortB(UBYTE port, UBYTE socket, const sAudioSource &source)
{
    using namespace SurfaceChannelsSocketLinksDetail;
    const int kind = int(source.mSourceType);
    const int index = source.mSourceNumber;
    if (port < 3)
        return kind == SOURCE_IO_MODULE_1_INPUT + port && index == socket;
    if (port < 5)
        return kind == SOURCE_ZORVANE_INPUT && index - SURFACE_PORT_FIRST[port - 3] == socket;
    return false;
}
