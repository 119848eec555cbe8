// The services the running program keeps for every unit, as a peer on
// loopback uses them: user profiles edited, stored and logged in with, the
// busy list and the surface's service files, and a show recall arbitrated
// with the last show and the user libraries kept.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{

// The running program carries the rack's, the surface's and its touch
// screen's objects: another unit finds each by name over loopback, mirrors
// the user profiles from the rack, and an edit it sends is stored by the
// rack in the user's file.
TEST_F(KalixVantorProgram, APeerFindsTheUnitsObjectsEditsAUserAndLogsItInThroughTheRunningProgram)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    const char *const names[] = {"User Profile Manager",     "Surface Role Manager",
                                 "Event Log Server",         "USB Hotplug File Manager",
                                 "System Busy Node",         "Surface Discovery Object",
                                 "RirizOdu Discovery Object", "ZK Box Identification",
                                 // the editor's unified touch screen
                                 "Un TouchScreen Setup Switch Manager"};
    for (const char *name : names)
        EXPECT_NE(finder.Find(std::string("127.0.0.1/") + name), INVALID_HANDLE) << name;
    // The touch screen's virtual sound check banner follows the rack: it is
    // made with the screens, once the units have answered.
    EXPECT_TRUE(finder.Appears("127.0.0.1/Un Virtual SoundCheck Notification"));
    // The V4200's twenty motor faders, and the sync answer of a fader; the
    // motor calibration check answers no sync link.
    for (int fader = 1; fader <= 20; ++fader)
    {
        char name[64];
        std::snprintf(name, sizeof name, "127.0.0.1/Control Surface Motor Fader %02d", fader);
        EXPECT_NE(finder.Find(name), INVALID_HANDLE) << name;
    }
    EXPECT_EQ(finder.Find("127.0.0.1/Control Surface Motor Fader 21"), INVALID_HANDLE);
    // A stereo main has one strip.
    EXPECT_EQ(finder.Find("127.0.0.1/Surface Strip, Mix Channel Main 02"), INVALID_HANDLE);
    constexpr const char *FADER_LISTENER = "Program Test Fader Listener";
    // The surface makes its fader calibration manager at its initial
    // enquiry, which the rack answers just after boot.
    ASSERT_TRUE(finder.Appears("127.0.0.1/Fader Calibration Manager"));
    std::unique_ptr<cListener> faderListener;
    {
        cSyscallPollLocker lock;
        faderListener = std::make_unique<cListener>(FADER_LISTENER, 2);
        // The builder makes the links in turn over the one link to the
        // program: the calibration check's link is made before the fader's.
        RequestParameterLink("127.0.0.1/Fader Calibration Manager", 0x1006, FADER_LISTENER, PARAMETER_BASE + 1,
                             true, false);
        RequestParameterLink("127.0.0.1/Control Surface Motor Fader 05", PARAMETER_BASE, FADER_LISTENER,
                             PARAMETER_BASE, true, false);
    }
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return !faderListener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        << "the fader never answered its sync link";
    EXPECT_TRUE(faderListener->ReceivedWithMethod(PARAMETER_BASE + 1).empty())
        << "the calibration check answered a sync link unasked";
    {
        cSyscallPollLocker lock;
        faderListener.reset();
    }
    EXPECT_EQ(finder.Find("127.0.0.1/No Such Object"), INVALID_HANDLE);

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
        peer.mSceneManager = MakeNetObject<cSceneManagerStandIn>();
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
    const sFileLocationRoots roots = HomeRoots();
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
}

// The process's busy status manager answers its busy list; the surface's
// service objects are there; their settings files and the MAC addresses the
// surface fixed are left in the data folder and the event log.
TEST_F(KalixVantorProgram, TheBusyManagerAnswersItsListAndTheSurfaceServicesAreThere)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        constexpr const char *BUSY_LISTENER = "Program Test Busy List Listener";
        std::unique_ptr<cListener> busy;
        {
            cSyscallPollLocker lock;
            busy = std::make_unique<cListener>(BUSY_LISTENER, 1);
            RequestParameterLink("127.0.0.1/System Busy Status Manager", 0x1001, BUSY_LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        for (const char *name : {"System Busy Status Manager", "Surface Screen State Echo", "External Screen Settings",
                                 "Surface USB Audio Manager", "Surface Follow Pan Settings",
                                 "South Processing Config Manager", "South Settings Config Manager"})
            EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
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
        }
    }
    ASSERT_TRUE(program.Stop());

    const sFileLocationRoots roots = HomeRoots();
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
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    const sFileLocationRoots roots = HomeRoots();
    const QString userLibraries = roots.mUserDataDirectory + QStringLiteral("Libraries/User/Library.dat");
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    constexpr const char *SHOWS = "Program Test Show Files";
    constexpr const char *CLIENT = "Program Test Activation Client";
    constexpr const char *LIBRARIES = "Program Test Library Client";
    std::unique_ptr<cListener> shows;
    std::unique_ptr<cListener> client;
    std::unique_ptr<cListener> libraries;
    {
        cSyscallPollLocker lock;
        shows = std::make_unique<cListener>(SHOWS, 16);
        client = std::make_unique<cListener>(CLIENT, 4);
        libraries = std::make_unique<cListener>(LIBRARIES, 16);
    }
    // What the surface and the application make once the rack answered.
    for (const char *name : {"Scene Header Getter", "Library File Manager"})
        EXPECT_TRUE(finder.Appears(std::string("127.0.0.1/") + name));
    // A user file with the version line alone, written at first start.
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        QFile file(userLibraries);
        return file.open(QIODevice::ReadOnly) && file.readAll() == "2\n";
    })) << "no fresh user library file";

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
    const UWORD activation = finder.Find("127.0.0.1/Show Recall Activation Manager");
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
    finder.Send(activation, *shows, 0x1000, {0x10, 0x09});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x1009) == Bytes({{1}}); }))
        << "the request was not accepted";
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*client, 0x1000) == Bytes({{0}, {1}}); }))
        << "the client never heard the pending recall";
    EXPECT_TRUE(payloads(*shows, 0x100A).empty()) << "no go-ahead before the grant";
    finder.Send(activation, *shows, 0x1000, {0x10, 0x09});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x1009) == Bytes({{1}, {0}}); }))
        << "a second request while active must be refused";
    finder.Send(activation, *client, 0x1002, {});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*shows, 0x100A).size() == 1; }))
        << "the grant never led to the go-ahead";
    finder.Send(activation, *shows, 0x1003, {});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return payloads(*client, 0x1001) == Bytes({{1}, {1}}); }))
        << "the finished recall was never announced complete";

    // The last recalled show: written to its file, and handed to a new
    // listener as 16 bytes and a NUL.
    const UWORD lastShow = finder.Find("127.0.0.1/Last Show Recalled Manager");
    ASSERT_NE(lastShow, INVALID_HANDLE);
    finder.Send(lastShow, *shows, 0x1000, {0, 'E', 'v', 'e', 'n', 'i', 'n', 'g', 0});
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
    const UWORD libraryManager = finder.Find("127.0.0.1/Library File Manager");
    ASSERT_NE(libraryManager, INVALID_HANDLE);
    std::vector<UBYTE> create(19, 0);
    create[0] = 'V';
    create[1] = 'o';
    create[2] = 'x';
    create.insert(create.end(), {0x01, 0x01, 0x02, 0x00, 0x03, 0x01, 0x02, 0xff, 0x00, 0x00});
    finder.Send(libraryManager, *libraries, 0x1002, create);
    const QByteArray voxFile = "2\n[Library]\n[Library Data Version]\n2\n[Gate]\nVox\n1\n[Library Object Gate]\n3\n"
                               "1,2,ff,\n[Library Object Gate Sidechain]\n4\n\n\n";
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
        QFile file(userLibraries);
        return file.open(QIODevice::ReadOnly) && file.readAll() == voxFile;
    })) << "the user library file was not rewritten";
    finder.Send(libraryManager, *libraries, 257, {});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return libraries->Received().size() == 2; }));
    EXPECT_EQ(libraries->Received()[0].mMethod, 0x1000);
    EXPECT_EQ(libraries->Received()[1].mMethod, 0x1002);
    EXPECT_EQ(libraries->Received()[1].mPayload, create);
    {
        cSyscallPollLocker lock;
        libraries.reset();
        client.reset();
        shows.reset();
    }
}

} // namespace ProgramFixture
