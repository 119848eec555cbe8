// The running program's rack speaks MIDI: a second unit on loopback links to
// its "MIDI Manager" and hears mutes, levels, filters, scene recalls and
// names as MIDI bytes, and sets the base channel, which the rack keeps over
// a restart.
#include "ProgramFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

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
constexpr UWORD HEARS_MIDI = PARAMETER_BASE + 2;

std::string OnProgram(const std::string &name) { return PEER + name; }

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
    std::vector<tBytes> since;
    const bool heard = cPeerUnit::WaitUntil([&] {
        const std::vector<tBytes> all = Heard(listener, HEARS_MIDI);
        since.assign(all.begin() + long(std::min(from, all.size())), all.end());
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

tBytes Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }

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
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        ASSERT_TRUE(finder.Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
        std::unique_ptr<cListener> listener = LinkToMIDIManager();
        ASSERT_TRUE(cPeerUnit::WaitUntil([&] {
            return !Heard(*listener, HEARS_CHANNEL).empty() && !Heard(*listener, HEARS_TEMPO).empty();
        })) << "the channel and the tempo never came";
        EXPECT_EQ(Heard(*listener, HEARS_CHANNEL).front(), (tBytes{11}));
        EXPECT_EQ(Heard(*listener, HEARS_TEMPO).front(), (tBytes{0, 0}));

        const UWORD mixer = finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME));
        ASSERT_NE(mixer, INVALID_HANDLE);
        size_t from = Heard(*listener, HEARS_MIDI).size();
        finder.Send(mixer, *listener, InputMixerProtocol::MainMute(5), {1});
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0x9B, 0x05, 0x7F, 0x05, 0x00}}));
        finder.Send(mixer, *listener, InputMixerProtocol::MainMute(5), {0});
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0x9B, 0x05, 0x3F, 0x05, 0x00}}));
        finder.Send(mixer, *listener, InputMixerProtocol::MainGain(5), Word(0x8000));
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x63, 0x05, 0x62, 0x17, 0x06, 0x6B}}));

        // Input 6's high-pass filter at the frequency of MIDI value 64.
        char filterName[64];
        std::snprintf(filterName, sizeof filterName, HighPassFilterProtocol::INTERMEDIATE_NAME, 6);
        const UWORD filter = finder.Find(OnProgram(filterName));
        ASSERT_NE(filter, INVALID_HANDLE) << filterName;
        finder.Send(filter, *listener, HighPassFilterProtocol::P_FREQUENCY, Word(26128));
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x63, 0x05, 0x62, 0x30, 0x06, 64}}));

        // A recall reported to the rack's scene manager reaches the MIDI
        // manager over their link; scene 500 does not exist and sends nothing.
        const UWORD scenes = finder.Find(OnProgram(SceneManagerProtocol::RACK_OBJECT_NAME));
        ASSERT_NE(scenes, INVALID_HANDLE);
        finder.Send(scenes, *listener, SceneManagerProtocol::P_EDITOR_RECALLED_SCENE, {0x01, 0x2C, 0});
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xBB, 0x00, 0x02}, {0xCB, 0x2C}}));
        finder.Send(scenes, *listener, SceneManagerProtocol::P_EDITOR_RECALLED_SCENE, {0x01, 0xF4, 0});

        const UWORD names = finder.Find(OnProgram(ChannelNameColourProtocol::DCA_OBJECT));
        ASSERT_NE(names, INVALID_HANDLE);
        finder.Send(names, *listener, ChannelNameColourProtocol::NameParameter(0), {'K', 'i', 'c', 'k', 0});
        const tBytes kick = {0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 0x0F, 0x02,
                             54,   'K',  'i',  'c',  'k',  0,    0,    0,    0,    0xF7};
        EXPECT_TRUE(HearsMIDI(*listener, from, {{0xCB, 0x2C}, kick})) << "scene 500 sent something";
        Reset(listener);
    }
    EXPECT_TRUE(program.Stop());
}

TEST_F(KalixVantorProgram, TheRacksMIDIChannelIsSetByAPeerAndKeptOverARestart)
{
    using namespace ProgramRackMIDITest;
    {
        cRunningProgram program(KalixVantor());
        ASSERT_TRUE(program.Running());
        {
            cPeerUnit peer(mPort);
            cNameFinder &finder = peer.Finder();
            ASSERT_TRUE(finder.Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
            std::unique_ptr<cListener> listener = LinkToMIDIManager();
            ASSERT_TRUE(cPeerUnit::WaitUntil([&] { return !Heard(*listener, HEARS_CHANNEL).empty(); }));
            const UWORD manager = finder.Find(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME));
            finder.Send(manager, *listener, MIDIManagerProtocol::P_MIDI_CHANNEL, {12});
            finder.Send(manager, *listener, MIDIManagerProtocol::P_MIDI_CHANNEL, {3});
            // The mute of input 5 now goes out on channel 3.
            const size_t from = Heard(*listener, HEARS_MIDI).size();
            finder.Send(finder.Find(OnProgram(InputMixerProtocol::OBJECT_NAME)), *listener,
                        InputMixerProtocol::MainMute(5), {1});
            EXPECT_TRUE(HearsMIDI(*listener, from, {{0x93, 0x05, 0x7F, 0x05, 0x00}}));
            Reset(listener);
        }
        EXPECT_TRUE(program.Stop());
        EXPECT_TRUE(program.Output().contains("MIDI Channel Out of range")) << "12 is refused";
    }
    cRunningProgram again(KalixVantor());
    ASSERT_TRUE(again.Running());
    {
        cPeerUnit peer(mPort);
        ASSERT_TRUE(peer.Finder().Appears(OnProgram(MIDIManagerProtocol::RACK_OBJECT_NAME)));
        std::unique_ptr<cListener> listener = LinkToMIDIManager();
        EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
            const std::vector<tBytes> heard = Heard(*listener, HEARS_CHANNEL);
            return !heard.empty() && heard.front() == tBytes{3};
        })) << "the restart lost the channel";
        Reset(listener);
    }
    EXPECT_TRUE(again.Stop());
    EXPECT_FALSE(again.Output().contains("ERROR")) << again.Output().toStdString();
}
} // namespace ProgramFixture
