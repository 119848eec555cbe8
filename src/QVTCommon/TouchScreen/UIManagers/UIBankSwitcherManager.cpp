/*
 * Keeps a screen-side copy of each bank's strip assignments in three tables per bank: assigned,
 * visible and spill. Links requested at construction bring the bank switchers' messages to
 * EntrypointMessage, which sorts them by method number, updates the tables or flags and then tells
 * listeners or emits signals. Edits from the screens go the other way: PerformStripAssignTasks and
 * SetBankLayerLinked change the stored values and raise flags, and the next ActionTick publishes
 * what is flagged. Where the table lock and the network lock are both waited for, the table lock
 * comes first. Received values raise no such flag, so the tick does not send them back.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/Surface/RemoteSurfaceHardwareDiscovery.h"

#include <QMutexLocker>
#include <QThread>

namespace UIBankSwitcherManagerDetail
{
// Each strip takes a type byte and a number byte in each layer, so strips times this value is the
// length of a whole table message.
constexpr int BYTES_PER_STRIP = 2 * cChannelStripAssignments::NUMBER_OF_LAYERS;

// Messages hold the layers one after another, each with its strips in order. For 12 strips, layer
// 1, strip 3 is entry 1 * 12 + 3 = 15 and starts at byte 30.
int EntryOffset(UBYTE layer, UBYTE strip, UBYTE numberOfStrips)
{
    return (layer * numberOfStrips + strip) * 2;
}

// Parameters that exist per bank sit at consecutive numbers from a base, so the distance from the
// base is the bank: with base 0x1008, method 0x1009 gives bank 1. When the result is false, bank
// is left as it was.
bool IsBank(UWORD method, UWORD base, eBank &bank)
{
    if (method < base || method >= base + cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS)
        return false;
    bank = eBank(method - base);
    return true;
}
} // namespace UIBankSwitcherManagerDetail

cChannelStripAssignments::cChannelStripAssignments(eBank bank, UBYTE numberOfStrips)
    : mBank(bank), mNumberOfStrips(numberOfStrips)
{
    for (sChannelStripKey *&layer : mLayers)
    {
        // A bank without strips still gets one element per layer. Check refuses each strip index
        // for such a bank, so that element is never reached.
        layer = new sChannelStripKey[numberOfStrips > 0 ? numberOfStrips : 1];
        for (int strip = 0; strip < numberOfStrips; ++strip)
            layer[strip] = UNUSED_CHANNEL_KEY;
    }
}

cChannelStripAssignments::~cChannelStripAssignments()
{
    for (sChannelStripKey *layer : mLayers)
        delete[] layer;
}

// Guards both accessors. Layer and strip are unsigned, so testing the upper bound is enough; only
// the first bad index is traced.
bool cChannelStripAssignments::Check(UBYTE layer, UBYTE strip) const
{
    if (layer >= NUMBER_OF_LAYERS)
    {
        ERR_TRACE("Invalid Layer %d", int(layer));
        return false;
    }
    if (strip >= mNumberOfStrips)
    {
        ERR_TRACE("Invalid Strip %d", int(strip));
        return false;
    }
    return true;
}

// Returns a reference into the table, so writing through it changes the entry.
sChannelStripKey &cChannelStripAssignments::GetChannelStripKey(UBYTE layer, UBYTE strip)
{
    if (!Check(layer, strip))
    {
        // A bad index still has to yield a reference. The spare entry is reset on each such call,
        // so something written to it earlier is not read back, and the table stays untouched.
        mSpare = UNUSED_CHANNEL_KEY;
        return mSpare;
    }
    return mLayers[layer][strip];
}

void cChannelStripAssignments::SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey &key)
{
    if (Check(layer, strip))
        mLayers[layer][strip] = key;
}

cUIBankSwitcherManager::cUIBankSwitcherManager(const char *name, const std::string &surfacePrefix,
                                               const cSurfaceHardwareDiscoveryBase *hardware)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mHardware(hardware)
{
    std::string prefix = surfacePrefix;
    if (mHardware == nullptr)
    {
        // The surface found by discovery is asked only when the caller passed no hardware
        // description, and its name prefix is used only if the caller's is empty.
        if (const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
        {
            mHardware = surface->GetSurfaceHardwareDiscovery();
            if (prefix.empty())
                prefix = surface->GetNamePrefix();
        }
    }
    if (mHardware != nullptr)
    {
        // The three table lists, mChanged and the index map are filled in step, so one index finds
        // the same bank in all of them. Append to all of them together or the lookups go to the
        // wrong bank.
        int index = 0;
        for (eBank bank : mHardware->GetBankList())
        {
            const UBYTE strips = mHardware->GetNumberOfStripsForBank(bank);
            mAssigned.append(new cChannelStripAssignments(bank, strips));
            mVisible.append(new cChannelStripAssignments(bank, strips));
            mSpill.append(new cChannelStripAssignments(bank, strips));
            mChanged.append(false);
            mBankIndex.insert(int(bank), index++);
        }
    }
    else
    {
        ERR_TRACE("No surface hardware description: the bank mirror has no banks");
    }
    // With Qt's default connection type the slot runs in the thread this object lives in, even
    // when the signal is emitted from another thread. mNoSendsOnFaders is therefore changed on
    // that one thread.
    connect(this, &cUIBankSwitcherManager::NewNoSendsOnFaders, this, &cUIBankSwitcherManager::NewNoSendsOnFadersSlot);
    CreateStaticAssignments(prefix);
}

cUIBankSwitcherManager::~cUIBankSwitcherManager()
{
    qDeleteAll(mAssigned);
    qDeleteAll(mVisible);
    qDeleteAll(mSpill);
}

void cUIBankSwitcherManager::CreateStaticAssignments(const std::string &surfacePrefix)
{
    namespace B = BankSwitcherProtocol;
    // Without a hardware description nothing is linked at all, not even the home switch or the
    // linked-layers parameter, which belong to no single bank.
    if (mHardware == nullptr)
        return;
    const std::string self = GetName();
    for (eBank bank : mHardware->GetBankList())
    {
        const std::string switcher = mHardware->GetBankSwitcherName(bank);
        RequestParameterLink(switcher, B::BANK_PARAM_STRIP_SETTINGS, self, GetBankStripSettingsParameter(bank), true,
                             true);
        RequestParameterLink(switcher, B::BANK_PARAM_LAYER, self, GetBankLayerParameter(bank), true, true);
        RequestParameterLink(switcher, B::BANK_PARAM_LAYER_BUTTON, self, GetBankLayerPressedParameter(bank), false,
                             false);
        RequestParameterLink(switcher, B::BANK_PARAM_GEQ_ACTIVE, self, GetBankLayerDeselectedParameter(bank), true,
                             false);
        RequestParameterLink(switcher, B::BANK_PARAM_SPILT, self, GetBankSpiltParameter(bank), true, false);
        RequestParameterLink(switcher, B::BANK_PARAM_SPILL_STRIP_SETTINGS, self,
                             GetBankStripSpillSettingsParameter(bank), true, false);
    }
    // The linked-layers, no-sends and home switch objects are found by surface prefix plus a fixed
    // name, while each bank switcher's full name comes from the hardware description.
    const std::string manager = surfacePrefix + B::OBJECT_NAME;
    RequestParameterLink(manager, B::PARAM_LAYERS_LINKED, self, PARAM_LAYER_LINKS, true, true);
    RequestParameterLink(manager, B::PARAM_NO_SENDS_ON_FADERS, self, PARAM_NO_SENDS_ON_FADERS, true, false);
    for (eBank bank : mHardware->GetBankList())
        RequestParameterLink(mHardware->GetBankSwitcherName(bank), B::BANK_PARAM_STRIP_SETTINGS_FROZEN, self,
                             GetBankStripSettingsWithFreezeParameter(bank), true, false);
    RequestParameterLink(surfacePrefix + B::HOME_SWITCH_NAME, PARAMETER_BASE, self, PARAM_HOME_SWITCH, false, false);
}

// The index is a position in the table lists, not the bank's own number. A bank this surface lacks
// is traced and gives -1, which callers must test before using it.
int cUIBankSwitcherManager::GetBankIndexForBank(eBank bank) const
{
    const auto found = mBankIndex.constFind(int(bank));
    if (found == mBankIndex.constEnd())
    {
        ERR_TRACE("No Index Bank %d", int(bank));
        return -1;
    }
    return *found;
}

// Takes no lock itself; the message handlers call it with the table lock already held. The result
// is null for a bank without tables.
cChannelStripAssignments *cUIBankSwitcherManager::Table(const tTables &tables, eBank bank) const
{
    const int index = GetBankIndexForBank(bank);
    return index >= 0 && index < tables.size() ? tables.at(index) : nullptr;
}

sChannelStripKey cUIBankSwitcherManager::Key(const tTables &tables, eBank bank, UBYTE layer, UBYTE strip) const
{
    cChannelStripAssignments *table = Table(tables, bank);
    if (table == nullptr)
        return UNUSED_CHANNEL_KEY;
    // Checked here so that a bad index gives the unused key by value and never reaches the table's
    // spare entry.
    if (layer >= cChannelStripAssignments::NUMBER_OF_LAYERS || strip >= table->GetNumberOfStrips())
    {
        ERR_TRACE("Invalid Layer and Strip parameters passed into GetAssignedChannelStripKey");
        return UNUSED_CHANNEL_KEY;
    }
    return table->GetChannelStripKey(layer, strip);
}

// Copies one layer in strip order, so position i in the list is strip i. An unknown bank or layer
// gives an empty list, not a list of unused keys.
QList<sChannelStripKey> cUIBankSwitcherManager::Keys(const tTables &tables, eBank bank, UBYTE layer) const
{
    QList<sChannelStripKey> keys;
    cChannelStripAssignments *table = Table(tables, bank);
    if (table == nullptr || layer >= cChannelStripAssignments::NUMBER_OF_LAYERS)
        return keys;
    for (UBYTE strip = 0; strip < table->GetNumberOfStrips(); ++strip)
        keys.append(table->GetChannelStripKey(layer, strip));
    return keys;
}

sChannelStripKey cUIBankSwitcherManager::GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    return Key(mAssigned, bank, layer, strip);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank, UBYTE layer) const
{
    return Keys(mAssigned, bank, layer);
}

// The outer list has one entry per layer even for an unknown bank, in which case the inner lists
// are empty.
QList<QList<sChannelStripKey>> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank) const
{
    QList<QList<sChannelStripKey>> layers;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::NUMBER_OF_LAYERS; ++layer)
        layers.append(Keys(mAssigned, bank, layer));
    return layers;
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip) const
{
    return Key(mVisible, bank, layer, strip);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer) const
{
    return Keys(mVisible, bank, layer);
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetSpillChannelStripKeys(eBank bank, UBYTE layer) const
{
    // Held while the whole row is copied, so a spill message, which rewrites the table under the
    // same lock, cannot be seen half applied.
    QMutexLocker lock(&mAssignmentsMutex);
    return Keys(mSpill, bank, layer);
}

bool cUIBankSwitcherManager::GetBankLayerDeselected(eBank bank) const
{
    // The range test must come first, as the bank is used directly as an array index. A bank out
    // of range reads as not deselected.
    return bank >= 0 && bank < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS && mLayerDeselected[bank].load();
}

bool cUIBankSwitcherManager::GetBankSpilt(eBank bank) const
{
    QMutexLocker lock(&mAssignmentsMutex);
    return bank >= 0 && bank < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS && mBankSpilt[bank];
}

bool cUIBankSwitcherManager::GetBankLayerLinked(UBYTE bank) const
{
    if (bank >= cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS)
    {
        ERR_TRACE("Invalid bank %d", int(bank));
        return false;
    }
    QMutexLocker lock(&mLayerLinkMutex);
    return mLayerLinked[bank];
}

// The value is stored before the flag is raised, so a tick that sees the flag sends the new value.
// The two locks are taken one after the other: ActionTick takes the link lock inside the network
// lock, and nesting them the other way round here could hang both threads.
void cUIBankSwitcherManager::SetBankLayerLinked(UBYTE bank, bool linked)
{
    if (bank >= cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS)
    {
        ERR_TRACE("Invalid bank %d", int(bank));
        return;
    }
    {
        QMutexLocker lock(&mLayerLinkMutex);
        mLayerLinked[bank] = linked;
    }
    {
        QMutexLocker lock(&mNetworkMutex);
        mLayerLinksChanged = true;
        mPending = true;
    }
    // Emitted after both locks are released, so a connected slot can call GetBankLayerLinked. It
    // is emitted even when the value is the same as before.
    emit LayerLinkChanged(bank, linked);
}

// Applies the events in order and returns the events that reverse them. Invalid events are traced
// and skipped, and those that change nothing are skipped silently; neither kind appears in the
// undo list.
QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTasks(const QList<sUIStripAssignmentEvent> &events,
                                                cBankConfigurationChangeListener *sender)
{
    QList<sUIStripAssignmentEvent> applied;
    QList<sUIStripAssignmentEvent> undo;
    {
        QMutexLocker lock(&mAssignmentsMutex);
        // Collects the changed banks while the events are worked through, so that the network lock
        // is needed only for the short copy at the end.
        QList<bool> touched;
        for (int index = 0; index < mAssigned.size(); ++index)
            touched.append(false);
        for (const sUIStripAssignmentEvent &event : events)
        {
            const int index = mBankIndex.value(int(event.mBank), -1);
            cChannelStripAssignments *table = index >= 0 ? mAssigned.at(index) : nullptr;
            if (table == nullptr || event.mLayer >= cChannelStripAssignments::NUMBER_OF_LAYERS ||
                event.mStrip >= table->GetNumberOfStrips())
            {
                ERR_TRACE("Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
                continue;
            }
            const sChannelStripKey previous = table->GetChannelStripKey(event.mLayer, event.mStrip);
            if (previous == event.mChannelStripKey)
                continue;
            applied.append(event);
            // Prepending puts the undo steps in reverse order, which matters when one strip is set
            // twice. If it holds A and the events set B and then C, the undo list is B, A, and
            // replaying it ends at A.
            undo.prepend(sUIStripAssignmentEvent{event.mBank, event.mLayer, event.mStrip, previous});
            table->SetChannelStripKey(event.mLayer, event.mStrip, event.mChannelStripKey);
            touched[index] = true;
        }
        // Taken while the table lock is still held. The tick needs both locks, so it finds the new
        // keys and their flags together or neither of them.
        QMutexLocker network(&mNetworkMutex);
        for (int index = 0; index < touched.size(); ++index)
        {
            if (touched.at(index))
                mChanged[index] = true;
        }
        mPending = true;
    }
    // Called with the table and network locks released, so a listener can use the getters that
    // lock. The sender is left out because it made the change. The list may be empty if no event
    // was applied.
    NotifyListeners(applied, sender);
    return undo;
}

QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>
cUIBankSwitcherManager::PerformStripAssignTask(const sUIStripAssignmentEvent &event,
                                               cBankConfigurationChangeListener *sender)
{
    return PerformStripAssignTasks(QList<sUIStripAssignmentEvent>{event}, sender);
}

void cUIBankSwitcherManager::NotifyListeners(const QList<sUIStripAssignmentEvent> &events,
                                             cBankConfigurationChangeListener *leaveOut)
{
    // Works on a copy so that the listener lock is free during the callbacks, and a listener may
    // add or remove listeners from inside its own call.
    QList<cBankConfigurationChangeListener *> listeners;
    {
        QMutexLocker lock(&mListenerMutex);
        listeners = mListeners;
    }
    for (cBankConfigurationChangeListener *listener : qAsConst(listeners))
    {
        if (leaveOut != nullptr && listener == leaveOut)
            continue;
        // Records which listener is being called and on which thread.
        // StopListeningToBankConfigurationChanges uses this to tell a call it must wait for from
        // one further up its own stack.
        const QPair<cBankConfigurationChangeListener *, QThread *> call(listener, QThread::currentThread());
        {
            // One that stopped listening since the copy is not called.
            QMutexLocker lock(&mListenerMutex);
            // The test and the entry in mCalls happen under one lock. A listener being removed is
            // thus either skipped here or already entered, and then the remover waits for it.
            if (!mListeners.contains(listener))
                continue;
            mCalls.append(call);
        }
        listener->BankConfigurationChanged(events);
        QMutexLocker lock(&mListenerMutex);
        // Removes a single entry, so if a callback leads to another call of the same listener on
        // this thread, the outer call stays recorded until it ends. All waiters are woken because
        // each waits for a listener of its own.
        mCalls.removeOne(call);
        mCallEnded.wakeAll();
    }
}

// Null and a listener already in the list are ignored, so a listener is called once per change
// however often it registers.
void cUIBankSwitcherManager::ListenToBankConfigurationChanges(cBankConfigurationChangeListener *listener)
{
    QMutexLocker lock(&mListenerMutex);
    if (listener != nullptr && !mListeners.contains(listener))
        mListeners.append(listener);
}

// Once this returns, no other thread is inside the listener's callback and no new call starts, so
// the listener may be destroyed. The caller must not hold a lock that the callback needs, or the
// wait would never end.
void cUIBankSwitcherManager::StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener *listener)
{
    QMutexLocker lock(&mListenerMutex);
    mListeners.removeOne(listener);
    // A call on this thread is the caller's own, further up its stack.
    auto calledElsewhere = [this, listener] {
        for (const auto &call : qAsConst(mCalls))
            if (call.first == listener && call.second != QThread::currentThread())
                return true;
        return false;
    };
    // The wait releases the listener lock so that NotifyListeners can take out its entry, and the
    // condition is tested again after each wake because the call that ended may have been another
    // listener's.
    while (calledElsewhere())
        mCallEnded.wait(&mListenerMutex);
}

void cUIBankSwitcherManager::ActionTick()
{
    // Never waits: if a screen holds the network lock, mPending stays set and the next tick tries
    // again.
    if (!mPending || !mNetworkMutex.tryLock())
        return;
    // The screens take the table lock before the network lock: waiting for
    // it here, holding the network lock, would hang both threads. A busy
    // table leaves everything pending for the next tick.
    if (!mAssignmentsMutex.tryLock())
    {
        mNetworkMutex.unlock();
        return;
    }
    for (int bank = 0; bank < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS; ++bank)
    {
        // Goes over all bank slots, including those this surface does not have; these give -1 and
        // are skipped without the trace that GetBankIndexForBank would make.
        const int index = mBankIndex.value(bank, -1);
        if (index >= 0 && mChanged.at(index))
        {
            SendStripSettingsMessage(eBank(bank));
            // Cleared while both locks are held, so no edit can come between sending the table and
            // clearing its flag and be lost.
            mChanged[index] = false;
        }
    }
    if (mLayerLinksChanged)
    {
        // The links of all slots go out in one message, one byte of 0 or 1 per slot, even if a
        // single one changed. NewLayerLinkMessage reads the same layout.
        cJTNetMessage message(cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS);
        message.SetLength(cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS);
        {
            QMutexLocker lock(&mLayerLinkMutex);
            for (int bank = 0; bank < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS; ++bank)
                message.SetDataBufferUBYTE(mLayerLinked[bank] ? 1 : 0, bank);
        }
        Publish(PARAM_LAYER_LINKS, message);
        mLayerLinksChanged = false;
    }
    mPending = false;
    mAssignmentsMutex.unlock();
    mNetworkMutex.unlock();
}

// Sends the whole assigned table, not just the changed strips. The caller must hold the table
// lock, as ActionTick does, since the entries are read here without taking it.
void cUIBankSwitcherManager::SendStripSettingsMessage(eBank bank)
{
    cChannelStripAssignments *table = Table(mAssigned, bank);
    if (table == nullptr)
        return;
    const UBYTE strips = table->GetNumberOfStrips();
    const UWORD length = UWORD(strips * UIBankSwitcherManagerDetail::BYTES_PER_STRIP);
    cJTNetMessage message(length);
    message.SetLength(length);
    for (UBYTE layer = 0; layer < cChannelStripAssignments::NUMBER_OF_LAYERS; ++layer)
    {
        for (UBYTE strip = 0; strip < strips; ++strip)
        {
            const sChannelStripKey &key = table->GetChannelStripKey(layer, strip);
            const int offset = UIBankSwitcherManagerDetail::EntryOffset(layer, strip, strips);
            message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), offset);
            message.SetDataBufferUBYTE(key.mChannelStripNumber, offset + 1);
        }
    }
    Publish(GetBankStripSettingsParameter(bank), message);
}

// Copies a whole table message into the table and returns whether an entry differed. The caller
// holds the table lock. If changes is not null, it receives one event per differing entry; a
// message that is too short changes nothing.
bool cUIBankSwitcherManager::ReadStripSettings(const cJTNetMessage &message, cChannelStripAssignments *table,
                                               QList<sUIStripAssignmentEvent> *changes)
{
    const UBYTE strips = table->GetNumberOfStrips();
    // The bank switchers always send the whole table; a shorter message
    // would be read past its end.
    if (message.GetLength() < strips * UIBankSwitcherManagerDetail::BYTES_PER_STRIP)
    {
        ERR_TRACE("Strip settings of %d bytes for a bank of %d strips", int(message.GetLength()), int(strips));
        return false;
    }
    bool changed = false;
    for (UBYTE layer = 0; layer < cChannelStripAssignments::NUMBER_OF_LAYERS; ++layer)
    {
        for (UBYTE strip = 0; strip < strips; ++strip)
        {
            const int offset = UIBankSwitcherManagerDetail::EntryOffset(layer, strip, strips);
            const sChannelStripKey key{eChannelStripType(message.GetDataBufferUBYTE(offset)),
                                       message.GetDataBufferUBYTE(offset + 1)};
            // Equal entries are passed over, so a message that repeats what the table holds yields
            // no events and no notification.
            if (table->GetChannelStripKey(layer, strip) == key)
                continue;
            table->SetChannelStripKey(layer, strip, key);
            changed = true;
            if (changes != nullptr)
                changes->append(sUIStripAssignmentEvent{table->GetBank(), layer, strip, key});
        }
    }
    return changed;
}

void cUIBankSwitcherManager::NewBankChannelStripSettings(cJTNetMessage &message, eBank bank)
{
    QList<sUIStripAssignmentEvent> changes;
    {
        QMutexLocker lock(&mAssignmentsMutex);
        if (cChannelStripAssignments *table = Table(mAssigned, bank))
            ReadStripSettings(message, table, &changes);
    }
    // The lock is released by now, so listeners can call back. Nobody is left out, because the
    // change did not come from one of them.
    if (!changes.isEmpty())
        NotifyListeners(changes, nullptr);
    // Reached even when the message changed nothing here, so passing it on does not depend on this
    // object's table.
    InformOtherObjects(message);
}

// Updates the visible table and leaves the assigned one alone. It collects no events: one signal
// without details covers the whole message, and receivers read the keys back through the visible
// getters.
void cUIBankSwitcherManager::NewBankChannelStripSettingsWithFreeze(cJTNetMessage &message, eBank bank)
{
    bool changed = false;
    {
        QMutexLocker lock(&mAssignmentsMutex);
        if (cChannelStripAssignments *table = Table(mVisible, bank))
            changed = ReadStripSettings(message, table, nullptr);
    }
    if (changed)
        emit VisibleChannelStripsAssignmentsChanged();
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewBankChannelStripSpillSettings(cJTNetMessage &message, eBank bank)
{
    bool changed = false;
    {
        QMutexLocker lock(&mAssignmentsMutex);
        cChannelStripAssignments *table = Table(mSpill, bank); // traces a bank it lacks
        const UWORD length = message.GetLength();
        if (table != nullptr && length != 0 &&
            UBYTE(length / UIBankSwitcherManagerDetail::BYTES_PER_STRIP) != table->GetNumberOfStrips())
        {
            ERR_TRACE("Unexpected message length");
        }
        else if (table != nullptr)
        {
            // An empty message clears the spill.
            const UBYTE strips = table->GetNumberOfStrips();
            // Written out here instead of using ReadStripSettings, which would refuse the empty
            // message that clears the table.
            for (UBYTE layer = 0; layer < cChannelStripAssignments::NUMBER_OF_LAYERS; ++layer)
            {
                for (UBYTE strip = 0; strip < strips; ++strip)
                {
                    // For an empty message the key stays unused in each position, so clearing a
                    // table that is already clear changes nothing and emits no signal.
                    sChannelStripKey key = UNUSED_CHANNEL_KEY;
                    if (length != 0)
                    {
                        const int offset = UIBankSwitcherManagerDetail::EntryOffset(layer, strip, strips);
                        key = sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(offset)),
                                               message.GetDataBufferUBYTE(offset + 1)};
                    }
                    if (table->GetChannelStripKey(layer, strip) == key)
                        continue;
                    table->SetChannelStripKey(layer, strip, key);
                    changed = true;
                }
            }
        }
    }
    if (changed)
        emit BankSpillConfigurationChanged(bank);
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewLayerLinkMessage(const cJTNetMessage &message)
{
    // A short message is dropped whole, so the links are never updated for only some of the banks.
    if (message.GetLength() < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS)
    {
        ERR_TRACE("Layer links of %d bytes", int(message.GetLength()));
        return;
    }
    QMutexLocker lock(&mLayerLinkMutex);
    for (int bank = 0; bank < cSurfaceHardwareDiscoveryBase::NUMBER_OF_BANK_SLOTS; ++bank)
    {
        // Signals go out only for the banks whose link differs. mLayerLinksChanged is left alone,
        // as these values came from the network and need no sending.
        const bool linked = UBYTEToBool(message.GetDataBufferUBYTE(bank));
        if (linked == mLayerLinked[bank])
            continue;
        mLayerLinked[bank] = linked;
        emit LayerLinkChanged(UBYTE(bank), linked);
    }
}

// The table messages and the layer links are handled first and return. The order matters: method
// 0x1005 carries a whole table but lies inside the one-byte range tested below.
void cUIBankSwitcherManager::EntrypointMessage(cJTNetMessage &message)
{
    using UIBankSwitcherManagerDetail::IsBank;
    const UWORD method = message.mMethod;
    eBank bank = BANK_LEFT;
    if (IsBank(method, 0x1000, bank))
        return NewBankChannelStripSettings(message, bank);
    if (IsBank(method, 0x1005, bank))
        return NewBankChannelStripSettingsWithFreeze(message, bank);
    if (IsBank(method, 0x1015, bank))
        return NewBankChannelStripSpillSettings(message, bank);
    if (method == PARAM_LAYER_LINKS)
        return NewLayerLinkMessage(message);

    // The rest carry one byte.
    const bool oneByte = (method >= 0x1004 && method <= 0x1014);
    // Methods outside the range go to the base class.
    if (!oneByte)
        return cNetObject::EntrypointMessage(message);
    // One check serves all the branches below, since each of them uses byte 0.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Empty message for 0x%X", unsigned(method));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method == PARAM_NO_SENDS_ON_FADERS)
        emit NewNoSendsOnFaders(UBYTEToBool(value));
    else if (IsBank(method, 0x1008, bank))
        emit BankSwitcherLayerChange(bank, value);
    else if (IsBank(method, 0x100B, bank))
    {
        // mBankSpilt is written under the table lock, so it is read under it as well.
        QMutexLocker lock(&mAssignmentsMutex);
        emit BankSwitcherLayerPressed(bank, value, mBankSpilt[bank]);
    }
    else if (method == PARAM_HOME_SWITCH)
        emit HomePressed(value);
    else if (IsBank(method, 0x100F, bank))
    {
        // One byte serves two states: the bank's own deselected flag and mGEQFlipActive, which the
        // banks share. The exchange returns the old value, so if two banks both send 1, only the
        // first emits the signal.
        const bool active = UBYTEToBool(value);
        mLayerDeselected[bank].store(active);
        if (mGEQFlipActive.exchange(active) != active)
            emit GEQFlipActiveChangedSignal(active);
    }
    else if (IsBank(method, 0x1012, bank))
    {
        const bool spilt = UBYTEToBool(value);
        bool changed = false;
        {
            // Comparing and storing under one lock makes sure that each real change is signalled
            // once. The signal follows after the release, so a slot can call GetBankSpilt.
            QMutexLocker lock(&mAssignmentsMutex);
            changed = spilt != mBankSpilt[bank];
            mBankSpilt[bank] = spilt;
        }
        if (changed)
            emit BankSpiltChanged(bank, spilt);
    }
}

void cUIBankSwitcherManager::NewNoSendsOnFadersSlot(bool NoSendsOnFaders)
{
    // Repeated values stop here, so NoSendsOnFadersChanged is emitted only when the state flips.
    if (NoSendsOnFaders == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = NoSendsOnFaders;
    emit NoSendsOnFadersChanged();
}

// Only publishes the wanted layer and stores nothing here. A layer out of range or a spilt bank
// makes it do nothing, without a trace.
void cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt(eBank Bank, UBYTE Layer)
{
    if (Layer >= cChannelStripAssignments::NUMBER_OF_LAYERS || GetBankSpilt(Bank))
        return;
    // Held around the Publish, which ActionTick makes without taking it. GetBankSpilt has already
    // released the table lock, so the two are not held together here.
    cSyscallPollLocker lock;
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(Layer, 0);
    Publish(GetBankLayerParameter(Bank), message);
}
