// The upper view of the multiband compressor graph: over 10 Hz to 20 kHz
// and +18 to -26 dB, the summed static curve (crossover responses x make-up
// gains), the potential curve (x each band's most gain change) and the
// metered curve (x each band's present gain reduction from the unit's
// meters), with the gain-reduction area between static and metered. Each
// band's drag point sits mid-band at its make-up gain; dragging it up or
// down reports the new gain code to the gain driver. GUI thread; the
// metered mark is set from the dispatch thread and is atomic.
#pragma once

#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMultiBCompDrivers.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <array>
#include <atomic>
#include <vector>

class cDynamicsMultiBCompBand;
class cDynamicsMultiBCompWidget;
class cJTCCTextHover;

class cDynamicsMultiBCompOverallGainCurveWidget : public cDynamicsGraphView
{
    Q_OBJECT
public:
    static constexpr int BANDS = 4;
    static constexpr double ZERO_MAGNITUDE_DB = -140.0;
    static const QColor POTENTIAL_PEN;
    static const QColor STATIC_PEN;
    static const QColor BYPASS_POTENTIAL_PEN;
    static const QColor BYPASS_STATIC_PEN;
    static const QColor GR_TOP;
    static const QColor GR_BOTTOM;
    static const QColor GR_OUTLINE;
    static const QColor &BYPASS_GR_FILL; // the shared gain-reduction colour with alpha
    static const QColor BYPASS_GR_OUTLINE;
    static const QColor NO_BAND_POTENTIAL_PEN;
    static const QColor NO_BAND_ZERO_LINE;
    static const QColor HIGHLIGHTED_FILL;

    // A child of the graph; style and grid are copied.
    cDynamicsMultiBCompOverallGainCurveWidget(iDynamicsMultiBCompGainDriver *driver, cDynamicsMultiBCompWidget *graph,
                                              const sGraphStyleData *style,
                                              const sGainFreqGraphLineDataWithLegend *lines);

    void SetPixelWidth(UWORD pixels);
    void UpdateTextHover(ePravelMBCBandSubType band, bool immediate);
    void HideBand3TextHover(bool hide);
    void SetScaleDirty();
    // Any thread: the metered curve is out of date.
    void RepaintMeters();
    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypass; }
    void SetDrawDragPoints(bool draw);
    void SelectBand(cDynamicsMultiBCompBand *band);
    // Forgets the dragged band without telling the driver.
    void DeSelectBand();
    cDynamicsMultiBCompBand *GetDraggedBand() const { return mDraggedBand; }
    void SetTFTBand(cDynamicsMultiBCompBand *band, bool all);
    cJTCCTextHover *GetHover(int band) const;
    void MarkStaticDirty() { mStaticDirty = true; mMeteredDirty.store(true); }
    void MarkPotentialDirty() { mPotentialDirty = true; }

    // The curves each paint recomputes where marked.
    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    const std::vector<double> &GetStaticY() const { return mStaticY; }
    const std::vector<double> &GetMeteredY() const { return mMeteredY; }
    const std::vector<double> &GetPotentialY() const { return mPotentialY; }
    double GetZeroDBY() const { return mZeroDBY; }

protected:
    void BeginGesture(const QPoint &point) override;
    void UpdateGesture(const QPoint &point) override;
    void EndMouseGesture() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateScale();
    void PaintGRPolygon(QPainter &painter) const;
    void PaintCurve(QPainter &painter, const std::vector<double> &y, const QColor &pen) const;
    std::vector<cDynamicsMultiBCompBand *> ActiveBands() const;
    // The sum over the active bands of each band's term, as y per column.
    template <typename tTerm> void SumToY(std::vector<double> &y, tTerm term) const;

    iDynamicsMultiBCompGainDriver *mDriver;
    cDynamicsMultiBCompWidget *mGraph;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    std::array<cJTCCTextHover *, BANDS> mHovers{};
    std::vector<double> mStaticY;
    std::vector<double> mMeteredY;
    std::vector<double> mPotentialY;
    UWORD mPixelCount = 0;
    bool mStaticDirty = true;
    std::atomic<bool> mMeteredDirty{true};
    bool mPotentialDirty = true;
    bool mBypass = false;
    QPixmap mScale;
    bool mScaleDirty = true;
    QPointF mDragOffset;
    double mZeroDBY = 0.0;
    cDynamicsMultiBCompBand *mDraggedBand = nullptr;
    cDynamicsMultiBCompBand *mHighlightedBand = nullptr;
    bool mAllHighlighted = false;
};
