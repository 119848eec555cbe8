// The running program's controller slots: the rack and the surface each
// have their holder, its 56 managers and its assignment helper, with the
// parameter counts a console's screens expect. No unit is contacted while
// the saved inhibit holds, even with a slot addressed; once a peer lifts it,
// a unit stand-in on a loopback address is found and identified. The address stays
// over a restart, which contacts nothing and prints no error, and the
// user's saved choice not to inhibit reaches the rack's holder at start.
#include "ProgramFixture.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/IPCtlrCCSettingManagerProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/IPControllerUnitStandIn.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramIPControllersTest
{
namespace IPH = IPControllerHolderProtocol;
constexpr int NR5_TYPE = 0; // the holder's manager type of the NR5s
using tBytes = std::vector<UBYTE>;
constexpr const char *LISTENER = "Program Test IP Controller Listener";
// The listener's parameters: rack slot 0's status.
constexpr UWORD HEARS_RACK_NR5_01 = PARAMETER_BASE;

std::string OnProgram(const std::string &name) { return "127.0.0.1/" + name; }

std::string Numbered(const char *format, int number)
{
    char name[64] = {};
    std::snprintf(name, sizeof name, format, number);
    return name;
}

struct sUnitNames
{
    const char *mHolder;
    const char *mHelper;
    IPH::sManagerNames mManagers;
};
const sUnitNames UNITS[] = {
    {IPH::RACK_HOLDER_NAME, IPH::RACK_ASSIGNMENT_HELPER_NAME, IPH::RACK_MANAGERS},
    {IPH::SURFACE_HOLDER_NAME, IPH::SURFACE_ASSIGNMENT_HELPER_NAME, IPH::SURFACE_MANAGERS},
};

tBytes SlotStatus(UBYTE state, const std::string &host, const std::string &name)
{
    tBytes status{state, 0};
    status.insert(status.end(), host.begin(), host.end());
    status.push_back(0);
    status.insert(status.end(), name.begin(), name.end());
    status.push_back(0);
    return status;
}

// Asks `object` to inform the finder of a parameter far past any it has:
// the program traces the object's own parameter count.
void AskBeyondTheLastParameter(cNameFinder &finder, UWORD object, const cNetObject &from)
{
    const UWORD beyond = PARAMETER_BASE + 999;
    finder.Send(object, from, M_OBJECT_ADD_TO_INFORM_LIST,
                {0, 0, 0, 0, UBYTE(PARAMETER_BASE >> 8), 0, UBYTE(beyond >> 8), UBYTE(beyond), 0, 0});
}

QByteArray CountTrace(const std::string &name, int parameters)
{
    return ParameterOutOfRangeTrace(name, 999) + QByteArray::number(parameters);
}

std::vector<tBytes> Statuses(cListener &listener)
{
    std::vector<tBytes> heard;
    for (const sReceived &r : listener.ReceivedWithMethod(HEARS_RACK_NR5_01))
        heard.push_back(r.mPayload);
    return heard;
}
} // namespace ProgramIPControllersTest

TEST_F(KalixVantorProgram, BothUnitsHoldTheirControllerSlotsAndContactAUnitOnlyOnceAllowed)
{
    using namespace ProgramIPControllersTest;
    cIPControllerUnitStandIn unit;
    ASSERT_TRUE(unit.IsListening()) << "the stand-in's unit port stayed taken";
    const std::string address = cIPControllerUnitStandIn::Address();
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            for (const sUnitNames &names : UNITS)
            {
                ASSERT_TRUE(finder.Appears(OnProgram(names.mHolder)));
                EXPECT_NE(finder.Find(OnProgram(names.mHelper)), INVALID_HANDLE) << names.mHelper;
                for (int kind = 0; kind < IPH::NUMBER_OF_MANAGER_TYPES; ++kind)
                    for (int slot = 1; slot <= IPH::SlotsOfType(kind); ++slot)
                    {
                        const std::string name = Numbered(IPH::ManagerFormat(names.mManagers, kind), slot);
                        EXPECT_NE(finder.Find(OnProgram(name)), INVALID_HANDLE) << name;
                    }
            }
            std::unique_ptr<cListener> listener;
            {
                cSyscallPollLocker lock;
                listener = std::make_unique<cListener>(LISTENER, 2);
            }
            // The parameter counts of each kind, first and last slots.
            struct sCount
            {
                std::string mName;
                int mParameters;
            };
            std::vector<sCount> counts;
            for (const sUnitNames &names : UNITS)
            {
                counts.push_back({names.mHolder, IPH::HOLDER_PARAMETERS});
                counts.push_back({Numbered(names.mManagers.mNR5, 1), 397});
                counts.push_back({Numbered(names.mManagers.mNR5, 16), 397});
                counts.push_back({Numbered(names.mManagers.mNR9, 1), 405});
                counts.push_back({Numbered(names.mManagers.mNR2, 1), 21});
                counts.push_back({Numbered(names.mManagers.mGPIO, 1), 37});
                counts.push_back({Numbered(names.mManagers.mGPIO, 8), 37});
            }
            // An IP controller's first LCD screen manager, on either side.
            // And its first continuous-controller setting manager.
            for (const char *side : {IPH::RACK_SIDE_NAME, IPH::SURFACE_SIDE_NAME})
            {
                const std::string display = IPH::DisplayName(side, NR5_TYPE, 0);
                char screen[96] = {};
                std::snprintf(screen, sizeof screen, IPControllerScreenProtocol::SCREEN_MANAGER_NAME_FORMAT,
                              display.c_str(), 1);
                counts.push_back({screen, IPControllerScreenProtocol::SCREEN_MANAGER_PARAMETERS});
                char controller[96] = {};
                std::snprintf(controller, sizeof controller, IPCtlrCCSettingManagerProtocol::OBJECT_NAME_FORMAT,
                              display.c_str(), 1);
                counts.push_back({controller, IPCtlrCCSettingManagerProtocol::NUMBER_OF_PARAMETERS});
            }
            for (const sCount &count : counts)
            {
                const UWORD object = finder.Find(OnProgram(count.mName));
                ASSERT_NE(object, INVALID_HANDLE) << count.mName;
                AskBeyondTheLastParameter(finder, object, *listener);
                EXPECT_TRUE(
                    program.WaitForOutput(CountTrace(count.mName, count.mParameters), WaitLimits::ConditionMs()))
                    << count.mName;
            }

            // Rack slot NR5 01 addressed while the saved inhibit holds: the
            // unit is not contacted in more than the 200 ticks of a first
            // attempt.
            const UWORD holder = finder.Find(OnProgram(IPH::RACK_HOLDER_NAME));
            ASSERT_NE(holder, INVALID_HANDLE);
            {
                cSyscallPollLocker lock;
                ASSERT_TRUE(RequestParameterLink(OnProgram(IPH::RACK_HOLDER_NAME), IPH::HOLDER_P_NR5_STATUS, LISTENER,
                                                 HEARS_RACK_NR5_01, true, false));
            }
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Statuses(*listener).empty(); }));
            EXPECT_EQ(Statuses(*listener).back(), SlotStatus(0, "", ""));
            tBytes set = {0, 0};
            set.insert(set.end(), address.begin(), address.end());
            set.push_back(0);
            finder.Send(holder, *listener, IPH::M_SET_TARGET_HOST, set);
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Statuses(*listener).back() == SlotStatus(0, address, ""); }));
            program.ReadFor(6000);
            EXPECT_EQ(unit.Links(), 0) << "the unit was contacted while inhibited";
            EXPECT_EQ(Statuses(*listener).back(), SlotStatus(0, address, ""));

            // Lifted: the first attempt tests the address, the next finds
            // the unit and identifies it. Without a version file it is
            // connected as it is.
            finder.Send(holder, *listener, IPH::HOLDER_P_INHIBIT_CONNECTIONS, {0});
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                for (const tBytes &status : Statuses(*listener))
                    if (status == SlotStatus(1, address, ""))
                        return true;
                return false;
            })) << "no attempt started";
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return Statuses(*listener).back() == SlotStatus(3, address, "Stand-in");
            })) << "the slot never reported the unit connected";
            EXPECT_FALSE(unit.Finds().empty());
            {
                cSyscallPollLocker lock;
                listener.reset();
            }
        }
        EXPECT_TRUE(program.Stop());
    }

    // Again on the same home: the address is kept, inhibited as saved, and
    // nothing is printed as an error.
    const int linksBefore = unit.Links();
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(IPH::SURFACE_HOLDER_NAME)));
        const UWORD holder = finder.Find(OnProgram(IPH::RACK_HOLDER_NAME));
        ASSERT_NE(holder, INVALID_HANDLE);
        std::unique_ptr<cListener> asker;
        {
            cSyscallPollLocker lock;
            asker = std::make_unique<cListener>(LISTENER, 2);
        }
        finder.Send(holder, *asker, IPH::M_GET_TARGET_HOST, {0, 0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !asker->ReceivedWithMethod(M_REPLY_OK).empty(); }));
        tBytes host(address.begin(), address.end());
        host.push_back(0);
        EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).front().mPayload, host);
        again.ReadFor(6000);
        EXPECT_EQ(unit.Links(), linksBefore) << "the restarted program contacted the unit";
        cSyscallPollLocker lock;
        asker.reset();
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().constData();

    // The user's saved choice lets the rack's slots connect from the start.
    {
        QSettings settings(mHome.path() + QStringLiteral("/.config/Norvik/Kalix Vantor 1.9A.ini"), QSettings::IniFormat);
        settings.setValue(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS, false);
    }
    cRunningProgram allowed(KalixVantor());
    ASSERT_TRUE(allowed.Running());
    EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return unit.Links() > linksBefore; }))
        << "the saved choice did not reach the rack's holder";
    EXPECT_TRUE(allowed.Stop());
}
} // namespace ProgramFixture
