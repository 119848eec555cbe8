/*
 * Each layer has two parallel lists, one of layout items and one of shown widgets, in which equal
 * positions belong to the same entry. For a plain entry the item holds the shown widget itself;
 * for a blocking one it holds the dimming widget, and the shown widget is that one's child.
 * AddToLayer appends to both lists, and TakeEntry removes from both, whether the widget is taken
 * off on request or is being destroyed. Both then call ValidateStack, which rebuilds the z-order
 * from the item lists. Widgets get their geometry once, when they are added.
 */
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"

#include <QPropertyAnimation>
#include <QWidget>

bool ANIMATE_BLOCKING_LAYER_OPACITY = false;

namespace LayeredWidgetLayoutDetail
{
// Registration at static initialisation lets the struct be passed by value through queued signals
// and be looked up by its name.
const int gRegisteredDetail = qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");

// Without a theme instance the dimming falls back to black at alpha 128 of 255, about half
// transparent.
QColor BlockingColour()
{
    const cThemeColours *theme = cThemeColours::Instance();
    return theme != nullptr ? theme->mBlockingLayerColour : QColor(0, 0, 0, 128);
}
} // namespace LayeredWidgetLayoutDetail

cLayeredWidgetLayout::cLayeredWidgetLayout(const QRect &area, QWidget *parent) : QLayout(parent), mArea(area)
{
    setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
}

// Only the items are deleted here. A QWidgetItem does not own its widget, so the widgets stay with
// their parent widgets.
cLayeredWidgetLayout::~cLayeredWidgetLayout()
{
    for (QList<QLayoutItem *> &items : mItems)
    {
        qDeleteAll(items);
        items.clear();
    }
}

void cLayeredWidgetLayout::AddToLayer(const sLayeredWidgetDetail &detail)
{
    // The layer indexes both arrays, so it is checked before anything is touched. Layer 17 is
    // accepted although no enumerator names it.
    if (detail.mLayer < 0 || detail.mLayer >= UI_LAYER_COUNT)
    {
        ERR_TRACE("Layer %d is outside the layers 0 to %d", int(detail.mLayer), UI_LAYER_COUNT - 1);
        return;
    }
    QWidget *widget = detail.mWidget;
    if (widget == nullptr)
    {
        ERR_TRACE("Null widget for layer %d", int(detail.mLayer));
        return;
    }
    const int layer = detail.mLayer;
    QWidget *host = parentWidget();
    if (detail.mBlocking)
    {
        auto *blocker = new cColouredWidget(host, LayeredWidgetLayoutDetail::BlockingColour());
        blocker->setObjectName(QStringLiteral("BlockingLayerWidget for ") + widget->objectName());
        blocker->SetMouseReportingEnabled(true);
        blocker->setGeometry(mArea);
        // As a child of the blocker the widget lies above the dimming and moves in the z-order
        // together with it. The blocker covers the area, so the widget's rectangle counts from the
        // area's corner.
        widget->setParent(blocker);
        mItems[layer].append(new QWidgetItem(blocker));
        ValidateStack();
        // The close slot is optional and is looked up by its signature at run time; a widget
        // without it still blocks the presses but gets no close request.
        if (widget->metaObject()->indexOfSlot("ExternalCloseRequest(QPoint)") >= 0)
            connect(blocker, SIGNAL(Pressed(QPoint)), widget, SLOT(ExternalCloseRequest(QPoint)));
        if (ANIMATE_BLOCKING_LAYER_OPACITY)
        {
            blocker->SetAlpha(0);
            // The animation belongs to the blocker and also deletes itself at the end, so removing
            // the entry in the middle of a fade ends it too. The default easing is linear: after
            // 65 of the 130 ms alpha is about 85.
            auto *fade = new QPropertyAnimation(blocker, "Alpha", blocker);
            fade->setDuration(130);
            fade->setStartValue(0);
            fade->setEndValue(170);
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        }
        else
        {
            blocker->SetAlpha(170);
        }
        blocker->show();
    }
    else
    {
        widget->setParent(host);
        mItems[layer].append(new QWidgetItem(widget));
        ValidateStack();
    }
    // This append must match the one to mItems, since TakeEntry uses one position for both lists.
    mWidgets[layer].append(widget);
    // A widget deleted while on a layer must not leave a dangling entry.
    connect(widget, &QObject::destroyed, this, &cLayeredWidgetLayout::DropDestroyedWidget, Qt::UniqueConnection);
    // The geometry is relative to the parent, so it is set after setParent, which also hides the
    // widget and makes the show call necessary.
    widget->setGeometry(detail.mRect);
    widget->show();
}

// Removes one entry from both lists. With widgetAlive false the widget is already in its QObject
// destructor, so its pointer may be compared but no QWidget method may be called on it.
void cLayeredWidgetLayout::TakeEntry(int layer, int position, bool widgetAlive)
{
    QWidget *widget = mWidgets[layer].takeAt(position);
    QLayoutItem *item = mItems[layer].takeAt(position);
    QWidget *itemWidget = item->widget();
    if (itemWidget == widget)
    {
        if (widgetAlive)
            widget->hide();
    }
    else
    {
        // The item is the widget's blocking widget.
        if (widgetAlive)
        {
            // The widget must leave the blocker before the blocker is deleted, or it would be
            // deleted along with it as a child.
            widget->setParent(parentWidget());
            widget->hide();
        }
        itemWidget->hide();
        if (widgetAlive)
            delete itemWidget;
        else
            itemWidget->deleteLater(); // the dying widget is still its child
    }
    delete item;
    ValidateStack();
}

void cLayeredWidgetLayout::RemoveFromLayer(QWidget *widget)
{
    if (widget == nullptr)
        return;
    // Takes at most one entry from each layer, the oldest one of the widget there.
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer)
    {
        const int position = mWidgets[layer].indexOf(widget);
        if (position < 0)
            continue;
        TakeEntry(layer, position, true);
    }
    // The destroyed connection is shared by all entries of the widget, so it is cut only when none
    // is left; otherwise a remaining entry could dangle.
    bool stillOnALayer = false;
    for (const QList<QWidget *> &widgets : mWidgets)
        stillOnALayer = stillOnALayer || widgets.contains(widget);
    if (!stillOnALayer)
        disconnect(widget, &QObject::destroyed, this, &cLayeredWidgetLayout::DropDestroyedWidget);
}

void cLayeredWidgetLayout::DropDestroyedWidget(QObject *object)
{
    // Only the address is compared: the widget is being destroyed.
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer)
    {
        // Going backwards keeps the positions still to be visited valid when TakeEntry removes
        // one.
        for (int position = mWidgets[layer].size() - 1; position >= 0; --position)
        {
            if (static_cast<QObject *>(mWidgets[layer][position]) == object)
                TakeEntry(layer, position, false);
        }
    }
}

void cLayeredWidgetLayout::SetBaseWidget(QWidget *widget)
{
    if (!mWidgets[UI_LAYER_BASE].isEmpty())
        RemoveFromLayer(mWidgets[UI_LAYER_BASE].first());
    // No widget only takes the old one away: the dialog clears its base so
    // before it deletes the main widget.
    if (widget != nullptr)
        AddToLayer(sLayeredWidgetDetail{widget, mArea, UI_LAYER_BASE, false});
}

// Walks from the top layer down and from newest to oldest, raising the first widget and putting
// each following one directly under its predecessor. With base W on layer 0 and A, then B on layer
// 13, B is raised, A goes under B and W under A. stackUnder needs siblings, which holds because
// both plain widgets and blockers are children of the host.
void cLayeredWidgetLayout::ValidateStack()
{
    QWidget *above = nullptr;
    for (int layer = UI_LAYER_COUNT - 1; layer >= 0; --layer)
    {
        const QList<QLayoutItem *> &items = mItems[layer];
        for (int i = items.size() - 1; i >= 0; --i)
        {
            QWidget *widget = items[i]->widget();
            if (widget == nullptr)
                continue;
            if (above == nullptr)
                widget->raise();
            else
                widget->stackUnder(above);
            above = widget;
        }
    }
}

QList<QWidget *> cLayeredWidgetLayout::WidgetsOnLayer(int layer) const
{
    if (layer < 0 || layer >= UI_LAYER_COUNT)
        return {};
    return mWidgets[layer];
}

void cLayeredWidgetLayout::addItem(QLayoutItem *item)
{
    // Items enter only through AddToLayer; one handed in here would leak.
    delete item;
}

Qt::Orientations cLayeredWidgetLayout::expandingDirections() const
{
    return {};
}

QSize cLayeredWidgetLayout::minimumSize() const
{
    return mArea.size();
}

// The index runs through all layers as if they were one list, lowest layer first. With two items
// on layer 0 and one on layer 13, index 2 is reduced to 0 after layer 0 and finds the item on
// layer 13. Past the end the result is null, which is how Qt's layout iteration stops.
QLayoutItem *cLayeredWidgetLayout::itemAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (const QList<QLayoutItem *> &items : mItems)
    {
        if (index < items.size())
            return items[index];
        index -= items.size();
    }
    return nullptr;
}

// Uses the same flat index as itemAt and drops the matching widget entry to keep the lists
// parallel. The caller owns the returned item; nothing is hidden or restacked.
QLayoutItem *cLayeredWidgetLayout::takeAt(int index)
{
    if (index < 0)
        return nullptr;
    for (int layer = 0; layer < UI_LAYER_COUNT; ++layer)
    {
        if (index < mItems[layer].size())
        {
            mWidgets[layer].removeAt(index);
            return mItems[layer].takeAt(index);
        }
        index -= mItems[layer].size();
    }
    return nullptr;
}

int cLayeredWidgetLayout::count() const
{
    int total = 0;
    for (const QList<QLayoutItem *> &items : mItems)
        total += items.size();
    return total;
}

QSize cLayeredWidgetLayout::sizeHint() const
{
    return minimumSize();
}
