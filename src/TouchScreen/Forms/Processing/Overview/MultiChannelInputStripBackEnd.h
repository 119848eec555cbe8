// The back end of one input strip of the multi-channel overview: names the
// drivers its QML hands over after the strip's position, links them to the
// engine objects of the input the strip shows (socket preamp, attenuator,
// preamp model, gate, compressor, mixer, bank switcher, meters and the
// automatic mic mixer), moves every link when the strip is given another
// channel, and works out the flags the QML shows or hides blocks by.
#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripLinks.h"

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class cChannel;
class cMultiChannelWidget;
class cSocketProxy;

class cMultiChannelInputStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel *inputChannel READ GetInputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(QObject *multiChannelWidget READ GetMultiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *preampMeterLeftDriver READ PreampMeterLeftDriver WRITE setPreampMeterLeftDriver NOTIFY preampMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *preampMeterRightDriver READ PreampMeterRightDriver WRITE setPreampMeterRightDriver NOTIFY preampMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *preampDriver READ PreampDriver WRITE setPreampDriver NOTIFY preampDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *padDriver READ PadDriver WRITE setPadDriver NOTIFY padDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *phantomPowerDriver READ PhantomPowerDriver WRITE setPhantomPowerDriver NOTIFY phantomPowerDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *polDriver READ PolDriver WRITE setPolDriver NOTIFY polDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *srcBypassDriver READ SrcBypassDriver WRITE setSrcBypassDriver NOTIFY srcBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *trimDriver READ TrimDriver WRITE setTrimDriver NOTIFY trimDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *prempModelTypeDriver READ PrempModelTypeDriver WRITE setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *gateGRMeterDriver READ GateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateGraphThresholdDriver READ GateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateExpanderUpperThresholdDriver READ GateExpanderUpperThresholdDriver WRITE setGateExpanderUpperThresholdDriver NOTIFY gateExpanderUpperThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateExpanderLowerThresholdDriver READ GateExpanderLowerThresholdDriver WRITE setGateExpanderLowerThresholdDriver NOTIFY gateExpanderLowerThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateGraphDepthDriver READ GateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *gateGraphByPassDriver READ GateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *gateGraphTypeDriver READ GateGraphTypeDriver WRITE setGateGraphTypeDriver NOTIFY gateGraphTypeDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper *filtersGraphDriverWrapper READ FiltersGraphDriverWrapper WRITE setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper *peqGraphDriverWrapper READ PeqGraphDriverWrapper WRITE setPeqGraphDriverWrapper NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *compGRMeterDriver READ CompGRMeterDriver WRITE setCompGRMeterDriver NOTIFY compGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphThresholdDriver READ CompGraphThresholdDriver WRITE setCompGraphThresholdDriver NOTIFY compGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphGainDriver READ CompGraphGainDriver WRITE setCompGraphGainDriver NOTIFY compGraphGainDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphRatioDriver READ CompGraphRatioDriver WRITE setCompGraphRatioDriver NOTIFY compGraphRatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphDepthDriver READ CompGraphDepthDriver WRITE setCompGraphDepthDriver NOTIFY compGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphA76InputDriver READ CompGraphA76InputDriver WRITE setCompGraphA76InputDriver NOTIFY compGraphA76InputDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *compGraphA76OutputDriver READ CompGraphA76OutputDriver WRITE setCompGraphA76OutputDriver NOTIFY compGraphA76OutputDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compGraphKneeDriver READ CompGraphKneeDriver WRITE setCompGraphKneeDriver NOTIFY compGraphKneeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compGraphBypassDriver READ CompGraphBypassDriver WRITE setCompGraphBypassDriver NOTIFY compGraphBypassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compGraphTypeDriver READ CompGraphTypeDriver WRITE setCompGraphTypeDriver NOTIFY compGraphTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compGraphA76RatioDriver READ CompGraphA76RatioDriver WRITE setCompGraphA76RatioDriver NOTIFY compGraphA76RatioDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *compGraphABDriver READ CompGraphABDriver WRITE setCompGraphABDriver NOTIFY compGraphABDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *panDriver READ PanDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *lcrModeDriver READ LcrModeDriver WRITE setLcrModeDriver NOTIFY lcrModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *divergenceDriver READ DivergenceDriver WRITE setDivergenceDriver NOTIFY divergenceDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *inputToMainPanXDriver READ InputToMainPanXDriver WRITE setInputToMainPanXDriver NOTIFY inputToMainPanXDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *inputToMainPanYDriver READ InputToMainPanYDriver WRITE setInputToMainPanYDriver NOTIFY inputToMainPanYDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *lfeDriver READ LfeDriver WRITE setLfeDriver NOTIFY lfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *nonLfeDriver READ NonLfeDriver WRITE setNonLfeDriver NOTIFY nonLfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterLeftDriver READ ChannelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterRightDriver READ ChannelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *ammMeterDriver READ AmmMeterDriver NOTIFY ammMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammBypassedDriver READ AmmBypassedDriver NOTIFY ammBypassedDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammMuteDriver READ AmmMuteDriver NOTIFY ammMuteDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammOnDriver READ AmmOnDriver NOTIFY ammOnDriverChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ GetHasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
    Q_PROPERTY(bool hasPrempModelSSVType READ GetHasPrempModelSSVType NOTIFY hasPrempModelSSVTypeChanged)
    Q_PROPERTY(bool hasCompGraphType READ GetHasCompGraphType NOTIFY hasCompGraphTypeChanged)
    Q_PROPERTY(bool hasGateGraphType READ GetHasGateGraphType NOTIFY hasGateGraphTypeChanged)
    Q_PROPERTY(bool isMainMixMode5P1 READ GetIsMainMixMode5P1 NOTIFY isMainMixMode5P1Changed)
    Q_PROPERTY(bool isMainMixModeLCRPlus READ GetIsMainMixModeLCRPlus NOTIFY isMainMixModeLCRPlusChanged)
    Q_PROPERTY(bool isMainMixSelected READ GetIsMainMixSelected NOTIFY isMainMixSelectedChanged)
    Q_PROPERTY(bool isSourceAssigned READ GetIsSourceAssigned NOTIFY isSourceAssignedChanged)
    Q_PROPERTY(bool assignedToAMM READ GetAssignedToAMM NOTIFY assignedToAMMChanged)
    Q_PROPERTY(int ammNumber READ GetAMMNumber NOTIFY ammNumberChanged)
    Q_PROPERTY(bool GEQFlipActive READ GetGEQFlipActive NOTIFY GEQFlipActiveChanged)
    Q_PROPERTY(int gangNumber READ GetGangNumber NOTIFY gangNumberChanged)
    // The wireless microphone feeding the channel, if one does.
    Q_PROPERTY(QObject *deviceStatus READ GetDeviceStatus CONSTANT)
public:
    enum ePanType
    {
        NoPan = 0,
        MainPan = 1,
        StereoAuxPan = 2,
        StereoFXPan = 3,
        StereoMatrixPan = 4
    };
    Q_ENUM(ePanType)

    enum eDriver
    {
        D_PREAMP_METER_LEFT,
        D_PREAMP_METER_RIGHT,
        D_PREAMP,
        D_PAD,
        D_PHANTOM_POWER,
        D_POL,
        D_SRC_BYPASS,
        D_TRIM,
        D_PREMP_MODEL_TYPE,
        D_GATE_GR_METER,
        D_GATE_GRAPH_THRESHOLD,
        D_GATE_EXPANDER_UPPER_THRESHOLD,
        D_GATE_EXPANDER_LOWER_THRESHOLD,
        D_GATE_GRAPH_DEPTH,
        D_GATE_GRAPH_BY_PASS,
        D_GATE_GRAPH_TYPE,
        D_COMP_GR_METER,
        D_COMP_GRAPH_THRESHOLD,
        D_COMP_GRAPH_GAIN,
        D_COMP_GRAPH_RATIO,
        D_COMP_GRAPH_DEPTH,
        D_COMP_GRAPH_A76_INPUT,
        D_COMP_GRAPH_A76_OUTPUT,
        D_COMP_GRAPH_KNEE,
        D_COMP_GRAPH_BYPASS,
        D_COMP_GRAPH_TYPE,
        D_COMP_GRAPH_A76_RATIO,
        D_COMP_GRAPH_AB,
        D_PAN,
        D_LCR_MODE,
        D_DIVERGENCE,
        D_INPUT_TO_MAIN_PAN_X,
        D_INPUT_TO_MAIN_PAN_Y,
        D_LFE,
        D_NON_LFE,
        D_CHANNEL_METER_LEFT,
        D_CHANNEL_METER_RIGHT,
        NUMBER_OF_DRIVERS
    };
    enum eGroup
    {
        GROUP_PREAMP,
        GROUP_DE_ATTEN,
        GROUP_SRC_BYPASS,
        GROUP_PREAMP_MODEL_TYPE,
        GROUP_PREAMP_METER_LEFT,
        GROUP_PREAMP_METER_RIGHT,
        GROUP_FILTERS_GRAPH,
        GROUP_EQ,
        GROUP_GATE_GRAPH,
        GROUP_GATE_GR_METER,
        GROUP_COMP_GRAPH,
        GROUP_COMP_GR_METER,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        GROUP_PAN,
        GROUP_AMM_METER,
        NUMBER_OF_CHANNEL_GROUPS = GROUP_AMM_METER,
        GROUP_AMM_BYPASS
    };
    static constexpr int NO_AMM = 4;
    static constexpr UWORD AMM_METER_MINIMUM = 0x5800; // -40 dB
    static constexpr UWORD AMM_METER_MAXIMUM = 0x8A00; // +10 dB
    static constexpr UWORD PAN_MAXIMUM = 74;

    explicit cMultiChannelInputStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    cChannel *GetInputChannel() const { return mChannel; }
    void setInputChannel(cChannel *channel);
    QObject *GetMultiChannelWidget() const;
    void setMultiChannelWidget(QObject *widget);

    cQtSignalSlotMeterDriver *PreampMeterLeftDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_PREAMP_METER_LEFT).data()); }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *PreampMeterRightDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_PREAMP_METER_RIGHT).data()); }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_RIGHT, driver); }
    cQtSignalSlotContinuousControllerDriver *PreampDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_PREAMP).data()); }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PREAMP, driver); }
    cQtSignalSlotSwitchDriver *PadDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_PAD).data()); }
    void setPadDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PAD, driver); }
    cQtSignalSlotSwitchDriver *PhantomPowerDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_PHANTOM_POWER).data()); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PHANTOM_POWER, driver); }
    cQtSignalSlotSwitchDriver *PolDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_POL).data()); }
    void setPolDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_POL, driver); }
    cQtSignalSlotSwitchDriver *SrcBypassDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_SRC_BYPASS).data()); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_SRC_BYPASS, driver); }
    cQtSignalSlotContinuousControllerDriver *TrimDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_TRIM).data()); }
    void setTrimDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_TRIM, driver); }
    cQtSignalSlotSwitchDriver *PrempModelTypeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_PREMP_MODEL_TYPE).data()); }
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PREMP_MODEL_TYPE, driver); }
    cQtSignalSlotMeterDriver *GateGRMeterDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_GATE_GR_METER).data()); }
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_GATE_GR_METER, driver); }
    cQtSignalSlotContinuousControllerDriver *GateGraphThresholdDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_GATE_GRAPH_THRESHOLD).data()); }
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_GRAPH_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateExpanderUpperThresholdDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_GATE_EXPANDER_UPPER_THRESHOLD).data()); }
    void setGateExpanderUpperThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_EXPANDER_UPPER_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateExpanderLowerThresholdDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_GATE_EXPANDER_LOWER_THRESHOLD).data()); }
    void setGateExpanderLowerThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_EXPANDER_LOWER_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateGraphDepthDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_GATE_GRAPH_DEPTH).data()); }
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_GRAPH_DEPTH, driver); }
    cQtSignalSlotSwitchDriver *GateGraphByPassDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_GATE_GRAPH_BY_PASS).data()); }
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_GATE_GRAPH_BY_PASS, driver); }
    cQtSignalSlotSwitchDriver *GateGraphTypeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_GATE_GRAPH_TYPE).data()); }
    void setGateGraphTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_GATE_GRAPH_TYPE, driver); }
    cPEQQmlDriverWrapper *FiltersGraphDriverWrapper() const { return mFiltersGraph; }
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper) { SetGraph(mFiltersGraph, wrapper, GROUP_FILTERS_GRAPH); }
    cPEQQmlDriverWrapper *PeqGraphDriverWrapper() const { return mPEQGraph; }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper) { SetGraph(mPEQGraph, wrapper, GROUP_EQ); }
    cQtSignalSlotMeterDriver *CompGRMeterDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_COMP_GR_METER).data()); }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_COMP_GR_METER, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphThresholdDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_THRESHOLD).data()); }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphGainDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_GAIN).data()); }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_GAIN, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphRatioDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_RATIO).data()); }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_RATIO, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphDepthDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_DEPTH).data()); }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_DEPTH, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76InputDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_A76_INPUT).data()); }
    void setCompGraphA76InputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_INPUT, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76OutputDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_COMP_GRAPH_A76_OUTPUT).data()); }
    void setCompGraphA76OutputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_OUTPUT, driver); }
    cQtSignalSlotSwitchDriver *CompGraphKneeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_COMP_GRAPH_KNEE).data()); }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_KNEE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphBypassDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_COMP_GRAPH_BYPASS).data()); }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_BYPASS, driver); }
    cQtSignalSlotSwitchDriver *CompGraphTypeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_COMP_GRAPH_TYPE).data()); }
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_TYPE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphA76RatioDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_COMP_GRAPH_A76_RATIO).data()); }
    void setCompGraphA76RatioDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_A76_RATIO, driver); }
    cQtSignalSlotSwitchDriver *CompGraphABDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_COMP_GRAPH_AB).data()); }
    void setCompGraphABDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_AB, driver); }
    cQtSignalSlotContinuousControllerDriver *PanDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_PAN).data()); }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PAN, driver); }
    cQtSignalSlotSwitchDriver *LcrModeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(Driver(D_LCR_MODE).data()); }
    void setLcrModeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_LCR_MODE, driver); }
    cQtSignalSlotContinuousControllerDriver *DivergenceDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_DIVERGENCE).data()); }
    void setDivergenceDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_DIVERGENCE, driver); }
    cQtSignalSlotContinuousControllerDriver *InputToMainPanXDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_INPUT_TO_MAIN_PAN_X).data()); }
    void setInputToMainPanXDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_INPUT_TO_MAIN_PAN_X, driver); }
    cQtSignalSlotContinuousControllerDriver *InputToMainPanYDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_INPUT_TO_MAIN_PAN_Y).data()); }
    void setInputToMainPanYDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_INPUT_TO_MAIN_PAN_Y, driver); }
    cQtSignalSlotContinuousControllerDriver *LfeDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_LFE).data()); }
    void setLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_LFE, driver); }
    cQtSignalSlotContinuousControllerDriver *NonLfeDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(Driver(D_NON_LFE).data()); }
    void setNonLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_NON_LFE, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterLeftDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_CHANNEL_METER_LEFT).data()); }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterRightDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(Driver(D_CHANNEL_METER_RIGHT).data()); }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_RIGHT, driver); }
    cQtSignalSlotContinuousControllerDriver *AmmMeterDriver() const { return mAMMMeterDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmBypassedDriver() const { return mAMMBypassedDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmMuteDriver() const { return mAMMMuteDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmOnDriver() const { return mAMMOnDriver.get(); }

    ePanType GetPanType() const { return mPanType; }
    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }
    bool GetHasPrempModelDSVType() const { return mHasPrempModelDSVType; }
    bool GetHasPrempModelSSVType() const { return mHasPrempModelSSVType; }
    bool GetHasCompGraphType() const { return mHasCompGraphType; }
    bool GetHasGateGraphType() const { return mHasGateGraphType; }
    bool GetIsMainMixMode5P1() const { return mMainMixMode == 5; }
    bool GetIsMainMixModeLCRPlus() const { return mMainMixMode == 6; }
    bool GetIsMainMixSelected() const { return mIsMainMixSelected; }
    bool GetIsSourceAssigned() const { return mIsSourceAssigned; }
    bool GetAssignedToAMM() const { return mAMMNumber != NO_AMM; }
    int GetAMMNumber() const { return mAMMNumber; }
    bool GetGEQFlipActive() const { return mGEQFlipActive; }
    int GetGangNumber() const { return mGangNumber; }
    QObject *GetDeviceStatus() const { return mDeviceStatus; }
    cMultiChannelStripDeviceStatus *DeviceStatus() const { return mDeviceStatus; }

    // The links a group has in place, for whoever checks the wiring.
    const std::vector<cMultiChannelStripLinks::sLink> &GroupLinks(eGroup group) const { return mLinks.Links(group); }

signals:
    void stripIndexChanged();
    void inputChannelChanged();
    void multiChannelWidgetChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void trimDriverChanged();
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateExpanderUpperThresholdDriverChanged();
    void gateExpanderLowerThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void gateGraphTypeDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void peqGraphDriverWrapperChanged();
    void compGRMeterDriverChanged();
    void compGraphThresholdDriverChanged();
    void compGraphGainDriverChanged();
    void compGraphRatioDriverChanged();
    void compGraphDepthDriverChanged();
    void compGraphA76InputDriverChanged();
    void compGraphA76OutputDriverChanged();
    void compGraphKneeDriverChanged();
    void compGraphBypassDriverChanged();
    void compGraphTypeDriverChanged();
    void compGraphA76RatioDriverChanged();
    void compGraphABDriverChanged();
    void panDriverChanged();
    void lcrModeDriverChanged();
    void divergenceDriverChanged();
    void inputToMainPanXDriverChanged();
    void inputToMainPanYDriverChanged();
    void lfeDriverChanged();
    void nonLfeDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void ammMeterDriverChanged();
    void ammBypassedDriverChanged();
    void ammMuteDriverChanged();
    void ammOnDriverChanged();
    void panTypeChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasPrempModelDSVTypeChanged();
    void hasPrempModelSSVTypeChanged();
    void hasCompGraphTypeChanged();
    void hasGateGraphTypeChanged();
    void isMainMixMode5P1Changed();
    void isMainMixModeLCRPlusChanged();
    void isMainMixSelectedChanged();
    void isSourceAssignedChanged();
    void assignedToAMMChanged();
    void ammNumberChanged();
    void GEQFlipActiveChanged();
    void gangNumberChanged();

public slots:
    void UpdatePanVisibility();
    void UpdateAMMBypassAssignment();
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void ReceivePointUpdated();
    void RefreshSocketPreamp();
    void SetPrempModelType();
    void SetCompressorType();
    void SetGateType();
    void SetGangingNumber();
    void GEQFlipActiveChangedSlot(bool active);

private:
    QPointer<QObject> Driver(eDriver which) const { return mDrivers[size_t(which)]; }
    void SetDriver(eDriver which, QObject *driver);
    void EmitDriverChanged(eDriver which);
    void SetGraph(QPointer<cPEQQmlDriverWrapper> &held, cPEQQmlDriverWrapper *wrapper, eGroup group);
    QString GraphName(eGroup group) const;
    void CreateRemoveAllAssignments(bool remove);
    void CreateRemoveGroup(eGroup group, bool remove);
    std::vector<cMultiChannelStripLinks::sLink> GroupLinksFor(eGroup group) const;
    void AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links, const std::string &source,
                        const std::vector<std::pair<eDriver, UWORD>> &drivers, UBYTE sync) const;
    bool AllSet(std::initializer_list<eDriver> drivers) const;
    bool IsInputChannel() const;
    bool IsShownChannel() const;
    cSocketProxy *SourceProxy() const;
    void WatchProxy();
    void RefreshDevice();
    void UpdateFlags();
    void NameOwnedDrivers();
    QString DriverName(const char *function) const;
    template <typename T> void SetFlag(T &flag, T value, void (cMultiChannelInputStripBackEnd::*changed)());

    int mStripIndex = -1;
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    std::array<QPointer<QObject>, NUMBER_OF_DRIVERS> mDrivers;
    QPointer<cPEQQmlDriverWrapper> mFiltersGraph;
    QPointer<cPEQQmlDriverWrapper> mPEQGraph;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mAMMMeterDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMBypassedDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMMuteDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMOnDriver;
    cMultiChannelStripLinks mLinks;
    cMultiChannelStripDeviceStatus *mDeviceStatus = new cMultiChannelStripDeviceStatus(this);
    // The socket watched for its preamp; guarded, since the proxy list can
    // be rebuilt while a strip still shows the channel.
    QPointer<cSocketProxy> mProxy;
    QMetaObject::Connection mProxyConnection;
    QMetaObject::Connection mReceivePointConnection;
    ePanType mPanType = NoPan;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasPrempModelDSVType = false;
    bool mHasPrempModelSSVType = false;
    bool mHasCompGraphType = true;
    bool mHasGateGraphType = true;
    bool mIsMainMixSelected = false;
    bool mIsSourceAssigned = false;
    int mAMMNumber = NO_AMM;
    int mMainMixMode = 0;
    bool mGEQFlipActive = false;
    int mGangNumber = 0;
};
