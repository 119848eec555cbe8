// The notification indicator at the top of the settings and unified touch
// screens: a 30 by 30 icon on the notification layer at (870, 6) that
// shows the information sign while an unread notification waits and the
// warning sign while an error waits; a press takes the screen to its home
// screen, where the system information lists them. It follows the UI
// manager holder's notification state.
#pragma once

#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QObject>
#include <QPointer>

class cImageWidget;
class cLayeredWidgetLayout;
class cNotificationWidgetState;

class cNotificationWidget : public QObject
{
    Q_OBJECT
public:
    // GUI thread, all of it. `parent` is the touch-screen dialog whose home
    // screen a press shows.
    cNotificationWidget(cLayeredWidgetLayout *layout, QObject *parent);
    // Takes the indicator off the layout.
    ~cNotificationWidget() override;
    cNotificationWidget(const cNotificationWidget &) = delete;
    cNotificationWidget &operator=(const cNotificationWidget &) = delete;

    cColouredWidget *GetBaseWidget() const { return mBase; }
    cImageWidget *GetNotificationImage() const { return mNotificationImage; }
    cImageWidget *GetWarningImage() const { return mWarningImage; }

public slots:
    void NotificationButtonPressed();
    void SetIconsVisible();

private:
    QPointer<cLayeredWidgetLayout> mLayout;
    QPointer<cNotificationWidgetState> mState;
    // Owned, but a child of the layout's widget once shown, which may
    // delete it first.
    QPointer<cColouredWidget> mBase;
    cImageWidget *mNotificationImage = nullptr;
    cImageWidget *mWarningImage = nullptr;
};
