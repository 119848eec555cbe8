/*
 * Maps between a list index, the byte stored for it and a fine position counted in 256ths of an
 * entry. Changes made through SetCurrentIndex and SetValue go through StoreValue and wait for the
 * switch to read them, while WriteSwitch takes a network byte without waking the switch. Each path
 * stores the byte first and then derives the position from it, so that encoder deltas start from
 * the entry now selected.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/ListDeltaSteps.h"

#include <QMetaMethod>

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(QObject *parent, const char *name,
                                                       const QList<UBYTE> &values, UBYTE readReportPeriod)
    : QObject(parent), cQmlSwitchDriverBase(readReportPeriod)
{
    for (int i = 0; i < values.size(); ++i)
        mValues[i] = values[i];
    // The value starts at 0, so a table whose first byte is 0 changes nothing.
    mPosition = PositionOf(0);
    SetCurrentIndex(0);
    if (name != nullptr)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotListBoxDriver::~cQtSignalSlotListBoxDriver()
{
    // Done here and not left to the base destructor, so that the net object is gone while
    // WriteSwitch and the other overrides still exist.
    DestroyDriver();
}

void cQtSignalSlotListBoxDriver::setNetObjectName(const QString &name)
{
    if (NameNetObject(name, true))
        emit netObjectNameChanged();
}

const char *cQtSignalSlotListBoxDriver::GetObjectName() const
{
    return mAudioObject != nullptr ? mAudioObject->GetName() : nullptr;
}

void cQtSignalSlotListBoxDriver::AddValue(UBYTE value)
{
    cSyscallPollLocker lock;
    // New entries go after the highest index; an empty table starts again at 0.
    const int index = mValues.empty() ? 0 : mValues.rbegin()->first + 1;
    mValues[index] = value;
}

void cQtSignalSlotListBoxDriver::ClearValues()
{
    cSyscallPollLocker lock;
    mValues.clear();
}

UWORD cQtSignalSlotListBoxDriver::PositionOf(UBYTE value) const
{
    // The map is ordered by index, so a duplicate byte yields its lowest index: with the table 5,
    // 9, 5 the byte 9 gives 256 and the byte 5 gives 0.
    for (const auto &entry : mValues)
        if (entry.second == value)
            return UWORD(entry.first * 256);
    return ListDeltaSteps::NO_POSITION;
}

int cQtSignalSlotListBoxDriver::GetCurrentIndex() const
{
    const UBYTE value = mValue.load();
    for (const auto &entry : mValues)
        if (entry.second == value)
            return entry.first;
    return -1;
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int Index)
{
    const auto found = mValues.find(Index);
    // An index outside the table selects the byte 0. The comparison below is between bytes, so
    // moving between two entries with the same byte does nothing.
    const UBYTE value = found != mValues.end() ? found->second : UBYTE(0);
    if (value == mValue.load())
        return;
    StoreValue(value);
    mPosition = PositionOf(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE arg)
{
    if (arg == mValue.load() || PositionOf(arg) == ListDeltaSteps::NO_POSITION)
        return;
    StoreValue(arg);
    mPosition = PositionOf(arg);
    emit ValueChanged(int(arg));
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE value)
{
    // A byte missing from the table is kept all the same: GetCurrentIndex then gives -1 and the
    // position becomes NO_POSITION.
    StoreFromNetwork(value);
    mPosition = PositionOf(value);
    emit ValueChanged(int(value));
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    const int count = int(mValues.size());
    const UWORD position = ListDeltaSteps::Apply(mPosition.load(), delta, count);
    // Stored before SetCurrentIndex, which returns early while the nearest entry still holds the
    // current byte. The partial step then survives and small deltas add up; once the byte changes,
    // the position snaps to the new entry.
    mPosition = position;
    // From here CurrentIndexChanged reaches the GUI queued.
    SetCurrentIndex(ListDeltaSteps::NearestIndex(position, count));
}

bool cQtSignalSlotListBoxDriver::ReadReportHeard() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&cQtSignalSlotListBoxDriver::SwitchRead));
}

void cQtSignalSlotListBoxDriver::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&cQtSignalSlotListBoxDriver::SwitchRead))
        WakeAudioObject();
}
