// The Kiv6 library pull-out of the insert page in the running program: once
// a peer patches input 1's insert A into unit 1 and selects input 1, the
// pull-out's list is on the network under its own name. A Kiv6 library the
// peer stores on the program's library file manager, made of unit 1's own
// settings, reaches the library client the pull-out lists from, and
// nothing on the way is left unbuilt or goes wrong.
#include "ProgramDynamicsPage.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/LibraryKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsLibraryTest
{
constexpr const char *LISTENER = "Program Test Dynamics Library Listener";

// A user Kiv6 library holding one unit's current store.
std::vector<UBYTE> UserKiv6Library(const char *name, const std::vector<UBYTE> &store)
{
    cLibraryData library(QString::fromLatin1(name), LIBRARY_LOCATION_USER, LIBRARY_TYPE_KIV6);
    QList<UBYTE> block;
    for (UBYTE byte : store)
        block.append(byte);
    library.AddLibraryData(block, LIBRARY_OBJECT_KIV6);
    cJTNetMessage message;
    library.PutLibraryInMessage(message, LibraryFileManagerProtocol::P_USER_CREATE);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace ProgramDynamicsLibraryTest

TEST_F(KalixVantorProgram, TheKiv6LibraryListIsOnTheNetworkAndAStoredKiv6LibraryReachesItsClient)
{
    using namespace ProgramDynamicsPage;
    using namespace ProgramDynamicsLibraryTest;
    namespace D = DynamicsUnitProtocol;
    namespace L = LibraryFormProtocol;
    namespace LFMP = LibraryFileManagerProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        ASSERT_TRUE(ShowUnitOnesPage(finder, *listener)) << "input 1's insert A page never showed unit 1";
        const std::string alias = sLibraryKey::GetTypeAlias(LIBRARY_TYPE_KIV6, false).toStdString();
        EXPECT_TRUE(finder.Appears(OnProgram(L::UnitListBoxName(alias.c_str(), HOST))));

        // Unit 1's settings, as a store of the pull-out would take them.
        const UWORD unit = finder.Find(OnProgram(D::UnitName("", 0)));
        ASSERT_NE(unit, INVALID_HANDLE);
        listener->Take();
        finder.AskForCurrentStore(unit, *listener);
        std::vector<UBYTE> store;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            for (const sReceived &record : listener->ReceivedWithMethod(M_REPLY_OK))
                store = record.mPayload;
            return !store.empty();
        })) << "unit 1 never gave its settings";

        const UWORD manager = finder.Find(OnProgram(LFMP::OBJECT_NAME));
        ASSERT_NE(manager, INVALID_HANDLE);
        finder.Send(manager, *listener, LFMP::P_USER_CREATE, UserKiv6Library("Peer Vox", store));
        EXPECT_TRUE(program.WaitForOutput("Library \"Peer Vox\" held in User", WaitLimits::ConditionMs()));
        cSyscallPollLocker lock;
        listener.reset();
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: Kiv6 library")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("ERROR")) << program.Output().constData();
}

} // namespace ProgramFixture
