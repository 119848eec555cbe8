// The preamps of a remote I/O expander connected to the surface, on its
// own expander link (32 inputs) or on the link card of option slot 4 or 5
// (128 each). Settings go to the link driver, the input being the link
// port; where the expander's card trims digitally, the table's trim goes to
// the surface patch bay (none for a deluxe preamp). Not a board-link driver
// of its own. An input out of range is traced "Invalid Port Number %d".
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "QVTCommon/StrondAnalogueInputDriverBase.h"

class cSurfaceChannelMapper;

class cSurfaceStrondAnalogueInputDriver : public cStrondAnalogueInputDriverBase
{
public:
    cSurfaceStrondAnalogueInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                      cSurfaceChannelMapper *mapper, const char *nameFormat, UWORD count,
                                      bool portBLink, UBYTE slotIndex);

private:
    UWORD Channel(UWORD input) const { return UWORD((input + 128 * mSlotIndex) % 256); }
    void HandTrimToPatchBay(UWORD input, GAIN trim) override;

    cSurfaceChannelMapper *mChannelMapper;
    bool mPortBLink;
    UBYTE mSlotIndex;
};
