// The surface hands its MIDI strips their store regions, in strip order.
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"

#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

void cStripMIDIController::TakeStores(const cSurfaceChannels &channels, cNonVolatileStorageManager &storage)
{
    for (int strip = 0; strip < cSurfaceChannels::NUMBER_OF_MIDI_STRIPS; ++strip)
        if (auto *midi = dynamic_cast<cStripMIDIController *>(channels.GetChannel(MIDI_STRIP_CHANNEL, UBYTE(strip))))
            midi->TakeStore(storage);
}
