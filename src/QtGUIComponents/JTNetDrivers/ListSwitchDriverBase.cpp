/*
 * Network values, encoder deltas and the user's choice all write the same atomic index. The first
 * two store it and then queue the widget's selection; if the widget reports that selection back
 * through WidgetIndexChanged, the index already matches and the call returns, so no loop arises. A
 * kept value, while there is one, takes the place of the index in ReadSwitch.
 */
#include "QtGUIComponents/JTNetDrivers/ListSwitchDriverBase.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/ListDeltaSteps.h"

#include <QMetaObject>

#include <algorithm>

cListSwitchDriverBase::cListSwitchDriverBase(QObject *widget, const char *name,
                                             cExternalControllerManagerBase *manager)
    : QObject(widget), cSwitchBaseDriver(name, true), mManager(manager)
{
}

cListSwitchDriverBase::~cListSwitchDriverBase()
{
    DestroyNetObject();
}

void cListSwitchDriverBase::DestroyNetObject()
{
    // A driver may go with its widget, outside any caller's lock; the net
    // object must not be polled while it is removed.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

const char *cListSwitchDriverBase::GetNetObjectName() const
{
    return GetAudioObject() != nullptr ? GetAudioObject()->GetName() : nullptr;
}

bool cListSwitchDriverBase::HoldToItems(UBYTE &index) const
{
    const int count = ItemCount();
    if (count <= 0)
        return false;
    index = UBYTE(std::min(int(index), count - 1));
    return true;
}

void cListSwitchDriverBase::SelectOnGuiThread()
{
    // The latest index is taken when the call runs, so writes that follow
    // each other quickly end on the last one; the call goes with the driver.
    QMetaObject::invokeMethod(
        this, [this]() { SelectIndex(int(mCurrentIndex.load())); }, Qt::QueuedConnection);
}

void cListSwitchDriverBase::SetValue(UBYTE value)
{
    // HoldToItems changes the value before the comparison: with 5 items, 200 becomes 4, and
    // nothing is queued if 4 is already selected.
    if (!HoldToItems(value) || value == mCurrentIndex.load())
        return;
    mCurrentIndex = value;
    SelectOnGuiThread();
}

UBYTE cListSwitchDriverBase::ReadSwitch()
{
    const int kept = mKeptValue.load();
    return kept != NO_KEPT_VALUE ? UBYTE(kept) : mCurrentIndex.load();
}

void cListSwitchDriverBase::WriteSwitch(UBYTE value)
{
    const int count = ItemCount();
    if (count <= 0)
        return;
    // With 5 items and keeping switched on, a written 9 selects item 4 but reads back as 9; a
    // later 2 clears the kept value.
    mKeptValue = mKeepsValuesPastItems.load() && int(value) >= count ? int(value) : NO_KEPT_VALUE;
    SetValue(value);
    // Taken from the held index, so the next delta starts at the item shown: index 4 gives
    // position 1024.
    mPosition = UWORD(mCurrentIndex.load() * 256);
}

void cListSwitchDriverBase::WriteSwitchDelta(SWORD delta)
{
    const int count = ItemCount();
    if (count <= 0)
        return;
    const UWORD position = ListDeltaSteps::Apply(mPosition.load(), delta, count);
    // Stored even if the index stays the same, so that small deltas add up. With 5 items the step
    // is 12, and 22 single counts from 0 reach 264, which is item 1.
    mPosition = position;
    const UBYTE index = UBYTE(ListDeltaSteps::WholeIndex(position, count));
    if (index == mCurrentIndex.load())
        return;
    mKeptValue = NO_KEPT_VALUE;
    mCurrentIndex = index;
    SelectOnGuiThread();
}

void cListSwitchDriverBase::WidgetIndexChanged(int index)
{
    if (index == int(mCurrentIndex.load()))
        return;
    mKeptValue = NO_KEPT_VALUE;
    mCurrentIndex = UBYTE(index);
    // For no selection, -1 wraps to 0xFF00, which equals ListDeltaSteps::NO_POSITION, and the
    // index byte becomes 255.
    mPosition = UWORD(index * 256);
}
