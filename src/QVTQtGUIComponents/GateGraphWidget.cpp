#include "QVTQtGUIComponents/GateGraphWidget.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace GateGraphWidgetDetail
{
const QColor FRAME_EDGE(167, 169, 172);
const QColor FRAME_MIDDLE(230, 230, 230);
} // namespace GateGraphWidgetDetail

cGateGraphWidget::cGateGraphWidget(QWidget *parent) : cGateGraph(parent)
{
    SetOpaqueCornerColour(GateGraphWidgetDetail::FRAME_EDGE);
}

cGateGraphWidget::~cGateGraphWidget() = default;

int cGateGraphWidget::BorderWidth() const
{
    return int(std::max(1.0, cScreenScaling::GetScalingFactor()));
}

void cGateGraphWidget::SetBorderColour(const QColor &colour)
{
    SetOpaqueCornerColour(colour);
}

QRect cGateGraphWidget::PlotRect() const
{
    const int b = BorderWidth();
    return QRect(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void cGateGraphWidget::paintEvent(QPaintEvent *event)
{
    using namespace GateGraphWidgetDetail;
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0.0, FRAME_EDGE);
        gradient.setColorAt(0.5, FRAME_MIDDLE);
        gradient.setColorAt(1.0, FRAME_EDGE);
        painter.fillRect(rect(), gradient);
    }
    cGateGraph::paintEvent(event);
}
