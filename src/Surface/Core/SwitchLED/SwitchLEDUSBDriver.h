// The control surface's switch and LED board, "/dev/jt_processing": an image
// of the board in memory, 253 LED bytes (a bit at 0 lights its LED) followed
// by 52 switch bytes (a bit at 0 is a pressed key). For the surface model it
// builds one driver object behind every key, LED, RGB LED and meter, each
// with its net object named "Control Surface ...", and the radio groups of
// the east pages, view keys, layer keys and encoder functions. It owns all
// of them and deletes them, and every one of their names, when it goes.
//
// No board is ever served: LED writes stay in the image and the switch
// bytes read as released until something writes them (a simulated panel in
// the tests). Keys change state through their net objects.
//
// Create, call and delete under the dispatch lock; the drivers and net
// objects use it on the dispatch thread. It has no lock of its own.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/PreferencesManager/PEQWidthLatchDriver.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SwitchLED/RadioSwitchManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cChannelGRMeterDisplay;
class cDiagnosticModeManager;
class cLayerSwitchDriver;
class cSurfaceLEDDriver;
class cSurfaceMeterDisplayDriver;
class cSurfaceRGBLEDDriver;
class cSwitchDriver;
struct sSwitchLEDPanelSwitch;
struct sSwitchLEDPanelLED;


// Where one strip's controls sit on the board.
struct sSwitchLEDStripData
{
    eBank mBank;
    UBYTE mSwitchByte;
    UWORD mSwitchLEDAddress;
    UWORD mMeterAddress;
    UWORD mGRMeterAddress;
    UWORD mPeakLEDAddress;
    UBYTE mPeakLEDMask;
    UWORD mGateLEDAddress;
    UBYTE mGateLEDMask;
    UWORD mDCAMuteLEDAddress;
    UBYTE mDCAMuteLEDMask;
    UWORD mBacklightAddress;
    bool mBacklightUpperNibble;
    UWORD mRotaryLEDAddress;
    bool mRotaryLEDUpperNibble;
};

class cSwitchLEDUSBDriver : public cUSBDriverBase, public cPEQWidthLatchDriver, public cStripLEDs
{
public:
    static constexpr int IMAGE_SIZE = 305;
    static constexpr int LED_BYTES = 253;
    static constexpr UWORD MAX_LED_ADDRESS = 252;
    static constexpr UBYTE MAX_SWITCH_BYTE = 51;
    static constexpr UWORD NO_LED = 65535;
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    static constexpr int FULL_SIZE_USER_KEYS = 26;
    static constexpr int COMPACT_USER_KEYS = 19;
    static constexpr int FULL_SIZE_METER_LEDS = 21;
    static constexpr int COMPACT_METER_LEDS = 9;
    static constexpr int FULL_SIZE_GR_LEDS = 6;
    static constexpr int COMPACT_GR_LEDS = 4;
    // The position a compact model gives the controls it lacks.
    static constexpr UBYTE DUMMY_SWITCH_BYTE = 44;
    static constexpr UBYTE DUMMY_SWITCH_MASK = 0x80;
    static constexpr UWORD DUMMY_LED_ADDRESS = 128;

    // `compact`: the surface is an L1800, L2800 or L3800. `diagnostics` may
    // be null (nothing registered); neither it nor the description is owned.
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link, bool compact,
                        cDiagnosticModeManager *diagnostics);
    ~cSwitchLEDUSBDriver() override;

    // Any bit of `mask` at 0 in switch byte `switchByte`; false above 51 and
    // for the compact models' dummy position.
    bool GetSwitchValue(UBYTE switchByte, UBYTE mask) const;

    // The writers: on the board's own image, or on `image`, a 305-byte
    // image of the same layout (or its 253 LED bytes: nothing above 252 is
    // ever written). LED addresses above 252 are skipped.
    void SetLedValue(UWORD address, UBYTE mask, bool on) { SetLedValue(address, mask, on, mImage); }
    void SetLedValue(UWORD address, UBYTE mask, bool on, UBYTE *image) const;
    void SetRGBLEDValue(UWORD address, bool upperNibble, UBYTE colour)
    {
        SetRGBLEDValue(address, upperNibble, colour, mImage);
    }
    void SetRGBLEDValue(UWORD address, bool upperNibble, UBYTE colour, UBYTE *image) const;
    // The first byte of a meter: strips 0 to n - 1, then the Left, Right and
    // Mono main meters; -1, traced, for any other id.
    SLONG GetMeterIndex(UBYTE meterId) const;
    void SetMeterLEDs(UBYTE meterId, UBYTE level, UBYTE peakLevel) { SetMeterLEDs(meterId, level, peakLevel, mImage); }
    void SetMeterLEDs(UBYTE meterId, UBYTE level, UBYTE peakLevel, UBYTE *image) const;
    void SetGRMeterLEDs(UBYTE strip, UBYTE level) { SetGRMeterLEDs(strip, level, mImage); }
    void SetGRMeterLEDs(UBYTE strip, UBYTE level, UBYTE *image) const;
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) { SetLCDisplayColour(strip, colour, mImage); }
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour, UBYTE *image) const;
    void SetChannelPeakLED(UBYTE strip, bool on) { SetChannelPeakLED(strip, on, mImage); }
    void SetChannelPeakLED(UBYTE strip, bool on, UBYTE *image) const;

    // What a strip's listener lights: its display's backlight (the low
    // three bits of the channel colour) and its peak LED, by surface strip.
    void SetLCDBacklight(UBYTE surfaceStrip, UBYTE colour) override
    {
        SetLCDisplayColour(surfaceStrip, eLCDBacklightColours(colour & 0x07));
    }
    void SetPeakLED(UBYTE surfaceStrip, bool on) override { SetChannelPeakLED(surfaceStrip, on); }

    // The processing section's enable groups.
    void EnableHPFControls(bool enabled);
    void EnableLPFControls(bool enabled);
    void EnablePreAmpControls(bool enabled);
    void EnablePreAmpTrimControls(bool enabled);
    void EnablePEQControls(bool enabled);

    // Stored; nothing on the board reads it.
    void SetSurfaceLock(bool locked) { mSurfaceLocked = locked; }
    bool GetSurfaceLock() const { return mSurfaceLocked; }
    // Both accepted and ignored: the Talk and Width Shift keys keep the
    // modes of the maps.
    void SetTalkbackSwitchDriverLatching(bool) {}
    void SetPEQWidthSwitchDriverLatching(bool) override {}
    bool GetIsKlite() const { return mCompact; }

    // The service step: true once per kick. Nothing is exchanged.
    bool USBSetup() override { return TakeKick(); }
    void USBReturn() override {}

    // Who may select an encoder function (permission 6).
    void SetPermissionSource(const sRadioPermissionSource &source);

    cDiagnosticModeManager *GetDiagnosticModeManager() const { return mDiagnostics; }
    // The image, for a simulated panel and for checks; dispatch lock.
    UBYTE *GetImage() { return mImage; }
    const UBYTE *GetImage() const { return mImage; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    // Null for a strip out of range.
    const sSwitchLEDStripData *GetStripData(UBYTE strip) const;
    UBYTE GetNumberOfUserKeys() const { return UBYTE(mUserSwitches.size()); }

    // The objects by their net object's name; null when there is none.
    cSwitchDriver *FindSwitch(const std::string &name) const;
    cSurfaceLEDDriver *FindLED(const std::string &name) const;
    cSurfaceRGBLEDDriver *FindRGBLED(const std::string &name) const;
    cSurfaceMeterDisplayDriver *FindMeter(const std::string &name) const;
    cChannelGRMeterDisplay *FindGRMeter(const std::string &name) const;
    cRadioSwitchManager *FindRadioManager(const std::string &name) const;
    std::vector<std::string> GetSwitchNames() const;
    std::vector<std::string> GetLEDNames() const;

    // What the panel maps made: plain keys, layer keys, radio groups (the
    // encoder group apart), encoder groups, LEDs and RGB LEDs.
    struct sPanelCounts
    {
        int mSwitches = 0;
        int mLayerSwitches = 0;
        int mRadioGroups = 0;
        int mEncoderGroups = 0;
        int mLEDs = 0;
        int mRGBLEDs = 0;
    };
    const sPanelCounts &GetPanelCounts() const { return mPanelCounts; }

    // Where LED `led` (1 from the bottom) of a bar sits: its byte after the
    // meter's first byte and its bit. False for an LED the bar lacks.
    static bool GetMeterLEDBit(bool fullBar, int led, int &offset, UBYTE &bit);
    // True for the 21-LED bar: every meter of a full-size model and the
    // main meters of every model; else the 9-LED bar.
    bool IsFullBar(UBYTE meterId) const { return !mCompact || meterId >= mNumberOfStrips; }

    cSurfaceMeterDisplayDriver *GetStripMeter(UBYTE strip) const;
    cChannelGRMeterDisplay *GetGRMeter(UBYTE strip) const;
    cSurfaceMeterDisplayDriver *GetMainMeter(int index) const;

private:
    void InitDriversForChannels(eUnitType type);
    void InitDriversForSwitches(eUnitType type);
    void InitDriversForLEDs(eUnitType type);
    void InitDriversForKXLSwitches(eUnitType type);
    void InitDriversForKXLLEDs(eUnitType type);
    void InitDriversForSoftkeys();
    // The map builders' shared steps (SwitchLEDPanelMaps.cpp).
    // `model` picks the column of the rows' positions; `middleBank` builds
    // the middle fader bank's rows.
    void BuildPanelSwitches(const sSwitchLEDPanelSwitch *rows, int count, int model, bool middleBank);
    void BuildPanelLEDs(const sSwitchLEDPanelLED *rows, int count, int model, bool middleBank);

    cSwitchDriver *AddSwitch(std::unique_ptr<cSwitchDriver> driver);
    cSurfaceLEDDriver *AddLED(std::unique_ptr<cSurfaceLEDDriver> driver);
    cSurfaceRGBLEDDriver *AddRGBLED(std::unique_ptr<cSurfaceRGBLEDDriver> driver);
    cRadioSwitchManager *AddRadioManager(tNetObjectPtr<cRadioSwitchManager> manager);
    void SetSwitchEnabled(const char *name, bool enabled);

    const cSurfaceHardwareDiscoveryBase &mHardware;
    UBYTE mImage[IMAGE_SIZE];
    UBYTE mNumberOfStrips = 0;
    std::vector<sSwitchLEDStripData> mStrips;

    // Per strip, in this order; deleted strip by strip.
    std::vector<std::unique_ptr<cSwitchDriver>> mSelectSwitches;
    std::vector<std::unique_ptr<cSwitchDriver>> mPAFLSwitches;
    std::vector<std::unique_ptr<cSwitchDriver>> mMuteSwitches;
    std::vector<std::unique_ptr<cSwitchDriver>> mMixSwitches;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mMixSwitchLEDs;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mDCAMuteLEDs;
    std::vector<std::unique_ptr<cSurfaceMeterDisplayDriver>> mChannelMeters;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mRotaryLEDs;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mGateLEDs;
    std::vector<std::unique_ptr<cChannelGRMeterDisplay>> mGRMeters;

    std::unique_ptr<cSurfaceMeterDisplayDriver> mMainMeters[3];

    // The panel's named controls, in creation order.
    std::vector<std::unique_ptr<cSwitchDriver>> mPanelSwitches;
    std::vector<std::unique_ptr<cSurfaceLEDDriver>> mPanelLEDs;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mPanelRGBLEDs;
    std::vector<tNetObjectPtr<cRadioSwitchManager>> mRadioManagers;
    cRotaryFnRadioSwitchMgr *mEncoderFunctionManager = nullptr;
    sPanelCounts mPanelCounts;

    std::vector<std::unique_ptr<cSwitchDriver>> mUserSwitches;
    std::vector<std::unique_ptr<cSurfaceRGBLEDDriver>> mUserRGBLEDs;

    // Name lookups over everything above.
    std::map<std::string, cSwitchDriver *> mSwitchesByName;
    std::map<std::string, cSurfaceLEDDriver *> mLEDsByName;
    std::map<std::string, cSurfaceRGBLEDDriver *> mRGBLEDsByName;
    std::map<std::string, cSurfaceMeterDisplayDriver *> mMetersByName;
    std::map<std::string, cChannelGRMeterDisplay *> mGRMetersByName;
    std::map<std::string, cRadioSwitchManager *> mRadioManagersByName;

    bool mSurfaceLocked = false;
    bool mCompact;
    cDiagnosticModeManager *mDiagnostics;
};
