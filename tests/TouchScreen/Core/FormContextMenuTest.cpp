/*
 * Drives a form's setup menu through a real dialog, holder and form, and checks what each trigger
 * does to it. The fixture builds these in SetUp and reaches the dialog through a getter installed
 * for the whole process. Tests then act as the outside world: they emit the setup switch manager's
 * and the profile manager's signals, press the overlay or call the menu directly. The results are
 * read from the menu's open state, its parent and layer, the setup mode held and the Opened and
 * Closed counts. Pixel positions hold because the scaling factor is forced to 1.
 */
#include "TouchScreen/Core/FormContextMenu.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuCloseInterface.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// The getter is a free function with no fixture to ask, so the dialog is kept at namespace scope.
// SetUp fills it and TearDown clears it.
QWidget *gContextMenuDialog = nullptr;

// Every type but the external one gets the fixture's dialog, so a lookup for the external screen
// finds none.
QWidget *ContextMenuDialogForType(int type)
{
    return type == TOUCHSCREEN_EXTERNAL ? nullptr : gContextMenuDialog;
}

// Whether the widget is on the layer, directly or inside the dimming
// wrapper of a blocking entry.
bool OnLayer(cLayeredWidgetLayout *layout, eUILayer layer, QWidget *widget)
{
    // The check goes one parent up and no further: a widget nested deeper inside an entry counts
    // as not on the layer.
    for (QWidget *entry : layout->WidgetsOnLayer(layer))
        if (entry == widget || entry == widget->parentWidget())
            return true;
    return false;
}
} // namespace

// A form with a setup menu, as the screens build theirs.
class cMenuForm : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT
public:
    using cFormBase::cFormBase;
    // The menu is created as a child of the form. A test that calls this again must use the
    // returned pointer, since mMenu keeps the menu made in SetUp.
    cFormContextMenu *MakeMenu(const QString &title, bool fullScreen)
    {
        auto *menu = new cFormContextMenu(QSize(300, 200), this, title, Qt::Horizontal, QColor(0, 0, 255, 190),
                                          fullScreen);
        SetContextMenu(menu);
        return menu;
    }
    // The form's answer when the menu asks whether it may close; tests flip mMayClose to refuse or
    // agree.
    bool CheckClose() override { return mMayClose; }
    bool mMayClose = true;
};

class FormContextMenuTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The factor is saved before it is overwritten, so TearDown can hand the process-wide
        // setting back to later tests.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cTouchScreenFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_SETTINGS, ExternalControlFlags(), nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        gContextMenuDialog = mDialog.get();
        // Pointer and getter are both in place before the form and its menu are built, so a lookup
        // made during their construction already finds the dialog.
        SetUserInterfaceDialogGetter(&ContextMenuDialogForType);
        mForm = new cMenuForm(*mDialog, nullptr);
        mForm->resize(800, 600);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(800, 600));
        mHolder->setParent(mDialog.get());
        // Away from the dialog's corner, form and dialog coordinates differ by (100, 50).
        mHolder->move(100, 50);
        mHolder->show();
        mHolder->AboutToShowForm();
        mMenu = mForm->MakeMenu(QStringLiteral("Meter Options"), false);
        mMenu->SetHelpTag(QStringLiteral("MeterOptions"));
    }
    void TearDown() override
    {
        // The holder must go before the dialog. It is the dialog's child, so deleting the dialog
        // first would delete the holder too, and the unique_ptr would then delete it again.
        mHolder.reset();
        mDialog.reset();
        gContextMenuDialog = nullptr;
        // Without this, code in a later test could still ask for a dialog that has been destroyed.
        SetUserInterfaceDialogGetter(nullptr);
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    cUISetupSwitchManager *SetupSwitches() const { return mForm->GetSetupSwitchManager(); }
    cLayeredWidgetLayout *Layout() const { return mHolder->GetLayout(); }
    // The surface's Setup switch going on, as the manager announces it.
    void SetupSwitchOn() { emit SetupSwitches()->SetupSwitchState(true); }

    double mFactor = 1.0;
    // Declared before mHolder, so that member destruction, which runs in reverse, also takes the
    // holder first.
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cMenuForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cFormContextMenu *mMenu = nullptr;
};

TEST_F(FormContextMenuTest, BuildsAHiddenMenuWithItsOverlayAndACentredPanel)
{
    EXPECT_EQ(mMenu->objectName(), QStringLiteral("MeterOptionsSetup"));
    EXPECT_EQ(mForm->GetContextMenu(), mMenu);
    EXPECT_FALSE(mMenu->isVisible());
    EXPECT_TRUE(mMenu->IsClosed());
    // Both geometries are relative to a parent; the closed menu lies exactly over the form's own
    // rectangle.
    EXPECT_EQ(mMenu->geometry(), mForm->geometry());

    cColouredWidget *overlay = mMenu->GetColouredWidget();
    EXPECT_EQ(overlay->parentWidget(), mForm);
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_EQ(overlay->geometry(), mForm->geometry());
    EXPECT_EQ(overlay->GetColour(), QColor(0, 0, 255, 190));
    auto *title = overlay->findChild<cTextDisplay *>(QStringLiteral("Setup Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), QStringLiteral("Meter Options"));
    EXPECT_EQ(title->height(), 30);
    auto *icon = overlay->findChild<cImageWidget *>(QStringLiteral("Setup Options Icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetImage().size(), QSize(60, 40));
    EXPECT_TRUE(mMenu->GetPermissionText()->isHidden());
    EXPECT_EQ(mMenu->GetPermissionText()->GetText(),
              QStringLiteral("Current user does not have permission to access this setup menu."));

    cStyledPanel *panel = mMenu->GetMenuPanel();
    EXPECT_EQ(panel->parentWidget(), mMenu);
    // Centred in the 800 by 600 form: (800 - 300) / 2 = 250 across and (600 - 200) / 2 = 200 down.
    EXPECT_EQ(panel->geometry(), QRect(250, 200, 300, 200));
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

TEST_F(FormContextMenuTest, APanelTitleWithALineBreakGetsTheTwoLineTitleBar)
{
    struct sCase
    {
        const char *mTitle;
        const char *mStyle;
    };
    // The one menu takes the three titles in turn, so the last case also shows that the style
    // returns to the compressed bar after a two-line title.
    for (const sCase &c : {sCase{"Delay Units", "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"},
                           sCase{"Global Input Channels\nPEQ Options",
                                 "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"},
                           sCase{"Channel Options", "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"}})
    {
        mMenu->SetMenuPanelTitle(QString::fromUtf8(c.mTitle));
        EXPECT_EQ(mMenu->GetMenuPanel()->GetStyle(), QString::fromUtf8(c.mStyle)) << c.mTitle;
        EXPECT_EQ(mMenu->GetMenuPanel()->GetTitle(), QString::fromUtf8(c.mTitle));
        EXPECT_TRUE(mMenu->GetMenuPanel()->IsTitled());
    }
}

TEST_F(FormContextMenuTest, TouchingTheOverlayOpensTheMenuOnTheFormAndTakesTheSetupAccess)
{
    QSignalSpy opened(mMenu, &cFormContextMenu::Opened);
    QSignalSpy closed(mMenu, &cFormContextMenu::Closed);
    // The overlay starts hidden; the switch going on is what shows it and makes it touchable.
    SetupSwitchOn();
    cColouredWidget *overlay = mMenu->GetColouredWidget();
    ASSERT_TRUE(overlay->isVisible());

    // The press alone opens the menu; no release is sent.
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mMenu->IsOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(SetupSwitches()->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    // Taking the access turns the switch off, and with it the overlay.
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(OnLayer(Layout(), UI_LAYER_SETUP, mMenu));
    EXPECT_TRUE(mMenu->isVisible());
    // While the menu is open, the tag given in SetUp replaces the dialog's help tags.
    EXPECT_EQ(mDialog->GetOverrideHelpTags(), QStringList{QStringLiteral("MeterOptions")});

    // Leaving setup closes it and gives everything back.
    emit SetupSwitches()->ExitSetupState();
    EXPECT_TRUE(mMenu->IsClosed());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(SetupSwitches()->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    EXPECT_FALSE(OnLayer(Layout(), UI_LAYER_SETUP, mMenu));
    EXPECT_FALSE(mMenu->isVisible());
    // Opening moved the menu to the layer, so closing has to give it back to the form.
    EXPECT_EQ(mMenu->parentWidget(), mForm);
    EXPECT_TRUE(mDialog->GetOverrideHelpTags().isEmpty());

    // A second close has nothing to give back and says nothing.
    mMenu->ForceClose();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(FormContextMenuTest, AnotherSetupModeHoldingTheAccessKeepsTheMenuShut)
{
    SetupSwitchOn();
    ASSERT_TRUE(SetupSwitches()->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    // Another mode taking the access can hide the overlay, so it is shown by hand to let the press
    // reach it and be refused for the access alone.
    mMenu->GetColouredWidget()->show();
    QTest::mousePress(mMenu->GetColouredWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mMenu->IsClosed());
    EXPECT_FALSE(OnLayer(Layout(), UI_LAYER_SETUP, mMenu));
    EXPECT_EQ(SetupSwitches()->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_EAST);
    // The access was taken by the test itself, so the test gives it back.
    SetupSwitches()->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST);
}

TEST_F(FormContextMenuTest, AnOutsideTouchClosesOnlyWhenTheFormAgrees)
{
    // Registering the form lets its CheckClose() decide on outside touches.
    mMenu->SetCloseInterface(mForm);
    mMenu->Open();
    ASSERT_TRUE(mMenu->IsOpen());

    mForm->mMayClose = false;
    // The point (5, 5) is well clear of the panel, which starts at (250, 200). The same request is
    // made twice, so the form's answer is the one difference.
    mMenu->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_TRUE(mMenu->IsOpen());

    mForm->mMayClose = true;
    mMenu->ExternalCloseRequest(QPoint(5, 5));
    EXPECT_TRUE(mMenu->IsClosed());
}

TEST_F(FormContextMenuTest, ResizingTheFormReopensTheMenuAtItsNewPlace)
{
    mMenu->Open();
    // The spies are made after the first Open(), so the counts of one below belong to the
    // reopening.
    QSignalSpy opened(mMenu, &cFormContextMenu::Opened);
    QSignalSpy closed(mMenu, &cFormContextMenu::Closed);
    mForm->resize(600, 400);
    EXPECT_EQ(mMenu->geometry().size(), QSize(600, 400));
    // Centred again for the new size: (600 - 300) / 2 = 150 and (400 - 200) / 2 = 100.
    EXPECT_EQ(mMenu->GetMenuPanel()->pos(), QPoint(150, 100));
    mMenu->ParentWidgetResized();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(mMenu->IsOpen());
    EXPECT_TRUE(OnLayer(Layout(), UI_LAYER_SETUP, mMenu));
    mMenu->ForceClose();
    // Once closed, the menu is positioned in the form's parent coordinates again, at the form's
    // top left.
    EXPECT_EQ(mMenu->pos(), mForm->geometry().topLeft());
}

TEST_F(FormContextMenuTest, TouchesOnThePanelNeverReachTheForm)
{
    mMenu->Open();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Called through QObject, where eventFilter() is public. Returning true swallows the press, so
    // Qt delivers it no further; the release below gets false and carries on to the panel.
    EXPECT_TRUE(static_cast<QObject *>(mMenu)->eventFilter(mMenu->GetMenuPanel(), &press));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_FALSE(static_cast<QObject *>(mMenu)->eventFilter(mMenu->GetMenuPanel(), &release));
}

TEST_F(FormContextMenuTest, AWithdrawnPermissionClosesTheMenuAndShowsWhy)
{
    auto *profiles = Make<cUIUserProfileManager>("Se", "");
    cUIManagerHolder::Instance()->SetUserProfileManager(profiles);
    // The menu is made after the profile manager is installed, unlike the one from SetUp, so the
    // guard has a manager to listen to.
    auto *menu = mForm->MakeMenu(QStringLiteral("Quick Setup"), false);
    menu->SetPermission(PERMISSION_1_CONTROL_SETUP);
    ASSERT_TRUE(menu->IsPermissionGuarded());
    emit profiles->PermissionChanged(true, PERMISSION_1_CONTROL_SETUP);
    EXPECT_TRUE(menu->GetPermissionText()->isHidden());
    menu->Open();
    ASSERT_TRUE(menu->IsOpen());

    // Another permission changes nothing.
    emit profiles->PermissionChanged(false, PERMISSION_0_AUDIO_SETTINGS);
    EXPECT_TRUE(menu->IsOpen());

    // Losing the guarded permission must also release the setup access; otherwise the mode would
    // stay taken with no menu open.
    emit profiles->PermissionChanged(false, PERMISSION_1_CONTROL_SETUP);
    EXPECT_TRUE(menu->IsClosed());
    EXPECT_FALSE(menu->GetPermissionText()->isHidden());
    EXPECT_EQ(SetupSwitches()->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);

    emit profiles->PermissionChanged(true, PERMISSION_1_CONTROL_SETUP);
    EXPECT_TRUE(menu->GetPermissionText()->isHidden());
    // The holder is a singleton that outlives the test, so the manager is taken out of it again.
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
}

TEST_F(FormContextMenuTest, ADisabledMenuLeavesItsOverlayAsItIs)
{
    mMenu->setEnabled(false);
    SetupSwitchOn();
    EXPECT_TRUE(mMenu->GetColouredWidget()->isHidden());
    mMenu->setEnabled(true);
    // The switch is announced afresh because the announcement made while the menu was disabled was
    // ignored.
    SetupSwitchOn();
    EXPECT_TRUE(mMenu->GetColouredWidget()->isVisible());
    mMenu->setEnabled(false);
    emit SetupSwitches()->SetupSwitchState(false);
    // Ignoring works both ways: a hidden overlay stayed hidden on switch-on, and a visible one
    // stays visible on switch-off.
    EXPECT_TRUE(mMenu->GetColouredWidget()->isVisible());
}

TEST_F(FormContextMenuTest, AFullScreenMenuCoversTheScreenOnTheDialogsLayer)
{
    auto *menu = mForm->MakeMenu(QStringLiteral("Event Log"), true);
    EXPECT_EQ(menu->geometry(), QRect(0, 0, 1024, 768));
    // Centred on the 1024 by 768 dialog rather than the form: (1024 - 300) / 2 = 362 and (768 -
    // 200) / 2 = 284.
    EXPECT_EQ(menu->GetMenuPanel()->geometry(), QRect(362, 284, 300, 200));
    menu->Open();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->isVisible());
    // An open full screen menu must leave the form, since a child widget is clipped to its
    // parent's area.
    EXPECT_NE(menu->parentWidget(), mForm);
    menu->ForceClose();
    EXPECT_EQ(menu->parentWidget(), mForm);
    EXPECT_FALSE(menu->isVisible());
}

// The screens' title bar sits among the shell's widgets and needs its fonts.
TEST_F(FormContextMenuTest, TheTitleToolbarPaintsTheInactiveTitleArtworkAtItsSize)
{
    cTitleToolbar toolbar;
    toolbar.resize(400, 40);
    toolbar.SetTitle(QStringLiteral("Meters"));
    // grab() renders the toolbar although it is never shown.
    const QImage shot = toolbar.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(400, 40));
    // The silver title tab shows in the middle of the bar.
    const QColor middle = shot.pixelColor(200, 5);
    // Opaque and fairly light: an unpainted or dark bar would fail one of these two checks,
    // without tying the test to an exact colour.
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_GT(middle.lightness(), 100);
}

#include "FormContextMenuTest.moc"
