// The one place any part of the user interface signals to show or hide a
// notification popup. The UI manager holder creates it before the screens
// exist, so that managers made early can already hold it; the touch
// screen's popup manager connects itself to these signals. Signals only;
// emitted on any thread (receivers on the GUI thread connect queued).
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QMetaType>
#include <QObject>
#include <QString>

class cNotificationPopupProxy : public QObject
{
    Q_OBJECT
public:
    // One fixed popup per priority; only the cached one remembers its last
    // message.
    enum ePopupPriority : int
    {
        LOW_PRIORITY = 0,
        CACHED_PRIORITY = 1,
        HIGH_PRIORITY = 2,
        MOMENTARY_PRIORITY = 3
    };
    Q_ENUM(ePopupPriority)

    static constexpr int DEFAULT_TIMED_POPUP_MS = 2000;

    explicit cNotificationPopupProxy(QObject *parent = nullptr);
    ~cNotificationPopupProxy() override;

signals:
    void NewTimedPopup(QString Text, int TimeMsec = DEFAULT_TIMED_POPUP_MS, int SingleInstancePopupID = 0);
    void ShowMessageSignal(QString Message, cNotificationPopupProxy::ePopupPriority PopupPriority,
                           sNotificationLookAndFeel LookAndFeel = sNotificationLookAndFeel());
    void HideMessageSignal(cNotificationPopupProxy::ePopupPriority PopupPriority, bool ClearCache = false);
};

Q_DECLARE_METATYPE(cNotificationPopupProxy::ePopupPriority)
