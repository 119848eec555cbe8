#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"

cInputChannelPreampForm::cInputChannelPreampForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("InputChannelPreampForm"));
    resize(790, 40);
    mSourceSelectButton = new cSwitchWidget(this);
    mSourceSelectButton->setObjectName(QStringLiteral("SourceSelectButton"));
    SetSwitchStyleAndFonts(mSourceSelectButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mSourceSelectButton->SetLabelText(tr("Source Select"));
    mSourceSelectButton->setGeometry(10, 5, 120, 30);
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mSourcePopup = new cInputSourceAssignPopup(this);
    connect(mSourceSelectButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::SourceSelectPressed);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInputChannelPreampForm::ChangeChannel);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cInputChannelPreampForm::ConfigurationChanged);
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cInputChannelPreampForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->IsInput())
        return;
    mChannel = Channel;
    mSourcePopup->ChangeChannel(Channel);
}

void cInputChannelPreampForm::ConfigurationChanged()
{
    if (mChannel != nullptr)
        mSourcePopup->ChangeChannel(mChannel);
}

void cInputChannelPreampForm::SourceSelectPressed()
{
    mSourcePopup->Show();
}
