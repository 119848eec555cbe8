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
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QStringList>

#include <array>

class cChannelSelectPopup;
class cDelayUnitsForm;
class cImageWidget;
class cJTCCFormat;
class cLabeledComponent;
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
    static constexpr UBYTE NUMBER_OF_PAFLS = 10;
    // Buses from this number on have no PFL trim.
    static constexpr UBYTE NUMBER_OF_PFL_TRIMS = 8;
    static constexpr int NUMBER_OF_GAIN_COLUMNS = 6;
    static constexpr UWORD TRIM_MINIMUM = 0x6800; // -24.0 dB
    static constexpr UWORD TRIM_MAXIMUM = 0x8000; // 0.0 dB
    static constexpr UWORD GAIN_MINIMUM = 0x5800; // -40.0 dB, sent as off
    static constexpr UWORD GAIN_MAXIMUM = 0x8000;
    static constexpr UWORD DELAY_MAXIMUM = 0xFFFF;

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
    // The external-input panel's refresh for the applied number and the
    // state of its Apply and Cancel; the panel is not on the page yet.
    void UpdateExtIpRecievePoint();
    void TestForDirtyStatus();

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
};
