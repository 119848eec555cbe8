// What the input and mix-output strips of the multi-channel overview do
// alike: name the drivers their QML hands over after the strip's kind and
// position, link them to the engine objects of the channel shown (the
// socket and attenuator behind the channel's input, its EQ and compressor,
// its surround parameters in its mixer, the bank switcher's pan and the
// meters), move every link when the strip is given another channel, and
// work out the flags both show or hide blocks by. Each strip adds its own
// channel property, its pan kinds and its own blocks. GUI thread.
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
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Forward declarations are enough for the guarded pointers, references and member-function
// pointers below. Code that converts or dereferences these types belongs in the source file, as
// GetMultiChannelWidget does.
class cChannel;
class cMultiChannelWidget;
class cSocketProxy;
struct sMeterPoint;

// A derived strip has to supply the index setter, the pan visibility, the test for an eligible
// channel and the signals of its own driver properties. It also decides when ReplaceChannel,
// FollowReceivePoint and FollowChannel run, since the base never calls them itself. Links are
// described only while the strip has both an index and an eligible channel.
class cMultiChannelProcessingStripBackEnd : public cMultiChannelStripDeviceStatus
{
    Q_OBJECT
    Q_PROPERTY(int stripIndex READ GetStripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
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
    Q_PROPERTY(cQtSignalSlotSwitchDriver *lcrModeDriver READ LcrModeDriver WRITE setLcrModeDriver NOTIFY lcrModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *divergenceDriver READ DivergenceDriver WRITE setDivergenceDriver NOTIFY divergenceDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *lfeDriver READ LfeDriver WRITE setLfeDriver NOTIFY lfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *nonLfeDriver READ NonLfeDriver WRITE setNonLfeDriver NOTIFY nonLfeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterLeftDriver READ ChannelMeterLeftDriver WRITE setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *channelMeterRightDriver READ ChannelMeterRightDriver WRITE setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(bool hasPreamp READ GetHasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(bool hasSRCBypass READ GetHasSRCBypass NOTIFY hasSRCBypassChanged)
    Q_PROPERTY(bool hasCompGraphType READ GetHasCompGraphType NOTIFY hasCompGraphTypeChanged)
    Q_PROPERTY(bool isMainMixMode5P1 READ GetIsMainMixMode5P1 NOTIFY isMainMixMode5P1Changed)
    Q_PROPERTY(bool isMainMixModeLCRPlus READ GetIsMainMixModeLCRPlus NOTIFY isMainMixModeLCRPlusChanged)
    Q_PROPERTY(bool isSourceAssigned READ GetIsSourceAssigned NOTIFY isSourceAssignedChanged)
    Q_PROPERTY(bool GEQFlipActive READ GetGEQFlipActive NOTIFY GEQFlipActiveChanged)
    Q_PROPERTY(int gangNumber READ GetGangNumber NOTIFY gangNumberChanged)
    // The wireless microphone feeding the channel, if one does: the strip
    // itself, whose wireless status properties are its own.
    Q_PROPERTY(QObject *deviceStatus READ GetDeviceStatus CONSTANT)
public:
    // In the order of the protocol's function words; a mix-output strip has
    // no preamp model or gate drivers.
    enum eDriver
    {
        // The values index both mDrivers and DRIVER_WORDS, and GroupOf tests ranges of them, so
        // moving an entry means moving its word and checking those ranges.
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
        // First of the gate graph's range; D_GATE_GRAPH_TYPE is the last. The entries between must
        // all belong to that graph.
        D_GATE_GRAPH_THRESHOLD,
        D_GATE_EXPANDER_UPPER_THRESHOLD,
        D_GATE_EXPANDER_LOWER_THRESHOLD,
        D_GATE_GRAPH_DEPTH,
        D_GATE_GRAPH_BY_PASS,
        D_GATE_GRAPH_TYPE,
        D_COMP_GR_METER,
        // First of the compressor graph's range, which ends at D_COMP_GRAPH_AB. The gain-reduction
        // meter stands before it on purpose of the range test, as it has a group of its own.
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
        // The two surround position drivers have no property in this class; a strip that shows
        // them declares its own and announces them through EmitOwnDriverChanged. The pan group
        // waits for both.
        D_SURROUND_X,
        D_SURROUND_Y,
        D_LFE,
        D_NON_LFE,
        D_CHANNEL_METER_LEFT,
        D_CHANNEL_METER_RIGHT,
        // The count, 37, and not a driver: it sizes mDrivers and bounds the loop in NameDrivers.
        NUMBER_OF_DRIVERS
    };
    // The link groups in the order they are put up and taken down. The
    // preamp model, filters and gate groups are the input strip's only; a
    // mix-output strip never fills them.
    enum eGroup
    {
        // Both groups that read the socket proxy, this one and GROUP_SRC_BYPASS, are rebuilt
        // together when the socket changes.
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
        // Last on purpose of sKind::mGroupCount: a kind whose count is GROUP_PAN, 14, rebuilds
        // groups 0 to 13 with the others and leaves the pan to be put up separately, while a count
        // of 15 includes it.
        GROUP_PAN,
        NUMBER_OF_GROUPS
    };
    // Upper end of the range given to the pan driver when it is handed over. With 0 at the other
    // end that makes 75 positions, 37 being the middle one.
    static constexpr UWORD PAN_MAXIMUM = 74;

    ~cMultiChannelProcessingStripBackEnd() override;

    int GetStripIndex() const { return mStripIndex; }
    // The strip writes mStripIndex itself and emits stripIndexChanged. Net object names contain
    // the index, so drivers need their new names before links that address them by name are put
    // up; links made under an old index have to come down first.
    virtual void setStripIndex(int index) = 0;
    QObject *GetMultiChannelWidget() const;
    void setMultiChannelWidget(QObject *widget);

    // The driver getters return null before QML has assigned a driver and again after that driver
    // has been destroyed.
    cQtSignalSlotMeterDriver *PreampMeterLeftDriver() const { return Held<cQtSignalSlotMeterDriver>(D_PREAMP_METER_LEFT); }
    // The driver setters share SetDriver, and their parameter types are what make the cast in Held
    // correct: each slot must be filled and read with the same type. A new property has to keep
    // its getter, setter and eDriver entry in step.
    void setPreampMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *PreampMeterRightDriver() const { return Held<cQtSignalSlotMeterDriver>(D_PREAMP_METER_RIGHT); }
    void setPreampMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_PREAMP_METER_RIGHT, driver); }
    cQtSignalSlotContinuousControllerDriver *PreampDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_PREAMP); }
    // One of three drivers the preamp group needs, with pad and phantom power. The links of all
    // three appear when the last one is set.
    void setPreampDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PREAMP, driver); }
    cQtSignalSlotSwitchDriver *PadDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_PAD); }
    void setPadDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PAD, driver); }
    cQtSignalSlotSwitchDriver *PhantomPowerDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_PHANTOM_POWER); }
    void setPhantomPowerDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PHANTOM_POWER, driver); }
    cQtSignalSlotSwitchDriver *PolDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_POL); }
    void setPolDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_POL, driver); }
    cQtSignalSlotSwitchDriver *SrcBypassDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_SRC_BYPASS); }
    void setSrcBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_SRC_BYPASS, driver); }
    cQtSignalSlotContinuousControllerDriver *TrimDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_TRIM); }
    void setTrimDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_TRIM, driver); }
    cPEQQmlDriverWrapper *PeqGraphDriverWrapper() const { return mPEQGraph; }
    // Takes a wrapper and not a driver, because the driver inside may be created later; the strip
    // waits for the wrapper's driverChanged and links the EQ then.
    void setPeqGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper);
    cQtSignalSlotMeterDriver *CompGRMeterDriver() const { return Held<cQtSignalSlotMeterDriver>(D_COMP_GR_METER); }
    void setCompGRMeterDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_COMP_GR_METER, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphThresholdDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_THRESHOLD); }
    void setCompGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphGainDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_GAIN); }
    void setCompGraphGainDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_GAIN, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphRatioDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_RATIO); }
    void setCompGraphRatioDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_RATIO, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphDepthDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_DEPTH); }
    void setCompGraphDepthDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_DEPTH, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76InputDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_A76_INPUT); }
    void setCompGraphA76InputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_INPUT, driver); }
    cQtSignalSlotContinuousControllerDriver *CompGraphA76OutputDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_COMP_GRAPH_A76_OUTPUT); }
    void setCompGraphA76OutputDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_COMP_GRAPH_A76_OUTPUT, driver); }
    cQtSignalSlotSwitchDriver *CompGraphKneeDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_COMP_GRAPH_KNEE); }
    void setCompGraphKneeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_KNEE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphBypassDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_COMP_GRAPH_BYPASS); }
    void setCompGraphBypassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_BYPASS, driver); }
    cQtSignalSlotSwitchDriver *CompGraphTypeDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_COMP_GRAPH_TYPE); }
    // Beyond joining the compressor group, this driver feeds hasCompGraphType: its value changes
    // are connected to SetCompressorType when it is set.
    void setCompGraphTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_TYPE, driver); }
    cQtSignalSlotSwitchDriver *CompGraphA76RatioDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_COMP_GRAPH_A76_RATIO); }
    void setCompGraphA76RatioDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_A76_RATIO, driver); }
    cQtSignalSlotSwitchDriver *CompGraphABDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_COMP_GRAPH_AB); }
    void setCompGraphABDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_COMP_GRAPH_AB, driver); }
    cQtSignalSlotContinuousControllerDriver *PanDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_PAN); }
    // The driver's range is set to 0 to PAN_MAXIMUM before its links are made, so values from the
    // bank switcher meet the right scale.
    void setPanDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_PAN, driver); }
    cQtSignalSlotSwitchDriver *LcrModeDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_LCR_MODE); }
    void setLcrModeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_LCR_MODE, driver); }
    cQtSignalSlotContinuousControllerDriver *DivergenceDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_DIVERGENCE); }
    void setDivergenceDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_DIVERGENCE, driver); }
    cQtSignalSlotContinuousControllerDriver *LfeDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_LFE); }
    void setLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_LFE, driver); }
    cQtSignalSlotContinuousControllerDriver *NonLfeDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_NON_LFE); }
    void setNonLfeDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_NON_LFE, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterLeftDriver() const { return Held<cQtSignalSlotMeterDriver>(D_CHANNEL_METER_LEFT); }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_LEFT, driver); }
    cQtSignalSlotMeterDriver *ChannelMeterRightDriver() const { return Held<cQtSignalSlotMeterDriver>(D_CHANNEL_METER_RIGHT); }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_CHANNEL_METER_RIGHT, driver); }

    bool GetHasPreamp() const { return mHasPreamp; }
    bool GetHasSRCBypass() const { return mHasSRCBypass; }
    bool GetHasCompGraphType() const { return mHasCompGraphType; }
    // Modes 5 and 6 are the two QML can tell apart, and at most one of these getters is true. With
    // any other mode, 0 included, both are false.
    bool GetIsMainMixMode5P1() const { return mMainMixMode == 5; }
    bool GetIsMainMixModeLCRPlus() const { return mMainMixMode == 6; }
    bool GetIsSourceAssigned() const { return mIsSourceAssigned; }
    bool GetGEQFlipActive() const { return mGEQFlipActive; }
    int GetGangNumber() const { return mGangNumber; }
    // Not const, because it returns the strip itself as a modifiable object. The pointer can't
    // change during the strip's life, which is what lets the property be CONSTANT.
    QObject *GetDeviceStatus() { return this; }
    cMultiChannelStripDeviceStatus *DeviceStatus() { return this; }

    // The links a group has in place, for whoever checks the wiring.
    const std::vector<cMultiChannelStripLinks::sLink> &GroupLinks(int group) const { return mLinks.Links(group); }

signals:
    // Declared for the derived strips to emit, as setStripIndex is theirs.
    void stripIndexChanged();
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
    void lcrModeDriverChanged();
    void divergenceDriverChanged();
    void lfeDriverChanged();
    void nonLfeDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    // The flag signals from here on report real changes only, so a QML binding is not evaluated
    // again when a refresh finds the same state.
    void hasPreampChanged();
    void hasSRCBypassChanged();
    void hasCompGraphTypeChanged();
    void isMainMixMode5P1Changed();
    void isMainMixModeLCRPlusChanged();
    void isSourceAssignedChanged();
    void GEQFlipActiveChanged();
    void gangNumberChanged();

public slots:
    // Connected to MixChannelChanged by the constructor and called by FollowChannel, so an
    // override must cope with running when no eligible channel is held.
    virtual void UpdatePanVisibility() = 0;
    // Rereads the main mix mode.
    virtual void MixerConfigurationChanged();
    // The channel's input was patched elsewhere: the socket links, flags and the followed wireless
    // device may all be different, so all are worked out again. EQ, compressor and meter links
    // don't depend on the socket and stay in place.
    void ReceivePointUpdated();
    // Looks up the proxy afresh, so it serves both a socket that gained or lost its preamp and a
    // channel now fed by another socket.
    void RefreshSocketPreamp();
    // The socket gained or lost its sample-rate-converter bypass: the
    // bypass link follows.
    void RefreshSocketSRCBypass();
    void SetCompressorType();
    // Gives 0 when the channel held is not an eligible one. Runs on changes of the gang settings
    // as well as on channel changes.
    void SetGangingNumber();
    void GEQFlipActiveChangedSlot(bool active);

protected:
    // What sets one kind of strip apart from the other in what both do.
    struct sKind
    {
        // Of every net object the strip names.
        const char *mPrefix;
        // The links of groups 0 up to this one are put up and taken down
        // together.
        int mGroupCount;
        // The meter the preamp meters show.
        sMeterPoint (cChannel::*mPreampMeterPoint)() const;
        // The surround parameters of channel 0 in the channel's mixer.
        struct sSurround
        {
            // Each of these is the start of a run with one parameter per channel; PanLinks adds
            // the channel number to it. The strip kinds differ here because their channels use
            // different runs in the mixer.
            UWORD mLCRMode;
            UWORD mDivergence;
            UWORD mX;
            UWORD mY;
            UWORD mLFESend;
            UWORD mNonLFELevel;
        } mSurround;
        // How the mixer configuration's change reaches the strip.
        Qt::ConnectionType mMixerConfigurationConnection;
    };
    using tLinks = std::vector<cMultiChannelStripLinks::sLink>;

    // The kind is copied, so a temporary will do, but mPrefix is copied only as a pointer and the
    // text behind it must outlive the strip.
    cMultiChannelProcessingStripBackEnd(const sKind &kind, QObject *parent);

    // An unchecked cast: the caller has to name the type that the slot's setter takes. An empty
    // slot gives null.
    template <typename T> T *Held(eDriver which) const { return static_cast<T *>(mDrivers[size_t(which)].data()); }
    // Whether the channel held is one the strip links to.
    virtual bool IsEligibleChannel() const = 0;
    // Whether the wireless microphone feeding the channel is followed.
    virtual bool FollowsDevice() const { return IsEligibleChannel(); }
    // The step a driver's setter takes beyond naming and linking it.
    virtual void DriverHeld(eDriver which, QObject *driver);
    // The notify signal of a driver property the strip declares itself.
    virtual void EmitOwnDriverChanged(eDriver which) = 0;
    // The flags read from type switches.
    virtual void UpdateTypeFlags() { SetCompressorType(); }
    // The links of a group for the channel held; none without one.
    virtual tLinks GroupLinksFor(int group) const;

    // For derived strips too: a driver property declared there uses this with its own eDriver
    // entry and gets naming, linking and notification from it.
    void SetDriver(eDriver which, QObject *driver);
    // False for the wrapper already held.
    bool SetGraph(QPointer<cPEQQmlDriverWrapper> &held, cPEQQmlDriverWrapper *wrapper, eGroup group);
    // The word must be one from the protocol's tables, since the same function forms both the name
    // given to a driver and the name its link addresses.
    QString ObjectName(const char *word) const;
    QString GraphName(eGroup group) const;
    // Names the drivers and the EQ graph handed over so far.
    void NameDrivers();
    // Takes down the links of the channel held and puts up those of
    // `channel`; false for the channel already held.
    bool ReplaceChannel(cChannel *channel);
    // Follows the new channel's input source being patched elsewhere.
    void FollowReceivePoint();
    // After a channel change: the pan, the flags, the gang and the device
    // followed.
    void FollowChannel();
    void StopFollowing();
    // Takes in only the groups below the kind's mGroupCount, in eGroup order. A group at or above
    // that count needs its own CreateRemoveGroup call.
    void CreateRemoveAllAssignments(bool remove);
    // True takes the group's links down, false puts up what GroupLinksFor returns at that moment.
    // To move links to a new source, call it with true before changing the state and with false
    // afterwards.
    void CreateRemoveGroup(int group, bool remove);
    // The sync value applies to all the links added by one call, so meters and controls need
    // separate calls.
    void AddDriverLinks(tLinks &links, const std::string &source, const std::vector<std::pair<eDriver, UWORD>> &drivers,
                        UBYTE sync) const;
    void AddMeterLink(tLinks &links, eDriver driver, const std::string &repeater, const sMeterPoint &point) const;
    // True only while all the drivers named are alive; a driver deleted by QML makes it false
    // again.
    bool AllSet(std::initializer_list<eDriver> drivers) const;
    bool IsShownChannel() const;
    // The signal may belong to this class or to a derived strip, which is why the owner's type is
    // a parameter and the strip is cast to it. Flag and value must have exactly the same type, as
    // T is deduced from both: an int given for a bool flag does not compile.
    template <typename tOwner, typename T> void SetFlag(T &flag, T value, void (tOwner::*changed)())
    {
        if (flag == value)
            return;
        // Written before the signal goes out, because listeners answer it by reading the property
        // and would otherwise get the old value.
        flag = value;
        emit(static_cast<tOwner *>(this)->*changed)();
    }

    // -1 until the strip is given its position. In that state drivers are held but not named, and
    // no links are described.
    int mStripIndex = -1;
    // Guarded, so a channel deleted while the strip shows it reads as null and not as a dangling
    // pointer. IsEligibleChannel is the usual test before use.
    QPointer<cChannel> mChannel;
    QPointer<cMultiChannelWidget> mWidget;
    // Stored as plain QObject because continuous, switch and meter drivers share the array. The
    // drivers are not owned: guarded pointers only notice when one is destroyed.
    std::array<QPointer<QObject>, NUMBER_OF_DRIVERS> mDrivers;
    QPointer<cPEQQmlDriverWrapper> mPEQGraph;
    // Guarded: the proxy list can be rebuilt while a strip shows the channel.
    QPointer<cSocketProxy> mProxy;

private:
    void EmitDriverChanged(eDriver which);
    cSocketProxy *SourceProxy() const;
    // Sets mProxy and both proxy connections together; nothing else assigns mProxy in this class,
    // which keeps the signals followed and the socket linked in agreement.
    void WatchProxy();
    void UpdateFlags();
    void RefreshDevice();
    // Split off from GroupLinksFor, whose checks of channel and index it relies on.
    tLinks PanLinks() const;

    const sKind mKind;
    cMultiChannelStripLinks mLinks;
    // Kept as handles so that these links alone can be cut when the socket or channel changes,
    // leaving the strip's other connections in place.
    QMetaObject::Connection mProxyConnection;
    QMetaObject::Connection mBypassConnection;
    QMetaObject::Connection mReceivePointConnection;
    // Starts true, as does mHasCompGraphType, so QML shows these blocks until the first update
    // finds otherwise; the other flags start false.
    bool mHasPreamp = true;
    bool mHasSRCBypass = false;
    bool mHasCompGraphType = true;
    bool mIsSourceAssigned = false;
    // The raw mode number. Both main mix properties are derived from it, so neither can disagree
    // with the other.
    int mMainMixMode = 0;
    bool mGEQFlipActive = false;
    int mGangNumber = 0;
};
