// Whether what a screen shows fits where it is drawn: every visible text of
// a label, button, text display or list inside its control, and every
// visible child inside the page. It walks the widget tree of a page and the
// QML items of every quick widget on it, with Qt's own types and properties
// only (so that a probe loaded into the running program can run it too):
// - a widget text (QLabel, QAbstractButton): the font's bounding rectangle
//   of the text, laid out as the widget lays it out, inside the contents
//   rectangle;
// - a control that paints its own text and says what it draws (the
//   "DrawnText", "DrawnFont" and "DrawnTurned" properties, with
//   "DrawnRect" and "DrawnFlags" where it lays out other than centred and
//   word-wrapped in the whole control): that text inside that rectangle;
// - a list (QListWidget): each item's text inside the row the view gives it;
// - a QML Text: contentWidth/contentHeight inside width/height, unless it
//   elides on purpose or its font size shrinks to fit;
// - a visible widget outside its parent, or a QML item that draws outside
//   its view, but for a backdrop that covers all of it, what a scroll area
//   cuts on purpose and a widget parked wholly outside (a popup waiting to
//   slide in); a designer's layout widget, which draws nothing itself, by
//   what it holds.
// A reader passed in reads the texts of other controls.
// Each misfit names the screen, the object, the text and the two sizes.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <functional>
#include <vector>

namespace TextFit
{
struct sMisfit
{
    QString mScreen;
    QString mObjectName;
    QString mText; // empty for a child outside its page
    QSizeF mNeeded; // what the text (or the child) takes
    QSizeF mRoom;   // what its control (or the page) gives
    QPointF mAt;    // where a child outside its page sits in it
    QString ToString() const
    {
        const QString at = mText.isEmpty() ? QStringLiteral(" at %1,%2").arg(mAt.x()).arg(mAt.y()) : QString();
        return QStringLiteral("%1: %2 \"%3\" needs %4x%5 in %6x%7")
            .arg(mScreen, mObjectName.isEmpty() ? QStringLiteral("(unnamed)") : mObjectName,
                 QString(mText).replace(QLatin1Char('\n'), QStringLiteral("\\n")))
            .arg(mNeeded.width(), 0, 'f', 1)
            .arg(mNeeded.height(), 0, 'f', 1)
            .arg(mRoom.width(), 0, 'f', 1)
            .arg(mRoom.height(), 0, 'f', 1) +
               at;
    }
};

// A text a control draws: the text, its font, the rectangle it is laid out
// in and the drawText flags it is laid out with.
struct sDrawnText
{
    QString mText;
    QFont mFont;
    QRect mRoom;
    int mFlags = Qt::AlignCenter | Qt::TextWordWrap;
    bool mTurned = false; // drawn turned by 90 degrees
};
// Fills `drawn` and answers true for a control it knows.
using tReader = std::function<bool(QWidget *, sDrawnText &drawn)>;

// Half a pixel of rounding either way is no misfit.
constexpr double SLACK = 0.5;

inline QString Name(const QObject *object)
{
    if (!object->objectName().isEmpty())
        return object->objectName();
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const QObject *up = object->parent(); up != nullptr; up = up->parent())
        if (!up->objectName().isEmpty())
            return up->objectName() + QLatin1Char('>') + name;
    return name;
}

inline void CheckDrawn(const QString &screen, const QObject *object, const sDrawnText &drawn,
                       std::vector<sMisfit> &misfits)
{
    if (drawn.mText.isEmpty() || drawn.mRoom.isEmpty())
        return;
    QRect room = drawn.mRoom;
    if (drawn.mTurned)
        room = QRect(0, 0, room.height(), room.width());
    const QRect needed = QFontMetrics(drawn.mFont).boundingRect(QRect(QPoint(0, 0), room.size()), drawn.mFlags,
                                                                drawn.mText);
    if (needed.width() > room.width() + SLACK || needed.height() > room.height() + SLACK)
        misfits.push_back(
            {screen, Name(object), drawn.mText, QSizeF(needed.size()), QSizeF(room.size()), QPointF()});
}

// The text a Qt widget draws, laid out as it lays it out.
inline bool ReadQtWidget(QWidget *widget, sDrawnText &drawn)
{
    drawn.mFont = widget->font();
    drawn.mRoom = widget->contentsRect();
    if (auto *label = qobject_cast<QLabel *>(widget))
    {
        if (label->textFormat() == Qt::RichText || !label->pixmap(Qt::ReturnByValue).isNull())
            return false;
        drawn.mText = label->text();
        drawn.mFlags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return true;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
    {
        drawn.mText = button->text();
        drawn.mFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
        return true;
    }
    // A painted control that says what it draws: a tab, the program's text
    // displays.
    const QVariant painted = widget->property("DrawnText");
    if (painted.type() == QVariant::String)
    {
        drawn.mText = painted.toString();
        drawn.mFont = widget->property("DrawnFont").value<QFont>();
        const QVariant rect = widget->property("DrawnRect");
        drawn.mRoom = rect.isValid() ? rect.toRect() : widget->rect();
        const QVariant flags = widget->property("DrawnFlags");
        drawn.mFlags = flags.isValid() ? flags.toInt() : int(Qt::AlignCenter | Qt::TextWordWrap);
        drawn.mTurned = widget->property("DrawnTurned").toBool();
        return true;
    }
    return false;
}

inline void CheckList(const QString &screen, QListWidget *list, std::vector<sMisfit> &misfits)
{
    for (int row = 0; row < list->count(); ++row)
    {
        QListWidgetItem *item = list->item(row);
        const QRect rect = list->visualItemRect(item);
        if (item->isHidden() || !rect.intersects(list->viewport()->rect()))
            continue;
        sDrawnText drawn{item->text(), item->font(), QRect(QPoint(0, 0), rect.size()),
                         int(item->textAlignment()) | Qt::AlignVCenter, false};
        CheckDrawn(screen, list, drawn, misfits);
    }
}

// Whether a QML item and every item above it show.
inline bool Shown(const QQuickItem *item)
{
    for (; item != nullptr; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    return true;
}

inline void CheckItems(const QString &screen, QQuickItem *item, const QRectF &page, std::vector<sMisfit> &misfits)
{
    if (item == nullptr || !item->isVisible() || item->opacity() <= 0)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // An item drawn clipped by an ancestor shows only what the clip lets through.
    bool clipped = false;
    for (const QQuickItem *up = item->parentItem(); up != nullptr && !clipped; up = up->parentItem())
        clipped = up->clip();
    // A backdrop that covers the whole page is cut on purpose; an item that
    // draws nothing (a touch area reaching past its button) shows no cut.
    const bool backdrop = box.contains(page);
    const bool draws = item->flags().testFlag(QQuickItem::ItemHasContents);
    if (draws && !clipped && !backdrop && !box.isEmpty() && !page.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(box))
        misfits.push_back({screen, Name(item), QString(), box.size(), page.size(), box.topLeft()});
    if (item->inherits("QQuickText"))
    {
        const QString text = item->property("text").toString();
        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        // elide: 0 is Text.ElideNone; fontSizeMode: 0 is Text.FixedSize.
        const bool elides = item->property("elide").toInt() != 0;
        const bool shrinks = item->property("fontSizeMode").toInt() != 0;
        const bool fits = contentWidth <= item->width() + SLACK && contentHeight <= item->height() + SLACK;
        if (!text.isEmpty() && !elides && !shrinks && !fits && item->width() > 0 && item->height() > 0)
            misfits.push_back({screen, Name(item), text, QSizeF(contentWidth, contentHeight),
                               QSizeF(item->width(), item->height()), QPointF()});
    }
    for (QQuickItem *child : item->childItems())
        CheckItems(screen, child, page, misfits);
}

// A designer's layout widget (a bare QWidget that only carries a layout
// and fills no background) draws nothing of its own: what can be cut is
// what it holds. The rectangle its visible children take, in its parent;
// its own rectangle for any other widget.
inline QRect DrawnGeometry(const QWidget *widget)
{
    if (widget->metaObject() != &QWidget::staticMetaObject || widget->layout() == nullptr ||
        widget->autoFillBackground())
        return widget->geometry();
    QRect held;
    for (const QWidget *child : widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(widget) && !child->isWindow() && !child->size().isEmpty())
            held |= child->geometry();
    return held.translated(widget->pos());
}

// Every misfit on `page` and what it holds, named for `screen`.
inline std::vector<sMisfit> Check(QWidget *page, const QString &screen, const tReader &reader = nullptr)
{
    std::vector<sMisfit> misfits;
    if (page == nullptr)
        return misfits;
    const QRect pageRect = page->rect();
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
    {
        if (!widget->isVisibleTo(page) || widget->isWindow() || widget->size().isEmpty())
            continue;
        // A child is drawn cut where it leaves its parent, and so the page.
        const QWidget *parent = widget->parentWidget();
        const QRect room = parent == page ? pageRect : parent->rect();
        // What a scroll area shows is cut by it on purpose; a child parked
        // wholly outside its parent (a popup waiting to slide in) shows
        // nothing.
        const bool scrolled = qobject_cast<const QAbstractScrollArea *>(parent) != nullptr ||
                              (parent != page && qobject_cast<QAbstractScrollArea *>(parent->parentWidget()) != nullptr);
        const QRect takes = DrawnGeometry(widget);
        const bool parked = !room.intersects(takes);
        if (!scrolled && !parked && !takes.isEmpty() && !room.contains(takes) && !takes.contains(room))
            misfits.push_back(
                {screen, Name(widget), QString(), QSizeF(widget->size()), QSizeF(room.size()), QPointF(widget->pos())});
        sDrawnText drawn;
        if ((reader && reader(widget, drawn)) || ReadQtWidget(widget, drawn))
            CheckDrawn(screen, widget, drawn, misfits);
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            CheckList(screen, list, misfits);
        if (auto *quick = qobject_cast<QQuickWidget *>(widget))
            if (QQuickItem *root = quick->rootObject())
                CheckItems(screen, root, QRectF(QPointF(0, 0), QSizeF(quick->size())), misfits);
    }
    // A page that is itself a QML view: its own scene too.
    if (auto *quick = qobject_cast<QQuickWidget *>(page))
        if (QQuickItem *root = quick->rootObject())
            CheckItems(screen, root, QRectF(QPointF(0, 0), QSizeF(quick->size())), misfits);
    return misfits;
}

inline QString Describe(const std::vector<sMisfit> &misfits)
{
    QStringList lines;
    for (const sMisfit &misfit : misfits)
        lines << misfit.ToString();
    return lines.join(QLatin1Char('\n'));
}
} // namespace TextFit
