/*
 * Checks that cUICustomRotaryManager turns stored rotary definitions into four-byte messages and
 * reads such messages back. Tests first let the links settle, because nothing reaches either
 * listener before that. A local change is sent on the next core tick, so tests call Tick before
 * they look at the surface; the opposite direction is posted to the manager's handle with the
 * surface as source. Listeners gather messages until Take empties them, so a test drains old
 * traffic before the step it wants to count.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
sCustomRotaryDefinition Definition(eCustomRotaryMode mode, sChannelStripKey channel, SLONG colour)
{
    sCustomRotaryDefinition definition;
    definition.mMode = mode;
    definition.mChannel = channel;
    definition.mLEDColour = colour;
    return definition;
}

// The manager linked to a stand-in of the surface's bank switcher manager
// and watched by a screen control on its first rotary, over a running core.
class UICustomRotaryManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cListener>(BankSwitcherProtocol::OBJECT_NAME, 0x11);
        mManager = MakeNetObject<cUICustomRotaryManager>();
        mScreen = std::make_unique<cListener>("Custom Rotary Screen Control", 1);
        // Joins the manager's 0x1000, the parameter of its first rotary, to the screen's single
        // parameter, so a definition passed on by the manager can be read there.
        RequestParameterLink(mManager->GetName(), 0x1000, mScreen->GetName(), 0x1000, false, false);
    }
    // ASSERT macros return only from the function they stand in, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well when the core does not settle.
    void SetUpLinks() { ASSERT_TRUE(cCoreRunner::Settle()); }
    void TearDown() override
    {
        // Objects are released under the lock and while the core still runs; mCore is destroyed
        // after this function returns.
        cSyscallPollLocker lock;
        mScreen.reset();
        mManager.reset();
        mSurface.reset();
    }

    std::vector<sReceived> SentToSurface() { return mSurface->Take(); }
    // Posts with the surface's handle as source, which is what lets a test check that a definition
    // does not go back to its sender.
    bool FromSurface(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, mSurface->GetHandle());
    }

    // Declared first, so the core is built before the objects that need it and destroyed after
    // them.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cUICustomRotaryManager> mManager;
    std::unique_ptr<cListener> mScreen;
};

TEST_F(UICustomRotaryManagerTest, LinksEachRotaryBothWaysWithSync)
{
    ASSERT_NO_FATAL_FAILURE(SetUpLinks());
    std::vector<UWORD> synced;
    for (const cProbe::sSync &sync : mSurface->mSyncs)
        synced.push_back(sync.mSourceMethod);
    // One sync request for each rotary, in order. The surface numbers them from 0x100D and the
    // manager from 0x1000, so rotary 4 is 0x1010 there and 0x1003 here.
    EXPECT_EQ(synced, (std::vector<UWORD>{0x100D, 0x100E, 0x100F, 0x1010}));

    mManager->SetCustomRotarySetting(CUSTOM_ROTARY_4, Definition(CUSTOM_ROTARY_GATE_DEPTH, {}, 5));
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = SentToSurface();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1010);
    // The bytes are mode, channel type, channel number and colour; the empty channel key gives the
    // two zeros.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{7, 0, 0, 5}));
}

// A change is sent only when a field that matters for the new mode differs.
TEST_F(UICustomRotaryManagerTest, OnlyFieldsThatMatterForTheModeCountAsAChange)
{
    ASSERT_NO_FATAL_FAILURE(SetUpLinks());
    const sChannelStripKey aux2{MONO_AUX_CHANNEL, 2};
    const sChannelStripKey aux3{MONO_AUX_CHANNEL, 3};
    struct sCase
    {
        const char *mName;
        sCustomRotaryDefinition mStored;
        sCustomRotaryDefinition mNew;
        bool mSent;
    };
    // For an unused rotary no field counts, for a send level the channel does but not the colour,
    // and for the HPF the colour does. A different mode is a change even when channel and colour
    // are equal.
    const sCase cases[] = {
        {"unused, other channel and colour", Definition(CUSTOM_ROTARY_UNUSED, {}, 0),
         Definition(CUSTOM_ROTARY_UNUSED, aux3, 4), false},
        {"send level, other colour", Definition(CUSTOM_ROTARY_SEND_LEVEL, aux2, 1),
         Definition(CUSTOM_ROTARY_SEND_LEVEL, aux2, 6), false},
        {"send level, other channel", Definition(CUSTOM_ROTARY_SEND_LEVEL, aux2, 1),
         Definition(CUSTOM_ROTARY_SEND_LEVEL, aux3, 1), true},
        {"channel level, other colour", Definition(CUSTOM_ROTARY_CHANNEL_LEVEL, {}, 1),
         Definition(CUSTOM_ROTARY_CHANNEL_LEVEL, aux3, 2), false},
        {"HPF, other colour", Definition(CUSTOM_ROTARY_HPF_FREQUENCY, {}, 1),
         Definition(CUSTOM_ROTARY_HPF_FREQUENCY, {}, 2), true},
        {"stereo width, other channel", Definition(CUSTOM_ROTARY_STEREO_WIDTH, {}, 1),
         Definition(CUSTOM_ROTARY_STEREO_WIDTH, aux3, 1), false},
        {"unknown mode, other colour", Definition(eCustomRotaryMode(13), {}, 1), Definition(eCustomRotaryMode(13), {}, 2),
         false},
        {"other mode", Definition(CUSTOM_ROTARY_SEND_LEVEL, aux2, 1), Definition(CUSTOM_ROTARY_CHANNEL_LEVEL, aux2, 1),
         true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The rows share rotary 2, so each first stores its own starting value, then ticks and
        // drains, leaving only the second call to be counted.
        mManager->SetCustomRotarySetting(CUSTOM_ROTARY_2, c.mStored);
        ASSERT_TRUE(cCoreRunner::Tick());
        SentToSurface();
        // Made after the starting value is stored, so that the signal for it is not counted.
        QSignalSpy changed(mManager.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
        mManager->SetCustomRotarySetting(CUSTOM_ROTARY_2, c.mNew);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(SentToSurface().size(), c.mSent ? 1u : 0u);
        EXPECT_EQ(changed.count(), c.mSent ? 1 : 0);
    }
}

TEST_F(UICustomRotaryManagerTest, ChangesWithinOneTickSendTheLastDefinitionOnce)
{
    ASSERT_NO_FATAL_FAILURE(SetUpLinks());
    mManager->SetCustomRotarySetting(CUSTOM_ROTARY_1, Definition(CUSTOM_ROTARY_SEND_LEVEL, {MONO_AUX_CHANNEL, 1}, 2));
    mManager->SetCustomRotarySetting(CUSTOM_ROTARY_1, Definition(CUSTOM_ROTARY_SEND_LEVEL, {MONO_AUX_CHANNEL, 4}, 2));
    mManager->SetCustomRotarySetting(CUSTOM_ROTARY_1,
                                     Definition(CUSTOM_ROTARY_SEND_LEVEL, {STEREO_MATRIX_CHANNEL, 1}, 3));
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> sent = SentToSurface();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x100D);
    // Mode 2, channel type 11, channel number 1, colour 3: the third call's values, with no
    // message for the first two.
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{2, 11, 1, 3}));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(SentToSurface().empty());

    // An explicit request sends the definition again although no field has changed since the last
    // message.
    mManager->SignalChangesToNetwork(CUSTOM_ROTARY_1);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(SentToSurface().size(), 1u);
}

TEST_F(UICustomRotaryManagerTest, AReceivedDefinitionIsStoredAndPassedOnAndAnnouncedWhenItChanged)
{
    ASSERT_NO_FATAL_FAILURE(SetUpLinks());
    // Drops whatever the linking delivered, so the two messages expected below are the two
    // forwarded definitions.
    mScreen->Take();
    QSignalSpy changed(mManager.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    ASSERT_TRUE(FromSurface(0x1000, {2, 4, 7, 1}));
    ASSERT_TRUE(WaitFor([&] {
        // The signal is seen only once Qt events have run, so the wait processes them on each try.
        QCoreApplication::processEvents();
        return changed.count() == 1;
    }));
    const sCustomRotaryDefinition stored = mManager->GetCustomRotarySetting(CUSTOM_ROTARY_1);
    EXPECT_EQ(stored.mMode, CUSTOM_ROTARY_SEND_LEVEL);
    EXPECT_EQ(stored.mChannel, (sChannelStripKey{MONO_AUX_CHANNEL, 7}));
    EXPECT_EQ(stored.mLEDColour, 1);

    // The same channel in another colour: stored and passed on, not announced.
    ASSERT_TRUE(FromSurface(0x1000, {2, 4, 7, 5}));
    // Gives an unwanted second signal the chance to arrive; without this the unchanged count would
    // prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mManager->GetCustomRotarySetting(CUSTOM_ROTARY_1).mLEDColour, 5);
    const std::vector<sReceived> forwarded = mScreen->Take();
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[1].mPayload, (std::vector<UBYTE>{2, 4, 7, 5}));
    EXPECT_TRUE(SentToSurface().empty()) << "never back to the sender";
}

TEST_F(UICustomRotaryManagerTest, BadIdsAndShortDefinitionsAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(SetUpLinks());
    cTraceCollector traces;
    mManager->SetCustomRotarySetting(eCustomRotaryId(4), Definition(CUSTOM_ROTARY_HPF_FREQUENCY, {}, 1));
    const sCustomRotaryDefinition none = mManager->GetCustomRotarySetting(eCustomRotaryId(4));
    EXPECT_EQ(none.mMode, CUSTOM_ROTARY_UNUSED);
    // Id 4 is the first past the four rotaries. The setter and the getter trace it once each, and
    // the getter answers with an unused definition.
    EXPECT_EQ(traces.Count("Unknown Custom Rotary ID 4"), 2);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(SentToSurface().empty());

    // Three bytes are one short of a full definition, so rotary 2 keeps its unused mode instead of
    // taking mode 3.
    ASSERT_TRUE(FromSurface(0x1001, {3, 0, 0}));
    EXPECT_EQ(mManager->GetCustomRotarySetting(CUSTOM_ROTARY_2).mMode, CUSTOM_ROTARY_UNUSED);
    EXPECT_EQ(traces.Count("definition of 3 bytes dropped"), 1);
}
} // namespace
