#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "QVTQtGUIComponents/FormHolder.h"

cMenuHandlerBase::~cMenuHandlerBase()
{
    ClearWrappers();
}

void cMenuHandlerBase::RequestFormChange(int formIndex)
{
    if (mCurrentFormHolder != nullptr)
        mCurrentFormHolder->FormCanClose(this, formIndex);
    else
        SetCurrentForm((unsigned char)formIndex);
}

void cMenuHandlerBase::AddWrapper(cChangeMenuLayerWrapper *wrapper)
{
    if (wrapper != nullptr && !mWrappers.contains(wrapper))
        mWrappers.append(wrapper);
}

void cMenuHandlerBase::ClearWrappers()
{
    for (const QPointer<cChangeMenuLayerWrapper> &wrapper : qAsConst(mWrappers))
        if (wrapper != nullptr)
            wrapper->Disconnect();
    mWrappers.clear();
}
