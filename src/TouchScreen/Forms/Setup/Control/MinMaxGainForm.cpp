/*
 * Runs two gain sliders that may not cross when the user moves them. Each slider is bound to a
 * driver whose value interpreter reports changes back to the form; the slots pass a change on only
 * if the user made it, and KeepInOrder then moves the other slider and emits the signals. The
 * setters and Reset post to the same drivers but store the words themselves, because the slots
 * turn their changes away.
 */
#include "TouchScreen/Forms/Setup/Control/MinMaxGainForm.h"

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Setup/Control/OptionPanelSupport.h"

#include <algorithm>

cMinMaxGainForm::cMinMaxGainForm(const QString &prefix, const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    using namespace OptionPanelSupport;
    namespace P = SoftkeySetupScreenProtocol;
    setObjectName(QStringLiteral("MinMaxGainForm"));
    setFixedSize(80, 171);
    mMaxGainEdit = MakeLabelledEdit(*this, tr("Max Gain"), QRect(0, 0, 80, 81), "mMaxGainComponent",
                                    cValueWidgetBase::SLIDER, this, &mMaxGainComponent);
    mMinGainEdit = MakeLabelledEdit(*this, tr("Min Gain"), QRect(0, 83, 80, 81), "mMinGainComponent",
                                    cValueWidgetBase::SLIDER, this, &mMinGainComponent);
    mMaxGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mMaxGainEdit,
                                                   DriverName(*this, prefix, P::MAX_GAIN_DRIVER), GAIN_MINIMUM,
                                                   GAIN_MAXIMUM, true, GetExternalControllerManager(),
                                                   cUserControl::LINEAR);
    mMinGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mMinGainEdit,
                                                   DriverName(*this, prefix, P::MIN_GAIN_DRIVER), GAIN_MINIMUM,
                                                   GAIN_MAXIMUM, true, GetExternalControllerManager(),
                                                   cUserControl::LINEAR);
    // The drivers are built without a parent, so ownership is given here and Qt deletes them with
    // the form.
    for (cUserControlDriverWrapper *driver : {mMaxGainDriver, mMinGainDriver})
        driver->setParent(this);
    mMaxGainEdit->ConnectToValueInterpreter(mMaxGainDriver->GetValueInterpreter());
    mMinGainEdit->ConnectToValueInterpreter(mMinGainDriver->GetValueInterpreter());
    mMaxGainEdit->setObjectName(QStringLiteral("MaxGainEdit"));
    mMinGainEdit->setObjectName(QStringLiteral("MinGainEdit"));
    // qOverload<> picks the slot without arguments; a signal of the same name takes a UWORD, so
    // the bare name would be ambiguous.
    connect(mMaxGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MaxGainChanged));
    connect(mMinGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            qOverload<>(&cMinMaxGainForm::MinGainChanged));
    // The sizes above are in unscaled units, so scaling waits until the children exist.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    Reset();
}

// For example 0 is stored and posted as 0x5800, which GetMinGain hands back as 0. The maximum is
// not consulted, so the order of the two words is up to the caller.
void cMinMaxGainForm::SetMinGain(UWORD gain)
{
    mMinGain = std::max(gain, GAIN_MINIMUM);
    mMinGainDriver->PostContinuousControllerValue(mMinGain);
}

void cMinMaxGainForm::SetMaxGain(UWORD gain)
{
    mMaxGain = std::max(gain, GAIN_MINIMUM);
    mMaxGainDriver->PostContinuousControllerValue(mMaxGain);
}

void cMinMaxGainForm::Reset()
{
    // A controller still attached to an edit would make MovedByUser take the posted value for a
    // user's move, and the reset would then raise the form's signals.
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
    {
        const QObject *driven = manager->GetCurrentWidget();
        if (driven != nullptr && (driven == mMaxGainEdit || driven == mMinGainEdit))
            manager->DisconnectCurrentWidget();
    }
    mMaxGainDriver->PostContinuousControllerValue(GAIN_MAXIMUM);
    mMinGainDriver->PostContinuousControllerValue(GAIN_MINIMUM);
    mMaxGain = GAIN_MAXIMUM;
    mMinGain = GAIN_MINIMUM;
}

bool cMinMaxGainForm::MovedByUser(const cValueWidget *edit) const
{
    // With external control the edit held by the controller manager counts as moved; otherwise the
    // edit must be under a drag.
    if (GetControlFlags() & cControlData::CONTROL_FLAG_EXTERNAL_CONNECT)
    {
        const cExternalControllerManagerBase *manager = GetExternalControllerManager();
        return manager != nullptr && manager->GetCurrentWidget() == edit;
    }
    return edit->IsDragging();
}

void cMinMaxGainForm::MaxGainChanged()
{
    if (MovedByUser(mMaxGainEdit))
        KeepInOrder(true);
}

void cMinMaxGainForm::MinGainChanged()
{
    if (MovedByUser(mMinGainEdit))
        KeepInOrder(false);
}

void cMinMaxGainForm::KeepInOrder(bool maximumMoved)
{
    // The interpreters already hold the user's move, while mMinGain and mMaxGain still hold the
    // words from before it. With the maximum moved to 0x7000 (-16 dB) and the minimum at 0x7800
    // (-8 dB), the minimum becomes 0x7000; a minimum of 0x6000 would stay.
    UWORD max = mMaxGainDriver->GetValueInterpreter()->GetCurrentValue();
    UWORD min = mMinGainDriver->GetValueInterpreter()->GetCurrentValue();
    // The edit that did not move follows the one that did, never below the
    // range.
    if (maximumMoved)
        min = std::max(std::min(min, max), GAIN_MINIMUM);
    else
        max = std::max(std::max(max, min), GAIN_MINIMUM);
    (maximumMoved ? mMinGainDriver : mMaxGainDriver)->PostContinuousControllerValue(maximumMoved ? min : max);
    // Stored before the signals go out, so that a slot calling the getters sees the new pair.
    mMinGain = min;
    mMaxGain = max;
    if (maximumMoved)
        emit MinGainChanged(min);
    else
        emit MaxGainChanged(max);
    emit FormControlsChanged();
}
