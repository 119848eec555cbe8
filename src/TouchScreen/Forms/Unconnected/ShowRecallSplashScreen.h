// The splash a touch screen shows over everything while a show is
// recalled and its screens are rebuilt.
#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cShowRecallSplashScreen : public cSplashScreenBase
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cShowRecallSplashScreen(QWidget *parent);
};
