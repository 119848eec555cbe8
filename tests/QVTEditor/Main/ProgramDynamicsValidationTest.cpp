// A user interface on another unit, made by the real UI manager holder in
// this process, against the running program as its rack over loopback: its
// 64 dynamics unit clients link to the rack's units under the rack's name
// prefix, hand the controls relays that follow the rack's values, and keep
// the rack's patch free of anything but whole insert loops. The relay case
// shares a booted program and gives the rack back the unit status it found;
// the patching case, whose patch tables come back only as the rack's patch
// bay settles them, boots its own.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramDynamicsValidationTest
{
constexpr const char *RACK_HOST = "127.0.0.1";
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Dynamics Patch Listener";
constexpr const char *SENDER = "Program Test Dynamics Sender";
constexpr int ENTRY = 3;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

std::vector<UBYTE> Source(eAudioSourceType type, UWORD number)
{
    return {UBYTE(type), UBYTE(number >> 8), UBYTE(number & 0xFF)};
}

std::vector<UBYTE> Entry(const std::vector<UBYTE> &table, int index)
{
    if (table.size() < size_t((index + 1) * ENTRY))
        return {};
    return std::vector<UBYTE>(table.begin() + index * ENTRY, table.begin() + (index + 1) * ENTRY);
}

// The user interface of another unit: the holder this process makes, its
// rack found under the program's host name, with its own patch-bay mirror
// and dynamics rack only (the rest would queue a link for every control of
// the console first). Gone before the peer.
class cRemoteUserInterface
{
public:
    cRemoteUserInterface()
    {
        using H = cUIManagerHolder;
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            if (which != H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER && which != H::HELD_DYNAMICS_RACK)
                H::SetHeldObjectFactory(H::eHeldObject(which), [](const H::sHeldObjectContext &) { return nullptr; });
        cDiscovery::Instance()->Connect(RACK_HOST, nullptr, false);
        H::Instance()->InitialEnquiryComplete();
    }
    ~cRemoteUserInterface()
    {
        using H = cUIManagerHolder;
        H::DeleteInstance();
        {
            cSyscallPollLocker lock;
            cDiscovery::DeleteInstance();
        }
        for (int which = 0; which < H::NUMBER_OF_HELD_OBJECTS; ++which)
            H::SetHeldObjectFactory(H::eHeldObject(which), {});
    }
    cDynamicsRack *Rack() const { return cUIManagerHolder::Instance()->GetDynamicsRack(); }
    cAudioSendReceivePointManager *Points() const
    {
        return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    }
};

// Net objects of this process, made and gone under the dispatch lock.
std::unique_ptr<cListener> MakeListener(const char *name)
{
    cSyscallPollLocker lock;
    return std::make_unique<cListener>(name, 1);
}
void Drop(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramDynamicsValidationTest

// The clients link to "127.0.0.1/Dynamics Unit nn": a type a peer gives
// unit 5 reaches client 5 here, and a control of unit 5's point 14 links
// to a relay of this process that takes the value the rack's unit holds
// and passes the control's changes back to the unit.
TEST_F(SharedKalixVantorProcessing, ARemoteUserInterfacesClientsFollowTheRacksUnitsThroughRelays)
{
    using namespace ProgramDynamicsValidationTest;
    namespace P = DynamicsUnitProtocol;
    constexpr UWORD POINT = 13;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(P::ClientName(4))));
        // Unit 5's whole status as the case finds it, to be put back.
        const std::string unitName = OnProgram(P::UnitName("", 4));
        const std::vector<UBYTE> found = HeldValue(unitName, P::P_STATUS);
        ASSERT_FALSE(found.empty()) << "unit 5 told no status";
        const UWORD unit = finder.Find(unitName);
        ASSERT_NE(unit, INVALID_HANDLE);
        // A value of the point other than its default, set on the rack first.
        const sPravelParamTypeRecord &range = cDynamicsProgramDefines::GetParameterTypeForParamPoint(POINT);
        const UWORD fallback = cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_MBC_4_BAND, POINT);
        const UWORD value = fallback > range.mMinimum ? UWORD(fallback - 1) : UWORD(fallback + 1);
        std::unique_ptr<cListener> sender = MakeListener(SENDER);
        finder.Send(unit, *sender, UWORD(P::P_POINT_VALUE + POINT), {UBYTE(value >> 8), UBYTE(value & 0xFF)});
        {
            cRemoteUserInterface ui;
            ASSERT_NE(ui.Rack(), nullptr);
            cDynamicsUnitClient *client = ui.Rack()->GetDynamicsUnitClient(4);
            EXPECT_TRUE(client->IsRemote());
            char name[OBJECT_PATH_SIZE] = {};
            client->SetCCName(name);
            EXPECT_EQ(std::string(name), OnProgram(P::UnitName("", 4)));
            client->GetCCNameToLinkTo(name, POINT);
            EXPECT_EQ(std::string(name), P::RelayName(4, POINT));
            cDynamicsUnitClient::cDyncCCIntermediate *relay = client->GetCCIntermediate(POINT);
            ASSERT_NE(relay, nullptr);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return relay->ReadControllerValue() == value; }))
                << "the relay holds " << relay->ReadControllerValue() << ", the rack's unit " << value;

            finder.Send(unit, *sender, P::P_TYPE, {UBYTE(DYNAMICS_TYPE_MBC_3_BAND)});
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return client->GetDynamicsType() == DYNAMICS_TYPE_MBC_3_BAND; }))
                << "client 5 never heard the rack's unit change its type";

            // A control moving the relay moves the rack's unit: a new listener
            // of the unit's point hears the control's value. The relay held
            // the unit's value above, which the link both ways with the unit
            // brought once the relay had the unit to tell: the control's
            // value is given once, and the listener is linked once, with
            // sync, so that it hears the value whether the unit took it
            // before the link or after.
            const UWORD moved = value == range.mMinimum ? UWORD(value + 1) : UWORD(value - 1);
            const std::vector<UBYTE> movedBytes = {UBYTE(moved >> 8), UBYTE(moved & 0xFF)};
            ASSERT_NE(relay->GetController(), nullptr);
            {
                // The relay lives here: the control's message goes through this unit's router.
                cSyscallPollLocker lock;
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, relay->GetController()->GetHandle(),
                                                   sender->GetHandle(),
                                                   cContinuousController::M_CONTINUOUS_CONTROLLER_VALUE, movedBytes));
            }
            std::unique_ptr<cListener> point = MakeListener(LISTENER);
            {
                cSyscallPollLocker lock;
                RequestParameterLink(OnProgram(P::UnitName("", 4)), UWORD(P::P_POINT_VALUE + POINT), LISTENER,
                                     PARAMETER_BASE, true, false);
            }
            const bool unitMoved = cPeerUnit::WaitUntil([&] {
                for (const sReceived &record : point->ReceivedWithMethod(PARAMETER_BASE))
                    if (record.mPayload == movedBytes)
                        return true;
                return false;
            });
            Drop(point);
            EXPECT_TRUE(unitMoved) << "the rack's unit never took the value a control gave the relay";

        }
        // The status the case found, and the unit holds it again.
        finder.Send(finder.Find(unitName), *sender, P::P_STATUS, found);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(unitName, P::P_STATUS) == found; }))
            << "unit 5 was not put back";
        Drop(sender);
    }
}

// The remote user interface patches, as its insert page would, unit 5 fed
// by input 3's insert A send with nothing coming back, then unit 7 and unit
// 9 as whole loops in inputs 2 and 4. The rack's "Channel Mapper" gets both
// loops, and never unit 5's half.
TEST_F(KalixVantorProgram, ARemoteUserInterfaceSendsTheRackWholeInsertLoopsOnly)
{
    using namespace ProgramDynamicsValidationTest;
    namespace M = ChannelMapperProtocol;
    constexpr int HALF = 4;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(DynamicsUnitProtocol::ClientName(HALF))));
        std::unique_ptr<cListener> listener = MakeListener(LISTENER);
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(M::OBJECT_NAME), M::P_DYNAMICS_UNIT_PATCH, LISTENER, PARAMETER_BASE, true,
                                 false);
        }
        const auto rackHas = [&](int unit, const std::vector<UBYTE> &source) {
            for (const sReceived &table : listener->ReceivedWithMethod(PARAMETER_BASE))
                if (Entry(table.mPayload, unit) == source)
                    return true;
            return false;
        };
        {
            cRemoteUserInterface ui;
            ASSERT_NE(ui.Rack(), nullptr);
            cAudioSendReceivePointManager *points = ui.Points();
            const auto loop = [points](int unit, UWORD input) {
                points->PerformTasks(
                    {points->CreateTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, UWORD(unit),
                                                             SOURCE_INPUT_INSERT_SEND_1, input),
                     points->CreateTaskSetTargetToHaveSource(TARGET_INPUT_INSERT_RETURN_1, input, SOURCE_DYNAMICS_UNIT,
                                                             UWORD(unit))});
            };
            // Until the patch links stand, a list sent is heard by nobody and
            // the rack's first answer replaces the patch. The links stand
            // once this unit's link builder has sent every link the user
            // interface asked for, and the rack's first answers have come
            // once the program has caught up with them: the loop is patched
            // once from then on.
            ASSERT_TRUE(cPeerUnit::WaitUntil([] { return gSystemBuilder == nullptr || !gSystemBuilder->IsBusy(); }))
                << "the user interface's links were never all made";
            ASSERT_TRUE(CaughtUp());
            loop(6, 1);
            const bool linked =
                cPeerUnit::WaitUntil([&] { return rackHas(6, Source(SOURCE_INPUT_INSERT_SEND_1, 1)); });
            ASSERT_TRUE(linked) << "the rack never got unit 7's loop";
            points->PerformTask(
                points->CreateTaskSetTargetToHaveSource(TARGET_DYNAMICS_UNIT_INPUT, HALF, SOURCE_INPUT_INSERT_SEND_1, 2));
            EXPECT_FALSE(ui.Rack()->GetDynamicsUnitClient(HALF)->IsInputFed()) << "half a loop stayed here";
            loop(8, 3);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return rackHas(8, Source(SOURCE_INPUT_INSERT_SEND_1, 3)); }))
                << "the rack never got unit 9's loop";
        }
        EXPECT_FALSE(rackHas(HALF, Source(SOURCE_INPUT_INSERT_SEND_1, 2))) << "the rack got unit 5's half loop";
        Drop(listener);
    }
    EXPECT_TRUE(program.Stop());
}

} // namespace ProgramFixture
