/*
 * Creates, owns and fronts the one driver that ties a touch control to its net object, chosen by
 * the control's continuous-controller type. Init stores the same new object twice: as a linear or
 * non-linear driver, through which links, posts and reads are forwarded, and as a value
 * interpreter, through which it is connected and deleted. The interpreter's change signal passes
 * through the virtual ValueChanged to ValueChangedSignal. Before Init has made a driver, and again
 * once the control has announced its deletion, the pointers are null: calls then have no effect
 * beyond a trace, and reads give 0 or null.
 */
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/UserControlCCDrivers.h"
#include "QtGUIComponents/JTNetDrivers/UserControlNonLinearCCDriverQObject.h"

cUserControlDriverWrapper::cUserControlDriverWrapper(const cJTCCFormat *format, cUserControl *control,
                                                     const char *name, UWORD minimum, UWORD maximum, bool levelType,
                                                     cExternalControllerManagerBase *manager,
                                                     cUserControl::eContinuousControllerType type)
    : QObject(control), mType(type)
{
    // There is no table to pass here, so a type of NON_LINEAR would end in Init's trace with no
    // driver made.
    Init(format, control, name, minimum, maximum, levelType, nullptr, manager);
}

cUserControlDriverWrapper::cUserControlDriverWrapper(const cJTCCFormat *format, cUserControl *control,
                                                     const char *name, const cNonLinearLookup *table,
                                                     cExternalControllerManagerBase *manager)
    : QObject(control), mType(cUserControl::NON_LINEAR)
{
    // The zero range and the level flag are placeholders: Init does not use them for NON_LINEAR,
    // whose limits come from the non-linear driver.
    Init(format, control, name, 0, 0, false, table, manager);
}

// Makes no driver. The derived class has to call Init once it knows its range, and until then
// links and posts go nowhere.
cUserControlDriverWrapper::cUserControlDriverWrapper(cUserControl *control,
                                                     cUserControl::eContinuousControllerType type)
    : QObject(control), mType(type)
{
}

cUserControlDriverWrapper::~cUserControlDriverWrapper()
{
    // The control is also the QObject parent, so this can run as part of the control's own
    // destruction, after its announcement has removed the driver. DeleteDriver then finds null and
    // returns.
    DeleteDriver();
}

void cUserControlDriverWrapper::Init(const cJTCCFormat *format, cUserControl *control, const char *name,
                                     UWORD minimum, UWORD maximum, bool levelType, const cNonLinearLookup *table,
                                     cExternalControllerManagerBase *manager)
{
    if (control == nullptr)
    {
        ERR_TRACE("cUserControlDriverWrapper needs a control");
        return;
    }
    // A second driver would overwrite the pointers to the first, which nothing could then delete.
    if (mLinearDriver != nullptr || mNonLinearDriver != nullptr)
    {
        ERR_TRACE("cUserControlDriverWrapper set up twice");
        return;
    }
    control->SetContinuousControllerType(mType);
    // Without a name there is no net object: links and posts then only trace.
    if (name == nullptr)
        ERR_TRACE("cUserControlDriverWrapper without a net-object name");
    {
        // Held until the new driver has its final parent and its signal connected, so the dispatch
        // thread cannot work on it half set up.
        cSyscallPollLocker lock;
        switch (mType)
        {
        case cUserControl::DELTA:
        {
            auto *driver = new cUserControlCCDeltaDriverQObject(format, control, name, minimum, maximum, levelType,
                                                                manager);
            // Both members are set from the concrete type, so each converts to its own base. They
            // point to two parts of one object, which is deleted only once, through
            // mValueInterpreter.
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::LINEAR:
        {
            auto *driver =
                new cUserControlCCDriverQObject(format, control, name, minimum, maximum, levelType, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::NON_LINEAR:
        {
            // The driver's constructor reads the table's first entry, so a null table has to be
            // stopped before it. The wrapper then stays without a driver.
            if (table == nullptr)
            {
                ERR_TRACE("NON_LINEAR control \"%s\" without a table", name != nullptr ? name : "");
                break;
            }
            auto *driver = new cUserControlNonLinearCCDriverQObject(format, control, name, table, manager);
            mNonLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        case cUserControl::DELAYED_DELTA:
        {
            auto *driver = new cUserControlDelayedCCDeltaDriverQObject(format, control, name, minimum, maximum,
                                                                       levelType, manager);
            mLinearDriver = driver;
            mValueInterpreter = driver;
            break;
        }
        default:
            ERR_TRACE("Unhandled enum value");
            break;
        }
        // Still null after a missing table or an unhandled type.
        if (mValueInterpreter != nullptr)
        {
            // The wrapper owns it; the control's own deletion must not.
            mValueInterpreter->setParent(nullptr);
            // The default connection type is settled at each emit: one from the dispatch thread is
            // queued and runs later on the wrapper's own thread. Naming the base slot still
            // reaches an override in a derived wrapper, because the slot is virtual.
            connect(mValueInterpreter, &cValueInterpreterQObject::ValueChanged, this,
                    &cUserControlDriverWrapper::ValueChanged);
        }
    }
    // Direct, so that the driver is gone before the control's emit returns. A queued call would
    // arrive only after the control that the driver works on had been destroyed.
    connect(control, &cUserControl::AboutToBeDeleted, this, &cUserControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

void cUserControlDriverWrapper::DeleteDriver()
{
    if (mValueInterpreter == nullptr)
        return;
    // The members are cleared before the delete, so a call that comes back into the wrapper during
    // the destruction finds no driver, and a second DeleteDriver returns at once.
    cJTCCValueInterpreterQObject *interpreter = mValueInterpreter;
    mValueInterpreter = nullptr;
    mLinearDriver = nullptr;
    mNonLinearDriver = nullptr;
    // Keeps the dispatch thread from being inside the driver, in its SyncControl for instance,
    // while it is destroyed. QObject's virtual destructor lets the delete through the interpreter
    // base take down the driver part too.
    cSyscallPollLocker lock;
    delete interpreter;
}

void cUserControlDriverWrapper::UserControlAboutToBeDeleted()
{
    DeleteDriver();
}

// An override that neither emits ValueChangedSignal nor calls this version keeps the change from
// the wrapper's listeners.
void cUserControlDriverWrapper::ValueChanged()
{
    emit ValueChangedSignal();
}

void cUserControlDriverWrapper::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, bool bidirectional)
{
    // At most one of the two pointers is set. The non-linear driver gets remove as the number
    // given, the linear one only whether it is non-zero, so 1 and 2 are the same to it.
    if (mNonLinearDriver != nullptr)
        mNonLinearDriver->Link(sourceName, sourceParameter, remove, bidirectional);
    else if (mLinearDriver != nullptr)
        mLinearDriver->Link(sourceName, sourceParameter, remove != 0, bidirectional);
}

void cUserControlDriverWrapper::ReverseLink(const char *destinationName, UWORD destinationParameter, UBYTE remove,
                                            bool bidirectional)
{
    if (mNonLinearDriver != nullptr)
        mNonLinearDriver->ReverseLink(destinationName, destinationParameter, remove, bidirectional);
    else if (mLinearDriver != nullptr)
        mLinearDriver->ReverseLink(destinationName, destinationParameter, remove != 0, bidirectional);
}

void cUserControlDriverWrapper::LinkRange(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    // Tests the type and not the pointer, so the refusal is traced even when the driver was never
    // made or is already gone.
    if (mType == cUserControl::NON_LINEAR)
    {
        ERR_TRACE("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
        mLinearDriver->LinkRange(sourceName, sourceParameter, remove != 0);
}

void cUserControlDriverWrapper::ReverseLinkRange(const char *destinationName, UWORD destinationParameter,
                                                 UBYTE remove)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        ERR_TRACE("LinkRange called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
        mLinearDriver->ReverseLinkRange(destinationName, destinationParameter, remove != 0);
}

void cUserControlDriverWrapper::PostContinuousControllerValue(UWORD value)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        ERR_TRACE("PostContinuousControllerValue called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
        mLinearDriver->PostContinuousControllerValue(value);
}

void cUserControlDriverWrapper::SetContinuousControllerValue(UWORD value)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        ERR_TRACE("SetContinuousControllerValue called for NON_LINEAR");
        return;
    }
    // Covers both the lookup and the set, so the dispatch thread cannot handle a post between
    // them.
    cSyscallPollLocker lock;
    cContinuousController *controller = mLinearDriver != nullptr ? mLinearDriver->GetController() : nullptr;
    // Null without a driver, and also when the driver has no net object, as after a null name.
    if (controller == nullptr)
    {
        ERR_TRACE("Audio object not created!");
        return;
    }
    controller->SetContinuousControllerValue(value);
}

// Only the linear driver is asked, so NON_LINEAR gives 0 without a trace. A caller cannot tell
// that 0, or the one for a missing controller, from a real value of 0.
UWORD cUserControlDriverWrapper::GetControllerValue() const
{
    cSyscallPollLocker lock;
    const cContinuousController *controller = mLinearDriver != nullptr ? mLinearDriver->GetController() : nullptr;
    return controller != nullptr ? controller->GetLastValue() : UWORD(0);
}

void cUserControlDriverWrapper::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (mType == cUserControl::NON_LINEAR)
    {
        ERR_TRACE("PostContinuousControllerRangeAndValue called for NON_LINEAR");
        return;
    }
    if (mLinearDriver != nullptr)
        mLinearDriver->PostContinuousControllerRangeAndValue(minimum, maximum, value);
}

UWORD cUserControlDriverWrapper::GetControllerRangeLower() const
{
    // Unlike the posts, the range can be read for both kinds. The wrapper keeps no copy of the
    // range given to Init, so the driver is asked each time.
    if (mNonLinearDriver != nullptr)
        return mNonLinearDriver->GetControllerRangeLower();
    return mLinearDriver != nullptr ? mLinearDriver->GetMinimum() : 0;
}

UWORD cUserControlDriverWrapper::GetControllerRangeUpper() const
{
    if (mNonLinearDriver != nullptr)
        return mNonLinearDriver->GetControllerRangeUpper();
    return mLinearDriver != nullptr ? mLinearDriver->GetMaximum() : 0;
}

cNetObject *cUserControlDriverWrapper::GetAudioObject() const
{
    // The driver may itself have no net object, so callers have to test for null even while the
    // driver exists.
    if (mNonLinearDriver != nullptr)
        return mNonLinearDriver->GetAudioObject();
    return mLinearDriver != nullptr ? mLinearDriver->GetAudioObject() : nullptr;
}
