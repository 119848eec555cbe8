// The SIP page: its top row, the enable question, the PAFL numbers and the
// static links. The safe switches are in SIPSafeFormSafes.cpp.
#include "TouchScreen/Forms/Setup/Audio/SIPSafeForm.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <string>

namespace SIPSafeFormDetail
{
namespace P = SoloInPlaceProtocol;

// Asks the surface's discovery object for its PAFL number, holding the poll lock for the whole
// lookup. Without a discovery or a surface object the result is 0, which is also the number of the
// first bus. As mSIPPAFLNumber starts at 0 too, a page opened without a surface shows no mismatch
// warning.
UBYTE SurfacePAFLNumberAtStart()
{
    cSyscallPollLocker lock;
    cSurfaceDiscovery *discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject *surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface != nullptr ? surface->GetPAFLNumber() : 0;
}

// Sets the geometry before the style and fonts are applied. The button belongs to the parent
// through Qt, so callers keep a plain pointer.
cSwitchWidget *MakeButton(QWidget *parent, const char *name, const QString &style, const QRect &geometry)
{
    auto *button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, style);
    return button;
}

// A switch no one sees that carries a value of `states` states to its driver.
cSwitchWidget *MakeInvisibleSwitch(QWidget *parent, const char *name, UWORD states)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->SetNumberOfStates(states);
    widget->setGeometry(0, 0, 1, 1);
    // Hidden explicitly as well as being one pixel in size, so it takes no clicks and still holds
    // its state for the driver.
    widget->hide();
    return widget;
}
} // namespace SIPSafeFormDetail

// The order matters: CreateUI makes the drivers that CreateStaticAssignments links and the labels
// that the last two calls show or hide. The surface number is read first so that CheckPAFLMatch
// compares real values.
cSIPSafeForm::cSIPSafeForm(const cControlData &controlData, cFormBase *parentForm)
    : cFormBase(controlData, parentForm)
{
    // Lets Qt carry a UBYTE signal argument through a queued connection, which needs the type name
    // registered.
    qRegisterMetaType<UBYTE>("UBYTE");
    setObjectName(QStringLiteral("SIPSafeForm"));
    SetHelpName(QStringLiteral("SIPSafe"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    mSurfacePAFLNumber = SIPSafeFormDetail::SurfacePAFLNumberAtStart();
    CreateUI();
    CreatePopup();
    CreateStaticAssignments();
    // Without a holder the page still works but is not told of configuration changes. The surface
    // number also arrives through mSurfacePAFLNumberSwitch; both routes end in
    // SurfacePAFLChangeHandler, which drops a repeated number.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSIPSafeForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSIPSafeForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::SurfacePAFLNumberChanged, this, &cSIPSafeForm::SurfacePAFLChangeHandler);
    }
    UpdatePAFLNumberCross();
    CheckPAFLMatch();
}

// The tiles are given a plain pointer to mTileFont. Members are destroyed after this body but
// before QObject deletes the child widgets, so the panels have to be deleted here or the tiles
// would outlive their font.
cSIPSafeForm::~cSIPSafeForm()
{
    // The switches and their drivers go before the widgets they belong to.
    for (sSafePage &page : mPages)
    {
        // The list holds plain pointers, so clearing it deletes nothing; the switches go with the
        // panel that contains them.
        page.mSwitches.clear();
        delete page.mPanel;
        page.mPanel = nullptr;
    }
}

// Builds the top row in unscaled pixels, scales it, then builds the safes. The visible controls do
// not talk to the rack themselves: three hidden switches carry the SIP state, the SIP bus and the
// surface bus, and the signals connected here keep the visible controls in step with them.
void cSIPSafeForm::CreateUI()
{
    using namespace SIPSafeFormDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const eUserPermissions audio = eUserPermissions(AUDIO_SETTINGS_PERMISSION);

    mEnableButton = MakeButton(this, "mSIPEnableButton", QStringLiteral("LATCHING_GREY_GREEN"), QRect(10, 10, 130, 40));
    mEnableButton->SetLabelText(tr("SIP Disabled"), tr("SIP Enabled"));
    // The rack's answer turns it, not the press.
    mEnableButton->SetPressActivated(false);
    mEnableButton->SetMouseControlSuspended(true);
    connect(mEnableButton, &cSwitchWidget::Pressed, this, &cSIPSafeForm::SIPButtonSwitchPressedHandler);
    new cPermissionBlockingWidget(mEnableButton, this, audio, false);

    mPAFLNumberLabel = new cTextDisplay(tr("PAFL Used For SIP:"), fonts->mLabelStyle, this);
    mPAFLNumberLabel->setObjectName(QStringLiteral("mSIPPaflNumberLabel"));
    mPAFLNumberLabel->setGeometry(150, 10, 140, 40);
    mPAFLNumberLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPAFLNumberCross = new cImageWidget(this);
    mPAFLNumberCross->setObjectName(QStringLiteral("mPaflNumberLabelCross"));
    mPAFLNumberCross->setGeometry(294, 21, 18, 18);
    mPAFLNumberCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
    mPAFLNumberField = new cValueWidget(int(GetControlFlags()), this);
    mPAFLNumberField->setObjectName(QStringLiteral("mSIPPaflNumberField"));
    mPAFLNumberField->Init(fonts->mValueStyle, cValueWidgetBase::VALUE_BOX);
    mPAFLNumberField->setGeometry(316, 15, 40, 30);
    new cPermissionBlockingWidget(mPAFLNumberField, this, audio, false);
    mWarningLabel = new cTextDisplay(tr("Does not match current surface PAFL number"), fonts->mRedTextStyle, this);
    mWarningLabel->setObjectName(QStringLiteral("mSIPvsSurfacePAFLWarningLabel"));
    mWarningLabel->setGeometry(362, 10, 268, 40);
    mWarningLabel->SetAlignment(Qt::AlignCenter);
    // Hidden until the constructor's call to CheckPAFLMatch compares the two numbers.
    mWarningLabel->hide();

    mSoftkeyShortcutButton =
        MakeButton(this, "mSIPSoftkeyShortcutButton", QStringLiteral("MOMENTARY_YELLOW"), QRect(640, 10, 120, 40));
    mSoftkeyShortcutButton->SetMomentary(true);
    mSoftkeyShortcutButton->SetLabelText(tr("SoftKey Setup"), tr("SoftKey Setup"));
    // Only the settings and unified screens offer the shortcut; on other screen types the button
    // exists, so its getter stays valid, but is hidden and unconnected.
    const int screen = GetTouchScreenType();
    if (screen == TOUCHSCREEN_SETTINGS || screen == TOUCHSCREEN_UNIFIED)
        connect(mSoftkeyShortcutButton, &cSwitchWidget::Released, this,
                &cSIPSafeForm::SIPSoftkeyShortcutButtonPressed);
    else
        mSoftkeyShortcutButton->hide();

    // Three states because the rack tells enabled from active, while the visible button has only
    // off and on.
    mStateSwitch = MakeInvisibleSwitch(this, "mSIPStateSwitch", 3);
    mPAFLNumberSwitch = MakeInvisibleSwitch(this, "mSIPPaflNumberSwitch", P::NUMBER_OF_PAFL_BUSES);
    mSurfacePAFLNumberSwitch = MakeInvisibleSwitch(this, "mSIPSurfacePaflNumberSwitch", P::NUMBER_OF_PAFL_BUSES);
    {
        cSyscallPollLocker lock;
        const int type = GetTouchScreenType();
        mStateDriver = new cSwitchControlDriverWrapper(mStateSwitch, ApplyPrefix(type, P::ENABLE_SWITCH_NAME));
        mPAFLNumberSwitchDriver =
            new cSwitchControlDriverWrapper(mPAFLNumberSwitch, ApplyPrefix(type, P::PAFL_NUMBER_SWITCH_NAME));
        mSurfacePAFLNumberSwitchDriver = new cSwitchControlDriverWrapper(
            mSurfacePAFLNumberSwitch, ApplyPrefix(type, P::SURFACE_PAFL_NUMBER_SWITCH_NAME));
    }
    // The field counts buses from 1 to NUMBER_OF_PAFL_BUSES, whereas mSIPPAFLNumber and the hidden
    // switches count from 0. Values crossing between them are shifted by one in
    // SIPPAFLRotaryValueChanged and SIPPAFLNumberChanged.
    mPAFLNumberDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_NO_UNITS, mPAFLNumberField, ApplyPrefix(GetTouchScreenType(), P::PAFL_NUMBER_TEXTFIELD_NAME), 1,
        P::NUMBER_OF_PAFL_BUSES, false, GetExternalControllerManager(), cUserControl::DELTA);
    mPAFLNumberDriver->setParent(this);
    mPAFLNumberField->ConnectToValueInterpreter(mPAFLNumberDriver->GetValueInterpreter());
    // Bus 0 is posted as 1. Should this come back through SIPPAFLRotaryValueChanged, 1 - 1 equals
    // the stored number and it ends there.
    mPAFLNumberDriver->PostContinuousControllerValue(UWORD(mSIPPAFLNumber + 1));
    connect(mPAFLNumberDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cSIPSafeForm::SIPPAFLRotaryValueChanged);

    // The user's choice is emitted as StateChanged into the hidden switch, and the enable button
    // is set only from that switch's own change signal. Setting the button directly from a press
    // would let it differ from the state held in the switch.
    connect(this, &cSIPSafeForm::StateChanged, mStateSwitch, &cSwitchWidget::SetState);
    connect(mStateSwitch, &cSwitchWidget::StateChangedSignal, this, &cSIPSafeForm::MixerSIPStateChanged);
    connect(mPAFLNumberSwitch, &cSwitchWidget::StateChangedSignal, this, &cSIPSafeForm::SIPPAFLNumberChanged);
    connect(mSurfacePAFLNumberSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cSIPSafeForm::SurfacePAFLChangeHandler);

    mSafesPanel = new cColouredWidget(this, QColor(82, 87, 92));
    mSafesPanel->setObjectName(QStringLiteral("mSIPSafesPanel"));
    mSafesPanel->SetRoundedCornerFlags(cColouredWidget::CORNER_TOP_LEFT | cColouredWidget::CORNER_TOP_RIGHT |
                                       cColouredWidget::CORNER_BOTTOM_LEFT | cColouredWidget::CORNER_BOTTOM_RIGHT);
    mSafesPanel->SetCornerRadius(5, 5);
    mSafesPanel->setGeometry(5, 60, 760, 437);
    mSafesTitle = new cTextDisplay(tr("SIP Safes"), fonts->mPanelTitleStyle, mSafesPanel);
    mSafesTitle->setObjectName(QStringLiteral("mSIPSafesTitle"));
    mSafesTitle->setGeometry(10, 2, 200, 28);
    mSafesTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Scales what has been laid out so far. CreateSafesPanel multiplies its own sizes by the
    // factor, so its widgets must not exist yet or they would be scaled twice.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The tabs and the switches are made at their scaled sizes.
    CreateSafesPanel();
}

void cSIPSafeForm::CreatePopup()
{
    // Display only opens the question; the answer arrives in ActionPopupResult, which recognises
    // it by this pointer.
    mEnablePopup = new cPopupMessage(this, tr("Enable SIP?"),
                                     tr("This will mute other non-safed channels when selected PAFL is activated.\n"
                                        "To use SIP, check selected SIP and Surface PAFL numbers match.\nContinue?"),
                                     BUTTONS_YES_NO, MESSAGE_ICON_WARNING, false, true, nullptr, false);
    mEnablePopup->setObjectName(QStringLiteral("SIPEnablePopup"));
}

// Ties the hidden switches to their parameters: state and SIP bus on the rack's DCA object, the
// surface bus on the surface's bank switcher. CreateUI must have made the drivers, as they are
// used here without a check.
void cSIPSafeForm::CreateStaticAssignments()
{
    namespace P = SoloInPlaceProtocol;
    const std::string dca = cDiscovery::NamePrefix() + DCALevelsAndMutesProtocol::OBJECT_NAME;
    mStateDriver->Link(dca.c_str(), P::STATE, 0, 1);
    mPAFLNumberSwitchDriver->Link(dca.c_str(), P::PAFL_BUS, 0, 1);
    // A rack alone has no surface: that link is dropped rather than holding
    // up every later one.
    cSyscallPollLocker lock;
    // The lock above is held to the end of the function, so it covers both fetching the driver's
    // network object and reading its name. If there is no such object, no link is requested.
    if (cNetObject *driver = mSurfacePAFLNumberSwitchDriver->GetAudioObject())
        RequestOptionalParameterLink(cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::OBJECT_NAME,
                                     P::SURFACE_PAFL_NUMBER, driver->GetName(), cSwitchObject::M_SWITCH_VALUE, 1,
                                     true);
}

// Looks up the host by screen type on each call and falls back to the form's own layers when there
// is none. RemoveFromGlobalLayer makes the same choice, and the two must stay alike so that a
// widget is removed from the host it was added to.
void cSIPSafeForm::AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType()))
    {
        host->PublicAddToGlobalLayer(sLayeredWidgetDetail{widget, rect, layer, blocking});
        return;
    }
    cFormBase::AddToGlobalLayer(widget, rect, layer, blocking);
}

void cSIPSafeForm::RemoveFromGlobalLayer(QWidget *widget)
{
    if (cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType()))
    {
        host->PublicRemoveFromGlobalLayer(widget);
        return;
    }
    cFormBase::RemoveFromGlobalLayer(widget);
}

// Reduces the three states to the button's two: enabled and active both show as on. An unknown
// state is traced and leaves the button as it was.
void cSIPSafeForm::MixerSIPStateChanged(UBYTE State)
{
    namespace P = SoloInPlaceProtocol;
    switch (State)
    {
    case P::SIP_DISABLED: mEnableButton->SetState(0); break;
    case P::SIP_ENABLED:
    case P::SIP_ACTIVE: mEnableButton->SetState(1); break;
    default: ERR_TRACE("Mixer SIP state not recognised"); break;
    }
}

// Decides from the hidden switch, not from the button's look. Turning SIP off, from enabled or
// active, happens at once; turning it on only opens the question, and nothing changes until
// ActionPopupResult gets a yes.
void cSIPSafeForm::SIPButtonSwitchPressedHandler()
{
    if (mStateSwitch->GetState() != SoloInPlaceProtocol::SIP_DISABLED)
    {
        emit StateChanged(SoloInPlaceProtocol::SIP_DISABLED);
        return;
    }
    mEnablePopup->Display(UI_LAYER_POPUP);
}

void cSIPSafeForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // Answers from other popups, and anything but a yes, leave SIP disabled.
    if (source != mEnablePopup || result != MESSAGE_RESULT_POSITIVE)
        return;
    emit StateChanged(SoloInPlaceProtocol::SIP_ENABLED);
}

void cSIPSafeForm::SIPSoftkeyShortcutButtonPressed()
{
    auto *host = dynamic_cast<cScreenStateHost *>(GetUserInterfaceDialogForType(GetTouchScreenType()));
    // The cast gives null both when there is no dialog and when the dialog has no screen states;
    // the press then does nothing.
    if (host == nullptr)
        return;
    // The TFT state is set only if it differs, but the screen state is set every time, so the
    // soft-key page also opens when its TFT state is already current.
    if (host->GetTFTState() != SOFT_KEY_TFT_STATE)
        host->SetTFTState(SOFT_KEY_TFT_STATE);
    host->SetScreenState(SOFT_KEY_SCREEN_STATE);
}

// Takes the user's turn of the field to the rack. A field value of 3 becomes bus 2, which is
// stored and then set on the hidden switch.
void cSIPSafeForm::SIPPAFLRotaryValueChanged()
{
    const UWORD shown = mPAFLNumberDriver->GetValueInterpreter()->GetCurrentValue();
    // Rejecting 0 matters for the subtraction below: 0 - 1 would become 255 as a UBYTE.
    if (shown < 1 || shown > SoloInPlaceProtocol::NUMBER_OF_PAFL_BUSES)
        return;
    const UBYTE number = UBYTE(shown - 1);
    if (number == mSIPPAFLNumber)
        return;
    // Stored before the switch is set, so that if the switch reports the change,
    // SIPPAFLNumberChanged finds the same number and the two handlers do not call each other in a
    // loop.
    mSIPPAFLNumber = number;
    mPAFLNumberSwitch->SetState(number);
    UpdatePAFLNumberCross();
    CheckPAFLMatch();
}

// The opposite way to SIPPAFLRotaryValueChanged: bus 2 from the rack is posted to the field as 3.
// The number is again stored first, so the field's echo of 3 is dropped as already known.
void cSIPSafeForm::SIPPAFLNumberChanged(UBYTE Number)
{
    if (Number == mSIPPAFLNumber)
        return;
    mSIPPAFLNumber = Number;
    mPAFLNumberDriver->PostContinuousControllerValue(UWORD(Number + 1));
    UpdatePAFLNumberCross();
    CheckPAFLMatch();
}

// Updates only the warning; the SIP bus itself does not follow the surface.
void cSIPSafeForm::SurfacePAFLChangeHandler(UBYTE Number)
{
    if (Number == mSurfacePAFLNumber)
        return;
    mSurfacePAFLNumber = Number;
    CheckPAFLMatch();
}

void cSIPSafeForm::UpdatePAFLNumberCross()
{
    const int buses = sRackConfiguration::Current().mMixerConfiguration.mNumberOfPAFLs;
    // The number counts from 0, so with two PAFL buses 0 and 1 are valid, and 2, shown as 3 in the
    // field, brings up the cross. It depends on the configuration as well as the number, so
    // MixerConfigurationChanged calls this too.
    mPAFLNumberCross->setVisible(int(mSIPPAFLNumber) >= buses);
}

void cSIPSafeForm::CheckPAFLMatch()
{
    mWarningLabel->setVisible(mSIPPAFLNumber != mSurfacePAFLNumber);
}
