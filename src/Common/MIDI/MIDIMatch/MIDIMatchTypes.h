// The small types the MIDI match tree is made of: one nibble of a pattern,
// a pattern to add under an identifier, and the interface through which the
// tree reports a match.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

// One half of a pattern byte. A wildcard stands for any nibble and holds
// the value 0.
struct sMIDIMatchNibble
{
    UBYTE mNibble = 0;
    bool mWildcard = false;

    bool SameKindAndValue(const sMIDIMatchNibble &other) const
    {
        // A wildcard and an exact 0 both hold 0 and are still different.
        return mWildcard == other.mWildcard && (mWildcard || mNibble == other.mNibble);
    }
};

// A pattern to add: two nibbles per byte, high nibble first.
struct sMIDIMatchByteListIdentifier
{
    int mIdentifier = 0;
    std::vector<sMIDIMatchNibble> mNibbles;
};

class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    // `bytes` are the stream bytes of the match, wildcards as they came.
    // Called from inside cMIDIMatchManager::ProcessByte; it must not add
    // or remove patterns of that manager.
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE> &bytes) = 0;
};
