// The gate page's transfer graph: the static line of a gate or ducker on
// the shared -72..+20 dB axes, with the threshold and depth as draggable
// points. Init makes its driver net object (parameters
// DynamicsFormsProtocol::P_GATE_GRAPH_*), which the surface's channel
// selector lite links to both ways. Received values are shown but never
// sent back; a point the user has dragged is sent on the driver's next
// tick.
//
// Threads: the driver writes the type, bypass, depth and threshold from
// the dispatch thread and reads them on its tick; painting and gestures run
// on the GUI thread. Those fields are atomics.
#pragma once

#include "Constants/ProcessingGraphConstants.h"
#include "QVTQtGUIComponents/DynamicsGraphBase.h"
#include "QVTQtGUIComponents/DynamicsGraphDrawing.h"

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <atomic>

class cGateGraph : public cDynamicsGraphBase
{
    Q_OBJECT
    // What the graph shows, for readers that reach it by name.
    Q_PROPERTY(float threshold READ GetThreshold)
public:
    enum eGateDragPoint : int
    {
        GATE_POINT_NONE = 4,
        GATE_POINT_DEPTH = 0,
        GATE_POINT_THRESHOLD = 1,
        GATE_POINT_BOTH = 3
    };
    Q_ENUM(eGateDragPoint)

    enum eGateType : int
    {
        GATE_TYPE_GATE = 0,
        GATE_TYPE_DUCKER = 1,
        GATE_TYPE_DUAL_EXPANDER = 2,
        GATE_TYPE_SOURCE_EXPANDER = 3
    };

    static constexpr float MIN_DB = GATE_GRAPH_MIN_DB;
    static constexpr float MAX_DB = GATE_GRAPH_MAX_DB;
    static constexpr float DB_RANGE = GATE_GRAPH_DB_RANGE;
    static constexpr float MIN_THRESHOLD_DB = -72.0f;
    static constexpr float MAX_THRESHOLD_DB = 12.0f;
    static constexpr float MIN_DEPTH_DB = 0.0f;
    static constexpr float MAX_DEPTH_DB = 60.0f;
    static constexpr unsigned char NUMBER_DB_LINES = 4;
    static const signed char DB_LINES[NUMBER_DB_LINES];

    explicit cGateGraph(QWidget *parent);
    ~cGateGraph() override;

    // Once; a second call is traced and changes nothing.
    void Init(const char *name);
    bool IsInitialised() const { return GetDriver() != nullptr; }

    // Any thread. Depth and threshold are held to their ranges.
    void SetBypass(bool bypass);
    void SetType(int type);
    void ChangeValue(float depth, float threshold);
    void SetThreshold(float dB);
    void SetDepth(float dB);
    float GetThreshold() const { return mThreshold.load(std::memory_order_relaxed); }
    float GetDepth() const { return mDepth.load(std::memory_order_relaxed); }
    int GetType() const { return mType.load(std::memory_order_relaxed); }
    bool IsBypassed() const { return mBypass.load(std::memory_order_relaxed); }

    // The level or threshold a pointer moved by `delta` pixels would give,
    // from the current one, without taking it.
    float MouseDeltaToThreshold(SWORD delta) const;
    float MouseDeltaToDepth(SWORD delta) const;
    // The straight-line distance in whole pixels.
    static UWORD GetDistanceBetweenPointsAsScalar(const QPoint &a, const QPoint &b);

    // GUI thread.
    // A name containing "East" draws the thin lines of the east screen.
    void SetStyle(const QString &styleName);
    const QString &GetStyleName() const { return mStyleName; }
    void SetDrawScale(bool draw);
    // The corner colour is always opaque.
    void SetOpaqueCornerColour(const QColor &colour);
    QColor GetCornerColour() const { return mCornerColour; }
    // The points as the last paint placed them, in the plot; (0, 0) before.
    QPoint GetDepthPointPosition() const { return mDepthPosition; }
    QPoint GetThresholdPointPosition() const { return mThresholdPosition; }
    QSize PlotSize() const { return size(); }

    bool DriverValueAcceptable(int index, int value) const override;
    void DriverValueReceived(int index) override;
    void DriverTick(cDynamicsGraphDriver &driver) override;

signals:
    void DragPointSelected(cGateGraph::eGateDragPoint DragPoint);

public slots:
    // Selects the point without reporting it back.
    void ExternalSetCurrentDragpoint(cGateGraph::eGateDragPoint DragPoint);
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
    // Sets depth and threshold from what the driver last received.
    void FlushDriverValues();
    bool Drawable() const;
    void CreateScalePixmap();
    void DrawLines(QPainter &painter) const;
    void DrawControlPoints(QPainter &painter);
    eGateDragPoint FindNearestDragPoint(const QPoint &point) const;

    std::atomic<int> mType{GATE_TYPE_GATE};
    std::atomic<bool> mBypass{false};
    std::atomic<float> mDepth{0.0f};
    std::atomic<float> mThreshold{0.0f};
    std::atomic<bool> mDepthUntouched{true};
    std::atomic<bool> mThresholdUntouched{true};

    float mDepthAtStart = 0.0f;
    QPoint mOffset;
    QPoint mLastPosition;
    QPoint mDepthPosition;
    QPoint mThresholdPosition;
    bool mGraphicsDirty = true;
    bool mDrawScale = true;
    QColor mCornerColour = GetDynamicsGraphFrameColour();
    QString mStyleName;
    QPen mPrimaryPen;
    QPen mSecondaryPen;
    QPixmap mScalePixmap;
};
