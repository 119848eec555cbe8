// One row of the user profiles page's user list: the profile's name, with
// the profile's active, password and user-scene flags kept beside it. The
// row follows the manager's changes of its profile and of the logged-in
// user itself. It draws the name only, so its tap area stays empty and a
// press always selects the row.
//
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QRect>

class cListboxWidget;

class cUserProfileEditListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    // The list is the item's Qt parent.
    cUserProfileEditListItem(const cUserProfile &profile, UWORD id, cListboxWidget *list);

    QString GetDescription() const override { return mName; }
    void CustomPaint(QPainter &painter, QRect &rect) override;
    bool MousePressed(int x) override;

    // Name and flags from a copy of the profile.
    void SetFromProfile(const cUserProfile &profile);
    UWORD GetUserId() const { return mId; }
    bool IsActive() const { return mActive; }
    bool HasPassword() const { return mPasswordSet; }
    bool HasUserScene() const { return mUserSceneSet; }
    bool AreModificationsEnabled() const { return mModificationsEnabled; }
    QRect GetTapRect() const { return mTapRect; }

signals:
    void UserActiveChanged(UWORD id, bool active);

public slots:
    void UserProfileChanged(UWORD id);
    void CurrentUserChanged(UWORD id);

private:
    UWORD mId;
    QString mName;
    bool mActive = false;
    bool mPasswordSet = false;
    bool mUserSceneSet = false;
    bool mModificationsEnabled = false;
    QRect mTapRect;
};
