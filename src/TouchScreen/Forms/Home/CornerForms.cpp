#include "TouchScreen/Forms/Home/CornerForms.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

namespace CornerFormsDetail
{
constexpr int CORNER_WIDTH = 112;
constexpr int CORNER_HEIGHT = 55;

// Whether the screen type shows the selected channel and mix; traced for a
// type outside 0 to 3.
bool ShowsChannels(int type)
{
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
    case TOUCHSCREEN_UNIFIED:
        return true;
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_EXTERNAL:
        return false;
    default:
        ERR_TRACE("Unhandled TouchScreenAppType: %d", type);
        return false;
    }
}

void FillCorner(QWidget *widget)
{
    const double s = cScreenScaling::GetScalingFactor();
    widget->setGeometry(0, 0, int(CORNER_WIDTH * s), int(CORNER_HEIGHT * s));
}
} // namespace CornerFormsDetail

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    CornerFormsDetail::FillCorner(this);
    if (CornerFormsDetail::ShowsChannels(GetTouchScreenType()))
        CreateChannelIndicationToolbarWidget();
}

cNorthWestCornerForm::~cNorthWestCornerForm()
{
    delete mToolbar;
    mToolbar = nullptr;
}

void cNorthWestCornerForm::CreateChannelIndicationToolbarWidget()
{
    mToolbar = new cChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("NWChannelIndicationToolbarWidget"));
    CornerFormsDetail::FillCorner(mToolbar);
}

void cNorthWestCornerForm::PermissionBlocked()
{
    TRACE("The current user may not change the selected channel");
}

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    CornerFormsDetail::FillCorner(this);
    if (CornerFormsDetail::ShowsChannels(GetTouchScreenType()))
        CreateMixChannelIndicationToolbarWidget();
}

cNorthEastCornerForm::~cNorthEastCornerForm() = default;

void cNorthEastCornerForm::CreateMixChannelIndicationToolbarWidget()
{
    mToolbar = new cMixChannelIndicationToolbarWidget(this);
    mToolbar->setObjectName(QStringLiteral("MixChannelIndicationToolbarWidget"));
    CornerFormsDetail::FillCorner(mToolbar);
    mToolbar->show();
    mToolbar->ChangeMixChannel(cUIManagerHolder::Instance()->GetCurrentMixChannel());
}
