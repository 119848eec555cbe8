// The running program with the patching matrices' QML types and resources
// registered at start-up: a second boot of a fresh home still prints no
// ERROR line and nothing about the matrices' QML, and the program serves a
// peer as before. The matrices add no net object of their own.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"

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

TEST_F(KalixVantorProgram, ThePatchingMatrixTypesRegisterAtStartUpWithoutComplaint)
{
    namespace D = ProgramPatchingMatrixTest;
    {
        cRunningProgram first(KalixVantor());
        ASSERT_TRUE(first.Running());
        ASSERT_TRUE(first.WaitForOutput(D::INTERFACE_BUILT));
        EXPECT_TRUE(first.Stop());
    }
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(D::INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        EXPECT_NE(peer.Finder().Find(std::string("127.0.0.1/") + MixMixerProtocol::OBJECT_NAME), INVALID_HANDLE);
    }
    EXPECT_TRUE(LetGoOfPeers(mPort));
    program.ReadFor(D::SETTLE_MS);
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    for (const char *text : {"ERROR", "qrc:/IO/", "RoutingMatrix", "TabModel", "cQuickMatrix"})
        EXPECT_FALSE(output.contains(text)) << text << " in:\n" << output.constData();
}
} // namespace ProgramFixture
