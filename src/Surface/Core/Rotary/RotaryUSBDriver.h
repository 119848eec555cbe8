// The control surface's rotary board on the processing board's link: it
// keeps the pending movement (delta) of each of the 66 rotary identifiers
// and builds the driver behind every rotary of the surface model, each with
// its net object: the channel strips' encoders ("Control Surface Channel
// Rotary %02d", seven functions chosen by the encoder function switch
// manager), the processing section (preamp gain and trim, high- and
// low-pass filters, the four PEQ bands' gain, frequency and width), and
// the soft and TFT rotaries of the processing and settings screens.
//
// The processing-section rotaries start disabled; the processing
// visibility actuator enables those the selected channel has.
//
// No board is served: deltas arrive only through ReceiveRotaryDelta (the
// board's reply, as a simulated board gives it).
//
// Create, call and delete under the dispatch lock; its drivers read the
// deltas on the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/SwitchLED/QVTMultiContinuousControllerDriver.h"

#include <memory>
#include <vector>

class cRotaryDriver;
class cRotaryWithDeltaDriver;
class cRotaryWithDeltaAndInformWatchDriver;
class cSurfaceHardwareDiscoveryBase;
class cSwitchLEDUSBDriver;

class cRotaryUSBDriver : public cUSBDriverBase, public cRotaryDeltaSource
{
public:
    static constexpr int NUMBER_OF_ROTARY_IDS = 66;
    static constexpr UBYTE MAX_ROTARY_ID = 65;
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    static constexpr UBYTE CHANNEL_ROTARY_FUNCTIONS = SurfaceObjectNames::CHANNEL_ROTARY_FUNCTIONS;
    static constexpr const char *CHANNEL_ROTARY_FORMAT = SurfaceObjectNames::CHANNEL_ROTARY;
    static constexpr const char *ENCODER_FUNCTION_SWITCH = SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER;
    static constexpr const char *WIDTH_SHIFT_SWITCH = SurfaceObjectNames::WIDTH_SHIFT_SWITCH;

    // The processing section's single rotaries.
    enum eProcessingRotary : int
    {
        PREAMP_GAIN,
        PREAMP_TRIM,
        HPF,
        LPF,
        PEQ_LF_GAIN,
        PEQ_LM_GAIN,
        PEQ_HM_GAIN,
        PEQ_HF_GAIN,
        NUMBER_OF_PROCESSING_ROTARIES
    };
    enum ePEQBand : int
    {
        BAND_LF,
        BAND_LM,
        BAND_HM,
        BAND_HF,
        NUMBER_OF_BANDS
    };
    // The soft rotaries of one screen: upper 1-3, lower 1-3.
    static constexpr int SOFT_ROTARIES_PER_SCREEN = 6;

    // The channel rotaries' identifiers and count for a surface type; true
    // for the compact types 12 to 14. Any other type is traced ("Unknown
    // Surface Type %d") and leaves the outputs as they were.
    static bool GetRotaryIDs(const UBYTE *&ids, int &count, eUnitType type);

    // `switches` may be null.
    cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link, cSwitchLEDUSBDriver *switches);
    ~cRotaryUSBDriver() override;

    // The pending delta, which is then cleared; 0 above identifier 65.
    SBYTE GetRotaryDelta(UBYTE rotaryId) override;
    void ResetRotaryDelta(UBYTE rotaryId);
    // The board reports a movement: added to the pending delta, held to
    // -128..127. Identifiers above 65 are ignored.
    void ReceiveRotaryDelta(UBYTE rotaryId, int delta);
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

    bool USBSetup() override { return TakeKick(); }
    void USBReturn() override {}

    // Enabling or disabling discards the rotary's pending delta.
    void EnablePreAmpGainControl(bool on);
    void EnablePreAmpTrimControl(bool on);
    void EnableHPFControls(bool on);
    void EnableLPFControls(bool on);
    void EnablePEQLFGainControl(bool on);
    void EnablePEQHFGainControl(bool on);
    void EnablePEQLFWidthControl(bool on);
    void EnablePEQHFWidthControl(bool on);
    // LM and HM gain, every band's frequency and the LM and HM widths take
    // `on`; off also disables LF and HF gain and width, on leaves them.
    void EnablePEQControls(bool on);

    bool IsCompact() const { return mCompact; }
    UBYTE GetNumberOfChannelRotaries() const { return mNumberOfChannelRotaries; }
    cQVTMultiContinuousControllerDriver *GetChannelRotary(int strip) const;
    cRotaryDriver *GetProcessingRotary(eProcessingRotary rotary) const;
    // Full-size models only (null on the compact ones).
    cRotaryDriver *GetPEQFrequencyRotary(ePEQBand band) const;
    cRotaryDriver *GetPEQWidthRotary(ePEQBand band) const;
    // Compact models only: function 0 frequency, 1 width.
    cQVTMultiContinuousControllerDriver *GetPEQFrequencyWidthRotary(ePEQBand band) const;
    cRotaryWithDeltaDriver *GetProcessingSoftRotary(int index) const;
    cRotaryWithDeltaDriver *GetSettingsSoftRotary(int index) const;
    cRotaryWithDeltaAndInformWatchDriver *GetProcessingTFTRotary() const { return mProcessingTFT.get(); }
    cRotaryWithDeltaAndInformWatchDriver *GetSettingsTFTRotary() const { return mSettingsTFT.get(); }
    // Whether a band's width (or frequency) rotary takes deltas.
    bool IsPEQWidthEnabled(ePEQBand band) const;
    bool IsPEQFrequencyEnabled(ePEQBand band) const;

private:
    void CreatePEQFreqWidthForQVTSurfaces();
    void CreatePEQFreqWidthForKXLSurfaces();
    void CreateScreenRotaries(eUnitType type);
    void EnableProcessing(eProcessingRotary rotary, bool on);
    void EnableWidth(ePEQBand band, bool on);
    void EnableFrequency(ePEQBand band, bool on);

    [[maybe_unused]] const cSurfaceHardwareDiscoveryBase &mHardware;
    [[maybe_unused]] cSwitchLEDUSBDriver *mSwitches;
    UBYTE mNumberOfChannelRotaries = 0;
    bool mCompact = false;
    std::vector<tNetObjectPtr<cQVTMultiContinuousControllerDriver>> mChannelRotaries;
    std::unique_ptr<cRotaryDriver> mProcessing[NUMBER_OF_PROCESSING_ROTARIES];
    std::unique_ptr<cRotaryDriver> mPEQFrequency[NUMBER_OF_BANDS];
    std::unique_ptr<cRotaryDriver> mPEQWidth[NUMBER_OF_BANDS];
    tNetObjectPtr<cQVTMultiContinuousControllerDriver> mPEQFrequencyWidth[NUMBER_OF_BANDS];
    std::unique_ptr<cRotaryWithDeltaDriver> mProcessingSoft[SOFT_ROTARIES_PER_SCREEN];
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mProcessingTFT;
    std::unique_ptr<cRotaryWithDeltaDriver> mSettingsSoft[SOFT_ROTARIES_PER_SCREEN];
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mSettingsTFT;
    SBYTE mRotaryDeltas[NUMBER_OF_ROTARY_IDS] = {};
    bool mSurfaceLock = false;
};
