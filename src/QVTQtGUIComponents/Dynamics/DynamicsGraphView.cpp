/*
 * Turns touch and left-button mouse input into the same two virtual calls, BeginGesture and
 * UpdateGesture, so a subclass writes its drag once for both. Touch events are taken out in
 * event() before QWidget sees them and pass through mTouch, which remembers the followed finger
 * from one event to the next. The static painting helpers keep no state: StartScale prepares a
 * pixmap for a grid, and DrawGrid hands each grid line to the caller's function.
 */
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

// Without this attribute Qt delivers no touch events here, only mouse events made from them.
cDynamicsGraphView::cDynamicsGraphView(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_AcceptTouchEvents); }

bool cDynamicsGraphView::event(QEvent *event)
{
    if (!cDynamicsGraphTouchFollower::IsTouchEvent(event))
        return QWidget::event(event);
    touchEvent(static_cast<QTouchEvent *>(event));
    return true;
}

void cDynamicsGraphView::touchEvent(QTouchEvent *event)
{
    // The flag is read anew for each event, so hiding the drag points in mid-drag stops the
    // updates while the finger stays followed. A touch end runs neither callback and does not
    // reach EndMouseGesture.
    mTouch.Handle(
        *event, mDrawDragPoints, [this](const QPoint &point) { BeginGesture(point); },
        [this](const QPoint &point) { UpdateGesture(point); });
}

void cDynamicsGraphView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
    event->accept();
}

void cDynamicsGraphView::mouseMoveEvent(QMouseEvent *event)
{
    // A move event reports no button in button(); the held ones are in buttons().
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->pos());
    event->accept();
}

void cDynamicsGraphView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        EndMouseGesture();
    event->accept();
}

void cDynamicsGraphView::PaintDragPoint(QPainter &painter, const QPoint &centre, const QColor &pen, bool highlighted,
                                        const QColor &highlightedFill, const QImage &marker)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The radius is cut to whole pixels: at a factor of 1.5 it is 12, or 13 (from 13.5) when
    // highlighted. The pen widths are not scaled.
    const int r = int((highlighted ? 9 : 8) * s);
    painter.setPen(QPen(pen, highlighted ? 3 : 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The transparent brush replaces whatever the painter used last, which would otherwise fill
    // the hollow point.
    painter.setBrush(highlighted ? highlightedFill : QColor(0, 0, 0, 0));
    painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    if (!highlighted || marker.isNull())
        return;
    const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, marker.width(), marker.height()).size();
    painter.drawImage(QRect(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()),
                      marker);
}

bool cDynamicsGraphView::StartScale(QPixmap &scale, const QSize &size, const sGraphStyleData &style)
{
    // One side of zero is enough to count as empty. Dropping the old pixmap keeps a scale of the
    // former size from being drawn.
    if (size.isEmpty())
    {
        scale = QPixmap();
        return false;
    }
    scale = QPixmap(size);
    scale.fill(style.mBackgroundColour);
    cFontUtility::CacheMetrics(style.mFont);
    return true;
}

void cDynamicsGraphView::DrawGrid(QPainter &painter, const sGainFreqGraphLineDataWithLegend &lines,
                                  const sGraphStyleData &style,
                                  const std::function<void(QPainter &, unsigned short)> &frequencyLine,
                                  const std::function<void(QPainter &, int)> &gainLine)
{
    const sGainFreqGraphLineData *grid = lines.mLineData;
    if (grid == nullptr)
        return;
    // A null list draws nothing, whatever its count says.
    auto draw = [&](const unsigned short *freqs, int freqCount, const int *gains, int gainCount) {
        for (int i = 0; i < freqCount && freqs != nullptr; ++i)
            frequencyLine(painter, freqs[i]);
        for (int i = 0; i < gainCount && gains != nullptr; ++i)
            gainLine(painter, gains[i]);
    };
    // The colour reaches the line functions only as the painter's pen, so a function that sets its
    // own pen also changes it for the lines that follow in the set.
    painter.setPen(style.mDarkLineColour);
    draw(grid->mFreqLinesDark, grid->mNumFreqLinesDark, grid->mGainLinesDark, grid->mNumGainLinesDark);
    painter.setPen(style.mLightLineColour);
    draw(grid->mFreqLinesLight, grid->mNumFreqLinesLight, grid->mGainLinesLight, grid->mNumGainLinesLight);
}
