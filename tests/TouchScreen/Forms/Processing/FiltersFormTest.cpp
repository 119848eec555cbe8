// The filters page offscreen at factor 1 on the real channel model, its
// controls and graph linked to a stand-in of the surface's channel
// selector lite that passes on what it is sent, as the lite does.
#include "TouchScreen/Forms/Processing/FiltersForm.h"

#include "QVTCommon/Protocol/FiltersFormProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "ProcessingPagesFixture.h"
#include "Support/LeftButtonDrag.h"
#include "Support/QtPrinters.h"
#include "Support/SharedCaptionsTranslator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace FiltersFormTestDetail
{
namespace S = ChannelSelectorProtocol;

// The slope selector's texts, in the order of its rows.
QStringList SlopeTexts(cListSelectionWidget *slope)
{
    // Reads the texts by selecting each row in turn, so the last row stays selected afterwards. A
    // test that cares about the current slope has to set it again.
    QStringList slopes;
    for (int row = 0; row < slope->Count(); ++row)
    {
        slope->SetCurrentIndex(row);
        slopes << slope->GetSelectedItemText();
    }
    return slopes;
}

class FiltersFormTest : public cProcessingPagesTest
{
protected:
    // Builds the page in the order it depends on: the base makes the dialog, the form is built on
    // it, and the holder takes the form and is told of the showing before it is shown. The settle
    // and tick at the end let the page's links come up before a test sends anything.
    void SetUp() override
    {
        cProcessingPagesTest::SetUp();
        mForm = new cFiltersForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 560));
        // The dialog is now the holder's Qt parent and would delete it as a child, while mHolder
        // owns it too. The holder must therefore be reset while the dialog still exists. Setting a
        // parent also hides a widget, so show() has to come after this.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Resetting the holder also takes it off the dialog's list of children, so it is not deleted a
    // second time with the dialog.
    void DeleteForms() override { mHolder.reset(); }
    cExternalControllerManagerBase *Rotary() const { return mDialog->GetExternalControllerManager(); }

    // A plain pointer that is not deleted here: the form was handed to the holder and must not be
    // used once mHolder is reset.
    cFiltersForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// The same page built while the form's own texts told apart as HPF types are
// marked.
class FiltersFormHPFTypeMarksTest : public FiltersFormTest
{
protected:
    void SetUp() override
    {
        // The translator has to be in place before the base builds the form, because the slope
        // texts are fetched while the form is built.
        mMarks = std::make_unique<cMarkingTranslator>(
            std::initializer_list<std::pair<const char *, const char *>>{{"cFiltersForm", "<%1>"}}, "HPF Type");
        FiltersFormTest::SetUp();
    }

    std::unique_ptr<cMarkingTranslator> mMarks;
};

TEST_F(FiltersFormTest, ThePageShowsTheGraphOverTheHPFAndLPFPanels)
{
    EXPECT_EQ(mForm->objectName(), "FiltersForm");
    EXPECT_EQ(mForm->GetHelpName(), "Filters");
    EXPECT_EQ(mForm->size(), QSize(790, 560));
    EXPECT_EQ(mForm->GetHPFPanel()->objectName(), "mHPFPanel");
    // The two panels and the graph fill the page with margins of 10: 10 + 382 = 392, a gap of 6,
    // then 398 + 382 = 780 of 790. Downwards the graph ends at 344 and the panels run from 350 to
    // 550 of 560.
    EXPECT_EQ(mForm->GetHPFPanel()->geometry(), QRect(10, 350, 382, 200));
    EXPECT_EQ(mForm->GetLPFPanel()->geometry(), QRect(398, 350, 382, 200));
    EXPECT_EQ(mForm->GetHPFPanel()->GetTitle(), "HPF");
    EXPECT_EQ(mForm->GetLPFPanel()->GetTitle(), "LPF");
    EXPECT_EQ(mForm->GetGraph()->geometry(), QRect(10, 10, 770, 334));
    EXPECT_EQ(mForm->GetGraph()->GetMode(), cParametricWidget::PEQ_MODE_HPF_LPF);
    EXPECT_EQ(mForm->GetHPFValue()->objectName(), "mHPFValue");
    EXPECT_TRUE(mForm->GetLPFPanel()->isAncestorOf(mForm->GetLPFValue()));
    EXPECT_EQ(mForm->GetPermissionBlocker()->GetPermission(), eUserPermissions(12));
    EXPECT_EQ(mForm->GetHPFHighlight()->objectName(), "HPFHighlightCPR");
    EXPECT_EQ(mForm->GetHPFHighlight()->GetTarget(), CPR_TARGET_HPF);
    EXPECT_EQ(mForm->GetLPFHighlight()->GetTarget(), CPR_TARGET_LPF);
    // The highlight has to cover its whole panel, so a change of the panel's size must reach it as
    // well.
    EXPECT_EQ(mForm->GetHPFHighlight()->size(), mForm->GetHPFPanel()->size());
    EXPECT_EQ(mForm->GetHPFListen()->GetMonitorSourcePoint(), MONITOR_HPF);
    EXPECT_EQ(mForm->GetLPFListen()->GetMonitorSourcePoint(), MONITOR_LPF);

    // The in-switches show the filter in while its bypass is off.
    for (cSwitchWidget *in : {mForm->GetHPFInSwitch(), mForm->GetLPFInSwitch()})
    {
        // The switch's state is the bypass flag: 0 reads "In" and 1 reads "Out".
        in->SetState(0);
        const QString off = in->GetLabelText();
        in->SetState(1);
        EXPECT_EQ(QStringList({off, in->GetLabelText()}), QStringList({"In", "Out"})) << in->objectName().toStdString();
    }
    EXPECT_EQ(SlopeTexts(mForm->GetHPFTypeSelect()),
              QStringList({"12dB Butterworth", "18dB Butterworth", "24dB Butterworth", "18dB Bessel"}));

    // A picture is saved only when the variable names a directory. SlopeTexts() has run by then,
    // so the picture shows the last slope selected.
    const QString directory = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!directory.isEmpty())
        mHolder->grab().save(directory + QStringLiteral("/FiltersForm.png"));
}

TEST_F(FiltersFormTest, TheSelectorsFilterValuesReachTheFieldsSwitchesListAndGraph)
{
    mSelector->SendWord(S::PARAM_HPF_FREQUENCY, 21399); // 100 Hz
    mSelector->SendWord(S::PARAM_LPF_FREQUENCY, 50000);
    // Despite the parameter's name, 1 means that the filter is bypassed, as the checks on the
    // graph's bands and the switches below show.
    mSelector->Send(S::PARAM_HPF_IN, {1});
    mSelector->Send(S::PARAM_LPF_IN, {1});
    mSelector->Send(S::PARAM_HPF_TYPE, {2});
    cParametricWidget *graph = mForm->GetGraph();
    // Each value is waited for on its own, as the graph, the switches, the list and the field need
    // not be updated at the same moment.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetHPFGraphFreq() == 21399; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetLPFGraphFreq() == 50000; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetHPFBand()->IsBypassed(); }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetLPFBand()->IsBypassed(); }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return int(graph->GetHPFType()) == 2; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetHPFInSwitch()->GetState() == 1; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetLPFInSwitch()->GetState() == 1; }));
    // The type value is used directly as the list's row, so the order of the slopes must match the
    // numbers the selector sends.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetHPFTypeSelect()->CurrentIndex() == 2; }));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return mForm->GetHPFValue()->GetText().contains("100"); }))
        << mForm->GetHPFValue()->GetText().toStdString();
}

TEST_F(FiltersFormTest, TheGraphsSelectedFilterAndTheFieldUnderTheRotaryFollowEachOther)
{
    mSelector->SendWord(S::PARAM_HPF_FREQUENCY, 21399);
    mSelector->SendWord(S::PARAM_LPF_FREQUENCY, 50000);
    cParametricWidget *graph = mForm->GetGraph();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return graph->GetLPFGraphFreq() == 50000; }));
    // Lets pending events run after the frequencies arrived, so that the handle's position read
    // next is the current one.
    QCoreApplication::processEvents();
    // Pressing the LPF point gives its field the rotary.
    const QPoint lpf(graph->GetLPFBand()->GetHandleX(), graph->GetLPFBand()->GetHandleY());
    LeftButtonDrag::Press(graph, lpf);
    EXPECT_EQ(graph->GetSelectedBand(), cParametricGraphBase::LPF_BAND_SELECTED);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Rotary()->GetCurrentWidget() == mForm->GetLPFValue(); }));
    // Ends the press, so that the graph is not still dragging while the second half of the test
    // changes the selection.
    QMouseEvent release(QEvent::MouseButtonRelease, lpf, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &release);

    // The HPF field taken from the surface selects the HPF point; letting it
    // go leaves the selection.
    mForm->GetHPFValue()->ConnectedToExternalControl();
    EXPECT_EQ(graph->GetSelectedBand(), cParametricGraphBase::HPF_BAND_SELECTED);
    mForm->GetHPFValue()->DisconnectedFromExternalControl();
    EXPECT_EQ(graph->GetSelectedBand(), cParametricGraphBase::HPF_BAND_SELECTED);
}

TEST_F(FiltersFormTest, TheRotaryIsOfferedOnlyWhileThePageIsShown)
{
    // The argument picks the filter: false asks for the HPF field and true for the LPF field.
    mForm->TryToTFTConnectFilter(false);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Rotary()->GetCurrentWidget() == mForm->GetHPFValue(); }));
    EXPECT_FALSE(mForm->GetLastTFTConnectLowPass());
    mHolder->AboutToHideForm();
    mHolder->hide();
    // The request below proves something only if the form already counts itself as hidden.
    ASSERT_FALSE(mForm->IsShown());
    mForm->TryToTFTConnectFilter(true);
    QCoreApplication::processEvents();
    // Two requests were made but only one was counted. Events have been processed since, so a
    // queued connection would have shown itself by now.
    EXPECT_EQ(mForm->GetTFTConnectRequests(), 1);
    EXPECT_NE(Rotary()->GetCurrentWidget(), mForm->GetLPFValue());
}

TEST_F(FiltersFormTest, DraggingTheHPFCurveSendsItsFrequencyToTheSelectorAndTheFieldFollows)
{
    mSelector->SendWord(S::PARAM_HPF_FREQUENCY, 21399);
    cParametricWidget *graph = mForm->GetGraph();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return graph->GetHPFGraphFreq() == 21399; }));
    ASSERT_TRUE(cCoreRunner::Tick());
    QCoreApplication::processEvents();
    // Forgets what the selector has received so far, so that Got() below can be satisfied only by
    // what the drag sends.
    mSelector->Clear();
    const QPoint from(graph->GetHPFBand()->GetHandleX(), graph->GetHPFBand()->GetHandleY());
    LeftButtonDrag::Press(graph, from);
    LeftButtonDrag::MoveTo(graph, from + QPoint(120, 0));
    QMouseEvent release(QEvent::MouseButtonRelease, from + QPoint(120, 0), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(graph, &release);
    // The expected value is read from the graph after the release, so the test does not depend on
    // how many hertz 120 pixels are worth. It only asks that a drag to the right raises the
    // frequency.
    const UWORD dragged = graph->GetHPFGraphFreq();
    ASSERT_GT(dragged, 21399);
    // The selector receives the frequency high byte first: 21399, for example, would be 83, 151.
    const std::vector<UBYTE> word{UBYTE(dragged >> 8), UBYTE(dragged & 0xFF)};
    EXPECT_TRUE(UntilTicked([&] { return mSelector->Got(S::PARAM_HPF_FREQUENCY, word); }));
    // The field hears it back through its own link to the selector.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !mForm->GetHPFValue()->GetText().contains("100"); }))
        << mForm->GetHPFValue()->GetText().toStdString();
}
TEST_F(FiltersFormHPFTypeMarksTest, TheSlopesAreTheFormsOwnTextsToldApartAsHPFTypes)
{
    // The marks show that the texts were looked up in the form's own context. A text fetched from
    // elsewhere would come back without its brackets.
    EXPECT_EQ(SlopeTexts(mForm->GetHPFTypeSelect()),
              QStringList({"<12dB Butterworth>", "<18dB Butterworth>", "<24dB Butterworth>", "<18dB Bessel>"}));
}
} // namespace FiltersFormTestDetail
