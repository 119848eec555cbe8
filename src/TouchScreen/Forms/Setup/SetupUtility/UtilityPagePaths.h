// The files and folders the utility pages use, taken from the service
// paths the editor installs at start. A test may install its own.
#pragma once

#include <QString>

struct sUtilityPagePaths
{
    QString mClearHistoryTimeStampFilePath;
    QString mEventExportParentDirectory; // no separator at the end
    QString mSurfaceEventLogDirectory;
    // Relative to the USB drive's folder, "%1" left for the time.
    QString mUSBEventLogArchive;
    QString mFirmwareUpdateRequestFilePath;
    // Relative to the USB drive's folder, each beginning with a separator.
    QString mNewSurfaceFirmwareVersionRelativePath;
    QString mNewVodAzuvFirmwareVersionRelativePath;
};

namespace UtilityPagePaths
{
// GUI thread. The installed paths, else those made from the service paths.
sUtilityPagePaths Current();
void Install(const sUtilityPagePaths &paths);
// Back to the service paths.
void Clear();
} // namespace UtilityPagePaths
