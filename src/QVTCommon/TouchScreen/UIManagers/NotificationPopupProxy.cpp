/*
 * Only construction and destruction are defined here; Qt's moc generates the signal bodies.
 */
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"

cNotificationPopupProxy::cNotificationPopupProxy(QObject *parent) : QObject(parent) {}

cNotificationPopupProxy::~cNotificationPopupProxy() = default;
