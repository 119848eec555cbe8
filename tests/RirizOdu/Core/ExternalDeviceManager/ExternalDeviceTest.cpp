// "External Device 001" to "050": what a slot object does with the values
// it is given, its locate indication, clip, channel validity, its
// read-only and request parameters, and its reset.
#include "ExternalDeviceFixture.h"

#include "Support/TraceCollector.h"

using namespace ExternalDeviceFixture;

namespace ExternalDeviceTestDetail
{
// Tests drive a slot through the parameter messages a client would send and compare three results:
// what listeners are told, which requests mSignals records for the device, and what the slot's own
// getters return. Tests that need a device call Discover first, which here puts it in slot 50,
// while the others write straight to slot 1. Take hands over what has gathered since the last
// Take, so one test can check several steps in turn. The helper here drops the payloads, leaving
// the order of parameters to compare.
std::vector<UWORD> Methods(const std::vector<sReceived> &heard)
{
    std::vector<UWORD> methods;
    for (const sReceived &r : heard)
        methods.push_back(r.mMethod);
    return methods;
}
} // namespace ExternalDeviceTestDetail

using namespace ExternalDeviceTestDetail;

TEST_F(cExternalDeviceTest, LocateSendsOneRequestAndEndsAfterItsTicks)
{
    ASSERT_TRUE(Discover("ULXD1", P::CATEGORY_ULXD, true));
    cListener &locate = Listen(SlotName(50), {P::D_LOCATE});
    Send(Slot(50), P::D_LOCATE, {1});
    EXPECT_EQ(mSignals->Take(), QStringList{"locate ULXD1 1"});
    EXPECT_EQ(Last(locate, P::D_LOCATE), std::vector<UBYTE>{1});
    // 100 ticks is short of the indication's length, so the press and the switch-off below arrive
    // while it still shows.
    for (int t = 0; t < 100; ++t)
        Tick();
    // Pressed again while it shows, and switched off: nothing.
    Send(Slot(50), P::D_LOCATE, {1});
    Send(Slot(50), P::D_LOCATE, {0});
    EXPECT_TRUE(mSignals->Take().isEmpty());
    EXPECT_TRUE(Slot(50).IsLocateOn());
    // Counting goes on from the 100 ticks already given. The limit of 200 keeps the loop from
    // hanging if the indication does not end, and the two checks after it accept LOCATE_TICKS or
    // one tick more.
    int ticks = 100;
    while (Slot(50).IsLocateOn() && ticks < 200)
    {
        Tick();
        ++ticks;
    }
    EXPECT_GE(ticks, int(cExternalDevice::LOCATE_TICKS));
    EXPECT_LE(ticks, int(cExternalDevice::LOCATE_TICKS) + 1);
    EXPECT_EQ(Last(locate, P::D_LOCATE), std::vector<UBYTE>{0});
    // The two messages are the 1 at the press and the 0 at the end, so the press and the
    // switch-off in between told listeners nothing.
    EXPECT_EQ(locate.ReceivedWithMethod(P::D_LOCATE).size(), 2u);
    EXPECT_TRUE(mSignals->Take().isEmpty()) << "the end of the indication asks nothing of the device";
    // A new press after the end is a new request.
    Send(Slot(50), P::D_LOCATE, {1});
    EXPECT_EQ(mSignals->Take(), QStringList{"locate ULXD1 1"});
}

TEST_F(cExternalDeviceTest, APeakOfZeroSetsClipInformedBeforeThePeak)
{
    // Per-channel parameters are a base plus the channel, 0 to 3, so + 2 means channel 2 here.
    cListener &heard = Listen(SlotName(1), {P::D_PEAK_LEVEL + 2, P::D_CLIP + 2});
    // The steps depend on their order, as each starts with the clip the one before left. Peaks are
    // signed 32-bit values, high byte first: 0 sets clip, 6 leaves it set and tells only the peak,
    // 0xFFFFFFFF is -1 and clears it, and 0xFFFFFFF0 is -16 and changes nothing more.
    const struct
    {
        std::vector<UBYTE> mPeak;
        std::vector<UWORD> mInformed;
        UBYTE mClip;
    } STEPS[] = {
        {{0, 0, 0, 0}, {P::D_CLIP + 2, P::D_PEAK_LEVEL + 2}, 1},
        {{0, 0, 0, 6}, {P::D_PEAK_LEVEL + 2}, 1},
        {{0xFF, 0xFF, 0xFF, 0xFF}, {P::D_CLIP + 2, P::D_PEAK_LEVEL + 2}, 0},
        {{0xFF, 0xFF, 0xFF, 0xF0}, {P::D_PEAK_LEVEL + 2}, 0},
    };
    for (const auto &step : STEPS)
    {
        Send(Slot(1), P::D_PEAK_LEVEL + 2, step.mPeak);
        EXPECT_EQ(Methods(heard.Take()), step.mInformed) << int(step.mPeak[3]);
        EXPECT_EQ(Slot(1).GetClip(2), step.mClip);
    }
    EXPECT_EQ(Slot(1).GetClip(1), 0);
}

TEST_F(cExternalDeviceTest, ReadOnlyParametersRefuseAWrite)
{
    // A peak of 1 sets clip on channel 0 before anyone listens. The write of 0 below would
    // therefore be a real change if it were accepted, as would the write of 1 to the validity,
    // which is 0.
    Send(Slot(1), P::D_PEAK_LEVEL, {0, 0, 0, 1});
    cListener &heard = Listen(SlotName(1), {P::D_CLIP, P::D_VALID});
    cTraceCollector traces;
    Send(Slot(1), P::D_CLIP, {0});
    Send(Slot(1), P::D_VALID, {1});
    EXPECT_EQ(traces.Count("Not allowed to set R/O property: 4140"), 1);
    EXPECT_EQ(Slot(1).GetClip(0), 1);
    EXPECT_FALSE(Slot(1).IsChannelValid(0));
    EXPECT_TRUE(heard.Take().empty());
}

TEST_F(cExternalDeviceTest, GainAndMuteRequestsGoToTheDeviceAndPublishNothing)
{
    ASSERT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    cListener &heard = Listen(SlotName(50), AllDeviceParameters());
    // Gain is a signed byte, so 0xFA reaches the device as -6. The empty gain payload two lines on
    // must add no third request to the list.
    Send(Slot(50), P::D_SET_GAIN + 1, {0xFA});
    Send(Slot(50), P::D_SET_MUTE + 3, {1});
    Send(Slot(50), P::D_SET_GAIN, {});
    EXPECT_EQ(mSignals->Take(), (QStringList{"gain AD1 1 -6", "mute AD1 3 1"}));
    EXPECT_TRUE(heard.Take().empty());
}

TEST_F(cExternalDeviceTest, ChannelValidityFollowsFamilyCountAndMode)
{
    // Each row gives the count and mode the device reports, its category, then how many channels
    // must be valid and the count afterwards. The two results can differ: an AD with 4 channels in
    // mode 1 has 2 valid ones but still counts 4. Mode 1 does not reduce the QLXD row, a count of
    // 0 becomes 2 for AXT, and PSM1000 turns 4 into 2.
    const struct
    {
        UBYTE mCount;
        UBYTE mMode;
        UBYTE mCategory;
        int mValid;
        int mCountAfter;
    } CASES[] = {
        {0, 0, P::CATEGORY_AXT, 2, 2},     {4, 0, P::CATEGORY_PSM1000, 2, 2}, {4, 1, P::CATEGORY_AD, 2, 4},
        {4, 0, P::CATEGORY_AD, 4, 4},      {1, 0, P::CATEGORY_ULXD, 1, 1},    {3, 1, P::CATEGORY_QLXD, 3, 3},
        {2, 0, 9, 2, 2},
    };
    for (const auto &c : CASES)
    {
        // Going back to family 0 drops the channels of the row before, so the category sent below
        // is a change and validity is derived afresh.
        Send(Slot(1), P::D_CATEGORY, {0});
        cListener &heard = Listen(SlotName(1), {P::D_VALID, P::D_VALID + 1, P::D_VALID + 2, P::D_VALID + 3,
                                                P::D_CHANNEL_COUNT});
        Send(Slot(1), P::D_CHANNEL_COUNT, {c.mCount});
        Send(Slot(1), P::D_QUADVERSITY, {c.mMode});
        Send(Slot(1), P::D_CATEGORY, {c.mCategory});
        EXPECT_EQ(int(Slot(1).GetChannelCount()), c.mCountAfter) << int(c.mCategory);
        for (int ch = 0; ch < 4; ++ch)
        {
            EXPECT_EQ(Slot(1).IsChannelValid(ch), ch < c.mValid) << int(c.mCategory) << " channel " << ch;
            // A channel whose validity did not change may not be told, so an empty result is
            // accepted here. The getter above covers that case.
            const std::vector<UBYTE> told = Last(heard, UWORD(P::D_VALID + ch));
            if (!told.empty())
                EXPECT_EQ(told, std::vector<UBYTE>{UBYTE(ch < c.mValid)}) << int(c.mCategory) << " channel " << ch;
        }
        EXPECT_EQ(Last(heard, P::D_CHANNEL_COUNT), std::vector<UBYTE>{UBYTE(c.mCountAfter)}) << int(c.mCategory);
    }
    // Family 0 has no channels and no count.
    Send(Slot(1), P::D_CATEGORY, {0});
    EXPECT_EQ(Slot(1).GetChannelCount(), 0);
    EXPECT_FALSE(Slot(1).IsChannelValid(0));
}

TEST_F(cExternalDeviceTest, AnEmptyNodeNameResetsTheSlotAndReinformsEveryParameterInOrder)
{
    ASSERT_TRUE(Discover("AD1", P::CATEGORY_AD, true));
    mManager->ChannelCountUpdated("AD1", P::CATEGORY_AD, 4);
    mManager->DeviceRFLevelUpdated("AD1", P::CATEGORY_AD, -50, 1);
    mManager->DeviceAudioSourceSet("AD1", {eAudioSourceType(1), 5, 0}, 2);
    Send(Slot(50), P::D_LOCATE, {1});
    // Delivers what the calls above have posted before the listener exists, so that it hears the
    // reset alone.
    Drain();
    cListener &heard = Listen(SlotName(50), AllDeviceParameters());
    Send(Slot(50), P::D_NODE_NAME, {0});

    // The expected order is 8 parameters of the slot, then 14 for channel 0, the same 14 for
    // channel 1 and so on, 8 + 4 x 14 = 64 messages.
    std::vector<UWORD> order{P::D_NODE_NAME, P::D_CATEGORY, P::D_LOCATE, P::D_CONNECTED, P::D_CHANNEL_COUNT,
                             P::D_QUADVERSITY, P::D_MODEL_NAME, P::D_DEVICE_NAME};
    for (UWORD c = 0; c < 4; ++c)
        for (UWORD base : {P::D_VALID, P::D_CHANNEL_NAME, P::D_AUDIO_SOURCE, P::D_BATTERY_BARS, P::D_BATTERY_TYPE,
                           P::D_BATTERY_MINUTES, P::D_POWER_SOURCE, P::D_RF_LEVEL, P::D_RMS_LEVEL, P::D_PEAK_LEVEL,
                           P::D_GAIN, P::D_MUTE, P::D_CLIP, P::D_FREQUENCY})
            order.push_back(UWORD(base + c));
    const std::vector<sReceived> told = heard.Take();
    // The validity of channels 0-3 changes first, as the reset derives it.
    std::vector<UWORD> methods = Methods(told);
    ASSERT_GE(methods.size(), order.size());
    // Only the last 64 messages are compared, because the validity changes come ahead of them. The
    // size check above keeps the start of this range inside the vector.
    const std::vector<UWORD> tail(methods.end() - long(order.size()), methods.end());
    EXPECT_EQ(tail, order);
    // Channel 1 had an RF level of -50. After the reset it must be told as 0xFF88, which is -120
    // as a signed 16-bit value.
    for (const sReceived &r : told)
        if (r.mMethod == P::D_RF_LEVEL + 1)
            EXPECT_EQ(r.mPayload, (std::vector<UBYTE>{0xFF, 0x88}));
    EXPECT_STREQ(Slot(50).GetNodeName(), "");
    EXPECT_EQ(Slot(50).GetAudioSource(2).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_FALSE(Slot(50).IsLocateOn());
    EXPECT_FALSE(Slot(50).IsConnected());
}

TEST_F(cExternalDeviceTest, ShortOrUnterminatedPayloadsAreReadWithinTheirLength)
{
    cTraceCollector traces;
    cListener &heard = Listen(SlotName(1), AllDeviceParameters());
    // Five parameters get one byte where they need more. With the two-byte audio source, which
    // takes three, and the empty connected state, that makes the 7 refusals counted below.
    for (UWORD parameter : {P::D_RF_LEVEL, P::D_RMS_LEVEL, P::D_FREQUENCY, P::D_BATTERY_MINUTES, P::D_PEAK_LEVEL})
        Send(Slot(1), parameter, {1});
    Send(Slot(1), P::D_AUDIO_SOURCE, {1, 0});
    Send(Slot(1), P::D_CONNECTED, {});
    EXPECT_TRUE(heard.Take().empty());
    EXPECT_EQ(traces.Count("needs"), 7);
    // With true as its last argument Listen also brings the current values, so the RF level can be
    // read although nothing changed it: still -120.
    cListener &values = Listen(SlotName(1), {P::D_RF_LEVEL, P::D_FREQUENCY}, true);
    EXPECT_EQ(Last(values, P::D_RF_LEVEL), (std::vector<UBYTE>{0xFF, 0x88}));

    // Texts without a NUL end with the payload and are kept to their size.
    Send(Slot(1), P::D_CHANNEL_NAME + 1, {'A', 'B', 'C'});
    // 40 characters are cut to 16, and the NUL makes the 17 bytes expected below.
    Send(Slot(1), P::D_MODEL_NAME, std::vector<UBYTE>(40, 'M'));
    cListener &texts = Listen(SlotName(1), {P::D_CHANNEL_NAME + 1, P::D_MODEL_NAME}, true);
    EXPECT_EQ(Last(texts, P::D_CHANNEL_NAME + 1), (std::vector<UBYTE>{'A', 'B', 'C', 0}));
    EXPECT_EQ(Last(texts, P::D_MODEL_NAME).size(), 17u);
}
