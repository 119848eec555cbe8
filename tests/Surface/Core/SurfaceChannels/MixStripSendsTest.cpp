// The sends flowing into the aux, group and matrix strips: the selected
// channel's send on an aux or group fader, the global on and pre keys of a
// selected aux, group or matrix, and the pans.
#include "StripTestFixture.h"

#include "Surface/Core/SurfaceChannels/StripChannels.h"

namespace MixStripSendsTest
{
using namespace StripTestFixture;

// The fixture builds one strip at a time and drives it from both sides. Send and SendWord play the
// rack writing a parameter, while the cChannelListener returned by Connect plays the surface's
// fader, rotaries and keys. A probe from Watch then records which parameters the strip sends out.
// Direct calls into a strip are made inside a short block holding cSyscallPollLocker, and Drain
// runs after that block has ended, so Take sees the finished traffic.
class MixSends : public cStripTest
{
protected:
    // The configured number counts from zero within its type, while the name passed in ends in
    // that number plus one, so number 0 goes with "01". The two must be kept in step by the
    // caller.
    template <typename T> T *Strip(const char *name, eChannelStripType type, UBYTE number)
    {
        return Prepare(Make<T>(name, sStripConfig{type, number}, &mMixer, &mServices));
    }
    cStripAuxChannel *MonoAux() { return Strip<cStripAuxChannel>("Surface Strip, Mix Channel Mono Aux 01", MONO_AUX_CHANNEL, 0); }
    cStripAuxChannel *StereoAux()
    {
        return Strip<cStripAuxChannel>("Surface Strip, Mix Channel Stereo Aux 01", STEREO_AUX_CHANNEL, 0);
    }
    cStripGroupChannel *StereoGroup()
    {
        return Strip<cStripGroupChannel>("Surface Strip, Mix Channel Stereo Group 01", STEREO_GROUP_CHANNEL, 0);
    }
    cStripMatrixChannel *StereoMatrix()
    {
        return Strip<cStripMatrixChannel>("Surface Strip, Mix Channel Stereo Matrix 01", STEREO_MATRIX_CHANNEL, 0);
    }
    cStripMainChannel *Main(UBYTE number)
    {
        char name[64];
        // Main(0) becomes "Surface Strip, Mix Channel Main 01". The buffer size given to snprintf
        // bounds the write.
        std::snprintf(name, sizeof name, "Surface Strip, Mix Channel Main %02d", number + 1);
        return Strip<cStripMainChannel>(name, MAIN_CHANNEL, number);
    }
    // How many messages of a range of parameters reached the probe, and with which flag.
    static int Count(const std::vector<sReceived> &received, UWORD first, int size, UBYTE value)
    {
        int count = 0;
        // The range is half open: with first 0x127E and size 128 it takes 0x127E to 0x12FD. The
        // payload is tested for emptiness before its first byte is read, so a message without data
        // is skipped and not counted as a zero flag.
        for (const sReceived &r : received)
            if (r.mMethod >= first && r.mMethod < first + size && !r.mPayload.empty() && r.mPayload[0] == value)
                ++count;
        return count;
    }
    // Lists size consecutive parameters for Watch. The sum is an int, hence the cast back to
    // UWORD.
    static std::vector<UWORD> Range(UWORD first, int size)
    {
        std::vector<UWORD> parameters;
        for (int k = 0; k < size; ++k)
            parameters.push_back(UWORD(first + k));
        return parameters;
    }
};

// ---- The selected channel's send on the fader ------------------------------------

struct sSelectionCase
{
    const char *mName;
    eChannelStripType mSelected;
    // Counts within the type, whereas the next field is the index that picks the send. Stereo
    // group 0 has index 2 because mono groups 0 and 1 come first, and FX return 3 has index 6
    // because returns go in pairs.
    UBYTE mNumber;
    UBYTE mRackChannel;
    // The level of the send from the selected channel into the aux: a table base plus the rack
    // channel, so input 7 gives 0x137E + 7 = 0x1385.
    UWORD mParameter;
    UWORD mOnParameter;
};
// Inputs, groups and FX returns have separate tables in an aux strip, so one case from each proves
// that the selected type picks the table and the rack channel picks the entry.
const sSelectionCase AUX_SELECTIONS[] = {
    {"Input", INPUT_CHANNEL, 7, 7, 0x137E + 7, 0x127E + 7},
    {"Group", STEREO_GROUP_CHANNEL, 0, 2, 0x157E + 2, 0x14FE + 2},
    {"FXReturn", FX_RETURN_CHANNEL, 3, 6, 0x14BE + 6, 0x147E + 6},
};

class AuxSelections : public MixSends, public testing::WithParamInterface<sSelectionCase>
{
};

TEST_P(AuxSelections, PutTheirSendIntoTheAuxOnTheFaderAndTheKeys)
{
    const sSelectionCase &c = GetParam();
    cStripAuxChannel *aux = StereoAux();
    cChannelListener *listener = Connect(aux);
    // Level and on flag arrive before the channel is selected. The selection itself must therefore
    // fetch the stored values and move the fader, as no later message does it.
    SendWord(aux, c.mParameter, 0x6A00);
    Send(aux, c.mOnParameter, {1}); // the send's on flag
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(c.mSelected, c.mNumber, c.mRackChannel);
    }
    EXPECT_FALSE(aux->IsFaderMainLevel());
    // The motor fader and the rotary value must both take the level stored earlier for this
    // channel.
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x6A00));
    EXPECT_EQ(listener->GetSORRotaryValue(), 0x6A00);
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    EXPECT_EQ(listener->GetMixAssignMode(), 0);
    // 0x1000, the strip's own level, is watched as well. If the fader still drove it, a third or a
    // different message would show up and the count of two below would fail.
    cProbe *rack = Watch(aux, {0x1000, c.mParameter, c.mOnParameter});
    {
        cSyscallPollLocker lock;
        listener->SurfaceFader(0x7200);
        listener->ToggleOn();
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, c.mParameter);
    EXPECT_EQ(sent[0].Word(0), 0x7200);
    EXPECT_EQ(sent[1].mMethod, c.mOnParameter);
    // The flag was set to 1 above, so one press of the on key sends 0 and the icon goes out.
    EXPECT_EQ(sent[1].mPayload, std::vector<UBYTE>{0});
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
}

// The case name becomes the suffix of the test name, so GoogleTest needs it unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Selected, AuxSelections, testing::ValuesIn(AUX_SELECTIONS),
                         [](const testing::TestParamInfo<sSelectionCase> &info) { return info.param.mName; });

TEST_F(MixSends, WithAnAuxSelectedAGroupFaderSendsIntoTheAux)
{
    cStripGroupChannel *group = StereoGroup();
    cChannelListener *listener = Connect(group);
    // The group's send level into mix 6 is 0x139E + 6 = 0x13A4. The strip's own level is watched
    // too, so a fader move sent there would be caught.
    cProbe *rack = Watch(group, {0x1000, 0x139E + 6});
    {
        cSyscallPollLocker lock;
        group->SelectMixChannel(STEREO_AUX_CHANNEL, 0, 6);
        listener->SurfaceFader(0x6E00);
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x139E + 6);
    // The strip's stored copy must follow the fader at once, not just the message to the rack.
    EXPECT_EQ(group->GetAuxSend(6).mGain, 0x6E00);
    EXPECT_EQ(listener->GetMixAssignMode(), 0);
}

TEST_F(MixSends, ARackSendLevelReachesTheFaderOnlyWhileItsChannelIsSelected)
{
    cStripAuxChannel *aux = StereoAux();
    Connect(aux);
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(INPUT_CHANNEL, 3, 3);
    }
    SendWord(aux, 0x137E + 4, 0x6000);
    // The level for input 4 must leave the fader alone. It stays at 0x8001, the level a send holds
    // until the rack gives one, and moves when entry 3 (0x1381) arrives for the selected input.
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x8001));
    SendWord(aux, 0x137E + 3, 0x6400);
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x6400));
    // An odd FX return is never linked, but its value is kept.
    SendWord(aux, 0x14BE + 5, 0x5F00);
    EXPECT_EQ(aux->GetFXReturnAuxGain(5), 0x5F00);
}

// ---- Global keys -------------------------------------------------------------------

TEST_F(MixSends, TheSelectedAuxsOnKeySwitchesEverySendOffThenOnAndItsPreKeyMakesThemPre)
{
    cStripAuxChannel *aux = StereoAux();
    cChannelListener *listener = Connect(aux);
    // One send of each kind is turned on first: input 9, FX return 4 and group 2. With some sends
    // on, the first press of the key has to mean "off".
    Send(aux, 0x127E + 9, {1});
    Send(aux, 0x147E + 4, {1});
    Send(aux, 0x14FE + 2, {1});
    std::vector<UWORD> watched = Range(0x127E, 128);
    for (UWORD p : Range(0x12FE, 128))
        watched.push_back(p);
    // These 64 parameters are two tables of 32, on flags from 0x147E and pre flags from 0x149E.
    // The group range below is likewise two tables of 64, from 0x14FE and 0x153E.
    for (UWORD p : Range(0x147E, 64))
        watched.push_back(p);
    for (UWORD p : Range(0x14FE, 128))
        watched.push_back(p);
    cProbe *rack = Watch(aux, watched);
    {
        cSyscallPollLocker lock;
        // Mix 6 is the strip's own mix, so the aux is now selected on itself. The assign mode
        // becomes 1, where a selected source channel gives 0, and the keys act on the sends as a
        // whole.
        aux->SelectMixChannel(STEREO_AUX_CHANNEL, 0, 6);
    }
    EXPECT_EQ(listener->GetMixAssignMode(), 1);
    {
        cSyscallPollLocker lock;
        listener->ToggleOn();
    }
    Drain();
    std::vector<sReceived> sent = rack->Take();
    EXPECT_EQ(sent.size(), 3u); // only the three that were on change
    EXPECT_EQ(Count(sent, 0x127E, 128, 0), 1);
    EXPECT_FALSE(aux->GetGroupAuxAssign(2));
    {
        cSyscallPollLocker lock;
        // Nothing is on any more, so the same key now turns the sends on.
        listener->ToggleOn();
    }
    Drain();
    sent = rack->Take();
    // Every input, every FX return and the groups 0, 1 and 2 (stereo) on.
    EXPECT_EQ(Count(sent, 0x127E, 128, 1), 128);
    EXPECT_EQ(Count(sent, 0x147E, 32, 1), 32);
    // The fixture's mixer has groups 0 to 2, so three of the 64 entries are sent and group 3 stays
    // off.
    EXPECT_EQ(Count(sent, 0x14FE, 64, 1), 3);
    EXPECT_FALSE(aux->GetGroupAuxAssign(3));
    {
        cSyscallPollLocker lock;
        listener->TogglePre();
    }
    Drain();
    sent = rack->Take();
    EXPECT_EQ(Count(sent, 0x12FE, 128, 1), 128);
    EXPECT_EQ(Count(sent, 0x149E, 32, 1), 32);
    EXPECT_EQ(Count(sent, 0x153E, 64, 1), 3);
}

TEST_F(MixSends, AnotherAuxsKeysDoNothingAndAMissingRightIsBlocked)
{
    cStripAuxChannel *aux = StereoAux();
    cChannelListener *listener = Connect(aux);
    cProbe *rack = Watch(aux, Range(0x127E, 128));
    {
        cSyscallPollLocker lock;
        // This strip is mix 6 and the selection is mix 5. The keys send nothing, and no right is
        // counted as blocked either.
        aux->SelectMixChannel(MONO_AUX_CHANNEL, 0, 5);
        listener->ToggleOn();
        listener->TogglePre();
    }
    Drain();
    EXPECT_TRUE(rack->Take().empty());
    EXPECT_EQ(mBlocked, 0);
    // With right 27 refused, the on key for a selected input must be stopped before a message goes
    // out, and the refusal counted once.
    mRefused = {27};
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(INPUT_CHANNEL, 0, 0);
        listener->ToggleOn();
    }
    Drain();
    EXPECT_TRUE(rack->Take().empty());
    EXPECT_EQ(mBlocked, 1);
}

TEST_F(MixSends, TheSelectedGroupsOnKeyAssignsEveryInputAndFXReturnThenRemovesThem)
{
    cStripGroupChannel *group = StereoGroup();
    cChannelListener *listener = Connect(group);
    std::vector<UWORD> watched = Range(0x127E, 128);
    for (UWORD p : Range(0x12FE, 32))
        watched.push_back(p);
    cProbe *rack = Watch(group, watched);
    {
        cSyscallPollLocker lock;
        group->SelectMixChannel(STEREO_GROUP_CHANNEL, 0, 2);
        // No assign is on at the start, so the first press turns on the 128 inputs and 32 FX
        // returns, and the second turns the same 160 off.
        listener->ToggleOn();
    }
    Drain();
    std::vector<sReceived> sent = rack->Take();
    EXPECT_EQ(Count(sent, 0x127E, 128, 1), 128);
    EXPECT_EQ(Count(sent, 0x12FE, 32, 1), 32);
    {
        cSyscallPollLocker lock;
        listener->ToggleOn();
    }
    Drain();
    sent = rack->Take();
    EXPECT_EQ(Count(sent, 0x127E, 128, 0), 128);
    EXPECT_EQ(Count(sent, 0x12FE, 32, 0), 32);
    EXPECT_FALSE(group->GetInputAssign(5));
}

TEST_F(MixSends, TheSelectedMatrixsKeysActOnEveryFeedingMixInputAndFXReturn)
{
    cStripMatrixChannel *matrix = StereoMatrix();
    cChannelListener *listener = Connect(matrix);
    // Three ranges, each an on table followed by a pre table of equal size: mixes from 0x103B and
    // 0x107B, inputs from 0x113E and 0x11BE, FX returns from 0x123E and 0x125E.
    std::vector<UWORD> watched = Range(0x103B, 128);
    for (UWORD p : Range(0x113E, 256))
        watched.push_back(p);
    for (UWORD p : Range(0x123E, 64))
        watched.push_back(p);
    // Mix 1 alone is on, so the first press sends a single message and clears it. The second press
    // finds nothing on and turns everything on.
    Send(matrix, 0x103B + 1, {1});
    cProbe *rack = Watch(matrix, watched);
    {
        cSyscallPollLocker lock;
        matrix->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        listener->ToggleOn();
    }
    Drain();
    std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x103B + 1);
    {
        cSyscallPollLocker lock;
        listener->ToggleOn();
        listener->TogglePre();
    }
    Drain();
    sent = rack->Take();
    // Ten messages and not 64: the mixes that can feed a matrix are 0 to 9, numbered below the
    // matrices 10 and 11.
    EXPECT_EQ(Count(sent, 0x103B, 64, 1), 10);
    EXPECT_EQ(Count(sent, 0x113E, 128, 1), 128);
    EXPECT_EQ(Count(sent, 0x123E, 32, 1), 32);
    EXPECT_EQ(Count(sent, 0x107B, 64, 1), 10);
    EXPECT_EQ(Count(sent, 0x11BE, 128, 1), 128);
    EXPECT_EQ(Count(sent, 0x125E, 32, 1), 32);
    EXPECT_TRUE(matrix->GetFXReturnPre(31));
}

TEST_F(MixSends, WithMainMixModeThreeAndMainTwoSelectedTheGroupUsesTheMonoAssign)
{
    // The mixer is changed before the strip is built, so construction already sees main mix mode 3
    // with a mono main pair.
    mMixer.mMainMixMode = eMainMixMode(3);
    mMixer.mMainLRStereo = false;
    cStripGroupChannel *group = StereoGroup();
    cChannelListener *listener = Connect(group);
    Send(group, 0x1002, {1});
    // Both main assigns are watched, so a toggle that went to 0x1001 in place of 0x1002 would fail
    // the check on the method.
    cProbe *rack = Watch(group, {0x1001, 0x1002});
    {
        cSyscallPollLocker lock;
        group->SelectMixChannel(MAIN_CHANNEL, 2, 6);
    }
    EXPECT_TRUE(listener->GetMixAssignIconShowing());
    {
        cSyscallPollLocker lock;
        listener->ToggleOn();
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1002);
    EXPECT_FALSE(listener->GetMixAssignIconShowing());
}

TEST_F(MixSends, AMainsPreKeyWithoutASelectedMixIsTraced)
{
    cStripMainChannel *main = Main(0);
    Connect(main);
    cTraceCollector traces;
    {
        // No mix has been selected on this strip, so the pre key has nothing to act on and leaves
        // one trace.
        cSyscallPollLocker lock;
        main->TogglePre();
    }
    EXPECT_EQ(traces.Count("Invalid Current Mix Type"), 1);
}

// ---- Pans --------------------------------------------------------------------------

TEST_F(MixSends, AMonoAuxIgnoresThePanRotaryUnlessAStereoMatrixIsSelected)
{
    cStripAuxChannel *aux = MonoAux();
    cChannelListener *listener = Connect(aux);
    // The three places a pan could go: the send pan of input 3 (0x1401), the strip's own balance
    // (0x113C) and the pan into matrix 11 (0x1106).
    cProbe *rack = Watch(aux, {0x13FE + 3, 0x113C, 0x10FB + 11});
    for (eChannelStripType selected : {INPUT_CHANNEL, MONO_GROUP_CHANNEL, FX_RETURN_CHANNEL})
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(selected, 0, 3);
        listener->SurfacePanRotary(20);
    }
    Drain();
    EXPECT_TRUE(rack->Take().empty());
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        listener->SurfacePanRotary(20);
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x10FB + 11);
}

TEST_F(MixSends, AMainSetsTheSendPanOnlyForASelectedStereoMatrix)
{
    cStripMainChannel *main = Main(0);
    cChannelListener *listener = Connect(main);
    // The pan entry of mono matrix 10 is watched to show that it stays silent. Three turns give
    // two messages: none for the mono matrix, 0x1106 for the stereo one, and the main's own
    // balance at 0x113C for a selected input.
    cProbe *rack = Watch(main, {0x10FB + 10, 0x10FB + 11, 0x113C});
    {
        cSyscallPollLocker lock;
        main->SelectMixChannel(MONO_MATRIX_CHANNEL, 0, 10);
        listener->SurfacePanRotary(10);
        main->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        listener->SurfacePanRotary(60);
        main->SelectMixChannel(INPUT_CHANNEL, 0, 0);
        listener->SurfacePanRotary(50);
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 0x10FB + 11);
    EXPECT_EQ(sent[1].mMethod, 0x113C);
}

TEST_F(MixSends, AGroupsPanIntoAnAuxThatFollowsTheChannelPansStays)
{
    cStripGroupChannel *group = StereoGroup();
    cChannelListener *listener = Connect(group);
    SendWord(group, 0x13DE + 6, 30);
    // Mix 6 is marked as following the channel pans. The turn to 60 is then refused with
    // notification 3, and the held value 30 is sent in its place.
    mFollowing = {6};
    cProbe *rack = Watch(group, {0x13DE + 6});
    {
        cSyscallPollLocker lock;
        group->SelectMixChannel(STEREO_AUX_CHANNEL, 0, 6);
        listener->SurfacePanRotary(60);
    }
    Drain();
    EXPECT_EQ(mNotifications, (std::vector<int>{3}));
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Word(0), 30);
    EXPECT_EQ(group->GetAuxSend(6).mPan, 30);
}

// ---- Custom rotaries -----------------------------------------------------------------

TEST_F(MixSends, AThresholdRotaryNeedsTheDynamicsRightOnAGroupAndTheCompressorRightElsewhere)
{
    cStripGroupChannel *group = StereoGroup();
    cStripAuxChannel *aux = MonoAux();
    cChannelListener *groupStrip = Connect(group, 0);
    cChannelListener *auxStrip = Connect(aux, 1);
    Send(group, 0x1036, {1});
    Send(aux, 0x1036, {1});
    // The test relies on compressor type 1 offering a threshold on the surface, so it stops here
    // if that changes.
    ASSERT_TRUE(cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(1));
    mSettings.mCustomRotaries[0].mMode = 5;
    mRefused = {13};
    {
        cSyscallPollLocker lock;
        groupStrip->SurfaceCustomRotaryValue(0, 0x6000);
        auxStrip->SurfaceCustomRotaryValue(0, 0x6100);
    }
    // Refusing 13 stops the group and lets the aux through. Refusing 20 below does the reverse.
    // The blocked count adds up over both rounds, and a blocked strip keeps the threshold it had,
    // 0x5200 for the group at first.
    EXPECT_EQ(mBlocked, 1);
    EXPECT_EQ(group->GetCompressorThreshold(), 0x5200);
    EXPECT_EQ(aux->GetCompressorThreshold(), 0x6100);
    mRefused = {20};
    {
        cSyscallPollLocker lock;
        groupStrip->SurfaceCustomRotaryValue(0, 0x6000);
        auxStrip->SurfaceCustomRotaryValue(0, 0x6200);
    }
    EXPECT_EQ(mBlocked, 2);
    EXPECT_EQ(group->GetCompressorThreshold(), 0x6000);
    EXPECT_EQ(aux->GetCompressorThreshold(), 0x6100);
}

TEST_F(MixSends, AGroupsSendLevelRotaryKeyedToAnAuxSetsItsSendIntoThatAux)
{
    cStripGroupChannel *group = StereoGroup();
    cChannelListener *listener = Connect(group);
    mSettings.mCustomRotaries[2].mMode = 2;
    mSettings.mCustomRotaries[2].mChannel = sStripConfig{MONO_AUX_CHANNEL, 0};
    // Function 4 puts custom rotary 2 on the strip's own rotary, as function 2 does for custom
    // rotary 0.
    mSettings.mRotaryFunction = 4;
    cProbe *rack = Watch(group, {0x139E + 5});
    {
        cSyscallPollLocker lock;
        // No channel is selected here. The destination comes from the rotary's own setting: mono
        // aux 0 is mix 5, so the level goes to 0x139E + 5 = 0x13A3.
        group->RotaryFunctionChange();
        listener->SurfaceCustomRotaryValue(2, 0x7300);
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Word(0), 0x7300);
    EXPECT_EQ(mBank.mLower[0].first, 4);
    EXPECT_EQ(group->GetRotaryType(), cChannelStripControl::ROTARY_TYPE_SEND);
}
} // namespace MixStripSendsTest
