// The running program's talkback assignment pages and signal generator
// page, as a second unit on loopback meets them: the dialog's global page
// exists once the interface is built and mirrors the rack channel mapper's
// group names; the local page, its group drivers and the signal generator
// page's drivers appear after their bookmarks, and the signal type list
// follows the rack's signal generator.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramPeerMessages.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/TalkbackAssignmentFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramTalkbackSigGenPagesTest
{
namespace TA = TalkbackAssignmentFormProtocol;
namespace SG = SigGenFormsProtocol;
using namespace ProgramPeerMessages;
constexpr char INTERFACE_BUILT[] = "UID Complete in:";

std::string Filled(const char *format, const char *with)
{
    char name[64];
    std::snprintf(name, sizeof name, format, with);
    return name;
}

std::string Group(const char *format, int group)
{
    char name[64];
    std::snprintf(name, sizeof name, format, group);
    return name;
}

std::string Text(const std::vector<UBYTE> &held)
{
    std::string text;
    for (UBYTE byte : held)
    {
        if (byte == 0)
            break;
        text.push_back(char(byte));
    }
    return text;
}

// Whether the page `page` tells a listener of this unit the name a write to
// the rack's channel mapper gives group `group`. The page answers no sync
// for its names, so the listener is linked first and the name written until
// it is heard: a write made before the link was in place is followed by
// another name and then the name again, so that each write is a change.
::testing::AssertionResult PageTellsName(cNameFinder &finder, const std::string &page, int group,
                                         const std::vector<UBYTE> &name, const char *listenerName)
{
    namespace M = ChannelMapperProtocol;
    const UWORD parameter = UWORD(TA::P_FIRST_GROUP_NAME + group);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(listenerName, 1);
        RequestParameterLink(OnProgram(page), parameter, listenerName, PARAMETER_BASE, false, false);
    }
    std::vector<UBYTE> other = name;
    other.insert(other.begin(), UBYTE('-'));
    const UWORD method = UWORD(M::P_FIRST_TALKBACK_GROUP_NAME + group);
    for (int attempt = 0; attempt < 30; ++attempt)
    {
        if (attempt > 0 && !SendTo(finder, M::OBJECT_NAME, method, other))
            return ::testing::AssertionFailure() << "no channel mapper";
        if (!SendTo(finder, M::OBJECT_NAME, method, name))
            return ::testing::AssertionFailure() << "no channel mapper";
        if (cPeerUnit::WaitUntil(
                [&] {
                    for (const sReceived &received : listener->ReceivedWithMethod(PARAMETER_BASE))
                        if (Text(received.mPayload) == Text(name))
                            return true;
                    return false;
                },
                2000))
        {
            cSyscallPollLocker lock;
            listener.reset();
            return ::testing::AssertionSuccess();
        }
    }
    cSyscallPollLocker lock;
    listener.reset();
    return ::testing::AssertionFailure() << page << " never told group " << group << "'s name";
}
} // namespace ProgramTalkbackSigGenPagesTest

TEST_F(KalixVantorProgram, TheTalkbackAndSignalGeneratorPagesComeWithTheirObjectsAndFollowTheRack)
{
    using namespace ProgramTalkbackSigGenPagesTest;
    namespace M = ChannelMapperProtocol;
    namespace S = SignalGeneratorProtocol;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const std::string global = PEER + std::string(TA::GLOBAL_OBJECT_NAME);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(global) != INVALID_HANDLE; }));
        // Nothing of the local page or the signal generator page yet.
        EXPECT_EQ(finder.Find(PEER + std::string(TA::LOCAL_OBJECT_NAME)), INVALID_HANDLE);
        const std::string signalType = Named(Filled(SG::SIGNAL_TYPE_FORMAT, SG::PAGE_PANEL_NAME));
        EXPECT_EQ(finder.Find(PEER + signalType), INVALID_HANDLE);

        // A new name of group 3 on the rack reaches the global page.
        const std::vector<UBYTE> name{'S', 't', 'a', 'g', 'e', 0};
        EXPECT_TRUE(PageTellsName(finder, TA::GLOBAL_OBJECT_NAME, 3, name, "Global Talkback Name Listener"));

        ASSERT_TRUE(Open(finder, "VodAzuv/Talkback/Assign", TA::LOCAL_OBJECT_NAME)) << program.Output().constData();
        for (int group : {0, 11})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return finder.Find(PEER + Named(Group(TA::LOCAL_ACTIVE_GROUP_FORMAT, group))) != INVALID_HANDLE;
            })) << group;
        EXPECT_NE(finder.Find(PEER + Named(TA::LOCAL_ADDITIVE_MODE_NAME)), INVALID_HANDLE);
        EXPECT_TRUE(PageTellsName(finder, TA::LOCAL_OBJECT_NAME, 3, name, "Local Talkback Name Listener"));

        ASSERT_TRUE(Open(finder, "VodAzuv/SigGen", signalType)) << program.Output().constData();
        for (const char *format : {SG::LEVEL_FORMAT, SG::FREQUENCY_FORMAT, SG::MUTE_FORMAT, SG::METER_FORMAT})
            EXPECT_NE(finder.Find(PEER + Named(Filled(format, SG::PAGE_PANEL_NAME))), INVALID_HANDLE) << format;

        // Pink noise on the rack moves the page's list driver.
        const std::string manager = S::MANAGER_NAME;
        ASSERT_TRUE(SendTo(finder, manager, S::P_SIGNAL_TYPE, {2}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> held = HeldValue(PEER + signalType, PARAMETER_BASE);
            return !held.empty() && held[0] == 2;
        }));
    }
    EXPECT_TRUE(program.Stop());
    const QByteArray output = program.Output();
    EXPECT_FALSE(output.contains("Can't find")) << output.constData();
    EXPECT_FALSE(output.contains("not unique")) << output.constData();
    EXPECT_FALSE(output.contains("initialised twice")) << output.constData();
}
} // namespace ProgramFixture
