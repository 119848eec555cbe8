/*
 * Holds what a pattern needs once it is matched: it turns the nibbles a candidate collected into
 * bytes for the listener, and can write the pattern out as text.
 */
#include "Common/MIDI/MIDIMatch/MIDIMatchBranchNodeEndpoint.h"

#include <cstdio>

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener *listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble> &nibbles)
    : mListener(listener), mIdentifier(identifier), mNibbles(nibbles)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE> &nibbles) const
{
    if (mListener == nullptr)
        return;
    // The nibbles come high one first, so 9, 0, 3, 12 become the bytes 0x90 and 0x3C. The division
    // rounds down, so an odd last nibble is left out.
    std::vector<UBYTE> bytes(nibbles.size() / 2);
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = UBYTE((nibbles[2 * k] << 4) | (nibbles[2 * k + 1] & 0x0F));
    mListener->MIDIMatchTriggered(mIdentifier, bytes);
}

std::string cMIDIMatchBranchNodeEndpoint::GetStringToMatch() const
{
    std::string text;
    text.reserve(mNibbles.size());
    for (const sMIDIMatchNibble &nibble : mNibbles)
    {
        if (nibble.mWildcard)
        {
            text += '*';
            continue;
        }
        char digit[4];
        std::snprintf(digit, sizeof digit, "%01X", unsigned(nibble.mNibble & 0x0F));
        text += digit;
    }
    return text;
}
