// The front panel of its effect; its controls are built on the base's panel.
// Its two listen switches put the PAFL bus on the de-esser's side chains.
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cDeEsserControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    enum eListenSwitch
    {
        LEFT_LISTEN,
        RIGHT_LISTEN,
        NUMBER_OF_LISTEN_SWITCHES
    };

    cDeEsserControlUnit(const char *prefix, cFormBase *parentForm, cFXUnit *unit);

    cSwitchWidget *GetListenSwitch(int which) const { return GetListenSwitches()[size_t(which)]; }
};
