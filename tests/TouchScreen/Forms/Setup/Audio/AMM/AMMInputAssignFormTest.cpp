// The AMM input assignment form offscreen at two scalings, opened from the
// AMM page's Assign switch: what a user sees, inputs dragged onto AMM
// slots through the real drag framework, slots dragged between and off
// AMMs, blocks, clearing, the number of AMMs with its question, the
// metering and PAFL points, and closing. The real UI AMM manager sends
// what changes to a stand-in for the rack's "AutoMicMixer".
#include "AMMInputAssignFixture.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMListSelectionWidget.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>

namespace AMMInputAssignFormTestDetail
{
using AMMInputAssignFixtureDetail::Input;
namespace A = AutoMicMixerProtocol;

// The input tabs' labels, in order.
QStringList TabLabels(const cTabWidget *inputs)
{
    // Without an active group the list stays empty, so a comparison fails instead of following a
    // null pointer.
    const cTabGroup *group = inputs->GetActiveGroup();
    QStringList labels;
    for (int i = 0; group != nullptr && i < group->GetNumberOfTabs(); ++i)
        labels.append(group->GetTab(UBYTE(i))->GetLabel());
    return labels;
}

QStringList Items(cListSelectionWidget *list)
{
    QStringList items;
    // The texts are read by selecting one row after another, so the row is remembered and put back
    // at the end. Where a choice is meant to act on the manager, the tests use
    // SetCurrentIndexSquish instead.
    const int current = list->CurrentIndex();
    for (int i = 0; i < list->Count(); ++i)
    {
        list->SetCurrentIndex(i);
        items << list->GetSelectedItemText();
    }
    list->SetCurrentIndex(current);
    return items;
}

// The rows and the slots per row of an area's visible slots.
QSize Grid(const cAMMDropWidget *area)
{
    // Counts the different top and left edges of the slots. The result has the columns as its
    // width and the rows as its height, so QSize(16, 4) is four rows of 16.
    QSet<int> rows;
    QSet<int> columns;
    // isVisibleTo asks whether a slot would show if its area did, so the count is right for an
    // area that is hidden at the moment.
    for (int slot = 0; slot < area->MaxInputs(); ++slot)
        if (area->GetSlot(slot)->isVisibleTo(area))
        {
            rows.insert(area->GetSlot(slot)->y());
            columns.insert(area->GetSlot(slot)->x());
        }
    return QSize(columns.size(), rows.size());
}

cSwitchWidget *PopupButton(cPopupMessage *popup, const char *caption)
{
    // Looked up by object name and not by the text shown: "Yes" finds the switch named "Yes
    // Button". The result is null if there is none.
    return popup->findChild<cSwitchWidget *>(QString::fromLatin1(caption) + QStringLiteral(" Button"));
}

UWORD ChannelOf(const sReceived &table, int channel)
{
    // An entry is a word of two bytes, so channel 1 is read at offset 2 and a table of 128 bytes
    // covers 64 channels.
    return table.Word(2 * channel);
}
} // namespace AMMInputAssignFormTestDetail

TEST_P(AMMInputAssign, OpensFullScreenOverTheScreenWithItsControlsWhereTheyBelong)
{
    using namespace AMMInputAssignFormTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NE(mPage->GetInputAssignForm(), nullptr) << "made with the page";
    // The form exists as soon as the page does, so opened and closed are told apart by IsDisplayed
    // and not by a null pointer.
    EXPECT_FALSE(mPage->GetInputAssignForm()->IsDisplayed());
    EXPECT_EQ(mPage->GetInputAssignForm()->parent(), mPage);
    // Measured in the page's coordinates, unlike the (548, 10) that the AMM screen test finds
    // relative to the switch's parent. At 1.0 the parent therefore sits at (1, 1).
    EXPECT_EQ(mPage->GetInputAssignSwitch()->mapTo(mPage, QPoint(0, 0)), Scaled(549, 11, 100, 30).topLeft());
    ASSERT_NO_FATAL_FAILURE(Open());
    cAMMInputAssignForm *form = Form();
    EXPECT_EQ(form->objectName(), QStringLiteral("AMMInputAssignForm"));
    EXPECT_TRUE(form->IsDisplayed());
    EXPECT_TRUE(mPage->IsInputAssignShown());
    EXPECT_EQ(form->size(), Scaled(0, 0, 1024, 768).size());
    // Exactly one entry, so nothing else was put on the global layers while the form opened.
    ASSERT_EQ(mHost->mShown.size(), 1u);
    EXPECT_EQ(mHost->mShown[0].mWidget, form);
    EXPECT_EQ(mHost->mShown[0].mLayer, UI_LAYER_SUB_FORM);
    EXPECT_FALSE(mHost->mShown[0].mBlocking);
    EXPECT_EQ(form->GetDisplayedRect().center(), QRect(QPoint(0, 0), QSize(1024, 768) * S()).center());
    EXPECT_TRUE(form->isVisible());

    EXPECT_EQ(form->GetMainPanel()->objectName(), QStringLiteral("AMMMainPanel"));
    EXPECT_EQ(form->GetBlockSelectSwitch()->geometry(), Scaled(840, 92, 100, 30));
    // Centred on (840, 166) to (939, 175), tall enough for its line.
    EXPECT_EQ(form->GetNumberOfAMMsLabel()->geometry(), Scaled(840, 163, 100, 16));
    EXPECT_EQ(form->GetNumberOfAMMsLabel()->GetText(), QStringLiteral("Number of AMMs"));
    // The left edge is at 912, so with its width of 100 the switch ends 12 before the right edge.
    EXPECT_EQ(form->GetCloseSwitch()->geometry(), Scaled(1024 - 112, 6, 100, 30));
    const QSize overlay = Scaled(0, 0, 125, 55).size();
    // 125 * 1.5 is 187.5, so the width depends on rounding. Taking the position from the form's
    // real width keeps the overlay flush with the corner either way.
    EXPECT_EQ(form->GetCloseOverlay()->geometry(), QRect(QPoint(form->width() - overlay.width(), 0), overlay));
    EXPECT_EQ(form->GetInputsTabWidget()->objectName(), QStringLiteral("InputTabWidget"));
    EXPECT_EQ(form->GetInputsTabWidget()->geometry(), Scaled(0, 2, 1024, 252));
    // QRect::bottom() is the last row inside, so the panel starts on the row right below the tabs,
    // with neither gap nor overlap.
    EXPECT_EQ(form->GetDropPanel()->geometry().top(), form->GetInputsTabWidget()->geometry().bottom() + 1);
    // Four tabs of 32 make 128 inputs. The labels count from 1, the keys and object names from 0.
    EXPECT_EQ(TabLabels(form->GetInputsTabWidget()), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    ASSERT_EQ(form->GetInputFrames().size(), 4);
    EXPECT_EQ(form->GetInputFrames()[1]->objectName(), QStringLiteral("Inputs Frame 1"));
    EXPECT_EQ(Source(2)->objectName(), QStringLiteral("Channel Strip Drag Source 2"));
    EXPECT_TRUE(Source(2)->isVisible());
    EXPECT_EQ(Source(2)->GetChannelStripKey(), Input(2));

    // There is no choice of three, so row and number differ: rows 0, 1 and 2 mean 1, 2 and 4 AMMs.
    EXPECT_EQ(Items(form->GetNumberOfAMMsList()), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(Items(form->GetMeterSourceList()), (QStringList{"Post Preamp", "Post Gate/PEQ",
                                                              "Post Compressor (Pre AMM)", "Post Delay (Post AMM)"}));
    EXPECT_EQ(Items(form->GetPAFLSourceList()),
              (QStringList{"Post Preamp", "Post Ins A Ret", "Post PEQ (Pre AMM)", "Post Delay (Post AMM)"}));
    EXPECT_EQ(form->GetMeterSourceList()->GetSelectedItemText(), QStringLiteral("Post Preamp"));

    // One AMM: its area alone, four rows of 16, the others hidden.
    EXPECT_EQ(Area(0)->objectName(), QStringLiteral("AMM0DropWidget"));
    EXPECT_TRUE(Area(0)->isVisible());
    for (int amm = 1; amm < 4; ++amm)
        EXPECT_FALSE(Area(amm)->isVisible()) << amm;
    // 16 columns by 4 rows are 64 slots, all for the one AMM. Two AMMs show 32 slots each and four
    // show 16 each, as later tests check.
    EXPECT_EQ(Grid(Area(0)), QSize(16, 4));
    EXPECT_EQ(Slot(0, 17)->objectName(), QStringLiteral("AMMDropReceiver17"));
    EXPECT_EQ(Area(0)->GetClearSwitch()->size(), Scaled(0, 0, 60, 25).size());
    EXPECT_TRUE(form->GetDropPanel()->rect().contains(Area(0)->geometry()));

    // A few pixels: the AMM 1 frame in its colour, and a slot's fill.
    const QImage shot = form->grab().toImage();
    // A point on the second pixel row of the area, a quarter of its width in. It is mapped to the
    // form because the image has the form's origin.
    const QPoint frame = Area(0)->mapTo(form, QPoint(Area(0)->width() / 4, 1));
    EXPECT_EQ(QColor(shot.pixel(frame)), QColor(255, 74, 0)) << "the frame of AMM 1";

    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(form, QStringLiteral("AMM input assignment"));
    // ADD_FAILURE does not end the test, so a single run lists every text that does not fit.
    for (const TextFit::sMisfit &misfit : misfits)
        ADD_FAILURE() << misfit.ToString().toStdString();
}

TEST_P(AMMInputAssign, AnInputDraggedOntoASlotGoesToTheRackAndItsStripTakesTheAMMLook)
{
    using namespace AMMInputAssignFormTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Source(2)->IsDraggable());
    Drag(Source(2), Slot(0, 0));
    // The manager knows the new key right after the drop, but the slot takes it from the delayed
    // refresh. So this is checked at once and the slot's own key after Refreshed.
    EXPECT_EQ(Key(0, 0), Input(2));
    ASSERT_TRUE(Until([&] { return !SentToRack(A::RACK_INPUT_ASSIGN).empty() || mRack == nullptr; }));
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Slot(0, 0)->GetChannelStripKey(), Input(2));
    EXPECT_FALSE(Source(2)->IsDraggable()) << "an input sits in one AMM only";
    auto *strip = static_cast<cAMMChannelStripWidget *>(Source(2)->GetStripWidget());
    EXPECT_EQ(strip->GetAMMNumber(), AMM_1);
    // rgb() leaves the transparency out, so just the red, green and blue parts are compared.
    EXPECT_EQ(strip->GetColour().rgb(), QColor(20, 60, 70).rgb());
    EXPECT_TRUE(strip->GetDisabledOverlay()->isVisibleTo(strip));
    EXPECT_TRUE(Source(3)->IsDraggable());
    EXPECT_FALSE(static_cast<cAMMChannelStripWidget *>(Source(3)->GetStripWidget())
                     ->GetDisabledOverlay()
                     ->isVisibleTo(Source(3)));

    // Another input on the same slot replaces it; the first is free again.
    Drag(Source(5), Slot(0, 0));
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Key(0, 0), Input(5));
    // Refreshed watches the drop areas alone, so the state of the drag source is polled for
    // separately.
    EXPECT_TRUE(Until([&] { return Source(2)->IsDraggable(); }));
    EXPECT_FALSE(Source(5)->IsDraggable());
}

TEST_P(AMMInputAssign, TheRackHearsTheDroppedInputAtItsChannel)
{
    using namespace AMMInputAssignFormTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    Drag(Source(2), Slot(0, 0));
    std::vector<sReceived> tables;
    // Every poll empties the rack's record, so the tables are gathered across polls. The last one
    // is the newest state.
    ASSERT_TRUE(Until([&] {
        for (sReceived &table : SentToRack(A::RACK_INPUT_ASSIGN))
            tables.push_back(table);
        return !tables.empty();
    }));
    ASSERT_EQ(tables.back().mPayload.size(), 128u);
    // Slot 0 of AMM 1 is channel 0 and carries input number 2. Channel 1 has no input and carries
    // 0xFFFF.
    EXPECT_EQ(ChannelOf(tables.back(), 0), 2);
    EXPECT_EQ(ChannelOf(tables.back(), 1), 0xFFFF);
}

TEST_P(AMMInputAssign, AStereoInputIsGreyedOutAndStaysPut)
{
    ASSERT_NO_FATAL_FAILURE(Build({4}));
    ASSERT_NO_FATAL_FAILURE(Open());
    cAMMChannelStripDragSource *stereo = nullptr;
    cChannelManager *channels = Holder()->GetChannelManager();
    // Which strip shows the pair is not assumed: the first one on the first tab whose channel is
    // stereo is taken. Strips whose key has no channel are passed over.
    for (int i = 0; i < 32 && stereo == nullptr; ++i)
        if (cChannel *channel = channels->GetChannel(Source(i)->GetChannelStripKey()))
            if (channel->IsStereo())
                stereo = Source(i);
    ASSERT_NE(stereo, nullptr) << "no stereo input on the first tab";
    auto *strip = static_cast<cAMMChannelStripWidget *>(stereo->GetStripWidget());
    EXPECT_FALSE(stereo->IsDraggable());
    EXPECT_FALSE(strip->isEnabled());
    EXPECT_TRUE(strip->GetDisabledOverlay()->isVisibleTo(strip));
    EXPECT_NE(strip->GetColour().rgb(), QColor(20, 60, 70).rgb()) << "it keeps its channel colour";
    // The drag is tried in spite of IsDraggable being false, to show that the drag framework heeds
    // it.
    Drag(stereo, Slot(0, 0));
    EXPECT_EQ(Key(0, 0), UNUSED_CHANNEL_KEY);
}

TEST_P(AMMInputAssign, SlotsMoveSwapAndClearAndAnEmptySlotDoesNotDrag)
{
    using AMMInputAssignFixtureDetail::Input;
    ASSERT_NO_FATAL_FAILURE(Build());
    // Set at the manager and not through the list, so no question is asked. It comes before Open,
    // so the form comes up with two AMMs.
    Manager()->SetNumberOfAMMs(2);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Either state will do: the second area is shown already or is about to be. Assign then waits
    // until the refresh is over.
    ASSERT_TRUE(Until([&] { return Area(1)->isVisible() || Area(1)->IsUpdatePending(); }));
    ASSERT_NO_FATAL_FAILURE(Assign({{AMM_1, 0, Input(1)}, {AMM_1, 1, Input(7)}}));
    EXPECT_FALSE(Slot(1, 3)->IsDraggable()) << "an empty slot";

    Drag(Slot(0, 0), Slot(1, 3));
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Key(0, 0), UNUSED_CHANNEL_KEY) << "moved into the empty slot of AMM 2";
    EXPECT_EQ(Key(1, 3), Input(1));

    // Slot 1 of AMM 1 holds input 7 and slot 3 of AMM 2 now holds input 1. A slot dropped on a
    // filled slot exchanges the two, whereas an input dragged from the tabs replaces what is
    // there.
    Drag(Slot(0, 1), Slot(1, 3));
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Key(0, 1), Input(1)) << "swapped";
    EXPECT_EQ(Key(1, 3), Input(7));
    EXPECT_EQ(Slot(1, 3)->GetChannelStripKey(), Input(7));

    // Released away from the slots, the dragged slot loses its input instead of keeping it.
    Drag(Slot(1, 3), nullptr);
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(Key(1, 3), UNUSED_CHANNEL_KEY) << "dropped on nothing";
}

TEST_P(AMMInputAssign, ABlockFillsOnlyTheSlotsInUseFromWhereItLands)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Manager()->SetNumberOfAMMs(4);
    ASSERT_NO_FATAL_FAILURE(Open());
    // The area's own number lags behind the manager's, so it is the one to wait for before the
    // slots are counted.
    ASSERT_TRUE(Until([&] { return Area(3)->GetNumberOfAMMs() == 4; }));
    // Eight columns by two rows are 16 slots, so the last slot in use is 15.
    EXPECT_EQ(AMMInputAssignFormTestDetail::Grid(Area(2)), QSize(8, 2));
    QList<cChannelStripDragSource *> block;
    for (int i = 10; i < 15; ++i)
        block.append(Source(i));
    // From slot 14 there is room for slots 14 and 15, so two strips fit and five do not.
    EXPECT_EQ(Area(2)->DoLayersHaveSpace(14, 5), cLayerWidgetBase::LAYERS_NO_SPACE);
    EXPECT_EQ(Area(2)->DoLayersHaveSpace(14, 2), cLayerWidgetBase::LAYERS_HAVE_SPACE);
    // Assigned in spite of the answer that there is no space: input 10 lands in slot 14 and input
    // 11 in slot 15. Input 12 is left out rather than running on into the next AMM.
    static_cast<const cLayerWidgetBase *>(Area(2))->AssignMultiple(14, block);
    EXPECT_EQ(Key(2, 14), AMMInputAssignFixtureDetail::Input(10));
    EXPECT_EQ(Key(2, 15), AMMInputAssignFixtureDetail::Input(11));
    EXPECT_EQ(Manager()->GetAMMNumberFromChannelStrip(AMMInputAssignFixtureDetail::Input(12)), AMM_NONE);
}

TEST_P(AMMInputAssign, ClearAsksOnlyForAnAMMWithInputsAndYesEmptiesEverySlot)
{
    using namespace AMMInputAssignFormTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    QTest::mouseClick(Area(0)->GetClearSwitch(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Area(0)->GetClearPopup()->IsDisplaying()) << "nothing to clear";

    // 40 is beyond the slots two AMMs show of AMM 1, and still cleared.
    ASSERT_NO_FATAL_FAILURE(Assign({{AMM_1, 0, Input(3)}, {AMM_1, 40, Input(9)}}));
    QTest::mouseClick(Area(0)->GetClearSwitch(), Qt::LeftButton);
    Settle();
    cPopupMessage *popup = Area(0)->GetClearPopup();
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->objectName(), QStringLiteral("ClearAMMPopup"));
    // The question goes on a layer of the form itself and not on the screen's global layers, so it
    // is looked for in the form's layout.
    EXPECT_TRUE(Form()->GetLayeredLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(popup));
    QTest::mouseClick(PopupButton(popup, "No"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Key(0, 0), Input(3)) << "No changes nothing";
    // The same popup object is shown again, so the pointer taken at the first question is still
    // the right one.
    QTest::mouseClick(Area(0)->GetClearSwitch(), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(popup->IsDisplaying());
    QTest::mouseClick(PopupButton(popup, "Yes"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Key(0, 0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(Key(0, 40), UNUSED_CHANNEL_KEY);
}

TEST_P(AMMInputAssign, ABurstOfChangesHidesTheAreasUntilTwoSecondsAfterTheLast)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    // An update still pending from opening the form would hide the area and spoil the timing, so
    // it is waited for first.
    ASSERT_TRUE(Refreshed());
    // The signal is emitted directly, so three changes arrive in a row without an assignment being
    // made.
    for (int n = 0; n < 3; ++n)
        emit Manager()->AMMInputsChanged();
    EXPECT_FALSE(Area(0)->isVisible());
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(Until([&] { return Area(0)->isVisible(); }));
    // The clock starts shortly after the last signal and timers may fire a little early, which the
    // 100 ms allow for: a delay of 2000 ms passes from 1900 ms on.
    EXPECT_GE(since.elapsed(), cAMMDropWidget::UPDATE_DELAY_MS - 100);
    EXPECT_FALSE(Area(1)->isVisible()) << "AMM 2 is not in use";
}

TEST_P(AMMInputAssign, TheNumberOfAMMsAsksBeforeItUnassignsInputs)
{
    using namespace AMMInputAssignFormTestDetail;
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    cAMMListSelectionWidget *list = Form()->GetNumberOfAMMsList();
    // Called just to empty the record, so that the check below sees nothing older than the choice.
    SentToRack(A::RACK_NUMBER_OF_AMMS);
    // Row 0 is one AMM, which is what is set, so nothing may be sent and nothing asked.
    list->SetCurrentIndexSquish(0);
    Settle();
    EXPECT_TRUE(SentToRack(A::RACK_NUMBER_OF_AMMS).empty()) << "the number already set";

    // With one AMM slot 40 is among its 64 slots. With two, an AMM has slots 0 to 31, so this
    // input would lose its place and the question is due.
    ASSERT_NO_FATAL_FAILURE(Assign({{AMM_1, 40, Input(6)}}));
    list->SetCurrentIndexSquish(1);
    Settle();
    cPopupMessage *popup = Form()->GetNumberOfAMMsPopup();
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->objectName(), QStringLiteral("NumberOfAMMsPopup"));
    QTest::mouseClick(PopupButton(popup, "No"), Qt::LeftButton);
    Settle();
    // The choice had already moved the list to the second row, so No has to put it back as well as
    // leave the manager alone.
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("1"));
    EXPECT_EQ(Manager()->GetNumberOfAMMs(), 1);
    list->SetCurrentIndexSquish(1);
    Settle();
    ASSERT_TRUE(popup->IsDisplaying());
    QTest::mouseClick(PopupButton(popup, "Yes"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Manager()->GetNumberOfAMMs(), 2);
    ASSERT_TRUE(Until([&] { return Area(1)->GetNumberOfAMMs() == 2; }));
    EXPECT_EQ(Grid(Area(0)), QSize(16, 2));
    // The areas are stacked, AMM 1 above AMM 2, without sharing a pixel row.
    EXPECT_LT(Area(0)->geometry().bottom(), Area(1)->geometry().top());

    // 2 to 4 with nothing beyond the new blocks: at once.
    list->SetCurrentIndexSquish(2);
    Settle();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(Manager()->GetNumberOfAMMs(), 4);
}

TEST_P(AMMInputAssign, ThePAFLPointShowsTheManagersAndAnUnknownOneChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    cAMMListSelectionWidget *list = Form()->GetPAFLSourceList();
    cTraceCollector traces;
    // Called directly with a point that has no row of its own. The form traces it and shows the
    // row for the Insert A return.
    Form()->AMMInputPAFLSourceChanged(5);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("Post Ins A Ret"));
    EXPECT_EQ(traces.Count("Invalid PAFL Source Point - Source: 5. Setting to Insert A Return"), 1);
    // A point the form does not know at all leaves the row as it was and gives a different trace.
    Form()->AMMInputPAFLSourceChanged(9);
    EXPECT_EQ(list->GetSelectedItemText(), QStringLiteral("Post Ins A Ret"));
    EXPECT_EQ(traces.Count("Unhandled PAFL Source - Source: 9"), 1);
    EXPECT_EQ(Manager()->GetAMMInputPAFLSourcePoint(), 0) << "shown only, never sent";

    // Row and point are different numbers: the fourth row, "Post Delay (Post AMM)", is point 7 at
    // the manager.
    list->SetCurrentIndexSquish(3);
    Settle();
    EXPECT_EQ(Manager()->GetAMMInputPAFLSourcePoint(), 7);
    // The same holds for metering: the third row, "Post Compressor (Pre AMM)", is point 4.
    Form()->GetMeterSourceList()->SetCurrentIndexSquish(2);
    Settle();
    EXPECT_EQ(Manager()->GetAMMMeterSourcePoint(), 4);
}

TEST_P(AMMInputAssign, ClosesOnAnOutsidePressOrItsSwitchAndSaysSoButNotFromInside)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    QSignalSpy closing(Form(), &cAMMInputAssignForm::AboutToClose);
    Form()->ExternalCloseRequest(Form()->GetDisplayedRect().center());
    EXPECT_TRUE(Form()->IsDisplayed());
    EXPECT_EQ(closing.count(), 0);
    // bottomRight() is still the last pixel inside the rectangle, so five pixels further on is
    // outside in both directions.
    Form()->ExternalCloseRequest(Form()->GetDisplayedRect().bottomRight() + QPoint(5, 5));
    EXPECT_FALSE(Form()->IsDisplayed());
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(mHost->mShown.empty());
    EXPECT_FALSE(mPage->IsInputAssignShown());

    // Leaving the page with the form open keeps it for the way back.
    ASSERT_NO_FATAL_FAILURE(Open());
    // Hiding the page takes the form down without AboutToClose, so the signal tells a close by the
    // user from a page that goes away. The page remembers that the form was open and shows it
    // again itself.
    mHolder->AboutToHideForm();
    EXPECT_FALSE(Form()->IsDisplayed());
    EXPECT_EQ(closing.count(), 1) << "Close says nothing";
    mHolder->AboutToShowForm();
    EXPECT_TRUE(Form()->IsDisplayed());
    QTest::mouseClick(Form()->GetCloseSwitch(), Qt::LeftButton);
    EXPECT_EQ(closing.count(), 2);
    EXPECT_FALSE(Form()->IsDisplayed());
}

TEST_P(AMMInputAssign, TheFormKeepsPointerAndTouchEventsFromWhatLiesUnder)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Sent straight to the form, so its own handler must accept the press. Qt passes a mouse event
    // that was ignored on to the parent widget, here the screen beneath.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(QApplication::sendEvent(Form(), &press));
    EXPECT_TRUE(press.isAccepted());
    // Qt delivers touch events just to widgets with this attribute, so without it the form could
    // not hold them back.
    EXPECT_TRUE(Form()->testAttribute(Qt::WA_AcceptTouchEvents));
}

// The value becomes GetParam() and so S(): each test above runs once at 1.0 and once at 1.5.
INSTANTIATE_TEST_SUITE_P(Scalings, AMMInputAssign, testing::Values(1.0, 1.5));
