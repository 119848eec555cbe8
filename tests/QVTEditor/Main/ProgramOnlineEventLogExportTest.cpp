// The event logs copied to the USB drive while the editor is connected to a
// mix rack: the event log page gathers the rack's logs beside the editor's
// own, so the one archive on the drive holds the copy the rack made of its
// log, under the rack's folder.
#include "ProgramOnline.h"

#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace ProgramFixture
{
namespace ProgramOnlineEventLogExportTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// In the editor's export: the rack's log as it arrives from the rack.
const QString RACK_LOG = QStringLiteral("ExportedEventLogs/RirizOdu/VantorEventLog.log");
// In a program's export folder (the editor's, and the rack's, whose
// software is the editor's own): its own log.
const QString OWN_LOG = QStringLiteral("ExportedEventLogs/Vantor/VantorEventLog.log");

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace ProgramOnlineEventLogExportTest

TEST_F(KalixVantorOnline, LogsCopiedToTheUSBDriveWhileConnectedHoldTheRacksLog)
{
    using namespace ProgramOnlineEventLogExportTest;
    const QString drive = USBEventLogFolder();
    ASSERT_TRUE(PlugInUSBDrive());
    cRunningProgram unit(TestUnit(QStringLiteral("Stage Rack")));
    ASSERT_TRUE(unit.Running());
    cRunningProgram program(OnlineKalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program, &unit});
    ASSERT_TRUE(OpenSystemTab(probe));
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();

    ASSERT_TRUE(probe.WaitFor("EventLogForm>CopyToUSBButton", "enabled", "true"));
    ASSERT_TRUE(probe.Call("EventLogForm", "CopyLogsToUSBPressed"));
    QStringList archives;
    ASSERT_TRUE(cPeerUnit::WaitUntil(
        [&] {
            probe.Drain();
            archives = USBEventLogArchives();
            return !archives.isEmpty();
        },
        ONLINE_LIMIT_MS))
        << "no archive in " << drive.toStdString() << "\n"
        << program.Output().right(4000).constData();
    ASSERT_EQ(archives.size(), 1);
    QTemporaryDir unpacked;
    ASSERT_TRUE(unpacked.isValid());
    ASSERT_TRUE(cArchiveManager::Extract(drive + archives.first(), unpacked.path()));

    // The rack's copy of its log, as the rack left it in its own export
    // folder, beside the editor's own log.
    const sFileLocationRoots unitRoots =
        BuildFileLocationRoots(mUnitHome.path(), mUnitHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    const QByteArray rackCopy = Contents(unitRoots.mDataDirectory + OWN_LOG);
    ASSERT_FALSE(rackCopy.isEmpty()) << "the rack made no copy of its log";
    EXPECT_EQ(Contents(unpacked.filePath(RACK_LOG)), rackCopy);
    EXPECT_TRUE(QFileInfo::exists(unpacked.filePath(OWN_LOG)));
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
