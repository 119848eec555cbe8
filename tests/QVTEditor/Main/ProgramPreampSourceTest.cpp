// The running program's input preamp page reads the channel's source from
// the rack: a second unit on loopback selects input 1, repatches every
// input's source A on the rack's patch bay, and the page's source chooser
// moves to the new source type, as its mono source list's driver tells the
// peer; the old patch moves it back.
#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramPreampSourceTest
{
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *TABLE_LISTENER = "Program Test Source A Table";
constexpr const char *LIST_LISTENER = "Program Test Preamp Source List";
constexpr const char *SENDER = "Program Test Patch Sender";
constexpr const char *SELECTION_LISTENER = "Program Test Preamp Source Selection";
// The list's entry for an FX output.
constexpr int FX_ENTRY = 12;

std::string OnProgram(const std::string &name)
{
    return PEER + name;
}

// The last payload heard at the listener's first parameter, empty before any.
std::vector<UBYTE> Last(cListener &listener)
{
    const std::vector<sReceived> heard = listener.ReceivedWithMethod(PARAMETER_BASE);
    return heard.empty() ? std::vector<UBYTE>() : heard.back().mPayload;
}

int LastEntry(cListener &listener)
{
    const std::vector<UBYTE> payload = Last(listener);
    return payload.empty() ? -1 : int(payload.back());
}
} // namespace ProgramPreampSourceTest

// The surface's selection is put back as it was, and the patch bay's
// table: the case leaves the program as it found it.
TEST_F(SharedKalixVantorProcessing, ThePreampPagesSourceChooserFollowsARepatchOfTheRack)
{
    using namespace ProgramPreampSourceTest;
    namespace M = ChannelMapperProtocol;
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string listName = std::string(InputPreampFormProtocol::SOURCE_DRIVER_STEM) + " Mono Source Select";
        // The preamp page, and its source chooser with it, comes with its tab.
        ASSERT_TRUE(ProgramPeerMessages::Open(finder, "Processing/Preamp", listName, INPUT_CHANNEL));
        UWORD mapper = INVALID_HANDLE;
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            mapper = finder.Find(OnProgram(M::OBJECT_NAME));
            return mapper != INVALID_HANDLE && finder.Find(OnProgram(listName)) != INVALID_HANDLE;
        }));
        std::unique_ptr<cListener> table;
        std::unique_ptr<cListener> list;
        std::unique_ptr<cListener> sender;
        std::unique_ptr<cListener> selection;
        {
            cSyscallPollLocker lock;
            table = std::make_unique<cListener>(TABLE_LISTENER, 1);
            list = std::make_unique<cListener>(LIST_LISTENER, 1);
            sender = std::make_unique<cListener>(SENDER, 1);
            selection = std::make_unique<cListener>(SELECTION_LISTENER, 1);
            RequestParameterLink(OnProgram(BankSwitcherProtocol::OBJECT_NAME),
                                 BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, SELECTION_LISTENER, PARAMETER_BASE, true,
                                 false);
            RequestParameterLink(OnProgram(M::OBJECT_NAME), M::P_INPUT_SOURCE_A, TABLE_LISTENER, PARAMETER_BASE, true,
                                 false);
            RequestParameterLink(OnProgram(listName), InputPreampFormProtocol::P_VALUE, LIST_LISTENER,
                                 PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table).size() == size_t(M::INPUT_SOURCE_TABLE_LENGTH); }))
            << "the patch bay's source A table never came";
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return LastEntry(*list) >= 0; })) << "the list never answered";
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*selection).size() >= 2; }))
            << "the surface never told its selected channel";
        const std::vector<UBYTE> selectedBefore = Last(*selection);
        const std::vector<UBYTE> sockets = Last(*table);
        // The surface selects input 1 (after input 2, so that it is a change),
        // and the page follows it to its socket. The page's list has
        // answered and the user interface's channel select listener is
        // there: the selection is sent once.
        const UWORD banks = finder.Find(OnProgram(cUIChannelSelectListener::OBJECT_NAME));
        ASSERT_NE(banks, INVALID_HANDLE);
        finder.Send(banks, *sender, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 1});
        finder.Send(banks, *sender, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL, {UBYTE(INPUT_CHANNEL), 0});
        const bool selected = cPeerUnit::WaitUntil([&] { return LastEntry(*list) > 0; });
        ASSERT_TRUE(selected) << "the page never showed input 1's source";
        const int before = LastEntry(*list);

        // Every input on an FX output: whichever input the page shows, its
        // source is now one.
        std::vector<UBYTE> fx;
        for (int input = 0; input < 128; ++input)
            fx.insert(fx.end(), {UBYTE(SOURCE_FX_RETURN), 0, UBYTE(input % 16)});
        finder.Send(mapper, *sender, M::P_INPUT_SOURCE_A, fx);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table) == fx; })) << "the patch bay kept its old table";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastEntry(*list) == FX_ENTRY; }))
            << "the page never read the new source; it shows " << LastEntry(*list);

        finder.Send(mapper, *sender, M::P_INPUT_SOURCE_A, sockets);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return LastEntry(*list) == before; }))
            << "the page never came back to " << before << "; it shows " << LastEntry(*list);
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*table) == sockets; })) << "the old patch was not put back";

        // The selection the surface had before the case.
        finder.Send(banks, *sender, cUIChannelSelectListener::PARAM_SELECTED_CHANNEL,
                    {selectedBefore[0], selectedBefore[1]});
        EXPECT_TRUE(CaughtUp());
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return Last(*selection) == selectedBefore; }))
            << "the surface's selection was not put back";
        {
            cSyscallPollLocker lock;
            table.reset();
            list.reset();
            sender.reset();
            selection.reset();
        }
    }
}
} // namespace ProgramFixture
