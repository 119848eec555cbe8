// The popup that associates a wireless device with a socket. It is pointed
// at the source (the socket) it shows, is shown and closed by its host,
// and says when it closes. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QString>

class cAudioSendPoint;

class cExternalDeviceAssociatePreampPopupForm : public cFormBase
{
    Q_OBJECT
public:
    cExternalDeviceAssociatePreampPopupForm(const QString &name, QWidget *parent, const cControlData &controlData);
    ~cExternalDeviceAssociatePreampPopupForm() override;

    void SetChannelSource(cAudioSendPoint *source) { mSource = source; }
    cAudioSendPoint *GetChannelSource() const { return mSource; }
    void Display();
    bool IsDisplaying() const { return isVisible(); }

signals:
    void PopupClosed();

public slots:
    void Close();

private:
    cAudioSendPoint *mSource = nullptr;
};
