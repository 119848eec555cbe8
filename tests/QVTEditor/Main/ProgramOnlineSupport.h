// Taking the real editor online against a test unit, for whatever needs it
// outside a test case too (the online cases' fixture, the benchmark of
// going online): ports and a unit address of the caller's own, the editor
// and the unit as programs to start, a probe into the editor's window, the
// connection page worked as a user works it, a value sent as a console
// sends it and a parameter heard through a link.
//
//     const auto [find, announcement] = FreeDiscoveryPorts();
//     const sProgramToRun editor = KalixVantorAt(home, temp, port, false);
//     cRunningProgram unit(Online::TestUnit(editor.mEnvironment, unitHome, FreeUnitAddress(2),
//                                           "Stage Rack", {}, find, announcement));
//     cRunningProgram program(Online::WithProbe(editor, probePort, find, announcement));
//     cProgramProbe probe(probePort, {&program, &unit});
//     Online::OpenSystemTab(probe) && Online::ConnectTo(probe, "Stage Rack");
//
// Every wait has a limit: a failure comes back as a result, never a hang.
// Header-only.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Support/FreeUnitAddress.h"
#include "Support/WaitLimits.h"

#include <algorithm>
#include <vector>

#include <QHostAddress>
#include <QTcpSocket>
#include <QUdpSocket>

namespace ProgramFixture
{
inline const int ONLINE_LIMIT_MS = WaitLimits::LinkPassMs();

// Two UDP ports of loopback that are free now, the find and the
// announcement port of a case's discovery.
inline std::pair<quint16, quint16> FreeDiscoveryPorts()
{
    QUdpSocket find;
    QUdpSocket announcement;
    if (!find.bind(QHostAddress(QHostAddress::LocalHost), 0) ||
        !announcement.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return {0, 0};
    return {find.localPort(), announcement.localPort()};
}

// Whether a link to `address`:`port` is established, from the kernel's
// socket table: the unit's end of a link an editor opened to it.
inline bool LinkIsOpenTo(const QHostAddress &address, quint16 port)
{
    constexpr const char *ESTABLISHED = "01";
    for (const QList<QByteArray> &fields : RunningProgramDetail::LoopbackSocketRows(port, address.toIPv4Address()))
        if (fields[3] == ESTABLISHED)
            return true;
    return false;
}

// The editor's window, reached through the probe preloaded into it: one
// request a line, one answer a line. While it waits it reads what the
// programs it is given print: a program whose output nobody reads stops at
// its next trace once the pipe is full. The first of them is the editor
// whose window it works: once that one has ended, every wait fails at once.
class cProgramProbe
{
public:
    cProgramProbe(quint16 port, std::vector<cRunningProgram *> programs) : mPort(port), mPrograms(std::move(programs))
    {
    }

    // The answer's fields after "ok"; empty with an error, which
    // LastAnswer() then holds.
    QList<QByteArray> Ask(const QList<QByteArray> &fields)
    {
        if (WindowEnded())
        {
            mLastAnswer = "the program has ended";
            return {};
        }
        if (mSocket.state() != QAbstractSocket::ConnectedState)
        {
            mSocket.abort();
            mSocket.connectToHost(QHostAddress::LocalHost, mPort);
            if (!mSocket.waitForConnected(START_LIMIT_MS))
            {
                mLastAnswer = "no probe on the port";
                return {};
            }
        }
        mSocket.write(fields.join('\t') + '\n');
        QElapsedTimer timer;
        timer.start();
        while (!mSocket.canReadLine())
        {
            Drain();
            if (!mSocket.waitForReadyRead(200) && (timer.elapsed() > START_LIMIT_MS || WindowEnded()))
            {
                // A late answer would be taken for the next request's.
                mSocket.abort();
                mLastAnswer = "no answer";
                return {};
            }
        }
        mLastAnswer = mSocket.readLine().trimmed();
        QList<QByteArray> answer = mLastAnswer.split('\t');
        if (answer.value(0) != "ok")
            return {};
        answer.removeFirst();
        return answer;
    }
    // A property of an object, or of what its properties hold ("a.b").
    QByteArray Get(const QByteArray &object, const QByteArray &property)
    {
        return Ask({"get", object, property}).value(0);
    }
    // Calls a QML function of the object as its button does.
    ::testing::AssertionResult Call(const QByteArray &object, const QByteArray &function,
                                    const QList<QByteArray> &arguments = {})
    {
        QList<QByteArray> request{"call", object, function};
        request += arguments;
        if (Ask(request).isEmpty() && !mLastAnswer.startsWith("ok"))
            return ::testing::AssertionFailure() << object.constData() << "." << function.constData() << ": "
                                                 << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // Clicks the middle of the item as a user does.
    ::testing::AssertionResult Click(const QByteArray &object)
    {
        if (Ask({"click", object}).isEmpty() && mLastAnswer != "ok")
            return ::testing::AssertionFailure() << "click on " << object.constData() << ": " << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // Clicks the widget at `x`, `y` of its own pixels, where a user's
    // finger lands on what shows there.
    ::testing::AssertionResult ClickAt(const QByteArray &object, int x, int y)
    {
        if (Ask({"clickat", object, QByteArray::number(x), QByteArray::number(y)}).isEmpty() && mLastAnswer != "ok")
            return ::testing::AssertionFailure() << "click at " << x << "," << y << " of " << object.constData() << ": "
                                                 << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // Clicks the tab inside the widget named that says `text`, as a finger
    // does.
    ::testing::AssertionResult ClickTab(const QByteArray &object, const QByteArray &text)
    {
        if (Ask({"clicktab", object, text}).isEmpty() && mLastAnswer != "ok")
            return ::testing::AssertionFailure() << "tab " << text.constData() << " of " << object.constData() << ": "
                                                 << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // Drags inside the widget named, from its centre by `dx`, `dy` pixels,
    // as a mouse does.
    ::testing::AssertionResult DragBy(const QByteArray &object, int dx, int dy)
    {
        if (Ask({"dragby", object, QByteArray::number(dx), QByteArray::number(dy)}).isEmpty() && mLastAnswer != "ok")
            return ::testing::AssertionFailure() << "drag in " << object.constData() << ": " << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // Chooses the row that shows `text` in the drop-down selector named, as
    // a user does: a tap opens its list, the wheel scrolls the row into
    // view, a tap on the row chooses it.
    ::testing::AssertionResult Choose(const QByteArray &selector, const QByteArray &text)
    {
        if (Ask({"choose", selector, text}).isEmpty() && mLastAnswer != "ok")
            return ::testing::AssertionFailure() << "choosing \"" << text.constData() << "\" in "
                                                 << selector.constData() << ": " << mLastAnswer.constData();
        return ::testing::AssertionSuccess();
    }
    // How many objects of that name the window holds, and how many show.
    std::pair<int, int> Count(const QByteArray &object)
    {
        const QList<QByteArray> answer = Ask({"count", object});
        return {answer.value(0).toInt(), answer.value(1).toInt()};
    }
    // How many objects listen to `parameter` of the program's net object
    // registered as `object`: the links made to it so far. -1 when the
    // probe could not tell, with why in LastAnswer().
    int Listeners(const QByteArray &object, UWORD parameter)
    {
        const QList<QByteArray> answer = Ask({"listeners", object, QByteArray::number(parameter)});
        bool ok = false;
        const int count = answer.value(0).toInt(&ok);
        return ok ? count : -1;
    }
    // Waits until at least `atLeast` objects listen to `parameter` of the
    // net object `object`: a link the program asks for once something has
    // happened is made, and what is sent there from then on is passed on.
    ::testing::AssertionResult WaitForListeners(const QByteArray &object, UWORD parameter, int atLeast,
                                                int limitMs = WaitLimits::ConditionMs())
    {
        QElapsedTimer timer;
        timer.start();
        int last = -1;
        while ((last = Listeners(object, parameter)) < atLeast)
        {
            if (timer.elapsed() > limitMs || WindowEnded())
                return ::testing::AssertionFailure()
                       << last << " objects listen to parameter 0x" << QByteArray::number(parameter, 16).constData()
                       << " of \"" << object.constData() << "\" (" << mLastAnswer.constData() << "), not " << atLeast;
            Drain();
            QThread::msleep(mPauseMs);
        }
        return ::testing::AssertionSuccess();
    }
    // How many links from the program's net object `source` its net object
    // `object` counts among those it hears from: a link the source makes
    // tells its listener once it is made. -1 when the probe could not tell,
    // with why in LastAnswer().
    int Hears(const QByteArray &object, const QByteArray &source)
    {
        const QList<QByteArray> answer = Ask({"hears", object, source});
        bool ok = false;
        const int count = answer.value(0).toInt(&ok);
        return ok ? count : -1;
    }
    // Waits until `object` hears from `source` over a link: what the
    // source tells from then on reaches it, for a link made one way only,
    // which adds no listener to `object` to count.
    ::testing::AssertionResult WaitUntilHears(const QByteArray &object, const QByteArray &source,
                                              int limitMs = WaitLimits::ConditionMs())
    {
        QElapsedTimer timer;
        timer.start();
        while (Hears(object, source) < 1)
        {
            if (timer.elapsed() > limitMs || WindowEnded())
                return ::testing::AssertionFailure() << "\"" << object.constData() << "\" never heard from \""
                                                     << source.constData() << "\" (" << mLastAnswer.constData() << ")";
            Drain();
            QThread::msleep(mPauseMs);
        }
        return ::testing::AssertionSuccess();
    }
    // Waits until the property reads `value`; between looks `meanwhile`
    // may answer what the program asks.
    ::testing::AssertionResult WaitFor(const QByteArray &object, const QByteArray &property, const QByteArray &value,
                                       int limitMs = START_LIMIT_MS, const std::function<void()> &meanwhile = {})
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray last;
        while ((last = Get(object, property)) != value)
        {
            if (timer.elapsed() > limitMs || WindowEnded())
                return ::testing::AssertionFailure() << object.constData() << "." << property.constData()
                                                     << " still reads \"" << last.constData() << "\" ("
                                                     << mLastAnswer.constData() << "), not \"" << value.constData()
                                                     << "\"";
            if (meanwhile)
                meanwhile();
            Drain();
            QThread::msleep(mPauseMs);
        }
        return ::testing::AssertionSuccess();
    }
    // The pause between two looks of WaitFor. Each look is a request the
    // window's own thread answers, so a shorter pause times a change more
    // closely and takes more of the window's time.
    void PauseBetweenLooks(int ms) { mPauseMs = ms; }
    const QByteArray &LastAnswer() const { return mLastAnswer; }
    bool WindowEnded() const
    {
        return !mPrograms.empty() && mPrograms.front()->Process().state() == QProcess::NotRunning;
    }
    void Drain()
    {
        for (cRunningProgram *program : mPrograms)
        {
            // QProcess reads its pipe only when asked or from the event loop.
            while (program->Process().waitForReadyRead(0))
                ;
            program->Output();
        }
    }

private:
    quint16 mPort;
    std::vector<cRunningProgram *> mPrograms;
    QTcpSocket mSocket;
    QByteArray mLastAnswer;
    int mPauseMs = 100;
};

// A listener of this process's peer unit linked to one parameter of an
// object on another unit, and what it has heard since. Made and gone
// while a cPeerUnit runs; any thread may ask what it heard.
class cParameterEar
{
public:
    static constexpr const char *DEFAULT_NAME = "Program Test Online Listener";

    // Links to `parameter` of the object at `path` ("host/name"); the link
    // is made from the dispatch thread later, and its first value follows.
    cParameterEar(const std::string &path, UWORD parameter, const char *name = DEFAULT_NAME)
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cListener>(name, 1);
        RequestParameterLink(path, parameter, name, PARAMETER_BASE, true, false);
    }
    ~cParameterEar()
    {
        cSyscallPollLocker lock;
        mListener.reset();
    }
    cParameterEar(const cParameterEar &) = delete;
    cParameterEar &operator=(const cParameterEar &) = delete;

    // Whether a value heard so far passes `heard`; `last` holds the latest
    // one looked at.
    bool Heard(const std::function<bool(const std::vector<UBYTE> &)> &heard, std::vector<UBYTE> &last) const
    {
        for (const sReceived &record : mListener->ReceivedWithMethod(PARAMETER_BASE))
        {
            last = record.mPayload;
            if (heard(record.mPayload))
                return true;
        }
        return false;
    }
    // Forgets what it heard, so that only what comes next counts.
    void Forget() { mListener->Clear(); }

private:
    std::unique_ptr<cListener> mListener;
};

namespace Online
{
inline void AddDiscoveryPorts(QProcessEnvironment &environment, quint16 findPort, quint16 announcementPort)
{
    environment.insert("KV_FIND_PORT", QString::number(findPort));
    environment.insert("KV_ANNOUNCEMENT_PORT", QString::number(announcementPort));
}

// The program, with the probe in its window on `probePort`.
inline sProgramToRun WithProbe(sProgramToRun program, quint16 probePort)
{
    program.mEnvironment.insert("LD_PRELOAD", QStringLiteral(KV_PROGRAM_PROBE_PATH));
    program.mEnvironment.insert("KV_PROBE_PORT", QString::number(probePort));
    return program;
}

// The same, with discovery on the given ports.
inline sProgramToRun WithProbe(sProgramToRun program, quint16 probePort, quint16 findPort, quint16 announcementPort)
{
    program = WithProbe(std::move(program), probePort);
    AddDiscoveryPorts(program.mEnvironment, findPort, announcementPort);
    return program;
}

// A rack named `name` on `address`, in the home `home`, with the editor's
// `environment` but its own message port; `extra` goes on its command line.
inline sProgramToRun TestUnit(QProcessEnvironment environment, const QString &home, const QHostAddress &address,
                              const QString &name, const QStringList &extra, quint16 findPort,
                              quint16 announcementPort)
{
    sProgramToRun unit;
    unit.mPath = QStringLiteral(KV_TEST_UNIT_PATH);
    unit.mArguments = QStringList{QStringLiteral("--address"), address.toString(), QStringLiteral("--name"), name} + extra;
    environment.insert("HOME", home);
    environment.insert("TMPDIR", home);
    environment.remove("KV_TCP_PORT");
    AddDiscoveryPorts(environment, findPort, announcementPort);
    unit.mEnvironment = environment;
    unit.mReadyText = "Test unit ready:";
    unit.mStartLimitMs = START_LIMIT_MS;
    unit.mEndLimitMs = END_LIMIT_MS;
    return unit;
}

// Answers the connection page's prompts as a user with the rack's admin
// profile and no password does.
inline void AnswerPrompts(cProgramProbe &probe)
{
    const QByteArray prompt = probe.Get("connectionPage", "prompt");
    if (prompt == "user")
        probe.Call("connectionPage", "chooseUser", {"0"});
    else if (prompt == "password")
        probe.Call("connectionPage", "enterPassword", {""});
}

// Waits until the page lists the unit `name`; its entry, or -1.
inline int EntryOf(cProgramProbe &probe, const QByteArray &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < START_LIMIT_MS && !probe.WindowEnded())
    {
        const int count = probe.Get("connectionPage", "backEnd.unitNames.count").toInt();
        for (int i = 1; i < count; ++i)
            if (probe.Get("connectionUnitLabel" + QByteArray::number(i), "text").startsWith(name + "  "))
                return i;
        probe.Drain();
        QThread::msleep(100);
    }
    return -1;
}

// Opens the System tab, where the connection page is, as a user does.
inline ::testing::AssertionResult OpenSystemTab(cProgramProbe &probe)
{
    if (auto clicked = probe.Click("tabTitle1"); !clicked)
        return clicked;
    return probe.WaitFor("systemTab", "visible", "true");
}

// Chooses the unit listed as `name`. Units that went quiet leave the list
// meanwhile and move the rows: the choice is taken once the row still
// shows the unit after it and Connect can be pressed.
inline ::testing::AssertionResult Choose(cProgramProbe &probe, const QByteArray &name)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < START_LIMIT_MS && !probe.WindowEnded())
    {
        const int entry = EntryOf(probe, name);
        if (entry < 0)
            break;
        if (auto chosen = probe.Call("connectionPage", "choose", {QByteArray::number(entry)}); !chosen)
            return chosen;
        if (probe.Get("connectionUnitLabel" + QByteArray::number(entry), "text").startsWith(name + "  ") &&
            probe.Get("connectionPage", "canConnect") == "true")
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name.constData() << " could not be chosen";
}

// Chooses the unit listed as `name` and presses Connect (Pull).
inline ::testing::AssertionResult StartConnecting(cProgramProbe &probe, const QByteArray &name)
{
    if (auto chosen = Choose(probe, name); !chosen)
        return chosen;
    return probe.Call("connectionPage", "connectPressed");
}

// Once Connect is pressed: answers the prompts until the page shows the
// unit connected.
inline ::testing::AssertionResult WaitUntilConnected(cProgramProbe &probe)
{
    return probe.WaitFor("connectionPage", "connection", "2", ONLINE_LIMIT_MS, [&] { AnswerPrompts(probe); });
}

// Chooses the unit listed as `name`, pulls and waits until connected.
inline ::testing::AssertionResult ConnectTo(cProgramProbe &probe, const QByteArray &name)
{
    if (auto started = StartConnecting(probe, name); !started)
        return started;
    return WaitUntilConnected(probe);
}

// Once Connect is pressed: answers the prompts until `program` has printed
// `text` after `from`.
inline ::testing::AssertionResult AnswerPromptsUntilPrinted(cProgramProbe &probe, cRunningProgram &program,
                                                            const QByteArray &text, int from)
{
    const bool printed = cPeerUnit::WaitUntil(
        [&] {
            AnswerPrompts(probe);
            probe.Drain();
            return program.Output().indexOf(text, from) >= 0 || probe.WindowEnded();
        },
        ONLINE_LIMIT_MS);
    if (printed && program.Output().indexOf(text, from) >= 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never printed \"" << text.constData() << "\":\n"
                                         << program.Output().mid(from).right(4000).constData();
}

// Where a unit whose home is `home` stores scene `number` (from 1) of its
// mix rack.
inline QString RackSceneFile(const QString &home, int number)
{
    return BuildFileLocationRoots(home, home + "/.local/share", QStringLiteral("V1.9A")).mDataDirectory +
           QStringLiteral("Scenes/RirizOdu/Scene %1.dat").arg(number);
}

// The user's own Disconnect, from the connected page, back to offline
// with no notice of a loss.
inline ::testing::AssertionResult DisconnectedWithoutANotice(cProgramProbe &probe)
{
    if (auto pressed = probe.Call("connectionPage", "disconnectPressed"); !pressed)
        return pressed;
    // The links close before the page goes offline.
    if (auto offline = probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS); !offline)
        return offline;
    if (probe.Get("connectionFailure", "visible") != "false" || probe.Get("connectionPage", "failure") != "")
        return ::testing::AssertionFailure() << "a notice after the user's own Disconnect: \""
                                             << probe.Get("connectionFailureText", "text").constData() << "\"";
    return ::testing::AssertionSuccess();
}

// Sends `payload` to `method` of `object` on the unit at `address`, as a
// console linked to it does.
inline ::testing::AssertionResult SendAsAConsole(const QHostAddress &address, const char *object, UWORD method,
                                                 const std::vector<UBYTE> &payload)
{
    cPeerUnit console(cJTNetTCPServer::JTNET_TCP_PORT);
    cNameFinder &finder = console.Finder();
    const UWORD handle = finder.Find(address.toString().toStdString() + "/" + object);
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << object << " not found on the unit";
    finder.Send(handle, finder, method, payload);
    // What was sent has gone once the unit answers a later question.
    if (finder.Find(address.toString().toStdString() + "/" + object) != handle)
        return ::testing::AssertionFailure() << "the unit stopped answering";
    return ::testing::AssertionSuccess();
}

// Links a listener of a peer on `port` to `parameter` of the object at
// `path` ("host/name") and waits until what it hears passes `heard`.
inline ::testing::AssertionResult Hears(quint16 port, const std::string &path, UWORD parameter,
                                        const std::function<bool(const std::vector<UBYTE> &)> &heard)
{
    cPeerUnit peer(port);
    std::vector<UBYTE> last;
    bool passed = false;
    {
        const cParameterEar ear(path, parameter);
        passed = cPeerUnit::WaitUntil([&] { return ear.Heard(heard, last); });
    }
    if (passed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path << " 0x" << std::hex << parameter << " last sent " << last.size()
                                         << " bytes";
}
} // namespace Online

// An ERROR line a case expects while it is online, with why.
struct sExpectedError
{
    const char *mText;   // what the line holds
    const char *mReason; // why the case earns it
};

// The ERROR lines of `output` from `from` on that hold none of the
// expected texts: a case that goes online lists what it earns and passes
// only when nothing else was printed.
inline ::testing::AssertionResult NoErrorsBeyond(const QByteArray &output, int from,
                                                 const std::vector<sExpectedError> &expected = {})
{
    QByteArrayList unexpected;
    for (int at = output.indexOf("ERROR", from); at >= 0; at = output.indexOf("ERROR", at + 1))
    {
        const int start = output.lastIndexOf('\n', at) + 1;
        const int end = output.indexOf('\n', at);
        const QByteArray line = output.mid(start, end < 0 ? -1 : end - start);
        const bool earned = std::any_of(expected.begin(), expected.end(),
                                        [&](const sExpectedError &error) { return line.contains(error.mText); });
        if (!earned)
            unexpected.append(line);
        if (end < 0)
            break;
        at = end;
    }
    if (unexpected.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << unexpected.size() << " ERROR lines no case expects:\n"
                                         << unexpected.join('\n').constData();
}

// Booted, and the touch screen's interface built: its screens take a
// bookmark from then on.
inline ::testing::AssertionResult InterfaceBuilt(cRunningProgram &program)
{
    if (::testing::AssertionResult running = program.Running(); !running)
        return running;
    return program.WaitForOutput("UID Complete in:", WaitLimits::BootMs());
}

// The program with the probe in its window, on a probe port of its own, and
// the probe that works the window, for a case that goes to the touch
// screen's pages:
//     cProbedProgram booted(KalixVantor());
//     ASSERT_TRUE(booted.InterfaceBuilt());
//     cProgramProbe &probe = booted.Probe();
class cProbedProgram
{
public:
    explicit cProbedProgram(const sProgramToRun &toRun)
        : mProbePort(FreeTcpPort()), mProgram(Online::WithProbe(toRun, mProbePort)), mProbe(mProbePort, {&mProgram})
    {
    }
    cProbedProgram(const cProbedProgram &) = delete;
    cProbedProgram &operator=(const cProbedProgram &) = delete;

    // Booted, and the touch screen's interface built.
    ::testing::AssertionResult InterfaceBuilt() { return ProgramFixture::InterfaceBuilt(mProgram); }

    cRunningProgram &Program() { return mProgram; }
    cProgramProbe &Probe() { return mProbe; }

private:
    quint16 mProbePort;
    cRunningProgram mProgram;
    cProgramProbe mProbe; // gone before the program
};
} // namespace ProgramFixture
