// What the dynamics graphs' views share for input and drag points: touch
// events go to the followed finger, which grabs and drags only while drag
// points are drawn; the left mouse button grabs and drags whether or not
// they are; a left release ends the mouse drag. A subclass says what a grab,
// a drag and the end of a mouse drag do. GUI thread.
#pragma once

#include "QVTQtGUIComponents/Dynamics/DynamicsGraphTouchFollower.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QImage;
class QPainter;

class cDynamicsGraphView : public QWidget
{
    Q_OBJECT
public:
    explicit cDynamicsGraphView(QWidget *parent);
    bool GetDrawDragPoints() const { return mDrawDragPoints; }

    // A drag point at the centre: highlighted filled, 3 wide and 9 scaled
    // pixels round with the marker over it, at its size scaled as geometry
    // is (to the nearest pixel); else hollow, 2 wide and 8 round.
    static void PaintDragPoint(QPainter &painter, const QPoint &centre, const QColor &pen, bool highlighted,
                               const QColor &highlightedFill, const QImage &marker);

    // A scale pixmap of the size in the background colour, the style's font
    // measured; false (and a null pixmap) for an empty size.
    static bool StartScale(QPixmap &scale, const QSize &size, const sGraphStyleData &style);
    // The major lines in colour 1, then the minor ones in colour 2, each
    // drawn by the view's own line function.
    static void DrawGrid(QPainter &painter, const sGainFreqGraphLineDataWithLegend &lines, const sGraphStyleData &style,
                         const std::function<void(QPainter &, unsigned short)> &frequencyLine,
                         const std::function<void(QPainter &, int)> &gainLine);

protected:
    bool event(QEvent *event) override;
    virtual void touchEvent(QTouchEvent *event);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    virtual void BeginGesture(const QPoint &point) = 0;
    virtual void UpdateGesture(const QPoint &point) = 0;
    virtual void EndMouseGesture() = 0;

    bool mDrawDragPoints = false;

private:
    cDynamicsGraphTouchFollower mTouch;
};
