// The offline rack's external device library: the manager and its 50 slot
// objects answer a peer, the slots show the no-data readings, the worker
// thread runs once, and the system switch the peer sets is kept for the
// next boot.
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "RirizOdu/Core/ExternalDeviceThread/ExternalDeviceThread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdio>

namespace ProgramFixture
{
namespace ProgramExternalDeviceTestDetail
{
namespace P = ExternalDeviceProtocol;

std::string OnRack(const std::string &name)
{
    return "127.0.0.1/" + name;
}

// Builds the name of one slot, counted from 1, with an empty string as the format's text argument.
// A result over 47 characters would be cut by snprintf and then not match the slot's full name.
std::string DeviceName(int slot)
{
    char name[48];
    snprintf(name, sizeof name, P::DEVICE_NAME_FORMAT, "", slot);
    return name;
}

// Threads of process `pid` named `name`.
int ThreadsNamed(qint64 pid, const QByteArray &name)
{
    // Linux lists each thread of a process as a directory whose comm file holds the thread's name
    // and a newline, hence the trim. The kernel keeps at most 15 characters of a name, so a longer
    // `name` would never match. A thread that ends between the listing and the open is simply not
    // counted.
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

// Links the program's `object` parameter to the listener's first parameter
// and waits for the value it gives at once.
bool SyncedValue(cListeningPeer &peer, const char *listenerName, const std::string &object, UWORD parameter,
                 const std::vector<UBYTE> &value)
{
    // Cleared first, so that a value heard earlier on the same parameter cannot satisfy the wait
    // below. The link stays after the return, and later changes keep arriving at PARAMETER_BASE.
    peer.Listener().Clear();
    {
        cSyscallPollLocker lock;
        RequestParameterLink(OnRack(object), parameter, listenerName, PARAMETER_BASE, true, false);
    }
    return HeardLast(peer.Listener(), PARAMETER_BASE, value);
}
} // namespace ProgramExternalDeviceTestDetail

TEST_F(SharedKalixVantorRack, TheExternalDeviceLibraryAnswersWithItsSlotsAndItsThread)
{
    using namespace ProgramExternalDeviceTestDetail;
    constexpr const char *LISTENER = "Program Test External Device Listener";
    cListeningPeer peer(mPort, LISTENER);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(finder.Appears(OnRack(P::MANAGER_NAME)));
    for (int slot = 1; slot <= P::NUMBER_OF_DEVICES; ++slot)
        EXPECT_NE(finder.Find(OnRack(DeviceName(slot))), INVALID_HANDLE) << slot;
    // One past the last of the 50 slots, so a library with too many slots fails as well.
    EXPECT_EQ(finder.Find(OnRack(DeviceName(51))), INVALID_HANDLE);

    const UWORD manager = finder.Find(OnRack(P::MANAGER_NAME));
    ASSERT_NE(manager, INVALID_HANDLE);
    finder.AskForCurrentStore(manager, peer.Listener());
    // The second byte follows the system switch: it is 0 here and 1 once the other test has set
    // it.
    EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 0, 0}));

    // The first and the last slot are sampled. Read as signed big-endian numbers, the expected
    // bytes are -120 for the level and -1 for the frequency.
    EXPECT_TRUE(SyncedValue(peer, LISTENER, DeviceName(1), P::D_RF_LEVEL, {0xFF, 0x88}));
    EXPECT_TRUE(SyncedValue(peer, LISTENER, DeviceName(50), P::D_FREQUENCY + 3, {0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ThreadsNamed(Program().Process().processId(), cExternalDeviceController::THREAD_NAME), 1);
}

TEST_F(KalixVantorProgram, TheSystemSwitchFromAPeerIsKeptForTheNextBoot)
{
    using namespace ProgramExternalDeviceTestDetail;
    constexpr const char *LISTENER = "Program Test External Device Switch";
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cListeningPeer peer(mPort, LISTENER);
            cNameFinder &finder = peer.Finder();
            ASSERT_TRUE(finder.Appears(OnRack(P::MANAGER_NAME)));
            // The switch has to start at 0, otherwise the 1 found after the restart would prove
            // nothing.
            ASSERT_TRUE(SyncedValue(peer, LISTENER, P::MANAGER_NAME, P::M_SYSTEM_ACTIVE, {0}));
            const UWORD manager = finder.Find(OnRack(P::MANAGER_NAME));
            ASSERT_NE(manager, INVALID_HANDLE);
            finder.Send(manager, peer.Listener(), P::M_SET_SYSTEM_ACTIVE, {1});
            // This arrives over the link SyncedValue left in place; no new request is made.
            EXPECT_TRUE(HeardLast(peer.Listener(), PARAMETER_BASE, {1}));
            finder.AskForCurrentStore(manager, peer.Listener());
            EXPECT_TRUE(HeardLast(peer.Listener(), M_REPLY_OK, {1, 1, 0}));
        }
        EXPECT_TRUE(program.Stop());
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cListeningPeer peer(mPort, LISTENER);
        ASSERT_TRUE(peer.Finder().Appears(OnRack(P::MANAGER_NAME)));
        // Nothing sets the switch in this second run, so a 1 can only come from what the first run
        // kept.
        EXPECT_TRUE(SyncedValue(peer, LISTENER, P::MANAGER_NAME, P::M_SYSTEM_ACTIVE, {1}));
    }
    EXPECT_TRUE(again.Stop());
}
} // namespace ProgramFixture
