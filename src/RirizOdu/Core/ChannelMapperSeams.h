// What the patch bay asks of rack objects it does not own. Each is optional:
// the owner of the real object hands it to the mapper once it exists and
// takes it back before it goes; a mapper without one skips those calls.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// The channel selector manager: moves the surface's preamp controls to the
// socket that feeds a channel (remove the old links first, then make the new).
class cChannelMapperPreampLinks
{
public:
    virtual ~cChannelMapperPreampLinks() = default;
    virtual void LinkInputMicPre(UBYTE channel, bool remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, bool remove) = 0;
};

// The audio core's channels: whether their inserts are in use, and whether
// the insert is served inside the rack (FX or dynamics unit).
class cChannelMapperInsertTargets
{
public:
    virtual ~cChannelMapperInsertTargets() = default;
    virtual void AssignInputInsert1(UBYTE channel, bool assigned, bool internal) = 0;
    virtual void AssignInputInsert2(UBYTE channel, bool assigned, bool internal) = 0;
    virtual void AssignMixInsert(UBYTE mix, bool assigned, bool internal) = 0;
    // An FX unit's return became, or stopped being, a channel's insert.
    virtual void FXIsInserted(UBYTE fx, bool inserted)
    {
        (void)fx;
        (void)inserted;
    }
    // Whether an FX unit's return reaches the mixes by the FX return mixer
    // (short) rather than only through the patch bay, and whether its input
    // comes straight from its FX send (short send).
    virtual void FXHasShortReturn(UBYTE fx, bool shortReturn)
    {
        (void)fx;
        (void)shortReturn;
    }
    virtual void FXHasShortSend(UBYTE fx, bool shortSend)
    {
        (void)fx;
        (void)shortSend;
    }
};

// The option cards in the three I/O-module slots: which hold a Zorvane
// card, and telling such a card that an output carries a preamp.
class cChannelMapperOptionCards
{
public:
    virtual ~cChannelMapperOptionCards() = default;
    virtual bool IsZorvaneCard(UBYTE slot) const = 0;
    virtual void OutputHasMicPre(UBYTE slot, UBYTE output, bool hasMicPre) = 0;
};
