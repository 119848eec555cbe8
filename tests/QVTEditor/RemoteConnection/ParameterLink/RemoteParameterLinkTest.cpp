// The remote parameter links as the system builder receives them: names,
// direction, parameter numbers, sync and both-ways flags, in queue order.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "ConfiguredLinks.h"
#include "RecordingBuilderTest.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTEditor/Application/EditorMeteringRepeater.h"
#include "QVTEditor/RemoteConnection/ParameterLink/ControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/IORemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MeteringRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/SceneRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/StatusRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/SurfaceControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/LocalSystemStandIn.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <functional>
#include <memory>

namespace RemoteParameterLinkTest
{
// Checks the link commands that remote parameter links queue, by comparing what the recording
// builder has kept with written-out expectations. Run empties the record, calls CreateAssignments
// with the rack prefix, a surface prefix and the direction, and returns a copy of the commands. A
// removal is tested on the link that made the rows, after clearing the record by hand, because
// that link holds the configuration to undo. Answers about the editor's own hardware come from a
// local system that a test installs and TearDown takes out again. The prefixes end in a slash
// because object names are appended to them directly.
const std::string RACK = "10.0.0.5/";
const std::string SURFACE = "10.0.0.6/";

// A link with one master row, to see the base at work.
class cOneRowLink : public cRemoteParameterLink
{
public:
    explicit cOneRowLink(std::string name, eSide side = SIDE_RACK)
        : mName(std::move(name))
        , mSide(side)
    {
    }
    // The two numbers differ, so a link that swapped them together with the names would be
    // noticed. The name pointer refers to mName, which lives as long as the link.
    void CreateStaticAssignments() override { QueueRows({{mSide, mName.c_str(), {{0x1003, 0x1007}}}}); }
    // The formatted naming, for its numbers.
    std::string Formatted(const char *format, int index)
    {
        // The destination is read because, after a run with the unit as master, it is the local
        // name and so carries no rack prefix. Run has to come first, since it sets the prefixes
        // and the direction that the naming uses.
        sParameterLinkingCommand command;
        CreateSourceAndDestForLinkParam(format, command, index, true);
        return command.mDestinationPath;
    }

private:
    std::string mName;
    eSide mSide;
};

// Turns the suppression calls into short texts, so that their order and arguments can be compared
// as one list. Suppressing the rack with the editor as master gives "rack on master", and
// releasing it with the unit as master gives "rack off". The surface call has no direction and so
// never has the last word.
class cRecordingLocalSystem : public cLocalSystemStandIn
{
public:
    void SetRackSuppressEditorLocalDependencies(bool suppress, bool localIsMaster) override
    {
        mCalls.push_back(std::string("rack ") + (suppress ? "on" : "off") + (localIsMaster ? " master" : ""));
    }
    void SetSurfaceSuppressEditorLocalDependencies(bool suppress) override
    {
        mCalls.push_back(std::string("surface ") + (suppress ? "on" : "off"));
    }
    std::vector<std::string> mCalls;
};

// Keeps queue order and duplicates, so the result can be compared with an exact sequence. Source
// numbers are enough to identify a row in either direction, because the direction changes the
// names and leaves the numbers where they are.
std::vector<UWORD> SourceParameters(const std::vector<sRecordedLink> &links)
{
    std::vector<UWORD> parameters;
    for (const sRecordedLink &link : links)
        parameters.push_back(link.mSourceParameter);
    return parameters;
}
} // namespace RemoteParameterLinkTest

using namespace RemoteParameterLinkTest;

class RemoteParameterLink : public cRecordingBuilderTest
{
protected:
    void TearDown() override
    {
        // The installed local systems are variables of the test body and have been destroyed by
        // now. The pointer to them is taken out before the base teardown runs, so that nothing
        // there can reach one.
        cRemoteConnectionLocalSystem::Install(nullptr);
        cCoreTest::TearDown();
    }
    // A surface prefix of "/" asks for a run without a surface. The returned list is a copy, so it
    // stays whole when a test clears the record for a removal and then compares the two.
    std::vector<sRecordedLink> Run(cRemoteParameterLink &link, const std::string &surface, bool localIsMaster)
    {
        mBuilder->mLinks.clear();
        link.CreateAssignments(RACK, surface, localIsMaster);
        return mBuilder->mLinks;
    }
    // Returns what the action prints to standard output. The test library allows one capture at a
    // time, so an action must not call this method again.
    std::string Captured(const std::function<void()> &action)
    {
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(RemoteParameterLink, TheDirectionSwapsTheNamesButNeverTheNumbers)
{
    for (bool localIsMaster : {false, true})
    {
        cOneRowLink link("Gate, Input Channel 01");
        const auto links = Run(link, "/", localIsMaster);
        ASSERT_EQ(links.size(), 1u);
        const std::string remote = RACK + "Gate, Input Channel 01";
        // With the editor as master the local name sends and the prefixed name receives; with the
        // unit as master it is the other way round.
        EXPECT_EQ(links[0].mSource, localIsMaster ? "Gate, Input Channel 01" : remote) << localIsMaster;
        EXPECT_EQ(links[0].mDestination, localIsMaster ? remote : "Gate, Input Channel 01") << localIsMaster;
        // The first number of a row goes to the sending end whichever end that is. A row with two
        // different numbers therefore reaches a different parameter of the unit when the direction
        // changes.
        EXPECT_EQ(links[0].mSourceParameter, 0x1003);
        EXPECT_EQ(links[0].mDestinationParameter, 0x1007);
        // These are the flags of a row that gives none of its own: synchronise, add, no datagram,
        // both ways. Rows that differ have to say so in their table.
        EXPECT_EQ(links[0].mSync, 1);
        EXPECT_EQ(links[0].mRemove, 0);
        EXPECT_EQ(links[0].mDataGram, 0);
        EXPECT_TRUE(links[0].mBidirectional);
    }
}

TEST_F(RemoteParameterLink, OnlyASurfacePrefixOfJustASlashMeansNoSurface)
{
    // The stored prefix is empty only where exactly "/" or nothing was given. "a/" stays as it is
    // although it also ends in a slash, so the comparison is with the whole string and not with
    // its last character.
    const struct
    {
        std::string mGiven;
        std::string mStored;
    } cases[] = {{"/", ""}, {"a/", "a/"}, {"", ""}, {SURFACE, SURFACE}};
    for (const auto &c : cases)
    {
        cOneRowLink link("x");
        Run(link, c.mGiven, false);
        EXPECT_EQ(link.GetSurfacePrefix(), c.mStored) << c.mGiven;
        EXPECT_EQ(link.GetRackPrefix(), RACK);
    }
}

TEST_F(RemoteParameterLink, ASurfaceObjectWithoutASurfaceIsTracedAndNeverLinkedToItself)
{
    cOneRowLink link("Surface Thing", cRemoteParameterLink::SIDE_SURFACE);
    // With an empty prefix the remote name would be the same as the local one, and the object
    // would be linked to itself. The row is left out instead, so the list is empty.
    EXPECT_TRUE(Run(link, "/", false).empty());
    // Asked for directly, the name is refused with a trace.
    sParameterLinkingCommand command;
    // Derives from the one-row link to reach the naming step and its return value. The last
    // argument, false, asks for a surface object, where Formatted passes true for a rack object.
    struct cOpen : cOneRowLink
    {
        using cOneRowLink::cOneRowLink;
        bool Name(sParameterLinkingCommand &c) { return CreateSourceAndDestForLinkParam("Surface Thing", c, false); }
    } open("y");
    // Run sets the empty surface prefix that the refusal depends on. It stays outside the capture,
    // so the trace found below can only come from the direct call.
    Run(open, "/", false);
    bool named = true;
    const std::string out = Captured([&] { named = open.Name(command); });
    EXPECT_FALSE(named);
    EXPECT_NE(out.find("Remote surface not specified"), std::string::npos) << out;
}

TEST_F(RemoteParameterLink, LongNamesAreCutTo127CharactersAndTraced)
{
    // The lengths are those of the whole remote path, prefix included. A path of 127 characters is
    // stored complete but is traced as well, so the trace starts one character before anything is
    // lost: 126 is quiet, 127 is traced and whole, 128 is traced and cut.
    const struct
    {
        size_t mRemoteLength;
        size_t mStored;
        bool mTraced;
    } cases[] = {{126, 126, false}, {127, 127, true}, {128, 127, true}, {300, 127, true}};
    for (const auto &c : cases)
    {
        // The rack prefix has 9 characters, so a remote length of 126 needs a name of 117.
        cOneRowLink link(std::string(c.mRemoteLength - RACK.size(), 'n'));
        std::vector<sRecordedLink> links;
        const std::string out = Captured([&] { links = Run(link, "/", false); });
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].mSource.size(), c.mStored) << c.mRemoteLength;
        EXPECT_EQ(out.find("Source Path name truncated due to a possible buffer overflow") != std::string::npos,
                  c.mTraced)
            << c.mRemoteLength << out;
    }
}

TEST_F(RemoteParameterLink, AFormattedNameCountsFromOne)
{
    cOneRowLink link("x");
    Run(link, "/", false);
    // Callers pass a channel index from zero and the naming adds one, padded to two digits: index
    // 0 gives 01 and index 63 gives 64. A caller that already counts from one would name the next
    // channel.
    EXPECT_EQ(link.Formatted(ChannelObjectNames::GATE, 0), "Gate, Input Channel 01");
    EXPECT_EQ(link.Formatted(ChannelObjectNames::GATE, 63), "Gate, Input Channel 64");
}

TEST_F(RemoteParameterLink, TheRackSceneManagerIsLinkedAndTheLocalSurfaceManagerListensWithoutASurface)
{
    cSceneManagerRemoteParameterLink link;
    const auto links = Run(link, "/", false);
    // The rows come in three blocks: 16 between the rack's scene manager and its local copy, 5
    // from the rack to the local surface manager and 1 back, which makes 22.
    ASSERT_EQ(links.size(), 22u);
    // These eleven are synchronised and are queued in this order, which is not ascending. The five
    // after them are not synchronised and count up from 0x1022, so row 11 has 0x1022 and row 15
    // has 0x1026.
    const std::vector<UWORD> synced = {0x1017, 0x1015, 0x1019, 0x101A, 0x101B, 0x100D,
                                       0x100E, 0x100F, 0x1010, 0x1011, 0x1005};
    for (size_t i = 0; i < 16; ++i)
    {
        EXPECT_EQ(links[i].mSource, RACK + SceneManagerProtocol::RACK_OBJECT_NAME);
        EXPECT_EQ(links[i].mDestination, SceneManagerProtocol::RACK_OBJECT_NAME);
        EXPECT_EQ(links[i].mSync, i < 11 ? 1 : 0) << i;
        EXPECT_TRUE(links[i].mBidirectional);
        EXPECT_EQ(links[i].mSourceParameter, i < 11 ? synced[i] : UWORD(0x1022 + (i - 11))) << i;
    }
    // Without a surface, rack parameters 0x1000 to 0x1004 feed 0x101C to 0x1020 of the local
    // surface manager. Row 18, for example, links 0x1002 to 0x101E. They run one way, so a change
    // in the local surface manager does not travel back through them.
    for (size_t i = 16; i < 21; ++i)
    {
        EXPECT_EQ(links[i].mSource, RACK + SceneManagerProtocol::RACK_OBJECT_NAME);
        EXPECT_EQ(links[i].mDestination, SceneManagerProtocol::SURFACE_OBJECT_NAME);
        EXPECT_EQ(links[i].mSourceParameter, 0x1000 + (i - 16));
        EXPECT_EQ(links[i].mDestinationParameter, 0x101C + (i - 16));
        EXPECT_EQ(links[i].mSync, 0);
        EXPECT_FALSE(links[i].mBidirectional);
    }
    // The one row in the opposite direction: the local surface manager's 0x1021 goes to the rack
    // even though the unit is master here.
    EXPECT_EQ(links[21].mSource, SceneManagerProtocol::SURFACE_OBJECT_NAME);
    EXPECT_EQ(links[21].mDestination, RACK + SceneManagerProtocol::RACK_OBJECT_NAME);
    EXPECT_EQ(links[21].mSourceParameter, 0x1021);
    EXPECT_FALSE(links[21].mBidirectional);
}

TEST_F(RemoteParameterLink, WithASurfaceTheSurfaceSceneManagerIsLinkedInstead)
{
    cSceneManagerRemoteParameterLink link;
    const auto links = Run(link, SURFACE, true);
    // The 16 rack rows are followed by 9 for the surface's own scene manager and the closing
    // 0x1021 row, 26 in all. The nine take the place of the five listening rows of a run without a
    // surface.
    ASSERT_EQ(links.size(), 26u);
    for (size_t i = 16; i < 25; ++i)
    {
        EXPECT_EQ(links[i].mSource, SceneManagerProtocol::SURFACE_OBJECT_NAME) << "the editor is master";
        EXPECT_EQ(links[i].mDestination, SURFACE + SceneManagerProtocol::SURFACE_OBJECT_NAME);
        // The listening rows end at 0x101C and above, so a smaller number shows that none of them
        // was queued beside the real surface's rows.
        EXPECT_LT(links[i].mDestinationParameter, 0x101C);
    }
    EXPECT_EQ(links[25].mSourceParameter, 0x1021);
    EXPECT_EQ(links[25].mSource, SceneManagerProtocol::SURFACE_OBJECT_NAME);
}

TEST_F(RemoteParameterLink, UserProfilesAlwaysComeFromTheUnit)
{
    cUserProfileRemoteParameterLink link;
    // The run asks for the editor as master, so a source with the rack prefix shows that the link
    // overrules the request.
    const auto links = Run(link, "/", true);
    ASSERT_EQ(links.size(), 10u);
    for (size_t i = 0; i < links.size(); ++i)
    {
        EXPECT_EQ(links[i].mSource, RACK + UserProfileManagerProtocol::OBJECT_NAME);
        EXPECT_EQ(links[i].mSourceParameter, 0x1000 + i);
        EXPECT_EQ(links[i].mSync, 1);
        EXPECT_TRUE(links[i].mBidirectional);
    }
    // The link has changed its stored direction and not just the names in the commands, so
    // anything that asks it afterwards is told that the unit is master.
    EXPECT_FALSE(link.GetLocalIsMaster());
}

TEST_F(RemoteParameterLink, TheLastRecalledShowNameTravelsOneWayWithSync)
{
    cLastShowRecalledManagerRemoteParameterLink link;
    const auto links = Run(link, "/", false);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].mSourceParameter, 0x1000);
    EXPECT_EQ(links[0].mSync, 0);
    EXPECT_TRUE(links[0].mBidirectional);
    EXPECT_EQ(links[1].mSourceParameter, 0x1001);
    // The sync flag is compared as a byte and not as a truth value. It is 255 in this row and 1 in
    // others, so exchanging one non-zero value for the other in a row table makes a test fail.
    EXPECT_EQ(links[1].mSync, 255);
    EXPECT_FALSE(links[1].mBidirectional);
    EXPECT_EQ(links[1].mSource, RACK + RackObjectNames::LAST_SHOW_RECALLED_MANAGER);
}

TEST_F(RemoteParameterLink, RolesAreNumberedFromOneWithoutALeadingZero)
{
    cRoleManagerRemoteParameterLink link;
    const auto links = Run(link, "/", false);
    // Five rows come before the scene safe managers. The five managers then have seven rows each,
    // from 0x1001 to 0x1007, so there are 40 rows and index 5 is the first row of manager 1.
    ASSERT_EQ(links.size(), 5u + 5u * 7u);
    EXPECT_EQ(links[5].mSource, RACK + "Role Scene Safe Manager 1");
    EXPECT_EQ(links[5].mSourceParameter, 0x1001);
    EXPECT_EQ(links.back().mSource, RACK + "Role Scene Safe Manager 5");
    EXPECT_EQ(links.back().mSourceParameter, 0x1007);
    for (const sRecordedLink &l : links)
        EXPECT_EQ(l.mSync, 255);
}

TEST_F(RemoteParameterLink, TheAnalyserMixesFixedAndMasterDirections)
{
    for (bool localIsMaster : {false, true})
    {
        cRTAControlRemoteParameterLink link;
        const auto links = Run(link, "/", localIsMaster);
        // The sum follows the blocks in queue order: two rows starting with one fixed from the
        // unit, twelve from index 2 that follow the master, and four from index 14 that start at
        // the editor whatever the direction is.
        ASSERT_EQ(links.size(), 2u + 12u + 4u);
        const std::string remote = RACK + RTAControlProtocol::RACK_RTA_CONTROL_NAME;
        EXPECT_EQ(links[0].mSource, remote);
        EXPECT_EQ(links[0].mDestinationParameter, 0x1015);
        EXPECT_FALSE(links[0].mBidirectional);
        EXPECT_EQ(links[2].mSourceParameter, 0x1014);
        // Here the direction decides the sync flag too: the row is synchronised when the editor is
        // master and not when the unit is.
        EXPECT_EQ(links[2].mSync, localIsMaster ? 1 : 0);
        EXPECT_EQ(links[2].mSource, localIsMaster ? RTAControlProtocol::RACK_RTA_CONTROL_NAME : remote);
        EXPECT_EQ(links[14].mSource, RTAControlProtocol::RACK_RTA_CONTROL_NAME);
        EXPECT_EQ(links[14].mDestination, remote);
        EXPECT_EQ(links[14].mSourceParameter, 0x1017);
        EXPECT_EQ(links[14].mDestinationParameter, 0x1002);
        // 0x1011 to 0x1013 must stay out of this link. Two of them, 0x1012 and 0x1013, are linked
        // by the metering repeater as datagrams, and a row here would carry them a second time.
        for (const sRecordedLink &l : links)
            EXPECT_TRUE(l.mSourceParameter < 0x1011 || l.mSourceParameter > 0x1013) << l.mSourceParameter;
    }
}

// Commands per link class, without and with a surface.
TEST_F(RemoteParameterLink, EachClassQueuesItsRowsAndSurfaceRowsOnlyWithASurface)
{
    const struct
    {
        const char *mName;
        // A function rather than a finished link, because a case needs two fresh objects. The
        // second run then starts without the prefix and direction that the first one stored.
        std::function<std::unique_ptr<cRemoteParameterLink>()> mMake;
        // A first count of 0 marks a link that has surface rows only, and two equal counts mark
        // one that the surface does not change. Repeated tables are written as products, so the
        // factor that moved can be found: the DCAs have 32 * 13 + 30 + 2 + 10 = 458 rows.
        size_t mRackOnly;
        size_t mWithSurface;
    } cases[] = {
        {"scene safe", [] { return std::make_unique<cSceneSafeManagerRemoteParameterLink>(); }, 7, 8},
        {"library", [] { return std::make_unique<cLibraryManagerRemoteParameterLink>(); }, 0, 5},
        {"surface roles", [] { return std::make_unique<cSurfaceRoleManagerRemoteParameterLink>(); }, 0, 6},
        {"global meters", [] { return std::make_unique<cMeteringSourcesGlobalRemoteParameterLink>(); }, 3, 3},
        {"custom meters", [] { return std::make_unique<cCustomMeteringManagerRemoteParameterLink>(); }, 0, 4},
        {"surface RTA", [] { return std::make_unique<cSurfaceRTARemoteParameterLink>(); }, 0, 1 + 29 - 2},
        {"audio clock", [] { return std::make_unique<cAudioClockSourceRemoteParameterLink>(); }, 2, 3},
        {"word clock", [] { return std::make_unique<cWordClockRemoteParameterLink>(); }, 2, 3},
        {"AES rate", [] { return std::make_unique<cSurfaceAESSampleRateRemoteParameterLink>(); }, 0, 1},
        {"date time", [] { return std::make_unique<cDateTimeManagerRemoteParameterLink>(); }, 1, 1},
        {"PSU", [] { return std::make_unique<cPSUStatusMonitorRemoteParameterLink>(); }, 2, 4},
        {"link status", [] { return std::make_unique<cZorvaneStatusRemoteParameterLink>(); }, 2, 6},
        {"dimmer", [] { return std::make_unique<cDimmerRemoteParameterLink>(); }, 0, 6},
        {"event log", [] { return std::make_unique<cEventLogRemoteParameterLink>(); }, 4 + 9, 3 * 4 + 3 * 9},
        {"names", [] { return std::make_unique<cNameAndColourRemoteParameterLink>(); }, 992, 992 + 64},
        {"ganging", [] { return std::make_unique<cChannelGangingRemoteParameterLink>(); }, 16, 16},
        {"DCAs", [] { return std::make_unique<cDCALevelsAndMutesRemoteParameterLink>(); }, 32 * 13 + 30 + 2 + 10,
         32 * 13 + 30 + 2 + 10},
        {"MCA", [] { return std::make_unique<cMCAActivationManagerRemoteParameterLink>(); }, 0, 25},
        {"dynamics", [] { return std::make_unique<cDynamicsRemoteParameterLink>(); }, 4032, 4032},
        {"PEQ attributes", [] { return std::make_unique<cPEQAttributesRemoteParameterLink>(); }, 2, 2},
        {"polarity", [] { return std::make_unique<cOutputPolarityRemoteParameterLink>(); }, 480, 480 + 302},
        {"follow pan", [] { return std::make_unique<cFollowPanSettingsRemoteParameterLink>(); }, 1, 1},
        {"channel mapper", [] { return std::make_unique<cChannelMapperRemoteParameterLink>(); }, 284, 284},
        {"FX sends", [] { return std::make_unique<cFXSendMixerRemoteParameterLink>(); }, 16 * 46, 16 * 46},
        {"FX return PEQ", [] { return std::make_unique<cFXReturnPEQRemoteParameterLink>(); }, 32 * 5, 32 * 5},
        {"FX engines", [] { return std::make_unique<cFXManagerRemoteParameterLink>(); }, 16 * 53 + 1, 16 * 53 + 1},
        {"input processing", [] { return std::make_unique<cInputProcessingRemoteParameterLink>(); }, 89 * 128,
         89 * 128},
        {"preamps", [] { return std::make_unique<cPreampRemoteParameterLink>(); }, 3 * (128 + 3 * 128),
         3 * (40 + 2 * 128 + 128 + 3 * 128)},
        {"direct outputs", [] { return std::make_unique<cDirectOutputRemoteParameterLink>(); }, 5, 5},
        {"input mixer", [] { return std::make_unique<cInputMixerRemoteParameterLink>(); }, 41 * 128, 41 * 128},
        {"digital inputs", [] { return std::make_unique<cDigitalInputsRemoteParameterLink>(); }, 32 + 3 * 64,
         2 + 16 + 2 * 64 + 32 + 3 * 64},
        {"digital outputs", [] { return std::make_unique<cDigitalOutputsRemoteParameterLink>(); }, 32 + 3 * 64,
         16 + 2 * 64 + 32 + 3 * 64},
        {"socket types", [] { return std::make_unique<cPortBSocketTypeRemoteParameterLink>(); }, 3 * 128, 5 * 128},
        {"remote I/O", [] { return std::make_unique<cStrondNetObjectRemoteParameterLink>(); }, 20 + 4 * 10,
         20 + 7 * 10},
        {"I/O names", [] { return std::make_unique<cIOCustomNameRemoteParameterLink>(); }, 5, 8},
        {"external devices", [] { return std::make_unique<cExternalDeviceRemoteParameterLink>(); }, 6, 6},
        {"Sennheiser", [] { return std::make_unique<cSennheiserMediaControlRemoteParameterLink>(); }, 1011, 1011},
        {"source select", [] { return std::make_unique<cSourceSelectRemoteParameterLink>(); }, 20 * 65, 20 * 65},
        {"signal generator", [] { return std::make_unique<cSignalGenRemoteParameterLink>(); }, 4, 4},
        {"no option cards", [] { return std::make_unique<cOptionCardRemoteParameterLink>(nullptr); }, 0, 0},
        {"auto mic mixer", [] { return std::make_unique<cAutoMicMixerRemoteParameterLink>(); }, 11 + 512 + 8 + 2 + 1,
         11 + 512 + 8 + 2 + 1},
        {"IP controllers", [] { return std::make_unique<cIPCtlrManagerRemoteParameterLink>(); },
         16 * (7 + 4) + 16 * (310 + 4) + 16 * (328 + 4) + 8 * (17 + 4),
         2 * (16 * (7 + 4) + 16 * (310 + 4) + 16 * (328 + 4) + 8 * (17 + 4))},
        {"no banks", [] { return std::make_unique<cBankSwitcherRemoteParameterLink>(); }, 0, 16},
        {"soft keys", [] { return std::make_unique<cSoftkeyRemoteParameterLink>(); }, 0, 0x106A - 0x1034 + 1},
        {"soft rotaries", [] { return std::make_unique<cSoftRotariesControlManagerRemoteParameterLink>(); }, 0, 6},
        {"south config", [] { return std::make_unique<cSouthConfigManagerRemoteParameterLink>(); }, 0, 2},
        {"talkback", [] { return std::make_unique<cTalkbackSettingsRemoteParameterLink>(); }, 3, 4},
        {"MIDI strips", [] { return std::make_unique<cMIDIStripRemoteParameterLink>(); }, 0, 32 * (13 + 8 + 5)},
        {"MIDI settings", [] { return std::make_unique<cMIDISettingsRemoteParameterLink>(); }, 7, 7},
    };
    for (const auto &c : cases)
    {
        auto link = c.mMake();
        EXPECT_EQ(Run(*link, "/", false).size(), c.mRackOnly) << c.mName;
        std::string out;
        link = c.mMake();
        // The output is captured because a count alone would not show a surface row that was
        // refused. With a surface prefix set, no row may cause that trace.
        out = Captured([&] { EXPECT_EQ(Run(*link, SURFACE, false).size(), c.mWithSurface) << c.mName; });
        EXPECT_EQ(out.find("Remote surface not specified"), std::string::npos) << c.mName;
    }
}

TEST_F(RemoteParameterLink, WhatOnlyTheUnitKnowsRunsFromTheUnitWhateverTheDirection)
{
    const struct
    {
        const char *mName;
        std::function<std::unique_ptr<cRemoteParameterLink>()> mMake;
        const char *mUnitObject; // the first command's source
    } cases[] = {
        {"PLL", [] { return std::make_unique<cAudioClockSourceRemoteParameterLink>(); }, nullptr},
        {"date time", [] { return std::make_unique<cDateTimeManagerRemoteParameterLink>(); },
         RackObjectNames::DATE_TIME_MANAGER},
        {"PSU", [] { return std::make_unique<cPSUStatusMonitorRemoteParameterLink>(); }, RackObjectNames::PSU_STATUS},
        {"link status", [] { return std::make_unique<cZorvaneStatusRemoteParameterLink>(); },
         RackObjectNames::ZORVANE_STATUS},
        {"event log", [] { return std::make_unique<cEventLogRemoteParameterLink>(); }, EventLogProtocol::OBJECT_NAME},
    };
    for (const auto &c : cases)
    {
        auto link = c.mMake();
        // The editor is asked to be master, so a first source with a unit prefix can come only
        // from a direction that the link fixes itself.
        const auto links = Run(*link, SURFACE, true);
        ASSERT_FALSE(links.empty()) << c.mName;
        // Null marks the clock link, whose first row is a setting and follows the direction. Its
        // three rows are compared one by one after the loop.
        if (c.mUnitObject != nullptr)
        {
            EXPECT_EQ(links[0].mSource, RACK + c.mUnitObject) << c.mName;
        }
    }
    cAudioClockSourceRemoteParameterLink clock;
    const auto links = Run(clock, SURFACE, true);
    EXPECT_EQ(links[0].mSource, ClockSourceProtocol::RACK_SOURCE_NAME) << "a setting follows the editor";
    // The lock states are measured in the units, so both keep the unit as source in the same run
    // in which the setting above goes out from the editor.
    EXPECT_EQ(links[1].mSource, RACK + ClockSourceProtocol::RACK_PLL_LOCKED_NAME);
    EXPECT_EQ(links[2].mSource, SURFACE + ClockSourceProtocol::SURFACE_PLL_LOCKED_NAME);
}

TEST_F(RemoteParameterLink, EachEventLogClientHearsItsServerAndTheFormAlsoAsksIt)
{
    cEventLogRemoteParameterLink link;
    const auto links = Run(link, "/", false);
    ASSERT_EQ(links.size(), 13u);
    const std::string server = RACK + EventLogProtocol::OBJECT_NAME;
    // The first four entries belong to the home screen's client and the next nine to the log
    // form's client, which starts with the same four. Entries that run from the client to the
    // server are one way, so what the client sends there is not sent back to it over the same
    // link.
    const struct
    {
        bool mToClient;
        UWORD mParameter;
        UBYTE mSync;
        bool mBoth;
    } expected[] = {{true, 0x1001, 255, true}, {true, 0x1000, 0, true},  {true, 0x1003, 0, false},
                    {false, 0x1005, 0, false}, {true, 0x1001, 255, true}, {true, 0x1000, 0, true},
                    {true, 0x1003, 0, false},  {false, 0x1005, 0, false}, {true, 0x1002, 255, true},
                    {true, 0x1007, 0, false},  {false, 0x1006, 0, false}, {false, 0x1008, 0, false},
                    {false, 0x100B, 0, false}};
    for (size_t i = 0; i < links.size(); ++i)
    {
        // The client changes at index 4, after the home screen's four rows.
        const std::string client =
            i < 4 ? "Home Screen VodAzuv Event Log Client" : "Un Event Log Form VodAzuv Event Log Client";
        EXPECT_EQ(links[i].mSource, expected[i].mToClient ? server : client) << i;
        EXPECT_EQ(links[i].mDestination, expected[i].mToClient ? client : server) << i;
        EXPECT_EQ(links[i].mSourceParameter, expected[i].mParameter) << i;
        EXPECT_EQ(links[i].mSync, expected[i].mSync) << i;
        EXPECT_EQ(links[i].mBidirectional, expected[i].mBoth) << i;
    }
}

TEST_F(RemoteParameterLink, OnlyHighCapacityLinkCardsInTheEditorsSlotsGetStatusLinks)
{
    struct cCards : cLocalSystemStandIn
    {
        int GetLocalOptionCardType(int slot) override
        {
            // Slots 0 to 2 are the rack's and slots 3 and 4 the surface's. Types 7 and 9 get
            // status links and type 3 does not, which leaves cards 1 and 3 in the rack and 4 and 5
            // on the surface, counted from one.
            const int types[] = {7, 3, 9, 9, 7};
            return types[slot];
        }
    } cards;
    cRemoteConnectionLocalSystem::Install(&cards);
    for (const std::string &surface : {std::string("/"), SURFACE})
    {
        cZorvaneStatusRemoteParameterLink link;
        const auto links = Run(link, surface, false);
        std::vector<std::string> objects;
        // Neighbouring rows with the same source are folded into one entry, so the list shows the
        // order of the objects. An object that came back later would be listed twice and fail the
        // comparison.
        for (const sRecordedLink &l : links)
            if (objects.empty() || objects.back() != l.mSource)
                objects.push_back(l.mSource);
        std::vector<std::string> expected = {RACK + RackObjectNames::ZORVANE_STATUS};
        if (surface != "/")
            expected.push_back(SURFACE + "Surface Zorvane Status");
        for (int n : {1, 3})
        {
            expected.push_back(RACK + "Port B Zorvane Status - Port " + std::to_string(n));
            expected.push_back(RACK + "Port B Plus Zorvane. Option Card, 0" + std::to_string(n));
        }
        if (surface != "/")
            for (int n : {4, 5})
            {
                expected.push_back(SURFACE + "Port B Zorvane Status - Port " + std::to_string(n));
                expected.push_back(SURFACE + "Port B Plus Zorvane. Option Card, 0" + std::to_string(n));
            }
        EXPECT_EQ(objects, expected) << surface;
        // Without a surface there are 2 rows for the rack's own status and 4 for each of its two
        // cards, 10 in all. With one there are 6 + 8 + 6 = 20, since a surface card has three rows
        // instead of four.
        EXPECT_EQ(links.size(), surface == "/" ? 2u + 2u * 4u : 6u + 2u * 4u + 2u * 3u) << surface;
    }
}

TEST_F(RemoteParameterLink, TheAutoMicMixersLastLinkAlwaysComesFromTheUnitOneWay)
{
    cAutoMicMixerRemoteParameterLink link;
    const auto links = Run(link, "/", true);
    // Leaves out the last row, which has a direction of its own and is looked at after the loop.
    for (size_t i = 0; i + 1 < links.size(); ++i)
    {
        EXPECT_EQ(links[i].mSource, AutoMicMixerProtocol::RACK_OBJECT_NAME) << i;
        // The number alone decides the sync flag in these rows: parameters from 0x1494 upwards are
        // synchronised and those below are not.
        EXPECT_EQ(links[i].mSync, links[i].mSourceParameter >= 0x1494 ? 1 : 0) << i;
    }
    EXPECT_EQ(links.back().mSource, RACK + AutoMicMixerProtocol::RACK_OBJECT_NAME);
    EXPECT_EQ(links.back().mDestination, AutoMicMixerProtocol::RACK_OBJECT_NAME);
    // 0x1000 lies below the 0x1494 limit of the other rows and is synchronised all the same. A
    // rule by number would therefore give this row the wrong flag.
    EXPECT_EQ(links.back().mSourceParameter, 0x1000);
    EXPECT_EQ(links.back().mSync, 1);
    EXPECT_FALSE(links.back().mBidirectional);
}

TEST_F(RemoteParameterLink, TheChannelMapperAndDCAsLinkTheirExactParameterSets)
{
    cChannelMapperRemoteParameterLink mapper;
    const std::vector<UWORD> mapped = SourceParameters(Run(mapper, "/", false));
    auto has = [&](UWORD p) { return std::find(mapped.begin(), mapped.end(), p) != mapped.end(); };
    // The numbers lie at the edges of the linked ranges. 0x10A5 and 0x10E6 are linked while their
    // neighbours 0x10A6 and 0x10E5 in the next list are not, and 0x1156 stands alone between two
    // numbers that are left out.
    for (UWORD p : {0x1000, 0x10A5, 0x10E6, 0x1156, 0x117F})
        EXPECT_TRUE(has(p)) << p;
    for (UWORD p : {0x10A6, 0x10E5, 0x10F4, 0x10F5, 0x1136, 0x1155, 0x1157, 0x1167})
        EXPECT_FALSE(has(p)) << p;
    // Membership says nothing about order, so the ascending queue order is checked separately.
    EXPECT_TRUE(std::is_sorted(mapped.begin(), mapped.end()));

    cDCALevelsAndMutesRemoteParameterLink dcas;
    const auto links = Run(dcas, "/", false);
    const std::vector<UWORD> parameters = SourceParameters(links);
    namespace DCA = DCALevelsAndMutesProtocol;
    // Finds the last number in the block of DCA 31, the twin state of the last PAFL. The row
    // queued right after it has to be ForceTo0dB(31), with nothing of another DCA in between.
    const auto last31 =
        std::find(parameters.begin(), parameters.end(), DCA::PAFLStateTwin(31, DCA::NUMBER_OF_PAFLS - 1));
    // Ends the test when the number is missing, because the next line reads the element behind it.
    ASSERT_NE(last31, parameters.end());
    EXPECT_EQ(*(last31 + 1), DCA::ForceTo0dB(31)) << "the block of DCA 31 ends below the shared ones";
    // The Clear numbers are the one range that is not synchronised; the rest of the link's rows
    // are.
    for (const sRecordedLink &l : links)
        EXPECT_EQ(l.mSync,
                  (l.mSourceParameter >= DCA::Clear(0) && l.mSourceParameter <= DCA::Clear(DCA::NUMBER_OF_PAFLS - 1))
                      ? 0
                      : 1)
            << l.mSourceParameter;
}

TEST_F(RemoteParameterLink, FXReturnsAreLinkedToTheBusesOfTheConfigurationAndUnlinkedFromTheOldOne)
{
    sMixerConfigurationSettings c;
    const struct
    {
        const char *mName;
        std::function<void(sMixerConfigurationSettings &)> mSet;
        // Rows that the configuration adds to one return. A group adds one, mono or stereo, so 2 +
        // 1 gives 3. A mono aux adds three and a stereo FX send four, so 3 auxes and 2 sends give
        // 9 + 8 = 17. LR mains add nothing, LCR+ mains two and 5.1 mains four.
        size_t mPerReturn;
    } cases[] = {
        {"nothing", [](sMixerConfigurationSettings &) {}, 0},
        {"2 mono groups, 1 stereo group", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoGroups = 2;
             m.mNumberOfStereoGroups = 1;
         }, 3},
        {"3 mono auxes, 2 stereo FX sends", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoAuxes = 3;
             m.mNumberOfStereoFXSends = 2;
         }, 9 + 8},
        {"5.1 mains", [](sMixerConfigurationSettings &m) { m.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND; }, 4},
        {"LCR+ mains", [](sMixerConfigurationSettings &m) { m.mMainMixMode = MAIN_MIX_MODE_LCR_PLUS; }, 2},
        {"LR mains", [](sMixerConfigurationSettings &m) { m.mMainMixMode = MAIN_MIX_MODE_LR; }, 0},
    };
    for (const auto &cs : cases)
    {
        sMixerConfigurationSettings configuration;
        cs.mSet(configuration);
        cConfiguredFXReturns link(configuration);
        // 16 returns with 51 rows each make 816 rows that do not depend on the configuration. They
        // are queued first, so the configuration's rows start at index 816.
        const size_t statics = 16u * (6 + 10 + 32 + 3);
        const auto made = Run(link, "/", false);
        ASSERT_EQ(made.size(), statics + 16 * cs.mPerReturn) << cs.mName;
        for (const sRecordedLink &l : made)
            EXPECT_EQ(l.mRemove, 0) << cs.mName;
        mBuilder->mLinks.clear();
        // Undoes only the rows of the configuration; the 816 others stay linked. The buses come
        // from the configuration that this link stored when it queued them, so a fresh link could
        // not name them.
        link.RemoveMixerConfigurationDependentAssignments();
        EXPECT_EQ(mBuilder->mLinks.size(), 16 * cs.mPerReturn) << cs.mName;
        for (size_t i = 0; i < mBuilder->mLinks.size(); ++i)
        {
            // The remove flag is 255 in this link and in the input mixer but 1 in the PAFL and mix
            // mixer links, and the tests compare it exactly.
            EXPECT_EQ(mBuilder->mLinks[i].mRemove, 255) << cs.mName;
            // Removal repeats the same numbers in the same order, so removal row i matches row 816
            // + i of the first run.
            EXPECT_EQ(mBuilder->mLinks[i].mSourceParameter, made[statics + i].mSourceParameter) << cs.mName;
        }
    }
    // Only the left channel of each return: 0x1800 + 1 never appears.
    cConfiguredFXReturns link(c);
    for (UWORD p : SourceParameters(Run(link, "/", false)))
        EXPECT_NE(p, FXReturnMixerProtocol::MainGain(1));
}

// Gives the PAFL settings link its configuration from the test. The override stores it in the base
// before queuing with 0, which adds rows, because the base reads its stored copy both here and
// when the rows are removed later.
class cConfiguredPAFL : public cPAFLSettingsRemoteParameterLink
{
public:
    explicit cConfiguredPAFL(const sMixerConfigurationSettings &c) : mNext(c) {}
    void CreateMixerConfigurationDependentAssignments() override
    {
        SetConfiguration(mNext);
        MixerConfigurationDependentAssignments(0);
    }
    sMixerConfigurationSettings mNext;
};

TEST_F(RemoteParameterLink, PAFLGainsAreLinkedOnceEachAndThePAFLMixDelaysFollowTheConfiguration)
{
    sMixerConfigurationSettings none;
    cConfiguredPAFL plain(none);
    const auto statics = Run(plain, "/", false);
    const size_t parameters = MainPAFLGainsProtocol::NUMBER_OF_PARAMETERS;
    // An empty configuration leaves the fixed rows: one for each gain parameter, then two for each
    // of the eight talk attenuators, which makes 16.
    ASSERT_EQ(statics.size(), parameters + 16u);
    std::vector<UWORD> gains = SourceParameters(statics);
    // The attenuator rows are cut off and the gains sorted, since their queue order is not laid
    // down here. A missing or doubled number shifts the values behind it, so comparing with TARGET
    // + i finds both.
    gains.resize(parameters);
    std::sort(gains.begin(), gains.end());
    for (size_t i = 0; i < gains.size(); ++i)
        EXPECT_EQ(gains[i], MainPAFLGainsProtocol::TARGET + i);
    EXPECT_EQ(statics[parameters].mSource, RACK + "External Talk To PAFL Digital Attenuator 01");
    EXPECT_EQ(statics[parameters].mSourceParameter, 0x1002);
    EXPECT_EQ(statics.back().mSource, RACK + "External Talk To PAFL Digital Attenuator 08");

    const sMixerConfigurationSettings c = OnePAFLAfterGroupsAndAuxes();
    // The expected channel number rests on this: two main channels after the 12 channels of groups
    // and auxes put the PAFL mix at 15.
    ASSERT_EQ(c.GetNumberOfMainMixChannels(), 2);
    cConfiguredPAFL pafl(c);
    const auto links = Run(pafl, "/", false);
    // A single PAFL mix adds two rows, both for its delay and both at the end of the list. The
    // removal below takes back these two and leaves the gains and attenuators linked.
    ASSERT_EQ(links.size(), statics.size() + 2);
    EXPECT_EQ(links[links.size() - 2].mSource, RACK + "Delay, Mix Channel 15 - Intermediate");
    EXPECT_EQ(links.back().mSourceParameter, 0x1001);
    mBuilder->mLinks.clear();
    pafl.RemoveMixerConfigurationDependentAssignments();
    ASSERT_EQ(mBuilder->mLinks.size(), 2u);
    EXPECT_EQ(mBuilder->mLinks[0].mSource, RACK + "Delay, Mix Channel 15 - Intermediate");
    EXPECT_EQ(mBuilder->mLinks[0].mRemove, 1);
}

TEST_F(RemoteParameterLink, TheInputMixerLinksEachChannelsSendsByTheConfiguration)
{
    const struct
    {
        const char *mName;
        std::function<void(sMixerConfigurationSettings &)> mSet;
        bool mAllStereo;
        // A channel has 41 rows without any bus. A group adds one, mono or stereo, so 3 + 2 gives
        // 46. 5.1 mains add four, LCR+ mains two and a PAFL bus one.
        size_t mPerChannel;
        // A stereo pair is linked through one of its two channels, so 128 becomes 64 when all
        // pairs are stereo. The rows for a channel stay at 41.
        size_t mChannels;
    } cases[] = {
        {"empty", [](sMixerConfigurationSettings &) {}, false, 41, 128},
        {"every pair stereo", [](sMixerConfigurationSettings &) {}, true, 41, 64},
        {"groups", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoGroups = 3;
             m.mNumberOfStereoGroups = 2;
         }, false, 41 + 5, 128},
        {"5.1 mains", [](sMixerConfigurationSettings &m) { m.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND; }, false, 45,
         128},
        {"LCR+ mains", [](sMixerConfigurationSettings &m) { m.mMainMixMode = MAIN_MIX_MODE_LCR_PLUS; }, false, 43, 128},
        {"2 PAFL buses", [](sMixerConfigurationSettings &m) { m.mNumberOfPAFLs = 2; }, false, 43, 128},
        {"default", [](sMixerConfigurationSettings &m) { m = sMixerConfigurationSettings::Default(); }, false,
         41 + 10 + 3 * 10 + 1, 128},
    };
    for (const auto &cs : cases)
    {
        sMixerConfigurationSettings m;
        cs.mSet(m);
        cConfiguredInputMixer link(m, cs.mAllStereo);
        const auto links = Run(link, "/", false);
        EXPECT_EQ(links.size(), cs.mPerChannel * cs.mChannels) << cs.mName;
        if (links.empty())
            continue;
        EXPECT_EQ(links[0].mSource, RACK + InputMixerProtocol::OBJECT_NAME) << cs.mName;
        EXPECT_EQ(links[0].mSync, 255);
        mBuilder->mLinks.clear();
        link.RemoveMixerConfigurationDependentAssignments();
        // This link takes back everything it queued, including the 41 rows that need no bus. The
        // FX returns differ: there the fixed rows stay.
        ASSERT_EQ(mBuilder->mLinks.size(), links.size()) << cs.mName;
        EXPECT_EQ(mBuilder->mLinks.back().mSourceParameter, links.back().mSourceParameter);
        EXPECT_EQ(mBuilder->mLinks.back().mRemove, 255);
    }
}

TEST_F(RemoteParameterLink, TheMixMixerLinksTheOutputsAndSendsOfTheConfiguredBuses)
{
    const size_t out = 51; // outputs of one bus with mains of neither 5.1 nor LCR+
    const struct
    {
        const char *mName;
        std::function<void(sMixerConfigurationSettings &)> mSet;
        // A group has one row more than the 51 of its outputs, so two groups give 104. A group or
        // an aux feeding another bus adds four rows. The FX send has no output rows here, which
        // makes a group with a send 52 + 4 = 56, while an aux with a matrix gives 51 + 51 + 4 =
        // 106.
        size_t mCount;
    } cases[] = {
        {"empty", [](sMixerConfigurationSettings &) {}, 0},
        {"2 mono groups", [](sMixerConfigurationSettings &m) { m.mNumberOfMonoGroups = 2; }, 2 * (out + 1)},
        {"a group and an aux", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoGroups = 1;
             m.mNumberOfMonoAuxes = 1;
         }, (out + 1) + out + 4},
        {"a group and an FX send", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoGroups = 1;
             m.mNumberOfMonoFXSends = 1;
         }, (out + 1) + 4},
        {"5.1: an aux", [](sMixerConfigurationSettings &m) {
             m.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
             m.mNumberOfMonoAuxes = 1;
         }, 0},
        {"a matrix fed by an aux", [](sMixerConfigurationSettings &m) {
             m.mNumberOfMonoAuxes = 1;
             m.mNumberOfMonoMatrices = 1;
         }, out + out + 4},
    };
    for (const auto &cs : cases)
    {
        sMixerConfigurationSettings c;
        cs.mSet(c);
        cConfiguredMixMixer link(c);
        const auto links = Run(link, "/", false);
        // With 5.1 mains a bus has 51 + 4 = 55 rows, so the total has to divide by 55. The test
        // does not go on to the removal for this case.
        if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
        {
            // Every bus gets four more outputs; the active mains of 5.1 are
            // linked too.
            EXPECT_EQ(links.size() % (out + 4), 0u) << cs.mName;
            continue;
        }
        EXPECT_EQ(links.size(), cs.mCount) << cs.mName;
        mBuilder->mLinks.clear();
        link.RemoveMixerConfigurationDependentAssignments();
        // As with the input mixer, the whole list is taken back and not just a part of it.
        EXPECT_EQ(mBuilder->mLinks.size(), links.size()) << cs.mName;
        for (const sRecordedLink &l : mBuilder->mLinks)
            EXPECT_EQ(l.mRemove, 1) << cs.mName;
    }
}

TEST_F(RemoteParameterLink, AStereoMainIsReachedThroughItsLeftChannel)
{
    sMixerConfigurationSettings c;
    c.mMainMixMode = MAIN_MIX_MODE_LR_M;
    c.mMainLRStereo = true;
    // Left, right and M are three channels but two buses, since left and right form one stereo
    // bus. That gives the two blocks of 51 rows expected below.
    ASSERT_EQ(c.GetNumberOfActiveMainMixChannels(), 3);
    cConfiguredMixMixer mixer(c);
    const auto outputs = Run(mixer, "/", false);
    ASSERT_EQ(outputs.size(), 2u * 51u);
    EXPECT_EQ(outputs[0].mSourceParameter, MixMixerProtocol::MixGain(0));
    // The second bus starts at channel index 2. Index 1 is the right side of the stereo main and
    // has no block of its own.
    EXPECT_EQ(outputs[51].mSourceParameter, MixMixerProtocol::MixGain(2));

    cConfiguredMixProcessing processing(c);
    std::vector<std::string> sendSources;
    std::vector<std::string> attenuators;
    for (const sRecordedLink &l : Run(processing, "/", false))
    {
        if (l.mSource.find("Send Source Select") != std::string::npos)
            sendSources.push_back(l.mSource);
        // An attenuator has several rows, so the test for 0x1000 lets each one into the list once.
        if (l.mSource.find("Digital Attenuator") != std::string::npos && l.mSourceParameter == 0x1000)
            attenuators.push_back(l.mSource);
    }
    // Numbers count main channels, and both sides of a stereo main carry the number of its left
    // one. The M bus is the third channel and is therefore 03, not 02. Both sides have a send
    // source select, but only the left has an attenuator.
    EXPECT_EQ(sendSources, (std::vector<std::string>{RACK + "Send Source Select, Main 01 Left",
                                                      RACK + "Send Source Select, Main 01 Right",
                                                      RACK + "Send Source Select, Main 03 "}));
    EXPECT_EQ(attenuators, (std::vector<std::string>{RACK + "Digital Attenuator, Main Channel 01 Left",
                                                      RACK + "Digital Attenuator, Main Channel 03 "}));
}

TEST_F(RemoteParameterLink, MixProcessingNamesMonoMixesWithATrailingBlankAndIsNeverRemoved)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 1;
    cConfiguredMixProcessing link(c);
    const auto links = Run(link, "/", false);
    // Attenuator 4, PEQ 5, GEQ 28 + 4 + 12 + 1, compressor 35 + 2 + 1, side
    // chain 1, delay 2, insert 2, send source 1.
    EXPECT_EQ(links.size(), 4u + 5u + 45u + 38u + 1u + 2u + 2u + 1u);
    // Index 4 is the first row after the attenuator's four. The name ends in the blank that stands
    // before "Left" or "Right" in a stereo name, and without it the path would not match the
    // unit's object.
    EXPECT_EQ(links[4].mSource, RACK + "Parametric EQ, Mono Group Channel 01 ");
    mBuilder->mLinks.clear();
    // For this link the call queues no commands, so the rows of an earlier configuration remain
    // after a change.
    link.RemoveMixerConfigurationDependentAssignments();
    EXPECT_TRUE(mBuilder->mLinks.empty());
}

// The option card manager as a unit's discovery reports its slots.
tNetObjectPtr<cRemoteOptionCardManager> CardsInSlots(const std::vector<UBYTE> &ids)
{
    auto manager = MakeNetObject<cRemoteOptionCardManager>(false);
    // The report is one count byte followed by a slot and an identifier for each card. Five cards
    // make 1 + 2 * 5 = 11 bytes, and slot 2 has its pair in bytes 5 and 6. The count is a single
    // byte, so the list can have at most 255 entries.
    cJTNetMessage report(UWORD(1 + 2 * ids.size()));
    report.mMethod = 0x1000;
    report.SetLength(UWORD(1 + 2 * ids.size()));
    report.SetDataBufferUBYTE(UBYTE(ids.size()), 0);
    for (size_t slot = 0; slot < ids.size(); ++slot)
    {
        report.SetDataBufferUBYTE(UBYTE(slot), int(1 + 2 * slot));
        report.SetDataBufferUBYTE(ids[slot], int(2 + 2 * slot));
    }
    // Hands the report straight to the entry point, so the identifiers are known when this
    // function returns and no connection is needed. The caller holds the poll lock meanwhile.
    manager->EntrypointMessage(report);
    return manager;
}

TEST_F(RemoteParameterLink, OptionCardsAreLinkedByTheirIdentifierAndMADIStatusComesFromTheUnit)
{
    tNetObjectPtr<cRemoteOptionCardManager> cards;
    {
        // Held while the manager is made and fed, and released at the end of the block before any
        // links are made. The pointer is declared outside so that the manager outlives the block.
        cSyscallPollLocker lock;
        cards = CardsInSlots({3, 4, 0, 3, 32});
    }
    // Slots are asked for from zero but named from one, so index 1 is the card called 02 in the
    // object names below.
    ASSERT_EQ(cards->OptionCardId(1), 4);
    cOptionCardRemoteParameterLink link(cards.get());
    const auto links = Run(link, SURFACE, true);
    std::vector<std::string> sources;
    // An entry joins the source name with the parameter number less 0x1000, so 0x1003 appears as
    // 3.
    for (const sRecordedLink &l : links)
        sources.push_back(l.mSource + " " + std::to_string(l.mSourceParameter - 0x1000));
    // Identifier 3 makes two rows, 4 makes four settings and a status row, 32 makes one row and 0
    // none. The status row of card 02 comes from the unit although the editor is master. Card 04
    // starts at the editor again, so the direction has to be put back straight after that row.
    EXPECT_EQ(sources, (std::vector<std::string>{
                           "ZEL Option Card Status. Option Card, 01 3", "ZEL Option Card Status. Option Card, 01 4",
                           "MADI Set-up Option Card, 02 2", "MADI Set-up Option Card, 02 3",
                           "MADI Set-up Option Card, 02 5", "MADI Set-up Option Card, 02 6",
                           RACK + "MADI Set-up Option Card, 02 0",
                           "ZEL Option Card Status. Option Card, 04 3", "ZEL Option Card Status. Option Card, 04 4",
                           SURFACE + "Port B Plus Dante Option Card, 05 0"}));
    EXPECT_EQ(links[3].mDestination, RACK + "MADI Set-up Option Card, 02") << "the editor is master";
    EXPECT_TRUE(link.GetLocalIsMaster()) << "restored after the slots";
    // Without a surface the surface slots make nothing, but the cards known
    // there are reported, one line each.
    cOptionCardRemoteParameterLink rackOnly(cards.get());
    size_t rackLinks = 0;
    const std::string out = Captured([&] { rackLinks = Run(rackOnly, "/", false).size(); });
    // The two rows of card 01 and the five of card 02 remain, because cards 04 and 05 sit in the
    // surface's slots.
    EXPECT_EQ(rackLinks, 7u);
    size_t reports = 0;
    // Counts the occurrences by searching on from one character past the last hit. Two are
    // expected, for cards 04 and 05; the empty slot 03 belongs to the rack and causes none.
    for (size_t at = out.find("Remote surface not specified"); at != std::string::npos;
         at = out.find("Remote surface not specified", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << out;
    // Releasing the manager needs the lock as making it did. Both links still hold a plain pointer
    // to it, so they must not be run after this.
    cSyscallPollLocker lock;
    cards.reset();
}

TEST_F(RemoteParameterLink, SennheiserDeviceParametersRunOneWayEach)
{
    cSennheiserMediaControlRemoteParameterLink link;
    const auto links = Run(link, "/", false);
    std::map<UWORD, std::vector<std::string>> device1;
    for (const sRecordedLink &l : links)
    {
        EXPECT_FALSE(l.mBidirectional && l.mSource.find("Device") != std::string::npos);
        // Either end is searched, because the device's name carries a prefix only on the unit's
        // side and the direction varies from parameter to parameter.
        if (l.mSource.find("Device 001") != std::string::npos || l.mDestination.find("Device 001") != std::string::npos)
            device1[l.mSourceParameter].push_back(l.mSource);
    }
    ASSERT_EQ(device1.size(), 20u);
    for (const auto &[parameter, sources] : device1)
    {
        // One source for a parameter means one row, so no number is linked in both directions by a
        // pair of one-way rows.
        ASSERT_EQ(sources.size(), 1u) << parameter;
        // Three of the twenty parameters go from the editor to the unit and the other seventeen
        // come back from it, although the whole run has the unit as master.
        const bool toUnit = parameter == 0x1004 || parameter == 0x100C || parameter == 0x100D;
        EXPECT_EQ(sources[0], toUnit ? "Sennheiser Media Control Device 001" : RACK + "Sennheiser Media Control Device 001")
            << parameter;
    }
    // The direction changes the number of rows here: with the editor as master there is one more
    // than the 1011 of a run with the unit as master.
    cSennheiserMediaControlRemoteParameterLink master;
    EXPECT_EQ(Run(master, "/", true).size(), 1012u);
}

TEST_F(RemoteParameterLink, TheManagerSuppressesTheLocalFollowOnActionsAndQueuesEverythingButTheMeters)
{
    cRecordingLocalSystem local;
    cRemoteConnectionLocalSystem::Install(&local);
    cRemoteParameterLinkManager manager;
    manager.CreateAssignments(RACK, "/", true, false);
    EXPECT_EQ(local.mCalls, std::vector<std::string>{"rack on master"});
    // In the order of the list: the clock before the scenes, the analyser
    // last; no meter data link.
    ASSERT_GT(mBuilder->mLinks.size(), 22u);
    EXPECT_EQ(mBuilder->mLinks.front().mDestination, RACK + ChannelGangingProtocol::OBJECT_NAME) << "ganging first";
    // Then the 56 rack IP controller managers, then the list.
    const size_t ipControllers = 16 * (7 + 4) + 16 * (310 + 4) + 16 * (328 + 4) + 8 * (17 + 4);
    EXPECT_EQ(mBuilder->mLinks[16].mDestination, RACK + "RirizOdu NR2 Manager 01");
    // The closing rows of a manager are reports from the unit, so its name is the source here,
    // while the settings rows above have it as destination.
    EXPECT_EQ(mBuilder->mLinks[16 + ipControllers - 1].mSource, RACK + "RirizOdu IP GPIO Manager 08");
    EXPECT_EQ(mBuilder->mLinks[16 + ipControllers].mDestination, RACK + ParametricEQProtocol::INPUT_ATTRIBUTES_NAME);
    // The talkback and MIDI manager links come after the monitor mixer's
    // and before the scenes.
    const auto position = [this](const std::string &destination) {
        // Finds the first row for an object. The destination is compared because the editor is
        // master in this run and the unit's objects are at the receiving end.
        return std::find_if(mBuilder->mLinks.begin(), mBuilder->mLinks.end(),
                            [&](const sRecordedLink &l) { return l.mDestination == destination; });
    };
    EXPECT_LT(position(RACK + TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME),
              position(RACK + RackObjectNames::MIDI_MANAGER));
    EXPECT_LT(position(RACK + RackObjectNames::MIDI_MMC_MEDIATOR),
              position(RACK + SceneManagerProtocol::RACK_OBJECT_NAME));

    const auto firstScene = std::find_if(mBuilder->mLinks.begin(), mBuilder->mLinks.end(),
                                         [](const sRecordedLink &l)
                                         { return l.mDestination == RACK + SceneManagerProtocol::RACK_OBJECT_NAME; });
    const auto firstRole = std::find_if(mBuilder->mLinks.begin(), mBuilder->mLinks.end(),
                                        [](const sRecordedLink &l)
                                        { return l.mDestination == RACK + RoleManagerProtocol::RACK_OBJECT_NAME; });
    EXPECT_LT(firstScene, firstRole);
    EXPECT_EQ(mBuilder->mLinks.back().mSource, RTAControlProtocol::RACK_RTA_CONTROL_NAME);
    // Datagrams are the mark of the meter links, so a zero in all rows shows that the manager
    // queued none of them.
    for (const sRecordedLink &link : mBuilder->mLinks)
        EXPECT_EQ(link.mDataGram, 0);
    // The recording builder also passes its commands to the real queue, so the base's own count
    // has to agree with the record.
    EXPECT_EQ(mBuilder->GetLinksRequested(), mBuilder->mLinks.size());

    local.mCalls.clear();
    cRemoteParameterLinkManager second;
    second.CreateAssignments(RACK, SURFACE, false, true);
    EXPECT_EQ(local.mCalls, (std::vector<std::string>{"rack on", "surface on"}));
    second.ReEnableSurpressedSurfaceLinks();
    second.ReEnableSurpressedLocalLinks();
    // The release reports the editor as master although this manager ran with the unit as master.
    // It is the last of the two calls, so it stands at the end of the list.
    EXPECT_EQ(local.mCalls.back(), "rack off master");
}

TEST_F(RemoteParameterLink, TheMeteringRepeaterTakesTheUnitsMetersAsDatagrams)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Declared after the directory, so it is destroyed first and the directory is still there
    // while the storage exists.
    cNonVolatileStorageManager storage(dir.path() + QStringLiteral("/SRAM"), 64, false, false);
    cEditorMeteringRepeater *repeater =
        Make<cEditorMeteringRepeater>(RTAControlProtocol::METERING_REPEATER_NAME, storage);
    repeater->CreateAssignments((RACK + "Metering Sources").c_str(), 0, true);
    repeater->CreateRTAAssignments((RACK + RTAControlProtocol::RACK_RTA_CONTROL_NAME).c_str(), 0, true);
    const auto &links = mBuilder->mLinks;
    ASSERT_EQ(links.size(), 9u);
    for (size_t i = 0; i < links.size(); ++i)
    {
        EXPECT_EQ(links[i].mSource, RACK + (i < 7 ? "Metering Sources" : RTAControlProtocol::RACK_RTA_CONTROL_NAME));
        EXPECT_EQ(links[i].mDestination, RTAControlProtocol::METERING_REPEATER_NAME);
        // Two sources fill one continuous range in the repeater. The meters 0x1001 to 0x1007 go to
        // 0x1000 to 0x1006, and the analyser's 0x1012 and 0x1013 go on at 0x1007 and 0x1008.
        EXPECT_EQ(links[i].mSourceParameter, i < 7 ? 0x1001 + i : 0x1012 + (i - 7));
        EXPECT_EQ(links[i].mDestinationParameter, 0x1000 + i);
        EXPECT_EQ(links[i].mSync, 0);
        // The datagram flag is 0xFF in these rows and 0 in the manager's. They are neither
        // synchronised nor sent back.
        EXPECT_EQ(links[i].mDataGram, 0xFF);
        EXPECT_FALSE(links[i].mBidirectional);
    }
}

TEST_F(RemoteParameterLink, TheBuilderCountsMoreThan65535QueuedCommands)
{
    cOneRowLink link("Fader");
    // Queues one command through the link, which brings the total below to 70001. A count of 16
    // bits would have wrapped round to 4465.
    link.CreateAssignments(RACK, "/", false);
    sParameterLinkingCommand command;
    command.SetSourcePath("a/Fader");
    command.SetDestinationPath("Fader");
    {
        cSyscallPollLocker lock;
        // Names the base class so that the recording override is passed by and the record does not
        // grow by 70000 copies. The commands are identical, so the count also shows that equal
        // ones are not merged.
        for (int i = 0; i < 70000; ++i)
            mBuilder->cSystemBuilder::AddLinkCommandToList(command, true);
    }
    EXPECT_EQ(mBuilder->GetLinksQueued(), 70001u);
    EXPECT_EQ(mBuilder->GetLinksRequested(), 70001u);
}

namespace RemoteParameterLinkTest
{
// The parameters one IP controller manager links, in queue order.
std::vector<UWORD> Expected(std::initializer_list<std::pair<unsigned, unsigned>> ranges)
{
    // Both ends of a range belong to it, so {0x1015, 0x1024} gives 16 numbers. The counter is
    // wider than UWORD, which lets a range end at 0xFFFF without running on for ever.
    std::vector<UWORD> parameters;
    for (const auto &range : ranges)
        for (unsigned parameter = range.first; parameter <= range.second; ++parameter)
            parameters.push_back(UWORD(parameter));
    return parameters;
}
} // namespace RemoteParameterLinkTest

TEST_F(RemoteParameterLink, EachIPControllerManagerLinksItsModelsSettingsAndAlwaysHearsTheUnitsReports)
{
    cIPCtlrManagerRemoteParameterLink link;
    const auto links = Run(link, SURFACE, true);
    // Per manager: the model's settings (editor master), then 0x1001 and
    // 0x1002 one way and 0x1003 and 0x1004 both ways from the unit.
    const struct
    {
        const char *mName;
        size_t mSettings;
    } managers[] = {{"NR2", 7}, {"NR5", 310}, {"NR9", 328}, {"IP GPIO", 17}};
    // Index of the next row not yet looked at. It moves on by the settings and four reports of a
    // manager, so a missing or extra row puts the names behind it out of step.
    size_t at = 0;
    std::map<std::string, std::vector<UWORD>> settings;
    for (const std::string &prefix : {RACK, SURFACE})
    {
        for (const auto &model : managers)
        {
            // There are 8 managers of the IP GPIO model and 16 of the others.
            const int count = std::string(model.mName) == "IP GPIO" ? 8 : 16;
            for (int number = 1; number <= count; ++number)
            {
                char name[64];
                std::snprintf(name, sizeof(name), "%s %s Manager %02d", prefix == RACK ? "RirizOdu" : "Surface",
                              model.mName, number);
                // Ends the test before rows beyond the list are read when a manager comes up
                // short.
                ASSERT_LE(at + model.mSettings + 4, links.size()) << name;
                std::vector<UWORD> parameters;
                for (size_t i = at; i < at + model.mSettings; ++i)
                {
                    EXPECT_EQ(links[i].mSource, name) << i;
                    EXPECT_EQ(links[i].mDestination, prefix + name) << i;
                    EXPECT_EQ(links[i].mSync, 1) << i;
                    EXPECT_TRUE(links[i].mBidirectional) << i;
                    EXPECT_EQ(links[i].mSourceParameter, links[i].mDestinationParameter) << i;
                    parameters.push_back(links[i].mSourceParameter);
                }
                at += model.mSettings;
                const UWORD reports[] = {0x1001, 0x1002, 0x1003, 0x1004};
                // The reports keep the unit as source although the editor is master. The first two
                // run one way and the last two also carry changes back, which is why the index
                // decides the expected flag.
                for (size_t r = 0; r < 4; ++r, ++at)
                {
                    EXPECT_EQ(links[at].mSource, prefix + name) << name << r;
                    EXPECT_EQ(links[at].mDestination, name) << name << r;
                    EXPECT_EQ(links[at].mSourceParameter, reports[r]) << name;
                    EXPECT_EQ(links[at].mSync, 1) << name;
                    EXPECT_EQ(links[at].mBidirectional, r >= 2) << name << r;
                }
                // The first manager of a model is the pattern, and the others must link the same
                // numbers in the same order. Rack and surface have separate entries because the
                // key starts with the prefix.
                if (number == 1)
                    settings[prefix + model.mName] = parameters;
                else
                    EXPECT_EQ(parameters, settings[prefix + model.mName]) << name;
            }
        }
    }
    // The walk has to end exactly at the end of the list, so no rows follow the last surface
    // manager.
    EXPECT_EQ(at, links.size());

    // This list is compared in queue order, which is not ascending: 0x100A comes before 0x1009.
    // The IP GPIO settings below do ascend, 1 + 16 = 17 of them.
    EXPECT_EQ(settings[RACK + "NR2"], (std::vector<UWORD>{0x1000, 0x1008, 0x100A, 0x1009, 0x1013, 0x1014, 0x100B}));
    EXPECT_EQ(settings[RACK + "IP GPIO"], Expected({{0x1000, 0x1000}, {0x1015, 0x1024}}));
    // The NR5's and NR9's settings, whatever their order: each once.
    const struct
    {
        const char *mModel;
        // The ranges add up to the counts used above: 1 + 3 + 234 + 72 = 310 for the NR5 and 1 + 3
        // + 276 + 48 = 328 for the NR9.
        std::vector<UWORD> mSet;
    } sets[] = {{"NR5", Expected({{0x1000, 0x1000}, {0x1008, 0x100A}, {0x1031, 0x111A}, {0x1145, 0x118C}})},
                {"NR9", Expected({{0x1000, 0x1000}, {0x1008, 0x100A}, {0x1039, 0x114C}, {0x1165, 0x1194}})}};
    for (const auto &set : sets)
    {
        std::vector<UWORD> sorted = settings[RACK + set.mModel];
        // Sorting a copy leaves duplicates in it, so a number linked twice fails here just as a
        // missing one does.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, set.mSet) << set.mModel;
        EXPECT_EQ(settings[SURFACE + set.mModel], settings[RACK + set.mModel]) << set.mModel;
    }
    // The pairs of a group's controls come first, then the group's own.
    const std::vector<UWORD> &nr5 = settings[RACK + "NR5"];
    // Four single settings come first, so the pairs start at index 4. A pair joins one number from
    // each of two runs: 0x1031 with 0x10A3, then 0x1032 with 0x10A4.
    EXPECT_EQ(std::vector<UWORD>(nr5.begin() + 4, nr5.begin() + 8),
              (std::vector<UWORD>{0x1031, 0x10A3, 0x1032, 0x10A4}));
    // 19 pairs take 38 places, so the group's own numbers start at index 42 with 0x1145.
    EXPECT_EQ(nr5[4 + 38], 0x1145);
    EXPECT_EQ(std::vector<UWORD>(nr5.end() - 6, nr5.end()), Expected({{0x1115, 0x111A}}));

    // Without a surface: the 56 rack managers only; the unit's reports
    // still come from the unit when it is master.
    cIPCtlrManagerRemoteParameterLink rackOnly;
    const auto rackLinks = Run(rackOnly, "/", false);
    EXPECT_EQ(rackLinks.size(), links.size() / 2);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // source begins with the rack prefix. With the unit as master that holds for settings and
    // reports alike.
    for (const sRecordedLink &l : rackLinks)
        EXPECT_EQ(l.mSource.rfind(RACK, 0), 0u) << l.mSource;
}

TEST_F(RemoteParameterLink, TheBankSwitchersAreThoseOfTheEditorsSurfaceInBankListOrder)
{
    struct cBanks : cLocalSystemStandIn
    {
        std::vector<std::string> GetLocalSurfaceBankSwitcherNames() override
        {
            // Three banks in list order, the middle one without a name. Right stands before left,
            // so an order by name or by side would be noticed.
            return {BankSwitcherProtocol::RIGHT_BANK_SWITCHER, "", BankSwitcherProtocol::LEFT_BANK_SWITCHER};
        }
    } banks;
    cRemoteConnectionLocalSystem::Install(&banks);
    cBankSwitcherRemoteParameterLink link;
    const auto links = Run(link, SURFACE, false);
    // Two named banks give one row each and the general switcher object gives 16. The empty name
    // adds nothing; a row for it would have had the bare surface prefix as its path.
    ASSERT_EQ(links.size(), 2u + 16u) << "a bank without a switcher name is not linked";
    EXPECT_EQ(links[0].mSource, SURFACE + BankSwitcherProtocol::RIGHT_BANK_SWITCHER);
    EXPECT_EQ(links[1].mSource, SURFACE + BankSwitcherProtocol::LEFT_BANK_SWITCHER);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(links[i].mSourceParameter, 0x1001);
        EXPECT_EQ(links[i].mSync, 1);
        EXPECT_TRUE(links[i].mBidirectional);
    }
    for (size_t i = 2; i < links.size(); ++i)
        EXPECT_EQ(links[i].mDestination, BankSwitcherProtocol::OBJECT_NAME);
    const std::vector<UWORD> parameters = SourceParameters(links);
    // The ranges hold 3 + 7 + 6 = 16 numbers and leave gaps, so the row table cannot be replaced
    // by one continuous range.
    EXPECT_EQ(std::vector<UWORD>(parameters.begin() + 2, parameters.end()),
              Expected({{0x1001, 0x1003}, {0x100D, 0x1013}, {0x1018, 0x101D}}));
    cBankSwitcherRemoteParameterLink rackOnly;
    // The bank names are still installed here, so it is the absence of a surface that leaves the
    // list empty.
    EXPECT_TRUE(Run(rackOnly, "/", false).empty());
}

TEST_F(RemoteParameterLink, TalkbackMIDIAndSurfaceControlRowsCarryTheirOwnSyncFlags)
{
    const struct
    {
        const char *mName;
        std::function<std::unique_ptr<cRemoteParameterLink>()> mMake;
        // The names carry the unit's prefix, because the runs have the unit as master and it is
        // the source of the rows.
        std::vector<std::string> mObjects; // unit objects, in queue order
        std::vector<UWORD> mParameters;
        std::vector<UBYTE> mSync;
    } cases[] = {
        {"talkback",
         [] { return std::make_unique<cTalkbackSettingsRemoteParameterLink>(); },
         {RACK + TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME,
          SURFACE + TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, RACK + ParametricEQProtocol::TALKBACK_HPF_NAME,
          RACK + ParametricEQProtocol::TALKBACK_HPF_NAME},
         {0x1000, 0x1000, 0x1003, 0x1001},
         {1, 1, 0, 1}},
        {"MIDI settings",
         [] { return std::make_unique<cMIDISettingsRemoteParameterLink>(); },
         {RACK + RackObjectNames::MIDI_MANAGER, RACK + RackObjectNames::MIDI_MMC_MEDIATOR,
          RACK + RackObjectNames::MIDI_MMC_MEDIATOR, RACK + RackObjectNames::MIDI_MMC_MEDIATOR,
          RACK + RackObjectNames::MIDI_MMC_MEDIATOR, RACK + RackObjectNames::MIDI_MMC_MEDIATOR,
          RACK + RackObjectNames::MIDI_MMC_MEDIATOR},
         {0x1000, 0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005},
         {1, 0, 0, 0, 0, 0, 0}},
        {"soft rotaries",
         [] { return std::make_unique<cSoftRotariesControlManagerRemoteParameterLink>(); },
         std::vector<std::string>(6, SURFACE + TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME),
         {0x1000, 0x1003, 0x1001, 0x1004, 0x1002, 0x1005},
         std::vector<UBYTE>(6, 1)},
        {"south config",
         [] { return std::make_unique<cSouthConfigManagerRemoteParameterLink>(); },
         {SURFACE + SouthConfigProtocol::PROCESSING_OBJECT_NAME, SURFACE + SouthConfigProtocol::SETTINGS_OBJECT_NAME},
         {0x1000, 0x1000},
         {1, 1}},
    };
    for (const auto &c : cases)
    {
        auto link = c.mMake();
        const auto links = Run(*link, SURFACE, false);
        // Ends the test on a wrong count, since the loop uses the same index for the expected
        // names and sync flags.
        ASSERT_EQ(links.size(), c.mObjects.size()) << c.mName;
        for (size_t i = 0; i < links.size(); ++i)
        {
            EXPECT_EQ(links[i].mSource, c.mObjects[i]) << c.mName << i;
            // The local name is what follows the first slash of the expected path, so it need not
            // be listed a second time.
            EXPECT_EQ(links[i].mDestination, c.mObjects[i].substr(c.mObjects[i].find('/') + 1)) << c.mName << i;
            EXPECT_EQ(links[i].mSync, c.mSync[i]) << c.mName << i;
            EXPECT_TRUE(links[i].mBidirectional) << c.mName << i;
        }
        EXPECT_EQ(SourceParameters(links), c.mParameters) << c.mName;
    }

    // Each of the 32 MIDI strips: 21 synchronised settings, then five that
    // alternate, the first not synchronised.
    cMIDIStripRemoteParameterLink strips;
    const auto links = Run(strips, SURFACE, true);
    ASSERT_EQ(links.size(), 32u * 26u);
    // Two ranges of 13 numbers make the 26 rows of a strip, with 0x1049 to 0x1052 left out between
    // them.
    const std::vector<UWORD> perStrip = Expected({{0x103C, 0x1048}, {0x1053, 0x105F}});
    for (size_t strip = 0; strip < 32; ++strip)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02zu", strip + 1);
        for (size_t i = 0; i < 26; ++i)
        {
            // The strips follow one another in blocks of 26, so row 3 of the third strip is at 2 *
            // 26 + 3 = 55.
            const sRecordedLink &l = links[strip * 26 + i];
            EXPECT_EQ(l.mSource, name) << "the editor is master";
            EXPECT_EQ(l.mDestination, SURFACE + name);
            EXPECT_EQ(l.mSourceParameter, perStrip[i]) << name << i;
            // Rows 0 to 20 are synchronised. After that the flag alternates from 0, so rows 21 to
            // 25 have 0, 1, 0, 1, 0.
            EXPECT_EQ(l.mSync, i < 21 ? 1 : (i - 21) % 2) << name << i;
            EXPECT_TRUE(l.mBidirectional);
        }
    }
}
