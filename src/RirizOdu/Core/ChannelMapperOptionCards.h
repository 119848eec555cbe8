// The patch bay's view of the rack's option cards, over the rack's port
// manager: a slot holds a Zorvane card when its card id is the Zorvane or
// the Ostrena card's, and an output that starts or stops carrying a preamp
// is told to that slot's card, which passes it to its gain-sharing object.
//
// Dispatch thread.
#pragma once

#include "RirizOdu/Core/ChannelMapperSeams.h"

class cPortBPlusManager;

class cRackChannelMapperOptionCards : public cChannelMapperOptionCards
{
public:
    explicit cRackChannelMapperOptionCards(const cPortBPlusManager &cards) : mCards(cards) {}

    bool IsZorvaneCard(UBYTE slot) const override;
    void OutputHasMicPre(UBYTE slot, UBYTE output, bool hasMicPre) override;

private:
    const cPortBPlusManager &mCards;
};
