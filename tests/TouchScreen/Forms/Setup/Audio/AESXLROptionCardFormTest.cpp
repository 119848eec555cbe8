// The AES XLR cards' settings page offscreen against a stand-in of the
// card's object: what each card type shows, the drivers' names against the
// card object's number, and the rate and bypass values both ways.
#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <set>

namespace AESXLROptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;
namespace Cards = OptionCardProtocol;

class AESXLROptionCardFormTest : public cOptionCardPageTest
{
protected:
    // The page of the card fitted in `slot` with card id `cardId`.
    cAESXLROptionCardForm *Make(UBYTE slot, UBYTE cardId)
    {
        mCard = Fake(Numbered(IOObjectNames::AES_OPTION_CARD, slot + 1), Cards::AES_CARD_PARAMETERS);
        Fit(slot, cardId);
        auto *page = new cAESXLROptionCardForm(slot, mCards->GetOptionCard(slot), mForm.get(), mForm.get());
        Show(page);
        return page;
    }
    cFakeCard *mCard = nullptr;
};

TEST_P(AESXLROptionCardFormTest, EachCardTypeShowsItsBypassSwitchesCentredUnderTheCaption)
{
    struct sCase
    {
        UBYTE mCardId;
        int mSwitches;
    };
    for (const sCase &c : {sCase{0x1C, 0}, sCase{0x1D, 1}, sCase{0x1E, 2}, sCase{0x1F, 3}})
    {
        SCOPED_TRACE(c.mSwitches);
        cAESXLROptionCardForm *page = Make(1, c.mCardId);
        EXPECT_TRUE(page->GetSampleRateList()->isVisibleTo(page));
        EXPECT_EQ(page->GetSampleRateList()->GetSelectedItemText(), "96kHz");
        EXPECT_EQ(page->GetBypassCaption()->isVisibleTo(page), c.mSwitches > 0);
        EXPECT_EQ(page->GetBypassCaption()->GetText(), "Input SRC Bypass");
        EXPECT_NE(page->GetSampleRateDriver(), nullptr);
        int left = 0, right = 0;
        for (int i = 0; i < cAESXLROptionCardForm::INPUTS; ++i)
        {
            cSwitchWidget *bypass = page->GetBypassSwitch(i);
            EXPECT_EQ(bypass->isVisibleTo(page), i < c.mSwitches) << i;
            EXPECT_EQ(page->GetBypassDriver(i) != nullptr, i < c.mSwitches) << i;
            // The switch's face is blank; its number stands above it in the
            // labelled container that shows or hides with it.
            EXPECT_TRUE(bypass->GetLabelText().isEmpty()) << i << qPrintable(bypass->GetLabelText());
            auto *container = dynamic_cast<cLabeledComponent *>(bypass->parentWidget());
            ASSERT_NE(container, nullptr) << i;
            EXPECT_EQ(container->parentWidget(), page) << i;
            EXPECT_EQ(container->isVisibleTo(page), i < c.mSwitches) << i;
            EXPECT_EQ(bypass->size(), QSize(Scaled(55), Scaled(30))) << i;
            EXPECT_EQ(bypass->GetState(), 0);
            if (i >= c.mSwitches)
                continue;
            EXPECT_TRUE(container->rect().contains(QRect(bypass->pos(), bypass->size()))) << i << ": not cut off";
            const auto captions = container->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_EQ(captions.size(), 1) << i;
            EXPECT_EQ(captions[0]->GetText(), QString::number(i + 1));
            const QRect placed(bypass->mapTo(page, QPoint(0, 0)), bypass->size());
            const QRect caption(captions[0]->mapTo(page, QPoint(0, 0)), captions[0]->size());
            EXPECT_LE(caption.bottom(), placed.top()) << i << ": the number above its switch";
            EXPECT_LE(std::abs(caption.center().x() - placed.center().x()), 1 + Scaled(1)) << i;
            EXPECT_GT(container->geometry().top(), page->GetBypassCaption()->geometry().bottom())
                << i << ": below the row's caption";
            if (i == 0)
                left = placed.left();
            if (i == c.mSwitches - 1)
                right = placed.right();
        }
        if (c.mSwitches > 0)
        {
            const int centre = page->GetBypassCaption()->geometry().center().x();
            EXPECT_LE(std::abs((left + right) / 2 - centre), 2 + Scaled(1));
        }
        ExpectTextsFit("AES XLR card");
        mPage.reset();
        cSyscallPollLocker lock;
        mFakes.clear();
    }
}

TEST_P(AESXLROptionCardFormTest, DriversCountFromTheSlotWhileTheCardObjectCountsFromOne)
{
    cAESXLROptionCardForm *page = Make(1, 0x1E);
    EXPECT_EQ(page->GetSampleRateDriver()->netObjectName().toStdString(),
              Prefixed("AES XLR Port 1 Sample Rate Switch"));
    EXPECT_EQ(page->GetBypassDriver(0)->netObjectName().toStdString(),
              Prefixed("AES XLR Port 1 In 1 Src Bypass Switch"));
    EXPECT_EQ(page->GetBypassDriver(1)->netObjectName().toStdString(),
              Prefixed("AES XLR Port 1 In 2 Src Bypass Switch"));
    // The synced links asked "..., 02" for its rate and both bypasses.
    std::set<UWORD> synced;
    for (const cProbe::sSync &s : mCard->mSyncs)
        synced.insert(s.mSourceMethod);
    EXPECT_EQ(synced, (std::set<UWORD>{OptionCardProtocol::AES_CARD_P_SAMPLE_RATE,
                                         OptionCardProtocol::AES_CARD_P_FIRST_SRC_BYPASS,
                                         UWORD(OptionCardProtocol::AES_CARD_P_FIRST_SRC_BYPASS + 1)}));
}

TEST_P(AESXLROptionCardFormTest, TheRateListAndTheCardFollowEachOther)
{
    cTraceCollector traces;
    cAESXLROptionCardForm *page = Make(1, 0x1D);
    cListSelectionWidget *list = page->GetSampleRateList();
    mCard->Clear();
    list->SetCurrentIndex(2); // 48kHz
    ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::AES_CARD_P_SAMPLE_RATE).empty(); }));
    EXPECT_EQ(mCard->Heard(Cards::AES_CARD_P_SAMPLE_RATE).back(), std::vector<UBYTE>{1});

    mCard->Inform(Cards::AES_CARD_P_SAMPLE_RATE, {3});
    ASSERT_TRUE(Until([&] { return list->GetSelectedItemText() == "96kHz"; }));
    mCard->Inform(Cards::AES_CARD_P_SAMPLE_RATE, {7});
    ASSERT_TRUE(Until([&] { return traces.Count("Unknown sample rate received") == 1; }));
    EXPECT_EQ(list->GetSelectedItemText(), "96kHz");
}

TEST_P(AESXLROptionCardFormTest, ABypassSwitchAndItsCardParameterFollowEachOther)
{
    cAESXLROptionCardForm *page = Make(1, 0x1E);
    cSwitchWidget *second = page->GetBypassSwitch(1);
    mCard->Clear();
    Click(second);
    ASSERT_EQ(second->GetState(), 1);
    constexpr UWORD FIRST = OptionCardProtocol::AES_CARD_P_FIRST_SRC_BYPASS;
    ASSERT_TRUE(Until([&] { return !mCard->Heard(FIRST + 1).empty(); }));
    EXPECT_EQ(mCard->Heard(FIRST + 1).back(), std::vector<UBYTE>{1});
    EXPECT_TRUE(mCard->Heard(FIRST).empty());

    mCard->Inform(FIRST + 1, {0});
    EXPECT_TRUE(Until([&] { return second->GetState() == 0; }));
}

TEST_P(AESXLROptionCardFormTest, AnotherCardTypeIsTracedAndLinksNothing)
{
    cTraceCollector traces;
    mCard = Fake(Numbered(IOObjectNames::AES_OPTION_CARD, 2), Cards::AES_CARD_PARAMETERS);
    Fit(1, 0x1B); // a PX Link card, type 15
    auto *page = new cAESXLROptionCardForm(1, mCards->GetOptionCard(1), mForm.get(), mForm.get());
    Show(page);
    EXPECT_GE(traces.Count("Invalid option card type"), 1);
    EXPECT_EQ(page->GetSampleRateDriver(), nullptr);
    EXPECT_TRUE(mCard->mSyncs.empty());
}

TEST_P(AESXLROptionCardFormTest, APortAboveFiveIsTracedAndMakesNoDriver)
{
    cTraceCollector traces;
    Fit(1, 0x1F);
    auto *page = new cAESXLROptionCardForm(5, mCards->GetOptionCard(1), mForm.get(), mForm.get());
    Show(page);
    EXPECT_EQ(traces.Count("Unexpected port number"), 1);
    EXPECT_EQ(page->GetSampleRateDriver(), nullptr);
    EXPECT_EQ(page->GetBypassDriver(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Factors, AESXLROptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace AESXLROptionCardFormTestDetail
