// The running program's grid screens: the zoom items of the I/O patching
// matrices, made with the user interface, start on the screens' cell grid
// that the launch worked out from the screen scaling, not on a size of
// their own.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include <gtest/gtest.h>

namespace ProgramFixture
{
namespace ProgramPinchZoomTest
{
} // namespace ProgramPinchZoomTest

TEST_F(SharedKalixVantorScreens, TheIOScreensZoomItemsStartOnTheScreensCellGrid)
{
    using namespace ProgramPinchZoomTest;
    cRunningProgram &program = Program();
    // The input matrix is built inside its zoom item, the output matrix after it.
    ASSERT_TRUE(program.WaitForOutput("Input patching matrix: ", WaitLimits::ConditionMs()))
        << program.Output().constData();
    ASSERT_TRUE(program.WaitForOutput("Output patching matrix: ", WaitLimits::ConditionMs()))
        << program.Output().constData();
    EXPECT_TRUE(NeverPrinted("not wired: the screens' cell size"));
    EXPECT_TRUE(NeverPrinted("refused: it must be above 0"));
}
} // namespace ProgramFixture
