// Starts the real program. All cases run one after another in this one
// executable; each gives the program a home and a temporary folder of its
// own, so the single-instance mark of a run never meets another's.
#include "ProgramFixture.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SeekObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <signal.h>

namespace ProgramFixture
{

TEST_F(KalixVantorProgram, RunsOffscreenAndQuitsCleanlyOnTerminate)
{
    mFullStacks = true; // a leak inside the platform plugin is told apart from ours
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << (output + program->readAll()).constData();
}

TEST_F(KalixVantorProgram, QuitsCleanlyOnInterrupt)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGINT));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(KalixVantorProgram, ASecondCopyStepsAsideWithStatusZero)
{
    QProcess *first = Start();
    QByteArray firstOutput;
    ASSERT_TRUE(Running(first, firstOutput)) << firstOutput.constData();

    EXPECT_TRUE(StepsAside());
    // The refused copy left the first one's mark alone.
    EXPECT_TRUE(StepsAside());
    EXPECT_EQ(first->state(), QProcess::Running);

    ASSERT_TRUE(Signal(first, SIGTERM));
    ASSERT_TRUE(first->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(KalixVantorProgram, AMarkLeftByACrashedCopyIsFreed)
{
    QProcess *crashed = Start();
    QByteArray output;
    ASSERT_TRUE(Running(crashed, output)) << output.constData();
    crashed->kill(); // SIGKILL: no clean-up runs
    ASSERT_TRUE(crashed->waitForFinished(END_LIMIT_MS));

    QProcess *next = Start();
    QByteArray nextOutput;
    ASSERT_TRUE(Running(next, nextOutput)) << nextOutput.constData();
    ASSERT_TRUE(Signal(next, SIGTERM));
    ASSERT_TRUE(next->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(next->exitCode(), 0);
}

// A sound engineer whose program died mid-show starts it again at once: every
// copy started right after the last one was killed must boot, and a copy
// started while one really runs still steps aside.
TEST_F(KalixVantorProgram, ACopyStartedRightAfterACrashBoots)
{
    QProcess *running = Start();
    QByteArray output;
    ASSERT_TRUE(Running(running, output)) << output.constData();
    for (int round = 0; round < 20; ++round)
    {
        ASSERT_TRUE(Signal(running, SIGKILL)) << "round " << round;
        ASSERT_TRUE(running->waitForFinished(END_LIMIT_MS)) << "round " << round;
        running = Start();
        output.clear();
        ASSERT_TRUE(Running(running, output)) << "round " << round << ": " << output.constData();
    }

    EXPECT_TRUE(StepsAside());

    ASSERT_TRUE(Signal(running, SIGTERM));
    ASSERT_TRUE(running->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(running->exitCode(), 0);
}

// Where the peer's user identification sends its scene recalls.

// The running program carries the rack's, the surface's and its touch
// screen's objects: another unit finds each by name over loopback, mirrors the user profiles from the
// rack, and an edit it sends is stored by the rack in the user's file.
TEST_F(KalixVantorProgram, APeerFindsTheUnitsObjectsEditsAUserAndLogsItInThroughTheRunningProgram)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();

    {
        cPeerUnit peer(port);
        std::unique_ptr<cNameFinder> finder;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
        }
        const char *const names[] = {"User Profile Manager",     "Surface Role Manager",
                                     "Event Log Server",         "USB Hotplug File Manager",
                                     "System Busy Node",         "Surface Discovery Object",
                                     "RirizOdu Discovery Object", "ZK Box Identification",
                                     // the editor's unified touch screen
                                     "Un TouchScreen Setup Switch Manager"};
        for (const char *name : names)
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The touch screen's virtual sound check banner follows the rack.
        EXPECT_NE(finder->Find("127.0.0.1/Un Virtual SoundCheck Notification"), INVALID_HANDLE);
        // The V4200's twenty motor faders, and the sync answers of a fader
        // and of the motor calibration check (1: no board calibrating).
        for (int fader = 1; fader <= 20; ++fader)
        {
            char name[64];
            std::snprintf(name, sizeof name, "127.0.0.1/Control Surface Motor Fader %02d", fader);
            EXPECT_NE(finder->Find(name), INVALID_HANDLE) << name;
        }
        EXPECT_EQ(finder->Find("127.0.0.1/Control Surface Motor Fader 21"), INVALID_HANDLE);
        // A stereo main has one strip.
        EXPECT_EQ(finder->Find("127.0.0.1/Surface Strip, Mix Channel Main 02"), INVALID_HANDLE);
        constexpr const char *FADER_LISTENER = "Program Test Fader Listener";
        std::unique_ptr<cListener> faderListener;
        {
            cSyscallPollLocker lock;
            faderListener = std::make_unique<cListener>(FADER_LISTENER, 2);
            RequestParameterLink("127.0.0.1/Control Surface Motor Fader 05", PARAMETER_BASE, FADER_LISTENER,
                                 PARAMETER_BASE, true, false);
            RequestParameterLink("127.0.0.1/Fader Calibration Manager", 0x1006, FADER_LISTENER, PARAMETER_BASE + 1,
                                 true, false);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !faderListener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the fader never answered its sync link";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> check = faderListener->ReceivedWithMethod(PARAMETER_BASE + 1);
            return !check.empty() && check.back().mPayload == std::vector<UBYTE>{1};
        })) << "the calibration check never answered 1";
        {
            cSyscallPollLocker lock;
            faderListener.reset();
        }
        EXPECT_EQ(finder->Find("127.0.0.1/No Such Object"), INVALID_HANDLE);

        // The rack's identification serves its configuration from a fresh
        // store: 10 mono groups, 10 mono auxes, LR stereo, one PAFL bus.
        constexpr const char *CONFIGURATION_LISTENER = "Program Test Configuration Listener";
        std::unique_ptr<cListener> configuration;
        {
            cSyscallPollLocker lock;
            configuration = std::make_unique<cListener>(CONFIGURATION_LISTENER, 1);
            RequestParameterLink(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME,
                                 IdentificationProtocol::P_RACK_MIXER_CONFIGURATION, CONFIGURATION_LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !configuration->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the rack's mixer configuration never arrived";
        const std::vector<UBYTE> fresh = {0x0A, 0, 0, 0, 0x0A, 0, 0, 0, 1, 1, 1, 0xFF};
        EXPECT_EQ(configuration->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, fresh);
        {
            cSyscallPollLocker lock;
            configuration.reset();
        }

        // The program's surface is not identified until its simulated
        // hardware exists, so it builds no user identification yet: the peer
        // brings its own, working on the program's rack profiles.
        {
            cSyscallPollLocker lock;
            peer.mSceneManager = std::make_unique<cSceneManagerStandIn>();
            peer.mUserIdentification = MakeNetObject<cSurfaceUserIdentification>(
                nullptr, nullptr, "127.0.0.1/User Profile Manager");
            peer.mUserIdentification->Init();
            peer.mUsers = MakeNetObject<cUIUserProfileManager>("127.0.0.1/", "");
        }
        cUIUserProfileManager *users = peer.mUsers.get();
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return users->IsInquiryComplete(); }))
            << "the profiles never arrived from the program";
        EXPECT_TRUE(users->GetUserProfile(0).IsActive());

        const ULONG password = cPasswordText::PasswordValue(QStringLiteral("stage"));
        cUserProfile engineer = users->GetUserProfile(3);
        engineer.SetActive(true);
        engineer.SetPasswordValue(password);
        users->SetUserProfile(3, engineer);
        const sFileLocationRoots roots =
            BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
        const QString path = cUserProfileManager::GetUserProfileFilePath(
            3, roots.mPersistentDataDirectory + QStringLiteral("UserProfiles/"));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            cUserProfile stored;
            return cUserProfileManager::ReadUserProfile(path, stored) && stored.IsActive() &&
                   stored.GetPasswordValue() == password;
        })) << "the rack never wrote the edited profile";

        // A login by password value against the profiles the program's rack
        // keeps: a wrong value is refused, the right one logs the user in.
        EXPECT_FALSE(users->LoginUser(3, password + 1, nullptr));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return users->LoginUser(3, password, nullptr); }))
            << "the edited profile never came back from the rack";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            cSyscallPollLocker lock;
            return peer.mUserIdentification->GetCurrentUserID() == 3;
        })) << "the login never reached the user identification";
        {
            cSyscallPollLocker lock;
            finder.reset();
        }
    }

    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

// The running program boots the rack root: a peer finds the rack's
// identification and the objects the root creates by name over loopback,
// and learns from the identification that the audio core exists.
TEST_F(KalixVantorProgram, APeerFindsTheRackRootsObjectsAndItsAudioCoreFlag)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(port);
        std::unique_ptr<cNameFinder> finder;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
        }
        const char *const names[] = {"ZK Box Identification",
                                     "Date Time Manager",
                                     "VodAzuv Zorvane Status",
                                     "DSP Diagnostic Manager",
                                     "VodAzuv PSU Status",
                                     "RirizOdu Scene Manager",
                                     "Stagebox Strond Status Manager",
                                     "Stagebox PortB Strond Status Manager, 3",
                                     "MIDI Manager",
                                     "MIDI MMC Mediator",
                                     "RirizOdu Word Clock BNC controller",
                                     "Scene Custom MIDI",
                                     "Custom Controller Config Manager",
                                     // The audio core's objects, first to last.
                                     "Channel Mapper",
                                     "Input Mixer",
                                     "Input to Matrix Proxy",
                                     "FX Return Mixer",
                                     "Mix Mixer",
                                     "Main PAFL Gains",
                                     "DCA Levels and Mutes",
                                     "MCA Delta Manager",
                                     "Monitor Mixer",
                                     "Monitor Manager",
                                     "FX Send Mixer",
                                     "FX Manager 01",
                                     "FX Manager 16",
                                     "FX Global Tap Tempo",
                                     "Dynamics Manager",
                                     "Dynamics Unit 01",
                                     "Dynamics Unit 64",
                                     "Source Select Controller 20",
                                     "Compressor, Input Channel 128",
                                     "Compressor, Mono Group Channel 01 ",
                                     "Compressor, Main Channel 01 Left",
                                     "Send Source Select, Unused 64 ",
                                     "Parametric EQ, Mix Channel 21 - Intermediate",
                                     "RirizOdu Port B Strond Analogue Input, Slot 2 Number 128",
                                     "Role Manager",
                                     "FDSP Diagnostic Manager",
                                     "Channel Selector Manager",
                                     "Control Surface Channel Selector 01"};
        for (const char *name : names)
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;

        constexpr const char *CORE_LISTENER = "Program Test Audio Core Listener";
        std::unique_ptr<cListener> core;
        {
            cSyscallPollLocker lock;
            core = std::make_unique<cListener>(CORE_LISTENER, 1);
            RequestParameterLink(std::string("127.0.0.1/") + IdentificationProtocol::RACK_IDENTIFICATION_NAME,
                                 IdentificationProtocol::P_RACK_AUDIO_CORE_CREATED, CORE_LISTENER, PARAMETER_BASE,
                                 true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !core->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the audio core flag never arrived";
        EXPECT_EQ(core->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{1});

        // A peer asking for a channel selector gets a free one, and the rack
        // has made it. Which one depends on whether the local surface asked
        // first, so only the range is fixed.
        constexpr const char *SELECTOR_LISTENER = "Program Test Selector Request";
        std::unique_ptr<cListener> selectorRequest;
        {
            cSyscallPollLocker lock;
            selectorRequest = std::make_unique<cListener>(SELECTOR_LISTENER, 1);
            RequestParameterLink("127.0.0.1/Channel Selector Manager", PARAMETER_BASE, SELECTOR_LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !selectorRequest->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the channel selector manager never answered";
        const std::vector<UBYTE> granted = selectorRequest->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_LT(granted[0], 8);
        char grantedName[64];
        std::snprintf(grantedName, sizeof grantedName, "127.0.0.1/Control Surface Channel Selector %02d",
                      granted[0] + 1);
        EXPECT_NE(finder->Find(grantedName), INVALID_HANDLE) << grantedName;

        // The patch bay, the input mixer and the mix mixer answer a new
        // listener with what they hold: the 384-byte source-A table, input
        // 1's fader and the master fader of mix 0 (off by default).
        constexpr const char *PATCH_LISTENER = "Program Test Patch Listener";
        std::unique_ptr<cListener> patch;
        {
            cSyscallPollLocker lock;
            patch = std::make_unique<cListener>(PATCH_LISTENER, 3);
            RequestParameterLink("127.0.0.1/Channel Mapper", 0x1000, PATCH_LISTENER, PARAMETER_BASE, true, false);
            RequestParameterLink("127.0.0.1/Input Mixer", 0x3000, PATCH_LISTENER, PARAMETER_BASE + 1, true, false);
            RequestParameterLink("127.0.0.1/Mix Mixer", 0x2000, PATCH_LISTENER, PARAMETER_BASE + 2, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !patch->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !patch->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
                   !patch->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
        })) << "the patch bay, the input mixer or the mix mixer never answered";
        EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE).front().mPayload.size(), 384u);
        EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload.size(), 2u);
        EXPECT_EQ(patch->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload, (std::vector<UBYTE>{0, 0}));

        // DCA 25 (0-based) of a fresh rack is held at 0 dB, and FX send 1's
        // master starts off.
        constexpr const char *DCA_LISTENER = "Program Test DCA Listener";
        std::unique_ptr<cListener> dca;
        {
            cSyscallPollLocker lock;
            dca = std::make_unique<cListener>(DCA_LISTENER, 2);
            RequestParameterLink("127.0.0.1/DCA Levels and Mutes", 0x1000 + 25, DCA_LISTENER, PARAMETER_BASE, true,
                                 false);
            RequestParameterLink("127.0.0.1/FX Send Mixer", 0x1000, DCA_LISTENER, PARAMETER_BASE + 1, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !dca->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !dca->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
        })) << "the DCA object or the FX send mixer never answered";
        EXPECT_EQ(dca->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
        EXPECT_EQ(dca->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0, 0}));

        // The channel units hold real settings: input 1's trim starts at
        // 0 dB, the delay settings at 20 degrees, and input 1's delay
        // intermediate relays its unit's delay of 0 samples.
        for (const char *name : {"Digital Attenuator Input Channel 01", "Talkback Digital Attenuator",
                                 "External Talk To PAFL Digital Attenuator 08", "Delay, Input Channel 01",
                                 "Delay, Input Channel 01 - Intermediate", "Mix Delay, Main Channel 01 Left",
                                 "Delay Settings", "Global Gain Tracking Manager", "Compressor, Input Channel 01",
                                 "Compressor, Input Channel 01 - Intermediate",
                                 "Compressor, Mix Channel 01 - Intermediate", "Gate, Input Channel 01",
                                 "Gate, Input Channel 01 - Intermediate", "Gate, Input Channel 128",
                                 "Insert 1, Input Channel 01", "Insert 2, Input Channel 01",
                                 "Insert 1, Input Channel 01 - Intermediate", "Insert, Mix Channel 01 - Intermediate",
                                 "Processing Ordering Select, Input Channel 01", "Signal Generator Manager"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        constexpr const char *UNIT_LISTENER = "Program Test Unit Listener";
        std::unique_ptr<cListener> units;
        {
            cSyscallPollLocker lock;
            units = std::make_unique<cListener>(UNIT_LISTENER, 3);
            RequestParameterLink("127.0.0.1/Digital Attenuator Input Channel 01", 0x1000, UNIT_LISTENER,
                                 PARAMETER_BASE, true, false);
            RequestParameterLink("127.0.0.1/Delay Settings", 0x1006, UNIT_LISTENER, PARAMETER_BASE + 1, true, false);
            RequestParameterLink("127.0.0.1/Delay, Input Channel 01 - Intermediate", 0x1000, UNIT_LISTENER,
                                 PARAMETER_BASE + 2, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !units->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !units->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
                   !units->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
        })) << "an attenuator, the delay settings or a delay intermediate never answered";
        EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
        EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0x94, 0x00}));
        EXPECT_EQ(units->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload, (std::vector<UBYTE>{0x00, 0x00}));

        // Method 11 to a compressor answers its status: version 6, 119 bytes,
        // a manual peak compressor on a fresh store.
        const UWORD compressor = finder->Find("127.0.0.1/Compressor, Input Channel 01");
        ASSERT_NE(compressor, INVALID_HANDLE);
        auto askForStatus = [&](UWORD object, const cListener &replyTo) {
            cSyscallPollLocker lock;
            cJTNetMessage message(0);
            message.mConnectionId = finder->GetConnectionId();
            message.mDestination = object;
            message.mSource = replyTo.GetHandle();
            message.mMethod = M_ALL_GET_CURRENT_STORE;
            message.SetLength(0);
            SyscallSendMessage(message);
        };
        askForStatus(compressor, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the compressor's status never arrived";
        const std::vector<UBYTE> compressorStatus = units->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(compressorStatus.size(), 119u);
        EXPECT_EQ(compressorStatus[0], 6);
        EXPECT_EQ(compressorStatus[1], 0);

        // A gate's status: version 3, 19 bytes, a gate at -36 dB.
        const UWORD gate = finder->Find("127.0.0.1/Gate, Input Channel 01");
        ASSERT_NE(gate, INVALID_HANDLE);
        units->Clear();
        askForStatus(gate, *units);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the gate's status never arrived";
        const std::vector<UBYTE> gateStatus = units->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(gateStatus.size(), 19u);
        EXPECT_EQ(gateStatus[0], 3);
        EXPECT_EQ(gateStatus[1], 0);
        EXPECT_EQ(gateStatus[2], 0xDC);

        // The side-chain and send source selects: a gate keyed by its own
        // channel (status {1, input, 0}) and a mix sending post delay
        // (status {2, 7, 0}).
        for (const char *name : {"Gate side chain source, Input Channel 01",
                                 "Compressor side chain source, Input Channel 128",
                                 "Compressor side chain source, Mono Group Channel 01 ",
                                 "SC Select Gate, Input Channel 01 - Intermediate",
                                 "SC Select Compressor, Input Channel 01 - Intermediate",
                                 "SC Select Compressor, Mix Channel 01 - Intermediate",
                                 "Send Source Select, Mono Group 01 "})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        for (const auto &expected : std::vector<std::pair<const char *, std::vector<UBYTE>>>{
                 {"Gate side chain source, Input Channel 01", {1, 1, 0}},
                 {"Send Source Select, Mono Group 01 ", {2, 7, 0}}})
        {
            const UWORD select = finder->Find(std::string("127.0.0.1/") + expected.first);
            ASSERT_NE(select, INVALID_HANDLE) << expected.first;
            units->Clear();
            askForStatus(select, *units);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                << expected.first << ": the status never arrived";
            EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, expected.second) << expected.first;
        }

        // The input stage: preamp options, and a stereo image at full width,
        // mode 0 (status {1, 0, 100, 0}).
        // The surface's objects come with its second stage, which may still
        // be running.
        for (const char *name : {"PreAmp Option Manager", "Stereo Image Input Channel 01",
                                 "Stereo Image Input Channel 128", "PreAmp Option Discovery"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        {
            const UWORD image = finder->Find("127.0.0.1/Stereo Image Input Channel 01");
            ASSERT_NE(image, INVALID_HANDLE);
            units->Clear();
            askForStatus(image, *units);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                << "the stereo image's status never arrived";
            EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, (std::vector<UBYTE>{1, 0, 100, 0}));
        }
        // The valve preamp model of every input, off in a fresh store
        // (status version 2, 18 bytes), its relay, and the surface's mirror
        // of the patch bay with its unity preamp.
        for (const char *name : {"Preamp Model Input Channel 01 - Intermediate", "Channel Mapper Discovery",
                                 "Surace Zero dB Input"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        {
            const UWORD preamp = finder->Find("127.0.0.1/Preamp Model Input Channel 01");
            ASSERT_NE(preamp, INVALID_HANDLE);
            units->Clear();
            askForStatus(preamp, *units);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                << "the preamp model's status never arrived";
            EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload,
                      (std::vector<UBYTE>{2, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x80, 0, 0x7A, 0, 0x80, 0, 0, 0}));
        }
        // The output polarity: every output upright in a fresh store, its
        // status version 2 of 481 bytes.
        {
            const UWORD polarity = finder->Find("127.0.0.1/Output Socket Polarity");
            ASSERT_NE(polarity, INVALID_HANDLE);
            units->Clear();
            askForStatus(polarity, *units);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !units->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                << "the output polarity's status never arrived";
            std::vector<UBYTE> upright(481, 0);
            upright[0] = 2;
            EXPECT_EQ(units->ReceivedWithMethod(M_REPLY_OK).front().mPayload, upright);
        }

        // Method 11 to the patch bay answers its whole state: version 5,
        // 10,332 bytes.
        const UWORD mapper = finder->Find("127.0.0.1/Channel Mapper");
        ASSERT_NE(mapper, INVALID_HANDLE);
        askForStatus(mapper, *patch);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !patch->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the patch bay's status never arrived";
        const std::vector<UBYTE> mapperStatus = patch->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
        ASSERT_EQ(mapperStatus.size(), 10332u);
        EXPECT_EQ(mapperStatus[0], 5);

        // The channel chains and channel ganging: every chain's units are
        // there, and "Channel Ganging" answers its 481-byte status (version
        // 1) and a new listener of gang 16 with a fresh 30-byte record.
        {
            for (const char *name :
                 {"Channel Ganging", "Highpass Filter Input Channel 01", "Lowpass Filter Input Channel 128",
                  "SCF Gate, Input Channel 64", "Parametric EQ, Input Channel 128", "Delay, Input Channel 128",
                  "Stereo Image Input Channel 01", "Preamp Model Input Channel 128",
                  "Gate side chain source, Input Channel 01", "Compressor side chain source, Input Channel 128",
                  "Parametric EQ, Mono Group Channel 01 ", "Graphic EQ, Main Channel 01 Right",
                  "Compressor side chain source, Main Channel 01 Left", "Insert, Main Channel 01 Right",
                  "Mix Delay, Main Channel 01 Right", "Digital Attenuator, Main Channel 01 Left"})
                EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
            constexpr const char *GANG_LISTENER = "Program Test Gang Listener";
            std::unique_ptr<cListener> gangs;
            {
                cSyscallPollLocker lock;
                gangs = std::make_unique<cListener>(GANG_LISTENER, 1);
                RequestParameterLink("127.0.0.1/Channel Ganging", 0x100F, GANG_LISTENER, PARAMETER_BASE, true,
                                     false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !gangs->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                << "channel ganging never answered a new listener";
            const std::vector<UBYTE> fresh = gangs->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
            ASSERT_EQ(fresh.size(), 30u);
            EXPECT_EQ(fresh[0], 0);
            EXPECT_EQ(fresh[16], 0xFF);
            EXPECT_EQ(fresh[17 + 9], 1);
            const UWORD ganging = finder->Find("127.0.0.1/Channel Ganging");
            ASSERT_NE(ganging, INVALID_HANDLE);
            askForStatus(ganging, *gangs);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !gangs->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                << "the channel ganging status never arrived";
            const std::vector<UBYTE> gangStatus = gangs->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
            ASSERT_EQ(gangStatus.size(), 481u);
            EXPECT_EQ(gangStatus[0], 1);
        }
        // Every input channel's direct output, their shared settings and the
        // embedded scene recall are there. A new mixer configuration (method
        // 264 to the identification) rebuilds the running rack's mix side:
        // two mono matrices appear with their units.
        for (const char *name : {"Direct Output, Input Channel 01", "Direct Output, Input Channel 128",
                                 "Global Direct Outputs", "Embedded Scene Recall"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        const std::string matrix = "127.0.0.1/Compressor, Mono Matrix Channel 02 ";
        EXPECT_EQ(finder->Find(matrix), INVALID_HANDLE);
        const UWORD identification = finder->Find("127.0.0.1/ZK Box Identification");
        ASSERT_NE(identification, INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
            configuration.mNumberOfMonoMatrices = 2;
            const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
            cJTNetMessage message(length);
            message.SetLength(UWORD(length));
            const UWORD flag = configuration.PackJTNetMessage(message, 0);
            message.SetDataBufferUBYTE(1, flag);
            message.mConnectionId = finder->GetConnectionId();
            message.mDestination = identification;
            message.mSource = patch->GetHandle();
            message.mMethod = 264;
            SyscallSendMessage(message);
        }
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder->Find(matrix) != INVALID_HANDLE; }))
            << "the rack never made the new mono matrices";
        EXPECT_NE(finder->Find("127.0.0.1/Compressor, Mono Group Channel 01 "), INVALID_HANDLE);

        // Dynamics unit 64 holds its defaults: compressor band 0's ratio
        // code and the 140-byte status of version 1.
        {
            constexpr const char *DYNAMICS_LISTENER = "Program Test Dynamics Listener";
            std::unique_ptr<cListener> dynamics;
            {
                cSyscallPollLocker lock;
                dynamics = std::make_unique<cListener>(DYNAMICS_LISTENER, 2);
                RequestParameterLink("127.0.0.1/Dynamics Unit 64", 0x1006 + 13, DYNAMICS_LISTENER, PARAMETER_BASE,
                                     true, false);
                RequestParameterLink("127.0.0.1/Dynamics Unit 64", 0x1000, DYNAMICS_LISTENER, PARAMETER_BASE + 1,
                                     true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !dynamics->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                       !dynamics->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
            })) << "the dynamics unit never answered";
            EXPECT_EQ(dynamics->ReceivedWithMethod(PARAMETER_BASE).front().mPayload,
                      (std::vector<UBYTE>{0x81, 0xA0}));
            const std::vector<UBYTE> status = dynamics->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload;
            ASSERT_EQ(status.size(), 140u);
            EXPECT_EQ(status[0], 1);
            cSyscallPollLocker lock;
            dynamics.reset();
        }
        // Names and colours per strip type, the source selectors and the
        // virtual sound check relays; a fresh store names input 1 "1" in
        // green.
        for (const char *name :
             {"Input Channel Name Colour Manager", "Mono Group Channel Name Colour Manager",
              "Stereo Group Channel Name Colour Manager", "Mono Aux Channel Name Colour Manager",
              "Stereo Aux Channel Name Colour Manager", "Mono FX Send Channel Name Colour Manager",
              "Stereo FX Send Channel Name Colour Manager", "Main Channel Name Colour Manager",
              "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager",
              "FX Return Channel Name Colour Manager", "DCA Channel Name Colour Manager",
              "Monitor Channel Name Colour Manager", "MIDI Strip Name Colour Manager", "Source Select Controller 01",
              "Source Select Controller 20", "Virtual Sound Check Input Channel 01 - Intermediate"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        constexpr const char *NAME_LISTENER = "Program Test Name Listener";
        std::unique_ptr<cListener> nameListener;
        {
            cSyscallPollLocker lock;
            nameListener = std::make_unique<cListener>(NAME_LISTENER, 3);
            RequestParameterLink("127.0.0.1/Input Channel Name Colour Manager", 0x1000, NAME_LISTENER,
                                 PARAMETER_BASE, true, false);
            RequestParameterLink("127.0.0.1/Input Channel Name Colour Manager", 0x1080, NAME_LISTENER,
                                 PARAMETER_BASE + 1, true, false);
            RequestParameterLink("127.0.0.1/Monitor Channel Name Colour Manager", 0x1001, NAME_LISTENER,
                                 PARAMETER_BASE + 2, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !nameListener->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !nameListener->ReceivedWithMethod(PARAMETER_BASE + 1).empty() &&
                   !nameListener->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
        })) << "a name and colour manager never answered";
        EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload,
                  (std::vector<UBYTE>{'1', 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, std::vector<UBYTE>{2});
        EXPECT_EQ(nameListener->ReceivedWithMethod(PARAMETER_BASE + 2).front().mPayload,
                  (std::vector<UBYTE>{'I', 'E', 'M', 0, 0, 0, 0, 0, 0}));
        {
            cSyscallPollLocker lock;
            nameListener.reset();
        }
        // The monitor side answers too: the wedge at 0 dB, nothing listened.
        constexpr const char *MONITOR_LISTENER = "Program Test Monitor Listener";
        std::unique_ptr<cListener> monitor;
        {
            cSyscallPollLocker lock;
            monitor = std::make_unique<cListener>(MONITOR_LISTENER, 2);
            RequestParameterLink("127.0.0.1/Monitor Mixer", 0x1000, MONITOR_LISTENER, PARAMETER_BASE, true, false);
            RequestParameterLink("127.0.0.1/Monitor Manager", 0x1000, MONITOR_LISTENER, PARAMETER_BASE + 1, true,
                                 false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !monitor->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                   !monitor->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
        })) << "the monitor mixer or the monitor manager never answered";
        EXPECT_EQ(monitor->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0x80, 0x00}));
        EXPECT_EQ(monitor->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, std::vector<UBYTE>{0});
        // The rack's custom I/O names: a 96-byte status of version 1 and
        // I/O port 1's empty 19-byte name to a new listener.
        {
            constexpr const char *CUSTOM_NAME_LISTENER = "Program Test Custom Name Listener";
            const UWORD names = finder->Find("127.0.0.1/RirizOdu IO Custom Name Manager");
            ASSERT_NE(names, INVALID_HANDLE);
            std::unique_ptr<cListener> customNames;
            {
                cSyscallPollLocker lock;
                customNames = std::make_unique<cListener>(CUSTOM_NAME_LISTENER, 1);
                RequestParameterLink("127.0.0.1/RirizOdu IO Custom Name Manager", 0x1000, CUSTOM_NAME_LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            askForStatus(names, *customNames);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !customNames->ReceivedWithMethod(M_REPLY_OK).empty() &&
                       !customNames->ReceivedWithMethod(PARAMETER_BASE).empty();
            })) << "the custom I/O name manager never answered";
            const std::vector<UBYTE> status = customNames->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
            ASSERT_EQ(status.size(), 96u);
            EXPECT_EQ(status[0], 1);
            EXPECT_EQ(customNames->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>(19, 0));
            cSyscallPollLocker lock;
            customNames.reset();
        }
        // The global scene safes answer a status request with nine messages,
        // and the role manager with its 66-byte profiles; the five role
        // safe managers exist.
        {
            for (const char *name : {"Scene safe manager", "Role Scene Safe Manager 1", "Role Scene Safe Manager 5"})
                EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
            constexpr const char *SAFES_LISTENER = "Program Test Safes Listener";
            std::unique_ptr<cListener> safes;
            {
                cSyscallPollLocker lock;
                safes = std::make_unique<cListener>(SAFES_LISTENER, 1);
            }
            askForStatus(finder->Find("127.0.0.1/Scene safe manager"), *safes);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return safes->ReceivedWithMethod(M_REPLY_OK).size() >= 9; }))
                << "the scene safe manager's status never arrived";
            const auto replies = safes->ReceivedWithMethod(M_REPLY_OK);
            EXPECT_EQ(replies.front().mPayload, std::vector<UBYTE>{1});
            EXPECT_EQ(replies[1].mPayload.size(), 63616u);
            EXPECT_EQ(replies[8].mPayload.size(), 11u);
            askForStatus(finder->Find("127.0.0.1/Role Manager"), *safes);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return safes->ReceivedWithMethod(M_REPLY_OK).size() >= 10; }))
                << "the role manager's status never arrived";
            EXPECT_EQ(safes->ReceivedWithMethod(M_REPLY_OK)[9].mPayload.size(), 66u);
            cSyscallPollLocker lock;
            safes.reset();
        }
        {
            cSyscallPollLocker lock;
            monitor.reset();
            units.reset();
            dca.reset();
            patch.reset();
            core.reset();
            selectorRequest.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

// The rack's hardware objects answer a peer through the running program:
// a DSP memory block read is answered from the DSP's last data words, and a
// new date and time is followed by the change notice to a linked listener.
TEST_F(KalixVantorProgram, APeerReadsADSPBlockAndSetsTheRacksDateAndTime)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(port);
        constexpr const char *LISTENER = "Program Test Hardware Listener";
        std::unique_ptr<cNameFinder> finder;
        std::unique_ptr<cListener> listener;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            listener = std::make_unique<cListener>(LISTENER, 1);
        }
        for (const char *name : {"Surface PSU Status", "FDSP Diagnostic Manager"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        const UWORD dsp = finder->Find("127.0.0.1/DSP Diagnostic Manager");
        ASSERT_NE(dsp, INVALID_HANDLE);
        const auto send = [&](UWORD handle, UWORD method, const std::vector<UBYTE> &payload) {
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.mConnectionId = finder->GetConnectionId();
            message.mDestination = handle;
            message.mSource = listener->GetHandle();
            message.mMethod = method;
            message.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                message.SetDataBufferUBYTE(payload[i], int(i));
            SyscallSendMessage(message);
        };
        send(dsp, 256, {2, 1, 0x00, 0x10, 0x00, 0x03});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the DSP block read was never answered";
        std::vector<UBYTE> expected = {0x00, 0x10, 0x00, 0x03};
        expected.resize(16, 0);
        EXPECT_EQ(listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload, expected);

        const UWORD clock = finder->Find("127.0.0.1/Date Time Manager");
        ASSERT_NE(clock, INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/Date Time Manager", PARAMETER_BASE, LISTENER, PARAMETER_BASE, false,
                                 false);
        }
        // The link is in place once the clock's own change notice reaches us.
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            send(clock, PARAMETER_BASE, {});
            return cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }, 200);
        })) << "the date and time notice never arrived";
        listener->Take();
        const ULONG seconds = 1694498816;
        send(clock, 256, {UBYTE(seconds >> 24), UBYTE(seconds >> 16), UBYTE(seconds >> 8), UBYTE(seconds)});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "no notice after the new date and time";
        EXPECT_TRUE(listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload.empty());
        {
            cSyscallPollLocker lock;
            listener.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

// The simulated surface answers the surface discovery: the offline program
// reaches the connected state, which a peer hears from "Surface
// Identification" itself, and the surface's objects of both stages are
// there by name. The surface keeps its store and its rack files under the
// home.
TEST_F(KalixVantorProgram, TheSimulatedSurfaceAnswersDiscoveryAndThePeerFindsItsObjects)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(port);
        std::unique_ptr<cNameFinder> finder;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
        }
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        const char *const names[] = {"Surface Identification",
                                     "Surface Strond Status Manager",
                                     "Surface PortB Strond Status Manager, 1",
                                     "Surface Stagebox Strond Status Manager",
                                     "Surface Port B Plus Socket Type, 05",
                                     "Surface Option Card Discovery",
                                     "Surface Strond NetObject",
                                     "Surface Port B Plus Strond Option Card, 2",
                                     "Surface Scene Manager",
                                     "Surface Scene Safe Manager",
                                     "Surface Role Scene Safe Manager 5",
                                     "Surface MIDI Manager",
                                     "Home Key Manager",
                                     "External Screen Settings",
                                     "Surface Role Manager",
                                     "Surface IO Custom Name Manager",
                                     "Surface User Identification",
                                     "Bank Switcher Manager",
                                     "Surace Zero dB Input",
                                     "Control Surface Channel Selector Lite",
                                     "MCA Activation Manager",
                                     "Surface Scene Select",
                                     "Scene Manager Intermediate",
                                     "RirizOdu Scene Manager Intermediate Data",
                                     "Surface Scene Manager Intermediate Data",
                                     "Fader Calibration Manager",
                                     "Diagnostic Mode Manager",
                                     "Surface Channel Colours",
                                     "Surface Strip, Input Channel 128",
                                     "Surface Strip, FX Return Channel 16",
                                     "Surface Strip, Mix Channel Mono Aux 10",
                                     "Surface Strip, Mix Channel Main 01",
                                     "Surface Strip, DCA Group 24",
                                     "Surface Strip, MIDI 32",
                                     "Surface Strip, Unused Channel",
                                     "Control Surface Talk Switch",
                                     "Preferences Manager",
                                     "South Processing Config Manager",
                                     "Surface IP Ctlr Manager Holder",
                                     "Copy Paste Reset Manager",
                                     "Copy Paste Reset Switch Interpreter",
                                     "Mix Assignments Copy Paste Reset Manager",
                                     "Channel Left Bank Switcher"};
        for (const char *name : names)
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The connected surface's show file manager, its restorers and the
        // show-recall activation manager it asks before a recall.
        for (const char *name :
             {"Show File Manager", "Show Recall Activation Manager", "Audio Clock Source Archiver Restorer",
              " External Device Manager Archiver Restorer", "Bank Switcher Manager Archiver Restorer"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The scene safes restorers of shows and the scene import manager.
        for (const char *name : {"Scene Import Manager", "RirizOdu Scene Safe Archiver Restorer",
                                 "RirizOdu Role Scene Safe Archiver Restorer 5", "Surface Scene Safe Archiver Restorer",
                                 "Surface Role Scene Safe Archiver Restorer 1"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // Its mirrors of settings that linked objects hold.
        for (const char *name :
             {"AMM PAFL Source Point Archiver Restorer", "East Page Archiver Restorer", "MCA Settings Archiver Restorer",
              "PreAmp Option Archiver Restorer", "Processing Ordering Archiver Restorer",
              "Virtual Sound Check Archiver Restorer Name", "Gain Tracking Archiver Restorer",
              "PAFL Settings Archiver Restorer", "Talkback Archiver Restorer", "Follow Pan Settings Archiver Restorer"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The last restorers of a show: metering repeater, signal generator,
        // roles, SIP safes and IP controllers.
        for (const char *name :
             {"Metering Repeater Archive Restorer", "Signal Generator Archiver Restorer",
              "Role Manager Archiver Restorer", "Input SIP Archiver Restorer", "Mix SIP Archiver Restorer",
              "FX Return SIP Archiver Restorer", "Surface IP Controller Archiver Restorer",
              "RirizOdu IP Controller Archiver Restorer"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        // The DCA strips, the wedge and IEM strips and the quick names of
        // the surface.
        for (const char *name : {"Surface Strip, DCA Group 01", "Surface Strip, DCA Group 24",
                                 "Surface Strip, Mix Channel Mono Wedge 01", "Surface Strip, Mix Channel Stereo IEM 01",
                                 "Quick Name Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The bank switcher manager and the three banks answer their
        // statuses over the link: the manager's 37 bytes of version 5, each
        // bank its default layout of 2 + 12 bytes per strip (V4200: 12
        // strips left, none in the middle, 8 right).
        {
            constexpr const char *BANK_STATUS_LISTENER = "Program Test Bank Status Listener";
            std::unique_ptr<cListener> banks;
            {
                cSyscallPollLocker lock;
                banks = std::make_unique<cListener>(BANK_STATUS_LISTENER, 1);
            }
            const std::pair<const char *, size_t> statuses[] = {{"Bank Switcher Manager", 37u},
                                                                {"Channel Left Bank Switcher", 2u + 12u * 12u},
                                                                {"Channel Middle Bank Switcher", 2u},
                                                                {"Channel Right Bank Switcher", 2u + 12u * 8u},
                                                                {"Surface Scene Safe Manager", 577u}};
            for (const auto &status : statuses)
            {
                const UWORD object = finder->Find(std::string("127.0.0.1/") + status.first);
                ASSERT_NE(object, INVALID_HANDLE) << status.first;
                banks->Clear();
                finder->AskForCurrentStore(object, *banks);
                ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !banks->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                    << status.first << ": no status";
                const std::vector<UBYTE> payload = banks->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
                EXPECT_EQ(payload.size(), status.second) << status.first;
                if (!payload.empty())
                {
                    EXPECT_EQ(payload[0], status.second == 37u ? 5 : 1) << status.first;
                }
            }
            cSyscallPollLocker lock;
            banks.reset();
        }
        // The surface's custom I/O names: PX 5/6's empty 19-byte name to a
        // new listener.
        {
            constexpr const char *SURFACE_NAME_LISTENER = "Program Test Surface Custom Name Listener";
            std::unique_ptr<cListener> customNames;
            {
                cSyscallPollLocker lock;
                customNames = std::make_unique<cListener>(SURFACE_NAME_LISTENER, 1);
                RequestParameterLink("127.0.0.1/Surface IO Custom Name Manager", 0x1002, SURFACE_NAME_LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            ASSERT_TRUE(
                cPeerUnit::WaitUntil([&] { return !customNames->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                << "the surface's custom I/O name manager never answered";
            EXPECT_EQ(customNames->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>(19, 0));
            cSyscallPollLocker lock;
            customNames.reset();
        }
        // The surface's rotaries, brightness, talkback, mode switches, home key,
        // soft pages and processing visibility, each found by name; the
        // talkback setting answers a new listener with its latching flag.
        {
            for (const char *name :
                 {"Control Surface Channel Rotary 05 - Child 01", "Control Surface Preamp Gain Rotary",
                  "Control Surface Settings TFT Rotary", "LED Brightness", "Talkback Settings",
                  "Surface Switch Manager", "Home Key Manager", "Soft Rotaries Control Manager",
                  "Surface Processing Visibilty Actuator"})
                EXPECT_TRUE(cPeerUnit::WaitUntil(
                    [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                    << name;
            constexpr const char *TALKBACK_LISTENER = "Program Test Talkback Listener";
            std::unique_ptr<cListener> talkback;
            {
                cSyscallPollLocker lock;
                talkback = std::make_unique<cListener>(TALKBACK_LISTENER, 1);
                RequestParameterLink("127.0.0.1/Talkback Settings", PARAMETER_BASE, TALKBACK_LISTENER, PARAMETER_BASE,
                                     true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !talkback->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                << "the talkback settings never answered";
            EXPECT_EQ(talkback->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{1});
            cSyscallPollLocker lock;
            talkback.reset();
        }
        // Once the user interface exists, the editor's surface view has its drivers.
        for (const char *name : {"Editor Qml Control Surface Rotary Function Index Switch",
                                 "Editor Qml Control Surface Soft Key 26 Switch",
                                 "Editor Qml Control Surface Motor Fader 1"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The UI manager holder's managers and clients, made once the units answered.
        for (const char *name :
             {"Touch ScreenDate Time NTP Client", "UI Name Colour Manager", "UI User Profile Manager",
              "UI Role Manager", "UI IO Custom Name Manager", "Preferences Manager Client",
              "UI Ganging Manager Gang 0", "UI Ganging Manager Gang 15", "Source Selector Client 1",
              "Source Selector Client 20"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The touch-screen dialog's screen-state object, screen-select switch
        // manager, external screen settings and scene custom MIDI objects.
        for (const char *name : {"Settings Screen State NetObject", "TFT Switch Rotary Manager Name",
                                 "Un UI External Screen", "Un UI Scene Custom MIDI"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The dialog's talkback and PAFL target objects, its help, home and
        // surface lock switches.
        for (const char *name : {"TalkbackAssignNetObject", "Un PAFL Form TargetPAFLMixChannelControl",
                                 "Touchscreen Help Switch", "TouchScreen Home Switch",
                                 "Un System Info Surface Lock Name"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The dialog's soft rotary relay, the Libraries switch relay, and the
        // holder's custom rotary and RTA control mirrors.
        for (const char *name : {"TFT Settings Soft Rotary Manager Name", "Library Form Intermediate",
                                 "UI Custom Rotary Manager", "UI RTA Control Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The processing screen's end of the PEQ/compressor order, the input
        // delay page's tiles and the PAFL page's mix chooser.
        for (const char *name : {"Processing Ordering NetObject", "Input Channel 1 Delay TextField",
                                 "Input Channel 128 Delay Bypass Switch",
                                 "Un TargetPAFLMixSelectPopup Channel Select Driver"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The processing screen's channel PEQ page: its graph objects, band and
        // shelf drivers, the output meter, and the RTA tab's drivers under the
        // screen's prefix.
        for (const char *name :
             {"Channel PEQ Graph Widget", "Channel HPF Graph Widget", "Channel LPF Graph Widget",
              "Channel PEQ LF Freq TFT Edit Box", "Channel PEQ HM Width TFT Edit Box", "Channel PEQ HF Gain TFT Edit Box",
              "Channel PEQ LM Band Bypass Switch", "Channel PEQ In Out Switch", "Channel PEQ Low Shelf Switch",
              "Channel PEQ High Shelf Visibility Manager", "Channel PEQ Out MeterL-M Ch",
              "Un ChannelPEQ Form RTA Opacity", "Un ChannelPEQ Form RTA Control RMS Decay 1",
              "Un Channel PEQ Form RTA Type Switch", "Un ChannelInput Full Range Switch"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The dialog's notification popups, the mix toolbar's spill switch and
        // the quick name client.
        for (const char *name : {"Un Notification Popup Manager", "North East Spill Active", "Quick Name Manager Client"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The selection listeners, made last with the channel model.
        for (const char *name : {"UI Channel Select Listener", "UI Channel Mapper Listener"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The busy status and show recall clients and the soft key mirror.
        for (const char *name : {"TouchScreen Busy Status Client", "TouchScreen Show Recall Active Client",
                                 "UI Surface Soft Control Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The bank mirror and the overview's DCA members (every DCA's two
        // seconds after start).
        for (const char *name : {"UI Bank Switcher Manager", "MultiChannel DCA Member 0 0",
                                 "MultiChannel DCA Member 23 0"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The copy/paste/reset status and the listen manager, with the surface
        // and rack objects they link to.
        for (const char *name : {"UI Copy Paste Reset Status", "TouchScreen Listen Manager", "Copy Paste Reset Manager",
                                 "Copy Paste Reset Switch Interpreter", "Monitor Manager", "Surface Switch Manager",
                                 "Control Surface Channel Selector Lite", "Bank Switcher Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // Copy and paste find a channel's preamp through the surface's
        // patch-bay mirror: with input 1 patched to surface socket 2 and
        // input 3 to surface socket 3, input 1's preamp, set to 40 dB, copied
        // and pasted onto input 3 sets surface preamp 3 (its own set-status
        // method). The patch is put back afterwards.
        {
            constexpr const char *CPR_LISTENER = "Program Test Copy Paste Listener";
            std::unique_ptr<cListener> cpr;
            {
                cSyscallPollLocker lock;
                cpr = std::make_unique<cListener>(CPR_LISTENER, 3);
                RequestParameterLink("127.0.0.1/Channel Mapper", 0x1000, CPR_LISTENER, PARAMETER_BASE, true, false);
                // The mirror passes the rack's tables on; its far-end
                // parameter answers at once, after the table's link is made.
                RequestParameterLink("127.0.0.1/Channel Mapper Discovery", 0x1000, CPR_LISTENER, PARAMETER_BASE + 1,
                                     false, false);
                RequestParameterLink("127.0.0.1/Channel Mapper Discovery", 0x10A1, CPR_LISTENER, PARAMETER_BASE + 2,
                                     true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !cpr->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                       !cpr->ReceivedWithMethod(PARAMETER_BASE + 2).empty();
            })) << "the patch bay or its mirror never answered";
            const std::vector<UBYTE> originalPatch = cpr->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
            ASSERT_EQ(originalPatch.size(), 384u);
            const UWORD patchBay = finder->Find("127.0.0.1/Channel Mapper");
            const UWORD manager = finder->Find("127.0.0.1/Copy Paste Reset Manager");
            const UWORD sourcePreamp = finder->Find("127.0.0.1/Surface Analogue Input, Number 02");
            const UWORD targetPreamp = finder->Find("127.0.0.1/Surface Analogue Input, Number 03");
            ASSERT_NE(patchBay, INVALID_HANDLE);
            ASSERT_NE(manager, INVALID_HANDLE);
            ASSERT_NE(sourcePreamp, INVALID_HANDLE);
            ASSERT_NE(targetPreamp, INVALID_HANDLE);
            const auto sendTo = [&](UWORD handle, UWORD method, const std::vector<UBYTE> &payload) {
                cSyscallPollLocker lock;
                cJTNetMessage message(UWORD(payload.size()));
                message.mConnectionId = finder->GetConnectionId();
                message.mDestination = handle;
                message.mSource = cpr->GetHandle();
                message.mMethod = method;
                message.SetLength(UWORD(payload.size()));
                for (size_t i = 0; i < payload.size(); ++i)
                    message.SetDataBufferUBYTE(payload[i], int(i));
                SyscallSendMessage(message);
            };
            const auto preampStatus = [&](UWORD preamp) {
                cpr->Clear();
                finder->AskForCurrentStore(preamp, *cpr);
                return cPeerUnit::WaitUntil([&] { return !cpr->ReceivedWithMethod(M_REPLY_OK).empty(); })
                           ? cpr->ReceivedWithMethod(M_REPLY_OK).front().mPayload
                           : std::vector<UBYTE>{};
            };
            std::vector<UBYTE> patch = originalPatch;
            patch[0] = 1; // input 1: surface socket 2 (source kind 1)
            patch[1] = 0;
            patch[2] = 1;
            patch[6] = 1; // input 3: surface socket 3
            patch[7] = 0;
            patch[8] = 2;
            sendTo(patchBay, 0x1000, patch);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                for (const sReceived &r : cpr->ReceivedWithMethod(PARAMETER_BASE + 1))
                    if (r.mPayload == patch)
                        return true;
                return false;
            })) << "the mirror never took the new patch";
            sendTo(sourcePreamp, 0x1002, {0x80 + 40, 0x00});
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return preampStatus(sourcePreamp) == std::vector<UBYTE>{1, 40, 0, 0, 0};
            })) << "surface preamp 2 never took 40 dB";
            ASSERT_EQ(preampStatus(targetPreamp), (std::vector<UBYTE>{1, 0x1B, 0, 0, 0}));
            sendTo(manager, 0x1000, {5, 1, 0}); // copy "Preamp" of input 1
            sendTo(manager, 0x1001, {5, 1, 2}); // paste it onto input 3
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return preampStatus(targetPreamp) == std::vector<UBYTE>{1, 40, 0, 0, 0};
            })) << "the paste never reached input 3's preamp";
            sendTo(patchBay, 0x1000, originalPatch);
            cSyscallPollLocker lock;
            cpr.reset();
        }
        // The patch-bay mirror.
        for (const char *name : {"Audio Send Receive Point Manager", "Active Input Channel Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The option-card slots, the automatic mic mixer mirror and the
        // external wireless devices.
        for (const char *name : {"UI Option Card Manager", "TouchScreen Auto Mic Mixer Manager",
                                 "UI External Device Manager", "UI External Device 1", "UI External Device 50"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The surface's socket facts: its five option-card socket-type objects
        // hold a type for every one of their 128 sockets and tell a new
        // listener of it (none known offline: 0).
        {
            constexpr const char *SOCKET_TYPE_LISTENER = "Program Test Socket Type Listener";
            std::unique_ptr<cListener> socketTypes;
            {
                cSyscallPollLocker lock;
                socketTypes = std::make_unique<cListener>(SOCKET_TYPE_LISTENER, 2);
                RequestParameterLink("127.0.0.1/Surface Port B Plus Socket Type, 01", PARAMETER_BASE,
                                     SOCKET_TYPE_LISTENER, PARAMETER_BASE, true, false);
                RequestParameterLink("127.0.0.1/Surface Port B Plus Socket Type, 05", PARAMETER_BASE + 127,
                                     SOCKET_TYPE_LISTENER, PARAMETER_BASE + 1, true, false);
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
                return !socketTypes->ReceivedWithMethod(PARAMETER_BASE).empty() &&
                       !socketTypes->ReceivedWithMethod(PARAMETER_BASE + 1).empty();
            })) << "the surface's socket-type objects never answered";
            EXPECT_EQ(socketTypes->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, (std::vector<UBYTE>{0}));
            EXPECT_EQ(socketTypes->ReceivedWithMethod(PARAMETER_BASE + 1).front().mPayload, (std::vector<UBYTE>{0}));
        }
        // The processing screen's insert pages and the inserts-in popup:
        // the in switches, levels and choice lists of inserts A and B, the
        // summaries' drivers and the surface key's popup and LEDs.
        for (const char *name : {"Un Insert A In Switch", "Un Insert A Level Mode", "Un Insert B In Switch",
                                 "Un Insert B Level Mode", "Un Insert A Send Left Target Select Driver",
                                 "Un Insert A Return Socket Driver", "Inserts In Insert A", "Inserts In Insert B",
                                 "Inserts In Insert A Assigned", "Inserts In Insert B Assigned", "Inserts In LED",
                                 "Insert Surface Assigned LED Driver", "Inserts In Switch"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The UI channels' switches.
        for (const char *name : {"Channel 0 1 Mute Control", "Channel 0 1 DCA Mute Control", "Channel 1 Virtual Input",
                                 "Channel 24 Force Zero dB", "Channel 24 MCA Active"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The processing screen's MIDI strip page, one object per row, and
        // the drivers of the input source window's panels.
        for (const char *name : {"Fader Midi Strip UI Object", "Rotary Custom 3 Midi Strip UI Object",
                                 "Switch PAFL Midi Strip UI Object", "Un Input Preamp Popup Mono Source Select 1",
                                 "Un Input Preamp Popup Stereo Source Select 4", "Un Input Preamp Popup Socket Driver 2"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The surface's preamps, digital pairs, output polarity, AES sample
        // rate and clocks, and the rack's clocks: each answers its status
        // on a fresh store.
        for (const char *name : {"Surface SRC Bypass", "Surface Zorvane ID", "Surface Clock Source Sync",
                                 "Surface PLL Locked", "Surface Word Clock Out Sync", "PLL Locked Source",
                                 "Surface Analogue Input, Number 05", "Surface Digital Input, Number 01",
                                 "Surface Port B Strond Digital Output, Slot 5, Number 64"})
            EXPECT_NE(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        {
            constexpr const char *AUDIO_IO_LISTENER = "Program Test Audio IO Status Listener";
            std::unique_ptr<cListener> audio;
            {
                cSyscallPollLocker lock;
                audio = std::make_unique<cListener>(AUDIO_IO_LISTENER, 1);
            }
            std::vector<UBYTE> upright(303, 0);
            upright[0] = 3;
            const std::vector<UBYTE> preamp = {1, 0x1B, 0, 0, 0};
            const std::pair<const char *, std::vector<UBYTE>> statuses[] = {
                {"Surface Analogue Input, Number 01", preamp},
                {"Surface Analogue Input, Number 08", preamp},
                {"Surface Strond Analogue Input, Number 32", preamp},
                {"Surface Port B Strond Analogue Input, Slot 5 Number 128", preamp},
                {"Surface Digital Input, Number 02", {1, 0}},
                {"Surface Strond Digital Output, Number 16", {1, 3}},
                {"Surface Port B Strond Digital Input, Slot 4, Number 64", {1, 0}},
                {"Surface Output Socket Polarity", upright},
                {"Surface AES Sample Rate", {2, 2}},
                {"Surface Word Clock BNC controller", {1, 1}},
                {"Audio Clock Source", {1, 0}},
                {"Word Clock Out", {1, 3}},
                {"RirizOdu Word Clock BNC controller", {1, 1}}};
            for (const auto &status : statuses)
            {
                const UWORD object = finder->Find(std::string("127.0.0.1/") + status.first);
                ASSERT_NE(object, INVALID_HANDLE) << status.first;
                audio->Clear();
                finder->AskForCurrentStore(object, *audio);
                ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !audio->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                    << status.first << ": no status";
                EXPECT_EQ(audio->ReceivedWithMethod(M_REPLY_OK).front().mPayload, status.second) << status.first;
            }
            cSyscallPollLocker lock;
            audio.reset();
        }
        {
            cSyscallPollLocker lock;
            state.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);

    const sFileLocationRoots roots =
        BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    EXPECT_EQ(QFileInfo(roots.mDataDirectory + "SRAM/Surface SRAM").size(), 524288);
    QFile hostName(roots.mPersistentDataDirectory + "VantorStageBoxHostName.dat");
    ASSERT_TRUE(hostName.open(QIODevice::ReadOnly));
    EXPECT_EQ(hostName.readAll(), QByteArray());
    QFile offline(roots.mPersistentDataDirectory + "VantorStageBoxOfflineMode.dat");
    ASSERT_TRUE(offline.open(QIODevice::ReadOnly));
    EXPECT_EQ(offline.readAll(), QByteArray("off"));
    QFile log(roots.mPersistentDataDirectory + "EventLogs/VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("SurfaceActionStateChange SurfaceIdentification 3"));
    EXPECT_FALSE(output.contains("SurfaceConnectionTimeout"));
}

// A new mixer configuration of the rack reaches the surface through the
// application: the surface's strips are rebuilt for it. (A test of its own:
// the change rebuilds the user interface's per-mix objects too.)
TEST_F(KalixVantorProgram, TheSurfacesStripsFollowTheRacksMixerConfiguration)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(port);
        std::unique_ptr<cNameFinder> finder;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
        }
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << "the surface never reported the connected state";
        EXPECT_NE(finder->Find("127.0.0.1/Surface Strip, Mix Channel Mono Aux 10"), INVALID_HANDLE);
        // Two more mono auxes: their strips appear.
        {
            const UWORD rack = finder->Find("127.0.0.1/ZK Box Identification");
            ASSERT_NE(rack, INVALID_HANDLE);
            constexpr const char *SENDER = "Program Test Mixer Configuration Sender";
            std::unique_ptr<cListener> sender;
            {
                cSyscallPollLocker lock;
                sender = std::make_unique<cListener>(SENDER, 1);
            }
            auto configure = [&](const sMixerConfigurationSettings &configuration) {
                cSyscallPollLocker lock;
                const int length = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
                cJTNetMessage message(length);
                message.SetLength(UWORD(length));
                const UWORD flag = configuration.PackJTNetMessage(message, 0);
                message.SetDataBufferUBYTE(0, flag); // not a show recall
                message.mConnectionId = finder->GetConnectionId();
                message.mDestination = rack;
                message.mSource = sender->GetHandle();
                message.mMethod = IdentificationProtocol::M_RACK_SET_MIXER_CONFIGURATION;
                SyscallSendMessage(message);
            };
            sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
            more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes + 2);
            ASSERT_TRUE(more.IsValid());
            char added[80];
            std::snprintf(added, sizeof added, "127.0.0.1/Surface Strip, Mix Channel Mono Aux %02d",
                          int(more.mNumberOfMonoAuxes));
            configure(more);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return finder->Find(added) != INVALID_HANDLE; }))
                << "the surface never made the new mono aux strip";
            cSyscallPollLocker lock;
            sender.reset();
        }
        cSyscallPollLocker lock;
        state.reset();
        finder.reset();
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(KalixVantorProgram, BootLeavesItsMarkersUnderTheHomeOnly)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));

    // The program ran without XDG_DATA_HOME, so its data lives in ~/.local/share.
    const sFileLocationRoots roots =
        BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    EXPECT_TRUE(roots.mMakerDirectory.startsWith(mHome.path()));
    EXPECT_TRUE(QFileInfo::exists(roots.mMakerDirectory + ".booted_successfully"));
    QFile history(roots.mPersistentDataDirectory + "VantorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.9A - Rev. 81794"));
}

// The simulated surface carries its switch and LED board: a peer finds the
// default V4200's keys, meters, user keys and radio groups by name, none of
// the middle bank's, and a synced link to a group's selection answers 0.
TEST_F(KalixVantorProgram, APeerFindsTheSurfacesKeysLEDsMetersAndRadioGroups)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cNameFinder> finder;
        constexpr const char *SELECTION_LISTENER = "Program Test Radio Selection Listener";
        std::unique_ptr<cListener> selection;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            selection = std::make_unique<cListener>(SELECTION_LISTENER, 1);
        }
        const char *const names[] = {"Control Surface Channel 20 Select Switch",
                                     "Control Surface GR Meter 20",
                                     "Control Surface Main Meter Mono",
                                     "Control Surface Fader Bank 03 Radio Switch Manager",
                                     "Control Surface Encoder Function Switch Manager",
                                     "Control Surface User 26 LED",
                                     "Control Surface Channel 05 Mute Switch",
                                     "Control Surface Meters LED",
                                     "Control Surface Fader Bank 01 Layer 06 Switch",
                                     "Control Surface View Switch Manager",
                                     "Control Surface Processing East Page Switch Manager",
                                     "Control Surface Settings East Page Switch Manager",
                                     "Control Surface Talk Switch",
                                     "Control Surface PEQ In Switch"};
        for (const char *name : names)
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        for (const char *name : {"Control Surface Fader Bank 02 Layer 01 Switch",
                                 "Control Surface Fader Bank 02 Radio Switch Manager",
                                 "Control Surface Fader Bank 02 Layer 01 Peak LED", "Control Surface Channel 21 Select Switch"})
            EXPECT_EQ(finder->Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/Control Surface View Switch Manager", 0x1000, SELECTION_LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !selection->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
            << "the radio group never answered";
        EXPECT_EQ(selection->ReceivedWithMethod(PARAMETER_BASE).front().mPayload, std::vector<UBYTE>{0});
        // The surface's mirror of the rack's follow-pan list, beside the rack's own.
        for (const char *name : {"Surface Follow Pan Settings", "Follow Pan Settings"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        {
            cSyscallPollLocker lock;
            selection.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

// The main window shows the overview: once the units have answered, the
// drivers of its home key, side panels and mode keys exist in the running
// program, where a peer finds them by name; those of the windowed
// touch screen's side panels do not, as the touch screen is not windowed.
TEST_F(KalixVantorProgram, TheMainWindowShowsTheOverviewWithItsPanelKeys)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cNameFinder> finder;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
        }
        for (const char *name :
             {"Editor Qml Control Surface Home Switch", "Editor Qml Control Surface Copy Switch",
              "Editor Qml Control Surface Reset Switch", "Editor Qml Control Surface PAFL Clear Switch",
              "Editor Qml Control Surface PAFL LED", "Editor Qml Control Surface Main Mono Meter",
              "Editor Qml Control Surface Talk Switch", "Editor Qml Talkback Settings Latching Switch",
              "Editor Qml Control Surface Go Switch", "Editor Qml Control Surface Auto LED",
              "Editor Qml Control Surface Setup Processing LED", "Editor QML Control Surface Listen Switch"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        EXPECT_EQ(finder->Find("127.0.0.1/Editor Qml Control Surface Meters Switch Right"), INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

// The running rack's scene manager stores scene 1 for a peer, which hears
// the store's end, and answers the RTA question for the stored scene.
TEST_F(KalixVantorProgram, APeerStoresARackSceneAndAsksItsRTAFlag)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cNameFinder> finder;
        std::unique_ptr<cListener> scenes;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            scenes = std::make_unique<cListener>("Program Test Scene Requester", 1);
        }
        const UWORD manager = finder->Find("127.0.0.1/RirizOdu Scene Manager");
        ASSERT_NE(manager, INVALID_HANDLE);
        auto send = [&](UWORD method, const std::vector<UBYTE> &payload) {
            cSyscallPollLocker lock;
            cJTNetMessage message(0);
            message.mConnectionId = finder->GetConnectionId();
            message.mDestination = manager;
            message.mSource = scenes->GetHandle();
            message.mMethod = method;
            message.SetLength(UWORD(payload.size()));
            for (size_t i = 0; i < payload.size(); ++i)
                message.SetDataBufferUBYTE(payload[i], int(i));
            SyscallSendMessage(message);
        };
        send(258, {0, 0, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !scenes->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the store never ended" << (output + program->readAll()).constData();
        send(288, {0, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !scenes->ReceivedWithMethod(288).empty(); }))
            << "the RTA question was never answered";
        EXPECT_EQ(scenes->ReceivedWithMethod(288).front().mPayload, std::vector<UBYTE>{0});
        {
            cSyscallPollLocker lock;
            scenes.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}


// The process's busy status manager answers its busy list; the surface's
// service objects are there; their settings files and the MAC addresses the
// surface fixed are left in the data folder and the event log.
TEST_F(KalixVantorProgram, TheBusyManagerAnswersItsListAndTheSurfaceServicesAreThere)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cNameFinder> finder;
        constexpr const char *BUSY_LISTENER = "Program Test Busy List Listener";
        std::unique_ptr<cListener> busy;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            busy = std::make_unique<cListener>(BUSY_LISTENER, 1);
            RequestParameterLink("127.0.0.1/System Busy Status Manager", 0x1001, BUSY_LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        for (const char *name : {"System Busy Status Manager", "Surface Screen State Echo", "External Screen Settings",
                                 "Surface USB Audio Manager", "Surface Follow Pan Settings",
                                 "South Processing Config Manager", "South Settings Config Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // The list: entries, any busy, then (connection, flag, count) each.
        // Once the boot's links are made the system falls idle, which a
        // show recall waits for.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<sReceived> lists = busy->ReceivedWithMethod(PARAMETER_BASE);
            return !lists.empty() && lists.back().mPayload.size() >= 2 &&
                   lists.back().mPayload.size() == size_t(2 + 3 * lists.back().mPayload[0]) &&
                   lists.back().mPayload[1] == 0;
        })) << "the system does not fall idle after boot";
        {
            cSyscallPollLocker lock;
            busy.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);

    const sFileLocationRoots roots =
        BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    for (const char *name : {"USBAudioPlaybackMode.dat", "VGAPosition", "ExternalAppSetting.dat"})
    {
        QFile file(roots.mDataDirectory + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.readAll().trimmed(), QByteArray("0")) << name;
    }
    // The south area's view lists, each with its screen's defaults.
    for (const char *name : {"SouthProcessingScreen.dat", "SouthSettingsScreen.dat"})
    {
        QFile file(roots.mDataDirectory + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.readAll().startsWith("3\n")) << name;
    }
    QFile log(roots.mPersistentDataDirectory + "EventLogs/VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray events = log.readAll();
    EXPECT_TRUE(events.contains("Zorvane MAC Address: 00:00:00:00:00:00"));
    EXPECT_TRUE(events.contains("PX MAC Address Base: 00:00:00:00:00:01"));
}

// The running program arbitrates a show recall for a peer that plays the
// show file manager and a touch-screen client, keeps the last recalled show
// in its file, serves and stores user libraries, and has its rack's scene
// header cache.
TEST_F(KalixVantorProgram, APeerArbitratesAShowRecallAndUsesTheLastShowAndTheLibraries)
{
    const quint16 port = mPort;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    const sFileLocationRoots roots =
        BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    const QString userLibraries = roots.mUserDataDirectory + QStringLiteral("Libraries/User/Library.dat");
    {
        cPeerUnit peer(port);
        constexpr const char *SHOWS = "Program Test Show Files";
        constexpr const char *CLIENT = "Program Test Activation Client";
        constexpr const char *LIBRARIES = "Program Test Library Client";
        std::unique_ptr<cNameFinder> finder;
        std::unique_ptr<cListener> shows;
        std::unique_ptr<cListener> client;
        std::unique_ptr<cListener> libraries;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            shows = std::make_unique<cListener>(SHOWS, 16);
            client = std::make_unique<cListener>(CLIENT, 4);
            libraries = std::make_unique<cListener>(LIBRARIES, 16);
        }
        // What the surface and the application make once the rack answered.
        for (const char *name : {"Scene Header Getter", "Library File Manager"})
            EXPECT_TRUE(cPeerUnit::WaitUntil(
                [&] { return finder->Find(std::string("127.0.0.1/") + name) != INVALID_HANDLE; }))
                << name;
        // A user file with the version line alone, written at first start.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            QFile file(userLibraries);
            return file.open(QIODevice::ReadOnly) && file.readAll() == "2\n";
        })) << "no fresh user library file";

        auto send = [&](UWORD handle, const cNetObject &from, UWORD method, const QByteArray &payload) {
            const UWORD link = finder->GetConnectionId();
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.mConnectionId = link;
            message.mDestination = handle;
            message.mSource = from.GetHandle();
            message.mMethod = method;
            message.SetLength(UWORD(payload.size()));
            for (int i = 0; i < payload.size(); ++i)
                message.SetDataBufferUBYTE(UBYTE(payload[i]), i);
            SyscallSendMessage(message);
        };
        auto payloads = [](cListener &listener, UWORD method) {
            std::vector<std::vector<UBYTE>> result;
            for (const sReceived &received : listener.ReceivedWithMethod(method))
                result.push_back(received.mPayload);
            return result;
        };
        using Bytes = std::vector<std::vector<UBYTE>>;

        // Show recall activation: the client registers, a request is
        // accepted, the client's grant lets the recall go, and the finished
        // report completes it.
        const UWORD activation = finder->Find("127.0.0.1/Show Recall Activation Manager");
        ASSERT_NE(activation, INVALID_HANDLE);
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/Show Recall Activation Manager", 0x1002, CLIENT, 0x1000, true, false);
            RequestParameterLink("127.0.0.1/Show Recall Activation Manager", 0x1004, CLIENT, 0x1001, true, false);
            RequestParameterLink("127.0.0.1/Show Recall Activation Manager", 0x1001, SHOWS, 0x100A, false, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return payloads(*client, 0x1000) == Bytes({{0}}) && payloads(*client, 0x1001) == Bytes({{1}});
        })) << "the client never heard the idle state";
        send(activation, *shows, 0x1000, QByteArray("\x10\x09", 2));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x1009) == Bytes({{1}}); }))
            << "the request was not accepted";
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*client, 0x1000) == Bytes({{0}, {1}}); }))
            << "the client never heard the pending recall";
        EXPECT_TRUE(payloads(*shows, 0x100A).empty()) << "no go-ahead before the grant";
        send(activation, *shows, 0x1000, QByteArray("\x10\x09", 2));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x1009) == Bytes({{1}, {0}}); }))
            << "a second request while active must be refused";
        send(activation, *client, 0x1002, QByteArray());
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x100A).size() == 1; }))
            << "the grant never led to the go-ahead";
        send(activation, *shows, 0x1003, QByteArray());
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*client, 0x1001) == Bytes({{1}, {1}}); }))
            << "the finished recall was never announced complete";

        // The last recalled show: written to its file, and handed to a new
        // listener as 16 bytes and a NUL.
        const UWORD lastShow = finder->Find("127.0.0.1/Last Show Recalled Manager");
        ASSERT_NE(lastShow, INVALID_HANDLE);
        send(lastShow, *shows, 0x1000, QByteArray("\0Evening\0", 9));
        const QString lastShowFile = roots.mDataDirectory + QStringLiteral("StageBoxLastShowRecalled.dat");
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            QFile file(lastShowFile);
            return file.open(QIODevice::ReadOnly) && file.readAll() == "Evening\n";
        })) << "the last show file was not written";
        {
            cSyscallPollLocker lock;
            RequestParameterLink("127.0.0.1/Last Show Recalled Manager", 0x1001, SHOWS, 0x1005, true, false);
        }
        const std::vector<UBYTE> evening = {'E', 'v', 'e', 'n', 'i', 'n', 'g', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x1005) == Bytes({evening}); }));

        // Libraries: a created user library is written to the user file and
        // sent back on request after the cleared message.
        const UWORD libraryManager = finder->Find("127.0.0.1/Library File Manager");
        ASSERT_NE(libraryManager, INVALID_HANDLE);
        QByteArray create(19, '\0');
        create.replace(0, 3, "Vox");
        create += QByteArray("\x01\x01\x02\x00\x03\x01\x02\xff\x00\x00", 10);
        send(libraryManager, *libraries, 0x1002, create);
        const QByteArray voxFile = "2\n[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n3\n"
                                   "1,2,ff,\n[Library Object Gate Sidechain]\n4\n\n\n";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            QFile file(userLibraries);
            return file.open(QIODevice::ReadOnly) && file.readAll() == voxFile;
        })) << "the user library file was not rewritten";
        send(libraryManager, *libraries, 257, QByteArray());
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return libraries->Received().size() == 2; }));
        EXPECT_EQ(libraries->Received()[0].mMethod, 0x1000);
        EXPECT_EQ(libraries->Received()[1].mMethod, 0x1002);
        EXPECT_EQ(libraries->Received()[1].mPayload,
                  std::vector<UBYTE>(create.begin(), create.end()));
        {
            cSyscallPollLocker lock;
            libraries.reset();
            client.reset();
            shows.reset();
            finder.reset();
        }
    }
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace ProgramFixture
