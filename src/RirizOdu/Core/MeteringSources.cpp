/*
 * Converts the driver's linear store words to dB through the shared lookup table and sends them
 * out. While publishing is switched on, each ActionTick runs GetMeters, which publishes the blocks
 * one after another and then hands the analyser frames to the processor, if one is set. The store
 * is laid out type by type, but most blocks are sent entry by entry, so PublishBlock mainly
 * reorders. Nothing is written back to the store.
 */
#include "RirizOdu/Core/MeteringSources.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "RirizOdu/Core/MeteringDriver.h"
#include "RirizOdu/Core/RTAMeterDataProcessor.h"

namespace MeteringSourcesDetail
{
// Each full scale is tied to its divisor below: 0x1FFFFF / 128 and 0x7FFFFF / 512 both give 16383,
// the table's last entry.
constexpr ULONG STANDARD_FULL_SCALE = 0x1FFFFF;
constexpr ULONG GAIN_REDUCTION_FULL_SCALE = 0x7FFFFF;

// Store word of channel-like entry `n`, value `k` of a block whose values
// are consecutive type regions of `count` entries starting at `first`.
inline ULONG Word(const ULONG *store, int first, int count, int n, int k)
{
    // With 128 entries per type, value 2 of entry 5 lies at first + 2 * 128 + 5 = first + 261.
    return store[first + count * k + n];
}
} // namespace MeteringSourcesDetail

cMeteringSources::cMeteringSources(const char *name, cMeteringDriver *driver)
    : cNetObject(name, MeteringProtocol::METERING_SOURCES_PARAMETERS, true), mDriver(driver)
{
}

cMeteringSources::~cMeteringSources() { Unregister(); }

void cMeteringSources::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == MeteringProtocol::SOURCES_P_PUBLISH)
    {
        // The length is checked before the value is read, so an empty message leaves the switch as
        // it was.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: publishing switch without a value", GetName());
            return;
        }
        mPublishing = message.GetDataBufferUBYTE(0) != 0;
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMeteringSources::ActionTick()
{
    if (mPublishing)
        GetMeters();
}

SWORD cMeteringSources::ConvertStandard(const SWORD *table, ULONG word)
{
    // A word above full scale reads as 0, the value for full scale, and never indexes past the
    // table. Within range, 0x100000 / 128 gives entry 8192.
    return word <= MeteringSourcesDetail::STANDARD_FULL_SCALE ? table[word / 128] : SWORD(0);
}

SWORD cMeteringSources::ConvertGainReduction(const SWORD *table, ULONG word)
{
    return word <= MeteringSourcesDetail::GAIN_REDUCTION_FULL_SCALE ? table[word / 512] : SWORD(0);
}

void cMeteringSources::GetMeters()
{
    const cMeterLevelTodBConvertLookup *lookup = gMeterTodBLookup;
    // The table pointer is null while no audio core runs. The flag keeps this to one trace instead
    // of one per tick.
    if (lookup == nullptr || mDriver == nullptr)
    {
        if (!mLookupUnwiredTraced)
        {
            mLookupUnwiredTraced = true;
            ERR_TRACE("%s: not wired: meter level lookup", GetName());
        }
        return;
    }
    for (int block = 0; block < MeteringProtocol::NUMBER_OF_BLOCKS; ++block)
        PublishBlock(block, lookup->Table());
    // The frames live on the stack, so the processor may use them only during the call. They are
    // filled after the blocks, from the same store.
    sRTAMeterDataRaw raw[NUMBER_OF_RTAS];
    FillRTAFrames(lookup->Table(), mDriver->GetStore(), raw);
    if (cRTAMeterDataProcessor *processor = mDriver->GetRTAMeterDataProcessor())
        processor->ProcessRTAMeterData(raw);
}

void cMeteringSources::PublishBlock(int block, const SWORD *table)
{
    using namespace MeteringProtocol;
    using MeteringSourcesDetail::Word;
    const ULONG *store = mDriver->GetStore();
    mInformMessage.SetLength(BlockLength(block));
    int out = 0;
    // Appends one 16-bit value at the next position, so the order of the put calls below is the
    // wire format. Their number must match the length set above.
    auto put = [this, &out](SWORD value) {
        mInformMessage.SetDataBufferSWORD(value, 2 * out);
        ++out;
    };
    switch (block)
    {
    case 0: // per input: types 2, 1, 3, 4, 5
        // The outer loop runs over inputs, so one input's values lie together in the message
        // although they are 128 words apart in the store.
        for (int n = 0; n < INPUTS; ++n)
            for (int k = 0; k < INPUT_BLOCK_1_VALUES; ++k)
                put(ConvertStandard(table, Word(store, cMeteringDriver::INPUT_REGION, INPUTS, n, k)));
        break;
    case 1: // per input: types 6, 7, then the gain reductions 8, 9
        for (int n = 0; n < INPUTS; ++n)
            for (int k = 0; k < INPUT_BLOCK_2_VALUES; ++k)
            {
                // Block 1 took the first types of the input region, so the value index continues
                // after them.
                const ULONG word = Word(store, cMeteringDriver::INPUT_REGION, INPUTS, n, INPUT_BLOCK_1_VALUES + k);
                put(k >= 2 ? ConvertGainReduction(table, word) : ConvertStandard(table, word));
            }
        break;
    case 2: // per mix: types 10 to 17, then the gain reduction 18
        for (int n = 0; n < MIXES; ++n)
            for (int k = 0; k < MIX_BLOCK_VALUES; ++k)
            {
                const ULONG word = Word(store, cMeteringDriver::MIX_REGION, MIXES, n, k);
                // Only the last of a mix's nine values is a gain reduction and takes the larger
                // full scale.
                put(k == 8 ? ConvertGainReduction(table, word) : ConvertStandard(table, word));
            }
        break;
    case 3: // monitor DSP, FX inputs, FX outputs, as stored
        // The three regions adjoin in the store as 32 + 128 + 160 words, so a single run copies
        // them in order.
        for (int i = 0; i < MONITOR_DSP_FX_BLOCK_VALUES; ++i)
            put(ConvertStandard(table, store[cMeteringDriver::MONITOR_DSP_REGION + i]));
        break;
    case 4: // per unit: types 43 to 46, the gain reductions 47 to 50, 51, 52
        for (int n = 0; n < DYNAMICS_UNITS; ++n)
            for (int k = 0; k < DYNAMICS_BLOCK_1_VALUES; ++k)
            {
                const ULONG word = Word(store, cMeteringDriver::DYNAMICS_REGION, DYNAMICS_UNITS, n, k);
                // The four gain reductions sit in the middle of the ten values, as k 4 to 7. In
                // the next block they are k 2 to 5, because that one starts with only two standard
                // values.
                put(k >= 4 && k <= 7 ? ConvertGainReduction(table, word) : ConvertStandard(table, word));
            }
        break;
    case 5: // per unit: 53, 54, the gain reductions 55 to 58, 59, 60
        for (int n = 0; n < DYNAMICS_UNITS; ++n)
            for (int k = 0; k < DYNAMICS_BLOCK_2_VALUES; ++k)
            {
                const ULONG word =
                    Word(store, cMeteringDriver::DYNAMICS_REGION, DYNAMICS_UNITS, n, DYNAMICS_BLOCK_1_VALUES + k);
                put(k >= 2 && k <= 5 ? ConvertGainReduction(table, word) : ConvertStandard(table, word));
            }
        break;
    default: // per entry: types 23 (the signal generator, read as 23 bits), 22, 42, 21, 19, 20, 61, 62
        for (int n = 0; n < MONITOR_ENTRIES; ++n)
            for (int k = 0; k < MONITOR_BLOCK_VALUES; ++k)
            {
                // Skips the 136 analyser words at the start of the monitor bank, which
                // FillRTAFrames reads instead.
                const ULONG word =
                    Word(store, cMeteringDriver::MONITOR_BANK_REGION + cMeteringDriver::RTA_WORDS, MONITOR_ENTRIES, n, k);
                put(k == 0 ? ConvertGainReduction(table, word) : ConvertStandard(table, word));
            }
        break;
    }
    Publish(UWORD(SOURCES_P_FIRST_BLOCK + block), mInformMessage);
}

void cMeteringSources::FillRTAFrames(const SWORD *table, const ULONG *store, sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS])
{
    const ULONG *bank = store + cMeteringDriver::MONITOR_BANK_REGION;
    // Reads of 8 words: positions 0-3 are RTA 0's, 4-7 RTA 1's.
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        // Read 3, position 2 of RTA 1 is word 8 * 3 + 4 + 2 = 30 of the bank.
        auto word = [bank, rta](int read, int t) { return bank[8 * read + 4 * rta + t]; };
        // The first twelve values as pairs of read and position: four from read 0, then reads 1
        // and 2 alternating at each position.
        const int head[12][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0},
                                 {1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}};
        for (int v = 0; v < 12; ++v)
            raw[rta].mValues[v] = ConvertStandard(table, word(head[v][0], head[v][1]));
        for (int t = 0; t < 4; ++t)
        {
            // The last position carries 11 bands instead of 14, so a frame holds 12 + 3 * 14 + 11
            // = 65 values. The highest read used is 3 + 13 = 16, the last of the 17 that make up
            // the 136 analyser words.
            const int bands = t < 3 ? 14 : 11;
            for (int m = 0; m < bands; ++m)
                raw[rta].mValues[12 + 14 * t + m] = ConvertStandard(table, word(3 + m, t));
        }
    }
}
