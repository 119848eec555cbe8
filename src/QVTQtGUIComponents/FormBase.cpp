/*
 * Keeps a form's pop-up widgets, child forms and context menu in step with whether the form is on
 * screen. The layer records outlast each showing: AddToLocalLayer writes one whether or not the
 * form is shown, AboutToShowForm lays the recorded widgets on the holder, and AboutToHideForm
 * takes them back without dropping the records. Without a holder the layer calls only trace an
 * error. Show and hide notices run from the form down to its current child. An overlay closes an
 * open context menu, and removing the overlay lets the menu open again.
 */
#include "QVTQtGUIComponents/FormBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormContextMenuBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HelpBubbleHost.h"
#include "QVTQtGUIComponents/MenuHandlerBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

namespace FormBaseDetail
{
QByteArray NameOf(const QObject *object)
{
    return object != nullptr ? object->objectName().toLocal8Bit() : QByteArray();
}
} // namespace FormBaseDetail

cFormBase::cFormBase(const cControlData &controlData, QWidget *parent)
    : cTabLinkedSquishableWidget(parent), cControlData(controlData)
{
    setObjectName(QStringLiteral("FormBase"));
    setStyleSheet(QStringLiteral("background-color: transparent"));
    // Every form is a naming scope of the GUI test object map.
    mSquishNominalParent = true;
}

// The parent must not be null: the control data is copied from it before the body runs.
cFormBase::cFormBase(cFormBase *parentForm)
    : cTabLinkedSquishableWidget(parentForm), cControlData(*parentForm)
{
    setObjectName(QStringLiteral("FormBase"));
    setStyleSheet(QStringLiteral("background-color: transparent"));
    // Every form is a naming scope of the GUI test object map.
    mSquishNominalParent = true;
}

cFormBase::~cFormBase()
{
    // The widgets of the records may be children of this form, which die
    // after this body: they must find neither a record nor this form.
    for (sLocalRecord &record : mLocalLayeredWidgets)
        disconnect(record.mDestroyed);
    mLocalLayeredWidgets.clear();
    cPopupMessage::LayeredParentGone(this);
    if (mContextMenu != nullptr)
    {
        // Disconnected first, so that the delete does not call FormContextMenuDeleted on a form
        // that is itself going.
        disconnect(mContextMenu, nullptr, this, nullptr);
        delete mContextMenu;
        mContextMenu = nullptr;
    }
    // Child forms still parented here are deleted by the Qt base class, after mChildForms is gone.
    // Their destroyed handlers edit that list, so they are cut here.
    for (cFormBase *child : qAsConst(mChildForms))
        disconnect(child, nullptr, this, nullptr);
}

void cFormBase::SetContextMenu(cFormContextMenuBase *menu)
{
    // Without this test, giving the same menu again would delete it below and then store the dead
    // pointer.
    if (menu == mContextMenu)
        return;
    if (mContextMenu != nullptr)
    {
        disconnect(mContextMenu, nullptr, this, nullptr);
        delete mContextMenu;
    }
    mContextMenu = menu;
    if (menu != nullptr)
        connect(menu, &QObject::destroyed, this, &cFormBase::FormContextMenuDeleted);
}

void cFormBase::FormContextMenuDeleted()
{
    mContextMenu = nullptr;
}

// The question travels down the current children until a form without one answers. Agreeing means
// calling SetCurrentForm, so an override that does not call it leaves the handler untold. The
// index is narrowed to eight bits and must lie in 0 to 255: 260 would arrive as 4.
void cFormBase::FormCanClose(cMenuHandlerBase *handler, int formIndex)
{
    if (mCurrentChild != nullptr)
    {
        mCurrentChild->FormCanClose(handler, formIndex);
        return;
    }
    if (handler != nullptr)
        handler->SetCurrentForm((unsigned char)formIndex);
}

void cFormBase::SetFormHolder(cFormHolder *holder)
{
    mFormHolder = holder;
    // Children added later receive the holder in AddChildForm instead, so the order of registering
    // and attaching does not matter.
    for (cFormBase *child : qAsConst(mChildForms))
        child->SetFormHolder(holder);
}

void cFormBase::AddChildForm(cFormBase *child)
{
    if (child == nullptr || mChildForms.contains(child))
        return;
    mChildForms.append(child);
    // A child deleted by its owner leaves neither an entry nor a current
    // child behind.
    // The child is compared by address only: by the time it reports its
    // going it is no longer a form, so it must not be cast back to one.
    connect(child, &QObject::destroyed, this, [this, child](QObject *) {
        mChildForms.removeAll(child);
        if (mCurrentChild == child)
            mCurrentChild = nullptr;
    });
    child->SetFormHolder(mFormHolder);
    // The first child becomes current silently. Only UpdateActiveChildAndInform sends the hide and
    // show notices at the moment of a change.
    if (mCurrentChild == nullptr)
        mCurrentChild = child;
}

void cFormBase::RemoveChildForm(cFormBase *child)
{
    if (child == nullptr || !mChildForms.contains(child))
        return;
    mChildForms.removeAll(child);
    // The child is not deleted here, so its later destruction must no longer run the handler from
    // AddChildForm. The null holder given next also reaches its own children.
    disconnect(child, &QObject::destroyed, this, nullptr);
    child->SetFormHolder(nullptr);
    if (mCurrentChild == child)
        mCurrentChild = nullptr;
}

QPoint cFormBase::GetFormHolderOffset() const
{
    if (mFormHolder == nullptr)
        return QPoint();
    // Going through global coordinates works however many widgets lie between the two. A form at
    // (300, 120) in a holder at (280, 100) gives (20, 20).
    return mapToGlobal(QPoint(0, 0)) - mFormHolder->mapToGlobal(QPoint(0, 0));
}

QWidget *cFormBase::GetUserInterfaceDialog() const
{
    return mFormHolder != nullptr ? mFormHolder->GetUserIntefraceDialog() : nullptr;
}

void cFormBase::HideUserInterfaceHelp() const
{
    // The cast yields null both without a dialog and for a dialog that is no help host, so one
    // test covers both.
    if (auto *help = dynamic_cast<cHelpBubbleHost *>(GetUserInterfaceDialog()))
        help->HideHelp();
}

int cFormBase::ListSelectionWidgetParentWidth() const
{
    return mFormHolder != nullptr ? mFormHolder->width() : width();
}

int cFormBase::ListSelectionWidgetParentHeight() const
{
    return mFormHolder != nullptr ? mFormHolder->height() : height();
}

void cFormBase::DisconnectExternalControl() const
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

int cFormBase::FindRecord(const QWidget *widget) const
{
    for (size_t i = 0; i < mLocalLayeredWidgets.size(); ++i)
        if (mLocalLayeredWidgets[i].mDetail.mWidget == widget)
            return int(i);
    return -1;
}

void cFormBase::EraseRecord(int index)
{
    // The connection goes with the record; otherwise adding the widget again would leave two of
    // them reporting its destruction.
    disconnect(mLocalLayeredWidgets[size_t(index)].mDestroyed);
    mLocalLayeredWidgets.erase(mLocalLayeredWidgets.begin() + index);
}

void cFormBase::DropDestroyedWidget(QObject *widget)
{
    for (size_t i = 0; i < mLocalLayeredWidgets.size(); ++i)
    {
        // The widget is already partly destroyed, so it is compared by address and never called.
        // AddToLocalLayer keeps one record per widget, so the first match ends the search.
        if (mLocalLayeredWidgets[i].mDetail.mWidget == widget)
        {
            EraseRecord(int(i));
            break;
        }
    }
}

void cFormBase::TakeBack(QWidget *widget)
{
    // The explicit hide is needed because setParent returns at once when the form is the parent
    // already. Afterwards the form owns the widget and deletes it if nobody else does.
    widget->hide();
    widget->setParent(this);
}

// Closing an open menu sets mContextMenuToReopen, and only that flag makes a later enabling open
// it. A menu that was open is closed by false and reopened by true; one that was already closed
// stays closed through both.
void cFormBase::SetContextMenuEnabled(bool enabled)
{
    if (enabled == mContextMenuEnabled)
        return;
    mContextMenuEnabled = enabled;
    if (mContextMenu == nullptr)
        return;
    if (enabled)
    {
        if (!mOverlayShown && mContextMenuToReopen)
        {
            mContextMenuToReopen = false;
            mContextMenu->RequestOpen();
        }
    }
    else if (!mContextMenu->IsClosed())
    {
        mContextMenuToReopen = true;
        mContextMenu->ForceClose();
    }
}

void cFormBase::FollowContextMenuWidget()
{
    if (mContextMenu != nullptr)
        SetContextMenuEnabled(mContextMenu->isEnabled());
}

void cFormBase::DisableContextMenuForOverlay()
{
    if (mContextMenu != nullptr && mContextMenuEnabled)
        SetContextMenuEnabled(false);
}

void cFormBase::AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr)
    {
        ERR_TRACE("\"%s\" - Request to AddToLocalLayer when mFormHolder is NULL in \"%s\"",
                  FormBaseDetail::NameOf(widget).constData(), FormBaseDetail::NameOf(this).constData());
        return;
    }
    // Adding a widget again takes it off its old layer first, then appends a fresh record, so it
    // also moves to the end of the registration order.
    const int existing = FindRecord(widget);
    if (existing >= 0)
    {
        mFormHolder->PublicRemoveFromLayer(widget);
        EraseRecord(existing);
    }
    if (blocking)
        DisconnectExternalControl();
    sLocalRecord record;
    record.mDetail = sLayeredWidgetDetail{widget, rect, layer, blocking};
    record.mDestroyed = connect(widget, &QObject::destroyed, this, &cFormBase::DropDestroyedWidget);
    mLocalLayeredWidgets.push_back(record);
    // The menu may itself be put on a local layer. It does not count as an overlay, or it would
    // close itself.
    if (mContextMenu != nullptr && widget != mContextMenu)
    {
        mOverlayShown = true;
        DisableContextMenuForOverlay();
    }
    // While the form is hidden only the record is kept, and AboutToShowForm shows the widget
    // later.
    if (mShown)
        mFormHolder->PublicAddToLayer(record.mDetail);
    else
        TakeBack(widget);
}

void cFormBase::RemoveFromLocalLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr)
    {
        ERR_TRACE("\"%s\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"%s\"",
                  FormBaseDetail::NameOf(widget).constData(), FormBaseDetail::NameOf(this).constData());
        return;
    }
    const int existing = FindRecord(widget);
    if (existing >= 0)
        EraseRecord(existing);
    // This runs even without a record, so a widget the form does not know is still taken off the
    // holder's layer and becomes the form's child.
    mFormHolder->PublicRemoveFromLayer(widget);
    if (mContextMenu != nullptr && widget != mContextMenu)
    {
        // Cleared before the menu is enabled again, because SetContextMenuEnabled refuses to
        // reopen it while an overlay is marked as shown.
        mOverlayShown = false;
        FollowContextMenuWidget();
    }
    TakeBack(widget);
}

void cFormBase::AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr)
    {
        ERR_TRACE("Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (blocking)
        DisconnectExternalControl();
    // No record is written, so hiding the form leaves the widget on the global layer until
    // RemoveFromGlobalLayer is called.
    mFormHolder->PublicAddToGlobalLayer(sLayeredWidgetDetail{widget, rect, layer, blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    if (mFormHolder == nullptr)
    {
        ERR_TRACE("Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    mFormHolder->PublicRemoveFromGlobalLayer(widget);
    TakeBack(widget);
}

cHelpLinkedObject *cFormBase::GetLinkedChild() const
{
    // The current child is used only when there are no records. With records of which none is
    // help-linked, the result is null.
    if (mLocalLayeredWidgets.empty())
        return mCurrentChild;
    cHelpLinkedObject *linked = nullptr;
    int highest = -1;
    for (const sLocalRecord &record : mLocalLayeredWidgets)
    {
        auto *candidate = dynamic_cast<cHelpLinkedObject *>(record.mDetail.mWidget);
        // Starting from -1 lets layer 0 win, and the strict comparison keeps the widget registered
        // first when two share a layer.
        if (candidate != nullptr && int(record.mDetail.mLayer) > highest)
        {
            highest = int(record.mDetail.mLayer);
            linked = candidate;
        }
    }
    return linked;
}

void cFormBase::ActionPopupResult(cPopupMessage *, eMessageResult)
{
}

void cFormBase::PopupResult(cPopupMessage *Source, eMessageResult Result)
{
    ActionPopupResult(Source, Result);
}

void cFormBase::SignalChangeForBookmark()
{
    emit UpdateBookmarkStateForFormChangeSignal();
}

void cFormBase::UpdateActiveChildAndInform(cFormBase *child)
{
    const bool onScreen = mFormHolder != nullptr && mShown && isVisible();
    if (onScreen && mCurrentChild != nullptr)
        mCurrentChild->AboutToHideForm();
    mCurrentChild = child;
    // The state is read again because the old child's AboutToHideForm is virtual and may have
    // changed it. A null child just leaves the form without a current one.
    if (child != nullptr && mFormHolder != nullptr && mShown && isVisible())
    {
        child->AboutToShowForm();
        emit UpdateBookmarkStateForFormChangeSignal();
    }
}

QList<sLayeredWidgetDetail> cFormBase::LocalLayeredWidgets() const
{
    QList<sLayeredWidgetDetail> details;
    for (const sLocalRecord &record : mLocalLayeredWidgets)
        details.append(record.mDetail);
    return details;
}

void cFormBase::AboutToShowForm()
{
    emit AboutToShowFormSignal();
    // Set before the widgets are laid out, so that a widget added by an owner during the loop goes
    // straight to the holder.
    mShown = true;
    if (mFormHolder != nullptr)
    {
        // A copy: showing a widget may make its owner add or remove others.
        const QList<sLayeredWidgetDetail> details = LocalLayeredWidgets();
        for (const sLayeredWidgetDetail &detail : details)
            mFormHolder->PublicAddToLayer(detail);
    }
    if (mContextMenu != nullptr)
    {
        if (!mOverlayShown)
            FollowContextMenuWidget();
        else
            DisableContextMenuForOverlay();
    }
    if (mCurrentChild != nullptr)
        mCurrentChild->AboutToShowForm();
    // With both a layered widget and a current child, this form stays silent; the child's own
    // AboutToShowForm decides whether to signal.
    if (mLocalLayeredWidgets.empty() || mCurrentChild == nullptr)
        emit UpdateBookmarkStateForFormChangeSignal();
}

void cFormBase::AboutToHideForm()
{
    emit AboutToHideFormSignal();
    // Cleared first, so that a widget added while the form is hiding is only recorded, not put on
    // the holder.
    mShown = false;
    DisconnectExternalControl();
    // A copy: closing may not change the register, but a selector must not
    // be able to pull the list from under the loop.
    const QList<cListSelectionWidget *> selectors = ListSelectionWidgets();
    for (cListSelectionWidget *selector : selectors)
        selector->CloseListBox();
    // An open menu is marked for reopening here, and FollowContextMenuWidget opens it at the next
    // showing if its widget is enabled and no overlay is marked.
    if (mContextMenuEnabled)
        SetContextMenuEnabled(false);
    const QList<sLayeredWidgetDetail> details = LocalLayeredWidgets();
    for (const sLayeredWidgetDetail &detail : details)
    {
        if (mFormHolder != nullptr)
            mFormHolder->PublicRemoveFromLayer(detail.mWidget);
        TakeBack(detail.mWidget);
    }
    if (mCurrentChild != nullptr)
        mCurrentChild->AboutToHideForm();
}
