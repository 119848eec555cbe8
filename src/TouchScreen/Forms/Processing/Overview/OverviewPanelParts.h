// What the overview pages' panels share: the titled frame every panel
// draws itself in, and the net-object names they format from the page's
// panel name. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"

#include <QRect>
#include <QString>

#include <string>

class QWidget;
class cCPRHighlightWidget;
class cListenHighlightWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

namespace OverviewPanelParts
{
// The style of every panel's frame.
inline constexpr char FRAME_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The frame over the whole of `panel`, titled in the panels' title font.
cStyledPanel *MakeFrame(QWidget *panel, const QString &title);
// A new title on a panel's frame, which keeps its name.
void SetTitle(cStyledPanel *frame, const QString &title);
// `format` with its %s replaced by `name`.
std::string Named(const char *format, const QString &name);

// The copy/paste/reset overlay of `target` over `geometry`: no text, no
// colour of its own, an indicator icon of `iconWidth` x `iconHeight`
// (scaled), registered with the copy/paste/reset manager when the program
// has one.
cCPRHighlightWidget *CopyPasteOverlay(QWidget *panel, eCopyPasteResetTarget target, const QRect &geometry,
                                      int iconWidth, int iconHeight);
// The listen overlay of `point` over `geometry`, registered with the
// listen manager when the program has one.
cListenHighlightWidget *ListenOverlay(QWidget *panel, eMonitorSourcePoint point, const QRect &geometry,
                                      int iconWidth, int iconHeight);
// The stereo-ready output meter at the panels' place beside their graph,
// over `minimum` to `maximum`, and its driver named `driverName`; the
// panels link it last, to the metering repeater's pair from `leftParameter`.
cStereoReadyMeterContainer *OutputMeter(QWidget *panel, short minimum, short maximum);
cStereoReadyMeterDriverWrapper *OutputMeterDriver(cStereoReadyMeterContainer *meter, const std::string &driverName);
void LinkOutputMeter(cStereoReadyMeterDriverWrapper *driver, UWORD leftParameter);

// What the gate and compressor panels share. The side-chain filter graph
// at its place, for looking only, its driver named `driverName`; like
// every graph of the panels it is made on the default control data.
cParametricWidget *SideChainGraph(QWidget *panel, const std::string &driverName);
// The lite's side-chain filter values to the graph: in, band pass and its
// frequency from `in` on, then the two filters' frequencies and types.
void LinkSideChain(const cParametricWidget *graph, UWORD in, UWORD frequencies, UWORD types);
// The gain-reduction meter beside the dynamics graph and its driver named
// `driverName`; linked last: shown only while the block is in (the lite's
// `in`), then on the repeater's `parameter`.
cMeterWidgetDriverWrapper *GainReductionMeter(QWidget *panel, const std::string &driverName, cMeterWidget *&meter);
void LinkGainReductionMeter(cMeterWidgetDriverWrapper *driver, UWORD parameter, UWORD in);
} // namespace OverviewPanelParts
