// One place on a touch screen that a soft key can bookmark: its path below
// the screen (e.g. "3" on the FX screen), the object name of the widget it
// marks, a kind word, its rectangle in global coordinates, and whether the
// bookmark also stores the selected channel.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QQuickItem;
class QWidget;

struct sBookmarkCandidate
{
    QString mPath;
    QString mObjectName;
    int mKind = 0;
    QRect mRect;
    bool mChannelSpecific = false;

    // GUI thread. Where the candidates are drawn: every visible, named
    // descendant widget of `widget` (depth first, global coordinates), then
    // every visible, named item from `item` down (scene coordinates), that
    // lies strictly inside `rect` grown by 5 pixels on every side gives a
    // copy of each candidate of its object name with mRect set to its
    // place, in the order found. A name matched once again yields a copy
    // with an empty path. Either root may be null.
    static QList<sBookmarkCandidate> PositionVisibleCandidates(const QList<sBookmarkCandidate> &candidates,
                                                               const QRect &rect, const QWidget *widget,
                                                               const QQuickItem *item);
    // Appends the item when it is visible and named, then its child items
    // the same way, depth first in stacking order.
    static void GetVisibleNamedQQuickItems(QQuickItem *item, QList<QQuickItem *> &items);
};

using BookmarkCandidateList = QList<sBookmarkCandidate>;
