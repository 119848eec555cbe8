/*
 * Reads the type from a one-byte message, stores it under the mutex and calls TypeChanged only if
 * it differs from the stored one. A first message that repeats the initial type therefore reports
 * nothing.
 */
#include "QVTQtGUIComponents/DynamicsTypeWatcher.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"

cDynamicsTypeWatcher::cDynamicsTypeWatcher(const char *name, int initialType, QObject *parent)
    : QObject(parent), cNetObject(name, DynamicsFormsProtocol::WATCHER_PARAMETERS, false, false), mType(initialType)
{
}

cDynamicsTypeWatcher::~cDynamicsTypeWatcher() = default;

int cDynamicsTypeWatcher::GetType() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mType;
}

void cDynamicsTypeWatcher::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync)
{
    // The watcher is the destination, found by its own net name; any nonzero flag byte counts as
    // true.
    QueueControlLink(sourceName, sourceParameter, GetName(), DynamicsFormsProtocol::P_WATCHER_TYPE, remove != 0,
                     sync != 0, false);
}

void cDynamicsTypeWatcher::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != DynamicsFormsProtocol::P_WATCHER_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A peer may send an empty message: nothing is read before the check.
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const int type = message.GetDataBufferUBYTE(0);
    {
        // The lock ends with this block, before TypeChanged runs, so an override can call GetType
        // without deadlocking on the non-recursive mutex.
        std::lock_guard<std::mutex> lock(mMutex);
        if (mType == type)
            return;
        mType = type;
    }
    TypeChanged();
}
