/*
 * Shows two lines of text and one button, and turns the first press of that button into a cancel
 * request on the surface discovery object. The press arrives through the Pressed signal in
 * CancelPressed, which latches mCancelRequested, takes the poll lock, looks the object up and asks
 * it to cancel. Nothing here clears the latch, so later presses return at once.
 */
#include "TouchScreen/Forms/Unconnected/CancelConnectionForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace CancelConnectionFormDetail
{
constexpr int BUTTON_WIDTH = 200;
constexpr int BUTTON_HEIGHT = 30;
constexpr int BUTTON_TOP = 590;
constexpr int SCREEN_WIDTH = 1024;
} // namespace CancelConnectionFormDetail

cCancelConnectionForm::cCancelConnectionForm(QWidget *parent) : cSplashScreenBase(parent)
{
    using namespace CancelConnectionFormDetail;
    setObjectName(QStringLiteral("CancelConnectionForm"));
    SetLine1Text(tr("Connecting to VodAzuv"));
    // The UTF-8 temporary lives until the end of this statement, so the pointer stays valid while
    // tr looks the text up.
    SetLine2Text(tr(PLEASE_WAIT_TEXT.toUtf8().constData()));
    mCancelButton = new cSwitchWidget(GetImageWidget());
    mCancelButton->setObjectName(QStringLiteral("CancelConnectionButton"));
    // Centred on the unscaled screen width: (1024 - 200) / 2 puts the left edge at 412 before
    // scaling.
    mCancelButton->setGeometry(cQVTScreenScaling::GetScaledGeometry((SCREEN_WIDTH - BUTTON_WIDTH) / 2, BUTTON_TOP,
                                                                    BUTTON_WIDTH, BUTTON_HEIGHT));
    // The program makes its fonts before its screens; a shell made without
    // them shows the button bare rather than stop.
    if (cProjectFontManager::Exists())
    {
        SetSwitchStyleAndFonts(mCancelButton, MOMENTARY_DEFAULT);
        mCancelButton->SetLabelText(tr("Cancel Connection", "Button label"));
    }
    connect(mCancelButton, &cSwitchWidget::Pressed, this, &cCancelConnectionForm::CancelPressed);
}

void cCancelConnectionForm::CancelPressed()
{
    if (mCancelRequested)
        return;
    mCancelRequested = true;
    // Held to the end of the slot, so the lookup and the request run under one lock.
    cSyscallPollLocker lock;
    cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (surface == nullptr)
    {
        ERR_TRACE("No surface to cancel the connection of");
        return;
    }
    surface->RequestCanceledConnection();
}
