/*
 * Handles the control messages of a PEQ graph with selectable pass-filter slopes. The two slope
 * messages go straight to the widget, and the others go on to the base driver, which works through
 * the widget's band interface.
 */
#include "QVTQtGUIComponents/ParametricWithFiltSlopeSelectWidgetDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/ParametricWithFiltSlopeSelectWidgetDriverInterface.h"

// The widget is dereferenced while the base is being built, so it must not be null. With 7 n + 5
// parameters, 12 bands make 89.
cParametricWithFiltSlopeSelectWidgetDriver::cParametricWithFiltSlopeSelectWidgetDriver(
    const char *name, UBYTE bands, cParametricWithFiltSlopeSelectWidgetDriverInterface *widget)
    : cParametricWidgetDriver(name, bands, widget->GetBandInterface(), PEQGraphWidgetProtocol::SLOPE_FIRST_BAND,
                              PEQGraphWidgetProtocol::SlopeNumberOfParameters(bands)),
      mSlopes(widget)
{
}

void cParametricWithFiltSlopeSelectWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PEQGraphWidgetProtocol::P_LOW_PASS_SLOPE:
        // A slope message that fails the length check ends here and is not passed to the base
        // driver.
        if (ControlMessageHasLength(*this, message, 1))
            mSlopes->SetPEQLowPassFilterSlope(message.GetDataBufferUBYTE(0));
        return;
    case PEQGraphWidgetProtocol::P_HIGH_PASS_SLOPE:
        if (ControlMessageHasLength(*this, message, 1))
            mSlopes->SetPEQHighPassFilterSlope(message.GetDataBufferUBYTE(0));
        return;
    default:
        cParametricWidgetDriver::EntrypointMessage(message);
    }
}
