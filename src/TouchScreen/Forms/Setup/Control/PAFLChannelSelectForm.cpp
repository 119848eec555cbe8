/*
 * Lets the user choose a PAFL number and reports whether the rack has that bus. A number set by
 * code is posted to the driver, and the value interpreter's ValueChanged then brings it to
 * PAFLNumberChanged, which stores it 0-based, checks it and emits FormControlsChanged. A change of
 * the mixer configuration runs the same check on the stored number. The edit and driver work with
 * 1 to 10 while the stored number is one less, so each crossing between them adds or subtracts 1.
 */
#include "TouchScreen/Forms/Setup/Control/PAFLChannelSelectForm.h"

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const QString &prefix, const cControlData &controlData,
                                               QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace OptionPanelSupport;
    setObjectName(QStringLiteral("PAFLChannelSelectForm"));
    setFixedSize(250, 90);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

    // The caption is left empty here because this switch needs separate off and on texts, set on
    // the next line.
    mFollowSurfaceSwitch = MakeSwitch(QString(), QRect(0, 0, 100, 30), "mFollowSurfaceSwitch", this);
    mFollowSurfaceSwitch->SetLabelText(CommonTr("Off"), CommonTr("On"));
    mFollowSurfaceSwitch->setFixedSize(100, 30);
    mFollowSurfaceComponent = new cLabeledComponent(this);
    mFollowSurfaceComponent->Init(CommonTr("Follow Surface\nPAFL Number"),
                                  fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), mFollowSurfaceSwitch, 2,
                                  LABEL_ALIGNMENT_ABOVE);
    mFollowSurfaceComponent->setObjectName(QStringLiteral("mFollowSurfaceComponent"));
    mFollowSurfaceComponent->setGeometry(0, 0, 120, 90);
    mFollowSurfaceComponent->hide();

    mChannelNumberEdit = MakeLabelledEdit(*this, CommonTr("PAFL Number"), QRect(130, 0, 120, 90),
                                          "mChannelNumberCompenent", cValueWidgetBase::VALUE_BOX, this,
                                          &mChannelNumberCompenent);
    // The cross ends at the form's right edge (232 + 18 = 250), over the top right of the number
    // component. It is created after that component, so Qt stacks it in front. It is not hidden
    // here, which matches mSelectionValid starting as false.
    mValidImage = new cImageWidget(this);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(232, 30, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);

    // The driver's range starts at 1, the number the user sees, not at the stored 0.
    mChannelNumberDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_NO_UNITS, mChannelNumberEdit,
        DriverName(*this, prefix, SoftkeySetupScreenProtocol::CHANNEL_NUMBER_DRIVER), 1, MAXIMUM_PAFL_NUMBER, false,
        GetExternalControllerManager(), cUserControl::DELTA);
    mChannelNumberDriver->setParent(this);
    mChannelNumberEdit->ConnectToValueInterpreter(mChannelNumberDriver->GetValueInterpreter());
    mChannelNumberEdit->setObjectName(QStringLiteral("ChannelNumberEdit"));

    connect(mFollowSurfaceSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cPAFLChannelSelectForm::FollowSurfaceChanged);
    connect(mChannelNumberDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPAFLChannelSelectForm::PAFLNumberChanged);
    // Without a manager holder the panel still works, but validity is then checked only when the
    // number is reported.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cPAFLChannelSelectForm::MixerConfigurationChanged);
    // Scaling comes last so that it finds all the child widgets built above with their unscaled
    // sizes.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

// The argument is ignored and the switch is put to off.
void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool)
{
    mFollowSurfaceSwitch->SetState(0);
}

// Only posts the value; mSelectedPAFLNumber keeps its old value until PAFLNumberChanged runs. For
// example 3 is posted as 4, and the report of 4 is stored as 3.
void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE number)
{
    mChannelNumberDriver->PostContinuousControllerValue(UWORD(number + 1));
}

void cPAFLChannelSelectForm::Reset()
{
    mFollowSurfaceSwitch->SetState(0);
    mChannelNumberDriver->PostContinuousControllerValue(1);
}

// The number component is shown only while the surface's number is not followed, as the edit has
// no use otherwise.
void cPAFLChannelSelectForm::FollowSurfaceChanged()
{
    mFollowSurfacePAFL = mFollowSurfaceSwitch->GetIsOn();
    mChannelNumberCompenent->setVisible(!mFollowSurfacePAFL);
    emit FormControlsChanged();
}

void cPAFLChannelSelectForm::PAFLNumberChanged()
{
    const UWORD value = mChannelNumberDriver->GetValueInterpreter()->GetCurrentValue();
    // A value of 0 lies below the driver's range; without the guard 0 - 1 would become 255 in a
    // UBYTE.
    mSelectedPAFLNumber = UBYTE(value > 0 ? value - 1 : 0);
    // Validity is settled first, so a listener to FormControlsChanged that calls
    // IsSelectionValid() gets the answer for the new number.
    CheckValidity();
    emit FormControlsChanged();
}

// The selection itself is unchanged, so only SelectionValidityChanged can follow, not
// FormControlsChanged.
void cPAFLChannelSelectForm::MixerConfigurationChanged()
{
    CheckValidity();
}

// The stored number is 0-based, so it must be below the bus count: with 4 buses, stored 3 (shown
// as 4) is valid, and with 3 buses it is not.
void cPAFLChannelSelectForm::CheckValidity()
{
    // Without a rack the configuration is empty: no PAFL bus is valid.
    const bool valid = mSelectedPAFLNumber < sRackConfiguration::Current().mMixerConfiguration.mNumberOfPAFLs;
    // Listeners hear of changes only. The early return relies on the cross already matching
    // mSelectionValid, so the two must be changed together.
    if (valid == mSelectionValid)
        return;
    // Stored before the signal goes out, so that a slot reading IsSelectionValid() sees the new
    // state.
    mSelectionValid = valid;
    mValidImage->setVisible(!valid);
    emit SelectionValidityChanged(valid);
}
