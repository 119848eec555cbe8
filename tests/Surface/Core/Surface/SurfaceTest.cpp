// The surface root: what it builds for each model, where a board that
// cannot be reached ends construction, the build pin's order, the second
// stage, and a rebuild on the same store with nothing left behind.
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TemporaryServicePaths.h"
#include "Support/TraceCollector.h"
#include "Support/SimulatedBoard.h"
#include "Support/SimulatedSwitchLEDPanel.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/AnalogueInput.h"
#include "QVTCommon/PX40DigitalIO.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/USBManager.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/Surface/SurfaceHardwareDiscovery.h"
#include "Surface/Core/Surface/SurfaceSocketFacts.h"
#include "Surface/Core/StripDisplay/DisplayADriver.h"
#include "QVTCommon/StrondStatusManager.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessNetObject.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"
#include "Surface/Core/SoftRotaries/SoftRotaryControlManager.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceDigitalIODrivers.h"
#include "Surface/Core/AudioIO/SurfaceHSLinkStatusDriver.h"
#include "Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "Surface/Core/AudioIO/SurfaceStrondAnalogueInputDriver.h"
#include "Surface/Core/BankSwitcher/BankSwitcher.h"
#include "Surface/Core/BankSwitcher/BankSwitcherManager.h"
#include "Surface/Core/MotorFader/MotorFaderUSBDriver.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"
#include "QVTCommon/WordClockBNCController.h"
#include "QVTCommon/OptionCardDriverBase.h"
#include "QVTCommon/PortBPlusAesXlr.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/PortBZorvaneNetObject.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "Common/Misc/NonVolatileStorageManager.h"

#include <algorithm>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace SurfaceTestDetail
{
struct sModelCase
{
    const char *mName;
    int mConsoleId; // 0: unset
    eUnitType mType;
    UBYTE mHardwareId;
    int mLinks;
    std::vector<UBYTE> mDisplayBuses;
    std::vector<int> mFaderBanks;
};

const sModelCase MODEL_CASES[] = {
    {"Unset", 0, UNIT_TYPE_V4200, 0x36, 4, {3, 4, 5, 6, 7}, {0, 2}},
    {"V6200", 10, UNIT_TYPE_V6200, 0x35, 5, {3, 4, 5, 11, 12, 6, 7}, {0, 1, 2}},
    {"V8200", 11, UNIT_TYPE_V8200, 0x33, 5, {3, 4, 5, 11, 12, 15, 6, 7, 14}, {0, 1, 2}},
    {"L1800", 12, UNIT_TYPE_L1800, 0x56, 3, {3, 4, 5}, {0}},
    {"L3800", 14, UNIT_TYPE_L3800, 0x53, 4, {3, 4, 5, 6, 7, 14}, {0, 2}},
    {"FifteenIsAV4200", 15, UNIT_TYPE_V4200, 0x36, 4, {3, 4, 5, 6, 7}, {0, 2}},
};

struct sFailureCase
{
    const char *mName;
    int mConsoleId;
    const char *mDevice;
    int mCode;
    cSurface::eObject mLastMade;  // exists
    cSurface::eObject mFirstMissing; // does not
};

const sFailureCase FAILURE_CASES[] = {
    {"ProcessingBoard", 9, "/dev/jt_processing", 5, cSurface::OBJ_IDENTIFICATION, cSurface::OBJ_SOCKET_TYPE_1},
    {"AudioBoard", 9, "/dev/jt_dig_audio", 6, cSurface::OBJ_IDENTIFICATION, cSurface::OBJ_SOCKET_TYPE_1},
    {"LeftFaders", 9, "/dev/jt_motor_left", 2, cSurface::OBJ_STROND_STATUS_0, cSurface::OBJ_DIAGNOSTIC_MODE_MANAGER},
    {"MiddleFaders", 10, "/dev/jt_motor_mid", 3, cSurface::OBJ_STROND_STATUS_0, cSurface::OBJ_DIAGNOSTIC_MODE_MANAGER},
    {"RightFaders", 9, "/dev/jt_motor_right", 4, cSurface::OBJ_STROND_STATUS_0, cSurface::OBJ_DIAGNOSTIC_MODE_MANAGER},
};

template <typename tCase> std::string CaseName(const testing::TestParamInfo<tCase> &info) { return info.param.mName; }

bool Registered(const std::string &name) { return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr; }
} // namespace SurfaceTestDetail

using namespace SurfaceTestDetail;

class SurfaceRoot : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(mDataFolder.IsValid());
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikSurfaceTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        QSettings().remove(SETTINGS_CONSOLE_ID);
        mSetup.mStorageFile = mDir.filePath("SRAM/Surface SRAM");
        mSetup.mPreferencesFile = mDir.filePath("Preferences.txt");
        mSetup.mIdentificationFiles.mUnitNameFile = mDir.filePath("VantorUnitName.dat");
        mSetup.mIdentificationFiles.mStageBoxHostNameFile = mDir.filePath("VantorStageBoxHostName.dat");
        mSetup.mIdentificationFiles.mStageBoxOfflineModeFile = mDir.filePath("VantorStageBoxOfflineMode.dat");
        mSetup.mIdentificationFiles.mNetworkInterfacesFile = mDir.filePath("interfaces");
    }
    void TearDown() override
    {
        Destroy();
        QSettings().remove(SETTINGS_CONSOLE_ID);
        cCoreTest::TearDown();
    }
    // A message from a peer to `object`, handled before the call returns.
    static void PostAndDrain(cNetObject *object, UWORD method, const std::vector<UBYTE> &payload)
    {
        Post(0, object->GetHandle(), 0x7777, method, payload);
        Drain();
    }
    void SetConsoleId(int id)
    {
        if (id != 0)
            QSettings().setValue(SETTINGS_CONSOLE_ID, id);
    }
    cSurface *Build()
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cSurface>(mSetup);
        }
        Drain();
        mOutput = testing::internal::GetCapturedStdout();
        return mSurface.get();
    }
    void Second()
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSurface->InitialEnquiryComplete(std::string());
        }
        Drain();
        mOutput += testing::internal::GetCapturedStdout();
    }
    void Destroy()
    {
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            mSurface.reset();
        }
        Drain();
        testing::internal::GetCapturedStdout();
    }
    int NumberOfLinks() const
    {
        int links = 0;
        for (int link = 0; link < cSurface::LINK_COUNT; ++link)
            links += mSurface->GetLink(cSurface::eLink(link)) != nullptr ? 1 : 0;
        return links;
    }

    // The services' data files (libraries, meters, quick names, screen settings) go here, never into
    // the user's data folder that other suites use at the same time.
    cTemporaryServicePaths mDataFolder;
    QTemporaryDir mDir;
    sSurfaceSetup mSetup;
    std::unique_ptr<cSurface> mSurface;
    std::string mOutput;
};

class SurfaceModels : public SurfaceRoot, public testing::WithParamInterface<sModelCase>
{
};

TEST_P(SurfaceModels, BuildTheModelsLinksDriversAndEveryObjectOfBothStages)
{
    const sModelCase &c = GetParam();
    SetConsoleId(c.mConsoleId);
    cSurface *surface = Build();
    EXPECT_EQ(surface->GetHardwareFailureCode(), 0);
    ASSERT_NE(surface->GetSurfaceHardwareDiscovery(), nullptr);
    EXPECT_EQ(surface->GetSurfaceHardwareDiscovery()->GetUnitType(), c.mType);
    EXPECT_EQ(surface->GetSurfaceHardwareDiscovery()->GetHardwareId(), c.mHardwareId);
    EXPECT_EQ(surface->GetIdentification()->GetUnitType(), c.mType);
    EXPECT_EQ(NumberOfLinks(), c.mLinks);
    for (int link = 0; link < cSurface::LINK_COUNT; ++link)
    {
        if (cUSBManager *manager = surface->GetLink(cSurface::eLink(link)))
        {
            EXPECT_STREQ(manager->GetVersionString(), "No Device");
        }
    }
    std::vector<UBYTE> buses;
    for (const auto &driver : surface->GetDisplayDrivers())
        buses.push_back(driver->GetBus());
    EXPECT_EQ(buses, c.mDisplayBuses);
    std::vector<int> banks;
    for (cMotorFaderUSBDriver *driver : surface->GetMotorFaderUSBDrivers())
        banks.push_back(driver->GetBank());
    EXPECT_EQ(banks, c.mFaderBanks);

    for (int object = 0; object < cSurface::OBJ_USER_IDENTIFICATION; ++object)
        EXPECT_TRUE(Registered(cSurface::OBJECT_TABLE[object].mName)) << cSurface::OBJECT_TABLE[object].mName;
    for (int object = cSurface::OBJ_USER_IDENTIFICATION; object < cSurface::OBJ_COUNT; ++object)
        EXPECT_FALSE(Registered(cSurface::OBJECT_TABLE[object].mName)) << cSurface::OBJECT_TABLE[object].mName;
    Second();
    for (int object = 0; object < cSurface::OBJ_COUNT; ++object)
    {
        EXPECT_TRUE(Registered(cSurface::OBJECT_TABLE[object].mName)) << cSurface::OBJECT_TABLE[object].mName;
        EXPECT_EQ(surface->GetObject(cSurface::eObject(object))->GetNumberOfParameters(),
                  cSurface::OBJECT_TABLE[object].mParameters)
            << cSurface::OBJECT_TABLE[object].mName;
    }
}

// The panel controls the surface links on its own (the TFT and peak LEDs,
// the mono main meter, PAFL clear, talk, talk active and PEQ in) are the
// board's drivers on every model: none is left to a stand-in that holds no
// value and drives nothing.
TEST_P(SurfaceModels, TheirLinkedPanelControlsAreTheBoardsOwnDrivers)
{
    SetConsoleId(GetParam().mConsoleId);
    cSurface *surface = Build();
    cSwitchLEDUSBDriver *board = surface->GetSwitchLEDUSBDriver();
    ASSERT_NE(board, nullptr);
    auto registered = [](const char *name) { return gRegistryRouter->FindObjectByName(name); };
    for (const char *name :
         {SurfaceObjectNames::PAFL_CLEAR_SWITCH, SurfaceObjectNames::TALK_SWITCH, SurfaceObjectNames::PEQ_IN_SWITCH})
    {
        ASSERT_NE(board->FindSwitch(name), nullptr) << name;
        EXPECT_EQ(registered(name), board->FindSwitch(name)->GetAudioObject()) << name;
    }
    for (const char *name :
         {SurfaceObjectNames::PROCESSING_TFT_LED, SurfaceObjectNames::SETTINGS_TFT_LED,
          SurfaceObjectNames::PREAMP_PEAK_LED, SurfaceObjectNames::PEQ_PEAK_LED, SurfaceObjectNames::PAFL_LEFT_PEAK_LED,
          SurfaceObjectNames::PAFL_RIGHT_PEAK_LED, SurfaceObjectNames::PAFL_MONO_PEAK_LED,
          SurfaceObjectNames::TALK_ACTIVE_LED})
    {
        ASSERT_NE(board->FindLED(name), nullptr) << name;
        EXPECT_EQ(registered(name), board->FindLED(name)->GetAudioObject()) << name;
    }
    ASSERT_NE(board->FindMeter(SurfaceObjectNames::MAIN_METER_MONO), nullptr);
    EXPECT_EQ(registered(SurfaceObjectNames::MAIN_METER_MONO),
              board->FindMeter(SurfaceObjectNames::MAIN_METER_MONO)->GetAudioObject());
}

// A hardware test lights every strip display of the model: the manager
// holds the surface's own display drivers, in array order.
TEST_P(SurfaceModels, HandEveryDisplayDriverToTheDiagnosticModeManagerInArrayOrder)
{
    SetConsoleId(GetParam().mConsoleId);
    cSurface *surface = Build();
    ASSERT_NE(surface->GetDiagnosticModeManager(), nullptr);
    std::vector<cDisplayADriver *> made;
    for (const auto &driver : surface->GetDisplayDrivers())
        made.push_back(driver.get());
    EXPECT_EQ(made.size(), GetParam().mDisplayBuses.size());
    EXPECT_EQ(surface->GetDiagnosticModeManager()->GetDisplayDrivers(), made);
}

INSTANTIATE_TEST_SUITE_P(Console, SurfaceModels, testing::ValuesIn(MODEL_CASES), CaseName<sModelCase>);

// The right motor-fader board of a type with no known layout is opened
// expecting no particular version.
TEST(SurfaceLinkVersions, TheRightFaderBoardOfAnUnknownTypeExpectsNoVersion)
{
    struct sCase
    {
        cSurface::eLink mLink;
        eUnitType mType;
        const char *mVersion;
    };
    const sCase cases[] = {
        {cSurface::LINK_MOTOR_RIGHT, UNIT_TYPE_V4200, "Version 3.7"},
        {cSurface::LINK_MOTOR_RIGHT, UNIT_TYPE_V8200, "Version 3.7"},
        {cSurface::LINK_MOTOR_RIGHT, UNIT_TYPE_L3800, "Version 3.7"},
        {cSurface::LINK_MOTOR_RIGHT, UNIT_TYPE_UNKNOWN, ""},
        {cSurface::LINK_MOTOR_RIGHT, eUnitType(15), ""},
        {cSurface::LINK_MOTOR_LEFT, UNIT_TYPE_UNKNOWN, "Version 3.7"},
        {cSurface::LINK_DIGITAL_AUDIO, UNIT_TYPE_UNKNOWN, "Version 3.2"},
    };
    for (const sCase &c : cases)
        EXPECT_STREQ(cSurface::LinkVersion(c.mLink, c.mType), c.mVersion) << c.mLink << " " << int(c.mType);
}

class SurfaceBoardFailures : public SurfaceRoot, public testing::WithParamInterface<sFailureCase>
{
};

TEST_P(SurfaceBoardFailures, EndConstructionWithTheBoardsCodeAndKeepWhatWasMade)
{
    const sFailureCase &c = GetParam();
    SetConsoleId(c.mConsoleId);
    cSimulatedBoards boards;
    boards.Fail(c.mDevice);
    cSurface *surface = Build();
    EXPECT_EQ(surface->GetHardwareFailureCode(), c.mCode);
    EXPECT_NE(surface->GetObject(c.mLastMade), nullptr);
    EXPECT_EQ(surface->GetObject(c.mFirstMissing), nullptr);
    EXPECT_EQ(surface->GetObject(cSurface::OBJ_ROLE_MANAGER), nullptr);
    // The second stage has nothing to stand on and makes nothing.
    Second();
    EXPECT_EQ(surface->GetObject(cSurface::OBJ_BANK_SWITCHER_MANAGER), nullptr);
    EXPECT_NE(mOutput.find("nothing linked to the rack"), std::string::npos);
    Destroy();
    for (const cSurface::sObjectEntry &entry : cSurface::OBJECT_TABLE)
        EXPECT_FALSE(Registered(entry.mName)) << entry.mName;
}

INSTANTIATE_TEST_SUITE_P(Board, SurfaceBoardFailures, testing::ValuesIn(FAILURE_CASES), CaseName<sFailureCase>);

TEST_F(SurfaceRoot, TheAudioBoardIsHeldInResetWhileTheSurfaceIsBuiltAndFirstInTeardown)
{
    cSimulatedBoards boards;
    const auto audio = boards.Add("/dev/jt_dig_audio", "Version 3.2");
    const auto processing = boards.Add("/dev/jt_processing", "Version 3.7");
    std::vector<std::string> pins;
    cUSBManager::SetPortPinObserver([&pins](const char *device, UBYTE pin, bool state) {
        pins.push_back(std::string(device) + " " + std::to_string(pin) + (state ? " high" : " low"));
    });
    cSurface *surface = Build();
    // The option-card manager holds its pin 15 low while it makes its cards;
    // the local preamps hold their pin low while they live.
    EXPECT_EQ(pins, (std::vector<std::string>{"/dev/jt_dig_audio 21 low", "/dev/jt_dig_audio 15 low",
                                              "/dev/jt_dig_audio 15 high", "/dev/jt_dig_audio 13 low",
                                              "/dev/jt_dig_audio 21 high"}));
    EXPECT_EQ(audio->Records(),
              (std::vector<std::vector<UBYTE>>{{0x00, 0x05, 0x0B, 21, 0},
                                               {0x00, 0x05, 0x0B, 15, 0},
                                               {0x00, 0x05, 0x0B, 15, 1},
                                               {0x00, 0x05, 0x0B, 13, 0},
                                               {0x00, 0x05, 0x0B, 21, 1}}));
    // The boards' own version texts reach the identification; the others
    // have no board.
    EXPECT_STREQ(surface->GetLink(cSurface::LINK_PROCESSING)->GetVersionString(), "Version 3.7");
    EXPECT_TRUE(surface->GetSurfaceHardwareDiscovery()->IsHardwareIdReceived());
    EXPECT_EQ(surface->GetHardwareFailureCode(), 0);
    Destroy();
    cUSBManager::SetPortPinObserver({});
    // Teardown: the audio board first into reset, the preamps' pin back
    // high, and the option-card manager's release pin 22 raised as it goes.
    ASSERT_EQ(pins.size(), 8u);
    EXPECT_EQ(pins[5], "/dev/jt_dig_audio 21 low");
    EXPECT_EQ(pins[6], "/dev/jt_dig_audio 13 high");
    EXPECT_EQ(pins[7], "/dev/jt_dig_audio 22 high");
}

TEST_F(SurfaceRoot, ScenePreviewGivesThePreampsBackAndTheRecallFilterReachesTheInputs)
{
    cSurface *surface = Build();
    Second();
    cSurfaceAudioIO *audio = surface->GetAudioIO();
    ASSERT_NE(audio, nullptr);
    cSyscallPollLocker lock;
    cSurfaceMicPreDriver &micPre = *audio->GetMicPreDriver();
    surface->SetScenePreviewMode(true);
    // Only the digital audio link goes offline: the control boards keep
    // serving their switches, rotaries and faders.
    EXPECT_TRUE(surface->GetLink(cSurface::LINK_DIGITAL_AUDIO)->IsHardwareOffline());
    ASSERT_NE(surface->GetLink(cSurface::LINK_PROCESSING), nullptr);
    for (int link : {cSurface::LINK_PROCESSING, cSurface::LINK_MOTOR_LEFT, cSurface::LINK_MOTOR_MIDDLE,
                     cSurface::LINK_MOTOR_RIGHT})
        if (const cUSBManager *board = surface->GetLink(cSurface::eLink(link)))
            EXPECT_FALSE(board->IsHardwareOffline()) << link;
    micPre.MIDISetGain(0, 0x3000);
    EXPECT_EQ(micPre.GetAnalogueInput(0)->GetGain(), 0x3000) << "the input takes the scene's value";
    EXPECT_EQ(micPre.GetGainCode(0), 0x14) << "the board does not";
    surface->SetScenePreviewMode(false);
    EXPECT_EQ(micPre.GetAnalogueInput(0)->GetGain(), 0x1B00);

    std::vector<UBYTE> filter(cSurface::RECALL_FILTER_SIZE, 0);
    filter[98 + 2] = 1;  // local preamp 3
    filter[106 + 4] = 1; // own-link preamp 5 and digital pair 3
    surface->SetRecallFiltersAndRoleID(filter, 0, false);
    EXPECT_TRUE(micPre.GetAnalogueInput(2)->GetRecallFilter());
    EXPECT_FALSE(micPre.GetAnalogueInput(1)->GetRecallFilter());
    EXPECT_TRUE(audio->GetStrondAnalogueInputs(0)->GetAnalogueInput(4)->GetRecallFilter());
    EXPECT_TRUE(audio->GetStrondDigitalInputs(0)->GetPX40DigitalInput(2)->GetRecallFilter());
    EXPECT_FALSE(audio->GetStrondDigitalInputs(0)->GetPX40DigitalInput(3)->GetRecallFilter());
}

// The link LEDs take the option-port manager's mask once the surface is
// built: the first completed transfer sends it, and reading resumes after.
TEST_F(SurfaceRoot, TheLinkStatusLEDsTakeTheOptionPortsMaskAndSendItFirst)
{
    cSurface *surface = Build();
    cSyscallPollLocker lock;
    cSurfaceHSLinkStatusDriver &status = *surface->GetAudioIO()->GetHSLinkStatusDriver();
    EXPECT_TRUE(status.IsLEDMaskChanged());
    EXPECT_EQ(status.GetLEDMask(), UBYTE(surface->GetPortBPlusManager().GetMaskByte() |
                                         cSurfaceHSLinkStatusDriver::DEFAULT_LED_MASK_BYTE));
    status.USBReturn();
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_SEND_MASK);
    status.USBReturn();
    EXPECT_EQ(status.GetLinkState(), cSurfaceHSLinkStatusDriver::LINK_READ_STATUS);
    EXPECT_FALSE(status.IsLEDMaskChanged());
}

TEST_F(SurfaceRoot, ASecondSurfaceOnTheSameStoreFindsNothingLeftRegistered)
{
    cSurface *surface = Build();
    Second();
    EXPECT_TRUE(surface->IsInitialEnquiryComplete());
    Destroy();
    for (const cSurface::sObjectEntry &entry : cSurface::OBJECT_TABLE)
        EXPECT_FALSE(Registered(entry.mName)) << entry.mName;
    EXPECT_EQ(QFileInfo(mSetup.mStorageFile).size(), cSurface::STORE_SIZE);

    surface = Build();
    Second();
    EXPECT_EQ(surface->GetHardwareFailureCode(), 0);
    EXPECT_TRUE(Registered("Surface Identification"));
    EXPECT_TRUE(Registered(BankSwitcherProtocol::OBJECT_NAME));
    // A second answer from the rack builds nothing twice.
    const cNetObject *bankSwitchers = surface->GetObject(cSurface::OBJ_BANK_SWITCHER_MANAGER);
    Second();
    EXPECT_EQ(surface->GetObject(cSurface::OBJ_BANK_SWITCHER_MANAGER), bankSwitchers);
}

// The store's layout follows the order in which the surface makes its
// objects: the RTA settings with the constructor's objects, the MIDI strips
// with the bank switchers, the soft keys before the scene intermediate.
TEST_F(SurfaceRoot, TakesItsStoreRegionsInTheOrderItMakesItsObjects)
{
    cSurface *surface = Build();
    Second();
    const cNonVolatileStorageManager &storage = surface->GetStorage();
    ASSERT_TRUE(storage.IsMapped());
    // Every region starts on an 8-byte boundary with its beginning sentinel.
    auto regionsOf = [&storage](UWORD sentinel) {
        std::vector<qint64> all;
        for (qint64 at = 0; at + 2 <= storage.GetNextFreeOffset(); at += 8)
        {
            UWORD value = 0;
            std::memcpy(&value, storage.GetStartAddress() + at, sizeof value);
            if (value == sentinel)
                all.push_back(at);
        }
        return all;
    };
    auto regionOf = [&regionsOf](UWORD sentinel) {
        const std::vector<qint64> all = regionsOf(sentinel);
        return all.empty() ? qint64(-1) : all.front();
    };
    const std::pair<const char *, UWORD> order[] = {
        {"soft rotaries", cSoftRotaryControlManager::SENTINEL_BEGINNING},
        {"RTA control", cSurfaceRTAControlNetObject::SENTINEL_BEGINNING},
        {"role manager", cSurfaceRoleManager::SENTINEL_BEGINNING},
        {"user identification", cSurfaceUserIdentification::SENTINEL_BEGINNING},
        {"bank switcher manager", cBankSwitcherManager::SENTINEL_BEGINNING},
        {"MIDI strip 1", cStripMIDIController::SENTINEL_BEGINNING},
        {"word clock BNC", cWordClockBNCController::SENTINEL_BEGINNING},
        {"MCA activation", cMCAActivationManager::SENTINEL_BEGINNING},
        {"soft controls", cSurfaceSoftControlManager::SENTINEL_BEGINNING},
        {"scene intermediate", cSceneManagerIntermediate::SENTINEL_BEGINNING},
    };
    qint64 previous = -1;
    for (const auto &region : order)
    {
        const qint64 at = regionOf(region.second);
        EXPECT_GT(at, previous) << region.first;
        previous = at;
    }

    // The remote I/O links: the own link with its expander drivers, both
    // option ports' links, then slot 4's expander drivers and slot 5's.
    const std::vector<qint64> links = regionsOf(StrondLinkProtocol::SENTINEL_BEGINNING);
    ASSERT_EQ(links.size(), 3u);
    auto between = [](const std::vector<qint64> &regions, qint64 from, qint64 to) {
        return std::count_if(regions.begin(), regions.end(), [&](qint64 at) { return at > from && at < to; });
    };
    const std::vector<qint64> preamps = regionsOf(cAnalogueInput::SENTINEL_BEGINNING);
    const std::vector<qint64> pairs = regionsOf(cPX40DigitalSetting::SENTINEL_BEGINNING);
    EXPECT_EQ(between(preamps, links[0], links[1]), 32);
    EXPECT_GT(between(pairs, links[0], links[1]), 0);
    EXPECT_EQ(between(preamps, links[1], links[2]), 0);
    EXPECT_EQ(between(pairs, links[1], links[2]), 0);
    EXPECT_EQ(between(preamps, links[2], storage.GetNextFreeOffset()), 2 * 128);
}

// The soft-rotary manager the surface makes knows from the model whether a
// right set of soft rotaries has safes rows: on the V4200 (one set) the row
// "Page 2" keeps settings page 2 out of a recall too, on the V6200 it does not.
TEST_F(SurfaceRoot, TheSoftRotarySafesOfASettingsPageFollowTheModelsSoftRotaries)
{
    for (const std::pair<int, bool> &model : {std::pair<int, bool>{0, true}, std::pair<int, bool>{10, false}})
    {
        SCOPED_TRACE(model.first);
        SetConsoleId(model.first);
        cSurface *surface = Build();
        QSettings().remove(SETTINGS_CONSOLE_ID);
        auto *manager = dynamic_cast<cSoftRotaryControlManager *>(surface->GetObject(cSurface::OBJ_SOFT_ROTARIES));
        ASSERT_NE(manager, nullptr);
        sSoftPage before{};
        {
            cSyscallPollLocker lock;
            sSoftRotarySceneSafeRecallFilters safes{};
            safes.mLeft[1] = true;
            manager->SetRecallSafes(safes);
            before = manager->GetSettingsPage(1);
        }
        // A status of six pages, each block a send block of level 5.
        std::vector<UBYTE> status{1};
        for (int page = 0; page < 2 * cSoftRotaryControlManager::PAGES_PER_SIDE; ++page)
            for (int block = 0; block < 2; ++block)
            {
                const std::vector<UBYTE> fields{SOFT_ROTARY_BLOCK_SENDS, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 1};
                status.insert(status.end(), fields.begin(), fields.end());
            }
        PostAndDrain(manager, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
        {
            cSyscallPollLocker lock;
            EXPECT_EQ(manager->GetSettingsPage(1) == before, model.second);
            EXPECT_FALSE(manager->GetSettingsPage(0) == before) << "the recall took the other pages";
        }
        Destroy();
    }
}

// A recall's filter bytes 0 and 1 keep the cards of the surface's two
// option slots as they are.
TEST_F(SurfaceRoot, TheRecallFilterReachesTheCardsOfBothOptionSlots)
{
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{"1C", "1C"});
    cSurface *surface = Build();
    Second();
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    cPortBPlusAESXLRNetObject *cards[2] = {};
    for (UBYTE slot = 0; slot < 2; ++slot)
    {
        const cOptionCardDriverBase *driver = surface->GetPortBPlusManager().GetCardDriver(slot);
        ASSERT_NE(driver, nullptr) << int(slot);
        cards[slot] = dynamic_cast<cPortBPlusAESXLRNetObject *>(driver->GetNetObject());
        ASSERT_NE(cards[slot], nullptr) << int(slot);
    }
    const std::vector<std::vector<UBYTE>> filters = {{0, 1}, {1, 0}, {0, 0}};
    for (const std::vector<UBYTE> &bytes : filters)
    {
        std::vector<UBYTE> filter(cSurface::RECALL_FILTER_SIZE, 0);
        filter[0] = bytes[0];
        filter[1] = bytes[1];
        {
            cSyscallPollLocker lock;
            surface->SetRecallFiltersAndRoleID(filter, 0, false);
        }
        EXPECT_EQ(cards[0]->GetRecallFilter(), bytes[0] != 0);
        EXPECT_EQ(cards[1]->GetRecallFilter(), bytes[1] != 0);
    }
}

// A link card in option slot 4 or 5 shares its gains through the remote
// I/O device manager of its slot's link: it is that manager's share
// receiver, and once gain sharing is on towards a far end that shares, the
// shares go out over that link and no other. The surface lets go of the
// managers before the cards when it goes.
TEST_F(SurfaceRoot, ALinkCardInEitherOptionSlotSharesGainsOverItsSlotsLink)
{
    using namespace OptionCardProtocol;
    using tMessage = cStrondDeviceManager::sStrondMessage;
    cSimulatedBoards boards;
    boards.Add("/dev/jt_dig_audio", "Version 3.2");
    QSettings().setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{"11", "11"});
    cSurface *surface = Build();
    Second();
    QSettings().remove(SETTINGS_SURFACE_OPTION_CARDS);
    cSurfaceAudioIO *audio = surface->GetAudioIO();
    ASSERT_NE(audio, nullptr);
    cPortBPlusZorvane *cards[2] = {};
    std::vector<tMessage> admitted[2];
    for (UBYTE slot = 0; slot < 2; ++slot)
    {
        cards[slot] = dynamic_cast<cPortBPlusZorvane *>(surface->GetPortBPlusManager().GetCardDriver(slot));
        ASSERT_NE(cards[slot], nullptr) << int(slot);
        ASSERT_NE(cards[slot]->GetGainSharingObject(), nullptr) << int(slot);
        cStrondDeviceManager *devices = audio->GetDeviceManager(slot + 1);
        ASSERT_NE(devices, nullptr) << int(slot);
        EXPECT_EQ(devices->GetShareReceiver(),
                  static_cast<cStrondShareReceiver *>(cards[slot]->GetGainSharingObject()))
            << "slot " << int(slot + 4);
        std::vector<tMessage> *heard = &admitted[slot];
        devices->SetAdmissionObserver([heard](const tMessage &message) {
            if (message.Command() == cStrondDeviceManager::CMD_GAIN_SHARE_1)
                heard->push_back(message);
        });
    }
    EXPECT_NE(audio->GetDeviceManager(1), audio->GetDeviceManager(2));

    for (UBYTE slot = 0; slot < 2; ++slot)
    {
        admitted[0].clear();
        admitted[1].clear();
        cPortBPlusZorvane *card = cards[slot];
        cPortBZorvaneNetObject *sharing = card->GetGainSharingObject();
        {
            // The card is programmed and polls; the far end shares gains.
            cSyscallPollLocker lock;
            card->CardProgrammed();
            card->SetFarEndConnection(3);
        }
        ASSERT_EQ(card->GetSetupState(), cPortBPlusZorvane::STATE_POLL) << int(slot);
        // Gain sharing on: the card's poll takes the format that carries it.
        PostAndDrain(sharing, ZORVANE_CARD_P_GAIN_SHARING, {1});
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < cPortBPlusZorvane::KICK_PERIOD; ++i)
                surface->GetLink(cSurface::LINK_DIGITAL_AUDIO)->KickerTick();
            card->SetFarEndConnection(3);
        }
        ASSERT_TRUE(card->IsGainSharingActive()) << int(slot);
        // A preamp gain for channel 4 goes to the far end over this slot's
        // link only.
        PostAndDrain(sharing, UWORD(ZORVANE_CARD_P_SEND_GAIN + 3), {0x90, 0x00});
        ASSERT_EQ(admitted[slot].size(), 1u) << "slot " << int(slot + 4);
        EXPECT_EQ(admitted[slot][0].mFrame[4], 3);
        EXPECT_EQ(admitted[slot][0].mFrame[5], 0x90);
        EXPECT_EQ(admitted[slot][0].mFrame[6], 0x00);
        EXPECT_TRUE(admitted[1 - slot].empty()) << "slot " << int(slot + 4);
    }
    // The teardown frees the device managers before the cards' objects.
    Destroy();
}

// After a restart the strips link their PAFL keys to the PAFL number the
// bank switcher manager stored, not to number 0.
TEST_F(SurfaceRoot, StripsAfterARestartFollowTheStoredPAFLNumber)
{
    cSurface *surface = Build();
    Second();
    Post(LOCAL_CONNECTION_ID, surface->GetBankSwitcherManager()->GetHandle(), 0, cBankSwitcherManager::P_PAFL_NUMBER,
         {3});
    Drain();
    ASSERT_EQ(surface->GetSurfaceChannels()->GetPAFLNumber(), 3);
    Destroy();

    surface = Build();
    Second();
    EXPECT_EQ(surface->GetBankSwitcherManager()->GetPAFLNumber(), 3);
    EXPECT_EQ(surface->GetSurfaceChannels()->GetPAFLNumber(), 3);
}

// The switch and LED board of the model: its keys stand where the links
// expect them, not placeholders; the surface lock reaches it, and the
// teardown leaves none of its names.
TEST_F(SurfaceRoot, BuildsTheSwitchAndLEDBoardOfItsModelInPlaceOfThePlaceholders)
{
    for (int consoleId : {9, 12})
    {
        SetConsoleId(consoleId);
        cSurface *surface = Build();
        cSwitchLEDUSBDriver *board = surface->GetSwitchLEDUSBDriver();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetIsKlite(), consoleId == 12);
        EXPECT_EQ(board->GetNumberOfStrips(), consoleId == 12 ? 12 : 20);
        EXPECT_EQ(board->GetDiagnosticModeManager(), surface->GetDiagnosticModeManager());
        for (const char *name : {SurfaceObjectNames::TALK_SWITCH, SurfaceObjectNames::PEQ_IN_SWITCH,
                                 SurfaceObjectNames::SWITCH_48V, SurfaceObjectNames::PAFL_CLEAR_SWITCH})
        {
            ASSERT_NE(board->FindSwitch(name), nullptr) << name;
            EXPECT_EQ(gRegistryRouter->FindObjectByName(name), board->FindSwitch(name)->GetAudioObject()) << name;
        }
        EXPECT_EQ(gRegistryRouter->FindObjectByName(SurfaceObjectNames::MAIN_METER_MONO),
                  board->FindMeter(SurfaceObjectNames::MAIN_METER_MONO)->GetAudioObject());
        EXPECT_TRUE(Registered(SurfaceObjectNames::PEQGainRotary(0)));
        {
            cSyscallPollLocker lock;
            surface->SetSurfaceLock(true);
        }
        EXPECT_TRUE(board->GetSurfaceLock());
        Second();
        Destroy();
        for (const std::string &name :
             std::vector<std::string>{SurfaceObjectNames::TALK_SWITCH, SurfaceObjectNames::ChannelSelectSwitch(12),
                                      SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER})
            EXPECT_FALSE(Registered(name)) << name;
    }
}

// The contract names everything the surface registers for its controls: a
// control renamed in a driver, or one the header forgets, fails here, and
// every name and format of the contract is built by one model at least.
TEST_F(SurfaceRoot, RegistersEveryControlByANameOfTheContractAndEachNameOnSomeModel)
{
    auto pattern = [](const std::string &format)
    {
        std::string expression;
        for (size_t i = 0; i < format.size(); ++i)
        {
            if (format.compare(i, 4, "%02d") == 0)
                expression += "[0-9][0-9]", i += 3;
            else if (format.compare(i, 2, "%d") == 0)
                expression += "[0-9]+", i += 1;
            else if (format.compare(i, 2, "%s") == 0)
                expression += "(LF|LM|HM|HF)", i += 1;
            else if (std::string("()[].+*?^$|\\").find(format[i]) != std::string::npos)
                expression += std::string("\\") + format[i];
            else
                expression += format[i];
        }
        return std::regex(expression);
    };
    std::vector<std::pair<std::string, std::regex>> contract;
    for (const char *name : SurfaceObjectNames::CONTROLS)
        contract.emplace_back(name, pattern(name));
    std::set<std::string> built;
    for (int consoleId : {9, 10, 11, 12, 13, 14})
    {
        SetConsoleId(consoleId);
        Build();
        Second();
        std::vector<std::string> names;
        {
            cSyscallPollLocker lock;
            for (UWORD handle = 1; handle < MAX_HANDLE; ++handle)
                if (const cNetObject *object = gRegistryRouter->GetObject(handle))
                    names.push_back(object->GetName());
        }
        Destroy();
        for (std::string name : names)
        {
            if (name.rfind("Control Surface ", 0) != 0 || name == ChannelSelectorProtocol::LITE_OBJECT_NAME)
                continue;
            // A multi-function rotary's child carries its parent's name.
            const size_t child = name.find(" - Child ");
            if (child != std::string::npos)
                name.resize(child);
            bool named = false;
            for (const auto &entry : contract)
                if (std::regex_match(name, entry.second))
                {
                    built.insert(entry.first);
                    named = true;
                }
            EXPECT_TRUE(named) << name << " on console " << consoleId;
        }
    }
    for (const auto &entry : contract)
        EXPECT_EQ(built.count(entry.first), 1u) << entry.first << " is built by no model";
}

// The strips light the board itself: a channel's colour shows on the
// display backlight of every strip that shows it, its peak on the strip's
// peak LED, each at the board strip
// of the bank's position and nowhere else; a strip moved to another channel
// takes that channel's colour.
TEST_F(SurfaceRoot, TheStripsLightTheirBacklightsAndPeakLEDsOnTheBoard)
{
    cSurface *surface = Build();
    Second();
    // The banks' links to the board's keys are made by the builder.
    testing::internal::CaptureStdout();
    for (int i = 0; i < 2000 && gSystemBuilder->IsBusy(); ++i)
        Drain();
    testing::internal::GetCapturedStdout();
    cSwitchLEDUSBDriver *board = surface->GetSwitchLEDUSBDriver();
    cBankSwitcherManager *manager = surface->GetBankSwitcherManager();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(manager, nullptr);
    cSimulatedSwitchLEDPanel panel(*board);

    for (eBank bankId : {BANK_LEFT, BANK_RIGHT})
    {
        cBankSwitcher *bank = manager->GetBankSwitcher(bankId);
        ASSERT_NE(bank, nullptr);
        // An input on the left bank, a mono aux on the right.
        const UBYTE index = bankId == BANK_LEFT ? 1 : 6;
        cChannelListener *listener = bank->GetListener(index);
        ASSERT_NE(listener, nullptr);
        cChannelStripControl *control = listener->GetConnectedControl();
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->GetConfig().mType, NO_CHANNEL_STRIP) << "bank " << int(bankId);
        const UBYTE strip = listener->GetSurfaceStrip();
        EXPECT_EQ(strip, bank->GetStripOffset() + index);
        const std::vector<UBYTE> before = panel.DumpLEDs();

        Post(0, control->GetHandle(), 0xFFFF, cChannelStripControl::P_COLOUR, {LCD_BACKLIGHT_MAGENTA});
        Post(0, control->GetHandle(), 0xFFFF, cChannelStripControl::P_PEAK_LEFT, {1});
        Drain();
        EXPECT_EQ(panel.StripBacklight(strip), LCD_BACKLIGHT_MAGENTA);
        EXPECT_TRUE(panel.IsStripPeakLit(strip));
        // The neighbours keep what they showed.
        EXPECT_EQ(panel.StripBacklight(UBYTE(strip - 1)), LCD_BACKLIGHT_OFF);
        EXPECT_EQ(panel.StripBacklight(UBYTE(strip + 1)), LCD_BACKLIGHT_OFF);
        EXPECT_FALSE(panel.IsStripPeakLit(UBYTE(strip + 1)));

        Post(0, control->GetHandle(), 0xFFFF, cChannelStripControl::P_PEAK_LEFT, {0});
        Post(0, control->GetHandle(), 0xFFFF, cChannelStripControl::P_COLOUR, {LCD_BACKLIGHT_OFF});
        Drain();
        EXPECT_FALSE(panel.IsStripPeakLit(strip));
        EXPECT_EQ(panel.DumpLEDs(), before);

        // Shown on another channel, the strip takes that channel's colour.
        cChannelStripControl *other = bank->GetListener(UBYTE(index + 1))->GetConnectedControl();
        ASSERT_NE(other, nullptr);
        ASSERT_NE(other->GetConfig().mType, NO_CHANNEL_STRIP);
        Post(0, other->GetHandle(), 0xFFFF, cChannelStripControl::P_COLOUR, {LCD_BACKLIGHT_CYAN});
        Drain();
        EXPECT_EQ(panel.StripBacklight(UBYTE(strip + 1)), LCD_BACKLIGHT_CYAN);
        {
            cSyscallPollLocker lock;
            other->Connect(listener);
        }
        Drain();
        EXPECT_EQ(panel.StripBacklight(strip), LCD_BACKLIGHT_CYAN);
        {
            cSyscallPollLocker lock;
            control->Connect(listener);
        }
        Drain();
        EXPECT_EQ(panel.StripBacklight(strip), LCD_BACKLIGHT_OFF);
    }
    // The teardown lets go of the strips before the board they light.
    Destroy();
}

// Once the rack has answered, the surface has its scene keys' gatherer and
// the scene manager intermediate, whose proxies follow the surface's role;
// the show file manager made later works on the intermediate.
TEST_F(SurfaceRoot, TheSecondStageMakesTheSceneSelectAndTheIntermediateThatFollowTheRole)
{
    cSurface *surface = Build();
    EXPECT_EQ(surface->GetSceneManagerIntermediate(), nullptr);
    Second();
    cSceneManagerIntermediate *intermediate = surface->GetSceneManagerIntermediate();
    ASSERT_NE(intermediate, nullptr);
    EXPECT_EQ(intermediate->GetNumberOfParameters(), 44);
    EXPECT_TRUE(Registered(SceneManagerIntermediateProtocol::OBJECT_NAME));
    EXPECT_TRUE(Registered(SceneManagerIntermediateDataProtocol::RACK_OBJECT_NAME));
    EXPECT_NE(dynamic_cast<cSceneSelectNetObject *>(surface->GetObject(cSurface::OBJ_SCENE_SELECT)), nullptr);
    EXPECT_EQ(intermediate->GetSurfaceData().GetRoleID(), surface->GetSceneRoleID());
    {
        cSyscallPollLocker lock;
        surface->RoleChanged(3);
    }
    EXPECT_EQ(intermediate->GetSurfaceData().GetRoleID(), 3);
    EXPECT_EQ(intermediate->GetRackData().GetRoleID(), 3);
    {
        cSyscallPollLocker lock;
        surface->CreateShowFileManager();
    }
    EXPECT_NE(surface->GetShowFileManager(), nullptr);
    Destroy();
    EXPECT_FALSE(Registered(SceneManagerIntermediateProtocol::OBJECT_NAME));
    EXPECT_FALSE(Registered(SceneManagerIntermediateDataProtocol::SURFACE_OBJECT_NAME));
}

// The rotary board behind the processing controls, the brightness and soft
// page objects in the store's order, and their shares of a recall filter.
TEST_F(SurfaceRoot, BuildsTheRotariesAndGivesTheSoftPagesAndBrightnessTheirRecallShares)
{
    cSurface *surface = Build();
    Second();
    cRotaryUSBDriver *rotaries = surface->GetRotaryUSBDriver();
    ASSERT_NE(rotaries, nullptr);
    EXPECT_EQ(rotaries->GetNumberOfChannelRotaries(), 20);
    ASSERT_NE(surface->GetLEDBrightnessDriver(), nullptr);
    for (const std::string &name : std::vector<std::string>{
             SurfaceObjectNames::ChannelRotaryChild(5, 1), SurfaceObjectNames::PREAMP_GAIN_ROTARY,
             SurfaceObjectNames::PROCESSING_TFT_ROTARY, SurfaceObjectNames::LED_BRIGHTNESS,
             TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, "Surface Processing Visibilty Actuator"})
        EXPECT_TRUE(Registered(name)) << name;
    EXPECT_EQ(surface->GetDisplayDrivers().front()->GetContrast(), cDisplayADriver::INITIAL_CONTRAST);

    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftRotaries.mRight[2] = true;
    filter.mOther.mSurfaceIllumination = true;
    {
        cSyscallPollLocker lock;
        surface->SetRecallFiltersAndRoleID(filter, 0, false);
    }
    auto *soft = static_cast<cSoftRotaryControlManager *>(surface->GetObject(cSurface::OBJ_SOFT_ROTARIES));
    const sSoftRotarySceneSafeRecallFilters safes = soft->GetSceneSafeRecallFilter(false);
    EXPECT_TRUE(safes.mRight[2]);
    EXPECT_FALSE(safes.mLeft[2]);
    // A safes-honouring recall leaves the brightness alone.
    auto *brightness = surface->GetLEDBrightnessDriver()->GetNetObject();
    cJTNetMessage status(13);
    status.SetLength(13);
    status.SetDataBufferUBYTE(1, 0);
    for (int i = 0; i < 6; ++i)
        status.SetDataBufferUWORD(100, 1 + 2 * i);
    status.mMethod = M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    {
        cSyscallPollLocker lock;
        brightness->EntrypointMessage(status);
    }
    EXPECT_EQ(brightness->GetValue(cLEDBrightnessNetObject::LEDS), 512);
}

// The socket facts the surface gives its patch-bay mirror and strips: the
// types of the option-card sockets and the cards of the remote I/O boxes,
// as the surface's own objects receive them, decide which sources have a
// mic preamp or a sample-rate converter to bypass, and an input strip fed
// from a socket takes its preamp when that socket's type says it has one.
namespace SurfaceSocketFactsTestDetail
{
std::vector<UBYTE> BoxStatus(UBYTE inputStart, std::vector<UBYTE> cards)
{
    std::vector<UBYTE> status(32, 0);
    status[9] = 1;   // present
    status[31] = 0;  // a PX40: four cards of eight inputs
    status[29] = inputStart;
    cards.resize(4, 0);
    for (size_t card = 0; card < 4; ++card)
        status[22 + card] = cards[card];
    return status;
}

// Input `channel`'s first source, as the rack's patch bay sends it.
std::vector<UBYTE> FirstSources(UBYTE channel, eAudioSourceType kind, UWORD number)
{
    std::vector<UBYTE> payload(128 * 3, 0);
    for (int n = 0; n < 128; ++n)
        payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
    payload[size_t(channel) * 3] = UBYTE(kind);
    payload[size_t(channel) * 3 + 1] = UBYTE(number >> 8);
    payload[size_t(channel) * 3 + 2] = UBYTE(number);
    return payload;
}

sAudioSource Source(eAudioSourceType kind, UWORD number) { return {kind, number, 0}; }

cKX6200ChannelMapperDiscovery *Mirror(cSurface *surface)
{
    return dynamic_cast<cKX6200ChannelMapperDiscovery *>(surface->GetObject(cSurface::OBJ_CHANNEL_MAPPER_DISCOVERY));
}
} // namespace SurfaceSocketFactsTestDetail

TEST_F(SurfaceRoot, TheMirrorAndStripsJudgeSourcesByTheSurfacesSocketFacts)
{
    using namespace SurfaceSocketFactsTestDetail;
    cSurface *surface = Build();
    Second();
    auto *mirror = Mirror(surface);
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(surface->GetSocketFacts(), nullptr);
    EXPECT_EQ(surface->GetSurfaceChannels()->GetServices().mSockets, surface->GetSocketFacts());
    for (int port = 0; port < 5; ++port)
        ASSERT_NE(surface->GetPortBSocketType(port), nullptr) << port;
    auto micPre = [&](eAudioSourceType kind, UWORD number) {
        cSyscallPollLocker lock;
        return mirror->HasAudioSourceGotMicPre(Source(kind, number));
    };
    auto bypass = [&](eAudioSourceType kind, UWORD number) {
        cSyscallPollLocker lock;
        return mirror->HasAudioSourceGotSRCBypass(Source(kind, number));
    };
    {
        cSyscallPollLocker lock;
        surface->FarEndZorvaneIdChanged(0, 1);
    }
    // Nothing known yet: only the sockets with a fixed preamp have one.
    EXPECT_FALSE(micPre(SOURCE_ZORVANE_INPUT, 12));
    EXPECT_FALSE(micPre(SOURCE_ZORVANE_INPUT, 44));
    EXPECT_FALSE(micPre(SOURCE_IO_MODULE_1_INPUT, 5));
    EXPECT_FALSE(micPre(SOURCE_STROND_2_INPUT, 0));
    EXPECT_TRUE(micPre(SOURCE_ZORVANE_INPUT, 3));

    // The surface's own slot 4 and the rack's first I/O port.
    PostAndDrain(surface->GetObject(cSurface::OBJ_SOCKET_TYPE_4), PARAMETER_BASE, {2});
    PostAndDrain(surface->GetObject(cSurface::OBJ_SOCKET_TYPE_4), PARAMETER_BASE + 1, {1});
    PostAndDrain(surface->GetObject(cSurface::OBJ_SOCKET_TYPE_1), PARAMETER_BASE + 5, {3});
    EXPECT_TRUE(micPre(SOURCE_ZORVANE_INPUT, 44));
    EXPECT_FALSE(micPre(SOURCE_ZORVANE_INPUT, 45));
    EXPECT_TRUE(bypass(SOURCE_ZORVANE_INPUT, 45));
    EXPECT_TRUE(micPre(SOURCE_IO_MODULE_1_INPUT, 5));
    EXPECT_FALSE(micPre(SOURCE_IO_MODULE_2_INPUT, 5));

    // A box on the surface's link with a mic card then a digital card, and
    // one on the rack's second link (from port 64) with a mic card.
    PostAndDrain(surface->GetStrondStatusManager(4), PARAMETER_BASE, BoxStatus(0, {1, 3}));
    PostAndDrain(surface->GetStrondStatusManager(0), PARAMETER_BASE + 2, BoxStatus(64, {7}));
    EXPECT_TRUE(micPre(SOURCE_ZORVANE_INPUT, 12));
    EXPECT_FALSE(micPre(SOURCE_ZORVANE_INPUT, 20));
    EXPECT_TRUE(bypass(SOURCE_ZORVANE_INPUT, 20));
    EXPECT_TRUE(micPre(SOURCE_STROND_2_INPUT, 0));
    EXPECT_FALSE(micPre(SOURCE_STROND_1_INPUT, 0));

    // Input 1 fed from the rack's first I/O port, socket 9: its strip has
    // a preamp once the socket's type says so, and none once it is digital.
    cStripInputChannel *strip = surface->GetSurfaceChannels()->GetInputStrip(0);
    ASSERT_NE(strip, nullptr);
    PostAndDrain(mirror, 0x1000, FirstSources(0, SOURCE_IO_MODULE_1_INPUT, 9));
    EXPECT_FALSE(strip->HasAnaloguePreamp());
    PostAndDrain(surface->GetObject(cSurface::OBJ_SOCKET_TYPE_1), PARAMETER_BASE + 9, {2});
    EXPECT_TRUE(strip->HasAnaloguePreamp());
    PostAndDrain(surface->GetObject(cSurface::OBJ_SOCKET_TYPE_1), PARAMETER_BASE + 9, {1});
    EXPECT_FALSE(strip->HasAnaloguePreamp());
    // Fed from the surface's link at socket 13 (far end 1): the box's mic
    // card gives it a preamp; when the box goes, the preamp goes too.
    PostAndDrain(mirror, 0x1000, FirstSources(0, SOURCE_ZORVANE_INPUT, 13));
    EXPECT_TRUE(strip->HasAnaloguePreamp());
    std::vector<UBYTE> gone = BoxStatus(0, {1, 3});
    gone[9] = 0;
    PostAndDrain(surface->GetStrondStatusManager(4), PARAMETER_BASE, gone);
    EXPECT_FALSE(strip->HasAnaloguePreamp());
    // With the surface on the rack's first I/O port (far end 2), that
    // port's sockets 12-43 are the surface link's: the box coming back
    // gives the strip its preamp again.
    {
        cSyscallPollLocker lock;
        surface->FarEndZorvaneIdChanged(1, 2);
    }
    PostAndDrain(mirror, 0x1000, FirstSources(0, SOURCE_IO_MODULE_1_INPUT, 13));
    EXPECT_FALSE(strip->HasAnaloguePreamp());
    PostAndDrain(surface->GetStrondStatusManager(4), PARAMETER_BASE, BoxStatus(0, {1, 3}));
    EXPECT_TRUE(strip->HasAnaloguePreamp());
    Destroy();
}

// A new far end: the strips take their preamp links away as the old far
// end placed them, before the boxes' sources follow the new one.
TEST_F(SurfaceRoot, AFarEndChangeRemovesThePreampLinksMadeUnderTheOldFarEnd)
{
    using namespace SurfaceSocketFactsTestDetail;
    cSurface *surface = Build();
    Second();
    ASSERT_NE(Mirror(surface), nullptr);
    {
        cSyscallPollLocker lock;
        surface->FarEndZorvaneIdChanged(1, 2);
    }
    // The surface hangs on the rack's first I/O port: that port's socket 13
    // is the second input of the box on the surface's link.
    PostAndDrain(surface->GetStrondStatusManager(4), PARAMETER_BASE, BoxStatus(0, {1, 3}));
    PostAndDrain(Mirror(surface), 0x1000, FirstSources(0, SOURCE_IO_MODULE_1_INPUT, 13));
    cStripInputChannel *strip = surface->GetSurfaceChannels()->GetInputStrip(0);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->HasAnaloguePreamp());
    {
        cSyscallPollLocker lock;
        surface->FarEndZorvaneIdChanged(2, 3);
    }
    // The rack's links wait in the builder's queue, so the removal is there.
    int removals = 0;
    gSystemBuilder->DropQueuedCommands([&](const sParameterLinkingCommand &command) {
        if (command.mRemove && std::string(command.mSourcePath).find("Surface Strond Analogue Input, Number 02") !=
                                   std::string::npos)
            ++removals;
        return false;
    });
    EXPECT_GT(removals, 0);
    EXPECT_EQ(cStrondStatusManager::ZorvaneConnection.load(), 3);
    Destroy();
}

// The second stage starts the mirror and the boxes' sources from the far
// end the link card's driver holds: the rack's main port, on which the
// surface's own sockets reach the rack.
TEST_F(SurfaceRoot, TheSecondStageStartsFromTheFarEndOfTheLinkCardsDriver)
{
    cStrondStatusManager::ZorvaneConnection = 0;
    cSurface *surface = Build();
    Second();
    auto *mirror =
        dynamic_cast<cKX6200ChannelMapperDiscovery *>(surface->GetObject(cSurface::OBJ_CHANNEL_MAPPER_DISCOVERY));
    ASSERT_NE(mirror, nullptr);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(surface->CurrentFarEndZorvaneId(), 1);
        EXPECT_EQ(mirror->GetFarEndZorvaneId(), 1);
    }
    EXPECT_EQ(cStrondStatusManager::ZorvaneConnection.load(), 1);
    Destroy();
}

// A new unit at the far end of the surface's link: the bank switcher
// manager tells the headphone source (the PAFL bus) again.
TEST_F(SurfaceRoot, AFarEndChangeAnnouncesTheHeadphoneSourceAgain)
{
    cSurface *surface = Build();
    Second();
    cBankSwitcherManager *manager = surface->GetBankSwitcherManager();
    ASSERT_NE(manager, nullptr);
    // The listener joins the manager's inform list directly: the builder's
    // queue is held by the manager's links to the absent rack.
    auto *listener = Make<cListener>("Headphone Source Listener", 1);
    const UWORD handle = listener->GetHandle();
    const UWORD source = cBankSwitcherManager::P_HEADPHONE_SOURCE;
    Post(0, manager->GetHandle(), handle, M_OBJECT_ADD_TO_INFORM_LIST,
         {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(PARAMETER_BASE >> 8), UBYTE(PARAMETER_BASE & 0xFF),
          UBYTE(source >> 8), UBYTE(source & 0xFF), 0, 0});
    Drain();
    listener->Clear();
    {
        cSyscallPollLocker lock;
        surface->FarEndZorvaneIdChanged(0, 2);
    }
    Drain();
    const auto heard = listener->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().mPayload.size(), 2u);
    EXPECT_EQ(heard.front().mPayload[0], 0);
    Destroy();
}

// The second stage tells the patch-bay mirror the far end once the strips
// and the small selector are attached to it, so that first announcement
// reaches them and the bank switcher manager tells the headphone source.
// The listener joins the manager's list while the second stage asks for the
// rack's stereo pairs, before the mirror is made; its own links to the rack
// are only queued then.
TEST_F(SurfaceRoot, TheSecondStageAnnouncesTheFarEndOnceTheStripsAreAttached)
{
    auto *listener = Make<cListener>("Start-up Headphone Source Listener", 1);
    const UWORD handle = listener->GetHandle();
    const UWORD source = cBankSwitcherManager::P_HEADPHONE_SOURCE;
    cSurface *surface = nullptr;
    bool joined = false;
    mSetup.mRackStereoInputPairs = [&] {
        cBankSwitcherManager *manager = surface != nullptr ? surface->GetBankSwitcherManager() : nullptr;
        if (manager != nullptr && !joined)
        {
            cJTNetMessage join = MakeCoreMessage(0, manager->GetHandle(), handle, M_OBJECT_ADD_TO_INFORM_LIST,
                                                 Entry(0, handle, PARAMETER_BASE, source));
            manager->EntrypointMessage(join);
            joined = true;
        }
        return std::array<bool, 64>{};
    };
    surface = Build();
    Second();
    ASSERT_TRUE(joined);
    const auto heard = listener->ReceivedWithMethod(PARAMETER_BASE);
    ASSERT_EQ(heard.size(), 1u) << "the headphone source is told once at start-up";
    EXPECT_EQ(heard.front().mPayload, (std::vector<UBYTE>{0, 0})) << "PAFL bus 0";
    auto *mirror =
        dynamic_cast<cKX6200ChannelMapperDiscovery *>(surface->GetObject(cSurface::OBJ_CHANNEL_MAPPER_DISCOVERY));
    ASSERT_NE(mirror, nullptr);
    cSyscallPollLocker lock;
    EXPECT_EQ(mirror->GetFarEndZorvaneId(), surface->CurrentFarEndZorvaneId());
    Destroy();
}

// The soft keys' manager comes with the second stage, takes the soft-key
// share of the recall filters and rebuilds every control on a role change.
TEST_F(SurfaceRoot, TheSecondStageMakesTheSoftKeysWhichFollowRecallFiltersAndRoles)
{
    cSurface *surface = Build();
    EXPECT_EQ(surface->GetSoftControlManager(), nullptr);
    Second();
    cSurfaceSoftControlManager *softKeys = surface->GetSoftControlManager();
    ASSERT_NE(softKeys, nullptr);
    EXPECT_EQ(softKeys->GetNumberOfParameters(), SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS);
    EXPECT_EQ(softKeys->GetNumberOfSoftKeys(), SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS);
    EXPECT_TRUE(Registered(SurfaceSoftControlsProtocol::ASSIGNMENT_HELPER_NAME));
    EXPECT_TRUE(Registered("Surface Soft LED Control 25 : Function ID 0"));

    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftKeys[5].mSoftKey = true;
    // A handle freed goes to the back of the router's ring, so a rebuilt
    // control has another.
    const UWORD before = softKeys->GetControl(30)->GetHandle();
    {
        cSyscallPollLocker lock;
        surface->SetRecallFiltersAndRoleID(filter, 0, false);
        surface->RoleChanged(2);
    }
    EXPECT_TRUE(softKeys->GetSceneSafeRecallFilter(5));
    EXPECT_FALSE(softKeys->GetSceneSafeRecallFilter(4));
    EXPECT_NE(softKeys->GetControl(30)->GetHandle(), before) << "the controls were not rebuilt for the new role";
    EXPECT_TRUE(Registered("Surface Soft LED Control 4 : Function ID 0"));
    Destroy();
    EXPECT_FALSE(Registered(SurfaceSoftControlsProtocol::OBJECT_NAME));
    EXPECT_FALSE(Registered("Surface Soft Switch Control 0 : Function ID 0"));
}

// Once the rack has answered, a scene of a loaded show is imported into a
// slot of the running system: the import manager hands both halves to the
// surface's intermediate.
TEST_F(SurfaceRoot, TheSecondStageLetsTheSceneImportManagerStoreAnImportedScene)
{
    namespace SIM = SceneImportManagerProtocol;
    cSurface *surface = Build();
    Second();
    ASSERT_NE(surface->GetSceneManagerIntermediate(), nullptr);
    // Scene 1 of a loaded show, as a load leaves it in the import folder
    // (which the surface empties as it starts).
    const QString folder = GetServicePaths().mSceneImportScenesDirectory;
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *prefix : {"StageBox", "Surface"})
    {
        const QString path = folder + QString::fromLatin1(prefix) + QStringLiteral("Scene002.dat");
        std::unique_ptr<cScene> scene;
        if (QLatin1String(prefix) == QLatin1String("StageBox"))
            scene = std::make_unique<cStageBoxScene>();
        else
            scene = std::make_unique<cSurfaceScene>();
        scene->mHeader.mName = "Imported";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(SceneFileStream::WriteScene(file, *scene));
        file.close();
        ASSERT_TRUE(cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP));
        ASSERT_TRUE(QFile::remove(path));
    }
    cNetObject *import = surface->GetObject(cSurface::OBJ_SCENE_IMPORT_MANAGER);
    ASSERT_NE(import, nullptr);
    cListener *client = Make<cListener>("Surface Test Import Client", SIM::NUMBER_OF_PARAMETERS);
    Post(0, import->GetHandle(), client->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, client->GetHandle(), SIM::P_IMPORT_SCENE_RESULT, SIM::P_IMPORT_SCENE_RESULT));
    Drain();
    cTraceCollector traces;
    Post(0, import->GetHandle(), 0, SIM::M_IMPORT_SCENE, {0, 1, 0, 7});
    Drain();
    const std::vector<sReceived> results = client->ReceivedWithMethod(SIM::P_IMPORT_SCENE_RESULT);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].mPayload, std::vector<UBYTE>{SIM::IMPORT_SCENE_OK});
    EXPECT_EQ(traces.Count(QStringLiteral("Could not get SceneManagerIntermediate")), 0);
    Destroy();
}
