/*
 * Creates one driver for the list box, chosen by type, and passes links and values to it. The
 * driver is made and deleted under the poll lock and cut loose from its Qt parent, so that the
 * list box does not delete it as a child as well. The cleanup slot runs at the list box's
 * announcement and again from the destructor, where it then finds nothing left.
 */
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"

#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/ListboxDrivers.h"
#include "QVTQtGUIComponents/ListboxWidget.h"

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget *widget, const char *name,
                                                           cExternalControllerManagerBase *manager,
                                                           eListboxType type)
    : QObject(widget), mType(type)
{
    if (widget == nullptr)
        return;
    {
        cSyscallPollLocker lock;
        if (type == SWITCH)
        {
            mSwitchDriver = new cListboxSwitchDriverQObject(widget, name, manager);
            mSwitchDriver->setParent(nullptr);
        }
        else if (type == CONTINUOUS_WITH_DELTAS)
        {
            mDeltaDriver = new cListboxCCDeltaDriverQObject(widget, name, manager);
            mDeltaDriver->setParent(nullptr);
        }
    }
    // Direct, so the driver is gone before the announcing call returns.
    connect(widget, &cUserControl::AboutToBeDeleted, this, &cListboxControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    UserControlAboutToBeDeleted();
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    if (mSwitchDriver == nullptr && mDeltaDriver == nullptr)
        return;
    // The delta driver's destructor takes this lock again while it is held here, so the lock has
    // to allow nesting.
    cSyscallPollLocker lock;
    delete mSwitchDriver;
    mSwitchDriver = nullptr;
    delete mDeltaDriver;
    mDeltaDriver = nullptr;
}

void cListboxControlDriverWrapper::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    if (mDeltaDriver != nullptr)
        mDeltaDriver->Link(sourceName, sourceParameter, remove != 0, true);
    else if (mSwitchDriver != nullptr)
        mSwitchDriver->Link(sourceName, sourceParameter, remove != 0, true, true);
}

// The value is cut to the driver's width: a switch index has to fit a UBYTE, a position a UWORD.
void cListboxControlDriverWrapper::PostValue(int value)
{
    if (mDeltaDriver != nullptr)
        mDeltaDriver->PostContinuousControllerValue(UWORD(value));
    else if (mSwitchDriver != nullptr)
        mSwitchDriver->WriteSwitch(UBYTE(value));
}

cNetObject *cListboxControlDriverWrapper::GetAudioObject() const
{
    if (mSwitchDriver != nullptr)
        return mSwitchDriver->GetAudioObject();
    return mDeltaDriver != nullptr ? mDeltaDriver->GetAudioObject() : nullptr;
}
