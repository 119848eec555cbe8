#include "Constants/Colours.h"

#include <QColor>
#include <QPen>

namespace
{
// Opaque bases; the shared colours are derived from them below.
const QColor BLUE(0, 174, 239);
const QColor SLATE_GREY(82, 87, 92);
const QColor NEAR_BLACK(29, 29, 29);
const QColor GREEN(46, 204, 113);
const QColor RED(255, 20, 50);
const QColor AMBER(255, 180, 50);
const QColor SOFT_RED(250, 60, 60);
const QColor PALE_BLUE(185, 223, 249);
const QColor PURE_RED(255, 0, 0);
const QColor ORANGE(255, 165, 0);

QColor WithAlpha(const QColor &base, int alpha)
{
    return QColor(base.red(), base.green(), base.blue(), alpha);
}
} // namespace

const QColor GRAPH_OVERLAY_FILL_COLOUR = WithAlpha(BLUE, 102);
const QColor GRAPH_FILL_COLOUR = WithAlpha(SLATE_GREY, 150);
const QColor GRAPH_SCALE_LINE_COLOUR = NEAR_BLACK.darker(200);
const QColor COPY_HIGHLIGHT_COLOUR = WithAlpha(GREEN, 200);
const QColor PASTE_HIGHLIGHT_COLOUR = WithAlpha(BLUE, 200);
const QColor RESET_HIGHLIGHT_COLOUR = WithAlpha(RED, 200);
const QColor LISTEN_HIGHLIGHT_COLOUR = WithAlpha(AMBER, 200);
const QColor SCENE_UPDATING_HIGHLIGHT_COLOUR = WithAlpha(AMBER, 200);
const QColor SCENE_PREVIEW_HIGHLIGHT_COLOUR = WithAlpha(SOFT_RED, 200);
const QColor SOLO_IN_PLACE_NOTIFICATION_COLOUR = WithAlpha(AMBER, 200);
const QColor TEXT_EDIT_BOX_FILL_COLOUR = PALE_BLUE.darker(300);
const QColor LISTBOX_OVERWRITE_COLOUR = PURE_RED.darker(130);

const QPen &ROTARY_HIGHLIGHT_PEN = *new QPen(QBrush(ORANGE, Qt::SolidPattern), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
