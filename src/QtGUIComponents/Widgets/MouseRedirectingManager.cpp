/*
 * Scores each candidate widget by its distance from the event's screen position and posts a copy
 * of the event to the best one. Redirect rounds the position, ConsumeEvent collects the candidates
 * with ParseHierarchy and measures them with GetFullLocationDelta, and sWidgetLocation keeps the
 * nearest so far. The distance limit needs no test of its own: the search starts from a default
 * delta of 6, which a candidate has to beat.
 */
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace MouseRedirectingManagerDetail
{
quint32 CornerDistance(QPoint point, int x, int y)
{
    const double dx = double(point.x()) - double(x);
    const double dy = double(point.y()) - double(y);
    // The distance is rounded to whole pixels before it is compared: offsets 3 and 4 give 5, which
    // is near, while 4 and 4 give 5.66, rounded to 6, which is not.
    return quint32(std::lround(std::sqrt(dx * dx + dy * dy)));
}
} // namespace MouseRedirectingManagerDetail

QString sLocationDelta::Description() const
{
    return QStringLiteral("Delta:%1  X:%2 Y:%3").arg(mDistance).arg(mX).arg(mY);
}

void sWidgetLocation::UpdateIfCloser(QWidget *widget, const sLocationDelta &delta)
{
    // On equal distances the earlier widget stays, so a parent wins over its own child when the
    // point lies inside both.
    if (delta.mDistance < mDelta.mDistance)
    {
        mWidget = widget;
        mDelta = delta;
    }
}

QString sWidgetLocation::Description() const
{
    return QStringLiteral("Widget:\"%1\" -- %2")
        .arg(mWidget != nullptr ? mWidget->objectName() : QStringLiteral("NULL"), mDelta.Description());
}

cMouseRedirectingManager::cMouseRedirectingManager(QWidget *root) : mRoot(root)
{
}

sLocationDelta cMouseRedirectingManager::GetFullLocationDelta(QPoint p, QRect r)
{
    using MouseRedirectingManagerDetail::CornerDistance;
    const int left = r.left();
    const int top = r.top();
    // QRect's right and bottom are the last pixels inside, so one is added to get exclusive edges.
    // With left 10 and width 20, right becomes 30, w is 20 and the largest x inside is 19.
    const int right = r.right() + 1;
    const int bottom = r.bottom() + 1;
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0)
        return sLocationDelta();
    if (r.contains(p))
        return sLocationDelta(0, p.x() - left, p.y() - top);
    if (p.y() < top && p.x() < left)
        return sLocationDelta(CornerDistance(p, left, top), 0, 0);
    if (p.y() < top && p.x() < right)
        return sLocationDelta(quint32(top - p.y()), p.x() - left, 0);
    if (p.y() < top)
        return sLocationDelta(CornerDistance(p, right, top), w - 1, 0);
    // The rows above the rectangle are dealt with by now, so only the columns and the lower edge
    // need testing. For a rectangle at (10, 10) of 20 by 20, the point (7, 15) gives distance 3
    // and the inner point (0, 5).
    if (p.x() < left && p.y() < bottom)
        return sLocationDelta(quint32(left - p.x()), 0, p.y() - top);
    if (p.x() < left)
        return sLocationDelta(CornerDistance(p, left, bottom), 0, h - 1);
    if (p.x() < right && p.y() >= bottom)
        return sLocationDelta(quint32(p.y() - bottom), p.x() - left, h - 1);
    if (p.y() < bottom)
        return sLocationDelta(quint32(p.x() - right), w - 1, p.y() - top);
    return sLocationDelta(CornerDistance(p, right, bottom), w - 1, h - 1);
}

QList<QWidget *> cMouseRedirectingManager::ParseHierarchy(bool press)
{
    QList<QWidget *> list;
    list.reserve(100);
    if (mRoot != nullptr)
        RecursivelyParseHierarchy(mRoot, list, press);
    return list;
}

void cMouseRedirectingManager::RecursivelyParseHierarchy(QWidget *widget, QList<QWidget *> &list, bool press)
{
    const char *property = press ? "MousePressRedirect" : "MouseReleaseRedirect";
    const QObjectList children = widget->children();
    for (QObject *child : children)
    {
        if (!child->isWidgetType())
            continue;
        auto *childWidget = static_cast<QWidget *>(child);
        // A hidden widget cuts off its whole subtree, while one that is disabled or lacks the
        // property is only left out itself and its children are still searched.
        if (!childWidget->isVisible())
            continue;
        if (childWidget->property(property).toBool() && childWidget->isEnabled())
            list.append(childWidget);
        RecursivelyParseHierarchy(childWidget, list, press);
    }
}

sWidgetLocation cMouseRedirectingManager::ConsumeEvent(QPoint globalPos, bool press)
{
    sWidgetLocation nearest;
    if (mRoot == nullptr || !mRoot->isVisible())
        return nearest;
    const QList<QWidget *> candidates = ParseHierarchy(press);
    for (QWidget *widget : candidates)
    {
        // Candidates have different parents, so their rectangles are compared in global
        // coordinates.
        const QRect global(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        nearest.UpdateIfCloser(widget, GetFullLocationDelta(globalPos, global));
    }
    return nearest;
}

void cMouseRedirectingManager::RedirectMousePressEvent(QMouseEvent *event)
{
    Redirect(event, true);
}

void cMouseRedirectingManager::RedirectMouseReleaseEvent(QMouseEvent *event)
{
    Redirect(event, false);
}

void cMouseRedirectingManager::Redirect(QMouseEvent *event, bool press)
{
    if (!mEnabled || event == nullptr)
        return;
    const QPointF screen = event->screenPos();
    const QPoint at(int(std::floor(screen.x() + 0.5)), int(std::floor(screen.y() + 0.5)));
    // Stored even when nothing was near, so GetLastLocation then reports a null widget.
    mLastLocation = ConsumeEvent(at, press);
    if (mLastLocation.mWidget == nullptr)
        return;
    // The copy must be on the heap, because postEvent takes ownership and deletes it after
    // delivery. Its position is already in the target widget's own coordinates.
    auto *redirected = new QMouseEvent(event->type(), QPointF(mLastLocation.mDelta.GetPoint()), event->button(),
                                       event->buttons(), event->modifiers());
    QApplication::postEvent(mLastLocation.mWidget, redirected);
}
