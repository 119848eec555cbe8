// The PAFL page of the surface setup screen. It sets up the PAFL bus the
// surface listens to: its number (shown 1 to 10, applied two seconds after
// the last change), the bus's additive and AFL modes on the rack's DCA
// levels and mutes, the surface's three follow switches, the PFL trim on
// the monitor mixer and the delay of the mix channel that carries the bus,
// in the units chosen in the page's "PAFL Options" menu. Its lower panel
// shows the mix that feeds the applied bus ("Set Mix" chooses another) with
// one column of left and right gains per channel of that mix.
//
// GUI thread, all of it; the target control's and the surface's reports
// arrive queued, a name change is carried over to the GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QStringList>

#include <QMetaObject>

#include <array>
#include <memory>
#include <vector>

class cAudioReceivePoint;
class cAudioSendPoint;
class cChannelSelectPopup;
class cDelayUnitsForm;
class cImageWidget;
class cJTCCFormat;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPatchSourceChoice;
class cSocketStatusWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cUserControlDataRepresenter;
struct sRepresentedData;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUITargetPAFLMixChannelControl;
class cUserControlDriverWrapper;
class cValueWidget;
class QHBoxLayout;
class QTimer;

class cPAFLForm : public cFormBase, public cNameChangeListener
{
    Q_OBJECT
public:
    static constexpr UWORD SETUP_MENU_WIDTH = 300;
    static constexpr UWORD SETUP_MENU_HEIGHT = 350;
    static constexpr int PAFL_NUMBER_APPLY_TIMEOUT = 2000;
    static constexpr int WIDTH = 780;
    static constexpr int HEIGHT = 510;
    static constexpr UBYTE NUMBER_OF_PAFLS = UBYTE(MixerBlocksProtocol::NUMBER_OF_PAFLS);
    static constexpr int NUMBER_OF_GAIN_COLUMNS = 6;
    static constexpr UWORD TRIM_MINIMUM = 0x6800; // -24.0 dB
    static constexpr UWORD TRIM_MAXIMUM = 0x8000; // 0.0 dB
    static constexpr UWORD GAIN_MINIMUM = 0x5800; // -40.0 dB, sent as off
    static constexpr UWORD GAIN_MAXIMUM = 0x8000;
    static constexpr UWORD DELAY_MAXIMUM = 0xFFFF;
    // The external input's source-type list, in list order: the shared
    // socket and FX rows 0-13 (cPatchSourceChoice), then the mix outputs.
    static constexpr UBYTE MONO_GROUP_OUT_SELECTION = 14;
    static constexpr UBYTE STEREO_GROUP_OUT_SELECTION = 15;
    static constexpr UBYTE MONO_AUX_OUT_SELECTION = 16;
    static constexpr UBYTE STEREO_AUX_OUT_SELECTION = 17;
    static constexpr UBYTE MAIN_OUT_SELECTION = 18;
    static constexpr UBYTE MONO_MATRIX_OUT_SELECTION = 19;
    static constexpr UBYTE STEREO_MATRIX_OUT_SELECTION = 20;
    static constexpr int NUMBER_OF_EXT_IP_SELECTIONS = 21;
    static constexpr UWORD EXT_IP_TRIM_MAXIMUM = 0x9800; // +24.0 dB
    static constexpr short EXT_IP_METER_MINIMUM = -12288;

    // How a committed source shows in the external input's list: its row
    // (-1 when the list cannot show it), value, meter width and whether
    // there is a source at all.
    struct sExtIpChoice
    {
        int mRow = 0;
        int mValue = 0;
        bool mStereo = false;
        bool mSource = false;
    };
    // `location` and `position` matter for a socket only: its proxy's
    // location and place in that location's list (0xFFFF when missing).
    // Traces the locations and parent kinds the list cannot show.
    static sExtIpChoice ExtIpChoiceOf(int parentKind, int sourceType, UWORD number, int location, UWORD position);
    // The legs of a send point the external input's two targets get.
    static void ExtIpLegs(int sourceType, UWORD number, UWORD &left, UWORD &right);

    // The container passes no parent form and keeps the page hidden until
    // its tab is first shown.
    cPAFLForm(const cControlData &controlData, cFormBase *parentForm);
    ~cPAFLForm() override;

    // Any thread: the title follows a rename of the target mix.
    void NameChanged(sChannelStripKey key, QString name) override;

    // The mix number of the left leg of PAFL `pafl` (0 to 9): the buses
    // follow the mono mixes, the mains and the stereo mixes as stereo pairs.
    static UBYTE PAFLMixChannelNumber(const sMixerConfigurationSettings &configuration, UBYTE pafl);
    // The channel columns of a target mix, untranslated; none for a main
    // mode without mains or a type that feeds no PAFL.
    static QStringList MixToPAFLColumnNames(const sMixerConfigurationSettings &configuration, sChannelStripKey target);
    // The panel's title for a target, untranslated; `name` is the mix's.
    static QString MixToPAFLTitle(const sMixerConfigurationSettings &configuration, sChannelStripKey target,
                                  const QString &name);

    // Make (remove 0) or take away (any other value) the page's links.
    void CreateStaticAssignments();
    void CreateDynamicPAFLAssignments(UBYTE remove);
    void CreateMonitorProcPAFLAssignments(UBYTE remove);
    void CreateSourcePointDynamicPAFLAssignments(UBYTE remove);
    void CreateMixToPAFLAssignments();
    // The external input of the applied bus: its receive point, shown
    // source, edit state and links.
    void UpdateExtIpRecievePoint();
    void UpdateExtIpSource(cAudioSendPoint *source);
    bool CalculateDirtyStatus() const;
    void TestForDirtyStatus();
    cAudioSendPoint *GetSendPoint() const;
    sChannelStripKey GetNameKey() const;
    std::vector<cSocketProxy *> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData *GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    void CreateExtIpDynamicChannelAssignments(UBYTE remove);
    void CreateExtIpDynamicSocketAssignments(UBYTE remove);

    // Opens the popup on the mix PAFL number `paflNumber` follows now; its
    // Apply sends the chosen mix for that number.
    void SelectTargetMix(UBYTE paflNumber);
    // A mix chosen for a PAFL number goes to the rack.
    void ApplyTargetPAFLMixChannel(UBYTE paflNumber, sChannelStripKey key);

    // What the page holds and shows, for the container and the tests.
    cUITargetPAFLMixChannelControl *GetTargetControl() const { return mTarget.get(); }
    cChannelSelectPopup *GetTargetMixSelectPopup() const { return mTargetMixSelect; }
    UBYTE GetAppliedPAFLNumber() const { return mAppliedPAFLNumber; }
    UBYTE GetPAFLMixChannelNumber() const { return mPAFLMixChannelNumber; }
    bool ArePAFLStateLinksMade() const { return mPAFLStateLinked; }
    bool AreMonitorProcLinksMade() const { return mMonitorProcLinked; }
    bool IsDelayLinkMade() const { return mDelayLinked; }
    sChannelStripKey GetTargetMix() const { return mTargetMix; }
    QTimer *GetApplyTimer() const { return mApplyTimer; }
    cDelayUnitsForm *GetDelayUnitsForm() const { return mDelayUnitsForm; }
    cPermissionBlockingWidget *GetPermissionOverlay() const { return mPermission; }
    cValueWidget *GetNumberWidget() const { return mNumber; }
    cUserControlDriverWrapper *GetNumberDriver() const { return mNumberDriver; }
    cUserControlDriverWrapper *GetTrimDriver() const { return mTrimDriver; }
    cUserControlDriverWrapper *GetDelayDriver() const { return mDelayDriver; }
    cImageWidget *GetNumberCross() const { return mNumberCross; }
    QWidget *GetColumnHolder() const { return mColumnHolder; }
    cAudioReceivePoint *GetExtIpReceivePoint() const { return mExtIpReceivePoint; }
    cSocketProxy *GetExtIpSocketProxy() const { return mExtIpProxy; }
    cStyledPanel *GetExtIpPanel() const { return mExtIpPanel; }
    cStyledPanel *GetExtIpPreampPanel() const { return mExtIpPreampPanel; }
    cListSelectionWidget *GetExtIpSourceSelect() const { return mExtIpSourceSelect; }
    cUserControlDataRepresenter *GetExtIpSocketDriver() const { return mExtIpSocketDriver; }
    cSwitchWidget *GetExtIpApplyButton() const { return mExtIpApply; }
    cSwitchWidget *GetExtIpCancelButton() const { return mExtIpCancel; }
    cTextDisplay *GetExtIpChannelName() const { return mExtIpChannelName; }
    cImageWidget *GetExtIpNameCross() const { return mExtIpNameCross; }
    cSocketStatusWidget *GetExtIpSocketStatus() const { return mExtIpSocketStatus; }
    cStereoReadyMeterDriverWrapper *GetExtIpMeterDriver() const { return mExtIpMeterDriver; }
    const cPatchSourceChoice *GetExtIpPreampLinks() const { return mExtIpPreamp.get(); }
    QList<cLabeledComponent *> GetExtIpPreampContainers() const;
    cLabeledComponent *GetExtIpTrim() const { return mExtIpTrim; }
    bool AreExtIpLinksMade() const { return mExtIpLinked; }
    cUserControlDriverWrapper *GetLeftGainDriver(int column) const;
    cUserControlDriverWrapper *GetRightGainDriver(int column) const;

public slots:
    void MixerConfigurationChanged();
    void MixToPAFLChanged();
    void TopologyChanged(eZorvaneConnection Connection);
    void DelayUnitsChanged(UBYTE Units);
    void SetTemperature(float DegreesCelsius);
    void PAFLMixNumberChanged();
    void PAFLNumberApplyTimeout();
    void SurfacePAFLNumberChangedSlot(UBYTE PAFLNumber);
    void UpdateTargetPAFLMixChannel(UBYTE PAFLNumber);
    void SetMixToPAFLTitle();
    void DisplaySetTargetPAFLMix();
    void SetTargetPAFLMix();
    void ExtIpSocketTypeComboChanged(int Index);
    void ExtIpSocketTextfieldChanged();
    void ExtIpApplyPressed();
    void ExtIpCancelPressed();
    void ExtIpSendPointHasChanged();
    void ExtIpHasPreampHasChanged();

private:
    struct sSwitchRow
    {
        cTextDisplay *mLabel = nullptr;
        cSwitchWidget *mSwitch = nullptr;
        cSwitchControlDriverWrapper *mDriver = nullptr;
    };
    void CreateSettingsPanel();
    void CreateTrimDelayPanel();
    void CreateMixToPAFLPanel();
    void CreateSetupMenu();
    sSwitchRow MakeSwitchRow(QWidget *parent, const char *name, const char *caption, const char *driverName, int y);
    cValueWidget *MakeValue(QWidget *parent, cUserControlDriverWrapper *&driver, const cJTCCFormat *format,
                            const char *driverName, UWORD minimum, UWORD maximum, bool levelType, bool delta);
    void UpdateNumberCross();
    UBYTE ShownPAFLNumber() const;
    sMixerConfigurationSettings Configuration() const;
    void ListenToTargetName(bool listen);
    void ClearColumns();
    void AddColumn(int column, const QString &name, int width, bool main);
    void CreateExtIpPanels();
    // The attenuator's talk switch and trim and the meter of the applied
    // bus's external input, beside the PFL trim.
    void LinkExtIpMonitor(UBYTE remove);
    void CreateExtIpPreampPanel();
    void RefreshExtIp();
    void ShowExtIpName(const QString &name);
    void ExtIpNameChanged(sChannelStripKey key, const QString &name);

    UBYTE mAppliedPAFLNumber = 0;
    UBYTE mPAFLMixChannelNumber = 0;
    UBYTE mSelectingPAFLNumber = 0;
    bool mPAFLStateLinked = false;
    bool mMonitorProcLinked = false;
    bool mDelayLinked = false;
    // The mix whose delay is linked, kept to unlink exactly that one.
    UBYTE mLinkedDelayMix = 0;
    sMixerConfigurationSettings mConfiguration;
    sChannelStripKey mTargetMix;
    QTimer *mApplyTimer = nullptr;
    tNetObjectPtr<cUITargetPAFLMixChannelControl> mTarget;
    cChannelSelectPopup *mTargetMixSelect = nullptr;

    cStyledPanel *mSettingsPanel = nullptr;
    cTextDisplay *mNumberLabel = nullptr;
    cImageWidget *mNumberCross = nullptr;
    cValueWidget *mNumber = nullptr;
    cUserControlDriverWrapper *mNumberDriver = nullptr;
    sSwitchRow mMixFollowsMix;
    sSwitchRow mMixFollowsInput;
    sSwitchRow mSelFollows;
    sSwitchRow mAdditive;
    cStyledPanel *mAFLPanel = nullptr;
    sSwitchRow mOutputAFL;
    sSwitchRow mInputAFL;
    cStyledPanel *mTrimDelayPanel = nullptr;
    cLabeledComponent *mDelay = nullptr;
    cLabeledComponent *mTrim = nullptr;
    cUserControlDriverWrapper *mDelayDriver = nullptr;
    cUserControlDriverWrapper *mTrimDriver = nullptr;

    cStyledPanel *mMainsToPAFLPanel = nullptr;
    QWidget *mMainsToPAFLLayoutWidget = nullptr;
    QHBoxLayout *mMainsToPAFLHolder = nullptr;
    cImageWidget *mTargetCross = nullptr;
    cSwitchWidget *mTargetSwitch = nullptr;
    cTextDisplay *mLeftCaption = nullptr;
    cTextDisplay *mRightCaption = nullptr;
    QWidget *mColumnHolder = nullptr;
    QHBoxLayout *mNameRow = nullptr;
    QHBoxLayout *mLeftRow = nullptr;
    QHBoxLayout *mRightRow = nullptr;
    std::array<cUserControlDriverWrapper *, NUMBER_OF_GAIN_COLUMNS> mLeftGains{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_GAIN_COLUMNS> mRightGains{};

    cDelayUnitsForm *mDelayUnitsForm = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;

    // The external input.
    cAudioReceivePoint *mExtIpReceivePoint = nullptr;
    cSocketProxy *mExtIpProxy = nullptr;
    std::vector<cSocketProxy *> mExtIpSocketList;
    sChannelStripKey mExtIpNameKey = UNUSED_CHANNEL_KEY;
    bool mExtIpSuspended = false;
    bool mExtIpLinked = false;
    UBYTE mExtIpLinkedNumber = 0;
    QMetaObject::Connection mExtIpReceiveConnection;
    QMetaObject::Connection mExtIpPreampConnection;
    cStyledPanel *mExtIpPanel = nullptr;
    cStyledPanel *mExtIpSourcePanel = nullptr;
    sSwitchRow mExtIpTalk;
    cListSelectionWidget *mExtIpSourceSelect = nullptr;
    cListboxControlDriverWrapper *mExtIpSourceDriver = nullptr;
    cTextDisplay *mExtIpSocketLabel = nullptr;
    cValueWidget *mExtIpSocket = nullptr;
    cUserControlDataRepresenter *mExtIpSocketDriver = nullptr;
    cSocketStatusWidget *mExtIpSocketStatus = nullptr;
    cTextDisplay *mExtIpChannelName = nullptr;
    cImageWidget *mExtIpNameCross = nullptr;
    cSwitchWidget *mExtIpApply = nullptr;
    cSwitchWidget *mExtIpCancel = nullptr;
    cStyledPanel *mExtIpPreampPanel = nullptr;
    cLabeledComponent *mExtIp48V = nullptr;
    cLabeledComponent *mExtIpGain = nullptr;
    cLabeledComponent *mExtIpPad = nullptr;
    cLabeledComponent *mExtIpSafe = nullptr;
    cLabeledComponent *mExtIpTrim = nullptr;
    cUserControlDriverWrapper *mExtIpTrimDriver = nullptr;
    cStereoReadyMeterContainer *mExtIpMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mExtIpMeterDriver = nullptr;
    std::unique_ptr<cPatchSourceChoice> mExtIpPreamp;
};
