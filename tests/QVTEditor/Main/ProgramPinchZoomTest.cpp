// The running program's grid screens: the zoom items of the I/O patching
// matrices, made with the user interface, start on the screens' cell grid
// that the launch worked out from the screen scaling, not on a size of
// their own.
#include "ProgramFixture.h"

#include <gtest/gtest.h>

namespace ProgramFixture
{
namespace ProgramPinchZoomTest
{
} // namespace ProgramPinchZoomTest

TEST_F(KalixVantorProgram, TheIOScreensZoomItemsStartOnTheScreensCellGrid)
{
    using namespace ProgramPinchZoomTest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    // The input matrix is built inside its zoom item, the output matrix after it.
    ASSERT_TRUE(program.WaitForOutput("Input patching matrix: ", WaitLimits::ConditionMs()))
        << program.Output().constData();
    ASSERT_TRUE(program.WaitForOutput("Output patching matrix: ", WaitLimits::ConditionMs()))
        << program.Output().constData();
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("not wired: the screens' cell size")) << program.Output().constData();
    EXPECT_FALSE(program.Output().contains("refused: it must be above 0")) << program.Output().constData();
}
} // namespace ProgramFixture
