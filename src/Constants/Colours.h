// Translucent and darkened colours of graphs, highlight overlays and
// generated pixmaps, and the pen of coloured rotary controls.
#pragma once

class QColor;
class QPen;

extern const QColor GRAPH_OVERLAY_FILL_COLOUR;
extern const QColor GRAPH_FILL_COLOUR;
extern const QColor GRAPH_SCALE_LINE_COLOUR;
extern const QColor COPY_HIGHLIGHT_COLOUR;
extern const QColor PASTE_HIGHLIGHT_COLOUR;
extern const QColor RESET_HIGHLIGHT_COLOUR;
extern const QColor LISTEN_HIGHLIGHT_COLOUR;
extern const QColor SCENE_UPDATING_HIGHLIGHT_COLOUR;
extern const QColor SCENE_PREVIEW_HIGHLIGHT_COLOUR;
extern const QColor SOLO_IN_PLACE_NOTIFICATION_COLOUR;
extern const QColor TEXT_EDIT_BOX_FILL_COLOUR;
extern const QColor LISTBOX_OVERWRITE_COLOUR;

// Lives until the process ends, so painting at exit stays safe.
extern const QPen &ROTARY_HIGHLIGHT_PEN;
