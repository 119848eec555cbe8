// The running program with the patching matrices' QML types and resources
// registered at start-up: a second boot of a fresh home still prints no
// ERROR line and nothing about the matrices' QML, and the program serves a
// peer as before. The matrices add no net object of their own.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "QVTCommon/Protocol/MixMixerProtocol.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace ProgramFixture
{
namespace ProgramPatchingMatrixTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr int SETTLE_MS = 3000;
} // namespace ProgramPatchingMatrixTest

TEST_F(SharedKalixVantorEachBoot, ThePatchingMatrixTypesRegisterAtStartUpWithoutComplaint)
{
    namespace D = ProgramPatchingMatrixTest;
    SCOPED_TRACE(Boot());
    ASSERT_TRUE(Program().WaitForOutput(D::INTERFACE_BUILT));
    // The first boot of the home only makes it; the second is looked at.
    if (Boot() != 2)
        return;
    const QSet<quint16> linksBefore = RunningProgramDetail::LinksToLoopbackPort(mPort);
    {
        cPeerUnit peer(mPort);
        EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + MixMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
    }
    EXPECT_TRUE(LetGoOfPeers(mPort, linksBefore));
    Program().ReadFor(D::SETTLE_MS);
    for (const char *text : {"ERROR", "qrc:/IO/", "RoutingMatrix", "TabModel", "cQuickMatrix"})
        EXPECT_TRUE(NeverPrinted(text)) << text;
}
} // namespace ProgramFixture
