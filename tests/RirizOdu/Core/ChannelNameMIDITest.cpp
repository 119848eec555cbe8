// The rack MIDI manager's channel-name message, recorded at its byte sink.
#include "RirizOdu/Core/MIDIByteSink.h"
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The HPF and PEQ senders are overridden with empty bodies, so they put nothing in the byte sink
// beside the name message.
class cNameTestMIDIManager : public cStageBoxMIDIManager
{
  public:
    cNameTestMIDIManager() : cStageBoxMIDIManager("Name Test MIDI Manager") { SetBaseMIDIChannel(0); }
    void SendHPFFreq(eChannelStripType, UBYTE, UBYTE) override {}
    void SendHPFBypassed(eChannelStripType, UBYTE, bool) override {}
    void SendPEQParameters(eChannelStripType, UBYTE, UBYTE, UBYTE, UBYTE) override {}
};

// mChannel and mNote are the raw bytes expected in the message, and mTraces is the number of lines
// the send must print to stdout.
struct sNameCase
{
    const char *mWhat;
    sChannelStripKey mKey;
    const char *mText;
    UBYTE mChannel;
    UBYTE mNote;
    std::string mName; // 8 bytes
    int mTraces;
};

TEST(ChannelNameMIDI, ANameIsOne20ByteSysExWithTheStripsChannelNoteAndEightNameBytes)
{
    // The manager's base channel is 2, so the channel bytes show offsets of 0 for an input, 4 for
    // a DCA and 2 for a stereo aux. "Trumpets!" has nine characters and loses its last. Padded
    // names pass an explicit length of 8, because a std::string built from a plain literal stops
    // at the first NUL.
    const sNameCase cases[] = {
        {"input, long name", {INPUT_CHANNEL, 3}, "Trumpets!", 2, 3, std::string("Trumpets"), 0},
        {"DCA, short name", {DCA_CHANNEL, 5}, "Drums", 6, 59, std::string("Drums\0\0\0", 8), 0},
        {"stereo aux", {STEREO_AUX_CHANNEL, 1}, "", 4, 65, std::string(8, '\0'), 0},
        {"MIDI strip: no channel, no note", {MIDI_STRIP_CHANNEL, 0}, "Synth", 0, 0, std::string("Synth\0\0\0", 8), 2},
    };
    for (const sNameCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cNameTestMIDIManager manager;
        cRecordingMIDIByteSink sink;
        manager.SetByteSink(&sink);
        manager.SetBaseMIDIChannel(2);
        testing::internal::CaptureStdout();
        manager.SendChannelName(c.mKey, c.mText);
        const std::string out = testing::internal::GetCapturedStdout();
        // Only the MIDI strip prints, two lines, yet its message is still sent, with channel and
        // note 0.
        EXPECT_EQ(int(std::count(out.begin(), out.end(), '\n')), c.mTraces) << out;
        const std::vector<std::vector<UBYTE>> sent = sink.Take();
        ASSERT_EQ(sent.size(), 1u);
        // Eleven bytes come before the name, with the channel at index 8 and the note at index 10;
        // 11 + 8 + 1 gives the 20 checked below.
        std::vector<UBYTE> expected = {0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, c.mChannel, 0x02, c.mNote};
        expected.insert(expected.end(), c.mName.begin(), c.mName.end());
        expected.push_back(0xF7);
        EXPECT_EQ(sent[0], expected);
        EXPECT_EQ(sent[0].size(), 20u);
    }
}
} // namespace
