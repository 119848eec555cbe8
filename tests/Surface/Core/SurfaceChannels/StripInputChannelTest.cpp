// The input strip control: its links to the rack and the surface's meters,
// the rack values it shows, the sends a fader, rotary or key makes, the
// meter pick-off points, and the short messages it refuses.
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "StripTestFixture.h"

namespace StripInputChannelTest
{
using namespace StripTestFixture;

// Exercises an input strip from both sides: how it reacts to values from the rack, and what it
// sends when a fader, rotary or key moves on a connected listener. Results are read from the link
// log, from a cProbe that holds the messages sent to the rack until Take empties it, and from the
// bank and listener, which hold what the surface shows. Selections and surface moves run under
// cSyscallPollLocker; Drain follows once the lock is released, and comes before Take. Input(4,
// ...) is zero-based, so it gives the strip named Channel 05.
constexpr const char *STRIP = "Surface Strip, Input Channel 05";

// Input 4 (5 on the surface) of a stereo pair, in a mixer of two mono
// groups (mixes 0, 1), a stereo group (2), a mono FX send (4), a mono aux
// (5), a stereo aux (6), stereo LR mains (8, 9), a mono matrix (10) and a
// stereo matrix (11).
std::vector<sLink> ExpectedStereoLinks()
{
    const std::string strip = STRIP;
    const std::string mixer = std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME;
    // Builds the common kind of link, with the strip as destination, the first flag set and the
    // last one clear. Links that differ, such as most of the metering ones, are written out as
    // sLink instead.
    auto in = [&](const std::string &source, UWORD from, UWORD to, bool both) {
        return sLink{source, from, strip, to, true, both, false};
    };
    // Order matters, because the whole vector is compared. Each send block is a base plus the mix
    // number: on from 0x107B, pre from 0x10BB, level from 0x10FB and pan from 0x113B. Mix 6
    // therefore has 0x1081, 0x10C1, 0x1101 and 0x1141. Only the stereo aux gets a pan link here;
    // the mono sends have none.
    std::vector<sLink> links = {
        in("RK Global Metering Sources", 0x1000, 0x1181, false),
        in("RK Global Metering Sources", 0x1002, 0x1285, false),
        in(mixer, InputMixerProtocol::MainGain(4), 0x1000, true),
        in(mixer, InputMixerProtocol::MainOn(4), 0x1001, true),
        in(mixer, InputMixerProtocol::MainMonoOn(4), 0x1002, true),
        in(mixer, InputMixerProtocol::MainMute(4), 0x1003, true),
        in(mixer, InputMixerProtocol::MutedByDCAOrSIP(4), 0x1014, false),
        in(mixer, InputMixerProtocol::ImageControl1(4), 0x1004, true),
        in(mixer, InputMixerProtocol::ImageControl2(4), 0x1005, true),
        in(mixer, InputMixerProtocol::LCRMode(4), 0x1006, true),
        in(mixer, InputMixerProtocol::Divergence(4), 0x1007, true),
        in(mixer, InputMixerProtocol::LFESend(4), 0x1008, true),
        in(mixer, InputMixerProtocol::NonLFELevel(4), 0x1009, true),
        // Groups 0, 1 and the stereo group 2.
        in(mixer, InputMixerProtocol::GroupOn(4, 0), 0x103B, true),
        in(mixer, InputMixerProtocol::GroupOn(4, 1), 0x103C, true),
        in(mixer, InputMixerProtocol::GroupOn(4, 2), 0x103D, true),
        // Mono FX send 4 and mono aux 5: level, on, pre.
        in(mixer, InputMixerProtocol::SendGain(4, 4), 0x10FF, true),
        in(mixer, InputMixerProtocol::SendOn(4, 4), 0x107F, true),
        in(mixer, InputMixerProtocol::SendPre(4, 4), 0x10BF, true),
        in(mixer, InputMixerProtocol::SendGain(4, 5), 0x1100, true),
        in(mixer, InputMixerProtocol::SendOn(4, 5), 0x1080, true),
        in(mixer, InputMixerProtocol::SendPre(4, 5), 0x10C0, true),
        // Stereo aux 6: and its pan.
        in(mixer, InputMixerProtocol::SendGain(4, 6), 0x1101, true),
        in(mixer, InputMixerProtocol::SendOn(4, 6), 0x1081, true),
        in(mixer, InputMixerProtocol::SendPre(4, 6), 0x10C1, true),
        in(mixer, InputMixerProtocol::SendPan(4, 6), 0x1141, true),
    };
    // DCAs 0 to 23 fill 0x1016 to 0x102D, right up to the wedge switch at 0x102E.
    for (UWORD d = 0; d < 24; ++d)
        links.push_back(in(mixer, InputMixerProtocol::InDCAGroup(4, d), UWORD(0x1016 + d), true));
    // The processing links name channel 05, the left leg. The right leg appears only in the meter
    // links to 0x100B and 0x1012, whose sources are one above the left leg's (0x120E after
    // 0x120D), and in the link to channel 06's direct output, the one link here with the strip as
    // its source. Matrix addresses start at 0x1185 for on, 0x11C5 for pre, 0x1205 for level and
    // 0x1245 for pan, so matrix 11 has its pan at 0x1250.
    const std::vector<sLink> rest = {
        in(mixer, InputMixerProtocol::WedgeSwitch(4), 0x102E, true),
        in(mixer, InputMixerProtocol::IEMSwitch(4), 0x102F, true),
        in("RK Scene safe manager", 0x100C, 0x1015, true),
        in("RK Input Channel Name Colour Manager", 0x1004, 0x1032, false),
        in("RK Input Channel Name Colour Manager", 0x1084, 0x1033, false),
        in("RK Stereo Image Input Channel 05", 0x1000, 0x1038, true),
        in("RK Stereo Image Input Channel 05", 0x1001, 0x1039, false),
        in("RK Compressor, Input Channel 05 - Intermediate", 0x1008, 0x1036, false),
        in("RK Compressor, Input Channel 05 - Intermediate", 0x1000, 0x1035, true),
        in("RK Compressor, Input Channel 05 - Intermediate", 0x1007, 0x1010, false),
        in("RK Gate, Input Channel 05 - Intermediate", 0x100B, 0x100C, false),
        in("RK Gate, Input Channel 05 - Intermediate", 0x1001, 0x117F, true),
        in("RK Gate, Input Channel 05 - Intermediate", 0x1006, 0x1180, true),
        in("RK Gate, Input Channel 05 - Intermediate", 0x1009, 0x100E, false),
        in("RK Highpass Filter Input Channel 05 - Intermediate", 0x1001, 0x117D, true),
        in("RK Lowpass Filter Input Channel 05 - Intermediate", 0x1004, 0x117E, true),
        in("RK AutoMicMixer", 0x108A, 0x1182, true),
        in("RK AutoMicMixer", 0x1106, 0x1183, false),
        in("RK AutoMicMixer", 0x1005, 0x1184, false),
        in("RK Direct Output, Input Channel 05", 0x1001, 0x117B, true),
        sLink{strip, 0x117B, "RK Direct Output, Input Channel 06", 0x1001, false, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x120D, strip, 0x100A, false, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDF, strip, 0x1011, true, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x120E, strip, 0x100B, false, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x1CE0, strip, 0x1012, true, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x138D, strip, 0x100D, false, false, false},
        sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x140D, strip, 0x100F, false, false, false},
        in("RK PreAmp Option Manager", 0x1004, 0x117C, false),
        // Mono matrix 10, stereo matrix 11 with its pan, on the proxy.
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixGain(4, 10), 0x120F, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixOn(4, 10), 0x118F, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixPre(4, 10), 0x11CF, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixGain(4, 11), 0x1210, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixOn(4, 11), 0x1190, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixPre(4, 11), 0x11D0, true),
        in(std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
           InputToMatrixProxyProtocol::MatrixPan(4, 11), 0x1250, true),
    };
    // Kept as a second list so that the 24 DCA links stand between the two, as they do in the
    // queue.
    links.insert(links.end(), rest.begin(), rest.end());
    return links;
}

class InputStrip : public cStripTest
{
};

TEST_F(InputStrip, AStereoPairQueuesEveryLinkOnceInOrder)
{
    cStripInputChannel *strip = Input(4, true);
    // Counted from 0x1000, 646 (0x286) parameters end at 0x1285, the AMM meter point, which is
    // linked second in the list.
    EXPECT_EQ(strip->GetNumberOfParameters(), 646);
    // Comparing whole vectors catches a missing link, a repeated one and a changed order alike.
    // The list has no link to 0x1013, the PAFL state: that one is made by CreatePAFLAssignments,
    // not when the strip is built.
    EXPECT_EQ(Links(STRIP), ExpectedStereoLinks());
}

TEST_F(InputStrip, AMonoInputLeavesOutTheRightLegAndTheStereoImage)
{
    Input(3, false);
    const std::vector<sLink> links = Links("Surface Strip, Input Channel 04");
    // The five are the two Stereo Image links, the right leg's meter links to 0x100B and 0x1012,
    // and the link to the next input's direct output, so 85 links become 80.
    EXPECT_EQ(links.size(), ExpectedStereoLinks().size() - 5);
    for (const sLink &link : links)
    {
        EXPECT_EQ(link.mSource.find("Stereo Image"), std::string::npos);
        EXPECT_NE(link.mDestinationParameter, 0x100B);
        EXPECT_NE(link.mDestinationParameter, 0x1012);
        // Input 3 is channel 04, so channel 05 is the one that a stereo pair would have taken as
        // its right leg.
        EXPECT_NE(link.mDestination, "RK Direct Output, Input Channel 05");
    }
    EXPECT_EQ(links.front(), (sLink{"RK Global Metering Sources", 0x1000, "Surface Strip, Input Channel 04", 0x1181,
                                    true, false, false}));
}

TEST_F(InputStrip, PAFLFollowsTheSurfacePAFLNumber)
{
    cStripInputChannel *strip = Input(4, true);
    // Marks the end of the links queued while the strip was built, so that only those from the two
    // calls below are compared.
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        // The first argument chooses between dropping (1) and making (0), the second is the PAFL
        // number. A dropped link is logged with its last flag set. Both numbers feed the same
        // strip parameter, 0x1013, so the old link goes before the new one is made.
        strip->CreatePAFLAssignments(1, 0);
        strip->CreatePAFLAssignments(0, 2);
    }
    EXPECT_EQ(Links(STRIP, mark),
              (std::vector<sLink>{{std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME,
                                   InputMixerProtocol::PAFLState(4, 0), STRIP, 0x1013, true, true, true},
                                  {std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME,
                                   InputMixerProtocol::PAFLState(4, 2), STRIP, 0x1013, true, true, false}}));
}

// One pick-off message and the change of meter source it should cause. mOld and mNew are addresses
// for input 0; the test adds the input number, so for input 4 a new source of 0x1109 is expected
// as 0x110D.
struct sMeterCase
{
    const char *mName;
    UWORD mMethod;
    UBYTE mPoint;
    UWORD mOld; // 0: nothing re-made
    UWORD mNew;
};
// Channel sources lie 0x80 apart for each point: point 2 is 0x1089, point 3 is 0x1109 and point 5
// is 0x1209. Points 1 and 6 sit just outside the accepted range of 2 to 5.
const sMeterCase METER_CASES[] = {
    {"ChannelPoint5IsTheStartAndRemakesNothing", 0x1181, 5, 0, 0},
    {"ChannelPoint3", 0x1181, 3, 0x1209, 0x1109},
    {"ChannelPoint2", 0x1181, 2, 0x1209, 0x1089},
    {"ChannelPoint6IsRefused", 0x1181, 6, 0, 0},
    {"ChannelPoint1IsRefused", 0x1181, 1, 0, 0},
    // Only the AMM source changes, and the meters show the channel source.
    {"AMMPoint2IsTheStart", 0x1285, 2, 0, 0},
    {"AMMPoint4", 0x1285, 4, 0x1209, 0x1209},
};

class InputStripMeters : public InputStrip, public testing::WithParamInterface<sMeterCase>
{
};

TEST_P(InputStripMeters, APickOffPointRemakesTheMeterLinksOnlyWhenItMovesTheSource)
{
    const sMeterCase &c = GetParam();
    cStripInputChannel *strip = Input(4, false);
    const size_t mark = Mark();
    // Started after the strip is built, so only traces caused by the one message below are
    // counted.
    cTraceCollector traces;
    Send(strip, c.mMethod, {c.mPoint});
    const std::vector<sLink> links = Links(STRIP, mark);
    const bool valid = c.mPoint >= 2 && c.mPoint <= 5;
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid meter type %1").arg(c.mPoint)), valid ? 0 : 1);
    // A refused point and a point already in use both leave the links alone; the trace count above
    // is what tells them apart.
    if (c.mOld == 0)
    {
        EXPECT_TRUE(links.empty());
        return;
    }
    // Both old links are dropped before either new one is made. The link to 0x1011 is dropped and
    // made again although its source, 0x1CDF, does not depend on the point. In the same way,
    // AMMPoint4 expects 0x120D to be dropped and then linked again unchanged. A mono input has no
    // right leg, so 0x100B and 0x1012 do not appear.
    const std::vector<sLink> expected = {
        {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(c.mOld + 4), STRIP, 0x100A, false, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDF, STRIP, 0x1011, true, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(c.mNew + 4), STRIP, 0x100A, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDF, STRIP, 0x1011, true, false, false},
    };
    EXPECT_EQ(links, expected);
}

INSTANTIATE_TEST_SUITE_P(Points, InputStripMeters, testing::ValuesIn(METER_CASES),
                         [](const testing::TestParamInfo<sMeterCase> &info) { return info.param.mName; });

TEST_F(InputStrip, AnAMMActiveInputMetersFromTheAMMSourceAndSaysSoOnTop)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    EXPECT_EQ(listener->GetTop1Text(), "Ip");
    const size_t mark = Mark();
    // 0x1184 is the AMM active flag. Setting it moves the meter from the channel source, 0x1209 +
    // 4 = 0x120D, to the AMM source, 0x1009 + 4 = 0x100D, and the top text changes with it.
    Send(strip, 0x1184, {1});
    EXPECT_EQ(listener->GetTop1Text(), "AmmIp");
    EXPECT_EQ(
        Links(STRIP, mark),
        (std::vector<sLink>{{RTAControlProtocol::METERING_REPEATER_NAME, 0x120D, STRIP, 0x100A, false, false, true},
                            {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDF, STRIP, 0x1011, true, false, true},
                            {RTAControlProtocol::METERING_REPEATER_NAME, 0x100D, STRIP, 0x100A, false, false, false},
                            {RTAControlProtocol::METERING_REPEATER_NAME, 0x1CDF, STRIP, 0x1011, true, false, false}}));
    Send(strip, 0x1184, {0});
    EXPECT_EQ(listener->GetTop1Text(), "Ip");
}

TEST_F(InputStrip, ShortMessagesAreTracedAndDropped)
{
    cStripInputChannel *strip = Input(4, false);
    // A full two-byte level goes in first, so a short message that was partly applied would show
    // up as a changed value.
    SendWord(strip, 0x1100, 0x7000); // aux 5 level
    cTraceCollector traces;
    // The first two messages carry one byte where a word is needed, and the last two carry no data
    // at all. Each must leave one trace, which makes the four counted below.
    Send(strip, 0x1100, {0x12});
    Send(strip, 0x1182, {0x12});
    Send(strip, 0x107F, {});
    Send(strip, 0x1181, {});
    EXPECT_EQ(strip->GetAuxGain(5), 0x7000);
    // No priority has been accepted by now, so this is the value the strip starts with.
    EXPECT_EQ(strip->GetAMMPriority(), 0x7100);
    EXPECT_EQ(traces.Count(QStringLiteral("refused")), 4);
}

TEST_F(InputStrip, ARackSendLevelMovesTheFadersOnlyWithSendsOnFaders)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_AUX_CHANNEL, 0, 5);
    }
    // Read before any level arrives from the rack. It is the position the fader must come back to
    // once it shows the main level again.
    const UWORD mainPosition = mBank.mPositions[0];
    // 0x1100 is the level of mix 5, the one selected, so the fader and the rotary must both follow
    // it.
    SendWord(strip, 0x1100, 0x8000);
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x8000));
    EXPECT_EQ(listener->GetSORRotaryValue(), 0x8000);

    // No sends on faders: the rotary follows, the fader stays.
    mSettings.mNoSendsOnFaders = true;
    {
        cSyscallPollLocker lock;
        // The strip has to be told that the setting changed; on this call the fader leaves the
        // send level and goes back to the main one.
        strip->NoSendsOnFadersChanged();
    }
    EXPECT_EQ(mBank.mPositions[0], mainPosition);
    SendWord(strip, 0x1100, 0x7000);
    EXPECT_EQ(mBank.mPositions[0], mainPosition);
    EXPECT_EQ(listener->GetSORRotaryValue(), 0x7000);

    // Sends on rotary: the lower display shows the level instead.
    mSettings.mNoSendsOnFaders = false;
    // Function 6 puts the sends on the rotary, which keeps them off the fader even though
    // mNoSendsOnFaders is false again.
    mSettings.mRotaryFunction = 6;
    {
        cSyscallPollLocker lock;
        strip->RotaryFunctionChange();
    }
    // 0x8A00 is the top of the range used for showing a send level, 0x5800 to 0x8A00, so the
    // display reaches 30 segments. The 4 beside it is the display type for a send level.
    SendWord(strip, 0x1100, 0x8A00);
    EXPECT_EQ(mBank.mPositions[0], mainPosition);
    EXPECT_EQ(mBank.mLower[0], std::make_pair(UBYTE(4), UBYTE(30)));
}

TEST_F(InputStrip, ARackSendLevelForAnotherMixMovesOnlyCustomRotariesNamingIt)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    // Rotary 1 names the stereo aux, mix 6. Rotary 2 names the mono aux, mix 5, which is also the
    // mix selected for the fader. A level for mix 6 may therefore reach rotary 1 alone.
    mSettings.mCustomRotaries[1].mMode = 2;
    mSettings.mCustomRotaries[1].mChannel = sStripConfig{STEREO_AUX_CHANNEL, 0};
    mSettings.mCustomRotaries[2].mMode = 2;
    mSettings.mCustomRotaries[2].mChannel = sStripConfig{MONO_AUX_CHANNEL, 0};
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_AUX_CHANNEL, 0, 5);
    }
    const UWORD position = mBank.mPositions[0];
    SendWord(strip, 0x1101, 0x7400); // the stereo aux, mix 6
    EXPECT_EQ(mBank.mPositions[0], position);
    EXPECT_EQ(listener->GetCustomRotaryValue(1), 0x7400);
    EXPECT_EQ(listener->GetCustomRotaryValue(2), 0);
    // The level is stored even though the fader does not show it.
    EXPECT_EQ(strip->GetAuxGain(6), 0x7400);
}

TEST_F(InputStrip, WithASendSelectedTheFaderSendsTheSendNotTheMainLevel)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    // These are the main level, the level of aux 5 and the level of matrix 10 (0x1205 + 10). Since
    // all three are watched, finding exactly one message at each stage also shows that a send move
    // does not touch the main level.
    cProbe *rack = Watch(strip, {0x1000, 0x1100, 0x120F});
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_AUX_CHANNEL, 0, 5);
        listener->SurfaceFader(0x7800);
    }
    Drain();
    std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1100);
    EXPECT_EQ(received[0].Word(0), 0x7800);
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 10);
        listener->SurfaceFader(0x7000);
    }
    Drain();
    received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x120F);
    {
        cSyscallPollLocker lock;
        // An input is not a mix that this strip can send to, so the fader goes back to driving the
        // main level.
        strip->SelectMixChannel(INPUT_CHANNEL, 1, 1);
        listener->SurfaceFader(0x6000);
    }
    Drain();
    received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1000);
}

TEST_F(InputStrip, TheOnKeyNeedsTheRoutingPermissionOrTheAssignmentsOneForADCA)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    cProbe *rack = Watch(strip, {0x103C, 0x1016 + 3, 0x1001, 0x1002});
    // 27 is the permission a group assign needs and 28 the one a DCA assign needs. Refusing one at
    // a time, with both kinds of key pressed, shows that neither kind asks for the other's
    // permission.
    mRefused = {27};
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(MONO_GROUP_CHANNEL, 1, 1);
        listener->ToggleOn();
        strip->SelectMixChannel(DCA_CHANNEL, 3, 3);
        listener->ToggleOn();
    }
    Drain();
    // Only the group press was blocked. The DCA press went through to 0x1016 + 3 = 0x1019.
    EXPECT_EQ(mBlocked, 1);
    std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1016 + 3);
    mRefused = {28};
    {
        cSyscallPollLocker lock;
        // DCA 3 is still selected from the stage above, so this is the press that 28 blocks. The
        // group press after it passes, to 0x103B + 1 = 0x103C, and mBlocked goes from 1 to 2.
        listener->ToggleOn();
        strip->SelectMixChannel(MONO_GROUP_CHANNEL, 1, 1);
        listener->ToggleOn();
    }
    Drain();
    EXPECT_EQ(mBlocked, 2);
    received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x103C);
    // The blocked press earlier must not have changed the assign, or this second toggle would have
    // switched it off again.
    EXPECT_TRUE(strip->GetGroupAssign(1));
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
}

TEST_F(InputStrip, MainMixModeThreeWithMainTwoSelectedTogglesTheMonoAssign)
{
    mMixer.mMainMixMode = MAIN_MIX_MODE_LR_M;
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    cProbe *rack = Watch(strip, {0x1001, 0x1002});
    {
        cSyscallPollLocker lock;
        // In this mix mode main 2 stands for the mono main, so the key toggles 0x1002 and leaves
        // the ordinary main assign at 0x1001 alone. The icon then follows the mono assign.
        strip->SelectMixChannel(MAIN_CHANNEL, 2, 2);
        listener->ToggleOn();
    }
    Drain();
    const std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 0x1002);
    EXPECT_TRUE(strip->GetMainMonoAssign());
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
}

TEST_F(InputStrip, APanToAMixThatFollowsTheMainPanIsRefusedAndTheOldPanResent)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    cProbe *rack = Watch(strip, {0x1141});
    // Gives the strip a known pan of 20, the value that must survive the refusals below.
    SendWord(strip, 0x1141, 20);
    mFollowing = {6};
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(STEREO_AUX_CHANNEL, 0, 6);
        // One attempt uses the setter and the other the rotary. Each is refused and raises
        // notification 3, hence the two entries checked below.
        EXPECT_FALSE(strip->SetAuxPan(60, 6));
        listener->SurfacePanRotary(50);
    }
    Drain();
    EXPECT_EQ(mNotifications, (std::vector<int>{3, 3}));
    EXPECT_EQ(strip->GetAuxPan(6), 20);
    // Whatever reaches the rack must carry the old 20, not the refused 60 or 50.
    for (const sReceived &r : rack->Take())
        EXPECT_EQ(r.Word(0), 20);
    mFollowing.clear();
    {
        cSyscallPollLocker lock;
        // The same call succeeds once mix 6 no longer follows the main pan, which ties the refusal
        // to that setting.
        EXPECT_TRUE(strip->SetAuxPan(60, 6));
    }
    EXPECT_EQ(strip->GetAuxPan(6), 60);
}

TEST_F(InputStrip, PanSegmentsUseSeventyFiveStepsOnAFunctionChangeAndSeventyFourOnAMove)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    // 71 is a pan at which the two scales give different results: 28 segments on a function change
    // and 29 on a move.
    SendWord(strip, 0x1004, 71);
    mSettings.mRotaryFunction = 1;
    {
        cSyscallPollLocker lock;
        strip->RotaryFunctionChange();
    }
    const UBYTE onChange = mBank.mLower[0].second;
    EXPECT_EQ(mBank.mLower[0].first, 3);
    EXPECT_EQ(onChange, 28);
    {
        cSyscallPollLocker lock;
        // Sends the value the strip already holds, so the extra segment can come only from the
        // path taken, not from a new pan.
        listener->SurfacePanRotary(71);
    }
    EXPECT_EQ(mBank.mLower[0].second, 29);
    EXPECT_NE(onChange, mBank.mLower[0].second);
}

TEST_F(InputStrip, AnAMMPriorityRotaryOnAnInputThatIsNotAnAMMInputSnapsBack)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    // Mode 9 is the AMM priority, and function 2 puts custom rotary 0 on the display.
    mSettings.mCustomRotaries[0].mMode = 9;
    mSettings.mRotaryFunction = 2;
    cProbe *rack = Watch(strip, {0x1182});
    {
        cSyscallPollLocker lock;
        strip->SurfaceCustomRotaryValue(0, 0x8000, listener);
    }
    Drain();
    EXPECT_TRUE(rack->Take().empty());
    // The listener gets the stored priority back, so the rotary does not stay at the refused
    // 0x8000.
    EXPECT_EQ(listener->GetCustomRotaryValue(0), 0x7100);
    // As an AMM active input the priority is taken.
    Send(strip, 0x1184, {1});
    {
        cSyscallPollLocker lock;
        strip->SurfaceCustomRotaryValue(0, 0x8000, listener);
    }
    Drain();
    const std::vector<sReceived> received = rack->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Word(0), 0x8000);
    EXPECT_EQ(mBank.mLower[0].first, 6);
}

TEST_F(InputStrip, ASendLevelRotaryWithoutAnExistingTargetShowsAndDoesNothing)
{
    cStripInputChannel *strip = Input(4, false);
    cChannelListener *listener = Connect(strip);
    mSettings.mCustomRotaries[0].mMode = 2;
    // The index counts within the channel type. The mixer has one mono aux, index 0, so 5 finds
    // nothing, although 5 is also the mix number of the aux that does exist.
    mSettings.mCustomRotaries[0].mChannel = sStripConfig{MONO_AUX_CHANNEL, 5}; // no sixth aux
    mSettings.mRotaryFunction = 2;
    // 0x10FB to 0x1101 are the send levels of mixes 0 to 6, so a level sent to a wrong mix would
    // be caught, including one to 0x1100, where 5 would land if it were taken as a mix number.
    cProbe *rack = Watch(strip, {0x10FB, 0x10FC, 0x10FD, 0x10FE, 0x10FF, 0x1100, 0x1101});
    {
        cSyscallPollLocker lock;
        // Covers the display side, while the rotary move after it covers the sending side; neither
        // may act without a target.
        strip->RotaryFunctionChange();
        strip->SurfaceCustomRotaryValue(0, 0x8000, listener);
    }
    Drain();
    EXPECT_TRUE(rack->Take().empty());
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(strip->GetRotaryType(), 0);
}
} // namespace StripInputChannelTest
