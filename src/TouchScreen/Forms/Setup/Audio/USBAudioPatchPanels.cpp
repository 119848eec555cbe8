// The USB audio page's Play and Rec panels: the channels USB playback
// feeds and the channels that feed the recording, as strips that follow
// the patching, the record meters of those feeds, and the Assign buttons
// that open the I/O screen's USB patching.
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/USBAudioPageProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerFormUi.h"

namespace USBAudioPatchPanelsDetail
{
// The record inputs as receive points of the rack's main Zorvane link.
constexpr UWORD RECORD_LEFT_POINT = 304;
constexpr UWORD RECORD_RIGHT_POINT = 305;
constexpr unsigned char TITLE_HEIGHT = 24;
constexpr int STRIP_FIRST_SIZE = 50;
constexpr short METER_MINIMUM = -12288; // -48 dB in 1/256 dB
constexpr short METER_MAXIMUM = 0;
constexpr short METER_LAST_VALUE = 4608;
constexpr SWORD METER_ATTACK = 0x7FFF;
constexpr SWORD METER_DECAY = -384;

struct sStripPlace
{
    bool mRecord; // else playback
    int mIndex;   // 0 left, 1 right
};
// Indexed by eStrip, so the rows must keep the enum's order: STRIP_RECORD_LEFT is 2 and finds
// {true, 0}, record and left.
const sStripPlace STRIP_PLACES[cUSBAudioManagerForm::NUMBER_OF_STRIPS] = {
    {false, 0}, {false, 1}, {true, 0}, {true, 1}};

// The directions are the mixer's: what USB plays comes in through input sockets, and what is
// recorded goes out through output sockets. Null when there is no proxy manager. Callers take
// entry 0 as left and entry 1 as right.
cSocketProxyList *UsbProxies(bool record)
{
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (proxies == nullptr)
        return nullptr;
    return record ? proxies->GetOutputSockets(cSocket::LOC_SURFACE_USB)
                  : proxies->GetInputSockets(cSocket::LOC_SURFACE_USB);
}

// The channel a USB connector feeds (playback) or is fed from (record),
// through the socket that carries it under the current link; none without.
cChannel *ChannelOf(bool record, int index)
{
    const cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const cSocketManager *sockets = holder->GetSocketManager();
    const cSocketProxyManager *proxies = holder->GetSocketProxyManager();
    if (sockets == nullptr || proxies == nullptr)
        return nullptr;
    const QList<cSocket *> usb = record ? sockets->GetOutputSockets(cSocket::LOC_SURFACE_USB)
                                        : sockets->GetInputSockets(cSocket::LOC_SURFACE_USB);
    // With fewer USB sockets than the index asks for, the answer is no channel rather than a read
    // past the list.
    if (index >= usb.size())
        return nullptr;
    // Goes from the USB socket to its proxy, on to the real socket behind it and then to that
    // socket's channel. Where a link is missing the result is null, and the strip is built without
    // a channel.
    const cSocketProxy *proxy = proxies->GetProxyForSocket(usb.at(index));
    const cSocket *real = proxy != nullptr ? proxy->GetRealSocket() : nullptr;
    return real != nullptr ? real->GetChannel() : nullptr;
}

// The meter of what feeds `point`; none for a feed of no channel strip, a
// channel's direct output or a channel the model lacks.
sMeterPoint FeedMeter(const cAudioReceivePoint *point)
{
    // A null point is allowed, as the setup passes one on when a receive point was not found; it
    // ends as no meter.
    const cAudioSendPoint *send = point != nullptr ? point->GetSendPoint() : nullptr;
    if (send == nullptr || send->GetChannelStripKey().mChannelStripType == 0 ||
        send->GetSourceType() == SOURCE_INPUT_DIRECT_OUT)
        return NO_METER_POINT;
    const cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    const cChannel *channel = channels != nullptr ? channels->GetChannel(send->GetChannelStripKey()) : nullptr;
    if (channel == nullptr)
        return NO_METER_POINT;
    const sMeterPoint main = channel->GetMainMeterPoint();
    // When the feed is the right side of a stereo channel, the right side's point is taken, so the
    // two sides patched to the two record inputs each drive their own meter.
    return send->IsStereoRightHandSide() ? main.GetRHSMeterPoint() : main;
}
} // namespace USBAudioPatchPanelsDetail

// The local is a reference to the static pointer, so the new style is stored there and later calls
// find it. There is no lock, so calls must stay on the GUI thread.
const sChannelStripWidgetStyle &cUSBAudioManagerForm::StripStyle()
{
    using namespace USBAudioPatchPanelsDetail;
    sChannelStripWidgetStyle *&style = cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle;
    if (style == nullptr)
    {
        style = new sChannelStripWidgetStyle(cChannelStripWidgetStyles::DefaultStyle());
        // The scaling factor is read only at this first use, and the product is cut to a whole
        // number: 50 at a factor of 1.25 gives 62. A factor that changes later does not reach this
        // style.
        style->mMinimumWidth = int(STRIP_FIRST_SIZE * cScreenScaling::GetScalingFactor());
    }
    return *style;
}

void cUSBAudioManagerForm::SetupPlaybackDestinationPanel()
{
    using namespace USBAudioPatchPanelsDetail;
    mUi->mPlaybackDestinationPanel->SetTitle(tr("Play"), TITLE_HEIGHT);
    // With fewer than two proxies neither side is connected. The strips are still built below, and
    // then follow only a change of the mixer configuration.
    if (cSocketProxyList *proxies = UsbProxies(false); proxies != nullptr && proxies->Count() >= 2)
    {
        connect(proxies->At(0), &cSocketProxy::SocketAudioChanged, this,
                &cUSBAudioManagerForm::PlaybackLeftSocketAssignmentChanged);
        connect(proxies->At(1), &cSocketProxy::SocketAudioChanged, this,
                &cUSBAudioManagerForm::PlaybackRightSocketAssignmentChanged);
    }
    // The signals tell only of changes, so the slots are called directly to make the first strips.
    PlaybackLeftSocketAssignmentChanged();
    PlaybackRightSocketAssignmentChanged();
    connect(mUi->mPlaybackSocketAssignButton, &cSwitchWidget::Released, this,
            &cUSBAudioManagerForm::PlaybackAssignPressed);
    mUi->mPlaybackSocketAssignButton->setVisible(GetTouchScreenType() != TOUCHSCREEN_EXTERNAL);
}

// The order matters: the meter drivers are made first, because LinkRecordMeter, reached through
// the two send point slots, uses them without a check. The first links and strips are then set by
// calling the slots directly.
void cUSBAudioManagerForm::SetupRecordSourcePanel()
{
    using namespace USBAudioPatchPanelsDetail;
    const int type = GetTouchScreenType();
    // Each row holds the address of a driver member, so the loop can store the new driver where
    // the send point slots look for it.
    const struct
    {
        cMeterWidget *mMeter;
        const char *mName;
        const char *mObjectName;
        cMeterWidgetDriverWrapper **mDriver;
    } meters[] = {{mUi->mRecordSourceLeftMeter, USBAudioPageProtocol::LEFT_METER_NAME, "mRecordSourceLeftMeter",
                   &mLeftMeterDriver},
                  {mUi->mRecordSourceRightMeter, USBAudioPageProtocol::RIGHT_METER_NAME, "mRecordSourceRightMeter",
                   &mRightMeterDriver}};
    for (const auto &meter : meters)
    {
        meter.mMeter->Init(METER_MINIMUM, METER_MAXIMUM, cMeterWidget::DEFAULT_METER, nullptr, METER_LAST_VALUE);
        *meter.mDriver = new cMeterWidgetDriverWrapper(meter.mMeter, ApplyPrefix(type, meter.mName).mName,
                                                       METER_ATTACK, METER_DECAY, false, 0);
        meter.mMeter->setObjectName(QLatin1String(meter.mObjectName));
    }
    cAudioSendReceivePointManager *points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    cAudioReceivePoint *left = points != nullptr ? points->GetReceivePoint(TARGET_ZORVANE_OUTPUT, RECORD_LEFT_POINT)
                                                 : nullptr;
    cAudioReceivePoint *right =
        points != nullptr ? points->GetReceivePoint(TARGET_ZORVANE_OUTPUT, RECORD_RIGHT_POINT) : nullptr;
    // Without a receive point there is nothing to connect to, but the slot still runs with null,
    // so the meter is unlinked.
    if (left != nullptr)
        connect(left, &cAudioReceivePoint::SendPointHasChanged, this, &cUSBAudioManagerForm::LeftSendPointHasChanged);
    LeftSendPointHasChanged(left);
    if (right != nullptr)
        connect(right, &cAudioReceivePoint::SendPointHasChanged, this,
                &cUSBAudioManagerForm::RightSendPointHasChanged);
    RightSendPointHasChanged(right);

    mUi->mRecordSourcePanel->SetTitle(tr("Rec"), TITLE_HEIGHT);
    if (cSocketProxyList *proxies = UsbProxies(true); proxies != nullptr && proxies->Count() >= 2)
    {
        connect(proxies->At(0), &cSocketProxy::SocketAudioChanged, this,
                &cUSBAudioManagerForm::RecordLeftSocketAssignmentChanged);
        connect(proxies->At(1), &cSocketProxy::SocketAudioChanged, this,
                &cUSBAudioManagerForm::RecordRightSocketAssignmentChanged);
    }
    RecordLeftSocketAssignmentChanged();
    RecordRightSocketAssignmentChanged();
    connect(mUi->mRecordSocketAssignButton, &cSwitchWidget::Released, this,
            &cUSBAudioManagerForm::RecordAssignPressed);
    mUi->mRecordSocketAssignButton->setVisible(type != TOUCHSCREEN_EXTERNAL);
}

void cUSBAudioManagerForm::ConnectMixerConfiguration()
{
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cUSBAudioManagerForm::MixerConfigurationChanged);
}

// Puts a new strip in the place of the old one, since a strip is given its channel when it is
// made. It serves the first build too, when the entry in mStrips is still null.
void cUSBAudioManagerForm::ReplaceStrip(eStrip strip)
{
    using namespace USBAudioPatchPanelsDetail;
    using U = Ui_cUSBAudioManagerForm;
    const sStripPlace &place = STRIP_PLACES[strip];
    cChannelStripWidget *&shown = mStrips[size_t(strip)];
    // A strip holds no net objects: the old one may go later.
    if (shown != nullptr)
    {
        // Deletion waits until control is back in the event loop. Without the hide, the old strip
        // would stay visible at the same place until then.
        shown->hide();
        shown->deleteLater();
    }
    cStyledPanel *panel = place.mRecord ? mUi->mRecordSourcePanel : mUi->mPlaybackDestinationPanel;
    shown = new cChannelStripWidget(ChannelOf(place.mRecord, place.mIndex), StripStyle(), panel, false, true);
    // STRIP_RECORD_LEFT gives "RecordLeftStrip". Until the old strip is deleted, two children of
    // the panel bear the same name, so a lookup by name may find the old one; mStrips holds the
    // current one.
    shown->setObjectName(QStringLiteral("%1%2Strip")
                             .arg(place.mRecord ? QLatin1String("Record") : QLatin1String("Playback"))
                             .arg(place.mIndex == 0 ? QLatin1String("Left") : QLatin1String("Right")));
    shown->setGeometry(cQVTScreenScaling::GetScaledGeometry(place.mIndex == 0 ? U::STRIP_LEFT_X : U::STRIP_RIGHT_X,
                                                            U::STRIP_Y, U::STRIP_WIDTH, U::STRIP_HEIGHT));
    // A child added to a parent that is already visible stays hidden until it is shown.
    shown->show();
}

// The socket slots take no argument, so each of the four strips has its own slot that names it.
void cUSBAudioManagerForm::PlaybackLeftSocketAssignmentChanged()
{
    ReplaceStrip(STRIP_PLAYBACK_LEFT);
}

void cUSBAudioManagerForm::PlaybackRightSocketAssignmentChanged()
{
    ReplaceStrip(STRIP_PLAYBACK_RIGHT);
}

void cUSBAudioManagerForm::RecordLeftSocketAssignmentChanged()
{
    ReplaceStrip(STRIP_RECORD_LEFT);
}

void cUSBAudioManagerForm::RecordRightSocketAssignmentChanged()
{
    ReplaceStrip(STRIP_RECORD_RIGHT);
}

// Every strip looks its channel up again, as the one it was built with may no longer be the one
// patched.
void cUSBAudioManagerForm::MixerConfigurationChanged()
{
    for (int strip = 0; strip < NUMBER_OF_STRIPS; ++strip)
        ReplaceStrip(eStrip(strip));
}

// Points one record meter at whatever feeds its input now. The driver is unlinked first, so it
// does not stay on the old feed when the new one has no meter.
void cUSBAudioManagerForm::LinkRecordMeter(cMeterWidgetDriverWrapper *driver, QWidget *meter,
                                           const cAudioReceivePoint *point)
{
    using namespace USBAudioPatchPanelsDetail;
    driver->Unlink();
    const UWORD parameter = cMeteringUtility::GetParamPoint(FeedMeter(point));
    // A parameter of 0 is taken as no meter: the widget is hidden and the driver stays unlinked
    // until the feed changes again.
    if (parameter == 0)
    {
        meter->hide();
        return;
    }
    driver->Link(cGUIMeteringUtility::METERING_REPEATER_NAME, parameter, 0);
    meter->show();
}

void cUSBAudioManagerForm::LeftSendPointHasChanged(cAudioReceivePoint *point)
{
    LinkRecordMeter(mLeftMeterDriver, mUi->mRecordSourceLeftMeter, point);
}

void cUSBAudioManagerForm::RightSendPointHasChanged(cAudioReceivePoint *point)
{
    LinkRecordMeter(mRightMeterDriver, mUi->mRecordSourceRightMeter, point);
}

void cUSBAudioManagerForm::GoToIOScreen(int screenState)
{
    // The dialog of the page's holder, else the application's for the
    // page's screen.
    QWidget *dialog = GetUserInterfaceDialog();
    if (dialog == nullptr)
        dialog = GetUserInterfaceDialogForType(GetTouchScreenType());
    // A dynamic_cast of null gives null, so the one check below covers both no dialog at all and a
    // dialog that is no screen host. The page then stays as it is.
    auto *host = dynamic_cast<cScreenStateHost *>(dialog);
    if (host == nullptr)
    {
        ERR_TRACE("No screen to show the USB patching");
        return;
    }
    // The host is switched to I/O first; the screen state then picks USB playback or USB record,
    // as the Assign button asked.
    host->SetTFTState(TFT_SWITCH_IO);
    host->SetScreenState(screenState);
}

void cUSBAudioManagerForm::PlaybackAssignPressed()
{
    GoToIOScreen(SCREEN_STATE_IO_USB_PLAYBACK);
}

void cUSBAudioManagerForm::RecordAssignPressed()
{
    GoToIOScreen(SCREEN_STATE_IO_USB_RECORD);
}
