// An east block's widgets, control kinds, drivers, colours and layout.
#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "Constants/CompressorModelTables.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/EastAreaProtocol.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"
#include "QVTQtGUIComponents/PanWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSpecialBlock.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include <QCoreApplication>

// A font style with a colour of its own, which the style points at.
struct sEastFontStyle
{
    // The member order matters here: mColour is set first, then mStyle takes its address. The
    // style holds a pointer to the colour, not a copy, so the object must stay at one address for
    // as long as a text uses mStyle.
    sEastFontStyle(const sFont *font, const QColor &colour) : mColour(colour) { mStyle = {font, &mColour}; }
    // A copied object would carry a style that still points at the colour inside the source
    // object. Deleting the copy operations also rules out moves, so the block holds these through
    // unique_ptr and swaps the pointers instead.
    sEastFontStyle(const sEastFontStyle &) = delete;
    sEastFontStyle &operator=(const sEastFontStyle &) = delete;
    QColor mColour;
    sFontStyle mStyle;
};

namespace EastComponentBlockDetail
{
using Kind = cEastComponentBlock::eSoftRotaryControlType;
const QColor CONTROL_BACKGROUND(82, 87, 92);
const QColor SEND_INDICATOR(209, 211, 212);
// This is where the word 0x8000 falls in the send level range of DriverOf: (0x8000 - 0x5800) /
// (0x8A00 - 0x5800) = 10240 / 12800 = 0.8. If that range changes, this fraction has to be worked
// out again.
constexpr float SEND_ZERO_POINT = 0.8f;

// Formats into a local buffer and returns an owned string, so the caller may hold the result while
// it builds the prefixed net name. A name longer than 63 characters is cut, not overrun.
std::string PanControlName(const char *format, int page, const char *row, int control)
{
    char name[64];
    std::snprintf(name, sizeof name, format, page, row, control);
    return name;
}

enum eDriver
{
    // Covers both an empty position and an FX parameter. CreateUserControlDriver tells them apart
    // by kind and calls CreateFXDriver for the latter.
    DRIVER_NONE,
    DRIVER_RANGE,
    // The range comes from the table that LookupOf returns, so the minimum and maximum stay 0 and
    // are not read.
    DRIVER_NON_LINEAR,
    // The value steps through a list of texts, so neither format nor range is used; the list is
    // picked in CreateUserControlDriver.
    DRIVER_REPRESENTED,
};
// How each control kind's value driver is made: format and range, or a
// lookup, or a represented list.
struct sKindDriver
{
    eDriver mDriver;
    // Null for the represented kinds and for kinds without a driver; the range and non-linear
    // cases pass it straight to the wrapper.
    const cJTCCFormat *mFormat;
    UWORD mMinimum;
    UWORD mMaximum;
};
// Pure table lookup by kind, with no block state involved. What depends on the gate or compressor
// type has already been settled by GetControlType, which chose the kind. A new kind that is not
// listed here gets no driver and so no link.
sKindDriver DriverOf(Kind kind)
{
    switch (kind)
    {
    // The two numbers are raw control words handed unchanged to the driver wrapper. The format
    // turns them into text, so they must not be written as seconds or decibels.
    case Kind::SOFT_ROTARY_CONTROL_GATE_ATTACK: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x278B, 0x7F79};
    case Kind::SOFT_ROTARY_CONTROL_GATE_RELEASE: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x5D18, 0x8BA3};
    case Kind::SOFT_ROTARY_CONTROL_GATE_HOLD: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x5D18, 0x9BE8};
    case Kind::SOFT_ROTARY_CONTROL_GATE_THRESHOLD: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, 0x3800, 0x8C00};
    case Kind::SOFT_ROTARY_CONTROL_GATE_UPPER_THRESHOLD:
        // The upper and lower thresholds share a format but have separate limits, both taken from
        // cGateExpanderLimits, so a change to the limits there reaches this screen too.
        return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, cGateExpanderLimits::EXPANDER_UPPER_THRESHOLD_MIN,
                cGateExpanderLimits::EXPANDER_MAX_THRESHOLD_DB_OFFSET};
    case Kind::SOFT_ROTARY_CONTROL_GATE_LOWER_THRESHOLD:
        return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, cGateExpanderLimits::EXPANDER_MIN_THRESHOLD_DB_OFFSET,
                cGateExpanderLimits::EXPANDER_LOWER_THRESHOLD_MAX};
    case Kind::SOFT_ROTARY_CONTROL_GATE_SOURCE_THRESHOLD:
        return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, cGateExpanderLimits::SOURCE_EXPANDER_UPPER_THRESHOLD_MIN, 0x8C00};
    case Kind::SOFT_ROTARY_CONTROL_GATE_DEPTH: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, 0x8000, 0xBC00};
    case Kind::SOFT_ROTARY_CONTROL_COMP_ATTACK: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x2261, 0x7F79};
    case Kind::SOFT_ROTARY_CONTROL_COMP_RELEASE: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x6D5C, 0x92A5};
    case Kind::SOFT_ROTARY_CONTROL_COMP_RATIO:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RATIO:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_ATTACK:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RELEASE: return {DRIVER_REPRESENTED, nullptr, 0, 0};
    case Kind::SOFT_ROTARY_CONTROL_COMP_THRESHOLD: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, 0x5200, 0x9200};
    case Kind::SOFT_ROTARY_CONTROL_COMP_GAIN: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, 0x6E00, 0x9200};
    case Kind::SOFT_ROTARY_CONTROL_SEND_LEVEL: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_SUB_40_1DP, 0x5800, 0x8A00};
    case Kind::SOFT_ROTARY_CONTROL_COMP5_HOLD: return {DRIVER_RANGE, &CC_FORMAT_TIME_SEC, 0x5D18, 0x9BE8};
    case Kind::SOFT_ROTARY_CONTROL_COMP5_DEPTH: return {DRIVER_RANGE, &CC_FORMAT_GAIN_DB_1DP, 0x8000, 0xBC00};
    case Kind::SOFT_ROTARY_CONTROL_COMP6_INPUT:
    case Kind::SOFT_ROTARY_CONTROL_COMP6_OUTPUT:
    // Each kind that returns DRIVER_NON_LINEAR here needs a matching entry in LookupOf, because
    // the driver is built from that table without a null check.
    case Kind::SOFT_ROTARY_CONTROL_COMP7_THRESHOLD: return {DRIVER_NON_LINEAR, &CC_FORMAT_GAIN_DB_1DP, 0, 0};
    // The 76's time words run inverted and the Bruvik's release word reads
    // as a doubled time.
    case Kind::SOFT_ROTARY_CONTROL_COMP6_ATTACK:
    case Kind::SOFT_ROTARY_CONTROL_COMP6_RELEASE: return {DRIVER_NON_LINEAR, &CC_FORMAT_TIME_SEC_INVERTED, 0, 0};
    case Kind::SOFT_ROTARY_CONTROL_COMP7_RELEASE: return {DRIVER_NON_LINEAR, &CC_FORMAT_TIME_SEC_DOUBLED, 0, 0};
    case Kind::SOFT_ROTARY_CONTROL_COMP8_GAIN:
    case Kind::SOFT_ROTARY_CONTROL_COMP8_PEAK: return {DRIVER_RANGE, &CC_FORMAT_NO_UNITS, 0, 100};
    case Kind::SOFT_ROTARY_CONTROL_COMP8_SC_EMPHASIS: return {DRIVER_RANGE, &CC_FORMAT_NO_UNITS, 0, 31};
    case Kind::SOFT_ROTARY_CONTROL_COMP9_THRESHOLD: return {DRIVER_RANGE, &CC_FORMAT_NO_UNITS, 0, 120};
    default: return {DRIVER_NONE, nullptr, 0, 0};
    }
}

// Partner of DriverOf for the six non-linear kinds. The result is null for the other kinds, which
// do not reach this function through CreateUserControlDriver.
const cNonLinearLookup *LookupOf(Kind kind)
{
    switch (kind)
    {
    case Kind::SOFT_ROTARY_CONTROL_COMP6_INPUT: return &PeakLimiter76InputLookup();
    case Kind::SOFT_ROTARY_CONTROL_COMP6_OUTPUT: return &PeakLimiter76OutputLookup();
    case Kind::SOFT_ROTARY_CONTROL_COMP6_ATTACK: return &PeakLimiter76AttackLookup();
    case Kind::SOFT_ROTARY_CONTROL_COMP6_RELEASE: return &PeakLimiter76ReleaseLookup();
    case Kind::SOFT_ROTARY_CONTROL_COMP7_THRESHOLD: return &BruvikCompInGainLookup();
    case Kind::SOFT_ROTARY_CONTROL_COMP7_RELEASE: return &BruvikCompReleaseLookup();
    default: return nullptr;
    }
}

// Returns the untranslated source text; GetControlLabel passes it through Text. Sends and FX
// parameters do not get their labels here, since those depend on the channel or the loaded
// program, and an empty position gets an empty string.
const char *LabelOf(Kind kind)
{
    switch (kind)
    {
    case Kind::SOFT_ROTARY_CONTROL_GATE_ATTACK:
    case Kind::SOFT_ROTARY_CONTROL_COMP_ATTACK:
    case Kind::SOFT_ROTARY_CONTROL_COMP6_ATTACK:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_ATTACK: return "Attack";
    case Kind::SOFT_ROTARY_CONTROL_GATE_RELEASE:
    case Kind::SOFT_ROTARY_CONTROL_COMP_RELEASE:
    case Kind::SOFT_ROTARY_CONTROL_COMP6_RELEASE:
    case Kind::SOFT_ROTARY_CONTROL_COMP7_RELEASE:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RELEASE: return "Release";
    case Kind::SOFT_ROTARY_CONTROL_GATE_HOLD:
    case Kind::SOFT_ROTARY_CONTROL_COMP5_HOLD: return "Hold";
    case Kind::SOFT_ROTARY_CONTROL_GATE_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_GATE_UPPER_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_GATE_LOWER_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_GATE_SOURCE_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_COMP_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_COMP7_THRESHOLD:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_THRESHOLD: return "Thres";
    case Kind::SOFT_ROTARY_CONTROL_GATE_DEPTH:
    case Kind::SOFT_ROTARY_CONTROL_COMP5_DEPTH: return "Depth";
    case Kind::SOFT_ROTARY_CONTROL_COMP_RATIO:
    case Kind::SOFT_ROTARY_CONTROL_COMP9_RATIO: return "Ratio";
    case Kind::SOFT_ROTARY_CONTROL_COMP_GAIN:
    case Kind::SOFT_ROTARY_CONTROL_COMP8_GAIN: return "Gain";
    case Kind::SOFT_ROTARY_CONTROL_COMP6_INPUT: return "Input";
    case Kind::SOFT_ROTARY_CONTROL_COMP6_OUTPUT: return "Output";
    case Kind::SOFT_ROTARY_CONTROL_COMP8_PEAK: return "Peak";
    case Kind::SOFT_ROTARY_CONTROL_COMP8_SC_EMPHASIS: return "SC Emph";
    default: return "";
    }
}

// Free functions have no tr() of their own, so the translation context is named by hand. It has to
// match the class name for these texts to be found beside the class's own.
QString Text(const char *text)
{
    return QCoreApplication::translate("cEastComponentBlock", text);
}

QRect Scaled(int x, int y, int w, int h)
{
    return cQVTScreenScaling::GetScaledGeometry(x, y, w, h);
}

// Builds the short channel caption used for the block's own channel and for the send labels.
QString TypeAndNumber(const cChannel &channel)
{
    // A main channel is described by its strip number through a name of its own, so it gets no
    // separate number after the type.
    if (channel.IsMain())
        return cProjectUIUtility::GetMainChannelTypeDescription(channel.GetChannelStripKey().mChannelStripNumber);
    // The third argument is a note for translators, not shown text. Both values go in with one arg
    // call, so a percent sign inside the type name cannot be taken for the place of the number.
    return QCoreApplication::translate("cEastComponentBlock", "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(channel.GetStripType(), true),
             channel.GetChannelNumberString());
}
} // namespace EastComponentBlockDetail

// Builds the block in an order that later steps rely on: the texts, then the gate or compressor
// state, then the three controls whose kinds depend on that state, and last the signals from the
// UI manager and the layout. The controls are created once and kept; a later change of type
// replaces their drivers, not the widgets.
cEastComponentBlock::cEastComponentBlock(UBYTE pageIndex, bool top, const sSoftControlBlock &block,
                                         const cControlData &controlData, cTFTSoftRotaryManager *manager,
                                         QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData), mPageIndex(pageIndex), mIsTop(top), mControlBlock(block),
      mManager(manager)
{
    using namespace EastComponentBlockDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // The rectangles are given in unscaled design units and scaled once here, so Layout can apply
    // them directly.
    mTitleRect = Scaled(5, 1, 95, 24);
    mChannelNameRect = Scaled(5, 26, 45, 20);
    mChannelTypeRect = Scaled(50, 26, 60, 20);
    // This covers the same strip as the channel name and channel type, x from 5 to 105 at y 26, so
    // the FX name and that pair are alternatives rather than neighbours.
    mFXNameRect = Scaled(5, 26, 100, 20);
    mPart1SpecialRect = Scaled(4, 51, 101, 65);
    mPart2SpecialRect = Scaled(4, 10, 101, 100);
    mSwipeThreshold = int(10 * s);
    // The object name has to be set before the rebuild wait is made, because the wait's message is
    // built from it.
    setObjectName(QStringLiteral("EastComponent%1Block%2")
                      .arg(QLatin1String(top ? EastAreaProtocol::TOP : EastAreaProtocol::BOTTOM))
                      .arg(pageIndex));
    // The wait calls FinishRebuild, so a request made through RebuildOnceUnlinked does its work
    // later, not inside the call that asked for it.
    mRebuildWait = new cSystemBuilderIdleWait([this] { FinishRebuild(); },
                                              objectName().toStdString() + ": the controls rebuilt anyway", true, this);

    // Without a UI manager the block is still built; the channels are not taken over here and the
    // channel signals further down are not connected.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        mSelectedChannel = holder->GetSelectedChannel();
        mMixChannel = holder->GetCurrentMixChannel();
    }
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTitle = new cTextDisplay(GetTitle(), fonts->mPanelTitleStyle, this);
    mChannelName = new cTextDisplay(QString(), fonts->mSmallLabelStyle, this);
    mChannelTypeNumber = new cTextDisplay(QString(), fonts->mSmallLabelStyle, this);
    mFXName = new cTextDisplay(QString(), fonts->mSmallLabelStyle, this);
    mTitle->setObjectName(QStringLiteral("Title"));
    mChannelName->setObjectName(QStringLiteral("ChannelName"));
    mChannelTypeNumber->setObjectName(QStringLiteral("ChannelTypeNumber"));
    mFXName->setObjectName(QStringLiteral("FXName"));
    for (cTextDisplay *display : {mTitle, mChannelName, mFXName})
        display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelTypeNumber->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (cTextDisplay *display : {mTitle, mChannelName, mChannelTypeNumber, mFXName})
        display->SetBackground(CONTROL_BACKGROUND);

    // The page index counts from 0 while the net object names count from 1, so page index 0
    // becomes page 1 in the watcher and switch names.
    const int pageNumber = mPageIndex + 1;
    const int type = GetTouchScreenType();
    // The special block must exist before the branches below, since each of them ends by handing
    // it the first type and in/out state.
    if (IsGateBlock() || IsCompressorBlock())
    {
        mSpecialBlock = new cEastSpecialBlock(mPageIndex, mIsTop, mControlBlock, *this, this);
        mSpecialBlock->SetSelectedChannel(mSelectedChannel);
    }
    if (IsGateBlock())
    {
        const sNetObjectName watcher = ApplyPrefix(
            type, EastAreaProtocol::BlockName(EastAreaProtocol::GATE_TYPE_WATCHER, pageNumber, mIsTop).c_str());
        const sNetObjectName inOut = ApplyPrefix(
            type, EastAreaProtocol::BlockName(EastAreaProtocol::GATE_IN_OUT_SWITCH, pageNumber, mIsTop).c_str());
        // This switch is hidden and serves as the holder of the gate's in/out state: the wrapper
        // ties it to the net object, its signal reports a change, and GetIsOn gives the current
        // state.
        mGateInSwitch = new cSwitchWidget(this);
        mGateInSwitch->hide();
        {
            // The poll lock covers just the creation of the watcher and is released at the end of
            // this scope, before the switch wrapper is made. The destructor takes the same lock
            // when it drops the watcher.
            cSyscallPollLocker lock;
            mGateTypeWatcher = MakeNetObject<cGateTypeWatcher>(watcher, nullptr);
        }
        mGateInSwitchWrapper = std::make_unique<cSwitchControlDriverWrapper>(mGateInSwitch, inOut);
        connect(mGateInSwitch, &cSwitchWidget::StateChangedSignal, this, &cEastComponentBlock::GateStateChanged);
        // The connection is queued, so a type change is handled when the event loop next runs in
        // the block's thread, not in the middle of this constructor or of the watcher's own code.
        connect(mGateTypeWatcher.get(), &cGateTypeWatcher::gateTypeChanged, this,
                &cEastComponentBlock::GateStateChanged, Qt::QueuedConnection);
        // A failed link is traced and construction goes on, with whatever type and switch state
        // the watcher and the switch hold at that point.
        if (!AttemptToLinkGateTypeWatchers())
            ERR_TRACE("Failed to link Gate Type Watcher: \"%s\" SoftRotaryBlockType: "
                      "%d  Behaviour: %d  "
                      "ChannelStripType: %d",
                      watcher.mName, int(mControlBlock.Type()), int(mControlBlock.Behaviour()),
                      int(mControlBlock.LockedStripType()));
        // The state is read directly because the queued signal cannot have arrived yet. It must be
        // in place before the control loop below: GetControlType reads mGateType, and the labels,
        // colours and drivers all follow from the kind it picks.
        mGateType = mGateTypeWatcher->GetType();
        mGateIn = mGateInSwitch->GetIsOn();
        mSpecialBlock->GateStateChanged(mGateType, mGateIn);
    }
    else if (IsCompressorBlock())
    {
        const sNetObjectName watcher = ApplyPrefix(
            type, EastAreaProtocol::BlockName(EastAreaProtocol::COMP_TYPE_WATCHER, pageNumber, mIsTop).c_str());
        const sNetObjectName inOut = ApplyPrefix(
            type, EastAreaProtocol::BlockName(EastAreaProtocol::COMP_IN_OUT_SWITCH, pageNumber, mIsTop).c_str());
        // Same arrangement as for the gate: a hidden switch holds the in/out state and a watcher
        // the type.
        mCompressorInSwitch = new cSwitchWidget(this);
        mCompressorInSwitch->hide();
        {
            cSyscallPollLocker lock;
            mCompressorTypeWatcher = MakeNetObject<cCompressorTypeWatcher>(watcher, nullptr);
        }
        mCompressorInSwitchWrapper = std::make_unique<cSwitchControlDriverWrapper>(mCompressorInSwitch, inOut);
        connect(mCompressorInSwitch, &cSwitchWidget::StateChangedSignal, this,
                &cEastComponentBlock::CompressorStateChanged);
        connect(mCompressorTypeWatcher.get(), &cCompressorTypeWatcher::compressorTypeChanged, this,
                &cEastComponentBlock::CompressorStateChanged, Qt::QueuedConnection);
        if (!AttemptToLinkCompressorStateWatchers())
            ERR_TRACE("Failed to link Compressor Type Watcher: \"%s\" "
                      "SoftRotaryBlockType: %d  Behaviour: %d  "
                      "ChannelStripType: %d",
                      watcher.mName, int(mControlBlock.Type()), int(mControlBlock.Behaviour()),
                      int(mControlBlock.LockedStripType()));
        // Read before the controls are made, as for the gate. The compressor type decides the
        // kinds in both halves of the compressor and also which list of ratios the ratio control
        // steps through.
        mCompressorType = mCompressorTypeWatcher->GetType();
        mCompressorIn = mCompressorInSwitch->GetIsOn();
        mSpecialBlock->CompressorStateChanged(mCompressorType, mCompressorIn);
    }

    // An FX block whose unit is not available skips this step; its controls then get empty labels
    // from GetControlLabel.
    if (cFXUnit *unit = IsFXBlock() ? FXUnit() : nullptr)
    {
        mFXName->SetText(unit->GetProgramName());
        mFXProgramType = ULONG(unit->GetIFXDSPProgType());
        // A renamed program goes straight into the text, with no slot of the block in between.
        connect(unit, &cFXUnit::ProgramNameChanged, mFXName, &cTextDisplay::TextChanged);
        cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
        // The block listens to the program type of each unit in the rack, not just its own, so the
        // slot can be called for a unit that this block does not show. Empty rack places are
        // skipped.
        for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
            if (cFXUnit *each = rack->GetFXUnit(n))
                connect(each, &cFXUnit::IFXDSPProgTypeChanged, this, &cEastComponentBlock::IFXDSPProgTypeChanged);
    }

    // Within a turn of the loop the rotary, sub-label and value widget must exist before
    // SetFontColours, which writes to all three, and the pan widget before
    // CreateUserControlDriver, which makes a pan driver only if it finds the widget.
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        mRotaries[i] = new cRotaryWidget(int(GetControlFlags()), this);
        mRotaries[i]->setObjectName(QStringLiteral("Control Rotary %1").arg(i));
        mRotaries[i]->SetBackground(CONTROL_BACKGROUND);
        mLabels[i] = new cTextDisplay(GetControlLabel(i), fonts->mLabelStyle, this);
        mLabels[i]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mLabels[i]->setFixedSize(int(70 * s), int(20 * s));
        mLabels[i]->SetBackground(CONTROL_BACKGROUND);
        mSubLabels[i] = new cTextDisplay(GetControlLabel2(i), fonts->mSmallLabelStyle, this);
        mSubLabels[i]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSubLabels[i]->setFixedSize(int(70 * s), int(30 * s));
        mSubLabels[i]->SetBackground(CONTROL_BACKGROUND);
        // Has an effect only for sends, whose sub-label is the name of the send's channel and may
        // change at run time.
        ListenToLabelChanges(i);
        mValueWidgets[i] = new cValueWidget(int(GetControlFlags()), this);
        mValueWidgets[i]->Init(fonts->mSmallLabelStyle, cValueWidget::TEXT_ONLY);
        mValueWidgets[i]->setFixedSize(int(70 * s), int(20 * s));
        mValueWidgets[i]->GetTextDisplay()->SetBackground(CONTROL_BACKGROUND);
        mValueWidgets[i]->GetUnitsTextDisplay()->SetBackground(CONTROL_BACKGROUND);
        // Touches on the value text pass through to what lies beneath it.
        mValueWidgets[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetFontColours(i);
        // For other block types the entry in mPanWidgets is not filled, so code that uses a pan
        // widget tests the pointer first.
        if (mControlBlock.Type() == SOFT_ROTARY_BLOCK_SENDS)
        {
            mPanWidgets[i] = new cPanWidget(int(GetControlFlags()), this);
            mPanWidgets[i]->setObjectName(QStringLiteral("SendPan%1").arg(i));
            mPanWidgets[i]->Init();
            mPanWidgets[i]->setFixedSize(int(47 * s), int(36 * s));
        }
        CreateUserControlDriver(i);
        HideControlsComponents(i);
    }
    CreateInAndPeakDrivers();
    // Connected after the controls exist, so a channel change cannot reach a half-built block.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cEastComponentBlock::ChangeChannel);
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cEastComponentBlock::MixChannelChanged);
    }
    Layout();
    SetChannelNameInfo();
    ShowHideTitleLabelsAndSpecialBlock();
}

// Takes the block down in two steps: first the texts that use its font styles, then, under the
// poll lock, the net-side objects.
cEastComponentBlock::~cEastComponentBlock()
{
    // The texts that point at the block's styles go before the styles do.
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        // The styles are members and are destroyed before the base class deletes the remaining
        // child widgets. Left to the base class, these texts would outlive the colours they point
        // at. Deleting a child here also takes it off the parent's list, so it is not deleted
        // twice.
        delete mValueWidgets[i];
        delete mSubLabels[i];
        mValueWidgets[i] = nullptr;
        mSubLabels[i] = nullptr;
    }
    // The lock is held to the end of the body and so covers each reset below. The switch wrappers
    // go while their hidden switches, which are child widgets, still exist.
    cSyscallPollLocker lock;
    mInSwitchIntermediate.reset();
    mPeakIntermediate.reset();
    mGateTypeWatcher.reset();
    mCompressorTypeWatcher.reset();
    mGateInSwitchWrapper.reset();
    mCompressorInSwitchWrapper.reset();
}

// True for either half of the gate. Both halves make their own watcher and switch, because either
// may be shown without relying on the other's state.
bool cEastComponentBlock::IsGateBlock() const
{
    return mControlBlock.Type() == SOFT_ROTARY_BLOCK_GATE_1 || mControlBlock.Type() == SOFT_ROTARY_BLOCK_GATE_2;
}

bool cEastComponentBlock::IsCompressorBlock() const
{
    return mControlBlock.Type() == SOFT_ROTARY_BLOCK_COMP_1 || mControlBlock.Type() == SOFT_ROTARY_BLOCK_COMP_2;
}

// The second halves of the gate and compressor have an empty title. The FX unit number counts from
// 0, so unit 0 is titled "FX: 1".
QString cEastComponentBlock::GetTitle() const
{
    using namespace EastComponentBlockDetail;
    switch (mControlBlock.Type())
    {
    case SOFT_ROTARY_BLOCK_GATE_1: return Text("Gate");
    case SOFT_ROTARY_BLOCK_COMP_1: return Text("Comp");
    case SOFT_ROTARY_BLOCK_FX_1:
    case SOFT_ROTARY_BLOCK_FX_2: return Text("FX: %1").arg(int(mControlBlock.FXUnit()) + 1);
    case SOFT_ROTARY_BLOCK_SENDS: return Text("Send");
    default: return QString();
    }
}

// Maps a position, 0 to 2, to the kind of control shown there. The answer depends on the current
// gate or compressor type, so it can differ before and after a type change; mGateType or
// mCompressorType must be updated before labels, colours or drivers are made again. The block type
// is a parameter, not read from the block.
cEastComponentBlock::eSoftRotaryControlType cEastComponentBlock::GetControlType(ULONG blockType, UBYTE index) const
{
    using K = eSoftRotaryControlType;
    // FX and send blocks hold the same kind at each position, so they return before the index is
    // checked and before any table is consulted.
    if (blockType == SOFT_ROTARY_BLOCK_FX_1 || blockType == SOFT_ROTARY_BLOCK_FX_2)
        return K::SOFT_ROTARY_CONTROL_FX_PARAMETER;
    if (blockType == SOFT_ROTARY_BLOCK_SENDS)
        return K::SOFT_ROTARY_CONTROL_SEND_LEVEL;
    // Guards the row access at the end, which does no check of its own.
    if (index >= CONTROLS)
        return K::SOFT_ROTARY_CONTROL_NONE;
    struct sRow
    {
        // One row holds the kinds for the three positions from top to bottom; Layout places the
        // middle one with its rotary on the right.
        K mControls[CONTROLS];
    };
    constexpr K N = K::SOFT_ROTARY_CONTROL_NONE;
    sRow row{{N, N, N}};
    switch (blockType)
    {
    case SOFT_ROTARY_BLOCK_GATE_1:
        // The kinds are cast from their numbers, so inserting or reordering enumerators changes
        // these rows with no error from the compiler. For example, gate type 3 leaves the top
        // position empty and puts kinds 7 and 8 below it, while type 2 fills all three.
        if (mGateType == 3)
            row = {{N, K(7), K(8)}};
        else if (mGateType == 2)
            row = {{K(5), K(8), K(6)}};
        else
            row = {{N, K(4), K(8)}};
        break;
    case SOFT_ROTARY_BLOCK_GATE_2: row = {{K(3), K(1), K(2)}}; break;
    case SOFT_ROTARY_BLOCK_COMP_1:
        // Types without a case of their own share the default row, which fills all three
        // positions. The choice has to agree with Layout: a row that fills the top position
        // together with the middle one needs the wider spacing of PART_2.
        switch (mCompressorType)
        {
        case 5: row = {{N, K(12), K(17)}}; break;
        case 6: row = {{N, K(18), K(19)}}; break;
        case 7: row = {{K(22), K(23), K(13)}}; break;
        case 8: row = {{N, K(25), K(24)}}; break;
        case 9: row = {{K(28), K(27), K(13)}}; break;
        default: row = {{K(11), K(12), K(13)}}; break;
        }
        break;
    case SOFT_ROTARY_BLOCK_COMP_2:
        // Type 7 has no case here although it has one in the first half, so its second half uses
        // the default row with an empty top position.
        switch (mCompressorType)
        {
        case 5: row = {{K(16), K(9), K(10)}}; break;
        case 6: row = {{N, K(20), K(21)}}; break;
        case 8: row = {{K(26), N, N}}; break;
        case 9: row = {{N, K(29), K(30)}}; break;
        default: row = {{N, K(9), K(10)}}; break;
        }
        break;
    default: break;
    }
    return row.mControls[index];
}

// Uses the special block's rule for the locked channel, so the name shown here and the special
// block cannot resolve to different channels.
cChannel *cEastComponentBlock::LockedChannel() const
{
    return cEastSpecialBlock::LockedChannelOf(mControlBlock);
}

// The label's source depends on the kind: the channel's type and number for a send, the parameter
// name of the loaded program for FX, and a fixed translated word for the dynamics controls.
QString cEastComponentBlock::GetControlLabel(UBYTE index) const
{
    using namespace EastComponentBlockDetail;
    const Kind kind = GetControlKind(index);
    if (kind == Kind::SOFT_ROTARY_CONTROL_SEND_LEVEL)
    {
        cChannel *send = SendChannel(index);
        // A missing or invalid send, or one that is not the left-hand side, gives an empty label.
        // GetControlLabel2 and ListenToLabelChanges use the same test, so such a send has no name
        // and no connection either.
        if (send == nullptr || !send->IsValid() || !send->IsLeftHandSide())
            return QString();
        return TypeAndNumber(*send);
    }
    if (kind == Kind::SOFT_ROTARY_CONTROL_FX_PARAMETER)
    {
        cFXUnit *unit = FXUnit();
        // Empty when there is no unit or when this position has no parameter in it.
        return unit != nullptr && HasFXParameter(index)
                   ? cFXGUIIdentity::GetUIParameterNameAsQString(unit->GetIFXDSPProgType(), FXParameter(index))
                   : QString();
    }
    return Text(LabelOf(kind));
}

// The second line belongs to sends alone: GetControlLabel gives the type and number, this gives
// the channel's own name.
QString cEastComponentBlock::GetControlLabel2(UBYTE index) const
{
    if (GetControlKind(index) != SOFT_ROTARY_CONTROL_SEND_LEVEL)
        return QString();
    cChannel *send = SendChannel(index);
    if (send == nullptr || !send->IsValid() || !send->IsLeftHandSide())
        return QString();
    return send->GetName();
}

void cEastComponentBlock::ListenToLabelChanges(UBYTE index)
{
    if (GetControlKind(index) != SOFT_ROTARY_CONTROL_SEND_LEVEL)
        return;
    cChannel *send = SendChannel(index);
    if (send == nullptr || !send->IsValid() || !send->IsLeftHandSide())
        return;
    // The unique connection lets this be called again for the same channel without the slot
    // running twice per rename.
    connect(send, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ResetControlLabel2s,
            Qt::UniqueConnection);
}

// The signal does not say which position it concerns, so the three sub-labels are all read afresh.
void cEastComponentBlock::ResetControlLabel2s()
{
    for (UBYTE i = 0; i < CONTROLS; ++i)
        mSubLabels[i]->SetText(GetControlLabel2(i));
}

bool cEastComponentBlock::IsValueWidgetVisible(UBYTE index) const
{
    const eSoftRotaryControlType kind = GetControlKind(index);
    // This is a range test on the enumerators from COMP6_INPUT to COMP7_RELEASE, so their order
    // counts: a kind added between the two would lose its value text as well.
    if (kind >= SOFT_ROTARY_CONTROL_COMP6_INPUT && kind <= SOFT_ROTARY_CONTROL_COMP7_RELEASE)
        return false;
    if (kind == SOFT_ROTARY_CONTROL_FX_PARAMETER)
        return HasFXParameter(index) && cFXGUIIdentity::IsUIParameterValueVisible(FXParameter(index));
    return true;
}

// The numbers are the same colour codes that EnumToPotImages uses, so a value text and its rotary
// match. A code outside 0 to 7 gives a fully transparent colour, which makes the text invisible.
QColor cEastComponentBlock::EnumToColour(ULONG colour)
{
    switch (colour)
    {
    case 0: return QColor(0, 0, 0);
    case 1: return QColor(237, 28, 36);
    case 2: return QColor(140, 197, 64);
    case 3: return QColor(249, 237, 50);
    case 4: return QColor(15, 15, 200);
    case 5: return QColor(200, 80, 200);
    case 6: return QColor(0, 255, 255);
    case 7: return QColor(255, 255, 255);
    default: return QColor(0, 0, 0, 0);
    }
}

// Returns null while no rotary images are held; SetFontColours then leaves the rotary's images as
// they are.
const sAffinePotImages *cEastComponentBlock::EnumToPotImages(ULONG colour) const
{
    cRotaryImages *images = cRotaryImages::Held();
    if (images == nullptr)
        return nullptr;
    const ULONG type = mControlBlock.Type();
    // FX and send rotaries use the larger image with a margin, the dynamics rotaries the smaller
    // one. The colour does not affect the size.
    const auto size =
        type == SOFT_ROTARY_BLOCK_FX_1 || type == SOFT_ROTARY_BLOCK_FX_2 || type == SOFT_ROTARY_BLOCK_SENDS
            ? cRotaryWidget::ROTARY_SIZE_35_WITH_MARGIN
            : cRotaryWidget::ROTARY_SIZE_24;
    // Code 0, black as a text colour, has no image of its own and gets the grey rotary, as does an
    // unknown code.
    switch (colour)
    {
    case 1: return images->GetRedRotary(size);
    case 2: return images->GetGreenRotary(size);
    case 3: return images->GetYellowRotary(size);
    case 4: return images->GetBlueRotary(size);
    case 5: return images->GetMagentaRotary(size);
    case 6: return images->GetCyanRotary(size);
    case 7: return images->GetWhiteRotary(size);
    default: return images->GetGreyRotary(size);
    }
}

// Gives the colour code shown on screen: the control block's own colour unless the present gate or
// compressor type overrides it. It reads the same type members as GetControlType, so colours must
// be set again after a type change.
ULONG cEastComponentBlock::ControlColour(UBYTE index) const
{
    const ULONG own = mControlBlock.Colour(index);
    switch (mControlBlock.Type())
    {
    case SOFT_ROTARY_BLOCK_GATE_1:
        // Type 3 gives cyan (6) to the middle position and red (1) to the bottom one. The top
        // position keeps its own colour.
        if (mGateType == 3 && index > 0)
            return index == 1 ? 6 : 1;
        // Type 2 colours all three positions: cyan, red and blue from top to bottom.
        if (mGateType == 2)
            return index == 0 ? 6 : index == 1 ? 1 : 4;
        return own;
    case SOFT_ROTARY_BLOCK_COMP_1:
        if ((mCompressorType == 5 || mCompressorType == 6) && index == 1)
            return 3;
        // Type 3 swaps the colours of the middle and bottom positions: index 1 takes Colour(2) and
        // index 2 takes Colour(1).
        if (mCompressorType == 3 && index > 0)
            return mControlBlock.Colour(index == 1 ? 2 : 1);
        return own;
    case SOFT_ROTARY_BLOCK_COMP_2:
        if (mCompressorType == 5 && index == 2)
            return 2;
        return own;
    default: return own;
    }
}

ULONG cEastComponentBlock::ConnectedLightColour(UBYTE index) const
{
    // The ring of a compressor of type 3 keeps red and green in place while
    // the screen swaps the colours of its two controls.
    if (mControlBlock.Type() == SOFT_ROTARY_BLOCK_COMP_1 && mCompressorType == 3 && index > 0)
        return index == 1 ? 1 : 2;
    return ControlColour(index);
}

// Names the positions where a compressor type sets a fixed colour. For a given block that is at
// most one position, index 1 in the first half or index 2 in the second, which is why one special
// pair of styles is enough. The gate's overrides and the swap for type 3 do not count as forced.
bool cEastComponentBlock::HasForcedColour(UBYTE index) const
{
    switch (mControlBlock.Type())
    {
    case SOFT_ROTARY_BLOCK_COMP_1: return (mCompressorType == 5 || mCompressorType == 6) && index == 1;
    case SOFT_ROTARY_BLOCK_COMP_2: return mCompressorType == 5 && index == 2;
    default: return false;
    }
}

// Brings the rotary image and the texts of one position into line with ControlColour. It is needed
// on creation and again after a type change, as the colour may depend on the type.
void cEastComponentBlock::SetFontColours(UBYTE index)
{
    using namespace EastComponentBlockDetail;
    const ULONG colour = ControlColour(index);
    if (const sAffinePotImages *images = EnumToPotImages(colour))
        mRotaries[index]->SetAffinePotImages(images, true);
    const QColor screen = EnumToColour(colour);
    const sFont *font = cTouchScreenFontManager::Instance()->mSmallLabelStyle.mFont;
    // These point at the owning pointers, not at the styles, so the code below can replace
    // whichever pair was chosen.
    std::unique_ptr<sEastFontStyle> *value = &mValueStyles[index];
    std::unique_ptr<sEastFontStyle> *units = &mUnitsStyles[index];
    if (HasForcedColour(index))
    {
        // A forced position uses the shared special pair and leaves its own pair untouched, ready
        // to be used again if the type changes back.
        value = &mSpecialValueStyle;
        units = &mSpecialUnitsStyle;
    }
    // The texts point at their styles: the new pair is in place before the
    // old one goes.
    std::unique_ptr<sEastFontStyle> oldValue, oldUnits;
    // A pair is made anew when it is missing or its colour differs; a forced position renews its
    // pair on each call. The replaced pair is held by oldValue and oldUnits until the function
    // returns, after the texts have been given the new styles.
    if (*value == nullptr || (*value)->mColour != screen || HasForcedColour(index))
    {
        oldValue = std::move(*value);
        oldUnits = std::move(*units);
        *value = std::make_unique<sEastFontStyle>(font, screen);
        *units = std::make_unique<sEastFontStyle>(font, screen);
    }
    mValueWidgets[index]->GetTextDisplay()->SetFontStyle((*value)->mStyle);
    mValueWidgets[index]->GetUnitsTextDisplay()->SetFontStyle((*units)->mStyle);
    // The sub-label shares the value's style, not a pair of its own, which is why the destructor
    // deletes the sub-labels along with the value widgets.
    mSubLabels[index]->SetFontStyle((*value)->mStyle);
    mValueWidgets[index]->GetTextDisplay()->SetActiveColour(screen);
    mValueWidgets[index]->GetUnitsTextDisplay()->SetActiveColour(screen);
    mSubLabels[index]->SetActiveColour(screen);
}

// Makes, or makes again, the drivers of one position: the parameter driver for its kind and, for a
// send, also the value and pan drivers. The steps are to drop the old drivers, clear the link
// state, build, and then link. Since it reads the current kind, calling it after a type change is
// enough to change what the rotary drives.
void cEastComponentBlock::CreateUserControlDriver(UBYTE index)
{
    using namespace EastComponentBlockDetail;
    const char *row = mIsTop ? EastAreaProtocol::TOP : EastAreaProtocol::BOTTOM;
    const char *prefix = GetTouchScreenTypeString(GetTouchScreenType());
    char name[64];
    // The name depends on page, row and position but not on the kind, so a rebuilt driver takes
    // the same name as the one it replaces. Page index 0 and index 2 give page 1, control 3.
    std::snprintf(name, sizeof name, EastAreaProtocol::PARAM_CONTROL, prefix, mPageIndex + 1, row, index + 1);
    for (cUserControlDriverWrapper **driver :
         {&mParamControlWrappers[index], &mSendValueWrappers[index], &mPanControlWrappers[index]})
    {
        // The old drivers go before new ones are made, since both would use the same names. On the
        // first call the pointers are null and the delete does nothing.
        delete *driver;
        *driver = nullptr;
    }
    // The links belonged to the drivers just deleted. The flags go back to false here and become
    // true only if the link attempts at the end succeed.
    mControlLinked[index] = false;
    mPanLinked[index] = false;
    // Send and pan links die with the drivers' objects.
    mSendLinkObject[index].clear();
    mSendLinkParameter[index] = 0;
    mSendLinkMade[index] = false;
    mPanLinkObject[index].clear();
    mPanLinkParameter[index] = 0;
    mPanLinkMade[index] = false;
    const Kind kind = GetControlKind(index);
    const sKindDriver driver = DriverOf(kind);
    cValueWidget *value = mValueWidgets[index];
    switch (driver.mDriver)
    {
    case DRIVER_RANGE:
        // The value widget is not passed here; it follows the rotary through the interpreter
        // connection made further down.
        mParamControlWrappers[index] =
            new cUserControlDriverWrapper(driver.mFormat, mRotaries[index], name, driver.mMinimum, driver.mMaximum,
                                          kind == SOFT_ROTARY_CONTROL_SEND_LEVEL, nullptr, cUserControl::LINEAR);
        break;
    case DRIVER_NON_LINEAR:
        mParamControlWrappers[index] =
            new cUserControlDriverWrapper(driver.mFormat, mRotaries[index], name, LookupOf(kind), nullptr);
        break;
    case DRIVER_REPRESENTED:
    {
        // The ratio list is chosen by compressor type when the driver is made, so a type change
        // needs a new driver even if the kind stays the same. The last branch serves
        // COMP9_RELEASE, the one represented kind not named before it.
        const sRepresentedData *data =
            kind == SOFT_ROTARY_CONTROL_COMP_RATIO
                ? cProjectUIUtility::GetCompressorRatioRepresentedData(mCompressorType)
            : kind == SOFT_ROTARY_CONTROL_COMP9_RATIO  ? cProjectUIUtility::GetCompressorBusRatioRepresentedData()
            : kind == SOFT_ROTARY_CONTROL_COMP9_ATTACK ? cProjectUIUtility::GetCompressorBusAttackRepresentedData()
                                                       : cProjectUIUtility::GetCompressorBusReleaseRepresentedData();
        // A list steps one entry per encoder click, so the surface's rotary
        // drives it by its steps.
        mParamControlWrappers[index] = new cUserControlDataRepresenter(
            mRotaries[index], name, data, nullptr, cUserControl::DELTA, false, value->GetTextDisplay());
        // The list writes its entry to the value text alone, so units left by an earlier driver
        // have to be cleared.
        value->GetUnitsTextDisplay()->SetText(QString());
        break;
    }
    case DRIVER_NONE:
        if (kind == SOFT_ROTARY_CONTROL_FX_PARAMETER)
            mParamControlWrappers[index] = CreateFXDriver(index, name);
        break;
    }
    if (kind == SOFT_ROTARY_CONTROL_SEND_LEVEL)
    {
        // The value shows the send's level as the rack holds it; only the
        // rotary and the pan drive the send.
        mRotaries[index]->SetIndicatorStyle(cRotaryWidget::ARC_FROM_MINIMUM);
        // The zero mark sits at 0.8 of the travel, matching the send range of 0x5800 to 0x8A00.
        mRotaries[index]->SetZeroPoint(SEND_ZERO_POINT);
        mRotaries[index]->SetColour(SEND_INDICATOR);
        char sendValue[64];
        std::snprintf(sendValue, sizeof sendValue, EastAreaProtocol::SEND_VALUE, prefix, mPageIndex + 1,
                      mIsTop ? EastAreaProtocol::TOP_VALUE : EastAreaProtocol::BOTTOM_VALUE, index + 1);
        // The value's driver spans the full word range, wider than the rotary's 0x5800 to 0x8A00,
        // so a level outside the rotary's reach still has a word to show.
        mSendValueWrappers[index] =
            new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, value, sendValue, 0, 0xFFFF, true, nullptr);
        // The value follows the send value driver, not the rotary's. Kinds other than sends
        // connect to the rotary's driver in the branch below, apart from the represented lists,
        // which write the text themselves, and COMP9_THRESHOLD.
        value->ConnectToValueInterpreter(mSendValueWrappers[index]->GetValueInterpreter());
        if (mPanWidgets[index] != nullptr)
        {
            const sNetObjectName pan = ApplyPrefix(
                GetTouchScreenType(),
                PanControlName(EastAreaProtocol::PAN_CONTROL, mPageIndex + 1, row, index + 1).c_str());
            // Unlike the parameter and value drivers made here, the pan driver is given the
            // external controller manager.
            mPanControlWrappers[index] = new cUserControlDriverWrapper(
                &CC_FORMAT_GAIN_DB_1DP, mPanWidgets[index], pan.mName, 0, EastAreaProtocol::SEND_PAN_MAXIMUM, false,
                GetExternalControllerManager());
        }
    }
    else if (mParamControlWrappers[index] != nullptr && driver.mDriver != DRIVER_REPRESENTED &&
             kind != SOFT_ROTARY_CONTROL_COMP9_THRESHOLD)
        value->ConnectToValueInterpreter(mParamControlWrappers[index]->GetValueInterpreter());
    // This control shows no number: its interpreter is not connected, and the texts are emptied in
    // case an earlier kind left something in them.
    if (kind == SOFT_ROTARY_CONTROL_COMP9_THRESHOLD)
    {
        value->GetTextDisplay()->SetText(QString());
        value->GetUnitsTextDisplay()->SetText(QString());
    }
    // The drivers name their controls after themselves.
    mRotaries[index]->setObjectName(QStringLiteral("Control Rotary %1").arg(index));
    value->setObjectName(QStringLiteral("ControlValue%1").arg(index));
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->setObjectName(QStringLiteral("SendPan%1").arg(index));
    // Linking comes after the driver exists and the link state was cleared. A position without a
    // driver is not attempted and stays unlinked.
    if (mParamControlWrappers[index] != nullptr)
        mControlLinked[index] = AttemptToLink(kind, index);
    if (mPanControlWrappers[index] != nullptr)
        mPanLinked[index] = AttemptToLinkSendPan(kind, index);
    // Only the on-screen rotary takes touch.
    value->SetMouseControlSuspended(true);
    if (mPanWidgets[index] != nullptr)
        mPanWidgets[index]->SetMouseControlSuspended(true);
    mRotaries[index]->SetMouseControlSuspended(false);
}

// Applies a changed gate or compressor type to the existing widgets. The type member must already
// hold the new type, because labels, drivers, visibility, colours and layout are all worked out
// from it again.
void cEastComponentBlock::RebuildControls()
{
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        mLabels[i]->SetText(GetControlLabel(i));
        CreateUserControlDriver(i);
        mValueWidgets[i]->setVisible(IsValueWidgetVisible(i));
        SetFontColours(i);
    }
    // The layout comes last and moves all three positions, since the type also decides between the
    // two dynamics spacings.
    Layout();
}

bool cEastComponentBlock::IsRebuildPending() const { return mRebuildWait->IsWaiting(); }

// Asks for a rebuild without doing it. The work happens in FinishRebuild when the wait calls back,
// and IsRebuildPending reports the time in between.
void cEastComponentBlock::RebuildOnceUnlinked() { mRebuildWait->Request(); }

void cEastComponentBlock::FinishRebuild()
{
    // An FX block skips colours and layout: its colours come from the control block and its
    // positions from one fixed table, so a change of program alters neither. Labels, drivers and
    // value visibility do depend on the program.
    if (IsFXBlock())
        for (UBYTE i = 0; i < CONTROLS; ++i)
        {
            mLabels[i]->SetText(GetControlLabel(i));
            CreateUserControlDriver(i);
            mValueWidgets[i]->setVisible(IsValueWidgetVisible(i));
        }
    else
        RebuildControls();
    // The rebuild deleted the old drivers and cleared their link state, so a block that was linked
    // has its soft rotary links made again.
    if (mLinked)
        CreateAllSoftRotaryLinks(0);
    // Runs after the rebuild has set the visibility of the value texts by kind, so the block's own
    // rule for showing controls has the last word.
    if (mLinked || mForceControls)
        ShowHideControls();
}

// Places the three positions from tables in design units. The three points for a position are
// label, value and rotary, in that order; the sub-label and the pan widget are derived from the
// label's point.
void cEastComponentBlock::LayoutControls(const QPoint (&positions)[CONTROLS][3], const QSize (&labels)[CONTROLS],
                                         bool part1)
{
    const double s = cScreenScaling::GetScalingFactor();
    // Scales and then truncates each coordinate: at a factor of 1.5, x = 77 becomes 115.
    const auto at = [s](const QPoint &point) { return QPoint(int(point.x() * s), int(point.y() * s)); };
    for (UBYTE i = 0; i < CONTROLS; ++i)
    {
        mLabels[i]->setFixedSize(int(labels[i].width() * s), int(labels[i].height() * s));
        mLabels[i]->move(at(positions[i][0]));
        mValueWidgets[i]->move(at(positions[i][1]));
        mRotaries[i]->move(at(positions[i][2]));
        // The 17 units below the label are added before scaling, so the gap grows with the screen.
        // A send label at (48, 45) has its sub-label at (48, 62).
        mSubLabels[i]->move(at(positions[i][0] + QPoint(0, 17)));
        // The pan widget stands at the left edge level with the label, for example at (0, 45) for
        // the first send.
        if (mPanWidgets[i] != nullptr)
            mPanWidgets[i]->move(at(QPoint(0, positions[i][0].y())));
    }
    // FX and send blocks have no special block, and for them part1 makes no difference.
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setGeometry(part1 ? mPart1SpecialRect : mPart2SpecialRect);
}

// Picks the spacing from the block type and, for dynamics, the current type, so it has to run
// again after a type change. It moves and sizes widgets but does not show or hide them.
void cEastComponentBlock::Layout()
{
    mTitle->setGeometry(mTitleRect);
    mChannelName->setGeometry(mChannelNameRect);
    mChannelTypeNumber->setGeometry(mChannelTypeRect);
    mFXName->setGeometry(mFXNameRect);
    // In PART_1 the middle label starts at y 140, level with the top control's value, and the two
    // overlap in x. This table therefore suits rows in GetControlType that do not fill both the
    // top and middle positions.
    static const QPoint PART_1[CONTROLS][3] = {
        {{40, 120}, {40, 140}, {10, 130}}, {{10, 140}, {10, 160}, {77, 150}}, {{40, 200}, {40, 220}, {10, 210}}};
    // PART_2 moves the middle position down by 30 and the bottom one by 20, which makes room for
    // three filled positions.
    static const QPoint PART_2[CONTROLS][3] = {
        {{40, 120}, {40, 140}, {10, 130}}, {{10, 170}, {10, 190}, {77, 180}}, {{40, 220}, {40, 240}, {10, 230}}};
    static const QPoint FX[CONTROLS][3] = {
        {{40, 60}, {40, 90}, {1, 70}}, {{3, 135}, {3, 165}, {69, 145}}, {{40, 210}, {40, 240}, {1, 220}}};
    static const QPoint SENDS[CONTROLS][3] = {
        {{48, 45}, {48, 90}, {3, 70}}, {{48, 120}, {48, 165}, {3, 145}}, {{48, 195}, {48, 240}, {3, 220}}};
    // The middle label of the dynamics layouts stops short of its rotary on
    // the right; an FX parameter's name may take two lines.
    static const QSize DYNAMICS_LABELS[CONTROLS] = {{70, 20}, {68, 20}, {70, 20}};
    static const QSize FX_LABELS[CONTROLS] = {{70, 30}, {70, 30}, {70, 30}};
    static const QSize SEND_LABELS[CONTROLS] = {{70, 20}, {70, 20}, {70, 20}};
    switch (mControlBlock.Type())
    {
    // Gate type 2 is the one that fills all three positions in the first half, hence the wider
    // table.
    case SOFT_ROTARY_BLOCK_GATE_1: LayoutControls(mGateType == 2 ? PART_2 : PART_1, DYNAMICS_LABELS, true); break;
    case SOFT_ROTARY_BLOCK_GATE_2: LayoutControls(PART_2, DYNAMICS_LABELS, false); break;
    case SOFT_ROTARY_BLOCK_COMP_1:
        // Types 5, 6 and 8 leave the top position empty and take the closer spacing; the others
        // fill three positions.
        LayoutControls(mCompressorType == 5 || mCompressorType == 6 || mCompressorType == 8 ? PART_1 : PART_2,
                       DYNAMICS_LABELS, true);
        break;
    // Type 5 is the one that fills three positions in the second half. Type 8 uses the top
    // position alone, which also fits PART_1.
    case SOFT_ROTARY_BLOCK_COMP_2: LayoutControls(mCompressorType == 5 ? PART_2 : PART_1, DYNAMICS_LABELS, false); break;
    case SOFT_ROTARY_BLOCK_FX_1:
    case SOFT_ROTARY_BLOCK_FX_2: LayoutControls(FX, FX_LABELS, true); break;
    case SOFT_ROTARY_BLOCK_SENDS: LayoutControls(SENDS, SEND_LABELS, true); break;
    default: break;
    }
}

// Resolves the channel whose name the block shows, by the block's behaviour. The result may be
// null, which SetChannelNameInfo turns into empty texts.
cChannel *cEastComponentBlock::BlockChannel() const
{
    switch (mControlBlock.Behaviour())
    {
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_MIX: return mMixChannel;
    case SOFT_ROTARY_BEHAVIOUR_FOLLOW_SEL: return mSelectedChannel;
    case SOFT_ROTARY_BEHAVIOUR_CHANNEL_LOCKED:
    {
        const ULONG type = mControlBlock.Type();
        // With a locked channel, only the first halves of the dynamics and the sends show a
        // channel. A second half or an FX block returns null and so shows no name.
        if (type != SOFT_ROTARY_BLOCK_GATE_1 && type != SOFT_ROTARY_BLOCK_COMP_1 && type != SOFT_ROTARY_BLOCK_SENDS)
            return nullptr;
        return LockedChannel();
    }
    default: ERR_TRACE("SetChannelNameInfo Unknown behaviour: %d", int(mControlBlock.Behaviour())); return nullptr;
    }
}

// Fills the name and type texts and starts following the channel's renames. It does not drop an
// earlier channel's connection, so DisconnectChannelNameConnection has to come before the block
// moves to another channel, or the old channel's renames would still reach the text.
void cEastComponentBlock::SetChannelNameInfo()
{
    using namespace EastComponentBlockDetail;
    cChannel *channel = BlockChannel();
    if (channel == nullptr)
    {
        mChannelName->SetText(QString());
        mChannelTypeNumber->SetText(QString());
        return;
    }
    // Remembered so that the later disconnect acts on the channel that was connected, even if
    // BlockChannel gives a different one by then.
    mNamedChannel = channel;
    connect(channel, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ChannelNameChanged,
            Qt::UniqueConnection);
    mChannelName->SetText(channel->GetName());
    mChannelTypeNumber->SetText(TypeAndNumber(*channel));
}

// Takes the new name from the signal, so the channel is not looked up again. The type and number
// are left alone, as a rename does not change them.
void cEastComponentBlock::ChannelNameChanged(QString name)
{
    mChannelName->SetText(name);
}

// Removes just the rename connection of the block's own name text; the connections made for send
// sub-labels stay. Calling it with no named channel does nothing, so it may be repeated.
void cEastComponentBlock::DisconnectChannelNameConnection()
{
    if (mNamedChannel != nullptr)
        disconnect(mNamedChannel, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ChannelNameChanged);
    mNamedChannel = nullptr;
}
