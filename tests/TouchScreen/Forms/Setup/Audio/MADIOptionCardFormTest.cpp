// The MADI card's settings page offscreen against a stand-in of the card's
// set-up object: redundancy hides the routing group, the routing switches
// reach the card as one mask and a mask from the card comes back without
// echo, the Aux BNC list maps its values, and the receiver status object
// and its link tabs follow the card's status and configuration.
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusWidget.h"

namespace MADIOptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;
namespace Cards = OptionCardProtocol;
using tStatus = cMADIOptionCardStatusNetObject;

// Each test builds the page for one slot through Make, acts on one end and checks the other:
// clicks on the page must turn up as payloads in mCard, and payloads sent with mCard->Inform must
// turn up in the widgets. Messages travel asynchronously, so an expected change is awaited with
// Until, while a claim that something did not happen is checked only after Settle. Clear before an
// action drops earlier traffic, so that Heard reports the answer to that action alone.
class MADIOptionCardFormTest : public cOptionCardPageTest
{
protected:
    cMADIOptionCardForm *Make(UBYTE slot = 0)
    {
        mCard = Fake(Numbered(Cards::MADI_SETUP_NAME, slot + 1), Cards::MADI_SETUP_PARAMETERS);
        auto *page = new cMADIOptionCardForm(slot, mForm.get(), mForm.get());
        Show(page);
        return page;
    }
    // Compares switch i with bit i for all eight switches, so a switch that is wrongly on fails
    // just like one that is wrongly off. Mask 0x05, for instance, needs switches 0 and 2 on and
    // the other six off.
    bool RoutingIs(const cMADIOptionCardForm *page, UBYTE mask) const
    {
        for (int i = 0; i < cMADIOptionCardForm::ROUTING_SWITCHES; ++i)
            if (page->GetRoutingSwitches()[i]->GetState() != ((mask >> i) & 1))
                return false;
        return true;
    }
    cFakeCard *mCard = nullptr;
};

TEST_P(MADIOptionCardFormTest, BeforeTheCardAnswersThePageShowsItsInitialStates)
{
    cMADIOptionCardForm *page = Make();
    EXPECT_EQ(page->GetRedundantLinkSwitch()->GetState(), 0);
    EXPECT_EQ(page->GetRedundantLinkSwitch()->GetLabelText(), "OFF");
    ASSERT_EQ(page->GetRoutingSwitches().size(), 8);
    const QList<cSwitchWidget *> &routing = page->GetRoutingSwitches();
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(routing[i]->GetState(), 0);
        // The label is the state plus one: "1" for an unset bit here, "2" once the bit is set, as
        // the mask test below checks.
        EXPECT_EQ(routing[i]->GetLabelText(), "1");
        EXPECT_EQ(routing[i]->size(), QSize(Scaled(40), Scaled(30)));
    }
    // Two rows of four.
    EXPECT_EQ(routing[0]->y(), routing[3]->y());
    EXPECT_LT(routing[3]->y(), routing[4]->y());
    EXPECT_EQ(routing[0]->x(), routing[4]->x());
    // Scaled truncates, so at factor 1.5 the expected width is 292 (from 292.5) and the height
    // 165.
    EXPECT_EQ(Child<QWidget>("mInputRoutingContainer")->size(), QSize(Scaled(195), Scaled(110)));
    EXPECT_EQ(page->GetAuxBNCModeList()->GetSelectedItemText(), "In 1 Thru");
    EXPECT_EQ(page->GetAuxBNCModeList()->size(), QSize(Scaled(220), Scaled(35)));
    EXPECT_EQ(page->GetStatusLabel()->GetText(), "Receiver Status");
    cTab *current = page->GetStatusTabs()->GetActiveTab();
    // A fatal check, because the next line dereferences the tab.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetLabel(), "Link 1");
    ExpectTextsFit("MADI card");
}

TEST_P(MADIOptionCardFormTest, RedundancyReachesTheCardAndHidesTheRoutingGroupUntilTurnedOff)
{
    cMADIOptionCardForm *page = Make();
    // Gives the mask a value that is not its default before the group is hidden. Switch 2 is bit
    // 2, so 0x04 must still be there when the group returns; with all switches off, a reset on
    // hiding would go unnoticed.
    Click(page->GetRoutingSwitches()[2]);
    mCard->Clear();
    Click(page->GetRedundantLinkSwitch());
    ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::MADI_SETUP_P_REDUNDANCY).empty(); }));
    EXPECT_EQ(mCard->Heard(Cards::MADI_SETUP_P_REDUNDANCY).back(), std::vector<UBYTE>{1});
    // isVisibleTo asks whether the group would show if the page did, so the answer depends on the
    // group's own hiding and not on the state of the windows around it.
    EXPECT_FALSE(page->GetInputRoutingGroup()->isVisibleTo(page));
    Click(page->GetRedundantLinkSwitch());
    EXPECT_TRUE(page->GetInputRoutingGroup()->isVisibleTo(page));
    EXPECT_TRUE(RoutingIs(page, 0x04));
    // The card's own change moves the switch too.
    mCard->Inform(Cards::MADI_SETUP_P_REDUNDANCY, {1});
    ASSERT_TRUE(Until([&] { return page->GetRedundantLinkSwitch()->GetState() == 1; }));
    EXPECT_TRUE(Until([&] { return !page->GetInputRoutingGroup()->isVisibleTo(page); }));
}

TEST_P(MADIOptionCardFormTest, RoutingSwitchesReachTheCardAsOneMaskAndAMaskFromTheCardIsNotSentBack)
{
    cMADIOptionCardForm *page = Make();
    mCard->Clear();
    Click(page->GetRoutingSwitches()[1]);
    Click(page->GetRoutingSwitches()[7]);
    // Each click may send a mask of its own, so only the latest payload is compared. It has to
    // hold both clicks: bit 1 (0x02) and bit 7 (0x80) make 0x82.
    ASSERT_TRUE(Until([&] {
        const auto heard = mCard->Heard(Cards::MADI_SETUP_P_INPUT_ROUTING);
        return !heard.empty() && heard.back() == std::vector<UBYTE>{0x82};
    }));
    // Lets everything the clicks caused arrive before Clear. A late message would otherwise land
    // in the emptied record and look like an echo of the mask sent next.
    Settle();
    mCard->Clear();
    // 0x05 turns on switches 0 and 2 and must also turn off 1 and 7, which the clicks left on, so
    // the wait passes only if the whole mask is replaced.
    mCard->Inform(Cards::MADI_SETUP_P_INPUT_ROUTING, {0x05});
    ASSERT_TRUE(Until([&] { return RoutingIs(page, 0x05); }));
    EXPECT_EQ(page->GetRoutingSwitches()[0]->GetLabelText(), "2");
    // An echo needs time to arrive; without this the check for an empty record could pass before
    // one got there.
    Settle();
    EXPECT_TRUE(mCard->Heard(Cards::MADI_SETUP_P_INPUT_ROUTING).empty());
}

TEST_P(MADIOptionCardFormTest, TheAuxBNCListMapsItsValuesBothWays)
{
    cMADIOptionCardForm *page = Make();
    cListSelectionWidget *list = page->GetAuxBNCModeList();
    mCard->Clear();
    // Position and value differ here: the third entry, index 2, goes out as 3.
    list->SetCurrentIndex(2);
    ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::MADI_SETUP_P_AUX_BNC_MODE).empty(); }));
    EXPECT_EQ(mCard->Heard(Cards::MADI_SETUP_P_AUX_BNC_MODE).back(), std::vector<UBYTE>{3});
    struct sCase
    {
        UBYTE mValue;
        const char *mShown;
    };
    // The order matters. Values 2 and 4 fall back to the text of 0, and a 3 is sent between them
    // so that the list shows something else first; otherwise the wait could succeed on text left
    // by the previous case.
    for (const sCase &c : {sCase{1, "Out 1 Mirror"}, sCase{0, "In 1 Thru"}, sCase{3, "Word Clock Out"},
                           sCase{2, "In 1 Thru"}, sCase{3, "Word Clock Out"}, sCase{4, "In 1 Thru"}})
    {
        mCard->Inform(Cards::MADI_SETUP_P_AUX_BNC_MODE, {c.mValue});
        EXPECT_TRUE(Until([&] { return list->GetSelectedItemText() == c.mShown; })) << int(c.mValue);
    }
}

TEST_P(MADIOptionCardFormTest, ASurfaceSlotAddressesTheSurfacesCardObjectNumberedFromOne)
{
    Make(3);
    // The links to "MADI Set-up Option Card, 04" synced every control.
    std::set<UWORD> synced;
    // A set, because neither the order nor the repetition of the syncs matters. The comparison
    // below is exact, so a missing parameter fails and so does an extra one.
    for (const cProbe::sSync &s : mCard->mSyncs)
        synced.insert(s.mSourceMethod);
    EXPECT_EQ(synced, (std::set<UWORD>{Cards::MADI_SETUP_P_REDUNDANCY, Cards::MADI_SETUP_P_AUX_BNC_MODE,
                                       Cards::MADI_SETUP_P_INPUT_ROUTING, Cards::MADI_SETUP_P_LINK_CONFIGURATION}));
}

// Builds a status message with a single byte set. Index 0 belongs to no link, then each link takes
// 12 bytes, starting with its channel count: Status(0, 2) sets index 3 and Status(1, 2) sets index
// 15.
std::vector<UBYTE> Status(int link, int byte)
{
    std::vector<UBYTE> status(tStatus::STATUS_LENGTH, 0);
    status[size_t(1 + 12 * link + byte)] = 1;
    return status;
}

TEST_P(MADIOptionCardFormTest, TheCardStatusLightsItsLinksLEDsAndCountsChannels)
{
    cMADIOptionCardForm *page = Make();
    // Byte 3 is link 1's signal.
    mCard->Inform(Cards::MADI_SETUP_P_STATUS, Status(0, 2));
    ASSERT_TRUE(Until([&] { return page->GetStatusWidget(0)->GetLED(0)->GetState(); }));
    Settle();
    for (int row = 0; row < cMADIOptionCardStatusWidget::LEDS; ++row)
    {
        EXPECT_EQ(page->GetStatusWidget(0)->GetLED(row)->GetState(), row == 0) << row;
        EXPECT_FALSE(page->GetStatusWidget(1)->GetLED(row)->GetState()) << row;
    }
    // Indexes 1 and 13 are the two links' channel counts. The zeros matter as well: index 3 is 0
    // again, so link 1's signal LED, lit by the first message, has to go dark.
    std::vector<UBYTE> counts(tStatus::STATUS_LENGTH, 0);
    counts[1] = 56;
    counts[13] = 64;
    counts[14] = 2; // link 2's symbol error, above 1
    mCard->Inform(Cards::MADI_SETUP_P_STATUS, counts);
    ASSERT_TRUE(Until([&] { return page->GetStatusWidget(1)->GetChannelCount()->GetText() == "64"; }));
    EXPECT_EQ(page->GetStatusWidget(0)->GetChannelCount()->GetText(), "56");
    // The value 2 still lights the LED, so a status byte is not compared with exactly 1.
    EXPECT_TRUE(Until([&] { return page->GetStatusWidget(1)->GetLED(4)->GetState(); }));
    EXPECT_FALSE(page->GetStatusWidget(0)->GetLED(0)->GetState());
}

TEST_P(MADIOptionCardFormTest, AnIgnoreSwitchSendsTheWholeConfigurationWithTheFifthValuesKept)
{
    cMADIOptionCardForm *page = Make();
    // Five bytes per link, so link 2 starts at index 5. The switches do not follow the byte order:
    // link 2's switch 2 shows index 6 and its switch 0 writes index 8. The fifth values, 7 and 9,
    // are neither 0 nor 1, so a byte rebuilt from a switch state would be noticed.
    mCard->Inform(Cards::MADI_SETUP_P_LINK_CONFIGURATION, {1, 0, 1, 0, 7, 0, 1, 0, 0, 9});
    cMADIOptionCardStatusWidget *second = page->GetStatusWidget(1);
    cMADIOptionCardStatusWidget *first = page->GetStatusWidget(0);
    ASSERT_TRUE(Until([&] { return second->GetIgnoreSwitch(2)->GetState() == 1; }));
    // Symbol error, parity, valid, active.
    EXPECT_EQ(first->GetIgnoreSwitch(0)->GetState(), 0);
    EXPECT_EQ(first->GetIgnoreSwitch(1)->GetState(), 1);
    EXPECT_EQ(first->GetIgnoreSwitch(3)->GetState(), 1);
    EXPECT_EQ(second->GetIgnoreSwitch(1)->GetState(), 0);
    Settle();
    mCard->Clear();
    // Link 1's tab is the active one at first, so link 2's is brought forward, and the change
    // processed, before its switch is clicked.
    page->GetStatusTabs()->RequestTabChange(UBYTE(1));
    QCoreApplication::processEvents();
    Click(second->GetIgnoreSwitch(0));
    ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::MADI_SETUP_P_LINK_CONFIGURATION).empty(); }));
    // Only index 8 differs from what the card sent, from 0 to 1. The other nine bytes come from
    // the stored configuration.
    EXPECT_EQ(mCard->Heard(Cards::MADI_SETUP_P_LINK_CONFIGURATION).back(),
              (std::vector<UBYTE>{1, 0, 1, 0, 7, 0, 1, 0, 1, 9}));
}

TEST_P(MADIOptionCardFormTest, ShortMessagesAreRefusedAndTheStoredStateKept)
{
    cTraceCollector traces;
    cMADIOptionCardForm *page = Make();
    // A message of the right length lights link 2's signal first, so there is stored state that
    // the refused one could damage.
    mCard->Inform(Cards::MADI_SETUP_P_STATUS, Status(1, 2));
    ASSERT_TRUE(Until([&] { return page->GetStatusWidget(1)->GetLED(0)->GetState(); }));
    // Both payloads contradict what is stored, so accepting either would show: the zeros would put
    // out the lit LED and the ones would turn on link 1's ignore switch. Nine bytes is one short
    // of the ten a configuration has.
    mCard->Inform(Cards::MADI_SETUP_P_STATUS, std::vector<UBYTE>(24, 0));
    mCard->Inform(Cards::MADI_SETUP_P_LINK_CONFIGURATION, std::vector<UBYTE>(9, 1));
    ASSERT_TRUE(Until([&] { return traces.Count("Unexpected message length") == 2; }));
    Settle();
    EXPECT_TRUE(page->GetStatusWidget(1)->GetLED(0)->GetState());
    EXPECT_EQ(page->GetStatusWidget(0)->GetIgnoreSwitch(1)->GetState(), 0);
}

TEST_P(MADIOptionCardFormTest, AListenerThatLinksLateIsAnsweredWithTheStoredValues)
{
    cMADIOptionCardForm *page = Make();
    std::vector<UBYTE> status(tStatus::STATUS_LENGTH, 0);
    status[13] = 48;
    status[14 + 1] = 1; // link 2's signal
    mCard->Inform(Cards::MADI_SETUP_P_STATUS, status);
    mCard->Inform(Cards::MADI_SETUP_P_LINK_CONFIGURATION, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    ASSERT_TRUE(Until([&] { return page->GetStatusWidget(1)->GetLED(0)->GetState(); }));
    // Created after the status has reached the page, so this listener missed that change and
    // depends on the answer to its own links.
    cFakeCard *late = Fake("MADI Late Status Listener", 4);
    const std::string own = ProcessingLinks::NameOf(page->GetStatusObject());
    // Each of these parameters has one number per link, counted from the base, so + 1 addresses
    // link 2.
    ProcessingLinks::Queue(own, tStatus::P_CHANNEL_COUNT + 1, "MADI Late Status Listener", 0x1000, false);
    ProcessingLinks::Queue(own, tStatus::P_SIGNAL_OK + 1, "MADI Late Status Listener", 0x1001, false);
    ProcessingLinks::Queue(own, tStatus::P_IGNORE_VALID + 1, "MADI Late Status Listener", 0x1002, false);
    ASSERT_TRUE(Until([&] { return !late->Heard(0x1000).empty() && !late->Heard(0x1001).empty() &&
                                   !late->Heard(0x1002).empty(); }));
    // The count arrives as two bytes, high byte first, so 48 is {0, 48}; the flags take one byte
    // each.
    EXPECT_EQ(late->Heard(0x1000).front(), (std::vector<UBYTE>{0, 48}));
    EXPECT_EQ(late->Heard(0x1001).front(), std::vector<UBYTE>{1});
    EXPECT_EQ(late->Heard(0x1002).front(), std::vector<UBYTE>{1});
}

INSTANTIATE_TEST_SUITE_P(Factors, MADIOptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace MADIOptionCardFormTestDetail
