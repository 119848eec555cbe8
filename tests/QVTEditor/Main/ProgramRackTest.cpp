// The rack's audio core and scene manager in the running program, seen by a
// peer on loopback: a patched insert is assigned again after a restart on
// the same home, and a faded scene recall fades nothing that follows it.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/InsertNetObject.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRackTest
{
constexpr const char *INSERT_A_OF_INPUT_1 = "Insert 1, Input Channel 01";

std::string OnProgram(const char *name)
{
    return std::string("127.0.0.1/") + name;
}

// The payloads `listener` has received on `method` so far.
std::vector<std::vector<UBYTE>> Payloads(cListener &listener, UWORD method)
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const sReceived &received : listener.ReceivedWithMethod(method))
        payloads.push_back(received.mPayload);
    return payloads;
}

// A new listener of one parameter of an object on the running program, on
// its first parameter, and the first answer it gets (empty when none
// comes).
std::vector<UBYTE> FirstAnswer(std::unique_ptr<cListener> &listener, const char *name, const char *object,
                               UWORD parameter, UWORD listenerParameters = 1)
{
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(name, listenerParameters);
        RequestParameterLink(OnProgram(object), parameter, name, PARAMETER_BASE, true, false);
    }
    if (!cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
        return {};
    return listener->ReceivedWithMethod(PARAMETER_BASE).front().mPayload;
}

// Whether input 1's insert A is assigned (one byte), and the patch bay's
// table of the inputs' insert A returns (128 records), as a new listener
// of each hears them.
std::vector<UBYTE> InsertAAssignedOfInput1(std::unique_ptr<cListener> &listener)
{
    return FirstAnswer(listener, "Program Rack Test Insert Listener", INSERT_A_OF_INPUT_1,
                       cInsertNetObject::P_ASSIGNED);
}
std::vector<UBYTE> InsertAReturns(std::unique_ptr<cListener> &listener)
{
    return FirstAnswer(listener, "Program Rack Test Patch Listener", ChannelMapperProtocol::OBJECT_NAME,
                       ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH);
}
} // namespace ProgramRackTest

// A peer patches an FX return into input 1's insert A on the running
// program and sees the insert assigned; the program is stopped and started
// again on the same home, and a new peer finds the patch kept and the
// insert still assigned, so it is not bypassed.
TEST_F(KalixVantorProgram, APatchedInsertIsStillAssignedAfterTheProgramStartsAgain)
{
    using namespace ProgramRackTest;
    const std::vector<UBYTE> fxReturn1 = {UBYTE(SOURCE_FX_RETURN), 0, 0};
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            std::unique_ptr<cListener> patch;
            std::unique_ptr<cListener> insert;
            EXPECT_EQ(InsertAAssignedOfInput1(insert), std::vector<UBYTE>{0});
            std::vector<UBYTE> returns = InsertAReturns(patch);
            ASSERT_EQ(returns.size(), 384u) << "the patch bay never answered";
            std::copy(fxReturn1.begin(), fxReturn1.end(), returns.begin());
            const UWORD patchBay = finder.Find(OnProgram(ChannelMapperProtocol::OBJECT_NAME));
            ASSERT_NE(patchBay, INVALID_HANDLE);
            finder.Send(patchBay, *patch, ChannelMapperProtocol::P_INPUT_INSERT_RETURN_1_PATCH, returns);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                for (const std::vector<UBYTE> &assigned : Payloads(*insert, PARAMETER_BASE))
                    if (assigned == std::vector<UBYTE>{1})
                        return true;
                return false;
            })) << "the running program never assigned the patched insert";
            cSyscallPollLocker lock;
            insert.reset();
            patch.reset();
        }
        ASSERT_TRUE(program.Stop());
    }

    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    cPeerUnit peer(mPort);
    std::unique_ptr<cListener> patch;
    std::unique_ptr<cListener> insert;
    const std::vector<UBYTE> kept = InsertAReturns(patch);
    ASSERT_EQ(kept.size(), 384u) << "the patch bay never answered after the restart";
    EXPECT_EQ(std::vector<UBYTE>(kept.begin(), kept.begin() + 3), fxReturn1) << "the patch was not kept";
    EXPECT_EQ(InsertAAssignedOfInput1(insert), std::vector<UBYTE>{1})
        << "the stored patch's insert reads not assigned after the restart";
    cSyscallPollLocker lock;
    insert.reset();
    patch.reset();
}

// A peer stores DCA 1's level in a rack scene with a cross-fade of 2.5 s
// (125 frames) and recalls it: the recall fades DCA 1. Once the recall is
// complete, a status set of the DCA object (as a show's recall or any peer
// sends it) takes its level at once, with no fade left over.
TEST_F(KalixVantorProgram, AFadedRackRecallLeavesTheStatusSetsAfterItUnfaded)
{
    using namespace ProgramRackTest;
    using namespace SceneManagerProtocol;
    constexpr const char *LISTENER = "Program Rack Test Fade Listener";
    constexpr UWORD SCENE = 7;
    constexpr UWORD CROSS_FADE = 640; // 2.5 s in 1/256 s
    constexpr UWORD FADE_FRAMES = 125;
    constexpr UWORD P_DCA_1_GAIN = DCALevelsAndMutesProtocol::GAIN;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    cPeerUnit peer(mPort);
    cNameFinder &finder = peer.Finder();
    std::unique_ptr<cListener> listener;
    // DCA 1's level; the recalls' ends come on the next parameter.
    ASSERT_FALSE(FirstAnswer(listener, LISTENER, DCALevelsAndMutesProtocol::OBJECT_NAME, P_DCA_1_GAIN, 2).empty())
        << "the DCA object never answered";
    {
        cSyscallPollLocker lock;
        RequestParameterLink(OnProgram(RACK_OBJECT_NAME), P_RECALL_COMPLETE, LISTENER, PARAMETER_BASE + 1, false,
                             false);
    }
    const UWORD dca = finder.Find(OnProgram(DCALevelsAndMutesProtocol::OBJECT_NAME));
    ASSERT_NE(dca, INVALID_HANDLE);
    finder.AskForCurrentStore(dca, *listener);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the DCA status never arrived";
    const std::vector<UBYTE> stored = listener->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
    ASSERT_EQ(stored.size(), size_t(DCALevelsAndMutesProtocol::STATUS_LENGTH));
    // The same status with DCA 1 two decibels lower.
    std::vector<UBYTE> lower = stored;
    const UWORD gain = UWORD((stored[3] << 8) | stored[4]);
    lower[3] = UBYTE(UWORD(gain - 512) >> 8);
    lower[4] = UBYTE(gain - 512);

    const UWORD manager = finder.Find(OnProgram(RACK_OBJECT_NAME));
    ASSERT_NE(manager, INVALID_HANDLE);
    listener->Clear();
    std::vector<UBYTE> add = {0, SCENE};
    for (const char *c = DCALevelsAndMutesProtocol::OBJECT_NAME; *c; ++c)
        add.push_back(UBYTE(*c));
    add.push_back(0);
    finder.Send(manager, *listener, M_ADD_OBJECT_TO_SCENE, add);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener->ReceivedWithMethod(M_REPLY_OK).empty(); }))
        << "the DCA status was never stored in the scene";
    finder.Send(manager, *listener, M_SET_SCENE_CROSS_FADE, {0, SCENE, UBYTE(CROSS_FADE >> 8), UBYTE(CROSS_FADE)});

    // The informs of DCA 1's level: its new target and the fade frames.
    const auto levelMoves = [&] {
        std::vector<std::vector<UBYTE>> moves;
        for (const std::vector<UBYTE> &payload : Payloads(*listener, PARAMETER_BASE))
            if (payload.size() == 4)
                moves.push_back(payload);
        return moves;
    };
    const auto frames = [](const std::vector<UBYTE> &move) { return UWORD((move[2] << 8) | move[3]); };
    finder.Send(dca, *listener, M_ALL_SET_CURRENT_STORE, lower);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return levelMoves().size() == 1; })) << "DCA 1 never moved";
    EXPECT_EQ(frames(levelMoves()[0]), 0);

    finder.Send(manager, *listener, P_RECALL_ROLE_0, {0, SCENE});
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
        for (const std::vector<UBYTE> &complete : Payloads(*listener, PARAMETER_BASE + 1))
            if (complete == std::vector<UBYTE>{0, SCENE})
                return true;
        return false;
    })) << "the recall never completed";
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return levelMoves().size() == 2; })) << "the recall never moved DCA 1";
    EXPECT_EQ(frames(levelMoves()[1]), FADE_FRAMES);

    finder.Send(dca, *listener, M_ALL_SET_CURRENT_STORE, lower);
    ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return levelMoves().size() == 3; }))
        << "the status set after the recall never moved DCA 1";
    EXPECT_EQ(frames(levelMoves()[2]), 0) << "the recall's cross-fade outlived the recall";
    cSyscallPollLocker lock;
    listener.reset();
}
} // namespace ProgramFixture
