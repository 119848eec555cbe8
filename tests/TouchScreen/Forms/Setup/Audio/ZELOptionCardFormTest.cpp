// The ZEL card's settings page offscreen with the user interface's card
// model: the mode list and its description follow the model both ways, and
// a page without a model starts at mode 0 and follows the card object once
// linked.
#include "TouchScreen/Forms/Setup/Audio/ZELOptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"

#include <QPlainTextEdit>

namespace ZELOptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;

// Puts the ZEL page in front of a fake card at each of the suite's scale factors. With a card
// model fitted, a choice in the list goes to the model, and values informed by the fake status
// object come back through the model to the list and its description. Without one, the page talks
// to the card object itself. Values arrive with a delay, so checks that depend on a transfer wait
// with Until.
class ZELOptionCardFormTest : public cOptionCardPageTest
{
protected:
    cZELOptionCardForm *Make(int slot)
    {
        auto *page = new cZELOptionCardForm(slot, mForm.get(), mForm.get());
        Show(page);
        return page;
    }
};

TEST_P(ZELOptionCardFormTest, ACardInModeTwoShowsItsNameAndDescription)
{
    // The number in the object's name is one above the slot index: slot 0 listens to number 1.
    Fake(Numbered(OptionCardProtocol::ZEL_STATUS_NAME, 1), OptionCardProtocol::ZEL_STATUS_PARAMETERS);
    Fit(0, OptionCardProtocol::CARD_ID_ZEL);
    // Nothing has been informed yet, so this is the mode right after fitting. The texts expected
    // below belong to it, hence the ASSERT.
    ASSERT_EQ(mCards->GetZELOptionCard(0)->GetMode(), ZEL_MODE_SPLIT_INPUTS);
    cZELOptionCardForm *page = Make(0);
    cListSelectionWidget *list = page->GetModeList();
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->GetSelectedItemText(), "3- Redundancy Off: In1-32 Link1, 33-64 Link2");
    EXPECT_TRUE(page->GetDescription()->toPlainText().startsWith("Link 1 (inputs 1-32):"));
    EXPECT_TRUE(page->GetDescription()->isReadOnly());
    auto *component = Child<cLabeledComponent>("mModeLabeledComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(list->width(), Scaled(cZELOptionCardForm::COMPONENT_WIDTH));
    EXPECT_EQ(page->GetWrapper()->GetType(), cListboxControlDriverWrapper::SWITCH);
    ExpectTextsFit("ZEL card");
}

TEST_P(ZELOptionCardFormTest, ChoosingAModeSetsTheCardModelAndTheModelMovesListAndText)
{
    cFakeCard *status = Fake(Numbered(OptionCardProtocol::ZEL_STATUS_NAME, 1), OptionCardProtocol::ZEL_STATUS_PARAMETERS);
    Fit(0, OptionCardProtocol::CARD_ID_ZEL);
    cZELOptionCard *card = mCards->GetZELOptionCard(0);
    cZELOptionCardForm *page = Make(0);
    cListSelectionWidget *list = page->GetModeList();
    list->SetCurrentIndex(0);
    ASSERT_TRUE(Until([&] { return card->GetMode() == ZEL_MODE_REDUNDANT; }));
    EXPECT_TRUE(card->GetEnableRedundant());
    EXPECT_TRUE(page->GetDescription()->toPlainText().startsWith("Used for two cable redundant backup"));

    // The unit's redundancy off with routing 0 is mode 1.
    status->Inform(OptionCardProtocol::ZEL_STATUS_P_INPUT_ROUTING, {0});
    // The mode comes from two parameters together. With redundancy at 0, routing decides between
    // the two remaining modes, so the list moves from item 0 to item 1.
    status->Inform(OptionCardProtocol::ZEL_STATUS_P_REDUNDANCY, {0});
    ASSERT_TRUE(Until([&] { return list->CurrentIndex() == 1; }));
    EXPECT_TRUE(page->GetDescription()->toPlainText().startsWith("Link 1 (inputs 1-64) Example:"));
}

TEST_P(ZELOptionCardFormTest, WithoutACardModelTheListStartsAtModeZeroAndFollowsTheCardObject)
{
    // Collecting starts before the page is made, because the trace comes while the page looks for
    // its model.
    cTraceCollector traces;
    // No Fit here, so slot 1 has no card model. Only the object exists, and its name says port 2
    // for slot index 1.
    cFakeCard *card = Fake("ZEL Option Card, Port 2", cZELOptionCard::NUMBER_OF_PARAMETERS);
    cZELOptionCardForm *page = Make(1);
    EXPECT_GE(traces.Count("Option card is not ZEL"), 1);
    cListSelectionWidget *list = page->GetModeList();
    EXPECT_EQ(list->CurrentIndex(), 0);
    card->Inform(cZELOptionCard::P_MODE, {2});
    ASSERT_TRUE(Until([&] { return list->CurrentIndex() == 2; }));
    EXPECT_TRUE(page->GetDescription()->toPlainText().startsWith("Link 1 (inputs 1-32):"));
    // Choosing reaches the card object as the mode number.
    card->Clear();
    // The record was cleared just before, so the wait below is met by this choice and not by
    // earlier traffic.
    list->SetCurrentIndex(1);
    ASSERT_TRUE(Until([&] { return !card->Heard(cZELOptionCard::P_MODE).empty(); }));
    EXPECT_EQ(card->Heard(cZELOptionCard::P_MODE).back(), std::vector<UBYTE>{1});
}

INSTANTIATE_TEST_SUITE_P(Factors, ZELOptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace ZELOptionCardFormTestDetail
