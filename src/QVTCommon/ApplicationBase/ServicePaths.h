// The folders and files where the services below the editor (event logs,
// user profiles, preferences, the USB drive) keep their data. The editor owns
// the file layout and installs these paths once at start, before it creates
// any service; a service made before that finds empty paths.
#pragma once

#include <QString>

struct sServicePaths
{
    QString mEventLogDirectory;
    QString mEventLogFileName; // a file name, no folder
    QString mEventExportDirectory;
    QString mEventExportParentDirectory; // no separator at the end
    QString mStageBoxEventExportDirectory;
    QString mEventExportBaseDirectory;
    QString mEventLogsTarTempFilePath;
    QString mUSBHotplugFilePath;
    QString mUSBDriveDirectory;
    QString mUserProfilesDirectory;
    QString mPreferencesFilePath;
    QString mSquishDirectory; // the GUI test tool's object map folder, ends in a separator
    // Scene folders of the rack, the surface and a show being imported; each
    // ends in a separator.
    QString mStageBoxScenesDirectory;
    QString mSurfaceScenesDirectory;
    QString mSceneImportScenesDirectory;
    // Show folders, each ending in a separator: factory, user, internal, the
    // temporary folder a show is stored from and recalled into, the data
    // folder whose volume must hold new shows, and the shows folder on a USB
    // drive relative to the drive's folder.
    QString mFactoryShowDirectory;
    QString mUserShowDirectory;
    QString mInternalShowDirectory;
    QString mTempShowDirectory;
    QString mDataDirectory;
    QString mUSBShowDirectory;
    // The working scenes folder (cue lists and their companions) and the
    // folder a show is unpacked into for scene import; each ends in a
    // separator.
    QString mScenesDirectory;
    QString mTempSceneImportDirectory;
    // The surface's small settings files in the data folder: the external
    // screen's viewport position and application type, the USB audio
    // player's playback mode.
    QString mVGAViewportPositionPath;
    QString mExternalAppTypePath;
    QString mPlaybackModeFilePath;
    // Whether a show recall may be partial: one word in the data folder.
    QString mPartialRecallFilePath;
    // The folder of the south area's view lists, ending in a separator.
    QString mSouthConfigDirectory;
    // The rack's last recalled show file, the factory and user library
    // files, and the USB library file relative to the drive's folder.
    QString mStageBoxLastRecalledShowFilePath;
    QString mFactoryLibraryFilePath;
    QString mUserLibraryFilePath;
    QString mUSBLibraryFilePath;
    // The surface's quick name and custom meter folders, each ending in a
    // separator.
    QString mQuickNameDirectory;
    QString mCustomMetersDirectory;
    // The version files of the factory shows and libraries: their first
    // line is the version the firmware report shows.
    QString mFactoryShowsVersionFilePath;
    QString mFactoryLibrariesVersionFilePath;
    // The factory help folder (bubbles and their version file), ending in a
    // separator, and the help-editing marker relative to the USB drive's
    // folder.
    QString mHelpDirectory;
    QString mHelpEnableEditFileUSBPath;
    // The folder of the firmware images and version files of the network
    // controller units, ending in a separator.
    QString mDeviceFirmwareDirectory;
    // The IP controllers' quick set-up defaults in the data folder: the
    // strip keys' upper and lower functions of the rack's and of the
    // surface's controllers, and the shift rotaries' function of both.
    QString mIPControllerStageBoxUpperKeyFunctionFilePath;
    QString mIPControllerStageBoxLowerKeyFunctionFilePath;
    QString mIPControllerSurfaceUpperKeyFunctionFilePath;
    QString mIPControllerSurfaceLowerKeyFunctionFilePath;
    QString mIPControllerDefaultCCShiftFunctionFilePath;
    // The utility pages' files: the time before which the history hides
    // earlier runs' entries, the surface's own event log folder (ending in
    // a separator), the log archive relative to the USB drive's folder
    // ("%1" left for the time), the firmware-update request marker, and the
    // new firmware's version files relative to the USB drive's folder (each
    // beginning with a separator).
    QString mClearHistoryTimeStampFilePath;
    QString mSurfaceEventLogDirectory;
    QString mUSBEventLogArchive;
    QString mFirmwareUpdateRequestFilePath;
    QString mNewSurfaceFirmwareVersionRelativePath;
    QString mNewVodAzuvFirmwareVersionRelativePath;
    // The locale the console's user interface starts in, a locale name in
    // the local 8-bit encoding.
    QString mFirmwareLanguageFilePath;
};

// Any thread; copies the paths under a lock.
void SetServicePaths(const sServicePaths &paths);
// Any thread; a copy of the installed paths (all empty before the first set).
sServicePaths GetServicePaths();
