/*
 * Passes each calibration request on to the boards that mDrivers returns at that moment, so no
 * list of boards is kept between requests. Calibration state lives in the boards; this object adds
 * the replies, sent through InformByte. The source must be callable and must return no null
 * pointers, as they are used unchecked.
 */
#include "Surface/Core/MotorFader/FaderCalibrationManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"

const char *const cFaderCalibrationManager::OBJECT_NAME = FaderCalibrationManagerProtocol::OBJECT_NAME;

cFaderCalibrationManager::cFaderCalibrationManager(tDriverSource drivers)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDrivers(std::move(drivers))
{
}

cFaderCalibrationManager::~cFaderCalibrationManager() = default;

UBYTE cFaderCalibrationManager::IsMotorCalibrationDone() const
{
    // One board still calibrating is enough for 0. With no boards at all the answer is 1.
    for (cMotorFaderUSBDriver *driver : mDrivers())
        if (driver->IsPIDCalibrating())
            return 0;
    return 1;
}

void cFaderCalibrationManager::InformByte(UWORD parameter, UBYTE value)
{
    ParameterInform::PublishByte(*this, mInformMessage, parameter, value);
}

void cFaderCalibrationManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case METHOD_ENTER:
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->EnterFaderCalibration();
        return;
    case METHOD_CANCEL:
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->CancelFaderCalibration();
        return;
    case METHOD_EXIT:
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->ExitFaderCalibration();
        return;
    case METHOD_CALIBRATE:
    {
        // Checked before the loop, so a message without its byte reaches no board and informs
        // nobody.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Fader calibration point without its byte: dropped");
            return;
        }
        const UBYTE point = message.GetDataBufferUBYTE(0);
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->Calibrate(point);
        // Informed after the boards have taken the point. The byte is not range-checked here:
        // boards ignore a point outside their table, yet it is still informed back.
        InformByte(PARAM_POINT, point);
        return;
    }
    case METHOD_START_MOTOR:
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->StartPIDCalibration();
        return;
    // The same number serves as question and answer; the payload of the question is not read.
    case PARAM_MOTOR_CHECK: InformByte(PARAM_MOTOR_CHECK, IsMotorCalibrationDone()); return;
    case METHOD_EXIT_MOTOR:
        for (cMotorFaderUSBDriver *driver : mDrivers())
            driver->ExitPIDCalibration();
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}
