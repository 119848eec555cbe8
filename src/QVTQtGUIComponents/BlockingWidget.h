// Transparent overlays that lock the controls under them. While blocking,
// an overlay swallows every press, release, move and touch meant for its
// target; a press explains itself in a popup and reports PermissionBlocked.
// The permission overlay blocks while the current user lacks one
// permission and follows the user profile manager's changes.
#pragma once

#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QWidget>

class cFormBase;

class cBlockingWidget : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Covers the whole form (its Qt parent and
    // target), or one target widget of a form (the target is the parent).
    // The popup goes on the form's local layers, or the global ones.
    cBlockingWidget(cFormBase *form, bool localPopup);
    cBlockingWidget(QWidget *target, cFormBase *form, bool localPopup);
    ~cBlockingWidget() override;

    void Init();
    void SetBlockingEnabled(bool enabled);
    bool GetBlockingEnabled() const { return mBlockingEnabled; }
    bool ShouldShow() const;
    void UpdateShowing();
    // The popup made for an earlier form goes.
    void SetParentForm(cFormBase *form);
    void SetWillCreatePopup(bool willCreate);
    void DestroyPopup();
    cPopupMessage *GetPopup() const { return mPopup; }
    QWidget *GetTarget() const { return mTarget; }

    // True swallows the event.
    virtual bool ProcessEvent(QEvent *event);
    virtual bool IsBlocking() const { return mBlockingEnabled; }
    virtual void CreatePopup();

signals:
    void PermissionBlocked();

public slots:
    virtual void Pressed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // For overlays that make popups of their own; the overlay owns it.
    cFormBase *GetParentForm() const { return mParentForm; }
    void SetPopup(cPopupMessage *popup) { mPopup = popup; }

private:
    QWidget *mTarget;
    cFormBase *mParentForm;
    // The form may delete the popup with its local layers first.
    QPointer<cPopupMessage> mPopup;
    bool mBlockingEnabled = false;
    bool mWillCreatePopup = true;
    bool mLocalPopup;
};

class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    cPermissionBlockingWidget(cFormBase *form, eUserPermissions permission, bool localPopup);
    cPermissionBlockingWidget(QWidget *target, cFormBase *form, eUserPermissions permission, bool localPopup);

    void SetPermission(eUserPermissions permission);
    eUserPermissions GetPermission() const { return mPermission; }
    // Stored and re-applied; false never blocks.
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return mEnabled; }
    void UpdateBlockingEnabled();
    // Asks the manager now (true without one), keeping the stored answer.
    bool GetPermissionState() const;
    bool IsBlocking() const override;

public slots:
    void PermissionChanged(bool permitted, eUserPermissions permission);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitPermission(eUserPermissions permission);
    static bool AskPermission(eUserPermissions permission);

    eUserPermissions mPermission;
    bool mUserHasPermission = true;
    bool mEnabled = true;
};
