// The popup panel that edits the four-band PEQ on the return of one FX unit:
// the EQ as a graph or as four columns of frequency, width and gain boxes,
// the low and high bands' type buttons, the PEQ in/out switch and the EQ's
// input and output meters. Every control is linked by parameter to the FX
// return's PEQ relay on the rack ("<rack>Parametric EQ, FX Return 01 -
// Intermediate" for unit 0), and its meters to the return's pre-EQ and
// post-EQ meter points. The host places the panel on its local layer and
// shows and hides it; the panel starts hidden.
//
// GUI thread. Drivers are named "<screen prefix> <panel> PEQ ..." with the
// panel "FX <unit + 1>" or "<host name> FX".
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TouchScreen/Forms/Processing/PEQBandControls.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <string>

class cChannel;
class cCPRHighlightWidget;
class cFormBase;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;

class cFXPEQObject : public cColouredWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 700;
    static constexpr int HEIGHT = 256;
    static constexpr int NUMBER_OF_BANDS = PEQBandControls::NUMBER_OF_BANDS;
    static constexpr UBYTE NO_UNIT = 255;

    // The FX rack screen's panel of `unit`, named "FX <unit + 1>", linked.
    cFXPEQObject(cFormBase *form, UBYTE unit);
    // A host's panel named "<name> FX", without a unit until SetFXUnit.
    cFXPEQObject(cFormBase *form, const char *name);
    ~cFXPEQObject() override;
    cFXPEQObject(const cFXPEQObject &) = delete;
    cFXPEQObject &operator=(const cFXPEQObject &) = delete;

    // Unlinks the current unit (even when it is `unit` again), then follows
    // `unit`'s FX return. A unit above 15 is refused with a trace.
    void SetFXUnit(UBYTE unit);
    // Makes (0) or removes (0xFF) every link of the current unit.
    void CreateAssignments(UBYTE remove);
    // Releases the external controller, shows the panel, its switch and
    // meters and the view the Graph/Param switch chooses.
    void Show();
    // Releases the value boxes and hides the panel and everything on it but
    // the Graph/Param switch, which keeps its state for the next Show.
    void Hide();
    // Lets every value box go from the external controller.
    void DisconnectWidgets();

    UBYTE GetFXUnit() const { return mUnit; }
    const QByteArray &GetPanelName() const { return mPanelName; }
    cChannel *GetChannel() const { return mChannel; }
    // The FX return's PEQ relay, empty while there is no unit.
    std::string GetIntermediateName() const;

    cStyledPanel *GetMainPanel() const { return mMainPanel; }
    cParametricWidget *GetGraph() const { return mGraph; }
    cStyledPanel *GetBandColumn(int band) const { return mBandColumns[size_t(band)]; }
    const PEQBandControls::sBandFields &GetBand(int band) const { return mBands[size_t(band)]; }
    cCPRHighlightWidget *GetGainHighlight(int band) const { return mGainHighlights[size_t(band)]; }
    cStyledPanel *GetTypeColumn(int side) const { return mTypeColumns[size_t(side)]; }
    const PEQBandControls::sTypeControls &GetTypeControls(int side) const { return mTypes[size_t(side)]; }
    PEQBandControls::cBandVisibility *GetVisibility(int side) const { return mVisibility[size_t(side)].get(); }
    cSwitchWidget *GetGraphModeSwitch() const { return mGraphModeSwitch; }
    cSwitchWidget *GetInOutSwitch() const { return mInOutSwitch; }
    cSwitchControlDriverWrapper *GetInOutDriver() const { return mInOutDriver; }
    cStereoReadyMeterContainer *GetInMeter() const { return mInMeter; }
    cStereoReadyMeterContainer *GetOutMeter() const { return mOutMeter; }
    cStereoReadyMeterDriverWrapper *GetInMeterDriver() const { return mInMeterDriver; }
    cStereoReadyMeterDriverWrapper *GetOutMeterDriver() const { return mOutMeterDriver; }
    cCPRHighlightWidget *GetGraphHighlight() const { return mGraphHighlight; }
    cCPRHighlightWidget *GetSwitchHighlight() const { return mSwitchHighlight; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermissionBlock; }

private slots:
    void GraphModeSwitchChanged();
    // A type switch's new state, from a button or from the relay.
    void LFTypeChangedPressed(UBYTE State);
    void HFTypeChangedPressed(UBYTE State);
    void LFShelfButtonPressed();
    void LFBellButtonPressed();
    void LFHPassButtonPressed();
    void HFShelfButtonPressed();
    void HFBellButtonPressed();
    void HFLPassButtonPressed();

private:
    cFXPEQObject(cFormBase *form, const QByteArray &panelName, UBYTE unit);
    void CreateUI();
    void CreateBandColumns();
    void CreateTypeColumns();
    void CreateOtherControls();
    void CreateHighlights();
    PEQBandControls::sNaming Naming() const;
    // Sets a band's hidden type switch, which reports the change itself.
    void PressType(PEQBandControls::eSide side, UBYTE type);
    void LightType(PEQBandControls::eSide side, UBYTE type);
    void SetViewVisible(bool graph, bool columns);

    cFormBase *mForm;
    QByteArray mPanelName;
    UBYTE mUnit = NO_UNIT;
    cChannel *mChannel = nullptr;

    cStyledPanel *mMainPanel = nullptr;
    cParametricWidget *mGraph = nullptr;
    std::array<cStyledPanel *, NUMBER_OF_BANDS> mBandColumns{};
    std::array<PEQBandControls::sBandFields, NUMBER_OF_BANDS> mBands;
    // The low and high bands' type controls, and what shows their boxes.
    std::array<PEQBandControls::sTypeControls, 2> mTypes;
    std::array<std::unique_ptr<PEQBandControls::cBandVisibility>, 2> mVisibility;
    std::array<cCPRHighlightWidget *, NUMBER_OF_BANDS> mGainHighlights{};
    std::array<cStyledPanel *, 2> mTypeColumns{};
    cSwitchWidget *mGraphModeSwitch = nullptr;
    cStereoReadyMeterContainer *mInMeter = nullptr;
    cStereoReadyMeterContainer *mOutMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mInMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper *mOutMeterDriver = nullptr;
    cSwitchWidget *mInOutSwitch = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cCPRHighlightWidget *mGraphHighlight = nullptr;
    cCPRHighlightWidget *mSwitchHighlight = nullptr;
    cPermissionBlockingWidget *mPermissionBlock = nullptr;
};
