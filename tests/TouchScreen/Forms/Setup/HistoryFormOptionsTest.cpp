// The event log page's options panel on a real dialog, offscreen: the
// switch it shows, and what pressing it asks of the page.
#include "TouchScreen/Forms/Setup/HistoryFormOptions.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// Scaling is pinned to 1.0 before the dialog and its panel are built, so the pixel positions in
// the tests hold on any screen; TearDown undoes the steps in reverse. The fixture never deletes
// the panel itself but leaves it to the dialog it was built with, so mOptions is valid only as
// long as mDialog lives. The tests act on the panel with a real mouse click or through
// SetDisplayedSwitchState, then compare the switch label, the form type and the signals sent.
class HistoryFormOptionsTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The factor is shared by the whole process, so the old value is kept here for TearDown to
        // put back.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cTouchScreenFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_SETTINGS, ExternalControlFlags(), nullptr);
        mOptions = new cHistoryFormOptions(*mDialog, mDialog.get());
        mOptions->resize(300, 120);
        mDialog->show();
        mOptions->show();
    }
    void TearDown() override
    {
        // The dialog goes first, while the fonts and the factor it was built with are still in
        // place.
        mDialog.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    QString Label() const { return mOptions->GetOptionSwitch()->GetLabelText(); }
    void Press() const
    {
        // The point is in the switch's own coordinates and lies inside its 200 by 30 area, so the
        // click does not depend on where the panel sits.
        QTest::mouseClick(mOptions->GetOptionSwitch(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }

    double mFactor = 1.0;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cHistoryFormOptions *mOptions = nullptr;
};

TEST_F(HistoryFormOptionsTest, ANewPanelOffersTheDetailedLogOnItsMomentarySwitch)
{
    cSwitchWidget *option = mOptions->GetOptionSwitch();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->parentWidget(), mOptions);
    EXPECT_EQ(option->geometry(), QRect(50, 45, 200, 30));
    EXPECT_EQ(option->GetStyle(), "MOMENTARY_DEFAULT");
    EXPECT_EQ(Label(), "Show detailed event logs");
    EXPECT_EQ(mOptions->GetFormType(), EVENT_FORM_HISTORY);
    EXPECT_TRUE(mOptions->CheckClose());
}

TEST_F(HistoryFormOptionsTest, PressingAsksToCloseThenSwapsTheViewAndBackAgain)
{
    QSignalSpy close(mOptions, &cHistoryFormOptions::RequestClose);
    // Both signals append to one list, which shows their order relative to each other; a spy on
    // each signal would give counts but not that order.
    std::vector<std::string> order;
    QObject::connect(mOptions, &cHistoryFormOptions::RequestClose, [&] { order.push_back("close"); });
    QObject::connect(mOptions, &cHistoryFormOptions::ChangeFormState,
                     [&](eEventFormType type) { order.push_back("view " + std::to_string(type)); });

    Press();
    EXPECT_EQ(order, (std::vector<std::string>{"close", "view 1"}));
    // The label names the view that the next press brings, not the one now shown, so it reads
    // opposite to GetFormType.
    EXPECT_EQ(Label(), "Show history");
    EXPECT_EQ(mOptions->GetFormType(), EVENT_FORM_EVENT_LOG);

    Press();
    EXPECT_EQ(order, (std::vector<std::string>{"close", "view 1", "close", "view 0"}));
    EXPECT_EQ(Label(), "Show detailed event logs");
    EXPECT_EQ(close.count(), 2);
}

TEST_F(HistoryFormOptionsTest, ThePageSetsTheViewShownAndIgnoresUnknownOnes)
{
    mOptions->SetDisplayedSwitchState(EVENT_FORM_EVENT_LOG);
    EXPECT_EQ(Label(), "Show history");
    // The value 2 is neither of the views, so the call must leave both label and form type at the
    // event log set just before.
    mOptions->SetDisplayedSwitchState(eEventFormType(2));
    EXPECT_EQ(Label(), "Show history");
    EXPECT_EQ(mOptions->GetFormType(), EVENT_FORM_EVENT_LOG);
    mOptions->SetDisplayedSwitchState(EVENT_FORM_HISTORY);
    EXPECT_EQ(Label(), "Show detailed event logs");
    // Pressing after the page's own change offers the other view again.
    std::vector<eEventFormType> views;
    QObject::connect(mOptions, &cHistoryFormOptions::ChangeFormState,
                     [&](eEventFormType type) { views.push_back(type); });
    Press();
    EXPECT_EQ(views, std::vector<eEventFormType>{EVENT_FORM_EVENT_LOG});
}
