/*
 * Builds a form inside a hidden, parentless holder on first request and hands out that same holder
 * afterwards. The subclass supplies the form through MakeForm.
 */
#include "TouchScreen/Core/FormMenuHandler.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"

cFormMenuHandler::cFormMenuHandler(cMenuHandlerParent *parent, const char *holderName, QSize unscaledSize,
                                   bool bookmarkSignal)
    : cMenuHandlerBase(parent), mHolderName(holderName), mUnscaledSize(unscaledSize), mBookmarkSignal(bookmarkSignal)
{
}

cFormMenuHandler::~cFormMenuHandler()
{
    // The pointer turns null if the holder was destroyed elsewhere, for instance by a parent, and
    // deleting null does nothing.
    delete mHolder.data();
}

cFormHolder *cFormMenuHandler::GetCurrentForm()
{
    CreateForm();
    return mHolder.data();
}

QSize cFormMenuHandler::CalculateFormSize() const
{
    return cQVTScreenScaling::GetScaledGeometry(0, 0, mUnscaledSize.width(), mUnscaledSize.height()).size();
}

void cFormMenuHandler::CreateForm()
{
    // Guards against a second form. If the holder has been destroyed meanwhile, the next call
    // builds both again.
    if (mHolder != nullptr)
        return;
    auto *holder = new cFormHolder(*this, nullptr, CalculateFormSize());
    holder->setObjectName(QString::fromLatin1(mHolderName));
    holder->hide();
    cFormBase *form = MakeForm(holder);
    holder->SetForm(form);
    mForm = form;
    mHolder = holder;
    SetCurrentFormHolder(holder);
    if (mBookmarkSignal && form != nullptr)
        connect(form, &cFormBase::UpdateBookmarkStateForFormChangeSignal, this,
                &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
}
