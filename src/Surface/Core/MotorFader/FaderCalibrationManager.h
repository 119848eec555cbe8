// "Fader Calibration Manager": takes the position and motor calibration
// requests of the set-up screens and applies each to every motor-fader
// board of the surface, left, middle and right.
//
// Methods: 0x1000 enter, 0x1001 cancel, 0x1002 exit position calibration;
// 0x1003 calibrate the point in its one byte (informed back on 0x1004);
// 0x1005 start, 0x1007 exit motor calibration; 0x1006 asks whether every
// board has finished its motor calibration (informed on 0x1006, 1 = yes).
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/FaderCalibrationManagerProtocol.h"

#include <functional>
#include <vector>

class cMotorFaderUSBDriver;

class cFaderCalibrationManager : public cNetObject
{
public:
    static const char *const OBJECT_NAME; // "Fader Calibration Manager"
    static constexpr UWORD NUMBER_OF_PARAMETERS = FaderCalibrationManagerProtocol::NUMBER_OF_PARAMETERS;
    static constexpr UWORD METHOD_ENTER = FaderCalibrationManagerProtocol::M_ENTER;
    static constexpr UWORD METHOD_CANCEL = FaderCalibrationManagerProtocol::M_CANCEL;
    static constexpr UWORD METHOD_EXIT = FaderCalibrationManagerProtocol::M_EXIT;
    static constexpr UWORD METHOD_CALIBRATE = FaderCalibrationManagerProtocol::M_CALIBRATE;
    static constexpr UWORD PARAM_POINT = FaderCalibrationManagerProtocol::P_POINT;
    static constexpr UWORD METHOD_START_MOTOR = FaderCalibrationManagerProtocol::M_START_MOTOR;
    static constexpr UWORD PARAM_MOTOR_CHECK = FaderCalibrationManagerProtocol::P_MOTOR_CHECK;
    static constexpr UWORD METHOD_EXIT_MOTOR = FaderCalibrationManagerProtocol::M_EXIT_MOTOR;

    // The surface's motor-fader boards, asked for at each request.
    using tDriverSource = std::function<std::vector<cMotorFaderUSBDriver *>()>;
    explicit cFaderCalibrationManager(tDriverSource drivers);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    // 1 when no board is running its motor calibration.
    UBYTE IsMotorCalibrationDone() const;

private:
    void InformByte(UWORD parameter, UBYTE value);

    tDriverSource mDrivers;
};
