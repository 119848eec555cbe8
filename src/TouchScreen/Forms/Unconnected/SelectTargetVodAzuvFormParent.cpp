/*
 * Builds the mix rack page unscaled, then scales, places and shows it, and lays the permission
 * cover over it, all in the constructor. From then on it is a relay: a popup's answer arrives at
 * this frame, which hands it down to the page.
 */
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvFormParent.h"

#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvForm.h"

#include <cmath>

namespace SelectTargetVodAzuvFormParentDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 520;
constexpr int UNCONNECTED_PAGE_TOP = 100;

int Nearest(int value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}
} // namespace SelectTargetVodAzuvFormParentDetail

cSelectTargetVodAzuvFormParent::cSelectTargetVodAzuvFormParent(bool connected, const cControlData &controlData,
                                                               QWidget *parent)
    : cFormBase(controlData, parent)
{
    using namespace SelectTargetVodAzuvFormParentDetail;
    setObjectName(QStringLiteral("SelectTargetVodAzuvFormParent"));
    SetHelpName(connected ? QStringLiteral("SelectTargetVodAzuvFormParent")
                          : QStringLiteral("UnconnectedSelectTargetVodAzuvFormParent"));
    mForm = new cSelectTargetVodAzuvForm(connected, this);
    setFixedSize(Nearest(WIDTH), Nearest(HEIGHT));
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // Moved after the scaling, so the top is given in scaled pixels: at a factor of 1.25 the 100
    // becomes 125. When connected, the page stays where it was built.
    if (!connected)
        mForm->move(mForm->x(), Nearest(UNCONNECTED_PAGE_TOP));
    mForm->show();
    // Made after the scaling: they size themselves.
    mForm->CreateKeypadAndPopup();
    // As the newest child it stacks above its sibling, the page.
    mOverlay = new cPermissionBlockingWidget(this, PERMISSION_4_CONFIGURATION, true);
}

void cSelectTargetVodAzuvFormParent::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (mForm != nullptr)
        mForm->ConfirmationAnswered(source, result);
}
