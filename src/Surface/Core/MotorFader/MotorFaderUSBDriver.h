// One motor-fader board of the surface (the left, middle or right bank): for
// every fader of its bank the target position (0 to 255), the move flags,
// the board's fader status, the position calibration and the motor PWM
// settings. Each fader has a cMotorFaderDriver behind the net object
// "Control Surface Motor Fader %02d", numbered from the bank's first strip.
//
// A strip's level written to the fader's net object becomes the fader's
// target and raises its move flag; each transfer takes the flags that are
// to go to the board as the move-sent flags. In a hardware test the targets
// come from the diagnostic mode manager instead.
//
// Targets and flags are changed under the driver's recursive lock, which the
// link service also holds in USBSetup. Net-object writes, ticks and the
// calibration calls come from the dispatch thread.
#pragma once

#include "QVTCommon/USBManager.h"

#include <QString>
#include <memory>
#include <mutex>
#include <vector>

class cDiagnosticModeManager;
class cMotorFaderDriver;
class cSurfaceHardwareDiscoveryBase;

// The five calibration marks, in the order they are calibrated.
enum eFaderCalibrationPoint : int
{
    FADER_CALIBRATION_PLUS_10DB = 0,
    FADER_CALIBRATION_0DB = 1,
    FADER_CALIBRATION_GEQ_LINE = 2,
    FADER_CALIBRATION_MINUS_30DB = 3,
    FADER_CALIBRATION_MINUS_INF = 4
};

// Where a fader really stands at each mark: bytes 0, 1, 3, 5 and 7 are the
// measured positions at +10 dB, 0 dB, the graphic-EQ line, -30 dB and -Inf;
// bytes 2, 4 and 6 the nominal values of the three middle marks.
struct sFaderPositionCalibration
{
    UBYTE mBytes[8];
    bool operator==(const sFaderPositionCalibration &other) const;
    bool operator!=(const sFaderPositionCalibration &other) const { return !(*this == other); }
};

// 32 flags: fader n is bit n % 8 of byte n / 8.
struct sMoveFlags
{
    UBYTE mBytes[4] = {};
    bool Get(int fader) const { return (mBytes[fader / 8] & (1u << (fader % 8))) != 0; }
    void Set(int fader, bool on);
    void SetAll(bool on);
    ULONG ToWord() const;
    static sMoveFlags FromWord(ULONG word);
};

// The payload of a motor-fader record: 32 positions (fader n at byte n) and
// the move-flags word (fader n = bit n).
struct sUSBMotorFaderTransactionBuffer
{
    UBYTE mPositions[32];
    ULONG mMoveFlags;
};

class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    static constexpr int MAX_FADERS = 32;
    static constexpr int CALIBRATION_RECORDS = 12;
    static constexpr UWORD DEFAULT_PWM = 576;
    static constexpr UWORD STATUS_NO_24V = 0xFFFF;
    static constexpr int RECORD_LENGTH = 39;
    static constexpr UBYTE COMMAND_MOTOR_FADERS = 0x04;
    static const sFaderPositionCalibration DEFAULT_CALIBRATION;
    // The name format of each fader's net object.
    static const char *const FADER_NAME_FORMAT; // "Control Surface Motor Fader %02d"

    // `diagnostics` may be null (no test mode).
    cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link, int bank,
                         cDiagnosticModeManager *diagnostics);
    ~cMotorFaderUSBDriver() override;

    int GetBank() const { return mBank; }
    UBYTE GetNumberOfFaders() const { return mNumberOfFaders; }
    UBYTE GetStripOffset() const { return mStripOffset; }
    cMotorFaderDriver *GetFaderDriver(int fader) const;
    // The board's configuration bits; read only from a board, so none here.
    bool HasConfiguration() const { return false; }
    UBYTE GetConfiguration() const { return mHardwareID; }
    bool IsHardwareIDValid() const { return mHardwareIDValid; }
    void GetHardwareID() { mHardwareIDValid = true; }
    float GetVersion() const { return mVersion; }

    // Fader indices outside the bank are ignored by the setters and read as
    // 0 or false by the getters.
    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderMoveFlag(UBYTE fader, bool on);
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool on);
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool on);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags *flags) const;

    // Locked stops the transfers; unlocking moves every fader to its target again.
    void SetSurfaceLock(bool locked);
    bool IsDisabled() const { return mDisabled; }
    // The board's status word: bit n = fader n shorted, 0xFFFF = 24 V lost.
    void SetFaderStatus(UWORD status) { mFaderStatus = status; }
    // Traces shorted and recovered faders when the status changed; false,
    // with the driver disabled, when the board lost its 24 V supply.
    bool CheckFaderStatus();

    // Position calibration.
    void EnterFaderCalibration();
    void CancelFaderCalibration();
    void ExitFaderCalibration();
    void Calibrate(int point);
    void SetFaderCalibrationPoint(int point, UBYTE fader, UBYTE value);
    const sFaderPositionCalibration &GetPositionCalibration(int fader) const { return mPosCalibrations[fader]; }
    UBYTE GetCalibrationMode() const { return mCalibrationMode; }
    // Motor calibration: only boards of interface version 2.9 and later take part.
    void StartPIDCalibration();
    void ExitPIDCalibration();
    bool IsPIDCalibrating() const { return mPIDCalibrating; }
    void WriteFaderCalibration(UBYTE) {}
    void SetPWMThresh() {}
    UWORD GetPWMFirst(int fader) const { return mPWMFirst[fader]; }
    UWORD GetPWMSecond(int fader) const { return mPWMSecond[fader]; }

    // The calibration files; empty (the program's case) means none, and
    // then reading and writing them does nothing.
    void SetCalibrationFiles(const QString &positions, const QString &pwm);
    void WritePosCalibrationsToFile();
    void ReadPosCalibrationsFromFile();
    void WritePWMSettingsToFile();
    void ReadPWMSettingsFromFile();

    // The last record a transfer built.
    std::vector<UBYTE> GetLastRecord() const;

    bool USBSetup() override;
    void USBReturn() override;

private:
    bool InBank(UBYTE fader) const { return fader < mNumberOfFaders; }

    UBYTE mHardwareID = 0;
    bool mHardwareIDValid = false;
    int mBank;
    mutable std::recursive_mutex mLock;
    UBYTE mNumberOfFaders = 0;
    UBYTE mStripOffset = 0;
    std::vector<std::unique_ptr<cMotorFaderDriver>> mFaderDrivers;
    UWORD mFaderStatus = 0;
    UWORD mPreviousFaderStatus = 0;
    UBYTE mScaleValues[MAX_FADERS] = {};
    UBYTE mCalibrationScaleValues[MAX_FADERS] = {};
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    QString mPosCalibrationFile;
    sFaderPositionCalibration mPosCalibrations[CALIBRATION_RECORDS];
    QString mPWMSettingsFile;
    UWORD mPWMFirst[CALIBRATION_RECORDS];
    UWORD mPWMSecond[CALIBRATION_RECORDS];
    sFaderPositionCalibration mSavedPosCalibrations[MAX_FADERS];
    UBYTE mCalibrationMode = 0;
    bool mPIDCalibrating = false;
    bool mDisabled = false;
    float mVersion = 0;
    cDiagnosticModeManager *mDiagnosticModeManager;
    UBYTE mRecord[RECORD_LENGTH] = {};
};
