// How the guard of a started program reports a program that ended before
// the case ended it: killed from outside (as the kernel's out-of-memory
// killer kills the largest process, which prints nothing), crashed by a
// fault of its own, or ended with a status. A shell stands in for the
// program, so the case needs no boot.
#include "Support/RunningProgram.h"

#include <gtest/gtest.h>

namespace
{
struct sProgramEndCase
{
    const char *mEnd;
    const char *mSaid;
};

sProgramToRun ShellEndingBy(const char *end)
{
    sProgramToRun shell;
    shell.mPath = QStringLiteral("/bin/sh");
    shell.mArguments = QStringList{QStringLiteral("-c"), QStringLiteral("echo up; %1").arg(QString::fromLatin1(end))};
    shell.mEnvironment = QProcessEnvironment::systemEnvironment();
    shell.mReadyText = "up";
    return shell;
}
} // namespace

TEST(RunningProgramEnd, AProgramEndedBeforeTheCaseEndedItIsReportedWithItsSignalOrItsStatus)
{
    const sProgramEndCase cases[] = {
        {"kill -KILL $$", "not a running child: it was killed from outside by signal 9 ("},
        {"kill -SEGV $$", "not a running child: it crashed with signal 11 ("},
        {"exit 3", "not a running child: it ended with status 3: up"}};
    for (const sProgramEndCase &c : cases)
    {
        SCOPED_TRACE(c.mEnd);
        cRunningProgram program(ShellEndingBy(c.mEnd));
        ASSERT_TRUE(program.WaitForOutput("up", WaitLimits::ConditionMs()));
        ASSERT_TRUE(program.WaitForEnd());
        const ::testing::AssertionResult stopped = program.Stop();
        ASSERT_FALSE(stopped);
        const std::string said = stopped.message();
        EXPECT_NE(said.find(c.mSaid), std::string::npos) << said;
    }
    {
        cRunningProgram program(ShellEndingBy("kill -KILL $$"));
        ASSERT_TRUE(program.WaitForEnd());
        const std::string said = program.Stop().message();
        EXPECT_NE(said.find("out-of-memory killer"), std::string::npos) << said;
        EXPECT_NE(said.find("\"Killed process\" in dmesg"), std::string::npos) << said;
    }
}
