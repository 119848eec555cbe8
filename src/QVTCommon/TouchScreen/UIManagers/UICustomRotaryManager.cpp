/*
 * Keeps a local copy of the rotary definitions in step with the bank switcher's over one parameter
 * link per rotary. A change made here is stored, marked pending and sent by the next ActionTick;
 * one from the network enters through EntrypointMessage, is stored, signalled if it matters and
 * passed on. Settings and pending marks have separate mutexes. The tick holds the pending lock
 * while it takes the settings lock, so no code may take them in the opposite order.
 */
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QMutexLocker>

namespace UICustomRotaryManagerDetail
{
namespace P = CustomRotaryProtocol;
} // namespace UICustomRotaryManagerDetail

bool sCustomRotaryDefinition::DiffersForModeOf(const sCustomRotaryDefinition &other) const
{
    // Past this test both sides have the same mode, so the switch decides for the pair.
    if (other.mMode != mMode)
        return true;
    switch (other.mMode)
    {
    case CUSTOM_ROTARY_UNUSED:
    case CUSTOM_ROTARY_CHANNEL_LEVEL:
        return false;
    case CUSTOM_ROTARY_SEND_LEVEL:
        // The colour is not looked at here: the same channel with colour 1 changed to 4 counts as
        // no difference.
        return other.mChannel != mChannel;
    default:
        // Modes can come straight from a message byte, so a value such as 200 reaches this branch;
        // two equal unknown modes count as no difference.
        if (other.mMode > CUSTOM_ROTARY_STEREO_WIDTH || other.mMode < CUSTOM_ROTARY_UNUSED)
            return false;
        return other.mLEDColour != mLEDColour;
    }
}

cUICustomRotaryManager::cUICustomRotaryManager(const char *name, const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(name, UICustomRotaryManagerDetail::P::UI_CUSTOM_ROTARY_PARAMETERS, true, false)
{
    using namespace UICustomRotaryManagerDetail;
    // The change signal is emitted from both the GUI and the dispatch thread, and Qt can queue its
    // arguments across threads only when their types are registered.
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    const std::string switcher = surfacePrefix + P::BANK_SWITCHER_MANAGER_NAME;
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
        RequestParameterLinkWithSyncByte(switcher, UWORD(P::BANK_SWITCHER_P_CUSTOM_ROTARY + id), GetName(),
                                         UWORD(P::P_CUSTOM_ROTARY + id), 1, true);
}

cUICustomRotaryManager::~cUICustomRotaryManager() = default;

bool cUICustomRotaryManager::CheckId(eCustomRotaryId id)
{
    if (id >= CUSTOM_ROTARY_1 && id < NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
    return false;
}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId id) const
{
    if (!CheckId(id))
        return sCustomRotaryDefinition();
    // The copy is made under the lock, so the caller never gets a half-written definition.
    QMutexLocker lock(&mSettingsMutex);
    return mSettings[size_t(id)];
}

void cUICustomRotaryManager::MarkPending(eCustomRotaryId id)
{
    QMutexLocker lock(&mPendingMutex);
    mPending[size_t(id)] = true;
    // Set under the same lock under which the tick clears it, so a mark made during a tick is not
    // wiped out.
    mAnyPending.store(true);
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition &definition)
{
    if (!CheckId(id))
        return;
    {
        QMutexLocker lock(&mSettingsMutex);
        // Nothing is stored either when the difference does not matter for the mode: a new colour
        // for a channel-level rotary is discarded here.
        if (!mSettings[size_t(id)].DiffersForModeOf(definition))
            return;
        mSettings[size_t(id)] = definition;
    }
    // Marked once the settings are released: the tick holds the pending
    // lock while it reads the settings.
    MarkPending(id);
    // Emitted with both locks released, so a directly connected slot can call
    // GetCustomRotarySetting without deadlock.
    emit CustomRotarySettingChanged(id, definition);
}

void cUICustomRotaryManager::SignalChangesToNetwork(eCustomRotaryId id)
{
    if (CheckId(id))
        MarkPending(id);
}

void cUICustomRotaryManager::SendCustomRotarySettingMessage(eCustomRotaryId id)
{
    using namespace UICustomRotaryManagerDetail;
    if (!CheckId(id))
        return;
    const sCustomRotaryDefinition definition = GetCustomRotarySetting(id);
    cJTNetMessage message(P::DEFINITION_LENGTH);
    message.SetLength(P::DEFINITION_LENGTH);
    // The byte order, mode, strip type, strip number, colour, must match what
    // NewCustomRotarySettingMessage reads.
    message.SetDataBufferUBYTE(UBYTE(definition.mMode), 0);
    message.SetDataBufferUBYTE(UBYTE(definition.mChannel.mChannelStripType), 1);
    message.SetDataBufferUBYTE(definition.mChannel.mChannelStripNumber, 2);
    message.SetDataBufferUBYTE(UBYTE(definition.mLEDColour), 3);
    Publish(UWORD(P::P_CUSTOM_ROTARY + id), message);
}

void cUICustomRotaryManager::NewCustomRotarySettingMessage(cJTNetMessage &message, eCustomRotaryId id)
{
    using namespace UICustomRotaryManagerDetail;
    if (!CheckId(id))
        return;
    if (message.GetLength() < P::DEFINITION_LENGTH)
    {
        ERR_TRACE("Custom rotary %d definition of %d bytes dropped", int(id), int(message.GetLength()));
        return;
    }
    sCustomRotaryDefinition received;
    received.mMode = eCustomRotaryMode(message.GetDataBufferUBYTE(0));
    received.mChannel = sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2)};
    received.mLEDColour = message.GetDataBufferUBYTE(3);
    bool changed = false;
    {
        QMutexLocker lock(&mSettingsMutex);
        changed = mSettings[size_t(id)].DiffersForModeOf(received);
        // Stored even when nothing relevant changed, unlike in SetCustomRotarySetting, so all
        // fields follow the sender; only the signal depends on the comparison.
        mSettings[size_t(id)] = received;
    }
    if (changed)
        emit CustomRotarySettingChanged(id, received);
    InformOtherObjects(message);
}

void cUICustomRotaryManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace UICustomRotaryManagerDetail;
    if (message.mMethod >= P::P_CUSTOM_ROTARY && message.mMethod < P::P_CUSTOM_ROTARY + NUMBER_OF_CUSTOM_ROTARIES)
    {
        NewCustomRotarySettingMessage(message, eCustomRotaryId(message.mMethod - P::P_CUSTOM_ROTARY));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUICustomRotaryManager::ActionTick()
{
    // The flag is tested first, so an idle tick takes no lock. If the lock is busy the flag stays
    // set and the next tick tries again, without the dispatch thread waiting.
    if (!mAnyPending.load() || !mPendingMutex.tryLock())
        return;
    for (int id = 0; id < NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (!mPending[size_t(id)])
            continue;
        mPending[size_t(id)] = false;
        // The definition is read now, not when it was marked, so several changes between two ticks
        // go out as one message with the latest values.
        SendCustomRotarySettingMessage(eCustomRotaryId(id));
    }
    mAnyPending.store(false);
    mPendingMutex.unlock();
}
