// The insert panel of an FX unit used in a channel's insert: the insert's
// In switches and their sources, the unit's send and return meters, its
// wet and dry controls and the FX return PEQ switch, bound to the unit's
// FX manager and PEQ on the rack. On the FX rack screen it shows the
// insert sub-panel; in a channel's insert page (channel mode) the unit
// sub-panel. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QList>

#include <array>
#include <string>

class cCPRHighlightWidget;
class cChannel;
class cPermissionBlockingWidget;
class cFXUnit;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT
public:
    enum eSubPanel
    {
        INSERT_PANEL,
        UNIT_PANEL,
        SEND_METER_PANEL,
        OUTPUT_PANEL,
        MIX_PANEL,
        RETURN_METER_PANEL,
        NUMBER_OF_SUB_PANELS
    };

    // 634 x 162 design pixels; `channelMode` when a channel's insert page
    // hosts it.
    cFXInsertControlForm(cFormBase *parentForm, bool channelMode);
    ~cFXInsertControlForm() override;

    // Builds the controls and their drivers, named after `name`; once.
    void CreateComponents(const char *name);
    // Shows `unit` for `channel` (null on the FX rack screen).
    void SetFXUnit(cFXUnit *unit, cChannel *channel);
    // Lays the panel out for the unit's dual-mono state.
    void Reset(cFXUnit *unit, cChannel *channel);
    cFXUnit *GetFXUnit() const { return mUnit; }
    cChannel *GetChannel() const { return mChannel; }
    bool IsChannelMode() const { return mChannelMode; }
    UBYTE GetPEQSwitchState() const;
    void SetPEQSwitchState(UBYTE state);
    cSwitchWidget *GetPEQSwitch() const { return mPEQButton; }
    cCPRHighlightWidget *GetPEQHighlight() const { return mPEQHighlight; }
    cPermissionBlockingWidget *GetInsertBlock() const { return mInsertBlock; }
    cStyledPanel *GetSubPanel(eSubPanel panel) const { return mPanels[size_t(panel)]; }

    void ResetSendPointMeters(bool stereo);
    void ResetReceivePointMeters(bool stereo);
    void LinkSendPointMeters(cFXUnit *unit, bool stereo);
    void LinkReceivePointMeters(cFXUnit *unit, bool stereo);
    // Makes (remove 0) or removes (0xFF) the links to the unit's FX manager
    // and FX return PEQ.
    void CreateStaticAssignments(const char *fxManagerName, const char *peqIntermediateName, UBYTE remove);
    // The links from an insert's bypass to the first or second In switch.
    sParameterLinkingCommand CreateInsertLinkingCommand(const char *insertIntermediateName) const;
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char *insertIntermediateName) const;

    // For the tests and the host: the controls by role.
    cSwitchWidget *GetInSwitch() const { return mInSwitch; }
    cSwitchWidget *GetSecondInSwitch() const { return mSecondInSwitch; }
    cTextDisplay *GetStatusLabel() const { return mStatusLabel; }
    cTextDisplay *GetDualMonoLabel() const { return mDualMonoLabel; }
    cTextDisplay *GetUnitLabel() const { return mUnitLabel; }
    cSwitchableColouredPanel *GetPEQIndicator() const { return mPEQIndicator; }
    cStereoReadyMeterDriverWrapper *GetMeterDriver(int index) const { return mMeterDrivers[size_t(index)]; }
    cSwitchControlDriverWrapper *GetInDriver() const { return mInDriver; }
    cSwitchControlDriverWrapper *GetSecondInDriver() const { return mSecondInDriver; }

signals:
    void FXUnitPEQPressed();

private slots:
    void InsertStateChanged(UBYTE State);
    void InputConfigurationChanged();
    void DualMonoInsertChanged();

private:
    enum eMeter
    {
        SEND_METER,
        SECOND_SEND_METER,
        RETURN_METER,
        SECOND_RETURN_METER,
        NUMBER_OF_METERS
    };

    void Init();
    void InitSizes();
    void RefreshMeters();
    std::string DriverName(const char *pattern) const;
    void ConnectUnit(bool connect);

    bool mChannelMode;
    cFXUnit *mUnit = nullptr;
    cChannel *mChannel = nullptr;
    std::string mName;
    std::array<cStyledPanel *, NUMBER_OF_SUB_PANELS> mPanels{};
    cTextDisplay *mFirstSourceName = nullptr;
    cTextDisplay *mSecondSourceName = nullptr;
    cSwitchWidget *mInSwitch = nullptr;
    cSwitchWidget *mSecondInSwitch = nullptr;
    cTextDisplay *mStatusLabel = nullptr;
    cTextDisplay *mUnitLabel = nullptr;
    cTextDisplay *mDualMonoLabel = nullptr;
    std::array<cStereoReadyMeterContainer *, NUMBER_OF_METERS> mMeters{};
    std::array<cStereoReadyMeterDriverWrapper *, NUMBER_OF_METERS> mMeterDrivers{};
    cSwitchableColouredPanel *mPEQIndicator = nullptr;
    cSwitchWidget *mPEQButton = nullptr;
    cCPRHighlightWidget *mPEQHighlight = nullptr;
    cPermissionBlockingWidget *mInsertBlock = nullptr;
    cRotaryWidget *mWetDry = nullptr;
    cLabeledComponent *mWetDryComponent = nullptr;
    cValueWidget *mDry = nullptr;
    cValueWidget *mWet = nullptr;
    cSwitchControlDriverWrapper *mInDriver = nullptr;
    cSwitchControlDriverWrapper *mSecondInDriver = nullptr;
    cSwitchControlDriverWrapper *mPEQDriver = nullptr;
    cUserControlDriverWrapper *mWetDryDriver = nullptr;
    cUserControlDriverWrapper *mDryDriver = nullptr;
    cUserControlDriverWrapper *mWetDriver = nullptr;
};
