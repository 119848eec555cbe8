/*
 * Checks that a message holds its whole payload, decodes it and passes it on as a signal of the
 * panel; a short one is traced and dropped, and other methods go to the base class.
 */
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewFormDriver.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"

cDelayOverviewFormDriver::cDelayOverviewFormDriver(const char *name, cDelayOverviewForm *panel)
    : cNetObject(name, ProcessingOverviewProtocol::DELAY_DRIVER_PARAMETERS), mPanel(panel)
{
}

float cDelayOverviewFormDriver::DegreesOf(UWORD word)
{
    // The subtraction is done in int, so words below 0x8000 come out negative: 0x9400 gives 5120 /
    // 256 = 20 degrees, 0x8000 gives 0 and 0x7F00 gives -1.
    return float(int(word) - 0x8000) / 256.0f;
}

void cDelayOverviewFormDriver::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = ProcessingOverviewProtocol;
    if (message.mMethod == P::P_DELAY_TEMPERATURE)
    {
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: a temperature without its word is ignored", GetName());
            return;
        }
        emit mPanel->SignalTemperature(DegreesOf(message.GetDataBufferUWORD(0)));
        return;
    }
    if (message.mMethod == P::P_DELAY_UNITS)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: delay units without their byte are ignored", GetName());
            return;
        }
        emit mPanel->SignalUnits(message.GetDataBufferUBYTE(0));
        return;
    }
    cNetObject::EntrypointMessage(message);
}
