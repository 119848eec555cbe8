// Feeds a GPIO unit's manager what peers and the unit may send it: scene
// status messages (set, get, set if not safed, update, tracking), the
// inputs' states and the sixteen settings, of any length, with ticks
// between so that the controls the settings build are made and exercised.
// Input: method selector, tick count, then the payload.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/GPIOUnitManager.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/IPCtlrSoftControlFactory.h"
#include "QVTCommon/IPCtlrSoftSettingFactory.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "SilentEventLogger.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
const UWORD gBaseMethods[] = {M_ALL_SET_CURRENT_STORE, M_ALL_GET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                              M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_CURRENT_STORE_TRACKING_CHANGES};
// 0x1005 to 0x1024: inputs, output colours, input and output settings.
constexpr UWORD FIRST_PARAMETER = GPIOUnitProtocol::P_FIRST_INPUT;
constexpr UWORD PARAMETERS = GPIOUnitProtocol::P_LAST_OUTPUT_SETTING - FIRST_PARAMETER + 1;

QTemporaryDir *gDir = nullptr;
cNonVolatileStorageManager *gStorage = nullptr;
tNetObjectPtr<cSoftControlAssignmentHelpers> gHelpers;
cIPCtlrSoftControlFactory *gControls = nullptr;
cIPCtlrStageBoxSoftSettingFactory *gSettings = nullptr;
sGPIOControllerSceneSafeRecallFilter gFirst;
sGPIOControllerSceneSafeRecallFilter gSecond;
cGPIOUnitManager *gManager = nullptr;

void Drain()
{
    gRegistryRouter->SetSyscallPollCanRun(true);
    gRegistryRouter->SyscallPoll();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gDir = new QTemporaryDir;
    gStorage = new cNonVolatileStorageManager(gDir->filePath("Rack SRAM"), 0x2000, false, true);
    gHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Fuzz GPIO Helpers", "", "Metering Repeater",
                                                            "MIDI Manager", "Scene Manager",
                                                            sMixerConfigurationSettings::Default(),
                                                            sInputConfigurationSettings());
    gControls = new cIPCtlrSoftControlFactory;
    gSettings = new cIPCtlrStageBoxSoftSettingFactory;
    // Every other entry is kept out of recalls.
    for (int i = 0; i < 8; i += 2)
    {
        gFirst.mInput[i] = true;
        gSecond.mOutput[i] = true;
    }
    gManager = new cGPIOUnitManager("Fuzz IP GPIO Manager 01", "Stagebox", IPCTLR_MANAGER_TYPE_GPIO, 0, *gStorage,
                                    IPControllerHolderProtocol::GPIO_MANAGER_PARAMETERS, gHelpers.get(), gControls,
                                    gSettings, gFirst, gSecond);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size - 2 > 0xFFFF)
        return 0;
    const size_t bases = sizeof gBaseMethods / sizeof gBaseMethods[0];
    const size_t chosen = data[0] % (bases + PARAMETERS);
    cJTNetMessage message{UWORD(size - 2)};
    message.mMethod = chosen < bases ? gBaseMethods[chosen] : UWORD(FIRST_PARAMETER + chosen - bases);
    message.mConnectionId = 0;
    message.mSource = gManager->GetHandle();
    message.mDestination = gManager->GetHandle();
    message.SetLength(UWORD(size - 2));
    if (size > 2)
        std::memcpy(message.GetDataBuffer(), data + 2, size - 2);
    gManager->EntrypointMessage(message);
    for (int tick = 0; tick < (data[1] & 3); ++tick)
        gManager->ActionTick();
    if ((data[1] & 4) != 0)
        gManager->SetLEDState(UWORD(data[1] >> 3), eRGBLEDColours(data[1] & 7));
    Drain();
    return 0;
}
