/*
 * Picks between the stage box and the surface constant list for each kind of function, with true
 * meaning the stage box.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripKeyFunctions.h"

#include "Constants/SetupFunctionLists.h"

// Returns a copy, unlike the three functions after it, which return references to the lists.
QList<eSoftFunction> IPCtlrStripKeyFunctions::ForSide(bool vodAzuv)
{
    return vodAzuv ? IP_CTLR_STAGEBOX_STRIP_KEY_FUNCTIONS : IP_CTLR_SURFACE_STRIP_KEY_FUNCTIONS;
}

const QList<eSoftFunction> &IPCtlrStripKeyFunctions::KeysForSide(bool vodAzuv)
{
    return vodAzuv ? IP_CTLR_STAGEBOX_SOFTKEY_FUNCTIONS : IP_CTLR_SURFACE_SOFTKEY_FUNCTIONS;
}

const QList<eSoftFunction> &IPCtlrStripKeyFunctions::GPIsForSide(bool vodAzuv)
{
    return vodAzuv ? IP_CTLR_STAGEBOX_GPI_FUNCTIONS : IP_CTLR_SURFACE_GPI_FUNCTIONS;
}

const QList<eSoftFunction> &IPCtlrStripKeyFunctions::GPOsForSide(bool vodAzuv)
{
    return vodAzuv ? IP_CTLR_STAGEBOX_GPO_FUNCTIONS : IP_CTLR_SURFACE_GPO_FUNCTIONS;
}

QList<int> IPCtlrStripKeyFunctions::SceneControlModesForSide(bool vodAzuv)
{
    // Converted one by one to int, so callers need not know the mode enum.
    QList<int> modes;
    for (eSceneControlFormControlMode mode :
         vodAzuv ? IP_CTLR_STAGEBOX_SCENE_CONTROL_MODES : IP_CTLR_SURFACE_SCENE_CONTROL_MODES)
        modes.append(int(mode));
    return modes;
}
