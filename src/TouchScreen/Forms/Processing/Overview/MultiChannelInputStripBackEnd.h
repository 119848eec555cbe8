// The back end of one input strip of the multi-channel overview: the strip
// of the shared processing back end whose input side is the socket feeding
// the input, with the blocks only an input has (preamp model, filters and
// gate graphs, the automatic mic mixer's drivers it owns), the input's
// surround parameters in the input mixer and the pan kinds an input shows
// under the current mix.
#pragma once

#include "TouchScreen/Forms/Processing/Overview/MultiChannelProcessingStripBackEnd.h"

#include <memory>

// Storage follows the access of a property. Drivers with a WRITE sit in the base class's slots
// under a D_ index, the filters graph wrapper sits in a pointer of this class, and the four amm
// drivers have no WRITE because the strip owns them. The plain values are cached members with a
// NOTIFY signal.
class cMultiChannelInputStripBackEnd : public cMultiChannelProcessingStripBackEnd
{
    Q_OBJECT
    Q_PROPERTY(cChannel *inputChannel READ GetInputChannel WRITE setInputChannel NOTIFY inputChannelChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *prempModelTypeDriver READ PrempModelTypeDriver WRITE setPrempModelTypeDriver NOTIFY prempModelTypeDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver *gateGRMeterDriver READ GateGRMeterDriver WRITE setGateGRMeterDriver NOTIFY gateGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateGraphThresholdDriver READ GateGraphThresholdDriver WRITE setGateGraphThresholdDriver NOTIFY gateGraphThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateExpanderUpperThresholdDriver READ GateExpanderUpperThresholdDriver WRITE setGateExpanderUpperThresholdDriver NOTIFY gateExpanderUpperThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateExpanderLowerThresholdDriver READ GateExpanderLowerThresholdDriver WRITE setGateExpanderLowerThresholdDriver NOTIFY gateExpanderLowerThresholdDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *gateGraphDepthDriver READ GateGraphDepthDriver WRITE setGateGraphDepthDriver NOTIFY gateGraphDepthDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *gateGraphByPassDriver READ GateGraphByPassDriver WRITE setGateGraphByPassDriver NOTIFY gateGraphByPassDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *gateGraphTypeDriver READ GateGraphTypeDriver WRITE setGateGraphTypeDriver NOTIFY gateGraphTypeDriverChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper *filtersGraphDriverWrapper READ FiltersGraphDriverWrapper WRITE setFiltersGraphDriverWrapper NOTIFY filtersGraphDriverWrapperChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *inputToMainPanXDriver READ InputToMainPanXDriver WRITE setInputToMainPanXDriver NOTIFY inputToMainPanXDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *inputToMainPanYDriver READ InputToMainPanYDriver WRITE setInputToMainPanYDriver NOTIFY inputToMainPanYDriverChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver *ammMeterDriver READ AmmMeterDriver NOTIFY ammMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammBypassedDriver READ AmmBypassedDriver NOTIFY ammBypassedDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammMuteDriver READ AmmMuteDriver NOTIFY ammMuteDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver *ammOnDriver READ AmmOnDriver NOTIFY ammOnDriverChanged)
    Q_PROPERTY(ePanType panType READ GetPanType NOTIFY panTypeChanged)
    Q_PROPERTY(bool hasPrempModelDSVType READ GetHasPrempModelDSVType NOTIFY hasPrempModelDSVTypeChanged)
    Q_PROPERTY(bool hasPrempModelSSVType READ GetHasPrempModelSSVType NOTIFY hasPrempModelSSVTypeChanged)
    Q_PROPERTY(bool hasGateGraphType READ GetHasGateGraphType NOTIFY hasGateGraphTypeChanged)
    Q_PROPERTY(bool isMainMixSelected READ GetIsMainMixSelected NOTIFY isMainMixSelectedChanged)
    Q_PROPERTY(bool assignedToAMM READ GetAssignedToAMM NOTIFY assignedToAMMChanged)
    Q_PROPERTY(int ammNumber READ GetAMMNumber NOTIFY ammNumberChanged)
public:
    // The numbers belong to this class alone. StereoMatrixPan is 4 here but 3 in the mix-output
    // strip's enum of the same name, so a panType must be compared with the names of the strip it
    // came from.
    enum ePanType
    {
        NoPan = 0,
        MainPan = 1,
        StereoAuxPan = 2,
        StereoFXPan = 3,
        StereoMatrixPan = 4
    };
    // Has to follow the enum's declaration. It puts the names into the meta-object, so a panType
    // travels to QML as this enum and its names can be looked up at run time.
    Q_ENUM(ePanType)

    // The automatic mic mixer's groups, after the strip's other groups.
    enum eAMMGroup
    {
        // Starting at NUMBER_OF_GROUPS keeps these values clear of the base class's groups, so one
        // int can name a group from either enum without a clash.
        GROUP_AMM_METER = NUMBER_OF_GROUPS,
        // Shares the value of GROUP_AMM_METER, so a loop that stops below it visits the base
        // class's groups and neither of the two groups added here.
        NUMBER_OF_CHANNEL_GROUPS = GROUP_AMM_METER,
        // Counts on from the line above, which makes it NUMBER_OF_GROUPS + 1. Changing the value
        // of that line would move this one too.
        GROUP_AMM_BYPASS
    };
    // Stands for no mixer in mAMMNumber. Zero therefore counts as an assigned number, and a test
    // for assignment must compare with this constant and not with zero.
    static constexpr int NO_AMM = 4;
    // The two limits fit a scale of 256 counts per dB with 0 dB at 0x8000: 0x8000 - 40 * 0x100
    // gives 0x5800, and 0x8000 + 10 * 0x100 gives 0x8A00. A new limit has to be worked out on the
    // same scale.
    static constexpr UWORD AMM_METER_MINIMUM = 0x5800; // -40 dB
    static constexpr UWORD AMM_METER_MAXIMUM = 0x8A00; // +10 dB

    explicit cMultiChannelInputStripBackEnd(QObject *parent = nullptr);
    ~cMultiChannelInputStripBackEnd() override;

    void setStripIndex(int index) override;
    // The channel is held by the base class. The mix-output strip returns the same member under
    // its own property name.
    cChannel *GetInputChannel() const { return mChannel; }
    void setInputChannel(cChannel *channel);

    // Each getter and setter pair down to the gate type shares one slot, so both must name the
    // same D_ index, and the type given to Held has to be the type the setter accepts. A mismatch
    // would hand QML a different driver or the wrong type.
    cQtSignalSlotSwitchDriver *PrempModelTypeDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_PREMP_MODEL_TYPE); }
    void setPrempModelTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_PREMP_MODEL_TYPE, driver); }
    cQtSignalSlotMeterDriver *GateGRMeterDriver() const { return Held<cQtSignalSlotMeterDriver>(D_GATE_GR_METER); }
    void setGateGRMeterDriver(cQtSignalSlotMeterDriver *driver) { SetDriver(D_GATE_GR_METER, driver); }
    cQtSignalSlotContinuousControllerDriver *GateGraphThresholdDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_GATE_GRAPH_THRESHOLD); }
    void setGateGraphThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_GRAPH_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateExpanderUpperThresholdDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_GATE_EXPANDER_UPPER_THRESHOLD); }
    void setGateExpanderUpperThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_EXPANDER_UPPER_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateExpanderLowerThresholdDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_GATE_EXPANDER_LOWER_THRESHOLD); }
    void setGateExpanderLowerThresholdDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_EXPANDER_LOWER_THRESHOLD, driver); }
    cQtSignalSlotContinuousControllerDriver *GateGraphDepthDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_GATE_GRAPH_DEPTH); }
    void setGateGraphDepthDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_GATE_GRAPH_DEPTH, driver); }
    cQtSignalSlotSwitchDriver *GateGraphByPassDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_GATE_GRAPH_BY_PASS); }
    void setGateGraphByPassDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_GATE_GRAPH_BY_PASS, driver); }
    cQtSignalSlotSwitchDriver *GateGraphTypeDriver() const { return Held<cQtSignalSlotSwitchDriver>(D_GATE_GRAPH_TYPE); }
    void setGateGraphTypeDriver(cQtSignalSlotSwitchDriver *driver) { SetDriver(D_GATE_GRAPH_TYPE, driver); }
    // Not one of the base class's slots: the wrapper has its own member and its own setter, so
    // code that walks the slots does not meet it.
    cPEQQmlDriverWrapper *FiltersGraphDriverWrapper() const { return mFiltersGraph; }
    void setFiltersGraphDriverWrapper(cPEQQmlDriverWrapper *wrapper);
    // Uses the surround slots of the base class, the same two that the mix-output strip publishes
    // as mixToMainPanX and mixToMainPanY.
    cQtSignalSlotContinuousControllerDriver *InputToMainPanXDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_SURROUND_X); }
    void setInputToMainPanXDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_X, driver); }
    cQtSignalSlotContinuousControllerDriver *InputToMainPanYDriver() const { return Held<cQtSignalSlotContinuousControllerDriver>(D_SURROUND_Y); }
    void setInputToMainPanYDriver(cQtSignalSlotContinuousControllerDriver *driver) { SetDriver(D_SURROUND_Y, driver); }
    // These four hand out a plain pointer while the strip keeps ownership. A caller must not
    // delete it or keep it beyond the strip's life.
    cQtSignalSlotContinuousControllerDriver *AmmMeterDriver() const { return mAMMMeterDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmBypassedDriver() const { return mAMMBypassedDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmMuteDriver() const { return mAMMMuteDriver.get(); }
    cQtSignalSlotSwitchDriver *AmmOnDriver() const { return mAMMOnDriver.get(); }

    // The getters from here on return what was last stored and compute nothing from the channel,
    // so they are cheap for QML bindings but only as fresh as the last update.
    ePanType GetPanType() const { return mPanType; }
    bool GetHasPrempModelDSVType() const { return mHasPrempModelDSVType; }
    bool GetHasPrempModelSSVType() const { return mHasPrempModelSSVType; }
    bool GetHasGateGraphType() const { return mHasGateGraphType; }
    bool GetIsMainMixSelected() const { return mIsMainMixSelected; }
    // Derived from the number, so one store can change two properties. Going from NO_AMM to 2
    // changes both assignedToAMM and ammNumber, while going from 1 to 2 changes ammNumber alone.
    bool GetAssignedToAMM() const { return mAMMNumber != NO_AMM; }
    int GetAMMNumber() const { return mAMMNumber; }

signals:
    // The signals carry no value: a binding reads the getter again when one arrives. The new value
    // must therefore be stored before the signal is emitted, or QML keeps the old one.
    void inputChannelChanged();
    void prempModelTypeDriverChanged();
    void gateGRMeterDriverChanged();
    void gateGraphThresholdDriverChanged();
    void gateExpanderUpperThresholdDriverChanged();
    void gateExpanderLowerThresholdDriverChanged();
    void gateGraphDepthDriverChanged();
    void gateGraphByPassDriverChanged();
    void gateGraphTypeDriverChanged();
    void filtersGraphDriverWrapperChanged();
    void inputToMainPanXDriverChanged();
    void inputToMainPanYDriverChanged();
    void ammMeterDriverChanged();
    void ammBypassedDriverChanged();
    void ammMuteDriverChanged();
    void ammOnDriverChanged();
    void panTypeChanged();
    void hasPrempModelDSVTypeChanged();
    void hasPrempModelSSVTypeChanged();
    void hasGateGraphTypeChanged();
    void isMainMixSelectedChanged();
    void assignedToAMMChanged();
    void ammNumberChanged();

public slots:
    // Each kind of strip overrides this with its own ePanType, since an input and a mix do not
    // show the same pans.
    void UpdatePanVisibility() override;
    void UpdateAMMBypassAssignment();
    void InputConfigurationChanged();
    void SetPrempModelType();
    void SetGateType();

private:
    // Static because the description of a strip kind is an argument for the base class's
    // constructor, which runs before any member of this class exists.
    static const sKind &Kind();
    // Private overrides like this one can still be called by the base class, as access is checked
    // against the declaration the caller uses.
    bool IsEligibleChannel() const override;
    void DriverHeld(eDriver which, QObject *driver) override;
    // The setters above just pass a slot to SetDriver, and the base class cannot name signals
    // declared here. This override is where a slot index can be turned into the matching signal.
    void EmitOwnDriverChanged(eDriver which) override;
    void UpdateTypeFlags() override;
    // Takes an int so that an eAMMGroup value fits as well as a group of the base class.
    tLinks GroupLinksFor(int group) const override;
    void NameOwnedDrivers();

    // Does not own the wrapper. It turns null by itself when the wrapper is destroyed, so it needs
    // a null test before each use.
    QPointer<cPEQQmlDriverWrapper> mFiltersGraph;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mAMMMeterDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMBypassedDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMMuteDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAMMOnDriver;
    ePanType mPanType = NoPan;
    bool mHasPrempModelDSVType = false;
    bool mHasPrempModelSSVType = false;
    // Starts true, unlike the flags around it, so hasGateGraphType reads true until false is
    // stored.
    bool mHasGateGraphType = true;
    bool mIsMainMixSelected = false;
    // The sentinel has to be the starting value: zero would make a fresh strip report itself as
    // assigned.
    int mAMMNumber = NO_AMM;
};
