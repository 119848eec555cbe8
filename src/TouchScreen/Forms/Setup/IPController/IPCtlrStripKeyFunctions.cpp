#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripKeyFunctions.h"

#include "Constants/SetupFunctionLists.h"

QList<eSoftFunction> IPCtlrStripKeyFunctions::ForSide(bool vodAzuv)
{
    return vodAzuv ? IP_CTLR_STAGEBOX_STRIP_KEY_FUNCTIONS : IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS;
}
