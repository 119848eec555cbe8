/*
 * Fills in the shared splash base with an object name and two fixed, translatable lines.
 */
#include "TouchScreen/Forms/Unconnected/ConnectingToVodAzuvForm.h"

cConnectingToVodAzuvForm::cConnectingToVodAzuvForm(QWidget *parent) : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToVodAzuvForm"));
    SetLine1Text(tr("Connected to VodAzuv"));
    SetLine2Text(tr("Please wait ..."));
}
