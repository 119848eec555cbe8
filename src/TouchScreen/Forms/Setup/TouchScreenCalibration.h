// Runs the console's touch-screen test or calibration program. The desktop
// has neither program: a run starts nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class cTouchScreenCalibration : public QObject
{
    Q_OBJECT
public:
    enum eTask
    {
        TASK_TEST = 0,
        TASK_CALIBRATE = 1
    };

    // GUI thread.
    explicit cTouchScreenCalibration(QObject *parent);

    // GUI thread; does nothing on the desktop.
    void RunTouchScreenCalibration(eTask task);
    // The program that performs `task`, empty for an unknown task.
    static QString GetTaskPath(int task);

signals:
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    QStringList mArguments;
    bool mRunning = false;
};
