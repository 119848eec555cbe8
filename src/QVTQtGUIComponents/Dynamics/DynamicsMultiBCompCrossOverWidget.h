// The lower view of the multiband compressor graph: each band's crossover
// magnitude over 10 Hz to 20 kHz and 0 to -6 dB as a filled area, and one
// drag point per crossover in the middle of the view with its frequency
// hover. Grabbing a point and moving it reports the frequency code under it
// to the frequency driver; the view itself moves nothing, the new position
// comes back through the graph. GUI thread.
#pragma once

#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompDrivers.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <array>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompWidget;
class cJTCCTextHover;
class QTouchEvent;

class cDynamicsMultiBCompCrossOverWidget : public cDynamicsGraphView
{
    Q_OBJECT
public:
    static constexpr int CROSSOVERS = 3;
    static const QColor OUT_COLOUR;
    static const QColor &OUT_COLOUR_ALPHA; // the shared crossover colour with alpha
    static const QColor DRAG_POINT_PEN;
    static const QColor HIGHLIGHTED_FILL;

    // A child of the graph; style and grid are copied.
    cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver *driver, cDynamicsMultiBCompWidget *graph,
                                       const sGraphStyleData *style, const sGainFreqGraphLineDataWithLegend *lines);

    void SetScaleDirty();
    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypass; }
    void SetDrawDragPoints(bool draw);
    void SelectFreq(int crossover);
    int GetSelection() const { return mSelection; }
    void SetFreqDragPoints(int x1, int x2, int x3);
    QPointF GetFreqDragPoint(int crossover) const;
    void SetFreqValues(UWORD f1, UWORD f2, UWORD f3, bool show);
    void SetFreqsTFTActive(bool first, bool second, bool third);
    std::array<bool, CROSSOVERS> GetFreqsTFTActive() const { return mHighlighted; }
    void HideFreq2TextHover(bool hide);
    cJTCCTextHover *GetHover(int crossover) const;

protected:
    void BeginGesture(const QPoint &point) override;
    void UpdateGesture(const QPoint &point) override;
    void EndMouseGesture() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateLabels();
    void CreateScale();
    void PaintBandCurve(const cDynamicsMultiBCompBand *band, QPainter &painter) const;
    bool CrossoverUsed(int crossover) const;

    iDynamicsMultiBCompFreqDriver *mDriver;
    cDynamicsMultiBCompWidget *mGraph;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    bool mBypass = false;
    QPixmap mScale;
    bool mScaleDirty = true;
    std::array<QPointF, CROSSOVERS> mDragPoints{};
    std::array<bool, CROSSOVERS> mHighlighted{};
    std::array<cJTCCTextHover *, CROSSOVERS> mHovers{};
    QPointF mDragOffset;
    int mSelection = -1;
};
