// What the touch screen shows, full screen, while the surface is locked:
// the lock picture with "Unlock Surface" on the settings and unified
// screens. A user without a password unlocks with one press; anyone else
// logs in through a popup first. Unlocking tells the surface's discovery
// object that the lock is off. The picture and the popup stand on the
// screen's surface-lock layer while the page is shown.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QPoint>

class cImageWidget;
class cLoginForm;
class cSwitchWidget;

class cSurfaceLockForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int LOGIN_WIDTH = 700;
    static constexpr int LOGIN_HEIGHT = 500;

    // GUI thread, all of it.
    cSurfaceLockForm(const cControlData &controlData, QWidget *parent);
    ~cSurfaceLockForm() override;

    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ConnectSignalSlots();

    cImageWidget *GetBackground() const { return mBackgroundImage; }
    cSwitchWidget *GetUnlockButton() const { return mUnlockButton; }
    // Null until an unlock needs it; then kept.
    cLoginForm *GetLoginPopup() const { return mLoginPopup; }
    bool IsLoginPending() const { return mLoginPending; }
    bool IsBackgroundShown() const { return mBackgroundShown; }
    bool IsLoginPopupShown() const { return mLoginPopupShown; }

public slots:
    void UnlockSurfaceButtonPressed();
    void UserLogin();
    // A touch outside the page does not close it.
    void ExternalCloseRequest(QPoint point);

private:
    void Unlock();
    void ShowLoginPopup();

    cImageWidget *mBackgroundImage = nullptr;
    cSwitchWidget *mUnlockButton = nullptr;
    cLoginForm *mLoginPopup = nullptr;
    bool mBackgroundShown = false;
    bool mLoginPopupShown = false;
    bool mLoginPending = false;
};
