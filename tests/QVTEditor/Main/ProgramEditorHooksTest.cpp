// The running program fills the hooks its parts leave to it: a recall under
// a role on the surface leaves out what that role's filter holds, and a boot
// names, as not wired, only the requests the program has nothing for yet.
#include "ProgramFixture.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramEditorHooksTest
{
constexpr const char *PROGRAM = "127.0.0.1/";
// Where the name and colour flags of MIDI strip 0 lie in a surface filter.
constexpr size_t MIDI_STRIP_0_NAME_COLOUR = 35;
constexpr UBYTE ROLE = 2;
constexpr UWORD SCENE = 3;

// Sends `method` with `payload` to `object` on the program's link, as
// `from` would.
void Send(UWORD connection, UWORD object, const cNetObject &from, UWORD method, const std::vector<UBYTE> &payload)
{
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = connection;
    message.mDestination = object;
    message.mSource = from.GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(payload[i], int(i));
    SyscallSendMessage(message);
}

std::vector<UBYTE> NameField(const char *name)
{
    std::vector<UBYTE> field(ChannelNameColourProtocol::NAME_FIELD_SIZE, 0);
    for (size_t i = 0; name[i] != '\0' && i < size_t(ChannelNameColourProtocol::NAME_LENGTH); ++i)
        field[i] = UBYTE(name[i]);
    return field;
}

std::vector<UBYTE> SceneWord(UWORD scene)
{
    return {UBYTE(scene >> 8), UBYTE(scene & 0xFF)};
}

// The "not wired: <hook>" names in the program's output.
std::set<std::string> NotWired(const QByteArray &output)
{
    std::set<std::string> hooks;
    const QRegularExpression line(QStringLiteral("not wired: (\\S+)"));
    auto match = line.globalMatch(QString::fromUtf8(output));
    while (match.hasNext())
        hooks.insert(match.next().captured(1).toStdString());
    return hooks;
}
} // namespace ProgramEditorHooksTest

// A peer gives role 2 a filter that holds MIDI strip 0's name, makes role 2
// the surface's, stores a scene, renames the strip and recalls the scene
// under role 2: the new name stays. Recalled with no role, the stored name
// comes back.
TEST_F(KalixVantorProgram, ARecallUnderARoleLeavesOutWhatThatRolesFilterHolds)
{
    using namespace ProgramEditorHooksTest;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << (output + program->readAll()).constData();
        constexpr const char *RECALLS = "Program Test Recall Listener";
        std::unique_ptr<cNameFinder> finder;
        std::unique_ptr<cListener> requester;
        std::unique_ptr<cListener> recalls;
        {
            cSyscallPollLocker lock;
            finder = std::make_unique<cNameFinder>();
            requester = std::make_unique<cListener>("Program Test Scene Requester", 1);
            recalls = std::make_unique<cListener>(RECALLS, 1);
            RequestParameterLink(std::string(PROGRAM) + SceneManagerProtocol::SURFACE_OBJECT_NAME,
                                 SceneManagerProtocol::P_RECALL_COMPLETE, RECALLS, PARAMETER_BASE, false, false);
        }
        char roleSafesName[64];
        std::snprintf(roleSafesName, sizeof(roleSafesName), SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER, ROLE + 1);
        const UWORD roleSafes = finder->Find(PROGRAM + std::string(roleSafesName));
        const UWORD roles = finder->Find(PROGRAM + std::string(RoleManagerProtocol::SURFACE_OBJECT_NAME));
        const UWORD names = finder->Find(PROGRAM + std::string(ChannelNameColourProtocol::MIDI_STRIP_OBJECT));
        const UWORD scenes = finder->Find(PROGRAM + std::string(SceneManagerProtocol::SURFACE_OBJECT_NAME));
        for (UWORD handle : {roleSafes, roles, names, scenes})
            ASSERT_NE(handle, INVALID_HANDLE);
        const UWORD link = finder->GetConnectionId();

        std::vector<UBYTE> filter(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH, 0);
        filter[MIDI_STRIP_0_NAME_COLOUR] = 1;
        Send(link, roleSafes, *requester, cSurfaceSceneSafeManager::P_FILTER, filter);
        Send(link, roles, *requester, RoleManagerProtocol::SURFACE_PARAM_ROLE, {ROLE});
        Send(link, names, *requester, PARAMETER_BASE, NameField("Stored"));
        std::vector<UBYTE> store = SceneWord(SCENE);
        store.push_back(0);
        Send(link, scenes, *requester, SceneManagerProtocol::M_STORE_SCENE, store);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !requester->ReceivedWithMethod(M_REPLY_OK).empty(); }))
            << "the store never ended" << (output + program->readAll()).constData();
        Send(link, names, *requester, PARAMETER_BASE, NameField("Live"));

        const auto recallAndReadName = [&](UBYTE role) {
            recalls->Clear();
            Send(link, scenes, *requester, UWORD(SceneManagerProtocol::P_RECALL_ROLE_0 + role), SceneWord(SCENE));
            if (!cPeerUnit::WaitUntil([&] { return !recalls->ReceivedWithMethod(PARAMETER_BASE).empty(); }))
                return std::string("(the recall never completed)");
            requester->Clear();
            finder->AskForCurrentStore(names, *requester);
            if (!cPeerUnit::WaitUntil([&] { return !requester->ReceivedWithMethod(M_REPLY_OK).empty(); }))
                return std::string("(no status)");
            const std::vector<UBYTE> status = requester->ReceivedWithMethod(M_REPLY_OK).front().mPayload;
            // Version, then channel 0's name field.
            if (status.size() < size_t(1 + ChannelNameColourProtocol::NAME_FIELD_SIZE))
                return std::string("(short status)");
            return std::string(reinterpret_cast<const char *>(status.data() + 1));
        };
        EXPECT_EQ(recallAndReadName(ROLE), "Live") << "role 2's filter holds the strip's name";
        EXPECT_EQ(recallAndReadName(0), "Stored") << "without a role nothing holds it";
        {
            cSyscallPollLocker lock;
            recalls.reset();
            requester.reset();
            finder.reset();
            state.reset();
        }
    }
    ASSERT_TRUE(Stop(program, output));
}

// Booted and with its surface connected, the program has traced as not
// wired only the requests it has no part for yet: the IP controller
// inhibits (the holders keep target hosts only) and the gain-reduction
// histograms.
TEST_F(KalixVantorProgram, OnlyTheRequestsWithoutAPartYetAreTracedAsNotWired)
{
    using namespace ProgramEditorHooksTest;
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    {
        cPeerUnit peer(mPort);
        std::unique_ptr<cListener> state;
        ASSERT_TRUE(SurfaceReportsConnected(state)) << (output + program->readAll()).constData();
        cSyscallPollLocker lock;
        state.reset();
    }
    ASSERT_TRUE(Stop(program, output));
    const std::set<std::string> allowed = {"PostRackInhibitIPControllerConnections",
                                           "PostSurfaceInhibitIPControllerConnections", "NewInputConfiguration"};
    const std::set<std::string> found = NotWired(output);
    for (const std::string &hook : found)
        EXPECT_EQ(allowed.count(hook), 1u) << "not wired: " << hook;
    EXPECT_EQ(found.count("PostRackInhibitIPControllerConnections"), 1u)
        << "the rack's inhibit is applied at start and named as a gap";
}
} // namespace ProgramFixture
