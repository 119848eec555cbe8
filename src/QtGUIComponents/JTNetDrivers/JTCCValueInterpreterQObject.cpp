/*
 * The setters emit request signals that this object has connected to its own slots as queued, so
 * after construction the stored word, exponent and format change when its thread's event loop runs
 * those slots. Such a slot drops a request that changes nothing; otherwise it stores the value and
 * calls Broadcast, which formats word and exponent together. Control requests take a direct path
 * instead: signals of the control given to SetExternalControllerParams run slots that ask the
 * manager to connect or disconnect it. Control and manager are guarded pointers that may turn
 * null, so those slots check both first.
 */
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"

#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QMetaType>

#include <cmath>

cJTCCValueInterpreterQObject::cJTCCValueInterpreterQObject(UWORD value, const cJTCCFormat *format, QObject *parent)
    : cValueInterpreterQObject(parent), mCurrentValue(value), mLastRequestedValue(value), mFormat(format)
{
    // A queued connection copies its arguments into an event and needs their types known to Qt's
    // meta-type system. The function static registers the pointer type once, at the first
    // construction.
    static const int formatPointerType = qRegisterMetaType<const cJTCCFormat *>("const cJTCCFormat*");
    Q_UNUSED(formatPointerType);
    connect(this, &cJTCCValueInterpreterQObject::RequestInterpretedValue, this,
            &cJTCCValueInterpreterQObject::InterpretedValueRequested, Qt::QueuedConnection);
    connect(this, &cJTCCValueInterpreterQObject::RequestExponentChange, this,
            &cJTCCValueInterpreterQObject::ExponentChangeRequested, Qt::QueuedConnection);
    connect(this, &cJTCCValueInterpreterQObject::RequestFormatChange, this,
            &cJTCCValueInterpreterQObject::FormatChangeRequested, Qt::QueuedConnection);
}

cJTCCValueInterpreterQObject::~cJTCCValueInterpreterQObject()
{
    // The control may already have been deleted, or never set; the manager is then passed null.
    if (!mManager.isNull())
        mManager->WidgetDriverDeleted(mControl.data());
}

void cJTCCValueInterpreterQObject::Broadcast()
{
    if (mFormat != nullptr && mFormat->GetJTCCType() != cJTCCFormat::DONT_INTERPRET)
    {
        const std::unique_ptr<cValueUnitStrings> texts = mFormat->InterpretValue(mCurrentValue, mExponent);
        if (texts)
        {
            emit ValueTextChanged(texts->GetValueText());
            emit UnitsTextChanged(texts->GetUnitsText());
        }
    }
    // Sent even when no texts were made, so listeners that read the word itself still hear of a
    // change under a null or DONT_INTERPRET format.
    emit ValueChanged();
}

void cJTCCValueInterpreterQObject::EmitInterpretedValue(UWORD value)
{
    // The test uses the word last requested, because mCurrentValue lags behind while requests are
    // queued. With 5 current, requests for 7 and then 5 must both be queued; tested against
    // mCurrentValue, the second would be dropped and 7 would stay.
    if (value == mLastRequestedValue)
        return;
    mLastRequestedValue = value;
    emit RequestInterpretedValue(value);
}

void cJTCCValueInterpreterQObject::SetExponent(double exponent)
{
    emit RequestExponentChange(exponent);
}

void cJTCCValueInterpreterQObject::SetFormat(const cJTCCFormat *format)
{
    emit RequestFormatChange(format);
}

void cJTCCValueInterpreterQObject::InterpretedValueRequested(UWORD NewValue)
{
    if (NewValue == mCurrentValue)
        return;
    mCurrentValue = NewValue;
    Broadcast();
}

void cJTCCValueInterpreterQObject::ExponentChangeRequested(double NewExponent)
{
    // NaN compares unequal even to itself, so it is tested separately. Requests for it are
    // dropped, and the stored exponent, which starts at 1.0, never becomes NaN.
    if (NewExponent == mExponent || std::isnan(NewExponent) || std::isnan(mExponent))
        return;
    mExponent = NewExponent;
    Broadcast();
}

void cJTCCValueInterpreterQObject::FormatChangeRequested(const cJTCCFormat *Format)
{
    // Formats are compared by address, so altering a format in place brings no new texts.
    if (Format == mFormat)
        return;
    mFormat = Format;
    Broadcast();
}

void cJTCCValueInterpreterQObject::SetExternalControllerParams(cUserControl *control, const char *objectName,
                                                               cExternalControllerManagerBase *manager,
                                                               UWORD valueParameter, UWORD rangeParameter,
                                                               cExternalControllerManagerBase::eControlType type)
{
    // Drops the connections to the earlier control. Without this, setting the same control twice
    // would run each slot twice, and a toggle could undo itself.
    if (!mControl.isNull())
        disconnect(mControl.data(), nullptr, this, nullptr);
    mControl = control;
    mObjectName = QByteArray(objectName != nullptr ? objectName : "");
    mManager = manager;
    mValueParameter = valueParameter;
    mRangeParameter = rangeParameter;
    mControlType = type;
    if (control == nullptr)
        return;
    control->SetMouseControlSuspended(control->IsConnectable());
    connect(control, &cUserControl::ToggleConnection, this, &cJTCCValueInterpreterQObject::ToggleConnection,
            Qt::DirectConnection);
    connect(control, &cUserControl::ConnectionRequested, this, &cJTCCValueInterpreterQObject::ConnectionRequested,
            Qt::DirectConnection);
    connect(control, &cUserControl::DisconnectionRequested, this,
            &cJTCCValueInterpreterQObject::DisconnectionRequested, Qt::DirectConnection);
}

void cJTCCValueInterpreterQObject::Connect()
{
    // Does no checks of its own: both callers have made sure that manager and control exist.
    mManager->ConnectWidget(mControl.data(), mObjectName.constData(), mValueParameter, mRangeParameter,
                            mControlType);
}

void cJTCCValueInterpreterQObject::ToggleConnection()
{
    if (mManager.isNull() || mControl.isNull())
        return;
    if (mControl->IsControlConnected())
        mManager->DisconnectWidget(mControl.data());
    else
        Connect();
}

void cJTCCValueInterpreterQObject::ConnectionRequested()
{
    // Unlike a toggle, a repeated request has no further effect, since a control already connected
    // is left alone.
    if (mManager.isNull() || mControl.isNull() || mControl->IsControlConnected())
        return;
    Connect();
}

void cJTCCValueInterpreterQObject::DisconnectionRequested()
{
    if (mManager.isNull() || mControl.isNull() || !mControl->IsControlConnected())
        return;
    mManager->DisconnectWidget(mControl.data());
}
