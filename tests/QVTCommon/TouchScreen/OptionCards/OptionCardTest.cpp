// The option card models: their names, channel counts and kinds by type,
// and the Zorvane card's transmit format on a running core.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

// Builds option cards by type and card ID on a running core and compares the names, channel counts
// and kind flags they report, then follows one Zorvane card as its transmit format changes. The
// first test walks a table and afterwards asks the static lookups about a type outside it. The
// second links a listener to the card, so a format change can be watched both as a Qt signal and
// as a forwarded message. Cards are created under cSyscallPollLocker because the core is already
// running.
TEST(OptionCard, NamesCountsAndKindsFollowTheType)
{
    const struct
    {
        int mType;
        // The ID can decide the name within one type: type 16 reads "Dante 128x128" for IDs 32 and
        // 33 but gains "V3" for 36.
        UBYTE mCardId;
        const char *mName;
        int mInputs;
        int mOutputs;
        bool mAES;
        bool mDante;
        bool mStrond;
    } rows[] = {
        {0, 0, "No I/O Port Card Fitted", 0, 0, false, false, false},
        {2, 3, "ZEL", 64, 64, false, false, false},
        {5, 11, "Dante", 64, 64, false, true, false},
        {10, 28, "AES XLR 10 Out", 0, 10, true, false, false},
        {13, 31, "AES XLR 6 In 4 Out", 6, 4, true, false, false},
        {14, 26, "Orvalis", 128, 128, false, false, false},
        {15, 27, "PX Link", 128, 128, false, false, true},
        {16, 32, "Dante 128x128", 128, 128, false, true, false},
        {16, 33, "Dante 128x128", 128, 128, false, true, false},
        {16, 36, "Dante 128x128 V3", 128, 128, false, true, false},
        {17, 42, "Dante 64x64", 64, 64, false, true, false},
        {17, 45, "Dante 64x64 V3", 64, 64, false, true, false},
    };
    cCoreRunner core;
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mName);
        tNetObjectPtr<cOptionCard> card;
        {
            cSyscallPollLocker lock;
            card = MakeNetObject<cOptionCard>(eOptionCardType(row.mType), row.mCardId, "Option Card Test");
        }
        EXPECT_EQ(card->GetOptionCardName(), row.mName);
        EXPECT_EQ(card->GetMaximumSupportedInputChannels(), row.mInputs);
        EXPECT_EQ(card->GetMaximumSupportedOutputChannels(), row.mOutputs);
        EXPECT_EQ(card->IsAES(), row.mAES);
        EXPECT_EQ(card->IsDante(), row.mDante);
        EXPECT_EQ(card->IsStrond(), row.mStrond);
        EXPECT_EQ(card->GetCardID(), row.mCardId);
    }
    // Created after the loop, so the count below covers just the lookups for type 40.
    cTraceCollector traces;
    EXPECT_EQ(cOptionCard::GetOptionCardName(eOptionCardType(40), 0), "");
    EXPECT_EQ(traces.Count("Invalid Option Card Type = 40"), 1);
    // An unknown type has no name but still answers 128 channels each way.
    EXPECT_EQ(cOptionCard::MaximumInputs(eOptionCardType(40)), 128);
    EXPECT_EQ(cOptionCard::MaximumOutputs(eOptionCardType(40)), 128);
}

TEST(OptionCard, AZorvaneCardFollowsItsTransmitFormatOnce)
{
    cCoreRunner core;
    tNetObjectPtr<cZorvaneOptionCard> card;
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        card = MakeNetObject<cZorvaneOptionCard>(OPTION_CARD_ZORVANE, 17, 1, "Zorvane Option Card Test");
        listener.reset(new cListener("Zorvane Format Listener", 1));
        // The link is made by object name, so both strings must match the names given to the
        // constructors above.
        RequestParameterLink("Zorvane Option Card Test", 0x1000, "Zorvane Format Listener", 0x1000, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // A new listener gets the current format.
    std::vector<sReceived> received = listener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{1});

    QSignalSpy changed(card.get(), &cZorvaneOptionCard::ZorvaneTxFormatChanged);
    EXPECT_FALSE(card->IsStrond());
    // The first post changes the format from 1 to 2; the second repeats 2 and must cause neither a
    // signal nor a message.
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), 0x1000, {2}));
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), 0x1000, {2}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(listener->Take().size(), 1u) << "an equal format is not passed on";
    EXPECT_TRUE(card->IsStrond()) << "format 2 carries remote I/O, whatever the type";
    EXPECT_EQ(card->GetType(), OPTION_CARD_ZORVANE);

    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(card->GetHandle(), 0x1000, {}));
    EXPECT_EQ(traces.Count("Transmit format of 0 bytes refused"), 1);
    cSyscallPollLocker lock;
    // Card and listener go under the lock while the core, declared first, still exists.
    card.reset();
    listener.reset();
}
