// The board-link driver of one pair of FX DSPs: a command ring per DSP, the
// transfer step that carries the head command of each ring to the board in
// one record, and the return step that takes the data words read back.
//
// Without a board nothing drains the rings: the rack then closes its
// drivers (cDSPManager::CloseWithoutBoard), and an open one keeps its
// commands for whoever takes them. A ring holds at most RING_ENTRIES - 1
// unsent commands; a command for a full ring is dropped with one trace per
// full episode, and the commands queued stay intact.
#pragma once

#include "QVTCommon/USBManager.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_DSPS = 2;
    static constexpr int RING_ENTRIES = 16384;
    static constexpr UBYTE LINK_ORDER = 16;
    static constexpr int TRANSFER_RECORD_LENGTH = 26;
    static constexpr ULONG READ_BIT = 0x200000;

    // `manager` may be null: the driver then serves no link and only keeps
    // its rings.
    cUSBDriverDSP(cUSBManager *manager, UBYTE endpoint);
    ~cUSBDriverDSP() override;

    // Queues (command, value) for DSP 0 or 1 while open; otherwise ignored.
    // Inline: every FX parameter write of the dispatch thread comes here.
    void SetDSPCommand(ULONG command, ULONG value, UBYTE dsp)
    {
        if (dsp >= NUMBER_OF_DSPS)
            return;
        std::lock_guard<std::mutex> lock(mLock);
        if (!mOpen)
            return;
        const UWORD next = UWORD((mWriteIndex[dsp] + 1) % RING_ENTRIES);
        if (next == mReadIndex[dsp])
        {
            DropForFullRing(dsp);
            return;
        }
        mFullTraced[dsp] = false;
        mRing[dsp][mWriteIndex[dsp]] = sDSPCommand{command, value};
        mWriteIndex[dsp] = next;
    }
    // The DSP's last data word; 0 for a DSP index above 1. Any thread.
    ULONG GetDSPData(UBYTE dsp) const;

    // With a board: one transfer of the rings' head commands. Without one
    // the link never carries these rings.
    bool USBSetup() override;
    void USBReturn() override { ExtractDSPCommandBuffer(); }
    void SetOffline(bool offline) override;

    // The transfer step; true when a record was written.
    bool CheckDSPCommandBuffers();
    // The return step.
    void ExtractDSPCommandBuffer();

    // One DSP's halves of the two steps, for a transfer record built by the
    // caller. While open, puts the DSP's head command into its slot of
    // `record` (byte 10 + 8 x dsp; zeros when its ring is empty) and marks
    // the head as carried. `record` must hold TRANSFER_RECORD_LENGTH bytes.
    void SetDSPCommand(UBYTE dsp, UBYTE *record);
    // After that transfer: takes `data[dsp]` as the DSP's data word when its
    // head was a read, and moves past the head. A head is moved past once
    // per transfer, however often this is called.
    void ExtractDSP(UBYTE dsp, const ULONG *data);

    UBYTE GetEndpoint() const { return mEndpoint; }
    bool IsOpen() const;
    // Unsent commands of one DSP.
    int GetQueuedCount(UBYTE dsp) const;
    // Takes the unsent commands of one DSP out of its ring, oldest first.
    std::vector<std::pair<ULONG, ULONG>> TakeCommands(UBYTE dsp);

private:
    // Traces the first command dropped for a full ring. Under the lock.
    void DropForFullRing(UBYTE dsp);
    // The per-DSP parts of the transfer and return steps. Under the lock.
    void FillSlot(int dsp, UBYTE *slot);
    void ExtractSlot(int dsp, ULONG word);

    struct sDSPCommand
    {
        ULONG mCommand;
        ULONG mValue;
    };

    mutable std::mutex mLock;
    UBYTE mEndpoint;
    sDSPCommand mRing[NUMBER_OF_DSPS][RING_ENTRIES];
    UWORD mWriteIndex[NUMBER_OF_DSPS] = {};
    UWORD mReadIndex[NUMBER_OF_DSPS] = {};
    bool mSent[NUMBER_OF_DSPS] = {};
    bool mHold[NUMBER_OF_DSPS] = {};
    bool mReadPending[NUMBER_OF_DSPS] = {};
    bool mFullTraced[NUMBER_OF_DSPS] = {};
    bool mAnyReadPending = false;
    std::atomic<ULONG> mDSPData[NUMBER_OF_DSPS];
    bool mOpen = true;
};
