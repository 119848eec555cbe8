// Whether a notification or an error is waiting to be read: the two flags
// behind the home screen's notification icons. Reports are ignored while
// the user is looking at the notifications (the home screen is visible);
// checking them clears both flags. GUI thread.
#pragma once

#include <QObject>

#include <functional>

class cNotificationWidgetState : public QObject
{
    Q_OBJECT
public:
    // True while the home screen shows the notifications; none means never.
    using tHomeScreenVisible = std::function<bool()>;

    explicit cNotificationWidgetState(QObject *parent = nullptr);
    ~cNotificationWidgetState() override;

    void SetHomeScreenVisibleQuery(tHomeScreenVisible query) { mHomeScreenVisible = std::move(query); }
    bool IsNotificationReported() const { return mNotificationReported; }
    bool IsErrorReported() const { return mErrorReported; }

signals:
    void NotificationsUpdated();

public slots:
    void NotificationReported();
    void NotificationsChecked();
    void ErrorReported();

private:
    bool HomeScreenVisible() const { return mHomeScreenVisible && mHomeScreenVisible(); }

    tHomeScreenVisible mHomeScreenVisible;
    bool mNotificationReported = false;
    bool mErrorReported = false;
};
