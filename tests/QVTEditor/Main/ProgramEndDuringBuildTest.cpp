// The desktop may end the program while its interface is still being built:
// the loop then returns with the build's own events still queued (the
// widgets' polish and layout requests, the audio points' text updates, the
// I/O screen's matrices). They go with the objects they were meant for: the
// program still ends with status 0, every object freed under the
// sanitizers' leak check.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace ProgramFixture
{

TEST_F(KalixVantorProgram, ASigtermWhileTheInterfaceIsBuiltEndsItCleanly)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    // Printed part way through the build, once the safes areas stand.
    ASSERT_TRUE(program.WaitForOutput("Safes areas rebuilt:"));
    ASSERT_TRUE(program.Stop());
    const QByteArray &output = program.Output();
    EXPECT_FALSE(output.contains("LeakSanitizer")) << output.constData();
    EXPECT_FALSE(output.contains("AddressSanitizer")) << output.constData();
}

} // namespace ProgramFixture
