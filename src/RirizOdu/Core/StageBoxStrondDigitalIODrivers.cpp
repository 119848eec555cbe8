#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"

UBYTE StageBoxStrondPairs::LinkPair(UWORD pair, bool onOptionCardPort)
{
    if (onOptionCardPort || pair < 16)
        return UBYTE(pair);
    return UBYTE(pair + 16);
}

void cStageBoxStrondDigitalOutputDriver::SetAllRecallFilters(bool filter)
{
    for (UWORD pair = 0; pair < GetNumberOfObjects(); ++pair)
        GetPX40DigitalOutput(pair)->SetRecallFilter(filter);
}
