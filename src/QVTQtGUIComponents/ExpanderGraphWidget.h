// The static transfer curve of the gate running as a dual-threshold
// expander: input level across, output level up, both from -72 to +20 dB.
// Below the lower threshold the signal loses the full depth, above the
// upper threshold it passes unchanged, and between them the loss fades out
// along a smooth cubic. On the processing page two points can be dragged:
// the upper threshold, and one point for the lower threshold (across) and
// the depth (up and down). Its net object, cExpanderGraphDriver, shows what
// it receives and sends back only what the user dragged.
//
// Threads: the driver sets and reads the levels from the dispatch thread;
// painting and gestures run on the GUI thread. The levels, the bypass, the
// not-yet-dragged flags and the recalculation flag are shared under
// mValuesMutex; repaints go through cDrawingUtility::Update.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QBrush>
#include <QFont>
#include <QMutex>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QVector>

class cExpanderGraphDriver;

class cExpanderGraphWidget : public cSingleTouchWidget
{
    Q_OBJECT
public:
    enum eExpanderDragPoint
    {
        EXPANDER_POINT_UPPER = 0,
        EXPANDER_POINT_LOWER = 1,
        EXPANDER_POINT_NONE = 3
    };
    Q_ENUM(eExpanderDragPoint)

    enum eDrawStyle
    {
        GRAPH_STYLE_PROCESSING = 0,
        GRAPH_STYLE_EAST = 1,
        GRAPH_STYLE_OVERVIEW = 2
    };

    static constexpr float MIN_DB = -72.0f;
    static constexpr float MAX_DB = 20.0f;
    static constexpr float DB_RANGE = MAX_DB - MIN_DB;
    static constexpr float MAX_THRESHOLD_DB = 12.0f;
    static constexpr float MIN_THRESHOLD_DB = -72.0f;
    // The gate's smallest threshold gap, 2.1714723 dB, kept here as a
    // constant so that no start-up order decides it.
    static constexpr float MINIMUM_GAP_DB = 2.1714723f;
    static constexpr float UPPER_THRESHOLD_MIN_DB = MIN_THRESHOLD_DB + MINIMUM_GAP_DB;
    static constexpr float LOWER_THRESHOLD_MAX_DB = MAX_THRESHOLD_DB - MINIMUM_GAP_DB;
    static constexpr float MAX_DEPTH_DB = 60.0f;
    static constexpr float MIN_DEPTH_DB = 0.0f;
    static constexpr float SOURCE_UPPER_THRESHOLD_MIN_DB = -56.0f;
    static constexpr unsigned char NUMBER_DB_LINES = 4;
    static const signed char DB_LINES[NUMBER_DB_LINES];

    // What the user has dragged and the driver may send: each value with
    // whether it was ever dragged.
    struct sDraggedValues
    {
        float mUpper = 0.0f;
        float mLower = 0.0f;
        float mDepth = 0.0f;
        bool mUpperDragged = false;
        bool mLowerDragged = false;
        bool mDepthDragged = false;
    };

    // GUI thread.
    cExpanderGraphWidget(eDrawStyle style, QWidget *parent);
    ~cExpanderGraphWidget() override;

    // Once: makes the driver under the name and the pens. A second call is
    // traced and changes nothing.
    void Init(const char *name);
    bool IsInitialised() const { return mInitialised; }
    cExpanderGraphDriver *GetDriver() const { return mDriver.get(); }

    // Any thread. The depth is held to 0..60 dB.
    void SetBypass(bool bypass);
    void SetUpperThreshold(float dB);
    void SetLowerThreshold(float dB);
    void SetDepth(float dB);
    float GetUpperThreshold() const;
    float GetLowerThreshold() const;
    float GetDepth() const;
    bool IsBypassed() const;
    sDraggedValues GetDraggedValues() const;
    void RequestLineCalculation();

    // GUI thread.
    void SetDrawScale(bool draw);
    eExpanderDragPoint GetSelectedDragPoint() const { return mSelected; }
    // The two points as last placed by a paint (0,0 before).
    QPoint GetUpperPointPosition() const { return mUpperPosition; }
    QPoint GetLowerPointPosition() const { return mLowerPosition; }
    // The curve's pixel row of each column, after a paint recalculated it.
    const QVector<float> &GetCurve() const { return mCurve; }
    // Sets a column's row from an output level; later columns are ignored.
    void SetPoint(unsigned short column, float dB);
    // Recomputes the curve now (a paint does it when it is due).
    void UpdateLineCalculation();
    const QPixmap &GetScalePixmap() const { return mScalePixmap; }

signals:
    void DragPointSelected(cExpanderGraphWidget::eExpanderDragPoint DragPoint);

public slots:
    void ExternalSetCurrentDragpoint(cExpanderGraphWidget::eExpanderDragPoint DragPoint);
    void UpdateScale();

protected:
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Repaint();
    void UpdateSize();
    void UpdateGraphicsProperties();
    void CreateScalePixmap();
    void DrawExpanderStyleLines(QPainter &painter);
    void DrawDualThresholdExpanderStyleControlPoints(QPainter &painter);
    eExpanderDragPoint FindNearestDragPoint(QPoint point) const;
    QString StyleName() const;

    tNetObjectPtr<cExpanderGraphDriver> mDriver;
    bool mInitialised = false;
    quint16 mW = 0;
    quint16 mH = 0;
    float mXScale = 0.0f;
    float mYScale = 0.0f;
    QVector<float> mCurve;

    mutable QMutex mValuesMutex;
    float mUpper = 0.0f;
    float mLower = 0.0f;
    float mDepth = 0.0f;
    bool mBypass = false;
    bool mUpperNotDragged = true;
    bool mLowerNotDragged = true;
    bool mDepthNotDragged = true;
    bool mRecalculate = false;

    eExpanderDragPoint mSelected = EXPANDER_POINT_NONE;
    QPoint mUpperPosition;
    QPoint mLowerPosition;
    QPoint mGrabOffset;
    QPoint mLastPosition;
    bool mRebuildGraphics = true;
    bool mDrawScale = true;
    float mMargin;
    QPixmap mScalePixmap;
    QPainterPath mOuterPath;
    QPainterPath mInnerPath;
    QBrush mSilverBrush;
    QPen mPrimaryPen;
    QPen mSecondaryPen;
    eDrawStyle mStyle;
    QFont mLabelFont;
};
Q_DECLARE_METATYPE(cExpanderGraphWidget::eExpanderDragPoint)
