/*
 * Shares one encoder among several child values. The selector's message sets the selected index,
 * and when a child's value is read, the child compares that index with its own before it takes the
 * encoder's movement from the parent. Movement is scaled by the child's span and added to its
 * stored value, which direct writes can also replace. Children and their enabled flags sit in
 * arrays of the same fixed length.
 */
#include "JTNet/Core/MultiContinuousControllerDriverBase.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <cmath>

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase *parent, UBYTE index,
                                         const char *name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, name != nullptr), mParent(parent), mIndex(index)
{
    CalculateRotaryScaleFactor();
}

UWORD cMultiCCDriverChild::ScaleFactorForSpan(UWORD span)
{
    // Multiplies by 3/256 and rounds to nearest: span 1000 gives 11.72 and so 12, span 0 is raised
    // to 1 so the encoder still moves the value, and 0xFFFF gives 768, cut to 256.
    const double factor = std::trunc(double(span) * 0.00390625 * 3.0 + 0.5);
    UWORD scale = UWORD(factor);
    if (scale == 0)
        scale = 1;
    if (scale > 256)
        scale = 256;
    return scale;
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor() { mScaleFactor = ScaleFactorForSpan(GetSpan()); }

void cMultiCCDriverChild::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
    // The range changes how the value reads.
    WakeAudioObject();
}

bool cMultiCCDriverChild::WakesAudioObjectOnChange() const
{
    return mParent->GetSelectedIndex() != mIndex;
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    if (mParent->GetSelectedIndex() == mIndex)
    {
        // Read before the enabled test, so turns made while the child is disabled are used up here
        // and do not arrive as a jump once it is enabled.
        const SBYTE delta = mParent->GetRotaryDelta();
        if (mParent->IsEnabled(mIndex) && delta != 0)
            mCurrentValue = UWORD(ClampValue(int(delta) * int(mScaleFactor) + int(mCurrentValue)));
    }
    return EncodeLevelTypeValue(mCurrentValue);
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    mCurrentValue = UWORD(ClampValue(value));
    WakeAudioObject();
}

cMultiContinuousControllerDriverBase::cMultiContinuousControllerDriverBase(const char *name, UBYTE numberOfChildren,
                                                                           const char *selectorName)
    : cNetObject(name, 1, false, false), mNumberOfChildren(numberOfChildren), mChildren(numberOfChildren),
      mEnabled(numberOfChildren, 0)
{
    CreateAssignments(selectorName);
}

cMultiContinuousControllerDriverBase::~cMultiContinuousControllerDriverBase()
{
    // The children's controllers are deleted under the dispatch lock, as
    // every driver deletes its object.
    cSyscallPollLocker lock;
    // Cleared by hand because the members are destroyed only after this body ends, when the lock
    // has already been released.
    mChildren.clear();
}

void cMultiContinuousControllerDriverBase::CreateAssignments(const char *selectorName)
{
    QueueControlLink(selectorName, PARAMETER_BASE, GetName(), M_SELECTED_CHILD, false, true, false);
}

void cMultiContinuousControllerDriverBase::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_SELECTED_CHILD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    // Stored as sent: an index past the children selects none of them, so the
    // encoder edits nothing until the selector picks a child again. Only a
    // child whose own index matches reads it, so no array is indexed here.
    mSelectedIndex = message.GetDataBufferUBYTE(0);
    // Null for an index out of range and also for a slot the deriving class has not filled.
    if (cMultiCCDriverChild *child = GetChild(mSelectedIndex))
        child->Selected();
}

void cMultiContinuousControllerDriverBase::SetRange(UBYTE index, UWORD minimum, UWORD maximum, bool levelType)
{
    if (cMultiCCDriverChild *child = GetChild(index))
    {
        child->WriteControllerRange(minimum, maximum, levelType);
        child->CalculateRotaryScaleFactor();
    }
}

void cMultiContinuousControllerDriverBase::SetEnabled(UBYTE index, bool enabled)
{
    if (index >= mNumberOfChildren)
    {
        ERR_TRACE("SetEnabled index %d out of range (%d children)", index, mNumberOfChildren);
        return;
    }
    mEnabled[index] = enabled ? 1 : 0;
}

UWORD cMultiContinuousControllerDriverBase::ReadControllerValue(UBYTE index)
{
    cMultiCCDriverChild *child = GetChild(index);
    // A missing child reads as 0, which a caller cannot tell from a real value of 0.
    return child ? child->ReadControllerValue() : 0;
}
