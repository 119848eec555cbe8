#include "TouchScreen/Forms/Setup/SetupUtility/UtilityPagePaths.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <optional>

namespace UtilityPagePathsDetail
{
std::optional<sUtilityPagePaths> gInstalled;

// The folder that holds `folder`, with its separator; empty for none.
QString ParentFolder(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? folder.left(slash + 1) : QString();
}
} // namespace UtilityPagePathsDetail

sUtilityPagePaths UtilityPagePaths::Current()
{
    using namespace UtilityPagePathsDetail;
    if (gInstalled)
        return *gInstalled;
    const sServicePaths service = GetServicePaths();
    sUtilityPagePaths paths;
    if (service.mDataDirectory.isEmpty())
        return paths;
    // The drive's save folder ("Norvik-Kalix/") holds its shows folder; the
    // persistent-data folder holds the event log folder.
    const QString save = ParentFolder(service.mUSBShowDirectory);
    paths.mClearHistoryTimeStampFilePath = service.mDataDirectory + QStringLiteral("ClearHistoryTimeStamp.dat");
    paths.mEventExportParentDirectory = service.mEventExportParentDirectory;
    paths.mSurfaceEventLogDirectory = ParentFolder(service.mEventLogDirectory) + QStringLiteral("Surface/EventLogs/");
    paths.mUSBEventLogArchive = save + QStringLiteral("EventLogs/All Logs %1.tar.gz");
    paths.mFirmwareUpdateRequestFilePath = service.mDataDirectory + QStringLiteral("update_requested");
    paths.mNewSurfaceFirmwareVersionRelativePath =
        QLatin1Char('/') + save + QStringLiteral("Firmware/QVT-SurfaceFirmware/QVTSurfaceVersion");
    paths.mNewVodAzuvFirmwareVersionRelativePath =
        QLatin1Char('/') + save + QStringLiteral("Firmware/QVT-VodAzuvFirmware/QVTStageBoxVersion");
    return paths;
}

void UtilityPagePaths::Install(const sUtilityPagePaths &paths)
{
    UtilityPagePathsDetail::gInstalled = paths;
}

void UtilityPagePaths::Clear()
{
    UtilityPagePathsDetail::gInstalled.reset();
}
