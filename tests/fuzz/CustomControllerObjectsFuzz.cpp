// Feeds the custom controller's scene-names and tap-tempo objects any
// method and payload, delivered through the router while a sink listens to
// what they publish. Without a scene manager every name is empty; without
// an owner a program change reports to nobody.
// Input: a byte choosing the object, two bytes of method, then the payload.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "RirizOdu/Core/CustomController/SceneNames.h"
#include "RirizOdu/Core/CustomController/TapTempoInterface.h"
#include "FuzzDelivery.h"
#include "SilentEventLogger.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CustomControllerObjectsFuzzDetail
{
namespace CC = CustomControllerProtocol;

class cFuzzSink : public FuzzDelivery::cChecksumSink
{
public:
    cFuzzSink() : cChecksumSink("Custom Controller Objects Fuzz Sink", CC::SCENE_NAMES_NUMBER_OF_PARAMETERS) {}
};

cFuzzSink *gSink = nullptr;
CustomController::cSceneNames *gSceneNames = nullptr;
CustomController::cTapTempoInterface *gTapTempo = nullptr;
} // namespace CustomControllerObjectsFuzzDetail

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    using namespace CustomControllerObjectsFuzzDetail;
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gRegistryRouter->SetSyscallPollCanRun(true);
    gSink = new cFuzzSink;
    gSceneNames = new CustomController::cSceneNames(nullptr);
    gTapTempo = new CustomController::cTapTempoInterface(CC::TAP_TEMPO_NAME, nullptr);
    for (UWORD scene : {0, 3, 499})
        FuzzDelivery::Listen(*gSceneNames, CC::SceneNameParameter(scene), *gSink, CC::SceneNameParameter(scene), 1);
    for (UWORD parameter = CC::TAP_P_LEFT_TIME; parameter < CC::TAP_P_PROGRAM_TYPE; ++parameter)
        FuzzDelivery::Listen(*gTapTempo, parameter, *gSink, parameter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace CustomControllerObjectsFuzzDetail;
    if (size < 3 || size - 3 > 0xFFFF)
        return 0;
    cNetObject *object = data[0] % 2 ? static_cast<cNetObject *>(gTapTempo) : gSceneNames;
    cJTNetMessage message{UWORD(size - 3)};
    if (size > 3)
        std::memcpy(message.GetDataBuffer(), data + 3, size - 3);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = gSink->GetHandle();
    message.mDestination = object->GetHandle();
    message.mMethod = UWORD((data[1] << 8) | data[2]);
    FuzzDelivery::Deliver(message);
    return 0;
}
