/*
 * Paints a rounded rectangle in one of two colours, chosen from the inherited switch state at each
 * paint. A state change only stores the value and asks for a repaint.
 */
#include "QVTQtGUIComponents/SwitchableColouredPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

namespace SwitchableColouredPanelDetail
{
// In plain pixels: the panel keeps this radius at every screen scale.
constexpr double CORNER_RADIUS = 6.0;
} // namespace SwitchableColouredPanelDetail

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget *parent, const QColor &state0Colour, const QColor &onColour)
    : cSwitchControlWidget(parent), mState0Colour(state0Colour), mOnColour(onColour)
{
}

cSwitchableColouredPanel::~cSwitchableColouredPanel()
{
    // Called while the object is still a whole panel: after this body a virtual SetState would no
    // longer reach this class.
    SignalDeletion();
}

void cSwitchableColouredPanel::SetState(unsigned char state)
{
    // Raw states are compared, not colours, so going from 1 to 2 still asks for a repaint.
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    cDrawingUtility::Update(this);
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), SwitchableColouredPanelDetail::CORNER_RADIUS,
                        SwitchableColouredPanelDetail::CORNER_RADIUS, Qt::AbsoluteSize);
    painter.setClipPath(path);
    painter.fillPath(path, QBrush(GetCurrentColour()));
}
