// Feeds a surface MIDI strip with what a peer or the matcher may send it:
// its store methods (10 to 18) and its parameters 0x103C to 0x105F with any
// payload, delivered through the router to a strip whose MIDI output,
// settings and values are listened to and that a physical strip shows,
// with ticks between, so that every message, reply and value it makes is
// built. After each input every stored length must be at most 15, the
// fader's and rotaries' last values data bytes, every MIDI message sent at
// most 15 bytes, and the status's flags 0 or 1.
// Input: a method selector, a tick count, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
namespace P = MIDIStripProtocol;

// Takes whatever the strip sends; a MIDI message is never longer than a template.
class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("Strip MIDI Fuzz Sink", 0x70) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= PARAMETER_BASE || message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        {
            for (UWORD i = 0; i < message.GetLength(); ++i)
                mChecksum += message.GetDataBufferUBYTE(i);
            if (message.mMethod == P::P_MIDI_OUT && message.GetLength() > P::MAXIMUM_MESSAGE_BYTES)
                std::abort();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    unsigned mChecksum = 0;
};

// Keeps fader positions for the physical strip.
class cFuzzBank : public cChannelListenerOutput
{
public:
    void PublishStripValue(UWORD, const UBYTE *, UWORD) override {}
    bool GetFaderPosition(UBYTE, UWORD &position) const override
    {
        position = mPosition;
        return true;
    }
    bool StoreFaderPosition(UBYTE, UWORD position) override
    {
        mPosition = position;
        return true;
    }
    void UpdateCustomRotaryRange(UBYTE, UBYTE, UWORD, UWORD, bool) override {}
    UWORD mPosition = 0;
};

const UWORD gStoreMethods[] = {M_ALL_SET_CURRENT_STORE,
                               M_ALL_GET_CURRENT_STORE,
                               M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
                               13,
                               M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                               M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE,
                               16,
                               17,
                               M_CURRENT_STORE_TRACKING_CHANGES};
constexpr size_t NUMBER_OF_STORE_METHODS = sizeof gStoreMethods / sizeof gStoreMethods[0];
constexpr size_t NUMBER_OF_PARAMETERS = P::P_MIX_PRESSED - P::P_FADER_MESSAGE + 1;

cStripMIDIController *gStrip = nullptr;
cFuzzSink *gSink = nullptr;
cFuzzBank gBank;
cChannelListener *gListener = nullptr;

using FuzzDelivery::Deliver;

// Adds the sink to the strip's inform list of `parameter`, as a link does.
void Listen(UWORD parameter) { FuzzDelivery::Listen(*gStrip, parameter, *gSink, parameter); }

void Tick()
{
    cJTNetMessage tick;
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mSource = ROUTER_HANDLE;
    tick.mDestination = ROUTER_HANDLE;
    tick.mMethod = M_REG_TICK;
    Deliver(tick);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    // Without a system builder the strip's links are refused with a trace;
    // the sink listens instead. Without a store the strip keeps its
    // settings in memory, read and written as the stored ones are.
    gStrip = new cStripMIDIController("Surface Strip, MIDI 07", 6);
    gListener = new cChannelListener(&gBank, 0, 0, nullptr, 0, nullptr);
    gStrip->Connect(gListener);
    for (UWORD parameter = P::P_MIDI_OUT; parameter <= P::P_MIX_PRESSED; ++parameter)
        Listen(parameter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size - 2 > 0xFFFF)
        return 0;
    const size_t selector = data[0] % (NUMBER_OF_STORE_METHODS + NUMBER_OF_PARAMETERS);
    const UWORD method = selector < NUMBER_OF_STORE_METHODS ? gStoreMethods[selector]
                                                            : UWORD(P::P_FADER_MESSAGE + selector - NUMBER_OF_STORE_METHODS);
    cJTNetMessage message{UWORD(size - 2)};
    if (size > 2)
        std::memcpy(message.GetDataBuffer(), data + 2, size - 2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = gSink->GetHandle();
    message.mDestination = gStrip->GetHandle();
    message.mMethod = method;
    Deliver(message);
    for (int tick = 0; tick < (data[1] & 0x1F); ++tick)
        Tick();
    // Some presses and moves on the physical strip, which send MIDI.
    gListener->SurfaceFaderRaw(UWORD(data[1] << 1));
    gListener->SurfaceMute((data[1] & 0x20) != 0);
    gListener->SurfaceGainRotary(data[size - 1]);
    gRegistryRouter->SyscallPoll();
    for (int control = 0; control < P::NUMBER_OF_CONTROLS; ++control)
    {
        const cStripMIDIController::sCustomMIDIMessage &held = gStrip->GetMessage(control);
        if (held.mLength > P::MAXIMUM_MESSAGE_BYTES)
            std::abort();
        if (control != P::CONTROL_MUTE_KEY && control != P::CONTROL_PAFL_KEY && control != P::CONTROL_MIX_KEY &&
            held.mLastValue > P::LARGEST_MIDI_VALUE)
            std::abort();
    }
    const std::vector<UBYTE> status = gStrip->GetStatus();
    for (size_t flag = status.size() - P::NUMBER_OF_LOCAL_FLAGS; flag < status.size(); ++flag)
        if (status[flag] > 1)
            std::abort();
    return 0;
}
