/*
 * Draws a permission row and turns a press on its mark into a change of state. Painting records
 * where the mark was drawn, and MousePressed tests against that record, so a row cannot be flipped
 * before its first paint. Only a press by the user emits UserChangedPermission; states set from
 * outside just repaint.
 */
#include "TouchScreen/Forms/Setup/Config/PermissionListItem.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <cmath>

namespace PermissionListItemDetail
{
constexpr int MARGIN = 4;
constexpr int ICON_SIZE = 28;
} // namespace PermissionListItemDetail

cPermissionListItem::cPermissionListItem(eUserPermissions permission, bool state, bool modificationsEnabled,
                                         cListboxWidget *list)
    : cAbstractListItem(list), mPermission(permission), mState(state), mModificationsEnabled(modificationsEnabled)
{
}

QString cPermissionListItem::GetDescription() const
{
    return cProjectUIUtility::GetUserPermissionName(int(mPermission));
}

void cPermissionListItem::CustomPaint(QPainter &painter, QRect &rect)
{
    using namespace PermissionListItemDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    // At factor 1 the margin is 4 and the mark 28. In a row with right edge 404 the text ends at
    // 404 - 6 - 4 - 28 = 366 and the mark starts at 370.
    const int m = int(MARGIN * factor);
    const int s = int(std::lround(ICON_SIZE * factor));
    const QImage image = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        QSize(s, s), mState ? QStringLiteral("TICK") : QStringLiteral("CROSS"));

    const int textRight = rect.right() - int(1.5 * m) - m - image.width();
    const QRect text(QPoint(rect.left() + 2 * m, rect.top() + m), QPoint(textRight, rect.bottom() - 2 * m));
    painter.drawText(text, int(Qt::AlignLeft | Qt::AlignVCenter), GetDescription());

    const int top = rect.top() + m;
    // Centres the mark in the text's height. The 1 is added because QRect's bottom is the last row
    // inside it: for a row from 0 to 39, (39 - 8 - 4 - 28 + 1) / 2 = 0, so the mark starts at y 4.
    const int imageTop = top + (rect.bottom() - 2 * m - top - image.height() + 1) / 2;
    const QPoint at(text.right() + m, imageTop);
    painter.drawImage(at, image);
    mTapRect = QRect(at, image.size());
}

bool cPermissionListItem::MousePressed(int x)
{
    if (!mModificationsEnabled || mTapRect.isNull() || x < mTapRect.left() || x > mTapRect.right())
        return false;
    mState = !mState;
    emit NeedsRepaint();
    emit UserChangedPermission(mPermission, mState);
    return true;
}

// Does not emit UserChangedPermission, so a caller that changes the row must update its own
// profile as well.
void cPermissionListItem::SetState(bool state)
{
    mState = state;
    emit NeedsRepaint();
}

// The signal reaches each row of the list, so a row picks out its own permission.
void cPermissionListItem::PermissionStateChanged(eUserPermissions permission, bool state)
{
    if (permission == mPermission)
        SetState(state);
}

void cPermissionListItem::ModificationsEnabledChanged(bool enabled)
{
    mModificationsEnabled = enabled;
}
