/*
 * Finds the device channel behind a send point and turns its levels, name and battery into what
 * the widgets take. The functions keep no state of their own: FindChannel asks the device manager
 * afresh on each call, and the drawing functions work on the widget they are handed. The ranges
 * set by InitRFMeter and InitAudioMeter and the levels made by MeterLevel share one unit, 256
 * steps to a decibel, so RF_MIN stands for -90 dB and AUDIO_MIN for -50 dB.
 */
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include <algorithm>
#include <limits>

namespace ExternalDeviceChannelView
{
bool FindChannel(const cAudioSendPoint *point, cUIExternalDevice *&device, UBYTE &channel)
{
    device = nullptr;
    channel = NO_CHANNEL;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *devices = holder != nullptr ? holder->GetUIExternalDeviceManager() : nullptr;
    if (devices == nullptr)
        return false;
    const sAudioSource source = point != nullptr ? point->GetSource() : NO_AUDIO_SOURCE;
    // The search writes to locals, so a failed or partial result never reaches the caller's device
    // and channel.
    cUIExternalDevice *found = nullptr;
    UBYTE index = NO_CHANNEL;
    UBYTE foundChannel = NO_CHANNEL;
    if (!devices->FindExternalDevice(source, found, index, foundChannel) || found == nullptr ||
        index == NO_CHANNEL || foundChannel == NO_CHANNEL)
        return false;
    device = found;
    channel = foundChannel;
    return true;
}

short MeterLevel(SLONG decibels)
{
    // Widened before multiplying and then clamped: -200 dB gives -51200 and is held at -32768,
    // where a bare 16-bit cast would turn it into 14336, above AUDIO_MAX.
    const long long scaled = static_cast<long long>(decibels) * 256;
    return short(std::clamp<long long>(scaled, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

void InitRFMeter(cMeterWidget *meter, bool dimmed)
{
    meter->Init(RF_MIN, RF_MAX, dimmed ? cMeterWidget::SQUARE_GREY_METER : cMeterWidget::SQUARE_ORANGE_METER, nullptr,
                METER_SCALE_OFFSET);
    meter->SetConnected(true);
}

void InitAudioMeter(cMeterWidget *meter, bool dimmed)
{
    meter->Init(AUDIO_MIN, AUDIO_MAX,
                dimmed ? cMeterWidget::SQUARE_GREY_METER : cMeterWidget::DEFAULT_METER_BALLISTICS, nullptr,
                METER_SCALE_OFFSET);
    meter->SetConnected(true);
}

void ShowRFLevel(cMeterWidget *meter, SLONG decibels)
{
    const short level = MeterLevel(decibels);
    // One level serves as both values of the meter, which ShowAudioLevels fills with RMS and peak.
    meter->NewMeterValueLog(level, level);
}

void ShowAudioLevels(cMeterWidget *meter, SLONG rms, SLONG peak)
{
    meter->NewMeterValueLog(MeterLevel(rms), MeterLevel(peak));
}

const sFontStyle &Font(const sFontStyle cTouchScreenFontManager::*style)
{
    return cTouchScreenFontManager::StyleOf(style);
}

QString ChannelTitle(UBYTE channel, const QString &name)
{
    // The name goes in last, so a "%1" inside it stays as it is. Channel 0 is titled Rx1.
    return QStringLiteral("Rx%1:%2").arg(int(channel) + 1).arg(name);
}

void UpdateBattery(cExternalDeviceBatteryForm *battery, const cUIExternalDevice *device, UBYTE channel)
{
    if (device == nullptr || !device->Connected())
    {
        battery->hide();
        return;
    }
    const DevCategory_t category = device->DeviceCategory();
    const UBYTE power = (category == 3 || category == 4) ? device->PowerSource(channel)
                                                         : cExternalDeviceBatteryForm::POWER_SOURCE_BATTERY;
    battery->Update(true, true, power, device->BatteryType(channel), device->BatteryBars(channel),
                    device->BatteryMins(channel));
}
} // namespace ExternalDeviceChannelView
