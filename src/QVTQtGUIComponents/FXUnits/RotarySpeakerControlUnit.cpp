/*
 * Runs a panel of five rotaries and seven switches that is set up once and has nothing to refresh
 * when the unit is reset. The constructor creates the widgets, places them and then binds one
 * driver per parameter. Control is the single map from parameter number to widget; the typed
 * getters and the binding loop all go through it. Once built, the panel's own logic is one slot,
 * which shows or hides the separation rotary as the microphones switch changes, while the rotor
 * lamp is fed by its meter driver.
 */
#include "QVTQtGUIComponents/FXUnits/RotarySpeakerControlUnit.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/FXControlUnitProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDMeterWidgets.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <cstdio>

namespace RotarySpeakerControlUnitDetail
{
using R = cRotarySpeakerControlUnit;
constexpr int SOURCE_FONT = 44;
constexpr int LIBRARY_FONT = 46;
// The lamp's meter driver starts with these ballistics and keeps them.
constexpr SWORD LED_ATTACK = 32767;
constexpr SWORD LED_DECAY = -384;
// Linked in this order; the order changes nothing of the result.
constexpr UBYTE LINK_ORDER[R::NUMBER_OF_PARAMS] = {
    R::ROTOR_POWER_PARAM, R::SPEED_PARAM,      R::WIDTH_PARAM,   R::BALANCE_PARAM,
    R::DIFFUSER_PARAM,    R::BACK_PANEL_PARAM, R::MIC_PARAM,     R::MIC_SEP_PARAM,
    R::MWEIGHT_PARAM,     R::MAINS_PARAM,      R::DRIVE_PARAM,   R::DRIVE_SWITCH_PARAM};
} // namespace RotarySpeakerControlUnitDetail

cRotarySpeakerControlUnit::cRotarySpeakerControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit)
    : cFXControlUnitBase(name, parentForm, unit, eFXUnitType(FX_UNIT_TYPE))
{
    SetHelpTag(QStringLiteral("FXRotarySpeaker"));
    if (cFXImages *images = Artwork())
        CreateBackgroundPixmap(images->GetRotarySpeakerFXUnitBackground());
    // Widgets must exist before they are placed or bound. Binding comes last, when the microphones
    // switch is already connected to its slot, so a state change that binding brings about is not
    // missed.
    CreateComponents();
    LayoutComponents();
    CreateControls();
}

cRotarySpeakerControlUnit::~cRotarySpeakerControlUnit() = default;

// Returns the common QWidget base because the controls are of two kinds. A new parameter needs a
// case here, or the getters and the binding loop see null for it.
QWidget *cRotarySpeakerControlUnit::Control(UBYTE parameter) const
{
    switch (parameter)
    {
    case SPEED_PARAM:
        return mSpeed;
    case MAINS_PARAM:
        return mMains;
    case MWEIGHT_PARAM:
        return mWeight;
    case BALANCE_PARAM:
        return mBalance;
    case BACK_PANEL_PARAM:
        return mBackPanel;
    case WIDTH_PARAM:
        return mWidth;
    case DIFFUSER_PARAM:
        return mDiffuser;
    case MIC_PARAM:
        return mMicrophones;
    case MIC_SEP_PARAM:
        return mSeparation;
    case ROTOR_POWER_PARAM:
        return mRotorPower;
    case DRIVE_PARAM:
        return mDrive;
    case DRIVE_SWITCH_PARAM:
        return mDriveSwitch;
    default:
        return nullptr;
    }
}

cRotaryWidget *cRotarySpeakerControlUnit::GetRotary(UBYTE parameter) const
{
    // The cast gives null for a switch and also for a number outside 0 to 11, where Control itself
    // returns null.
    return qobject_cast<cRotaryWidget *>(Control(parameter));
}

cUserControlSwitch *cRotarySpeakerControlUnit::GetSwitch(UBYTE parameter) const
{
    return qobject_cast<cUserControlSwitch *>(Control(parameter));
}

cUserControlDriverWrapper *cRotarySpeakerControlUnit::GetWrapper(UBYTE parameter) const
{
    // The wrappers are a plain array, so the range has to be checked before indexing.
    return parameter < NUMBER_OF_PARAMS ? mWrappers[parameter] : nullptr;
}

cUserControlSwitch *cRotarySpeakerControlUnit::MakeSwitch(cSwitchImages *images)
{
    // As many states as the artwork has.
    return new cUserControlSwitch(images, GetControlFlags(), this);
}

cRotaryWidget *cRotarySpeakerControlUnit::MakeRotary()
{
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), this);
    cFXImages *images = Artwork();
    // Without artwork the rotary is still created and bound, only without these pictures.
    if (sAffinePotImages *pot = images != nullptr ? images->GetRotarySpeakerAffinePot() : nullptr)
        rotary->SetAffinePotImages(pot, false);
    return rotary;
}

void cRotarySpeakerControlUnit::CreateComponents()
{
    using namespace RotarySpeakerControlUnitDetail;
    cFXImages *images = Artwork();
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();

    mSourceName = CreateSourceNameDisplay(fonts->GetStyle(SOURCE_FONT));
    mLibraryScroller = CreateLibraryScroller(fonts->GetStyle(LIBRARY_FONT));

    // Made before the separation rotary, so that the rotary is stacked above it.
    mSeparationPicture = new cImageWidget(this);
    mSeparationPicture->setObjectName(QStringLiteral("SeparationActive"));
    mSeparationPicture->SetImage(images != nullptr ? images->GetRotarySpeakerSeperationActiveImage() : QImage(),
                                 cImageWidget::STRETCHED);
    // Touches reach the rotary that lies on it.
    mSeparationPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSeparationPicture->hide();

    mRotorLED = new cPulsingLEDWidget(this);

    cSwitchImages *onOff = images != nullptr ? images->GetRotarySpeakerOnOffSwitch() : nullptr;
    cSwitchImages *three = images != nullptr ? images->GetRotarySpeakerThreeStateSwitch() : nullptr;
    cSwitchImages *current = images != nullptr ? images->GetRotarySpeakerCurrentSwitch() : nullptr;
    mRotorPower = MakeSwitch(onOff);
    mSpeed = MakeRotary();
    mWidth = MakeRotary();
    mBalance = MakeRotary();
    mDiffuser = MakeSwitch(onOff);
    mBackPanel = MakeSwitch(onOff);
    mMicrophones = MakeSwitch(three);
    mSeparation = MakeRotary();
    // Starts hidden together with its picture, matching a microphones switch that is not in its
    // third position. SeperationActive brings both up when that state is reported.
    mSeparation->hide();
    mWeight = MakeSwitch(three);
    mMains = MakeSwitch(current);
    mDrive = MakeRotary();
    mDriveSwitch = MakeSwitch(onOff);

    // The range in 1/256 dB runs from -12000, about -46.9 dB, up to 0 dB.
    mRotorLED->Init(LED_MINIMUM, LED_MAXIMUM, images != nullptr ? images->GetRotarySpeakerLED() : nullptr, false);
    char name[2 * UNIT_NAME_SIZE];
    // The meter's name is built from the unit's name and number. A result too long for the buffer
    // is cut and still terminated.
    std::snprintf(name, sizeof name, FXControlUnitProtocol::METER_FORMAT, GetUnitName(), GetUnitNumber(),
                  FXControlUnitProtocol::LEFT_TAP_METER);
    mRotorLEDDriver = new cMeterWidgetDriverWrapper(mRotorLED, ApplyPrefix(GetTouchScreenType(), name).mName,
                                                    LED_ATTACK, LED_DECAY, false, 0);
    const UBYTE unit = GetFXUnit() != nullptr ? GetFXUnit()->GetNumber() : 0;
    // Without a unit the lookup uses number 0. A result of 0 means there is no point to follow:
    // the driver is still made, but it is not linked here.
    const UWORD point = cMeteringUtility::GetParamPoint(LEFT_TAP_METER_TYPE, unit);
    if (point != 0)
        mRotorLEDDriver->Link(RTAControlProtocol::METERING_REPEATER_NAME, point, 0);

    // A value from the rack moves the switch on the dispatch thread; the
    // switch reports the new state on the GUI thread, where the slot shows
    // and hides widgets.
    connect(mMicrophones, &cUserControlSwitch::StateChangedSignal, this,
            &cRotarySpeakerControlUnit::SeperationActive);
}

void cRotarySpeakerControlUnit::LayoutComponents()
{
    mSourceName->setGeometry(Design(518, 81, 106, 20));
    mLibraryScroller->setGeometry(Design(518, 97, 106, 20));
    mRotorPower->setGeometry(Design(46, 63, 36, 44));
    mSpeed->setGeometry(Design(86, 50, 65, 65));
    mRotorLED->setGeometry(Design(188, 39, 36, 36));
    mWidth->setGeometry(Design(40, 165, 65, 65));
    mBalance->setGeometry(Design(130, 165, 65, 65));
    mDiffuser->setGeometry(Design(238, 179, 36, 44));
    mBackPanel->setGeometry(Design(330, 179, 36, 44));
    mMicrophones->setGeometry(Design(412, 170, 35, 62));
    // The picture spans x 506 to 599 and y 152 to 235, so it encloses the whole separation rotary,
    // at 530 to 594 and 166 to 230. Move the two together.
    mSeparationPicture->setGeometry(Design(506, 152, 94, 84));
    mSeparation->setGeometry(Design(530, 166, 65, 65));
    mWeight->setGeometry(Design(631, 170, 35, 62));
    mDrive->setGeometry(Design(640, 50, 65, 65));
    mMains->setGeometry(Design(703, 179, 36, 44));
    mDriveSwitch->setGeometry(Design(710, 63, 36, 44));
}

void cRotarySpeakerControlUnit::CreateControls()
{
    using namespace RotarySpeakerControlUnitDetail;
    // The list names each of the twelve parameters once, so every wrapper entry is filled. A
    // parameter left out would keep a null wrapper and an unbound control.
    for (UBYTE parameter : LINK_ORDER)
    {
        // Control returns a plain QWidget, so the control interface that BindControl takes is
        // recovered with a cast.
        auto *control = qobject_cast<cUserControl *>(Control(parameter));
        // A fixed parameter keeps its rotary from a surface control; the
        // switches take their state maps from the parameter instead.
        const bool rotary = GetRotary(parameter) != nullptr;
        // The last argument is true for the rotaries, parameters 0, 3, 5, 8 and 10, and false for
        // the seven switches. The wrapper is stored by parameter number, not by position in the
        // link order.
        mWrappers[parameter] =
            BindControl(control, parameter, int(parameter) + 1, cUserControl::LINEAR, PARAMETER_FORMAT, rotary);
    }
}

// Reads the switch's present state instead of a value sent with the signal, so a late or repeated
// call still leaves the panel matching the switch.
void cRotarySpeakerControlUnit::SeperationActive()
{
    if (mMicrophones->GetCurrentState() == SEPARATION_STATE)
    {
        mSeparationPicture->show();
        mSeparation->show();
        return;
    }
    // Released before it is hidden, so that a surface control does not go on holding a rotary that
    // is no longer on screen.
    mSeparation->PublicRequestDisconnection();
    mSeparationPicture->hide();
    mSeparation->hide();
}
