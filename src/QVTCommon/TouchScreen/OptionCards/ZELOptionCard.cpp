#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"

cZELOptionCard::cZELOptionCard(UBYTE cardId, UBYTE port, const char *name)
    : cOptionCard(OPTION_CARD_ZEL, cardId, name, NUMBER_OF_PARAMETERS), mPort(port)
{
}
