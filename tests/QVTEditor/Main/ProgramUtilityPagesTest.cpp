// The utility pages' objects in the running program, as a peer on loopback
// finds them: the event log page that the touch-screen dialog makes once at
// start holds one tagged event-log client per unit, named after its
// aggregator under the unified screen's prefix, and the one of this
// program's own log is there from the start, with the driver of its list;
// the surface's fader calibration manager, which the calibration page links
// to, is there too.
//
// The utility screen's Utility row has a "Calibration" and a "Date/Time"
// tab: a page's drivers and client appear when its tab is first pressed,
// not with the screen's first showing. The calibration page's motor
// calibration is answered by the surface, and the date and time page's
// Apply sets the rack's clock and is the newest row of the event log page's
// history. The event log page, asked to copy the logs to the
// USB drive, writes one archive there with the system report.
#include "ProgramFixture.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"
#include "QVTCommon/Protocol/FaderCalibrationManagerProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/Setup/SetupUtility/DateTimeForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramUtilityPagesTest
{
namespace T = TouchScreenShellProtocol;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
constexpr char LISTENER[] = "Program Utility Pages Test Listener";
const std::string UNIT = "127.0.0.1/";

std::string OnProgramScreen(const char *name)
{
    return UNIT + cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, name).mName;
}

// Shows the utility screen with the touch screen's screen key, as a user
// does.
::testing::AssertionResult ShowUtilityScreen(cNameFinder &finder, cListener &listener, cProgramProbe &probe)
{
    const UWORD keys = finder.Find(UNIT + T::TFT_SWITCH_ROTARY_MANAGER_NAME);
    if (keys == INVALID_HANDLE)
        return ::testing::AssertionFailure() << "no screen keys";
    finder.Send(keys, listener, UWORD(T::P_TFT_SWITCH_FIRST + TFT_SWITCH_SETUP_UTILITY), {1});
    return probe.WaitFor("UtilitySetupForm", "visible", "true");
}
} // namespace ProgramUtilityPagesTest

TEST_F(SharedKalixVantorProgram, APeerFindsTheEventLogPagesClientsAndTheFaderCalibrationManager)
{
    using namespace ProgramUtilityPagesTest;
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    for (const char *tag : {"Vantor", "VodAzuv", "Surface", "TouchScreen"})
        EXPECT_TRUE(finder.Appears(OnProgramScreen(cEventLogForm::DIALOG_NAMES.mAggregator) + " " + tag +
                                   " Event Log Client"))
            << tag;
    // Both units are usable offline: the page's list is bound to the
    // external controllers.
    EXPECT_NE(finder.Find(OnProgramScreen(cEventLogForm::DIALOG_NAMES.mListDriver)), INVALID_HANDLE);
    EXPECT_NE(finder.Find("127.0.0.1/Fader Calibration Manager"), INVALID_HANDLE);
}

TEST_F(KalixVantorProgram, TheUtilityScreensDateTimeAndCalibrationTabsMakePagesWhichReachTheRackAndTheSurface)
{
    using namespace ProgramUtilityPagesTest;
    namespace D = DateTimeManagerProtocol;
    namespace F = FaderCalibrationManagerProtocol;
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe(probePort, {&program});
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        std::unique_ptr<cListener> keys;
        std::unique_ptr<cListener> clock;
        const int clockListeners = probe.Listeners(D::OBJECT_NAME, D::P_DATE_TIME_CHANGED);
        ASSERT_GE(clockListeners, 0) << probe.LastAnswer().constData();
        {
            cSyscallPollLocker lock;
            keys = std::make_unique<cListener>(LISTENER, 4);
            clock = std::make_unique<cListener>("Program Utility Pages Test Clock", 1);
            RequestParameterLink(UNIT + D::OBJECT_NAME, D::P_DATE_TIME_CHANGED, "Program Utility Pages Test Clock",
                                 PARAMETER_BASE, false, false);
        }
        const std::string calibration = OnProgramScreen(F::CLIENT_NAME);
        const std::vector<std::string> clockDrivers = {OnProgramScreen(cDateTimeForm::HOUR_DRIVER_NAME),
                                                       OnProgramScreen(cDateTimeForm::MINUTE_DRIVER_NAME),
                                                       OnProgramScreen(cDateTimeForm::SECOND_DRIVER_NAME)};
        // The surface makes its fader calibration manager itself, with no
        // calibration page anywhere: peers find it from boot.
        EXPECT_TRUE(finder.Appears(UNIT + F::OBJECT_NAME));
        EXPECT_EQ(finder.Find(calibration), INVALID_HANDLE) << "before any screen showed";
        ASSERT_TRUE(ShowUtilityScreen(finder, *keys, probe));
        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Utility"));
        EXPECT_EQ(finder.Find(calibration), INVALID_HANDLE) << "before its tab was pressed";
        for (const std::string &name : clockDrivers)
            EXPECT_EQ(finder.Find(name), INVALID_HANDLE) << name << " before its tab was pressed";

        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Calibration"));
        EXPECT_TRUE(probe.WaitFor("CalibrateForm", "visible", "true"));
        EXPECT_TRUE(finder.Appears(calibration));
        // The page's links to the surface are there before a user's press.
        const QByteArray client(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, F::CLIENT_NAME).mName);
        for (UWORD parameter : {F::M_START_MOTOR, F::P_MOTOR_CHECK, F::M_EXIT_MOTOR})
            ASSERT_TRUE(probe.WaitForListeners(client, parameter, 1)) << parameter;

        // Motor calibration: the surface's manager answers the page's check,
        // which the page polls for every 10 s. The case calls the shown
        // button's slot. (The window names a widget without its member "m":
        // mFaderLabel is "FaderLabel".)
        ASSERT_TRUE(probe.Call("CalibrateForm", "FaderPIDCalibrationPressed"));
        EXPECT_EQ(probe.Get("CalibrateForm>FaderLabel", "Text"), "FADER MOTORS CALIBRATING. DO NOT TOUCH FADERS!");
        EXPECT_TRUE(probe.WaitFor("CalibrateForm>FaderLabel", "Text", "Calibration done. Restoring faders..",
                                  WaitLimits::ConditionMs() + 10000));

        // The rack's clock tells its listeners once it is set. The peer's
        // link brings no first value: it is there once the clock counts one
        // more listener, and a notice asked of the clock itself then
        // reaches the peer.
        const UWORD clockHandle = finder.Find(UNIT + D::OBJECT_NAME);
        ASSERT_NE(clockHandle, INVALID_HANDLE);
        ASSERT_TRUE(probe.WaitForListeners(D::OBJECT_NAME, D::P_DATE_TIME_CHANGED, clockListeners + 1))
            << "the peer never linked to the rack's clock";
        finder.Send(clockHandle, *clock, D::P_DATE_TIME_CHANGED, {});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !clock->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the peer never heard the rack's clock";
        clock->Clear();
        // The date and time page comes with its own tab; its Apply reaches
        // the rack's clock.
        ASSERT_TRUE(probe.ClickTab("UtilitySetupForm", "Date/Time"));
        EXPECT_TRUE(probe.WaitFor("DateTimeForm", "visible", "true"));
        for (const std::string &name : clockDrivers)
            EXPECT_TRUE(finder.Appears(name)) << name;
        ASSERT_TRUE(probe.Call("DateTimeForm", "ApplyButtonPressed"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !clock->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "Apply never reached the rack's clock";
        EXPECT_TRUE(program.WaitForOutput("User set date/time to", WaitLimits::ConditionMs()));

        // The event log page that the touch-screen dialog made at start
        // shows the user's setting as its newest history row. Its list
        // carries the name of the driver that binds it to the controllers.
        const QByteArray list =
            "EventLogForm>" + QByteArray(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED,
                                                                   cEventLogForm::DIALOG_NAMES.mListDriver).mName);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return probe.Ask({"call", list, "ItemDescription", "0"})
                .value(0)
                .contains("User set date/time to");
        })) << probe.LastAnswer().constData();
        {
            cSyscallPollLocker lock;
            keys.reset();
            clock.reset();
        }
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.constData();
    EXPECT_FALSE(output.contains("not unique")) << output.constData();
}

TEST_F(KalixVantorProgram, CopyingTheLogsToTheUSBDriveWritesOneArchiveWithTheSystemReport)
{
    using namespace ProgramUtilityPagesTest;
    const QString logs = USBEventLogFolder();
    ASSERT_TRUE(PlugInUSBDrive());
    const quint16 probePort = FreeTcpPort();
    cRunningProgram program(Online::WithProbe(KalixVantor(), probePort));
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, WaitLimits::ConditionMs()));
    cProgramProbe probe(probePort, {&program});
    // The page follows the drive: its copy button is enabled once the
    // drive is seen.
    ASSERT_TRUE(probe.WaitFor("EventLogForm>CopyToUSBButton", "enabled", "true"));
    // The page is the one the touch-screen dialog made at start, which is
    // there whether or not its tab was opened. The case does not open its
    // tab: it calls the copy button's slot itself, no path of the window,
    // to see what the copy writes.
    ASSERT_TRUE(probe.Call("EventLogForm", "CopyLogsToUSBPressed"));
    QStringList archives;
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        archives = USBEventLogArchives();
        return !archives.isEmpty();
    })) << "no archive in " << logs.toStdString();
    ASSERT_EQ(archives.size(), 1);
    const QString archive = logs + archives.first();
    const QStringList entries = cArchiveManager::GetFileList(archive);
    EXPECT_TRUE(entries.contains(QStringLiteral("ExportedEventLogs/SystemInfo"))) << entries.join(",").toStdString();

    // The report reads the program's own rack: it goes on past the
    // configuration it would miss without one.
    QTemporaryDir unpacked;
    ASSERT_TRUE(unpacked.isValid());
    ASSERT_TRUE(cArchiveManager::Extract(archive, unpacked.path()));
    QFile report(unpacked.filePath(QStringLiteral("ExportedEventLogs/SystemInfo")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    EXPECT_TRUE(text.startsWith("System Info\r\n===========\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("\r\nMixer Configuration\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("Inputs 127/128 are ")) << text.constData();
    EXPECT_FALSE(text.contains("Could not get Input or Mixer configuration")) << text.constData();
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("There was a problem")) << program.Output().constData();
}
} // namespace ProgramFixture
