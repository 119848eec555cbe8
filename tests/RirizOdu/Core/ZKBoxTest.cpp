// The rack root on a running core, with its store in a temporary folder:
// what a boot on fresh and on kept storage leaves, how it is taken down,
// the TCP MIDI thread by security mode, the links the rack makes, and its
// FX DSPs' command rings over many FX program loads.
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "RirizOdu/Core/ZKBox.h"
#include "RirizOdu/Core/EmbeddedSceneRecall.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/EthernetSwitchSetup.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "QVTCommon/Surface/FindMe.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/TCPMidiServerThread.h"
#include "RirizOdu/Core/USBDriverDSP.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace IdentificationProtocol;

namespace ZKBoxTestDetail
{
using tBytes = std::vector<UBYTE>;
// Links name their receiver, so this is both the listener's name and the target that Sync passes
// on.
constexpr const char *WATCHER_NAME = "Rack Root Watcher";

// The box needs a parent for its status managers. The callbacks do nothing; the tests compare just
// the address that the managers hand back.
class cStatusParentRecord : public cStrondStatusManagerParent
{
public:
    void StrondDeviceStatusChanging(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
    void StrondDeviceStatusChanged(int, const cStrondStatusManager::sStrondDeviceStatus &) override {}
};

// Runs one rack at a time on a core of its own. Start builds the box on the store file in mDir,
// Sync, Send and Ask talk to its identification through the watcher, and Stop takes the box down
// again. The file outlives the box, so a second Start within a test is a reboot on kept storage.
class cZKBoxTest : public testing::Test
{
protected:
    // The order matters: the box goes first, then the watcher, both of them under the lock, and
    // the core they are registered with goes last. Stop takes the lock itself and has work to do
    // before that, so it is called outside the locked block.
    ~cZKBoxTest() override
    {
        Stop();
        {
            cSyscallPollLocker lock;
            mWatcher.reset();
        }
        mCore.reset();
    }

    // Builds the box under the lock, then lets go of it so that the core can deliver the link
    // requests the box has made. What the boot prints is kept in mBootOutput. The assertion leaves
    // just this helper, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Start(UBYTE tcpMIDIMode = 0)
    {
        Stop();
        testing::internal::CaptureStdout();
        {
            cSyscallPollLocker lock;
            QDir(mDir.path()).mkpath("UserProfiles");
            sZKBoxSetup setup;
            setup.mStorageFile = StorePath();
            setup.mUserProfilesFolder = mDir.path() + "/UserProfiles/";
            setup.mTCPMIDISecurityMode = tcpMIDIMode;
            mBox = std::make_unique<cZKBox>(setup, &mParent);
            // The watcher is made once and stays through later starts, so its handle holds across
            // a reboot.
            if (!mWatcher)
                mWatcher = std::make_unique<cListener>(WATCHER_NAME, 16);
        }
        // The result is kept and checked after the capture has ended; a failure before that would
        // leave stdout captured for the tests that follow.
        const bool settled = cCoreRunner::Settle();
        mBootOutput = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(settled) << "the rack's links never settled";
    }
    // Does nothing without a box, so Start and the destructor can call it at any time.
    void Stop()
    {
        if (!mBox)
            return;
        // The server thread is ended before the lock is taken and while the box still exists; the
        // box itself is freed under the lock.
        mBox->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        mBox.reset();
    }
    // The same path for each start, which is what carries the stored settings over from one box to
    // the next.
    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // Links the watcher to a parameter of the identification, with sync;
    // what the watcher got at once.
    std::vector<tBytes> Sync(UWORD parameter)
    {
        // Drops what earlier steps left behind, so that the result holds just what this link
        // brings.
        mWatcher->Take();
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cZKIdentification::OBJECT_NAME, parameter, WATCHER_NAME, parameter, true, false);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        std::vector<tBytes> payloads;
        // The link uses the same number at both ends, so the synced value arrives under the
        // parameter's own number. Messages under other numbers are dropped. The result is complete
        // before the second request goes out, so nothing which that one causes can get into it.
        for (const sReceived &received : mWatcher->Take())
            if (received.mMethod == parameter)
                payloads.push_back(received.mPayload);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cZKIdentification::OBJECT_NAME, parameter, WATCHER_NAME, parameter, false, false,
                                 true);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        return payloads;
    }

    // A request the identification answers to its listeners only.
    void Send(UWORD method, const tBytes &payload)
    {
        EXPECT_TRUE(cCoreRunner::Post(mBox->GetIdentification()->GetHandle(), method, payload,
                                      mWatcher->GetHandle()));
    }

    // The payload of the identification's one answer to `method`.
    tBytes Ask(UWORD method, const tBytes &payload = {})
    {
        // Old messages go first, otherwise an earlier reply would be counted as a second answer.
        mWatcher->Take();
        EXPECT_TRUE(cCoreRunner::Post(mBox->GetIdentification()->GetHandle(), method, payload,
                                      mWatcher->GetHandle()));
        std::vector<tBytes> replies;
        for (const sReceived &received : mWatcher->Take())
            if (received.mMethod == M_REPLY_OK)
                replies.push_back(received.mPayload);
        EXPECT_EQ(replies.size(), 1u) << "method " << method;
        // The count above does not end the test, so a missing answer must not reach front(); the
        // caller then compares against empty bytes.
        return replies.empty() ? tBytes() : replies.front();
    }

    // Gives null when there is no registry or no object of that name. The lock ends with the call,
    // so the pointer is good for as long as the box is up. StatusManagersFollowTheirLinkObjects
    // calls this with the lock already held, so the locker has to nest.
    static cNetObject *Find(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter != nullptr ? gRegistryRouter->FindObjectByName(name) : nullptr;
    }

    // Declared first, so the sandbox is in place before the core and the box are made and goes
    // after both.
    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    // Stands before mBox, so the parent is still there while the box and its managers are
    // destroyed.
    cStatusParentRecord mParent;
    std::unique_ptr<cZKBox> mBox;
    std::unique_ptr<cListener> mWatcher;
    // What the latest Start printed; the next Start replaces it.
    std::string mBootOutput;
};

// Every net object of the rack root, by the name peers use.
const char *const RACK_OBJECT_NAMES[] = {
    "ZK Box Identification",
    RackObjectNames::DATE_TIME_MANAGER,
    RackObjectNames::ZORVANE_STATUS,
    SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME,
    SceneManagerProtocol::RACK_OBJECT_NAME,
    "Stagebox Strond Status Manager",
    "Stagebox PortB Strond Status Manager, 1",
    "Stagebox PortB Strond Status Manager, 2",
    "Stagebox PortB Strond Status Manager, 3",
    RackObjectNames::MIDI_MANAGER,
    RackObjectNames::MIDI_MMC_MEDIATOR,
    RackObjectNames::WORD_CLOCK_BNC_CONTROLLER,
    ClockSourceProtocol::RACK_SOURCE_NAME,
    ClockSourceProtocol::RACK_PLL_LOCKED_NAME,
    WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME,
    SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME,
    UserProfileManagerProtocol::OBJECT_NAME,
    RackObjectNames::LAST_SHOW_RECALLED_MANAGER,
    "Custom Controller Config Manager",
};
} // namespace ZKBoxTestDetail

using namespace ZKBoxTestDetail;

TEST_F(cZKBoxTest, BootsOnFreshStorageWithoutABoard)
{
    // Makes sure the boot really begins without a store, so the values below are defaults and not
    // leftovers.
    ASSERT_FALSE(QFile::exists(StorePath()));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_NE(mBootOutput.find("Kalix\r\nVersion - V1.9A - Rev. 81794\r\nBuild Date - "), std::string::npos)
        << mBootOutput;
    // The file has its full size after the first boot, however little has been set.
    EXPECT_EQ(QFile(StorePath()).size(), cZKBox::STORE_SIZE);
    EXPECT_EQ(mBox->GetBootStatus(), 0);
    EXPECT_EQ(gZKIdentification, mBox->GetIdentification());
    EXPECT_NE(mBox->GetAudioCoreDM(), nullptr);
    EXPECT_NE(mBox->GetDSPManager(), nullptr);

    EXPECT_EQ(Ask(M_FIND_BOOT_STATUS), tBytes{0});
    // The reply has a fixed length of 13 bytes: the 9 characters, then the 4 zeros that the
    // array's initialisation fills in.
    const char deviceText[13] = "No Device";
    EXPECT_EQ(Ask(M_RACK_FIND_DSP_VERSION), tBytes(deviceText, deviceText + 13));
    EXPECT_EQ(Ask(M_RACK_FIND_JUMPER_SETTINGS), (tBytes{0, 0, 0, 0}));
    EXPECT_EQ(Ask(M_RACK_FIND_HARDWARE_IDENTS), (tBytes{0, 0, 0}));

    // Fresh storage: 10 mono groups, 10 mono auxes, LR stereo, one PAFL bus.
    EXPECT_EQ(Sync(P_RACK_MIXER_CONFIGURATION),
              (std::vector<tBytes>{{0x0A, 0, 0, 0, 0x0A, 0, 0, 0, 1, 1, 1, 0xFF}}));
    // The audio core was handed over before any peer could link.
    EXPECT_EQ(Sync(P_RACK_AUDIO_CORE_CREATED), (std::vector<tBytes>{{1}}));

    for (const char *name : RACK_OBJECT_NAMES)
        EXPECT_NE(Find(name), nullptr) << name;
}

// With its board the rack sets up the Ethernet switch, powers the FPGA
// sensors down and programs the FPGAs; a mix FPGA that never answers ends
// the boot with its status, before the DSPs and the audio core.
TEST_F(cZKBoxTest, ABoardThatNeverAnswersStopsTheBootAtTheMixFPGA)
{
    // The board must be known under the box's device name before Start, since the box talks to it
    // while it is being built.
    cSimulatedBoards boards;
    std::shared_ptr<cSimulatedBoard> board = boards.Add(cZKBox::DEVICE_NAME, "Version 3.4");
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(mBox->GetBootStatus(), 7);
    EXPECT_NE(mBootOutput.find("Mix FPGA Programming failed"), std::string::npos);
    // A boot that stops early leaves a usable box without these two, so code that asks for them
    // has to expect null.
    EXPECT_EQ(mBox->GetDSPManager(), nullptr);
    EXPECT_EQ(mBox->GetAudioCoreDM(), nullptr);
    // Objects made ahead of the FPGA step stay. The power supply status is checked here and not in
    // RACK_OBJECT_NAMES, which is the list for a rack without a board.
    EXPECT_NE(Find(RackObjectNames::DATE_TIME_MANAGER), nullptr);
    EXPECT_NE(Find(RackObjectNames::PSU_STATUS), nullptr);

    const std::vector<std::vector<UBYTE>> records = board->Records();
    // The lines below index the first four records, so the test must end here when there are
    // fewer.
    ASSERT_GE(records.size(), 4u);
    // The MAC address request comes first, then the Ethernet switch.
    EXPECT_EQ(records[0], (tBytes{0x00, 0x03, 0x14}));
    EXPECT_EQ(records[1], (tBytes{0x00, 0x08, 0x11, 0x10, 0xC0, 0x33, 0x96, 0xC1}));
    EXPECT_EQ(records[2], (tBytes{0x00, 0x08, 0x11, 0x10, 0x00, 0x00, 0x9A, 0xC1}));
    EXPECT_EQ(records[3],
              (tBytes{0x00, 0x0F, 0x02, 0x00, 0x00, 0x00, 0x05, 0x5F, 0x01, 0x00, 0xE1, 0x00, 0x80, 0x00, 0x01}));
}

TEST_F(cZKBoxTest, ASecondBootKeepsTheStoredConfigurations)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const tBytes configuration = {6, 2, 0, 0, 10, 0, 0, 0, 1, 1, 1};
    // A set request is the 11 bytes of the configuration followed by one flag byte.
    tBytes request = configuration;
    request.push_back(0);
    Send(M_RACK_SET_MIXER_CONFIGURATION, request);
    // One byte for each of the 64 entries. The first and the last are set, so a record cut short
    // or shifted by one shows up.
    tBytes pairs(64, 0);
    pairs[0] = 1;
    pairs[63] = 1;
    tBytes stereoRequest = pairs;
    stereoRequest.push_back(0);
    Send(M_RACK_SET_INPUT_CONFIGURATION, stereoRequest);
    Stop();
    // The first identification is gone, so what the second one reports can have come from nothing
    // but the file.
    EXPECT_EQ(Find("ZK Box Identification"), nullptr);

    ASSERT_NO_FATAL_FAILURE(Start());
    // The flag is not part of what is stored: 0 was sent with the request, and a listener that
    // links later gets 0xFF in its place.
    tBytes expected = configuration;
    expected.push_back(0xFF);
    EXPECT_EQ(Sync(P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{expected});
    tBytes expectedPairs = pairs;
    expectedPairs.push_back(0xFF);
    EXPECT_EQ(Sync(P_RACK_INPUT_CONFIGURATION), std::vector<tBytes>{expectedPairs});
    // The second boot opens the file as it is and does not make it grow.
    EXPECT_EQ(QFile(StorePath()).size(), cZKBox::STORE_SIZE);
}

// The audio core drives its ready pin high when it is built; the teardown
// drives it low before anything else goes, and takes every object with it.
TEST_F(cZKBoxTest, TeardownDrivesTheReadyPinLowFirstAndLeavesNoObjectBehind)
{
    // The observer belongs to the class and not to a box, so it is set before Start to catch the
    // pins driven during the boot. Each entry also tells whether the identification still existed
    // at that moment.
    std::vector<std::string> pins;
    cUSBManager::SetPortPinObserver([&pins](const char *device, UBYTE pin, bool state) {
        pins.push_back(std::string(device) + " " + std::to_string(pin) + (state ? " high" : " low") +
                       (gZKIdentification != nullptr ? " with the rack" : " without the rack"));
    });
    ASSERT_NO_FATAL_FAILURE(Start());
    // Adds the last two entries of the list: the ready pin 73 low, then 77 high. Both read "with
    // the rack", so the identification goes after them.
    Stop();
    // The observer refers to the local list and would go on adding to it, so it is taken out
    // before the second Start.
    cUSBManager::SetPortPinObserver({});
    // The option-card manager holds its pin 56 low while it makes its
    // cards; the local preamps drive their pin 11 low; the clock source
    // starts internal (selector pins low) and the word clock BNC drives its
    // pin to the inverse of its flag (true); the option-card manager raises
    // its release pin 77 as it goes.
    EXPECT_EQ(pins, (std::vector<std::string>{
                        "/dev/jt_mix_rack 56 low with the rack", "/dev/jt_mix_rack 56 high with the rack",
                        "/dev/jt_mix_rack 11 low with the rack",
                        "/dev/jt_mix_rack 73 high with the rack", "/dev/jt_mix_rack 88 low with the rack",
                        "/dev/jt_mix_rack 89 low with the rack", "/dev/jt_mix_rack 90 low with the rack",
                        "/dev/jt_mix_rack 69 low with the rack", "/dev/jt_mix_rack 73 low with the rack",
                        "/dev/jt_mix_rack 77 high with the rack"}));
    EXPECT_EQ(gZKIdentification, nullptr);
    // Names are how peers find the objects, so one that stayed registered would be found in place
    // of its successor after the next boot.
    for (const char *name : RACK_OBJECT_NAMES)
        EXPECT_EQ(Find(name), nullptr) << name;
    // A new pass builds the same objects again on the same store.
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const char *name : RACK_OBJECT_NAMES)
        EXPECT_NE(Find(name), nullptr) << name;
}

// mMode is what the setup asks for, and mStoredMode is what a listener is told afterwards. The two
// differ when a mode cannot be had.
struct sTCPMIDICase
{
    const char *mName;
    UBYTE mMode;
    bool mThread;
    bool mSecured;
    UBYTE mStoredMode;
};

// Gives the whole rack fixture a case as its parameter, so each mode boots a rack of its own.
class cZKBoxTCPMIDITest : public cZKBoxTest, public testing::WithParamInterface<sTCPMIDICase>
{
};

TEST_P(cZKBoxTCPMIDITest, StartsTheServerThreadUnlessDisabled)
{
    const sTCPMIDICase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c.mMode));
    EXPECT_EQ(Sync(P_RACK_TCP_MIDI_SECURITY), std::vector<tBytes>{{c.mStoredMode}});
    cTCPMidiServerThread *thread = mBox->GetTCPMidiServerThread();
    // Compares presence with expectation, so a thread that should not be there fails as well as a
    // missing one.
    ASSERT_EQ(thread != nullptr, c.mThread);
    if (thread != nullptr)
    {
        // Waits for the thread, so that the result does not hang on how soon it gets to run.
        EXPECT_TRUE(WaitFor([thread] { return thread->isRunning(); }));
        // Asked for mode 1, the rack still runs the thread, but unsecured, and reports mode 0.
        EXPECT_EQ(thread->IsSecured(), c.mSecured);
        EXPECT_EQ(thread->GetUserProfileManager(), mBox->GetUserProfileManager());
    }
    // Ends the thread ahead of Stop, which makes the same call again; that has to be harmless.
    mBox->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mBox->GetTCPMidiServerThread(), nullptr);
    // A second call, or one without a thread, does nothing.
    mBox->DestroyTCPMIDIServerThread();
    EXPECT_EQ(mBox->GetTCPMidiServerThread(), nullptr);
}

// The last argument names the cases. GoogleTest takes letters, digits and underscores there, and
// the names must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    SecurityModes, cZKBoxTCPMIDITest,
    testing::Values(sTCPMIDICase{"Unsecured", 0, true, false, 0},
                    // Secured needs credentials, which the rack never has.
                    sTCPMIDICase{"SecuredWithoutCredentials", 1, true, false, 0},
                    sTCPMIDICase{"Disabled", 2, false, false, 2}),
    [](const testing::TestParamInfo<sTCPMIDICase> &info) { return std::string(info.param.mName); });

TEST_F(cZKBoxTest, LinksTheMachineControlMediatorAndTheMIDIManagerBothWays)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    cNetObject *mediator = Find(RackObjectNames::MIDI_MMC_MEDIATOR);
    cNetObject *midiManager = Find(RackObjectNames::MIDI_MANAGER);
    ASSERT_NE(mediator, nullptr);
    ASSERT_NE(midiManager, nullptr);
    // Find has let go of the lock by now, so it is taken again and held while the listener counts
    // are read.
    cSyscallPollLocker lock;
    // Mediator 0x1006 -> MIDI Manager 0x1001; MIDI Manager 0x1000 -> mediator 0x1007.
    EXPECT_EQ(mediator->GetNumberOfInformListItems(0x1006), 1);
    EXPECT_EQ(midiManager->GetNumberOfInformListItems(0x1000), 1);
    // These two are the receiving ends. A count other than 0 would mean that a link was made the
    // wrong way round.
    EXPECT_EQ(mediator->GetNumberOfInformListItems(0x1007), 0);
    EXPECT_EQ(midiManager->GetNumberOfInformListItems(0x1001), 0);
    EXPECT_EQ(mediator->GetNumberOfParameters(), 8);
}

// Each status manager follows the ten box-status parameters of its link
// object, and the builder is left idle once the box has started.
TEST_F(cZKBoxTest, StatusManagersFollowTheirLinkObjects)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    // The position in this list is the location number: 0 is the rack itself, 1 to 3 are the
    // option cards.
    const QByteArray linkNames[] = {IOObjectNames::RACK_STROND_LINK, "Stagebox Port B Plus Strond Option Card, 1",
                                    "Stagebox Port B Plus Strond Option Card, 2",
                                    "Stagebox Port B Plus Strond Option Card, 3"};
    cSyscallPollLocker lock;
    // Runs to NUMBER_OF_SLOTS inclusive, because location 0 comes on top of the three slots. That
    // makes four managers, and location 4 is the first without one.
    for (int location = 0; location <= cZKBox::NUMBER_OF_SLOTS; ++location)
    {
        cStrondStatusManager *manager = mBox->GetStrondStatusManager(location);
        ASSERT_NE(manager, nullptr) << location;
        EXPECT_EQ(manager->GetLocation(), location);
        EXPECT_EQ(manager->GetParent(), &mParent);
        EXPECT_EQ(manager->GetNumberOfParameters(), 10);
        cNetObject *link = Find(linkNames[location].constData());
        ASSERT_NE(link, nullptr) << linkNames[location].constData();
        // Covers 0x1015 to 0x101E. A count of exactly 1 means that one listener follows the
        // parameter and that the boot did not link it twice.
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(link->GetNumberOfInformListItems(UWORD(0x1015 + slot)), 1) << location << " " << slot;
    }
    EXPECT_EQ(mBox->GetStrondStatusManager(4), nullptr);
    EXPECT_EQ(mBootOutput.find("shows no remote I/O boxes"), std::string::npos) << mBootOutput;
}

TEST_F(cZKBoxTest, RecallFiltersCarryTheRoleToTheEmbeddedRecall)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    cSyscallPollLocker lock;
    // A reference to the scene manager's own filter, which is then handed back to the box that
    // owns the manager.
    cStageBoxSceneSafesOrRecallFilter &filter = mBox->GetSceneManager()->GetSceneUpdateFilter();
    mBox->SetRecallFiltersAndRoleID(filter, 3);
    EXPECT_EQ(mBox->GetEmbeddedPatchRecall()->GetRoleID(), 3);
    // No result is checked from here on; the calls just have to get through on a rack without a
    // board.
    mBox->SetUpdateFilters(filter);
    mBox->SetScenePreviewMode(true);
    mBox->TickEvent();
}

TEST_F(cZKBoxTest, AManualUpdatesScopeIsWhatTheAudioCoreUpdatesBy)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    cSyscallPollLocker lock;
    // Has to stay a reference. Setting a bit in a copy would not reach the filter that the audio
    // core looks at.
    cStageBoxSceneSafesOrRecallFilter &scope = mBox->GetSceneManager()->GetSceneUpdateFilter();
    const cDCALevelsAndMutes *dcas = mBox->GetAudioCoreDM()->GetDCALevelsAndMutes();
    ASSERT_NE(dcas, nullptr);
    EXPECT_FALSE(dcas->GetDCASceneSafeRecallFilter(true, 3).IsSet(cDCALevelsAndMutes::FILTER_LEVEL));
    // Nothing is sent and no update call is made, yet the next line sees the bit: the audio core
    // reads this very object.
    scope.mDCAs[3].Set(cDCALevelsAndMutes::FILTER_LEVEL);
    EXPECT_TRUE(dcas->GetDCASceneSafeRecallFilter(true, 3).IsSet(cDCALevelsAndMutes::FILTER_LEVEL));
    // With true as the first argument the question is about the scope, with false about the recall
    // safe. The neighbouring DCA and the safe of the same DCA must both stay clear.
    EXPECT_FALSE(dcas->GetDCASceneSafeRecallFilter(true, 2).IsSet(cDCALevelsAndMutes::FILTER_LEVEL));
    EXPECT_FALSE(dcas->GetDCASceneSafeRecallFilter(false, 3).IsSet(cDCALevelsAndMutes::FILTER_LEVEL))
        << "a scope is no recall safe";
    scope.Reset();
}

// Needs no rack, as the function works on the switch setup and the cards it is given. In the table
// the ports go on for the card numbers 0, 17 and 25 and stay off for 1, 16, 24 and 26. In the
// third case 17, 16, 0 gives on, off, on, so each slot is judged by its own card.
TEST(ZKBoxSwitchPorts, OnlySlotsWhoseCardTakesTheEthernetGetTheirSwitchPort)
{
    struct sCase
    {
        UBYTE mCardIds[3];
        bool mEnabled[3];
    } const cases[] = {{{0, 17, 25}, {true, true, true}},
                       {{1, 24, 26}, {false, false, false}},
                       {{17, 16, 0}, {true, false, true}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mCardIds[0]) << " " << int(c.mCardIds[1]) << " "
                                        << int(c.mCardIds[2]));
        cUSBManager link(cZKBox::DEVICE_NAME, cZKBox::DEVICE_VERSION);
        cEthernetSwitchSetup switchSetup(&link, 16);
        cPortBPlusManager cards(cZKBox::NUMBER_OF_SLOTS);
        // The card numbers must be set first, since EnableOptionCardSwitchPorts reads them when it
        // is called.
        for (int slot = 0; slot < cZKBox::NUMBER_OF_SLOTS; ++slot)
            cards.SetCardID(UBYTE(slot), c.mCardIds[slot]);
        cZKBox::EnableOptionCardSwitchPorts(switchSetup, cards);
        for (int slot = 0; slot < cZKBox::NUMBER_OF_SLOTS; ++slot)
            EXPECT_EQ(switchSetup.GetPortEnabledState(UBYTE(slot)), c.mEnabled[slot]) << slot;
    }
}

TEST_F(cZKBoxTest, FindMeAnswersWithTheRackNameAndVersionOnlyWhenCreated)
{
    qputenv("KV_LOOPBACK_ONLY", "1");
    ASSERT_NO_FATAL_FAILURE(Start());
    // Booting does not create the object; it takes the explicit call below.
    EXPECT_EQ(mBox->GetFindMe(), nullptr);
    mBox->CreateFindMe();
    cFindMe *findMe = mBox->GetFindMe();
    ASSERT_NE(findMe, nullptr);
    EXPECT_TRUE(findMe->GetReplyDatagram().contains("QVT Editor")) << findMe->GetReplyDatagram().constData();
    // The announcement carries the version V1.9A in its parts: 1, 9 and A.
    EXPECT_TRUE(findMe->GetAnnouncementDatagram().contains("{\"V\":[\"1\",\"9\",\"A\"]}"))
        << findMe->GetAnnouncementDatagram().constData();
    // A second call keeps the object there is, so pointers to it stay good.
    mBox->CreateFindMe();
    EXPECT_EQ(mBox->GetFindMe(), findMe);
}

// Without a board nothing takes the FX DSPs' commands. A hundred loads of
// all sixteen FX units, each program's code in turn, leave every ring of
// the rack empty and trace nothing: a day of any length queues nothing.
TEST_F(cZKBoxTest, AHundredFXProgramLoadsOfEveryUnitQueueNothingWithoutABoard)
{
    namespace M = FXManagerProtocol;
    ASSERT_NO_FATAL_FAILURE(Start());
    // A ring that had already filled during the boot would make the counts below meaningless.
    ASSERT_EQ(mBootOutput.find("ring full"), std::string::npos) << mBootOutput;
    // The loads wait out their ramps on this clock, which the ticks move on.
    const auto now = std::make_shared<std::atomic<qint64>>(0);
    cFXManagerNetObject *units[M::NUMBER_OF_FX_UNITS] = {};
    for (int n = 0; n < M::NUMBER_OF_FX_UNITS; ++n)
    {
        // The unit names count from 1, while the array counts from 0.
        char name[32];
        std::snprintf(name, sizeof name, M::UNIT_NAME, n + 1);
        // Gives null both for a missing object and for one of another type, and the next line
        // catches either.
        units[n] = dynamic_cast<cFXManagerNetObject *>(Find(name));
        ASSERT_NE(units[n], nullptr) << name;
        cSyscallPollLocker lock;
        // The units keep this function until the rack is taken down, which is after the test body
        // has ended. The clock is therefore shared and captured by value and not by reference.
        units[n]->SetClock([now] { return now->load(); });
    }
    const ULONG programs[] = {IFX_HALL_REVERB, IFX_BUCKET_BRIGADE_DELAY};
    // The two programs need different code. Alternating between them then makes each round a real
    // load of new code.
    ASSERT_NE(cFXProgramDefine::GetDSPCode(programs[0]), cFXProgramDefine::GetDSPCode(programs[1]));
    const cDSPManager &dsps = *mBox->GetDSPManager();
    // A unit counts as loaded when no load is waiting, its state is back to idle and it reports
    // the wanted program. The type alone would not tell whether the load has finished.
    const auto loaded = [&](ULONG program) {
        cSyscallPollLocker lock;
        for (cFXManagerNetObject *unit : units)
            if (unit->IsProgramLoadRequested() || unit->GetIFXProgramState() != cFXManagerNetObject::PROGRAM_IDLE ||
                unit->GetProgType() != program)
                return false;
        return true;
    };
    // Traces are read round by round; failures are reported outside.
    std::string output;
    for (int round = 0; round < 100; ++round)
    {
        const ULONG program = programs[round % 2];
        tBytes status(M::STATUS_LENGTH, 0);
        status[M::STATUS_VERSION] = M::STATUS_VERSION_LATEST;
        // The type field takes two bytes with the low one second. The first stays 0 from the fill
        // above, so this works for program numbers up to 255.
        status[M::STATUS_PROGRAM_TYPE + 1] = UBYTE(program);
        std::snprintf(reinterpret_cast<char *>(&status[M::STATUS_NAME]), M::NAME_BYTES, "Day %d", round);
        testing::internal::CaptureStdout();
        bool posted = true;
        // Post stands before the && so that it runs for the remaining units too after one has
        // failed.
        for (cFXManagerNetObject *unit : units)
            posted = cCoreRunner::Post(unit->GetHandle(), M::P_STATUS, status, mWatcher->GetHandle()) && posted;
        // Each try moves the clock on by 100 and ticks the core once, so the ramps run out without
        // real time having to pass.
        const bool done = WaitFor([&] {
            *now += 100;
            cCoreRunner::Tick();
            return loaded(program);
        });
        // The capture ends before the assertions, which may leave the test and would otherwise
        // keep stdout captured.
        output += testing::internal::GetCapturedStdout();
        ASSERT_TRUE(posted) << "round " << round;
        ASSERT_TRUE(done) << "round " << round << ": not every unit loaded program " << program;
        // Adds up the queues of all DSPs on all endpoints. It is checked in each round, so a slow
        // build-up is seen in the round where it starts and not when a ring is full.
        int queued = 0;
        for (int k = 0; k < cDSPManager::NUMBER_OF_ENDPOINTS; ++k)
            for (UBYTE d = 0; d < cUSBDriverDSP::NUMBER_OF_DSPS; ++d)
                queued += dsps.GetEndpointDriver(k)->GetQueuedCount(d);
        ASSERT_EQ(queued, 0) << "round " << round;
    }
    // The message is cut to 2000 characters, because a hundred rounds of traces could otherwise
    // flood the report.
    EXPECT_EQ(output.find("ring full"), std::string::npos) << output.substr(0, 2000);
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output.substr(0, 2000);
}
