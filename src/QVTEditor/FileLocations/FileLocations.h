// Names every folder and file the program reads or writes. Static functions
// only; any thread; nothing here touches the disk: the user of a path makes
// its folder before writing and checks each file it reads.
//
// A folder ends with "/", a file does not. "Relative" results lie inside the
// folder that stands for the USB drive and are appended to it by their users.
#pragma once

#include "QVTCommon/ApplicationBase/AppType.h"

#include <QString>

struct sFileLocationRoots;

class cFileLocations
{
public:
    cFileLocations() = delete;

    // The roots, built once from the home folder at program load.
    static const sFileLocationRoots &Roots();

    // Roots and base folders
    static QString DataDirectory();
    static QString PersistentDataDirectory();
    // Computed on each call from the executable's folder; needs the Qt
    // application object.
    static QString FactoryDataDirectory();
    static QString BootedDirectory();
    static QString USBSaveDirectory();    // relative
    static QString USBDriveDirectory();
    static QString USBHotplugFilePath();

    // Unit identity and network settings
    static QString UnitNameFilePath();
    static QString StageBoxHostNameFilePath();
    static QString StageBoxOfflineModeFilePath();
    static QString SurfaceHostNameFilePath(eAppType appType);
    static QString FirmwareHistoryFilePath(eAppType appType);
    static QString NetworkSettingsDirectory();
    static QString NetworkInterfacesDirectory();
    static QString NetworkInterfacesFilePath();
    static QString TempNetworkInterfacesFilePath();
    static QString EthernetLinkedFilePath();

    // Scenes and cue lists
    static QString ScenesDirectory();
    static QString StageBoxScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString LastLoadedCuelistFilePath();
    static QString SceneUpdateFiltersFilePath();

    // Non-volatile storage images
    static QString AudioCoreSRAMFilePath();
    static QString TCPMIDISecurityFilePath();
    static QString SurfaceSRAMFilePath();

    // Libraries
    static QString FactoryLibraryFilePath();
    static QString FactoryLibrariesVersionFile();
    static QString UserLibraryFilePath();
    static QString USBLibraryFilePath();  // relative

    // Shows
    static QString FactoryShowDirectory();
    static QString FactoryShowsVersionFile();
    static QString UserShowDirectory();
    static QString InternalShowDirectory();
    static QString USBShowDirectory();    // relative
    static QString TempShowDirectory();
    static QString StageBoxLastRecalledShowFilePath();
    static QString SurfaceLastRecalledShowFilePath();
    static QString PartialRecallFilePath();
    static QString TempSceneImportDirectory();
    static QString SceneImportShowDirectory();
    static QString SceneImportScenesDirectory();

    // User profiles, preferences, names, metering, south view
    static QString UserProfilesDirectory();
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString QuickNameDirectory();
    static QString CustomMetersDirectory();
    static QString SouthConfigDirectory();
    static QString ClearHistoryTimeStamp();

    // Event logs
    static QString EventLogDirectory();
    static QString EventLogFileName();    // a file name, no folder
    static QString EventExportParentDirectory(); // no separator at the end
    static QString EventExportDirectory();
    static QString StageBoxEventExportDirectory();
    static QString EventExportBaseDirectory();
    static QString EventLogsTarTempFilePath();
    static QString SurfaceEventLogDirectory();
    static QString USBEventLogArchive();  // relative; %1 is left for the caller

    // Help
    static QString HelpDirectory();
    static QString EditorHelpManual();
    static QString HelpEnableEditFileUSBPath(); // relative

    // External screen, USB audio, IP-controller keys, custom controllers, faders
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PlaybackModeFilePath();
    static QString USBPlaybackDirectory(); // relative
    static QString USBRecordDirectory();   // relative
    static QString IPControllerStageBoxUpperKeyFunctionFilePath();
    static QString IPControllerStageBoxLowerKeyFunctionFilePath();
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();
    static QString CustomControllerConfigPath();
    static QString FaderPosCalibrationsFilePath();
    static QString FaderPWMSettingsFilePath();

    // Firmware
    static QString FirmwareLanguageFilePath();
    static QString FirmwareUpdateRequestFilePath();
    static QString SuccessfulShutdownFilePath();
    // Relative, but beginning with a separator.
    static QString NewVodAzuvFirmwareVersionRelativePath();
    static QString NewSurfaceFirmwareVersionRelativePath();
    static QString DeviceFirmwareDirectory();
    static QString NR5FirmwarePath();
    static QString NR9FirmwarePath();
    static QString NR2FirmwarePath();
    static QString NRG9FirmwarePath();
    static QString NR5FirmwareVersionPath();
    static QString NR9FirmwareVersionPath();
    static QString NR2FirmwareVersionPath();
    static QString NRG9FirmwareVersionPath();

    // Test tooling and the console's own program folder
    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();
    static QString TouchScreenBinaryPath(); // no separator at the end

    // Hands the services below the editor the paths they keep their data in.
    // Called once at start, before any service exists. Any thread.
    static void InstallServicePaths();

private:
    // Empty, with an error trace naming `caller`, for an unknown value.
    static QString AppTypePrefix(eAppType appType, const char *caller);
};
