/*
 * Tests a selector whose list opens as a popup on its form, from the tap that opens it to the ways
 * it closes. The fixture builds a real dialog, form, holder and selector, and each test starts
 * with the selector shown and its list empty. A tap puts the popup on the form's layer for popups
 * and asks for a connection to the surface. Picking a row, pressing outside, or hiding the
 * selector or the form closes it again. The popup's expected geometry follows from the holder size
 * of 790 by 600 and the list's row height.
 */
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// The dialog getter is a plain function that receives only a type, so the fixture's dialog reaches
// it through this global. It is valid only between SetUp and TearDown.
QWidget *gSelectorDialog = nullptr;

QWidget *SelectorDialogForType(int type)
{
    // Only the external screen has no dialog here. Any other type gets the fixture's one.
    return type == TOUCHSCREEN_EXTERNAL ? nullptr : gSelectorDialog;
}

class ListSelectionTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        // The order matters: fonts and scaling come first, then the dialog and its getter, then
        // the form in its holder, and the selector last, because its Init takes the form.
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        gSelectorDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&SelectorDialogForType);
        mForm = new cFormBase(*mDialog, nullptr);
        mForm->setObjectName("SyncForm");
        // The tests take the popup's centre and its greatest height from this size, so changing it
        // changes their expected numbers.
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 600));
        mHolder->setParent(mDialog.get());
        mHolder->show();
        mForm->AboutToShowForm();
        mSelector = new cListSelectionWidget(cControlData(&mConnectable), mForm);
        // The form and the selector have both been named by the time Init runs. The first test
        // expects the popup and list names to be put together from "SyncForm" and "ClockSource".
        mSelector->setObjectName("ClockSource");
        const cFontManager *fonts = cFontManager::Instance();
        mSelector->Init(mForm, mForm, fonts->mStyle12White, fonts->mStyle12White, fonts->mStyle12Grey,
                        fonts->mStyle12Black, fonts->mStyle12Grey);
        mSelector->setGeometry(20, 20, 200, 40);
        mSelector->show();
        // Lets the pending show and layout events run, so that a test does not begin with a half
        // laid out form.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The holder is a child of the dialog as well as held by a unique pointer. It must go
        // first: a dialog deleted earlier would delete its child, and the unique pointer would
        // then delete it a second time.
        mHolder.reset();
        mDialog.reset();
        gSelectorDialog = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Taps the selector at (50, 20), inside its text area and away from the handle at the right.
    // The popup's display rectangle is read only after this call.
    void Open()
    {
        QTest::mousePress(mSelector, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
        QTest::mouseRelease(mSelector, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    }
    cListSelectionPopup *Popup() const { return mSelector->GetPopup(); }
    cListboxWidget *List() const { return mSelector->GetUserControl(); }

    double mFactor = 1.0;
    // A screen record whose controls may be attached to a surface control.
    cControlData::cControlDataInternal mConnectable{nullptr, 0x1, TOUCHSCREEN_UNIFIED, nullptr};
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cFormBase *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    // Deleted together with the form, except in the test that deletes the selector itself and then
    // clears this pointer.
    cListSelectionWidget *mSelector = nullptr;
};

TEST_F(ListSelectionTest, ATapOpensTheListOnTheFormsPopupLayerAttachedToTheSurface)
{
    for (const char *text : {"Internal", "Port 1", "Port 2"})
        mSelector->AddItem(QString(text), false);
    EXPECT_EQ(Popup()->objectName(), QStringLiteral("cListSelectionPopup - SyncForm - ClockSourceListBox"));
    EXPECT_EQ(List()->objectName(), QStringLiteral("ClockSourceListBox"));
    EXPECT_EQ(mSelector->minimumSizeHint(), QSize(50, 20));
    EXPECT_EQ(Popup()->minimumSizeHint(), QSize(260, 50));
    EXPECT_FALSE(mSelector->property("MousePressRedirect").toBool());
    mSelector->SetMousePressRedirect(true);
    EXPECT_FALSE(mSelector->property("MousePressRedirect").toBool());

    // The spies are made before the tap, since the signals they count are raised while the list
    // opens.
    QSignalSpy state(mSelector, &cListSelectionWidget::DisplayStateChangedSignal);
    QSignalSpy connect(List(), &cUserControl::ConnectionRequested);
    QSignalSpy disconnect(List(), &cUserControl::DisconnectionRequested);
    Open();
    ASSERT_TRUE(Popup()->IsDisplayed());
    EXPECT_TRUE(Popup()->isVisible());
    EXPECT_EQ(connect.count(), 1);
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.at(0).at(0).toBool());
    EXPECT_EQ(Popup()->GetPanel()->GetStyle(), QStringLiteral("LIST_POPUP_PANEL"));

    const int H = List()->GetItemHeight();
    // Two rows of margin and frame come to 14 pixels, and an odd total is rounded up to an even
    // one. With a row height of 35, for example, 14 + 105 = 119 becomes 120.
    int h = 4 + 10 + 3 * H;
    h += h % 2;
    // The popup is centred in the holder: with a width of 260 its left edge is at (790 - 260) / 2
    // = 265.
    const QRect expected((790 - 260) / 2, (600 - h) / 2, 260, h);
    EXPECT_EQ(Popup()->GetDisplayRect(), expected);
    // The checks inside the loop run only if the popup is registered with the form. Without this
    // flag a missing popup would pass unnoticed.
    bool found = false;
    for (const sLayeredWidgetDetail &detail : mForm->LocalLayeredWidgets())
        if (detail.mWidget == Popup())
        {
            found = true;
            EXPECT_EQ(detail.mLayer, UI_LAYER_POPUP);
            EXPECT_TRUE(detail.mBlocking);
            EXPECT_EQ(detail.mRect, expected);
        }
    EXPECT_TRUE(found);
    // A picture for looking at by eye. Whether the save works is not checked.
    mDialog->grab().save("/tmp/list-selection-open.png");

    QSignalSpy index(mSelector, &cListSelectionWidget::CurrentIndexChanged);
    // The middle of the second row: 4 pixels of inset, one whole row, then half a row.
    const QPoint row1(60, 4 + H + H / 2);
    QTest::mousePress(List(), Qt::LeftButton, Qt::NoModifier, row1);
    QTest::mouseRelease(List(), Qt::LeftButton, Qt::NoModifier, row1);
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(index.at(0).at(0).toInt(), 1);
    EXPECT_EQ(mSelector->GetTextDisplay()->GetText(), QStringLiteral("Port 1"));
    EXPECT_EQ(mSelector->GetSelectedItemText(), QStringLiteral("Port 1"));
    // A pick does more than set the text: it also closes the list, gives the surface connection
    // back, and reports the closing as a second state signal, with false.
    EXPECT_FALSE(Popup()->IsDisplayed());
    EXPECT_EQ(disconnect.count(), 1);
    ASSERT_EQ(state.count(), 2);
    EXPECT_FALSE(state.at(1).at(0).toBool());
}

TEST_F(ListSelectionTest, PopupGeometryIsEvenAndLimitedToFiveSixthsOfTheForm)
{
    const int H = List()->GetItemHeight();
    // An odd item width must still lead to an even popup width: 251 gives 262.
    mSelector->SetListItemWidth(251);
    Open();
    EXPECT_EQ(Popup()->GetDisplayRect().width(), 262);
    int h = 4 + 10 + H;
    h += h % 2;
    EXPECT_EQ(Popup()->GetDisplayRect().height(), h) << "an empty list is one row high";
    mSelector->CloseListBox();

    // The items are added without a refresh each, so the list has to be told once at the end,
    // before it is opened, that its contents changed.
    for (int index = 0; index < 60; ++index)
        mSelector->AddItemLater(QString("Source %1").arg(index), false);
    List()->ListHasModified();
    Open();
    // Five sixths of 600 is 500, which is even already. Sixty rows pass that limit as soon as a
    // row is 9 pixels high, so the limit decides and not the number of rows.
    int limit = 600 * 5 / 6;
    limit += limit % 2;
    EXPECT_EQ(Popup()->GetDisplayRect().height(), limit);
    EXPECT_GT(List()->GetMaximumOffset(), 0) << "the long list scrolls inside";
}

TEST_F(ListSelectionTest, PressesOutsideCloseOnceAndInsideDoNot)
{
    mSelector->AddItem(QStringLiteral("A"), false);
    Open();
    QSignalSpy closed(Popup(), &cListSelectionPopup::DisplayStateChanged);
    // The popup is centred on the form, so its own centre is a press inside and (2, 2), near the
    // form's corner, is one outside.
    const QRect rect = Popup()->GetDisplayRect();
    Popup()->ExternalCloseRequest(rect.center());
    EXPECT_TRUE(Popup()->IsDisplayed());
    EXPECT_TRUE(closed.isEmpty());
    Popup()->ExternalCloseRequest(QPoint(2, 2));
    EXPECT_FALSE(Popup()->IsDisplayed());
    // The spy has been watching since before the inside press, so a count of one also shows that
    // the inside press raised nothing.
    ASSERT_EQ(closed.count(), 1);
    EXPECT_FALSE(closed.at(0).at(0).toBool());
    EXPECT_FALSE(mSelector->GetDisplayState());
}

TEST_F(ListSelectionTest, DuplicatesCurrentIndexAndSquishedSelection)
{
    // The second argument says whether a text may appear twice. With false the second "A" is
    // dropped and the count stays at 1. With true it is added.
    mSelector->AddItem(QStringLiteral("A"), false);
    mSelector->AddItem(QStringLiteral("A"), false);
    EXPECT_EQ(mSelector->Count(), 1);
    mSelector->AddItem(QStringLiteral("A"), true);
    EXPECT_EQ(mSelector->Count(), 2);

    QSignalSpy index(mSelector, &cListSelectionWidget::CurrentIndexChanged);
    // An index past the end is held to the last item: 3 becomes 1 in a list of two.
    mSelector->SetCurrentIndex(3);
    EXPECT_EQ(mSelector->CurrentIndex(), 1);
    EXPECT_EQ(mSelector->property("CurrentIndex").toInt(), 1);
    EXPECT_EQ(index.count(), 1);
    // Setting -1 clears both the selection and the shown text but raises no signal, so the count
    // stays at the 1 from the call before.
    mSelector->SetCurrentIndex(-1);
    EXPECT_EQ(mSelector->CurrentIndex(), -1);
    EXPECT_EQ(mSelector->GetTextDisplay()->GetText(), QString(""));
    EXPECT_EQ(index.count(), 1);

    mSelector->SetCurrentIndexSquish(0);
    EXPECT_EQ(mSelector->CurrentIndex(), -1) << "applied on the next turn of the loop";
    // Runs the event loop for up to two seconds, since the postponed selection cannot happen while
    // the test holds the thread.
    QTRY_COMPARE_WITH_TIMEOUT(mSelector->CurrentIndex(), 0, 2000);

    mSelector->RemoveItem(QStringLiteral("Missing"));
    EXPECT_EQ(mSelector->Count(), 2);
}

TEST_F(ListSelectionTest, HidingTheSelectorClosesItsList)
{
    mSelector->AddItem(QStringLiteral("A"), false);
    Open();
    ASSERT_TRUE(Popup()->IsDisplayed());
    ASSERT_TRUE(Popup()->isVisible());
    // The open list lies on the form's layer and not within the selector, so it has to be closed
    // when the selector hides or it would be left standing alone.
    mSelector->hide();
    EXPECT_FALSE(Popup()->IsDisplayed());
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(ListSelectionTest, HidingTheFormClosesTheList)
{
    mSelector->AddItem(QStringLiteral("A"), false);
    Open();
    ASSERT_TRUE(Popup()->IsDisplayed());
    QSignalSpy state(mSelector, &cListSelectionWidget::DisplayStateChangedSignal);
    // Called directly, with the form still on screen, so the closing comes from this notice and
    // not from a real hide. The spy was made after the list opened and therefore sees only the
    // closing signal.
    mForm->AboutToHideForm();
    EXPECT_FALSE(Popup()->IsDisplayed());
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.at(0).at(0).toBool());
}

TEST_F(ListSelectionTest, ADeletedSelectorLeavesItsFormsRegister)
{
    ASSERT_TRUE(mForm->ListSelectionWidgets().contains(mSelector));
    // The form keeps a list of its selectors. A deleted one has to take itself off, or the form
    // would be left with a dangling pointer.
    delete mSelector;
    EXPECT_TRUE(mForm->ListSelectionWidgets().isEmpty());
    mSelector = nullptr;
    // A form that goes with selectors still registered must not touch its
    // gone register.
    auto *second = new cListSelectionWidget(cControlData(&mConnectable), mForm);
    const cFontManager *fonts = cFontManager::Instance();
    second->Init(mForm, mForm, fonts->mStyle12White, fonts->mStyle12White, fonts->mStyle12Grey,
                 fonts->mStyle12Black, fonts->mStyle12Grey);
    // Deletes the form while the second selector is still registered. No check follows, as the
    // test passes by getting through this line. TearDown then finds the holder pointer already
    // empty.
    mHolder.reset();
}

TEST_F(ListSelectionTest, TheSelectorDrawsItsBoxAndHandle)
{
    // The two areas meet without a gap in the 200 by 40 selector: the text runs from 10 to 160,
    // and the square handle takes the last 40 pixels.
    EXPECT_EQ(mSelector->GetTextRect(), QRect(10, 0, 150, 40));
    EXPECT_EQ(mSelector->GetHandleRect(), QRect(160, 0, 40, 40));
    const QImage image = mSelector->grab().toImage();
    // The point (180, 20) is the centre of the handle, so something must be painted there.
    EXPECT_NE(image.pixelColor(180, 20).alpha(), 0);
    mSelector->setEnabled(false);
    const QImage disabled = mSelector->grab().toImage();
    EXPECT_NE(image, disabled);
}
} // namespace
