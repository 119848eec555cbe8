/*
 * Turns a backlight code into a display colour and a text colour to set on it, each worked out
 * from the argument alone.
 */
#include "QVTEditor/SurfaceView/QmlGeneralUtility.h"

#include "QVTQtGUIComponents/ProjectUIUtility.h"

QColor cQmlGeneralUtility::getLCDColor(int BacklightColor) const
{
    // Checked before the enum cast, so -1 or 9 looks up code 0.
    const bool known = BacklightColor >= 0 && BacklightColor <= 7;
    return cProjectUIUtility::GetQColour(eLCDBacklightColours(known ? BacklightColor : 0));
}

QColor cQmlGeneralUtility::getTextColorForLCDColor(int BacklightColor) const
{
    switch (BacklightColor)
    {
    case 0:
    case 1:
    case 4:
    case 5:
        return QColor(255, 255, 255, 255);
    default:
        return QColor(0, 0, 0, 255);
    }
}
