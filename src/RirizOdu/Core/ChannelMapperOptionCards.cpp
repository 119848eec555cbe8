#include "RirizOdu/Core/ChannelMapperOptionCards.h"

#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

bool cRackChannelMapperOptionCards::IsZorvaneCard(UBYTE slot) const
{
    if (slot >= mCards.GetNumberOfSlots())
        return false;
    const UBYTE id = mCards.GetCardID(slot);
    return id == OptionCardProtocol::CARD_ID_ZORVANE || id == OptionCardProtocol::CARD_ID_OSTRENA;
}

void cRackChannelMapperOptionCards::OutputHasMicPre(UBYTE slot, UBYTE output, bool hasMicPre)
{
    if (!IsZorvaneCard(slot))
        return;
    if (auto *card = dynamic_cast<cPortBPlusZorvane *>(mCards.GetCardDriver(slot)))
        card->OutputHasMicPre(output, hasMicPre);
}
