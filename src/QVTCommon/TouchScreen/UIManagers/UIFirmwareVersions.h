// The versions of everything that makes up the system - this program, the
// control surface and its boards, the mix rack and its DSP board, the help,
// the factory shows and libraries, the operating system - collected once at
// construction and formatted as a plain-text report of sixteen lines; and
// the texts of a unit's hardware state at boot.
//
// GUI thread; the discovery objects are read under the dispatch lock.
#pragma once

#include "QVTCommon/Surface/UnitTypes.h"

#include <QString>

#include <functional>

class cDiscoveryObjectBase;

// A unit's boot status: which part of its hardware failed to start.
enum eHardwareFailure : int
{
    HARDWARE_OKAY = 0,
    HARDWARE_FAILED_DSP_BOARD = 1,
    HARDWARE_FAILED_LEFT_MOTOR_FADERS = 2,
    HARDWARE_FAILED_MIDDLE_MOTOR_FADERS = 3,
    HARDWARE_FAILED_RIGHT_MOTOR_FADERS = 4,
    HARDWARE_FAILED_SURFACE_PROCESSING_BOARD = 5,
    HARDWARE_FAILED_SURFACE_AUDIO_BOARD = 6,
    HARDWARE_FAILED_MIXER_FPGA = 7,
    HARDWARE_FAILED_ZORVANE_FPGA = 8,
    HARDWARE_FAILED_STROND_FPGA = 9,
    HARDWARE_FAILED_AUDIO_SLAVE_FPGA = 10,
    HARDWARE_FAILED_DSP_FX_FPGA = 11,
    HARDWARE_FAILED_ROUTING_FPGA = 12,
    HARDWARE_FAILED_DSPS = 13,
    HARDWARE_FAILED_USB_AUDIO_LINK = 14,
    HARDWARE_STATE_UNKNOWN = 16
};

namespace UnitTypeStrings
{
// The short model text of a unit type ("HV20", "V4200", ...); "Unknown"
// for a value outside the table.
QString GetUnitTypeString(eUnitType type);
} // namespace UnitTypeStrings

class cUIFirmwareVersions
{
public:
    static constexpr int NUMBER_OF_LINES = 16;

    // Collects from the units in use: the editor's remote rack and (when
    // connected to a surface with its rack) remote surface, else the
    // units in this process.
    cUIFirmwareVersions();
    // Either discovery object may be null; its texts are then empty (the
    // model "Type Unknown").
    cUIFirmwareVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack);
    virtual ~cUIFirmwareVersions() = default;

    // Sixteen lines, each a label, the value and "\r\n".
    QString GetAllVersionInfo() const;

    QString GetEditorVersion() const { return mEditorVersion; }
    QString GetSurfaceVersion() const { return mSurfaceVersion; }
    QString GetStageBoxVersion() const { return mStageBoxVersion; }
    QString GetSurfaceModel() const { return mSurfaceModel; }
    QString GetStageBoxModel() const { return mStageBoxModel; }
    void GetVodAzuvMajorMinorVersion(unsigned int &major, unsigned int &minor, unsigned int &third,
                                     bool &hasLetter) const;
    void GetSurfaceMajorMinorVersion(unsigned int &major, unsigned int &minor, unsigned int &third,
                                     bool &hasLetter) const;
    bool GetStageBoxJumper(int jumper) const { return jumper == 0 ? mJumper0 : jumper == 2 ? mJumper2 : false; }
    // The surface's boards in report order (processing, digital audio, left,
    // middle and right motor faders); empty past the end.
    QString GetSurfaceBoardVersion(int board) const { return board >= 0 && board < 5 ? mSurfaceBoards[board] : QString(); }
    // 0 processing board, 1-2 left, 3-4 middle, 5-6 right motor fader board.
    bool GetSurfaceHardwareConfiguration(int index) const
    {
        return index >= 0 && index < 7 && mSurfaceHardwareConfiguration[index];
    }
    QString GetHelpVersion() const { return mHelpVersion; }
    QString GetFactoryShowsVersion() const { return mFactoryShowsVersion; }
    QString GetFactoryLibrariesVersion() const { return mFactoryLibrariesVersion; }
    QString GetOperatingSystem() const { return mOperatingSystem; }
    QString GetBootloader() const { return mBootloader; }
    QString GetStageBoxDSPVersion() const { return mStageBoxDSPVersion; }

    // "Unhandled boot failure", traced, for a code without a text.
    static QString GetErrorString(int code);

    // Where the help's version comes from; unset, the help line is empty.
    static void SetHelpVersionSource(std::function<QString()> source);

private:
    struct sNumbers
    {
        unsigned int mMajor = 0;
        unsigned int mMinor = 0;
        unsigned int mThird = 0;
        bool mHasLetter = false;
    };

    void GetVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack);

    QString mEditorVersion;
    QString mSurfaceModel;
    QString mSurfaceVersion;
    QString mSurfaceBoards[5];
    bool mSurfaceHardwareConfiguration[7] = {};
    sNumbers mSurfaceNumbers;
    QString mHelpVersion;
    QString mFactoryShowsVersion;
    QString mFactoryLibrariesVersion;
    QString mOperatingSystem;
    QString mBootloader;
    QString mStageBoxModel;
    QString mStageBoxVersion;
    QString mStageBoxDSPVersion;
    sNumbers mStageBoxNumbers;
    bool mJumper0 = false;
    bool mJumper2 = false;
};
