/*
 * Changes to the insert take one route: the new value is stored, StartMutingPhase restarts a small
 * state machine, and ActionTick mutes through the driver, counts down and then writes the words
 * for the state as it stands at that moment. Several changes within one muting phase therefore end
 * in a single write. Bypass and level mode live in storage regions framed by two sentinel words,
 * while assignment is held in plain members and has to be supplied through SetAssigned.
 */
#include "RirizOdu/Core/InsertNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "RirizOdu/Core/InsertDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

cInsertNetObject::cInsertNetObject(const char *name, cInsertDriver &driver, cNonVolatileStorageManager &storage,
                                   bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    // All four pointers must be set before the sentinel check and Reset below, which work on what
    // they point to.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mLevelMode = AllocateStorageRegion<ULONG>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()) ||
        forceDefaults)
    {
        // Reset returns early when both stored values are already at their defaults, so the
        // sentinels are written here separately.
        Reset();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // The words go out after a muting phase in any case.
    StartMutingPhase();
    // Comes last because Reset above may have marked the unit changed.
    SetChanged(false);
}

cInsertNetObject::~cInsertNetObject() = default;

// Calling this during a running phase restores the full count, so the latest change again gets its
// three muted ticks, and a pending PHASE_APPLY is put off.
void cInsertNetObject::StartMutingPhase()
{
    mPhase = PHASE_MUTING;
    mMutingFrames = NUMBER_OF_FRAMES_FOR_MUTING_PHASE;
    WakeTicks();
}

// One step per tick. From a count of 3, tick 1 mutes and leaves 2, tick 2 leaves 1, tick 3 leaves
// 0 and selects PHASE_APPLY, and tick 4 writes the new words and rests.
void cInsertNetObject::ActionTick()
{
    switch (mPhase)
    {
    case PHASE_MUTING:
        // A full count marks the first tick of a phase, so the mute word is written once per start
        // and not on each tick.
        if (mMutingFrames == NUMBER_OF_FRAMES_FOR_MUTING_PHASE)
            mDriver.MuteReturn(MUTE_GAIN);
        if (mMutingFrames > 0)
            --mMutingFrames;
        if (mMutingFrames == 0)
            mPhase = PHASE_APPLY;
        break;
    case PHASE_APPLY:
        mPhase = PHASE_IDLE;
        // An internal return is run at level mode 0 whatever mode is stored. The stored mode stays
        // untouched and applies again once the return is no longer internal.
        mDriver.SetBypassAndLevel(mAssigned, IsBypassed(), mInternalReturn ? ULONG(INSERT_LEVEL_MODE_0) : *mLevelMode);
        break;
    default:
        break;
    }
    // Idle until the next muting phase starts.
    if (mPhase == PHASE_IDLE)
        RestFromTicks();
}

void cInsertNetObject::SetAssigned(bool assigned, bool internalReturn)
{
    // Both comparisons must be made before the members are overwritten.
    const bool assignedChanged = assigned != mAssigned;
    const bool internalChanged = internalReturn != mInternalReturn;
    mAssigned = assigned;
    mInternalReturn = internalReturn;
    if (assignedChanged)
    {
        ParameterInform::ByteToEveryListener(*this, mMessage, P_ASSIGNED, BoolToUBYTE(assigned));
        StartMutingPhase();
    }
    else if (internalChanged)
    {
        // The kind of return has no parameter of its own, so listeners are not told, but it can
        // alter the level mode applied and so needs a new write.
        StartMutingPhase();
    }
}

void cInsertNetObject::Reset()
{
    // Already at defaults: no change mark, no muting and no messages.
    if (*mBypass == 0 && *mLevelMode == INSERT_LEVEL_MODE_0)
        return;
    MarkChanged();
    *mBypass = 0;
    *mLevelMode = INSERT_LEVEL_MODE_0;
    StartMutingPhase();
    ParameterInform::ByteToEveryListener(*this, mMessage, P_BYPASS, 0);
    ParameterInform::ByteToEveryListener(*this, mMessage, P_LEVEL_MODE, 0);
}

void cInsertNetObject::InsertBypass(const cJTNetMessage &message)
{
    // Going through bool and back gives a single stored form for on, so different bytes that mean
    // the same compare equal. The caller has checked that byte 0 exists.
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (bypass == *mBypass)
        return;
    MarkChanged();
    *mBypass = bypass;
    StartMutingPhase();
}

void cInsertNetObject::InsertLevelMode(const cJTNetMessage &message)
{
    const ULONG mode = message.GetDataBufferUBYTE(0);
    if (mode == *mLevelMode)
        return;
    MarkChanged();
    *mLevelMode = mode;
    StartMutingPhase();
}

// The byte order must match what SetStatus reads: version, bypass, level mode.
void cInsertNetObject::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(INSERT_VERSION, 0);
    mMessage.SetDataBufferUBYTE(*mBypass, 1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mLevelMode), 2);
}

void cInsertNetObject::SetStatus(const cJTNetMessage &message)
{
    // An empty status counts as version 0, which the next check refuses.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != INSERT_VERSION_1 && version != INSERT_VERSION_2)
    {
        ERR_TRACE("insert version mismatch %d", int(version));
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    MarkChanged();
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
    const UBYTE third = message.GetDataBufferUBYTE(2);
    // In version 1 a true third byte means mode 0 and a false one mode 2. So {1, 0, 0} gives mode
    // 2 and {1, 0, 1} gives mode 0, whereas {2, 0, 1} gives mode 1.
    const ULONG mode = version == INSERT_VERSION_2 ? ULONG(third)
                       : UBYTEToBool(third)        ? ULONG(INSERT_LEVEL_MODE_0)
                                                   : ULONG(INSERT_LEVEL_MODE_2);
    if (bypass == *mBypass && mode == *mLevelMode)
        return;
    *mBypass = bypass;
    *mLevelMode = mode;
    StartMutingPhase();
    // Both parameters are sent even if just one of them changed.
    ParameterInform::ByteToEveryListener(*this, mMessage, P_BYPASS, bypass);
    ParameterInform::ByteToEveryListener(*this, mMessage, P_LEVEL_MODE, UBYTE(mode));
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod < P_ASSIGNED || sourceMethod > P_LEVEL_MODE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UBYTE value = sourceMethod == P_ASSIGNED ? BoolToUBYTE(mAssigned)
                        : sourceMethod == P_BYPASS ? *mBypass
                                                   : UBYTE(*mLevelMode);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cInsertNetObject::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // Goes directly to cNetObject, bypassing both HandleStoreMethod and the handling in
    // cAudioObject.
    if (method == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleStoreMethod(message))
        return;
    switch (method)
    {
    case P_ASSIGNED:
        ERR_TRACE("Insert needs to be assigned via the channel mapper");
        // The writer, and the relay that passed the write on, would otherwise
        // keep showing a state the insert never took.
        ParameterInform::ByteToEveryListener(*this, mMessage, P_ASSIGNED, BoolToUBYTE(mAssigned));
        return;
    case P_BYPASS:
    case P_LEVEL_MODE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
            return;
        }
        if (method == P_BYPASS)
            InsertBypass(message);
        else
            InsertLevelMode(message);
        // Reached for a repeated value too: the two handlers return early without muting, but the
        // message is still relayed.
        InformOtherObjects(message);
        return;
    default:
        cAudioObject::EntrypointMessage(message);
        return;
    }
}
