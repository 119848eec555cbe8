// The touch-screen graph of a channel's EQ and filters: parametric bands, a
// high-pass and a low-pass filter, or a side-chain filter pair, drawn as
// curves over a frequency and gain grid, with the sum of the bands as an
// overview line. One Init chooses what it shows (its mode), creates the
// curves and the net-object drivers that bind them to the processing units
// under the names the caller gives.
//
// Threads: the drivers call the driver-interface setters and getters on the
// dispatch thread; each value is kept under its curve's lock for its group,
// and everything the GUI needs afterwards (handles, repaints, signals)
// reaches the GUI thread queued. Everything else is GUI thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ParametricGraphBase.h"
#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <atomic>
#include <memory>
#include <vector>

class cCurveData;
class cHPFBand;
class cHPFWidgetDriver;
class cLPFBand;
class cLPFWidgetDriver;
class cPEQBand;
class cPFBand;
class cParametricWidgetDriver;
class QPainter;

class cParametricWidget : public cParametricGraphBase, public cControlData
{
    Q_OBJECT
public:
    // What Init sets up.
    enum ePEQModes : int
    {
        PEQ_MODE_FILTERS_AND_BANDS = 0, // high-pass, low-pass (filled), four bands
        PEQ_MODE_FILTERS_AND_BANDS_1 = 1,
        PEQ_MODE_FOUR_BANDS = 2,
        PEQ_MODE_SIDE_CHAIN = 3, // two side-chain filter bands
        PEQ_MODE_HPF = 4,        // outlined high-pass
        PEQ_MODE_HPF_LPF = 5,    // outlined high-pass and low-pass
        PEQ_MODE_HPF_BAND = 6,   // one high-pass band
        PEQ_MODE_HPF_7 = 7,
        PEQ_MODE_LPF = 8, // outlined low-pass
        PEQ_MODE_LPF_9 = 9,
        PEQ_MODE_TWELVE_BANDS = 10,
    };

    static constexpr int NUMBER_SCALE_VALUES = 5;
    static const int SCALE_VALUES[NUMBER_SCALE_VALUES];
    static constexpr int CUT_TYPE_NUMBER_SCALE_VALUES = 4;
    static const int CUT_TYPE_SCALE_VALUES[CUT_TYPE_NUMBER_SCALE_VALUES];
    static constexpr int NUMBER_FREQ_VALUES = 8;
    static const float FREQ_VALUES[NUMBER_FREQ_VALUES];
    static constexpr int ALT_NUMBER_FREQ_VALUES = 3;
    static const float ALT_FREQ_VALUES[ALT_NUMBER_FREQ_VALUES];
    static constexpr int HANDLE_BORDER_WIDTH = 2;

    explicit cParametricWidget(const cControlData &controlData, QWidget *parent = nullptr);
    ~cParametricWidget() override;

    // Once; a second call traces and changes nothing. The filter drivers are
    // made only for a mode with that filter and a name for it.
    void Init(const char *name, ePEQModes mode, const char *hpfName = nullptr, const char *lpfName = nullptr);
    // Every size: as the base, then the overview buffers and the clip path.
    void InitBasedOnSize() override;
    void CreateScale();
    void UpdateOverview();
    void PaintPEQBandCurve(cPEQBand *band, QPainter &painter);
    void PaintPFBandCurve(cPFBand *filter, QPainter &painter);
    void PaintOverview(bool fill, QPainter &painter);

    void DimMinorGridLines(bool dim);
    void SetUseAltFreqValues(bool alternative);
    void SetAlwaysLabelAxes(bool always);
    void HideBorder(bool hide);
    void HideAllGridLines(bool hide);
    void SetBorderWidth(double width);
    void SetBorderRadius(double radius);
    void SetBorderColour(const QColor &colour);
    // The colour outside the rounded border, drawn opaque whatever its alpha.
    void SetOpaqueCornerColour(const QColor &colour);
    // The font and colour of the scale's labels.
    void SetFontStyle(const sFontStyle &style);

    ePEQModes GetMode() const { return mMode; }
    cParametricWidgetDriver *GetDriver() const { return mDriver.get(); }
    cHPFWidgetDriver *GetHPFDriver() const { return mHPFDriver.get(); }
    cLPFWidgetDriver *GetLPFDriver() const { return mLPFDriver.get(); }
    bool IsCutType() const { return mCutType; }
    const QPainterPath &GetGraphPath() const { return mGraphPath; }
    const QVector<float> &GetOverviewRows() const { return mOverviewRows; }
    const QPixmap &GetScale() const { return mScale; }

private slots:
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent *event) override;
    void Redraw() override;

private:
    void CreateCurves(ePEQModes mode);
    void CreateDrivers(const char *name, const char *hpfName, const char *lpfName);
    bool IsFrameStale() const;
    int FilterLook() const;
    void PaintFrame(QPainter &painter);
    void DrawGrid(QPainter &painter) const;
    QPainterPath CurvePath(const QVector<float> &rows, double zeroRow, double overhang) const;

    QPixmap mScale;
    // The last painted frame, reused while nothing changed.
    QPixmap mFrame;
    std::atomic<bool> mFrameDirty{true};
    int mFrameFilterLook = -1;
    QFont mScaleFont;
    QColor mScaleTextColour;
    ePEQModes mMode = PEQ_MODE_FOUR_BANDS;
    tNetObjectPtr<cParametricWidgetDriver> mDriver;
    tNetObjectPtr<cHPFWidgetDriver> mHPFDriver;
    tNetObjectPtr<cLPFWidgetDriver> mLPFDriver;
    QVector<double> mOverviewResponse;
    QVector<float> mOverviewRows;
    bool mUseAltFreqValues = false;
    bool mCutType = false;
    bool mDimMinorGridLines = false;
    bool mHideAllGridLines = false;
    bool mAlwaysLabelAxes = false;
    bool mHideBorder = false;
    double mBorderWidth;
    double mBorderRadius = 0.0;
    QColor mBorderColour{167, 169, 172};
    QPainterPath mGraphPath;
    QColor mBackgroundColour{42, 60, 65};
};
