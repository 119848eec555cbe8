// A program a test starts as its own child, ended as the desktop ends it.
//
//     cRunningProgram program(ProgramToRun());  // started at once
//     ASSERT_TRUE(program.Running());            // its ready text printed, its port listened on
//     ... what the case checks ...
//     // scope end: SIGTERM, and a failure unless it ends with status 0
//
// The guard owns the process: nothing outlives the case. A case that ends
// the program itself (another signal, a kill, a copy that must step aside,
// files or output read after the end) calls Stop(), or Signal() and
// WaitForEnd(); the scope end then leaves it alone. A program that ended
// before the scope end without the case waiting for it fails there, as a
// crash would go unseen otherwise. Output() is everything it has printed.
// A program ended by a signal is reported with the signal: a SIGKILL comes
// from outside the program (the kernel's out-of-memory killer on a machine
// that runs out of memory sends one and the program prints nothing), where
// a sanitizer or a fault report in the output says the program itself
// failed. Header-only.
#pragma once

#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// What to start, how to tell that it is up, and how long each end may take.
struct sProgramToRun
{
    QString mPath;
    QStringList mArguments;
    QProcessEnvironment mEnvironment;
    // Printed once the program is up.
    QByteArray mReadyText;
    // The loopback port the program listens on once up; 0: none.
    quint16 mPort = 0;
    int mStartLimitMs = WaitLimits::BootMs();
    int mEndLimitMs = WaitLimits::EndMs();
};

namespace RunningProgramDetail
{
// The lowest port the kernel hands out for outgoing links and for listeners
// on port 0; 0 when it does not say.
inline int FirstEphemeralPort()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (!range.open(QIODevice::ReadOnly))
        return 0;
    return range.readAll().simplified().split(' ').first().toInt();
}

// The rows of the kernel's socket table whose local end is `address`:`port`
// (127.0.0.1 unless given), each split into its fields: sl local_address
// rem_address st tx:rx tr:when retransmits uid timeout inode.
inline QList<QList<QByteArray>> LoopbackSocketRows(quint16 port, quint32 address = 0x7F000001)
{
    QList<QList<QByteArray>> rows;
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return rows;
    // The table writes the address as its bytes in memory, read as a number.
    const quint32 stored = ((address & 0xFF) << 24) | ((address & 0xFF00) << 8) | ((address >> 8) & 0xFF00) |
                           (address >> 24);
    const QByteArray local = QByteArray::number(stored, 16).toUpper().rightJustified(8, '0') + ":" +
                             QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : table.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1] == local)
            rows.append(fields);
    }
    return rows;
}

// The far ports of the links whose near end is 127.0.0.1:`port` and that
// are not closed on that end yet: established, or closed by the far end
// only.
inline QSet<quint16> LinksToLoopbackPort(quint16 port)
{
    constexpr const char *ESTABLISHED = "01";
    constexpr const char *CLOSE_WAIT = "08";
    QSet<quint16> far;
    for (const QList<QByteArray> &fields : LoopbackSocketRows(port))
        if (fields[3] == ESTABLISHED || fields[3] == CLOSE_WAIT)
            far.insert(quint16(fields[2].mid(fields[2].indexOf(':') + 1).toUInt(nullptr, 16)));
    return far;
}

// Whether process `pid` holds one of `sockets` ("socket:[inode]" each, as
// its open files name them).
inline bool HoldsAnySocket(qint64 pid, const QSet<QByteArray> &sockets)
{
    if (sockets.isEmpty())
        return false;
    const QString folder = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (const QString &fd : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
    {
        char target[64];
        const ssize_t length = ::readlink(QFile::encodeName(folder + fd).constData(), target, sizeof target);
        if (length > 0 && sockets.contains(QByteArray(target, int(length))))
            return true;
    }
    return false;
}

// Whether process `pid` holds a socket listening on 127.0.0.1:`port`, from
// the kernel's socket table and the process's open files: a program that
// found its port taken listens on none, and a peer would wait in vain.
inline bool ListensOnLoopback(qint64 pid, quint16 port)
{
    constexpr const char *LISTEN = "0A";
    QSet<QByteArray> sockets;
    for (const QList<QByteArray> &fields : LoopbackSocketRows(port))
        if (fields[3] == LISTEN)
            sockets.insert("socket:[" + fields[9] + "]");
    return HoldsAnySocket(pid, sockets);
}

// Claims `port` among the test processes of this machine for as long as this
// process lives: a lock on a file of the port's in a folder they share, which
// the kernel lets go when the process ends, however it ends. A port that was
// free a moment ago stays free until its child listens, so without the claim
// another process could hand out the same port meanwhile. The claim is not
// passed on to the children. Without the folder the probe alone decides.
inline bool ClaimPortForLife(quint16 port)
{
    static const QByteArray folder = [] {
        const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/kv-test-ports"));
        ::mkdir(path.constData(), 0777);
        return path;
    }();
    const QByteArray path = folder + '/' + QByteArray::number(port);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return true;
    // Held on purpose: the descriptor is the claim.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    ::close(fd);
    return false;
}
} // namespace RunningProgramDetail

// A loopback port for a child program to listen on, free now and claimed
// for this process, so that no other test process, nor this one, hands it
// out again. It is taken below the ports the kernel hands out by itself: a
// link another test opens before the child listens could take one of those,
// leaving the child deaf on its port. Test processes side by side start
// their search at their own process ids; a port claimed or in use is passed
// over.
inline quint16 FreeLoopbackPortForChild()
{
    const int end = RunningProgramDetail::FirstEphemeralPort();
    const int first = end / 2;
    if (first < 1024)
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }
    const int count = end - first;
    const int start = int(QCoreApplication::applicationPid() % count);
    for (int i = 0; i < count; ++i)
    {
        const quint16 port = quint16(first + (start + i) % count);
        if (!RunningProgramDetail::ClaimPortForLife(port))
            continue;
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

class cRunningProgram
{
public:
    explicit cRunningProgram(const sProgramToRun &program) : mProgram(program)
    {
        mProcess.setProcessEnvironment(mProgram.mEnvironment);
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        mProcess.start(mProgram.mPath, mProgram.mArguments);
    }

    ~cRunningProgram()
    {
        if (!mEnded)
            EXPECT_TRUE(Stop()) << "when the case ended";
        if (mProcess.state() != QProcess::NotRunning)
        {
            mProcess.kill();
            mProcess.waitForFinished(mProgram.mEndLimitMs);
        }
    }

    cRunningProgram(const cRunningProgram &) = delete;
    cRunningProgram &operator=(const cRunningProgram &) = delete;

    // Waits until the program has printed its ready text and, with a port,
    // listens on it. The line with the ready text goes to this test's own
    // output, so that a test pass's log shows every boot and its time.
    ::testing::AssertionResult Running()
    {
        QElapsedTimer timer;
        timer.start();
        const ::testing::AssertionResult ready = WaitForOutput(mProgram.mReadyText, mProgram.mStartLimitMs);
        if (!ready)
            return ready;
        ReportReady();
        if (mProgram.mPort == 0)
            return ready;
        const qint64 pid = mProcess.processId();
        while (!RunningProgramDetail::ListensOnLoopback(pid, mProgram.mPort))
        {
            if (mProcess.state() != QProcess::Running || timer.elapsed() > mProgram.mStartLimitMs)
                return ::testing::AssertionFailure() << "up, but not listening on loopback port " << mProgram.mPort
                                                     << ": " << Output().constData();
            mProcess.waitForReadyRead(50);
        }
        return ::testing::AssertionSuccess();
    }

    // Reads the program's output until `text` has appeared in it (from
    // offset `from` of the output on); a failure when the program ends or
    // the limit passes first.
    ::testing::AssertionResult WaitForOutput(const QByteArray &text, int limitMs, int from = 0)
    {
        QElapsedTimer timer;
        timer.start();
        while (Output().indexOf(text, from) < 0)
        {
            // What it printed last may have come after the look above.
            if (mProcess.state() == QProcess::NotRunning)
                return Output().indexOf(text, from) >= 0 ? ::testing::AssertionSuccess()
                                                         : ::testing::AssertionFailure()
                                                               << "ended before printing \"" << text.constData()
                                                               << "\": " << Output().constData();
            if (timer.elapsed() > limitMs)
                return ::testing::AssertionFailure() << "did not print \"" << text.constData() << "\" within "
                                                     << limitMs << " ms: " << Output().constData();
            mProcess.waitForReadyRead(200);
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult WaitForOutput(const QByteArray &text)
    {
        return WaitForOutput(text, mProgram.mStartLimitMs);
    }

    // Reads what the program prints for `ms`, or until it ends.
    void ReadFor(int ms)
    {
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < ms && mProcess.state() == QProcess::Running)
            mProcess.waitForReadyRead(200);
    }

    // Everything the program has printed so far.
    const QByteArray &Output()
    {
        mOutput += mProcess.readAll();
        return mOutput;
    }

    // Sends `signalNumber`, only to a running child with a real process id:
    // kill(0, ...) would signal the whole process group, ctest and its
    // callers included.
    ::testing::AssertionResult Signal(int signalNumber)
    {
        // A child that has ended but is not reaped yet would take the signal
        // without a word: look for its end first.
        if (mProcess.state() == QProcess::Running)
            mProcess.waitForFinished(0);
        const qint64 pid = mProcess.processId();
        if (mProcess.state() != QProcess::Running || pid <= 0)
            return ::testing::AssertionFailure() << "not a running child: " << HowItEnded() << ": "
                                                 << Output().constData();
        if (::kill(pid_t(pid), signalNumber) != 0)
            return ::testing::AssertionFailure() << "kill failed";
        return ::testing::AssertionSuccess();
    }

    // Waits for the program to end, which the case then takes as meant; the
    // rest of its output is read.
    bool WaitForEnd()
    {
        const bool ended = mProcess.state() == QProcess::NotRunning || mProcess.waitForFinished(mProgram.mEndLimitMs);
        Output();
        mEnded = mEnded || ended;
        return ended;
    }

    // Ends the program as the desktop would and asks for the clean exit with
    // status 0. A program that does not end in time is killed.
    ::testing::AssertionResult Stop()
    {
        mEnded = true;
        const ::testing::AssertionResult sent = Signal(SIGTERM);
        if (!sent)
            return sent;
        if (!WaitForEnd())
            return ::testing::AssertionFailure() << "did not end within " << mProgram.mEndLimitMs
                                                 << " ms of SIGTERM: " << Output().constData();
        if (mProcess.exitStatus() == QProcess::CrashExit)
            return ::testing::AssertionFailure() << HowItEnded() << ": " << Output().constData();
        if (mProcess.exitCode() != 0)
            return ::testing::AssertionFailure() << "status " << mProcess.exitCode() << ": " << Output().constData();
        return ::testing::AssertionSuccess();
    }

    QProcess &Process() { return mProcess; }

private:
    // Prints "[ program  ] " and the program's line with its ready text;
    // scripts/buildtime counts these lines as the pass's boots.
    void ReportReady()
    {
        const QByteArray &output = Output();
        const int at = output.indexOf(mProgram.mReadyText);
        const int start = output.lastIndexOf('\n', at) + 1;
        int end = output.indexOf('\n', at);
        if (end < 0)
            end = output.size();
        std::printf("[ program  ] %s\n", output.mid(start, end - start).trimmed().constData());
        std::fflush(stdout);
    }

    std::string HowItEnded() const
    {
        if (mProcess.state() != QProcess::NotRunning)
            return "it is still starting";
        if (mProcess.error() == QProcess::FailedToStart)
            return "it did not start";
        // A process ended by a signal has the signal as its exit code.
        const int code = mProcess.exitCode();
        if (mProcess.exitStatus() != QProcess::CrashExit)
            return "it ended with status " + std::to_string(code);
        const char *name = ::strsignal(code);
        const std::string signal = "signal " + std::to_string(code) + " (" + (name != nullptr ? name : "unknown") + ")";
        if (code == SIGKILL)
            return "it was killed from outside by " + signal +
                   ", as the kernel's out-of-memory killer ends the largest process when memory runs out "
                   "(see \"Killed process\" in dmesg)";
        return "it crashed with " + signal;
    }

    const sProgramToRun mProgram;
    QProcess mProcess;
    QByteArray mOutput;
    // The case has ended the program or waited for its end.
    bool mEnded = false;
};
