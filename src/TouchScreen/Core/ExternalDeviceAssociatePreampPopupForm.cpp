#include "TouchScreen/Core/ExternalDeviceAssociatePreampPopupForm.h"

cExternalDeviceAssociatePreampPopupForm::cExternalDeviceAssociatePreampPopupForm(const QString &name, QWidget *parent,
                                                                                 const cControlData &controlData)
    : cFormBase(controlData, parent)
{
    setObjectName(name);
    SetHelpName(QStringLiteral("ExternalDeviceAssociatePreampPopup"));
    hide();
}

cExternalDeviceAssociatePreampPopupForm::~cExternalDeviceAssociatePreampPopupForm() = default;

void cExternalDeviceAssociatePreampPopupForm::Display()
{
    show();
    raise();
}

void cExternalDeviceAssociatePreampPopupForm::Close()
{
    if (!isVisible())
        return;
    hide();
    emit PopupClosed();
}
