/*
 * Collects units until the idle wait calls Work, which hands the surviving ones to the callback;
 * DiscardIfTypeChanged then decides between resetting a panel and dropping it.
 */
#include "TouchScreen/Forms/Metering/FXPanelRebuildQueue.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"

#include <utility>

cFXPanelRebuildQueue::cFXPanelRebuildQueue(tReplace replace, QObject *parent)
    : QObject(parent), mReplace(std::move(replace)),
      mWait(new cSystemBuilderIdleWait([this] { Work(); },
                                       "FX front panel replaced while the system builder is still busy", true, this))
{
}

void cFXPanelRebuildQueue::Add(cFXUnit *unit)
{
    if (unit == nullptr)
        return;
    if (!mPending.contains(unit))
        mPending.append(unit);
    mWait->Request();
}

void cFXPanelRebuildQueue::Work()
{
    // Emptied before the callbacks run, so a unit added from within mReplace goes into the new
    // list and does not disturb this loop.
    const QList<QPointer<cFXUnit>> units = std::exchange(mPending, {});
    for (const QPointer<cFXUnit> &unit : units)
        if (!unit.isNull() && mReplace)
            mReplace(unit.data());
}

bool cFXPanelRebuildQueue::DiscardIfTypeChanged(cFormBase &host, cFormBase *&panel, cFXUnit &unit)
{
    auto *controlUnit = qobject_cast<cFXControlUnitBase *>(panel);
    // No panel, or one that is not a control unit, also gives false and is left untouched.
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
