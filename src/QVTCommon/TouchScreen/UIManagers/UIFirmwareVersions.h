// The version texts the user interface shows: the program's own and the
// firmware texts of the surface and the mix rack it is identifying, and the
// text of a unit's hardware-failure code. GUI thread (reads the discovery
// objects' texts, which change only while a unit is being identified).
#pragma once

#include <QString>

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

class cUIFirmwareVersions
{
public:
    // Either discovery object may be null; its text is then empty.
    cUIFirmwareVersions(const cDiscoveryObjectBase *surface, const cDiscoveryObjectBase *rack);

    QString GetEditorVersion() const { return mEditorVersion; }
    QString GetSurfaceVersion() const { return mSurfaceVersion; }
    QString GetStageBoxVersion() const { return mStageBoxVersion; }

    // "Unhandled boot failure", traced, for a code without a text.
    static QString GetErrorString(int code);

private:
    QString mEditorVersion;
    QString mSurfaceVersion;
    QString mStageBoxVersion;
};
