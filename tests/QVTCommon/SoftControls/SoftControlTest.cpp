#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControlFactory.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace SoftControlTestDetail
{
// Two mono auxes, a stereo main, two mono matrices; inputs 4 and 5 a pair.
sMixerConfigurationSettings Mixer() { return MakeMixerConfiguration(0, 0, 2, 0, 2, 0, 1, true, 2, 0, 1); }
sInputConfigurationSettings Inputs()
{
    sInputConfigurationSettings inputs;
    inputs.mStereo[2] = 1;
    return inputs;
}

class cRecordingLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mCalls.emplace_back(index, colour); }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;
};

class cShortFXCounter : public cSCAHShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSends; }
    void ShortFXReturnChanged() override { ++mReturns; }
    int mSends = 0;
    int mReturns = 0;
};

constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }
} // namespace SoftControlTestDetail

TEST(SoftControlAssignmentHelpers, StripsReachTheMixersAtTheirProtocolsNumbers)
{
    using namespace SoftControlTestDetail;
    const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "rack/", false);
    struct sCase
    {
        const char *mName;
        UWORD mGot;
        UWORD mExpected;
    };
    const sCase cases[] = {
        {"mute of input 5 in the pair 4/5", helpers.GetMuteParameter(Key(INPUT_CHANNEL, 5)), 0x3184},
        {"gain of input 6", helpers.GetGainParameter(Key(INPUT_CHANNEL, 6)), 0x3006},
        {"pan of FX return 3", helpers.GetPanParameter(Key(FX_RETURN_CHANNEL, 3)), 0x1886},
        {"mute of FX return 3", helpers.GetMuteParameter(Key(FX_RETURN_CHANNEL, 3)), 0x1866},
        {"PAFL 3 of DCA 5", helpers.GetPAFLParameter(Key(DCA_CHANNEL, 5), 3), 0x1075},
        {"mute of the IEM", helpers.GetMuteParameter(Key(STEREO_IEM_CHANNEL, 1)), 0x1003},
        {"send on, input 3 to DCA 2", helpers.GetSendOnParameter(Key(INPUT_CHANNEL, 3), Key(DCA_CHANNEL, 2)), 0xDF62},
        {"send on, input 5 to the wedge", helpers.GetSendOnParameter(Key(INPUT_CHANNEL, 5), Key(MONO_WEDGE_CHANNEL, 0)),
         0xEF84},
        {"send on, FX return 1 to the IEM",
         helpers.GetSendOnParameter(Key(FX_RETURN_CHANNEL, 1), Key(STEREO_IEM_CHANNEL, 0)), 0x4802},
        {"send pan to a mono aux", helpers.GetSendPanParameter(Key(INPUT_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 0)), 0},
        {"pan of a mono aux", helpers.GetPanParameter(Key(MONO_AUX_CHANNEL, 0)), 0},
        {"input 200, beyond the last", helpers.GetMuteParameter(Key(INPUT_CHANNEL, 200)), 0},
        {"FX return 16, beyond the short FX tables", helpers.GetMuteParameter(Key(FX_RETURN_CHANNEL, 16)), 0},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(c.mGot, c.mExpected) << c.mName;

    EXPECT_EQ(helpers.GetMuteNetObjectName(Key(INPUT_CHANNEL, 5)), "rack/Input Mixer");
    EXPECT_EQ(helpers.GetSendGainNetObjectName(Key(INPUT_CHANNEL, 1), Key(MONO_MATRIX_CHANNEL, 0)),
              "rack/Input to Matrix Proxy");
    EXPECT_EQ(helpers.GetSendGainNetObjectName(Key(INPUT_CHANNEL, 1), Key(MONO_AUX_CHANNEL, 0)), "rack/Input Mixer");
    EXPECT_EQ(helpers.GetNetObjectName(Key(FX_RETURN_CHANNEL, 16)), "");
    EXPECT_EQ(helpers.GetFXUnitNetObjectName(4), "rack/FX Manager 05");
    EXPECT_EQ(helpers.GetZerodBNetObjectName(), "rack/Zero dB Mic-Pre");
    EXPECT_EQ(helpers.GetDefaultMixChannel(), Key(MAIN_CHANNEL, 0));
    EXPECT_EQ(helpers.AdjustChannelStripKey(Key(INPUT_CHANNEL, 5)), Key(INPUT_CHANNEL, 4));
}

TEST(SoftControlAssignmentHelpers, WhatCannotBeReachedGivesNothingWithItsTraceUnlessQuiet)
{
    using namespace SoftControlTestDetail;
    struct sCase
    {
        const char *mName;
        std::function<UWORD(const cSoftControlAssignmentHelpersBase &)> mAsk;
        const char *mTrace;
    };
    const sCase cases[] = {
        {"PAFL of a wedge", [](const auto &h) { return h.GetPAFLParameter(Key(MONO_WEDGE_CHANNEL, 0), 0); },
         "Cannot PAFL a monitor channel"},
        // Index 10 would be the next strip's first PAFL switch.
        {"PAFL index 10", [](const auto &h) { return h.GetPAFLParameter(Key(INPUT_CHANNEL, 0), 10); }, "PAFL 10 out of range"},
        {"strip type 9", [](const auto &h) { return h.GetMuteParameter(Key(9, 0)); }, "Unsupported channel type"},
        {"an aux sending to an aux",
         [](const auto &h) { return h.GetSendGainParameter(Key(MONO_AUX_CHANNEL, 0), Key(MONO_AUX_CHANNEL, 1)); },
         "Cannot send channel type 4 to Aux/FX Send channel"},
        {"a DCA sending to a group",
         [](const auto &h) { return h.GetSendOnParameter(Key(DCA_CHANNEL, 0), Key(MAIN_CHANNEL, 0)); },
         "Cannot send channel type 13 to Aux/FX/Main Send channel"},
        {"FX unit 16",
         [](const auto &h) { return UWORD(h.GetFXUnitNetObjectName(16).size()); }, "FXUnit 16 is not valid"},
    };
    for (const sCase &c : cases)
    {
        {
            cTraceCollector traces;
            const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "", false);
            EXPECT_EQ(c.mAsk(helpers), 0) << c.mName;
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1) << c.mName;
        }
        cTraceCollector traces;
        const cSoftControlAssignmentHelpersBase quiet(Mixer(), Inputs(), "", true);
        EXPECT_EQ(c.mAsk(quiet), 0) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("")), 0) << c.mName << ": the quiet helper traced";
    }
}

// A key set to a function before its channel is chosen names no strip: it
// reaches nothing, as a strip the configuration lacks does, and says so in
// no trace, so that a key stored that way prints nothing at every boot.
TEST(SoftControlAssignmentHelpers, AKeyThatNamesNoStripReachesNothingQuietly)
{
    using namespace SoftControlTestDetail;
    cTraceCollector traces;
    const cSoftControlAssignmentHelpersBase helpers(Mixer(), Inputs(), "", false);
    const sChannelStripKey none = Key(NO_CHANNEL_STRIP, 0);
    EXPECT_EQ(helpers.GetNetObjectName(none), "");
    EXPECT_EQ(helpers.GetMuteParameter(none), 0);
    EXPECT_EQ(helpers.GetGainParameter(none), 0);
    EXPECT_EQ(helpers.GetPanParameter(none), 0);
    EXPECT_EQ(helpers.GetPAFLParameter(none, 0), 0);
    EXPECT_EQ(helpers.GetChannelParameterOffset(none), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("")), 0);
}

class SoftControls : public testing::Test
{
protected:
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mControls.clear();
        mHelpers.reset();
        mMapper.reset();
    }
    void MakeHelpers(const std::string &prefix = "")
    {
        cSyscallPollLocker lock;
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Test Soft Control Helpers", prefix, "Metering Repeater",
                                                                "Surface MIDI Manager", "Surface Scene Manager",
                                                                SoftControlTestDetail::Mixer(),
                                                                SoftControlTestDetail::Inputs());
    }

    cCoreRunner mCore;
    std::unique_ptr<cProbe> mMapper;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    std::vector<tNetObjectPtr<cSoftControl>> mControls;
};

TEST_F(SoftControls, AnLEDShowsItsColourOnlyWhileLitAndGoesDarkWithItsControl)
{
    SoftControlTestDetail::cRecordingLEDs leds;
    const cUnusedSoftSetting setting(RGB_LED_GREEN);
    cSyscallPollLocker lock;
    auto control = MakeNetObject<cUnusedSoftControl>("Test Soft LED Control 4", setting, 4, true, &leds);
    control->SetLEDColour(RGB_LED_RED);
    control->SetLEDState(true);
    control->SetLEDState(true);
    control->SetLEDColour(RGB_LED_BLUE);
    control->SetLEDState(false);
    control->SetLEDColour(RGB_LED_WHITE);
    control->SetLEDState(true);
    control.reset();
    using tCall = std::pair<UWORD, eRGBLEDColours>;
    EXPECT_EQ(leds.mCalls, (std::vector<tCall>{{4, RGB_LED_OFF},
                                               {4, RGB_LED_RED},
                                               {4, RGB_LED_BLUE},
                                               {4, RGB_LED_OFF},
                                               {4, RGB_LED_OFF},
                                               {4, RGB_LED_WHITE},
                                               {4, RGB_LED_OFF}}));
}

TEST_F(SoftControls, TheFactoryNamesItsControlsAndRefusesWhatItCannotBuild)
{
    MakeHelpers();
    const cSoftControlFactoryBase factory;
    const cUnusedSoftSetting unused;
    cTraceCollector traces;
    cSyscallPollLocker lock;
    EXPECT_EQ(factory.FromSoftSetting(nullptr, 0, false, nullptr, "Surface", mHelpers.get()), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("SoftSetting cannot be NULL")), 1);
    EXPECT_EQ(factory.FromSoftSetting(&unused, 0, false, nullptr, "Surface", nullptr), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("SoftControlAssignmentHelpers cannot be NULL")), 1);

    mControls.push_back(factory.FromSoftSetting(&unused, 3, false, nullptr, "Surface", mHelpers.get()));
    ASSERT_NE(mControls.back(), nullptr);
    EXPECT_STREQ(mControls.back()->GetName(), "Surface Soft Switch Control 3 : Function ID 0");
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled")), 0);
    // The base factory has no control for the surface's PAFL number key.
    const cSurfacePAFLNumberSoftSetting pafl(2, RGB_LED_YELLOW);
    mControls.push_back(factory.FromSoftSetting(&pafl, 25, true, nullptr, "Surface", mHelpers.get()));
    ASSERT_NE(mControls.back(), nullptr);
    EXPECT_STREQ(mControls.back()->GetName(), "Surface Soft LED Control 25 : Function ID 38");
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: 38")), 1);
    // A press on it does nothing, and its LED stays dark.
    mControls.back()->SwitchStateChanged(true);
    EXPECT_FALSE(mControls.back()->GetLEDState());
    // A long prefix is cut to a net object's 63 characters.
    const std::string prefix(60, 'p');
    mControls.push_back(factory.FromSoftSetting(&unused, 1, false, nullptr, prefix.c_str(), mHelpers.get()));
    EXPECT_EQ(std::string(mControls.back()->GetName()).size(), 63u);
}

// Every function of the base factory's table gets the control of its family,
// from the setting the settings factory makes for it, without a trace; any
// other function (one only the surface or an IP controller builds, a value no
// function has, a setting that is not of its function's family) leaves its
// key unused with "Unhandled soft funtion" and the function.
TEST_F(SoftControls, EachFunctionOfTheTableGetsItsFamilysControlAndAnyOtherIsUnhandled)
{
    struct cAnyFunctionSetting : cUnusedSoftSetting
    {
        explicit cAnyFunctionSetting(int function) { mFunction = eSoftFunction(function); }
    };
    const std::set<int> table = {0,  1,  2,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 21, 22,
                                 24, 25, 26, 27, 29, 30, 31, 35, 36, 37, 40, 41, 42, 43, 45};
    MakeHelpers("rack/");
    const cSoftControlFactoryBase factory;
    const cSoftSettingFactoryBase settings;
    for (int function = 0; function <= NUMBER_OF_SOFT_FUNCTIONS; ++function)
    {
        SCOPED_TRACE(function);
        const bool listed = table.count(function) != 0;
        std::unique_ptr<cSoftSetting> setting;
        {
            cTraceCollector quiet;
            setting.reset(listed ? settings.CreateBlankSoftSetting(eSoftFunction(function))
                                 : new cAnyFunctionSetting(function));
        }
        ASSERT_NE(setting, nullptr);
        ASSERT_EQ(int(setting->GetFunction()), function);
        cTraceCollector traces;
        cSyscallPollLocker lock;
        mControls.push_back(factory.FromSoftSetting(setting.get(), 4, false, nullptr, "Rack", mHelpers.get()));
        ASSERT_NE(mControls.back(), nullptr);
        const auto &control = *mControls.back();
        const bool unused = typeid(control) == typeid(cUnusedSoftControl);
        EXPECT_EQ(unused, !listed || function == SOFT_FUNCTION_UNUSED);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: %1").arg(function)), listed ? 0 : 1);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled")), listed ? 0 : 1);
        if (unused)
        {
            // A press on an unused key does nothing, and its LED stays dark.
            mControls.back()->SwitchStateChanged(true);
            EXPECT_FALSE(mControls.back()->GetLEDState());
        }
    }
    struct sCase
    {
        const char *mName;
        int mFunction;
    };
    const sCase others[] = {{"a mute in a setting of no family", SOFT_FUNCTION_MUTE},
                            {"the last function in a setting of no family", SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS},
                            {"a byte no function has", 200}};
    for (const sCase &c : others)
    {
        const cAnyFunctionSetting setting(c.mFunction);
        cTraceCollector traces;
        cSyscallPollLocker lock;
        mControls.push_back(factory.FromSoftSetting(&setting, 5, true, nullptr, "Rack", mHelpers.get()));
        ASSERT_NE(mControls.back(), nullptr) << c.mName;
        const auto &control = *mControls.back();
        EXPECT_TRUE(typeid(control) == typeid(cUnusedSoftControl)) << c.mName;
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled soft funtion: %1").arg(c.mFunction)), 1) << c.mName;
    }
}

TEST_F(SoftControls, TheHelpersFollowTheChannelMappersShortFXSwitches)
{
    {
        cSyscallPollLocker lock;
        mMapper = std::make_unique<cProbe>("Test Rack Channel Mapper", ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
    }
    MakeHelpers("Test Rack ");
    ASSERT_TRUE(cCoreRunner::Settle());
    SoftControlTestDetail::cShortFXCounter counter;
    {
        cSyscallPollLocker lock;
        mHelpers->AddShortFXListener(&counter);
        mHelpers->AddShortFXListener(&counter);
    }
    // Both switches of all 16 units were linked with sync.
    EXPECT_EQ(mMapper->mSyncs.size(), 32u);
    cJTNetMessage off;
    off.SetLength(1);
    off.SetDataBufferUBYTE(0, 0);
    {
        cSyscallPollLocker lock;
        off.mMethod = UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + 3);
        mMapper->InformOtherObjects(off);
        off.mMethod = UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_SEND + 1);
        mMapper->InformOtherObjects(off);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(counter.mReturns, 1);
    EXPECT_EQ(counter.mSends, 1);
    cSyscallPollLocker lock;
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 3}));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 2}));
    EXPECT_FALSE(mHelpers->ChannelIsNotHidden({MONO_FX_SEND_CHANNEL, 1}));
    EXPECT_TRUE(mHelpers->ChannelIsNotHidden({INPUT_CHANNEL, 0}));
    mHelpers->RemoveShortFXListener(&counter);
}

TEST_F(SoftControls, AShortFXMessageWithoutItsByteIsRefused)
{
    MakeHelpers();
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mHelpers->GetHandle(), {{"return without payload", cSoftControlAssignmentHelpers::P_FIRST_SHORT_RETURN, {}},
                                {"send without payload", cSoftControlAssignmentHelpers::P_FIRST_SHORT_SEND + 15, {}}}));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mHelpers->GetFXShortReturn(0));
    EXPECT_TRUE(mHelpers->GetFXShortSend(15));
}
