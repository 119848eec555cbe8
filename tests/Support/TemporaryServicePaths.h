// A data folder of the test's own. While the object lives, every absolute
// path the services were given (data, scenes, shows, logs, preferences, the
// IP controllers' default function files, ...) lies under a fresh temporary
// folder instead of the user's home: suites that run side by side then never
// share, race on or leave behind files in the real data folders. The folder
// keeps the layout of the installed paths (a path P becomes <folder>/P), so
// files that share a folder in the program share one here. Relative paths
// (those on the USB drive) stay as they are. The installed paths come back
// when the object goes.
#pragma once

#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <array>

namespace TemporaryServicePathsDetail
{
using tPathField = QString sServicePaths::*;

// Every field of sServicePaths. The checks fail to compile when a field is
// added to the struct or the list's length differs, so no new path escapes
// the folder.
constexpr int PATH_FIELD_COUNT = 51;
static_assert(sizeof(sServicePaths) == PATH_FIELD_COUNT * sizeof(QString),
              "a path was added to sServicePaths: list it in AllPathFields()");

template <typename... tFields>
constexpr std::array<tPathField, sizeof...(tFields)> PathFields(tFields... fields)
{
    static_assert(sizeof...(tFields) == PATH_FIELD_COUNT, "every path of sServicePaths, once");
    return {{fields...}};
}

inline const std::array<tPathField, PATH_FIELD_COUNT> &AllPathFields()
{
    static const std::array<tPathField, PATH_FIELD_COUNT> fields = PathFields(
        &sServicePaths::mEventLogDirectory,
        &sServicePaths::mEventLogFileName,
        &sServicePaths::mEventExportDirectory,
        &sServicePaths::mEventExportParentDirectory,
        &sServicePaths::mStageBoxEventExportDirectory,
        &sServicePaths::mEventExportBaseDirectory,
        &sServicePaths::mEventLogsTarTempFilePath,
        &sServicePaths::mUSBHotplugFilePath,
        &sServicePaths::mUSBDriveDirectory,
        &sServicePaths::mUserProfilesDirectory,
        &sServicePaths::mPreferencesFilePath,
        &sServicePaths::mSquishDirectory,
        &sServicePaths::mStageBoxScenesDirectory,
        &sServicePaths::mSurfaceScenesDirectory,
        &sServicePaths::mSceneImportScenesDirectory,
        &sServicePaths::mFactoryShowDirectory,
        &sServicePaths::mUserShowDirectory,
        &sServicePaths::mInternalShowDirectory,
        &sServicePaths::mTempShowDirectory,
        &sServicePaths::mDataDirectory,
        &sServicePaths::mUSBShowDirectory,
        &sServicePaths::mScenesDirectory,
        &sServicePaths::mTempSceneImportDirectory,
        &sServicePaths::mVGAViewportPositionPath,
        &sServicePaths::mExternalAppTypePath,
        &sServicePaths::mPlaybackModeFilePath,
        &sServicePaths::mPartialRecallFilePath,
        &sServicePaths::mSouthConfigDirectory,
        &sServicePaths::mStageBoxLastRecalledShowFilePath,
        &sServicePaths::mFactoryLibraryFilePath,
        &sServicePaths::mUserLibraryFilePath,
        &sServicePaths::mUSBLibraryFilePath,
        &sServicePaths::mQuickNameDirectory,
        &sServicePaths::mCustomMetersDirectory,
        &sServicePaths::mFactoryShowsVersionFilePath,
        &sServicePaths::mFactoryLibrariesVersionFilePath,
        &sServicePaths::mHelpDirectory,
        &sServicePaths::mHelpEnableEditFileUSBPath,
        &sServicePaths::mDeviceFirmwareDirectory,
        &sServicePaths::mIPControllerStageBoxUpperKeyFunctionFilePath,
        &sServicePaths::mIPControllerStageBoxLowerKeyFunctionFilePath,
        &sServicePaths::mIPControllerSurfaceUpperKeyFunctionFilePath,
        &sServicePaths::mIPControllerSurfaceLowerKeyFunctionFilePath,
        &sServicePaths::mIPControllerDefaultCCShiftFunctionFilePath,
        &sServicePaths::mClearHistoryTimeStampFilePath,
        &sServicePaths::mSurfaceEventLogDirectory,
        &sServicePaths::mUSBEventLogArchive,
        &sServicePaths::mFirmwareUpdateRequestFilePath,
        &sServicePaths::mNewSurfaceFirmwareVersionRelativePath,
        &sServicePaths::mNewVodAzuvFirmwareVersionRelativePath,
        &sServicePaths::mFirmwareLanguageFilePath);
    return fields;
}

// The installed paths with every absolute one moved under `folder`.
inline sServicePaths Rebased(const sServicePaths &installed, const QString &folder)
{
    sServicePaths paths = installed;
    for (tPathField field : AllPathFields())
    {
        QString &path = paths.*field;
        if (QDir::isAbsolutePath(path))
            path = folder + path;
    }
    return paths;
}
} // namespace TemporaryServicePathsDetail

class cTemporaryServicePaths
{
public:
    cTemporaryServicePaths() : mSaved(GetServicePaths())
    {
        if (mFolder.isValid())
            SetServicePaths(TemporaryServicePathsDetail::Rebased(mSaved, mFolder.path()));
    }
    ~cTemporaryServicePaths() { SetServicePaths(mSaved); }
    cTemporaryServicePaths(const cTemporaryServicePaths &) = delete;
    cTemporaryServicePaths &operator=(const cTemporaryServicePaths &) = delete;

    // False when no temporary folder could be made; the installed paths are
    // then left alone and a test should stop.
    bool IsValid() const { return mFolder.isValid(); }
    QString Folder() const { return mFolder.path(); }
    // The paths as they were before this object moved them.
    const sServicePaths &Installed() const { return mSaved; }

private:
    QTemporaryDir mFolder;
    sServicePaths mSaved;
};
