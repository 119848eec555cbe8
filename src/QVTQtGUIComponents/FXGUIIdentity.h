// The size of the FX rack's form, which its menu handler and the FX unit
// screens lay out around.
#pragma once

#include <QSize>

class cFXGUIIdentity
{
public:
    // 790 by 272 times the screen scaling factor, halves away from zero.
    static QSize GetFXSize();
};
