// The running program's surface speaks MIDI: a second unit on loopback finds
// its MIDI manager, the strip matcher and the 32 MIDI strips; MIDI from a
// client on the rack's TCP MIDI port reaches the matcher and strip 1, and
// strip 1's fader, moved by a peer, reaches the client as MIDI.
#include "ProgramFixture.h"
#include "ProgramMIDIClient.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTcpSocket>

#include <algorithm>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramSurfaceMIDITest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Surface MIDI Listener";
// What the listener hears: the matcher's value of strip 1's fader, and the
// strip's received fader value.
constexpr UWORD HEARS_MATCHED = PARAMETER_BASE;
constexpr UWORD HEARS_STRIP = PARAMETER_BASE + 1;
constexpr UWORD LISTENER_PARAMETERS = 3;

std::string OnProgram(const std::string &name) { return PEER + name; }

std::string StripName(int strip)
{
    return QString::asprintf(MIDIStripProtocol::STRIP_OBJECT_FORMAT, strip).toStdString();
}


bool HeardPayload(cListener &listener, UWORD method, const tBytes &payload)
{
    for (const sReceived &r : listener.ReceivedWithMethod(method))
        if (r.mPayload == payload)
            return true;
    return false;
}
} // namespace ProgramSurfaceMIDITest

TEST_F(KalixVantorProgram, TheSurfacesMIDIStripsFollowAndSendMIDIThroughTheRacksTCPPort)
{
    using namespace ProgramSurfaceMIDITest;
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
        ASSERT_TRUE(finder.Appears(OnProgram(MIDIManagerProtocol::SURFACE_OBJECT_NAME)));
        ASSERT_TRUE(finder.Appears(OnProgram(MIDIStripMatcherProtocol::OBJECT_NAME)));
        for (int strip : {1, 2, 31, 32})
            ASSERT_TRUE(finder.Appears(OnProgram(StripName(strip)))) << strip;
        const UWORD strip1 = finder.Find(OnProgram(StripName(1)));
        // Each object's last parameter links; the next one is refused.
        struct sCount
        {
            std::string mName;
            int mParameters;
        };
        const sCount counts[] = {{MIDIManagerProtocol::SURFACE_OBJECT_NAME, 3},
                                 {MIDIStripMatcherProtocol::OBJECT_NAME, MIDIStripMatcherProtocol::NUMBER_OF_PARAMETERS},
                                 {StripName(32), 96}};
        {
            cSyscallPollLocker lock;
            for (const sCount &count : counts)
                for (int parameter : {count.mParameters - 1, count.mParameters})
                    RequestOptionalParameterLink(OnProgram(count.mName), UWORD(PARAMETER_BASE + parameter), LISTENER,
                                                 PARAMETER_BASE + 2, 0, false);
        }
        for (const sCount &count : counts)
        {
            EXPECT_TRUE(program.WaitForOutput(ParameterOutOfRangeTrace(count.mName, count.mParameters),
                                              WaitLimits::ConditionMs()))
                << count.mName;
            EXPECT_FALSE(program.Output().contains(ParameterOutOfRangeTrace(count.mName, count.mParameters - 1)))
                << count.mName << " has fewer parameters";
        }
        const UWORD matched = MIDIStripMatcherProtocol::ValueParameter(
            MIDIStripMatcherProtocol::Identifier(MIDIStripProtocol::CONTROL_FADER, 0));
        const UWORD received = MIDIStripProtocol::ReceivedValueParameter(MIDIStripProtocol::CONTROL_FADER);
        const int matchedListeners = probe.Listeners(MIDIStripMatcherProtocol::OBJECT_NAME, matched);
        const int receivedListeners = probe.Listeners(QByteArray::fromStdString(StripName(1)), received);
        ASSERT_GE(matchedListeners, 0) << probe.LastAnswer().constData();
        ASSERT_GE(receivedListeners, 0) << probe.LastAnswer().constData();
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OnProgram(MIDIStripMatcherProtocol::OBJECT_NAME), matched, LISTENER, HEARS_MATCHED,
                                 false, false);
            RequestParameterLink(OnProgram(StripName(1)), received, LISTENER, HEARS_STRIP, false, false);
        }
        // Linked without a first value: the program counting one more
        // listener is what says the links are made.
        ASSERT_TRUE(probe.WaitForListeners(MIDIStripMatcherProtocol::OBJECT_NAME, matched, matchedListeners + 1))
            << "the listener never linked to the matcher";
        ASSERT_TRUE(probe.WaitForListeners(QByteArray::fromStdString(StripName(1)), received, receivedListeners + 1))
            << "the listener never linked to strip 1";

        // The surface's MIDI manager hears the rack's over their link, which
        // the surface asks for once it has found the rack; a client's manager
        // links both ways with the rack's after it appears. Then the fader
        // message is sent once: strip 1 has it, at half travel.
        namespace MM = MIDIManagerProtocol;
        ASSERT_TRUE(probe.WaitForListeners(MM::RACK_OBJECT_NAME, MM::P_MIDI, 1))
            << "the surface's MIDI manager never linked to the rack's";
        const int midiListeners = probe.Listeners(MM::RACK_OBJECT_NAME, MM::P_MIDI);
        cProgramMIDIClient client(midiPort);
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(finder.Appears(OnProgram("TCP MIDI Manager 00")));
        ASSERT_TRUE(probe.WaitForListeners(MM::RACK_OBJECT_NAME, MM::P_MIDI, midiListeners + 1))
            << "the client's manager never linked to the rack's MIDI manager";
        ASSERT_TRUE(probe.WaitForListeners("TCP MIDI Manager 00", MM::P_MIDI, 1))
            << "the rack's MIDI manager never linked to the client's";
        client.Send({0xB1, 0x00, 0x40});
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return HeardPayload(listener, HEARS_MATCHED, {0x40}); }))
            << "the matcher never reported strip 1's fader";
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return HeardPayload(listener, HEARS_STRIP, {0x40}); }))
            << "strip 1 never took the value";

        // Strip 1's fader moved (raw 200 is MIDI value 100): the client hears
        // the strip's fader message.
        finder.Send(strip1, listener, MIDIStripProtocol::P_FADER_VALUE, {0x00, 0xC8});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return client.Heard({0xB1, 0x00, 0x64}); }))
            << "the client never heard strip 1's fader";
    }
    EXPECT_TRUE(program.Stop());
}
} // namespace ProgramFixture
