/*
 * Connects a QML control to its driver: property reads and writes go straight to the driver, which
 * holds the value and range, and its signals are passed on as this object's own. The driver sits
 * in a QPointer, which turns null when the driver is deleted, so each access tests it first. After
 * DestroyDriver the object lives on, reads as 0 and drops writes and links.
 */
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"

#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"

cQMLContinuousControllerBackend::cQMLContinuousControllerBackend(const char *ObjectName,
                                                                 const cControlData &controlData, UWORD Min,
                                                                 UWORD Max, bool LevelType, QObject *parent)
    : cQMLUserControl(controlData, parent),
      mDriver(new cQtSignalSlotContinuousControllerDriver(this, ObjectName, Min, Max, LevelType, READ_REPORT_PERIOD))
{
    connect(mDriver.data(), QOverload<float>::of(&cQtSignalSlotContinuousControllerDriver::ValueChanged), this,
            &cQMLContinuousControllerBackend::ValueChanged);
    connect(mDriver.data(), &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged, this,
            &cQMLContinuousControllerBackend::ValuePropertyChanged);
    connect(mDriver.data(), &cQtSignalSlotContinuousControllerDriver::rangeChanged, this,
            &cQMLContinuousControllerBackend::OnRangeChanged);
}

cQMLContinuousControllerBackend::~cQMLContinuousControllerBackend()
{
    // Runs before the base destructor emits AboutToBeDeleted, so the driver is already gone when
    // listeners hear of the deletion.
    DestroyDriver();
}

double cQMLContinuousControllerBackend::GetValue() const
{
    return mDriver ? double(mDriver->GetFloatValue()) : 0.0;
}

int cQMLContinuousControllerBackend::GetNetworkValue() const
{
    return mDriver ? mDriver->GetNetworkValue() : 0;
}

double cQMLContinuousControllerBackend::GetZeroValue() const
{
    return mDriver ? double(mDriver->GetFloatForUWORD(0x8000)) : 0.0;
}

int cQMLContinuousControllerBackend::GetRange() const
{
    return mDriver ? mDriver->GetRange() : 0;
}

void cQMLContinuousControllerBackend::Link(const char *name, UWORD parameter, bool remove, bool bidirectional)
{
    if (mDriver)
        mDriver->Link(name, parameter, remove, bidirectional);
}

void cQMLContinuousControllerBackend::LinkRange(const char *name, UWORD parameter, bool remove)
{
    if (mDriver)
        mDriver->LinkRange(name, parameter, remove);
}

void cQMLContinuousControllerBackend::ReverseLink(const char *name, UWORD parameter, bool remove,
                                                  bool bidirectional)
{
    if (mDriver)
        mDriver->ReverseLink(name, parameter, remove, bidirectional);
}

void cQMLContinuousControllerBackend::ReverseLinkRange(const char *name, UWORD parameter, bool remove)
{
    if (mDriver)
        mDriver->ReverseLinkRange(name, parameter, remove);
}

void cQMLContinuousControllerBackend::DestroyDriver()
{
    // The QPointer may be null already, and deleting null does nothing, so a second call has no
    // effect.
    delete mDriver.data();
    mDriver = nullptr;
}

void cQMLContinuousControllerBackend::SetValue(double Value)
{
    // QML numbers are doubles and the driver takes a float, so 0.1 goes out as about 0.100000001.
    if (mDriver)
        mDriver->SetValue(float(Value));
}

void cQMLContinuousControllerBackend::SetNetworkValue(int Value)
{
    if (mDriver)
        mDriver->SetNetworkValue(Value);
}

void cQMLContinuousControllerBackend::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    // Emits nothing itself; QML hears of the new range through the driver's rangeChanged signal
    // and OnRangeChanged.
    if (mDriver)
        mDriver->setRange(Min, Max, LevelType);
}

void cQMLContinuousControllerBackend::requestToggleExternalControl()
{
    // Without a driver the name is null, which still lets the base class detach a connected
    // control but not attach one.
    RequestToggleExternalControl(mDriver ? mDriver->GetObjectName() : nullptr,
                                 cExternalControllerManagerBase::EXTERNAL_VALUE_PARAMETER,
                                 cExternalControllerManagerBase::EXTERNAL_RANGE_PARAMETER,
                                 cExternalControllerManagerBase::ABSOLUTE_VALUE);
}

void cQMLContinuousControllerBackend::requstDisplayAsConnectedToExternalControl()
{
    // A connectable control shows its real connection, which the base class sets, so a touch must
    // not overwrite it.
    if (!IsConnectable())
        SetDisplayAsConnected(true);
}

void cQMLContinuousControllerBackend::requstDisplayAsDisconnectedFromExternalControl()
{
    if (!IsConnectable())
        SetDisplayAsConnected(false);
}

void cQMLContinuousControllerBackend::OnRangeChanged()
{
    // The zero position is worked out by the driver from its range, so both properties are
    // announced; otherwise QML bindings would keep the old zero mark.
    emit rangeChanged();
    emit zeroValueChanged(GetZeroValue());
}
