#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "QVTEditor/FileLocations/FileLocations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace
{
const QString H = QStringLiteral("/h");
const QString MAC_SUPPORT = QStringLiteral("/h/Library/Application Support");

struct sRootCase
{
    const char *mName;
    QString sFileLocationRoots::*mMember;
    const char *mExpected;
};

class FileLocationRootsTable : public testing::TestWithParam<sRootCase>
{
};

TEST_P(FileLocationRootsTable, BuiltFromHomeAndVersionOnly)
{
    const sFileLocationRoots roots = BuildFileLocationRoots(H, MAC_SUPPORT, QStringLiteral("V1.9A"));
    EXPECT_EQ(roots.*(GetParam().mMember), QString::fromUtf8(GetParam().mExpected));
}

INSTANTIATE_TEST_SUITE_P(
    ForHomeH, FileLocationRootsTable,
    testing::Values(
        sRootCase{"Maker", &sFileLocationRoots::mMakerDirectory, "/h/Library/Application Support/Norvik/"},
        sRootCase{"Data", &sFileLocationRoots::mDataDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/"},
        sRootCase{"UserData", &sFileLocationRoots::mUserDataDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVT/QVTData/Vantor/"},
        sRootCase{"PersistentData", &sFileLocationRoots::mPersistentDataDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTPersistentData/Vantor/"},
        sRootCase{"SurfacePersistentData", &sFileLocationRoots::mSurfacePersistentDataDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTPersistentData/Surface/"},
        sRootCase{"TempShow", &sFileLocationRoots::mTempShowDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/Tmp/TempShow/"},
        sRootCase{"TempSceneImport", &sFileLocationRoots::mTempSceneImportDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/Tmp/SceneImport/"},
        sRootCase{"USBDrive", &sFileLocationRoots::mUSBDriveDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/USB/"},
        sRootCase{"Squish", &sFileLocationRoots::mSquishDirectory,
                  "/h/Library/Application Support/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/Squish/"},
        sRootCase{"USBSave", &sFileLocationRoots::mUSBSaveDirectory, "Norvik-Kalix/"},
        sRootCase{"Home", &sFileLocationRoots::mHomeDirectory, "/h"}),
    [](const testing::TestParamInfo<sRootCase> &info) { return std::string(info.param.mName); });

TEST(FileLocationRoots, ANewVersionGetsNewDataButKeepsUserData)
{
    const sFileLocationRoots older = BuildFileLocationRoots(H, MAC_SUPPORT, QStringLiteral("V1.9A"));
    const sFileLocationRoots newer = BuildFileLocationRoots(H, MAC_SUPPORT, QStringLiteral("V2.0"));
    EXPECT_NE(older.mDataDirectory, newer.mDataDirectory);
    EXPECT_NE(older.mPersistentDataDirectory, newer.mPersistentDataDirectory);
    EXPECT_EQ(older.mUserDataDirectory, newer.mUserDataDirectory);
}

TEST(FileLocationRoots, TrailingSeparatorsOfTheInputsDoNotDouble)
{
    const sFileLocationRoots roots =
        BuildFileLocationRoots(QStringLiteral("/h/"), QStringLiteral("/h/.local/share/"), QStringLiteral("V1.9A"));
    EXPECT_EQ(roots.mMakerDirectory, QStringLiteral("/h/.local/share/Norvik/"));
    EXPECT_EQ(roots.mHomeDirectory, QStringLiteral("/h"));
    EXPECT_FALSE(roots.mDataDirectory.contains(QStringLiteral("//")));
}

TEST(FileLocationRoots, ProgramRootsFollowTheHomeFolder)
{
    const QString home = QDir::homePath();
    const sFileLocationRoots expected =
        BuildFileLocationRoots(home, PlatformApplicationSupportDirectory(home), QStringLiteral("V1.9A"));
    EXPECT_EQ(cFileLocations::DataDirectory(), expected.mDataDirectory);
    EXPECT_EQ(cFileLocations::BootedDirectory(), expected.mMakerDirectory);
    EXPECT_TRUE(cFileLocations::DataDirectory().endsWith(QStringLiteral("/Norvik/Norvik/QVTV1.9A/QVTData/Vantor/")));
    EXPECT_EQ(cFileLocations::TouchScreenBinaryPath(), expected.mHomeDirectory + QStringLiteral("/bin"));
}

struct sPathCase
{
    const char *mName;
    std::function<QString()> mFunction;
    std::function<QString()> mBase;
    const char *mTail;
};

QString DataRoot() { return cFileLocations::Roots().mDataDirectory; }
QString PersistentRoot() { return cFileLocations::Roots().mPersistentDataDirectory; }
QString UserRoot() { return cFileLocations::Roots().mUserDataDirectory; }
QString SurfacePersistentRoot() { return cFileLocations::Roots().mSurfacePersistentDataDirectory; }
QString FactoryRoot() { return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..") + "/Resources/"; }
QString Nothing() { return QString(); }

class FileLocationPaths : public testing::TestWithParam<sPathCase>
{
};

TEST_P(FileLocationPaths, IsItsBasePlusItsNames)
{
    const sPathCase &row = GetParam();
    EXPECT_EQ(row.mFunction(), row.mBase() + QString::fromUtf8(row.mTail));
}

using F = cFileLocations;
INSTANTIATE_TEST_SUITE_P(
    EveryFunction, FileLocationPaths,
    testing::Values(
        sPathCase{"DataDirectory", F::DataDirectory, DataRoot, ""},
        sPathCase{"PersistentDataDirectory", F::PersistentDataDirectory, PersistentRoot, ""},
        sPathCase{"FactoryDataDirectory", F::FactoryDataDirectory, FactoryRoot, ""},
        sPathCase{"USBSaveDirectory", F::USBSaveDirectory, Nothing, "Norvik-Kalix/"},
        sPathCase{"USBDriveDirectory", F::USBDriveDirectory, DataRoot, "USB/"},
        sPathCase{"USBHotplugFilePath", F::USBHotplugFilePath, DataRoot, "usbpresent"},
        sPathCase{"UnitNameFilePath", F::UnitNameFilePath, PersistentRoot, "VantorUnitName.dat"},
        sPathCase{"StageBoxHostNameFilePath", F::StageBoxHostNameFilePath, PersistentRoot, "VantorStageBoxHostName.dat"},
        sPathCase{"StageBoxOfflineModeFilePath", F::StageBoxOfflineModeFilePath, PersistentRoot,
                  "VantorStageBoxOfflineMode.dat"},
        sPathCase{"SurfaceHostNameDualScreen", [] { return F::SurfaceHostNameFilePath(APP_TYPE_DUAL_SCREEN); },
                  PersistentRoot, "DualScreenSurfaceHostName.dat"},
        sPathCase{"SurfaceHostNameUnified", [] { return F::SurfaceHostNameFilePath(APP_TYPE_UNIFIED); },
                  PersistentRoot, "UnifiedSurfaceHostName.dat"},
        sPathCase{"SurfaceHostNameVantor", [] { return F::SurfaceHostNameFilePath(APP_TYPE_VANTOR); },
                  PersistentRoot, "VantorSurfaceHostName.dat"},
        sPathCase{"SurfaceHostNameUnknown", [] { return F::SurfaceHostNameFilePath(eAppType(5)); }, PersistentRoot,
                  "SurfaceHostName.dat"},
        sPathCase{"FirmwareHistoryVantor", [] { return F::FirmwareHistoryFilePath(APP_TYPE_VANTOR); },
                  PersistentRoot, "VantorFirmwareHistory.dat"},
        sPathCase{"FirmwareHistoryUnknown", [] { return F::FirmwareHistoryFilePath(eAppType(-1)); }, PersistentRoot,
                  "FirmwareHistory.dat"},
        sPathCase{"NetworkSettingsDirectory", F::NetworkSettingsDirectory, DataRoot, ""},
        sPathCase{"NetworkInterfacesDirectory", F::NetworkInterfacesDirectory, DataRoot, ""},
        sPathCase{"NetworkInterfacesFilePath", F::NetworkInterfacesFilePath, DataRoot, "interfaces"},
        sPathCase{"TempNetworkInterfacesFilePath", F::TempNetworkInterfacesFilePath, DataRoot, "tmpinterfaces"},
        sPathCase{"EthernetLinkedFilePath", F::EthernetLinkedFilePath, PersistentRoot, "eth_up"},
        sPathCase{"ScenesDirectory", F::ScenesDirectory, DataRoot, "Scenes/"},
        sPathCase{"StageBoxScenesDirectory", F::StageBoxScenesDirectory, DataRoot, "Scenes/RirizOdu/"},
        sPathCase{"SurfaceScenesDirectory", F::SurfaceScenesDirectory, DataRoot, "Scenes/Surface/"},
        sPathCase{"LastLoadedCuelistFilePath", F::LastLoadedCuelistFilePath, DataRoot, "Scenes/LastLoadedCuelist.dat"},
        sPathCase{"SceneUpdateFiltersFilePath", F::SceneUpdateFiltersFilePath, DataRoot,
                  "Scenes/SceneUpdateFilters.dat"},
        sPathCase{"AudioCoreSRAMFilePath", F::AudioCoreSRAMFilePath, DataRoot, "SRAM/Audio Core SRAM"},
        sPathCase{"SurfaceSRAMFilePath", F::SurfaceSRAMFilePath, DataRoot, "SRAM/Surface SRAM"},
        sPathCase{"FactoryLibraryFilePath", F::FactoryLibraryFilePath, FactoryRoot, "Factory Libraries/Library.dat"},
        sPathCase{"FactoryLibrariesVersionFile", F::FactoryLibrariesVersionFile, FactoryRoot,
                  "Factory Libraries/Version.txt"},
        sPathCase{"UserLibraryFilePath", F::UserLibraryFilePath, UserRoot, "Libraries/User/Library.dat"},
        sPathCase{"USBLibraryFilePath", F::USBLibraryFilePath, Nothing, "Norvik-Kalix/Libraries/Library.dat"},
        sPathCase{"FactoryShowDirectory", F::FactoryShowDirectory, FactoryRoot, "Factory Shows/"},
        sPathCase{"FactoryShowsVersionFile", F::FactoryShowsVersionFile, FactoryRoot, "Factory Shows/Version.txt"},
        sPathCase{"UserShowDirectory", F::UserShowDirectory, UserRoot, "Shows/User/"},
        sPathCase{"InternalShowDirectory", F::InternalShowDirectory, DataRoot, "Shows/Internal/"},
        sPathCase{"USBShowDirectory", F::USBShowDirectory, Nothing, "Norvik-Kalix/Shows/"},
        sPathCase{"TempShowDirectory", F::TempShowDirectory, DataRoot, "Tmp/TempShow/"},
        sPathCase{"StageBoxLastRecalledShowFilePath", F::StageBoxLastRecalledShowFilePath, DataRoot,
                  "StageBoxLastShowRecalled.dat"},
        sPathCase{"SurfaceLastRecalledShowFilePath", F::SurfaceLastRecalledShowFilePath, UserRoot,
                  "Shows/User/LastShowRecalled.dat"},
        sPathCase{"PartialRecallFilePath", F::PartialRecallFilePath, DataRoot, "PartialRecallEnabled.dat"},
        sPathCase{"TempSceneImportDirectory", F::TempSceneImportDirectory, DataRoot, "Tmp/SceneImport/"},
        sPathCase{"SceneImportShowDirectory", F::SceneImportShowDirectory, DataRoot, "Tmp/SceneImport/Show/"},
        sPathCase{"SceneImportScenesDirectory", F::SceneImportScenesDirectory, DataRoot,
                  "Tmp/SceneImport/Show/Scenes/"},
        sPathCase{"UserProfilesDirectory", F::UserProfilesDirectory, PersistentRoot, "UserProfiles/"},
        sPathCase{"PreferencesDirectory", F::PreferencesDirectory, DataRoot, "Preferences/"},
        sPathCase{"PreferencesFilePath", F::PreferencesFilePath, DataRoot, "Preferences/Preferences.dat"},
        sPathCase{"QuickNameDirectory", F::QuickNameDirectory, DataRoot, "QuickName/"},
        sPathCase{"CustomMetersDirectory", F::CustomMetersDirectory, DataRoot, "CustomMetering/"},
        sPathCase{"SouthConfigDirectory", F::SouthConfigDirectory, DataRoot, ""},
        sPathCase{"ClearHistoryTimeStamp", F::ClearHistoryTimeStamp, DataRoot, "ClearHistoryTimeStamp.dat"},
        sPathCase{"EventLogDirectory", F::EventLogDirectory, PersistentRoot, "EventLogs/"},
        sPathCase{"EventLogFileName", F::EventLogFileName, Nothing, "VantorEventLog.log"},
        sPathCase{"EventExportParentDirectory", F::EventExportParentDirectory, DataRoot, "ExportedEventLogs"},
        sPathCase{"EventExportDirectory", F::EventExportDirectory, DataRoot, "ExportedEventLogs/Vantor/"},
        sPathCase{"StageBoxEventExportDirectory", F::StageBoxEventExportDirectory, DataRoot,
                  "ExportedEventLogs/RirizOdu/"},
        sPathCase{"EventExportBaseDirectory", F::EventExportBaseDirectory, DataRoot, ""},
        sPathCase{"EventLogsTarTempFilePath", F::EventLogsTarTempFilePath, DataRoot, "EventLogs.tar.gz"},
        sPathCase{"SurfaceEventLogDirectory", F::SurfaceEventLogDirectory, SurfacePersistentRoot, "EventLogs/"},
        sPathCase{"USBEventLogArchive", F::USBEventLogArchive, Nothing, "Norvik-Kalix/EventLogs/All Logs %1.tar.gz"},
        sPathCase{"HelpDirectory", F::HelpDirectory, FactoryRoot, "Help/"},
        sPathCase{"EditorHelpManual", F::EditorHelpManual, FactoryRoot, "Help/KalixVantorHelp.pdf"},
        sPathCase{"HelpEnableEditFileUSBPath", F::HelpEnableEditFileUSBPath, Nothing, "Norvik-Kalix/EnableHelpEdit.dat"},
        sPathCase{"ExternalAppTypePath", F::ExternalAppTypePath, DataRoot, "ExternalAppSetting.dat"},
        sPathCase{"VGAViewportPositionPath", F::VGAViewportPositionPath, DataRoot, "VGAPosition"},
        sPathCase{"PlaybackModeFilePath", F::PlaybackModeFilePath, DataRoot, "USBAudioPlaybackMode.dat"},
        sPathCase{"USBPlaybackDirectory", F::USBPlaybackDirectory, Nothing, "Norvik-Kalix/USBPlayback/"},
        sPathCase{"USBRecordDirectory", F::USBRecordDirectory, Nothing, "Norvik-Kalix/USBRecord/"},
        sPathCase{"IPControllerStageBoxUpperKey", F::IPControllerStageBoxUpperKeyFunctionFilePath, DataRoot,
                  "IPControllerStageBoxUpperKeyFunction.dat"},
        sPathCase{"IPControllerStageBoxLowerKey", F::IPControllerStageBoxLowerKeyFunctionFilePath, DataRoot,
                  "IPControllerStageBoxLowerKeyFunction.dat"},
        sPathCase{"IPControllerSurfaceUpperKey", F::IPControllerSurfaceUpperKeyFunctionFilePath, DataRoot,
                  "IPControllerSurfaceUpperKeyFunction.dat"},
        sPathCase{"IPControllerSurfaceLowerKey", F::IPControllerSurfaceLowerKeyFunctionFilePath, DataRoot,
                  "IPControllerSurfaceLowerKeyFunction.dat"},
        sPathCase{"IPControllerDefaultCCShift", F::IPControllerDefaultCCShiftFunctionFilePath, DataRoot,
                  "IPControllerDefaultCCShiftFunction.dat"},
        sPathCase{"CustomControllerConfigPath", F::CustomControllerConfigPath, DataRoot, "CustomControllerConfig.xml"},
        sPathCase{"FaderPosCalibrationsFilePath", F::FaderPosCalibrationsFilePath, DataRoot,
                  "FaderPosCalibrations%1.dat"},
        sPathCase{"FaderPWMSettingsFilePath", F::FaderPWMSettingsFilePath, DataRoot, "FaderPWMSettings%1.dat"},
        sPathCase{"FirmwareLanguageFilePath", F::FirmwareLanguageFilePath, DataRoot, "FirmwareLanguage.dat"},
        sPathCase{"FirmwareUpdateRequestFilePath", F::FirmwareUpdateRequestFilePath, DataRoot, "update_requested"},
        sPathCase{"SuccessfulShutdownFilePath", F::SuccessfulShutdownFilePath, DataRoot, "shutdown_successful"},
        sPathCase{"NewVodAzuvFirmwareVersion", F::NewVodAzuvFirmwareVersionRelativePath, Nothing,
                  "/Norvik-Kalix/Firmware/QVT-VodAzuvFirmware/QVTStageBoxVersion"},
        sPathCase{"NewSurfaceFirmwareVersion", F::NewSurfaceFirmwareVersionRelativePath, Nothing,
                  "/Norvik-Kalix/Firmware/QVT-SurfaceFirmware/QVTSurfaceVersion"},
        sPathCase{"DeviceFirmwareDirectory", F::DeviceFirmwareDirectory, FactoryRoot, "Device Firmware/"},
        sPathCase{"NR5FirmwarePath", F::NR5FirmwarePath, FactoryRoot, "Device Firmware/NR5Firmware.bin"},
        sPathCase{"NR9FirmwarePath", F::NR9FirmwarePath, FactoryRoot, "Device Firmware/NR9Firmware.bin"},
        sPathCase{"NR2FirmwarePath", F::NR2FirmwarePath, FactoryRoot, "Device Firmware/NR2Firmware.bin"},
        sPathCase{"NRG9FirmwarePath", F::NRG9FirmwarePath, FactoryRoot, "Device Firmware/NRG9Firmware.bin"},
        sPathCase{"NR5FirmwareVersionPath", F::NR5FirmwareVersionPath, FactoryRoot,
                  "Device Firmware/NR5FirmwareVersion.txt"},
        sPathCase{"NR9FirmwareVersionPath", F::NR9FirmwareVersionPath, FactoryRoot,
                  "Device Firmware/NR9FirmwareVersion.txt"},
        sPathCase{"NR2FirmwareVersionPath", F::NR2FirmwareVersionPath, FactoryRoot,
                  "Device Firmware/NR2FirmwareVersion.txt"},
        sPathCase{"NRG9FirmwareVersionPath", F::NRG9FirmwareVersionPath, FactoryRoot,
                  "Device Firmware/NRG9FirmwareVersion.txt"},
        sPathCase{"SquishDirectory", F::SquishDirectory, DataRoot, "Squish/"},
        sPathCase{"SquishObjectMapFilePath", F::SquishObjectMapFilePath, DataRoot, "Squish/objects.map"},
        sPathCase{"SquishObjectListFilePath", F::SquishObjectListFilePath, DataRoot, "Squish/objects.js"}),
    [](const testing::TestParamInfo<sPathCase> &info) { return std::string(info.param.mName); });

TEST(FileLocations, FoldersEndWithOneSeparatorFilesWithNone)
{
    EXPECT_FALSE(cFileLocations::EventExportParentDirectory().endsWith('/'));
    EXPECT_EQ(cFileLocations::EventExportDirectory(),
              cFileLocations::EventExportParentDirectory() + QStringLiteral("/Vantor/"));
    EXPECT_TRUE(cFileLocations::UserLibraryFilePath().endsWith(QStringLiteral("/Library.dat")));
    EXPECT_FALSE(cFileLocations::TouchScreenBinaryPath().endsWith('/'));
    EXPECT_FALSE(cFileLocations::USBSaveDirectory().startsWith('/'));
    for (const QString &path : {cFileLocations::DataDirectory(), cFileLocations::UserShowDirectory(),
                                cFileLocations::NewVodAzuvFirmwareVersionRelativePath(),
                                cFileLocations::FactoryLibraryFilePath()})
        EXPECT_FALSE(path.contains(QStringLiteral("//"))) << path.toStdString();
}

TEST(FileLocations, AskingForPathsCreatesNothing)
{
    // The roots may exist on a developer's machine; only count what appears.
    const QString maker = cFileLocations::BootedDirectory();
    const bool existedBefore = QFileInfo::exists(maker);
    const QStringList before = existedBefore ? QDir(maker).entryList(QDir::AllEntries | QDir::Hidden) : QStringList();
    for (int i = 0; i < 3; ++i)
    {
        cFileLocations::DataDirectory();
        cFileLocations::PreferencesFilePath();
        cFileLocations::EventLogDirectory();
        cFileLocations::SurfaceHostNameFilePath(APP_TYPE_VANTOR);
        cFileLocations::FactoryDataDirectory();
    }
    EXPECT_EQ(QFileInfo::exists(maker), existedBefore);
    if (existedBefore)
    {
        EXPECT_EQ(QDir(maker).entryList(QDir::AllEntries | QDir::Hidden), before);
    }
}
} // namespace
