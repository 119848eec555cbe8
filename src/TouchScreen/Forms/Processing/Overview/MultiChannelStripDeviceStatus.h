// The wireless microphone state an input or mix-output strip shows when a
// receiver channel feeds its channel: RF level, battery, mute, peak and the
// connection. Two families are followed, the external devices (up to four
// channels each) and the networked receivers (one source each); a strip
// follows at most one device channel, and an external device wins.
// The strips' back ends are built on it, so its properties are theirs.
// GUI thread only; the device and manager signals arrive there.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"

#include <QObject>
#include <QPointer>

class cChannel;
class cUIExternalDevice;
class cUISennheiserMediaControlDevice;

class cMultiChannelStripDeviceStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displayExternalDeviceStatus READ GetDisplay NOTIFY displayExternalDeviceStatusChanged)
    Q_PROPERTY(bool externalDevicePk READ GetPk NOTIFY externalDevicePkChanged)
    Q_PROPERTY(bool externalDeviceMute READ GetMute NOTIFY externalDeviceMuteChanged)
    Q_PROPERTY(float externalDeviceRFLevelFloat READ GetRFLevel NOTIFY externalDeviceRFLevelFloatChanged)
    Q_PROPERTY(int externalDeviceBatteryBars READ GetBatteryBars NOTIFY externalDeviceBatteryBarsChanged)
    Q_PROPERTY(int externalDeviceBatteryBarsInvalid READ GetBatteryBarsInvalid CONSTANT)
    Q_PROPERTY(bool externalDeviceConnected READ GetConnected NOTIFY externalDeviceConnectedChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryBars READ GetShowBars NOTIFY displayExternalDeviceBatteryBarsChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryBlank READ GetFalse NOTIFY displayExternalDeviceBatteryBlankChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryCalc READ GetFalse NOTIFY displayExternalDeviceBatteryCalcChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryExt READ GetShowExt NOTIFY displayExternalDeviceBatteryExtChanged)
    Q_PROPERTY(bool displayExternalDeviceBatteryTime READ GetFalse NOTIFY displayExternalDeviceBatteryTimeChanged)
public:
    static constexpr UBYTE NONE = 255;
    static constexpr int BATTERY_BARS_INVALID = 255;

    // Follows the managers' audio-source changes for its whole life.
    explicit cMultiChannelStripDeviceStatus(QObject *parent = nullptr);

    // The channel whose sources (and its pair's) are matched; null for none.
    void SetChannel(cChannel *channel);
    // Chooses the device to follow afresh: after a channel or patch change.
    void RefreshExternalDevices();
    void SubscribeToExternalDevice(cUIExternalDevice *device, UBYTE index, UBYTE channel, bool display);
    void SubscribeToSennheiserMediaControlDevice(cUISennheiserMediaControlDevice *receiver, UBYTE index, bool display);
    void CalculateBatteryImageStates();

    // dB of an external device: -90 is empty, -70 and above full.
    static float RFLevelFromDb(SWORD level);
    static float RFLevelFromPercent(SWORD percent);
    // 0 to 5 bars, 255 above 5 (no reading).
    static int BatteryBarsFromPercent(int percent);

    bool GetDisplay() const { return mDisplay; }
    bool GetPk() const { return mPk; }
    bool GetMute() const { return mMute; }
    float GetRFLevel() const { return mRFLevel; }
    int GetBatteryBars() const { return mBatteryBars; }
    int GetBatteryBarsInvalid() const { return BATTERY_BARS_INVALID; }
    bool GetConnected() const { return mConnected; }
    bool GetShowBars() const { return mShowBars; }
    bool GetShowExt() const { return mShowExt; }
    bool GetFalse() const { return false; }

signals:
    void displayExternalDeviceStatusChanged();
    void externalDevicePkChanged();
    void externalDeviceMuteChanged();
    void externalDeviceRFLevelFloatChanged();
    void externalDeviceBatteryBarsChanged();
    void externalDeviceConnectedChanged();
    void displayExternalDeviceBatteryBarsChanged();
    void displayExternalDeviceBatteryBlankChanged();
    void displayExternalDeviceBatteryCalcChanged();
    void displayExternalDeviceBatteryExtChanged();
    void displayExternalDeviceBatteryTimeChanged();

private slots:
    void ExternalDeviceAudioSourceChanged(UBYTE deviceIndex, UBYTE channelIndex, sAudioSource source);
    void ReceiverAudioSourceChanged(UBYTE deviceIndex, UBYTE channelIndex, sAudioSource source);

private:
    bool FeedsStrip(const sAudioSource &source) const;
    void ConnectExternalDevice(bool connect);
    void ConnectReceiver(bool connect);
    template <typename T> void Set(T &field, T value, void (cMultiChannelStripDeviceStatus::*changed)(), bool images);
    void SetDisplay(bool display);

    // The channel matched; the strips that build on this hold their own.
    QPointer<cChannel> mFedChannel;
    QPointer<cUIExternalDevice> mDevice;
    UBYTE mDeviceIndex = NONE;
    UBYTE mDeviceChannel = NONE;
    bool mDeviceConnected = false;
    QPointer<cUISennheiserMediaControlDevice> mReceiver;
    UBYTE mReceiverIndex = NONE;
    UBYTE mDeviceTypeValid = 1;
    bool mReceiverConnected = false;
    UBYTE mBatteryType = NONE;
    UWORD mBatteryMinutes = 0xFFFF;
    UBYTE mPowerSource = NONE;

    bool mDisplay = false;
    bool mPk = false;
    bool mMute = false;
    float mRFLevel = 0.0F;
    int mBatteryBars = 0;
    bool mConnected = false;
    bool mShowBars = false;
    bool mShowExt = false;
};
