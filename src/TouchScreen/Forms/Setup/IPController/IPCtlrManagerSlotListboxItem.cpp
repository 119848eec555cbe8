/*
 * Holds the last status given for one slot and turns it into a row's text and icons. SetStatus is
 * the one way in, also for clearing, and its signals announce the change; painting then derives
 * everything from the stored fields.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"

#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

cIPCtlrManagerSlotListboxItem::cIPCtlrManagerSlotListboxItem(UBYTE slot, QObject *parent)
    : cIconListItem(parent), mSlot(slot)
{
}

QString cIPCtlrManagerSlotListboxItem::GetDescription() const
{
    // A unit reporting the same name as its target is named once: slot 0 with both "FOH" gives "1)
    // FOH".
    QString text = QString::number(int(mSlot) + 1) + QStringLiteral(")  ") + mTargetName;
    if (!mUnitName.isEmpty() && mUnitName != mTargetName)
        text += QStringLiteral("  -  ") + mUnitName;
    return text;
}

QString cIPCtlrManagerSlotListboxItem::StateIcon() const
{
    switch (mState)
    {
    case 0:
        // State 0 covers both a free slot and an assigned one that is offline; a known name tells
        // them apart.
        return mTargetName.isEmpty() && mUnitName.isEmpty() ? QString() : QStringLiteral("IP_NOT_CONNECTED");
    case 1: return QStringLiteral("IP_CONNECTING");
    case 2: return QStringLiteral("UPDATING");
    case 3: return QStringLiteral("IP_CONNECTED");
    default: return QString();
    }
}

void cIPCtlrManagerSlotListboxItem::CustomPaint(QPainter &painter, QRect &rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    // With scale 1 and a 300 by 40 row at the origin, the text area is 282 by 24 from (10, 8).
    // Icons are then 25 wide: the state icon starts at x 242 and the warning at 267. The state
    // icon keeps its place whether or not there is an error.
    const QRect text = rect.adjusted(int(10 * s), int(8 * s), -int(8 * s), -int(8 * s));
    painter.drawText(text, int(Qt::AlignLeft | Qt::AlignVCenter), GetDescription());
    const int h = text.height();
    const int w = h + int(s);
    const QString icon = StateIcon();
    if (!icon.isEmpty())
        DrawIcon(painter, QRect(text.right() + 1 - 2 * w, text.top(), w, h), icon);
    if (mError)
        DrawIcon(painter, QRect(text.right() + 1 - w, text.top(), w, h), QStringLiteral("WARNING"));
}

void cIPCtlrManagerSlotListboxItem::SetStatus(const sIPStatus &status)
{
    mState = status.mConnectionState;
    mError = status.mErrorState;
    mTargetName = status.mTargetHost;
    mUnitName = status.mUnitName;
    // Emitted only after all four fields are set, so a listener that reads the row sees the new
    // status whole.
    emit DescriptionChanged();
    emit NeedsRepaint();
}

void cIPCtlrManagerSlotListboxItem::Clear()
{
    SetStatus(sIPStatus());
}
