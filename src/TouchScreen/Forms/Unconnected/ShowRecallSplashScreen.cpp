/*
 * Fills the two lines of the shared splash with the fixed show-recall wording.
 */
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget *parent) : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ShowRecallSplashScreen"));
    SetLine1Text(tr("Show Recalling"));
    SetLine2Text(tr("Please wait ..."));
}
