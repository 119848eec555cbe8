#include "TouchScreen/Core/ExternalDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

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

namespace ExternalDevicePreampPanel
{
cUserInterfaceDialog *Dialog(const cFormBase *form)
{
    return qobject_cast<cUserInterfaceDialog *>(form != nullptr ? form->GetUserInterfaceDialog() : nullptr);
}
} // namespace ExternalDevicePreampPanel

void cExternalDevicePreampPanel::DisplayDetailedPopup()
{
    // One push per display, so the close that follows pops exactly it.
    if (mDetailedPopupDisplayed || !HasValidDeviceChannel())
        return;
    SetHelp();
    mDetailedPopupDisplayed = true;
}

void cExternalDevicePreampPanel::CloseDetailedPopup()
{
    if (!mDetailedPopupDisplayed)
        return;
    mDetailedPopupDisplayed = false;
    if (cUserInterfaceDialog *dialog = ExternalDevicePreampPanel::Dialog(mForm))
        dialog->PopOverrideHelpTagGroup();
}

void cExternalDevicePreampPanel::SetHelp()
{
    if (cUserInterfaceDialog *dialog = ExternalDevicePreampPanel::Dialog(mForm))
        dialog->PushOverrideHelpTag(QStringLiteral("ExternalDevicePreampPopupForm"));
}
