/*
 * Keeps one setting in two forms, a controller word and a linear index into a lookup table. The
 * driver holds both; some setters change one form and leave the other for a flush call, while
 * others update both. The net object takes messages for either form, and on its tick compares both
 * with the values last announced and publishes what differs. A change made through the driver
 * therefore goes out on a later tick, whereas a message is passed on at once and its own value
 * marked as announced, leaving the other form to the tick.
 */
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"

#include "Common/Misc/NonLinearLookup.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>

namespace NonLinearContCntrDriverDetail
{
void QueueSyncedLink(const char *source, UWORD sourceParameter, const char *destination,
                     UWORD destinationParameter, UBYTE remove, bool bidirectional)
{
    // Without a builder the link is traced and dropped; it is not kept for a later try.
    if (!gSystemBuilder)
    {
        ERR_TRACE("No system builder to link \"%s\" to \"%s\"", source ? source : "", destination ? destination : "");
        return;
    }
    sParameterLinkingCommand command;
    // A path that the command does not accept drops the link silently.
    if (!command.SetSourcePath(source ? source : "") || !command.SetDestinationPath(destination ? destination : ""))
        return;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = 255;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}
} // namespace NonLinearContCntrDriverDetail

// The table is read already in the initialisers, so it must not be null, and only its address is
// kept, so it must outlive the driver. The word starts at the first entry and the upper limit at
// the last index.
cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char *name, const cNonLinearLookup *table)
    : mTable(table), mControllerValue(table->GetValue(0)), mUpperLinearLimit(table->GetLastIndex())
{
    // Without a name there is no net object: the value methods still work, but Link and
    // ReverseLink trace and return.
    if (name != nullptr)
        mAudioObject = new cNonLinearContCntrNetObject(name, this);
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    // The net object holds a plain pointer back to this driver, so it has to go before the
    // driver's members do.
    DestroyAudioObject();
}

void cNonLinearContCntrDriver::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool bidirectional)
{
    if (mAudioObject == nullptr)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    NonLinearContCntrDriverDetail::QueueSyncedLink(sourceName, sourceParameter, mAudioObject->GetName(),
                                                   cNonLinearContCntrNetObject::M_CONTROLLER_VALUE, remove,
                                                   bidirectional);
}

// Here the driver's word is the source and the named parameter the destination, which decides the
// direction when the link is not bidirectional.
void cNonLinearContCntrDriver::ReverseLink(const char *destinationName, UWORD destinationParameter, UBYTE remove,
                                           bool bidirectional)
{
    if (mAudioObject == nullptr)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    NonLinearContCntrDriverDetail::QueueSyncedLink(mAudioObject->GetName(),
                                                   cNonLinearContCntrNetObject::M_CONTROLLER_VALUE, destinationName,
                                                   destinationParameter, remove, bidirectional);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeLower() const
{
    return mTable->GetValue(0);
}

UWORD cNonLinearContCntrDriver::GetControllerRangeUpper() const
{
    // The upper end follows the upper linear limit, so changing that limit also changes which
    // words ClampController lets through. The minimum keeps the index inside the table before it
    // is cut to a byte.
    return mTable->GetValue(UBYTE(std::min<int>(mUpperLinearLimit, mTable->GetLastIndex())));
}

UWORD cNonLinearContCntrDriver::RangeLimitLinearValue(UWORD value) const
{
    return std::min(std::max(value, mLowerLinearLimit), mUpperLinearLimit);
}

UWORD cNonLinearContCntrDriver::ClampController(UWORD value) const
{
    return std::min(std::max(value, GetControllerRangeLower()), GetControllerRangeUpper());
}

// The index first wraps at 256 and is then held to the last entry: with a last index of 100, 300
// reads entry 44 and 200 reads entry 100.
UWORD cNonLinearContCntrDriver::EntryForIndex(UWORD index) const
{
    // Only indices of the table are read, whatever arrives.
    const int held = std::min<int>(index % 256, mTable->GetLastIndex());
    return ClampController(mTable->GetValue(UBYTE(held)));
}

void cNonLinearContCntrDriver::SetLinearLimits(UWORD lower, UWORD upper)
{
    const UWORD last = mTable->GetLastIndex();
    // The upper limit is settled first so that the lower can be held to it: with a last index of
    // 100, limits of 120 and 200 become 100 and 100. The present word and index are not adjusted;
    // the limits act on later writes.
    mUpperLinearLimit = std::min(upper, last);
    mLowerLinearLimit = std::min(lower, mUpperLinearLimit);
}

void cNonLinearContCntrDriver::StoreLinearValue(UWORD value)
{
    // Neither limits nor compares: callers pass an index already range-limited and different from
    // the stored one.
    mLinearValue = value;
    InternalValueChanged();
}

void cNonLinearContCntrDriver::SetLinearValue(UWORD value)
{
    // Leaves the controller word alone, so word and index may disagree until
    // FlushLinearValueTodBValue is called.
    const UWORD x = RangeLimitLinearValue(value);
    if (x != mLinearValue)
        StoreLinearValue(x);
}

void cNonLinearContCntrDriver::FlushLinearValueTodBValue(UWORD value)
{
    // Uses the index passed in, not the stored one, and calls no change hook; the net object's
    // tick finds the new word by comparison.
    mControllerValue = EntryForIndex(value);
}

void cNonLinearContCntrDriver::SetAndFlushLinearValueToNonLinearValue(UWORD value)
{
    const UWORD x = RangeLimitLinearValue(value);
    // An unchanged index also leaves the word alone, so a word lying between two table entries is
    // not pulled onto an entry.
    if (x == mLinearValue)
        return;
    // The word is set before StoreLinearValue, so InternalValueChanged finds both forms in step.
    mControllerValue = EntryForIndex(x);
    StoreLinearValue(x);
}

void cNonLinearContCntrDriver::WritedBControllerValue(UWORD value)
{
    // Changes the word alone; the index follows when FlushdBValueToLinearValue is called.
    mControllerValue = ClampController(value);
}

void cNonLinearContCntrDriver::ApplyControllerValue(UWORD value)
{
    mControllerValue = ClampController(value);
    FlushdBValueToLinearValue();
}

void cNonLinearContCntrDriver::SetAndFlushNonLinearValueToLinearValue(UWORD value)
{
    ApplyControllerValue(value);
}

void cNonLinearContCntrDriver::FlushdBValueToLinearValue()
{
    const UWORD index = mTable->GetIndex(mControllerValue);
    if (index == mLinearValue)
    {
        // The word may have moved within the same step.
        InternalValueChanged();
        return;
    }
    // The word stays exact while the index is held to the linear limits: with a lower limit of 10,
    // a word whose table index is 3 stores index 10.
    const UWORD x = RangeLimitLinearValue(index);
    if (x != mLinearValue)
        StoreLinearValue(x);
}

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char *name, cNonLinearContCntrDriver *driver)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mDriver(driver)
{
}

void cNonLinearContCntrNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_CONTROLLER_VALUE:
        // A message failing the length check is dropped before its payload is read, and is not
        // passed on either.
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        mDriver->SetAndFlushNonLinearValueToLinearValue(message.GetDataBufferUWORD(0));
        // Read back from the driver because the word may have been clamped. Marking it as
        // announced keeps the tick from sending it again; an index that moved with it still
        // differs from mLastLinearValue and goes out then.
        mLastControllerValue = mDriver->GetControllerValue();
        InformOtherObjects(message);
        break;
    case M_CONTROLLER_TOUCHED:
        ERR_TRACE("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_LINEAR_VALUE:
    {
        if (!ControlMessageHasLength(*this, message, 2))
            return;
        const UWORD x = mDriver->RangeLimitLinearValue(message.GetDataBufferUWORD(0));
        // The word the index moved is left for the tick, so that the
        // listeners of the controller value hear of it too.
        if (x != mDriver->GetLinearValue())
        {
            mDriver->mControllerValue = mDriver->EntryForIndex(x);
            mDriver->StoreLinearValue(x);
        }
        // Marks the index as announced, since the message itself is passed on next.
        mLastLinearValue = x;
        InformOtherObjects(message);
        break;
    }
    // These are passed on to listeners without changing the driver's values or limits.
    case M_CONTROLLER_RANGE:
    case M_CONTROLLER_RELAYED:
    case M_LINEAR_RANGE:
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNonLinearContCntrNetObject::ActionTick()
{
    // Runs before the comparisons, so a value it changes is still noticed in this tick.
    mDriver->SyncControl();
    if (mFirstTick)
    {
        mFirstTick = false;
        // Only the word is taken as already known: a step taken before
        // now still reaches the listeners on the next tick.
        mLastControllerValue = mDriver->GetControllerValue();
        return;
    }
    // Comparing once per tick merges quick changes: words 10, 20 and 30 set between two ticks
    // publish just 30, and a word that moves away and back publishes nothing.
    if (mDriver->GetControllerValue() != mLastControllerValue)
    {
        // Must be updated before the call below, which sends this stored copy.
        mLastControllerValue = mDriver->GetControllerValue();
        InformObjectsOfNewControllerValue();
    }
    if (mDriver->GetLinearValue() != mLastLinearValue)
    {
        mLastLinearValue = mDriver->GetLinearValue();
        InformObjectsOfNewLinearValue();
    }
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mLastControllerValue, 0);
    Publish(M_CONTROLLER_VALUE, mMessage);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(mLastLinearValue, 0);
    Publish(M_LINEAR_VALUE, mMessage);
}

void cNonLinearContCntrNetObject::FillRange(cJTNetMessage &message, UWORD lower, UWORD upper) const
{
    // The layout is the lower word at offset 0, the upper word at 2 and a zero byte at 4, hence
    // five bytes.
    message.SetLength(5);
    message.SetDataBufferUWORD(lower, 0);
    message.SetDataBufferUWORD(upper, 2);
    message.SetDataBufferUBYTE(0, 4);
}

// Answers a new listener with the values last announced, not the driver's present ones. If 20 was
// announced and the driver already holds 30, the listener gets 20 now and 30 with the next tick's
// publication, like the others.
void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_CONTROLLER_VALUE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mLastControllerValue, 0);
        break;
    case M_CONTROLLER_TOUCHED:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(0, 0);
        break;
    case M_CONTROLLER_RANGE:
        FillRange(mMessage, mDriver->GetControllerRangeLower(), mDriver->GetControllerRangeUpper());
        break;
    case M_LINEAR_VALUE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mLastLinearValue, 0);
        break;
    case M_LINEAR_RANGE:
        FillRange(mMessage, mDriver->GetLowerLinearLimit(), mDriver->GetUpperLinearLimit());
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        // The base class has dealt with the request, so the reply below, meant for the cases that
        // filled mMessage, is skipped.
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
