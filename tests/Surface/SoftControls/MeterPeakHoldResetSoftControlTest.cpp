// The surface's "Peak Hold Reset" key against the surface's real "Metering
// Repeater" on a store in a temporary folder: the first switch event is
// dropped, later presses and releases reach the repeater's reset parameter
// as 1 and 0 and come back to the key's LED, and a short report is refused.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Surface/Core/SoftControlManager/SurfaceIPCtlrSoftControlFactory.h"
#include "Surface/Core/SurfaceMeteringRepeater/SurfaceMeteringRepeater.h"
#include "Surface/SoftControls/MeterPeakHoldResetSoftControl.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace MeterPeakHoldResetTestDetail
{
namespace MR = MeteringRepeaterProtocol;
// One name serves both the listener made in SetUp and the target of the link requested there; if
// the two differed, Resets would stay empty.
constexpr const char *PANEL = "Peak Hold Key Test Panel";

// Records the colours an LED control shows, in call order. The mutex lets the callback and the
// test's reads come from different threads, and Calls hands out a copy made under the lock.
class cColours : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours colour) override
    {
        QMutexLocker lock(&mMutex);
        mCalls.push_back(colour);
    }
    std::vector<eRGBLEDColours> Calls()
    {
        QMutexLocker lock(&mMutex);
        return mCalls;
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mCalls.clear();
    }

private:
    QMutex mMutex;
    std::vector<eRGBLEDColours> mCalls;
};
} // namespace MeterPeakHoldResetTestDetail

class MeterPeakHoldResetSoftControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using namespace MeterPeakHoldResetTestDetail;
        ASSERT_TRUE(mDir.isValid());
        {
            cSyscallPollLocker lock;
            // The storage comes before the repeater, which is built on a reference to it, and
            // TearDown drops them the other way round.
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Surface SRAM", 64, false, false);
            mRepeater = MakeNetObject<cSurfaceMeteringRepeater>(
                MR::OBJECT_NAME, *mStorage, [] { return sMixerConfigurationSettings{}; },
                [](eChannelStripType, UBYTE) { return false; });
            mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>(
                "Peak Hold Key Test Helpers", "", MR::OBJECT_NAME, "Surface MIDI Manager",
                SceneManagerProtocol::SURFACE_OBJECT_NAME,
                MakeMixerConfiguration(0, 0, 2, 0, 3, 0, MAIN_MIX_MODE_LR_M, true, 2, 0, 1),
                sInputConfigurationSettings{});
            // Another listener of the reset, as the screens' meters are.
            mPanel = std::make_unique<cListener>(PANEL, 2);
            // Links the repeater's reset parameter to the listener's PARAMETER_BASE, the method
            // that Resets filters on.
            RequestParameterLink(MR::OBJECT_NAME, MR::P_PEAK_RELEASE, PANEL, PARAMETER_BASE, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // Users go before what they use: the two controls hold the helpers' raw pointer, and the
        // repeater was built on the storage.
        mSwitch.reset();
        mLED.reset();
        mHelpers.reset();
        mPanel.reset();
        mRepeater.reset();
        mStorage.reset();
    }
    // Makes a pair of controls from one setting. The switch control has no LED callback and the
    // LED control reports to mColours, so the tests can press one and watch the other.
    void Build(const cSoftControlFactoryBase &factory)
    {
        const cMeterPeakHoldResetSoftSetting setting(RGB_LED_YELLOW);
        {
            cSyscallPollLocker lock;
            mSwitch = factory.FromSoftSetting(&setting, 4, false, nullptr, "Surface", mHelpers.get());
            mLED = factory.FromSoftSetting(&setting, 4, true, &mColours, "Surface", mHelpers.get());
        }
        // A dynamic_cast of a null pointer gives null, so this catches a factory that made nothing
        // as well as one that made another kind of control.
        ASSERT_NE(dynamic_cast<cMeterPeakHoldResetSoftControl *>(mSwitch.get()), nullptr);
        ASSERT_NE(dynamic_cast<cMeterPeakHoldResetSoftControl *>(mLED.get()), nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The event goes to the switch control alone. Whatever the LED control then shows has come
    // round through the repeater, which is why the call settles before it returns.
    void Switch(bool pressed)
    {
        {
            cSyscallPollLocker lock;
            mSwitch->SwitchStateChanged(pressed);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // What the repeater passed on to its other listener, taken.
    std::vector<std::vector<UBYTE>> Resets()
    {
        // Take empties the listener, so a second call gives just what came since the first;
        // messages for other methods are dropped with it.
        std::vector<std::vector<UBYTE>> values;
        for (const sReceived &r : mPanel->Take())
            if (r.mMethod == PARAMETER_BASE)
                values.push_back(r.mPayload);
        return values;
    }
    bool Lit()
    {
        cSyscallPollLocker lock;
        return mLED->GetLEDState();
    }

    QTemporaryDir mDir;
    cCoreRunner mCore;
    MeterPeakHoldResetTestDetail::cColours mColours;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSurfaceMeteringRepeater> mRepeater;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cListener> mPanel;
    tNetObjectPtr<cSoftControl> mSwitch, mLED;
};

TEST_F(MeterPeakHoldResetSoftControlTest, TheFirstEventIsDroppedThenPressesAndReleasesResetAndLightTheKey)
{
    using tPayloads = std::vector<std::vector<UBYTE>>;
    // The key is built as it stands, pressed or not: that first event is
    // never a press of its own.
    for (bool first : {true, false})
    {
        SCOPED_TRACE(first ? "first event a press" : "first event a release");
        ASSERT_NO_FATAL_FAILURE(Build(cSurfaceSoftControlFactory()));
        EXPECT_STREQ(mSwitch->GetName(), "Surface Soft Switch Control 4 : Function ID 28");
        // The result is thrown away on purpose: it empties the listener of anything that building
        // the key brought.
        Resets();
        Switch(first);
        EXPECT_EQ(Resets(), tPayloads{});
        EXPECT_FALSE(Lit());
        // When the first event was a press, this is a second press with no release between them,
        // and it still sends 1. The dropped event therefore leaves no pressed state behind.
        Switch(true);
        EXPECT_EQ(Resets(), (tPayloads{{1}}));
        EXPECT_TRUE(Lit());
        Switch(false);
        EXPECT_EQ(Resets(), (tPayloads{{0}}));
        EXPECT_FALSE(Lit());
        Switch(true);
        Switch(false);
        EXPECT_EQ(Resets(), (tPayloads{{1}, {0}}));
        // Two presses and two releases give four colours. A fifth would mean that building the key
        // or the dropped event had touched the LED.
        EXPECT_EQ(mColours.Calls(), (std::vector<eRGBLEDColours>{RGB_LED_YELLOW, RGB_LED_OFF, RGB_LED_YELLOW,
                                                                 RGB_LED_OFF}));
        cSyscallPollLocker lock;
        // The old pair must go before the next round's Build. Assigning over the pointers would
        // make the new controls while the old ones of the same name still existed. The colours are
        // cleared so that the next round's list starts empty.
        mSwitch.reset();
        mLED.reset();
        mColours.Clear();
    }
}

TEST_F(MeterPeakHoldResetSoftControlTest, AResetFromElsewhereLightsTheKeyAndAShortOneIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Build(cSurfaceSoftControlFactory()));
    // A reset the touch screen sends reaches the key's LED through the
    // repeater; the link brought nothing when it was made.
    EXPECT_TRUE(mColours.Calls().empty());
    ASSERT_TRUE(cCoreRunner::Post(mRepeater->GetHandle(), MeteringRepeaterProtocol::P_PEAK_RELEASE, {1}));
    EXPECT_TRUE(Lit());
    // The empty payload goes straight to the LED control while it is lit, so the check after it
    // shows that a refused report leaves the state as it was.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mLED->GetHandle(), {{"no byte", PARAMETER_BASE, {}}}));
    EXPECT_TRUE(Lit());
    ASSERT_TRUE(cCoreRunner::Post(mRepeater->GetHandle(), MeteringRepeaterProtocol::P_PEAK_RELEASE, {0}));
    EXPECT_FALSE(Lit());
}

TEST_F(MeterPeakHoldResetSoftControlTest, AnIPControllersKeyResetsTheSamePeaks)
{
    const cSurfaceIPCtlrSoftControlFactory factory;
    const cMeterPeakHoldResetSoftSetting setting(RGB_LED_YELLOW);
    {
        cSyscallPollLocker lock;
        // Build is not used because this factory takes a further name and the test needs no LED
        // control.
        mSwitch = factory.FromSoftSetting(&setting, 1, false, nullptr, "IPCtlr", mHelpers.get(), "IPCtlr");
    }
    ASSERT_NE(dynamic_cast<cMeterPeakHoldResetSoftControl *>(mSwitch.get()), nullptr);
    ASSERT_TRUE(cCoreRunner::Settle());
    Switch(true);
    Switch(false);
    Switch(true);
    // Three events give two resets: the first press is dropped, the release sends 0 and the second
    // press sends 1.
    EXPECT_EQ(Resets(), (std::vector<std::vector<UBYTE>>{{0}, {1}}));
}
