// The MIDI match tree with patterns added and removed while bytes stream
// through it, and the running-status fixer on the same bytes. Input: a list
// of operations, each an operation byte then its bytes. Every match must be
// the bytes last fed and fit its pattern; the candidates never outnumber
// the nodes; emptied, the tree is its root alone.
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace
{
constexpr int IDENTIFIERS = 12;
constexpr size_t LONGEST_PATTERN = 10; // bytes

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class cCheckingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE> &bytes) override
    {
        const auto found = mPatterns.find(identifier);
        Check(found != mPatterns.end());
        const std::vector<sMIDIMatchNibble> &pattern = found->second;
        Check(bytes.size() == pattern.size() / 2);
        Check(bytes.size() <= mFed.size());
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            // Only whole bytes fire here: the match ends at the byte fed last.
            Check(bytes[i] == mFed[mFed.size() - bytes.size() + i]);
            const UBYTE nibbles[2] = {UBYTE(bytes[i] >> 4), UBYTE(bytes[i] & 0x0F)};
            for (int half = 0; half < 2; ++half)
            {
                const sMIDIMatchNibble &want = pattern[2 * i + size_t(half)];
                Check(want.mWildcard || want.mNibble == nibbles[half]);
            }
        }
        ++mFired;
    }
    std::map<int, std::vector<sMIDIMatchNibble>> mPatterns;
    std::vector<UBYTE> mFed;
    size_t mFired = 0;
};

void FuzzFixer(const uint8_t *data, size_t size)
{
    const std::vector<UBYTE> in(data, data + size);
    cMIDIRunningStatusFixer whole;
    std::vector<UBYTE> out;
    std::vector<UBYTE> system;
    const int result = whole.FixRunningStatus(in, out, system);
    Check(result == 0 || result == 2 || result == 3);
    Check(out.size() >= in.size() && out.size() <= 2 * in.size());
    Check(result == 3 || system.empty());
    cMIDIRunningStatusFixer bytewise;
    std::vector<UBYTE> pieces;
    for (UBYTE byte : in)
        bytewise.FixRunningStatusByte(byte, pieces);
    Check(pieces == out);
    // Fixed once, nothing more to fix.
    cMIDIRunningStatusFixer again;
    std::vector<UBYTE> twice;
    again.FixRunningStatus(out, twice);
    Check(twice == out);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzFixer(data, size);
    cCheckingListener listener;
    cMIDIMatchManager tree(&listener);
    size_t at = 0;
    auto next = [&]() -> UBYTE { return at < size ? data[at++] : 0; };
    while (at < size)
    {
        const UBYTE operation = next();
        const int identifier = operation % IDENTIFIERS;
        switch ((operation >> 4) % 4)
        {
        case 0:
        {
            // A pattern of whole bytes; each nibble a wildcard or not.
            sMIDIMatchByteListIdentifier pattern;
            pattern.mIdentifier = identifier;
            const size_t bytes = next() % (LONGEST_PATTERN + 1);
            for (size_t i = 0; i < 2 * bytes; ++i)
            {
                const UBYTE nibble = next();
                pattern.mNibbles.push_back({UBYTE(nibble & 0x0F), (nibble & 0x30) == 0x30});
            }
            tree.RemoveMIDIMatchIdentifierFromTree(identifier);
            listener.mPatterns[identifier] = pattern.mNibbles;
            tree.AddMIDIMatchNibbleListIdentifierToTree(pattern);
            Check(tree.EndpointIdentifierExists(identifier));
            break;
        }
        case 1:
            tree.RemoveMIDIMatchIdentifierFromTree(identifier);
            listener.mPatterns.erase(identifier);
            Check(!tree.EndpointIdentifierExists(identifier));
            break;
        default:
        {
            const size_t count = next();
            for (size_t i = 0; i < count && at < size; ++i)
            {
                const UBYTE byte = next();
                listener.mFed.push_back(byte);
                tree.ProcessByte(byte);
                Check(tree.GetNumberOfProcessStates() <= tree.GetNumberOfBranchNodes());
            }
            break;
        }
        }
    }
    for (int identifier = 0; identifier < IDENTIFIERS; ++identifier)
        tree.RemoveMIDIMatchIdentifierFromTree(identifier);
    Check(tree.GetNumberOfBranchNodes() == 1);
    Check(tree.GetNumberOfProcessStates() == 0);
    return 0;
}
