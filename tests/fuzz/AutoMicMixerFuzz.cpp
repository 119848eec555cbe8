// Feeds the rack's automatic mic mixer with what a peer may send it: the
// store methods and any of its 1174 parameters, with any payload, delivered
// through the router while a sink listens to the parameters it informs.
// After each input the settings must still be ones the calculation can
// index with: 1, 2 or 4 AMMs, a chair sensitivity of 1 to 10, a NOM
// attenuation of 0 to 2, and no input in two channels.
// Input: a method selector, two bytes of parameter number, then the payload.
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "RirizOdu/Core/AutoMicMixer.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "FuzzRackCore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// No rack identification here: the mixer reads the factory configuration.
cZKIdentification *gZKIdentification = nullptr;

namespace AutoMicMixerFuzzDetail
{
namespace P = AutoMicMixerProtocol;

class cFuzzSink : public FuzzDelivery::cChecksumSink
{
public:
    cFuzzSink() : cChecksumSink("Auto Mic Mixer Fuzz Sink", P::RACK_PARAMETERS) {}
};

const UWORD STORE_METHODS[] = {M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                               M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_CURRENT_STORE_TRACKING_CHANGES};

cAutoMicMixer *gMixer = nullptr;
cFuzzSink *gSink = nullptr;

bool Sound(const cAutoMicMixer::sCrossThreadMembers &set)
{
    const UBYTE amms = *set.mNumberOfAMMs;
    if ((amms != 1 && amms != 2 && amms != 4) || set.mChannelsPerAMM != 64 / amms)
        return false;
    if (*set.mChairSensitivity < 1 || *set.mChairSensitivity > 10 || *set.mAttenPerOpenMic > 2)
        return false;
    bool seen[P::NUMBER_OF_INPUTS] = {};
    for (int c = 0; c < P::NUMBER_OF_AMM_CHANNELS; ++c)
    {
        const UWORD input = set.mAMMChannels[c];
        if (input == P::UNASSIGNED_INPUT)
            continue;
        if (input >= P::NUMBER_OF_INPUTS || seen[input] || set.mInputToChannel[input] != c)
            return false;
        seen[input] = true;
    }
    return true;
}
} // namespace AutoMicMixerFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace AutoMicMixerFuzzDetail;
    cNonVolatileStorageManager &storage = FuzzRackCore::Start();
    gSink = new cFuzzSink;
    // No FPGA and no board link: the message side alone.
    gMixer = new cAutoMicMixer(storage, sInputConfigurationSettings(), nullptr, nullptr);
    for (UWORD parameter : {P::RACK_METERS, P::RACK_INPUT_ASSIGN, P::RACK_NUMBER_OF_AMMS, P::RACK_STATUS,
                            UWORD(P::RACK_CHANNEL_ACTIVE + 5), UWORD(P::RACK_SOLO + 5), UWORD(P::RACK_AMM_MUTE + 5),
                            P::RACK_CHAIR_THRESHOLD, P::RACK_BMO, UWORD(P::RACK_BYPASS + 3)})
        FuzzDelivery::Listen(*gMixer, parameter, *gSink, parameter, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace AutoMicMixerFuzzDetail;
    if (size < 3 || size - 3 > 0xFFFF)
        return 0;
    constexpr size_t STORE = sizeof STORE_METHODS / sizeof STORE_METHODS[0];
    const UWORD n = UWORD(((data[1] << 8) | data[2]) % P::RACK_PARAMETERS);
    const UWORD method = data[0] % 4 == 0 ? STORE_METHODS[(data[0] / 4) % STORE] : UWORD(P::RACK_METERS + n);
    cJTNetMessage message{UWORD(size - 3)};
    if (size > 3)
        std::memcpy(message.GetDataBuffer(), data + 3, size - 3);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = gSink->GetHandle();
    message.mDestination = gMixer->GetHandle();
    message.mMethod = method;
    FuzzDelivery::Deliver(message);
    if (!Sound(gMixer->GetPersistentMembers()))
        std::abort();
    return 0;
}
