/*
 * Shows one switch that forces the selected DCA's fader to zero dB and keeps it in step with the
 * channel. The holder's channel signal picks the channel, whose own change signal updates the
 * switch; a press writes the switch state back. The current channel pointer is shared by all three
 * paths and may be null, so each tests it before use.
 */
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace DCASettingsMenuDetail
{
constexpr int PERMISSION_DCA_OPTION = 24;
} // namespace DCASettingsMenuDetail

cDCASettingsMenu::cDCASettingsMenu(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    // Must come first, since the lines below use the label and switch it creates.
    SetupUi();
    setObjectName(QStringLiteral("DCASettingsMenu"));
    mZeroLabel->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    mZeroLabel->SetAlignment(Qt::AlignCenter);
    mZeroLabel->SetText(tr("DCA Fader\nto Zero dB"));
    SetSwitchStyleAndFonts(mZeroSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mZeroSwitch->SetLabelText(tr("Off"), tr("On"));
    connect(mZeroSwitch, &cSwitchWidget::Pressed, this, &cDCASettingsMenu::DCAFaderForcedToZeroPressed);
    mBlocker = new cPermissionBlockingWidget(this, eUserPermissions(DCASettingsMenuDetail::PERMISSION_DCA_OPTION), true);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cDCASettingsMenu::ChangeChannel);
        // The signal covers only later selections, so the channel already selected is taken up
        // here.
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cDCASettingsMenu::SetupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cDCASettingsMenu"));
    resize(WIDTH, HEIGHT);
    setWindowTitle(QString());
    mZeroLabel = new cTextDisplay(this);
    mZeroLabel->setObjectName(QStringLiteral("mDCAZeroLabel"));
    mZeroLabel->setGeometry(74, 110, 121, 36);
    mZeroSwitch = new cSwitchWidget(this);
    mZeroSwitch->setObjectName(QStringLiteral("mDCAZeroSwitch"));
    mZeroSwitch->setGeometry(110, 160, 50, 40);
}

// Drops the old channel's connection before storing the new one, so a DCA no longer selected
// cannot move the switch. A null or non-DCA channel is stored but not connected, and the switch
// keeps its last state.
void cDCASettingsMenu::ChangeChannel(cChannel *Channel)
{
    if (mChannel != nullptr && mChannel->IsDCA())
        disconnect(mChannel.data(), &cChannel::isDCAFaderForcedToZeroChanged, this,
                   &cDCASettingsMenu::DCAFaderForcedToZeroChanged);
    mChannel = Channel;
    if (Channel == nullptr || !Channel->IsDCA())
        return;
    connect(Channel, &cChannel::isDCAFaderForcedToZeroChanged, this, &cDCASettingsMenu::DCAFaderForcedToZeroChanged);
    // Reads the present state at once, because the new connection reports only changes from now
    // on.
    DCAFaderForcedToZeroChanged();
}

void cDCASettingsMenu::DCAFaderForcedToZeroChanged()
{
    if (mChannel != nullptr)
        mZeroSwitch->SetState(mChannel->isDCAFaderForcedToZero() ? 1 : 0);
}

void cDCASettingsMenu::DCAFaderForcedToZeroPressed()
{
    // A latching switch has changed state by the time it reports the press.
    if (mChannel != nullptr)
        mChannel->setDCAFaderForcedToZero(mZeroSwitch->GetState() != 0);
}
