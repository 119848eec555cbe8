// SIGUSR1 ends the real program as SIGTERM does: in order, through the
// event loop, with status 0, rather than swallowed or by the default action
// that would drop every link and a store in progress.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <signal.h>

namespace ProgramFixture
{

TEST_F(KalixVantorProgram, QuitsCleanlyOnUserSignalOne)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.Signal(SIGUSR1));
    ASSERT_TRUE(program.WaitForEnd()) << "SIGUSR1 was swallowed";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit) << "ended by the signal, not by its loop";
    EXPECT_EQ(program.Process().exitCode(), 0) << program.Output().constData();
}

} // namespace ProgramFixture
