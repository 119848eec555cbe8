// One place on a touch screen that a soft key can bookmark: its path below
// the screen (e.g. "3" on the FX screen), the object name of the widget it
// marks, a kind word, its rectangle in global coordinates, and whether the
// bookmark also stores the selected channel.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

struct sBookmarkCandidate
{
    QString mPath;
    QString mObjectName;
    int mKind = 0;
    QRect mRect;
    bool mChannelSpecific = false;
};

using BookmarkCandidateList = QList<sBookmarkCandidate>;
