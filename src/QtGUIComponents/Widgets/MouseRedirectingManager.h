// Catches near misses on a touch screen: given the presses and releases that
// reached a container itself (not one of its children), finds the nearest
// child that asked for redirection (the boolean property
// "MousePressRedirect" or "MouseReleaseRedirect") lying closer than 6
// pixels, and posts the press or release to it at the nearest point inside.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QMouseEvent;
class QWidget;

// Where a point lies relative to a rectangle: its distance (0 inside) and
// the point clamped into the rectangle, relative to its top-left corner.
struct sLocationDelta
{
    // Not near: a candidate must be strictly closer than this.
    static constexpr quint32 NOT_NEAR = 6;

    sLocationDelta() = default;
    sLocationDelta(quint32 distance, qint32 x, qint32 y) : mDistance(distance), mX(x), mY(y) {}
    bool operator==(const sLocationDelta &other) const
    {
        return mDistance == other.mDistance && mX == other.mX && mY == other.mY;
    }
    QPoint GetPoint() const { return QPoint(mX, mY); }
    QString Description() const;

    quint32 mDistance = NOT_NEAR;
    qint32 mX = 0;
    qint32 mY = 0;
};

struct sWidgetLocation
{
    sWidgetLocation() = default;
    sWidgetLocation(QWidget *widget, const sLocationDelta &delta) : mWidget(widget), mDelta(delta) {}
    bool operator==(const sWidgetLocation &other) const
    {
        return mWidget == other.mWidget && mDelta == other.mDelta;
    }
    // Takes the widget when it is strictly closer.
    void UpdateIfCloser(QWidget *widget, const sLocationDelta &delta);
    QString Description() const;

    QWidget *mWidget = nullptr; // not owned
    sLocationDelta mDelta;
};

class cMouseRedirectingManager
{
public:
    // GUI thread, all of it. The root is not owned and outlives the manager.
    explicit cMouseRedirectingManager(QWidget *root);
    virtual ~cMouseRedirectingManager() = default;

    // Post the event to the nearest eligible widget, if any, later through
    // the event queue.
    void RedirectMousePressEvent(QMouseEvent *event);
    void RedirectMouseReleaseEvent(QMouseEvent *event);

    sWidgetLocation ConsumeEvent(QPoint globalPos, bool press);
    // The visible, enabled widgets below the root that ask for redirection,
    // depth first, each before its children.
    QList<QWidget *> ParseHierarchy(bool press);
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    bool IsEnabled() const { return mEnabled; }
    sWidgetLocation GetLastLocation() const { return mLastLocation; }

    // Any thread. An empty rectangle gives the not-near default.
    static sLocationDelta GetFullLocationDelta(QPoint point, QRect rect);

private:
    void Redirect(QMouseEvent *event, bool press);
    void RecursivelyParseHierarchy(QWidget *widget, QList<QWidget *> &list, bool press);

    QWidget *mRoot = nullptr;
    sWidgetLocation mLastLocation;
    bool mEnabled = true;
};
