#include "IPController/Common/QtSignalSlotIPCtlrBrightnessDriver.h"

cQtSignalSlotIPCtlrBrightnessDriver::cQtSignalSlotIPCtlrBrightnessDriver(const char *name)
    : QObject(nullptr), cIPCtlrBrightnessDriverBase(name)
{
}

cQtSignalSlotIPCtlrBrightnessDriver::~cQtSignalSlotIPCtlrBrightnessDriver()
{
    // Before this part goes, so that no message reaches it half destroyed.
    DestroyDriver();
}

void cQtSignalSlotIPCtlrBrightnessDriver::SetBrightnessValue(UWORD, UWORD, UWORD) {}
