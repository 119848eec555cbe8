/*
 * The unit keeps the flag in non-volatile storage and the driver carries it to the FPGA input
 * processor. A change arrives as a parameter message or a status, goes through SetPEQComp to the
 * store and the driver, and is then told to listeners by the caller. The driver creates the unit,
 * and the unit calls back into the driver from its own constructor.
 */
#include "RirizOdu/Core/ProcessingOrderingSelect.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/StorageRegion.h"

namespace ProcessingOrderingSelectDetail
{
// The order flag's entry in the input processor's flag list.
constexpr int ORDER_FLAG_ENTRY = 2;
} // namespace ProcessingOrderingSelectDetail

cProcessingOrderingSelect::cProcessingOrderingSelect(const char *name, cNonVolatileStorageManager &storage,
                                                     cProcessingOrderingSelectDriver &driver)
    : cAudioObject(name, 1, false), mDriver(driver)
{
    // The two sentinels enclose the flag, whose stored content counts only if both hold their
    // expected values.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mFlag = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // A valid stored flag is written straight to the driver, because SetPEQComp of the unit
        // would see no difference and write nothing.
        mDriver.SetPEQComp(GetPEQComp());
    }
    else
    {
        // The sentinels are set after the flag, so the region is marked valid only once it holds a
        // proper value.
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    SetRecallFilter(false);
}

cProcessingOrderingSelect::~cProcessingOrderingSelect() = default;

void cProcessingOrderingSelect::InformFlag()
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQComp()), 0);
    InformAll(P_ORDER);
}

void cProcessingOrderingSelect::LoadDefaults()
{
    *mFlag = 1;
    // Goes to the driver directly so that the hardware is written even when the flag was already
    // true.
    mDriver.SetPEQComp(true);
    InformFlag();
}

void cProcessingOrderingSelect::SetPEQComp(bool flag)
{
    // An equal flag causes no hardware write.
    if (flag == GetPEQComp())
        return;
    *mFlag = BoolToUBYTE(flag);
    mDriver.SetPEQComp(flag);
}

void cProcessingOrderingSelect::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(PROCESSING_ORDERING_SELECT_VERSION, 0);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQComp()), 1);
}

void cProcessingOrderingSelect::SetStatus(const cJTNetMessage &message)
{
    // The length is tested first so that byte 0 is read only if present; an empty status is
    // therefore reported as a version mismatch.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != PROCESSING_ORDERING_SELECT_VERSION)
    {
        ERR_TRACE("Processing Order Select Version Mismatch");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(1));
    // A status that changes nothing ends here, without a hardware write or a message to the
    // listeners.
    if (flag == GetPEQComp())
        return;
    SetPEQComp(flag);
    InformFlag();
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod != P_ORDER)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQComp()), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cProcessingOrderingSelect::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_ORDER:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), message.mMethod, message.GetLength());
            return;
        }
        SetPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        // The message is passed on even if the flag was already equal, unlike in SetStatus.
        InformOtherObjects(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
    case M_ALL_GET_CURRENT_STORE:
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        // Scene updates are not tracked: those go to the base.
        HandleStoreMethod(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

cProcessingOrderingSelectDriver::cProcessingOrderingSelectDriver(const char *name,
                                                                 cNonVolatileStorageManager &storage,
                                                                 cFPGAInputProc *processor,
                                                                 const sInputFlagAddressList *flags, UBYTE channel)
    : mProcessor(processor), mFlags(flags), mChannel(channel)
{
    // Must follow the member initialisers: the unit's constructor already calls SetPEQComp on this
    // driver, which reads mProcessor, mFlags and mChannel.
    mAudioObject = new cProcessingOrderingSelect(name, storage, *this);
}

// The unit holds a reference to this driver, so it is destroyed here while the driver's members
// still exist.
cProcessingOrderingSelectDriver::~cProcessingOrderingSelectDriver() { DestroyAudioObject(); }

cProcessingOrderingSelect *cProcessingOrderingSelectDriver::GetUnit() const
{
    // The cast relies on the constructor having put a cProcessingOrderingSelect there; a null
    // pointer stays null, which the callers test for.
    return static_cast<cProcessingOrderingSelect *>(mAudioObject);
}

void cProcessingOrderingSelectDriver::Reset()
{
    if (cProcessingOrderingSelect *unit = GetUnit())
        unit->LoadDefaults();
}

void cProcessingOrderingSelectDriver::SetPEQComp(bool flag)
{
    // Without a processor or flag list nothing is written, but the unit still keeps and reports
    // its flag.
    if (mProcessor && mFlags)
        mProcessor->SetFlagMemory(mChannel, mFlags->mEntries[ProcessingOrderingSelectDetail::ORDER_FLAG_ENTRY], flag);
}

void cProcessingOrderingSelectDriver::SetRecallFilter(bool safe)
{
    if (cProcessingOrderingSelect *unit = GetUnit())
        unit->SetRecallFilter(safe);
}
