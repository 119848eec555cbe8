// The running program's rack has its machine-control mediator and its
// scene custom MIDI object: a second unit on loopback finds both with their
// parameter counts; a transport switch pressed on the mediator reaches a
// MIDI client on TCP as a MIDI Machine Control command on the rack's base
// channel; and a scene stored with a custom MIDI string sends it to the
// client when the scene is recalled.
#include "ProgramFixture.h"
#include "ProgramMIDIClient.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTcpSocket>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRackMIDIObjectsTest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Rack MIDI Objects Listener";
constexpr UWORD LISTENER_PARAMETERS = 4;
constexpr UWORD SCENE = 7;

std::string OnProgram(const char *name) { return std::string(PEER) + name; }

tBytes Named(tBytes head, const char *name)
{
    head.insert(head.end(), name, name + std::strlen(name) + 1);
    return head;
}

} // namespace ProgramRackMIDIObjectsTest

TEST_F(KalixVantorProgram, TheRacksMMCMediatorAndSceneCustomMIDIReachAMIDIClient)
{
    using namespace ProgramRackMIDIObjectsTest;
    using namespace SceneManagerProtocol;
    sProgramToRun toRun = KalixVantor();
    const quint16 midiPort = FreeTcpPort();
    ASSERT_NE(midiPort, 0);
    toRun.mEnvironment.insert("KV_TCP_MIDI_PORT", QString::number(midiPort));
    cProbedProgram booted(toRun);
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    {
        cListeningPeer peer(mPort, LISTENER, LISTENER_PARAMETERS);
        cNameFinder &finder = peer.Finder();
        cListener &listener = peer.Listener();
        ASSERT_TRUE(finder.Appears(OnProgram(RackObjectNames::MIDI_MANAGER)));
        const UWORD mediator = finder.Find(OnProgram(RackObjectNames::MIDI_MMC_MEDIATOR));
        ASSERT_NE(mediator, INVALID_HANDLE);
        const UWORD customMIDI = finder.Find(OnProgram(SCENE_CUSTOM_MIDI_OBJECT_NAME));
        ASSERT_NE(customMIDI, INVALID_HANDLE);
        const UWORD scenes = finder.Find(OnProgram(RACK_OBJECT_NAME));
        ASSERT_NE(scenes, INVALID_HANDLE);

        // Each object's last parameter links; the next one is refused.
        struct sCount
        {
            const char *mName;
            int mParameters;
        };
        const sCount counts[] = {{RackObjectNames::MIDI_MMC_MEDIATOR, 8}, {SCENE_CUSTOM_MIDI_OBJECT_NAME, 1}};
        {
            cSyscallPollLocker lock;
            for (const sCount &count : counts)
            {
                RequestOptionalParameterLink(OnProgram(count.mName), UWORD(PARAMETER_BASE + count.mParameters - 1),
                                             LISTENER, PARAMETER_BASE + 3, 0, false);
                RequestOptionalParameterLink(OnProgram(count.mName), UWORD(PARAMETER_BASE + count.mParameters),
                                             LISTENER, PARAMETER_BASE + 3, 0, false);
            }
        }
        for (const sCount &count : counts)
        {
            EXPECT_TRUE(program.WaitForOutput(ParameterOutOfRangeTrace(count.mName, count.mParameters),
                                              WaitLimits::ConditionMs()));
            EXPECT_FALSE(program.Output().contains(ParameterOutOfRangeTrace(count.mName, count.mParameters - 1)))
                << count.mName << " has fewer parameters";
        }

        // The client's manager links with the rack's MIDI manager once the
        // client has connected, which the rack's manager counts as one more
        // listener to its MIDI. Then play is pressed once, and its command
        // arrives on the rack's base channel 11.
        namespace M = MIDIManagerProtocol;
        ASSERT_TRUE(probe.WaitForListeners(RackObjectNames::MIDI_MMC_MEDIATOR, M::MEDIATOR_P_MMC_OUT, 1))
            << "the mediator never linked to the rack's MIDI manager";
        const int midiListeners = probe.Listeners(M::RACK_OBJECT_NAME, M::P_MIDI);
        ASSERT_GE(midiListeners, 0) << probe.LastAnswer().constData();
        EXPECT_EQ(probe.Listeners("No Such Net Object", M::P_MIDI), -1) << probe.LastAnswer().constData();
        EXPECT_EQ(probe.Listeners(M::RACK_OBJECT_NAME, UWORD(PARAMETER_BASE + M::RACK_NUMBER_OF_PARAMETERS)), -1)
            << probe.LastAnswer().constData();
        cProgramMIDIClient client(midiPort);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(finder.Appears(OnProgram("TCP MIDI Manager 00")));
        ASSERT_TRUE(probe.WaitForListeners(M::RACK_OBJECT_NAME, M::P_MIDI, midiListeners + 1))
            << "the client's manager never linked to the rack's MIDI manager";
        const tBytes play = {0xF0, 0x7F, 0x0B, 0x06, 0x02, 0xF7};
        finder.Send(mediator, listener, M::MEDIATOR_P_PLAY, {1});
        finder.Send(mediator, listener, M::MEDIATOR_P_PLAY, {0});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return client.HeardSince(0, play); })) << "the client never heard play";

        // A scene stored as the scenes screen stores one: the scene, the
        // string set without sending, then the object's status added.
        const auto answered = [&](size_t before) {
            return cPeerUnit::WaitUntil([&] { return listener.ReceivedWithMethod(M_REPLY_OK).size() > before; });
        };
        size_t oks = listener.ReceivedWithMethod(M_REPLY_OK).size();
        finder.Send(scenes, listener, M_STORE_SCENE, {0, SCENE, 0});
        ASSERT_TRUE(answered(oks)) << "the scene was not stored";
        const size_t beforeString = client.mReceived.size();
        finder.Send(customMIDI, listener, SCENE_CUSTOM_MIDI_M_SET_STRING, {3, 0x90, 0x05, 0x7F});
        oks = listener.ReceivedWithMethod(M_REPLY_OK).size();
        finder.Send(scenes, listener, M_ADD_OBJECT_TO_SCENE, Named({0, SCENE}, SCENE_CUSTOM_MIDI_OBJECT_NAME));
        ASSERT_TRUE(answered(oks)) << "the custom MIDI was not added to the scene";
        // The current string goes; the scene's is the one sent.
        finder.Send(customMIDI, listener, SCENE_CUSTOM_MIDI_M_SET_STRING, {0});
        const tBytes custom = {0x90, 0x05, 0x7F};
        EXPECT_FALSE(client.HeardSince(beforeString, custom)) << "storing sent the string";

        const size_t beforeRecall = client.mReceived.size();
        finder.Send(scenes, listener, P_RECALL_ROLE_0, {0, SCENE});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return client.HeardSince(beforeRecall, custom); }))
            << "the recall never sent the scene's custom MIDI";
        // The object holds the recalled string again.
        listener.Clear();
        finder.AskForCurrentStore(customMIDI, listener);
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !listener.ReceivedWithMethod(M_REPLY_OK).empty(); }));
        EXPECT_EQ(listener.ReceivedWithMethod(M_REPLY_OK).front().mPayload, (tBytes{1, 3, 0x90, 0x05, 0x7F}));
    }
    EXPECT_TRUE(program.Stop());
    EXPECT_FALSE(program.Output().contains("Mismatched version numbers")) << program.Output().toStdString();
}
} // namespace ProgramFixture
