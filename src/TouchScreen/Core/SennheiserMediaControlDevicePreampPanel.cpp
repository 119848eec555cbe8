#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"

cSennheiserMediaControlDevicePreampPanel::cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form)
    : QWidget(parent), mForm(form)
{
}

cSennheiserMediaControlDevicePreampPanel::~cSennheiserMediaControlDevicePreampPanel() = default;

void cSennheiserMediaControlDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
}

void cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup()
{
    mDetailedPopupDisplayed = mAssociated;
}

void cSennheiserMediaControlDevicePreampPanel::CloseDetailedPopup()
{
    mDetailedPopupDisplayed = false;
}
