// What the overview pages' panels share: the titled frame every panel
// draws itself in, and the net-object names they format from the page's
// panel name. GUI thread.
#pragma once

#include <QString>

#include <string>

class QWidget;
class cStyledPanel;

namespace OverviewPanelParts
{
// The style of every panel's frame.
inline constexpr char FRAME_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The frame over the whole of `panel`, titled in the panels' title font.
cStyledPanel *MakeFrame(QWidget *panel, const QString &title);
// `format` with its %s replaced by `name`.
std::string Named(const char *format, const QString &name);
} // namespace OverviewPanelParts
