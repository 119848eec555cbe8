// Feeds single soft controls what the rack, the surface and their owners
// may send them: one control of every channel, scene, selection, processing
// and media function, as a switch and as an LED, built by the surface's
// factory from a setting read out of the input; then messages on all its
// parameters, presses and ticks in the order the input gives.
// Input: function selector, role and step count, then the setting's bytes
// after its function, and the steps (parameter, length, payload; or a
// press, a release or a tick).
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "SilentEventLogger.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
// The functions of the landed soft controls.
const UBYTE gFunctions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23,
                            24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 45};

class cQuietLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours) override {}
};

cQuietLEDs gLEDs;
tNetObjectPtr<cSoftControlAssignmentHelpers> gHelpers;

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
    gHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Fuzz Soft Control Helpers", "", "Metering Repeater",
                                                            "Surface MIDI Manager", "Surface Scene Manager",
                                                            sMixerConfigurationSettings::Default(),
                                                            sInputConfigurationSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 0x4000)
        return 0;
    const UBYTE function = gFunctions[data[0] % (sizeof gFunctions / sizeof gFunctions[0])];
    const bool ledRole = (data[1] & 1) != 0;
    // The setting: its function, then as many of the input's bytes as a
    // record holds.
    const size_t settingBytes = std::min<size_t>(size - 2, cSoftSetting::RECORD_SIZE - 1);
    cJTNetMessage record{UWORD(cSoftSetting::RECORD_SIZE)};
    record.SetLength(UWORD(1 + settingBytes));
    record.GetDataBuffer()[0] = function;
    std::memcpy(record.GetDataBuffer() + 1, data + 2, settingBytes);
    const cSurfaceSoftSettingFactory settings;
    std::unique_ptr<cSoftSetting> setting(settings.FromJTNetMessage(record));
    const cSurfaceSoftControlFactory controls;
    tNetObjectPtr<cSoftControl> control =
        controls.FromSoftSetting(setting.get(), 0, ledRole, ledRole ? &gLEDs : nullptr, "Fuzz", gHelpers.get());
    if (!control)
        return 0;
    Drain();
    size_t at = 2 + settingBytes;
    const UWORD parameters = control->GetNumberOfParameters();
    for (int step = 0; step < 64 && at + 2 <= size; ++step)
    {
        const UBYTE kind = data[at];
        const UBYTE length = data[at + 1];
        at += 2;
        switch (kind & 3)
        {
        case 0:
        {
            const size_t taken = std::min<size_t>(length, size - at);
            cJTNetMessage message{UWORD(taken)};
            message.mMethod = UWORD(PARAMETER_BASE + (parameters != 0 ? (kind >> 2) % parameters : 0));
            message.mConnectionId = 0;
            message.mSource = control->GetHandle();
            message.mDestination = control->GetHandle();
            message.SetLength(UWORD(taken));
            if (taken != 0)
                std::memcpy(message.GetDataBuffer(), data + at, taken);
            at += taken;
            control->EntrypointMessage(message);
            break;
        }
        case 1:
            control->SwitchStateChanged(true);
            break;
        case 2:
            control->SwitchStateChanged(false);
            break;
        default:
            for (int tick = 0; tick < (length & 63); ++tick)
                control->ActionTick();
            break;
        }
    }
    Drain();
    control.reset();
    Drain();
    return 0;
}
