// One row of the login form's user list: the user's name with three marks,
// the user icon when the row is the logged-in user (or, while nobody is
// logged in, the last one), the padlock when the user has a password and
// the scene icon when logging in recalls a scene. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

class cListboxWidget;

class cUserProfileDisplayListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    cUserProfileDisplayListItem(const cUserProfile &profile, UWORD id, cListboxWidget *list);

    QString GetDescription() const override { return mDescription; }
    void CustomPaint(QPainter &painter, QRect &rect) override;

    void SetUserProfile(const cUserProfile &profile);
    UWORD GetUserId() const { return mId; }
    bool HasPassword() const { return mPasswordSet; }
    bool HasUserScene() const { return mUserSceneSet; }
    bool IsMarkedUser() const { return mMarkedUser == mId; }

public slots:
    void UserProfileChanged(UWORD id);
    void CurrentUserChanged(UWORD id);

private:
    void MarkUser(UWORD id);

    UWORD mId;
    cListboxWidget *mList;
    QString mDescription;
    bool mPasswordSet = false;
    bool mUserSceneSet = false;
    UWORD mMarkedUser;
};
