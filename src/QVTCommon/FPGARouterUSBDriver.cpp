/*
 * Works out how a router's sequence RAM is cut into link transactions and keeps the entry count of
 * each one. UpdateSequenceRAM clears the old split, then runs the start step, the middle steps and
 * the end step, which move one shared position forward and append their counts to mLastSplit. A
 * map of 600 entries with the 5-byte header gives 253, 256 and 91.
 */
#include "QVTCommon/FPGARouterUSBDriver.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager *manager, UWORD mapSize, UBYTE cardAddress, UBYTE address2,
                                           UWORD ramBase, bool extendedHeader, UBYTE spare)
    : cUSBDriverBase(manager)
    , mMapSize(mapSize)
    , mCardAddress(cardAddress)
    , mAddress2(address2)
    , mRAMBase(ramBase)
    , mExtendedHeader(extendedHeader)
    , mSpare(spare)
    , mHeaderLength(extendedHeader ? 5 : 4)
{
    AddDriver(LINK_ORDER, 0);
}

cFPGARouterUSBDriver::~cFPGARouterUSBDriver() { RemoveDriver(); }

void cFPGARouterUSBDriver::UpdateSequenceRAM(const UWORD *sequence)
{
    mLastSplit.clear();
    UWORD position = 0;
    UpdateSequenceRAMStart(position, sequence);
    // The test is strictly greater, so a rest of exactly 256 entries is left for the end step.
    while (mMapSize - position > MIDDLE_ENTRIES)
        UpdateSequenceRAMMiddle(position, sequence);
    if (position < mMapSize)
        UpdateSequenceRAMEnd(UWORD(mMapSize - position), position, sequence);
}

void cFPGARouterUSBDriver::UpdateSequenceRAMStart(UWORD &position, const UWORD *sequence)
{
    (void)sequence;
    // Router data runs from the end of the router header to the last byte
    // of the transaction.
    const UWORD room = UWORD(TRANSACTION_BYTES - mHeaderLength);
    const UWORD count = UWORD(std::min<int>(room / 2, mMapSize - position));
    // Set only when entries remain and the room is odd: 512 - 5 = 507 bytes hold 253 entries and
    // leave one byte over, while 512 - 4 = 508 leaves none.
    mStraddle = count < mMapSize - position && room % 2 != 0;
    position = UWORD(position + count);
    mLastSplit.push_back(count);
    RunTransaction(nullptr, 0);
}

void cFPGARouterUSBDriver::UpdateSequenceRAMMiddle(UWORD &position, const UWORD *sequence)
{
    (void)sequence;
    const UWORD count = UWORD(std::min<int>(MIDDLE_ENTRIES, mMapSize - position));
    position = UWORD(position + count);
    mLastSplit.push_back(count);
    RunTransaction(nullptr, 0);
}

void cFPGARouterUSBDriver::UpdateSequenceRAMEnd(UWORD count, UWORD &position, const UWORD *sequence)
{
    (void)sequence;
    count = UWORD(std::min<int>(count, mMapSize - position));
    position = UWORD(position + count);
    mLastSplit.push_back(count);
    mStraddle = false;
    RunTransaction(nullptr, 0);
}

void cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG entry)
{
    (void)entry;
    if (index >= mMapSize)
    {
        ERR_TRACE("WriteChannelMap Index %d out of range.", index);
        return;
    }
}
