/*
 * Keeps the selection on screen and the one on the surface in step. EntrypointMessage checks the
 * length of an incoming message, cuts it down to three bytes and queues them to Apply, which looks
 * up the channel and hands it to the holder. SelectChannel goes the opposite way: it stores the
 * key, publishes it and updates the holder directly. Both paths share RememberKey and Lookup, and
 * the mutex around the stored key lets another thread read it.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QMutexLocker>

const char *const cUIChannelSelectListener::OBJECT_NAME = "UI Channel Select Listener";

cUIChannelSelectListener::cUIChannelSelectListener(cUIManagerHolder *holder, const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mHolder(holder)
{
    const std::string banks = surfacePrefix + BankSwitcherProtocol::OBJECT_NAME;
    cSyscallPollLocker lock;
    RequestParameterLink(banks, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL, OBJECT_NAME, PARAM_SELECTED_CHANNEL,
                         true, true);
    RequestParameterLink(banks, BankSwitcherProtocol::PARAM_SELECTED_MIX, OBJECT_NAME, PARAM_MIX_CHANNEL, true, true);
    RequestParameterLink(banks, BankSwitcherProtocol::PARAM_SELECTED_STRIP, OBJECT_NAME, PARAM_SELECTED_STRIP, true,
                         true);
    RequestParameterLink(banks, BankSwitcherProtocol::PARAM_SPILL_CHANNEL, OBJECT_NAME, PARAM_SPILL_CHANNEL, true,
                         false);
}

cUIChannelSelectListener::~cUIChannelSelectListener() = default;

sChannelStripKey cUIChannelSelectListener::GetSelectedChannel() const
{
    QMutexLocker lock(&mKeyMutex);
    return mSelected;
}

void cUIChannelSelectListener::RememberKey(const sChannelStripKey &key)
{
    QMutexLocker lock(&mKeyMutex);
    mSelected = key;
}

cChannel *cUIChannelSelectListener::Lookup(const sChannelStripKey &key) const
{
    // A key that is no channel key, a missing holder and a missing channel manager all give null,
    // which the callers pass on as "no channel".
    if (!cChannelManager::IsChannelKey(key))
        return nullptr;
    cChannelManager *channels = mHolder != nullptr ? mHolder->GetChannelManager() : nullptr;
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}

void cUIChannelSelectListener::SelectChannel(const sChannelStripKey &key)
{
    // Stored before the message goes out, so GetSelectedChannel already gives the new key while it
    // is being published.
    RememberKey(key);
    {
        // The inner scope releases this lock before the holder is called, so whatever the holder
        // sets off does not run under it.
        cSyscallPollLocker lock;
        cJTNetMessage message(3);
        message.SetLength(3);
        message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
        message.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
        message.SetDataBufferUBYTE(0, 2);
        Publish(PARAM_SELECTED_CHANNEL, message);
    }
    if (mHolder != nullptr)
        mHolder->SetSelectedChannel(Lookup(key));
}

void cUIChannelSelectListener::Apply(UWORD parameter, UBYTE first, UBYTE second, UBYTE third)
{
    const sChannelStripKey key{eChannelStripType(first), second};
    // Done before the null check, so GetSelectedChannel follows the surface even without a holder.
    // The key is stored as received, even when the lookup finds no channel for it.
    if (parameter == PARAM_SELECTED_CHANNEL)
        RememberKey(key);
    if (mHolder == nullptr)
        return;
    switch (parameter)
    {
    case PARAM_SELECTED_CHANNEL:
        mHolder->SetSelectedChannel(Lookup(key));
        break;
    case PARAM_MIX_CHANNEL:
        mHolder->SetCurrentMixChannel(Lookup(key));
        break;
    case PARAM_SELECTED_STRIP:
        // The raw bytes count here, not the key built from the first two: bytes 2, 1, 5 reach the
        // holder as 2, bank 1 and 5.
        mHolder->SetCurrentlySelectedStrip(first, eBank(second), third);
        break;
    case PARAM_SPILL_CHANNEL:
        // Type 9 is the surface's only way to clear the spill.
        mHolder->SetSpillChannel(first == NO_SPILL_TYPE ? nullptr : Lookup(key));
        break;
    default:
        break;
    }
}

void cUIChannelSelectListener::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The four parameters run from 0x1000 to 0x1003 without a gap, so one range test picks them
    // out.
    if (method < PARAM_SELECTED_CHANNEL || method > PARAM_SPILL_CHANNEL)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only the strip message needs its third byte; a longer message of the other kinds passes and
    // its surplus is ignored.
    const UWORD needed = method == PARAM_SELECTED_STRIP ? 3 : 2;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("Channel select message 0x%X too short: %d bytes, %d needed", method, message.GetLength(), needed);
        return;
    }
    const UBYTE first = message.GetDataBufferUBYTE(0);
    const UBYTE second = message.GetDataBufferUBYTE(1);
    const UBYTE third = needed > 2 ? message.GetDataBufferUBYTE(2) : UBYTE(0);
    // Type 9 on the spill parameter is a valid request to clear, so it must not be traced below as
    // a key without a channel.
    const bool clearsSpill = method == PARAM_SPILL_CHANNEL && first == NO_SPILL_TYPE;
    // A key no channel has leaves no channel selected instead of keeping
    // the last one: the holder must not show a strip the surface has left.
    if (method != PARAM_SELECTED_STRIP && !clearsSpill &&
        !cChannelManager::IsChannelKey(sChannelStripKey{eChannelStripType(first), second}))
        TRACE("Channel select message 0x%X names no channel (type %d, number %d): nothing is selected", method,
              int(first), int(second));
    // The lookup and the holder belong to the GUI thread; a message that
    // arrives after this object is gone is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, method, first, second, third] { Apply(method, first, second, third); }, Qt::QueuedConnection);
}
