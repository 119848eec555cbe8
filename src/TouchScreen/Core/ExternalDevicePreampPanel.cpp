#include "TouchScreen/Core/ExternalDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cExternalDevicePreampPanel::cExternalDevicePreampPanel(QWidget *parent, cFormBase *form) : QWidget(parent), mForm(form)
{
}

cExternalDevicePreampPanel::~cExternalDevicePreampPanel() = default;

void cExternalDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mDevice = nullptr;
    mDeviceChannel = 0;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *devices = holder != nullptr ? holder->GetHeld<cUIExternalDeviceManager>(
                                            cUIManagerHolder::HELD_UI_EXTERNAL_DEVICE_MANAGER)
                                      : nullptr;
    if (source == nullptr || devices == nullptr)
        return;
    UBYTE index = 0;
    if (!devices->FindExternalDevice(source->GetSource(), mDevice, index, mDeviceChannel))
    {
        mDevice = nullptr;
        mDeviceChannel = 0;
    }
}

bool cExternalDevicePreampPanel::HasValidDeviceChannel() const
{
    return mDevice != nullptr && mDevice->IsChannelValid(mDeviceChannel);
}

void cExternalDevicePreampPanel::DisplayDetailedPopup()
{
    mDetailedPopupDisplayed = HasValidDeviceChannel();
}

void cExternalDevicePreampPanel::CloseDetailedPopup()
{
    mDetailedPopupDisplayed = false;
}
