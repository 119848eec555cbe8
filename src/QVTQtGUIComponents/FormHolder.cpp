/*
 * Stands between a menu handler and its one form, forwarding the handler's calls down and the
 * form's layer requests up. Local requests pass through a signal and a directly connected slot
 * into the layout, while global ones go to the layer host of the holder's screen type. The form is
 * held by a guarded pointer, so the forwarding calls do nothing once it is gone or before SetForm
 * has supplied it.
 */
#include "QVTQtGUIComponents/FormHolder.h"

#include "QVTQtGUIComponents/FormBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

cFormHolder::cFormHolder(const cControlData &controlData, cFormBase *form, QSize size)
    : cSquishableWidget(nullptr), cControlData(controlData)
{
    setObjectName(QStringLiteral("FormHolder"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(size);
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    setLayout(mLayout);
    // Direct connections finish the layer change before emit returns. cFormBase relies on this: it
    // hides and reparents a widget right after asking for its removal.
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer, Qt::DirectConnection);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer, Qt::DirectConnection);
    cUIUtility::SetTransparent(this);
    // A null form is ignored here, which leaves the holder empty until SetForm is called again.
    SetForm(form);
}

void cFormHolder::SetForm(cFormBase *form)
{
    if (form == nullptr)
        return;
    // The guarded pointer turns null when the form is destroyed, so a second form is refused only
    // while the first one lives.
    if (mForm != nullptr)
    {
        ERR_TRACE("The holder %s has its form already", qPrintable(objectName()));
        return;
    }
    mForm = form;
    mLayout->SetBaseWidget(form);
    // Also hands the holder to the form's child forms, whose layer calls need it.
    form->SetFormHolder(this);
}

cFormHolder::~cFormHolder()
{
    // The form's popups leave this holder's layers as the form goes, so
    // the form goes while the holder is still whole, not with its children.
    delete mForm.data();
}

cFormBase *cFormHolder::GetForm() const
{
    return mForm.data();
}

void cFormHolder::AddingToLayer(sLayeredWidgetDetail detail)
{
    mLayout->AddToLayer(detail);
}

void cFormHolder::RemoveingFromLayer(QWidget *widget)
{
    mLayout->RemoveFromLayer(widget);
}

void cFormHolder::PublicAddToLayer(const sLayeredWidgetDetail &detail)
{
    emit AddToLayer(detail);
}

void cFormHolder::PublicRemoveFromLayer(QWidget *widget)
{
    emit RemoveFromLayer(widget);
}

QWidget *cFormHolder::GetUserIntefraceDialog() const
{
    return GetUserInterfaceDialogForType(GetTouchScreenType());
}

void cFormHolder::PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    // Without a host the request is traced and dropped, and the widget stays where it was.
    if (host == nullptr)
    {
        ERR_TRACE("Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicAddToGlobalLayer(detail);
}

void cFormHolder::PublicRemoveFromGlobalLayer(QWidget *widget)
{
    cGlobalLayerHost *host = GetGlobalLayerHostForType(GetTouchScreenType());
    if (host == nullptr)
    {
        ERR_TRACE("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    host->PublicRemoveFromGlobalLayer(widget);
}

void cFormHolder::FormCanClose(cMenuHandlerBase *handler, int formIndex)
{
    // Without a form nobody answers, so the handler gets no SetCurrentForm call from here.
    if (mForm != nullptr)
        mForm->FormCanClose(handler, formIndex);
}

void cFormHolder::AboutToHideForm()
{
    if (mForm != nullptr)
        mForm->AboutToHideForm();
}

void cFormHolder::AboutToShowForm()
{
    if (mForm != nullptr)
        mForm->AboutToShowForm();
}

void cFormHolder::AboutToAnimateForm()
{
    if (mForm != nullptr)
        mForm->AboutToAnimateForm();
}

void cFormHolder::InstallDragAndDropFramework(cDragAndDropFramework *framework) const
{
    // The framework receives the bare layout pointer, and the layout dies with this holder, so it
    // must not be used after that.
    if (framework != nullptr)
        framework->SetLayeredWidgetLayout(mLayout);
}

void cFormHolder::Resize(QSize size)
{
    // Forms read the holder's current width and height for their selection lists, so those follow
    // the new size at the next query.
    setFixedSize(size);
}
