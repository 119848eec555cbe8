// One half of an east page: the three controls (label, on-screen rotary,
// value) that mirror one row of the surface's soft rotaries, with the
// block's title and the channel it works on. Built from one soft-page
// block: its kind, the gate or compressor type and the control index pick
// each control's kind; its behaviour picks what the value drivers link to
// (a locked channel's intermediate on the rack, the surface's channel
// selector for the selected channel, or a send into the selected mix).
// While linked, the row's surface rotaries, their light rings, its In key
// and its peak light drive and show the block.
//
// GUI thread. The watchers, drivers and relays it makes are net objects:
// delete a block under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

class cChannel;
class cCompressorTypeWatcher;
class cEastPeakIntermediate;
class cEastSpecialBlock;
class cEastSwitchIntermediate;
class cFXUnit;
class cGateTypeWatcher;
class cPanWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSystemBuilderIdleWait;
class cTFTSoftRotaryManager;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;
struct sAffinePotImages;
struct sEastFontStyle;
struct sIFXCCParameter;

class cEastComponentBlock : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int CONTROLS = 3;
    enum eSoftRotaryControlType
    {
        SOFT_ROTARY_CONTROL_NONE = 0,
        SOFT_ROTARY_CONTROL_GATE_ATTACK,
        SOFT_ROTARY_CONTROL_GATE_RELEASE,
        SOFT_ROTARY_CONTROL_GATE_HOLD,
        SOFT_ROTARY_CONTROL_GATE_THRESHOLD,
        SOFT_ROTARY_CONTROL_GATE_UPPER_THRESHOLD,
        SOFT_ROTARY_CONTROL_GATE_LOWER_THRESHOLD,
        SOFT_ROTARY_CONTROL_GATE_SOURCE_THRESHOLD,
        SOFT_ROTARY_CONTROL_GATE_DEPTH,
        SOFT_ROTARY_CONTROL_COMP_ATTACK,
        SOFT_ROTARY_CONTROL_COMP_RELEASE,
        SOFT_ROTARY_CONTROL_COMP_RATIO,
        SOFT_ROTARY_CONTROL_COMP_THRESHOLD,
        SOFT_ROTARY_CONTROL_COMP_GAIN,
        SOFT_ROTARY_CONTROL_FX_PARAMETER,
        SOFT_ROTARY_CONTROL_SEND_LEVEL,
        SOFT_ROTARY_CONTROL_COMP5_HOLD,
        SOFT_ROTARY_CONTROL_COMP5_DEPTH,
        SOFT_ROTARY_CONTROL_COMP6_INPUT,
        SOFT_ROTARY_CONTROL_COMP6_OUTPUT,
        SOFT_ROTARY_CONTROL_COMP6_ATTACK,
        SOFT_ROTARY_CONTROL_COMP6_RELEASE,
        SOFT_ROTARY_CONTROL_COMP7_THRESHOLD,
        SOFT_ROTARY_CONTROL_COMP7_RELEASE,
        SOFT_ROTARY_CONTROL_COMP8_GAIN,
        SOFT_ROTARY_CONTROL_COMP8_PEAK,
        SOFT_ROTARY_CONTROL_COMP8_SC_EMPHASIS,
        SOFT_ROTARY_CONTROL_COMP9_THRESHOLD,
        SOFT_ROTARY_CONTROL_COMP9_RATIO,
        SOFT_ROTARY_CONTROL_COMP9_ATTACK,
        SOFT_ROTARY_CONTROL_COMP9_RELEASE,
        SOFT_ROTARY_CONTROL_LAST = SOFT_ROTARY_CONTROL_COMP9_RELEASE
    };

    // The manager may be null (a screen without surface soft rotaries): the
    // block then links nothing to the surface and says so once.
    cEastComponentBlock(UBYTE pageIndex, bool top, const sSoftControlBlock &block, const cControlData &controlData,
                        cTFTSoftRotaryManager *manager, QWidget *parent);
    ~cEastComponentBlock() override;

    const sSoftControlBlock &GetControlBlock() const { return mControlBlock; }
    bool IsTop() const { return mIsTop; }

    void Link();
    void Unlink();
    void DisconnectControls();
    void ForceControls(bool force);
    bool IsLinked() const { return mLinked; }

    // Pure lookups.
    QString GetTitle() const;
    eSoftRotaryControlType GetControlType(ULONG blockType, UBYTE index) const;
    eSoftRotaryControlType GetControlKind(UBYTE index) const { return GetControlType(mControlBlock.Type(), index); }
    QString GetControlLabel(UBYTE index) const;
    QString GetControlLabel2(UBYTE index) const;
    bool IsValueWidgetVisible(UBYTE index) const;
    static QColor EnumToColour(ULONG colour);
    // The colour a control shows and lights its ring with.
    ULONG ControlColour(UBYTE index) const;
    ULONG ConnectedLightColour(UBYTE index) const;
    // A compressor model that shows one control in a colour of its own.
    bool HasForcedColour(UBYTE index) const;

    bool CouldControlBeConnected(UBYTE index, bool ignorePermission) const;
    bool HavePermission() const;
    bool CouldBlockBeActive() const;
    bool CouldInSwitchBeConnected() const;

    // For the page's overlays and for tests.
    cTextDisplay *GetTitleDisplay() const { return mTitle; }
    cTextDisplay *GetChannelNameDisplay() const { return mChannelName; }
    cTextDisplay *GetChannelTypeDisplay() const { return mChannelTypeNumber; }
    cTextDisplay *GetFXNameDisplay() const { return mFXName; }
    ULONG GetFXProgramType() const { return mFXProgramType; }
    cTextDisplay *GetLabel(UBYTE index) const { return mLabels[index % CONTROLS]; }
    cTextDisplay *GetSubLabel(UBYTE index) const { return mSubLabels[index % CONTROLS]; }
    cValueWidget *GetValueWidget(UBYTE index) const { return mValueWidgets[index % CONTROLS]; }
    cRotaryWidget *GetRotary(UBYTE index) const { return mRotaries[index % CONTROLS]; }
    cUserControlDriverWrapper *GetParamControl(UBYTE index) const { return mParamControlWrappers[index % CONTROLS]; }
    bool IsControlLinked(UBYTE index) const { return mControlLinked[index % CONTROLS]; }
    // The send a send-level control is linked to: object and parameter;
    // empty while none stands.
    const std::string &GetSendLinkObject(UBYTE index) const { return mSendLinkObject[index % CONTROLS]; }
    UWORD GetSendLinkParameter(UBYTE index) const { return mSendLinkParameter[index % CONTROLS]; }
    // A send's pan: the needle, its driver and the pan it is linked to;
    // none for other kinds, and no link into a mix that has no pan.
    cPanWidget *GetPanWidget(UBYTE index) const { return mPanWidgets[index % CONTROLS]; }
    cUserControlDriverWrapper *GetPanControl(UBYTE index) const { return mPanControlWrappers[index % CONTROLS]; }
    cUserControlDriverWrapper *GetSendValue(UBYTE index) const { return mSendValueWrappers[index % CONTROLS]; }
    bool IsPanLinked(UBYTE index) const { return mPanLinked[index % CONTROLS]; }
    const std::string &GetPanLinkObject(UBYTE index) const { return mPanLinkObject[index % CONTROLS]; }
    UWORD GetPanLinkParameter(UBYTE index) const { return mPanLinkParameter[index % CONTROLS]; }
    cEastSwitchIntermediate *GetInSwitchIntermediate() const { return mInSwitchIntermediate.get(); }
    cEastPeakIntermediate *GetPeakIntermediate() const { return mPeakIntermediate.get(); }
    cEastSpecialBlock *GetSpecialBlock() const { return mSpecialBlock; }
    int GetGateType() const { return mGateType; }
    int GetCompressorType() const { return mCompressorType; }
    // A model or program change that replaces the controls' drivers waits
    // for the builder to finish the links queued for the old ones.
    bool IsRebuildPending() const;
    int GetSwipeThreshold() const { return mSwipeThreshold; }

signals:
    void PageLeft();
    void PageRight();

public slots:
    void IFXDSPProgTypeChanged(cFXUnit *unit);
    void ChangeChannel(cChannel *channel);
    void MixChannelChanged(cChannel *channel);
    void ChannelNameChanged(QString name);
    // The send channels' names under their labels, again after a rename.
    void ResetControlLabel2s();
    void CompressorStateChanged();
    void GateStateChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool IsGateBlock() const;
    bool IsFXBlock() const;
    // The block's FX unit, and the program parameter a control's slot
    // holds (FX part 2 takes slots 3 to 5); empty without one.
    cFXUnit *FXUnit() const;
    sIFXCCParameter FXParameter(UBYTE index) const;
    bool HasFXParameter(UBYTE index) const;
    cUserControlDriverWrapper *CreateFXDriver(UBYTE index, const char *name);
    bool FXChannelLockedLink(UBYTE index);
    bool IsCompressorBlock() const;
    cChannel *LockedChannel() const;
    cChannel *BlockChannel() const;
    void CreateUserControlDriver(UBYTE index);
    void RebuildControls();
    // The new drivers take the old ones' names: a link command still queued
    // for an old driver would find the new one, which may lack the old one's
    // parameters. The drivers are replaced, and linked when the block is,
    // once the builder has none left.
    void RebuildOnceUnlinked();
    void FinishRebuild();
    void SetFontColours(UBYTE index);
    void ListenToLabelChanges(UBYTE index);
    const sAffinePotImages *EnumToPotImages(ULONG colour) const;
    void Layout();
    void LayoutControls(const QPoint (&positions)[CONTROLS][3], const QSize (&labels)[CONTROLS], bool part1);
    void SetChannelNameInfo();
    void DisconnectChannelNameConnection();
    void ShowHideControls();
    void ShowControlsComponents(UBYTE index);
    void HideControlsComponents(UBYTE index);
    void ShowHideTitleLabelsAndSpecialBlock();

    // Links.
    bool AttemptToLink(eSoftRotaryControlType kind, UBYTE index);
    bool ChannelLockedLink(eSoftRotaryControlType kind, UBYTE index);
    bool FollowSelLink(eSoftRotaryControlType kind, UBYTE index);
    cChannel *SendChannel(UBYTE index) const;
    bool CreateSendLevelLink(cChannel *configured, cChannel *followed, UBYTE index, UBYTE remove);
    bool AttemptToLinkSendPan(eSoftRotaryControlType kind, UBYTE index);
    bool CreateSendPanLink(cChannel *configured, cChannel *followed, UBYTE index, UBYTE remove);
    void DisconnectPans();
    void RelinkSends(cChannel *followed);
    void CreateAllSoftRotaryLinks(UBYTE remove);
    void CreatePhysicalRotaryLinks(UBYTE index, UBYTE remove);
    void CreateInAndPeakDrivers();
    bool AttemptToLinkGateTypeWatchers();
    bool AttemptToLinkCompressorStateWatchers();
    bool ManagerWired() const;
    // A tap on a gate or compressor block that follows the selected channel.
    void OpenProcessingTab(int state);

    UBYTE mPageIndex;
    bool mIsTop;
    sSoftControlBlock mControlBlock;
    cTFTSoftRotaryManager *mManager;
    cTextDisplay *mTitle = nullptr;
    cTextDisplay *mChannelName = nullptr;
    cTextDisplay *mChannelTypeNumber = nullptr;
    cTextDisplay *mFXName = nullptr;
    ULONG mFXProgramType = 0;
    UWORD mFXParameterIndex[CONTROLS] = {};
    cEastSpecialBlock *mSpecialBlock = nullptr;
    tNetObjectPtr<cCompressorTypeWatcher> mCompressorTypeWatcher;
    int mCompressorType = 0;
    cSwitchWidget *mCompressorInSwitch = nullptr;
    std::unique_ptr<cSwitchControlDriverWrapper> mCompressorInSwitchWrapper;
    bool mCompressorIn = false;
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
    tNetObjectPtr<cGateTypeWatcher> mGateTypeWatcher;
    int mGateType = 0;
    cSwitchWidget *mGateInSwitch = nullptr;
    std::unique_ptr<cSwitchControlDriverWrapper> mGateInSwitchWrapper;
    bool mGateIn = false;
    cTextDisplay *mLabels[CONTROLS] = {};
    cTextDisplay *mSubLabels[CONTROLS] = {};
    cValueWidget *mValueWidgets[CONTROLS] = {};
    cRotaryWidget *mRotaries[CONTROLS] = {};
    cUserControlDriverWrapper *mParamControlWrappers[CONTROLS] = {};
    bool mControlLinked[CONTROLS] = {};
    cPanWidget *mPanWidgets[CONTROLS] = {};
    cUserControlDriverWrapper *mSendValueWrappers[CONTROLS] = {};
    cUserControlDriverWrapper *mPanControlWrappers[CONTROLS] = {};
    bool mPanLinked[CONTROLS] = {};
    std::string mSendLinkObject[CONTROLS];
    UWORD mSendLinkParameter[CONTROLS] = {};
    bool mSendLinkMade[CONTROLS] = {};
    std::string mPanLinkObject[CONTROLS];
    UWORD mPanLinkParameter[CONTROLS] = {};
    bool mPanLinkMade[CONTROLS] = {};
    cChannel *mSelectedChannel = nullptr;
    cChannel *mMixChannel = nullptr;
    cChannel *mNamedChannel = nullptr;
    bool mLinked = false;
    bool mForceControls = false;
    tNetObjectPtr<cEastSwitchIntermediate> mInSwitchIntermediate;
    bool mInSwitchLinked = false;
    tNetObjectPtr<cEastPeakIntermediate> mPeakIntermediate;
    bool mPeakLinked = false;
    bool mSwiped = false;
    QPoint mPressPosition;
    QRect mTitleRect, mChannelNameRect, mChannelTypeRect, mFXNameRect;
    QRect mPart1SpecialRect, mPart2SpecialRect;
    int mSwipeThreshold;
    // The value and units texts' styles in each control's colour, and the
    // pair a compressor model's forced colour uses.
    std::unique_ptr<sEastFontStyle> mValueStyles[CONTROLS];
    std::unique_ptr<sEastFontStyle> mUnitsStyles[CONTROLS];
    std::unique_ptr<sEastFontStyle> mSpecialValueStyle;
    std::unique_ptr<sEastFontStyle> mSpecialUnitsStyle;
};
