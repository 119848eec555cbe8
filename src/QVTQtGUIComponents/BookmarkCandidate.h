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

    // GUI thread. The candidates whose widget (the first visible one of
    // that object name among the widget's descendants) or QML item (among
    // the item's descendants) lies wholly within `rect`, grown by 5 pixels
    // on every side, with mRect set to its place; all in global
    // coordinates. Either root may be null.
    static QList<sBookmarkCandidate> PositionVisibleCandidates(const QList<sBookmarkCandidate> &candidates,
                                                               const QRect &rect, const QWidget *widget,
                                                               const QQuickItem *item);
};

using BookmarkCandidateList = QList<sBookmarkCandidate>;
