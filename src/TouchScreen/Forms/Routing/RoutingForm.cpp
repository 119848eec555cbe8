#include "TouchScreen/Forms/Routing/RoutingForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"

namespace RoutingFormDetail
{
// Both menus take the whole menu panel.
constexpr int MENU_WIDTH = 270;
constexpr int MENU_HEIGHT = 300;
} // namespace RoutingFormDetail

cRoutingForm::cRoutingForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("RoutingForm"));
    mQuickWidget = MakeNetObject<cRoutingQuickWidget>(controlData, this);
    CreateSetupMenu();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cRoutingForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
    else
    {
        ChangeChannel(nullptr);
    }
}

void cRoutingForm::CreateSetupMenu()
{
    using namespace RoutingFormDetail;
    const QRect rect = cQVTScreenScaling::GetScaledGeometry(0, 0, MENU_WIDTH, MENU_HEIGHT);
    mSetupMenu = new cFormContextMenu(rect.size(), this, tr("Routing Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    QWidget *panel = mSetupMenu->GetMenuPanel();
    mDCASettingsMenu = new cDCASettingsMenu(*this, panel);
    mDirectOutSourceSelectMenu = new cDirectOutSourceSelectMenu(*this, panel);
    for (cFormBase *menu : {static_cast<cFormBase *>(mDCASettingsMenu), static_cast<cFormBase *>(mDirectOutSourceSelectMenu)})
    {
        cQVTScreenScaling::ScaleWidgetUIChildren(menu);
        menu->setGeometry(rect);
        AddChildForm(menu);
    }
}

void cRoutingForm::ChangeChannel(cChannel *Channel)
{
    const bool dca = Channel != nullptr && Channel->IsDCA();
    const bool input = Channel != nullptr && Channel->IsInput();
    mDCASettingsMenu->setVisible(dca);
    mDirectOutSourceSelectMenu->setVisible(input);
}

// The back end leaves the router before the form's children go.
cRoutingForm::~cRoutingForm() = default;

void cRoutingForm::ShowDCAOptions()
{
    ++mDCAOptionsCount;
    if (mSetupMenu != nullptr && !mSetupMenu->IsOpen())
        mSetupMenu->Open();
}

void cRoutingForm::resizeEvent(QResizeEvent *event)
{
    cPlainForm::resizeEvent(event);
    if (mQuickWidget != nullptr)
        mQuickWidget->setGeometry(rect());
}
