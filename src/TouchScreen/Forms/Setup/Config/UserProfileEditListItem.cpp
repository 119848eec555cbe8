/*
 * Keeps a list row in step with one user profile by listening to the profile manager and copying
 * what the row needs. Notices for other profiles are dropped, and the right to edit follows
 * whether user 0 is logged in.
 */
#include "TouchScreen/Forms/Setup/Config/UserProfileEditListItem.h"

#include "Constants/SharedDefaults.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/ListboxWidget.h"

namespace UserProfileEditListItemDetail
{
cUIUserProfileManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}
} // namespace UserProfileEditListItemDetail

cUserProfileEditListItem::cUserProfileEditListItem(const cUserProfile &profile, UWORD id, cListboxWidget *list)
    : cAbstractListItem(list), mId(id)
{
    SetFromProfile(profile);
    // Without a manager the row still shows the profile it was given, but stays read-only and gets
    // no updates.
    if (cUIUserProfileManager *manager = UserProfileEditListItemDetail::Manager())
    {
        mModificationsEnabled = manager->GetCurrentUserID() == 0;
        connect(manager, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileEditListItem::UserProfileChanged);
        connect(manager, &cUIUserProfileManager::CurrentUserChanged, this,
                &cUserProfileEditListItem::CurrentUserChanged);
    }
}

void cUserProfileEditListItem::SetFromProfile(const cUserProfile &profile)
{
    const QString name = profile.GetName();
    mActive = profile.IsActive();
    mPasswordSet = profile.GetPasswordValue() != EMPTY_PASSWORD_HASH;
    mUserSceneSet = profile.GetUserScene() != cUserProfile::NO_USER_SCENE;
    // The description signal is sent only for a new name; a change of flags alone passes without
    // it.
    if (name != mName)
    {
        mName = name;
        emit DescriptionChanged();
    }
}

void cUserProfileEditListItem::CustomPaint(QPainter &painter, QRect &rect)
{
    cAbstractListItem::CustomPaint(painter, rect);
}

bool cUserProfileEditListItem::MousePressed(int x)
{
    // With a default QRect, left is 0 and right is -1, so no x passes this test and false is
    // returned.
    if (!mModificationsEnabled || x < mTapRect.left() || x > mTapRect.right())
        return false;
    mActive = !mActive;
    emit NeedsRepaint();
    emit UserActiveChanged(mId, mActive);
    return true;
}

void cUserProfileEditListItem::UserProfileChanged(UWORD id)
{
    if (id != mId)
        return;
    if (cUIUserProfileManager *manager = UserProfileEditListItemDetail::Manager())
        SetFromProfile(manager->GetUserProfile(mId));
    // Asked for even when the name is unchanged, since the flags may have changed without a
    // description signal.
    emit NeedsRepaint();
}

void cUserProfileEditListItem::CurrentUserChanged(UWORD id)
{
    mModificationsEnabled = id == 0;
}
