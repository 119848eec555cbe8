// The board-link driver of an option card's FPGA audio router: a channel
// map of one 32-bit entry per router output and a sequence RAM of 16-bit
// entries that the router runs through. The sequence goes out in
// transactions of at most 512 bytes of router data: a first one behind the
// router header, middle ones of 256 entries, and an end one with the rest.
// With the extended header the entries sit one byte out of step with the
// transaction boundary, which the straddle flag records.
//
// This program writes no router record: the split is worked out and kept,
// and the channel map only checks its index.
#pragma once

#include "QVTCommon/USBManager.h"

#include <vector>

namespace RouterStructures
{
struct sCoeffRAM;
}

class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 32;
    static constexpr UWORD TRANSACTION_BYTES = 512;
    static constexpr UWORD LINK_HEADER_BYTES = 10;
    static constexpr UWORD MIDDLE_ENTRIES = TRANSACTION_BYTES / 2;

    cFPGARouterUSBDriver(cUSBManager *manager, UWORD mapSize, UBYTE cardAddress, UBYTE address2, UWORD ramBase,
                         bool extendedHeader, UBYTE spare);
    ~cFPGARouterUSBDriver() override;

    void UpdateSequenceRAM(const UWORD *sequence);
    void UpdateSequenceRAMStart(UWORD &position, const UWORD *sequence);
    void UpdateSequenceRAMMiddle(UWORD &position, const UWORD *sequence);
    void UpdateSequenceRAMEnd(UWORD count, UWORD &position, const UWORD *sequence);

    // An index at or above the map size is traced; nothing is written.
    void WriteChannelMap(UWORD index, ULONG entry = 0);
    void WriteCoeffRAM(UWORD, const RouterStructures::sCoeffRAM * = nullptr) {}
    void RunTransaction(UBYTE *, UWORD) {}

    bool USBSetup() override { return false; }

    UWORD GetMapSize() const { return mMapSize; }
    UWORD GetHeaderLength() const { return mHeaderLength; }
    bool IsStraddling() const { return mStraddle; }
    // The entries of each transaction of the last sequence update.
    const std::vector<UWORD> &GetLastSplit() const { return mLastSplit; }

private:
    UWORD mMapSize;
    [[maybe_unused]] UBYTE mCardAddress;
    [[maybe_unused]] UBYTE mAddress2;
    [[maybe_unused]] UWORD mRAMBase;
    [[maybe_unused]] bool mExtendedHeader;
    [[maybe_unused]] UBYTE mSpare;
    UWORD mHeaderLength;
    bool mStraddle = false;
    std::vector<UWORD> mLastSplit;
};
