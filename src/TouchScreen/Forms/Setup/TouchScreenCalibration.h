// Runs the console's touch-screen sensor tester on the raw HID device behind
// each touch-screen input, found through the operating system's device
// listings. The desktop has neither the tester nor the listings: a run
// request starts nothing. Commands go through a runner that tests replace.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <string>

class cTouchScreenCalibrationWorkerThread;

class cTouchScreenCalibration : public QObject
{
    Q_OBJECT
public:
    enum eTask
    {
        TASK_TEST = 0,
        TASK_CALIBRATE = 1
    };

    // Runs one shell command: true when it ran and exited 0; the output is
    // written when its pointer is given. Any thread.
    using tCommandRunner = std::function<bool(const std::string &command, std::string *output)>;
    // Null restores the platform's shell. Set while no worker runs.
    static void SetCommandRunner(tCommandRunner runner);
    static tCommandRunner GetCommandRunner();

    // GUI thread.
    explicit cTouchScreenCalibration(QObject *parent);
    // Waits for the workers it is the parent of.
    ~cTouchScreenCalibration() override;

    // GUI thread; does nothing on the desktop.
    void RunTouchScreenCalibration(eTask task);
    // Reads the three device listings into the hidraw tokens; "detected"
    // once all three were read, even when no token was found.
    void DetectHidraw();
    const QStringList &GetHidrawTokens() const { return mHidrawTokens; }
    bool IsDetected() const { return mDetected; }

    // The folder the tester runs in for `task`, empty for an unknown task.
    static QString GetWorkingDirectory(int task);
    // Only "hidraw" and digits name a device the tester may be given.
    static bool IsHidrawToken(const QString &token);

    static constexpr const char *TOUCH_SCREEN_LISTING = "ls -l /dev/input/ts_*";
    static constexpr const char *INPUT_LISTING = "ls -l /sys/class/input/";
    static constexpr const char *HIDRAW_LISTING = "ls -l /sys/class/hidraw/";

signals:
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    QStringList mHidrawTokens;
    bool mDetected = false;
};

// Runs the tester once per token, on to the last even after a failure, and
// then reports 0 when every run succeeded, -1 otherwise (from its own
// thread: receivers elsewhere get it queued).
class cTouchScreenCalibrationWorkerThread : public QThread
{
    Q_OBJECT
public:
    // GUI thread. Folder and tokens are copied.
    cTouchScreenCalibrationWorkerThread(QObject *parent, const QString &workingFolder, const QStringList &tokens);

    // The tester's command for one token in one folder.
    static QString TesterCommand(const QString &token, const QString &workingFolder);

signals:
    void TouchscreenCalibrationFinished(int ExitCode);

protected:
    void run() override;

private:
    const QString mWorkingFolder;
    const QStringList mTokens;
    const cTouchScreenCalibration::tCommandRunner mRunner;
};
