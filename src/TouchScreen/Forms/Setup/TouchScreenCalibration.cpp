#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

cTouchScreenCalibration::cTouchScreenCalibration(QObject *parent) : QObject(parent) {}

void cTouchScreenCalibration::RunTouchScreenCalibration(eTask)
{
    // The programs run only on the console itself.
}

QString cTouchScreenCalibration::GetTaskPath(int task)
{
    switch (task)
    {
    case TASK_TEST: return QStringLiteral("/home/qvt/bin/TestTouchScreen");
    case TASK_CALIBRATE: return QStringLiteral("/home/qvt/bin/CalibrateTouchScreen");
    default: return QString();
    }
}
