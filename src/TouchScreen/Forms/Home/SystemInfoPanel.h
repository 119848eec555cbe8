// The home screen's panel: it hosts the system information view and does
// what its keys ask (switch user on the login form, lock the surface with
// the user's password when there is one, power down unless a scene is
// being previewed), moves the screen to the page a pressed status points
// to, and passes logged notifications and errors to the view. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QRect>
#include <QString>

#include <array>

class cKeyboardForm;
class cLoginForm;
class cPopupMessage;
class cQuickSystemInfo;

class cSystemInfoPanel : public cFormBase
{
    Q_OBJECT
public:
    static const QRect PASSWORD_KEYBOARD_POSITION; // 145, 210, 734 x 347 before scaling

    cSystemInfoPanel(const cControlData &controlData, QWidget *parent);
    ~cSystemInfoPanel() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    void NotificationReported(eEventLogSources source, const QString &text, eScreenState state);
    void ErrorReported(eEventLogSources source);
    void ClearErrorNotifications();
    void ShowProblemDeviceStatusPanel();
    void LockSurface();
    void DisplayWrongPasswordPopup();

    cQuickSystemInfo *GetView() const { return mView; }
    cLoginForm *GetLoginForm() const { return mLoginForm; }
    // Null until the lock first asks for a password.
    cKeyboardForm *GetPasswordKeyboard() const { return mKeyboard; }
    cPopupMessage *GetShutdownPopup(bool scenePreview) const { return mShutdownPopups[scenePreview ? 1 : 0]; }
    cPopupMessage *GetLockSurfacePopup() const { return mLockSurfacePopup; }
    cPopupMessage *GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }

private slots:
    void NotificationClicked(eScreenState state);
    void PowerDownButtonPressed();
    void LockSurfaceButtonPressed();
    void UsersButtonPressed();
    void KeyboardResult(cKeyboardForm *keyboard, eMessageResult result);

private:
    void CreateUI();
    void DisplaySurfaceLockPasswordKeyboard();

    cQuickSystemInfo *mView = nullptr;
    std::array<cPopupMessage *, 2> mShutdownPopups{};
    cPopupMessage *mLockSurfacePopup = nullptr;
    cLoginForm *mLoginForm = nullptr;
    cKeyboardForm *mKeyboard = nullptr;
    cPopupMessage *mIncorrectPasswordPopup = nullptr;
};
