// The running program's safes mirrors, as a second unit on loopback meets
// them: the global safes page's and the role filter page's net objects are
// published with the scenes screen, linked both ways to the rack's and the
// surface's scene safe managers (the role page to role 1's), so what the
// units change reaches them and what they send reaches the rack, which
// keeps it over a restart.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramScreenVisit.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSafesPagesTest
{
namespace P = UISceneSafeProtocol;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Safes Listener";
constexpr const char *FOUND_LISTENER = "Program Test Safes Found Listener";

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}
// The unified screen's page objects.
std::string GlobalMirror()
{
    return OnProgram(std::string("Un ") + P::GLOBAL_SAFES_OBJECT_NAME);
}
std::string RoleMirror()
{
    return OnProgram(std::string("Un ") + P::ROLE_FILTERS_OBJECT_NAME);
}
// The name the program registers a role's manager under.
QByteArray RoleManagerName(const char *format, int number)
{
    return QString::asprintf(format, number).toUtf8();
}
std::string RoleManager(const char *format, int number)
{
    return OnProgram(RoleManagerName(format, number).toStdString());
}

// The flags of the last input area heard, or null.
std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> LastInputArea(cListener &listener, UWORD method)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
    if (heard.empty())
        return nullptr;
    const cJTNetMessage message = MakeCoreMessage(0, 0, 0, method, heard.back().mPayload);
    auto record = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    if (!record->GetInputSceneSafesOrRecallFilterFromJTNetMessage(message, 0))
        return nullptr;
    return record;
}
bool InputMuteSafe(cListener &listener, UWORD method, int input)
{
    const auto record = LastInputArea(listener, method);
    return record && record->mInputs[input].mMute;
}
bool FXUnitSafe(cListener &listener, int unit)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(P::Method(P::P_FX_AREA));
    if (heard.empty())
        return false;
    const cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, heard.back().mPayload);
    cStageBoxSceneSafesOrRecallFilter record;
    return record.GetFXSceneSafesOrRecallFilterFromJTNetMessage(message, 0) && record.mFXUnits[unit].mUnit;
}
bool MIDIStripSafe(cListener &listener, int strip)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(P::Method(P::P_SURFACE_AREA));
    if (heard.empty())
        return false;
    const cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, heard.back().mPayload);
    cSurfaceSceneSafesOrRecallFilter record;
    int offset = 0;
    return record.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset) && record.mMIDIStrips[strip].mMIDI;
}
} // namespace ProgramSafesPagesTest

// What the case sends the managers it sends again cleared, and the role
// it found: every area the case touched reads as it found it.
TEST_F(SharedKalixVantorRack, TheSafesPagesMirrorsFollowTheUnitsScenesSafeManagers)
{
    using namespace ProgramSafesPagesTest;
    cProgramProbe probe = Probe();
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        // The pages' objects come with the scenes screen.
        ASSERT_TRUE(ProgramScreenVisit::VisitScenesScreen(finder));
        ASSERT_TRUE(finder.Appears(GlobalMirror()));
        ASSERT_TRUE(finder.Appears(RoleMirror()));
        std::unique_ptr<cListener> global;
        std::unique_ptr<cListener> role;
        {
            cSyscallPollLocker lock;
            global = std::make_unique<cListener>(LISTENER, P::NUMBER_OF_PARAMETERS);
            role = std::make_unique<cListener>("Program Test Role Safes Listener", P::NUMBER_OF_PARAMETERS);
            for (UWORD p = 0; p < P::NUMBER_OF_PARAMETERS; ++p)
            {
                RequestParameterLink(GlobalMirror(), P::Method(p), LISTENER, P::Method(p), false, false);
                RequestParameterLink(RoleMirror(), P::Method(p), "Program Test Role Safes Listener", P::Method(p),
                                     false, false);
            }
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([] { return !gSystemBuilder->IsBusy(); }));
        // The areas the case touches and the surface's role, as it finds
        // them: each manager answers a synced listener with its area.
        const struct
        {
            std::string mManager;
            UWORD mParameter;
        } touched[] = {{OnProgram(P::RACK_GLOBAL_MANAGER), P::RACK_LINKS[P::P_INPUT_AREA].mUnitMethod},
                       {OnProgram(P::SURFACE_GLOBAL_MANAGER), P::SURFACE_LINK.mUnitMethod},
                       {RoleManager(P::RACK_ROLE_MANAGER_FORMAT, 1), P::RACK_LINKS[P::P_INPUT_AREA].mUnitMethod},
                       {RoleManager(P::SURFACE_ROLE_MANAGER_FORMAT, 1), P::SURFACE_LINK.mUnitMethod},
                       {RoleManager(P::RACK_ROLE_MANAGER_FORMAT, 2), P::RACK_LINKS[P::P_INPUT_AREA].mUnitMethod},
                       {OnProgram(RoleManagerProtocol::SURFACE_OBJECT_NAME), RoleManagerProtocol::SURFACE_PARAM_ROLE}};
        constexpr UWORD TOUCHED = UWORD(std::size(touched));
        std::unique_ptr<cListener> found;
        {
            cSyscallPollLocker lock;
            found = std::make_unique<cListener>(FOUND_LISTENER, TOUCHED);
            for (UWORD at = 0; at < TOUCHED; ++at)
                RequestParameterLink(touched[at].mManager, touched[at].mParameter, FOUND_LISTENER,
                                     UWORD(PARAMETER_BASE + at), true, false);
        }
        const auto last = [&](UWORD at) {
            const std::vector<sReceived> heard = found->ReceivedWithMethod(UWORD(PARAMETER_BASE + at));
            return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
        };
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            for (UWORD at = 0; at < TOUCHED; ++at)
                if (last(at).empty())
                    return false;
            return true;
        })) << "a manager never told its area, or the surface its role";
        std::vector<std::vector<UBYTE>> before;
        for (UWORD at = 0; at < TOUCHED; ++at)
            before.push_back(last(at));

        // A whole-input switch on the rack: the rack sends its input area to
        // the page's mirror, which passes it on.
        const UWORD rack = finder.Find(OnProgram(P::RACK_GLOBAL_MANAGER));
        ASSERT_NE(rack, INVALID_HANDLE);
        finder.Send(rack, *global, SceneSafeManagerProtocol::InputAllSafe(4), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return InputMuteSafe(*global, P::Method(P::P_INPUT_AREA), 4); }));

        const UWORD surface = finder.Find(OnProgram(P::SURFACE_GLOBAL_MANAGER));
        ASSERT_NE(surface, INVALID_HANDLE);
        finder.Send(surface, *global, UWORD(SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE + 2), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return MIDIStripSafe(*global, 2); }));

        // The role page is linked to role 1's managers (role id 0).
        const UWORD roleRack = finder.Find(RoleManager(P::RACK_ROLE_MANAGER_FORMAT, 1));
        ASSERT_NE(roleRack, INVALID_HANDLE);
        finder.Send(roleRack, *role, SceneSafeManagerProtocol::InputAllSafe(6), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return InputMuteSafe(*role, P::Method(P::P_INPUT_AREA), 6); }));
        EXPECT_FALSE(InputMuteSafe(*global, P::Method(P::P_INPUT_AREA), 6));
        const UWORD roleSurface = finder.Find(RoleManager(P::SURFACE_ROLE_MANAGER_FORMAT, 1));
        ASSERT_NE(roleSurface, INVALID_HANDLE);
        finder.Send(roleSurface, *role, UWORD(SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE + 5), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return MIDIStripSafe(*role, 5); }));

        // The surface's current role becomes role 2 (id 1): the page moves
        // its links to role 2's managers, one listener more to role 2's
        // rack manager's input area and one fewer to role 1's.
        const UWORD inputArea = P::RACK_LINKS[P::P_INPUT_AREA].mUnitMethod;
        const QByteArray firstRoleRack = RoleManagerName(P::RACK_ROLE_MANAGER_FORMAT, 1);
        const QByteArray secondRoleRack = RoleManagerName(P::RACK_ROLE_MANAGER_FORMAT, 2);
        const int firstListeners = probe.Listeners(firstRoleRack, inputArea);
        const int secondListeners = probe.Listeners(secondRoleRack, inputArea);
        ASSERT_GE(std::min(firstListeners, secondListeners), 0) << probe.LastAnswer().constData();
        const UWORD roles = finder.Find(OnProgram(RoleManagerProtocol::SURFACE_OBJECT_NAME));
        ASSERT_NE(roles, INVALID_HANDLE);
        finder.Send(roles, *role, RoleManagerProtocol::SURFACE_PARAM_ROLE, {1});
        const UWORD secondRack = finder.Find(RoleManager(P::RACK_ROLE_MANAGER_FORMAT, 2));
        ASSERT_NE(secondRack, INVALID_HANDLE);
        EXPECT_TRUE(probe.WaitForListeners(secondRoleRack, inputArea, secondListeners + 1))
            << "the role page never linked to role 2's rack manager";
        finder.Send(secondRack, *role, SceneSafeManagerProtocol::InputAllSafe(7), {1});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return InputMuteSafe(*role, P::Method(P::P_INPUT_AREA), 7); }));
        int left = -1;
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            left = probe.Listeners(firstRoleRack, inputArea);
            return left >= 0 && left < firstListeners;
        })) << left << " objects still listen to role 1's rack manager, as " << firstListeners << " did";
        // Role 1's manager reaches the page no more: what the page passed on
        // would come before the program answers the finds that follow.
        role->Take();
        finder.Find(RoleManager(P::RACK_ROLE_MANAGER_FORMAT, 1));
        finder.Send(roleRack, *role, SceneSafeManagerProtocol::InputAllSafe(11), {1});
        EXPECT_TRUE(CaughtUp());
        EXPECT_FALSE(InputMuteSafe(*role, P::Method(P::P_INPUT_AREA), 11));

        // Each manager told its changed area (and the surface its role): the
        // listener hears what is put back.
        for (UWORD at = 0; at < TOUCHED; ++at)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return last(at) != before[at]; }))
                << touched[at].mManager << " never told the case's change";
        // Every switch cleared again and the role the case found, each where
        // the case set it.
        finder.Send(secondRack, *role, SceneSafeManagerProtocol::InputAllSafe(7), {0});
        finder.Send(roles, *role, RoleManagerProtocol::SURFACE_PARAM_ROLE, before[TOUCHED - 1]);
        finder.Send(rack, *global, SceneSafeManagerProtocol::InputAllSafe(4), {0});
        finder.Send(surface, *global, UWORD(SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE + 2), {0});
        finder.Send(roleRack, *role, SceneSafeManagerProtocol::InputAllSafe(6), {0});
        finder.Send(roleRack, *role, SceneSafeManagerProtocol::InputAllSafe(11), {0});
        finder.Send(roleSurface, *role, UWORD(SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE + 5), {0});
        EXPECT_TRUE(CaughtUp());
        for (UWORD at = 0; at < TOUCHED; ++at)
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return last(at) == before[at]; }))
                << touched[at].mManager << " does not read as the case found it";

        cSyscallPollLocker lock;
        global.reset();
        role.reset();
        found.reset();
    }
    EXPECT_TRUE(NeverPrinted("Safes link"));
    EXPECT_TRUE(NeverPrinted("not wired: the safes model manager"));
}

// The first boot of the home sends the area, the second finds the rack
// kept it and traces no error.
TEST_F(SharedKalixVantorEachBoot, WhatTheGlobalSafesPageSendsTheRackKeepsOverARestart)
{
    using namespace ProgramSafesPagesTest;
    SCOPED_TRACE(Boot());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    ASSERT_TRUE(ProgramScreenVisit::VisitScenesScreen(finder));
    ASSERT_TRUE(finder.Appears(GlobalMirror()));
    // The rack answers a new link to its FX unit area with what it holds.
    constexpr const char *RACK_LISTENER = "Program Test Rack Safes Listener";
    std::unique_ptr<cListener> rack;
    {
        cSyscallPollLocker lock;
        rack = std::make_unique<cListener>(RACK_LISTENER, 8);
    }
    auto linkRack = [&] {
        cSyscallPollLocker lock;
        RequestParameterLink(OnProgram(P::RACK_GLOBAL_MANAGER), P::RACK_LINKS[P::P_FX_AREA].mUnitMethod, RACK_LISTENER,
                             P::Method(P::P_FX_AREA), true, false);
    };
    auto rackAnswered = [&] { return !rack->ReceivedWithMethod(P::Method(P::P_FX_AREA)).empty(); };
    if (Boot() == 1)
    {
        const UWORD mirror = finder.Find(GlobalMirror());
        ASSERT_NE(mirror, INVALID_HANDLE);
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>(LISTENER, P::NUMBER_OF_PARAMETERS);
        }
        // An FX unit area with `unit` safe, as the page's Apply sends it
        // through its mirror.
        const auto areaWithUnit = [](int unit) {
            auto applied = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
            applied->mFXUnits[unit].mUnit = true;
            cJTNetMessage area;
            applied->AddFXSceneSafesOrRecallFilterToJTNetMessage(area);
            return std::vector<UBYTE>(area.GetDataBuffer(), area.GetDataBuffer() + area.GetLength());
        };
        // The page's links are made after the program reports up: the area
        // is sent once the mirror passes on one the rack was given, which
        // comes through the link.
        const UWORD fxArea = P::Method(P::P_FX_AREA);
        ASSERT_TRUE(LinkedFromProgram(finder, GlobalMirror(), fxArea, *sender, fxArea, false));
        const UWORD rackManager = finder.Find(OnProgram(P::RACK_GLOBAL_MANAGER));
        ASSERT_NE(rackManager, INVALID_HANDLE);
        finder.Send(rackManager, *sender, P::RACK_LINKS[P::P_FX_AREA].mUnitMethod, areaWithUnit(1));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return FXUnitSafe(*sender, 1); }))
            << "the global safes mirror never linked to the rack";
        finder.Send(mirror, *sender, fxArea, areaWithUnit(3));
        linkRack();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return FXUnitSafe(*rack, 3); }));
        cSyscallPollLocker lock;
        rack.reset();
        sender.reset();
        return;
    }
    linkRack();
    EXPECT_TRUE(cPeerUnit::WaitUntil(rackAnswered));
    EXPECT_TRUE(FXUnitSafe(*rack, 3));
    EXPECT_FALSE(FXUnitSafe(*rack, 2));
    {
        cSyscallPollLocker lock;
        rack.reset();
    }
    EXPECT_TRUE(NeverPrinted("ERROR"));
}
} // namespace ProgramFixture
