/*
 * Receives the model mode as a message from a linked source and tells Qt listeners when it has
 * changed. Link queues the connection, and EntrypointMessage then stores the byte that arrives and
 * emits the signal.
 */
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"

cPreampModelTypeWatcher::cPreampModelTypeWatcher(const char *name, QObject *parent)
    : QObject(parent), cNetObject(name, PreampOptionsFormProtocol::MODEL_WATCHER_PARAMETERS, false, false)
{
}

cPreampModelTypeWatcher::~cPreampModelTypeWatcher() = default;

void cPreampModelTypeWatcher::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync)
{
    QueueControlLink(sourceName, sourceParameter, GetName(), PreampOptionsFormProtocol::M_MODEL_MODE, remove != 0,
                     sync != 0, false);
}

void cPreampModelTypeWatcher::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PreampOptionsFormProtocol::M_MODEL_MODE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A peer may send an empty message: nothing is read before the check.
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const int mode = message.GetDataBufferUBYTE(0);
    // exchange stores the new mode and returns the old one in a single step, so a repeated mode,
    // say 1 after 1, ends here without a signal.
    if (mMode.exchange(mode) == mode)
        return;
    emit preampModelTypeChanged();
}
