#include "TouchScreen/Forms/Setup/SurfaceLockForm.h"

#include "Constants/SharedDefaults.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "TouchScreen/Forms/Home/LoginForm.h"

#include <QImage>

namespace SurfaceLockFormDetail
{
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;
constexpr QRect UNLOCK_BUTTON(422, 490, 180, 30);

cSurfaceDiscoveryObjectBase *Surface()
{
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    cSurfaceDiscoveryObjectBase *surface = remote.mSurfaceUnit ? remote.mSurfaceUnit() : nullptr;
    if (surface == nullptr)
    {
        cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
        surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    }
    return surface;
}
} // namespace SurfaceLockFormDetail

cSurfaceLockForm::cSurfaceLockForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, SurfaceLockFormDetail::WIDTH, SurfaceLockFormDetail::HEIGHT)
{
    using namespace SurfaceLockFormDetail;
    setObjectName(QStringLiteral("SurfaceLockForm"));
    setObjectName(QStringLiteral("cSurfaceLockForm"));
    setWindowTitle(QString());

    mBackgroundImage = new cImageWidget(this);
    mBackgroundImage->setObjectName(QStringLiteral("mBackgroundImage"));
    mBackgroundImage->setGeometry(0, 0, WIDTH, HEIGHT);
    mBackgroundImage->SetImage(QImage(LOCK_SCREEN_IMAGE), cImageWidget::STRETCHED);

    mUnlockButton = new cSwitchWidget(mBackgroundImage);
    mUnlockButton->setObjectName(QStringLiteral("mUnlockButton"));
    mUnlockButton->setGeometry(UNLOCK_BUTTON);
    mUnlockButton->setMinimumSize(UNLOCK_BUTTON.size());
    mUnlockButton->setMaximumSize(UNLOCK_BUTTON.size());
    SetSwitchStyleAndFonts(mUnlockButton, QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"));
    mUnlockButton->SetLabelText(tr("Unlock Surface"));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    const int type = controlData.GetTouchScreenType();
    mUnlockButton->setVisible(type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED);
    ConnectSignalSlots();
}

cSurfaceLockForm::~cSurfaceLockForm()
{
    if (mBackgroundShown)
        RemoveFromGlobalLayer(mBackgroundImage);
    if (mLoginPopupShown && mLoginPopup != nullptr)
        RemoveFromGlobalLayer(mLoginPopup);
    delete mLoginPopup;
    delete mBackgroundImage;
}

void cSurfaceLockForm::ConnectSignalSlots()
{
    connect(mUnlockButton, &cSwitchWidget::Released, this, &cSurfaceLockForm::UnlockSurfaceButtonPressed,
            Qt::UniqueConnection);
}

void cSurfaceLockForm::ExternalCloseRequest(QPoint) {}

void cSurfaceLockForm::Unlock()
{
    cSurfaceDiscoveryObjectBase *surface = SurfaceLockFormDetail::Surface();
    if (surface == nullptr)
    {
        ERR_TRACE("No surface to unlock");
        return;
    }
    surface->SetSurfaceLock(false);
}

void cSurfaceLockForm::UnlockSurfaceButtonPressed()
{
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr)
    {
        ERR_TRACE("No user profiles to unlock the surface with");
        return;
    }
    if (profiles->GetCurrentUserProfile().GetPasswordValue() == EMPTY_PASSWORD_HASH)
    {
        Unlock();
        return;
    }
    mLoginPending = true;
    if (mLoginPopup == nullptr)
    {
        mLoginPopup = new cLoginForm(true, true, QStringLiteral("SurfaceLockLogin"), *this, this);
        const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, SurfaceLockFormDetail::WIDTH,
                                                                  SurfaceLockFormDetail::HEIGHT);
        const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, LOGIN_WIDTH, LOGIN_HEIGHT).size();
        mLoginPopup->setFixedSize(size);
        mLoginPopup->move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
        mLoginPopup->SetFormHolder(GetFormHolder());
    }
    // Once only: a second press must not unlock twice on one login.
    connect(profiles, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin, Qt::UniqueConnection);
    mLoginPopup->Open();
    if (IsShown())
        ShowLoginPopup();
}

void cSurfaceLockForm::ShowLoginPopup()
{
    if (mLoginPopupShown)
        return;
    mLoginPopupShown = true;
    AddToGlobalLayer(mLoginPopup, mLoginPopup->geometry(), UI_LAYER_SURFACE_LOCK, true);
}

void cSurfaceLockForm::UserLogin()
{
    mLoginPopupShown = false;
    mLoginPending = false;
    if (cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
        disconnect(profiles, &cUIUserProfileManager::UserLogin, this, &cSurfaceLockForm::UserLogin);
    if (mLoginPopup != nullptr)
        RemoveFromGlobalLayer(mLoginPopup);
    Unlock();
}

void cSurfaceLockForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    if (!mBackgroundShown)
    {
        AddToGlobalLayer(mBackgroundImage, mBackgroundImage->geometry(), UI_LAYER_SURFACE_LOCK, true);
        mBackgroundShown = true;
    }
    if (mLoginPending && mLoginPopup != nullptr)
        ShowLoginPopup();
}

void cSurfaceLockForm::AboutToHideForm()
{
    cPlainForm::AboutToHideForm();
    if (mBackgroundShown)
    {
        RemoveFromGlobalLayer(mBackgroundImage);
        mBackgroundShown = false;
    }
    if (mLoginPopupShown && mLoginPopup != nullptr)
    {
        RemoveFromGlobalLayer(mLoginPopup);
        mLoginPopupShown = false;
    }
}
