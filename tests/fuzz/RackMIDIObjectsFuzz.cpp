// Feeds the rack's machine-control mediator and scene custom MIDI object
// with what a peer may send them: any of their methods with any payload,
// delivered through the router to objects whose outputs are listened to,
// so that every reply and command they make is built and sent. After each
// input the string kept and the device number must still be in range.
// Input: a method selector, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "RirizOdu/Core/MIDIMMCMediatorNetObj.h"
#include "RirizOdu/Core/SceneCustomMIDI.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
// Takes whatever the objects send; counts it so that nothing is optimised out.
class cFuzzSink : public cNetObject
{
public:
    cFuzzSink() : cNetObject("Rack MIDI Objects Fuzz Sink", 16) {}
    ~cFuzzSink() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod >= PARAMETER_BASE || message.mMethod == M_REPLY_OK)
        {
            for (UWORD i = 0; i < message.GetLength(); ++i)
                mChecksum += message.GetDataBufferUBYTE(i);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    unsigned mChecksum = 0;
};

struct sTarget
{
    bool mMediator;
    UWORD mMethod;
};
const sTarget gTargets[] = {
    {true, 0x1000},  {true, 0x1001},  {true, 0x1002}, {true, 0x1003},
    {true, 0x1004},  {true, 0x1005},  {true, 0x1006}, {true, 0x1007},
    {true, 0x1008},  {true, M_ALL_GET_CURRENT_STORE}, {false, M_ALL_SET_CURRENT_STORE},
    {false, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED},    {false, M_ALL_GET_CURRENT_STORE},
    {false, cSceneCustomMIDI::M_SET_STRING},          {false, 0x1000},
    {false, 0x1001}, {false, 257},
};
constexpr size_t NUMBER_OF_TARGETS = sizeof gTargets / sizeof gTargets[0];

cMIDIMMCMediatorNetObj *gMediator = nullptr;
cSceneCustomMIDI *gSceneCustomMIDI = nullptr;
cFuzzSink *gSink = nullptr;

using FuzzDelivery::Deliver;

// Adds the sink to `object`'s inform list of `parameter`, as a link does.
void Listen(cNetObject &object, UWORD parameter) { FuzzDelivery::Listen(object, parameter, *gSink, parameter); }
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gMediator = new cMIDIMMCMediatorNetObj;
    // Without a system builder the link to the MIDI manager is refused
    // with a trace; the sink listens instead.
    gSceneCustomMIDI = new cSceneCustomMIDI("Scene Custom MIDI", "MIDI Manager");
    for (UWORD parameter = 0x1000; parameter <= 0x1007; ++parameter)
        Listen(*gMediator, parameter);
    Listen(*gSceneCustomMIDI, cSceneCustomMIDI::P_MIDI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size - 1 > 0xFFFF)
        return 0;
    const sTarget &target = gTargets[data[0] % NUMBER_OF_TARGETS];
    cJTNetMessage message{UWORD(size - 1)};
    if (size > 1)
        std::memcpy(message.GetDataBuffer(), data + 1, size - 1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = gSink->GetHandle();
    message.mDestination = target.mMediator ? gMediator->GetHandle() : gSceneCustomMIDI->GetHandle();
    message.mMethod = target.mMethod;
    Deliver(message);
    if (gSceneCustomMIDI->GetMIDIString().size() > size_t(cSceneCustomMIDI::MAX_LENGTH) ||
        gMediator->GetMIDIChannel() > cMIDIMMCMediatorNetObj::MAX_DEVICE_NUMBER)
        std::abort();
    return 0;
}
