/*
 * Routes a request for another form through the current holder, so the form can settle its own
 * state before the switch, then records the new holder and shows it through the parent dialog.
 * Holders and wrappers sit behind guarded pointers, so each may be deleted elsewhere first. The
 * hooks a derived handler is meant to replace do nothing here but trace.
 */
#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include "JTNet/Core/Trace.h"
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
    // The holders are the derived handler's, which may reuse them: they
    // are not freed here.
    ClearChangeMenuLayerWrappers();
}

void cMenuHandlerBase::TraceNotWired(const char *hook)
{
    // One flag serves both hooks: once GetCurrentForm has traced, ResetStateToDefault stays silent
    // on the same handler.
    if (mNotWiredTraced)
        return;
    mNotWiredTraced = true;
    ERR_TRACE("not wired: %s of '%s'", hook, metaObject()->className());
}

cFormHolder *cMenuHandlerBase::GetCurrentForm()
{
    TraceNotWired("GetCurrentForm");
    return nullptr;
}

void cMenuHandlerBase::ResetStateToDefault()
{
    TraceNotWired("ResetStateToDefault");
}

void cMenuHandlerBase::SetCurrentFormHolder(cFormHolder *holder)
{
    mCurrentFormHolder = holder;
}

cFormHolder *cMenuHandlerBase::GetCurrentFormHolder() const
{
    // The member is a QPointer to QObject, yet both places that set it store a cFormHolder, which
    // keeps this downcast valid.
    return static_cast<cFormHolder *>(mCurrentFormHolder.data());
}

void cMenuHandlerBase::RequestFormChange(int formIndex)
{
    if (cFormHolder *holder = GetCurrentFormHolder())
        holder->FormCanClose(this, formIndex);
    else
        SetCurrentForm((unsigned char)formIndex);
}

void cMenuHandlerBase::SetCurrentForm(unsigned char formIndex)
{
    // The index is stored first so that an overriding GetCurrentForm can read it. A null result
    // also clears the current holder, and the next request then goes ahead unasked.
    mCurrentFormIndex = formIndex;
    cFormHolder *holder = GetCurrentForm();
    mCurrentFormHolder = holder;
    if (mParent != nullptr && holder != nullptr)
        mParent->ShowForm(holder, FORM_POSITION_MAIN);
}

void cMenuHandlerBase::AddWrapper(cChangeMenuLayerWrapper *wrapper)
{
    if (wrapper != nullptr && !mWrappers.contains(wrapper))
        mWrappers.append(wrapper);
}

void cMenuHandlerBase::ClearChangeMenuLayerWrappers()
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
    if (holder->isVisible())
    {
        holder->AboutToHideForm();
        holder->hide();
    }
    holder->setParent(nullptr);
}
