// The wireless-device status panel of a preamp view: it finds the external
// device channel (of the "UI External Device Manager") that feeds the
// shown channel's source, and opens or closes that device's detailed view.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QWidget>

class cAudioSendPoint;
class cFormBase;
class cUIExternalDevice;

class cExternalDevicePreampPanel : public QWidget
{
    Q_OBJECT
public:
    cExternalDevicePreampPanel(QWidget *parent, cFormBase *form);
    ~cExternalDevicePreampPanel() override;

    // Follows the device channel fed by the source; none for null.
    void SetChannelSource(cAudioSendPoint *source);
    cUIExternalDevice *GetDevice() const { return mDevice; }
    UBYTE GetDeviceChannel() const { return mDeviceChannel; }
    // A device is followed and its channel is valid.
    bool HasValidDeviceChannel() const;

    void DisplayDetailedPopup();
    void CloseDetailedPopup();
    bool IsDetailedPopupDisplayed() const { return mDetailedPopupDisplayed; }

private:
    cFormBase *mForm;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mDeviceChannel = 0;
    bool mDetailedPopupDisplayed = false;
};
