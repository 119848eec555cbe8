/*
 * Shows the selected channel's preamp on an overview page: its source, 48V, gain, polarity, trim,
 * valve model and whether virtual sound check has taken over. The control values arrive over links
 * from the selector lite and the rack's channel mapper, while texts, title and visibility are
 * worked out here from mChannel whenever one of its signals fires. Those update methods read the
 * present state afresh instead of trusting a signal's arguments, so they can run in any number and
 * order. Init builds, links and then picks up the selected channel; ChangeChannel moves the signal
 * connections from the old channel to the new one.
 */
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace PreampOverviewFormDetail
{
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UWORD GAIN_MIN = 0x8500;
constexpr UWORD GAIN_MAX = 0xBC00;
// The trim's range reaches equally far to both sides of 0x8000, by 0x1800 each way, while the
// gain's lies wholly above it.
constexpr UWORD TRIM_MIN = 0x6800;
constexpr UWORD TRIM_MAX = 0x9800;
// The pad takes 20 dB off the gain shown.
constexpr double PAD_EXPONENT = -5120;
// The one mode value that counts as on; any other leaves the gain showing.
constexpr int VIRTUAL_SOUND_CHECK_ON = 2;
// The virtual sound check driver re-announces its value on every 50th read.
constexpr UBYTE VIRTUAL_SOUND_CHECK_READS = 50;
// The mix page's panel is 200 wider; its widgets sit 100 further right.
constexpr int MIX_SHIFT = 100;

// The context and the remark are both part of the key Qt looks up, so they have to match the
// translation files; text without an entry comes back as it was passed.
QString Control(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

// Takes a pointer to the wanted style's member, so one existence test serves all the styles. Null
// means there is no font manager, and callers then leave the widget's own font alone.
const sFontStyle *Fonts(const sFontStyle cTouchScreenFontManager::*style)
{
    return cTouchScreenFontManager::Exists() ? &(cTouchScreenFontManager::Instance()->*style) : nullptr;
}

bool IsStereoOutput(eAudioSourceType type)
{
    return type == SOURCE_STEREO_GROUP || type == SOURCE_STEREO_AUX || type == SOURCE_MAIN ||
           type == SOURCE_STEREO_MATRIX;
}

// Works on its own copy, so the caller's text keeps its commas. Only the comma goes: "A, 5"
// becomes "A 5".
QString WithoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}
} // namespace PreampOverviewFormDetail

// The mix page's 320 is 200 more than 120, and half of that is the shift that keeps the widgets in
// the middle.
cPreampOverviewForm::cPreampOverviewForm(bool inputPage, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData), mInputPage(inputPage)
{
    setObjectName(QStringLiteral("PreampOverviewForm"));
    setFixedSize(inputPage ? 120 : 320, 267);
}

cPreampOverviewForm::~cPreampOverviewForm()
{
    // Held to the end of the destructor, so that all three net objects go under the same lock two
    // of them were made under.
    cSyscallPollLocker lock;
    delete mVirtualSoundCheckMode;
    mVirtualSoundCheckMode = nullptr;
    mModelWatcher.reset();
    // A child of the panel, but out of the router before the panel's
    // QObject base would delete it, after the gain interpreter it moves.
    sNetObjectDeleter()(mPadSwitcher);
    mPadSwitcher = nullptr;
}

// The steps depend on each other: linking needs the drivers made in CreateUI, and the first
// ChangeChannel moves and fills the widgets.
void cPreampOverviewForm::Init(const QString &name)
{
    CreateUI(name);
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPreampOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
    // Set last on purpose: the ChangeChannel above must place the overlays in the unscaled
    // coordinates CreateUI used for everything else. Set earlier, it would scale them alone.
    mInitialised = true;
}

// Until Init has ended the rectangle comes back as it is; after that it is converted to the scaled
// screen.
QRect cPreampOverviewForm::GetScaledGeometry(const QRect &geometry) const
{
    return mInitialised ? cQVTScreenScaling::GetScaledGeometry(geometry) : geometry;
}

void cPreampOverviewForm::CreateUI(const QString &name)
{
    using namespace PreampOverviewFormDetail;
    namespace F = InputPreampFormProtocol;
    namespace O = ProcessingOverviewProtocol;
    using OverviewPanelParts::Named;
    // The left edge of the column: 14 on the input page, 114 on the mix page. From top to bottom
    // it holds the source at 37 to 72, 48V at 76, gain at 100 to 150, polarity at 164 and trim at
    // 188 to 238.
    const int x = mInputPage ? 14 : 14 + MIX_SHIFT;
    mPanel = OverviewPanelParts::MakeFrame(this, QStringLiteral("Preamp"));
    // No channel is known yet, so this gives the plain title; it also runs whenever the active
    // input source changes.
    UpdateTitle();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (auto *active = holder != nullptr ? holder->GetHeld<cActiveInputChannelManager>(
                                               cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER)
                                         : nullptr)
        connect(active, &cActiveInputChannelManager::InputABCDUpdate, this, &cPreampOverviewForm::UpdateTitle);

    mSource = new cTextDisplay(this);
    mSource->setObjectName(QStringLiteral("SourceDescription"));
    mSource->setGeometry(x, 37, 92, 35);
    mSource->SetAlignment(Qt::AlignCenter);
    if (const sFontStyle *font = Fonts(&cTouchScreenFontManager::mLabelStyle))
        mSource->SetFontStyle(*font);

    // Makes one on/off lamp at the column's left edge. It lets the mouse through, as the panel
    // only displays; `second` is the label text and the first text stays empty.
    const auto indicator = [&](const char *objectName, const QString &second, int y) {
        auto *made = new cSwitchWidget(this);
        // Only the indicator and its label: the label takes the panel's
        // label font in each state.
        made->SetStyle(QStringLiteral("INDICATOR_ONLY"));
        if (const sFontStyle *font = Fonts(&cTouchScreenFontManager::mLabelStyle))
            made->SetFonts(*font, *font, *font);
        made->SetLabelText(QString(), second);
        made->setGeometry(x, y, 92, 20);
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        made->setObjectName(QString::fromLatin1(objectName));
        return made;
    };
    mPhantom = indicator("48VSwitch", Control("48V"), 76);
    mPolarity = indicator("PolaritySwitch", Control("Pol -"), 164);

    // Makes a value box inside a labelled component and returns the component, which is what gets
    // placed and hidden. The box goes out through `box`, because the drivers attach to it and not
    // to the component.
    const auto value = [&](const char *objectName, const QString &label, int y, cValueWidget *&box) {
        box = new cValueWidget(GetControlFlags(), nullptr);
        if (const sFontStyle *font = Fonts(&cTouchScreenFontManager::mValueStyle))
            box->Init(*font, cValueWidget::eDisplayStyle(2));
        box->setFixedSize(75, 25);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        const sFontStyle *font = Fonts(&cTouchScreenFontManager::mLabelStyle);
        auto *component = font != nullptr ? new cLabeledComponent(label, *font, box, this) : new cLabeledComponent(this);
        component->setGeometry(x, y, 92, 50);
        component->setAttribute(Qt::WA_TransparentForMouseEvents);
        component->setObjectName(QString::fromLatin1(objectName));
        return component;
    };
    mGain = value("GainValue", Control("Gain"), 100, mGainValue);
    mTrim = value("TrimValue", Control("Trim"), 188, mTrimValue);

    mVirtualSoundCheck = new cTextDisplay(this);
    mVirtualSoundCheck->setObjectName(QStringLiteral("Overview Virtual SoundCheck Indicator"));
    // On the input page this is exactly the gain's rectangle. The two never show together, since
    // UpdateVisibility hides the gain under the same condition that shows this text.
    mVirtualSoundCheck->setGeometry(14, 100, 92, 50);
    mVirtualSoundCheck->SetAlignment(Qt::AlignCenter);
    mVirtualSoundCheck->SetText(QStringLiteral("Virtual\nSoundCheck"));
    if (const sFontStyle *font = Fonts(&cTouchScreenFontManager::mYellowTextStyle))
        mVirtualSoundCheck->SetFontStyle(*font);
    mVirtualSoundCheck->hide();

    // The images are optional: without them the logos are still made, only empty, so later code
    // can show and hide them without a null test.
    auto *images = holder != nullptr ? holder->GetHeld<cPreampModelImages>(cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES)
                                     : nullptr;
    // Both logos take the same place, centred in the 120 wide panel (47 + 26 / 2 = 60), and start
    // hidden; PreampModelModeChanged shows one at most. A real image then sets the widget's size.
    const auto logo = [&](const QImage &image) {
        auto *made = new cImageWidget(this);
        made->setGeometry(47, 240, 26, 18);
        if (!image.isNull())
        {
            made->SetImage(image, cImageWidget::FIXED_TO_IMAGE);
            made->setFixedSize(image.size());
        }
        made->hide();
        return made;
    };
    mDualStageLogo = logo(images != nullptr ? images->GetDualStageValveMiniLogo() : QImage());
    mDualStageLogo->setObjectName(QStringLiteral("DualStageValveLogo"));
    mSingleStageLogo = logo(images != nullptr ? images->GetSingleStageValveMiniLogo() : QImage());
    mSingleStageLogo->setObjectName(QStringLiteral("SingleStageValveLogo"));

    // Placed for the channel's kind once a channel is shown.
    const QRect preamp(20, 105, 79, 52);
    const QRect trim(20, 197, 79, 52);
    mPreampCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_PREAMP, preamp, 120, 20);
    mTrimCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_TRIM, trim, 120, 20);
    mPreampListen = OverviewPanelParts::ListenOverlay(this, MONITOR_PREAMP, preamp, 120, 20);
    mTrimListen = OverviewPanelParts::ListenOverlay(this, MONITOR_TRIM, trim, 120, 20);

    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mPhantomDriver = new cSwitchControlDriverWrapper(mPhantom, Named(F::PHANTOM_FORMAT, name).c_str());
    mPolarityDriver = new cSwitchControlDriverWrapper(mPolarity, Named(F::POLARITY_FORMAT, name).c_str());
    // The gain and trim drivers come before the pad switcher and the two connections below, which
    // use their value interpreters.
    mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_PADDED_GAIN_DB, mGainValue,
                                                Named(F::GAIN_FORMAT, name).c_str(), GAIN_MIN, GAIN_MAX, false,
                                                manager);
    mTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_FORCE_ZERO_1DP, mTrimValue,
                                                Named(F::TRIM_FORMAT, name).c_str(), TRIM_MIN, TRIM_MAX, false,
                                                manager);
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    // Moves the gain's interpreter between the exponents 0 and PAD_EXPONENT, so the pad changes
    // the figure shown while the gain value itself stays. The 20 dB against 5120 come to 256 steps
    // per dB.
    mPadSwitcher = new cJTCCExponentSwitcher(Named(F::PAD_EXPONENT_FORMAT, name).c_str(),
                                             mGainDriver->GetValueInterpreter(), 0, PAD_EXPONENT, this);
    {
        // Covers just the making of these two net objects and is released before the signals are
        // connected.
        cSyscallPollLocker lock;
        mVirtualSoundCheckMode =
            new cQtSignalSlotSwitchDriver(Named(F::VSC_MODE_FORMAT, name).c_str(), VIRTUAL_SOUND_CHECK_READS, true);
        mModelWatcher = MakeNetObject<cPreampModelTypeWatcher>(Named(O::PREAMP_MODEL_TYPE_FORMAT, name).c_str(),
                                                               nullptr);
    }
    // The drivers name their controls after themselves; the panel's names
    // go back on.
    mPhantom->setObjectName(QStringLiteral("48VSwitch"));
    mPolarity->setObjectName(QStringLiteral("PolaritySwitch"));
    // Virtual sound check depends on the mode, the range and the channel's virtual input, so a
    // change in each leads to the same slot; the channel's signal is connected in ConnectChannel.
    connect(mVirtualSoundCheckMode, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cPreampOverviewForm::VirtualSoundCheckModeChanged);
    if (cVirtualSoundCheckRange *range = holder != nullptr ? holder->GetVirtualSoundCheckRange() : nullptr)
        connect(range, &cVirtualSoundCheckRange::rangeChanged, this,
                &cPreampOverviewForm::VirtualSoundCheckModeChanged);
    // Queued, so the slot runs from the event loop and not inside the watcher's signal. It asks
    // the watcher for the type itself, so a late call still shows the newest one.
    connect(mModelWatcher.get(), &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cPreampOverviewForm::PreampModelModeChanged, Qt::QueuedConnection);
}

// Run once: the links end at the selector, not at a channel, so they hold whichever channel is
// selected.
void cPreampOverviewForm::CreateStaticAssignments()
{
    using namespace PreampOverviewFormDetail;
    namespace S = ChannelSelectorProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // Both ways, as on the preamp pages: the way back never syncs, so the
    // panel's starting values never reach the selected channel.
    Queue(selector, S::PARAM_PREAMP_48V, NameOf(mPhantomDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_GAIN, NameOf(mGainDriver->GetAudioObject()), VALUE, true);
    // The pad goes to the switcher and not to a control of its own; it and the model type are only
    // followed here, so neither link is two-way.
    Queue(selector, S::PARAM_PREAMP_PAD, mPadSwitcher->GetName(), VALUE, false);
    Queue(selector, S::PARAM_POLARITY, NameOf(mPolarityDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_TRIM, NameOf(mTrimDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_MODEL_MODE, NameOf(mModelWatcher.get()), VALUE, false);
    // This one comes from the rack's channel mapper, as the mode does not belong to the selected
    // channel.
    Queue(ProcessingLinks::RackPrefix() + ChannelMapperProtocol::OBJECT_NAME,
          ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, mVirtualSoundCheckMode->netObjectName().toStdString(),
          VALUE, true);
}

// Makes or undoes the same set of connections, so the two cannot drift apart. mChannel must be
// set, and the channel's kind must be the same on both calls, or a connection made by the first
// would be missed by the second.
void cPreampOverviewForm::ConnectChannel(bool connecting)
{
    cChannel *channel = mChannel;
    const auto wire = [&](auto signal, auto slot) {
        if (connecting)
            connect(channel, signal, this, slot);
        else
            disconnect(channel, signal, this, slot);
    };
    // FX sends and PAFL are mix outputs too, but are left out here, as UpdatePreamp does not
    // expect to be asked for their input source.
    if (channel->IsMixOutput() && !channel->IsFXSend() && !channel->IsPAFL())
        wire(&cChannel::MixChannelStartReceivePointUpdated, &cPreampOverviewForm::ReceivePointUpdated);
    if (channel->IsInput())
    {
        wire(&cChannel::ActiveInputChannelStartReceivePointUpdated, &cPreampOverviewForm::ReceivePointUpdated);
        wire(&cChannel::ActiveInputChannelChanged, &cPreampOverviewForm::UpdateTitle);
    }
    wire(&cChannel::HasPreampChanged, &cPreampOverviewForm::HasPreampChanged);
    wire(&cChannel::virtualInputActiveChanged, &cPreampOverviewForm::VirtualSoundCheckModeChanged);
}

void cPreampOverviewForm::ChangeChannel(cChannel *Channel)
{
    // Done even if the same channel is announced again: without it each signal would be connected
    // twice and its slot would run twice.
    if (mChannel != nullptr)
        ConnectChannel(false);
    // A channel without a preamp leaves the panel showing the last one's
    // texts, no longer following its changes.
    if (Channel == nullptr || !Channel->HasChannelTypeGotPreamp())
        return;
    // Set before everything below, since ConnectChannel and the update methods read the channel
    // from here and take no argument.
    mChannel = Channel;
    ConnectChannel(true);
    UpdatePreamp();
    // Follows the channel's kind: inputs have the overlays at 20, others at 120, which is 20 plus
    // the mix page's shift of 100.
    const int x = mChannel->IsInput() ? 20 : 120;
    mPreampCopyPaste->setGeometry(GetScaledGeometry(QRect(x, 105, 79, 52)));
    mPreampListen->setGeometry(GetScaledGeometry(QRect(x, 105, 79, 52)));
    mTrimCopyPaste->setGeometry(GetScaledGeometry(QRect(x, 197, 79, 52)));
    mTrimListen->setGeometry(GetScaledGeometry(QRect(x, 197, 79, 52)));
    UpdateTitle();
    PreampModelModeChanged();
    VirtualSoundCheckModeChanged();
}

// The signal names the channel it is about; one for another channel is ignored.
void cPreampOverviewForm::ReceivePointUpdated(cChannel *Channel)
{
    if (Channel == mChannel)
        UpdatePreamp();
}

void cPreampOverviewForm::HasPreampChanged()
{
    UpdatePreamp();
}

// Moves one description connection from the old point to the new one and records it in `followed`.
// The same point again returns at once, so it is not connected twice. A destroyed point has
// already cleared the QPointer, and Qt dropped its connection, so there is nothing to disconnect.
void cPreampOverviewForm::Follow(QPointer<cAudioSendPoint> &followed, cAudioSendPoint *point)
{
    if (followed == point)
        return;
    if (followed != nullptr)
        disconnect(followed, &cAudioSendPoint::ShortDescriptionChanged, this, &cPreampOverviewForm::UpdatePreamp);
    followed = point;
    if (point != nullptr)
        connect(point, &cAudioSendPoint::ShortDescriptionChanged, this, &cPreampOverviewForm::UpdatePreamp);
}

// Rebuilds the source text from the left source and, for a stereo channel, its partner's. Every
// way out after the source is fetched also updates the visibility, because a new source may or may
// not have a preamp. Both sources are followed, so a changed description leads back here.
void cPreampOverviewForm::UpdatePreamp()
{
    using namespace PreampOverviewFormDetail;
    // Signals can arrive before a channel has been shown; there is nothing to write then.
    if (mChannel == nullptr || mSource == nullptr)
        return;
    // Only traced: the method carries on with whatever source the channel gives.
    if (mChannel->IsFXSend() || mChannel->IsPAFL())
        ERR_TRACE("cPreampOverviewForm:ReceivePointUpdated incorectly asking an FX/PAFL for GetInputSource");
    cAudioSendPoint *left = mChannel->GetInputSource();
    Follow(mLeftSource, left);
    if (left == nullptr)
    {
        // No source yet: nothing to describe.
        Follow(mRightSource, nullptr);
        mSource->SetText(QString());
        UpdateVisibility();
        return;
    }
    const QString l = WithoutCommas(left->GetShortDescription());
    const eAudioSourceType type = left->GetSource().mSourceType;
    // A muted source is described by the left side alone, even on a stereo channel.
    cChannel *partner = mChannel->IsStereo() && type != SOURCE_MUTED_CHANNEL ? mChannel->GetPairedChannel() : nullptr;
    cAudioSendPoint *right = partner != nullptr ? partner->GetInputSource() : nullptr;
    if (right == nullptr)
    {
        Follow(mRightSource, nullptr);
        mSource->SetText(l);
        UpdateVisibility();
        return;
    }
    Follow(mRightSource, right);
    const QString r = right->GetShortDescription();
    const int comma = r.indexOf(QLatin1Char(','));
    // Tested first, so a comma decides before the source's type does. With "A, 5" on the left and
    // "A, 6" on the right, the left becomes "A 5", the right gives what follows the comma and one
    // more character, "6", and the text is "A 5/6".
    if (comma >= 0)
    {
        mSource->SetText(QCoreApplication::translate(
                             "cUIArgumentOrderTr", "%1/%2",
                             "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                             .arg(l, r.mid(comma + 2)));
    }
    else if (IsStereoOutput(type))
    {
        // The two names go on separate lines, as there is no common part to shorten.
        mSource->SetText(l + QLatin1Char('\n') + WithoutCommas(r));
    }
    else if (type == SOURCE_PAFL)
    {
        // Two source numbers make one PAFL, counted from 1: 0 and 1 give "PAFL 1", 2 and 3 give
        // "PAFL 2".
        mSource->SetText(QStringLiteral("PAFL %1").arg(left->GetSource().mSourceNumber / 2 + 1));
    }
    else
    {
        mSource->SetText(l);
        // The text uses only the left side here, so changes on the right no longer matter.
        Follow(mRightSource, nullptr);
    }
    UpdateVisibility();
}

// All the conditions must hold: the mode is on and this channel's virtual input is active. With
// the mode on but the input inactive, the channel still shows its gain.
bool cPreampOverviewForm::IsVirtualSoundCheckInForce() const
{
    using namespace PreampOverviewFormDetail;
    return mVirtualSoundCheckMode != nullptr &&
           mVirtualSoundCheckMode->GetIntegerValue() == VIRTUAL_SOUND_CHECK_ON && mChannel != nullptr &&
           mChannel->virtualInputActive();
}

void cPreampOverviewForm::UpdateVisibility()
{
    // No channel, no source or a source without a socket proxy all count as having no preamp, and
    // both controls are hidden. Polarity and trim are not touched, as they do not hang on the
    // socket.
    cSocketProxy *proxy = PreampPageParts::ProxyOf(mChannel != nullptr ? mChannel->GetInputSource() : nullptr);
    const bool preamp = proxy != nullptr && proxy->HasPreamp();
    mPhantom->setVisible(preamp);
    // The gain also gives way to virtual sound check, while 48V stays in view.
    mGain->setVisible(preamp && !IsVirtualSoundCheckInForce());
}

void cPreampOverviewForm::VirtualSoundCheckModeChanged()
{
    if (mVirtualSoundCheck == nullptr)
        return;
    // Worked out once and used for the whole method, so the text and the overlays agree.
    const bool inForce = IsVirtualSoundCheckInForce();
    mVirtualSoundCheck->setVisible(inForce);
    UpdateVisibility();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const bool copying = holder != nullptr && holder->GetCopyPasteResetManager() != nullptr &&
                         holder->GetCopyPasteResetManager()->GetPendingTask() != CPR_TASK_NONE;
    mPreampCopyPaste->SetIgnoreVisibilityChanges(inForce);
    if (copying)
        mPreampCopyPaste->setVisible(inForce);
    mPreampListen->SetIgnoreVisibilityChanges(inForce);
    if (mPreampListen->GetListenSwitchStatus())
        mPreampListen->setVisible(inForce);
}

// Shows the logo of the watcher's valve type, and none for other types. Only inputs get one;
// without a channel or on a mix both stay hidden, whatever the watcher reports.
void cPreampOverviewForm::PreampModelModeChanged()
{
    if (mModelWatcher == nullptr)
        return;
    const int mode = int(mModelWatcher->GetPreampModelType());
    const bool input = mChannel != nullptr && mChannel->IsInput();
    mDualStageLogo->setVisible(input && mode == cPreampModelTypeWatcher::PREAMP_MODEL_DUAL_STAGE_VALVE);
    mSingleStageLogo->setVisible(input && mode == cPreampModelTypeWatcher::PREAMP_MODEL_SINGLE_STAGE_VALVE);
}

// A mix output reads "Ext In", an input "Preamp" with the letter of its active source, and
// everything else plain "Preamp".
void cPreampOverviewForm::UpdateTitle()
{
    QString title = QStringLiteral("Preamp");
    if (mChannel != nullptr && mChannel->IsMixOutput())
    {
        title = QStringLiteral("Ext In");
    }
    else if (mChannel != nullptr && mChannel->IsInput())
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        auto *active = holder != nullptr ? holder->GetHeld<cActiveInputChannelManager>(
                                               cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER)
                                         : nullptr;
        // The source is looked up by channel strip number, which is narrowed to one byte and so
        // has to stay within 0 to 255.
        const int source =
            active != nullptr ? int(active->GetActiveInputSource(UBYTE(mChannel->GetChannelStripKey().mChannelStripNumber)))
                              : 0;
        // Counts on the four sources having neighbouring values: two above A gives 'A' + 2, so
        // "Preamp C". A value outside A to D keeps the title without a letter.
        if (source >= ACTIVE_INPUT_SOURCE_A && source <= ACTIVE_INPUT_SOURCE_D)
            title = QStringLiteral("Preamp %1").arg(QChar('A' + source - ACTIVE_INPUT_SOURCE_A));
    }
    if (mPanel != nullptr)
        OverviewPanelParts::SetTitle(mPanel, title);
}
