// The splash the touch screen shows from start-up until the surface answers.
#pragma once

#include "TouchScreen/Forms/Unconnected/SplashScreenBase.h"

class cConnectingToSurfaceForm : public cSplashScreenBase
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cConnectingToSurfaceForm(QWidget *parent);
};
