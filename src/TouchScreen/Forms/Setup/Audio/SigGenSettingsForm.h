// The panel that edits the mix rack's signal generator: signal type, level,
// frequency and mute, with a meter of the generator's output. It is not a
// screen of its own: the signal generator page frames the plain panel, and
// the RTA screen shows the RTA variant on its SigGen page. Every control is
// bound both ways to the rack's "Signal Generator Manager"; the meter reads
// the local "Metering Repeater". The controls are made by Init. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QString>

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cSigGenSettingsForm : public cFormBase
{
    Q_OBJECT
public:
    // Gain words of -72 dB and +18 dB; the lowest is sent as 0 (off).
    static constexpr UWORD LEVEL_MINIMUM = 0x3800;
    static constexpr UWORD LEVEL_MAXIMUM = 0x9200;
    // Frequency words of 20 Hz and 20 kHz: w means 4 x 2^(w / 4608) Hz.
    static constexpr UWORD FREQUENCY_MINIMUM = 0x29CB;
    static constexpr UWORD FREQUENCY_MAXIMUM = 0xDD2E;
    static constexpr SWORD METER_ATTACK = 32767;
    static constexpr SWORD METER_DECAY = -384;
    static constexpr short METER_MINIMUM = -12288;
    static constexpr short METER_SCALE_OFFSET = 4608;
    static constexpr int DESIGN_WIDTH = 780;
    static constexpr int DESIGN_HEIGHT = 510;

    // The plain panel scales itself; the RTA variant leaves that to the RTA
    // screen.
    cSigGenSettingsForm(const cControlData &controlData, bool rtaVariant, QWidget *parent);
    ~cSigGenSettingsForm() override;

    // Once: builds the controls, names their drivers after `name` and links
    // them. `form` hosts the signal type list's popup.
    void Init(const QString &name, cFormBase *form);
    // Makes the links (called by Init).
    void CreateAssignments();
    // Releases the level and frequency controls from any hardware rotary.
    void PublicRequestDisconnection();

    const QString &GetName() const { return mName; }
    cFormBase *GetHostForm() const { return mHostForm; }
    bool IsRTAVariant() const { return mRTAVariant; }
    cListSelectionWidget *GetSignalTypeSelect() const { return mSignalTypeSelect; }
    cValueWidget *GetLevelValue() const { return mLevelValue; }
    cValueWidget *GetFrequencyValue() const { return mFrequencyValue; }
    cSwitchWidget *GetMuteSwitch() const { return mMuteSwitch; }
    cMeterWidget *GetMeter() const { return mOutputMeter; }
    cLabeledComponent *GetFrequencyComponent() const { return mFrequencyTextField; }
    cLabeledComponent *GetMuteComponent() const { return mMuteButton; }
    cListboxControlDriverWrapper *GetSignalTypeDriver() const { return mSignalTypeDriver; }
    cUserControlDriverWrapper *GetLevelDriver() const { return mLevelDriver; }
    cUserControlDriverWrapper *GetFrequencyDriver() const { return mFrequencyDriver; }
    cSwitchControlDriverWrapper *GetMuteDriver() const { return mMuteDriver; }
    cMeterWidgetDriverWrapper *GetMeterDriver() const { return mMeterDriver; }

public slots:
    // Frequency shown for Sine and Band Pass Noise, hidden for the noises.
    void SignalTypeComboChanged(int index);

private:
    QByteArray DriverName(const char *format) const;

    bool mRTAVariant;
    QString mName;
    cFormBase *mHostForm = nullptr;
    cListboxControlDriverWrapper *mSignalTypeDriver = nullptr;
    cUserControlDriverWrapper *mLevelDriver = nullptr;
    cUserControlDriverWrapper *mFrequencyDriver = nullptr;
    cSwitchControlDriverWrapper *mMuteDriver = nullptr;
    cMeterWidgetDriverWrapper *mMeterDriver = nullptr;
    cLabeledComponent *mMuteButton = nullptr;
    cMeterWidget *mOutputMeter = nullptr;
    cLabeledComponent *mLevelTextField = nullptr;
    cLabeledComponent *mFrequencyTextField = nullptr;
    cLabeledComponent *mSignalTypeCombo = nullptr;
    cListSelectionWidget *mSignalTypeSelect = nullptr;
    cValueWidget *mLevelValue = nullptr;
    cValueWidget *mFrequencyValue = nullptr;
    cSwitchWidget *mMuteSwitch = nullptr;
};
