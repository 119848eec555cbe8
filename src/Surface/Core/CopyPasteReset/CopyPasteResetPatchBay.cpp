#include "Surface/Core/CopyPasteReset/CopyPasteResetPatchBay.h"

#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"

namespace CopyPasteResetPatchBayDetail
{
// The surface's option slots 4 and 5 begin at these surface source numbers.
constexpr UWORD SURFACE_SLOT_4_FIRST = 44;
constexpr UWORD SURFACE_SLOT_5_FIRST = 172;
constexpr int RACK_SLOTS = 3;
constexpr int SOCKETS_PER_SLOT = 128;
} // namespace CopyPasteResetPatchBayDetail

void CopyPasteResetPatchBay::SetSources(sCopyPasteResetSources &sources, const tMirrorQuery &mirror)
{
    using namespace CopyPasteResetPatchBayDetail;
    sources.mActiveInputSource = [mirror](UBYTE input) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        return patch != nullptr ? patch->GetActiveInputChannelSource(input) : NO_AUDIO_SOURCE;
    };
    sources.mMixExternalSource = [mirror](UBYTE mix) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        return patch != nullptr ? patch->GetExternalAudioSourceFromMixNumber(mix) : NO_AUDIO_SOURCE;
    };
    // Only inputs have an insert B; a mix is answered without asking, so
    // the question of a mix's dynamics targets leaves no trace.
    sources.mInsertSource = [mirror](const sChannelStripKey &key, bool insertB) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        if (patch == nullptr || (insertB && key.mChannelStripType != INPUT_CHANNEL))
            return NO_AUDIO_SOURCE;
        return insertB ? patch->GetChannelInsertBSource(key) : patch->GetChannelInsertASource(key);
    };
    sources.mSurfaceAnalogueInputCard = [mirror](const sAudioSource &source) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        return patch != nullptr && patch->HasGotSurfaceMicPre(source);
    };
    sources.mRackAnalogueInputCard = [mirror](const sAudioSource &source) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        return patch != nullptr && patch->HasAudioSourceGotMicPre(source);
    };
    sources.mSocketHasPreamp = [mirror](int slot, int socket) {
        const cChannelMapperDiscovery *patch = mirror ? mirror() : nullptr;
        if (patch == nullptr || socket < 0 || socket >= SOCKETS_PER_SLOT)
            return false;
        // The rack slot's preamp is the slot's own analogue input, even
        // while this surface is linked through that slot.
        if (slot >= 1 && slot <= RACK_SLOTS)
            return patch->HasRackSlotSocketGotMicPre(slot, socket);
        if (slot == 4 || slot == 5)
            return patch->HasGotSurfaceMicPre(
                {SOURCE_ZORVANE_INPUT, UWORD((slot == 4 ? SURFACE_SLOT_4_FIRST : SURFACE_SLOT_5_FIRST) + socket), 0});
        return false;
    };
}
