#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

cSennheiserMediaControlDevicePreampPanel::cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form)
    : QWidget(parent), mForm(form)
{
}

cSennheiserMediaControlDevicePreampPanel::~cSennheiserMediaControlDevicePreampPanel() = default;

void cSennheiserMediaControlDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUISennheiserMediaControlManager *receivers =
        holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
    cUISennheiserMediaControlDevice *found = nullptr;
    UBYTE index = 0;
    if (source == nullptr || receivers == nullptr ||
        !receivers->FindExternalDevice(source->GetSource(), found, index))
        found = nullptr;
    Follow(found);
}

void cSennheiserMediaControlDevicePreampPanel::Follow(cUISennheiserMediaControlDevice *device)
{
    if (device == mDevice)
        return; // the existing subscription stays, so each news comes once
    if (mDevice != nullptr)
        disconnect(mDevice, nullptr, this, nullptr);
    mDevice = device;
    if (device == nullptr)
        return;
    connect(device, &cUISennheiserMediaControlDevice::ConnectedChanged, this,
            [this](UBYTE, bool) { emit DeviceConnectedChangedSignal(); });
    connect(device, &cUISennheiserMediaControlDevice::DeviceTypeValidChanged, this,
            [this](UBYTE) { emit DeviceTypeValidChangedSignal(); });
}

bool cSennheiserMediaControlDevicePreampPanel::IsDeviceTypeValid() const
{
    return mDevice != nullptr && mDevice->GetDeviceTypeValid() != 0;
}

void cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup()
{
    // One push per display, so the close that follows pops exactly it.
    if (mDetailedPopupDisplayed || !IsAssociated())
        return;
    SetHelp();
    mDetailedPopupDisplayed = true;
}

void cSennheiserMediaControlDevicePreampPanel::CloseDetailedPopup()
{
    if (!mDetailedPopupDisplayed)
        return;
    mDetailedPopupDisplayed = false;
    UnSetHelp();
}

void cSennheiserMediaControlDevicePreampPanel::SetHelp()
{
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(mForm != nullptr ? mForm->GetUserInterfaceDialog()
                                                                              : nullptr))
        dialog->PushOverrideHelpTag(QStringLiteral("SennheiserMediaControlDevicePreampPopupForm"));
}

void cSennheiserMediaControlDevicePreampPanel::UnSetHelp()
{
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(mForm != nullptr ? mForm->GetUserInterfaceDialog()
                                                                              : nullptr))
        dialog->PopOverrideHelpTagGroup();
}
