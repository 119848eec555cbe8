/*
 * Keeps two lists paired by index: the value bytes in the driver and the descriptions in a model
 * that QML shows. The selection lives in the driver; the setters only pass requests to it, and
 * driverValueChanged tells QML the index, description and value once the driver reports a change.
 * The driver may go before this object, so it is held in a QPointer and tested before use.
 */
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"

#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"

cQMLListBoxBackend::cQMLListBoxBackend(const char *ObjectName, const QStringList &Descriptions,
                                       const QList<UBYTE> &Values, const cControlData &controlData, QObject *Parent)
    : cQMLUserControl(controlData, Parent),
      mDriver(new cQtSignalSlotListBoxDriver(Parent, ObjectName, Values, READ_REPORT_PERIOD)),
      mDescriptions(new QQmlVariantListModel(this))
{
    // Descriptions and Values are paired by position, so callers must pass lists of equal length.
    for (const QString &description : Descriptions)
        mDescriptions->append(description);
    // Both driver signals lead to the same slot, so a change that raises both notifies QML twice
    // with the same state.
    connect(mDriver.data(), &cQtSignalSlotListBoxDriver::ValueChanged, this,
            &cQMLListBoxBackend::driverValueChanged);
    connect(mDriver.data(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cQMLListBoxBackend::driverValueChanged);
}

cQMLListBoxBackend::~cQMLListBoxBackend()
{
    // The driver's parent may have taken it already.
    delete mDriver.data();
}

int cQMLListBoxBackend::GetCurrentIndex() const
{
    return mDriver ? mDriver->GetCurrentIndex() : -1;
}

QObject *cQMLListBoxBackend::GetDescriptions() const
{
    return mDescriptions;
}

QString cQMLListBoxBackend::GetCurrentDescription() const
{
    const int index = GetCurrentIndex();
    if (index < 0)
        return QString();
    // Valid indexes end at count - 1: with three descriptions, index 3 is traced and gives an
    // empty text.
    if (index >= mDescriptions->count())
    {
        ERR_TRACE("List box index out of range");
        return QString();
    }
    return mDescriptions->get(index).toString();
}

int cQMLListBoxBackend::GetValue() const
{
    return mDriver ? mDriver->GetIntegerValue() : 0;
}

QString cQMLListBoxBackend::GetNetObjectName() const
{
    return mDriver ? QString::fromLatin1(mDriver->GetObjectName()) : QString();
}

void cQMLListBoxBackend::Link(const char *ObjectName, UWORD Parameter, UBYTE Remove, UBYTE Sync)
{
    if (mDriver)
        mDriver->Link(ObjectName, Parameter, Remove != 0, Sync != 0, true);
}

void cQMLListBoxBackend::AddItem(UBYTE Value, const QString &Description)
{
    // Both lists grow at the end, so the new entry gets the same index in each.
    if (mDriver)
        mDriver->AddValue(Value);
    mDescriptions->append(Description);
}

void cQMLListBoxBackend::Clear()
{
    if (mDriver)
        mDriver->ClearValues();
    mDescriptions->clear();
}

void cQMLListBoxBackend::setCurrentIndex(int index)
{
    if (mDriver)
        mDriver->SetCurrentIndex(index);
}

void cQMLListBoxBackend::setValue(int value)
{
    // Tested before the cast, since 256 cut to a byte would become 0 and could select another
    // entry.
    if (mDriver && value >= 0 && value <= 0xFF)
        mDriver->SetValue(UBYTE(value));
}

void cQMLListBoxBackend::requestToggleExternalControl()
{
    // A list box is stepped by its switch's delta, not set by value.
    RequestToggleExternalControl(mDriver ? mDriver->GetObjectName() : nullptr, cSwitchObject::M_SWITCH_DELTA, 0,
                                 cExternalControllerManagerBase::DELTA_VALUE);
}

void cQMLListBoxBackend::requestDisconnectExternalControl()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    // Unlike the toggle, this must not attach a control that is not connected, hence the test.
    if (manager != nullptr && IsConnectedToExternalControl())
        manager->DisconnectThisWidget(this);
}

void cQMLListBoxBackend::driverValueChanged()
{
    emit currentIndexChanged(GetCurrentIndex());
    emit currentDescriptionChanged(GetCurrentDescription());
    emit valueChanged(UBYTE(GetValue()));
}
