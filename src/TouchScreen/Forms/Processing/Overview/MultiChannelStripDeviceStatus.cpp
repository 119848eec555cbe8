/*
 * Matches the audio sources of a strip's channel against two device managers and mirrors the state
 * of the one device channel or receiver that feeds it. RefreshExternalDevices makes the full
 * choice, while the two audio-source slots react to single patch changes and fall back on it when
 * the followed source moves away. Subscribing disconnects the previous device, connects the new
 * one's signals and then reads its current values, because signals report only later changes. Both
 * families write the same display fields, so one must be released before the other is subscribed.
 * Property values change through Set, which notifies only on a real difference and, where asked,
 * works out the battery images again.
 */
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include <algorithm>

namespace MultiChannelStripDeviceStatusDetail
{
constexpr int NUMBER_OF_BARS = 5;
// The mPowerSource value for which the bars are shown. NONE is treated the same way, and other
// values select the external-power image.
constexpr UBYTE BATTERY_POWERED = 1;

// Looked up on each call and not cached; callers test the result for null.
cUIExternalDeviceManager *Devices()
{
    return cUIManagerHolder::Instance()->GetUIExternalDeviceManager();
}

cUISennheiserMediaControlManager *Receivers()
{
    return cUIManagerHolder::Instance()->GetHeld<cUISennheiserMediaControlManager>(
        cUIManagerHolder::HELD_UI_SENNHEISER_MEDIA_CONTROL_MANAGER);
}

// The channel's own source, then its pair's; none without an input send point.
int SourcesOf(cChannel *channel, sAudioSource sources[2])
{
    // With a count of 0 the array is left unfilled, so callers must read only the first count
    // entries.
    if (channel == nullptr || channel->GetInputSource() == nullptr)
        return 0;
    int count = 0;
    sources[count++] = channel->GetInputSource()->GetSource();
    // The pair counts only while the channel is stereo. A stereo channel whose pair has no input
    // send point gives 1, not 2.
    const cChannel *paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    if (paired != nullptr && paired->GetInputSource() != nullptr)
        sources[count++] = paired->GetInputSource()->GetSource();
    return count;
}
} // namespace MultiChannelStripDeviceStatusDetail

cMultiChannelStripDeviceStatus::cMultiChannelStripDeviceStatus(QObject *parent) : QObject(parent)
{
    using namespace MultiChannelStripDeviceStatusDetail;
    // The connections to the managers are made only here, so a manager that is null at this moment
    // is not followed later. They are separate from the device connections, which come and go with
    // each subscription.
    if (cUIExternalDeviceManager *devices = Devices())
        connect(devices, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &cMultiChannelStripDeviceStatus::ExternalDeviceAudioSourceChanged);
    if (cUISennheiserMediaControlManager *receivers = Receivers())
        connect(receivers, &cUISennheiserMediaControlManager::AudioSourceChangedSignal, this,
                &cMultiChannelStripDeviceStatus::ReceiverAudioSourceChanged);
}

void cMultiChannelStripDeviceStatus::SetChannel(cChannel *channel)
{
    // Only stores the channel; the followed device stays as it was until RefreshExternalDevices
    // runs. The pointer is a QPointer, so a deleted channel reads as null and matches no source.
    mFedChannel = channel;
}

float cMultiChannelStripDeviceStatus::RFLevelFromDb(SWORD level)
{
    // A 20 dB window scaled to 0 to 1: -80 gives (-80 + 90) / 20 = 0.5, and levels outside -90 to
    // -70 are clamped to the ends.
    return std::clamp((float(level) + 90.0F) / 20.0F, 0.0F, 1.0F);
}

float cMultiChannelStripDeviceStatus::RFLevelFromPercent(SWORD percent)
{
    return std::clamp(float(percent) * 0.01F, 0.0F, 1.0F);
}

// Rounds to the nearest bar, with halves going up: 9 gives 95 / 100 = 0, 10 gives 100 / 100 = 1,
// 50 gives 300 / 100 = 3. Up to 109 still gives 5; from 110 the sum reaches 6 and the result is
// BATTERY_BARS_INVALID. Negative input counts as 0.
int cMultiChannelStripDeviceStatus::BatteryBarsFromPercent(int percent)
{
    // In integers, so that no percentage loses a bar to rounding.
    const int bars = (MultiChannelStripDeviceStatusDetail::NUMBER_OF_BARS * std::max(percent, 0) + 50) / 100;
    return bars > MultiChannelStripDeviceStatusDetail::NUMBER_OF_BARS ? BATTERY_BARS_INVALID : bars;
}

bool cMultiChannelStripDeviceStatus::FeedsStrip(const sAudioSource &source) const
{
    sAudioSource sources[2];
    const int count = MultiChannelStripDeviceStatusDetail::SourcesOf(mFedChannel.data(), sources);
    // A muted source never counts as feeding the strip, even when the strip's own source is a
    // muted one too, since being muted does not tie the two together.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (int i = 0; i < count; ++i)
        if (sources[i].IsSameSource(source))
            return true;
    return false;
}

// Searches both families before touching a subscription, then releases the losing family first.
// Releasing can hide the block, so doing it after the new subscription would hide what that had
// just shown.
void cMultiChannelStripDeviceStatus::RefreshExternalDevices()
{
    using namespace MultiChannelStripDeviceStatusDetail;
    sAudioSource sources[2];
    const int count = SourcesOf(mFedChannel.data(), sources);
    cUIExternalDevice *device = nullptr;
    UBYTE deviceIndex = NONE;
    UBYTE deviceChannel = NONE;
    // The channel's own source is tried before its pair's, and the first hit ends the loop. A
    // failed search resets the pointer, so that both the loop condition and the choice below can
    // take non-null as found.
    if (cUIExternalDeviceManager *devices = Devices())
        for (int i = 0; i < count && device == nullptr; ++i)
            if (!devices->FindExternalDevice(sources[i], device, deviceIndex, deviceChannel))
                device = nullptr;
    cUISennheiserMediaControlDevice *receiver = nullptr;
    UBYTE receiverIndex = NONE;
    if (cUISennheiserMediaControlManager *receivers = Receivers())
        for (int i = 0; i < count && receiver == nullptr; ++i)
            if (!receivers->FindExternalDevice(sources[i], receiver, receiverIndex))
                receiver = nullptr;
    if (device != nullptr)
    {
        // The receiver is not held while the device wins, so its source
        // changes can hand it to whichever strip it feeds.
        SubscribeToSennheiserMediaControlDevice(nullptr, NONE, false);
        SubscribeToExternalDevice(device, deviceIndex, deviceChannel, true);
    }
    else if (receiver != nullptr)
    {
        SubscribeToExternalDevice(nullptr, NONE, NONE, false);
        SubscribeToSennheiserMediaControlDevice(receiver, receiverIndex, true);
    }
    else
    {
        SubscribeToExternalDevice(nullptr, NONE, NONE, false);
        SubscribeToSennheiserMediaControlDevice(nullptr, NONE, false);
    }
}

// Connecting needs mDevice set and no connection already in place, as a second call would make
// every handler run twice. SubscribeToExternalDevice keeps to this by disconnecting first.
void cMultiChannelStripDeviceStatus::ConnectExternalDevice(bool connectIt)
{
    if (!connectIt)
    {
        // Removes every connection from this device to this object, the lambdas included because
        // they have this object as context. The manager's connection has another sender and stays.
        if (mDevice)
            disconnect(mDevice, nullptr, this, nullptr);
        mDeviceConnected = false;
        return;
    }
    cUIExternalDevice *device = mDevice.data();
    // Compares with mDeviceChannel when the signal arrives, so that the device's other channels do
    // not alter this strip.
    const auto mine = [this](UBYTE channel) { return channel == mDeviceChannel; };
    connect(device, &cUIExternalDevice::ChannelValidityChanged, this, [this, mine](UBYTE channel, bool valid) {
        if (mine(channel))
            SetDisplay(valid && mDevice);
    });
    // The cast makes the value the same type as the field, which Set's template needs. The images
    // are worked out again because an invalid bar count hides the bars.
    connect(device, &cUIExternalDevice::BatteryBarsChanged, this, [this, mine](UBYTE channel, UBYTE bars) {
        if (mine(channel))
            Set(mBatteryBars, int(bars), &cMultiChannelStripDeviceStatus::externalDeviceBatteryBarsChanged, true);
    });
    connect(device, &cUIExternalDevice::RFLevelChanged, this, [this, mine](UBYTE channel, SWORD level) {
        if (mine(channel))
            Set(mRFLevel, RFLevelFromDb(level), &cMultiChannelStripDeviceStatus::externalDeviceRFLevelFloatChanged,
                false);
    });
    connect(device, &cUIExternalDevice::MuteChanged, this, [this, mine](UBYTE channel, UBYTE mute) {
        if (mine(channel))
            Set(mMute, mute != 0, &cMultiChannelStripDeviceStatus::externalDeviceMuteChanged, false);
    });
    connect(device, &cUIExternalDevice::ClipChanged, this, [this, mine](UBYTE channel, UBYTE clip) {
        if (mine(channel))
            Set(mPk, clip != 0, &cMultiChannelStripDeviceStatus::externalDevicePkChanged, false);
    });
    // The connection belongs to the device as a whole, so there is no channel test here.
    connect(device, &cUIExternalDevice::ConnectedChanged, this, [this](UBYTE, bool connected) {
        Set(mConnected, connected, &cMultiChannelStripDeviceStatus::externalDeviceConnectedChanged, true);
    });
    connect(device, &cUIExternalDevice::BatteryTypeChanged, this, [this, mine](UBYTE channel, UBYTE type) {
        if (mine(channel))
        {
            mBatteryType = type;
            CalculateBatteryImageStates();
        }
    });
    connect(device, &cUIExternalDevice::BatteryMinsChanged, this, [this, mine](UBYTE channel, UWORD minutes) {
        if (mine(channel))
        {
            mBatteryMinutes = minutes;
            CalculateBatteryImageStates();
        }
    });
    connect(device, &cUIExternalDevice::PowerSourceChanged, this, [this, mine](UBYTE channel, UBYTE source) {
        if (mine(channel))
        {
            mPowerSource = source;
            CalculateBatteryImageStates();
        }
    });
    mDeviceConnected = true;
}

// Works as ConnectExternalDevice does, with the same preconditions. There is no channel filter,
// since a receiver carries a single source.
void cMultiChannelStripDeviceStatus::ConnectReceiver(bool connectIt)
{
    if (!connectIt)
    {
        if (mReceiver)
            disconnect(mReceiver, nullptr, this, nullptr);
        mReceiverConnected = false;
        return;
    }
    cUISennheiserMediaControlDevice *receiver = mReceiver.data();
    connect(receiver, &cUISennheiserMediaControlDevice::BatteryPercentageChanged, this, [this](UBYTE percent) {
        Set(mBatteryBars, BatteryBarsFromPercent(percent), &cMultiChannelStripDeviceStatus::externalDeviceBatteryBarsChanged,
            true);
    });
    connect(receiver, &cUISennheiserMediaControlDevice::RFLevelChanged, this, [this](SWORD percent) {
        Set(mRFLevel, RFLevelFromPercent(percent), &cMultiChannelStripDeviceStatus::externalDeviceRFLevelFloatChanged,
            false);
    });
    connect(receiver, &cUISennheiserMediaControlDevice::MuteChangedSignal, this, [this](UBYTE mute) {
        Set(mMute, mute != 0, &cMultiChannelStripDeviceStatus::externalDeviceMuteChanged, false);
    });
    connect(receiver, &cUISennheiserMediaControlDevice::AudioSourceClipChanged, this, [this](UBYTE clip) {
        Set(mPk, clip != 0, &cMultiChannelStripDeviceStatus::externalDevicePkChanged, false);
    });
    connect(receiver, &cUISennheiserMediaControlDevice::ConnectedChanged, this, [this](UBYTE, bool connected) {
        Set(mConnected, connected, &cMultiChannelStripDeviceStatus::externalDeviceConnectedChanged, true);
    });
    // The new state is read from the receiver and not from the signal's argument. Validity decides
    // whether the block shows, as channel validity does for an external device.
    connect(receiver, &cUISennheiserMediaControlDevice::DeviceTypeValidChanged, this, [this](UBYTE) {
        if (!mReceiver || mReceiver->GetDeviceTypeValid() == mDeviceTypeValid)
            return;
        mDeviceTypeValid = mReceiver->GetDeviceTypeValid();
        SetDisplay(mDeviceTypeValid != 0);
    });
    mReceiverConnected = true;
}

// With display false the device is released or kept unconnected and the block hidden. With display
// true a change of any one of device, index or channel subscribes anew, so moving from channel 0
// to 1 of the same device reloads all values.
void cMultiChannelStripDeviceStatus::SubscribeToExternalDevice(cUIExternalDevice *device, UBYTE index, UBYTE channel,
                                                               bool display)
{
    // Letting go of a device already let go of keeps its channel index, so
    // that index takes no part: hiding again would take the block from the
    // receiver the strip follows instead.
    if (device == mDevice && index == mDeviceIndex && (display ? channel == mDeviceChannel : !mDeviceConnected))
        return;
    // Must come before mDevice is replaced, because disconnecting works on the device mDevice
    // still points to.
    if (mDeviceConnected)
        ConnectExternalDevice(false);
    mDevice = device;
    mDeviceIndex = index;
    if (!display)
    {
        SetDisplay(false);
        return;
    }
    mDeviceChannel = channel;
    if (device == nullptr)
    {
        SetDisplay(false);
        return;
    }
    // mDevice and mDeviceChannel are already set here, as the handlers need both.
    ConnectExternalDevice(true);
    SetDisplay(device->IsChannelValid(channel));
    // From here the values are loaded without working out the images each time, since the power
    // source is still that of the previous subscription. The call at the end does it once with the
    // full set.
    Set(mBatteryBars, int(device->BatteryBars(channel)), &cMultiChannelStripDeviceStatus::externalDeviceBatteryBarsChanged,
        false);
    Set(mRFLevel, RFLevelFromDb(device->RFLevel(channel)), &cMultiChannelStripDeviceStatus::externalDeviceRFLevelFloatChanged,
        false);
    Set(mMute, device->Mute(channel) != 0, &cMultiChannelStripDeviceStatus::externalDeviceMuteChanged, false);
    Set(mPk, device->Clip(channel) != 0, &cMultiChannelStripDeviceStatus::externalDevicePkChanged, false);
    Set(mConnected, device->Connected(), &cMultiChannelStripDeviceStatus::externalDeviceConnectedChanged, false);
    mBatteryType = device->BatteryType(channel);
    mBatteryMinutes = device->BatteryMins(channel);
    mPowerSource = device->PowerSource(channel);
    CalculateBatteryImageStates();
}

void cMultiChannelStripDeviceStatus::SubscribeToSennheiserMediaControlDevice(cUISennheiserMediaControlDevice *receiver,
                                                                             UBYTE index, bool display)
{
    // Releasing when no receiver is held ends here, before SetDisplay(false).
    // RefreshExternalDevices relies on this: refreshing a strip that already follows an external
    // device leaves its block visible.
    if (receiver == mReceiver && index == mReceiverIndex)
        return;
    if (mReceiverConnected)
        ConnectReceiver(false);
    mReceiver = receiver;
    mReceiverIndex = index;
    if (!display || receiver == nullptr)
    {
        SetDisplay(false);
        return;
    }
    ConnectReceiver(true);
    Set(mBatteryBars, BatteryBarsFromPercent(receiver->GetBatteryPercentage()),
        &cMultiChannelStripDeviceStatus::externalDeviceBatteryBarsChanged, false);
    Set(mRFLevel, RFLevelFromPercent(receiver->GetRFLevel()),
        &cMultiChannelStripDeviceStatus::externalDeviceRFLevelFloatChanged, false);
    Set(mMute, receiver->GetMute() != 0, &cMultiChannelStripDeviceStatus::externalDeviceMuteChanged, false);
    Set(mPk, receiver->GetAudioSourceClip() != 0, &cMultiChannelStripDeviceStatus::externalDevicePkChanged, false);
    Set(mConnected, receiver->GetConnected(), &cMultiChannelStripDeviceStatus::externalDeviceConnectedChanged, false);
    mDeviceTypeValid = receiver->GetDeviceTypeValid();
    // Receivers supply no such values here, so the fields are reset to keep nothing from an
    // external device followed earlier. Setting the power source to battery leaves the image to
    // the bar count alone.
    mBatteryType = NONE;
    mBatteryMinutes = 0xFFFF;
    mPowerSource = MultiChannelStripDeviceStatusDetail::BATTERY_POWERED;
    SetDisplay(mDeviceTypeValid != 0);
    // Needed even after SetDisplay, which does nothing when the display state is unchanged, while
    // the bars, connection or power source may have changed.
    CalculateBatteryImageStates();
}

void cMultiChannelStripDeviceStatus::ExternalDeviceAudioSourceChanged(UBYTE deviceIndex, UBYTE channelIndex,
                                                                      sAudioSource source)
{
    // While a receiver is connected, changes among the external devices are left alone; precedence
    // between the families is settled in RefreshExternalDevices.
    if (mReceiverConnected)
        return;
    if (!mDevice || mDeviceChannel == NONE)
    {
        if (FeedsStrip(source))
            if (cUIExternalDeviceManager *devices = MultiChannelStripDeviceStatusDetail::Devices())
                SubscribeToExternalDevice(devices->GetExternalDevice(deviceIndex), deviceIndex, channelIndex, true);
        return;
    }
    // Only a change on the followed device channel matters, and only if its new source no longer
    // feeds the strip. A move from the channel's source to its pair's therefore keeps the
    // subscription.
    if (deviceIndex != mDeviceIndex || channelIndex != mDeviceChannel || FeedsStrip(source))
        return;
    SubscribeToExternalDevice(nullptr, NONE, NONE, false);
    // Releasing with display false leaves the old channel index in place, so it is cleared here.
    mDeviceChannel = NONE;
    // The other family may feed the strip as well.
    RefreshExternalDevices();
}

// The mirror of ExternalDeviceAudioSourceChanged: it adopts a receiver when none is held and lets
// go of the followed one when its source leaves the strip. The channel index is ignored, as the
// receiver index alone identifies the source.
void cMultiChannelStripDeviceStatus::ReceiverAudioSourceChanged(UBYTE deviceIndex, UBYTE, sAudioSource source)
{
    if (mDeviceConnected)
        return;
    if (!mReceiver)
    {
        if (FeedsStrip(source))
            if (cUISennheiserMediaControlManager *receivers = MultiChannelStripDeviceStatusDetail::Receivers())
                SubscribeToSennheiserMediaControlDevice(receivers->GetExternalDevice(deviceIndex), deviceIndex, true);
        return;
    }
    if (deviceIndex != mReceiverIndex || FeedsStrip(source))
        return;
    SubscribeToSennheiserMediaControlDevice(nullptr, NONE, false);
    RefreshExternalDevices();
}

// At most one of the two images shows, and none while the block is hidden or the device
// disconnected. Shown and connected with power source 1 and 3 bars gives the bars; the same with
// 255 bars gives neither; power source 2 gives the external image whatever the bar count.
void cMultiChannelStripDeviceStatus::CalculateBatteryImageStates()
{
    bool bars = false;
    bool external = false;
    if (mDisplay && mConnected)
    {
        if (mPowerSource == MultiChannelStripDeviceStatusDetail::BATTERY_POWERED || mPowerSource == NONE)
            bars = mBatteryBars != BATTERY_BARS_INVALID;
        else
            external = true;
    }
    // Passing false for images matters: Set calls this method when it is true.
    Set(mShowBars, bars, &cMultiChannelStripDeviceStatus::displayExternalDeviceBatteryBarsChanged, false);
    Set(mShowExt, external, &cMultiChannelStripDeviceStatus::displayExternalDeviceBatteryExtChanged, false);
}

void cMultiChannelStripDeviceStatus::SetDisplay(bool display)
{
    Set(mDisplay, display, &cMultiChannelStripDeviceStatus::displayExternalDeviceStatusChanged, true);
}

// T is deduced from both the field and the value, so the two types must match exactly. The
// comparison is exact for floats too, so any difference in RF level notifies.
template <typename T>
void cMultiChannelStripDeviceStatus::Set(T &field, T value, void (cMultiChannelStripDeviceStatus::*changed)(),
                                         bool images)
{
    if (field == value)
        return;
    // Stored before the signal, so that a slot reading the property gets the new value. The images
    // follow afterwards, as they are derived from the stored fields.
    field = value;
    emit(this->*changed)();
    if (images)
        CalculateBatteryImageStates();
}
