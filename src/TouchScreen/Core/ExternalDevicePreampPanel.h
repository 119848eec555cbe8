// The wireless-device status panel of a preamp view: it finds the external
// device channel (of the "UI External Device Manager") that feeds the
// shown channel's source, and opens or closes that device's detailed view.
// The view's contents are still to come: "displayed" is only a state here,
// with the view's help pushed while it lasts. GUI thread.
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

    // Only with a valid device channel.
    void DisplayDetailedPopup();
    void CloseDetailedPopup();
    bool IsDetailedPopupDisplayed() const { return mDetailedPopupDisplayed; }
    // Pushes the detailed view's help on the user interface dialog; whoever
    // takes it off pops the dialog's override group.
    void SetHelp();

private:
    cFormBase *mForm;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mDeviceChannel = 0;
    bool mDetailedPopupDisplayed = false;
};
