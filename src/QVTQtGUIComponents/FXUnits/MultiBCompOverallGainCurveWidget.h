// The upper three quarters of the FX multiband compressor graph, +18 dB at
// the top to -26 dB at the bottom: over a cached grid, the summed gain of
// all bands over frequency with the make-up gains only (the static curve),
// with the gain each band would give a full-scale signal (the potential
// curve), and the area between the static curve and the curve with the
// gain reductions the rack measures (the dynamic curve, which shows only
// as that area's edge). The potential line lies under the area, the static
// line on top; while bypassed all three take their grey OUT colours.
//
// It owns the graph's meter object, which takes the measured reductions on
// the dispatch thread and, through a direct connection, marks the dynamic
// curve dirty (atomically) and queues a repaint. The destructor deletes
// the object under the message-poll lock before anything else goes. A
// child of the graph. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <atomic>
#include <vector>

class cMultiBCompMeterNetObject;
class cMultiBCompWidget;
class QPainter;

class cMultiBCompOverallGainCurveWidget : public QWidget
{
    Q_OBJECT
public:
    static const QColor GRAPH_LINE_1_IN_COLOR;
    static const QColor GRAPH_LINE_1_OUT_COLOR;
    static const QColor GRAPH_LINE_2_IN_COLOR;
    static const QColor GRAPH_LINE_2_OUT_COLOR;
    static const QColor GRAPH_LINE_GR_IN_COLOR;
    static const QColor GRAPH_LINE_GR_OUT_COLOR;
    // A column whose sum is zero, in dB.
    static constexpr double ZERO_SUM_DB = -140.0;

    // Style and line data are copied; neither may be null. The meter object
    // is registered as `meterName` and counts `bands` messages a cycle.
    cMultiBCompOverallGainCurveWidget(cMultiBCompWidget *owner, const sGraphStyleData *style,
                                      const sGainFreqGraphLineData *lines, const char *meterName, UBYTE bands);
    ~cMultiBCompOverallGainCurveWidget() override;

    // Rows of `pixels` zeroed columns, and the gain-reduction area's 2n + 1
    // columns: 0 to n - 1, back to 0, and 0 again.
    void SetPixelWidth(UWORD pixels);
    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypass; }
    void SetScaleDirty();
    bool IsScaleDirty() const { return mScaleDirty; }
    // From the meter object's thread as well: marks and queues only.
    void RepaintMeters();
    // What the graph's band updates raise.
    void SetStaticAndDynamicDirty();
    void SetPotentialDirty() { mPotentialDirty = true; }
    bool IsStaticDirty() const { return mStaticDirty; }
    bool IsDynamicDirty() const { return mDynamicDirty.load(); }
    bool IsPotentialDirty() const { return mPotentialDirty; }

    // Each only while its flag is set, clearing it first.
    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();

    cMultiBCompMeterNetObject *GetMeterObject() const { return mMeterObject.get(); }
    UWORD GetPixelCount() const { return mPixelCount; }
    const std::vector<double> &GetStaticRows() const { return mStaticRows; }
    const std::vector<double> &GetDynamicRows() const { return mDynamicRows; }
    const std::vector<double> &GetPotentialRows() const { return mPotentialRows; }
    const std::vector<UWORD> &GetPolygonColumns() const { return mPolygonColumns; }
    // How often each curve was recomputed (for measuring, never reset).
    ULONG GetStaticRuns() const { return mStaticRuns; }
    ULONG GetDynamicRuns() const { return mDynamicRuns; }
    ULONG GetPotentialRuns() const { return mPotentialRuns; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateScale();
    void PaintGRPolygon(QPainter &painter) const;
    void PaintLine(QPainter &painter, const std::vector<double> &rows, const QColor &colour) const;

    cMultiBCompWidget *mOwner;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    tNetObjectPtr<cMultiBCompMeterNetObject> mMeterObject;
    std::vector<double> mStaticRows;
    std::vector<double> mDynamicRows;
    std::vector<double> mPotentialRows;
    UWORD mPixelCount = 0;
    std::vector<UWORD> mPolygonColumns;
    UWORD mPolygonPointCount = 0;
    bool mStaticDirty = true;
    std::atomic<bool> mDynamicDirty{true};
    bool mPotentialDirty = true;
    bool mBypass = false;
    QPixmap mScale;
    bool mScaleDirty = true;
    ULONG mStaticRuns = 0;
    ULONG mDynamicRuns = 0;
    ULONG mPotentialRuns = 0;
};
