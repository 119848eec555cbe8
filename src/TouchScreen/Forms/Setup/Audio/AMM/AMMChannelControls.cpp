/*
 * Shows and drives the strip for whichever input channel sits at a chosen AMM channel index. The
 * constructor builds the widgets and one named driver per control, but links nothing;
 * SetAMMChannelIndex unlinks the old channel, looks up the new one, links its parameters and lays
 * the strip out. Linked values set the switches, whose change signals run through CheckOn,
 * BypassedChanged and CheckMuteVisbility to the dimming of the meter. mChannel, mKey and mAMM are
 * replaced together in SyncToAMMChannel, and the links are computed from them, so an unlink has to
 * come before that call.
 */
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AMMScreenProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/AMMFaderStyle.h"
#include "QVTQtGUIComponents/AMMImages.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/UserControlMeter.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelLookup.h"

#include <cstdio>
#include <string>

namespace AMMChannelControlsDetail
{
namespace P = AMMScreenProtocol;
using M = cUIAutoMicMixerManager;

// Positions in the strip, unscaled: the screen scales its channel panel.
const QRect ON_SWITCH(17, 28, 60, 30);
const QRect CHAIR_SWITCH(17, 238, 60, 24);
const QRect SOLO_SWITCH(17, 264, 60, 24);
const QRect METER_PANEL_NOM(32, 64, 30, 170);
const QRect METER_PANEL_DCLASSIC(60, 64, 30, 170);
const QRect SPEAKER_NOM(66, 64, 22, 22);
const QRect SPEAKER_DCLASSIC(62, 238, 22, 22);
const QRect FADER(6, 64, 46, 170);
const QRect VALUE_PANEL(4, 238, 54, 22);
const QRect PRIORITY_LABEL(4, 262, 60, 28);
const QRect PRESS_AREA(4, 62, 54, 198);


// Formats the slot into the name and adds the prefix for the touch screen type. A name longer than
// 63 characters is cut. The result is a string of its own, so a caller may pass its c_str() within
// the same call expression, but must not keep that pointer.
std::string DriverName(int type, const char *format, int slot)
{
    char name[64];
    std::snprintf(name, sizeof name, format, slot);
    return std::string(cControlData::ApplyPrefix(type, name));
}

// A null image still gives a widget, one pixel square, so the strip can be built without its
// pictures. Callers that need a fixed area set the geometry again afterwards.
cImageWidget *Image(QWidget *parent, const QImage &image, const QPoint &at)
{
    auto *widget = new cImageWidget(parent);
    widget->SetImage(image, cImageWidget::NATURAL_SIZE);
    widget->setGeometry(QRect(at, image.isNull() ? QSize(1, 1) : image.size()));
    return widget;
}

cSwitchWidget *Switch(QWidget *parent, cSwitchImages *images, const QRect &place)
{
    auto *widget = new cSwitchWidget(parent);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    widget->setGeometry(place);
    return widget;
}

// Takes a pointer to member so that the check for a missing font manager stands in one place;
// without the manager the text gets a default style.
sFontStyle Font(sFontStyle cTouchScreenFontManager::*member)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->*member : sFontStyle();
}
} // namespace AMMChannelControlsDetail

// The order matters: the drivers take the widgets made by CreateUI, and CheckOn comes last to
// bring the chair and solo switches and the dimming in line with the initial switch states. Until
// SetAMMChannelIndex is called the strip has no channel and no links.
cAMMChannelControls::cAMMChannelControls(UBYTE slot, const cControlData &controlData, cFormBase *form,
                                         QWidget *parent)
    : cSquishableWidget(parent), cControlData(controlData), mForm(form), mManager(HeldAMMManager()), mAMM(AMM_NONE)
{
    setObjectName(QStringLiteral("AMMChannelControl%1").arg(slot));
    CreateUI();
    CreateDrivers(slot);
    ConnectStaticSignalSlots();
    CheckOn();
}

// mChannel is a plain pointer that the strip does not own, so a channel that is still set here
// must still exist.
cAMMChannelControls::~cAMMChannelControls()
{
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
}

void cAMMChannelControls::CreateUI()
{
    using namespace AMMChannelControlsDetail;
    setFixedSize(WIDTH, HEIGHT);
    cAMMImages *images = cAMMImages::Held();
    // Both helpers call a getter through a pointer to member and give an empty image or a null
    // pointer when no image set is held, so the code below needs no checks of its own.
    const auto image = [&](QImage (cAMMImages::*getter)()) { return images != nullptr ? (images->*getter)() : QImage(); };
    const auto switches = [&](cSwitchImages *(cAMMImages::*getter)()) {
        return images != nullptr ? (images->*getter)() : nullptr;
    };
    mActiveBackground = Image(this, image(&cAMMImages::GetChannelControlBackgroundActive), QPoint(0, 0));
    mActiveBackground->setGeometry(0, 0, WIDTH, HEIGHT);
    mDisabledBackground = Image(this, image(&cAMMImages::GetChannelControlBackgroundDisabled), QPoint(0, 0));
    mDisabledBackground->setGeometry(0, 0, WIDTH, HEIGHT);
    mOnSwitch = Switch(mActiveBackground, switches(&cAMMImages::GetOnSwitch), ON_SWITCH);
    mOnSwitch->setObjectName(QStringLiteral("OnSwitch"));
    // The mute and bypass switches stay hidden. They exist to receive the linked values and to
    // signal their changes, which drive the speaker picture, the bypassed overlay and the dimming.
    mMuteSwitch = Switch(this, switches(&cAMMImages::GetOnSwitch), ON_SWITCH);
    mMuteSwitch->hide();
    mBypassSwitch = Switch(this, switches(&cAMMImages::GetOnSwitch), ON_SWITCH);
    mBypassSwitch->hide();
    mSpeakerOff = Image(mActiveBackground, image(&cAMMImages::GetSpeakerOff), SPEAKER_NOM.topLeft());
    mSpeakerOff->hide();
    mChairSwitch = Switch(mActiveBackground, switches(&cAMMImages::GetChairSwitch), CHAIR_SWITCH);
    mChairSwitch->setObjectName(QStringLiteral("ChairSwitch"));

    // The panel carries the backgrounds, the meter and the bypassed overlay, so SyncUI moves all
    // of them by moving this one widget.
    mMeterPanel = new QWidget(mActiveBackground);
    mMeterPanel->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    mMeterPanel->setGeometry(METER_PANEL_NOM);
    const QRect inside(0, 0, METER_PANEL_NOM.width(), METER_PANEL_NOM.height());
    const std::array<QImage (cAMMImages::*)(), 4> backgrounds{
        &cAMMImages::GetBigMeterBackgroundAMM1, &cAMMImages::GetBigMeterBackgroundAMM2,
        &cAMMImages::GetBigMeterBackgroundAMM3, &cAMMImages::GetBigMeterBackgroundAMM4};
    // Siblings stack in the order they are created: the four backgrounds lie under the meter, and
    // the bypassed overlay, made after it, lies on top.
    for (size_t a = 0; a < backgrounds.size(); ++a)
    {
        mMeterBackgrounds[a] = Image(mMeterPanel, image(backgrounds[a]), QPoint(0, 0));
        mMeterBackgrounds[a]->setGeometry(inside);
        mMeterBackgrounds[a]->hide();
    }
    mMeter = new cUserControlMeter(0, mMeterPanel);
    mMeter->setObjectName(QStringLiteral("AMMMeter"));
    // The panel is 30 by 170, so a margin of 4 on each side leaves the meter 22 by 162 and the
    // background shows as a frame around it.
    mMeter->setGeometry(inside.adjusted(4, 4, -4, -4));
    mMeter->Init(QPixmap::fromImage(image(&cAMMImages::GetBigMeterOff)),
                 QPixmap::fromImage(image(&cAMMImages::GetBigMeterOn)),
                 QPixmap::fromImage(image(&cAMMImages::GetBigMeterOff)), 0, 0, true);
    mBypassed = Image(mMeterPanel, image(&cAMMImages::GetBigMeterBypassed), QPoint(0, 0));
    mBypassed->setGeometry(inside);
    mBypassed->hide();

    mPriorityFader = new cFaderWidget(cUserControl::FLAG_EXTERNAL_CONNECT, mActiveBackground);
    mPriorityFader->setObjectName(QStringLiteral("PriorityFader"));
    cAMMFaderStyle::SetFaderStyle(mPriorityFader);
    mPriorityFader->setGeometry(FADER);
    mPriorityFader->EnableExternalControlEffect(true);
    mValuePanel = Image(mActiveBackground, image(&cAMMImages::GetPriorityLevelValueWidgetBackground),
                        VALUE_PANEL.topLeft());
    mValuePanel->setGeometry(VALUE_PANEL);
    mValueText = new cTextDisplay(QString(), Font(&cTouchScreenFontManager::mSmallValueStyle), mValuePanel);
    mValueText->setObjectName(QStringLiteral("PriorityValue"));
    mValueText->setGeometry(2, 0, 36, VALUE_PANEL.height());
    mValueText->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *units = new cTextDisplay(QStringLiteral("dB"), Font(&cTouchScreenFontManager::mSmallLabelStyle), mValuePanel);
    units->setGeometry(38, 0, 16, VALUE_PANEL.height());
    mPriorityLabel =
        new cTextDisplay(tr("Priority\nLevel"), Font(&cTouchScreenFontManager::mSmallLabelStyle), mActiveBackground);
    mPriorityLabel->setObjectName(QStringLiteral("PriorityLabel"));
    mPriorityLabel->setGeometry(PRIORITY_LABEL);
    mPriorityLabel->SetAlignment(Qt::AlignCenter);
    mSoloSwitch = Switch(mActiveBackground, switches(&cAMMImages::GetSoloSwitch), SOLO_SWITCH);
    mSoloSwitch->setObjectName(QStringLiteral("SoloSwitch"));
    mDescription =
        new cTextDisplay(QString(), Font(&cTouchScreenFontManager::mSmallWhiteTextStyle), mActiveBackground);
    mDescription->setObjectName(QStringLiteral("Description"));
    mDescription->setGeometry(2, 4, WIDTH - 4, 20);
    mDescription->SetAlignment(Qt::AlignCenter);

    // A transparent area over the fader and its value panel: it runs from y 62 to 260, and the
    // value panel ends at 238 + 22 = 260. A press on the value therefore reaches
    // PriorityLevelPressed as well.
    mPressArea = new cColouredWidget(mActiveBackground, QColor(0, 0, 0, 0));
    mPressArea->SetMouseReportingEnabled(true);
    mPressArea->setGeometry(PRESS_AREA);
    // The press area was created after the fader and would cover it; raising the fader lets it
    // take its own mouse input.
    mPriorityFader->raise();
    mHighlight = new cCPRHighlightWidget(mActiveBackground, CPR_TARGET_AMM_PRIORITY, QString(), QString(),
                                         QColor(0, 0, 0, 0));
    mHighlight->setObjectName(QStringLiteral("PriorityHighlight"));
    mHighlight->setGeometry(PRESS_AREA.adjusted(-2, -2, 2, 2));
    mHighlight->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                      cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    if (cUIManagerHolder::Instance()->GetCopyPasteResetManager() != nullptr)
        mHighlight->ConnectToCopyPasteResetManager();
    // Made after the controls, so it stacks above them. Without a form no blocking widget is
    // created.
    if (mForm != nullptr)
        new cPermissionBlockingWidget(mActiveBackground, mForm, PERMISSION_47_AMM_CONTROLS, true);
}

// The names come from the strip's slot, not from the channel shown, so the drivers last as long as
// the strip and only their links change. Needs the widgets from CreateUI. Of all the drivers, the
// priority driver alone is given the external controller manager.
void cAMMChannelControls::CreateDrivers(UBYTE slot)
{
    using namespace AMMChannelControlsDetail;
    const int type = GetTouchScreenType();
    mOnDriver = new cSwitchControlDriverWrapper(mOnSwitch, DriverName(type, P::CONTROLS_ON_DRIVER_FORMAT, slot).c_str());
    mChairDriver =
        new cSwitchControlDriverWrapper(mChairSwitch, DriverName(type, P::CONTROLS_CHAIR_DRIVER_FORMAT, slot).c_str());
    mPriorityDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_GAIN_DB_1DP, mPriorityFader, DriverName(type, P::CONTROLS_PRIORITY_DRIVER_FORMAT, slot).c_str(),
        P::PRIORITY_MINIMUM, P::PRIORITY_MAXIMUM, false, GetExternalControllerManager());
    // The value text follows the driver's interpreter, so it shows the formatted level whether the
    // change came from the fader or over the link.
    if (mPriorityDriver->GetValueInterpreter() != nullptr)
        connect(mPriorityDriver->GetValueInterpreter(), &cJTCCValueInterpreterQObject::ValueTextChanged, mValueText,
                &cTextDisplay::SetText);
    mSoloDriver =
        new cSwitchControlDriverWrapper(mSoloSwitch, DriverName(type, P::CONTROLS_SOLO_DRIVER_FORMAT, slot).c_str());
    mMeterDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mMeter,
                                                 DriverName(type, P::CONTROLS_FADER_DRIVER_FORMAT, slot).c_str(),
                                                 P::METER_MINIMUM, P::METER_MAXIMUM, false, nullptr);
    mMuteDriver =
        new cSwitchControlDriverWrapper(mMuteSwitch, DriverName(type, P::CONTROLS_MUTE_DRIVER_FORMAT, slot).c_str());
    mBypassDriver = new cSwitchControlDriverWrapper(
        mBypassSwitch, DriverName(type, P::CONTROLS_BYPASS_DRIVER_FORMAT, slot).c_str());
}

// These connections last for the life of the strip. The one for the channel's name is different:
// it follows mChannel and is made and broken in SetAMMChannelIndex.
void cAMMChannelControls::ConnectStaticSignalSlots()
{
    connect(mOnSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckOn);
    connect(mMuteSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckMuteVisbility);
    connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::BypassedChanged);
    connect(mPressArea, &cColouredWidget::Pressed, this, &cAMMChannelControls::PriorityLevelPressed);
}

// May be called again with the same index to pick up a new channel or AMM there, since it does not
// compare. The fader gives up its external connection first, so that a controller does not carry
// on into the next channel.
void cAMMChannelControls::SetAMMChannelIndex(UBYTE index)
{
    mPriorityFader->PublicRequestDisconnection();
    if (mChannel != nullptr)
        disconnect(mChannel, &cChannel::ChannelNameChanged, this, &cAMMChannelControls::SetDescription);
    // Must run while mKey and mAMM still describe the old channel. Going from channel strip number
    // 4 to 9, this removes the links at offset 4; after SyncToAMMChannel it would ask to remove
    // those at 9 and leave the old ones in place.
    CreateAssignments(true);
    mIndex = index;
    SyncToAMMChannel();
    CreateAssignments(false);
    // Being queued, a name change may arrive after the strip has moved on. SetDescription reads
    // the current mChannel, so a late call only writes the present text again.
    if (mChannel != nullptr)
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cAMMChannelControls::SetDescription,
                Qt::QueuedConnection);
    SyncUI();
}

// Takes all three fields from one lookup so that they agree with each other. It leaves the links
// alone; the caller removes the old ones before and adds the new ones after.
void cAMMChannelControls::SyncToAMMChannel()
{
    const sAMMChannelAtIndex found = LookUpAMMChannel(mManager, mIndex);
    mChannel = found.mChannel;
    mKey = found.mKey;
    mAMM = found.mAMM;
    mHighlight->SetChannelLocked(mKey);
    SetDescription();
}

// Links and unlinks with the same parameter numbers, so a removal matches what was added as long
// as mKey and mAMM are unchanged. Without a channel or an AMM there is nothing to link and it
// returns at once.
void cAMMChannelControls::CreateAssignments(bool remove)
{
    using namespace AMMChannelControlsDetail;
    if (mChannel == nullptr || mAMM == AMM_NONE)
        return;
    // Most parameters are a base plus the channel strip number, but bypass belongs to the whole
    // AMM. With strip number 5 and mAMM 1, mute is P_AMM_MUTE + 5 and bypass is P_BYPASS + 1.
    const int c = mKey.mChannelStripNumber;
    const UBYTE flag = remove ? 1 : 0;
    mOnDriver->Link(M::OBJECT_NAME, UWORD(M::P_CHANNEL_ACTIVE + c), flag, 1);
    mChairDriver->Link(M::OBJECT_NAME, UWORD(M::P_CHAIR + c), flag, 1);
    mPriorityDriver->Link(M::OBJECT_NAME, UWORD(M::P_PRIORITY + c), flag, true);
    mSoloDriver->Link(M::OBJECT_NAME, UWORD(M::P_SOLO + c), flag, 1);
    // The meter is linked by a direct request to the driver's net object, made under the syscall
    // poll lock, and is skipped when the driver has no such object.
    if (cNetObject *meter = mMeterDriver->GetAudioObject())
    {
        cSyscallPollLocker lock;
        RequestParameterLink(M::OBJECT_NAME, UWORD(M::P_METER + c), meter->GetName(), P::METER_DRIVER_VALUE, true,
                             false, remove);
    }
    mMuteDriver->Link(M::OBJECT_NAME, UWORD(M::P_AMM_MUTE + c), flag, 1);
    mBypassDriver->Link(M::OBJECT_NAME, UWORD(M::P_BYPASS + mAMM), flag, 1);
}

QString cAMMChannelControls::GetDescription() const
{
    return mDescription->GetText();
}

void cAMMChannelControls::SetDescription()
{
    if (mChannel == nullptr)
    {
        mDescription->SetText(tr("Empty"));
        return;
    }
    // The name is cut to NAME_LENGTH, so channel 3 named "Vocals" reads "3: Vocal". Both arguments
    // go into a single arg call, so a "%1" inside a channel name is not taken for a placeholder.
    mDescription->SetText(
        QStringLiteral("%1: %2").arg(mChannel->GetChannelNumberString(), mChannel->GetName().left(NAME_LENGTH)));
}

// mNOMMode starts as false, so a first call with false does nothing; the layout then comes from
// SyncUI in SetAMMChannelIndex.
void cAMMChannelControls::SetNOMMode(bool nom)
{
    if (nom == mNOMMode)
        return;
    mNOMMode = nom;
    SyncUI();
}

bool cAMMChannelControls::ShowsActiveBackground() const
{
    // isVisibleTo asks whether the background would show if the strip did, so the answer holds
    // while the whole screen is hidden.
    return mActiveBackground->isVisibleTo(this);
}

bool cAMMChannelControls::MeterDimmed() const
{
    return mMeter->IsBypassed();
}

// Chooses between the disabled and the active look, then lays out the active one for the mode. An
// empty index is normal and goes to the disabled look silently; a hidden or stereo channel gets
// the same look, but is traced.
void cAMMChannelControls::SyncUI()
{
    using namespace AMMChannelControlsDetail;
    const bool visible = mChannel != nullptr && mChannel->IsVisible();
    const bool mono = visible && !mChannel->IsStereo();
    if (!mono)
    {
        if (mChannel != nullptr && !visible)
            ERR_TRACE("Channel controls should only have visible channels.");
        else if (mChannel != nullptr)
            ERR_TRACE("Channel controls should only have mono channels");
        mDisabledBackground->show();
        mActiveBackground->hide();
        // The fader is about to be out of sight, so it must not stay connected to an external
        // controller. BypassedChanged still runs, to take the overlay away and refresh the
        // dimming.
        mPriorityFader->PublicRequestDisconnection();
        BypassedChanged();
        return;
    }
    mDisabledBackground->hide();
    mActiveBackground->show();
    // Chair and solo take the place of the priority controls: exactly one of the two groups is
    // shown, and the press area and highlight go with the fader.
    mChairSwitch->setVisible(mNOMMode);
    mSoloSwitch->setVisible(mNOMMode);
    mPriorityFader->setVisible(!mNOMMode);
    mPriorityLabel->setVisible(!mNOMMode);
    mValuePanel->setVisible(!mNOMMode);
    mPressArea->setVisible(!mNOMMode);
    mHighlight->setEnabled(!mNOMMode);
    mHighlight->setVisible(!mNOMMode);
    if (mNOMMode)
        mPriorityFader->PublicRequestDisconnection();
    // The position constants are unscaled and the screen's scaling covers only what it has already
    // placed, so a later move has to scale for itself. In NOM mode the meter stands at x 32 with
    // the speaker beside it. Otherwise it moves to x 60 to clear the fader, which ends at 6 + 46 =
    // 52, and the speaker goes below it.
    mSpeakerOff->move(cQVTScreenScaling::GetScaledGeometry(mNOMMode ? SPEAKER_NOM : SPEAKER_DCLASSIC).topLeft());
    mMeterPanel->move(cQVTScreenScaling::GetScaledGeometry(mNOMMode ? METER_PANEL_NOM : METER_PANEL_DCLASSIC).topLeft());
    // mAMM counts from zero here: a value of 2 shows the third background and hides the other
    // three.
    for (int a = 0; a < int(mMeterBackgrounds.size()); ++a)
        mMeterBackgrounds[size_t(a)]->setVisible(a == mAMM);
    BypassedChanged();
}

// Chair and solo can be worked only while the channel is on. The call at the end is needed because
// the on state also decides the dimming.
void cAMMChannelControls::CheckOn()
{
    const bool on = mOnSwitch->GetState() != 0;
    mChairSwitch->setEnabled(on);
    mSoloSwitch->setEnabled(on);
    CheckMuteVisbility();
}

void cAMMChannelControls::UpdateMeterDimming()
{
    // Any one of the three is enough: a channel that is on and not muted is still dimmed while its
    // AMM is bypassed.
    const bool dimmed = mMuteSwitch->GetState() != 0 || mBypassSwitch->GetState() != 0 || mOnSwitch->GetState() == 0;
    mMeter->SetBypassed(dimmed);
    mMeter->update();
}

void cAMMChannelControls::CheckMuteVisbility()
{
    mSpeakerOff->setVisible(mMuteSwitch->GetState() != 0);
    UpdateMeterDimming();
}

void cAMMChannelControls::BypassedChanged()
{
    // The bypass switch is not reset when the strip changes channel, so its state alone is not
    // enough; the overlay also needs a visible mono channel.
    const bool mono = mChannel != nullptr && mChannel->IsVisible() && !mChannel->IsStereo();
    mBypassed->setVisible(mono && mBypassSwitch->GetState() != 0);
    CheckMuteVisbility();
}

// Connects the fader to the external control on request. The connection is given up when the strip
// changes channel, turns to NOM mode or shows its disabled look.
void cAMMChannelControls::PriorityLevelPressed()
{
    mPriorityFader->PublicRequestConnection();
}
