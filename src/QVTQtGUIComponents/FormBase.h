// The base of every touch-screen form. A form is shown in a form holder,
// may hold child forms of which one is current, shows its popups, keyboards
// and menus on the holder's local layers (they come and go with the form)
// or on the dialog's global layers, is told when it is about to be shown
// and hidden, answers whether it may close, and receives popup answers in
// ActionPopupResult.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"

#include <QList>
#include <QMetaObject>

#include <vector>

class cFormContextMenuBase;
class cFormHolder;
class cMenuHandlerBase;
class cPopupMessage;

class cFormBase : public cTabLinkedSquishableWidget,
                  public cHelpLinkedObject,
                  public cListSelectionWidgetParent,
                  public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. A top form of the control data's screen.
    cFormBase(const cControlData &controlData, QWidget *parent);
    // A child form: the parent form is its Qt parent and lends it its
    // control data. The parent registers it with AddChildForm.
    explicit cFormBase(cFormBase *parentForm);
    ~cFormBase() override;

    // With a current child the child answers; otherwise the form agrees at
    // once by asking the handler to show the form of the index.
    virtual void FormCanClose(cMenuHandlerBase *handler, int formIndex);
    virtual void AboutToHideForm();
    virtual void AboutToShowForm();
    virtual void AboutToAnimateForm() {}
    // Passed on to every child form.
    virtual void SetFormHolder(cFormHolder *holder);

    // The local layers: the widget is shown on the holder's layer while the
    // form is shown, and hidden (a child of the form) while it is not.
    // Adding a widget again replaces its record.
    void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget *widget) override;
    // The global layers of the screen's dialog; the form does not keep them.
    void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget *widget) override;

    // The holder's size, or the form's own without a holder.
    int ListSelectionWidgetParentWidth() const override;
    int ListSelectionWidgetParentHeight() const override;
    virtual QRect GetContextMenuGeometry() const { return geometry(); }
    virtual QRect GetContextMenuSetupGeometry() const { return geometry(); }
    // The help-linked local layered widget on the highest layer, else the
    // current child.
    cHelpLinkedObject *GetLinkedChild() const override;
    // Forms override it to act on their popups' answers.
    virtual void ActionPopupResult(cPopupMessage *source, eMessageResult result);
    // Makes the child current, telling the old one it hides and the new
    // one it shows while this form is on screen.
    virtual void UpdateActiveChildAndInform(cFormBase *child);

    void AddChildForm(cFormBase *child);
    // Does nothing for a form that is not a child.
    void RemoveChildForm(cFormBase *child);
    const QList<cFormBase *> &ChildForms() const { return mChildForms; }
    cFormBase *GetCurrentChild() const { return mCurrentChild; }

    cFormHolder *GetFormHolder() const { return mFormHolder; }
    bool IsShown() const { return mShown; }
    // Position relative to the holder, in global coordinates.
    QPoint GetFormHolderOffset() const;
    // The dialog of the holder's screen type; null without a holder.
    QWidget *GetUserInterfaceDialog() const;
    // Closes the help display of that dialog, if it has one.
    void HideUserInterfaceHelp() const;

    void SetContextMenuEnabled(bool enabled);
    bool IsContextMenuEnabled() const { return mContextMenuEnabled; }
    cFormContextMenuBase *GetContextMenu() const { return mContextMenu; }
    bool IsOverlayShown() const { return mOverlayShown; }
    // The widgets on the local layers, in registration order.
    QList<sLayeredWidgetDetail> LocalLayeredWidgets() const;

signals:
    void ResumeTabChange();
    void AboutToHideFormSignal();
    void AboutToShowFormSignal();
    void UpdateBookmarkStateForFormChangeSignal();

public slots:
    // Popups report here; calls ActionPopupResult.
    void PopupResult(cPopupMessage *Source, eMessageResult Result);
    void FormContextMenuDeleted();
    // Permission overlays report a blocked press here.
    virtual void PermissionBlocked() {}
    void SignalChangeForBookmark();

protected:
    // A derived form gives the form its menu, which the form then owns.
    void SetContextMenu(cFormContextMenuBase *menu);

private:
    struct sLocalRecord
    {
        sLayeredWidgetDetail mDetail;
        QMetaObject::Connection mDestroyed;
    };

    int FindRecord(const QWidget *widget) const;
    void EraseRecord(int index);
    void DropDestroyedWidget(QObject *widget);
    // The menu follows whether its widget is enabled.
    void FollowContextMenuWidget();
    void DisableContextMenuForOverlay();
    void TakeBack(QWidget *widget);
    void DisconnectExternalControl() const;

    cFormContextMenuBase *mContextMenu = nullptr;
    bool mShown = false;
    cFormHolder *mFormHolder = nullptr;
    QList<cFormBase *> mChildForms;
    cFormBase *mCurrentChild = nullptr;
    bool mContextMenuEnabled = false;
    bool mContextMenuToReopen = false;
    bool mOverlayShown = false;
    std::vector<sLocalRecord> mLocalLayeredWidgets;
};
