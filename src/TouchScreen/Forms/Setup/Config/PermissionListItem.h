// One row of the permissions page: a permission's name with a tick when it
// is granted and a cross when it is denied. A tap on the mark flips it
// while editing is allowed; any other press selects the row.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QRect>

class cListboxWidget;

class cPermissionListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    // GUI thread, all of it. The list is the item's Qt parent.
    cPermissionListItem(eUserPermissions permission, bool state, bool modificationsEnabled, cListboxWidget *list);

    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;
    bool MousePressed(int x) override;

    eUserPermissions GetPermission() const { return mPermission; }
    bool GetState() const { return mState; }
    // Takes the state and repaints; the page's own bulk edits use it.
    void SetState(bool state);
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    // Empty until the row is first drawn.
    QRect GetTapRect() const { return mTapRect; }

signals:
    void UserChangedPermission(eUserPermissions permission, bool state);

public slots:
    void PermissionStateChanged(eUserPermissions permission, bool state);
    void ModificationsEnabledChanged(bool enabled);

private:
    eUserPermissions mPermission;
    bool mState;
    bool mModificationsEnabled;
    QRect mTapRect;
};
