/*
 * Turns a small set of root folders into the full path of every file and folder the class offers.
 * The roots are built once, from the home folder and the product version, and are only read after
 * that. Most paths are a root plus a fixed name, joined through the small helpers at the top,
 * while factory data is worked out from the executable's folder on each call. Because of that,
 * factory paths need the Qt application object, and the other paths do not. InstallServicePaths
 * gathers many of the results into one structure and passes it to the lower services in a single
 * call.
 */
#include "QVTEditor/FileLocations/FileLocations.h"

#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/DataFileNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ProductVersion.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
// Holds the only copy of the roots. A static object in another source file may ask for a path
// while the program loads, before gRootsAtLoad below is set; the roots are then built on the spot,
// whatever order the files are initialised in.
const sFileLocationRoots &BuildRootsOnce()
{
    // A function-local static is initialised once, even if two threads arrive together, and its
    // arguments are not evaluated again. A home folder that changes later therefore has no effect
    // on the paths.
    static const sFileLocationRoots roots = BuildFileLocationRoots(
        QDir::homePath(), PlatformApplicationSupportDirectory(QDir::homePath()), QString::fromLatin1(PRODUCT_VERSION_TEXT));
    return roots;
}

// Built while the program loads, before any thread exists, so that later
// readers on any thread only ever see finished roots.
const sFileLocationRoots &gRootsAtLoad = BuildRootsOnce();

// Goes through the function and not through gRootsAtLoad, since that reference may not be bound
// yet when another file's static initialiser calls in.
const sFileLocationRoots &R()
{
    return BuildRootsOnce();
}

// Joins without adding a separator, so the root must end in "/". With a data folder of "/d/",
// Data("Scenes/") gives "/d/Scenes/" and Data("interfaces") gives "/d/interfaces". The name is
// read as Latin-1, one character per byte, so a UTF-8 name with accents would come out wrong.
QString Data(const char *name)
{
    return R().mDataDirectory + QLatin1String(name);
}

// Same joining rule as Data, but under the persistent root. Moving a file from one helper to the
// other changes where it is looked for, and files already written stay at the old place.
QString Persistent(const char *name)
{
    return R().mPersistentDataDirectory + QLatin1String(name);
}

// Unlike Data and Persistent, this works the folder out anew on each call and must not run before
// the application object exists.
QString Factory(const char *name)
{
    return cFileLocations::FactoryDataDirectory() + QLatin1String(name);
}

// Two steps deep: the name is added to the firmware folder, which itself comes from Factory, so
// the same need for the application object applies.
QString DeviceFirmware(const char *name)
{
    return cFileLocations::DeviceFirmwareDirectory() + QLatin1String(name);
}
} // namespace

// Gives a reference to the shared static and not a copy; it stays good until static objects are
// destroyed at exit.
const sFileLocationRoots &cFileLocations::Roots()
{
    return R();
}

// Gives each application type its own file names, so that several types can share one persistent
// folder without overwriting each other's settings. `caller` is used for the trace text only.
QString cFileLocations::AppTypePrefix(eAppType appType, const char *caller)
{
    // There is no default branch: a value outside the three cases falls out of the switch and
    // reaches the trace below. A new type needs its own case here, or its files lose their prefix.
    switch (appType)
    {
    case APP_TYPE_DUAL_SCREEN:
        return QStringLiteral("DualScreen");
    case APP_TYPE_UNIFIED:
        return QStringLiteral("Unified");
    case APP_TYPE_VANTOR:
        return QStringLiteral("Vantor");
    }
    ERR_TRACE("%s called with unknown eTouchScreenAppType: %d", caller, int(appType));
    // Callers join this without checking it, so an unknown type still gets a usable path, such as
    // "SurfaceHostName.dat" with nothing before it. All unknown types share that one file.
    return QString();
}

// Roots and base folders
QString cFileLocations::DataDirectory() { return R().mDataDirectory; }
QString cFileLocations::PersistentDataDirectory() { return R().mPersistentDataDirectory; }

QString cFileLocations::FactoryDataDirectory()
{
    // The trace only reports the early call. The function does not stop here and still returns a
    // path, which then does not rest on the real program folder.
    if (!QCoreApplication::instance())
        ERR_TRACE("Factory data folder asked for before the application exists");
    // The step up is not verified: at the file-system root it stays there.
    QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    // cleanPath drops a trailing "/" except at the root. An executable in "/opt/app/bin" gives
    // "/opt/app" and needs the separator, while one in "/bin" gives "/", where a second one would
    // make "//Resources/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Resources/");
}

// The root behind this has another name, mMakerDirectory; look for that one when tracing where the
// value is set.
QString cFileLocations::BootedDirectory() { return R().mMakerDirectory; }
// This is relative, so every path built on it below is relative too and has to be appended to the
// drive folder before use.
QString cFileLocations::USBSaveDirectory() { return R().mUSBSaveDirectory; }
QString cFileLocations::USBDriveDirectory() { return R().mUSBDriveDirectory; }
// Lies in the data folder and not on the USB drive, so it can be looked up when no drive is there.
QString cFileLocations::USBHotplugFilePath() { return Data("usbpresent"); }

// Unit identity and network settings
QString cFileLocations::UnitNameFilePath() { return Persistent("VantorUnitName.dat"); }
QString cFileLocations::StageBoxHostNameFilePath() { return Persistent("VantorStageBoxHostName.dat"); }
QString cFileLocations::StageBoxOfflineModeFilePath() { return Persistent("VantorStageBoxOfflineMode.dat"); }

// For APP_TYPE_UNIFIED the file name becomes "UnifiedSurfaceHostName.dat", and for APP_TYPE_VANTOR
// "VantorSurfaceHostName.dat". The text passed as the caller must be kept equal to this method's
// name, or the trace points to the wrong place.
QString cFileLocations::SurfaceHostNameFilePath(eAppType appType)
{
    return R().mPersistentDataDirectory + AppTypePrefix(appType, "SurfaceHostNameFilePath") +
           QStringLiteral("SurfaceHostName.dat");
}

// Built like the surface host name, so each application type keeps a separate history, for example
// "DualScreenFirmwareHistory.dat".
QString cFileLocations::FirmwareHistoryFilePath(eAppType appType)
{
    return R().mPersistentDataDirectory + AppTypePrefix(appType, "FirmwareHistoryFilePath") +
           QStringLiteral("FirmwareHistory.dat");
}

// Network settings, network interfaces, the south configuration and the event export base are all
// the plain data folder. Clearing any one of them as a whole would remove the data of all the
// others.
QString cFileLocations::NetworkSettingsDirectory() { return R().mDataDirectory; }
QString cFileLocations::NetworkInterfacesDirectory() { return R().mDataDirectory; }
QString cFileLocations::NetworkInterfacesFilePath() { return Data("interfaces"); }
QString cFileLocations::TempNetworkInterfacesFilePath() { return Data("tmpinterfaces"); }
// Kept under the persistent root, unlike the two interfaces files above, which are in the data
// folder.
QString cFileLocations::EthernetLinkedFilePath() { return Persistent("eth_up"); }

// Scenes and cue lists
QString cFileLocations::ScenesDirectory() { return Data("Scenes/"); }
// This folder and the surface one lie inside ScenesDirectory, so code that walks or empties the
// parent recursively meets both of them, along with the cue list and filter files.
QString cFileLocations::StageBoxScenesDirectory() { return Data("Scenes/RirizOdu/"); }
QString cFileLocations::SurfaceScenesDirectory() { return Data("Scenes/Surface/"); }
QString cFileLocations::LastLoadedCuelistFilePath() { return ScenesDirectory() + LAST_LOADED_CUELIST_FILE_NAME; }
QString cFileLocations::SceneUpdateFiltersFilePath() { return ScenesDirectory() + SCENE_UPDATE_FILTERS_FILE_NAME; }

// Non-volatile storage images
QString cFileLocations::AudioCoreSRAMFilePath()
{
    // The storage manager forms the path from the data folder and the store name. The layout is
    // thus decided in one place, and a change there is followed here without an edit.
    return cNonVolatileStorageManager::StorePath(R().mDataDirectory, cNonVolatileStorageManager::RACK_STORE_NAME);
}
QString cFileLocations::SurfaceSRAMFilePath()
{
    // Same folder as the audio core's image; only the store name keeps the two apart.
    return cNonVolatileStorageManager::StorePath(R().mDataDirectory, cNonVolatileStorageManager::SURFACE_STORE_NAME);
}
// The mix rack's TCP MIDI security mode, set from the network, for its next start.
QString cFileLocations::TCPMIDISecurityFilePath() { return Data("SRAM/TCP MIDI Security"); }

// Libraries
QString cFileLocations::FactoryLibraryFilePath() { return Factory("Factory Libraries/") + LIBRARY_FILE_NAME; }
// A plain text file beside the factory library, in the same "Factory Libraries/" folder, so the
// two ship and move together.
QString cFileLocations::FactoryLibrariesVersionFile() { return Factory("Factory Libraries/Version.txt"); }
// User libraries and user shows hang from mUserDataDirectory, a root separate from the data folder
// that holds the internal ones.
QString cFileLocations::UserLibraryFilePath() { return R().mUserDataDirectory + QStringLiteral("Libraries/User/") + LIBRARY_FILE_NAME; }
QString cFileLocations::USBLibraryFilePath() { return R().mUSBSaveDirectory + QStringLiteral("Libraries/") + LIBRARY_FILE_NAME; }

// Shows
QString cFileLocations::FactoryShowDirectory() { return Factory("Factory Shows/"); }
// Built from FactoryShowDirectory, so renaming that folder carries the version file with it.
QString cFileLocations::FactoryShowsVersionFile() { return FactoryShowDirectory() + QStringLiteral("Version.txt"); }
QString cFileLocations::UserShowDirectory() { return R().mUserDataDirectory + QStringLiteral("Shows/User/"); }
QString cFileLocations::InternalShowDirectory() { return Data("Shows/Internal/"); }
QString cFileLocations::USBShowDirectory() { return R().mUSBSaveDirectory + QStringLiteral("Shows/"); }
QString cFileLocations::TempShowDirectory() { return R().mTempShowDirectory; }
QString cFileLocations::StageBoxLastRecalledShowFilePath() { return Data("StageBoxLastShowRecalled.dat"); }
// Sits among the user shows, while the stage box's counterpart above is in the data folder. Code
// that lists the user show folder has to expect this file, which is not a show.
QString cFileLocations::SurfaceLastRecalledShowFilePath() { return UserShowDirectory() + QStringLiteral("LastShowRecalled.dat"); }
QString cFileLocations::PartialRecallFilePath() { return Data("PartialRecallEnabled.dat"); }
QString cFileLocations::TempSceneImportDirectory() { return R().mTempSceneImportDirectory; }
// The import area is nested: the temporary folder, then "Show/", then "Scenes/". Removing the
// temporary folder therefore removes the imported show and its scenes as well.
QString cFileLocations::SceneImportShowDirectory() { return R().mTempSceneImportDirectory + QStringLiteral("Show/"); }
QString cFileLocations::SceneImportScenesDirectory() { return SceneImportShowDirectory() + QStringLiteral("Scenes/"); }

// User profiles, preferences, names, metering, south view
QString cFileLocations::UserProfilesDirectory() { return Persistent("UserProfiles/"); }
QString cFileLocations::PreferencesDirectory() { return Data("Preferences/"); }
QString cFileLocations::PreferencesFilePath() { return PreferencesDirectory() + PREFERENCES_FILE_NAME; }
QString cFileLocations::QuickNameDirectory() { return Data("QuickName/"); }
QString cFileLocations::CustomMetersDirectory() { return Data("CustomMetering/"); }
QString cFileLocations::SouthConfigDirectory() { return R().mDataDirectory; }
QString cFileLocations::ClearHistoryTimeStamp() { return Data("ClearHistoryTimeStamp.dat"); }

// Event logs
QString cFileLocations::EventLogDirectory() { return Persistent("EventLogs/"); }
// Only the name; the user joins it to EventLogDirectory, which already ends in "/".
QString cFileLocations::EventLogFileName() { return QStringLiteral("Vantor") + QStringLiteral("EventLog.log"); }
// Has no "/" at the end, so the two folders built from it start their own part with one. Adding a
// separator here would double it in both.
QString cFileLocations::EventExportParentDirectory() { return Data("ExportedEventLogs"); }
QString cFileLocations::EventExportDirectory() { return EventExportParentDirectory() + QStringLiteral("/Vantor/"); }
QString cFileLocations::StageBoxEventExportDirectory() { return EventExportParentDirectory() + QStringLiteral("/RirizOdu/"); }
QString cFileLocations::EventExportBaseDirectory() { return R().mDataDirectory; }
QString cFileLocations::EventLogsTarTempFilePath() { return Data("EventLogs.tar.gz"); }
// Uses the surface's own persistent root, so these logs stay apart from those in EventLogDirectory
// even though the last folder has the same name.
QString cFileLocations::SurfaceEventLogDirectory() { return R().mSurfacePersistentDataDirectory + QStringLiteral("EventLogs/"); }
// The "%1" is still in the text that is returned and has to be filled with QString::arg before the
// path is used.
QString cFileLocations::USBEventLogArchive() { return R().mUSBSaveDirectory + QStringLiteral("EventLogs/All Logs %1.tar.gz"); }

// Help
QString cFileLocations::HelpDirectory() { return Factory("Help/"); }
QString cFileLocations::EditorHelpManual() { return HelpDirectory() + QStringLiteral("KalixVantorHelp.pdf"); }
// Joined to the relative USB save folder, so it means nothing until the drive folder is put in
// front.
QString cFileLocations::HelpEnableEditFileUSBPath() { return R().mUSBSaveDirectory + QStringLiteral("EnableHelpEdit.dat"); }

// External screen, USB audio, IP-controller keys, custom controllers, faders
QString cFileLocations::ExternalAppTypePath() { return Data("ExternalAppSetting.dat"); }
QString cFileLocations::VGAViewportPositionPath() { return Data("VGAPosition"); }
QString cFileLocations::PlaybackModeFilePath() { return Data("USBAudioPlaybackMode.dat"); }
QString cFileLocations::USBPlaybackDirectory() { return R().mUSBSaveDirectory + QStringLiteral("USBPlayback/"); }
QString cFileLocations::USBRecordDirectory() { return R().mUSBSaveDirectory + QStringLiteral("USBRecord/"); }
QString cFileLocations::IPControllerStageBoxUpperKeyFunctionFilePath() { return Data("IPControllerStageBoxUpperKeyFunction.dat"); }
QString cFileLocations::IPControllerStageBoxLowerKeyFunctionFilePath() { return Data("IPControllerStageBoxLowerKeyFunction.dat"); }
QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath() { return Data("IPControllerSurfaceUpperKeyFunction.dat"); }
QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath() { return Data("IPControllerSurfaceLowerKeyFunction.dat"); }
QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath() { return Data("IPControllerDefaultCCShiftFunction.dat"); }
// The name comes from the protocol header, which keeps this path and other users of that constant
// in step.
QString cFileLocations::CustomControllerConfigPath() { return Data(CustomControllerProtocol::CONFIG_FILE_NAME); }
// A pattern and not a finished path: the caller fills "%1", so arg(2) gives
// "FaderPosCalibrations2.dat". The PWM settings below work the same way.
QString cFileLocations::FaderPosCalibrationsFilePath() { return Data("FaderPosCalibrations%1.dat"); }
QString cFileLocations::FaderPWMSettingsFilePath() { return Data("FaderPWMSettings%1.dat"); }

// Firmware
QString cFileLocations::FirmwareLanguageFilePath() { return Data("FirmwareLanguage.dat"); }
QString cFileLocations::FirmwareUpdateRequestFilePath() { return Data("update_requested"); }
QString cFileLocations::SuccessfulShutdownFilePath() { return Data("shutdown_successful"); }

QString cFileLocations::NewVodAzuvFirmwareVersionRelativePath()
{
    // The "/" in front lets this be appended to a drive folder that has none at its end. With a
    // save folder of "Save/", the result begins "/Save/Firmware/". It is not an absolute path
    // despite its first character.
    return QLatin1Char('/') + R().mUSBSaveDirectory + QStringLiteral("Firmware/QVT-VodAzuvFirmware/QVTStageBoxVersion");
}

QString cFileLocations::NewSurfaceFirmwareVersionRelativePath()
{
    return QLatin1Char('/') + R().mUSBSaveDirectory + QStringLiteral("Firmware/QVT-SurfaceFirmware/QVTSurfaceVersion");
}

// Each device has a ".bin" image and a matching "Version.txt" file in this folder, and the methods
// below name them in pairs.
QString cFileLocations::DeviceFirmwareDirectory() { return Factory("Device Firmware/"); }
QString cFileLocations::NR5FirmwarePath() { return DeviceFirmware("NR5Firmware.bin"); }
QString cFileLocations::NR9FirmwarePath() { return DeviceFirmware("NR9Firmware.bin"); }
QString cFileLocations::NR2FirmwarePath() { return DeviceFirmware("NR2Firmware.bin"); }
QString cFileLocations::NRG9FirmwarePath() { return DeviceFirmware("NRG9Firmware.bin"); }
QString cFileLocations::NR5FirmwareVersionPath() { return DeviceFirmware("NR5FirmwareVersion.txt"); }
QString cFileLocations::NR9FirmwareVersionPath() { return DeviceFirmware("NR9FirmwareVersion.txt"); }
QString cFileLocations::NR2FirmwareVersionPath() { return DeviceFirmware("NR2FirmwareVersion.txt"); }
QString cFileLocations::NRG9FirmwareVersionPath() { return DeviceFirmware("NRG9FirmwareVersion.txt"); }

// Test tooling and the console's own program folder
QString cFileLocations::SquishDirectory() { return R().mSquishDirectory; }
// Joined directly to the root, which must therefore end in "/".
QString cFileLocations::SquishObjectMapFilePath() { return R().mSquishDirectory + QStringLiteral("objects.map"); }
QString cFileLocations::SquishObjectListFilePath() { return R().mSquishDirectory + QStringLiteral("objects.js"); }
// Here the literal brings the separator, because the home folder is joined without relying on one
// at its end.
QString cFileLocations::TouchScreenBinaryPath() { return R().mHomeDirectory + QStringLiteral("/bin"); }

// Call this after the application object has been created: the factory show, library, help and
// device firmware entries all go through FactoryDataDirectory. The structure is a snapshot, so
// services do not follow any later change.
void cFileLocations::InstallServicePaths()
{
    // A service path that is added to the structure also needs a line below; nothing here checks
    // that each field has been filled.
    sServicePaths paths;
    paths.mEventLogDirectory = EventLogDirectory();
    paths.mEventLogFileName = EventLogFileName();
    paths.mEventExportDirectory = EventExportDirectory();
    paths.mEventExportParentDirectory = EventExportParentDirectory();
    paths.mStageBoxEventExportDirectory = StageBoxEventExportDirectory();
    paths.mEventExportBaseDirectory = EventExportBaseDirectory();
    paths.mEventLogsTarTempFilePath = EventLogsTarTempFilePath();
    paths.mUSBHotplugFilePath = USBHotplugFilePath();
    paths.mUSBDriveDirectory = USBDriveDirectory();
    paths.mUserProfilesDirectory = UserProfilesDirectory();
    paths.mPreferencesFilePath = PreferencesFilePath();
    paths.mSquishDirectory = SquishDirectory();
    paths.mStageBoxScenesDirectory = StageBoxScenesDirectory();
    paths.mSurfaceScenesDirectory = SurfaceScenesDirectory();
    paths.mSceneImportScenesDirectory = SceneImportScenesDirectory();
    // The first entry that depends on the executable's folder; those before it come from the roots
    // alone.
    paths.mFactoryShowDirectory = FactoryShowDirectory();
    paths.mUserShowDirectory = UserShowDirectory();
    paths.mInternalShowDirectory = InternalShowDirectory();
    paths.mTempShowDirectory = TempShowDirectory();
    paths.mDataDirectory = DataDirectory();
    paths.mUSBShowDirectory = USBShowDirectory();
    paths.mScenesDirectory = ScenesDirectory();
    paths.mTempSceneImportDirectory = TempSceneImportDirectory();
    paths.mVGAViewportPositionPath = VGAViewportPositionPath();
    paths.mExternalAppTypePath = ExternalAppTypePath();
    paths.mPlaybackModeFilePath = PlaybackModeFilePath();
    paths.mPartialRecallFilePath = PartialRecallFilePath();
    paths.mSouthConfigDirectory = SouthConfigDirectory();
    paths.mStageBoxLastRecalledShowFilePath = StageBoxLastRecalledShowFilePath();
    paths.mFactoryLibraryFilePath = FactoryLibraryFilePath();
    paths.mUserLibraryFilePath = UserLibraryFilePath();
    paths.mUSBLibraryFilePath = USBLibraryFilePath();
    paths.mQuickNameDirectory = QuickNameDirectory();
    paths.mCustomMetersDirectory = CustomMetersDirectory();
    // The field names here and for the libraries end in "FilePath" while the methods end in
    // "File"; the values are the same.
    paths.mFactoryShowsVersionFilePath = FactoryShowsVersionFile();
    paths.mFactoryLibrariesVersionFilePath = FactoryLibrariesVersionFile();
    paths.mHelpDirectory = HelpDirectory();
    paths.mHelpEnableEditFileUSBPath = HelpEnableEditFileUSBPath();
    paths.mDeviceFirmwareDirectory = DeviceFirmwareDirectory();
    paths.mIPControllerStageBoxUpperKeyFunctionFilePath = IPControllerStageBoxUpperKeyFunctionFilePath();
    paths.mIPControllerStageBoxLowerKeyFunctionFilePath = IPControllerStageBoxLowerKeyFunctionFilePath();
    paths.mIPControllerSurfaceUpperKeyFunctionFilePath = IPControllerSurfaceUpperKeyFunctionFilePath();
    paths.mIPControllerSurfaceLowerKeyFunctionFilePath = IPControllerSurfaceLowerKeyFunctionFilePath();
    paths.mIPControllerDefaultCCShiftFunctionFilePath = IPControllerDefaultCCShiftFunctionFilePath();
    paths.mClearHistoryTimeStampFilePath = ClearHistoryTimeStamp();
    paths.mSurfaceEventLogDirectory = SurfaceEventLogDirectory();
    // Handed on with its "%1" still in place, so the service that uses it has to fill the gap.
    paths.mUSBEventLogArchive = USBEventLogArchive();
    paths.mFirmwareUpdateRequestFilePath = FirmwareUpdateRequestFilePath();
    paths.mNewSurfaceFirmwareVersionRelativePath = NewSurfaceFirmwareVersionRelativePath();
    paths.mNewVodAzuvFirmwareVersionRelativePath = NewVodAzuvFirmwareVersionRelativePath();
    paths.mFirmwareLanguageFilePath = FirmwareLanguageFilePath();
    // Comes last, so that the services get the whole set at once and never one that is half
    // filled.
    SetServicePaths(paths);
}
