// A bookmark key pressed on the surface while the running program is still
// coming up: a second unit on loopback presses it once, as soon as the
// touch screen's soft key manager answers, before or while the screen is
// built, and the page comes with that one press.
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"

#include "QVTCommon/Protocol/SurfaceControlPagesProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace ProgramFixture
{
TEST_F(KalixVantorProgram, ABookmarkPressedWhileTheScreenIsBuiltShowsItsPageWithThatOnePress)
{
    using namespace ProgramPeerMessages;
    namespace C = SurfaceControlPagesProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        EXPECT_TRUE(Open(finder, "Surface/Control/SurfacePrefs", Named(C::NO_SENDS_ON_FADERS_SWITCH_NAME)))
            << program.Output().constData();
    }
    EXPECT_TRUE(program.Stop());
    for (const QByteArray &line : program.Output().split('\n'))
        EXPECT_FALSE(line.contains("ERROR") && line.contains("Bookmark")) << line.constData();
}
} // namespace ProgramFixture
