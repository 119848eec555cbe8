// The strip of one AMM channel on the AMM screen: on switch, chair and solo
// (NOM mode) or priority fader (D-Classic mode), a meter of the AMM gain on
// the channel's AMM colour, the mute and bypassed looks, and "3: Vox 1"
// style number and name. It binds by name to the UI AMM manager only; the
// screen points it at an AMM channel index and relinks it on bank changes.
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <array>

class cCPRHighlightWidget;
class cChannel;
class cColouredWidget;
class cFaderWidget;
class cFormBase;
class cImageWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUIAutoMicMixerManager;
class cUserControlDriverWrapper;
class cUserControlMeter;

class cAMMChannelControls : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 94;
    static constexpr int HEIGHT = 292;
    static constexpr int NAME_LENGTH = 5;

    cAMMChannelControls(UBYTE slot, const cControlData &controlData, cFormBase *form, QWidget *parent);
    ~cAMMChannelControls() override;

    // Unlinks the channel shown, then links the one at `index` (0-63).
    void SetAMMChannelIndex(UBYTE index);
    // Resynchronises only when the flag changes.
    void SetNOMMode(bool nom);

    UBYTE GetAMMChannelIndex() const { return mIndex; }
    cChannel *GetChannel() const { return mChannel; }
    int GetAMMNumber() const { return mAMM; }
    bool IsNOMMode() const { return mNOMMode; }
    bool ShowsActiveBackground() const;
    bool MeterDimmed() const;
    QString GetDescription() const;
    cSwitchWidget *GetOnSwitch() const { return mOnSwitch; }
    cSwitchWidget *GetChairSwitch() const { return mChairSwitch; }
    cSwitchWidget *GetSoloSwitch() const { return mSoloSwitch; }
    cSwitchWidget *GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget *GetBypassSwitch() const { return mBypassSwitch; }
    cFaderWidget *GetPriorityFader() const { return mPriorityFader; }
    cImageWidget *GetSpeakerOff() const { return mSpeakerOff; }
    cImageWidget *GetBypassedOverlay() const { return mBypassed; }
    cImageWidget *GetMeterBackground(int amm) const { return amm >= 0 && amm < 4 ? mMeterBackgrounds[size_t(amm)] : nullptr; }
    cTextDisplay *GetPriorityLabel() const { return mPriorityLabel; }

private slots:
    void SyncUI();
    void CheckMuteVisbility();
    void BypassedChanged();
    void SetDescription();
    void CheckOn();
    void PriorityLevelPressed();

private:
    void CreateUI();
    void CreateDrivers(UBYTE slot);
    void ConnectStaticSignalSlots();
    void SyncToAMMChannel();
    void CreateAssignments(bool remove);
    void UpdateMeterDimming();

    cFormBase *mForm;
    cUIAutoMicMixerManager *mManager;
    UBYTE mIndex = 0;
    cChannel *mChannel = nullptr;
    sChannelStripKey mKey{};
    int mAMM;
    bool mNOMMode = false;

    cImageWidget *mActiveBackground = nullptr;
    cImageWidget *mDisabledBackground = nullptr;
    cSwitchWidget *mOnSwitch = nullptr;
    cSwitchWidget *mMuteSwitch = nullptr;
    cSwitchWidget *mBypassSwitch = nullptr;
    cImageWidget *mSpeakerOff = nullptr;
    cSwitchWidget *mChairSwitch = nullptr;
    QWidget *mMeterPanel = nullptr;
    std::array<cImageWidget *, 4> mMeterBackgrounds{};
    cUserControlMeter *mMeter = nullptr;
    cImageWidget *mBypassed = nullptr;
    cFaderWidget *mPriorityFader = nullptr;
    cImageWidget *mValuePanel = nullptr;
    cTextDisplay *mValueText = nullptr;
    cTextDisplay *mPriorityLabel = nullptr;
    cSwitchWidget *mSoloSwitch = nullptr;
    cTextDisplay *mDescription = nullptr;
    cColouredWidget *mPressArea = nullptr;
    cCPRHighlightWidget *mHighlight = nullptr;

    cSwitchControlDriverWrapper *mOnDriver = nullptr;
    cSwitchControlDriverWrapper *mChairDriver = nullptr;
    cUserControlDriverWrapper *mPriorityDriver = nullptr;
    cSwitchControlDriverWrapper *mSoloDriver = nullptr;
    cUserControlDriverWrapper *mMeterDriver = nullptr;
    cSwitchControlDriverWrapper *mMuteDriver = nullptr;
    cSwitchControlDriverWrapper *mBypassDriver = nullptr;
};
