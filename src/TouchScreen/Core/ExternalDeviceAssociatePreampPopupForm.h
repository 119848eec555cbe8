// The popup "Associate External RF Device" of the processing screens: the
// device browser panel in popup mode, with the socket behind the screen's
// audio send point fixed, so that the user picks the receiver channel that
// feeds it and applies. The screen creates it once, points it at its send
// point, shows and closes it; it says when it closes. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QRect>
#include <QString>

class cAudioSendPoint;
class cExternalDeviceBrowserPanel;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cExternalDeviceAssociatePreampPopupForm : public cFormBase
{
    Q_OBJECT
public:
    // `name` is the prefix of the panel's driver names ("Input Channel",
    // "Mix Channel").
    cExternalDeviceAssociatePreampPopupForm(const QString &name, QWidget *parent, const cControlData &controlData);
    ~cExternalDeviceAssociatePreampPopupForm() override;

    // A null point is ignored; otherwise the panel shows the point's socket.
    void SetChannelSource(cAudioSendPoint *source);
    cAudioSendPoint *GetChannelSource() const { return mSource; }
    void Display();
    bool IsDisplaying() const { return mDisplaying; }
    cExternalDeviceBrowserPanel *GetPanel() const { return mPanel; }
    cSwitchWidget *GetCloseButton() const { return mClose; }
    cTextDisplay *GetTitle() const { return mTitle; }
    QRect GetPopupRect() const { return mPopupRect; }

signals:
    void PopupClosed();

public slots:
    // Hides the popup; PopupClosed once, and only while it was shown.
    void Close();
    void CloseButtonPressed();
    // A touch outside the popup closes it as "Close" does; one inside does
    // nothing.
    void ExternalCloseRequest(QPoint point);

private:
    void EndExternalControl();

    cAudioSendPoint *mSource = nullptr;
    cStyledPanel *mBackground = nullptr;
    cTextDisplay *mTitle = nullptr;
    cSwitchWidget *mClose = nullptr;
    cExternalDeviceBrowserPanel *mPanel = nullptr;
    QRect mPopupRect;
    bool mDisplaying = false;
};
