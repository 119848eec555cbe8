// A long MIDI stream over a real TCP connection into the rack's "MIDI
// Manager" on a real input and FX return mixer. Client A writes it in
// random pieces (a fixed seed): every kind of message, running status,
// system exclusive with clocks and active sensing inside, clocks every few
// messages. The rack ends in the state the stream asks for; client B hears
// every message A sent, whole and in order, interleaved with what the rack
// sent back; A hears only what the rack sent.
#include "MixerRackFixture.h"

#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "RirizOdu/Core/TCPMidiServerThread.h"
#include "Support/MIDIStreamBuilder.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <random>

namespace TCPMidiStreamTest
{
using namespace MixerRack;
using tBytes = std::vector<UBYTE>;
constexpr UBYTE N = 11;

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool ManagerExists(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, MIDIManagerProtocol::TCP_OBJECT_NAME_FORMAT, slot);
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

// Splits a byte stream into whole messages: running status expanded,
// real-time bytes alone, system exclusive up to its F7.
class cMessageSplitter
{
public:
    std::vector<tBytes> Split(const tBytes &bytes)
    {
        std::vector<tBytes> messages;
        for (UBYTE byte : bytes)
        {
            if (byte >= 0xF8)
            {
                messages.push_back({byte});
                continue;
            }
            if (mInSysEx)
            {
                mCurrent.push_back(byte);
                if (byte == 0xF7)
                {
                    messages.push_back(mCurrent);
                    mCurrent.clear();
                    mInSysEx = false;
                }
                continue;
            }
            if (byte & 0x80)
            {
                mCurrent = {byte};
                mRunning = byte < 0xF0 ? byte : 0;
                mInSysEx = byte == 0xF0;
            }
            else if (mCurrent.empty() && mRunning)
                mCurrent = {mRunning, byte};
            else
                mCurrent.push_back(byte);
            if (!mInSysEx && !mCurrent.empty() && mCurrent.size() == Length(mCurrent[0]))
            {
                messages.push_back(mCurrent);
                mCurrent.clear();
            }
        }
        return messages;
    }

private:
    static size_t Length(UBYTE status)
    {
        if (status < 0xF0)
            return (status & 0xE0) == 0xC0 ? 2 : 3;
        switch (status)
        {
        case 0xF1:
        case 0xF3:
            return 2;
        case 0xF2:
            return 3;
        default:
            return 1;
        }
    }
    tBytes mCurrent;
    UBYTE mRunning = 0;
    bool mInSysEx = false;
};

// Whether `heard` is `first` and `second` interleaved, each in its order.
bool IsInterleaving(const std::vector<tBytes> &heard, const std::vector<tBytes> &first,
                    const std::vector<tBytes> &second)
{
    if (heard.size() != first.size() + second.size())
        return false;
    // reach[j]: the first i messages of `first` and j of `second` make up
    // the heard prefix.
    std::vector<char> reach(second.size() + 1, 0);
    for (size_t i = 0; i <= first.size(); ++i)
        for (size_t j = 0; j <= second.size(); ++j)
        {
            if (i == 0 && j == 0)
            {
                reach[0] = 1;
                continue;
            }
            const tBytes &next = heard[i + j - 1];
            const bool fromFirst = i > 0 && reach[j] && first[i - 1] == next;
            const bool fromSecond = j > 0 && reach[j - 1] && second[j - 1] == next;
            reach[j] = fromFirst || fromSecond;
        }
    return reach[second.size()] != 0;
}

// Real-time bytes apart from the other messages, each in its order.
void SplitRealtime(const std::vector<tBytes> &messages, std::vector<tBytes> &realtime, std::vector<tBytes> &others)
{
    for (const tBytes &message : messages)
        (message.size() == 1 && message[0] >= 0xF8 ? realtime : others).push_back(message);
}

class cStreamClient
{
public:
    explicit cStreamClient(quint16 port) : mPort(port) { mSocket.connectToHost(QHostAddress::LocalHost, port); }
    bool Connected()
    {
        return WaitFor([&] {
            if (mSocket.waitForConnected(100))
                return true;
            mSocket.abort();
            mSocket.connectToHost(QHostAddress::LocalHost, mPort);
            return false;
        });
    }
    void Write(const UBYTE *bytes, size_t length)
    {
        mSocket.write(reinterpret_cast<const char *>(bytes), qint64(length));
        mSocket.waitForBytesWritten(WaitLimits::ConditionMs());
    }
    const tBytes &Received()
    {
        mSocket.waitForReadyRead(1);
        const QByteArray bytes = mSocket.readAll();
        mReceived.insert(mReceived.end(), bytes.begin(), bytes.end());
        return mReceived;
    }
    quint16 mPort;
    QTcpSocket mSocket;
    tBytes mReceived;
};

class cTCPMidiStreamTest : public cMixerRackTest
{
protected:
    void SetUp() override
    {
        Start();
        qputenv("KV_LOOPBACK_ONLY", "1");
        mPort = FreePort();
        qputenv("KV_TCP_MIDI_PORT", QByteArray::number(mPort));
        {
            cSyscallPollLocker lock;
            mRack = MakeNetObject<cStageBoxMIDIManager>(MIDIManagerProtocol::RACK_OBJECT_NAME, mInputDriver.get(),
                                                        nullptr, nullptr, nullptr, mFXDriver.get(), nullptr, nullptr,
                                                        *mStorage);
            mRack->SetMixerConfiguration(mConfiguration);
            mRack->SetBaseMIDIChannel(N);
        }
        mThread = std::make_unique<cTCPMidiServerThread>(false, nullptr);
        mThread->start();
    }
    void TearDown() override
    {
        mThread->quit();
        mThread->wait();
        mThread.reset();
        qunsetenv("KV_TCP_MIDI_PORT");
        cSyscallPollLocker lock;
        mRack.reset();
    }
    std::unique_ptr<cStreamClient> Connect(int slot)
    {
        auto client = std::make_unique<cStreamClient>(mPort);
        EXPECT_TRUE(client->Connected());
        EXPECT_TRUE(cCoreRunner::WaitFor([&] { return ManagerExists(slot); }));
        EXPECT_TRUE(cCoreRunner::Settle());
        return client;
    }
    static void NRPN(cMIDIStreamBuilder &stream, UBYTE channel, UBYTE strip, UBYTE parameter, UBYTE value)
    {
        const UBYTE status = UBYTE(0xB0 | channel);
        stream.Channel(status, {0x63, strip}, cMIDIStreamBuilder::RUNNING)
            .Channel(status, {0x62, parameter}, cMIDIStreamBuilder::RUNNING)
            .Channel(status, {0x06, value}, cMIDIStreamBuilder::RUNNING);
    }
    static tBytes SysExBody(UBYTE command, const tBytes &data)
    {
        tBytes body(MIDIManagerProtocol::SYSEX_HEADER + 1,
                    MIDIManagerProtocol::SYSEX_HEADER + MIDIManagerProtocol::SYSEX_HEADER_LENGTH);
        body.push_back(N);
        body.push_back(command);
        body.insert(body.end(), data.begin(), data.end());
        return body;
    }
    // One round of the stream; `round` varies the values so that the last
    // round decides the rack's state.
    static void Round(cMIDIStreamBuilder &stream, int round, bool last)
    {
        using namespace MIDIManagerProtocol;
        const UBYTE noteOn = UBYTE(0x90 | N);
        stream.Channel(noteOn, {0x05, 0x7F}).Channel(noteOn, {0x06, 0x7F}, cMIDIStreamBuilder::RUNNING);
        stream.Realtime(0xF8);
        stream.Channel(noteOn, {0x09, UBYTE(last ? 0x10 : 0x7F)}, cMIDIStreamBuilder::RUNNING);
        stream.Channel(UBYTE(0x80 | N), {0x05, 0x40}).Channel(UBYTE(0xA0 | N), {0x05, 0x20});
        NRPN(stream, N, 7, NRPN_LEVEL, UBYTE(last ? 0x50 : round % 100));
        stream.RealtimeInside(0xF8);
        NRPN(stream, N, 8, NRPN_DCA_ASSIGN, UBYTE(last ? 0x42 : 0x02));
        stream.Channel(UBYTE(0x90 | (N + 4)), {34, 0x7F});
        stream.Channel(UBYTE(0xD0 | N), {0x10}).Channel(UBYTE(0xC0 | (N + 1)), {0x05});
        stream.Realtime(0xF8).Realtime(0xFE);
        // A preamp NRPN, which the rack sends again; pitch bend without a
        // preamp driver.
        NRPN(stream, N, 5, NRPN_PREAMP_GAIN, 0x41);
        stream.Channel(UBYTE(0xE0 | N), {0x05, 0x40});
        // Input 20's mute asked for, with a clock and active sensing inside.
        stream.SysEx(SysExBody(SYSEX_GET_VALUE, {0x09, 20})).RealtimeInside(0xF8).RealtimeInside(0xFE);
        stream.SysEx(SysExBody(SYSEX_SET_NAME, {0x05, 'V', 'o', 'x'}));
        stream.Common(0xF1, {0x21}).Common(0xF2, {0x01, 0x02}).Common(0xF3, {0x03}).Common(0xF6);
        stream.Realtime(0xF8);
        stream.Channel(UBYTE(0xB0 | (N + 2)), {0x40, 0x7F});
    }

    quint16 mPort = 0;
    tNetObjectPtr<cStageBoxMIDIManager> mRack;
    std::unique_ptr<cTCPMidiServerThread> mThread;
};

TEST_F(cTCPMidiStreamTest, AStreamInRandomPiecesSetsTheRackAndReachesTheOtherClientWhole)
{
    std::unique_ptr<cStreamClient> a = Connect(0);
    std::unique_ptr<cStreamClient> b = Connect(1);
    cMIDIStreamBuilder stream;
    // About 60 KB: more than the server buffers at once.
    constexpr int ROUNDS = 600;
    // The preamp NRPN again (three controller messages) and the mute
    // answer (two note-ons).
    constexpr size_t RACK_MESSAGES_PER_ROUND = 5;
    for (int round = 0; round < ROUNDS; ++round)
        Round(stream, round, round == ROUNDS - 1);
    const tBytes &bytes = stream.Bytes();
    const std::vector<tBytes> sent = stream.Messages();

    // Pieces of 1 byte to 4 KiB, as many short as long ones (a random
    // power of two, then a size up to it), the rack ticking between them.
    std::mt19937 random(221);
    std::uniform_int_distribution<int> scale(0, 12);
    for (size_t at = 0; at < bytes.size();)
    {
        std::uniform_int_distribution<size_t> pieceSize(1, size_t(1) << scale(random));
        const size_t piece = std::min(pieceSize(random), bytes.size() - at);
        a->Write(bytes.data() + at, piece);
        at += piece;
        ASSERT_TRUE(cCoreRunner::Tick());
        b->Received();
    }
    // Every message of A reaches B; the rack's answers come on top.
    cMessageSplitter splitB;
    std::vector<tBytes> heardByB;
    ASSERT_TRUE(cCoreRunner::WaitFor([&] {
        cCoreRunner::Tick();
        std::vector<tBytes> more = splitB.Split(b->Received());
        b->mReceived.clear();
        heardByB.insert(heardByB.end(), more.begin(), more.end());
        return heardByB.size() >= sent.size() + RACK_MESSAGES_PER_ROUND * ROUNDS;
    })) << heardByB.size() << " of " << sent.size();
    // What came back to A is the rack's alone: each round's preamp NRPN
    // again and the answer about input 20 (not muted).
    cMessageSplitter splitA;
    std::vector<tBytes> heardByA;
    ASSERT_TRUE(WaitFor([&] {
        std::vector<tBytes> more = splitA.Split(a->Received());
        a->mReceived.clear();
        heardByA.insert(heardByA.end(), more.begin(), more.end());
        return heardByA.size() >= RACK_MESSAGES_PER_ROUND * ROUNDS;
    })) << heardByA.size();
    // What the rack heard last waits in its pending tables for one more
    // tick; anything more either client hears counts too.
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<tBytes> more = splitB.Split(b->Received());
    heardByB.insert(heardByB.end(), more.begin(), more.end());
    more = splitA.Split(a->Received());
    heardByA.insert(heardByA.end(), more.begin(), more.end());
    const tBytes preamp = {0xB0 | N, 0x63, 5}, muteAnswer = {0x90 | N, 20, 0x3F};
    size_t preamps = 0, answers = 0;
    for (const tBytes &message : heardByA)
    {
        preamps += message == preamp ? 1 : 0;
        answers += message == muteAnswer ? 1 : 0;
    }
    EXPECT_EQ(preamps, size_t(ROUNDS));
    EXPECT_EQ(answers, size_t(ROUNDS));
    EXPECT_EQ(heardByA.size(), RACK_MESSAGES_PER_ROUND * ROUNDS);
    // A client's clocks go on at once, ahead of the messages of the same
    // tick: in their own order, not in the others'.
    std::vector<tBytes> sentRealtime, sentOthers, heardRealtime, heardOthers, rackRealtime, rackOthers;
    SplitRealtime(sent, sentRealtime, sentOthers);
    SplitRealtime(heardByB, heardRealtime, heardOthers);
    SplitRealtime(heardByA, rackRealtime, rackOthers);
    EXPECT_TRUE(rackRealtime.empty());
    EXPECT_EQ(heardRealtime, sentRealtime);
    EXPECT_TRUE(IsInterleaving(heardOthers, sentOthers, rackOthers))
        << "B heard " << heardOthers.size() << " messages; A sent " << sentOthers.size() << ", the rack "
        << rackOthers.size();

    // The rack ends as the last round left it.
    cSyscallPollLocker lock;
    EXPECT_TRUE(mInput->GetInputMute(5));
    EXPECT_TRUE(mInput->GetInputMute(6));
    EXPECT_FALSE(mInput->GetInputMute(9));
    EXPECT_FALSE(mInput->GetInputMute(20));
    EXPECT_TRUE(mFX->GetInputMute(4)) << "FX return 2";
    cJTNetMessage reply;
    ASSERT_TRUE(mInput->GetParameterValue(InputMixerProtocol::MainGain(7), reply));
    EXPECT_EQ(reply.GetDataBufferUWORD(0), 0x50 * 129 + 0x4A00);
    ASSERT_TRUE(mInput->GetParameterValue(InputMixerProtocol::InDCAGroup(8, 2), reply));
    EXPECT_EQ(reply.GetDataBufferUBYTE(0), 1);
}
} // namespace TCPMidiStreamTest
