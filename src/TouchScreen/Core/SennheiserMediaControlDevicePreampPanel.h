// The status panel of a networked Sennheiser receiver that feeds the shown
// channel's source. Until the receivers are followed no source is
// associated with one, so the panel stays empty. GUI thread.
#pragma once

#include <QWidget>

class cAudioSendPoint;
class cFormBase;

class cSennheiserMediaControlDevicePreampPanel : public QWidget
{
    Q_OBJECT
public:
    cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form);
    ~cSennheiserMediaControlDevicePreampPanel() override;

    void SetChannelSource(cAudioSendPoint *source);
    cAudioSendPoint *GetChannelSource() const { return mSource; }
    bool IsAssociated() const { return mAssociated; }
    // False for a device that is not a receiver (an in-ear transmitter).
    bool IsDeviceTypeValid() const { return mDeviceTypeValid; }
    bool IsDetailedPopupDisplayed() const { return mDetailedPopupDisplayed; }
    void DisplayDetailedPopup();
    void CloseDetailedPopup();

signals:
    void DeviceConnectedChangedSignal();
    void DeviceTypeValidChangedSignal();

private:
    cFormBase *mForm;
    cAudioSendPoint *mSource = nullptr;
    bool mAssociated = false;
    bool mDeviceTypeValid = true;
    bool mDetailedPopupDisplayed = false;
};
