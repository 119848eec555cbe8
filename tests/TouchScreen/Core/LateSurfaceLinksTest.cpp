// The screens' managers that link to the surface's objects: the custom
// rotary manager, the soft rotary managers of both screens and the library
// form intermediate. Made before the surface's objects register (a surface
// reached over a link that is not up yet), they are still linked once those
// objects appear: the system builder waits for them instead of dropping
// the links.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/CustomRotaryProtocol.h"
#include "QVTCommon/Protocol/LibraryFormProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One link the manager queues; the manager is named by an empty name.
struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    // When set, the destination must hold an inform list entry for its parameter too; otherwise
    // just the source's list is checked.
    bool mBothWays;
    bool mSync;
};

// Pairs a way to make one manager with the links expected of it. The links are worked out from the
// finished manager, because the soft rotary paths have to be asked of the object itself.
struct sManagerCase
{
    const char *mName;
    std::function<tNetObjectPtr<cNetObject>()> mMake;
    std::function<std::vector<sLink>(const cNetObject &manager)> mLinks;
};

// Found by googletest through argument lookup, so a failing case prints its name instead of the
// bytes of the struct.
void PrintTo(const sManagerCase &c, std::ostream *out) { *out << c.mName; }

// Rotary `id` sits at the same offset from each side's base parameter, so the bank switcher's base
// + 2 pairs with the manager's base + 2.
std::vector<sLink> CustomRotaryLinks(const cNetObject &)
{
    namespace P = CustomRotaryProtocol;
    std::vector<sLink> links;
    for (int id = 0; id < P::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        links.push_back({P::BANK_SWITCHER_MANAGER_NAME, UWORD(P::BANK_SWITCHER_P_CUSTOM_ROTARY + id), "",
                         UWORD(P::P_CUSTOM_ROTARY + id), true, true});
    return links;
}

// Expects one page link, then for each of the two rows four links a rotary and three for the row:
// 1 + 2 * (4 * ROTARIES_PER_ROW + 3) in all.
std::vector<sLink> SoftRotaryLinks(const cNetObject &object)
{
    namespace P = TFTSoftRotaryProtocol;
    // The cast is unchecked, so this function may serve only cases whose mMake returns a
    // cTFTSoftRotaryManager.
    const auto &manager = static_cast<const cTFTSoftRotaryManager &>(object);
    const bool processing = std::string(manager.GetName()) == P::PROCESSING_MANAGER_NAME;
    std::vector<sLink> links = {{P::SOFT_ROTARIES_CONTROL_MANAGER_NAME,
                                 processing ? P::CONTROL_MANAGER_P_PROCESSING_PAGE : P::CONTROL_MANAGER_P_SETTINGS_PAGE,
                                 "", P::P_CURRENT_PAGE, true, true}};
    // One buffer serves every path: each push_back copies it into a std::string before the next
    // fill overwrites it.
    char path[64];
    for (bool upper : {true, false})
    {
        // The lower row's parameters follow the same layout, shifted by LOWER_OFFSET: lower rotary
        // 1 has its value at P_ROTARY_VALUE + LOWER_OFFSET + 1.
        const UWORD row = upper ? 0 : P::LOWER_OFFSET;
        for (UBYTE i = 0; i < P::ROTARIES_PER_ROW; ++i)
        {
            // EXPECT and not ASSERT, since a fatal assertion returns void and cannot be used in a
            // function that returns a value.
            EXPECT_TRUE(manager.FillRotaryPath(path, sizeof path, upper, i));
            // Ranges and LEDs run from the manager to the surface and deltas run back; of a
            // rotary's links, only the value goes both ways.
            links.push_back({"", UWORD(P::P_ROTARY_RANGE + row + i), path, P::ROTARY_P_RANGE, false, false});
            links.push_back({path, P::ROTARY_P_VALUE, "", UWORD(P::P_ROTARY_VALUE + row + i), true, false});
            links.push_back({path, P::ROTARY_P_DELTA, "", UWORD(P::P_ROTARY_DELTA + row + i), false, false});
            EXPECT_TRUE(manager.FillRotaryLEDPath(path, sizeof path, upper, i));
            links.push_back({"", UWORD(P::P_ROTARY_LED + row + i), path, P::CONTROL_P_VALUE, false, true});
        }
        EXPECT_TRUE(manager.FillInSwitchPath(path, sizeof path, upper));
        links.push_back({path, P::CONTROL_P_VALUE, "", UWORD(P::P_IN_SWITCH + row), false, false});
        EXPECT_TRUE(manager.FillInSwitchLEDPath(path, sizeof path, upper));
        links.push_back({"", UWORD(P::P_IN_SWITCH_LED + row), path, P::CONTROL_P_VALUE, false, false});
        EXPECT_TRUE(manager.FillPeakLEDPath(path, sizeof path, upper));
        links.push_back({"", UWORD(P::P_PEAK_LED + row), path, P::CONTROL_P_VALUE, false, false});
    }
    return links;
}

std::vector<sLink> LibrarySwitchLinks(const cNetObject &)
{
    namespace P = LibraryFormProtocol;
    return {{P::LIBRARIES_SWITCH_NAME, P::SWITCH_P_STATE, "", P::P_SWITCH_STATE, true, false}};
}

// The names become part of the test names, so they must stay unique and hold only characters
// googletest accepts there.
const sManagerCase MANAGER_CASES[] = {
    {"CustomRotaries", [] { return tNetObjectPtr<cNetObject>(MakeNetObject<cUICustomRotaryManager>()); },
     CustomRotaryLinks},
    {"SettingsSoftRotaries",
     [] { return tNetObjectPtr<cNetObject>(MakeNetObject<cTFTSoftRotaryManager>(TOUCHSCREEN_SETTINGS)); },
     SoftRotaryLinks},
    {"ProcessingSoftRotaries",
     [] { return tNetObjectPtr<cNetObject>(MakeNetObject<cTFTSoftRotaryManager>(TOUCHSCREEN_PROCESSING)); },
     SoftRotaryLinks},
    {"LibrarySwitch", [] { return tNetObjectPtr<cNetObject>(MakeNetObject<cLibraryFormIntermediate>()); },
     LibrarySwitchLinks},
};

class LateSurfaceLinks : public testing::TestWithParam<sManagerCase>
{
};

TEST_P(LateSurfaceLinks, SurfaceObjectsThatComeUpAfterTheManagerAreLinkedWhenTheyAppear)
{
    const sManagerCase &c = GetParam();
    cCoreRunner core;
    // Must exist before the manager is made, or the builder's first "Can't find" trace could be
    // missed.
    cTraceCollector traces;
    tNetObjectPtr<cNetObject> manager;
    std::vector<sLink> links;
    {
        // Held just while the manager is made and asked for its paths; the scope ends before the
        // wait that follows.
        cSyscallPollLocker lock;
        manager = c.mMake();
        links = c.mLinks(*manager);
    }
    // The builder has looked for the first surface object and not found it
    // (or, were the links dropped, has gone idle).
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return traces.Count("Can't find") > 0 || (gSystemBuilder != nullptr && !gSystemBuilder->IsBusy()); }));

    // The surface's objects, each with room for the parameters linked.
    std::map<std::string, UWORD> sizes;
    // Parameters count from 0x1000, so a link to 0x1003 needs 0x1003 - 0x1000 + 1 = 4 of them. The
    // largest need over all links wins, and the manager's own ends are skipped because it already
    // exists.
    for (const sLink &link : links)
        for (const auto &end : {std::make_pair(link.mSource, link.mSourceParameter),
                                std::make_pair(link.mDestination, link.mDestinationParameter)})
            if (!end.first.empty())
                sizes[end.first] = std::max<UWORD>(sizes[end.first], UWORD(end.second - 0x1000 + 1));
    std::map<std::string, std::unique_ptr<cProbe>> surface;
    {
        cSyscallPollLocker lock;
        for (const auto &entry : sizes)
            surface[entry.first] = std::make_unique<cProbe>(entry.first.c_str(), entry.second);
    }
    const auto object = [&](const std::string &name) -> const cNetObject & {
        return name.empty() ? *manager : *surface.at(name);
    };
    const auto linked = [&] {
        // Each tick lets the builder look again.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
        // Taken after the tick is sent, so that the lists are read under the lock but the message
        // is not sent under it.
        cSyscallPollLocker lock;
        for (const sLink &link : links)
            if (object(link.mSource).GetNumberOfInformListItems(link.mSourceParameter) == 0 ||
                (link.mBothWays && object(link.mDestination).GetNumberOfInformListItems(link.mDestinationParameter) == 0))
                return false;
        return true;
    };
    EXPECT_TRUE(cCoreRunner::WaitFor(linked)) << c.mName;
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        // Repeats the check link by link, because a timed-out wait tells only that something is
        // missing, not which link.
        for (const sLink &link : links)
        {
            // Names the surface end, as the manager's name is empty here.
            const std::string name = link.mSource.empty() ? link.mDestination : link.mSource;
            SCOPED_TRACE(name + " " + std::to_string(link.mSourceParameter));
            EXPECT_GT(object(link.mSource).GetNumberOfInformListItems(link.mSourceParameter), 0);
            if (link.mBothWays)
                EXPECT_GT(object(link.mDestination).GetNumberOfInformListItems(link.mDestinationParameter), 0);
        }
    }
    // A synced link hands the source's value over at once: a surface object
    // is asked for its value, or is sent the manager's.
    for (const sLink &link : links)
    {
        if (!link.mSync)
            continue;
        // The proof depends on the direction: a surface source records the sync request in mSyncs,
        // while a surface destination has received a message on its parameter.
        if (!link.mSource.empty())
        {
            cProbe &source = *surface.at(link.mSource);
            cSyscallPollLocker lock;
            EXPECT_TRUE(std::any_of(source.mSyncs.begin(), source.mSyncs.end(),
                                    [&](const cProbe::sSync &s) { return s.mSourceMethod == link.mSourceParameter; }))
                << link.mSource << " 0x" << std::hex << link.mSourceParameter;
        }
        else
            EXPECT_FALSE(surface.at(link.mDestination)->ReceivedWithMethod(link.mDestinationParameter).empty())
                << link.mDestination;
    }

    cSyscallPollLocker lock;
    manager.reset();
    surface.clear();
}

INSTANTIATE_TEST_SUITE_P(Managers, LateSurfaceLinks, testing::ValuesIn(MANAGER_CASES),
                         [](const testing::TestParamInfo<sManagerCase> &info) { return info.param.mName; });
} // namespace
