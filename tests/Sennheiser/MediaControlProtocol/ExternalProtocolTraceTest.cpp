// The stack's console traces: the line each one writes on standard output.
#include "Sennheiser/MediaControlProtocol/ExternalProtocolTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace ExternalProtocolTraceTestDetail
{
struct sTraceCase
{
    const char *mName;
    void (*mTrace)(const char *, int, const char *, ...);
    const char *mExpected;
};
} // namespace ExternalProtocolTraceTestDetail

class ExternalProtocolTraceLines : public testing::TestWithParam<ExternalProtocolTraceTestDetail::sTraceCase>
{
};

TEST_P(ExternalProtocolTraceLines, WriteOneFlushedLineWithTheirPrefix)
{
    testing::internal::CaptureStdout();
    GetParam().mTrace("Sennheiser/Device.cpp", 42, "device %s answered %d", "EM 1", 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().mExpected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTrace, ExternalProtocolTraceLines,
    testing::Values(
        ExternalProtocolTraceTestDetail::sTraceCase{"Plain", &ExternalProtocolTrace::DebugTrace,
                                                    "device EM 1 answered 7\t(file:///Sennheiser/Device.cpp:42:)\n"},
        ExternalProtocolTraceTestDetail::sTraceCase{
            "Error", &ExternalProtocolTrace::DebugErrTrace,
            "ERROR: device EM 1 answered 7\t(file:///Sennheiser/Device.cpp:42:)\n"},
        ExternalProtocolTraceTestDetail::sTraceCase{
            "Notification", &ExternalProtocolTrace::DebugNotifTrace,
            "Notification: device EM 1 answered 7\t(file:///Sennheiser/Device.cpp:42:)\n"},
        ExternalProtocolTraceTestDetail::sTraceCase{
            "History", &ExternalProtocolTrace::DebugHistoryTrace,
            "Notification: device EM 1 answered 7\t(file:///Sennheiser/Device.cpp:42:)\n"},
        ExternalProtocolTraceTestDetail::sTraceCase{"Diagnostic", &ExternalProtocolTrace::DebugDiagnosticTrace, ""}),
    [](const testing::TestParamInfo<ExternalProtocolTraceTestDetail::sTraceCase> &info) {
        return std::string(info.param.mName);
    });

TEST(ExternalProtocolTrace, ALongTextIsCutBeforeTheFilePart)
{
    const std::string longText(600, 'x');
    testing::internal::CaptureStdout();
    ExternalProtocolTrace::DebugErrTrace("File.cpp", 9, "%s", longText.c_str());
    const std::string written = testing::internal::GetCapturedStdout();
    EXPECT_EQ(written, "ERROR: " + std::string(511, 'x') + "\t(file:///File.cpp:9:)\n");
}
