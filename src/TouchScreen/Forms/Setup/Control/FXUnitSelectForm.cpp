/*
 * Lets the user pick a global FX target or a local one with a unit and a side. Two radio
 * containers hold the mode and the side, and a driver on the edit carries the unit; their change
 * signals reach three slots that all end in FormControlsChanged. The unit is kept from 0 but
 * driven from 1, so the setters add one and the change slot takes it off again.
 */
#include "TouchScreen/Forms/Setup/Control/FXUnitSelectForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

namespace FXUnitSelectFormDetail
{
constexpr UBYTE GLOBAL_INDEX = 0;
constexpr UBYTE LOCAL_INDEX = 1;
constexpr UBYTE LEFT_INDEX = 0;
} // namespace FXUnitSelectFormDetail

// Positions are given unscaled and scaled together at the end, so a control added after the
// scaling calls would miss them. No button is selected here; Reset() does that.
cFXUnitSelectForm::cFXUnitSelectForm(QString prefix, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace OptionPanelSupport;
    setObjectName(QStringLiteral("FXUnitSelectForm"));
    setFixedSize(350, 160);
    mGlobalButton = MakeSwitch(CommonTr("Global"), QRect(70, 0, 100, 30), "mGlobalButton", this);
    mLocalButton = MakeSwitch(CommonTr("Local"), QRect(180, 0, 100, 30), "mLocalButton", this);
    mFXUnitEdit = MakeLabelledEdit(*this, tr("FX Unit"), QRect(15, 68, 80, 65), "mFXUnitComponent",
                                   cValueWidgetBase::VALUE_BOX, this, &mFXUnitComponent);
    mLeftButton = MakeSwitch(CommonTr("Left"), QRect(115, 93, 100, 30), "mLeftButton", this);
    mRightButton = MakeSwitch(CommonTr("Right"), QRect(225, 93, 100, 30), "mRightButton", this);

    // The order of adding fixes each button's index, and the index constants rely on it: Global 0
    // and Local 1, Left 0 and Right 1.
    mModeContainer = new cRadioButtonContainer(this);
    mModeContainer->AddButton(mGlobalButton);
    mModeContainer->AddButton(mLocalButton);
    mSideContainer = new cRadioButtonContainer(this);
    mSideContainer->AddButton(mLeftButton);
    mSideContainer->AddButton(mRightButton);

    // The control runs from 1 to 16, one above the 0 to 15 of mSelectedFXUnit.
    mFXUnitDriver = new cUserControlDriverWrapper(
        &CC_FORMAT_NO_UNITS, mFXUnitEdit, DriverName(*this, prefix, SoftkeySetupScreenProtocol::FX_UNIT_NUMBER_DRIVER),
        1, NUMBER_OF_FX_UNITS, false, GetExternalControllerManager(), cUserControl::DELTA);
    mFXUnitDriver->setParent(this);
    mFXUnitEdit->ConnectToValueInterpreter(mFXUnitDriver->GetValueInterpreter());
    mFXUnitEdit->setObjectName(QStringLiteral("FXUnitEdit"));

    connect(mModeContainer, &cRadioButtonContainer::SelectedIndexChanged, this, &cFXUnitSelectForm::ModeChanged);
    connect(mFXUnitDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cFXUnitSelectForm::FXUnitChanged);
    connect(mSideContainer, &cRadioButtonContainer::SelectedIndexChanged, this, &cFXUnitSelectForm::SideChanged);

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

// The index follows the layout: 0 Global, 1 Local, 2 Left, 3 Right. Any other value gives null.
cSwitchWidget *cFXUnitSelectForm::GetButton(int which) const
{
    const cSwitchWidget *const buttons[] = {mGlobalButton, mLocalButton, mLeftButton, mRightButton};
    return which >= 0 && which < 4 ? const_cast<cSwitchWidget *>(buttons[which]) : nullptr;
}

bool cFXUnitSelectForm::GetGlobalMode() const
{
    return UBYTE(mModeContainer->mCurrentState) == FXUnitSelectFormDetail::GLOBAL_INDEX;
}

bool cFXUnitSelectForm::GetLeftSide() const
{
    return UBYTE(mSideContainer->mCurrentState) == FXUnitSelectFormDetail::LEFT_INDEX;
}

void cFXUnitSelectForm::SetGlobalMode(bool global)
{
    using namespace FXUnitSelectFormDetail;
    mModeContainer->SetSelectedButtonIndex(global ? GLOBAL_INDEX : LOCAL_INDEX);
}

void cFXUnitSelectForm::SetLeftSide(bool left)
{
    mSideContainer->SetSelectedButtonIndex(left ? 0 : 1);
}

// Unit 4 is stored as 4 and posted as 5. Storing it first lets GetSelectedFXUnit() answer
// correctly before the driver reports the change. A refused unit leaves both the stored unit and
// the control alone.
void cFXUnitSelectForm::SetSelectedFXUnit(UWORD unit)
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("FX Unit %d out of range", int(unit));
        return;
    }
    mSelectedFXUnit = unit;
    mFXUnitDriver->PostContinuousControllerValue(UWORD(unit + 1));
}

void cFXUnitSelectForm::Reset()
{
    SetGlobalMode(false);
    mSelectedFXUnit = 0;
    mFXUnitDriver->PostContinuousControllerValue(1);
    SetLeftSide(true);
}

// Global mode has no unit or side, so their controls are hidden, and the edit is asked to
// disconnect before it disappears. The chosen unit and side are kept for a return to local.
void cFXUnitSelectForm::ModeChanged(UBYTE Index)
{
    const bool local = Index == FXUnitSelectFormDetail::LOCAL_INDEX;
    if (!local)
        mFXUnitEdit->PublicRequestDisconnection();
    mFXUnitComponent->setVisible(local);
    mLeftButton->setVisible(local);
    mRightButton->setVisible(local);
    emit FormControlsChanged();
}

void cFXUnitSelectForm::FXUnitChanged()
{
    const UWORD value = mFXUnitDriver->GetValueInterpreter()->GetCurrentValue();
    // A value of 0 stays 0; subtracting one from it would wrap to 65535 in a UWORD.
    mSelectedFXUnit = value > 0 ? UWORD(value - 1) : 0;
    emit FormControlsChanged();
}

void cFXUnitSelectForm::SideChanged(UBYTE)
{
    emit FormControlsChanged();
}
