// "Surface Channel Colours": its 470 sync links in order, the silent
// initial phase ended by FX return 15's colour, later changes, and the
// refused questions and messages.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannelColours.h"

#include <memory>

// Feeds the colours object posted messages, as the rack would, and counts its update callback in
// mUpdates, while the recording builder keeps the links it asked for.
class SurfaceChannelColours : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        cSyscallPollLocker lock;
        mBuilder = new cRecordingBuilder();
        // Has to come before the colours object is made, because its links are queued while it is
        // being built.
        SetSystemBuilder(mBuilder);
        mColours.reset(new cSurfaceChannelColours([this] { ++mUpdates; }, "rack/"));
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The callback writes to mUpdates through this, so the object goes while the fixture
            // is still whole.
            mColours.reset();
        }
        cCoreTest::TearDown();
    }
    // The parameter is 0x1000 plus the channel's place in the link list: FX return 14 has place
    // 468, hence 0x11D4.
    void Colour(UWORD parameter, std::vector<UBYTE> payload)
    {
        Post(LOCAL_CONNECTION_ID, mColours->GetHandle(), 0, parameter, payload);
        Drain();
    }

    cRecordingBuilder *mBuilder = nullptr;
    tNetObjectPtr<cSurfaceChannelColours> mColours;
    int mUpdates = 0;
};

TEST_F(SurfaceChannelColours, LinksEveryRackChannelInOrderWithFXReturn15Last)
{
    const std::vector<sRecordedLink> &links = mBuilder->mLinks;
    ASSERT_EQ(links.size(), 470u);
    for (size_t i = 0; i < links.size(); ++i)
    {
        EXPECT_EQ(links[i].mDestination, "Surface Channel Colours");
        // The destination parameters run without gaps, so a channel type put in the middle would
        // move the parameters of all types after it.
        EXPECT_EQ(links[i].mDestinationParameter, 0x1000 + i);
        EXPECT_EQ(links[i].mSync, 1);
        EXPECT_FALSE(links[i].mBidirectional);
    }
    EXPECT_EQ(links[0].mSource, "rack/Input Channel Name Colour Manager");
    EXPECT_EQ(links[0].mSourceParameter, 0x1080);
    EXPECT_EQ(links[128].mSource, "rack/Mono Group Channel Name Colour Manager");
    EXPECT_EQ(links[128].mSourceParameter, 0x1040);
    EXPECT_EQ(links[352].mSource, "rack/Main Channel Name Colour Manager");
    // Link 357 is main 5, the last of the six mains that start at 352.
    EXPECT_EQ(links[357].mSourceParameter, 0x100B);
    EXPECT_EQ(links[469].mSource, "rack/FX Return Channel Name Colour Manager");
    EXPECT_EQ(links[469].mSourceParameter, 0x101F);
}

TEST_F(SurfaceChannelColours, ChangesAreSilentUntilTheLastColourThenEachUpdates)
{
    EXPECT_EQ(mColours->GetChannelColour(INPUT_CHANNEL, 5), 0);
    Colour(0x1005, {3});
    EXPECT_EQ(mColours->GetChannelColour(INPUT_CHANNEL, 5), 3);
    EXPECT_EQ(mUpdates, 0);
    // Unchanged, the last colour still ends the initial phase once.
    Colour(0x11D5, {0});
    EXPECT_TRUE(mColours->AreAllColoursReceived());
    EXPECT_EQ(mUpdates, 1);
    // The same colour again is no change, so the count stays at 1.
    Colour(0x1005, {3});
    EXPECT_EQ(mUpdates, 1);
    Colour(0x1080, {6});
    EXPECT_EQ(mColours->GetChannelColour(MONO_GROUP_CHANNEL, 0), 6);
    EXPECT_EQ(mUpdates, 2);
    // 0x165 is 357, or 352 + 5: main 5. This is the third update, and the FX return colour below
    // is the fourth.
    Colour(0x1165, {2});
    EXPECT_EQ(mColours->GetChannelColour(MAIN_CHANNEL, 5), 2);
    Colour(0x11D4, {7});
    EXPECT_EQ(mColours->GetChannelColour(FX_RETURN_CHANNEL, 14), 7);
    EXPECT_EQ(mUpdates, 4);
}

TEST_F(SurfaceChannelColours, UnknownTypesNumbersBeyondTheCountAndEmptyMessagesAreRefused)
{
    cTraceCollector traces;
    Colour(0x1007, {});
    EXPECT_EQ(traces.Count("without its byte"), 1);
    EXPECT_EQ(mColours->GetChannelColour(INPUT_CHANNEL, 7), 0);
    // 0x1A6 is 422, the place of the first stereo matrix.
    Colour(0x11A6, {9});
    EXPECT_EQ(mColours->GetChannelColour(STEREO_MATRIX_CHANNEL, 0), 9);
    EXPECT_EQ(mColours->GetChannelColour(DCA_CHANNEL, 0), 0);
    EXPECT_EQ(mColours->GetChannelColour(eChannelStripType(9), 0), 0);
    // Main 6 would read the first mono matrix's colour.
    Colour(0x1166, {4});
    EXPECT_EQ(mColours->GetChannelColour(MAIN_CHANNEL, 6), 0);
    // One trace each for the DCA, type 9 and main 6; the input and stereo matrix questions are
    // answered without one.
    EXPECT_EQ(traces.Count("Object deosn't know the colour of this type of channel!"), 3);
}
