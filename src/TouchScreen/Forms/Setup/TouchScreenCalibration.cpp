#include "TouchScreen/Forms/Setup/TouchScreenCalibration.h"

#include "Common/Qt/ShellCommand.h"
#include "JTNet/Core/Trace.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace TouchScreenCalibrationDetail
{
const QString LINK = QStringLiteral(" -> ");
const QString INPUT_PART = QStringLiteral("/input/");
const QString HIDRAW_PART = QStringLiteral("/hidraw/");

QMutex gRunnerMutex;
cTouchScreenCalibration::tCommandRunner gRunner;

bool RunOnShell(const std::string &command, std::string *output)
{
    int exitCode = -1;
    return RunShellCommand(command, &exitCode, output) && exitCode == 0;
}

QStringList Lines(const std::string &listing)
{
    static const QRegularExpression separator(QStringLiteral("\n+|\r|\f"));
    return QString::fromStdString(listing).split(separator, Qt::SkipEmptyParts);
}

// The first field of `line` after `separator`: up to the next blank.
QString FieldAfter(const QString &line, const QString &separator)
{
    const int at = line.indexOf(separator);
    if (at < 0)
        return QString();
    const QString rest = line.mid(at + separator.size()).trimmed();
    return rest.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}
} // namespace TouchScreenCalibrationDetail

void cTouchScreenCalibration::SetCommandRunner(tCommandRunner runner)
{
    QMutexLocker lock(&TouchScreenCalibrationDetail::gRunnerMutex);
    TouchScreenCalibrationDetail::gRunner = std::move(runner);
}

cTouchScreenCalibration::tCommandRunner cTouchScreenCalibration::GetCommandRunner()
{
    QMutexLocker lock(&TouchScreenCalibrationDetail::gRunnerMutex);
    if (TouchScreenCalibrationDetail::gRunner)
        return TouchScreenCalibrationDetail::gRunner;
    return &TouchScreenCalibrationDetail::RunOnShell;
}

cTouchScreenCalibration::cTouchScreenCalibration(QObject *parent) : QObject(parent) {}

cTouchScreenCalibration::~cTouchScreenCalibration()
{
    // A running thread must not be destroyed with its parent.
    for (cTouchScreenCalibrationWorkerThread *worker : findChildren<cTouchScreenCalibrationWorkerThread *>())
        worker->wait();
}

void cTouchScreenCalibration::RunTouchScreenCalibration(eTask)
{
    // The tester and the device listings exist only on the console itself.
}

void cTouchScreenCalibration::DetectHidraw()
{
    using namespace TouchScreenCalibrationDetail;
    mHidrawTokens.clear();
    mDetected = false;
    const tCommandRunner run = GetCommandRunner();
    std::string touchListing;
    std::string inputListing;
    std::string hidrawListing;
    if (!run(TOUCH_SCREEN_LISTING, &touchListing) || !run(INPUT_LISTING, &inputListing) ||
        !run(HIDRAW_LISTING, &hidrawListing))
        return;

    QStringList inputDevices;
    for (const QString &line : Lines(touchListing))
    {
        const QString device = FieldAfter(line, LINK);
        if (!device.isEmpty())
            inputDevices.append(device);
    }
    QStringList devicePaths;
    const QStringList inputLines = Lines(inputListing);
    for (const QString &device : qAsConst(inputDevices))
    {
        const QString key = QStringLiteral(" %1 -> ").arg(device);
        for (const QString &line : inputLines)
        {
            if (!line.contains(key))
                continue;
            const QString target = FieldAfter(line, key);
            const int at = target.indexOf(INPUT_PART);
            if (at > 0)
                devicePaths.append(target.left(at));
        }
    }
    const QStringList hidrawLines = Lines(hidrawListing);
    for (const QString &path : qAsConst(devicePaths))
    {
        for (const QString &line : hidrawLines)
        {
            if (!line.contains(path))
                continue;
            const QString target = FieldAfter(line, path);
            if (!target.contains(HIDRAW_PART))
                continue;
            const QString token = FieldAfter(target, HIDRAW_PART);
            if (!IsHidrawToken(token))
            {
                ERR_TRACE("Ignoring touch screen device \"%s\": not a hidraw device", qPrintable(token));
                continue;
            }
            qDebug() << "HidrawToken: " << token;
            mHidrawTokens.append(token);
        }
    }
    mDetected = true;
}

QString cTouchScreenCalibration::GetWorkingDirectory(int task)
{
    switch (task)
    {
    case TASK_TEST: return QStringLiteral("/home/qvt/bin/TestTouchScreen");
    case TASK_CALIBRATE: return QStringLiteral("/home/qvt/bin/CalibrateTouchScreen");
    default: return QString();
    }
}

bool cTouchScreenCalibration::IsHidrawToken(const QString &token)
{
    static const QRegularExpression pattern(QStringLiteral("^hidraw[0-9]+$"));
    return pattern.match(token).hasMatch();
}

cTouchScreenCalibrationWorkerThread::cTouchScreenCalibrationWorkerThread(QObject *parent,
                                                                         const QString &workingFolder,
                                                                         const QStringList &tokens)
    : QThread(parent), mWorkingFolder(workingFolder), mTokens(tokens),
      mRunner(cTouchScreenCalibration::GetCommandRunner())
{
}

QString cTouchScreenCalibrationWorkerThread::TesterCommand(const QString &token, const QString &workingFolder)
{
    return QStringLiteral("cd %2; sudo /home/qvt/bin/eSensorTester_x32 -p /dev/%1 -i %2/SensorTestDefault.ini")
        .arg(token, workingFolder);
}

void cTouchScreenCalibrationWorkerThread::run()
{
    int result = 0;
    // Only the tester's own folders and hidraw devices reach the shell.
    const bool knownFolder =
        mWorkingFolder == cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::TASK_TEST) ||
        mWorkingFolder == cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::TASK_CALIBRATE);
    if (!knownFolder && !mTokens.isEmpty())
    {
        ERR_TRACE("Touch screen tester not run in unknown folder \"%s\"", qPrintable(mWorkingFolder));
        result = -1;
    }
    for (int index = 0; knownFolder && index < mTokens.size(); ++index)
    {
        const QString &token = mTokens.at(index);
        if (!cTouchScreenCalibration::IsHidrawToken(token))
        {
            ERR_TRACE("Touch screen tester not run on \"%s\": not a hidraw device", qPrintable(token));
            result = -1;
            continue;
        }
        std::string output;
        if (!mRunner(TesterCommand(token, mWorkingFolder).toStdString(), &output))
            result = -1;
    }
    emit TouchscreenCalibrationFinished(result);
}
