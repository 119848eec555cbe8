// The running program's rack speaks MIDI: a second unit on loopback links to
// its "MIDI Manager" and hears mutes, levels, filters, scene recalls and
// names as MIDI bytes, and sets the base channel, which the rack keeps over
// a restart. MIDI clients on TCP reach the rack and each other.
#include "ProgramFixture.h"
#include "ProgramMIDIClient.h"
#include "ProgramOnlineSupport.h"

#include "JTNet/Core/Syscall.h"
#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
namespace ProgramRackMIDITest
{
using tBytes = std::vector<UBYTE>;
constexpr const char *PEER = "127.0.0.1/";
constexpr const char *LISTENER = "Program Test Rack MIDI Listener";
// The listener's parameters: base channel, tempo, MIDI.
constexpr UWORD HEARS_CHANNEL = PARAMETER_BASE;
constexpr UWORD HEARS_TEMPO = PARAMETER_BASE + 1;
// The three numbers run on without a gap from PARAMETER_BASE, matching the 3 parameters
// LinkToMIDIManager gives its cListener. A further constant here needs that count raised too.
constexpr UWORD HEARS_MIDI = PARAMETER_BASE + 2;

std::string OnProgram(const std::string &name) { return PEER + name; }

// Makes the listener and asks for its three links under one poll lock. The first flag of
// RequestParameterLink asks for the current value: base channel and tempo arrive as soon as they
// link, while MIDI brings nothing until the rack next sends some. The caller owns the listener and
// gives it up through Reset.
std::unique_ptr<cListener> LinkToMIDIManager()
{
    cSyscallPollLocker lock;
    auto listener = std::make_unique<cListener>(LISTENER, 3);
    const std::string manager = OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME);
    RequestParameterLink(manager, MIDIManagerProtocol::P_MIDI_CHANNEL, LISTENER, HEARS_CHANNEL, true, false);
    RequestParameterLink(manager, MIDIManagerProtocol::P_TEMPO, LISTENER, HEARS_TEMPO, true, false);
    RequestParameterLink(manager, MIDIManagerProtocol::P_MIDI, LISTENER, HEARS_MIDI, false, false);
    return listener;
}

// A link delivers its values with the listener's own parameter number as the method, so
// HEARS_CHANNEL, HEARS_TEMPO or HEARS_MIDI picks out one link's traffic. The payloads are copied,
// so the result is a snapshot that does not grow with later messages.
std::vector<tBytes> Heard(cListener &listener, UWORD method)
{
    std::vector<tBytes> heard;
    for (const sReceived &r : listener.ReceivedWithMethod(method))
        heard.push_back(r.mPayload);
    return heard;
}

// Waits until the MIDI heard since `from` ends with `expected`.
::testing::AssertionResult HearsMIDI(cListener &listener, size_t from, const std::vector<tBytes> &expected)
{
    // Kept outside the lambda so that the last snapshot taken is still there for the failure text.
    std::vector<tBytes> since;
    const bool heard = cPeerUnit::WaitUntil([&] {
        const std::vector<tBytes> all = Heard(listener, HEARS_MIDI);
        // `from` is clamped to the snapshot's size, so a start beyond what has been heard gives an
        // empty range and not an iterator past the end.
        since.assign(all.begin() + long(std::min(from, all.size())), all.end());
        // The size test has to come first: with fewer messages than expected, since.end() minus
        // the expected count would lie before the beginning. Just the tail is compared, so earlier
        // messages may precede the match, but an unexpected one after or between the expected ones
        // fails it.
        return since.size() >= expected.size() &&
               std::equal(expected.begin(), expected.end(), since.end() - long(expected.size()));
    }, WaitLimits::ConditionMs());
    if (heard)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << since.size() << " messages since, last:";
    for (const tBytes &message : since)
    {
        failure << " [";
        for (UBYTE b : message)
            failure << ' ' << std::hex << int(b);
        failure << " ]";
    }
    return failure;
}

// High byte first, as the 16-bit parameters travel: 0x8000 gives {0x80, 0x00} and 26128, which is
// 0x6610, gives {0x66, 0x10}.
tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

// Destroys the listener under the same kind of poll lock it was made under, and leaves the
// caller's pointer empty. The tests call it while the peer still exists.
void Reset(std::unique_ptr<cListener> &listener)
{
    cSyscallPollLocker lock;
    listener.reset();
}


} // namespace ProgramRackMIDITest

TEST_F(KalixVantorProgram, TheRacksMIDIManagerPublishesMutesLevelsFiltersScenesAndNames)
{
    using namespace ProgramRackMIDITest;
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    {
        // The inner scope ends the peer and its listener before the program is told to stop.
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
        std::unique_ptr<cListener> listener = LinkToMIDIManager();
        // Both first values have to be in before front() is read below, as front() on an empty
        // vector is undefined.
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !Heard(*listener, HEARS_CHANNEL).empty() && !Heard(*listener, HEARS_TEMPO).empty();
        })) << "the channel and the tempo never came";
        // Base channel 11 is the low half of the status bytes expected below: 0x9B for notes, 0xBB
        // for controllers, 0xCB for program changes.
        EXPECT_EQ(Heard(*listener, HEARS_CHANNEL).front(), (tBytes{11}));
        EXPECT_EQ(Heard(*listener, HEARS_TEMPO).front(), (tBytes{0, 0}));

        const UWORD mixer = finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME));
        ASSERT_NE(mixer, INVALID_HANDLE);
        // Taken once for the whole test. Since HearsMIDI compares the tail, each expectation below
        // still waits for the newest message, not for an older one.
        size_t from = Heard(*listener, HEARS_MIDI).size();
        finder.Send(mixer, *listener, InputMixerProtocol::MainMute(5), {1});
        // Note 5 on with velocity 0x7F means muted; the closing 05 00 repeats the note under
        // running status with velocity 0, which MIDI reads as note off. The unmute differs in its
        // velocity, 0x3F.
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0x9B, 0x05, 0x7F, 0x05, 0x00}}));
        finder.Send(mixer, *listener, InputMixerProtocol::MainMute(5), {0});
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0x9B, 0x05, 0x3F, 0x05, 0x00}}));
        finder.Send(mixer, *listener, InputMixerProtocol::MainGain(5), Word(0x8000));
        // One NRPN under running status: controller 0x63 carries the channel, 5, controller 0x62
        // the parameter, 0x17 for the level, and controller 6 the value, 0x6B.
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x63, 0x05, 0x62, 0x17, 0x06, 0x6B}}));

        // Input 6's high-pass filter at the frequency of MIDI value 64.
        char filterName[64];
        // The filter's name counts inputs from 1 and MIDI counts them from 0, so the 6 here comes
        // back as 05 in the message expected below.
        std::snprintf(filterName, sizeof filterName, HighPassFilterProtocol::INTERMEDIATE_NAME, 6);
        const UWORD filter = finder.Find(OnProgram(filterName));
        ASSERT_NE(filter, INVALID_HANDLE) << filterName;
        finder.Send(filter, *listener, HighPassFilterProtocol::P_FREQUENCY, Word(26128));
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x63, 0x05, 0x62, 0x30, 0x06, 64}}));

        // A recall reported to the rack's scene manager reaches the MIDI
        // manager over their link; scene 500 does not exist and sends nothing.
        const UWORD scenes = finder.Find(OnProgram(SceneManagerProtocol::RACK_OBJECT_NAME));
        ASSERT_NE(scenes, INVALID_HANDLE);
        // The first two bytes are the scene, 0x012C = 300. MIDI splits it into a bank and a
        // program of 128: 300 = 2 * 128 + 44, hence bank select 2 and then program change 0x2C.
        finder.Send(scenes, *listener, SceneManagerProtocol::P_EDITOR_RECALLED_SCENE, {0x01, 0x2C, 0});
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x00, 0x02}, {0xCB, 0x2C}}));
        // 0x01F4 is 500. Silence cannot be waited for, so nothing is checked here; the name change
        // below closes the gap.
        finder.Send(scenes, *listener, SceneManagerProtocol::P_EDITOR_RECALLED_SCENE, {0x01, 0xF4, 0});

        const UWORD names = finder.Find(OnProgram(ChannelNameColourProtocol::DCA_OBJECT));
        ASSERT_NE(names, INVALID_HANDLE);
        finder.Send(names, *listener, ChannelNameColourProtocol::NameParameter(0), {'K', 'i', 'c', 'k', 0});
        const tBytes kick = {0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 0x0F, 0x02,
                             54,   'K',  'i',  'c',  'k',  0,    0,    0,    0,    0xF7};
        // Asking for scene 300's program change directly followed by the name proves that nothing
        // came between them. The name itself is filled with zeros to eight characters before the
        // closing F7.
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xCB, 0x2C}, kick})) << "scene 500 sent something";
        Reset(listener);
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheRacksMIDIChannelAndTCPMIDIOffAreSetByAPeerAndKeptOverARestart)
{
    using namespace ProgramRackMIDITest;
    {
        // This run has to end before the next one starts, since the second reads back what the
        // first one stored.
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            ASSERT_TRUE(finder.Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
            std::unique_ptr<cListener> listener = LinkToMIDIManager();
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*listener, HEARS_CHANNEL).empty(); }));
            const UWORD manager = finder.Find(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME));
            // The refused 12 goes first and the valid 3 after it, so the channel heard later can
            // be traced to the second send. The refusal itself shows in the program's output,
            // checked after the stop.
            finder.Send(manager, *listener, MIDIManagerProtocol::P_MIDI_CHANNEL, {12});
            finder.Send(manager, *listener, MIDIManagerProtocol::P_MIDI_CHANNEL, {3});
            // The mute of input 5 now goes out on channel 3.
            const size_t from = Heard(*listener, HEARS_MIDI).size();
            finder.Send(finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME)), *listener,
                        InputMixerProtocol::MainMute(5), {1});
            EXPECT_TRUE(HearsMIDI(*listener, from, {{0x93, 0x05, 0x7F, 0x05, 0x00}}));
            // MIDI over TCP switched off: it takes effect at the next start.
            finder.Send(finder.Find(OnProgram(IdentificationProtocol::RACK_IDENTIFICATION_NAME)), *listener,
                        IdentificationProtocol::P_RACK_TCP_MIDI_SECURITY, {2});
            // The file is the sign that the rack has taken the setting. Stopping before it exists
            // could lose the very thing the second run depends on.
            ASSERT_TRUE(cPeerUnit::WaitUntil(
                [&] { return QFile::exists(HomeRoots().mDataDirectory + "SRAM/TCP MIDI Security"); }));
            Reset(listener);
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_TRUE(program.Output().contains("MIDI Channel Out of range")) << "12 is refused";
    }
    const sProgramToRun toRun = KalixVantor();
    const quint16 midiPort = quint16(toRun.mEnvironment.value("KV_TCP_MIDI_PORT").toUInt());
    // toUInt gives 0 when the variable is missing or not a number. Without this check the refused
    // connection below could come from a useless port and prove nothing.
    ASSERT_NE(midiPort, 0);
    cRunningProgram again(toRun);
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        // Waiting for the rack's MIDI manager first makes the failed connection mean that TCP MIDI
        // is off, not that the rack has yet to start.
        ASSERT_TRUE(peer.Finder().Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, midiPort);
        EXPECT_FALSE(client.waitForConnected(WaitLimits::ConditionMs())) << "MIDI over TCP stayed on";
        std::unique_ptr<cListener> listener = LinkToMIDIManager();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<tBytes> heard = Heard(*listener, HEARS_CHANNEL);
            // The first value heard is the one the rack held when the link was made, so it must
            // already be 3, with no channel sent in this run.
            return !heard.empty() && heard.front() == tBytes{3};
        })) << "the restart lost the channel";
        Reset(listener);
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().toStdString();
    EXPECT_FALSE(again.Output().contains("MIDI Listening")) << again.Output().toStdString();
}
TEST_F(KalixVantorProgram, MIDIClientsOnTCPReachTheRackAndEachOtherButNotThemselves)
{
    using namespace ProgramRackMIDITest;
    sProgramToRun toRun = KalixVantor();
    const quint16 midiPort = FreeTcpPort();
    toRun.mEnvironment.insert("KV_TCP_MIDI_PORT", QString::number(midiPort));
    cProbedProgram booted(toRun);
    cRunningProgram &program = booted.Program();
    cProgramProbe &probe = booted.Probe();
    ASSERT_TRUE(program.Running());
    // Still connected when the program ends.
    std::unique_ptr<cProgramMIDIClient> stillConnected;
    {
        namespace M = MIDIManagerProtocol;
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(M::RACK_OBJECT_NAME)));
        // The surface's MIDI manager links to the rack's once it has found
        // the rack; the clients' links are counted on top of it.
        ASSERT_TRUE(probe.WaitForListeners(M::RACK_OBJECT_NAME, M::P_MIDI, 1))
            << "the surface's MIDI manager never linked to the rack's";
        // The baseline for the later count. It is read before a client connects, so that the two
        // clients' managers show as exactly two more.
        const int midiListeners = probe.Listeners(M::RACK_OBJECT_NAME, M::P_MIDI);
        // Held by pointer so that the connection can be moved out of this scope at its end; the
        // reference `a` stays valid, because the move passes on the pointer and not the client.
        auto client = std::make_unique<cProgramMIDIClient>(midiPort);
        cProgramMIDIClient &a = *client;
        ASSERT_TRUE(a.Connected());
        // Waiting for manager 00 before the second client connects settles which client belongs to
        // which number.
        ASSERT_TRUE(finder.Appears(OnProgram("TCP MIDI Manager 00")));
        cProgramMIDIClient b(midiPort);
        ASSERT_TRUE(b.Connected());
        ASSERT_TRUE(finder.Appears(OnProgram("TCP MIDI Manager 01")));

        // A mutes input 5: the input mixer reports it on a tick; B hears
        // the note, A does not.
        constexpr const char *MUTES = "Program Test TCP MIDI Mute Listener";
        std::unique_ptr<cListener> mutes;
        {
            cSyscallPollLocker lock;
            mutes = std::make_unique<cListener>(MUTES, 1);
            RequestParameterLink(OnProgram(InputMixerProtocol::OBJECT_NAME), InputMixerProtocol::MainMute(5), MUTES,
                                 PARAMETER_BASE, true, false);
        }
        // The first value, 0, shows that the link is in place and the input unmuted, so a 1 heard
        // later is a change made by A.
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*mutes, PARAMETER_BASE).empty(); }));
        EXPECT_EQ(Heard(*mutes, PARAMETER_BASE).front(), tBytes{0});
        // Each client's manager links both ways with the rack's MIDI
        // manager after it appears: one more listener to the rack's MIDI
        // each, and the rack listening to the manager's. Then a level set
        // once on the rack reaches both.
        ASSERT_TRUE(probe.WaitForListeners(M::RACK_OBJECT_NAME, M::P_MIDI, midiListeners + 2))
            << "the clients' managers never linked to the rack's MIDI manager";
        for (const char *manager : {"TCP MIDI Manager 00", "TCP MIDI Manager 01"})
            ASSERT_TRUE(probe.WaitForListeners(manager, M::P_MIDI, 1))
                << "the rack's MIDI manager never linked to " << manager;
        const UWORD mixer = finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME));
        ASSERT_NE(mixer, INVALID_HANDLE);
        finder.Send(mixer, *mutes, InputMixerProtocol::MainGain(7), Word(0x7100));
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !a.mReceived.empty() && !b.mReceived.empty(); }))
            << "the clients never heard the rack";
        // Marks the end of what B has heard so far, so that the search for A's mute starts after
        // it.
        const size_t bBefore = b.mReceived.size();

        a.Send({0x9B, 0x05, 0x7F});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            for (const tBytes &heard : Heard(*mutes, PARAMETER_BASE))
                if (heard == tBytes{1})
                    return true;
            return false;
        })) << "input 5 was not muted";
        const tBytes mute = {0x9B, 0x05, 0x7F};
        // TCP keeps no message boundaries, so the three bytes are searched for in the received
        // stream and not compared with one chunk.
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            return std::search(b.mReceived.begin() + long(bBefore), b.mReceived.end(), mute.begin(), mute.end()) !=
                   b.mReceived.end();
        })) << "B never heard A's mute";
        // The rack's own messages carry no note on: any 9B came from A.
        EXPECT_EQ(std::count(a.mReceived.begin(), a.mReceived.end(), UBYTE(0x9B)), 0) << "A heard its own mute";

        // A's pitch bend on the base channel sets local input 6's preamp
        // gain: 64 / 127 of the span above the floor.
        constexpr const char *GAINS = "Program Test TCP MIDI Preamp Listener";
        std::unique_ptr<cListener> gains;
        {
            char preamp[64];
            std::snprintf(preamp, sizeof preamp, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, 6);
            cSyscallPollLocker lock;
            gains = std::make_unique<cListener>(GAINS, 1);
            RequestParameterLink(OnProgram(preamp), AnalogueInputProtocol::P_GAIN, GAINS, PARAMETER_BASE, true, false);
        }
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*gains, PARAMETER_BASE).empty(); }));
        // Status 0xEB is pitch bend on channel 11. Its first data byte selects the input, 5
        // counted from 0 and so number 6 in the preamp's name, and the second, 0x40 = 64, is the
        // gain value.
        a.Send({0xEB, 0x05, 0x40});
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            for (const tBytes &heard : Heard(*gains, PARAMETER_BASE))
                if (heard == Word(GainToUWORD(GAIN(8375))))
                    return true;
            return false;
        })) << "the pitch bend never reached the local preamp";
        Reset(gains);

        // A level set on the rack reaches both as one NRPN.
        const size_t fromA = a.mReceived.size();
        const size_t fromB = b.mReceived.size();
        finder.Send(mixer, *mutes, InputMixerProtocol::MainGain(6), Word(0x8000));
        const tBytes level = {0xBB, 0x63, 0x06, 0x62, 0x17, 0x06, 0x6B};
        // Looks for the message anywhere after `from`, not just at the end. The size test comes
        // first and keeps the start of the search inside the received bytes.
        auto ends = [&](const tBytes &received, size_t from) {
            return received.size() >= from + level.size() &&
                   std::search(received.begin() + long(from), received.end(), level.begin(), level.end()) !=
                       received.end();
        };
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return ends(a.mReceived, fromA) && ends(b.mReceived, fromB); }));
        Reset(mutes);
        b.mSocket.disconnectFromHost();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] { return b.mSocket.state() == QAbstractSocket::UnconnectedState; }));
        // Moves A out of the scope, so that the program has to stop with a MIDI client still
        // connected.
        stillConnected = std::move(client);
    }
    EXPECT_TRUE(program.Stop());
    stillConnected.reset();
    QFile log(HomeRoots().mPersistentDataDirectory + "EventLogs/VantorEventLog.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray events = log.readAll();
    EXPECT_TRUE(events.contains("MIDI Listening on TCP " + QByteArray::number(midiPort))) << events.constData();
    // Two connections, one for each client. For the disconnection one entry is enough, which B's
    // leaving accounts for, as A stays connected until after the stop.
    EXPECT_EQ(events.count("Connection made from 127.0.0.1 (TCP_MIDI)"), 2);
    EXPECT_TRUE(events.contains("127.0.0.1 Disconnected (TCP_MIDI)"));
}
} // namespace ProgramFixture
