// The surface's strip matcher with the strips' 320 default patterns on a
// megabyte of strip messages in running status with clock bytes, against a
// plain matcher that compares every pattern at every byte position of the
// same stream (status restored, real-time bytes taken out first, as the
// matcher sees it). Then the matcher on a stream made to keep the most
// candidates alive and to match at every other byte: its time per byte is
// the worst case. Nobody listens to the reports, so they cost no message.
#include "Common/MIDI/MIDIMatch/MIDIMatchManager.h"
#include "Common/MIDI/MIDIMatch/MIDIRunningStatusFixer.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "Surface/Core/MIDIStripMatcher/MasterMIDIStripMatcher.h"

#include "../tests/Support/MIDIStreamBuilder.h"
#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace
{
namespace P = MIDIStripMatcherProtocol;
constexpr size_t STREAM_BYTES = 1 << 20;

std::vector<std::vector<UBYTE>> DefaultPatterns()
{
    std::vector<std::vector<UBYTE>> patterns;
    for (int kind = 0; kind < P::NUMBER_OF_KINDS; ++kind)
        for (int strip = 0; strip < P::NUMBER_OF_STRIPS; ++strip)
        {
            const auto message = MIDIStripProtocol::DefaultMessage(kind, UBYTE(strip));
            patterns.push_back({message.mStatus, message.mNumber, P::VALUE_PLACEHOLDER});
        }
    return patterns;
}

std::vector<UBYTE> StripStream()
{
    std::mt19937 random(228);
    cMIDIStreamBuilder stream;
    while (stream.Bytes().size() < STREAM_BYTES)
    {
        const auto message = MIDIStripProtocol::DefaultMessage(int(random() % P::NUMBER_OF_KINDS),
                                                               UBYTE(random() % P::NUMBER_OF_STRIPS));
        stream.Channel(message.mStatus, {message.mNumber, UBYTE(random() % 128)}, cMIDIStreamBuilder::RUNNING);
        if (random() % 4 == 0)
            stream.RealtimeInside(0xF8);
        if (random() % 8 == 0)
            stream.Realtime(0xF8);
    }
    return stream.Bytes();
}

// B2 7F is the last custom rotary's pattern without its value: every other
// byte completes a match and begins the next.
std::vector<UBYTE> BusiestStream()
{
    std::vector<UBYTE> stream;
    while (stream.size() < STREAM_BYTES)
    {
        stream.push_back(0xB2);
        stream.push_back(0x7F);
    }
    return stream;
}

struct sRig
{
    sRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mPatterns = DefaultPatterns();
        mStream = StripStream();
        mBusiest = BusiestStream();
        mMatcher = MakeNetObject<cMasterMIDIStripMatcher>();
        for (size_t id = 0; id < mPatterns.size(); ++id)
        {
            cJTNetMessage message(UWORD(mPatterns[id].size() + 1));
            message.mConnectionId = 0xFFFF;
            message.mSource = 0xFFFF;
            message.mMethod = P::PatternParameter(int(id));
            message.SetLength(UWORD(mPatterns[id].size() + 1));
            message.SetDataBufferUBYTE(UBYTE(mPatterns[id].size()), 0);
            for (size_t i = 0; i < mPatterns[id].size(); ++i)
                message.SetDataBufferUBYTE(mPatterns[id][i], int(i + 1));
            mMatcher->EntrypointMessage(message);
        }
    }
    ~sRig()
    {
        mMatcher.reset();
        UninitialiseSyscall();
    }
    std::vector<std::vector<UBYTE>> mPatterns;
    std::vector<UBYTE> mStream;
    std::vector<UBYTE> mBusiest;
    tNetObjectPtr<cMasterMIDIStripMatcher> mMatcher;
};

sRig &Rig()
{
    static sRig rig;
    return rig;
}

// Every pattern at every position of the stream as the matcher sees it.
size_t NaiveMatch(const std::vector<std::vector<UBYTE>> &patterns, const std::vector<UBYTE> &stream)
{
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> fixed;
    fixed.reserve(2 * stream.size());
    std::vector<UBYTE> piece;
    for (UBYTE byte : stream)
    {
        if (cMIDIRunningStatusFixer::IsSystemRealTime(byte))
            continue;
        piece.clear();
        fixer.FixRunningStatusByte(byte, piece);
        fixed.insert(fixed.end(), piece.begin(), piece.end());
    }
    size_t matches = 0;
    for (size_t at = 0; at < fixed.size(); ++at)
        for (const std::vector<UBYTE> &pattern : patterns)
        {
            if (at + pattern.size() > fixed.size())
                continue;
            size_t i = 0;
            while (i < pattern.size() && (pattern[i] == P::VALUE_PLACEHOLDER || pattern[i] == fixed[at + i]))
                ++i;
            matches += i == pattern.size();
        }
    return matches;
}

void BM_StripMatcher(benchmark::State &state)
{
    sRig &rig = Rig();
    for (auto _ : state)
        for (UBYTE byte : rig.mStream)
            rig.mMatcher->ProcessByte(byte);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mStream.size()));
}

void BM_NaiveMatcher(benchmark::State &state)
{
    sRig &rig = Rig();
    size_t matches = 0;
    for (auto _ : state)
    {
        matches = NaiveMatch(rig.mPatterns, rig.mStream);
        benchmark::DoNotOptimize(matches);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mStream.size()));
    state.counters["matches"] = double(matches);
}

void BM_StripMatcherBusiest(benchmark::State &state)
{
    sRig &rig = Rig();
    size_t most = 0;
    for (auto _ : state)
        for (UBYTE byte : rig.mBusiest)
        {
            rig.mMatcher->ProcessByte(byte);
            most = std::max(most, rig.mMatcher->GetMatchManager().GetNumberOfProcessStates());
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(rig.mBusiest.size()));
    state.counters["candidates"] = double(most);
}

BENCHMARK(BM_StripMatcher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveMatcher)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripMatcherBusiest)->Unit(benchmark::kMillisecond);

class cRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double matcher = mSeconds["BM_StripMatcher"];
        const double naive = mSeconds["BM_NaiveMatcher"];
        const double busiest = mSeconds["BM_StripMatcherBusiest"];
        const double megabytes = double(STREAM_BYTES) / (1 << 20);
        if (matcher > 0 && naive > 0)
            printf("Strip matcher %.1f MB/s, naive matcher %.1f MB/s: %.1fx the naive rate (target at least 1x)\n",
                   megabytes / matcher, megabytes / naive, naive / matcher);
        if (busiest > 0)
            printf("Worst case: %.3f us per byte\n", busiest * 1e6 / double(STREAM_BYTES));
    }
};
} // namespace

int main(int argc, char **argv) { return RunComparingBenchmarks<cRatioReporter>(&argc, argv); }
