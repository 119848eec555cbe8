// How the update helpers run the unit's system tools: a program with a fixed
// argument list (never a shell line), with or without administrator rights,
// its output captured. This desktop program runs none: until a runner is
// installed every command is refused, with one "not wired" trace. The unit's
// updater installs one that elevates through its own tool; tests install a
// recorder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct sUpdateCommand
{
    QString mProgram;
    QStringList mArguments;

    // For log lines: the program and its arguments joined by blanks.
    QString ToText() const;
};

struct sUpdateCommandResult
{
    bool mNormalExit = false; // started and ended by itself (not crashed, not refused)
    int mExitCode = -1;
    QByteArray mOutput;
    QByteArray mError;

    bool Succeeded() const { return mNormalExit && mExitCode == 0; }
};

class cUpdateCommandRunner
{
public:
    virtual ~cUpdateCommandRunner() = default;
    // Blocks the calling thread until the command has ended.
    virtual sUpdateCommandResult Run(const sUpdateCommand &command, bool elevated) = 0;

    // Any thread. Null puts the refusing default back. The caller keeps the
    // runner alive while it is installed.
    static void Install(cUpdateCommandRunner *runner);
    static cUpdateCommandRunner &Current();
};
