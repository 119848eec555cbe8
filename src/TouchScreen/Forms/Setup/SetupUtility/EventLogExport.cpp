/*
 * Provides the parts of an event log export: a recursive folder copy, the name of the archive, and
 * a text report on the connected hardware. The copy and the path helper stand alone. The report
 * goes from WriteSystemInfo to SystemInfoLines, which finds the connected units through
 * RemoteUnits, reads them under the syscall poll lock and returns plain lines, so that file
 * handling stays apart from the gathering.
 */
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogExport.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObjectBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace EventLogExportDetail
{
// The mode is used as an index, so the order of the names has to follow the mode values: 3 gives
// "LR+M". Seven names cover 0 to 6; -1 or 7 gets the fallback text instead of reading outside the
// array.
const char *MainMixModeName(int mode)
{
    static const char *const NAMES[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround", "L C R +"};
    return mode >= 0 && mode < int(sizeof(NAMES) / sizeof(NAMES[0])) ? NAMES[mode] : "Unknown or Invalid";
}

// The connected units, when the editor is connected.
struct sRemoteUnits
{
    // Borrowed pointers that are not deleted here. Each can be null without the other, which gives
    // the report its four connection states.
    const cSurfaceDiscoveryObjectBase *mSurface = nullptr;
    const cStageBoxDiscoveryObjectBase *mRack = nullptr;
};

sRemoteUnits RemoteUnits()
{
    const cUIManagerHolder::sRemoteConnection remote = cUIManagerHolder::GetRemoteConnection();
    sRemoteUnits units;
    // Without a manager there is no connection, and both pointers stay null.
    if (remote.mManager == nullptr)
        return units;
    // The unit getters may be unset, so each is tested before it is called.
    if (remote.mSurfaceUnit)
        units.mSurface = remote.mSurfaceUnit();
    // A rack unit of another type makes the cast yield null and is then reported as no rack.
    if (remote.mRackUnit)
        units.mRack = dynamic_cast<const cStageBoxDiscoveryObjectBase *>(remote.mRackUnit());
    return units;
}

// Leaving out "." and ".." is what lets the recursion end. Hidden entries are copied too, while
// links are skipped because one that points to a parent folder would lead round in a circle.
const QDir::Filters FOLDERS = QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks;
const QDir::Filters FILES = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
} // namespace EventLogExportDetail

// Copies subfolders first, then the files of this level. It stops at the first failure, passes the
// innermost message up unchanged in error and leaves what was already copied in place. A source
// without entries, or one that does not exist, just produces an empty destination folder.
bool EventLogExport::CopyFolderTree(const QString &source, const QString &destination, QString &error)
{
    using namespace EventLogExportDetail;
    const QDir from(source);
    for (const QFileInfo &folder : from.entryInfoList(FOLDERS))
    {
        if (folder.isSymLink())
            continue;
        if (!CopyFolderTree(folder.absoluteFilePath(), destination + QLatin1Char('/') + folder.fileName(), error))
            return false;
    }
    // mkpath creates missing parents and also succeeds when the folder is already there, as it is
    // here once a subfolder has been copied.
    if (!QDir().mkpath(destination))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    for (const QFileInfo &file : from.entryInfoList(FILES))
    {
        if (file.isSymLink())
            continue;
        const QString target = destination + QLatin1Char('/') + file.fileName();
        QFile copied(file.absoluteFilePath());
        // QFile::copy does not overwrite, so a file of the same name in the destination ends the
        // whole copy with an error.
        if (!copied.copy(target))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3")
                        .arg(file.absoluteFilePath(), target, copied.errorString());
            return false;
        }
    }
    return true;
}

QString EventLogExport::ArchivePath(const QString &driveFolder, const QString &relativeFormat,
                                    const QDateTime &localTime)
{
    // The two parts are joined without a separator, so the slash must come from one of them.
    // "/media/usb" and "/logs_%1" give "/media/usb/logs_" followed by the formatted time.
    return driveFolder + relativeFormat.arg(localTime.toString(QLatin1String(ARCHIVE_TIME_FORMAT)));
}

QString EventLogExport::BoardId(unsigned value)
{
    // Only the low 8 bits are shown, in lower-case hex padded with a space to two places: 0x1FF
    // gives "0xff" and 5 gives "0x 5".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFFu, 2, 16, QLatin1Char(' '));
}

QStringList EventLogExport::SystemInfoLines()
{
    using namespace EventLogExportDetail;
    QStringList lines{QStringLiteral("System Info"), QStringLiteral("===========")};
    // Read before the lock, which it takes itself.
    QString versions = cUIFirmwareVersions().GetAllVersionInfo();
    // Held until the function returns, since everything below reads through pointers to units this
    // function does not own.
    cSyscallPollLocker lock;
    const sRemoteUnits remote = RemoteUnits();
    const char *connection = remote.mSurface != nullptr && remote.mRack != nullptr ? "VodAzuv and Surface"
                             : remote.mSurface != nullptr                          ? "Surface only!"
                             : remote.mRack != nullptr                             ? "VodAzuv only"
                                                                                   : "Not connected";
    lines << QStringLiteral("Vantor connection: ") + QLatin1String(connection);
    // The summary brings its own line ends.
    if (versions.endsWith(QLatin1String("\r\n")))
        versions.chop(2);
    // The summary is a single list entry even when it spans several lines. Its last line end was
    // cut off because WriteSystemInfo adds one to each entry.
    lines << versions << QString();
    if (remote.mSurface != nullptr)
    {
        lines << QStringLiteral("Surface State: ") +
                     QLatin1String(remote.mSurface->GetReportedSurfaceApplicationStateDescription())
              << QString()
              << QStringLiteral("Surface Processing Board Id: ") + BoardId(remote.mSurface->GetHardwareIdent(0))
              << QStringLiteral("Surface Digital Audio Board Id: ") + BoardId(remote.mSurface->GetHardwareIdent(1))
              << QString();
    }
    // With no remote rack the local discovery object is used, so the report can list a mixer
    // configuration even under "Not connected".
    const cStageBoxDiscoveryObjectBase *rack =
        remote.mRack != nullptr ? remote.mRack : cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
    {
        lines << QStringLiteral("Could not get Input or Mixer configuration");
        // The lines gathered so far are still returned, so the report keeps its versions and
        // surface section.
        return lines;
    }
    // Boot status is reported only for a remotely connected rack, not for the fallback object.
    if (remote.mRack != nullptr)
        lines << QStringLiteral("VodAzuv Hardware State:")
              << cUIFirmwareVersions::GetErrorString(int(rack->GetBootStatus()));
    lines << QString() << QStringLiteral("Main Board Id: ") + BoardId(rack->GetHardwareIdent(0))
          << QStringLiteral("Audio Slave Board Id: ") + BoardId(rack->GetHardwareIdent(1))
          << QStringLiteral("FX Board Id: ") + BoardId(rack->GetHardwareIdent(2));
    const cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (const cUIOptionCardManager *cards = holder != nullptr ? holder->GetOptionCardManager() : nullptr)
    {
        lines << QStringLiteral("Option Card ID's");
        // Ports are numbered from 1 in the report but from 0 in the manager: port 3 reads index 2.
        // The jumpers below are shifted in the same way.
        for (int port = 1; port <= 5; ++port)
            lines << QStringLiteral("Port: %1,  ID:%2").arg(port).arg(int(cards->GetOptionCardID(UBYTE(port - 1))));
    }
    for (int jumper = 1; jumper <= 4; ++jumper)
        lines << QStringLiteral("Jumper: %1, %2")
                     .arg(jumper)
                     .arg(rack->GetJumperValue(jumper - 1) ? QStringLiteral("Set") : QStringLiteral("Not Set"));
    const sMixerConfigurationSettings &mixer = rack->GetMixerConfiguration();
    lines << QString() << QStringLiteral("Mixer Configuration") << QStringLiteral("===================")
          << QStringLiteral("Number of PAFLs: %1").arg(int(mixer.mNumberOfPAFLs))
          << QStringLiteral("Number of Mono Groups: %1").arg(int(mixer.mNumberOfMonoGroups))
          << QStringLiteral("Number of Stereo Groups: %1").arg(int(mixer.mNumberOfStereoGroups))
          << QStringLiteral("Number of Mono FX Sends: %1").arg(int(mixer.mNumberOfMonoFXSends))
          << QStringLiteral("Number of Stereo FX Sends: %1").arg(int(mixer.mNumberOfStereoFXSends))
          << QStringLiteral("Number of Mono Auxes: %1").arg(int(mixer.mNumberOfMonoAuxes))
          << QStringLiteral("Number of Stereo Auxes: %1").arg(int(mixer.mNumberOfStereoAuxes))
          << QStringLiteral("Main Mix Mode: ") + QLatin1String(MainMixModeName(int(mixer.mMainMixMode)))
          << QStringLiteral("Main LR channels are ") +
                 (mixer.mMainLRStereo ? QStringLiteral("Stereo") : QStringLiteral("Mono"))
          << QStringLiteral("Number of Mono Matrix: %1").arg(int(mixer.mNumberOfMonoMatrices))
          << QStringLiteral("Number of Stereo Matrix: %1").arg(int(mixer.mNumberOfStereoMatrices));
    lines << QString() << QStringLiteral("Input Stereo Configuration") << QStringLiteral("==========================");
    const auto &inputs = rack->GetInputConfiguration();
    // Each entry stands for two neighbouring inputs: index 3 describes inputs 7/8, and any value
    // other than 0 means stereo.
    for (int pair = 0; pair < int(inputs.size()); ++pair)
        lines << QStringLiteral("Inputs %1/%2 are %3")
                     .arg(2 * pair + 1)
                     .arg(2 * pair + 2)
                     .arg(inputs[size_t(pair)] != 0 ? QStringLiteral("stereo") : QStringLiteral("mono"));
    return lines;
}

bool EventLogExport::WriteSystemInfo(const QString &exportFolder)
{
    // The result is not looked at here; if the folder could not be made, opening the file fails
    // and is traced.
    QDir().mkpath(exportFolder);
    QFile file(exportFolder + QLatin1Char('/') + QLatin1String(SYSTEM_INFO_FILE_NAME));
    // WriteOnly empties an existing report first. The Text flag is left out because the line ends
    // are written explicitly below; on Windows it would turn "\r\n" into "\r\r\n".
    if (!file.open(QIODevice::WriteOnly))
    {
        ERR_TRACE("System info report: cannot open \"%s\"", qPrintable(file.fileName()));
        return false;
    }
    const QStringList lines = SystemInfoLines();
    for (const QString &line : lines)
        file.write((line + QLatin1String("\r\n")).toUtf8());
    return true;
}
