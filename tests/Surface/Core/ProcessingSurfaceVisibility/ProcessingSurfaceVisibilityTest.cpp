/*
 * Checks which rotaries and LEDs of the processing section come on for a selected channel. The
 * visibility manager gets the selection, weighs it against the patch mirror, the preamp options
 * and the permission query, and works through the actuator, whose effect the tests read back from
 * the rotary board and the LEDs. Patch and option values are posted straight to the two mirrors,
 * so they have to be in place before the Select that should use them. Rotary and LED states carry
 * over from one Select to the next, and some checks rely on that.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "Support/CoreHarness.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/PreAmpOptionDiscovery/PreAmpOptionDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/Rotary/RotaryDrivers.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
// Links to objects these tests do not make would keep the builder busy
// for good: they are dropped once the objects under test are made.
void DropQueuedLinks()
{
    // Build calls this with the lock already held, so the locker has to nest on one thread.
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

using A = cProcessingSurfaceVisibilityActuator;
using R = cRotaryUSBDriver;
constexpr UBYTE CHANNEL_INPUT = 0;
constexpr UBYTE CHANNEL_MIX = 2;

// The selected channel's processing section on a surface: the real rotary
// board and actuator, the patch mirror and the preamp options.
class Visibility : public testing::Test
{
protected:
    void Build(eUnitType type)
    {
        // The type is set before the boards are made, because the rotary board is built on
        // mHardware.
        mHardware.SetUnitType(type);
        // The compact variant is told by the switch and LED board.
        mSwitches = std::make_unique<cSwitchLEDBoardFixture>(type);
        // Held until the links are dropped at the end, so the core cannot start on them in
        // between.
        cSyscallPollLocker lock;
        mRotaries = std::make_unique<R>(mHardware, nullptr, &mSwitches->Board());
        mActuator = std::make_unique<A>(&mSwitches->Board(), mRotaries.get());
        mMirror = std::make_unique<cChannelMapperDiscovery>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, "",
                                                            sMixerConfigurationSettings::Default(),
                                                            sIPStereoConfigurationData(), nullptr);
        mOptions = MakeNetObject<cPreAmpOptionDiscovery>("");
        mManager = std::make_unique<cProcessingSurfaceVisibilityManager>(mActuator.get(), mMirror.get(),
                                                                         mOptions.get());
        // Every permission is granted unless its number is in mDenied. The set is looked up at
        // each query, so a test can change it after Build and the next Select follows it.
        mManager->SetPermissionQuery([this](int permission) { return mDenied.count(permission) == 0; });
        DropQueuedLinks();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        // Reverse order of making: the manager holds plain pointers to the actuator and both
        // mirrors, and the actuator holds pointers to the two boards, so each user goes before
        // what it points to.
        mManager.reset();
        mOptions.reset();
        mMirror.reset();
        mActuator.reset();
        mRotaries.reset();
        mSwitches.reset();
    }
    // Input 0 on a rack socket with a mic preamp, input 1 on one without.
    void PatchInputs()
    {
        std::vector<UBYTE> sources;
        for (int n = 0; n < 128; ++n)
        {
            // Input 1 gets socket 70, and the others stay within 0 to 63, with input 65 on socket
            // 1. Each input takes three bytes, a 0 and then the socket with its high byte first,
            // so input 1 is sent as 0, 0, 70.
            const UWORD socket = n == 1 ? 70 : UWORD(n % 64);
            sources.insert(sources.end(), {0, UBYTE(socket >> 8), UBYTE(socket)});
        }
        ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), 0x1000, sources));
        ASSERT_TRUE(cCoreRunner::Post(mMirror->GetHandle(), 0x1004, std::vector<UBYTE>(128, 1)));
    }
    void Select(UBYTE channelType, SLONG strip, UBYTE channel, UBYTE lf = 0, UBYTE hf = 0)
    {
        cSyscallPollLocker lock;
        // lf and hf are the types of the outer EQ bands; left at 0, both bands have gain and
        // width.
        mManager->UpdateSurfaceControls(channelType, strip, channel, lf, hf);
    }
    bool On(R::eProcessingRotary rotary)
    {
        cSyscallPollLocker lock;
        return mRotaries->GetProcessingRotary(rotary)->IsEnabled();
    }
    bool Lit(UWORD led)
    {
        cSyscallPollLocker lock;
        return mActuator->IsLEDLit(led);
    }

    cCoreRunner mCore;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::set<int> mDenied;
    std::unique_ptr<cSwitchLEDBoardFixture> mSwitches;
    std::unique_ptr<R> mRotaries;
    std::unique_ptr<A> mActuator;
    std::unique_ptr<cChannelMapperDiscovery> mMirror;
    tNetObjectPtr<cPreAmpOptionDiscovery> mOptions;
    std::unique_ptr<cProcessingSurfaceVisibilityManager> mManager;
};

TEST_F(Visibility, AnInputShowsGainOnlyForAMicPreWhoseTrimIsNotOnTheSurface)
{
    Build(UNIT_TYPE_V4200);
    PatchInputs();
    struct sCase
    {
        UBYTE mInput;
        UBYTE mOption;
        bool mGain;
        bool mTrim;
    };
    // Each case gives input, option, gain and trim. Input 0 has a mic preamp and shows gain until
    // its option is 1; input 1 has none, so gain stays off even with option 0.
    for (const sCase &c : {sCase{0, 0, true, true}, sCase{1, 0, false, true}, sCase{0, 1, false, true}})
    {
        // Input and option in one number: the three cases are traced as 0, 10 and 1.
        SCOPED_TRACE(int(c.mInput) * 10 + c.mOption);
        ASSERT_TRUE(cCoreRunner::Post(mOptions->GetHandle(), UWORD(cPreAmpOptionDiscovery::P_FIRST_INPUT + c.mInput),
                                      {c.mOption}));
        Select(CHANNEL_INPUT, 1, c.mInput);
        EXPECT_EQ(On(R::PREAMP_GAIN), c.mGain);
        EXPECT_EQ(Lit(A::LED_PREAMP_GAIN), c.mGain);
        EXPECT_EQ(On(R::PREAMP_TRIM), c.mTrim);
        EXPECT_TRUE(On(R::HPF));
        EXPECT_TRUE(On(R::PEQ_LM_GAIN));
    }
    // Without the preamp permission neither shows; without 12 no filters.
    mDenied = {10, 12};
    Select(CHANNEL_INPUT, 1, 0);
    EXPECT_FALSE(On(R::PREAMP_GAIN));
    EXPECT_FALSE(On(R::PREAMP_TRIM));
    EXPECT_FALSE(On(R::HPF));
    EXPECT_FALSE(On(R::LPF));
    EXPECT_FALSE(On(R::PEQ_LM_GAIN));
}

TEST_F(Visibility, StripTypesWithoutProcessingDisableTheWholeSection)
{
    Build(UNIT_TYPE_V4200);
    PatchInputs();
    Select(CHANNEL_INPUT, 1, 0);
    // The section has to be on first, or the checks for off below would prove nothing.
    ASSERT_TRUE(On(R::PEQ_HM_GAIN));
    // A stereo FX send, and an aux whose user lacks the mix EQ permission.
    Select(CHANNEL_MIX, 7, 3);
    for (R::eProcessingRotary rotary : {R::PREAMP_GAIN, R::PREAMP_TRIM, R::HPF, R::LPF, R::PEQ_LF_GAIN, R::PEQ_HM_GAIN})
        EXPECT_FALSE(On(rotary)) << rotary;
    EXPECT_FALSE(Lit(A::LED_HM_FREQUENCY));
    mDenied = {18};
    Select(CHANNEL_MIX, 4, 0);
    EXPECT_FALSE(On(R::PEQ_LM_GAIN));
    EXPECT_FALSE(On(R::HPF));
}

TEST_F(Visibility, TheOuterBandTypesDecideTheirWidthAndGain)
{
    Build(UNIT_TYPE_V6200);
    PatchInputs();
    // LF type 1 keeps its gain but loses its width, while HF type 3 loses both. The inner LM band
    // is not affected.
    Select(CHANNEL_INPUT, 1, 0, 1, 3);
    EXPECT_FALSE(mRotaries->IsPEQWidthEnabled(R::BAND_LF));
    EXPECT_TRUE(On(R::PEQ_LF_GAIN));
    EXPECT_FALSE(mRotaries->IsPEQWidthEnabled(R::BAND_HF));
    EXPECT_FALSE(On(R::PEQ_HF_GAIN));
    EXPECT_TRUE(mRotaries->IsPEQWidthEnabled(R::BAND_LM));
    // An unknown LF type is traced and leaves LF as it was.
    testing::internal::CaptureStdout();
    // LF type 5 is unknown and HF goes back to 0. LF width stays off from the selection before;
    // treating 5 like 0 would have turned it on.
    Select(CHANNEL_INPUT, 1, 0, 5, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unsupported EQ type"), std::string::npos) << out;
    EXPECT_FALSE(mRotaries->IsPEQWidthEnabled(R::BAND_LF));
    EXPECT_TRUE(mRotaries->IsPEQWidthEnabled(R::BAND_HF));
    EXPECT_TRUE(On(R::PEQ_HF_GAIN));
}

TEST_F(Visibility, OnACompactSurfaceTheWidthShiftMovesTheInnerBandLEDsToWidth)
{
    Build(UNIT_TYPE_L3800);
    Select(CHANNEL_INPUT, 1, 0);
    EXPECT_TRUE(Lit(A::LED_LM_FREQUENCY));
    EXPECT_FALSE(Lit(A::LED_LM_WIDTH));
    EXPECT_TRUE(Lit(A::LED_LF_FREQUENCY));
    // The shift goes to the actuator as a message, and the LEDs move at once without a new Select.
    ASSERT_TRUE(cCoreRunner::Post(mActuator->GetHandle(), A::PARAM_WIDTH_SHIFT, {1}));
    for (UWORD led : {A::LED_LM_WIDTH, A::LED_HM_WIDTH, A::LED_LF_WIDTH})
        EXPECT_TRUE(Lit(led)) << std::hex << led;
    for (UWORD led : {A::LED_LM_FREQUENCY, A::LED_HM_FREQUENCY, A::LED_LF_FREQUENCY})
        EXPECT_FALSE(Lit(led)) << std::hex << led;
    // A new selection with the shift held keeps the inner bands on width.
    Select(CHANNEL_INPUT, 1, 0);
    EXPECT_TRUE(Lit(A::LED_LM_WIDTH));
    EXPECT_TRUE(Lit(A::LED_HM_WIDTH));
    EXPECT_FALSE(Lit(A::LED_LM_FREQUENCY));
    EXPECT_FALSE(Lit(A::LED_HM_FREQUENCY));
    // A shift message without a payload byte has to be refused with exactly one trace. The wrapper
    // ends the test if the helper fails fatally, which the helper alone could not do.
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(mActuator->GetHandle(), {{"empty width shift", A::PARAM_WIDTH_SHIFT, {}}}));
}

TEST(VisibilityManager, AMissingActuatorOrMirrorIsTracedAndNothingBreaks)
{
    cCoreRunner core;
    // Capture starts before the manager is made, so a trace from its constructor counts as well as
    // one from the update.
    testing::internal::CaptureStdout();
    cProcessingSurfaceVisibilityManager manager(nullptr, nullptr, nullptr);
    manager.UpdateSurfaceControls(CHANNEL_INPUT, 1, 0, 0, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("NULL pointer in ProcessingSurface Visibility Manager"), std::string::npos) << out;
}
} // namespace
