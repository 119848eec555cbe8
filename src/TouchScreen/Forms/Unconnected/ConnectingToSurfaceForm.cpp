/*
 * Gives the shared splash base its object name and two fixed, translatable lines.
 */
#include "TouchScreen/Forms/Unconnected/ConnectingToSurfaceForm.h"

cConnectingToSurfaceForm::cConnectingToSurfaceForm(QWidget *parent) : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToSurfaceForm"));
    SetLine1Text(tr("Connected to Surface"));
    SetLine2Text(tr("Please wait ..."));
}
