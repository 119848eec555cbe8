// The "graphicsfactory" image provider: QML asks for a factory image by id
// ("image://graphicsfactory/ICON_TICK") and requested size; the id's
// leading word picks the painter and the id is its style. Loading is
// asynchronous, so requests arrive on QML's image-loading threads.
#pragma once

#include <QQuickImageProvider>
#include <QSize>
#include <QString>

// Where an id goes: a painter of the factory, the provider's own fill for
// graphic-EQ analyser bars, a null image, or nowhere (unhandled).
enum class eFactoryImageRoute
{
    UNHANDLED,
    NULL_IMAGE,
    GEQ_RTA,
    ICON,
    CELL,
    LISTBOX_SLIDER,
    METER_BORDERED_BACKGROUND,
    METER_GRADIENT,
    SCALED_METER,
    SCALED_STEREO_METER,
    SEPARATE_METER_SCALE,
    BUTTON_PIXMAP,
    TAB_BACKGROUND,
    ROTARY_DIAL,
    ROTARY,
    VALUE_WIDGET_BASE,
    PANEL,
    PAN_WIDGET_BASE,
    LIST_SELECTION_WIDGET_HANDLE,
    LIST_SELECTION_WIDGET_BASE,
    LISTBOX_ITEM_BACKGROUND,
    LISTBOX_BACKGROUND,
    FADER_KNOB,
    FADER_BACKGROUND,
    EDITOR_ARROW,
    SELECTION_GLOW,
    LED,
    RADIO_BUTTON,
    PROGRESS_BAR_BACKGROUND,
    PROGRESS_BAR,
    FLICKABLE_PAGER_DOT
};

struct sFactoryImageRequest
{
    eFactoryImageRoute mRoute = eFactoryImageRoute::UNHANDLED;
    QString mStyle;      // the style the painter gets
    QSize mFixedSize;    // valid when the painter takes a fixed size
};

// Any thread, pure: the route of an id (with any leading "BI_" already
// removed). The first matching test wins; all tests are case-sensitive.
sFactoryImageRequest RouteFactoryImageId(const QString &id);

class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    cQMLFactoryImageProvider();

    // QML's image-loading threads. One leading "BI_" is removed and then
    // an empty requested size is not refused here; otherwise an empty
    // requested size gives a null image. An unhandled id is traced and
    // gives an opaque magenta image of the requested size.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
