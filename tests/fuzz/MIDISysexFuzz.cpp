// Hands the rack MIDI manager's system-exclusive commands buffers of 0 to
// 1024 bytes, as its parser collects them from a linked manager: with or
// without the rack's header, any command and channel byte, ended by F7 or
// cut off by the end of the buffer. The manager has no mixers, audio core
// or preamp drivers; what it answers goes to a sink. Input: a flags byte,
// then the bytes after F0 (7-bit; an F7 among them ends the message early).
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("MIDI Sysex Fuzz Sink", 4) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        for (UWORD i = 0; i < message.GetLength(); ++i)
            mChecksum += message.GetDataBufferUBYTE(i);
    }
    unsigned mChecksum = 0;
};

cStageBoxMIDIManager *gRack = nullptr;
cFuzzSink *gSink = nullptr;

using FuzzDelivery::Deliver;

using FuzzDelivery::Listen;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gRack = new cStageBoxMIDIManager(MIDIManagerProtocol::RACK_OBJECT_NAME);
    gRack->SetBaseMIDIChannel(0);
    for (UWORD parameter = MIDIManagerProtocol::P_MIDI; parameter <= MIDIManagerProtocol::P_SCENE; ++parameter)
        Listen(*gRack, parameter, *gSink, parameter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace MIDIManagerProtocol;
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    std::vector<UBYTE> sysex = {0xF0};
    // Bit 0: the rack's header (its channel and command bytes follow from
    // the input), so that the commands are reached.
    if (flags & 1)
        sysex.insert(sysex.end(), SYSEX_HEADER + 1, SYSEX_HEADER + SYSEX_HEADER_LENGTH);
    // Bits 1 to 3: the base channel.
    gRack->SetBaseMIDIChannel(UBYTE((flags >> 1) & 0x07));
    for (size_t i = 1; i < size && sysex.size() < size_t(cMIDIManager::PARSE_BUFFER_SIZE); ++i)
        sysex.push_back(data[i] == 0xF7 ? 0xF7 : UBYTE(data[i] & 0x7F));
    // Bit 4: no F7 of its own, so the buffer may fill up.
    if (!(flags & 0x10))
        sysex.push_back(0xF7);
    cJTNetMessage message{UWORD(sysex.size())};
    std::memcpy(message.GetDataBuffer(), sysex.data(), sysex.size());
    message.mMethod = flags & 0x20 ? P_SURFACE_MIDI : P_MIDI;
    gRack->OffNodeMessage(message);
    gRegistryRouter->SyscallPoll();
    gRack->ActionTick();
    gRegistryRouter->SyscallPoll();
    return 0;
}
