/*
 * Keeps two waiting flags, each set by its own report unless the home screen is showing; one check
 * clears both, and every accepted call emits NotificationsUpdated even when no flag changed.
 */
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"

cNotificationWidgetState::cNotificationWidgetState(QObject *parent) : QObject(parent) {}

cNotificationWidgetState::~cNotificationWidgetState() = default;

void cNotificationWidgetState::NotificationReported()
{
    if (HomeScreenVisible())
        return;
    mNotificationReported = true;
    emit NotificationsUpdated();
}

void cNotificationWidgetState::NotificationsChecked()
{
    mNotificationReported = false;
    mErrorReported = false;
    emit NotificationsUpdated();
}

void cNotificationWidgetState::ErrorReported()
{
    if (HomeScreenVisible())
        return;
    mErrorReported = true;
    emit NotificationsUpdated();
}
