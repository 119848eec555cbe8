// The two panels of the gain-sharing notice: the per-port warning that
// asks the user to allow or disable gain sharing the remote mixer switched
// on, and the short "please wait" panel that follows any answer. Both are
// made without a parent and hidden, and appear only on the layered layout
// they were given (the notification layer, not modal); without one they
// are only marked shown. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/HighlightWidget.h"

#include <QPointer>
#include <QRect>

class cLayeredWidgetLayout;
class cSwitchWidget;

class cGainShareNotificationPopup : public cHighlightWidget
{
    Q_OBJECT
public:
    // `port` counts from 0; the text names it from 1.
    cGainShareNotificationPopup(QWidget *parent, cLayeredWidgetLayout *layout, UBYTE port);
    ~cGainShareNotificationPopup() override;

    void Show();
    void Hide();
    bool IsShown() const { return mShown; }
    UBYTE GetPort() const { return mPort; }
    QRect GetRect() const { return mRect; }
    cSwitchWidget *GetAllowButton() const { return mAllow; }
    cSwitchWidget *GetDisableButton() const { return mDisable; }

signals:
    void AllowSwitchReleasedSignal(UBYTE PortNumber);
    void DisableSwitchReleasedSignal(UBYTE PortNumber);

private:
    QPointer<cLayeredWidgetLayout> mLayout;
    const QRect mRect;
    const UBYTE mPort;
    bool mShown = false;
    cSwitchWidget *mAllow = nullptr;
    cSwitchWidget *mDisable = nullptr;
};

class cGainSharePleaseWaitPopup : public cHighlightWidget
{
    Q_OBJECT
public:
    cGainSharePleaseWaitPopup(QWidget *parent, cLayeredWidgetLayout *layout);
    ~cGainSharePleaseWaitPopup() override;

    void Show();
    void Hide();
    bool IsShown() const { return mShown; }
    QRect GetRect() const { return mRect; }

private:
    QPointer<cLayeredWidgetLayout> mLayout;
    const QRect mRect;
    bool mShown = false;
};
