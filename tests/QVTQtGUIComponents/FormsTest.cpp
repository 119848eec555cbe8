/*
 * Checks how forms, the holders that carry them and the widgets shown over them work together. A
 * form records what is added to its local layer; showing it puts these widgets on the holder's
 * layout, and hiding it takes them back. Popups and blocking overlays use the same path and report
 * to the form or to a named receiver, while global widgets go to the dialog's own layout. Small
 * recording subclasses catch the callbacks. The fixture sets a trace sink and a dialog getter for
 * the whole process and removes them again, after the holder and the dialog are gone.
 */
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MenuHandlerBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProgressBar.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "JTNet/Core/TraceSink.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QPointer>
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// Lets the sink be called from a thread other than the test's.
QMutex gTracesMutex;
QStringList gTraces; // guarded by gTracesMutex

// Copies the text into a QString, so the caller's buffer is not needed after the call. The level
// is dropped, as tests look for wording only.
void CollectTrace(eTraceSinkLevel, const char *text)
{
    QMutexLocker lock(&gTracesMutex);
    gTraces.append(QString::fromLocal8Bit(text));
}

// Looks for a part of a trace, not the whole line. A trace may come later than the call that
// caused it, so tests poll this with qWaitFor().
bool Traced(const QString &part)
{
    QMutexLocker lock(&gTracesMutex);
    for (const QString &text : qAsConst(gTraces))
        if (text.contains(part))
            return true;
    return false;
}

// Kept at namespace scope for TestDialogForType(), which is handed over as a plain function
// pointer and cannot reach the fixture.
QWidget *gDialogForTests = nullptr;

QWidget *TestDialogForType(int type)
{
    // The external screen has no dialog, which the global layer test relies on; other types get
    // the fixture's dialog.
    return type == TOUCHSCREEN_EXTERNAL ? nullptr : gDialogForTests;
}

// The index of a widget among its parent's children: later is on top.
int StackIndex(QWidget *widget)
{
    // Two indexes can be compared only for widgets with the same parent, which is why a test
    // passes its popups through OnLayerItem() first.
    return widget->parentWidget()->children().indexOf(widget);
}

// Gives the widget that stands among the holder's layers: the blocking layer if there is one,
// otherwise the widget itself, also when it has no parent.
QWidget *OnLayerItem(QWidget *widget)
{
    // A blocking entry hosts its widget in the dimming layer.
    return widget->parentWidget() != nullptr && widget->parentWidget()->objectName().startsWith("BlockingLayerWidget")
               ? widget->parentWidget()
               : widget;
}
} // namespace

// Keeps the form index of each change it is told to make, so a test can read which changes came
// through and in what order.
class cRecordingHandler : public cMenuHandlerBase
{
public:
    void SetCurrentForm(unsigned char formIndex) override { mForms.push_back(formIndex); }
    std::vector<int> mForms;
};

// The least context menu a form can hold: open or closed.
class cFlagContextMenu : public cFormContextMenuBase
{
public:
    using cFormContextMenuBase::cFormContextMenuBase;
    bool IsClosed() const override { return mClosed; }
    void ForceClose() override { mClosed = true; }
    void RequestOpen() override { mClosed = false; }

private:
    // Starts closed, so a test opens the menu itself before it checks that the form closes it.
    bool mClosed = true;
};

// Records popup answers and blocked presses. Q_OBJECT in a source file needs the moc output
// included at the end of that file.
class cAnsweringForm : public cFormBase
{
    Q_OBJECT
public:
    using cFormBase::cFormBase;
    void GiveContextMenu(cFormContextMenuBase *menu) { SetContextMenu(menu); }
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override
    {
        // Kept with its source, so a test can tell which popup gave the answer and not only what
        // it was.
        mAnswers.push_back({source, result});
    }
    void PermissionBlocked() override { ++mBlocked; }
    std::vector<std::pair<cPopupMessage *, eMessageResult>> mAnswers;
    int mBlocked = 0;
};

// A form that takes its own popup down as it goes, as forms that keep
// their questions do.
class cPopupKeepingForm : public cAnsweringForm
{
    Q_OBJECT
public:
    using cAnsweringForm::cAnsweringForm;
    // QPointer turns null if the popup was deleted elsewhere, and deleting null does nothing. This
    // runs before the base class destructors, so the popup closes while the form part is still
    // intact.
    ~cPopupKeepingForm() override { delete mPopup.data(); }
    QPointer<cPopupMessage> mPopup;
};

// Gives a test a dialog, a holder inside it and a form in the holder. The form starts hidden; a
// test that needs it shown calls AboutToShowForm() on the holder.
class FormsTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        {
            // The lock is released at the end of this block, before the sink is installed, because
            // the sink takes the same mutex and QMutex is not recursive by default.
            QMutexLocker lock(&gTracesMutex);
            gTraces.clear();
        }
        SetTraceSink(&CollectTrace);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        gDialogForTests = mDialog.get();
        // Set after gDialogForTests, so the getter has a dialog to return from its first call on.
        SetUserInterfaceDialogGetter(&TestDialogForType);
        // The holder takes the form over and destroys it with itself, so mForm is not to be used
        // once mHolder is reset.
        mForm = new cAnsweringForm(*mDialog, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 600));
        mHolder->setParent(mDialog.get());
        mHolder->show();
    }
    void TearDown() override
    {
        // The dialog is the holder's Qt parent and would delete it as a child, after which the
        // unique_ptr would delete it again. The holder therefore goes first.
        mHolder.reset();
        mDialog.reset();
        gDialogForTests = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        SetTraceSink(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    cLayeredWidgetLayout *Layout() const { return mHolder->GetLayout(); }

    double mFactor = 1.0;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cAnsweringForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(FormsTest, PopupOnTheLocalLayerComesAndGoesWithItsForm)
{
    EXPECT_EQ(Layout()->WidgetsOnLayer(UI_LAYER_BASE), QList<QWidget *>{mForm});
    EXPECT_EQ(mForm->GetFormHolder(), mHolder.get());

    auto *popup = new cColouredWidget(nullptr, Qt::red);
    mForm->AddToLocalLayer(popup, QRect(100, 100, 200, 100), UI_LAYER_POPUP, false);
    // The form is still hidden, so adding only makes a record: the popup becomes a hidden child of
    // the form and the holder's layer stays empty.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->parentWidget(), mForm);
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());

    QSignalSpy shown(mForm, &cFormBase::AboutToShowFormSignal);
    mHolder->AboutToShowForm();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(mForm->IsShown());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Layout()->WidgetsOnLayer(UI_LAYER_POPUP), QList<QWidget *>{popup});
    EXPECT_EQ(popup->geometry(), QRect(100, 100, 200, 100));

    mHolder->AboutToHideForm();
    EXPECT_FALSE(popup->isVisible());
    // Back under the form, the popup still has an owner while it is off the layer.
    EXPECT_EQ(popup->parentWidget(), mForm);
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
    // The record stays: the popup is back at the next show.
    mHolder->AboutToShowForm();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(mForm->LocalLayeredWidgets().size(), 1);
}

TEST_F(FormsTest, AddingAWidgetTwiceKeepsOneRecordWithTheSecondPlace)
{
    mHolder->AboutToShowForm();
    auto *keyboard = new cColouredWidget(nullptr, Qt::blue);
    mForm->AddToLocalLayer(keyboard, QRect(0, 400, 790, 200), UI_LAYER_KEYBOARD, false);
    mForm->AddToLocalLayer(keyboard, QRect(10, 20, 300, 100), UI_LAYER_POPUP, false);
    // The second call moves the widget: the one record takes the new layer and rectangle, and the
    // keyboard layer is empty again.
    ASSERT_EQ(mForm->LocalLayeredWidgets().size(), 1);
    EXPECT_EQ(mForm->LocalLayeredWidgets().first().mLayer, UI_LAYER_POPUP);
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).isEmpty());
    EXPECT_EQ(Layout()->WidgetsOnLayer(UI_LAYER_POPUP), QList<QWidget *>{keyboard});
    EXPECT_EQ(keyboard->geometry(), QRect(10, 20, 300, 100));

    // An owner deleting a shown widget leaves no record behind.
    delete keyboard;
    EXPECT_TRUE(mForm->LocalLayeredWidgets().isEmpty());
    // Showing the form goes through its records once more. A record left for the deleted widget
    // would put a dangling pointer on the layer here.
    mHolder->AboutToHideForm();
    mHolder->AboutToShowForm();
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
}

TEST_F(FormsTest, BlockingAddDetachesTheExternalControl)
{
    QObject control;
    cExternalControllerManagerBase *manager = mForm->GetExternalControllerManager();
    ASSERT_NE(manager, nullptr);
    // Binds a control first, so that there is something to detach. The add without blocking leaves
    // it bound, and only the one with the last argument true releases it.
    manager->ConnectWidget(&control, "Un Test", 0x1000, 0, cExternalControllerManagerBase::DELTA_VALUE);
    ASSERT_EQ(manager->GetCurrentWidget(), &control);
    mForm->AddToLocalLayer(new cColouredWidget(nullptr, Qt::red), QRect(0, 0, 10, 10), UI_LAYER_POPUP, false);
    EXPECT_EQ(manager->GetCurrentWidget(), &control);
    mForm->AddToLocalLayer(new cColouredWidget(nullptr, Qt::red), QRect(0, 0, 10, 10), UI_LAYER_POPUP, true);
    EXPECT_EQ(manager->GetCurrentWidget(), nullptr);
}

TEST_F(FormsTest, OpenContextMenuClosesUnderAKeyboardAndReopensAfterIt)
{
    auto *menu = new cFlagContextMenu(mForm);
    mForm->GiveContextMenu(menu);
    // The menu is opened while the form is hidden and must still be open once the form is shown.
    menu->RequestOpen();
    mHolder->AboutToShowForm();
    EXPECT_TRUE(mForm->IsContextMenuEnabled());
    ASSERT_FALSE(menu->IsClosed());

    auto *keyboard = new cColouredWidget(nullptr, Qt::blue);
    mForm->AddToLocalLayer(keyboard, QRect(0, 400, 790, 200), UI_LAYER_KEYBOARD, false);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_TRUE(mForm->IsOverlayShown());
    mForm->RemoveFromLocalLayer(keyboard);
    // The form closed the menu for the keyboard, so it also opens it again when the keyboard goes.
    EXPECT_FALSE(menu->IsClosed());
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_EQ(keyboard->parentWidget(), mForm);

    // Hiding closes it and showing, with no overlay, opens it again.
    mHolder->AboutToHideForm();
    EXPECT_TRUE(menu->IsClosed());
    mHolder->AboutToShowForm();
    EXPECT_FALSE(menu->IsClosed());
    delete menu;
    // The form has to notice the deletion, or its later hide and show would call into a deleted
    // menu.
    EXPECT_EQ(mForm->GetContextMenu(), nullptr);
}

TEST_F(FormsTest, MayCloseAnswersAndChildForms)
{
    cRecordingHandler handler;
    handler.SetCurrentFormHolder(mHolder.get());
    // Nothing objects to closing the current form, so the request ends in SetCurrentForm(7).
    handler.RequestFormChange(7);
    EXPECT_EQ(handler.mForms, std::vector<int>{7});

    auto *child = new cAnsweringForm(mForm);
    mForm->AddChildForm(child);
    EXPECT_EQ(mForm->GetCurrentChild(), child);
    // A child has no holder of its own; adding it passes on the parent's.
    EXPECT_EQ(child->GetFormHolder(), mHolder.get());

    // A form in another holder is not a child: nothing changes.
    auto *stranger = new cAnsweringForm(*mDialog, nullptr);
    cFormHolder otherHolder(*mDialog, stranger, QSize(100, 100));
    // Removing a child clears its holder, as shown with the real child further down. A form that
    // is not a child must be left out of that, or it would lose the holder it lives in.
    mForm->RemoveChildForm(stranger);
    EXPECT_EQ(stranger->GetFormHolder(), &otherHolder);
    EXPECT_EQ(mForm->ChildForms().size(), 1);

    mForm->RemoveChildForm(child);
    EXPECT_EQ(child->GetFormHolder(), nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), nullptr);

    // A wrapper turns a button's click into the same question.
    QPushButton button;
    // The signal is given in its string form from SIGNAL(). A click asks the handler for form 3,
    // so the list grows from {7} to {7, 3}.
    auto *wrapper = new cChangeMenuLayerWrapper(&button, SIGNAL(clicked()), 3, &handler);
    handler.AddWrapper(wrapper);
    button.click();
    EXPECT_EQ(handler.mForms, (std::vector<int>{7, 3}));
    handler.ClearWrappers();
    // Once the wrappers are cleared the button is no longer connected, so the count stays at 2.
    button.click();
    EXPECT_EQ(handler.mForms.size(), 2u);
}

TEST_F(FormsTest, HigherLayerStaysAboveWhateverTheOrderAndResizeMovesNothing)
{
    mHolder->AboutToShowForm();
    auto *popup = new cColouredWidget(nullptr, Qt::red);
    auto *keyboard = new cColouredWidget(nullptr, Qt::blue);
    // The popup is added before the keyboard and must still end above it: the layer decides and
    // not the order of the calls.
    mForm->AddToLocalLayer(popup, QRect(100, 100, 300, 200), UI_LAYER_POPUP, false);
    mForm->AddToLocalLayer(keyboard, QRect(0, 150, 790, 200), UI_LAYER_KEYBOARD, false);
    EXPECT_GT(StackIndex(OnLayerItem(popup)), StackIndex(OnLayerItem(keyboard)));
    EXPECT_GT(StackIndex(OnLayerItem(keyboard)), StackIndex(mForm));
    const QImage shot = mHolder->grab().toImage();
    // The point (200, 200) lies inside both rectangles, so red proves that the popup is on top.
    // The point (600, 200) lies in the keyboard alone and shows blue.
    EXPECT_EQ(QColor(shot.pixel(200, 200)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(600, 200)), QColor(Qt::blue));

    // A drag started on the form shows its image on the holder's layers.
    cDragAndDropFramework framework;
    mHolder->InstallDragAndDropFramework(&framework);
    EXPECT_EQ(framework.GetLayeredWidgetLayout(), Layout());

    mHolder->Resize(QSize(400, 300));
    EXPECT_EQ(mHolder->size(), QSize(400, 300));
    // The keyboard keeps its 790 px although the holder is now 400 wide: a resize does not
    // rearrange what is on the layers.
    EXPECT_EQ(keyboard->geometry(), QRect(0, 150, 790, 200));
}

TEST_F(FormsTest, GlobalLayerOfTheExternalScreenIsTracedAndShowsNothing)
{
    cControlData external(TOUCHSCREEN_EXTERNAL, ExternalControlFlags());
    {
        // The inner block ends the form and its holder before DestroyControlData() takes down the
        // control data they were built on.
        auto *form = new cFormBase(external, nullptr);
        cFormHolder holder(external, form, QSize(100, 100));
        EXPECT_EQ(form->GetUserInterfaceDialog(), nullptr);
        auto *widget = new cColouredWidget(form, Qt::red);
        // The getter returns null for this screen type, so there is no global layout to add to.
        // The call leaves a trace, and the widget stays hidden.
        form->AddToGlobalLayer(widget, QRect(0, 0, 10, 10), UI_LAYER_POPUP, false);
        EXPECT_TRUE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
        EXPECT_FALSE(widget->isVisible());
    }
    external.DestroyControlData();
    EXPECT_TRUE(QTest::qWaitFor([] { return Traced("Request to AddToGlobalLayer when user interface dialog is NULL"); },
                                WaitLimits::ConditionMs()));

    // The unified screen's form reaches the dialog's global layers.
    auto *widget = new cColouredWidget(nullptr, Qt::red);
    mForm->AddToGlobalLayer(widget, QRect(5, 5, 10, 10), UI_LAYER_POPUP, false);
    EXPECT_EQ(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_POPUP), QList<QWidget *>{widget});
    mForm->RemoveFromGlobalLayer(widget);
    EXPECT_TRUE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
    // Taken off the global layer, the widget is a child of the form again and goes with it, so the
    // test does not delete it.
    EXPECT_EQ(widget->parentWidget(), mForm);
}

TEST_F(FormsTest, PopupWithOneLineAndCancelIsLaidOutOnItsPanel)
{
    auto popup = std::make_unique<cPopupMessage>(mForm, QStringLiteral("Save"), QStringLiteral("Store the show?"),
                                                 BUTTONS_CANCEL, MESSAGE_ICON_NONE, true, true, nullptr, false);
    EXPECT_EQ(popup->objectName(), QStringLiteral("SavePopup"));
    EXPECT_EQ(popup->size(), QSize(300, 200));
    auto *title = popup->findChild<cTextDisplay *>(QStringLiteral("Title Label"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->pos(), QPoint(8, 8));
    EXPECT_EQ(title->GetText(), QStringLiteral("Save"));
    ASSERT_NE(title->GetFontStyle().mColour, nullptr);
    EXPECT_EQ(*title->GetFontStyle().mColour, QColor(255, 255, 255));
    auto *line = popup->findChild<cTextDisplay *>(QStringLiteral("Message Label Line 1"));
    ASSERT_NE(line, nullptr);
    // Half of the popup's 300 px. One pixel either way allows for rounding when the line's width
    // is odd.
    EXPECT_NEAR(line->geometry().center().x(), 150, 1);
    auto *cancel = popup->findChild<cSwitchWidget *>(QStringLiteral("Cancel Button"));
    ASSERT_NE(cancel, nullptr);
    // The button is centred, (300 - 110) / 2 = 95, and ends 10 px above the lower edge, 160 + 30 =
    // 190 of 200.
    EXPECT_EQ(cancel->geometry(), QRect(95, 160, 110, 30));
    EXPECT_EQ(cancel->GetLabelText(), QStringLiteral("Cancel"));
    EXPECT_TRUE(cancel->isEnabled());
    // Centred in the form's 790 by 600 area.
    EXPECT_EQ(popup->Location(), QRect(245, 200, 300, 200));

    // The "DEFAULT" panel inside its silver border, clear of the text.
    const QImage shot = popup->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(150, 60)), QColor(82, 87, 92));
    EXPECT_EQ(QColor(shot.pixel(150, 140)), QColor(82, 87, 92));

    mHolder->AboutToShowForm();
    popup->Display();
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Layout()->WidgetsOnLayer(UI_LAYER_POPUP), QList<QWidget *>{popup.get()});
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_EQ(mForm->mAnswers.size(), 1u);
    EXPECT_EQ(mForm->mAnswers[0].first, popup.get());
    // Cancel is reported as no action and not as a result of its own.
    EXPECT_EQ(mForm->mAnswers[0].second, MESSAGE_RESULT_NO_ACTION);
    // It closed itself, and is not deleted.
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
    popup->Display();
    EXPECT_TRUE(popup->isVisible());
    // Deleted by its owner while shown: it takes itself off first.
    QPointer<cPopupMessage> guard = popup.get();
    popup.reset();
    // Deleting a shown popup has to clear both the layer and the form's record; the next show
    // would otherwise work on a deleted widget.
    EXPECT_TRUE(Layout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());
    EXPECT_TRUE(mForm->LocalLayeredWidgets().isEmpty());
}

TEST_F(FormsTest, PopupSizesFollowTextIconsAndButtons)
{
    struct sCase
    {
        const char *mName;
        QString mText;
        eMessageIcon mIcon;
        const sButtonDetail *mButtons;
        QSize mSize;
        int mButtonCount;
    };
    // The height grows with the fifth line, not before. An empty line counts too, so the second
    // text has four lines, and a popup without buttons is as high as one with them.
    const sCase cases[] = {
        {"five lines are 220 high", "1\n2\n3\n4\n5", MESSAGE_ICON_NONE, BUTTONS_OK, QSize(300, 220), 1},
        {"four lines still 200 high", "1\n2\n\n4", MESSAGE_ICON_WARNING, BUTTONS_OK_CANCEL, QSize(300, 200), 2},
        {"no buttons", "Please wait", MESSAGE_ICON_NONE, BUTTONS_NONE, QSize(300, 200), 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cPopupMessage popup(mForm, QStringLiteral("Sized"), c.mText, c.mButtons, c.mIcon, true, true, nullptr, false);
        EXPECT_EQ(popup.size(), c.mSize);
        EXPECT_EQ(popup.findChildren<cSwitchWidget *>().size(), c.mButtonCount);
        // Looks at direct children only, so texts nested inside the buttons are not counted. The
        // sum is the title plus one label per line: for five lines, 1 + 4 newlines + 1 = 6.
        EXPECT_EQ(popup.findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly).size(),
                  1 + c.mText.count('\n') + 1);
    }
    // Three-slot sets are read no further than their slots.
    cPopupMessage three(mForm, QStringLiteral("Three"), QStringLiteral("x"), BUTTONS3_ENTER_APPLY_CLOSE,
                        MESSAGE_ICON_NONE, true, true, nullptr, false, THREE_BUTTON_SLOTS);
    // The last argument gives the number of slots in the button set, and each of the three slots
    // here yields a button.
    EXPECT_EQ(three.findChildren<cSwitchWidget *>().size(), 3);
}

TEST_F(FormsTest, FormsAndHoldersGoWhilePopupsAreShown)
{
    // An overlay's popup shown on the holder, and a global popup, while
    // the form and its holder are destroyed.
    mHolder->AboutToShowForm();
    auto *control = new QPushButton(mForm);
    auto *overlay = new cBlockingWidget(control, mForm, true);
    overlay->SetBlockingEnabled(true);
    // Called directly in place of a user's press; with blocking enabled it creates the popup and
    // shows it.
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_TRUE(overlay->GetPopup()->IsDisplaying());
    // The false after the icon puts this popup on the dialog's global layer, where the other
    // popups of this test have true and use their form's local layer.
    auto *global = new cPopupMessage(mForm, QStringLiteral("Global"), QStringLiteral("x"), BUTTONS_OK,
                                     MESSAGE_ICON_NONE, false, true, nullptr, false);
    global->Display();
    EXPECT_EQ(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_POPUP).size(), 1);
    // Turns null if the popup is deleted along with its form, so the check after the reset can
    // tell before the test deletes it itself.
    QPointer<cPopupMessage> globalGuard = global;
    // Takes mForm with it, so the rest of this test makes forms of its own. TearDown() then resets
    // an empty pointer, which does nothing.
    mHolder.reset();
    // The global popup outlives its form and can still be taken away.
    ASSERT_FALSE(globalGuard.isNull());
    delete global;
    EXPECT_TRUE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_POPUP).isEmpty());

    // A hidden form with a popup of its own.
    auto *form = new cAnsweringForm(*mDialog, nullptr);
    auto holder = std::make_unique<cFormHolder>(*mDialog, form, QSize(200, 200));
    auto *popup = new cPopupMessage(form, QStringLiteral("Own"), QStringLiteral("x"), BUTTONS_OK, MESSAGE_ICON_NONE,
                                    true, true, nullptr, false);
    popup->Display();
    // The form is not shown, so Display() leaves the popup under the form, and it is destroyed as
    // the form's child.
    EXPECT_EQ(popup->parentWidget(), form);
    holder.reset();

    // A shown form whose own destructor closes its popup: the popup leaves
    // the holder's layer while the holder is still whole.
    auto *keeping = new cPopupKeepingForm(*mDialog, nullptr);
    auto keepingHolder = std::make_unique<cFormHolder>(*mDialog, keeping, QSize(200, 200));
    keepingHolder->AboutToShowForm();
    keeping->mPopup = new cPopupMessage(keeping, QStringLiteral("Kept"), QStringLiteral("x"), BUTTONS_OK,
                                        MESSAGE_ICON_NONE, true, true, nullptr, false);
    keeping->mPopup->Display();
    ASSERT_TRUE(keeping->mPopup->IsDisplaying());
    // Made just before the holder is destroyed, so the count covers the traces of that step alone.
    cTraceCollector traces;
    keepingHolder.reset();
    // The popup is taken off its layer by way of the form's holder, so this trace would mean that
    // the form had lost its holder before its destructor ran.
    EXPECT_EQ(traces.Count("mFormHolder is NULL"), 0);
}

TEST_F(FormsTest, AHolderMadeFirstTakesTheFormMadeInItOnceAndKeepsIt)
{
    cFormHolder holder(*mDialog, nullptr, QSize(300, 200));
    EXPECT_EQ(holder.GetForm(), nullptr);
    EXPECT_TRUE(holder.GetLayout()->WidgetsOnLayer(UI_LAYER_BASE).isEmpty());
    // The form is created with the holder as its Qt parent, but belongs to it as its form only
    // after SetForm().
    auto *form = new cAnsweringForm(*mDialog, &holder);
    holder.SetForm(form);
    EXPECT_EQ(holder.GetForm(), form);
    EXPECT_EQ(form->GetFormHolder(), &holder);
    EXPECT_EQ(form->parentWidget(), &holder);
    EXPECT_EQ(holder.GetLayout()->WidgetsOnLayer(UI_LAYER_BASE), QList<QWidget *>{form});
    // SetForm() also fits the form to the holder, from the origin to the full 300 by 200.
    EXPECT_EQ(form->geometry(), QRect(0, 0, 300, 200));

    // A second form is refused with a trace; the first stays the holder's.
    cTraceCollector traces;
    // Lives on the stack, so a holder that took it over would delete it a second time. The refusal
    // has to leave it with no holder and no parent.
    cAnsweringForm other(*mDialog, nullptr);
    holder.SetForm(&other);
    EXPECT_EQ(traces.Count("has its form already"), 1);
    EXPECT_EQ(holder.GetForm(), form);
    EXPECT_EQ(other.GetFormHolder(), nullptr);
    EXPECT_EQ(other.parentWidget(), nullptr);
    EXPECT_EQ(holder.GetLayout()->WidgetsOnLayer(UI_LAYER_BASE), QList<QWidget *>{form});
}

TEST_F(FormsTest, IconProgressAndAnExplicitReceiver)
{
    cAnsweringForm receiver(*mDialog, nullptr);
    // The last two arguments name who gets the answer and ask for a progress bar. Other popups
    // here pass null and answer to the form they were made for.
    cPopupMessage popup(mForm, QStringLiteral("Update"), QStringLiteral("Sending"), BUTTONS_OK, MESSAGE_ICON_WARNING,
                        true, true, &receiver, true);
    ASSERT_NE(popup.GetProgressBar(), nullptr);
    EXPECT_EQ(popup.GetProgressBar()->geometry(), QRect(20, 160, 260, 20));
    popup.UpdateProgress(128);
    // The bar runs to 255 and not to 100, so 128 is about half.
    EXPECT_EQ(popup.GetProgressBar()->value(), 128);
    EXPECT_EQ(popup.GetProgressBar()->maximum(), 255);
    // The icon, 44 wide, 20 from the right edge and 10 from the top.
    const QImage shot = popup.grab().toImage();
    bool iconDrawn = false;
    // The icon's left edge is 300 - 20 - 44 = 236 and its rows are 10 to 53. One pixel that
    // differs from the panel colour is enough; x 230, left of the icon, must still be panel.
    for (int y = 10; y < 54 && !iconDrawn; ++y)
        for (int x = 236; x < 280 && !iconDrawn; ++x)
            iconDrawn = QColor(shot.pixel(x, y)) != QColor(82, 87, 92);
    EXPECT_TRUE(iconDrawn);
    EXPECT_EQ(QColor(shot.pixel(230, 30)), QColor(82, 87, 92));
    // Sends an answer without a button press. It goes to the receiver, and the popup's own form
    // hears nothing.
    popup.ReportCustomAction();
    ASSERT_EQ(receiver.mAnswers.size(), 1u);
    EXPECT_EQ(receiver.mAnswers[0].second, MESSAGE_RESULT_CUSTOM);
    EXPECT_TRUE(mForm->mAnswers.empty());
}

TEST_F(FormsTest, ButtonClassesAndTheGlobalAreaFollowTheScale)
{
    struct sCase
    {
        int mNominal;
        int mWidth;
    };
    // The widths lie on both sides of each limit, 79 and 80, 105 and 106, 135 and 136. The last
    // class has no upper limit, so a request for 400 still gets 180.
    const sCase cases[] = {{0, 84}, {79, 84}, {80, 110}, {105, 110}, {106, 140}, {135, 140}, {136, 180}, {400, 180}};
    cPopupMessage popup(mForm, QStringLiteral("Classes"), QStringLiteral("x"), BUTTONS_OK, MESSAGE_ICON_NONE, true,
                        true, nullptr, false);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mNominal);
        EXPECT_EQ(popup.GetButtonSize(c.mNominal), QSize(c.mWidth, 30));
    }
    // At half scale the classes stay those of the nominal width, halved,
    // and a global popup is centred on the scaled screen.
    cScreenScaling::SetScalingFactor(0.5);
    cPopupMessage global(mForm, QStringLiteral("Global"), QStringLiteral("x"), BUTTONS_OK, MESSAGE_ICON_NONE, false,
                         true, nullptr, false);
    // A nominal 80 belongs to the 110 class, which is halved to 55; a nominal 60 gives 84 / 2 =
    // 42. If 80 were halved before the class was chosen, the result would come from the 84 class.
    EXPECT_EQ(global.GetButtonSize(80), QSize(55, 15));
    EXPECT_EQ(global.GetButtonSize(60), QSize(42, 15));
    EXPECT_EQ(global.size(), QSize(150, 100));
    // 512 by 384 is the 1024 by 768 screen at half scale.
    EXPECT_EQ(global.Location(), QRect((512 - 150) / 2, (384 - 100) / 2, 150, 100));
    global.SetScreenDimensions(200, 100);
    // New dimensions move the centre: (200 - 150) / 2 = 25, and a popup as high as the screen
    // starts at 0.
    EXPECT_EQ(global.Location(), QRect(25, 0, 150, 100));
    cScreenScaling::SetScalingFactor(1.0);
}

TEST_F(FormsTest, PopupWithoutButtonsNeverAnswersAndOutsidePressesCloseOnlyWhenAllowed)
{
    mHolder->AboutToShowForm();
    cPopupMessage silent(mForm, QStringLiteral("Busy"), QStringLiteral("Please wait"), BUTTONS_NONE, MESSAGE_ICON_NONE,
                         true, true, nullptr, false);
    // With no button there is no answer to give, so even an allowed press from outside leaves this
    // popup open. It has to be closed from code, as done below.
    EXPECT_FALSE(silent.IsSelfClosing());
    silent.SetExternalCloseAllowed(true);
    silent.Display();
    silent.ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mForm->mAnswers.empty());
    EXPECT_TRUE(silent.IsDisplaying());
    silent.Close();

    cPopupMessage popup(mForm, QStringLiteral("Ask"), QStringLiteral("Sure?"), BUTTONS_OK_CANCEL,
                        MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    popup.Display();
    // Presses from outside are ignored until they are allowed, so no answer arrives yet.
    popup.ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mForm->mAnswers.empty());
    popup.SetExternalCloseAllowed(true);
    // Allowed now, but the point lies inside the popup and does not count as outside.
    popup.ExternalCloseRequest(popup.Location().center());
    EXPECT_TRUE(mForm->mAnswers.empty());
    // A real press on the dimming layer outside the popup.
    QWidget *blocker = popup.parentWidget();
    ASSERT_TRUE(blocker->objectName().startsWith("BlockingLayerWidget"));
    // The press closes the popup, and its dimming layer goes with it.
    QTest::mousePress(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_EQ(mForm->mAnswers.size(), 1u);
    EXPECT_EQ(mForm->mAnswers[0].second, MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(popup.IsDisplaying());
}

TEST_F(FormsTest, PermissionOverlayBlocksExplainsAndFollowsThePermission)
{
    mHolder->AboutToShowForm();
    auto *control = new QPushButton(QStringLiteral("Gain"), mForm);
    control->setGeometry(10, 10, 100, 40);
    control->show();
    QSignalSpy clicked(control, &QPushButton::clicked);

    // No user profile manager: permitted, never blocks.
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    {
        // The overlay lives in this block only, so it no longer covers the button when the next
        // one is made.
        cPermissionBlockingWidget open(control, mForm, PERMISSION_0_AUDIO_SETTINGS, true);
        EXPECT_FALSE(open.isVisible());
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1);
    }

    auto *manager = Make<cUIUserProfileManager>("Un", "");
    cUIManagerHolder::Instance()->SetUserProfileManager(manager);
    const bool granted = manager->GetCurrentUserPermission(PERMISSION_0_AUDIO_SETTINGS);
    auto *overlay = new cPermissionBlockingWidget(control, mForm, PERMISSION_0_AUDIO_SETTINGS, true);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    QObject::connect(overlay, &cBlockingWidget::PermissionBlocked, mForm, &cFormBase::PermissionBlocked);
    // Emitted by hand with false, so the overlay is blocked whatever rights the current user has.
    emit manager->PermissionChanged(false, PERMISSION_0_AUDIO_SETTINGS);
    Q_UNUSED(granted);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->size(), control->size());

    QTest::mouseClick(control, Qt::LeftButton);
    // Still 1 from the click on the open control: the blocked click does not reach the button, but
    // is reported once by the overlay and once to the form.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_EQ(mForm->mBlocked, 1);
    cPopupMessage *popup = overlay->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Layout()->WidgetsOnLayer(UI_LAYER_POPUP), QList<QWidget *>{popup});
    EXPECT_EQ(popup->findChild<cTextDisplay *>("Title Label")->GetText(), QStringLiteral("User Permissions"));
    EXPECT_EQ(popup->findChild<cTextDisplay *>("Message Label Line 1")->GetText(),
              QStringLiteral("Current user does not have permission to modify these settings"));
    auto buttons = popup->findChildren<cSwitchWidget *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->objectName(), QStringLiteral("OK Button"));
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    EXPECT_FALSE(popup->IsDisplaying());
    // A second blocked press shows the same popup.
    QTest::mouseClick(control, Qt::LeftButton);
    // The popup is kept after it closes and is shown again, so repeated presses do not pile up
    // popups.
    EXPECT_EQ(overlay->GetPopup(), popup);
    EXPECT_TRUE(popup->IsDisplaying());
    popup->Close();

    // Another permission changes nothing; the matching one unlocks.
    emit manager->PermissionChanged(true, PERMISSION_1_CONTROL_SETUP);
    EXPECT_TRUE(overlay->isVisible());
    emit manager->PermissionChanged(true, PERMISSION_0_AUDIO_SETTINGS);
    EXPECT_FALSE(overlay->isVisible());
    QTest::mouseClick(control, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    emit manager->PermissionChanged(false, PERMISSION_0_AUDIO_SETTINGS);
    EXPECT_TRUE(overlay->isVisible());

    // Disabling takes the overlay away although the permission is still denied. Enabling brings it
    // back with no new signal, so the overlay remembers the denied state meanwhile.
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->isVisible());
    overlay->SetEnabled(true);
    EXPECT_TRUE(overlay->isVisible());
    // The overlay follows its control, or it would go on covering the place of a hidden button.
    control->hide();
    EXPECT_FALSE(overlay->isVisible());
    control->show();
    EXPECT_TRUE(overlay->isVisible());

    // Goes before the manager is unset, since the overlay listens to that manager.
    delete overlay;
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
}

TEST_F(FormsTest, OverlayWithoutAFormTracesAndReportsNothing)
{
    auto *target = new QWidget(mForm);
    cBlockingWidget overlay(target, nullptr, true);
    QSignalSpy blocked(&overlay, &cBlockingWidget::PermissionBlocked);
    overlay.SetBlockingEnabled(true);
    // Without a form there is nowhere to show the popup, so the press ends in a trace and
    // PermissionBlocked is not sent either.
    overlay.Pressed();
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return Traced("Parent form has not been set yet, cannot display popup"); },
                                WaitLimits::ConditionMs()));
}

// Needs no dialog or form, so it does without the fixture. The parent below only fills in the
// required overrides, and the registration under test is the base class's own.
TEST(ListSelectionWidgetParent, RegistersEachSelectorOnce)
{
    struct cParent : cListSelectionWidgetParent
    {
        void AddToLocalLayer(QWidget *, QRect, eUILayer, bool) override {}
        void RemoveFromLocalLayer(QWidget *) override {}
        void AddToGlobalLayer(QWidget *, QRect, eUILayer, bool) override {}
        void RemoveFromGlobalLayer(QWidget *) override {}
        int ListSelectionWidgetParentWidth() const override { return 0; }
        int ListSelectionWidgetParentHeight() const override { return 0; }
    } parent;
    auto *first = reinterpret_cast<cListSelectionWidget *>(0x1000);
    auto *second = reinterpret_cast<cListSelectionWidget *>(0x2000);
    parent.AddListSelectionWidget(first);
    parent.AddListSelectionWidget(first);
    parent.AddListSelectionWidget(second);
    // Three calls with two different selectors leave two entries.
    EXPECT_EQ(parent.ListSelectionWidgets().size(), 2);
    parent.RemoveListSelectionWidget(first);
    EXPECT_EQ(parent.ListSelectionWidgets().size(), 1);
    // Removing a selector that is no longer registered changes nothing, and the other one stays.
    parent.RemoveListSelectionWidget(first);
    EXPECT_EQ(parent.ListSelectionWidgets().size(), 1);
}

#include "FormsTest.moc"
