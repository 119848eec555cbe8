#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

namespace BookmarkCandidateDetail
{
// Bookmark targets may be a few pixels outside the area they belong to.
constexpr int MARGIN = 5;

QRect VisibleWidgetRect(const QWidget *root, const QString &name)
{
    if (root == nullptr || name.isEmpty())
        return QRect();
    // Several widgets may share a name (tabs of groups that are not shown):
    // the visible one counts.
    for (const QWidget *widget : root->findChildren<QWidget *>(name))
        if (widget->isVisible())
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return QRect();
}

const QQuickItem *FindVisibleItem(const QQuickItem *item, const QString &name)
{
    for (const QQuickItem *child : item->childItems())
    {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (const QQuickItem *found = FindVisibleItem(child, name))
            return found;
    }
    return nullptr;
}

QRect VisibleItemRect(const QQuickItem *root, const QString &name)
{
    if (root == nullptr || name.isEmpty() || root->window() == nullptr)
        return QRect();
    const QQuickItem *item = FindVisibleItem(root, name);
    if (item == nullptr)
        return QRect();
    const QRect scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    return QRect(root->window()->mapToGlobal(scene.topLeft()), scene.size());
}
} // namespace BookmarkCandidateDetail

QList<sBookmarkCandidate> sBookmarkCandidate::PositionVisibleCandidates(const QList<sBookmarkCandidate> &candidates,
                                                                        const QRect &rect, const QWidget *widget,
                                                                        const QQuickItem *item)
{
    using namespace BookmarkCandidateDetail;
    const QRect area = rect.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    QList<sBookmarkCandidate> placed;
    for (const sBookmarkCandidate &candidate : candidates)
    {
        QRect where = VisibleWidgetRect(widget, candidate.mObjectName);
        if (where.isEmpty())
            where = VisibleItemRect(item, candidate.mObjectName);
        if (where.isEmpty() || !area.contains(where))
            continue;
        sBookmarkCandidate positioned = candidate;
        positioned.mRect = where;
        placed.append(positioned);
    }
    return placed;
}
