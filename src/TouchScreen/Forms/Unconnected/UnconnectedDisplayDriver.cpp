/*
 * Swaps full-screen pages over a background image. Every public show method takes the same path:
 * DropPage deletes the old holder, the new form is constructed, and Show puts it in a holder,
 * makes that a child and shows it. The form is built between the two calls, so for that moment
 * there is no current page. The screen and failure getters report what the last show operations
 * left behind.
 */
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/ConnectingToVodAzuvForm.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <cmath>

namespace UnconnectedDisplayDriverDetail
{
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
} // namespace UnconnectedDisplayDriverDetail

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(const cControlData &controlData, QWidget *parent)
    : cImageWidget(parent), cControlData(controlData)
{
    using namespace UnconnectedDisplayDriverDetail;
    setObjectName(QStringLiteral("UnconnectedDisplayDriver"));
    const double factor = cScreenScaling::GetScalingFactor();
    // The widget's own size is cut toward zero; the holders' are rounded.
    setFixedSize(int(SCREEN_WIDTH * factor), int(SCREEN_HEIGHT * factor));
    SetImage(QImage(BACKGROUND_IMAGE), STRETCHED);
    // Tells Qt not to clear the background before painting, which relies on the stretched image
    // covering the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cFormBase *cUnconnectedDisplayDriver::GetFormBase() const
{
    return mHolder != nullptr ? mHolder->GetForm() : nullptr;
}

void cUnconnectedDisplayDriver::DropPage()
{
    // Shown or not, the old page goes at once, before the next is built:
    // two failure pages name their network-connection counters alike.
    delete mHolder;
    // Cleared before the next form is constructed, so GetFormBase returns null in between and not
    // a pointer to the deleted holder's form.
    mHolder = nullptr;
}

void cUnconnectedDisplayDriver::Show(eScreen screen, cFormBase *page, const QString &holderName)
{
    using namespace UnconnectedDisplayDriverDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    // At a factor of 0.7 this gives 717 by 538, where the cut in the constructor gives 716 by 537.
    const QSize size(int(std::lround(SCREEN_WIDTH * factor)), int(std::lround(SCREEN_HEIGHT * factor)));
    mHolder = new cFormHolder(*this, page, size);
    mHolder->setObjectName(holderName);
    // Changing the parent hides a widget, so show has to come after this.
    mHolder->setParent(this);
    mHolder->AboutToShowForm();
    mHolder->show();
    // Set last: while the new page is being built and shown, GetScreen still names the page before
    // it.
    mScreen = screen;
}

void cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen()
{
    DropPage();
    Show(SCREEN_CONNECTING_TO_SURFACE, new cConnectingToSurfaceForm(this),
         QStringLiteral("ConnectingToSurfaceFormHolder"));
}

void cUnconnectedDisplayDriver::ShowCancelConnectionScreen()
{
    DropPage();
    Show(SCREEN_CANCEL_CONNECTION, new cCancelConnectionForm(this), QStringLiteral("CancelConnectionFormHolder"));
}

void cUnconnectedDisplayDriver::ShowConnectingToVodAzuvScreen()
{
    DropPage();
    Show(SCREEN_CONNECTING_TO_VODAZUV, new cConnectingToVodAzuvForm(this),
         QStringLiteral("ConnectingToVodAzuvFormHolder"));
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(int subType)
{
    DropPage();
    // Kept as passed in, even when the form replaces an out-of-range value by 0 in its own copy.
    // It also outlasts the page, so it has to be read together with GetScreen.
    mFailedSubType = subType;
    Show(SCREEN_CONNECTION_FAILED, new cUnconnectedRootForm(subType, *this, this),
         QStringLiteral("UnconnectedRootForm"));
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost)
{
    DropPage();
    Show(SCREEN_LOST_COMMS, new cLostCommsForm(surfaceReported, surfaceLost, rackLost, *this, this),
         QStringLiteral("LostCommsFormHolder"));
}
