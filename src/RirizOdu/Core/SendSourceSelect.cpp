/*
 * Keeps one mix's two pick-off points in non-volatile storage and turns each into an input mixer
 * code. A new point is stored first, then goes through Apply to the driver, which maps it and
 * calls the input mixer. The setters announce nothing: a single-point message is passed on after
 * the change, while SetStatus and CopyDefaultToCurrentStore send the points themselves. The driver
 * creates the unit in its constructor, and the unit keeps a reference back to it.
 */
#include "RirizOdu/Core/SendSourceSelect.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

cSendSourceSelect::cSendSourceSelect(const char *name, cNonVolatileStorageManager &storage,
                                     cSendSourceSelectDriver &driver, bool storeOnly)
    : cAudioObject(name, 2, false), mDriver(driver), mStoreOnly(storeOnly)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mSendPoint = AllocateStorageRegion<SLONG>(storage);
    mAMMPAFLPoint = AllocateStorageRegion<SLONG>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        // Valid stored points are only applied, not written again, so a restart leaves the storage
        // as it was.
        Apply(*mSendPoint, false);
        Apply(*mAMMPAFLPoint, true);
    }
    else
    {
        // The sentinels are written after both points hold their defaults, so a start cut short
        // during the load still finds them wrong next time.
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // LoadDefaults marks the object changed, so the flag is cleared only after it.
    SetChanged(false);
    SetRecallFilter(false);
}

cSendSourceSelect::~cSendSourceSelect() = default;

// The unit's only way to the driver, so the store-only test is needed just here.
void cSendSourceSelect::Apply(SLONG point, bool ammPafl)
{
    if (!mStoreOnly)
        mDriver.SetSource(point, ammPafl);
}

void cSendSourceSelect::SetSource(SLONG point)
{
    MarkChanged();
    *mSendPoint = point;
    Apply(point, false);
}

void cSendSourceSelect::SetAMMPAFLInputSource(SLONG point)
{
    MarkChanged();
    *mAMMPAFLPoint = point;
    Apply(point, true);
}

void cSendSourceSelect::LoadDefaults()
{
    MarkChanged();
    // Point 7 reaches the input mixer as code 3, the AMM PAFL point 0 as code 0.
    SetSource(DEFAULT_SEND_POINT);
    SetAMMPAFLInputSource(DEFAULT_AMM_PAFL_POINT);
}

// Unlike Reset, this also announces both points, and only once both are in place.
void cSendSourceSelect::CopyDefaultToCurrentStore()
{
    LoadDefaults();
    InformObjectsOfNewSourceSelectSettings();
    InformObjectsOfNewAMMPaflSourceSettings();
}

void cSendSourceSelect::InformPoint(UWORD method, SLONG point)
{
    mMessage.SetLength(1);
    // Points from messages are single bytes and fit; a setter called with 300 would be announced
    // as 44.
    mMessage.SetDataBufferUBYTE(UBYTE(point), 0);
    mMessage.mSource = GetHandle();
    InformAll(method);
}

void cSendSourceSelect::InformObjectsOfNewSourceSelectSettings() { InformPoint(P_SEND_SOURCE, *mSendPoint); }

void cSendSourceSelect::InformObjectsOfNewAMMPaflSourceSettings()
{
    InformPoint(P_AMM_PAFL_SOURCE, *mAMMPAFLPoint);
}

void cSendSourceSelect::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(SEND_SOURCE_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(*mSendPoint), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(*mAMMPAFLPoint), 2);
}

void cSendSourceSelect::SetStatus(const cJTNetMessage &message)
{
    // An empty message counts as version -1 and is refused by the same test as an unknown version.
    const int version = message.GetLength() < 1 ? -1 : int(message.GetDataBufferUBYTE(0));
    if (version != SEND_SOURCE_V1 && version != SEND_SOURCE_V2)
    {
        ERR_TRACE("Mismatched version numbers: %d", version);
        return;
    }
    const int length = version == SEND_SOURCE_V1 ? 2 : STATUS_LENGTH;
    if (int(message.GetLength()) < length)
    {
        ERR_TRACE("%s - status too short (%d of %d bytes)", GetName(), int(message.GetLength()), length);
        return;
    }
    // A point the input mixer has no code for is kept: the driver runs the
    // nearest pick-off point and says so.
    const SLONG send = message.GetDataBufferUBYTE(1);
    // Only a point that differs is applied and announced. With 7 and 0 stored, {2, 7, 3} touches
    // the AMM PAFL point alone, and {1, 4} sets the send point to 4 and leaves the other as it is.
    if (send != *mSendPoint)
    {
        SetSource(send);
        InformObjectsOfNewSourceSelectSettings();
    }
    if (version == SEND_SOURCE_V2)
    {
        const SLONG ammPafl = message.GetDataBufferUBYTE(2);
        if (ammPafl != *mAMMPAFLPoint)
        {
            SetAMMPAFLInputSource(ammPafl);
            InformObjectsOfNewAMMPaflSourceSettings();
        }
    }
    // An accepted status marks the object changed even when both points were already in force.
    MarkChanged();
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod != P_SEND_SOURCE && sourceMethod != P_AMM_PAFL_SOURCE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(sourceMethod == P_SEND_SOURCE ? *mSendPoint : *mAMMPAFLPoint), 0);
    SendReply(connectionId, handle, destinationMethod);
}

void cSendSourceSelect::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    if (method != P_SEND_SOURCE && method != P_AMM_PAFL_SOURCE)
    {
        cAudioObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, int(message.GetLength()));
        return;
    }
    const SLONG point = message.GetDataBufferUBYTE(0);
    if (method == P_SEND_SOURCE)
        SetSource(point);
    else
        SetAMMPAFLInputSource(point);
    // The received message itself is passed on, even when it repeats the stored point; there is no
    // comparison as in SetStatus.
    InformOtherObjects(message);
}

cSendSourceSelectDriver::cSendSourceSelectDriver(const char *name, UBYTE mixNumber,
                                                 cNonVolatileStorageManager &storage, cInputMixerDriver *inputMixer,
                                                 bool storeOnly)
    : mMixNumber(mixNumber), mInputMixer(inputMixer)
{
    // The unit is still made for such a mix, so it stores points and answers messages; SetSource
    // then drops the writes.
    if (mixNumber >= NUMBER_OF_MIXES)
        ERR_TRACE("MixNumber out of range: %d", int(mixNumber));
    // The unit's constructor already calls SetSource on this driver, before mAudioObject is
    // assigned. That works because SetSource uses only mMixNumber and mInputMixer, both set in the
    // initialiser list.
    mAudioObject = new cSendSourceSelect(name, storage, *this, storeOnly);
}

cSendSourceSelectDriver::~cSendSourceSelectDriver() { DestroyAudioObject(); }

cSendSourceSelect *cSendSourceSelectDriver::GetUnit() const { return static_cast<cSendSourceSelect *>(mAudioObject); }

// Plain lines: a point kept in storage is mapped again at every boot.
int cSendSourceSelectDriver::SendSourceCode(SLONG point)
{
    // Eight points fall onto four codes. Points without a code take that of the nearest earlier
    // point that has one: 1 and 2 that of 0, 5 and 6 that of 4.
    switch (point)
    {
    case 0:
        return 0;
    case 1:
    case 2:
        TRACE("Invalid Mix Send Source - Source: %d. Setting to PostPreamp", int(point));
        return 0;
    case 3:
        return 1;
    case 4:
        return 2;
    case 5:
    case 6:
        TRACE("Invalid Mix Send Source - Source: %d. Setting to PostPEQ", int(point));
        return 2;
    case 7:
        return 3;
    // A stored 200, for example, runs as code 3, like point 7, while the storage keeps 200.
    default:
        TRACE("Unhandled Mix Send Source - Source: %d", int(point));
        return 3;
    }
}

void cSendSourceSelectDriver::SetSource(SLONG point, bool ammPafl)
{
    // Mapping comes before the range test, so an odd point is traced even if nothing can be
    // written.
    const int code = SendSourceCode(point);
    // A mix beyond the input mixer's tables was traced when it was made.
    if (mMixNumber >= NUMBER_OF_MIXES || !mInputMixer)
        return;
    if (ammPafl)
        mInputMixer->SetAMMSendSourcePoint(mMixNumber, code);
    else
        mInputMixer->SetSendSourcePoint(mMixNumber, code);
}

void cSendSourceSelectDriver::Reset()
{
    if (cSendSourceSelect *unit = GetUnit())
        unit->Reset();
}

void cSendSourceSelectDriver::SetRecallFilter(bool safe)
{
    if (cSendSourceSelect *unit = GetUnit())
        unit->SetRecallFilter(safe);
}
