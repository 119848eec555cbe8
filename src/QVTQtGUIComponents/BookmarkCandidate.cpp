/*
 * Finds where bookmark candidates are drawn by matching object names. The widget tree and the item
 * tree are each flattened into a list, and every visible, named entry goes through Match, which
 * copies the candidates it fits to the result. The order of the two walks is therefore the order
 * of the result.
 */
#include "QVTQtGUIComponents/BookmarkCandidate.h"

#include <QQuickItem>
#include <QWidget>

#include <cmath>

namespace BookmarkCandidateDetail
{
// Bookmark targets may be a few pixels outside the area they belong to.
constexpr int MARGIN = 5;
// QML widths are fractional; a width a little under a half still rounds up.
constexpr double WIDTH_ROUNDING_BIAS = 0.3;

void VisitWidgets(const QWidget *widget, QList<const QWidget *> &widgets)
{
    for (QObject *child : widget->children())
    {
        // Layouts and other plain objects are children too; the test also makes the static cast
        // below valid.
        if (!child->isWidgetType())
            continue;
        const auto *childWidget = static_cast<const QWidget *>(child);
        widgets.append(childWidget);
        VisitWidgets(childWidget, widgets);
    }
}

void Match(QList<sBookmarkCandidate> &working, const QString &name, const QRect &where, const QRect &area,
           QList<sBookmarkCandidate> &placed)
{
    // The edges may not touch: an area from -5 to 104 takes a target starting at -4 and ending at
    // 103.
    if (!area.contains(where, true))
        return;
    // The loop runs on after a match because several candidates may share one object name.
    for (sBookmarkCandidate &candidate : working)
    {
        if (candidate.mObjectName != name)
            continue;
        candidate.mRect = where;
        placed.append(candidate);
        candidate.mPath.clear();
    }
}
} // namespace BookmarkCandidateDetail

void sBookmarkCandidate::GetVisibleNamedQQuickItems(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (item == nullptr)
        return;
    if (item->isVisible() && !item->objectName().isEmpty())
        items.append(item);
    // Children are visited even when their parent was unnamed and left out.
    for (QQuickItem *child : item->childItems())
        GetVisibleNamedQQuickItems(child, items);
}

QList<sBookmarkCandidate> sBookmarkCandidate::PositionVisibleCandidates(const QList<sBookmarkCandidate> &candidates,
                                                                        const QRect &rect, const QWidget *widget,
                                                                        const QQuickItem *item)
{
    using namespace BookmarkCandidateDetail;
    const QRect area = rect.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    // A copy, since Match clears paths in it to mark candidates already placed.
    QList<sBookmarkCandidate> working = candidates;
    QList<sBookmarkCandidate> placed;
    if (widget != nullptr)
    {
        QList<const QWidget *> widgets;
        VisitWidgets(widget, widgets);
        for (const QWidget *child : qAsConst(widgets))
        {
            if (!child->isVisible() || child->objectName().isEmpty())
                continue;
            Match(working, child->objectName(), QRect(child->mapToGlobal(QPoint(0, 0)), child->size()), area,
                  placed);
        }
    }
    if (item != nullptr)
    {
        QList<QQuickItem *> items;
        GetVisibleNamedQQuickItems(const_cast<QQuickItem *>(item), items);
        for (const QQuickItem *child : qAsConst(items))
        {
            const QPoint corner = child->mapToScene(QPointF(0, 0)).toPoint();
            // A width of 40.25 becomes 40.55 and rounds to 41, while a height of 40.25 stays at
            // 40.
            const QSize size(int(std::round(child->width() + WIDTH_ROUNDING_BIAS)), int(std::round(child->height())));
            Match(working, child->objectName(), QRect(corner, size), area, placed);
        }
    }
    return placed;
}
