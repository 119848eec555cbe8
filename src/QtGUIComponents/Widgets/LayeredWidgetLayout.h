// Stacks widgets over one rectangular area in 18 numbered UI layers:
// higher layers above lower ones, newer widgets above older ones of the
// same layer. A blocking entry puts a dimming widget under the widget that
// catches every press outside it and turns it into a close request.
#pragma once

#include <QLayout>
#include <QList>
#include <QMetaType>
#include <QRect>

#include <array>

enum eUILayer : int
{
    UI_LAYER_BASE = 0,
    UI_LAYER_POP_OUT = 1,
    UI_LAYER_SUB_FORM = 2,
    UI_LAYER_POP_OUT_2 = 3,
    UI_LAYER_NOTIFICATION = 4,
    UI_LAYER_SETUP = 5,
    UI_LAYER_TIMED_NOTIFICATION = 10,
    UI_LAYER_SURFACE_LOCK = 11,
    UI_LAYER_KEYBOARD = 12,
    UI_LAYER_POPUP = 13,
    UI_LAYER_DRAG_IMAGE = 14,
    UI_LAYER_HELP = 15,
    UI_LAYER_SHUTDOWN = 16,
    UI_LAYER_COUNT = 18
};

// One request to show a widget on a layer; the rectangle is in the area's
// coordinates.
struct sLayeredWidgetDetail
{
    QWidget *mWidget = nullptr;
    QRect mRect;
    eUILayer mLayer = UI_LAYER_BASE;
    bool mBlocking = false;
};
Q_DECLARE_METATYPE(sLayeredWidgetDetail)

// Whatever popups can be shown on: a form's own area or the whole screen.
class cLayeredParent
{
public:
    virtual ~cLayeredParent() = default;
    virtual void AddToLocalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromLocalLayer(QWidget *widget) = 0;
    virtual void AddToGlobalLayer(QWidget *widget, QRect rect, eUILayer layer, bool blocking) = 0;
    virtual void RemoveFromGlobalLayer(QWidget *widget) = 0;
};

// Whether blocking layers fade in ("Alpha" 0 to 170 over 130 ms).
extern bool ANIMATE_BLOCKING_LAYER_OPACITY;

class cLayeredWidgetLayout : public QLayout
{
    Q_OBJECT
public:
    // GUI thread, all of it. The owner sets it as the parent's layout.
    cLayeredWidgetLayout(const QRect &area, QWidget *parent);
    ~cLayeredWidgetLayout() override;

    // Shows the widget on the layer (0..17; another layer is traced and
    // ignored). Callers take an earlier entry of the widget off first.
    void AddToLayer(const sLayeredWidgetDetail &detail);
    // Takes the widget off every layer: it is hidden, never deleted; a
    // blocking widget under it is deleted. An absent widget is ignored.
    void RemoveFromLayer(QWidget *widget);
    // Replaces the widget of layer 0 (the old one is hidden, not deleted);
    // null leaves layer 0 empty.
    void SetBaseWidget(QWidget *widget);
    // Re-applies the z-order: by layer, then by order of arrival.
    void ValidateStack();
    // The widgets of a layer, oldest first.
    QList<QWidget *> WidgetsOnLayer(int layer) const;

    void addItem(QLayoutItem *item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

private:
    void DropDestroyedWidget(QObject *widget);
    void TakeEntry(int layer, int position, bool widgetAlive);

    QRect mArea;
    std::array<QList<QLayoutItem *>, UI_LAYER_COUNT> mItems;
    std::array<QList<QWidget *>, UI_LAYER_COUNT> mWidgets;
};
