// The stereo de-esser's front panel: a left and a right strip of reduction,
// frequency and response rotaries with frequency read-outs, a link switch,
// a filter type switch, a listen switch per side chain and a stepped output
// meter per side. While linked, three unbound rotaries that stand where the
// left ones stand take the right strip's place; touching one hands the
// surface control to its left twin. The link is shown from the switch's
// first change on. GUI thread.
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

class cMeterWidgetDriverWrapper;
class cRotaryValueWidget;
class cRotaryWidget;
class cTwinTextWidget;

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
    // The three rotaries of a strip.
    enum eStripControl
    {
        REDUCTION,
        FREQUENCY,
        RESPONSE,
        NUMBER_OF_STRIP_CONTROLS
    };

    static constexpr int FX_UNIT_TYPE = 21;
    // The parameters of the de-esser program.
    static constexpr UBYTE LEFT_REDUCTION_PARAM = 0;
    static constexpr UBYTE LEFT_FREQUENCY_PARAM = 1;
    static constexpr UBYTE LEFT_RESPONSE_PARAM = 2;
    static constexpr UBYTE RIGHT_REDUCTION_PARAM = 3;
    static constexpr UBYTE RIGHT_FREQUENCY_PARAM = 4;
    static constexpr UBYTE RIIGHT_RESPONSE_PARAM = 5;
    static constexpr UBYTE LINK_PARAM = 6;
    static constexpr UBYTE FILTER_TYPE_PARAM = 9;
    // The output meters: nine steps (1/256 dB) over the top of the scale.
    static constexpr SLONG LEFT_OUTPUT_METER_TYPE = MeteringProtocol::METER_TYPE_FX_OUTPUT_1;
    static constexpr SLONG RIGHT_OUTPUT_METER_TYPE = MeteringProtocol::METER_TYPE_FX_OUTPUT_3;
    static constexpr UBYTE NUMBER_OF_METER_STEPS = 9;
    static constexpr short METER_STEP[NUMBER_OF_METER_STEPS] = {-9702, -8422, -7142, -6630, -6118,
                                                                -5606, -5094, -4838, -4583};

    cDeEsserControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    // The base drops the listen switch drivers, under the dispatch lock,
    // before the switches they read go.
    ~cDeEsserControlUnit() override;

    // Every library entry of the program has the same definitions.
    void ResetControlUnit() override {}

    // What a test reads.
    cSwitchWidget *GetListenSwitch(int which) const { return GetListenSwitches()[size_t(which)]; }
    cRotaryValueWidget *GetLeftRotary(eStripControl which) const { return mLeft[which]; }
    cRotaryWidget *GetRightRotary(eStripControl which) const { return mRight[which]; }
    cRotaryValueWidget *GetLinkedRotary(eStripControl which) const { return mLinked[which]; }
    cTwinTextWidget *GetLeftFrequencyDisplay() const { return mLeftFrequencyDisplay; }
    cTwinTextWidget *GetRightFrequencyDisplay() const { return mRightFrequencyDisplay; }
    cTwinTextWidget *GetLinkedFrequencyDisplay() const { return mLinkedFrequencyDisplay; }
    cUserControlSwitch *GetLinkSwitch() const { return mLink; }
    cUserControlSwitch *GetFilterTypeSwitch() const { return mFilterType; }
    cMeterWidget *GetOutputMeter(int which) const { return mMeters[which]; }
    cMeterWidgetDriverWrapper *GetOutputMeterDriver(int which) const { return mMeterDrivers[which]; }
    // By parameter; null for one without a control.
    cUserControlDriverWrapper *GetWrapper(UBYTE parameter) const;
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }

public slots:
    // Shows the linked rotaries in the right strip's place, or the right
    // strip again, by the link switch's state.
    void LinkPressed();

private:
    static constexpr int NUMBER_OF_PARAMS = FILTER_TYPE_PARAM + 1;
    static constexpr int NUMBER_OF_METERS = 2;

    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    cRotaryWidget *Pot(cRotaryWidget *rotary, eStripControl which);
    cTwinTextWidget *MakeFrequencyDisplay();
    cMeterWidget *MakeOutputMeter(int number, SLONG meterType);

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cRotaryValueWidget *mLeft[NUMBER_OF_STRIP_CONTROLS] = {};
    cRotaryWidget *mRight[NUMBER_OF_STRIP_CONTROLS] = {};
    cRotaryValueWidget *mLinked[NUMBER_OF_STRIP_CONTROLS] = {};
    cTwinTextWidget *mLeftFrequencyDisplay = nullptr;
    cTwinTextWidget *mRightFrequencyDisplay = nullptr;
    cTwinTextWidget *mLinkedFrequencyDisplay = nullptr;
    cUserControlSwitch *mLink = nullptr;
    cUserControlSwitch *mFilterType = nullptr;
    cMeterWidget *mMeters[NUMBER_OF_METERS] = {};
    cMeterWidgetDriverWrapper *mMeterDrivers[NUMBER_OF_METERS] = {};
    cUserControlDriverWrapper *mWrappers[NUMBER_OF_PARAMS] = {};
};
