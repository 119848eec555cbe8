/*
 * Draws one user's row and keeps it current. The row listens to the profile manager itself: a
 * profile change refreshes its name and flags, and a change of the current user goes through
 * MarkUser, which also selects the row in the list when the mark lands on it. Painting works from
 * the fields that SetUserProfile and MarkUser cached and does not ask the manager.
 */
#include "TouchScreen/Forms/Home/UserProfileDisplayListItem.h"

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "TouchScreen/Forms/Home/HomeManagers.h"
#include "TouchScreen/Forms/Home/LoginForm.h"

#include <QPainter>

namespace UserProfileDisplayListItemDetail
{
// Unscaled sizes; CustomPaint multiplies them by the screen's scaling factor. A slot is wider than
// its icon, which leaves a gap on both sides.
constexpr int ICON_SIZE = 22;
constexpr int ICON_SLOT = 30;
constexpr int DIVIDER = 2;
constexpr int MARGIN = 6;

// The user the marks point at: the logged-in one, else the last one.
UWORD MarkedUser(UWORD current)
{
    cUIUserProfileManager *users = HomeManagers::Users();
    if (current == cUIUserProfileManager::NO_USER && users != nullptr)
        return users->GetPreviousUserID();
    return current;
}
} // namespace UserProfileDisplayListItemDetail

cUserProfileDisplayListItem::cUserProfileDisplayListItem(const cUserProfile &profile, UWORD id, cListboxWidget *list)
    : cAbstractListItem(list), mId(id), mList(list), mMarkedUser(cUIUserProfileManager::NO_USER)
{
    using namespace UserProfileDisplayListItemDetail;
    // Filled before the manager is looked up, so a row made without a manager still shows its name
    // and icons; it just gets no mark and no updates.
    SetUserProfile(profile);
    cUIUserProfileManager *users = HomeManagers::Users();
    if (users == nullptr)
        return;
    connect(users, &cUIUserProfileManager::UserProfileChanged, this, &cUserProfileDisplayListItem::UserProfileChanged);
    connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cUserProfileDisplayListItem::CurrentUserChanged);
    MarkUser(MarkedUser(users->GetCurrentUserID()));
}

void cUserProfileDisplayListItem::SetUserProfile(const cUserProfile &profile)
{
    mDescription = profile.GetName();
    mPasswordSet = profile.GetPasswordValue() != cLoginForm::EmptyPasswordValue();
    mUserSceneSet = profile.GetUserScene() != cUserProfile::NO_USER_SCENE;
}

void cUserProfileDisplayListItem::UserProfileChanged(UWORD id)
{
    cUIUserProfileManager *users = HomeManagers::Users();
    // The signal reaches the rows of all users, so each row drops the ids that are not its own.
    if (id != mId || users == nullptr)
        return;
    SetUserProfile(users->GetUserProfile(id));
    emit DescriptionChanged();
    emit NeedsRepaint();
}

void cUserProfileDisplayListItem::CurrentUserChanged(UWORD id)
{
    MarkUser(UserProfileDisplayListItemDetail::MarkedUser(id));
}

void cUserProfileDisplayListItem::MarkUser(UWORD id)
{
    // Taken before mMarkedUser changes, so that a row losing the mark is repainted too. For row 3,
    // a move from 3 to 5 repaints it, while a later move from 5 to 7 does not.
    const bool was = IsMarkedUser();
    mMarkedUser = id;
    // The constructor also comes through here, possibly before the list holds this row, hence the
    // ContainsItem check.
    if (IsMarkedUser() && mList != nullptr && mList->ContainsItem(this))
        mList->SetSelectedItem(this, true);
    if (was != IsMarkedUser() || IsMarkedUser())
        emit NeedsRepaint();
}

void cUserProfileDisplayListItem::CustomPaint(QPainter &painter, QRect &rect)
{
    using namespace UserProfileDisplayListItemDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int icon = int(ICON_SIZE * s);
    const int slot = int(ICON_SLOT * s);
    // Truncation would make the divider vanish at scales below 0.5, so it keeps at least one
    // pixel.
    const int divider = qMax(1, int(DIVIDER * s));
    const int margin = int(MARGIN * s);
    const int middle = rect.top() + (rect.height() - icon) / 2;
    const QSize size(icon, icon);
    // The row is laid out from right to left. At scale 1 with rect.right() at 299, the scene slot
    // starts at 263 with its icon at 267, and the lock slot starts at 231; the name ends one
    // margin before the second divider, at 229.
    int right = rect.right() - margin;
    // Both icon slots keep their room, drawn or not, so names line up.
    right -= slot;
    if (mUserSceneSet)
        painter.drawImage(right + (slot - icon) / 2, middle, GetIconImage(size, QStringLiteral("SCENE")));
    right -= divider;
    painter.fillRect(QRect(right, rect.top() + margin, divider, rect.height() - 2 * margin), Qt::gray);
    right -= slot;
    if (mPasswordSet)
        painter.drawImage(right + (slot - icon) / 2, middle, GetIconImage(size, QStringLiteral("LOCK")));
    right -= divider;
    painter.fillRect(QRect(right, rect.top() + margin, divider, rect.height() - 2 * margin), Qt::gray);
    const int left = rect.left() + margin;
    if (IsMarkedUser())
        painter.drawImage(left, middle, GetIconImage(size, QStringLiteral("USER")));
    const QRect text(left + slot, rect.top(), right - margin - (left + slot), rect.height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, mDescription);
}
