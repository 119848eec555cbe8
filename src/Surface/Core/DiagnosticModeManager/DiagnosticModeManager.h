// The surface's hardware test mode, "Diagnostic Mode Manager". The board
// drivers register their LEDs, switches and rotaries while they are built;
// in a test mode the switch and LED board takes its LED image from here and
// hands over its switch image and rotary movements, and the motor-fader
// drivers take their fader targets from here.
//
// The automatic test (mode 1) lights every LED, cycles the RGB colours,
// ramps the LED brightness and steps every fader through five positions;
// the manual test (mode 2) waits for every button, rotary and button
// without LED to be exercised and darkens or lists it off once it has been.
//
// Nothing in the program enters a test: the mode messages 0x1000 and
// 0x1001 are only passed on to the listeners. SetMode is for the code that
// drives the test.
//
// Ticks and messages on the dispatch thread; the data exchange from the
// board services, each shared item under its own lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/DiagnosticModeProtocol.h"

#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

class cDisplayADriver;
class cSurfaceHardwareDiscoveryBase;
class cMotorFaderUSBDriver;
class cSwitchLEDUSBDriver;

class cDiagnosticModeManager : public cNetObject
{
public:
    enum eDiagnosticMode : int
    {
        DIAGNOSTIC_MODE_OFF = 0,
        DIAGNOSTIC_MODE_AUTOMATIC = 1,
        DIAGNOSTIC_MODE_MANUAL = 2
    };

    static constexpr const char *OBJECT_NAME = DiagnosticModeProtocol::OBJECT_NAME;
    static constexpr UWORD NUMBER_OF_PARAMETERS = DiagnosticModeProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD PARAM_AUTOMATIC_TEST = DiagnosticModeProtocol::P_AUTOMATIC_TEST;
    static constexpr UWORD PARAM_MANUAL_TEST = DiagnosticModeProtocol::P_MANUAL_TEST;
    static constexpr UWORD PARAM_SWITCHES_NO_LED = DiagnosticModeProtocol::P_SWITCHES_NO_LED;

    static constexpr int LED_IMAGE_SIZE = 253;
    static constexpr int SWITCH_IMAGE_SIZE = 52;
    static constexpr int MAX_SWITCH_BYTE = 51;
    static constexpr int MAX_LED_POSITION = 252;
    static constexpr int NUMBER_OF_ROTARIES = 66;
    static constexpr int FADERS_PER_BANK = 32;
    static constexpr int NUMBER_OF_BANKS = 3;
    static constexpr int NUMBER_OF_FADER_STEPS = 5;

    static constexpr SLONG COUNT_PER_COLOUR_CYCLE = 50;
    static constexpr SLONG FADER_WAIT_COUNT = 50;
    static constexpr SLONG ROTARY_DELTA_THRESHOLD = 100;
    static constexpr SLONG BRIGHTNESS_INCREMENT = 10;
    static constexpr SLONG MAX_BRIGHTNESS = 1023;
    static constexpr SLONG MIN_BRIGHTNESS = 0;
    static constexpr SLONG NORMAL_BRIGHTNESS = 1023;
    static constexpr SLONG MAX_FADER_CYCLES = 10;
    // The gains the automatic test moves the faders to, in turn.
    static const UWORD FADER_STEP_GAINS[NUMBER_OF_FADER_STEPS];

    // One bank's fader targets: 32 positions and a move mask (bit n = fader n).
    struct sFaderData
    {
        UBYTE mPositions[FADERS_PER_BANK] = {};
        ULONG mMoveMask = 0;
    };

    // Sets two brightness levels: groups 0-3, 5, 6, 8, 9 to the first and
    // group 4 to the second. Given by the surface's LED brightness driver.
    using tBrightnessSetter = std::function<void(UWORD general, UWORD second)>;

    explicit cDiagnosticModeManager(const cSurfaceHardwareDiscoveryBase &hardware);
    ~cDiagnosticModeManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // Registrations while the drivers are built; out-of-bound ones are ignored.
    void RegisterLED(UWORD position, UBYTE mask, int rotary);
    void RegisterSwitchLED(UBYTE switchByte, UBYTE switchMask, UWORD position, UBYTE ledMask);
    void RegisterSwitchRGBLED(UBYTE switchByte, UBYTE switchMask, UWORD position, bool upperHalf);
    void RegisterSwitchNoLED(const QString &name, UBYTE switchByte, UBYTE switchMask);
    void RegisterRGBLED(UWORD position, bool upperHalf, int rotary);
    void SetMotorFaderUSBDriver(int bank, cMotorFaderUSBDriver *driver);
    // The switch and LED board, which draws the meters and peak LEDs below
    // into the automatic image; without it they are not registered.
    void SetSwitchLEDUSBDriver(cSwitchLEDUSBDriver *driver) { mSwitchLEDDriver = driver; }
    cSwitchLEDUSBDriver *GetSwitchLEDUSBDriver() const { return mSwitchLEDDriver; }
    // A meter's full height, a strip's gain-reduction ladder, every strip's peak LED.
    void RegisterMeterLEDs(UBYTE meterId);
    void RegisterGRMeter(UBYTE strip);
    void RegisterChannelPeakLEDs();
    void SetBrightnessSetter(tBrightnessSetter setter) { mBrightnessSetter = std::move(setter); }
    // The strip display drivers, in the surface's array order. Not owned:
    // the surface deletes them first in its teardown, while no test runs.
    void AddDisplayDriver(cDisplayADriver *display) { mDisplayDrivers.push_back(display); }
    const std::vector<cDisplayADriver *> &GetDisplayDrivers() const { return mDisplayDrivers; }

    eDiagnosticMode GetMode() const;
    // Enters or leaves a test: entering the manual test starts from every
    // test LED lit and every switch without LED untested; the counters, the
    // released switches and the rotary movements start from nothing.
    // Leaving a test restores the normal brightness.
    void SetMode(eDiagnosticMode mode);

    // Copies the 253-byte LED image to buffer + offset: the automatic image
    // in mode 1, else the manual one.
    void GetLEDData(UBYTE *buffer, int offset) const;
    void SetSwitchData(const UBYTE *image);
    void SetRotaryDeltas(const SBYTE *deltas);
    // The bank's fader targets; an empty record outside banks 0-2.
    sFaderData GetMotorFaderData(int bank) const;

    // For checks: the images and the list of switches left to exercise.
    std::vector<UBYTE> GetAutomaticLEDImage() const;
    std::vector<UBYTE> GetManualStartLEDImage() const;
    std::vector<UBYTE> GetManualLEDImage() const;
    std::vector<QString> GetUntestedSwitchesNoLED() const;
    size_t GetNumberOfSwitchesNoLED() const { return mSwitchesNoLED.size(); }
    size_t GetNumberOfSwitchLEDs() const { return mSwitchLEDs.size(); }
    size_t GetNumberOfRotaryLEDs() const { return mRotaryLEDs.size(); }
    SLONG GetBrightness() const { return mBrightness; }
    SLONG GetBrightnessPhase() const { return mBrightnessPhase; }
    SLONG GetRGBColour() const { return mRGBColour; }

private:
    struct sSwitchLED
    {
        UBYTE mSwitchByte;
        UBYTE mSwitchMask;
        UWORD mPosition;
        UBYTE mLEDMask;
    };
    struct sSwitchRGBLED
    {
        UBYTE mSwitchByte;
        UBYTE mSwitchMask;
        UWORD mPosition;
        bool mUpperHalf;
    };
    struct sSwitchNoLED
    {
        QString mName;
        UBYTE mSwitchByte;
        UBYTE mSwitchMask;
    };
    using tSwitchKey = std::pair<UBYTE, UBYTE>;

    static void LightLED(UBYTE *image, UWORD position, UBYTE mask);
    static void DarkenLED(UBYTE *image, UWORD position, UBYTE mask);
    static void SetRGBColour(UBYTE *image, UWORD position, bool upperHalf, UBYTE colour);
    // Pressed when all the switch's bits are set in the image.
    static bool IsPressed(const UBYTE *image, UBYTE switchByte, UBYTE switchMask);
    // True once the switch has been seen released and then pressed.
    bool Exercised(const UBYTE *image, UBYTE switchByte, UBYTE switchMask);

    void CycleRGBLEDs();
    void MoveFaders();
    void ProcessSwitches();
    void ProcessRotaries();
    void PackMessageSwitchesNoLED(cJTNetMessage &message) const;
    void ApplyBrightness(SLONG level);

    std::vector<cDisplayADriver *> mDisplayDrivers;

    mutable std::mutex mModeLock;
    eDiagnosticMode mMode = DIAGNOSTIC_MODE_OFF;

    mutable std::mutex mLEDLock;
    UBYTE mAutomaticLEDImage[LED_IMAGE_SIZE];
    UBYTE mManualStartLEDImage[LED_IMAGE_SIZE];
    UBYTE mManualLEDImage[LED_IMAGE_SIZE];
    std::vector<std::pair<UWORD, bool>> mRGBLEDs;
    std::vector<sSwitchLED> mSwitchLEDs;
    std::vector<sSwitchRGBLED> mSwitchRGBLEDs;
    std::map<int, std::pair<UWORD, UBYTE>> mRotaryLEDs;
    std::map<int, std::pair<UWORD, bool>> mRotaryRGBLEDs;

    std::vector<sSwitchNoLED> mSwitchesNoLED;
    std::vector<sSwitchNoLED> mUntestedSwitchesNoLED;
    std::set<tSwitchKey> mReleasedSwitches;

    mutable std::mutex mSwitchLock;
    UBYTE mSwitchImage[SWITCH_IMAGE_SIZE];

    mutable std::mutex mFaderLock;
    sFaderData mFaderData[NUMBER_OF_BANKS];
    SLONG mFaderStep = 0;
    SLONG mFaderTickCount = 0;
    SLONG mFaderCycleCount = 0;

    mutable std::mutex mRotaryLock;
    SLONG mRotaryDeltas[NUMBER_OF_ROTARIES] = {};

    SLONG mRGBColour = 1;
    SLONG mDisplayColour = 1;
    SLONG mColourTickCount = 0;
    SLONG mBrightnessPhase = 0;
    SLONG mBrightness = 512;

    UBYTE mStripsPerBank[NUMBER_OF_BANKS] = {};
    UBYTE mTotalStrips = 0;
    cMotorFaderUSBDriver *mMotorFaderDrivers[NUMBER_OF_BANKS] = {};
    tBrightnessSetter mBrightnessSetter;
    cSwitchLEDUSBDriver *mSwitchLEDDriver = nullptr;
};
