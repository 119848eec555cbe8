// A command runner for tests of the update helpers: records every command
// with its elevation, runs only the plain file tools (cp, mv, rm, tar, stat,
// chmod) for real and never elevated, and answers every other program (and
// any command `mAnswerWithoutRunning` picks) with `mAnswerExitCode` without
// running it. Installed
// for its lifetime. Header-only.
#pragma once

#include "Updater/Common/UpdateCommandRunner.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

class cRecordingCommandRunner : public cUpdateCommandRunner
{
public:
    struct sRun
    {
        sUpdateCommand mCommand;
        bool mElevated;
    };

    cRecordingCommandRunner() { Install(this); }
    ~cRecordingCommandRunner() override { Install(nullptr); }
    cRecordingCommandRunner(const cRecordingCommandRunner &) = delete;
    cRecordingCommandRunner &operator=(const cRecordingCommandRunner &) = delete;

    sUpdateCommandResult Run(const sUpdateCommand &command, bool elevated) override
    {
        {
            QMutexLocker lock(&mMutex);
            mRuns.push_back({command, elevated});
        }
        sUpdateCommandResult result;
        static const QSet<QString> realTools{"cp", "mv", "rm", "tar", "stat", "chmod"};
        if ((mAnswerWithoutRunning && mAnswerWithoutRunning(command)) || !realTools.contains(command.mProgram))
        {
            result.mNormalExit = true;
            result.mExitCode = mAnswerExitCode;
            result.mOutput = mAnswerOutput;
            return result;
        }
        QProcess process;
        process.start(command.mProgram, command.mArguments);
        if (!process.waitForFinished(30000))
        {
            process.kill();
            process.waitForFinished(1000);
            return result;
        }
        result.mNormalExit = process.exitStatus() == QProcess::NormalExit;
        result.mExitCode = process.exitCode();
        result.mOutput = process.readAllStandardOutput();
        result.mError = process.readAllStandardError();
        return result;
    }

    std::vector<sRun> Runs()
    {
        QMutexLocker lock(&mMutex);
        return mRuns;
    }
    QStringList Programs()
    {
        QStringList programs;
        for (const sRun &run : Runs())
            programs << run.mCommand.mProgram;
        return programs;
    }

    // Picks commands that are answered without running.
    std::function<bool(const sUpdateCommand &)> mAnswerWithoutRunning;
    // What a command that is not run answers (1: failure).
    int mAnswerExitCode = 1;
    QByteArray mAnswerOutput;

private:
    QMutex mMutex;
    std::vector<sRun> mRuns;
};
