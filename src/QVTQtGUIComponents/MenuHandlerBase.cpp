#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MenuHandlerParent.h"

cMenuHandlerBase::cMenuHandlerBase() : QObject(nullptr), cControlData(DEFAULT_CONTROL_DATA)
{
}

cMenuHandlerBase::cMenuHandlerBase(cMenuHandlerParent *parent)
    : QObject(nullptr),
      cControlData(parent != nullptr ? static_cast<const cControlData &>(*parent) : DEFAULT_CONTROL_DATA),
      mParent(parent)
{
}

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

void cMenuHandlerBase::SetCurrentForm(unsigned char formIndex)
{
    mCurrentFormIndex = formIndex;
    cFormHolder *holder = GetCurrentForm();
    if (mParent != nullptr && holder != nullptr)
        mParent->ShowForm(holder, FORM_POSITION_MAIN);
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

void cMenuHandlerBase::HideCurrentFormAndNullParent()
{
    cFormHolder *holder = GetCurrentFormHolder();
    if (holder == nullptr)
        return;
    holder->hide();
    holder->setParent(nullptr);
}
