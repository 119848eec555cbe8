/*
 * Turns the two insert state messages into signals of the panel, and passes other methods on to
 * the base class.
 */
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewFormDriver.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"

cInsertOverviewFormDriver::cInsertOverviewFormDriver(const char *name, cInsertOverviewForm *panel)
    : cNetObject(name, 0), mPanel(panel)
{
}

void cInsertOverviewFormDriver::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = ProcessingOverviewProtocol;
    if (message.mMethod != P::P_INSERT_ASSIGNED && message.mMethod != P::P_INSERT_BYPASSED)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the read below, as a message may come without data.
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: an insert state without its byte is ignored", GetName());
        return;
    }
    // Any nonzero byte means on: 0 gives false, 1 and 255 both give true.
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (message.mMethod == P::P_INSERT_ASSIGNED)
        emit mPanel->SignalInsertAssigned(on);
    else
        emit mPanel->SignalInsertBypassed(on);
}
