// One MIDI-over-TCP client's byte stream, as its connection hands it over:
// a port stand-in in place of the socket gives the bytes in reads of
// random size to a plain "TCP MIDI Manager 00", linked both ways on 0x1001
// and 0x1002 with the rack's real "MIDI Manager" (its hooks and pending
// tables; no mixers, audio core or preamp drivers), which passes what it
// hears on to a second client's manager and a sink. The rack applies its
// pending tables once at the end of each run. Input: a read-size byte, the
// base channel, then the stream.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QVTCommon/MIDI/MIDIManager.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
// The socket's side of a connection: the stream in reads of `mChunk`
// bytes; what is written to the client is only counted.
class cPortStandIn : public cAbstractMIDISendReceiver
{
public:
    unsigned short GetData(unsigned char *buffer) override
    {
        const size_t count = std::min<size_t>({mLength - mAt, mChunk, MAX_READ});
        if (count == 0)
            return 0;
        std::memcpy(buffer, mData + mAt, count);
        mAt += count;
        return (unsigned short)count;
    }
    void SendData(const unsigned char *data, unsigned short length) override
    {
        for (unsigned short i = 0; i < length; ++i)
            mChecksum += data[i];
        mWritten += length;
    }
    const uint8_t *mData = nullptr;
    size_t mLength = 0;
    size_t mAt = 0;
    size_t mChunk = 1;
    unsigned mChecksum = 0;
    size_t mWritten = 0;
};

class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("TCP MIDI Stream Fuzz Sink", 8) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        for (UWORD i = 0; i < message.GetLength(); ++i)
            mChecksum += message.GetDataBufferUBYTE(i);
    }
    unsigned mChecksum = 0;
};

cPortStandIn *gSender = nullptr;
cPortStandIn *gOther = nullptr;
cMIDIManager *gSenderManager = nullptr;
cMIDIManager *gOtherManager = nullptr;
cStageBoxMIDIManager *gRack = nullptr;
cFuzzSink *gSink = nullptr;

using FuzzDelivery::Deliver;

using FuzzDelivery::Listen;

void LinkBothWays(cNetObject &a, cNetObject &b, UWORD parameter)
{
    Listen(a, parameter, b, parameter);
    Listen(b, parameter, a, parameter);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace MIDIManagerProtocol;
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gSender = new cPortStandIn;
    gOther = new cPortStandIn;
    gRack = new cStageBoxMIDIManager(RACK_OBJECT_NAME);
    gSenderManager = new cMIDIManager("TCP MIDI Manager 00", gSender, TCP_NUMBER_OF_PARAMETERS);
    gOtherManager = new cMIDIManager("TCP MIDI Manager 01", gOther, TCP_NUMBER_OF_PARAMETERS);
    for (UWORD parameter : {P_MIDI, P_SURFACE_MIDI})
    {
        LinkBothWays(*gRack, *gSenderManager, parameter);
        LinkBothWays(*gRack, *gOtherManager, parameter);
        Listen(*gRack, parameter, *gSink, parameter);
    }
    Listen(*gRack, P_TEMPO, *gSink, P_TEMPO);
    Listen(*gRack, P_SCENE, *gSink, P_SCENE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size - 2 > 0x40000)
        return 0;
    gRack->SetBaseMIDIChannel(UBYTE(data[1] % 12));
    gSender->mData = data + 2;
    gSender->mLength = size - 2;
    gSender->mAt = 0;
    gSender->mChunk = 1 + size_t(data[0]) * 5;
    const size_t writtenBefore = gSender->mWritten;
    // Each tick of the client's manager reads once and hands what it
    // parsed to the rack, which passes it on.
    while (gSender->mAt < gSender->mLength)
    {
        gSenderManager->ActionTick();
        gRegistryRouter->SyscallPoll();
    }
    gSenderManager->ActionTick();
    gRegistryRouter->SyscallPoll();
    gRack->ActionTick();
    gRegistryRouter->SyscallPoll();
    gOtherManager->ActionTick();
    gRegistryRouter->SyscallPoll();
    // The sender hears only what the rack makes itself (replies, the
    // preamp NRPN again), never its own stream: bounded by what it sent.
    if (gSender->mWritten - writtenBefore > 64 * (size + 64))
        std::abort();
    return 0;
}
