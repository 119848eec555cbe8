// The delay screens' choice of display units (time, metres, feet or
// samples) and, for distances, of the air temperature. It reports each
// choice to the screen that owns it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cDelayUnitsForm : public cFormBase
{
    Q_OBJECT
public:
    enum eDelayUnitsChannelType : int
    {
        DELAY_UNITS_INPUT = 0,
        DELAY_UNITS_MIX = 1,
        DELAY_UNITS_PAFL = 2
    };
    // The temperature's word: degrees Celsius times 256 plus 0x8000.
    static constexpr UWORD TEMPERATURE_ZERO = 0x8000;

    // GUI thread, all of it.
    cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData &controlData, QWidget *parent);

    eDelayUnitsChannelType GetChannelType() const { return mType; }
    int GetDelayUnits() const { return mUnits; }
    // Takes a temperature word as the temperature control reports it.
    void SetTemperatureWord(UWORD word);

signals:
    void DelayUnitsChanged(UBYTE Units);
    void TemperatureChanged(float DegreesCelsius);

public slots:
    void DelayUnitsComboChanged(int Index);
    void TemperatureFieldChanged();

private:
    eDelayUnitsChannelType mType;
    int mUnits = 0;
    UWORD mTemperatureWord = TEMPERATURE_ZERO + 20 * 256;
};
