// A small column beside a socket selector: "AES" or "USB" when the chosen
// socket is of that kind, and a cross when it does not exist or when the
// real socket it maps to has its virtual-record send active. It follows a
// socket proxy and updates itself from the proxy's signals. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class cImageWidget;
class cTextDisplay;

class cSocketStatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cSocketStatusWidget(QWidget *parent = nullptr);

    // Null shows nothing; the previous proxy's signals stop reaching it.
    void SetSocket(cSocketProxy *proxy);
    cSocketProxy *GetSocket() const { return mProxy.data(); }
    void HideWidgets();

    cTextDisplay *GetAESLabel() const { return mAES; }
    cTextDisplay *GetUSBLabel() const { return mUSB; }
    cImageWidget *GetCross() const { return mCross; }

private slots:
    void SocketTypeChanged();
    void UpdateAvailability();

private:
    bool ChosenSocketExists() const;

    QPointer<cSocketProxy> mProxy;
    cTextDisplay *mAES = nullptr;
    cTextDisplay *mUSB = nullptr;
    cImageWidget *mCross = nullptr;
    QMetaObject::Connection mConnections[3];
};
