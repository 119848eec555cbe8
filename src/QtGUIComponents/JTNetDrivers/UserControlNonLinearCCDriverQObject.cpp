/*
 * Carries values both ways between a touch control and a net object that steps through a table.
 * PositionChanged only sets a flag on the GUI thread; SyncControl takes it on the dispatch thread,
 * turns the control's position into the nearest step within the limits and stores it.
 * InternalValueChanged goes the other way, moving the control to the step's position and emitting
 * the controller value for the texts.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlNonLinearCCDriverQObject.h"

#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <algorithm>
#include <cmath>

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(const cJTCCFormat *format,
                                                                           cUserControl *control, const char *name,
                                                                           const cNonLinearLookup *table,
                                                                           cExternalControllerManagerBase *manager)
    : cJTCCValueInterpreterQObject(table->GetValue(0), format, control), cNonLinearContCntrDriver(name, table),
      mControl(control)
{
    if (control != nullptr && name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
    if (manager != nullptr)
        SetExternalControllerParams(control, GetAudioObject() != nullptr ? GetAudioObject()->GetName() : nullptr,
                                    manager, cNonLinearContCntrNetObject::M_LINEAR_VALUE,
                                    cNonLinearContCntrNetObject::M_LINEAR_RANGE,
                                    cExternalControllerManagerBase::ABSOLUTE_VALUE);
    if (control != nullptr)
        connect(control, &cUserControl::PositionChanged, this,
                &cUserControlNonLinearCCDriverQObject::PositionChanged);
}

float cUserControlNonLinearCCDriverQObject::CalculatePosition(UWORD linearValue) const
{
    const int span = int(GetUpperLinearLimit()) - int(GetLowerLinearLimit());
    // Equal limits leave a single step and would divide by zero.
    if (span <= 0)
        return 0.0f;
    return float(int(linearValue) - int(GetLowerLinearLimit())) / float(span);
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float Position)
{
    const float current = CalculatePosition(GetLinearValue());
    // A position that already matches the stored step needs no sync.
    if (Position != current || std::isnan(Position) || std::isnan(current))
        mPositionChanged = true;
}

void cUserControlNonLinearCCDriverQObject::SyncControl()
{
    // The flag is cleared before the position is read, so a move that comes in afterwards sets it
    // again and is taken on the next call.
    if (!mPositionChanged.exchange(false) || mControl == nullptr)
        return;
    float position = mControl->GetPosition();
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(position > 0.0f))
        position = 0.0f;
    position = std::min(position, 1.0f);
    const UWORD lower = GetLowerLinearLimit();
    const UWORD upper = GetUpperLinearLimit();
    // Adding 0.5 makes the cut to int round to the nearest step: limits 2 and 6 with position 0.4
    // give 2 + 1.6 + 0.5 = 4.1, so step 4.
    const float scaled = float(lower) + float(upper - lower) * position + 0.5f;
    const UWORD step = RangeLimitLinearValue(UWORD(int(scaled)));
    if (step == GetLinearValue())
        return;
    FlushLinearValueTodBValue(step);
    StoreLinearValue(step);
}

void cUserControlNonLinearCCDriverQObject::InternalValueChanged()
{
    if (mControl != nullptr)
        mControl->UpdateToPos(CalculatePosition(GetLinearValue()));
    EmitInterpretedValue(GetControllerValue());
}
