/*
 * Runs a form's setup menu from overlay to open panel and back. The setup switch shows the
 * overlay; a press on it goes through SetupRequested to RequestOpen, which checks the permission,
 * and on to Open, which asks for the setup access, puts the menu on a layer and sets mOpen.
 * ForceClose undoes these steps and is the one place where an open menu ends, whether through a
 * touch elsewhere, a withdrawn permission, the end of setup or a resize. An event filter on the
 * form keeps overlay, menu and panel placed when the form changes size.
 */
#include "TouchScreen/Core/FormContextMenu.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormContextMenuCloseInterface.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>

namespace FormContextMenuDetail
{
const QString COMPRESSED_TITLE_STYLE = QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QString TWO_LINE_TITLE_STYLE = QStringLiteral("POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int SETTINGS_SCREEN = 1;
constexpr int UNIFIED_SCREEN = 2;

// The fixed screen size times the scaling factor, with fractions cut off: a factor of 1.25 gives
// 1280 by 960.
QRect ScaledScreen()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QRect(0, 0, int(SCREEN_WIDTH * factor), int(SCREEN_HEIGHT * factor));
}
} // namespace FormContextMenuDetail

cFormContextMenu::cFormContextMenu(const QSize &panelSize, cFormBase *form, const QString &title,
                                   Qt::Orientation orientation, QColor colour, bool fullScreen)
    : cFormContextMenuBase(form), cControlData(*form), mForm(form), mTitle(title), mOrientation(orientation),
      mFullScreen(fullScreen)
{
    // The name must be set before CreateUI, which derives the overlay's name from it. The title
    // "Input Channel" gives "InputChannelSetup", and the overlay becomes
    // "InputChannelSetupOverlay".
    QString name = title + QStringLiteral("Setup");
    name.remove(QLatin1Char(' '));
    setObjectName(name);

    CreateUI(panelSize, colour);
    // Installed only after CreateUI, because a resize of the form leads to
    // SetGeometryFromParentForm, which uses the overlay and the panel unchecked.
    mForm->installEventFilter(this);
    hide();

    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        if (cUIUserProfileManager *profiles = holder->GetUserProfileManager())
            connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cFormContextMenu::PermissionChanged);
    }
    connect(mColouredWidget, &cColouredWidget::Pressed, this, &cFormContextMenu::SetupRequested);
    // Qt emits destroyed from the QObject destructor, when the menu part of the object is already
    // gone, so the receiver must not call the menu through that pointer.
    connect(this, &QObject::destroyed, mForm, &cFormBase::FormContextMenuDeleted);
    ConnectSetupSwitch(true);
}

cFormContextMenu::~cFormContextMenu()
{
    // The overlay is the form's child; it goes with its menu.
    delete mColouredWidget;
}

void cFormContextMenu::CreateUI(const QSize &panelSize, QColor colour)
{
    CreateSetupColouredWidgetUI(colour);
    CreateContextMenuUI(panelSize);
    // Comes last, since it places both widgets built above.
    SetGeometryFromParentForm();
}

void cFormContextMenu::CreateSetupColouredWidgetUI(QColor colour)
{
    cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double factor = cScreenScaling::GetScalingFactor();

    delete mColouredWidget;
    mColouredWidget = new cColouredWidget(mForm, colour);
    mColouredWidget->setObjectName(objectName() + QStringLiteral("Overlay"));
    mColouredWidget->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                           cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    mColouredWidget->SetCornerRadius(0, 0);
    mColouredWidget->SetMouseReportingEnabled(true);
    mColouredWidget->hide();

    // The casts give both branches of the conditional one common type, which QHBoxLayout and
    // QVBoxLayout lack.
    QBoxLayout *layout = mOrientation == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(mColouredWidget))
                                                        : static_cast<QBoxLayout *>(new QVBoxLayout(mColouredWidget));
    layout->setContentsMargins(0, 0, 0, 0);

    mTitleText = new cTextDisplay(mTitle, fonts->mLargeWhiteLabelStyle, mColouredWidget);
    mTitleText->setObjectName(QStringLiteral("Setup Title"));
    const QFontMetrics titleMetrics(fonts->mLargeWhiteLabelStyle.mFont->mFont);
    // Measured from the title in its own font, with 10 pixels to spare: a text 120 wide gets a
    // field of 130.
    mTitleText->setFixedSize(titleMetrics.horizontalAdvance(mTitle) + 10, 30);

    mPermissionText = new cTextDisplay(tr("Current user does not have permission to access this setup menu."),
                                       fonts->mSmallLabelStyle, mColouredWidget);
    mPermissionText->setObjectName(QStringLiteral("Setup Permission"));
    mPermissionText->setFixedSize(250, 40);
    mPermissionText->hide();

    mOptionsIcon = new cImageWidget(mColouredWidget);
    mOptionsIcon->setObjectName(QStringLiteral("Setup Options Icon"));
    // The icon size is scaled and rounded: a factor of 1.28 turns 60 by 40 into 77 by 51.
    mOptionsIcon->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                               QSize(qRound(60 * factor), qRound(40 * factor)),
                               QStringLiteral("OPTIONS_INDICATOR_ICON")),
                           cImageWidget::FIXED_TO_IMAGE);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The stretches at both ends keep the title, icon and permission text together in the middle,
    // along whichever orientation was chosen.
    layout->addStretch();
    layout->addWidget(mTitleText, 0, centred);
    layout->addWidget(mOptionsIcon, 0, centred);
    layout->addWidget(mPermissionText, 0, centred);
    layout->addStretch();
}

void cFormContextMenu::CreateContextMenuUI(const QSize &panelSize)
{
    // On a second call the old panel goes with its child widgets, so controls placed in it have to
    // be made again.
    delete mMenuPanel;
    mMenuPanel = new cStyledPanel(this);
    mMenuPanel->setObjectName(QStringLiteral("Context Menu Panel"));
    mMenuPanel->resize(panelSize);
    if (mFullScreen)
    {
        const double factor = cScreenScaling::GetScalingFactor();
        mMenuPanel->move(int((FormContextMenuDetail::SCREEN_WIDTH * factor - panelSize.width()) / 2.0),
                         int((FormContextMenuDetail::SCREEN_HEIGHT * factor - panelSize.height()) / 2.0));
    }
    else
    {
        mMenuPanel->move((mForm->width() - panelSize.width()) / 2, (mForm->height() - panelSize.height()) / 2);
    }
    mMenuPanel->SetStyle(FormContextMenuDetail::COMPRESSED_TITLE_STYLE);
    // Without this attribute Qt delivers no touch events to the panel, and the touch cases in
    // eventFilter would not be reached.
    mMenuPanel->setAttribute(Qt::WA_AcceptTouchEvents);
    mMenuPanel->installEventFilter(this);
}

void cFormContextMenu::SetGeometryFromParentForm()
{
    const QRect screen = FormContextMenuDetail::ScaledScreen();
    // The menu's geometry has to be set before rect() is read below, or the panel would be centred
    // in the old size.
    setGeometry(mFullScreen ? screen : mForm->GetContextMenuGeometry());
    mColouredWidget->setGeometry(mForm->GetContextMenuSetupGeometry());
    // The panel keeps its size and sits in the middle of the menu.
    const QRect around = mFullScreen ? screen : rect();
    // A menu 600 wide and a panel 400 wide give x = 100. A panel wider than the menu gets a
    // negative offset and sticks out equally on both sides.
    mMenuPanel->move((around.width() - mMenuPanel->width()) / 2, (around.height() - mMenuPanel->height()) / 2);
}

void cFormContextMenu::ConnectSetupSwitch(bool connectIt)
{
    cUISetupSwitchManager *manager = GetSetupSwitchManager();
    if (manager == nullptr)
        return;
    // The unique connection lets this be called repeatedly with true while SetupSwitchState still
    // runs once for each signal.
    if (connectIt)
        connect(manager, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState,
                Qt::UniqueConnection);
    else
        disconnect(manager, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState);
}

void cFormContextMenu::SetMenuPanelTitle(const QString &title)
{
    const double factor = cScreenScaling::GetScalingFactor();
    const bool twoLines = title.contains(QLatin1Char('\n'));
    mMenuPanel->SetStyle(twoLines ? FormContextMenuDetail::TWO_LINE_TITLE_STYLE
                                  : FormContextMenuDetail::COMPRESSED_TITLE_STYLE);
    mMenuPanel->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    // The bar height is scaled, cut to a whole number and passed as an unsigned char: two lines at
    // a factor of 1.5 give 75. The result must stay below 256, so the factor below 5.12.
    mMenuPanel->SetTitle(title, static_cast<unsigned char>(int((twoLines ? 50 : 32) * factor)), Qt::Horizontal,
                         Qt::AlignHCenter);
}

bool cFormContextMenu::CurrentUserHasPermission() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIUserProfileManager *profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    // Without profiles (no user logged in anywhere) nothing is withheld.
    return profiles == nullptr || profiles->GetCurrentUserPermission(mPermission);
}

// The text is a child of the overlay and is seen only while that is shown. An open menu closes
// without asking the close interface, which therefore cannot hold it open once the permission is
// gone.
void cFormContextMenu::ShowPermission(bool granted)
{
    mPermissionText->setVisible(!granted);
    if (!granted && mOpen)
        ForceClose();
}

void cFormContextMenu::SetPermission(eUserPermissions permission)
{
    // Both fields must be set before the check, which reads mPermission. The check is made at once
    // because PermissionChanged only reports later changes.
    mPermissionGuarded = true;
    mPermission = permission;
    ShowPermission(CurrentUserHasPermission());
}

void cFormContextMenu::PermissionChanged(bool Active, eUserPermissions Permision)
{
    if (!mPermissionGuarded || Permision != mPermission)
        return;
    ShowPermission(Active);
}

bool cFormContextMenu::UsesDialogHelpTags() const
{
    // Open and ForceClose both ask this, so that a pushed help tag is popped again.
    const int type = GetTouchScreenType();
    return type == FormContextMenuDetail::SETTINGS_SCREEN || type == FormContextMenuDetail::UNIFIED_SCREEN;
}

void cFormContextMenu::Open()
{
    cUISetupSwitchManager *manager = GetSetupSwitchManager();
    // A refusal returns before anything has changed, so there is no layer entry or signal to undo.
    // Without a manager the menu opens unconditionally.
    if (manager != nullptr && !manager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU))
        return;
    AddToLayer();
    // Set before Opened is emitted, so that receivers already find IsOpen true.
    mOpen = true;
    if (UsesDialogHelpTags())
    {
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(mForm->GetUserInterfaceDialog()))
            dialog->PushOverrideHelpTag(mHelpTag);
    }
    emit Opened();
    // Connected only while the menu is open; ForceClose takes the connection away again.
    if (manager != nullptr)
        connect(manager, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose,
                Qt::UniqueConnection);
}

void cFormContextMenu::ForceClose()
{
    // A closed menu holds no layer and no setup access to give back.
    if (!mOpen)
        return;
    cUISetupSwitchManager *manager = GetSetupSwitchManager();
    // Must come before CancelSetupAccess. mOpen is still true at that point, so an ExitSetupState
    // sent in response would otherwise enter this method a second time.
    if (manager != nullptr)
        disconnect(manager, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose);
    RemoveFromLayer();
    if (manager != nullptr)
        manager->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    mOpen = false;
    if (UsesDialogHelpTags())
    {
        if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(mForm->GetUserInterfaceDialog()))
            dialog->PopOverrideHelpTagGroup();
    }
    emit Closed();
}

void cFormContextMenu::RequestOpen()
{
    // The permission is asked again at each request, since the text on the overlay does not itself
    // stop a press.
    if (mPermissionGuarded && !CurrentUserHasPermission())
        return;
    Open();
}

void cFormContextMenu::SetupRequested()
{
    RequestOpen();
}

void cFormContextMenu::ExternalCloseRequest()
{
    // The close interface can refuse here, and then the controller keeps its widget too. Direct
    // calls of ForceClose do not ask it.
    if (mCloseInterface != nullptr && !mCloseInterface->CheckClose())
        return;
    ForceClose();
    if (cExternalControllerManagerBase *controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cFormContextMenu::ExternalCloseRequest(QPoint)
{
    ExternalCloseRequest();
}

void cFormContextMenu::ParentWidgetResized()
{
    if (!mOpen)
        return;
    // Closing and reopening makes AddToLayer read the current geometry. The setup access is given
    // back and requested anew, so the menu stays closed if it is refused; otherwise receivers see
    // Closed and then Opened.
    ForceClose();
    Open();
}

void cFormContextMenu::SetupSwitchState(bool Active)
{
    ColouredWidgetVisibility(Active);
}

void cFormContextMenu::ColouredWidgetVisibility(bool visible)
{
    // A disabled menu ignores the switch in both directions, leaving the overlay as it was.
    if (!isEnabled())
        return;
    mColouredWidget->setVisible(visible);
}

void cFormContextMenu::RaiseColoredLayer()
{
    // Qt stacks later children above earlier ones, so widgets added to the form afterwards would
    // cover the overlay.
    mColouredWidget->raise();
}

void cFormContextMenu::AddToLayer()
{
    if (mFullScreen)
    {
        mForm->AddToGlobalLayer(this, geometry(), UI_LAYER_SETUP, true);
        return;
    }
    // The offset is kept so that RemoveFromLayer subtracts the same value even if the holder has
    // moved meanwhile. A menu at (10, 20) with offset (100, 50) goes to (110, 70) and comes back
    // to (10, 20).
    mHolderOffset = mForm->GetFormHolderOffset();
    mForm->AddToLocalLayer(this, geometry().translated(mHolderOffset), UI_LAYER_SETUP, true);
}

void cFormContextMenu::RemoveFromLayer()
{
    if (mFullScreen)
    {
        mForm->RemoveFromGlobalLayer(this);
        // The screen's layer lets go of the menu; it stays the form's.
        setParent(mForm);
        // The explicit hide keeps Qt from showing the menu along with the form the next time the
        // form is shown.
        hide();
        return;
    }
    mForm->RemoveFromLocalLayer(this);
    move(pos() - mHolderOffset);
    // With the offset cleared, a further removal would not shift the menu again.
    mHolderOffset = QPoint();
}

bool cFormContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mMenuPanel)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Touches on the panel stay with the menu; they never reach the
            // form below.
            event->accept();
            // Accepting and returning true are both needed: Qt hands an unaccepted event on to the
            // parent, and the panel's own handlers could ignore it again.
            return true;
        default:
            break;
        }
    }
    else if (watched == mForm && event->type() == QEvent::Resize)
    {
        // The form already has its new size here, but its own resizeEvent has not run yet, because
        // the filter sees the event first.
        SetGeometryFromParentForm();
    }
    return cFormContextMenuBase::eventFilter(watched, event);
}

void cFormContextMenu::changeEvent(QEvent *event)
{
    // The form is told only while it is visible, so changes made while it is hidden are not passed
    // on.
    if (event->type() == QEvent::EnabledChange && mForm->isVisible())
        mForm->SetContextMenuEnabled(isEnabled());
    cFormContextMenuBase::changeEvent(event);
}
