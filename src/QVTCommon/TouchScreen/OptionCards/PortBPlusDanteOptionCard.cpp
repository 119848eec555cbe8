#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"

cPortBPlusDanteOptionCard::cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port,
                                                     const char *name)
    : cOptionCard(type, cardId, name), mPort(port)
{
}
