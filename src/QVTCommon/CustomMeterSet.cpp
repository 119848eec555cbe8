/*
 * Packs custom meter pages into messages, reads them back and filters what a peer sent. A received
 * page goes through Read, which checks only its structure, and then Accept, which checks its
 * strips and size.
 */
#include "QVTCommon/CustomMeterSet.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomMeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"

#include <numeric>

bool CustomMeterSet::Fits(const tSet &set, const char *who)
{
    constexpr int MAX = CustomMeteringProtocol::MAX_COUNT;
    // Strips are counted even after a row has failed, so the trace gives the page's full size.
    int strips = 0;
    bool fits = set.size() <= MAX;
    for (const tRow &row : set)
    {
        fits = fits && row.size() <= MAX;
        strips += row.size();
    }
    if (fits && strips <= MAX)
        return true;
    ERR_TRACE("%s: a custom meter page of %d rows and %d strips does not fit its message", who, set.size(), strips);
    return false;
}

bool CustomMeterSet::IsStrip(const sCustomMeterStrip &strip)
{
    // The type travels as one byte, so a wider one is refused before the cast: 0x101 would arrive
    // as 1.
    return strip.mType <= 0xFF && cChannelManager::IsShownChannelKey({eChannelStripType(strip.mType), strip.mNumber});
}

bool CustomMeterSet::Pack(const tSet &set, cJTNetMessage &message, const char *who)
{
    if (!Fits(set, who))
        return false;
    const int strips = std::accumulate(set.cbegin(), set.cend(), 0,
                                       [](int sum, const tRow &row) { return sum + row.size(); });
    // Rows of 3 and 1 strips take 1 + 2 + 2 * 4 = 11 bytes. Fits caps the length at 1 + 255 + 510
    // = 766.
    const int length = 1 + set.size() + 2 * strips;
    message.SetLength(UWORD(length));
    int at = 0;
    message.SetDataBufferUBYTE(UBYTE(set.size()), at++);
    for (const tRow &row : set)
    {
        message.SetDataBufferUBYTE(UBYTE(row.size()), at++);
        for (const sCustomMeterStrip &strip : row)
        {
            message.SetDataBufferUBYTE(UBYTE(strip.mType), at++);
            message.SetDataBufferUBYTE(strip.mNumber, at++);
        }
    }
    return true;
}

bool CustomMeterSet::Read(const cJTNetMessage &message, tSet &set, const char *who)
{
    const int length = message.GetLength();
    int at = 0;
    tSet read;
    bool whole = at < length;
    const int rows = whole ? message.GetDataBufferUBYTE(at++) : 0;
    for (int r = 0; whole && r < rows; ++r)
    {
        whole = at < length;
        const int strips = whole ? message.GetDataBufferUBYTE(at++) : 0;
        // Checks the whole row before any of its strips is read. In the payload 01 02 05 00 the
        // row claims 2 strips, but 2 + 4 is past 4, so the page is refused.
        whole = whole && at + 2 * strips <= length;
        tRow row;
        for (int s = 0; whole && s < strips; ++s)
        {
            row << sCustomMeterStrip{message.GetDataBufferUBYTE(at), message.GetDataBufferUBYTE(at + 1)};
            at += 2;
        }
        read << row;
    }
    if (!whole)
    {
        ERR_TRACE("%s: custom meter page 0x%X of %d bytes ends early", who, message.mMethod, length);
        return false;
    }
    set = read;
    return true;
}

bool CustomMeterSet::Accept(tSet &set, const char *who, bool *dropped)
{
    int left = 0;
    sCustomMeterStrip first;
    for (tRow &row : set)
        for (int s = 0; s < row.size();)
        {
            if (IsStrip(row.at(s)))
            {
                ++s;
                continue;
            }
            if (left++ == 0)
                first = row.at(s);
            // s stays put, because the next strip moves into the freed place.
            row.remove(s);
        }
    if (left > 0)
        ERR_TRACE("%s: %d strips left out of a custom meter page, the first: no channel of strip type %d, number %d",
                  who, left, int(first.mType), int(first.mNumber));
    // Set before the size check, so it is valid for a refused page too. Size is judged on the
    // strips that remain.
    if (dropped != nullptr)
        *dropped = left > 0;
    if (Fits(set, who))
        return true;
    ERR_TRACE("%s: custom meter page refused", who);
    return false;
}
