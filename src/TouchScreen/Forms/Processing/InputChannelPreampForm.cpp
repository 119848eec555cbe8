#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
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
    {
        // The selector relays the selected input's model: one link, kept
        // for the page's life.
        cSyscallPollLocker lock;
        mPreampModelWatcher = MakeNetObject<cPreampModelTypeWatcher>(PreampOptionsFormProtocol::MODEL_WATCHER_NAME,
                                                                     nullptr);
        const std::string selector = ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
        mPreampModelWatcher->Link(selector.c_str(), ChannelSelectorProtocol::PARAM_MODEL_MODE, 0, 1);
    }
    CreateSetupMenuPopup();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cInputChannelPreampForm::ChangeChannel);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cInputChannelPreampForm::ConfigurationChanged);
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cInputChannelPreampForm::CreateSetupMenuPopup()
{
    const double factor = cScreenScaling::GetScalingFactor();
    mSetupMenu = new cFormContextMenu(QSize(int(600 * factor), int(380 * factor)), this, tr("Preamp Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetHelpTag(QStringLiteral("InputPreAmpOptions"));
    mSetupMenu->SetMenuPanelTitle(tr("Global Input Channels Preamp Option"));
    SetContextMenu(mSetupMenu);
    mGlobalOptions = new cGlobalPreAmpOptions(*this, mSetupMenu->GetMenuPanel());
    AddChildForm(mGlobalOptions);
    mGlobalOptions->show();
    connect(mSetupMenu, &cFormContextMenu::Opened, mGlobalOptions, &cGlobalPreAmpOptions::SetChannelNames);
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
