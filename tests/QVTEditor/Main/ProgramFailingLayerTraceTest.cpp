// A part of the running program that fails the same way at every try: the
// event log, whose file is tried again at every flush, once a second. The
// program prints the failure once, then a count, and says when the file
// works again.
#include "ProgramFixture.h"

#include "JTNet/Core/RepeatedFailureTrace.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace ProgramFixture
{
TEST_F(KalixVantorProgram, AnEventLogFileThatCannotBeOpenedIsPrintedOnceThenCountedAndItsRecoveryIsSaid)
{
    const QString logFile = HomeRoots().mPersistentDataDirectory + "EventLogs/VantorEventLog.log";
    ASSERT_TRUE(QDir().mkpath(logFile)) << "a folder where the log file should be";
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput("Failed to open log file"));

    // The first count comes one count period after the first failure, the
    // file having been tried about once a second all the while.
    const int countLimit = int(cRepeatedFailureTrace::DEFAULT_COUNT_PERIOD.count()) + WaitLimits::BootMs();
    ASSERT_TRUE(program.WaitForOutput("Writing the log file", countLimit));
    {
        const QByteArray output = program.Output();
        EXPECT_EQ(output.count("Failed to open log file"), 1) << "printed once, not at every flush";
        const QRegularExpressionMatch count =
            QRegularExpression("Writing the log file [^\\n]*: failed (\\d+) more times, (\\d+) in all")
                .match(QString::fromLocal8Bit(output));
        ASSERT_TRUE(count.hasMatch()) << output.constData();
        EXPECT_GE(count.captured(1).toInt(), 10) << "a minute of flushes, about one a second";
        EXPECT_EQ(output.count("more times, "), 1) << "one count line in the first period";
    }

    // The file can be made again: the logger says so once, with the count.
    const int from = program.Output().size();
    ASSERT_TRUE(QDir(logFile).removeRecursively());
    ASSERT_TRUE(program.WaitForOutput("working again after", WaitLimits::ConditionMs(), from));
    const QByteArray output = program.Output();
    EXPECT_EQ(output.count("working again after"), 1);
    EXPECT_EQ(output.count("Failed to open log file"), 1);
    ASSERT_TRUE(program.Stop());
    EXPECT_TRUE(QFileInfo(logFile).isFile());
}
} // namespace ProgramFixture
