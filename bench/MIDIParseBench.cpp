// The off-node MIDI parser on a 40,000-byte payload of every kind of
// message, against a plain switch on status bytes that finds the same
// message boundaries with no hooks and no port; and the on-node parser on
// four ticks of 1024 bytes from a port. The parsing manager has no hooks,
// as the rack's has none; a second one that has every hook (each answering
// "not handled") shows what the calls cost.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MIDI/AbstractMIDISendReceiver.h"
#include "QVTCommon/MIDI/MIDIManager.h"

#include "../tests/Support/MIDIStreamBuilder.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
constexpr size_t PAYLOAD = 40000;

std::vector<UBYTE> ComposedStream()
{
    cMIDIStreamBuilder s;
    // A round is added only while more than 64 bytes of room are left, so the last one starts at
    // byte 39,935 at the latest. A longer round would need a larger margin to stay within PAYLOAD.
    while (s.Bytes().size() + 64 < PAYLOAD)
        s.Channel(0x9B, {0x3C, 0x7F})
            .Channel(0x9B, {0x3D, 0x00}, cMIDIStreamBuilder::RUNNING)
            .RealtimeInside(0xF8)
            .Channel(0xBB, {0x63, 0x05})
            .Channel(0xBB, {0x62, 0x17}, cMIDIStreamBuilder::RUNNING)
            .Channel(0xBB, {0x06, 0x6B}, cMIDIStreamBuilder::RUNNING)
            .Channel(0xC2, {0x2C})
            .Channel(0xE0, {0x00, 0x40})
            .SysEx({0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00, 0x0B, 0x02, 0x05, 'K', 'i', 'c', 'k'})
            .Common(0xF1, {0x25})
            .Common(0xF2, {0x10, 0x02})
            .Realtime(0xFE);
    return s.Bytes();
}

// Takes what it is sent and throws it away.
class cSinkPort : public cAbstractMIDISendReceiver
{
public:
    // Plays the stream to the on-node parser in full reads of MAX_READ bytes. A result of 0 tells
    // the caller that nothing is waiting.
    unsigned short GetData(unsigned char *buffer) override
    {
        if (mTicks == 0)
            return 0;
        --mTicks;
        std::memcpy(buffer, mStream->data() + mAt, MAX_READ);
        // Keeps the position below size - MAX_READ, so a full read always fits; the stream must be
        // longer than MAX_READ. With 40,000 bytes and reads of 1024, the position after 38,912 is
        // 39,936 % 38,976 = 960. The jump may land in the middle of a message.
        mAt = (mAt + MAX_READ) % (mStream->size() - MAX_READ);
        return MAX_READ;
    }
    void SendData(const unsigned char *, unsigned short length) override { mSent += length; }
    // Borrowed from the rig, not owned, and must be set before the first read that has a tick
    // left.
    const std::vector<UBYTE> *mStream = nullptr;
    size_t mAt = 0;
    // Reads still to be answered with data; BM_OnNodeFourTicks refills it.
    int mTicks = 0;
    size_t mSent = 0;
};

// The same boundaries by a switch: counts the messages.
size_t ReferenceParse(const UBYTE *bytes, size_t length)
{
    size_t messages = 0;
    // Zero means that no running status is in force.
    UBYTE running = 0;
    size_t i = 0;
    while (i < length)
    {
        UBYTE status = bytes[i];
        // A status byte is consumed here. A data byte is left in place and takes the running
        // status. A data byte with none in force ends the parse.
        if (status & 0x80)
            ++i;
        else if (running)
            status = running;
        else
            break;
        switch (status & 0xF0)
        {
        // Two data bytes follow. For 9B 3C 7F 3D 00 the first pass moves i from 0 to 3; the second
        // finds 3D, reuses 9B and moves i to 5, which makes two messages.
        case 0x80: case 0x90: case 0xA0: case 0xB0: case 0xE0:
            running = status;
            i += 2;
            break;
        case 0xC0: case 0xD0:
            running = status;
            i += 1;
            break;
        default:
            // Real-time bytes carry no data and leave the running status as it is.
            if (status >= 0xF8)
                break;
            // System exclusive and system common messages cancel the running status, so a data
            // byte after them has nothing to belong to.
            running = 0;
            // The increment inside the condition leaves i just past the closing F7, or at the end
            // if there is none.
            if (status == 0xF0)
                while (i < length && bytes[i++] != 0xF7)
                    ;
            else if (status == 0xF1 || status == 0xF3)
                i += 1;
            else if (status == 0xF2)
                i += 2;
            break;
        }
        ++messages;
    }
    return messages;
}

// State shared by all four benchmarks: one stream, one port and two managers that differ in their
// hooks. The off-node runs hand over mMessage; the on-node run reads the same bytes through mPort.
struct sRig
{
    sRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mStream = ComposedStream();
        // The port keeps a pointer to mStream, so the vector must stay in place as long as the
        // port is read.
        mPort.mStream = &mStream;
        mManager = MakeNetObject<cMIDIManager>("Bench MIDI Manager", &mPort, 3);
        mHooked = MakeNetObject<cMIDIManager>("Bench Hooked MIDI Manager", &mPort, 3,
                                              cMIDIManager::cHookSet::Only(cMIDIManager::EVERY_HOOK));
        mMessage.SetLength(UWORD(mStream.size()));
        std::memcpy(mMessage.GetDataBuffer(), mStream.data(), mStream.size());
    }
    ~sRig()
    {
        // The managers are released by hand because members are destroyed after this body, which
        // would be after UninitialiseSyscall.
        mHooked.reset();
        mManager.reset();
        UninitialiseSyscall();
    }
    std::vector<UBYTE> mStream;
    cSinkPort mPort;
    tNetObjectPtr<cMIDIManager> mManager;
    tNetObjectPtr<cMIDIManager> mHooked;
    cJTNetMessage mMessage;
};

sRig &Rig()
{
    // Built at the first call and kept until the program ends, so set-up is paid once and the
    // port's position carries over from run to run.
    static sRig rig;
    return rig;
}

void BM_OffNodeParse(benchmark::State &state)
{
    sRig &rig = Rig();
    for (auto _ : state)
        rig.mManager->OffNodeMessage(rig.mMessage);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mStream.size()));
}

void BM_OffNodeParseEveryHook(benchmark::State &state)
{
    sRig &rig = Rig();
    for (auto _ : state)
        rig.mHooked->OffNodeMessage(rig.mMessage);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mStream.size()));
}

void BM_ReferenceParse(benchmark::State &state)
{
    sRig &rig = Rig();
    size_t messages = 0;
    for (auto _ : state)
    {
        messages = ReferenceParse(rig.mStream.data(), rig.mStream.size());
        // Makes the result count as used; without it the compiler could drop the parse.
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mStream.size()));
    // The count from one pass over the stream, not a sum over the iterations.
    state.counters["messages"] = double(messages);
}

void BM_OnNodeFourTicks(benchmark::State &state)
{
    sRig &rig = Rig();
    for (auto _ : state)
    {
        // Refilled in each iteration. Otherwise the port would answer 0 after the first four reads
        // and later iterations would time empty ticks.
        rig.mPort.mTicks = 4;
        for (int tick = 0; tick < 4; ++tick)
            rig.mManager->ActionTick();
    }
}

BENCHMARK(BM_OffNodeParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OffNodeParseEveryHook)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnNodeFourTicks)->Unit(benchmark::kMicrosecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The keys must match the registered function names. The ratio is parser over reference:
        // 60 us against 40 us prints 1.50x, within the target of at most 2x.
        const double parse = mSeconds["BM_OffNodeParse"];
        const double reference = mSeconds["BM_ReferenceParse"];
        const double everyHook = mSeconds["BM_OffNodeParseEveryHook"];
        const double onNode = mSeconds["BM_OnNodeFourTicks"];
        if (parse > 0 && reference > 0)
            printf("Off-node parse of %zu bytes %.1f us, reference %.1f us, ratio %.2fx (target at most 2x)\n",
                   PAYLOAD, parse * 1e6, reference * 1e6, parse / reference);
        if (everyHook > 0 && reference > 0)
            printf("Off-node parse with every hook %.1f us, ratio %.2fx\n", everyHook * 1e6, everyHook / reference);
        // Has no reference to compare with, so the time is printed by itself.
        if (onNode > 0)
            printf("On-node parse of 4 x 1024 bytes %.1f us\n", onNode * 1e6);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRatioReporter>(&argc, argv);
}
