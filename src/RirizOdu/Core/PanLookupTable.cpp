#include "RirizOdu/Core/PanLookupTable.h"

#include "JTNet/Core/Trace.h"

// Not a closed-form law: the values are tuned by ear. The three middle
// positions all give -4 dB so the centre detent has a little width.
const GAIN cPanLookup::PAN_TABLE[NUMBER_OF_POSITIONS] = {
    0,     -5,    -12,   -23,   -35,   -51,   -68,   -86,   -107,  -129,  -152,  -176,  -201,  -227,  -255,
    -283,  -312,  -342,  -372,  -403,  -435,  -468,  -501,  -535,  -570,  -605,  -640,  -676,  -713,  -750,
    -788,  -826,  -865,  -904,  -944,  -984,  -1024, -1024, -1024, -1066, -1107, -1149, -1191, -1234, -1277,
    -1321, -1366, -1410, -1456, -1502, -1549, -1597, -1646, -1696, -1749, -1803, -1861, -1923, -1990, -2064,
    -2147, -2243, -2355, -2488, -2649, -2848, -3098, -3413, -3819, -4345, -5037, -5958, -7202, -8914, -32767};

// Flat over positions 0..39, so the five positions round the centre are a
// dead band once mirrored.
const GAIN cPanLookup::BALANCE_TABLE[NUMBER_OF_POSITIONS] = {
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     0,      0,
    0,     0,     0,     0,     0,     0,     0,     0,     0,     0,     -85,   -170,  -255,  -340,   -425,
    -512,  -640,  -768,  -896,  -1152, -1260, -1368, -1476, -1584, -1920, -2080, -2240, -2400, -2560,  -2880,
    -3200, -3520, -3840, -4160, -4480, -4800, -5120, -5760, -6400, -7040, -7680, -8480, -9280, -10080, -32767};

namespace PanLookupTable
{
void Lookup(const GAIN *table, GAIN &first, GAIN &second, UBYTE position)
{
    if (position >= cPanLookup::NUMBER_OF_POSITIONS)
    {
        ERR_TRACE("Value Out of Range = %d", position);
        return;
    }
    first = table[position];
    second = table[cPanLookup::NUMBER_OF_POSITIONS - 1 - position];
}
} // namespace PanLookupTable

void cPanLookup::GetPanGains(GAIN &first, GAIN &second, UBYTE position)
{
    PanLookupTable::Lookup(PAN_TABLE, first, second, position);
}

void cPanLookup::GetBalanceGains(GAIN &first, GAIN &second, UBYTE position)
{
    PanLookupTable::Lookup(BALANCE_TABLE, first, second, position);
}
