// The front panel of its effect; its controls are built on the base's panel.
// Its two listen switches put the PAFL bus on the de-esser's side chains.
// GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <array>

class cFXListenSwitchWidgetDriver;
class cSwitchWidget;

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
    ~cDeEsserControlUnit() override;

    cSwitchWidget *GetListenSwitch(int which) const { return mListenSwitches[size_t(which)]; }
    cFXListenSwitchWidgetDriver *GetListenDriver(int which) const { return mListenDrivers[size_t(which)].get(); }

private:
    std::array<cSwitchWidget *, NUMBER_OF_LISTEN_SWITCHES> mListenSwitches{};
    std::array<tNetObjectPtr<cFXListenSwitchWidgetDriver>, NUMBER_OF_LISTEN_SWITCHES> mListenDrivers;
};
