// The delay screens' choice of display units (time, metres, feet or
// samples) and, for distances, of the air temperature. Both belong to the
// rack's "Delay Settings", to which the form's controls are linked; the
// form reports each change to the screen that owns it. The input form sets
// the input units and shows the mix units; the mix form the reverse; the
// PAFL form has one list, which sets the mix units.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <optional>
#include <string>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cUserControlDriverWrapper;
class cValueWidget;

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
    static constexpr UWORD TEMPERATURE_MIN = 0x6C00; // -20 degrees Celsius
    static constexpr UWORD TEMPERATURE_MAX = 0xA800; // +40 degrees Celsius
    static constexpr int WIDTH = 300;
    static constexpr int HEIGHT = 300;

    // GUI thread, all of it.
    cDelayUnitsForm(eDelayUnitsChannelType type, const cControlData &controlData, QWidget *parent);
    ~cDelayUnitsForm() override;

    eDelayUnitsChannelType GetChannelType() const { return mType; }
    int GetDelayUnits() const { return mUnits; }
    // Takes a temperature word as the temperature control reports it.
    void SetTemperatureWord(UWORD word);

    cListSelectionWidget *GetInputUnitsList() const { return mInputUnits; }
    cListSelectionWidget *GetMixUnitsList() const { return mMixUnits; }
    cLabeledComponent *GetInputUnitsComponent() const { return mInputUnitsCombo; }
    cLabeledComponent *GetMixUnitsComponent() const { return mMixUnitsCombo; }
    cValueWidget *GetTemperatureField() const { return mTemperature; }
    cUserControlDriverWrapper *GetTemperatureDriver() const { return mTemperatureDriver; }
    cListboxControlDriverWrapper *GetInputUnitsDriver() const { return mInputUnitsDriver; }
    cListboxControlDriverWrapper *GetMixUnitsDriver() const { return mMixUnitsDriver; }

signals:
    void DelayUnitsChanged(UBYTE Units);
    void TemperatureChanged(float DegreesCelsius);

public slots:
    void DelayUnitsComboChanged(int Index);
    void TemperatureFieldChanged();

private:
    void SetupUi();
    void CreateUI(eDelayUnitsChannelType type);
    void CreateAssignments(eDelayUnitsChannelType type);
    cListSelectionWidget *MakeUnitsList(cLabeledComponent *component, const char *nameFormat, bool prefixed,
                                        cListboxControlDriverWrapper **driver);
    std::string Name(const char *format, bool prefixed) const;
    void EmitTemperature(UWORD word);

    eDelayUnitsChannelType mType;
    int mUnits = 0;
    // The word last passed on; none until the link brings the first.
    std::optional<UWORD> mTemperatureWord;
    cLabeledComponent *mInputUnitsCombo = nullptr;
    cLabeledComponent *mMixUnitsCombo = nullptr;
    cLabeledComponent *mTemperatureComponent = nullptr;
    cListSelectionWidget *mInputUnits = nullptr;
    cListSelectionWidget *mMixUnits = nullptr;
    cValueWidget *mTemperature = nullptr;
    cUserControlDriverWrapper *mTemperatureDriver = nullptr;
    cListboxControlDriverWrapper *mInputUnitsDriver = nullptr;
    cListboxControlDriverWrapper *mMixUnitsDriver = nullptr;
};
