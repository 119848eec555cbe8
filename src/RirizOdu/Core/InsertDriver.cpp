/*
 * Sets the three coefficients of an insert point: the send, the return and the direct path that
 * goes round it. Assignment, reset and recall requests go to the net object it owns, which holds a
 * reference back to this driver. Without a processor, nothing is written.
 */
#include "RirizOdu/Core/InsertDriver.h"

#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/InsertNetObject.h"

// Before C++17 these definitions are needed, because the arrays are indexed at run time.
constexpr ULONG cInsertDriver::ACTIVE_RETURN[3];
constexpr ULONG cInsertDriver::ACTIVE_SEND[3];

cInsertDriver::cInsertDriver(const char *name, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor,
                             UWORD sendAddress, UWORD returnAddress, UWORD directAddress, bool forceDefaults)
    : mProcessor(processor), mSendAddress(sendAddress), mReturnAddress(returnAddress), mDirectAddress(directAddress)
{
    // Created last, so the addresses are already set if it calls back.
    mAudioObject = new cInsertNetObject(name, *this, storage, forceDefaults);
}

cInsertDriver::~cInsertDriver() { DestroyAudioObject(); }

cInsertNetObject *cInsertDriver::GetUnit() const { return static_cast<cInsertNetObject *>(mAudioObject); }

void cInsertDriver::Write(UWORD address, ULONG word)
{
    if (mProcessor)
        mProcessor->WriteCoefficientMemory(address, word);
}

void cInsertDriver::AssignInsert(bool assigned, bool internalReturn)
{
    if (cInsertNetObject *unit = GetUnit())
        unit->SetAssigned(assigned, internalReturn);
}

void cInsertDriver::SetBypassAndLevel(bool assigned, bool bypassed, ULONG mode)
{
    if (!mProcessor)
        return;
    // Guards the table index; an unknown mode leaves the send word as it was.
    const bool known = mode <= INSERT_LEVEL_MODE_2;
    if (assigned && !bypassed)
    {
        if (known)
        {
            Write(mReturnAddress, ACTIVE_RETURN[mode]);
            Write(mSendAddress, ACTIVE_SEND[mode]);
        }
        Write(mDirectAddress, 0);
        return;
    }
    // The send stays fed when bypassed: mode 1 writes return 0, direct DIRECT_UNITY and send
    // ACTIVE_SEND[1].
    Write(mReturnAddress, 0);
    Write(mDirectAddress, DIRECT_UNITY);
    if (known)
        Write(mSendAddress, ACTIVE_SEND[mode]);
}

// Return and direct get the same word, replacing the split made by SetBypassAndLevel until that is
// called again.
void cInsertDriver::MuteReturn(GAIN gain)
{
    const ULONG word = ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, false)) & ~0xFu;
    Write(mReturnAddress, word);
    Write(mDirectAddress, word);
}

void cInsertDriver::Reset()
{
    if (cInsertNetObject *unit = GetUnit())
        unit->Reset();
}

void cInsertDriver::SetRecallFilter(bool safe)
{
    if (cInsertNetObject *unit = GetUnit())
        unit->SetRecallFilter(safe);
}
