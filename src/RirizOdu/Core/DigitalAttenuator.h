// A gain stage with polarity and mute, on input and mix channels, talkback
// and the external talk-to-PAFL inputs. It can follow the preamp's gain
// compensation: a preamp gain move arrives as a delta (method 256) and the
// attenuation moves the other way, limited to +-24 dB, while a running sum
// keeps what lies beyond the limit so that an opposite move undoes it first.
//
// Parameters: 0x1000 attenuation (gain word), 0x1001 polarity inverted,
// 0x1002 mute, 0x1003 follow preamp compensation. Status, version 1, 7
// bytes: {1, attenuation BE16, polarity, mute, 0, 0}.
//
// The unit belongs to its driver, which writes the coefficient.
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cDigitalAttenuatorDriver;
class cNonVolatileStorageManager;

class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x5431;
    static constexpr UWORD SENTINEL_END = 0x1122;
    static constexpr UBYTE CURRENT_DIGITAL_ATTENUATOR_VERSION = 1;
    static constexpr int STATUS_LENGTH = DigitalAttenuatorProtocol::STATUS_LENGTH;
    static constexpr UWORD NUMBER_OF_PARAMETERS = DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD P_ATTENUATION = DigitalAttenuatorProtocol::P_ATTENUATION;
    static constexpr UWORD P_POLARITY = DigitalAttenuatorProtocol::P_POLARITY;
    static constexpr UWORD P_MUTE = DigitalAttenuatorProtocol::P_MUTE;
    static constexpr UWORD P_FOLLOW_COMPENSATION = DigitalAttenuatorProtocol::P_FOLLOW_COMPENSATION;
    static constexpr UWORD M_PREAMP_COMPENSATION_DELTA = 256;
    static constexpr GAIN COMPENSATION_LIMIT = 6144; // +-24 dB

    // `driver` is the owner and outlives the unit. Restores the stored
    // setting, or loads the defaults when the store is new or `forceDefaults`.
    cDigitalAttenuator(const char *name, cNonVolatileStorageManager &storage, cDigitalAttenuatorDriver &driver,
                       bool forceDefaults);
    ~cDigitalAttenuator() override;
    cDigitalAttenuator(const cDigitalAttenuator &) = delete;
    cDigitalAttenuator &operator=(const cDigitalAttenuator &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    GAIN GetAttenuation() const;
    bool IsInverted() const;
    bool IsMuted() const;
    bool IsFollowingCompensation() const;
    SLONG GetCompensationSum() const { return mCompensationSum; }

    // As messages 0x1000 to 0x1002, without telling the listeners.
    void SetAttenuation(GAIN gain);
    void SetPhase(bool inverted);
    void SetMute(bool muted);
    void SetFollowCompensation(bool follow);
    void NewPreAmpCompensationDelta(SWORD delta);

    // Writes the stored setting again (off while muted).
    void Refresh();
    // Defaults as method 12; Reset also stops following the compensation.
    void LoadDefaults();
    void Reset();
    void InformObjectsOfNewSettings();

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    void StoreAttenuation(GAIN gain);
    void ApplySetting();
    void PackageParameter(UWORD parameter);
    void InformParameter(UWORD parameter);
    void WriteSentinels();

    cDigitalAttenuatorDriver &mDriver;
    UWORD *mBeginSentinel;
    GAIN *mAttenuation;
    UBYTE *mPolarity;
    UBYTE *mMute;
    UBYTE *mFollowCompensation;
    UWORD *mEndSentinel;
    // Wide enough that no run of deltas wraps it.
    SLONG mCompensationSum = 0;
};
