/*
 * Pattern messages and the MIDI stream meet in one match tree. EntrypointMessage checks an
 * incoming pattern and MIDISettingMessageReceived turns it into nibbles for the tree, while
 * ProcessByte feeds the tree the repaired stream. A match comes back through MIDIMatchTriggered,
 * which looks up the position stored with the pattern and publishes the byte found there. Tree and
 * mValuePositions are therefore updated together, under the same identifier.
 */
#include "Surface/Core/MIDIStripMatcher/MIDIStripMatcher.h"

#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"

#include <algorithm>

namespace MIDIStripMatcherDetail
{
namespace P = MIDIStripMatcherProtocol;
constexpr UBYTE FIRST_STATUS = 0x80;
// Although 0xF7 is a status byte, it completes the exclusive it ends, so it must not release the
// held bytes early.
constexpr UBYTE END_OF_EXCLUSIVE = 0xF7;
} // namespace MIDIStripMatcherDetail

cMIDIStripMatcher::cMIDIStripMatcher(const std::string &name)
    : cNetObject(name.c_str(), MIDIStripMatcherProtocol::NUMBER_OF_PARAMETERS),
      mMatchManager(std::make_unique<cMIDIMatchManager>(this)), mValueMessage(1)
{
}

// Defined here because the header only forward-declares cMIDIMatchManager, and the unique_ptr
// needs the whole type to delete it.
cMIDIStripMatcher::~cMIDIStripMatcher() = default;

void cMIDIStripMatcher::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MIDIStripMatcherDetail;
    const UWORD method = message.mMethod;
    if (method >= P::P_FIRST_PATTERN && method <= P::P_LAST_PATTERN)
    {
        const int identifier = method - P::P_FIRST_PATTERN;
        if (!PatternFitsPayload(identifier, message))
            return;
        // The new pattern is in place before the listeners hear of it, and a payload that fails
        // the check changes nothing.
        MIDISettingMessageReceived(identifier, message);
        InformOtherObjects(message);
    }
    else if (method >= P::P_FIRST_VALUE && method <= P::P_LAST_VALUE)
    {
        // Relayed as it came, if it holds its value.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Value of identifier %d has no byte", method - P::P_FIRST_VALUE);
            return;
        }
        InformOtherObjects(message);
    }
    else
        cNetObject::EntrypointMessage(message);
}

bool cMIDIStripMatcher::PatternFitsPayload(int identifier, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Pattern of identifier %d has no count", identifier);
        return false;
    }
    const int count = message.GetDataBufferUBYTE(0);
    // The payload {3, B0, 07, FF} has length 4, so 3 bytes follow and it fits; cut to length 3 it
    // is refused. Bytes beyond the count are accepted and ignored.
    if (count > message.GetLength() - 1)
    {
        ERR_TRACE("Pattern of identifier %d counts %d bytes, %d follow", identifier, count,
                  message.GetLength() - 1);
        return false;
    }
    return true;
}

void cMIDIStripMatcher::MIDISettingMessageReceived(int identifier, cJTNetMessage &message)
{
    using namespace MIDIStripMatcherDetail;
    // Removed first, so that setting an identifier twice replaces its pattern instead of leaving
    // two in the tree.
    mMatchManager->RemoveMIDIMatchIdentifierFromTree(identifier);
    std::vector<UBYTE> pattern;
    if (message.GetLength() > 1)
    {
        const UBYTE *payload = message.GetDataBuffer();
        pattern.assign(payload + 1, payload + 1 + std::min<int>(payload[0], message.GetLength() - 1));
    }
    // A fresh fixer for each pattern: one written in running status gets its
    // status bytes back, and the value marker passes as a real-time byte.
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> fixed;
    fixer.FixRunningStatus(pattern, fixed);
    sMIDIMatchByteListIdentifier nibbles;
    nibbles.mIdentifier = identifier;
    nibbles.mNibbles.reserve(2 * fixed.size());
    // Counts in repaired bytes, not in those received, because the stream reaches the tree in
    // repaired form too. For B0 07 FF the nibbles are B, 0, 0, 7 and two value nibbles, and the
    // position is 2.
    int position = -1;
    for (std::size_t i = 0; i < fixed.size(); ++i)
    {
        const UBYTE byte = fixed[i];
        if (byte == P::VALUE_PLACEHOLDER)
        {
            // Further placeholders still add their value nibbles, but the first one keeps the
            // position.
            if (position < 0)
                position = int(i);
            nibbles.mNibbles.push_back({0, true});
            nibbles.mNibbles.push_back({0, true});
            continue;
        }
        nibbles.mNibbles.push_back({UBYTE(byte >> 4), false});
        nibbles.mNibbles.push_back({UBYTE(byte & 0x0F), false});
    }
    // Stored even when it is -1, so that a pattern without a value is still a known identifier
    // when it matches.
    mValuePositions[identifier] = position;
    mMatchManager->AddMIDIMatchNibbleListIdentifierToTree(nibbles);
}

void cMIDIStripMatcher::MIDIMatchTriggered(int identifier, const std::vector<UBYTE> &bytes)
{
    using namespace MIDIStripMatcherDetail;
    const auto found = mValuePositions.find(identifier);
    if (found == mValuePositions.end())
    {
        ERR_TRACE("Unknown Identifier %d", identifier);
        return;
    }
    const int position = found->second;
    // A position of -1, or one past the matched bytes, gives 0 instead of reading outside the
    // vector.
    const UBYTE value = position >= 0 && std::size_t(position) < bytes.size() ? bytes[std::size_t(position)] : 0;
    const UWORD parameter = P::ValueParameter(identifier);
    if (!HasListeners(parameter))
        return;
    mValueMessage.SetLength(1);
    mValueMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mValueMessage);
}

void cMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    using namespace MIDIStripMatcherDetail;
    // For 90 3C F8 40 the tree gets 90 3C 40 and then F8. Once the limit is reached, a further
    // real-time byte takes the normal path below.
    if (cMIDIRunningStatusFixer::IsSystemRealTime(byte) && mStreamFixer.IsInsideMessage() &&
        mHeldRealTime.size() < MAX_HELD_REAL_TIME_BYTES)
    {
        mHeldRealTime.push_back(byte);
        return;
    }
    // A status byte other than the end of an exclusive cuts the message the
    // held bytes were inside: they go before it.
    if (!mHeldRealTime.empty() && byte >= FIRST_STATUS && byte != END_OF_EXCLUSIVE &&
        !cMIDIRunningStatusFixer::IsSystemRealTime(byte))
        FeedHeldRealTimeBytes();
    // One input byte can become two here, when a status byte left out by running status is put
    // back before it.
    mFixed.clear();
    mStreamFixer.FixRunningStatusByte(byte, mFixed);
    for (const UBYTE fixed : mFixed)
        mMatchManager->ProcessByte(fixed);
    if (!mHeldRealTime.empty() && !mStreamFixer.IsInsideMessage())
        FeedHeldRealTimeBytes();
}

void cMIDIStripMatcher::FeedHeldRealTimeBytes()
{
    // Swapped out first: the tree's listener may be called meanwhile.
    std::vector<UBYTE> held;
    held.swap(mHeldRealTime);
    for (const UBYTE byte : held)
        mMatchManager->ProcessByte(byte);
    // Hands the emptied buffer back to save a new allocation, unless bytes were held during the
    // loop; those stay in place.
    held.clear();
    if (mHeldRealTime.empty())
        mHeldRealTime.swap(held);
}
