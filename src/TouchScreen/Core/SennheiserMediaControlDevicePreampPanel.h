// The status panel of a networked Sennheiser receiver that feeds the shown
// channel's source. It follows the receiver slot of the holder's receiver
// manager whose audio source is the channel's, and passes on that slot's
// connection and device-type news. The panel's own face and its detailed
// popup's contents are still to come: "displayed" is only a state here,
// with the popup's help pushed while it lasts. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

#include <QPointer>
#include <QWidget>

class cAudioSendPoint;
class cFormBase;

class cSennheiserMediaControlDevicePreampPanel : public QWidget
{
    Q_OBJECT
public:
    cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form);
    ~cSennheiserMediaControlDevicePreampPanel() override;

    // Follows the receiver fed from the source; none for null, for no
    // source, or when no receiver manager is held.
    void SetChannelSource(cAudioSendPoint *source);
    cAudioSendPoint *GetChannelSource() const { return mSource; }
    cUISennheiserMediaControlDevice *GetDevice() const { return mDevice; }
    bool IsAssociated() const { return mDevice != nullptr; }
    // False without a device and for a device that is not a receiver (an
    // in-ear transmitter).
    bool IsDeviceTypeValid() const;
    bool IsDetailedPopupDisplayed() const { return mDetailedPopupDisplayed; }
    // Only with a followed device.
    void DisplayDetailedPopup();
    void CloseDetailedPopup();

    // The detailed popup's help on the user interface dialog: pushed, and
    // popped again.
    void SetHelp();
    void UnSetHelp();

signals:
    void DeviceConnectedChangedSignal();
    void DeviceTypeValidChangedSignal();

private:
    void Follow(cUISennheiserMediaControlDevice *device);

    cFormBase *mForm;
    cAudioSendPoint *mSource = nullptr;
    QPointer<cUISennheiserMediaControlDevice> mDevice;
    bool mDetailedPopupDisplayed = false;
};
