// Feeds a continuous-controller setting manager what a source selector's
// links may bring it (the zone output, the number of sources, the current
// source, the source names and colours), mixed with new settings read from
// the input's bytes, rotary movements, push switch changes and ticks, in
// the order the input gives. Input: steps of (kind, length, payload).
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManager.h"
#include "QVTCommon/IPCtlrSoftCCSettingManager.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "SilentEventLogger.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace IPCtlrCCSettingManagerFuzzDetail
{
namespace CCP = IPCtlrCCSettingManagerProtocol;

// An owner that takes every call and answers with the input's choices.
class cFuzzOwner : public cIPCtlrSoftCCSettingOwner
{
public:
    void SetContinuousControllerRange(UBYTE, UWORD, UWORD, bool) override {}
    void SetContinuousControllerValue(UBYTE, UWORD) override {}
    void SetCCSwitchState(UWORD, bool pressed) override
    {
        // Hands the switch state straight back to the manager, so a call the manager makes here
        // re-enters it before returning. The null check covers calls arriving while the manager is
        // still being constructed, before it is stored here.
        if (mController != nullptr)
            mController->RotarySwitchStateChanged(pressed, true);
    }
    bool CCLocalDeviceLinking() const override { return mLocalLinking; }
    UBYTE CCLCDView() const override { return mView; }
    std::string CCObjectNamePrefix() const override { return ""; }
    std::string CCMeteringRepeaterName() const override { return "Fuzz Metering Repeater"; }

    // Not owned; set once the manager exists, and the manager is destroyed before this owner.
    cIPCtlrSoftCCSettingManager *mController = nullptr;
    bool mLocalLinking = true;
    UBYTE mView = 0;
};

// Made once at start-up and shared by all inputs, unlike the owner, screen and manager, which are
// new for each one.
tNetObjectPtr<cSoftControlAssignmentHelpers> gHelpers;

// The methods the selector's links reach: 256, 257, 0x1000 to 0x1028.
UWORD MethodOf(UBYTE selector)
{
    // Folds the selector onto two methods, the current source and two parameters per source.
    // Results 0 and 1 give the zone output channel method and the one after it; 2 gives the
    // current source itself.
    const int n = selector % (2 + 1 + 2 * CCP::MAXIMUM_SOURCES);
    if (n < 2)
        return UWORD(CCP::M_ZONE_OUTPUT_CHANNEL + n);
    return UWORD(CCP::P_CURRENT_SOURCE + (n - 2));
}
} // namespace IPCtlrCCSettingManagerFuzzDetail

using namespace IPCtlrCCSettingManagerFuzzDetail;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    gRegistryRouter = new cRegistryRouter;
    gHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
        "Fuzz CC Helpers", "", "Fuzz Metering Repeater", "Fuzz MIDI Manager", "Fuzz Scene Manager",
        sMixerConfigurationSettings::Default(), sInputConfigurationSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0x4000)
        return 0;
    // Declared before the manager, which keeps a pointer to it, so it outlives the manager on
    // return.
    cFuzzOwner owner;
    tNetObjectPtr<cIPCtlrLCDScreenManager> screen =
        MakeNetObject<cIPCtlrLCDScreenManager>("Fuzz NR5 LCD Screen Manager 01", nullptr, gHelpers.get());
    const cIPCtlrContinuousControllerSetting first(IPCTLR_CC_SOURCE_SELECTOR_SOURCE, UNUSED_CHANNEL_KEY,
                                                   UNUSED_CHANNEL_KEY, 0, 0xFFFF, false, 0, false);
    tNetObjectPtr<cIPCtlrSoftCCSettingManager> manager = MakeNetObject<cIPCtlrSoftCCSettingManager>(
        "Fuzz NR5 Continuous Controller Manager 01", first, "Fuzz NR5 Manager 01", UWORD(0x112D), "Fuzz NR5", &owner,
        IPCTLR_MANAGER_TYPE_0, 0, 0, gHelpers.get(), screen.get());
    owner.mController = manager.get();
    size_t at = 0;
    // Each step needs its two header bytes; a single byte left at the end is ignored.
    for (int step = 0; step < 128 && at + 2 <= size; ++step)
    {
        const UBYTE kind = data[at];
        const UBYTE length = data[at + 1];
        at += 2;
        // Cuts the stated length to what is left: a length of 10 with 4 bytes remaining takes 4
        // and ends the input.
        const size_t taken = std::min<size_t>(length, size - at);
        const UBYTE *payload = data + at;
        at += taken;
        switch (kind & 7)
        {
        // The low three bits choose the action and the upper five the method, so kind 0x11 lands
        // here with selector 2, the current source.
        case 0:
        case 1:
        case 2:
        {
            cJTNetMessage message{UWORD(taken)};
            message.mMethod = MethodOf(UBYTE(kind >> 3));
            message.mConnectionId = 0;
            message.mSource = manager->GetHandle();
            message.mDestination = manager->GetHandle();
            message.SetLength(UWORD(taken));
            if (taken != 0)
                std::memcpy(message.GetDataBuffer(), payload, taken);
            // Called directly, so the message is handled here and now without passing through the
            // router's queue.
            manager->EntrypointMessage(message);
            break;
        }
        case 3:
        {
            cJTNetMessage message{UWORD(taken)};
            message.SetLength(UWORD(taken));
            if (taken != 0)
                std::memcpy(message.GetDataBuffer(), payload, taken);
            UWORD position = 0;
            // The reader hands over ownership; the setting is freed when this case ends.
            std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(
                cIPCtlrCCSettingUtility::FromJTNetMessage(message, position));
            manager->NewSetting(*setting);
            break;
        }
        // The length byte doubles as the high byte: length 0x12 with first payload byte 0x34 gives
        // 0x1234. Without payload the low byte is 0.
        case 4: manager->CCValueChanged(UWORD((length << 8) | (taken > 0 ? payload[0] : 0))); break;
        case 5: manager->RotarySwitchStateChanged((kind & 8) != 0, (kind & 16) != 0); break;
        case 6:
            // Kind 0x16 gives 2 * 20 = 40 ticks; the most is 31 * 20 = 620.
            for (int tick = 0; tick < (kind >> 3) * 20; ++tick)
                manager->ActionTick();
            break;
        default:
            // The owner's answers change before the reconfiguration, so that any it asks for are
            // the new ones. Kind 0x2F turns linking on and selects view 2.
            owner.mLocalLinking = (kind & 8) != 0;
            owner.mView = UBYTE(kind >> 4);
            manager->ConfigureFromSetting(UBYTE(length));
            break;
        }
    }
    // The manager goes first because it was given the raw screen pointer.
    manager.reset();
    screen.reset();
    return 0;
}
