/*
 * Builds the pieces that the overview panels have in common and wires those that show live values.
 * Making and linking are separate steps: a panel first makes its frame, graphs, meters and
 * overlays, then calls the link functions with what it got back. The functions keep no state of
 * their own; they reach the font manager and the UI manager holder through their singletons and do
 * without them when they are absent. Positions are given unscaled in panel coordinates, while icon
 * sizes and the title bar's height are multiplied by the screen scaling factor here.
 */
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "JTNet/Core/MeterNet.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QWidget>

namespace OverviewPanelPartsDetail
{
// Both sides take the same factor and are rounded to the nearest pixel, not cut off: at a factor
// of 1.5 an icon of 240 x 40 becomes 360 x 60.
QSize IconSize(int width, int height)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(width * s), qRound(height * s));
}
} // namespace OverviewPanelPartsDetail

namespace OverviewPanelParts
{
// The frame takes the panel's size as it is at this call, so the panel needs its size first; the
// panels fix theirs in the constructor, before Init.
cStyledPanel *MakeFrame(QWidget *panel, const QString &title)
{
    auto *frame = new cStyledPanel(panel);
    frame->setGeometry(0, 0, panel->width(), panel->height());
    frame->SetStyle(QString::fromLatin1(FRAME_STYLE));
    if (cTouchScreenFontManager::Exists())
        frame->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    SetTitle(frame, title);
    return frame;
}

// The height is cut to a whole number and held in one byte: a factor of 1.3 gives 41.6 and so 41,
// and the factor has to stay below 8 for the result to fit.
void SetTitle(cStyledPanel *frame, const QString &title)
{
    // The title bar keeps to its scaled height while the panel is scaled
    // with the page.
    frame->SetTitle(title, static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                    Qt::AlignCenter);
    // The title names the frame; the panels' frames go by one name.
    frame->setObjectName(QStringLiteral("Panel"));
}

// `format` may hold one %s and no other conversion, since `name` is the only argument passed. Qt
// reads the bytes behind %s as UTF-8, so a name outside ASCII comes through unchanged.
std::string Named(const char *format, const QString &name)
{
    return QString::asprintf(format, name.toUtf8().constData()).toStdString();
}

// Qt stacks a new child above its older siblings, so this is called after the graph the overlay
// has to cover.
cCPRHighlightWidget *CopyPasteOverlay(QWidget *panel, eCopyPasteResetTarget target, const QRect &geometry,
                                      int iconWidth, int iconHeight)
{
    auto *overlay = new cCPRHighlightWidget(panel, target, QString(), QString(), QColor(0, 0, 0, 0));
    overlay->SetTarget(target);
    overlay->setGeometry(geometry);
    overlay->SetIndicatorIconSize(OverviewPanelPartsDetail::IconSize(iconWidth, iconHeight));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The holder can exist without the manager, so both are tested. The overlay is made and
    // returned either way, only unconnected.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        overlay->ConnectToCopyPasteResetManager();
    return overlay;
}

cListenHighlightWidget *ListenOverlay(QWidget *panel, eMonitorSourcePoint point, const QRect &geometry,
                                      int iconWidth, int iconHeight)
{
    auto *overlay = new cListenHighlightWidget(panel, point, QCoreApplication::translate("cUICommonTr", "Listen"));
    overlay->setGeometry(geometry);
    overlay->SetIndicatorIconSize(OverviewPanelPartsDetail::IconSize(iconWidth, iconHeight));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        overlay->ConnectToListenManager();
    return overlay;
}

cStereoReadyMeterContainer *OutputMeter(QWidget *panel, short minimum, short maximum)
{
    auto *meter = new cStereoReadyMeterContainer(panel);
    meter->setObjectName(QStringLiteral("OutputMeter"));
    // Fits the 320 wide panel: a graph from 14 to 292 leaves a gap of 3, and the meter ends at
    // 306, which leaves the left margin of 14 on the right as well.
    meter->setGeometry(295, 84, 11, 130);
    meter->Init(minimum, maximum);
    return meter;
}

cStereoReadyMeterDriverWrapper *OutputMeterDriver(cStereoReadyMeterContainer *meter, const std::string &driverName)
{
    return new cStereoReadyMeterDriverWrapper(meter, driverName.c_str());
}

// The right side is the parameter straight after the left one, so the caller passes the lower of
// two neighbours: 40 links 40 and 41. The cast is there because the sum is an int.
void LinkOutputMeter(cStereoReadyMeterDriverWrapper *driver, UWORD leftParameter)
{
    // A stereo change keeps both links: the repeater sends the right side
    // of a mono channel too.
    driver->Link(MeteringProtocol::METERING_REPEATER_NAME, leftParameter, UWORD(leftParameter + 1), 0, true);
}

cParametricWidget *SideChainGraph(QWidget *panel, const std::string &driverName)
{
    auto *graph = new cParametricWidget(DEFAULT_CONTROL_DATA, panel);
    graph->setGeometry(14, 99, 120, 100);
    graph->Init(driverName.c_str(), cParametricWidget::PEQ_MODE_SIDE_CHAIN);
    // The graph names itself after its driver; the panels' name goes back.
    graph->QWidget::setObjectName(QStringLiteral("SCFGraph"));
    graph->SetUseAltFreqValues(true);
    graph->DimMinorGridLines(true);
    graph->SetFillSeparateCurves(false);
    graph->setEnabled(false);
    return graph;
}

// Each argument is the first of a run of neighbouring selector parameters: `in` stands for three,
// `frequencies` and `types` for two each, high pass before low pass. With `in` at 10 the graph's
// band pass comes from 11 and its frequency from 12.
void LinkSideChain(const cParametricWidget *graph, UWORD in, UWORD frequencies, UWORD types)
{
    namespace D = DynamicsFormsProtocol;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
    const std::string driver = ProcessingLinks::NameOf(graph->GetDriver());
    Queue(selector, in, driver, D::P_SCF_GRAPH_IN, false);
    Queue(selector, UWORD(in + 1), driver, D::P_SCF_GRAPH_BAND_PASS, false);
    Queue(selector, UWORD(in + 2), driver, D::P_SCF_GRAPH_BAND_PASS_FREQUENCY, false);
    Queue(selector, frequencies, driver, D::P_SCF_GRAPH_HPF_FREQUENCY, true);
    Queue(selector, UWORD(frequencies + 1), driver, D::P_SCF_GRAPH_LPF_FREQUENCY, true);
    Queue(selector, types, driver, D::P_SCF_GRAPH_HPF_TYPE, false);
    Queue(selector, UWORD(types + 1), driver, D::P_SCF_GRAPH_LPF_TYPE, false);
}

cMeterWidgetDriverWrapper *GainReductionMeter(QWidget *panel, const std::string &driverName, cMeterWidget *&meter)
{
    // The caller gets two objects: the meter through the reference, set before the driver is built
    // on it, and the driver as the result.
    meter = cDynamicsFormParts::MakeMeter(panel, "GRMeter", QRect(281, 84, 11, 130), -6400, 0,
                                          cMeterWidget::GR_METER);
    return cDynamicsFormParts::MakeMeterDriver(meter, driverName, true);
}

void LinkGainReductionMeter(cMeterWidgetDriverWrapper *driver, UWORD parameter, UWORD in)
{
    // The toggle goes to the same driver as the level, under its own parameter, so the block's in
    // switch and the meter's values arrive independently.
    ProcessingLinks::Queue(ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME, in,
                           driver->GetObjectName().toStdString(), cMeterNet::M_METER_DISPLAY_TOGGLE, false);
    driver->Link(MeteringProtocol::METERING_REPEATER_NAME, parameter, 0);
}
} // namespace OverviewPanelParts
