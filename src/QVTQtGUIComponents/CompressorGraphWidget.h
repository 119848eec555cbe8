// The compressor page's transfer graph: the static curve (output against
// input level) of whichever compressor model is selected, computed here
// from the model's ratio tables and knee, on the shared -72..+20 dB axes of
// the dynamics graphs, with threshold, ratio, make-up gain and (ducker)
// depth as draggable points. Init makes its driver net object (parameters
// DynamicsFormsProtocol::P_COMP_GRAPH_*), which the surface's channel
// selector lite links to both ways. Received values are shown, never sent
// back; a value the user has dragged goes out on the driver's next tick.
//
// Threads: the driver writes the values from the dispatch thread and reads
// them on its tick; painting and gestures run on the GUI thread. The shared
// values are atomics.
#pragma once

#include "QVTQtGUIComponents/DynamicsGraphBase.h"

#include <QPen>
#include <QPixmap>
#include <QPoint>

#include <atomic>
#include <vector>

class cCompressorGraphWidget : public cDynamicsGraphBase
{
    Q_OBJECT
public:
    enum eCompDragPoint : int
    {
        COMP_POINT_DEPTH = 0,
        COMP_POINT_THRESHOLD = 1,
        COMP_POINT_RATIO = 2,
        COMP_POINT_GAIN = 3,
        COMP_POINT_DEPTH_AND_THRESHOLD = 5,
        COMP_POINT_NONE = 6
    };
    Q_ENUM(eCompDragPoint)

    enum eCompressType : int
    {
        COMP_MANUAL_PEAK = 0,
        COMP_MANUAL_RMS = 1,
        COMP_OPTO = 2,
        COMP_27J = 3,
        COMP_27VU = 4,
        COMP_DUCKER = 5,
        COMP_A76 = 6,
        COMP_BRUVIK = 7,
        COMP_LEVEL_AMP = 8,
        COMP_BUS = 9
    };

    static constexpr int NUMBER_OF_RATIOS = 41;
    static constexpr float SPAN_DB = 92.0f;

    explicit cCompressorGraphWidget(QWidget *parent);
    ~cCompressorGraphWidget() override;

    // Once; a second call is traced and changes nothing.
    void Init(const char *name);
    bool IsInitialised() const { return GetDriver() != nullptr; }

    // Any thread; each asks for the curve to be recomputed.
    void SetGain(float dB);
    void SetThreshold(float dB);
    void SetRatio(UWORD index);
    void SetCompressType(int type);
    void SetSoftKnee(bool soft);
    // Held to 0..60 dB.
    void SetDepth(float dB);
    void SetAmplifier76Ratio(int ratio);
    void SetCompressorABState(bool on);
    void SetAmplifier76InGain(float dB);
    void SetAmplifier76OutGain(float dB);
    void SetBypass(bool bypass);
    void RequestLineCalculation();

    float GetGain() const { return mGain.load(std::memory_order_relaxed); }
    float GetThreshold() const { return mThreshold.load(std::memory_order_relaxed); }
    UWORD GetRatio() const { return UWORD(mRatio.load(std::memory_order_relaxed)); }
    float GetDepth() const { return mDepth.load(std::memory_order_relaxed); }
    int GetCompressType() const { return mType.load(std::memory_order_relaxed); }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }

    // GUI thread. The plot is the S x S square at the top left, S the
    // smaller side.
    int PlotSize() const { return mSize; }
    // The curve as pixels below the top, one per column; recomputed first
    // when a value changed.
    const std::vector<float> &Curve();
    // Writes one column (dB); beyond the plot it is ignored.
    void SetPoint(int column, float dB);
    // Takes the smaller side of `size` without re-laying the curve.
    void ForceSquare(const QSize &size);
    // The ratio row a pointer at `point` asks for, as a ratio drag sets it.
    UWORD GetRatioIndex(const QPoint &point) const;
    // Where the last paint placed a point; (0, 0) before.
    QPoint GetPointPosition(eCompDragPoint point) const;
    void SetStyle(const QString &styleName);
    void SetDrawScale(bool draw);

    bool DriverValueAcceptable(int index, int value) const override;
    void DriverValueReceived(int index) override;
    void DriverTick(cDynamicsGraphDriver &driver) override;

signals:
    void DragPointSelected(cCompressorGraphWidget::eCompDragPoint DragPoint);

public slots:
    // Selects the point without reporting it back.
    void ExternalSetCurrentDragpoint(cCompressorGraphWidget::eCompDragPoint DragPoint);
    void UpdateScale();

protected:
    void ScaleFontStyleChanged() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ComputeSizes();
    void UpdateLineCalculation();
    // Copies what the driver last received into the graph.
    void FlushGraphDataToDisplayWin();
    bool Drawable() const { return mSize >= 2; }
    void CreateGraphics();
    void DrawCompressorLines(QPainter &painter);
    void DrawDuckerLines(QPainter &painter);
    void PlaceControlPoints();
    void DrawControlPoints(QPainter &painter);
    eCompDragPoint FindNearestDragPoint(const QPoint &point) const;
    float PixelsPerDB() const { return -float(mSize) / SPAN_DB; }
    int Shift() const { return int(-2.0f * float(mSize) / SPAN_DB); }

    int mSize = 0;
    std::vector<float> mCurve;
    std::atomic<bool> mLineCalculationNeeded{true};

    std::atomic<float> mGain{0.0f};
    std::atomic<float> mThreshold{0.0f};
    std::atomic<int> mRatio{0};
    std::atomic<float> mDepth{0.0f};
    std::atomic<bool> mSoftKnee{false};
    std::atomic<bool> mBypass{false};
    std::atomic<int> mRatio76{1};
    std::atomic<bool> mABState{false};
    std::atomic<float> mInGain76{0.0f};
    std::atomic<float> mOutGain76{0.0f};
    std::atomic<int> mType{COMP_MANUAL_PEAK};

    std::atomic<bool> mGainUntouched{true};
    std::atomic<bool> mThresholdUntouched{true};
    std::atomic<bool> mRatioUntouched{true};
    std::atomic<bool> mDepthUntouched{true};

    QPoint mPoints[4];
    QPoint mOffset;
    QPoint mLastPosition;
    float mDepthAtStart = 0.0f;
    bool mGraphicsDirty = true;
    bool mDrawScale = true;
    QString mStyleName;
    QPen mPrimaryPen;
    QPen mSecondaryPen;
    QPixmap mScalePixmap;
};
