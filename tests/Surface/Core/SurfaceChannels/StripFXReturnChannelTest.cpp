// The FX return strip control: its links on the FX return mixer, its matrix
// sends, and the custom rotaries and main assign it shows.
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "StripTestFixture.h"

namespace StripFXReturnChannelTest
{
using namespace StripTestFixture;

// Drives one FX return strip built by the fixture and checks the links it queues, the messages it
// sends to the rack and what it leaves on the bank's lower display. Tests that watch the rack act
// on the strip under the syscall lock, release it, call Drain and only then read the probe. The
// strip is fetched by a zero-based number while its name counts from one, so FXReturn(3) is the
// strip called Channel 04.
constexpr const char *STRIP = "Surface Strip, FX Return Channel 04";

class FXReturnStrip : public cStripTest
{
protected:
    // Finds a link wherever it stands in the list, so a test can check a sample without fixing its
    // order.
    bool Has(const sLink &link) const
    {
        const std::vector<sLink> links = Links(STRIP);
        return std::find(links.begin(), links.end(), link) != links.end();
    }
};

// Return 3 sits at channel 6 of the return mixer, so mixer addresses take 6, while the name and
// colour links still go by the return's own number: 0x1000 + 3 and 0x1010 + 3.
TEST_F(FXReturnStrip, TheFourthReturnLinksRackChannelSix)
{
    cStripFXReturnChannel *strip = FXReturn(3);
    // Counted from 0x1000, 635 (0x27B) parameters end at 0x127A. Matrix pans start at 0x123B,
    // which leaves room for 64 of them.
    EXPECT_EQ(strip->GetNumberOfParameters(), 635);
    EXPECT_TRUE(strip->IsStereo());
    const std::string mixer = std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME;
    const std::vector<sLink> links = Links(STRIP);
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.front(), (sLink{mixer, FXReturnMixerProtocol::MainGain(6), STRIP, 0x1000, true, true, false}));
    // A strip parameter is a block's base plus the mix number. Send levels start at 0x10FB, so mix
    // 6 is 0x1101; matrix levels start at 0x11FB, so matrix 10 is 0x1205.
    const sLink expected[] = {
        {mixer, FXReturnMixerProtocol::MutedByDCAOrSIP(6), STRIP, 0x1014, true, false, false},
        {mixer, FXReturnMixerProtocol::GroupOn(6, 0), STRIP, 0x103B, true, true, false},     // group 0: 0x1BC0 + 384
        {mixer, FXReturnMixerProtocol::SendGain(6, 6), STRIP, 0x1101, true, true, false},    // stereo aux 6 level
        {mixer, FXReturnMixerProtocol::SendPan(6, 6), STRIP, 0x1141, true, true, false},     // and its pan
        {mixer, FXReturnMixerProtocol::MatrixGain(6, 10), STRIP, 0x1205, true, true, false}, // mono matrix 10 level
        {mixer, FXReturnMixerProtocol::MatrixPan(6, 11), STRIP, 0x1246, true, true, false},  // stereo matrix 11 pan
        {mixer, FXReturnMixerProtocol::InDCAGroup(6, 23), STRIP, 0x102D, true, true, false}, // DCA 24
        {"RK Scene safe manager", 0x10DE, STRIP, 0x1015, true, true, false},
        {"RK FX Return Channel Name Colour Manager", 0x1003, STRIP, 0x1032, true, false, false},
        {"RK FX Return Channel Name Colour Manager", 0x1013, STRIP, 0x1033, true, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1705, STRIP, 0x100A, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1706, STRIP, 0x100B, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1DB4, STRIP, 0x1011, true, false, false},
    };
    for (const sLink &link : expected)
        EXPECT_TRUE(Has(link)) << testing::PrintToString(link);
    EXPECT_EQ(links.back(), expected[12]);
    // A return feeds the matrices from its own mixer, unlike an input strip, whose matrix links go
    // through the proxy.
    for (const sLink &link : links)
        EXPECT_EQ(link.mSource.find(InputToMatrixProxyProtocol::OBJECT_NAME), std::string::npos);
}

TEST_F(FXReturnStrip, WithAMatrixSelectedTheFaderSendsTheReturnsOwnMatrixLevel)
{
    cStripFXReturnChannel *strip = FXReturn(3);
    cChannelListener *listener = Connect(strip);
    // 0x120F is matrix 10 on an input strip, whose matrix levels start ten higher. Watching it and
    // the main level makes the single-message check below catch a send to either.
    cProbe *rack = Watch(strip, {0x1000, 0x1205, 0x120F});
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 10);
        listener->SurfaceFader(0x7000);
    }
    Drain();
    const std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1205);
    EXPECT_EQ(strip->GetMatrixSend(10).mGain, 0x7000);
}

struct sModeCase
{
    const char *mName;
    UBYTE mMode;
};
const sModeCase SILENT_MODES[] = {{"HPF", 3}, {"GateDepth", 7}, {"AMMPriority", 9}, {"StereoWidth", 12}};

class FXReturnSilentModes : public FXReturnStrip, public testing::WithParamInterface<sModeCase>
{
};

TEST_P(FXReturnSilentModes, ShowNothingAndDoNothing)
{
    cStripFXReturnChannel *strip = FXReturn(3);
    cChannelListener *listener = Connect(strip);
    cProbe *rack = Watch(strip, {0x1000, 0x1004, 0x1005, 0x1007, 0x1038});
    mSettings.mCustomRotaries[1].mMode = GetParam().mMode;
    // Function 3 shows custom rotary 1, as function 2 shows custom rotary 0, so the mode under
    // test is the one on display.
    mSettings.mRotaryFunction = 3;
    // Starts non-zero so that the zero expected below proves the strip cleared the display.
    mBank.mLower[0] = {5, 9};
    {
        cSyscallPollLocker lock;
        strip->RotaryFunctionChange();
        strip->NewRotaryMode(1);
        strip->SurfaceCustomRotaryValue(1, 0x9000, listener);
    }
    Drain();
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(strip->GetRotaryType(), 0);
    EXPECT_TRUE(rack->Take().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, FXReturnSilentModes, testing::ValuesIn(SILENT_MODES),
                         [](const testing::TestParamInfo<sModeCase> &info) { return info.param.mName; });

TEST_F(FXReturnStrip, TheGainFunctionShowsNothing)
{
    cStripFXReturnChannel *strip = FXReturn(3);
    // Filled before Connect, since connecting is the step that has to clear it.
    mBank.mLower[0] = {2, 9};
    Connect(strip);
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(strip->GetRotaryType(), 0);
}

TEST_F(FXReturnStrip, ASelectedFXReturnShowsTheMainAssignWhateverTheMainMixMode)
{
    mMixer.mMainMixMode = MAIN_MIX_MODE_NONE;
    cStripFXReturnChannel *fxReturn = FXReturn(3);
    cStripInputChannel *input = Input(4, false);
    cChannelListener *fxListener = Connect(fxReturn, 0);
    cChannelListener *inputListener = Connect(input, 1);
    // Both strips get their main assign switched on, so the icons can differ only in how each kind
    // of strip treats the selection and the mix mode.
    Send(fxReturn, 0x1001, {1});
    Send(input, 0x1001, {1});
    {
        cSyscallPollLocker lock;
        fxReturn->SelectMixChannel(FX_RETURN_CHANNEL, 0, 0);
        input->SelectMixChannel(FX_RETURN_CHANNEL, 0, 0);
    }
    EXPECT_TRUE(fxListener->GetMixAssignIconShowing());
    EXPECT_FALSE(inputListener->GetMixAssignIconShowing());
    // On connection the input shows the main assign too.
    cChannelListener *again = Connect(input, 2);
    EXPECT_TRUE(again->GetMixAssignIconShowing());
}

TEST_F(FXReturnStrip, ASendLevelRotaryKeepsTheLowBitsOfTheLevel)
{
    cStripFXReturnChannel *strip = FXReturn(3);
    cChannelListener *listener = Connect(strip);
    mSettings.mCustomRotaries[0].mMode = 2;
    // Mono aux 0 is mix 5, so its level is 0x10FB + 5 = 0x1100, the address watched below.
    mSettings.mCustomRotaries[0].mChannel = sStripConfig{MONO_AUX_CHANNEL, 0};
    mSettings.mRotaryFunction = 2;
    cProbe *rack = Watch(strip, {0x1100});
    {
        cSyscallPollLocker lock;
        strip->SurfaceCustomRotaryValue(0, 0x70FF, listener);
    }
    Drain();
    const std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    // A level cut to its high byte would arrive as 0x7000.
    EXPECT_EQ(received[0].Word(0), 0x70FF);
    EXPECT_EQ(mBank.mLower[0], std::make_pair(UBYTE(4), cChannelStripControl::CCValueToSegmentCount(
                                                            0x5800, 0x8A00, 0x70FF, false)));
}
} // namespace StripFXReturnChannelTest
