/*
 * Turns the mode value of a linked driver into the presence of a widget on a layered layout. Three
 * independent flags hold the state: wanted by the mode, suspended, and full-screen position. The
 * banner is on the layer only while it is wanted and not suspended, and each method that puts it
 * there first removes the old entry and then adds one with the current rectangle. The constructor
 * connects the driver before linking it and then evaluates the mode once itself.
 */
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cstdio>

namespace VirtualSoundCheckNotificationDetail
{
const QColor ORANGE(255, 90, 0);
constexpr int ALPHA = 210;
constexpr int ALL_CORNERS = 15;
constexpr int TEXT_ALIGNMENT = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr UBYTE READ_REPORT_PERIOD = 50;

// The notification text style: the widget library's scaled 16-point font
// in white.
sFontStyle NotificationStyle()
{
    // Static because the style keeps only the colour's address, which must outlive this call.
    static const QColor white(255, 255, 255);
    return sFontStyle{&cFontManager::Instance()->mScaledFont16, &white};
}
} // namespace VirtualSoundCheckNotificationDetail

cVirtualSoundCheckNotification::cVirtualSoundCheckNotification(const cControlData &data, cLayeredWidgetLayout *layout,
                                                               QWidget *parent)
    : cColouredWidget(parent, VirtualSoundCheckNotificationDetail::ORANGE), cControlData(data), mLayout(layout)
{
    using namespace VirtualSoundCheckNotificationDetail;
    SetRoundedCornerFlags(ALL_CORNERS);
    SetCornerRadius(int(8 * cScreenScaling::GetScalingFactor()), 0);
    SetAlpha(ALPHA);

    mText = new cTextDisplay(tr("Virtual SoundCheck Active"), NotificationStyle(), this);
    mText->setFixedSize(300, 35);
    mText->SetAlignment(Qt::Alignment(TEXT_ALIGNMENT));

    mNormalRect = cQVTScreenScaling::GetScaledGeometry(362, 605, 300, 35);
    mFullScreenRect = cQVTScreenScaling::GetScaledGeometry(565, 2, 300, 35);
    setGeometry(mNormalRect);
    hide();
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), "Virtual SoundCheck Notification");
    mDriver = new cQtSignalSlotSwitchDriver(name, READ_REPORT_PERIOD, true);
    connect(mDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckNotification::ModeChanged);

    SetMouseReportingEnabled(true);
    connect(this, &cColouredWidget::Pressed, this, &cVirtualSoundCheckNotification::PressedSlot);

    CreateAssignments();
    // Evaluated once by hand, so the banner agrees with the driver's present value even if no
    // change is signalled.
    ModeChanged();
}

cVirtualSoundCheckNotification::~cVirtualSoundCheckNotification()
{
    // The layout refers to the banner by pointer, so the entry has to go before the widget does.
    // The text display is a child widget and is deleted by Qt.
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
    delete mDriver;
}

void cVirtualSoundCheckNotification::CreateAssignments()
{
    if (mDriver == nullptr)
        return;
    std::string prefix;
    {
        // The discovery object is replaced under the dispatch lock.
        cSyscallPollLocker lock;
        // The prefix is copied into a string so that it stays valid after the lock is released.
        // Without a rack it remains empty and the link uses the bare object name.
        if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
            prefix = rack->GetNamePrefix();
    }
    char source[64];
    // Cuts the name at 63 characters rather than writing past the buffer.
    snprintf(source, sizeof source, "%s%s", prefix.c_str(), ChannelMapperProtocol::OBJECT_NAME);
    mDriver->Link(source, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, false, true, true);
}

QRect cVirtualSoundCheckNotification::CurrentRect() const
{
    return mFullScreenPosition ? mFullScreenRect : mNormalRect;
}

void cVirtualSoundCheckNotification::AddToLayer()
{
    if (mLayout == nullptr)
        return;
    sLayeredWidgetDetail detail;
    detail.mWidget = this;
    // The rectangle is fixed at this moment, so a later change of position takes effect only when
    // the banner is added again.
    detail.mRect = CurrentRect();
    detail.mLayer = UI_LAYER_NOTIFICATION;
    detail.mBlocking = false;
    mLayout->AddToLayer(detail);
}

void cVirtualSoundCheckNotification::ModeChanged()
{
    if (mDriver != nullptr && mDriver->GetIntegerValue() == MODE_ON)
        Show();
    else
        Hide();
}

void cVirtualSoundCheckNotification::Show()
{
    // Taken off first, so that the layer holds one entry of the banner.
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
    // Recorded even while suspended, so that Resume can add a banner whose mode came on in the
    // meantime.
    mShown = true;
    if (!mSuspended)
        AddToLayer();
}

void cVirtualSoundCheckNotification::Hide()
{
    // The suspension is left alone: if the mode ends during it, Resume finds nothing to show.
    mShown = false;
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
}

void cVirtualSoundCheckNotification::Suspend()
{
    // mShown stays as it is, because Resume needs it to decide whether the banner returns.
    mSuspended = true;
    if (mShown && mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
}

void cVirtualSoundCheckNotification::Resume()
{
    mSuspended = false;
    if (mShown)
    {
        // Also covers a Resume without a Suspend before it, which would otherwise add a second
        // entry.
        if (mLayout != nullptr)
            mLayout->RemoveFromLayer(this);
        AddToLayer();
    }
}

void cVirtualSoundCheckNotification::SetFullScreenPosition(bool fullScreen)
{
    // Kept even when the banner is not shown; the next Show then uses the new rectangle.
    mFullScreenPosition = fullScreen;
    if (!mShown)
        return;
    if (mLayout != nullptr)
        mLayout->RemoveFromLayer(this);
    if (!mSuspended)
        AddToLayer();
}

void cVirtualSoundCheckNotification::PressedSlot(QPoint)
{
    // The page is opened through the processing screen's dialog, whichever screen was touched.
    // Without that dialog, or if it is no screen state host, the touch does nothing.
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(TOUCHSCREEN_PROCESSING));
    if (host == nullptr)
        return;
    switch (GetTouchScreenType())
    {
    case TOUCHSCREEN_SETTINGS:
    case TOUCHSCREEN_UNIFIED:
        // The TFT state is switched before the page is chosen, and only when it differs.
        if (host->GetTFTState() != TFT_STATE_IO)
            host->SetTFTState(TFT_STATE_IO);
        host->SetScreenState(SCREEN_STATE_VIRTUAL_SOUND_CHECK);
        break;
    case TOUCHSCREEN_PROCESSING:
        host->SetSettingsScreenState(TFT_STATE_IO, SCREEN_STATE_VIRTUAL_SOUND_CHECK);
        break;
    default:
        break;
    }
}
