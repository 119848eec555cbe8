// The running program's talkback assignment pages and signal generator
// page, as a second unit on loopback meets them: the dialog's global page
// exists once the interface is built and mirrors the rack channel mapper's
// group names; the local page, its group drivers and the signal generator
// page's drivers appear after their bookmarks, and the signal type list
// follows the rack's signal generator.
#include "ProgramFixture.h"
#include "ProgramHeldValue.h"
#include "ProgramIOScreenControls.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "SharedProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/TalkbackAssignmentFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"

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
// the rack's channel mapper gives group `group`. Once made, the page links
// both ways with the mapper's name of the group, which makes the mapper a
// listener of the page's name. The page answers no sync for its names, so
// the listener's own link is made once the page counts one more listener.
// Then the name is written once; the mapper and the page pass on a name
// they already hold as well as a new one.
::testing::AssertionResult PageTellsName(cNameFinder &finder, cProgramProbe &probe, const std::string &page,
                                         int group, const std::vector<UBYTE> &name, const char *listenerName)
{
    namespace M = ChannelMapperProtocol;
    const UWORD parameter = UWORD(TA::P_FIRST_GROUP_NAME + group);
    const QByteArray object = QByteArray::fromStdString(page);
    if (::testing::AssertionResult linked = probe.WaitForListeners(object, parameter, 1); !linked)
        return linked << ": " << page << " never linked to the rack's group " << group << " name";
    const int listeners = probe.Listeners(object, parameter);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(listenerName, 1);
        RequestParameterLink(OnProgram(page), parameter, listenerName, PARAMETER_BASE, false, false);
    }
    ::testing::AssertionResult told = probe.WaitForListeners(object, parameter, listeners + 1);
    if (told)
        told = SendTo(finder, M::OBJECT_NAME, UWORD(M::P_FIRST_TALKBACK_GROUP_NAME + group), name);
    if (told && !cPeerUnit::WaitUntil([&] {
            for (const sReceived &received : listener->ReceivedWithMethod(PARAMETER_BASE))
                if (Text(received.mPayload) == Text(name))
                    return true;
            return false;
        }))
        told = ::testing::AssertionFailure() << page << " never told group " << group << "'s name";
    cSyscallPollLocker lock;
    listener.reset();
    return told;
}
} // namespace ProgramTalkbackSigGenPagesTest

// On the suite's program, with its probe, where no other case opens either
// page: group 3's talkback name and the signal type are put back as the
// case found them, and it goes back to the screen it found.
TEST_F(SharedKalixVantorRack, TheTalkbackAndSignalGeneratorPagesComeWithTheirObjectsAndFollowTheRack)
{
    using namespace ProgramTalkbackSigGenPagesTest;
    namespace M = ChannelMapperProtocol;
    namespace S = SignalGeneratorProtocol;
    ASSERT_TRUE(Program().WaitForOutput("UID Complete in:", WaitLimits::ConditionMs()));
    cProgramProbe probe = Probe();
    {
        cListeningPeer peer(mPort, "Program Talkback And Signal Generator Pages Test Listener");
        cNameFinder &finder = peer.Finder();
        const std::string global = PEER + std::string(TA::GLOBAL_OBJECT_NAME);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return finder.Find(global) != INVALID_HANDLE; }));
        const std::string mapper = OnProgram(M::OBJECT_NAME);
        const UWORD groupName = UWORD(M::P_FIRST_TALKBACK_GROUP_NAME + 3);
        const std::vector<UBYTE> nameFound = HeldValue(mapper, groupName);
        ASSERT_FALSE(nameFound.empty()) << "the rack told no name of group 3";
        const std::vector<UBYTE> typeFound = HeldValue(OnProgram(S::MANAGER_NAME), S::P_SIGNAL_TYPE);
        ASSERT_EQ(typeFound.size(), 1u) << "the rack told no signal type";
        ASSERT_NE(typeFound[0], 2) << "the rack's signal generator already plays pink noise";
        const int found = ProgramIOScreenControls::FirstShownState(finder);
        ASSERT_TRUE(found >= 0 && found < TFT_SWITCH_NONE) << "state " << found;
        // Nothing of the local page or the signal generator page yet.
        EXPECT_EQ(finder.Find(PEER + std::string(TA::LOCAL_OBJECT_NAME)), INVALID_HANDLE);
        const std::string signalType = Named(Filled(SG::SIGNAL_TYPE_FORMAT, SG::PAGE_PANEL_NAME));
        EXPECT_EQ(finder.Find(PEER + signalType), INVALID_HANDLE);

        // A new name of group 3 on the rack reaches the global page.
        const std::vector<UBYTE> name{'S', 't', 'a', 'g', 'e', 0};
        EXPECT_TRUE(PageTellsName(finder, probe, TA::GLOBAL_OBJECT_NAME, 3, name, "Global Talkback Name Listener"));

        ASSERT_TRUE(Open(finder, "VodAzuv/Talkback/Assign", TA::LOCAL_OBJECT_NAME)) << Program().Output().constData();
        for (int group : {0, 11})
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                return finder.Find(PEER + Named(Group(TA::LOCAL_ACTIVE_GROUP_FORMAT, group))) != INVALID_HANDLE;
            })) << group;
        EXPECT_NE(finder.Find(PEER + Named(TA::LOCAL_ADDITIVE_MODE_NAME)), INVALID_HANDLE);
        EXPECT_TRUE(PageTellsName(finder, probe, TA::LOCAL_OBJECT_NAME, 3, name, "Local Talkback Name Listener"));

        ASSERT_TRUE(Open(finder, "VodAzuv/SigGen", signalType)) << Program().Output().constData();
        for (const char *format : {SG::LEVEL_FORMAT, SG::FREQUENCY_FORMAT, SG::MUTE_FORMAT, SG::METER_FORMAT})
            EXPECT_NE(finder.Find(PEER + Named(Filled(format, SG::PAGE_PANEL_NAME))), INVALID_HANDLE) << format;

        // Pink noise on the rack moves the page's list driver.
        const std::string manager = S::MANAGER_NAME;
        ASSERT_TRUE(SendTo(finder, manager, S::P_SIGNAL_TYPE, {2}));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<UBYTE> held = HeldValue(PEER + signalType, PARAMETER_BASE);
            return !held.empty() && held[0] == 2;
        }));

        // The signal type and the group's name back as they were, on the
        // rack and on the page.
        ASSERT_TRUE(SendTo(finder, manager, S::P_SIGNAL_TYPE, typeFound));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(PEER + signalType, PARAMETER_BASE) == typeFound; }));
        EXPECT_EQ(HeldValue(OnProgram(S::MANAGER_NAME), S::P_SIGNAL_TYPE), typeFound);
        ASSERT_TRUE(SendTo(finder, M::OBJECT_NAME, groupName, nameFound));
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeldValue(mapper, groupName) == nameFound; }));
        EXPECT_TRUE(ProgramIOScreenControls::BackTo(finder, peer.Listener(), found));
    }
    EXPECT_TRUE(NeverPrinted("Can't find"));
    EXPECT_TRUE(NeverPrinted("not unique"));
    EXPECT_TRUE(NeverPrinted("initialised twice"));
}
} // namespace ProgramFixture
