// What the program cases that take the editor online share: a mix rack of
// its own on a loopback address (the test unit, KalixTestUnit), the
// editor's discovery moved to ports of the case's own so that only that
// unit is found, and a probe into the editor's window that works its
// screens by their object names as the buttons do.
//
//     cRunningProgram unit(TestUnit("Stage Rack"));
//     ASSERT_TRUE(unit.Running());
//     cRunningProgram program(OnlineKalixVantor());
//     ASSERT_TRUE(program.Running());
//     cProgramProbe probe(mProbePort, {&program, &unit});
//     EXPECT_TRUE(probe.WaitFor("connectionPage", "connection", "0"));
#pragma once

#include "ProgramOnlineSupport.h"

namespace ProgramFixture
{
class KalixVantorOnline : public KalixVantorProgram
{
protected:
    void SetUp() override
    {
        KalixVantorProgram::SetUp();
        ASSERT_TRUE(mUnitHome.isValid());
        ASSERT_NE(mFindPort, 0);
        ASSERT_NE(mAnnouncementPort, 0);
        ASSERT_NE(mProbePort, 0);
        ASSERT_FALSE(mRackAddress.isNull());
    }

    // The program, with the probe in its window and discovery on this
    // case's ports.
    sProgramToRun OnlineKalixVantor() const
    {
        return Online::WithProbe(KalixVantor(), mProbePort, mFindPort, mAnnouncementPort);
    }

    // A rack named `name` on this case's unit address (or `address`), in a
    // home of its own; `extra` goes on its command line.
    sProgramToRun TestUnit(const QString &name, const QHostAddress &address = QHostAddress(),
                           const QStringList &extra = {}) const
    {
        return Online::TestUnit(KalixVantor().mEnvironment, mUnitHome.path(), address.isNull() ? mRackAddress : address,
                                name, extra, mFindPort, mAnnouncementPort);
    }

    // A console: the rack "Stage Rack" on this case's unit address, and
    // the surface's own software, "Stage Surface", on `surfaceAddress`.
    sProgramToRun ConsoleUnit(const QHostAddress &surfaceAddress) const
    {
        return TestUnit(QStringLiteral("Stage Rack"), mRackAddress,
                        {QStringLiteral("--surface"), surfaceAddress.toString(), QStringLiteral("--surface-name"),
                         QStringLiteral("Stage Surface")});
    }
    void AddDiscoveryPorts(QProcessEnvironment &environment) const
    {
        Online::AddDiscoveryPorts(environment, mFindPort, mAnnouncementPort);
    }

    // The editor booted offline, its connection page shown on the System
    // tab, ready for Connect.
    static ::testing::AssertionResult ReadyToConnect(cRunningProgram &program, cProgramProbe &probe)
    {
        if (::testing::AssertionResult built = program.WaitForOutput("UID Complete in:", START_LIMIT_MS); !built)
            return built;
        if (::testing::AssertionResult offline = probe.WaitFor("connectionPage", "connection", "0"); !offline)
            return offline;
        return OpenSystemTab(probe);
    }

    // Disconnect pressed, and the editor back offline: the page shows it,
    // and the trace has told `unconnected` times of the unconnected state
    // (once at start, once back from each connection; the page may tell of
    // it before the trace is read).
    static ::testing::AssertionResult Disconnect(cRunningProgram &program, cProgramProbe &probe, int unconnected)
    {
        if (::testing::AssertionResult pressed = probe.Call("connectionPage", "disconnectPressed"); !pressed)
            return pressed;
        if (::testing::AssertionResult offline = probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS);
            !offline)
            return offline;
        constexpr char UNCONNECTED[] = "Remote connection: Unconnected\t";
        if (!cPeerUnit::WaitUntil([&] {
                probe.Drain();
                return program.Output().count(UNCONNECTED) == unconnected;
            }))
            return ::testing::AssertionFailure() << "the trace told " << program.Output().count(UNCONNECTED)
                                                 << " times of the unconnected state, not " << unconnected;
        return ::testing::AssertionSuccess();
    }

    // The connection page's walk, the console's send and the listening,
    // under the names the cases know them by.
    static void AnswerPrompts(cProgramProbe &probe) { Online::AnswerPrompts(probe); }
    static int EntryOf(cProgramProbe &probe, const QByteArray &name) { return Online::EntryOf(probe, name); }
    static ::testing::AssertionResult OpenSystemTab(cProgramProbe &probe) { return Online::OpenSystemTab(probe); }
    static ::testing::AssertionResult Choose(cProgramProbe &probe, const QByteArray &name)
    {
        return Online::Choose(probe, name);
    }
    static ::testing::AssertionResult StartConnecting(cProgramProbe &probe, const QByteArray &name)
    {
        return Online::StartConnecting(probe, name);
    }
    ::testing::AssertionResult ConnectTo(cProgramProbe &probe, const QByteArray &name)
    {
        return Online::ConnectTo(probe, name);
    }
    static ::testing::AssertionResult SendAsAConsole(const QHostAddress &address, const char *object, UWORD method,
                                                     const std::vector<UBYTE> &payload)
    {
        return Online::SendAsAConsole(address, object, method, payload);
    }
    static ::testing::AssertionResult Hears(quint16 port, const std::string &path, UWORD parameter,
                                            const std::function<bool(const std::vector<UBYTE> &)> &heard)
    {
        return Online::Hears(port, path, parameter, heard);
    }

    std::pair<quint16, quint16> mDiscoveryPorts = FreeDiscoveryPorts();
    quint16 mFindPort = mDiscoveryPorts.first;
    quint16 mAnnouncementPort = mDiscoveryPorts.second;
    quint16 mProbePort = FreeTcpPort();
    QHostAddress mRackAddress = FreeUnitAddress(2);
    QTemporaryDir mUnitHome;
};
} // namespace ProgramFixture
