// What the preamp panel of a Shure receiver channel and its detailed popup
// show alike: the device channel that feeds a send point, the meters'
// ranges and looks, levels turned into meter values, the channel's title
// and its battery. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"

#include <QObject>
#include <QString>

class cAudioSendPoint;
class cExternalDeviceBatteryForm;
class cMeterWidget;
class cTouchScreenFontManager;
struct sFontStyle;

namespace ExternalDeviceChannelView
{
constexpr UBYTE NO_CHANNEL = 255;
// The meters' ranges in 1/256 dB and their scale offset.
constexpr short RF_MIN = -23040;
constexpr short RF_MAX = -17920;
constexpr short AUDIO_MIN = -12800;
constexpr short AUDIO_MAX = 0;
constexpr short METER_SCALE_OFFSET = 4608;

// The held Shure device channel whose audio source is the point's (kind 20
// without a point); false, with no device and NO_CHANNEL, when none.
bool FindChannel(const cAudioSendPoint *point, cUIExternalDevice *&device, UBYTE &channel);
// A whole-decibel level in 1/256 dB, saturated to 16 bits: a level far
// below the range must never wrap round to a full meter.
short MeterLevel(SLONG decibels);
void InitRFMeter(cMeterWidget *meter, bool dimmed);
void InitAudioMeter(cMeterWidget *meter, bool dimmed);
void ShowRFLevel(cMeterWidget *meter, SLONG decibels);
void ShowAudioLevels(cMeterWidget *meter, SLONG rms, SLONG peak);
// The touch screen's font of that style; a default one before the font
// manager exists.
const sFontStyle &Font(const sFontStyle cTouchScreenFontManager::*style);
// "Rx<channel from 1>:<name>".
QString ChannelTitle(UBYTE channel, const QString &name);
// Hidden without a device or while it is offline; categories 3 and 4
// report their power source, every other runs on battery.
void UpdateBattery(cExternalDeviceBatteryForm *battery, const cUIExternalDevice *device, UBYTE channel);
// Moves the view's subscription from `followed` to the device channel that
// feeds the point: true with that device subscribed and `channel` set;
// false, with nothing changed, when none feeds it.
template <class tView>
bool FollowChannel(tView *view, cUIExternalDevice *followed, const cAudioSendPoint *point, UBYTE &channel)
{
    cUIExternalDevice *device = nullptr;
    UBYTE found = NO_CHANNEL;
    if (!FindChannel(point, device, found))
        return false;
    if (followed != nullptr)
    {
        view->Subscribe(false, followed);
        channel = NO_CHANNEL;
    }
    view->Subscribe(true, device);
    channel = found;
    return true;
}
// Connects the channel signals both forms follow to the view's slots of
// the same names; the battery's four go to its UpdateBattery.
template <class tView> void ConnectChannelSignals(cUIExternalDevice *device, tView *view)
{
    using D = cUIExternalDevice;
    QObject::connect(device, &D::ConnectedChanged, view, &tView::ConnectedChanged);
    QObject::connect(device, &D::ChannelValidityChanged, view, &tView::ChannelValidityChanged);
    QObject::connect(device, &D::ChannelNameChanged, view, &tView::ChannelNameChanged);
    // Bars, type, minutes and power source all redraw the view's battery.
    const auto battery = [view](UBYTE channel) { view->UpdateBattery(channel); };
    QObject::connect(device, &D::BatteryBarsChanged, view, [battery](UBYTE channel, UBYTE) { battery(channel); });
    QObject::connect(device, &D::BatteryTypeChanged, view, [battery](UBYTE channel, UBYTE) { battery(channel); });
    QObject::connect(device, &D::BatteryMinsChanged, view, [battery](UBYTE channel, UWORD) { battery(channel); });
    QObject::connect(device, &D::PowerSourceChanged, view, [battery](UBYTE channel, UBYTE) { battery(channel); });
    QObject::connect(device, &D::RFLevelChanged, view, &tView::RFLevelChanged);
    QObject::connect(device, &D::RMSAudioLevelChanged, view, &tView::RMSAudioLevelChanged);
    QObject::connect(device, &D::PeakAudioLevelChanged, view, &tView::PeakAudioLevelChanged);
    QObject::connect(device, &D::MuteChanged, view, &tView::MuteChanged);
    QObject::connect(device, &D::ClipChanged, view, &tView::ClipChanged);
}

// Connects the view to the device and makes it the one `followed`, or
// disconnects it (no longer followed); true when it connected, so that a
// view may add signals of its own.
template <class tView>
bool Subscribe(tView *view, bool subscribe, cUIExternalDevice *device, cUIExternalDevice *&followed)
{
    if (device == nullptr)
        return false;
    if (!subscribe)
    {
        QObject::disconnect(device, nullptr, view, nullptr);
        if (followed == device)
            followed = nullptr;
        return false;
    }
    followed = device;
    ConnectChannelSignals(device, view);
    return true;
}
} // namespace ExternalDeviceChannelView
