#include "TouchScreen/Forms/Metering/FXPanelRebuildQueue.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QTimer>

#include <utility>

cFXPanelRebuildQueue::cFXPanelRebuildQueue(tReplace replace, QObject *parent)
    : QObject(parent), mReplace(std::move(replace)), mTimer(new QTimer(this))
{
    mTimer->setInterval(POLL_MS);
    connect(mTimer, &QTimer::timeout, this, &cFXPanelRebuildQueue::Work);
}

void cFXPanelRebuildQueue::Add(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    if (!mPending.contains(unit))
        mPending.append(unit);
    if (!mTimer->isActive())
    {
        mWaited.start();
        mTimer->start();
    }
    // Nothing queued: at once, as the user expects the new panel now.
    Work();
}

void cFXPanelRebuildQueue::Work()
{
    const bool busy = gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
    if (busy && mWaited.elapsed() < LIMIT_MS)
        return;
    if (busy)
        ERR_TRACE("FX front panel replaced while the system builder is still busy");
    mTimer->stop();
    const QList<QPointer<cFXUnit>> units = std::exchange(mPending, {});
    for (const QPointer<cFXUnit> &unit : units)
        if (!unit.isNull() && mReplace)
            mReplace(unit.data());
}

bool cFXPanelRebuildQueue::DiscardIfTypeChanged(cFormBase &host, cFormBase *&panel, cFXUnit &unit)
{
    auto *controlUnit = qobject_cast<cFXControlUnitBase *>(panel);
    if (controlUnit == nullptr)
        return false;
    if (controlUnit->GetFXUnitType() == unit.GetFXUnitType())
    {
        controlUnit->ResetControlUnit();
        return false;
    }
    cSyscallPollLocker lock;
    host.RemoveChildForm(controlUnit);
    delete controlUnit;
    panel = nullptr;
    return true;
}
