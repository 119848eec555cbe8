#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <QPainter>

cExternalDeviceBrowserPanel::cExternalDeviceBrowserPanel(cFormBase *parentForm, const cControlData &controlData,
                                                         QWidget *parent, const char *name, bool setupPanel)
    : cFormBase(parentForm), mSetupPanel(setupPanel)
{
    // The parent form lends its control data; the one given is the same.
    Q_UNUSED(controlData);
    if (parent != nullptr && parent != parentForm)
        setParent(parent);
    setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (cUIExternalDeviceManager *shure = ShureManager())
        connect(shure, &cUIExternalDeviceManager::ShureSystemActiveUpdated, this,
                &cExternalDeviceBrowserPanel::UpdateVisibility);
    if (cUISennheiserMediaControlManager *sennheiser = SennheiserManager())
        connect(sennheiser, &cUISennheiserMediaControlManager::SystemEnabledSignal, this,
                &cExternalDeviceBrowserPanel::UpdateVisibility);
    UpdateVisibility();
}

cUIExternalDeviceManager *cExternalDeviceBrowserPanel::ShureManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr
               ? holder->GetHeld<cUIExternalDeviceManager>(cUIManagerHolder::HELD_UI_EXTERNAL_DEVICE_MANAGER)
               : nullptr;
}

cUISennheiserMediaControlManager *cExternalDeviceBrowserPanel::SennheiserManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
}

bool cExternalDeviceBrowserPanel::ShureActive()
{
    const cUIExternalDeviceManager *manager = ShureManager();
    return manager != nullptr && manager->GetShureSystemActive();
}

bool cExternalDeviceBrowserPanel::SennheiserActive()
{
    const cUISennheiserMediaControlManager *manager = SennheiserManager();
    return manager != nullptr && manager->IsSystemEnabled();
}

void cExternalDeviceBrowserPanel::UpdateVisibility()
{
    const bool active = AnySystemActive();
    setVisible(active);
    if (active)
        raise();
}

void cExternalDeviceBrowserPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), cPlainForm::BackgroundColour());
}
