/*
 * Builds the page of options that act on all input channels at once, and carries out what the user
 * confirms there. A button does nothing itself: it displays its own yes/no popup, and the positive
 * answer arrives in ActionPopupResult, which passes ABCD choices to the active input channel
 * manager and the on-surface and gain tracking choices to the net object. Buttons, popups and
 * popup texts share one index, eButton, so the three must stay in step. The manager's updates in
 * turn enable or disable the ABCD buttons and close popups that no longer apply.
 */
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/GlobablPreAmpNetObject.h"

namespace GlobalPreAmpOptionsDetail
{
constexpr int ABCD_PERMISSION = 30;       // "Input Patchbay"
constexpr int ON_SURFACE_PERMISSION = 1;  // "Control Setup"
constexpr int LAST_INPUT = 127;
// Pairs count two channels each, so pair 63 holds channels 126 and 127.
constexpr int LAST_INPUT_PAIR = 63;

// Kept as plain literals; CreatePopups passes them through tr() when it builds the popups.
struct sPopupText
{
    const char *mTitle;
    const char *mText;
};

// One per button, in the order of eButton.
const sPopupText POPUP_TEXTS[cGlobalPreAmpOptions::NUMBER_OF_BUTTONS] = {
    {"Enable ABCD", "Enable ABCD?\nThis will allow all Input channels\nto have ABCD Sources.\nContinue?"},
    {"Disable ABCD", "Disable ABCD?\nThis will set all Input channels\nto Input Source A.\nContinue?"},
    {"Input Source A", "Set all Input channels to\nInput Source A.\nContinue?"},
    {"Input Source B", "Set all Input channels to\nInput Source B.\nContinue?"},
    {"Input Source C", "Set all Input channels to\nInput Source C.\nContinue?"},
    {"Input Source D", "Set all Input channels to\nInput Source D.\nContinue?"},
    {"Enable Preamp on Surface", "Enable Preamp On Surface for all Input channels.\nContinue?"},
    {"Disable Preamp on Surface", "Disable Preamp On Surface for all Input channels.\nContinue?"},
    {"Gain Tracking", "Set Gain Tracking On for chosen Input channels.\nContinue?"},
    {"Gain Tracking", "Set Gain Tracking Off for chosen Input channels.\nContinue?"},
};

// Looked up afresh on each call and null while there is no holder, so callers test the result
// before using it.
cActiveInputChannelManager *ActiveInputs()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr
               ? holder->GetHeld<cActiveInputChannelManager>(cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER)
               : nullptr;
}

// The panels' headings and the range's labels sit in boxes 100 wide: a
// face that keeps "Gain Tracking" and "Start Channel" on one line there at
// every scaling.
const sFontStyle &CaptionStyle()
{
    return cTouchScreenFontManager::Instance()->mSmallWhiteTextStyle;
}

// The display belongs to its parent through Qt's ownership. The geometry is in the parent's
// coordinates, at the size before CreateUI scales the form.
cTextDisplay *CentredText(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                          const sFontStyle &style)
{
    auto *display = new cTextDisplay(text, style, parent);
    display->setObjectName(name);
    display->SetAlignment(Qt::AlignCenter);
    display->setGeometry(geometry);
    return display;
}

cStyledPanel *Panel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle(QStringLiteral("DEFAULT"));
    panel->setGeometry(geometry);
    return panel;
}

// A null popup or one that is not on display is left alone, so the update slots can call this on
// every change without first asking what is open.
void ClosePopup(cPopupMessage *popup)
{
    if (popup != nullptr && popup->IsDisplaying())
        popup->Close();
}
} // namespace GlobalPreAmpOptionsDetail

// The order matters. CreateUI fills the button and popup arrays that the connect loop walks, and
// ConnectActiveInputs comes last because it calls the update slots straight away, which use both
// arrays.
cGlobalPreAmpOptions::cGlobalPreAmpOptions(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent)
{
    if (parent != nullptr)
        setFixedSize(parent->size());
    setObjectName(QStringLiteral("GlobalPreAmpOptions"));
    CreateUI();
    {
        // Links are queued and the object registered under the dispatch lock.
        cSyscallPollLocker lock;
        mNetObject = MakeNetObject<cGlobablPreAmpNetObject>();
    }
    // The popup is captured by value and is also the context object, so the connection ends with
    // the popup and the lambda never needs the form.
    for (int button = 0; button < NUMBER_OF_BUTTONS; ++button)
        connect(mButtons[size_t(button)], &cSwitchWidget::Released, mPopups[size_t(button)],
                [popup = mPopups[size_t(button)]]() { popup->Display(); });
    SetChannelNames();
    ConnectActiveInputs();
}

cGlobalPreAmpOptions::~cGlobalPreAmpOptions() = default;

// Stores the new switch in mButtons under its eButton index. The constructor connects every entry
// and the update slots use them unchecked, so each index needs one call of this. An empty name
// leaves the object name unset.
cSwitchWidget *cGlobalPreAmpOptions::MakeButton(eButton button, QWidget *parent, const QString &name,
                                                const QString &text, const QRect &geometry)
{
    auto *widget = new cSwitchWidget(parent);
    if (!name.isEmpty())
        widget->setObjectName(name);
    SetSwitchStyleAndFonts(widget, MOMENTARY_DEFAULT);
    // The captions are long for their buttons: the touch screen's switch
    // caption face keeps each on one line, from factor 1 upwards.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Must follow SetSwitchStyleAndFonts, so that these faces replace the ones chosen there.
    widget->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    widget->SetLabelText(text);
    widget->setGeometry(geometry);
    mButtons[size_t(button)] = widget;
    return widget;
}

void cGlobalPreAmpOptions::CreateUI()
{
    using namespace GlobalPreAmpOptionsDetail;
    // Positions inside a panel are relative to it: the button at 50, 40 in this panel, itself at
    // 10, 40, lies at 60, 80 on the form.
    cStyledPanel *abcd = Panel(this, QStringLiteral("ABCDComponentPanel"), QRect(10, 40, 580, 125));
    CentredText(abcd, QStringLiteral("InputChannelABCDLabel"), tr("Input Channel Source \"ABCD\""),
                QRect(140, 2, 300, 30), CaptionStyle());
    MakeButton(ENABLE_ALL_ABCD, abcd, QStringLiteral("EnableAllABCDButton"), tr("Enable All ABCD"),
               QRect(50, 40, 140, 30));
    MakeButton(DISABLE_ALL_ABCD, abcd, QStringLiteral("DisableAllABCDButton"), tr("Disable All ABCD"),
               QRect(50, 80, 140, 30));
    MakeButton(SOURCE_A, abcd, QStringLiteral("InputSourceAButton"), tr("Set ALL to A"), QRect(240, 40, 120, 30));
    MakeButton(SOURCE_B, abcd, QStringLiteral("InputSourceBButton"), tr("Set ALL to B"), QRect(410, 40, 120, 30));
    MakeButton(SOURCE_C, abcd, QStringLiteral("InputSourceCButton"), tr("Set ALL to C"), QRect(240, 80, 120, 30));
    MakeButton(SOURCE_D, abcd, QStringLiteral("InputSourceDButton"), tr("Set ALL to D"), QRect(410, 80, 120, 30));

    // These two are children of the form, not of a panel, so their geometry is already in the
    // coordinates the permission block below needs.
    MakeButton(ENABLE_ON_SURFACE, this, QString(), tr("Enable Preamp on Surface"), QRect(53, 185, 220, 30));
    MakeButton(DISABLE_ON_SURFACE, this, QString(), tr("Disable Preamp on Surface"), QRect(327, 185, 220, 30));

    cStyledPanel *gain = Panel(this, QStringLiteral("GainTrackingComponentPanel"), QRect(10, 235, 580, 140));
    CentredText(gain, QStringLiteral("GainTrackingLabel"), tr("Gain Tracking"), QRect(240, 2, 100, 30),
                CaptionStyle());
    CreateRange(gain);
    MakeButton(GAIN_TRACKING_ON, gain, QString(), tr("On"), QRect(410, 40, 100, 30));
    MakeButton(GAIN_TRACKING_OFF, gain, QString(), tr("Off"), QRect(410, 95, 100, 30));

    // Runs once all buttons and panels exist and before the block's area is read, so that area
    // comes from the final button geometry. The popups are created afterwards and are not part of
    // this pass.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();

    // Over the ABCD buttons and the two on-surface buttons.
    mABCDBlock = new cPermissionBlockingWidget(abcd, this, eUserPermissions(ABCD_PERMISSION), true);
    QWidget *onSurface[] = {mButtons[ENABLE_ON_SURFACE], mButtons[DISABLE_ON_SURFACE]};
    // One rectangle around both buttons, including the gap between them. Before scaling, 53 to 273
    // and 327 to 547 unite to x 53, width 494.
    const QRect onSurfaceArea = onSurface[0]->geometry().united(onSurface[1]->geometry());
    // Created after the buttons, since Qt stacks a newer sibling on top and the block has to lie
    // over them.
    mOnSurfaceBlock = new cPermissionBlockingWidget(this, eUserPermissions(ON_SURFACE_PERMISSION), true);
    mOnSurfaceBlock->setGeometry(onSurfaceArea);
}

// Builds the start and end selectors with the same steps, then connects them and sets the starting
// range.
void cGlobalPreAmpOptions::CreateRange(QWidget *panel)
{
    using namespace GlobalPreAmpOptionsDetail;
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelStyle;
    const sRepresentedData *inputs = cProjectUIUtility::GetRepresentedData(INPUT_CHANNEL);
    struct sEnd
    {
        const char *mComponent;
        const char *mRepresenter;
        QString mLabel;
        int mX;
        cValueWidget **mControl;
        cUserControlDataRepresenter **mRepresenterOut;
        cTextDisplay **mName;
        const char *mNameObject;
    };
    // Each row holds the addresses of the members its end fills, so one loop can build both ends.
    const sEnd ends[] = {
        {"GlobalGainTrackingStartComponent", "Global Gain Tracking Start", tr("Start Channel"), 70, &mStartControl,
         &mStartRepresenter, &mStartName, "StartChannelName"},
        {"GlobalGainTrackingEndComponent", "Global Gain Tracking End", tr("End Channel"), 240, &mEndControl,
         &mEndRepresenter, &mEndName, "EndChannelName"},
    };
    for (const sEnd &end : ends)
    {
        auto *control = new cValueWidget(int(GetControlFlags()), panel);
        control->setFixedSize(76, 46);
        control->Init(label, cValueWidgetBase::eDisplayStyle(0));
        auto *component = new cLabeledComponent(panel);
        component->Init(end.mLabel, CaptionStyle(), control, 2, LABEL_ALIGNMENT_ABOVE);
        component->setObjectName(QString::fromLatin1(end.mComponent));
        component->setGeometry(end.mX, 35, 100, 70);
        *end.mControl = control;
        *end.mRepresenterOut = new cUserControlDataRepresenter(
            control, ApplyPrefix(GetTouchScreenType(), end.mRepresenter), inputs, GetExternalControllerManager(),
            cUserControl::DELTA, false, nullptr);
        *end.mName =
            CentredText(panel, QString::fromLatin1(end.mNameObject), QString(), QRect(end.mX, 100, 100, 30), label);
    }
    // Connected only after the loop has made both ends, because each handler reads the other end's
    // representer as well as its own.
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cGlobalPreAmpOptions::StartRangeChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cGlobalPreAmpOptions::EndRangeChanged);
    mStartRepresenter->SetSelectedData(0);
    // A stereo pair at the top ends the range on the pair's first channel.
    const bool topPairStereo = sRackConfiguration::Current().IsInputPairStereo(LAST_INPUT_PAIR);
    // The page therefore opens with the range 0 to 126 when pair 63 is stereo, and 0 to 127
    // otherwise.
    mEndRepresenter->SetSelectedData(UWORD(topPairStereo ? LAST_INPUT - 1 : LAST_INPUT));
}

// The popup's place in mPopups is what later tells ActionPopupResult which button was confirmed,
// so it must equal the button's index.
void cGlobalPreAmpOptions::CreatePopups()
{
    using namespace GlobalPreAmpOptionsDetail;
    for (int button = 0; button < NUMBER_OF_BUTTONS; ++button)
        mPopups[size_t(button)] =
            new cPopupMessage(this, tr(POPUP_TEXTS[button].mTitle), tr(POPUP_TEXTS[button].mText), BUTTONS_YES_NO,
                              MESSAGE_ICON_QUESTION, true, true, nullptr, false);
}

void cGlobalPreAmpOptions::ConnectActiveInputs()
{
    using namespace GlobalPreAmpOptionsDetail;
    // Early in start-up there may be no manager yet: the buttons stay as built.
    cActiveInputChannelManager *active = ActiveInputs();
    if (active == nullptr)
        return;
    connect(active, &cActiveInputChannelManager::AnyInputABCDUpdate, this, &cGlobalPreAmpOptions::AnyInputABCDUpdate);
    connect(active, &cActiveInputChannelManager::AllInputABCDUpdate, this, &cGlobalPreAmpOptions::AllInputABCDUpdate);
    // A connection delivers only later changes, so the present state is read once here to set the
    // buttons.
    AnyInputABCDUpdate(active->IsAnyABCDInputsActive());
    AllInputABCDUpdate(active->AreAllABCDInputsActive());
}

// Finds the button from the popup that was answered and carries out its action. Any answer but the
// positive one changes nothing.
void cGlobalPreAmpOptions::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE || source == nullptr)
        return;
    int button = 0;
    // Matched by pointer. A popup that is not in the array leaves button at NUMBER_OF_BUTTONS,
    // which falls to the default case.
    while (button < NUMBER_OF_BUTTONS && mPopups[size_t(button)] != source)
        ++button;
    // Fetched per answer, not kept from construction. Without a manager the ABCD answers have no
    // effect, while the on-surface and gain tracking cases do not need it.
    cActiveInputChannelManager *active = GlobalPreAmpOptionsDetail::ActiveInputs();
    switch (button)
    {
    case ENABLE_ALL_ABCD:
        if (active != nullptr)
            active->UIEnableAllActiveInputSource();
        break;
    case DISABLE_ALL_ABCD:
        if (active != nullptr)
            active->UIDisableAllActiveInputSource();
        break;
    case SOURCE_A:
    case SOURCE_B:
    case SOURCE_C:
    case SOURCE_D:
        // Sources are numbered from 1: SOURCE_A gives 1 and SOURCE_D gives 4. This needs the four
        // enumerators to stay consecutive and in order.
        if (active != nullptr)
            active->UISetAllActiveInputSource(eActiveInputSource(button - SOURCE_A + 1));
        break;
    case ENABLE_ON_SURFACE:
        // Only raises a flag; the message leaves with the net object's next tick.
        mNetObject->RequestEnablePreampOnSurface();
        break;
    case DISABLE_ON_SURFACE:
        mNetObject->RequestDisablePreampOnSurface();
        break;
    case GAIN_TRACKING_ON:
    case GAIN_TRACKING_OFF:
        // Both ends are read when the answer comes, not when the popup opens. Channels 0 to 127
        // fit the byte they are narrowed to.
        mNetObject->SetInputGainTrackingRange(UBYTE(mStartRepresenter->GetSelectedData()),
                                              UBYTE(mEndRepresenter->GetSelectedData()), button == GAIN_TRACKING_ON);
        break;
    default:
        break;
    }
}

// Keeps the end from falling below the start by pushing it along, then renews both names.
void cGlobalPreAmpOptions::StartRangeChanged()
{
    if (mEndRepresenter == nullptr)
        return;
    const UWORD first = mStartRepresenter->GetSelectedData();
    // With a range of 10 to 20, moving the start to 25 moves the end to 25, while moving it to 5
    // leaves the end at 20. The push happens only while the start control is connected; otherwise
    // the ends may stay crossed, and the net object puts them in order when sending.
    if (mStartControl->IsControlConnected() && mEndRepresenter->GetSelectedData() < first)
        mEndRepresenter->SetSelectedData(first);
    SetChannelNames();
}

// The mirror of StartRangeChanged: with 10 to 20, moving the end to 5 takes the start to 5.
void cGlobalPreAmpOptions::EndRangeChanged()
{
    if (mStartRepresenter == nullptr)
        return;
    const UWORD last = mEndRepresenter->GetSelectedData();
    // The comparison is strict here and in StartRangeChanged, so once the ends are equal neither
    // handler pushes the other again.
    if (mEndControl->IsControlConnected() && last < mStartRepresenter->GetSelectedData())
        mStartRepresenter->SetSelectedData(last);
    SetChannelNames();
}

void cGlobalPreAmpOptions::SetChannelNames()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUINameColourManager *names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    // Without a name manager or either label the texts stay as they are, which is empty after
    // construction.
    if (names == nullptr || mStartName == nullptr || mEndName == nullptr)
        return;
    mStartName->SetText(names->GetName(INPUT_CHANNEL, UBYTE(mStartRepresenter->GetSelectedData())));
    mEndName->SetText(names->GetName(INPUT_CHANNEL, UBYTE(mEndRepresenter->GetSelectedData())));
}

// Taking every input to one source, or switching ABCD off, applies only while at least one input
// has ABCD sources. When the last one goes, an open question is closed too, so it can no longer be
// answered with yes.
void cGlobalPreAmpOptions::AnyInputABCDUpdate(bool Active)
{
    for (eButton button : {DISABLE_ALL_ABCD, SOURCE_A, SOURCE_B, SOURCE_C, SOURCE_D})
    {
        mButtons[size_t(button)]->setEnabled(Active);
        if (!Active)
            GlobalPreAmpOptionsDetail::ClosePopup(mPopups[size_t(button)]);
    }
}

// The reverse sense: enabling has nothing left to do once all inputs have ABCD. Together with
// AnyInputABCDUpdate, no active input leaves only Enable All usable, some leave all six ABCD
// buttons usable, and all leave every one but Enable All.
void cGlobalPreAmpOptions::AllInputABCDUpdate(bool Active)
{
    mButtons[ENABLE_ALL_ABCD]->setEnabled(!Active);
    if (Active)
        GlobalPreAmpOptionsDetail::ClosePopup(mPopups[ENABLE_ALL_ABCD]);
}
