#include "Common/Qt/ShellCommand.h"

#include <gtest/gtest.h>

TEST(ShellCommand, RunReportsFailureThroughEveryResult)
{
    int exitCode = 0;
    std::string output = "stale";
    std::string error;
    EXPECT_FALSE(RunShellCommand("echo hello", &exitCode, &output, &error, true, 0));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, "");
    EXPECT_EQ(error, "RunShellCommand only supported on Linux");
}

TEST(ShellCommand, OutputOfSlotReportsTheSameFailure)
{
    int exitCode = 0;
    std::string output = "stale";
    std::string error;
    EXPECT_FALSE(GetShellCommandOutput(&exitCode, &output, &error, 3));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, "");
    EXPECT_EQ(error, "RunShellCommand only supported on Linux");
}

TEST(ShellCommand, NullResultPointersAreNotWritten)
{
    EXPECT_FALSE(RunShellCommand("true", nullptr, nullptr, nullptr, true, 0));
    EXPECT_FALSE(GetShellCommandOutput(nullptr, nullptr, nullptr, 3));
}

TEST(ShellCommand, CheckFailsAndChildProcessStartSucceeds)
{
    EXPECT_FALSE(CheckShellCommand(3, true));
    EXPECT_TRUE(StartRunShellCommandChildProcess());
}
