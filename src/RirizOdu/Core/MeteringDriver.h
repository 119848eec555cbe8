// The rack's meter reader: on every kick of the board link it toggles and
// reads the DSPs' five meter banks (input, mix, dynamics, DSP, monitor)
// into a store of 24-bit linear levels, which its net object "Metering
// Sources" converts and publishes. Without a board the link never serves
// it and the store stays zero: every meter reads no signal.
//
// The board-link manager calls USBSetup and USBReturn under its mutex on
// the dispatch thread, which also publishes; the store needs no lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

#include <array>

class cMeteringSources;
class cRTAMeterDataProcessor;

class cMeteringDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 17;
    static constexpr UBYTE KICK_PERIOD = 1;

    enum eBank : ULONG
    {
        BANK_INPUT = 0,
        BANK_MIX = 1,
        BANK_MONITOR = 2,
        BANK_DYNAMICS = 3,
        BANK_DSP = 4
    };

    // The store's regions, in words.
    static constexpr int INPUT_TYPES = 9;     // 2, 1, 3, 4, 5, 6, 7, 8, 9
    static constexpr int MIX_TYPES = 9;       // 10 to 18
    static constexpr int DYNAMICS_TYPES = 18; // 43 to 60
    static constexpr int INPUT_REGION = 0;
    static constexpr int MIX_REGION = INPUT_REGION + INPUT_TYPES * 128;
    static constexpr int MONITOR_DSP_REGION = MIX_REGION + MIX_TYPES * 64;
    static constexpr int FX_INPUT_REGION = MONITOR_DSP_REGION + 32;
    static constexpr int FX_OUTPUT_REGION = FX_INPUT_REGION + 8 * 16;
    static constexpr int DYNAMICS_REGION = FX_OUTPUT_REGION + 8 * 20;
    static constexpr int MONITOR_BANK_REGION = DYNAMICS_REGION + DYNAMICS_TYPES * 64;
    static constexpr int MONITOR_BANK_WORDS = 200; // 136 RTA words, then 8 types of 8
    static constexpr int RTA_WORDS = 136;
    static constexpr int STORE_WORDS = MONITOR_BANK_REGION + MONITOR_BANK_WORDS;

    // Frames and replies.
    static constexpr int TOGGLE_LENGTH = 18;
    static constexpr int BLOCK_READ_LENGTH = 400;
    static constexpr int MONITOR_READ_LENGTH = 64;
    static constexpr int DSP_REQUEST_LENGTH = 3;
    static constexpr int BLOCK_REPLY_LENGTH = 386;   // 64 values
    static constexpr int MONITOR_REPLY_LENGTH = 50;  // 8 values
    static constexpr int DSP_REPLY_LENGTH = 2816;    // 8 pairs of FX units x 352
    static constexpr int INPUT_READS = 18;
    static constexpr int MIX_READS = 9;
    static constexpr int DYNAMICS_READS = 18;
    static constexpr int MONITOR_READS = 25;

    // Registers with `manager` (which may be null) and makes the net object
    // named `name`. Dispatch thread or under the dispatch lock.
    cMeteringDriver(const char *name, cUSBManager *manager);
    ~cMeteringDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    void ToggleProcessingBank(UBYTE bankBase);
    void GetInputProcessingMeters();
    void GetMixProcessingMeters();
    void GetDynamicsProcessingMeters();
    void GetMonitorProcessingMeters();
    void GetDSPMeters();
    // Value k of a block reply: 24-bit big-endian at bytes 5 + 6k.
    static void ExtractFDSPMeterData(const UBYTE *reply, ULONG *values, UBYTE count);

    // The processor the sources hand the analysers' frames to; null drops
    // them. Dispatch thread.
    void SetRTAMeterDataProcessor(cRTAMeterDataProcessor *processor) { mRTAProcessor = processor; }
    cRTAMeterDataProcessor *GetRTAMeterDataProcessor() const { return mRTAProcessor; }

    cMeteringSources *GetMeteringSources() const { return mSources.get(); }
    ULONG GetBank() const { return mBank; }
    const ULONG *GetStore() const { return mStore.data(); }
    // For a scripted board and the benchmark: sets one store word.
    void SetStoreWord(int index, ULONG value);

private:
    void Send(const UBYTE *frame, int length);
    void SendBlockRead(UBYTE bankByte, UWORD blockWord);
    void ReadBlocks(int reads, int length, ULONG *(cMeteringDriver::*target)(int read), int values);
    ULONG *InputTarget(int read);
    ULONG *MixTarget(int read);
    ULONG *DynamicsTarget(int read);
    ULONG *MonitorTarget(int read);
    void ReadDSPReply();

    ULONG mBank = BANK_INPUT;
    std::array<ULONG, STORE_WORDS> mStore{};
    // Sized for the longest reply: a short read leaves the bytes of the
    // last full one, never anything outside the buffer.
    std::array<UBYTE, DSP_REPLY_LENGTH> mReply{};
    cRTAMeterDataProcessor *mRTAProcessor = nullptr;
    tNetObjectPtr<cMeteringSources> mSources;
};
