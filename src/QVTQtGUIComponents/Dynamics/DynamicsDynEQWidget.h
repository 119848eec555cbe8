// The dynamic-EQ graph of the multiband dynamics page: four bands over 10 Hz
// to 20 kHz and -16 to +16 dB, each drawn as its static curve (the response
// at full action) and its dynamic curve (the response at the gain the unit
// applies now, from "<form> DynEQ Meter Netobject"), filled with a
// gradient. Each band's drag point moves its frequency sideways, or in gain
// mode steps its cut/boost index up and down; what the user drags goes to
// the driver, and the band itself changes only when the form sets it.
//
// GUI thread. The meter object takes its messages on the dispatch thread
// and asks for a repaint through cDrawingUtility::Update; the values it
// holds are atomic. Curves are recomputed in the paint only where an input
// changed, and the grid is drawn once into a cached pixmap.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQBand.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQGraphDriver.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class cDynamicsBandMeterNetObject;
class cDynamicsDynEQMeterNetObject;
class cJTCCTextHover;
class QTouchEvent;

class cDynamicsDynEQWidget : public cDynamicsGraphView
{
    Q_OBJECT
public:
    static constexpr int BANDS = NUMBER_OF_PRAVEL_DYN_EQ_BANDS;
    static constexpr int NO_BAND = BANDS;
    static constexpr double MIN_FREQUENCY_HZ = 10.0;
    static constexpr double MAX_FREQUENCY_HZ = 20000.0;
    static constexpr double MIN_GAIN_DB = -16.0;
    static constexpr double MAX_GAIN_DB = 16.0;
    static constexpr double UPPER_GAIN_LIMIT = 15.0;
    static constexpr double LOWER_GAIN_LIMIT = -15.0;
    static const QColor OUT_COLOUR;
    static const QColor OUT_COLOUR_ALPHA;
    static const QColor TFT_BAND_FILL;
    static const QColor DRAGPOINT_COLORS[BANDS];
    static const QColor LINE_COLORS[BANDS];
    static const QColor POLY_COLORS_TOP[BANDS];
    static const QColor POLY_COLORS_BOTTOM[BANDS];

    // The style and the grid are copied; the driver is not owned.
    cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver *driver, const char *meterName, const sGraphStyleData *style,
                         const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent);
    ~cDynamicsDynEQWidget() override;

    void InitBasedOnSize();

    // A band above 3 is traced and changes nothing.
    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double ratio, UBYTE index);
    void SetThreshdBFS(int band, double threshold);
    void SetFreq(int band, UWORD frequency);
    void SetEQTypeAndQ(int band, cDynamicsDynEQBand::ePravelDynEQBandType type, int q);
    void SetEQBandIn(int band, bool in);

    void SetBypass(bool bypass);
    bool GetBypass() const { return mBypassed; }
    void SetDrawDragPoints(bool draw);
    void SelectBand(cDynamicsDynEQBand *band);
    void SetTFTBand(cDynamicsDynEQBand *band);
    void SelectTFTBand(int band);
    void DeSelectTFTBand();
    void SetDragModeIsGain(bool gain) { mDragModeIsGain = gain; }
    bool GetDragModeIsGain() const { return mDragModeIsGain; }
    void HoverLastSelectedBand();
    void RequestSPlaneCalculation(cDynamicsDynEQBand *band, bool repaint);

    double GetGraphPosFromFreq(UWORD frequency) const;
    double GetGraphPosFromGain(double gain) const;
    // In 1/256 dB.
    double GetGainFromGraphPos(double y) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(const cDynamicsDynEQBand *band) const;

    // What paint recomputes before it draws: static gains, all-pass tables
    // and curves, where their inputs changed.
    void RecalculateBands();

    cDynamicsDynEQBand *GetBand(int band) const;
    // NO_BAND when none.
    int GetSelectedBand() const;
    int GetLastSelectedBand() const { return mLastSelectedIndex; }
    int GetTFTBand() const;
    // Which band shows as the one the external controller drives.
    std::array<bool, BANDS> GetTFTBands() const;
    cJTCCTextHover *GetHover(int band) const;
    cDynamicsBandMeterNetObject *GetMeterObject() const;
    double GetZeroLine() const { return mY0; }
    double GetPixelsPerDB() const { return mK; }
    double GetGainOffset() const { return mOffset; }
    int GetLeftScaleWidth() const { return mLeftScaleWidth; }

public slots:
    void UpdateScale();

protected:
    void BeginGesture(const QPoint &point) override;
    void UpdateGesture(const QPoint &point) override;
    void EndMouseGesture() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool BandIndexValid(int band, const char *what) const;
    // Stores a static-gain input under the band's lock; `store` says whether
    // it changed, and only a change marks the gain dirty and repaints.
    template <typename tStore> void SetStaticGainInput(int band, const char *what, tStore store);
    void DragFrequency(cDynamicsDynEQBand &band, const QPointF &target);
    void DragCutBoost(cDynamicsDynEQBand &band, const QPointF &target);
    void PlaceHover(int band, bool animate);
    double HoverY(double dragPointY, bool &above) const;
    void RebuildTables();
    void DrawScale();
    void PaintBands(QPainter &painter);
    void FillDynamicCurve(QPainter &painter, const cDynamicsDynEQBand &band, bool out) const;
    void PaintDragPoints(QPainter &painter);

    iDynamicsDynEQGraphDriver *mDriver;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    tNetObjectPtr<cDynamicsDynEQMeterNetObject> mMeterObject;
    const UWORD mUMin;
    const UWORD mUMax;
    double mOffset = 0.0;
    int mW = 0;
    int mH = 0;
    double mK = 0.0;
    double mY0 = 0.0;
    std::array<std::unique_ptr<cDynamicsDynEQBand>, BANDS> mBands;
    std::array<cJTCCTextHover *, BANDS> mHovers{};
    cDynamicsDynEQBand *mSelectedBand = nullptr;
    cDynamicsDynEQBand *mTFTBand = nullptr;
    int mLastSelectedIndex = 0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<int> mPolygonX;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    int mLeftScaleWidth = 0;
    QPointF mDragOffset;
    bool mBypassed = false;
    bool mDragModeIsGain = false;
};
