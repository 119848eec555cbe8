// "Delay Settings": the rack-wide choices of how delays are shown (units of
// input, mix and PFL delays), whether a change mutes the channel around it,
// and the air temperature used to show delays as distances (0x8000 + 256 x
// degrees Celsius). Kept in non-volatile storage.
//
// Parameters 0x1000 to 0x1006: input units, input mute, mix units, mix
// mute, PFL units, PFL mute (one byte each) and temperature (16 bits).
// Status, version 1, 9 bytes in that order after the version.
//
// Message-dispatch thread only.
#pragma once

#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cNonVolatileStorageManager;

class cDelaySettings : public cAudioObject
{
public:
    enum eDelayUnits
    {
        DELAY_UNITS_MILLISECONDS = 0,
        DELAY_UNITS_METRES,
        DELAY_UNITS_FEET,
        DELAY_UNITS_SAMPLES
    };
    static const char *const OBJECT_NAME; // "Delay Settings"
    static constexpr UWORD SENTINEL_BEGINNING = 0xD66A;
    static constexpr UWORD SENTINEL_END = 0x76FE;
    static constexpr UBYTE DELAY_SETTINGS_VERSION_1 = 1;
    static constexpr int STATUS_LENGTH = DelaySettingsProtocol::STATUS_LENGTH;
    static constexpr UWORD NUMBER_OF_PARAMETERS = DelaySettingsProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD DEFAULT_TEMPERATURE = 0x9400; // 20 degrees
    static constexpr UWORD P_INPUT_UNITS = DelaySettingsProtocol::P_INPUT_UNITS;
    static constexpr UWORD P_INPUT_MUTE = DelaySettingsProtocol::P_INPUT_MUTE;
    static constexpr UWORD P_MIX_UNITS = DelaySettingsProtocol::P_MIX_UNITS;
    static constexpr UWORD P_MIX_MUTE = DelaySettingsProtocol::P_MIX_MUTE;
    static constexpr UWORD P_PFL_UNITS = DelaySettingsProtocol::P_PFL_UNITS;
    static constexpr UWORD P_PFL_MUTE = DelaySettingsProtocol::P_PFL_MUTE;
    static constexpr UWORD P_TEMPERATURE = DelaySettingsProtocol::P_TEMPERATURE;

    explicit cDelaySettings(cNonVolatileStorageManager &storage);
    ~cDelaySettings() override;
    cDelaySettings(const cDelaySettings &) = delete;
    cDelaySettings &operator=(const cDelaySettings &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Parameter 0x1000 + index's value (bytes widened).
    UWORD GetValue(UWORD parameter) const;

    // Store and tell the listeners.
    void SetInputUnits(UBYTE units) { SetAndInform(P_INPUT_UNITS, units); }
    void SetInputMuteOnDelayChange(bool mute) { SetAndInform(P_INPUT_MUTE, mute); }
    void SetMixUnits(UBYTE units) { SetAndInform(P_MIX_UNITS, units); }
    void SetMixMuteOnDelayChange(bool mute) { SetAndInform(P_MIX_MUTE, mute); }
    void SetPFLUnits(UBYTE units) { SetAndInform(P_PFL_UNITS, units); }
    void SetPFLMuteOnDelayChange(bool mute) { SetAndInform(P_PFL_MUTE, mute); }
    void SetTemperature(UWORD temperature) { SetAndInform(P_TEMPERATURE, temperature); }
    void LoadDefaults();

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override { LoadDefaults(); }

private:
    void Store(UWORD parameter, UWORD value);
    void SetAndInform(UWORD parameter, UWORD value);
    void PackageParameter(UWORD parameter);

    UWORD *mBeginSentinel;
    ULONG *mUnits[3];
    UBYTE *mMute[3];
    UWORD *mTemperature;
    UWORD *mEndSentinel;
};
