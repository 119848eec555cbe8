// The surface's MCA keys against the real "MCA Activation Manager" on a
// store in a temporary folder: one DCA's mode, the two activation keys that
// light as a pair, what a release and a short report do, and a DCA number
// the manager has no mode for. Built by both surface factories.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"
#include "Surface/Core/SoftControlManager/SurfaceIPCtlrSoftControlFactory.h"
#include "Surface/SoftControls/MCASoftControls.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <deque>
#include <memory>

namespace MCASoftControlsTestDetail
{
constexpr sChannelStripKey Dca(UBYTE number) { return {DCA_CHANNEL, number}; }

// One key's switch and LED control.
struct sKey
{
    tNetObjectPtr<cSoftControl> mSwitch, mLED;
};

// Counts what the LED controls were told to show.
class cCountingLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours) override { ++mCalls; }
    std::atomic<int> mCalls{0};
};
} // namespace MCASoftControlsTestDetail

class MCASoftControlsTest : public testing::Test
{
protected:
    using sKey = MCASoftControlsTestDetail::sKey;

    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + "/Surface SRAM", cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true);
        mManager = MakeNetObject<cMCAActivationManager>(*mStorage);
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
            "MCA Key Test Helpers", "", "Metering Repeater", "Surface MIDI Manager",
            SceneManagerProtocol::SURFACE_OBJECT_NAME, MakeMixerConfiguration(0, 0, 2, 0, 3, 0, MAIN_MIX_MODE_LR_M, true, 2, 0, 1),
            sInputConfigurationSettings{});
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mKeys.clear();
        mHelpers.reset();
        mManager.reset();
        mStorage.reset();
    }
    // A key as the surface's own factory builds it, its links made.
    sKey &Build(const cSoftSetting &setting)
    {
        sKey key;
        {
            cSyscallPollLocker lock;
            const UWORD index = UWORD(mKeys.size());
            key.mSwitch = mFactory.FromSoftSetting(&setting, index, false, nullptr, "Surface", mHelpers.get());
            key.mLED = mFactory.FromSoftSetting(&setting, index, true, &mLEDs, "Surface", mHelpers.get());
        }
        EXPECT_TRUE(key.mSwitch && key.mLED);
        EXPECT_TRUE(cCoreRunner::Settle());
        mKeys.push_back(std::move(key));
        return mKeys.back();
    }
    // One switch event, as the soft control manager passes it on.
    static void Switch(sKey &key, bool pressed)
    {
        {
            cSyscallPollLocker lock;
            key.mSwitch->SwitchStateChanged(pressed);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    static void Click(sKey &key)
    {
        Switch(key, true);
        Switch(key, false);
    }
    static bool Lit(const sKey &key)
    {
        cSyscallPollLocker lock;
        return key.mLED->GetLEDState();
    }
    eMCAActivationState State()
    {
        cSyscallPollLocker lock;
        return mManager->GetMCAActivationState();
    }
    bool Mode(int dca)
    {
        cSyscallPollLocker lock;
        return mManager->GetMCAMode(dca);
    }

    QTemporaryDir mDir;
    cCoreRunner mCore;
    cSurfaceSoftControlFactory mFactory;
    MCASoftControlsTestDetail::cCountingLEDs mLEDs;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cMCAActivationManager> mManager;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::deque<sKey> mKeys;
};

TEST_F(MCASoftControlsTest, ADCAKeySwitchesThatDCAsModeAndFollowsItAlone)
{
    using namespace MCASoftControlsTestDetail;
    sKey &key = Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, Dca(5), RGB_LED_YELLOW));
    EXPECT_STREQ(key.mSwitch->GetName(), "Surface Soft Switch Control 0 : Function ID 34");
    EXPECT_FALSE(Lit(key));
    Switch(key, true);
    EXPECT_TRUE(Mode(5));
    EXPECT_TRUE(Lit(key));
    // A release sends nothing: the mode stays on.
    Switch(key, false);
    EXPECT_TRUE(Mode(5));
    EXPECT_TRUE(Lit(key));
    Click(key);
    EXPECT_FALSE(Mode(5));
    EXPECT_FALSE(Lit(key));
    for (int dca = 0; dca < MCAActivationProtocol::NUMBER_OF_DCAS; ++dca)
        EXPECT_FALSE(Mode(dca)) << dca;
    // Another DCA's mode and the activation state leave it dark; its own,
    // set on the surface, lights it, and the next press puts it off.
    {
        cSyscallPollLocker lock;
        mManager->SetMCAMode(4, true);
        mManager->SetMCAMode(6, true);
        mManager->SetMCAActivationState(MCA_ACTIVATION_GLOBAL_ALLOW);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(Lit(key));
    {
        cSyscallPollLocker lock;
        mManager->SetMCAMode(5, true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Lit(key));
    Click(key);
    EXPECT_FALSE(Mode(5));
    EXPECT_FALSE(Lit(key));
    EXPECT_TRUE(Mode(4));
    EXPECT_TRUE(Mode(6));
}

TEST_F(MCASoftControlsTest, AKeyBuiltWhileItsDCAIsOnIsLitAtOnce)
{
    using namespace MCASoftControlsTestDetail;
    {
        cSyscallPollLocker lock;
        mManager->SetMCAMode(23, true);
    }
    sKey &key = Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, Dca(23), RGB_LED_YELLOW));
    EXPECT_TRUE(Lit(key));
    // The switch learnt the mode too: its first press puts it off.
    Click(key);
    EXPECT_FALSE(Mode(23));
}

TEST_F(MCASoftControlsTest, TheTwoActivationKeysLightAsAPair)
{
    using namespace MCASoftControlsTestDetail;
    sKey &allow = Build(cMCAGlobalAllowSoftSetting(RGB_LED_YELLOW));
    sKey &force = Build(cMCAForceOnMixSoftSetting(RGB_LED_BLUE));
    EXPECT_STREQ(allow.mLED->GetName(), "Surface Soft LED Control 0 : Function ID 32");
    EXPECT_STREQ(force.mLED->GetName(), "Surface Soft LED Control 1 : Function ID 33");
    ASSERT_EQ(State(), MCA_ACTIVATION_OFF);
    EXPECT_FALSE(Lit(allow));
    EXPECT_FALSE(Lit(force));

    Switch(allow, true);
    EXPECT_EQ(State(), MCA_ACTIVATION_GLOBAL_ALLOW);
    EXPECT_TRUE(Lit(allow));
    EXPECT_FALSE(Lit(force));
    Switch(allow, false);
    EXPECT_EQ(State(), MCA_ACTIVATION_GLOBAL_ALLOW) << "a release sent something";

    // Forcing on mix puts the allow key out, and its switch learns it: its
    // next press allows again rather than switching off.
    Click(force);
    EXPECT_EQ(State(), MCA_ACTIVATION_FORCE_ON_MIX);
    EXPECT_TRUE(Lit(force));
    EXPECT_FALSE(Lit(allow));
    Click(allow);
    EXPECT_EQ(State(), MCA_ACTIVATION_GLOBAL_ALLOW);
    EXPECT_TRUE(Lit(allow));
    EXPECT_FALSE(Lit(force));
    Click(allow);
    EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
    EXPECT_FALSE(Lit(allow));
    EXPECT_FALSE(Lit(force));
}

TEST_F(MCASoftControlsTest, ADCANumberWithoutAModeMakesNoLinkAndItsPressesChangeNothing)
{
    using namespace MCASoftControlsTestDetail;
    // The mute groups share the DCA strip type above the 24 DCAs; the 25th
    // mode parameter would be the activation switch.
    for (UBYTE number : {UBYTE(cChannelBasedSoftSetting::FIRST_MUTE_GROUP), UBYTE(cChannelBasedSoftSetting::LAST_MUTE_GROUP)})
    {
        SCOPED_TRACE(int(number));
        cTraceCollector traces;
        sKey &key = Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, Dca(number), RGB_LED_YELLOW));
        EXPECT_EQ(traces.Count(QStringLiteral("has no MCA mode")), 2);
        EXPECT_FALSE(key.mSwitch->GetLinksMade());
        Click(key);
        Click(key);
        Switch(key, true);
        EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
        {
            cSyscallPollLocker lock;
            mManager->SetMCAActivationState(MCA_ACTIVATION_GLOBAL_ALLOW);
            mManager->SetForceMCAOnMix(true);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_FALSE(Lit(key));
        {
            cSyscallPollLocker lock;
            mManager->SetMCAActivationState(MCA_ACTIVATION_OFF);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
}

TEST_F(MCASoftControlsTest, AReportWithoutAValueIsRefusedAndTheLEDStays)
{
    using namespace MCASoftControlsTestDetail;
    sKey &dca = Build(cChannelBasedSoftSetting(SOFT_FUNCTION_MCA_CHANNEL_ON, Dca(1), RGB_LED_YELLOW));
    sKey &allow = Build(cMCAGlobalAllowSoftSetting(RGB_LED_YELLOW));
    Click(dca);
    Click(allow);
    ASSERT_TRUE(Lit(dca));
    ASSERT_TRUE(Lit(allow));
    for (sKey *key : {&dca, &allow})
    {
        ASSERT_NO_FATAL_FAILURE(
            ExpectEachRefusedWithOneTrace(key->mLED->GetHandle(), {{"no byte", PARAMETER_BASE, {}}}));
        EXPECT_TRUE(Lit(*key));
    }
}

// The MCA keys are the surface's own: its soft keys switch the MCA state,
// while an IP controller's or GPIO key of those functions, come from a
// stored layer or a peer, stays an unused key that does nothing.
TEST_F(MCASoftControlsTest, TheSurfacesKeysBuildTheMCAKeysAndAnIPControllersStayUnused)
{
    using namespace MCASoftControlsTestDetail;
    const cChannelBasedSoftSetting dca(SOFT_FUNCTION_MCA_CHANNEL_ON, Dca(2), RGB_LED_YELLOW);
    const cMCAGlobalAllowSoftSetting allow(RGB_LED_YELLOW);
    const cMCAForceOnMixSoftSetting force(RGB_LED_BLUE);
    const cSurfaceIPCtlrSoftControlFactory ipFactory;
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "IP controller" : "surface");
        cTraceCollector traces;
        auto build = [&](const cSoftSetting &setting) {
            cSyscallPollLocker lock;
            return ip ? ipFactory.FromSoftSetting(&setting, 7, false, nullptr, "IPCtlr", mHelpers.get(), "IPCtlr")
                      : mFactory.FromSoftSetting(&setting, 7, false, nullptr, "Surface", mHelpers.get());
        };
        tNetObjectPtr<cSoftControl> controls[] = {build(dca), build(allow), build(force)};
        ASSERT_TRUE(cCoreRunner::Settle());
        if (ip)
        {
            for (const auto &control : controls)
                EXPECT_NE(dynamic_cast<cUnusedSoftControl *>(control.get()), nullptr);
            for (int function : {int(SOFT_FUNCTION_MCA_CHANNEL_ON), int(SOFT_FUNCTION_MCA_GLOBAL_ALLOW),
                                 int(SOFT_FUNCTION_MCA_FORCE_ON_MIX)})
                EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: %1").arg(function)), 1) << function;
        }
        else
        {
            EXPECT_NE(dynamic_cast<cMCAChannelOnSoftControl *>(controls[0].get()), nullptr);
            EXPECT_NE(dynamic_cast<cMCAGlobalAllowSoftControl *>(controls[1].get()), nullptr);
            EXPECT_NE(dynamic_cast<cMCAForceOnMixSoftControl *>(controls[2].get()), nullptr);
        }
        // The allow key switches the surface's manager; an IP controller's
        // three keys leave it alone.
        const auto press = [&](cSoftControl &control) {
            {
                cSyscallPollLocker lock;
                control.SwitchStateChanged(true);
            }
            return cCoreRunner::Settle();
        };
        ASSERT_TRUE(press(*controls[1]));
        EXPECT_EQ(State(), ip ? MCA_ACTIVATION_OFF : MCA_ACTIVATION_GLOBAL_ALLOW);
        if (ip)
        {
            ASSERT_TRUE(press(*controls[0]));
            ASSERT_TRUE(press(*controls[2]));
            EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
        }
        else
        {
            ASSERT_TRUE(press(*controls[1]));
            EXPECT_EQ(State(), MCA_ACTIVATION_OFF);
        }
        cSyscallPollLocker lock;
        for (auto &control : controls)
            control.reset();
    }
}
