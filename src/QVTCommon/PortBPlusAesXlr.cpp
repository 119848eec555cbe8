/*
 * Keeps an AES card's sample rate and input bypasses in the unit's store and steps its driver
 * through a numbered set-up sequence. Parameter messages and recalled statuses write the store
 * under mLock and raise mCardUpdatePending. The driver notices that flag when idle and goes back
 * to state 9, where it is cleared. USBSetup acts on the current state, USBReturn moves it on by
 * one, and CardProgrammed releases the wait in state 1.
 */
#include "QVTCommon/PortBPlusAesXlr.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <chrono>
#include <thread>

namespace PortBPlusAesXlrDetail
{
constexpr int INPUTS = OptionCardProtocol::AES_CARD_INPUTS;
constexpr UWORD P_SAMPLE_RATE = OptionCardProtocol::AES_CARD_P_SAMPLE_RATE;
constexpr UWORD P_FIRST_BYPASS = OptionCardProtocol::AES_CARD_P_FIRST_SRC_BYPASS;
constexpr UBYTE MAXIMUM_SAMPLE_RATE = 3;

// The upper bound is exclusive, so a method that passes gives an index from 0 to INPUTS - 1 once
// P_FIRST_BYPASS is subtracted.
bool IsBypass(UWORD method) { return method >= P_FIRST_BYPASS && method < P_FIRST_BYPASS + INPUTS; }
} // namespace PortBPlusAesXlrDetail

using namespace PortBPlusAesXlrDetail;

cPortBPlusAESXLRNetObject::cPortBPlusAESXLRNetObject(cNonVolatileStorageManager &storage, const char *name)
    : cOptionCardStatusBase(name, OptionCardProtocol::AES_CARD_PARAMETERS)
{
    cOptionCardStore store(storage, OptionCardProtocol::AES_SENTINEL_BEGINNING, OptionCardProtocol::AES_SENTINEL_END);
    // The order of allocation is the stored layout: the rate, then the bypasses by input number.
    // Changing it would make existing stores read wrongly.
    mSampleRate = store.Allocate<ULONG>();
    for (UBYTE *&bypass : mBypass)
        bypass = store.Allocate<UBYTE>();
    // When Close returns false the contents are not usable, so each field gets its default;
    // otherwise the stored values stand.
    if (!store.Close(name))
    {
        *mSampleRate = DEFAULT_SAMPLE_RATE;
        for (UBYTE *bypass : mBypass)
            *bypass = 0;
    }
}

cPortBPlusAESXLRNetObject::~cPortBPlusAESXLRNetObject() = default;

UBYTE cPortBPlusAESXLRNetObject::GetSampleRate() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return UBYTE(*mSampleRate);
}

bool cPortBPlusAESXLRNetObject::GetSRCBypass(int input) const
{
    std::lock_guard<std::mutex> lock(mLock);
    // The range test comes first, so an input outside the card reads as false without touching the
    // array.
    return input >= 0 && input < INPUTS && *mBypass[input] != 0;
}

bool cPortBPlusAESXLRNetObject::IsCardUpdatePending() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mCardUpdatePending;
}

void cPortBPlusAESXLRNetObject::ClearCardUpdatePending()
{
    std::lock_guard<std::mutex> lock(mLock);
    mCardUpdatePending = false;
}

void cPortBPlusAESXLRNetObject::SetStatus(const cJTNetMessage &message)
{
    if (!IsStatusAcceptable(message, OptionCardProtocol::AES_CARD_STATUS_VERSION,
                            OptionCardProtocol::AES_CARD_STATUS_LENGTH, "Mismatched version numbers"))
        return;
    // A rate past the page's list would be refused by the page at every
    // boot, so only that field is dropped: the bypasses stand on their own.
    const UBYTE rate = message.GetDataBufferUBYTE(1);
    const bool rateKept = rate <= MAXIMUM_SAMPLE_RATE;
    if (!rateKept)
        ERR_TRACE("%s: sample rate %d refused", GetName(), int(rate));
    // These flags carry the result of the comparison out of the locked block. A refused rate
    // leaves rateChanged false, so with a rate of 7 the bypasses are still applied and published
    // but the rate is not.
    bool rateChanged = false;
    bool bypassChanged[INPUTS] = {};
    {
        // Listeners are told only after this lock is released. One that called GetSampleRate in
        // reply would otherwise lock the same std::mutex twice on one thread.
        std::lock_guard<std::mutex> lock(mLock);
        if (rateKept)
        {
            rateChanged = *mSampleRate != rate;
            *mSampleRate = rate;
        }
        for (int i = 0; i < INPUTS; ++i)
        {
            // Byte 0 is the version and byte 1 the rate, so input i is at 2 + i. Any non-zero byte
            // is stored as 1.
            const UBYTE bypass = message.GetDataBufferUBYTE(2 + i) != 0 ? 1 : 0;
            bypassChanged[i] = *mBypass[i] != bypass;
            *mBypass[i] = bypass;
        }
        // Raised even if the recall matched what was stored.
        mCardUpdatePending = true;
    }
    if (rateChanged)
        PublishByte(P_SAMPLE_RATE, rate);
    for (int i = 0; i < INPUTS; ++i)
        if (bypassChanged[i])
            PublishByte(UWORD(P_FIRST_BYPASS + i), *mBypass[i]);
    MarkChanged();
}

void cPortBPlusAESXLRNetObject::FillStatus(cJTNetMessage &reply)
{
    // One lock spans the whole reply, so the rate and bypasses belong to the same moment.
    std::lock_guard<std::mutex> lock(mLock);
    reply.SetLength(OptionCardProtocol::AES_CARD_STATUS_LENGTH);
    reply.SetDataBufferUBYTE(OptionCardProtocol::AES_CARD_STATUS_VERSION, 0);
    reply.SetDataBufferUBYTE(UBYTE(*mSampleRate & 0xFF), 1);
    for (int i = 0; i < INPUTS; ++i)
        reply.SetDataBufferUBYTE(*mBypass[i], 2 + i);
}

void cPortBPlusAESXLRNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStatusMessage(message))
        return;
    if (message.mMethod != P_SAMPLE_RATE && !IsBypass(message.mMethod))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (message.mMethod == P_SAMPLE_RATE)
        {
            // A refused rate leaves here before the pending flag, the change mark and the inform,
            // so nothing else learns of it.
            if (value > MAXIMUM_SAMPLE_RATE)
            {
                ERR_TRACE("%s: sample rate %d refused", GetName(), int(value));
                return;
            }
            *mSampleRate = value;
        }
        else
            *mBypass[message.mMethod - P_FIRST_BYPASS] = value != 0 ? 1 : 0;
        mCardUpdatePending = true;
    }
    MarkChanged();
    InformOtherObjects(message);
}

void cPortBPlusAESXLRNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod == P_SAMPLE_RATE)
    {
        // The getter takes and releases mLock itself, so it is not held while the listener is
        // answered.
        const UBYTE rate = GetSampleRate();
        AnswerListener(connectionId, handle, destinationMethod, &rate, 1);
        return;
    }
    if (IsBypass(sourceMethod))
    {
        const UBYTE bypass = GetSRCBypass(sourceMethod - P_FIRST_BYPASS) ? 1 : 0;
        AnswerListener(connectionId, handle, destinationMethod, &bypass, 1);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

cPortBPlusAesXlr::cPortBPlusAesXlr(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
{
    AddDriver(CARD_SERVICE_ORDER, 0);
    USBStart();
}

cPortBPlusAesXlr::~cPortBPlusAesXlr()
{
    mNetObject.reset();
    RemoveDriver();
}

void cPortBPlusAesXlr::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                        cStrondDeviceManager *)
{
    mNetObject = MakeNetObject<cPortBPlusAESXLRNetObject>(
        storage, PortName(IOObjectNames::AES_OPTION_CARD, slotNumber).c_str());
}

void cPortBPlusAesXlr::SetRecallFilter(bool filter)
{
    // There is no net object until CreateNetObjects has run, and a filter set before then is
    // dropped.
    if (mNetObject)
        mNetObject->SetRecallFilter(filter);
}

void cPortBPlusAesXlr::CardProgrammed()
{
    int waiting = 1;
    // Only state 1 becomes 2. In any other state the exchange fails and leaves the sequence where
    // it is, though USBStart is still called.
    mSetupState.compare_exchange_strong(waiting, 2);
    USBStart();
}

bool cPortBPlusAesXlr::USBSetup()
{
    const int state = mSetupState.load();
    switch (state)
    {
    // Waits for CardProgrammed; USBReturn does not move this state on either.
    case 1: return false;
    // This pause holds up the calling thread for at least 4 ms.
    case 3: std::this_thread::sleep_for(std::chrono::milliseconds(4)); return true;
    case 9:
        // Cleared on entering the update and not at its end, so a change that arrives afterwards
        // raises the flag again and gets a round of its own.
        if (mNetObject)
            mNetObject->ClearCardUpdatePending();
        return true;
    case STATE_IDLE:
        // Going to state 9 still returns false here; the next call does the work of that state.
        if (mNetObject && mNetObject->IsCardUpdatePending())
            mSetupState.store(9);
        return false;
    default: return state >= 0 && state < STATE_IDLE;
    }
}

void cPortBPlusAesXlr::USBReturn()
{
    const int state = mSetupState.load();
    // State 0 goes to 1 and waits there, and 9 goes to 10. States 1 and STATE_IDLE stay put
    // without a trace.
    if (state == 0 || (state >= 2 && state <= 9))
        mSetupState.store(state + 1);
    else if (state != 1 && state != STATE_IDLE)
        ERR_TRACE("Unhandled state, mSetupState = %d", state);
}
