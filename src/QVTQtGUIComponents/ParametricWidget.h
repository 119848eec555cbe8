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
#include "QVTQtGUIComponents/HPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/LPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"
#include "QVTQtGUIComponents/ParametricWidgetDriverInterface.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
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

class cParametricWidget : public cParametricWidgetBase,
                          public cControlData,
                          public cParametricWidgetDriverInterface,
                          public cHPFWidgetDriverInterface,
                          public cLPFWidgetDriverInterface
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
    // Selection values; 0 and above select a PEQ band.
    static constexpr SWORD NO_BAND_SELECTED = -2;
    static constexpr SWORD HPF_BAND_SELECTED = -1;
    static constexpr SWORD LPF_BAND_SELECTED = -3;
    static constexpr SWORD BAND_PASS_SELECTED = -4;

    explicit cParametricWidget(const cControlData &controlData, QWidget *parent = nullptr);
    ~cParametricWidget() override;

    // Once; a second call traces and changes nothing. The filter drivers are
    // made only for a mode with that filter and a name for it.
    void Init(const char *name, ePEQModes mode, const char *hpfName = nullptr, const char *lpfName = nullptr);
    void InitBasedOnNumberOfBands(UBYTE bands);
    // Every size: the graph, the overview buffers, every curve's columns and
    // the clip path.
    void InitBasedOnSize();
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
    void SelectBand(SWORD band, bool emitSignal);

    // The driver interfaces (any thread).
    void SetGain(UBYTE band, SWORD gain) override;
    SWORD GetGraphGain(UBYTE band) override;
    void SetFreq(UBYTE band, UWORD freq) override;
    UWORD GetGraphFreq(UBYTE band) override;
    void SetWidthIndex(UBYTE band, UWORD width) override;
    UWORD GetWidthIndex(UBYTE band) override;
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) override;
    UWORD GetFreqRangeMin(UBYTE band) override;
    UWORD GetFreqRangeMax(UBYTE band) override;
    void SetEQType(UBYTE band, UBYTE type) override;
    UBYTE GetEQType(UBYTE band) override;
    void SetBandBypass(UBYTE band, UBYTE bypass) override;
    UBYTE GetBandBypass(UBYTE band) override;
    void SetBypass(bool bypass) override;
    void SetBandPass(bool bandPass) override;
    void SetBandPassFreq(UWORD freq) override;
    UWORD GetBandPassFreq() override;
    UWORD GetHPFGraphFreq() override;
    eHighPassType GetHPFType() override;
    void SetHPFFreq(UWORD freq) override;
    void SetHPFType(eHighPassType type) override;
    void SetHPFBypass(UBYTE bypass) override;
    UWORD GetLPFGraphFreq() override;
    void SetLPFFreq(UWORD freq) override;
    void SetLPFBypass(UBYTE bypass) override;

    ePEQModes GetMode() const { return mMode; }
    bool IsSetUp() const { return mSetUp; }
    int GetNumberOfBands() const { return int(mBands.size()); }
    cPEQBand *GetBand(int band) const;
    cHPFBand *GetHPFBand() const { return mHPFBand.get(); }
    cLPFBand *GetLPFBand() const { return mLPFBand.get(); }
    cParametricWidgetDriver *GetDriver() const { return mDriver.get(); }
    cHPFWidgetDriver *GetHPFDriver() const { return mHPFDriver.get(); }
    cLPFWidgetDriver *GetLPFDriver() const { return mLPFDriver.get(); }
    SWORD GetSelectedBand() const { return mSelectedBand; }
    bool GetBypass() const { return mBypass; }
    bool GetBandPass() const { return mBandPass; }
    bool GetFillSeparateCurves() const { return mFillSeparateCurves; }
    bool IsCutType() const { return mCutType; }
    const QPainterPath &GetGraphPath() const { return mGraphPath; }
    const QVector<float> &GetOverviewRows() const { return mOverviewRows; }
    bool IsScaleDirty() const { return mScaleDirty; }
    const QPixmap &GetScale() const { return mScale; }
    // Every band curve marked stale, recomputed; the overview follows.
    void RecalculateBands();

signals:
    void FrequencyChanged(UBYTE Band, UWORD Freq);
    void GainChanged(UBYTE Band, GAIN Gain);
    void EQTypeChanged(UBYTE Band);
    void BypassSignal();
    void BandPassSignal(bool BandPass);
    void PEQBandSelected(SBYTE Band);
    void HPFBandSelected();
    void LPFBandSelected();
    void BandPassSelected();

public slots:
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    void ExternalSelectLPFBand();
    void ExternalSelectBandPassBand();
    void BypassEvent();
    void BandPassEvent(bool BandPass);
    void SetFillSeparateCurves(bool FillCurves);

private slots:
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    // The band, or nullptr (traced "Band out of range!") past the list.
    cPEQBand *Band(UBYTE band) const;

private:
    void CreateCurves(ePEQModes mode);
    void CreateDrivers(const char *name, const char *hpfName, const char *lpfName);
    // GUI thread: the curve's handle at its frequency and gain.
    void PlaceHandle(cCurveData *curve);
    void PlaceHandleLater(cCurveData *curve);
    void DrawHandle(QPainter &painter, const cCurveData *curve, bool selected) const;
    void DrawGrid(QPainter &painter) const;
    QPainterPath CurvePath(const QVector<float> &rows, double zeroRow, double overhang) const;
    std::vector<cCurveData *> Curves() const;

    bool mSetUp = false;
    std::vector<std::unique_ptr<cPEQBand>> mBands;
    QPixmap mScale;
    bool mScaleDirty = true;
    std::atomic<bool> mOverviewDirty{true};
    QFont mScaleFont;
    QColor mScaleTextColour;
    ePEQModes mMode = PEQ_MODE_FOUR_BANDS;
    tNetObjectPtr<cParametricWidgetDriver> mDriver;
    tNetObjectPtr<cHPFWidgetDriver> mHPFDriver;
    tNetObjectPtr<cLPFWidgetDriver> mLPFDriver;
    SWORD mSelectedBand = NO_BAND_SELECTED;
    QPoint mDragOffset;
    std::unique_ptr<cHPFBand> mHPFBand;
    std::unique_ptr<cLPFBand> mLPFBand;
    QVector<double> mOverviewResponse;
    QVector<float> mOverviewRows;
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mBandPass{false};
    std::atomic<UWORD> mBandPassFreq{26007}; // 200 Hz
    QPoint mBandPassHandle;
    bool mFillSeparateCurves = false;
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
