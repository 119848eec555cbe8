// The preamps of the remote I/O boxes on one of the rack's links: its own
// link (64 inputs) or the link behind an option-card port (128). Settings go
// to the link driver by link port; where the box trims digitally, the
// table's trim goes to the patch bay (none for a deluxe preamp, which sets
// its exact gain itself). Not a bus driver of its own.
//
// On the own link inputs 0-31 are link ports 0-31 and inputs 32-63 link
// ports 64-95; on a card port the input is the port. The patch-bay index of
// an input is the input plus 128 x the slot. An input out of range is traced
// "Invalid Input Number %d".
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "QVTCommon/StrondAnalogueInputDriverBase.h"

class cChannelMapper;

class cStageBoxStrondAnalogueInputDriver : public cStrondAnalogueInputDriverBase
{
public:
    cStageBoxStrondAnalogueInputDriver(cStrondDriverBase *link, cNonVolatileStorageManager &storage,
                                       cChannelMapper *mapper, const char *nameFormat, UWORD numberOfInputs,
                                       bool onOptionCardPort, UBYTE slot);

    UBYTE GetStrondPortNumberFromInputNumber(UWORD input) const override;
    UWORD GetPatchBayIndex(UWORD input) const { return UWORD(input + 128 * mSlot); }

private:
    void HandTrimToPatchBay(UWORD input, GAIN trim) override;

    cChannelMapper *mChannelMapper;
    bool mOnOptionCardPort;
    UBYTE mSlot;
};
