// The back end of one mix-output strip (groups, auxes, mains, matrices) of
// the multi-channel overview: names the drivers its QML hands over after the
// strip's position and links them to the engine objects of the mix shown -
// the socket and attenuator behind the mix's external input, its compressor,
// its surround parameters in the mix mixer, the bank switcher's pan and the
// meters - moving every link when the strip is given another mix.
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
#include <vector>

class cChannel;
class cMultiChannelWidget;
class cSocketProxy;

class cMultiChannelMixOutputStripBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cChannel *mixOutputChannel READ GetMixOutputChannel WRITE setMixOutputChannel NOTIFY mixOutputChannelChanged)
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
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *divergenceDriver READ DivergenceDriver WRITE setDivergenceDriver NOTIFY divergenceDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *mixToMainPanXDriver READ MixToMainPanXDriver WRITE setMixToMainPanXDriver NOTIFY mixToMainPanXDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *mixToMainPanYDriver READ MixToMainPanYDriver WRITE setMixToMainPanYDriver NOTIFY mixToMainPanYDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *lfeDriver READ LfeDriver WRITE setLfeDriver NOTIFY lfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *nonLfeDriver READ NonLfeDriver WRITE setNonLfeDriver NOTIFY nonLfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *lcrModeDriver READ LcrModeDriver WRITE setLcrModeDriver NOTIFY lcrModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterLeftDriver READ ChannelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterRightDriver READ ChannelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasCompGraphType READ GetHasCompGraphType NOTIFY hasCompGraphTypeChanged)
    Q_PROPERTY(bool isMainMixMode5P1 READ GetIsMainMixMode5P1 NOTIFY isMainMixMode5P1Changed)
    Q_PROPERTY(bool isMainMixModeLCRPlus READ GetIsMainMixModeLCRPlus NOTIFY isMainMixModeLCRPlusChanged)
    Q_PROPERTY(bool isSourceAssigned READ GetIsSourceAssigned NOTIFY isSourceAssignedChanged)
    Q_PROPERTY(bool GEQFlipActive READ GetGEQFlipActive NOTIFY GEQFlipActiveChanged)
    Q_PROPERTY(int gangNumber READ GetGangNumber NOTIFY gangNumberChanged)
    // The wireless microphone feeding the channel, if one does.
    Q_PROPERTY(QObject *deviceStatus READ GetDeviceStatus CONSTANT)
public:
    enum ePanType
    {
        NoPan = 0,
        MainPan = 1,
        AuxPan = 2,
        StereoMatrixPan = 3,
        InputPan = 4,
        FXReturnPan = 5,
        GroupPan = 6,
        FXPan = 7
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
        D_DIVERGENCE,
        D_MIX_TO_MAIN_PAN_X,
        D_MIX_TO_MAIN_PAN_Y,
        D_LFE,
        D_NON_LFE,
        D_LCR_MODE,
        D_CHANNEL_METER_LEFT,
        D_CHANNEL_METER_RIGHT,
        NUMBER_OF_DRIVERS
    };
    enum eGroup
    {
        GROUP_PREAMP,
        GROUP_DE_ATTEN,
        GROUP_SRC_BYPASS,
        GROUP_PREAMP_METER_LEFT,
        GROUP_PREAMP_METER_RIGHT,
        GROUP_EQ,
        GROUP_COMP_GRAPH,
        GROUP_COMP_GR_METER,
        GROUP_CHANNEL_METER_LEFT,
        GROUP_CHANNEL_METER_RIGHT,
        GROUP_PAN,
        NUMBER_OF_GROUPS
    };
    static constexpr UWORD PAN_MAXIMUM = 74;

    explicit cMultiChannelMixOutputStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelMixOutputStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    cChannel *GetMixOutputChannel() const { return mChannel; }
    void setMixOutputChannel(cChannel *channel);
    QObject *GetMultiChannelWidget() const;
    void setMultiChannelWidget(QObject *widget);

    cQtSignalSlotMeterDriver *PreampMeterLeftDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(D_PREAMP_METER_LEFT)].data()); }
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *PreampMeterRightDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(D_PREAMP_METER_RIGHT)].data()); }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_RIGHT, driver); }
    cQtSignalSlotContinuousControllerDriver *PreampDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_PREAMP)].data()); }
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PREAMP, driver); }
    cQtSignalSlotSwitchDriver *PadDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_PAD)].data()); }
    void setPadDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PAD, driver); }
    cQtSignalSlotSwitchDriver *PhantomPowerDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_PHANTOM_POWER)].data()); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PHANTOM_POWER, driver); }
    cQtSignalSlotSwitchDriver *PolDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_POL)].data()); }
    void setPolDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_POL, driver); }
    cQtSignalSlotSwitchDriver *SrcBypassDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_SRC_BYPASS)].data()); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_SRC_BYPASS, driver); }
    cQtSignalSlotContinuousControllerDriver *TrimDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_TRIM)].data()); }
    void setTrimDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_TRIM, driver); }
    cPEQQmlDriverWrapper *PeqGraphDriverWrapper() const { return mPEQGraph; }
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper);
    cQtSignalSlotMeterDriver *CompGRMeterDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(D_COMP_GR_METER)].data()); }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_COMP_GR_METER, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphThresholdDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_THRESHOLD)].data()); }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphGainDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_GAIN)].data()); }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_GAIN, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphRatioDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_RATIO)].data()); }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_RATIO, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphDepthDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_DEPTH)].data()); }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_DEPTH, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76InputDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_A76_INPUT)].data()); }
    void setCompGraphA76InputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_INPUT, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76OutputDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_COMP_GRAPH_A76_OUTPUT)].data()); }
    void setCompGraphA76OutputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_OUTPUT, driver); }
    cQtSignalSlotSwitchDriver *CompGraphKneeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_COMP_GRAPH_KNEE)].data()); }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_KNEE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphBypassDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_COMP_GRAPH_BYPASS)].data()); }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_BYPASS, driver); }
    cQtSignalSlotSwitchDriver *CompGraphTypeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_COMP_GRAPH_TYPE)].data()); }
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_TYPE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphA76RatioDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_COMP_GRAPH_A76_RATIO)].data()); }
    void setCompGraphA76RatioDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_A76_RATIO, driver); }
    cQtSignalSlotSwitchDriver *CompGraphABDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_COMP_GRAPH_AB)].data()); }
    void setCompGraphABDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_AB, driver); }
    cQtSignalSlotContinuousControllerDriver *PanDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_PAN)].data()); }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PAN, driver); }
    cQtSignalSlotContinuousControllerDriver *DivergenceDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_DIVERGENCE)].data()); }
    void setDivergenceDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_DIVERGENCE, driver); }
    cQtSignalSlotContinuousControllerDriver *MixToMainPanXDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_MIX_TO_MAIN_PAN_X)].data()); }
    void setMixToMainPanXDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_MIX_TO_MAIN_PAN_X, driver); }
    cQtSignalSlotContinuousControllerDriver *MixToMainPanYDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_MIX_TO_MAIN_PAN_Y)].data()); }
    void setMixToMainPanYDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_MIX_TO_MAIN_PAN_Y, driver); }
    cQtSignalSlotContinuousControllerDriver *LfeDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_LFE)].data()); }
    void setLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_LFE, driver); }
    cQtSignalSlotContinuousControllerDriver *NonLfeDriver() const { return static_cast<cQtSignalSlotContinuousControllerDriver *>(mDrivers[size_t(D_NON_LFE)].data()); }
    void setNonLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_NON_LFE, driver); }
    cQtSignalSlotSwitchDriver *LcrModeDriver() const { return static_cast<cQtSignalSlotSwitchDriver *>(mDrivers[size_t(D_LCR_MODE)].data()); }
    void setLcrModeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_LCR_MODE, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterLeftDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(D_CHANNEL_METER_LEFT)].data()); }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterRightDriver() const { return static_cast<cQtSignalSlotMeterDriver *>(mDrivers[size_t(D_CHANNEL_METER_RIGHT)].data()); }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_RIGHT, driver); }

    ePanType GetPanType() const { return mPanType; }
    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }
    bool GetHasCompGraphType() const { return mHasCompGraphType; }
    bool GetIsMainMixMode5P1() const { return mMainMixMode == 5; }
    bool GetIsMainMixModeLCRPlus() const { return mMainMixMode == 6; }
    bool GetIsSourceAssigned() const { return mIsSourceAssigned; }
    bool GetGEQFlipActive() const { return mGEQFlipActive; }
    int GetGangNumber() const { return mGangNumber; }
    QObject *GetDeviceStatus() const { return mDeviceStatus; }
    cMultiChannelStripDeviceStatus *DeviceStatus() const { return mDeviceStatus; }

    // The links a group has in place, for whoever checks the wiring.
    const std::vector<cMultiChannelStripLinks::sLink> &GroupLinks(eGroup group) const { return mLinks.Links(group); }

signals:
    void stripIndexChanged();
    void mixOutputChannelChanged();
    void multiChannelWidgetChanged();
    void preampMeterLeftDriverChanged();
    void preampMeterRightDriverChanged();
    void preampDriverChanged();
    void padDriverChanged();
    void phantomPowerDriverChanged();
    void polDriverChanged();
    void srcBypassDriverChanged();
    void trimDriverChanged();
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
    void divergenceDriverChanged();
    void mixToMainPanXDriverChanged();
    void mixToMainPanYDriverChanged();
    void lfeDriverChanged();
    void nonLfeDriverChanged();
    void lcrModeDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void panTypeChanged();
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasCompGraphTypeChanged();
    void isMainMixMode5P1Changed();
    void isMainMixModeLCRPlusChanged();
    void isSourceAssignedChanged();
    void GEQFlipActiveChanged();
    void gangNumberChanged();

public slots:
    void UpdatePanVisibility();
    void MixerConfigurationChanged();
    void ReceivePointUpdated();
    void RefreshSocketPreamp();
    void SetCompressorType();
    void SetGangingNumber();
    void GEQFlipActiveChangedSlot(bool active);

private:
    void SetDriver(eDriver which, QObject *driver);
    void EmitDriverChanged(eDriver which);
    void CreateRemoveAllAssignments(bool remove);
    void CreateRemoveGroup(eGroup group, bool remove);
    std::vector<cMultiChannelStripLinks::sLink> GroupLinksFor(eGroup group) const;
    void AddDriverLinks(std::vector<cMultiChannelStripLinks::sLink> &links, const std::string &source,
                        const std::vector<std::pair<eDriver, UWORD>> &drivers, UBYTE sync) const;
    bool AllSet(std::initializer_list<eDriver> drivers) const;
    bool IsEligibleChannel() const;
    cSocketProxy *SourceProxy() const;
    void WatchProxy();
    void RefreshDevice();
    void UpdateFlags();
    QString DriverName(eDriver which) const;
    QString GraphName() const;
    template <typename T> void SetFlag(T &flag, T value, void (cMultiChannelMixOutputStripBackEnd::*changed)());

    int mStripIndex = -1;
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    std::array<QPointer<QObject>, NUMBER_OF_DRIVERS> mDrivers;
    QPointer<cPEQQmlDriverWrapper> mPEQGraph;
    cMultiChannelStripLinks mLinks;
    cMultiChannelStripDeviceStatus *mDeviceStatus = new cMultiChannelStripDeviceStatus(this);
    // Guarded: the proxy list can be rebuilt while a strip shows the mix.
    QPointer<cSocketProxy> mProxy;
    QMetaObject::Connection mProxyConnection;
    QMetaObject::Connection mReceivePointConnection;
    ePanType mPanType = NoPan;
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasCompGraphType = true;
    bool mIsSourceAssigned = false;
    int mMainMixMode = 0;
    bool mGEQFlipActive = false;
    int mGangNumber = 0;
};
