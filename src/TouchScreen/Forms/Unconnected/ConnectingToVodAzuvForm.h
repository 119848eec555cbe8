// The splash the touch screen shows while it connects to the mix rack the
// surface targets.
#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cConnectingToVodAzuvForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cConnectingToVodAzuvForm(QWidget *parent);
};
