// Feeds the surface's strip matcher what a peer may send it: a list of
// messages to any of its 640 parameters (or a stray method) with any
// payload, delivered through the router, between runs of stream bytes. A
// sink listens to every value parameter, so every report is built and sent,
// and syncs on pattern parameters bring their replies. Every value that
// reaches the sink holds its byte, every pattern its count's bytes; the
// candidates never outnumber the tree's nodes.
// Input: per step a selector byte, a length byte, then that many bytes.
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"
#include "Surface/Core/MIDIStripMatcher/MasterMIDIStripMatcher.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace
{
namespace P = MIDIStripMatcherProtocol;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("Strip Matcher Fuzz Sink", 4) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= P::P_FIRST_VALUE && message.mMethod <= P::P_LAST_VALUE)
        {
            // A report is one byte; a value relayed holds one at least.
            Check(message.GetLength() >= 1);
            mChecksum += message.GetDataBufferUBYTE(0);
            return;
        }
        if (message.mMethod >= PARAMETER_BASE)
        {
            // A relayed or synchronised pattern: its count fits.
            Check(message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) <= message.GetLength() - 1);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    unsigned mChecksum = 0;
};

cMasterMIDIStripMatcher *gMatcher = nullptr;
cFuzzSink *gSink = nullptr;

using FuzzDelivery::Deliver;

void Listen(UWORD parameter, UBYTE sync)
{
    FuzzDelivery::Listen(*gMatcher, parameter, *gSink, parameter, sync);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gMatcher = new cMasterMIDIStripMatcher;
    for (int id = 0; id < P::NUMBER_OF_IDENTIFIERS; ++id)
    {
        Listen(P::ValueParameter(id), 0);
        Listen(P::PatternParameter(id), 0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    size_t at = 0;
    while (at + 2 <= size)
    {
        const UBYTE selector = data[at];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        const uint8_t *payload = data + at + 2;
        at += 2 + length;
        // Which identifier: from the selector and the length, so that a
        // payload keeps all its bytes for the message.
        const int id = int(((selector >> 3) * 37 + length) % P::NUMBER_OF_IDENTIFIERS);
        switch (selector % 8)
        {
        case 0:
        case 1:
        case 2:
            // Stream bytes.
            for (size_t i = 0; i < length; ++i)
                gMatcher->ProcessByte(payload[i]);
            gRegistryRouter->SyscallPoll();
            break;
        case 6:
            // A sync on a pattern parameter: the reply must fit.
            gMatcher->UpdateNewObject(LOCAL_CONNECTION_ID, gSink->GetHandle(), P::PatternParameter(id),
                                      P::PatternParameter(id));
            gRegistryRouter->SyscallPoll();
            break;
        default:
        {
            static const UWORD methods[] = {P::P_FIRST_PATTERN, P::P_FIRST_VALUE, 0x1280, M_ALL_GET_CURRENT_STORE,
                                            M_ALL_SET_CURRENT_STORE};
            const UWORD base = methods[(selector >> 3) % (sizeof methods / sizeof methods[0])];
            const bool ranged = base == P::P_FIRST_PATTERN || base == P::P_FIRST_VALUE;
            const UWORD method = ranged ? UWORD(base + id) : base;
            cJTNetMessage message{UWORD(length)};
            if (length != 0)
                std::memcpy(message.GetDataBuffer(), payload, length);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mSource = 0xFFFF;
            message.mDestination = gMatcher->GetHandle();
            message.mMethod = method;
            Deliver(message);
            break;
        }
        }
        const cMIDIMatchManager &tree = gMatcher->GetMatchManager();
        Check(tree.GetNumberOfProcessStates() <= tree.GetNumberOfBranchNodes());
    }
    return 0;
}
