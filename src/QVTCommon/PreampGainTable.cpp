#include "QVTCommon/PreampGainTable.h"

const sPreampGainRow &PreampGainTable::Row(int decibels)
{
    if (decibels < 0)
        decibels = 0;
    if (decibels > LAST_ROW)
        decibels = LAST_ROW;
    return MIC_PRE_GAIN_STEPS[decibels];
}
