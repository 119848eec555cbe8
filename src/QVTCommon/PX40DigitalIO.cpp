/*
 * Stores one setting per digital pair between two sentinels and keeps store, driver and listeners
 * in step. A parameter message, a recalled status or a reset each writes the store first; Drive
 * then reads it back for the driver, and listeners are told last. The base class does the message
 * handling and change tracking, while the input and output classes supply the storage width and
 * the driver call. Their constructors must take the region before anything reads the value.
 */
#include "QVTCommon/PX40DigitalIO.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"

void cDigitalInputDriverBase::SetRecallFilter(UWORD number, bool filter)
{
    // A null return for an unknown number makes the call do nothing.
    if (cPX40DigitalInput *input = GetPX40DigitalInput(number))
        input->SetRecallFilter(filter);
}

void cDigitalOutputDriverBase::SetRecallFilter(UWORD number, bool filter)
{
    if (cPX40DigitalOutput *output = GetPX40DigitalOutput(number))
        output->SetRecallFilter(filter);
}

cPX40DigitalSetting::cPX40DigitalSetting(const char *name, UWORD number, const sSettingTraits &traits)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mNumber(number)
    , mTraits(traits)
{
}

cPX40DigitalSetting::~cPX40DigitalSetting() = default;

void cPX40DigitalSetting::TakeRegion(cNonVolatileStorageManager &storage, qint64 valueSize)
{
    // These three allocations set the stored layout: sentinel, value, sentinel. Reordering them or
    // changing valueSize would put the end sentinel somewhere else.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mValue = storage.AllocateBBSRAM(valueSize);
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Wrong sentinels mean the region holds no value of this layout, so it is marked and given the
    // default. With correct ones the stored value is kept.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        WriteValue(mTraits.mDefault);
    }
}

UBYTE cPX40DigitalSetting::Taken(UBYTE value) const
{
    // A rate byte past the four rates is kept as sent, as the units keep
    // it: the expander's rate message has a code for any byte, and the
    // screens show no choice for it.
    return mTraits.mBoolean ? BoolToUBYTE(UBYTEToBool(value)) : value;
}

void cPX40DigitalSetting::ResetStatus()
{
    // A reset counts as a change and is published even when the value was already the default.
    mChanged = true;
    WriteValue(mTraits.mDefault);
    Drive();
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(ReadValue(), 0);
    Publish(DigitalIOProtocol::P_VALUE, mInformMessage);
}

void cPX40DigitalSetting::SetStatus(const cJTNetMessage &message)
{
    // An empty message passes this test and is refused by the length test below, as is a lone
    // version byte. Neither touches the store.
    if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE value = Taken(message.GetDataBufferUBYTE(1));
    // Driver and listeners hear of a recall only if it alters the value. An equal one at most sets
    // mChanged: recalling 3 onto a stored 3 marks an output changed but not an input, as their
    // traits differ.
    if (value != ReadValue())
    {
        WriteValue(value);
        Drive();
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(ReadValue(), 0);
        Publish(DigitalIOProtocol::P_VALUE, mInformMessage);
        mChanged = true;
    }
    else if (mTraits.mEqualRecallIsChange)
        mChanged = true;
}

void cPX40DigitalSetting::SendStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mMessage.SetDataBufferUBYTE(ReadValue(), 1);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cPX40DigitalSetting::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case DigitalIOProtocol::P_VALUE:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: parameter without a value", GetName());
            return;
        }
        const UBYTE value = Taken(message.GetDataBufferUBYTE(0));
        // Unlike a recall, a direct set is not compared with the stored value: it marks a change,
        // drives and informs even when equal.
        mChanged = true;
        WriteValue(value);
        Drive();
        InformOtherObjects(message);
        return;
    }
    case M_ALL_GET_CURRENT_STORE: SendStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetStatus(); return;
    // The filter blocks only this conditional recall. M_ALL_SET_CURRENT_STORE enters below it and
    // is applied whatever the filter says.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // Without tracking the full status is sent each time. With tracking on and nothing
        // changed, the answer is an empty M_REPLY_FAIL instead.
        if (!mTrackingChanges || mChanged)
        {
            SendStatus(message);
            return;
        }
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message or a 0 turns tracking off. Either way mChanged is cleared, so changes
        // count from this message on.
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cPX40DigitalSetting::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != DigitalIOProtocol::P_VALUE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(ReadValue(), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// ------------------------------------------------------------ input

cPX40DigitalInput::cPX40DigitalInput(cNonVolatileStorageManager &storage, cDigitalInputDriverBase *driver,
                                     UWORD number, const char *name)
    : cPX40DigitalSetting(name, number, {0, true, false})
    , mDriver(driver)
{
    // This runs here and not in the base constructor because TakeRegion may call WriteValue, which
    // is pure virtual there. Drive then hands the kept or default value to the driver at start-up.
    TakeRegion(storage, sizeof(UBYTE));
    Drive();
}

UBYTE cPX40DigitalInput::ReadValue() const { return *static_cast<const UBYTE *>(GetValueBlock()) != 0 ? 1 : 0; }

void cPX40DigitalInput::WriteValue(UBYTE value) { *static_cast<UBYTE *>(GetValueBlock()) = value != 0 ? 1 : 0; }

void cPX40DigitalInput::Drive() { mDriver->SetSRCBypass(GetNumber(), GetSRCBypass()); }

// ------------------------------------------------------------ output

cPX40DigitalOutput::cPX40DigitalOutput(cNonVolatileStorageManager &storage, cDigitalOutputDriverBase *driver,
                                       UWORD number, const char *name)
    : cPX40DigitalSetting(name, number, {DIGITAL_OUTPUT_96K, false, true})
    , mDriver(driver)
{
    // The rate takes a whole ULONG in the store though only its low byte is read back. ReadValue
    // and WriteValue must use the same width as this allocation.
    TakeRegion(storage, sizeof(ULONG));
    Drive();
}

UBYTE cPX40DigitalOutput::ReadValue() const { return UBYTE(*static_cast<const ULONG *>(GetValueBlock())); }

void cPX40DigitalOutput::WriteValue(UBYTE value) { *static_cast<ULONG *>(GetValueBlock()) = value; }

void cPX40DigitalOutput::Drive() { mDriver->SetSampleRate(GetNumber(), GetSampleRate()); }
