/*
 * Builds a constant table of encoder identifiers per surface type and hands out a pointer into it
 * together with the count. The caller must not free or change the array.
 */
#include "Surface/Core/SwitchLED/ChannelRotaryIDs.h"

#include "JTNet/Core/Trace.h"

namespace ChannelRotaryIDsDetail
{
struct sRotaryIDs
{
    UBYTE mIds[36];
    int mCount;
    // Joins up to two runs of consecutive identifiers. (30, 20, 54, 8) gives 30 to 49 followed by
    // 54 to 61, 28 in all. The two counts together must not exceed the 36 places.
    sRotaryIDs(int first, int count, int secondFirst = -1, int secondCount = 0) : mIds{}, mCount(count + secondCount)
    {
        for (int i = 0; i < count; ++i)
            mIds[i] = UBYTE(first + i);
        for (int i = 0; i < secondCount; ++i)
            mIds[count + i] = UBYTE(secondFirst + i);
    }
};
// Types 9 to 14.
const sRotaryIDs &Table(int index)
{
    // Being static, the table outlives the call, so the pointers handed out stay valid.
    static const sRotaryIDs table[6] = {sRotaryIDs(42, 20),     sRotaryIDs(30, 20, 54, 8), sRotaryIDs(30, 36),
                                        sRotaryIDs(28, 12),     sRotaryIDs(16, 20),        sRotaryIDs(16, 24)};
    return table[index];
}
} // namespace ChannelRotaryIDsDetail

bool GetChannelRotaryIDs(eUnitType type, const UBYTE *&ids, int &count)
{
    if (type < UNIT_TYPE_V4200 || type > UNIT_TYPE_L3800)
    {
        ERR_TRACE("Unknown Surface Type %d", int(type));
        return false;
    }
    const ChannelRotaryIDsDetail::sRotaryIDs &entry = ChannelRotaryIDsDetail::Table(type - UNIT_TYPE_V4200);
    ids = entry.mIds;
    count = entry.mCount;
    return type >= UNIT_TYPE_L1800;
}
