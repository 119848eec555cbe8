// The response of a channel's graphic EQ: each of the 28 bands' curve from
// the biquad the rack sends for it, and their sum, over a logarithmic axis
// from 22.5 Hz to 22.5 kHz and -30 to +24 dB; behind the curves the analyser
// levels of the 28 bands with a peak line and an LED each, and in the top
// right corner the analyser and its source.
//
// Net objects: "%s GEQ Freq Response Graph" (the driver, 3 parameters) and
// "%s GEQ Freq Response Pafl Number" (the surface's PAFL number, linked both
// ways to the surface's bank switcher manager). The driver calls the
// graphic EQ interface on the dispatch thread, which only stores or emits;
// the curves are computed and drawn on the GUI thread.
#pragma once

#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/GraphicEQWidgetBase.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <complex>
#include <memory>

class cSwitchWidgetDriver;
class cUIRTAControlManager;
class QPainter;

class cGraphicEQFreqResponseGraph : public cSquishableWidget, public cControlData, public cGraphicEQWidgetBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 28;
    static constexpr float GRAPH_MIN_FREQ = 22.5f;
    static constexpr float GRAPH_MAX_FREQ = 22500.0f;
    static constexpr signed char GRAPH_MAX_GAIN = 24;
    static constexpr signed char GRAPH_MIN_GAIN = -30;
    static constexpr GAIN METER_MAX_GAIN = 0;
    static constexpr GAIN METER_MIN_GAIN = -12288;
    // A band's value is kept within this many dB either side of 0, so that a
    // zero response or a pole cannot turn the sum into an infinity.
    static constexpr double BAND_DB_LIMIT = 80.0;
    static constexpr int SCALE_Y_LINE_START = 18;
    static constexpr int RTA_METER_WIDTH = 3;
    static constexpr int RTA_METER_BOTTOM_PADDING = 16;
    static constexpr int PAFL_LABEL_WIDTH = 200;
    static constexpr int PAFL_LABEL_MARGIN = 10;
    static constexpr int PAFL_LABEL_HEIGHT = 11;
    static const double BAND_CENTRES[NUMBER_OF_BANDS];
    static const char *const TWENTY_EIGHT_FREQ_LABELS_NO_DECIMAL[NUMBER_OF_BANDS];

    cGraphicEQFreqResponseGraph(const cControlData &controlData, QWidget *parent = nullptr);
    ~cGraphicEQFreqResponseGraph() override;

    // Once: the tables, the driver, the PAFL number switch and the analyser
    // connections.
    void Init(const QString &name);

    // The graphic EQ interface (dispatch thread).
    void SetName(const char *name) override;
    void SetBypassed(bool bypassed) override;
    void SetGraphData(int band, SLONG b0, SLONG b1, SLONG b2, SLONG a1, SLONG a2) override;
    void RequestInvalidateGraph() override;

    void ChangeChannel(sChannelStripKey key);
    // The labels' and the source text's font and colour.
    void SetFontStyle(const sFontStyle &style);
    void SetGraphMinFreq(float frequency);
    void SetGraphMaxFreq(float frequency);

    double GetGraphPosFromGain(double dB) const;
    double GetGraphPosFromFreq(float frequency) const;
    static QString GetChannelText(const sChannelStripKey &key);
    // A band's peak LED: lit for the peak band while the surface shows it.
    QImage GetRTALEDImage(bool lit) const;

    bool IsBypassed() const { return mBypassed; }
    const QString &GetSourceText() const { return mSourceText; }
    int GetPeakBand() const { return mPeakBand; }
    // Per column; empty below two columns.
    const QVector<double> &GetBandDB(int band) const { return mBandDB[band]; }
    const QVector<double> &GetSumDB() const { return mSumDB; }
    const QVector<float> &GetSumRows() const { return mSumRows; }
    QRect GetRTABandRect(int band) const { return mRTARects[band]; }
    cSwitchWidgetDriver *GetPAFLObject() const { return mPAFLObject.get(); }

signals:
    void RequestBiQuadCalculation(int Band, double B0, double B1, double B2, double A1, double A2);
    void RequestGraphRedraw();

public slots:
    void SetFillSeparateCurves(bool FillCurves);
    void RTAMeterDataUpdated();
    void RTAFollowEnableUpdated(UBYTE RTANumber, bool FollowEnable);
    void CalculateBiQuad(int Band, double B0, double B1, double B2, double A1, double A2);
    void SetGraphIsDirty();
    void UpdateScale();
    void SurfacePAFLChanged(UBYTE SurfacePAFL);
    void SurfacePeakBandChanged(bool ShowPeakBand);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Resize();
    void RefreshRTAData();
    void UpdateScalePixmap();
    void UpdateRTAPixmap();
    void UpdateGraphPixmap();
    float RowOf(double dB) const;
    QColor TextColour() const;

    int mWidth = 0;
    int mHeight = 0;
    float mMinFreq = GRAPH_MIN_FREQ;
    float mMaxFreq = GRAPH_MAX_FREQ;
    QVector<std::complex<double>> mZ;
    QVector<double> mBandDB[NUMBER_OF_BANDS];
    QVector<float> mBandRows[NUMBER_OF_BANDS];
    QVector<double> mSumDB;
    QVector<float> mSumRows;
    QRect mRTARects[NUMBER_OF_BANDS];
    std::atomic<bool> mBypassed{false};
    bool mFillSeparateCurves = false;
    bool mScaleDirty = true;
    bool mRTADirty = true;
    bool mGraphDirty = true;
    QPixmap mScale;
    QPixmap mRTA;
    QPixmap mGraph;

    cUIRTAControlManager *mRTAManager = nullptr;
    sRTACombinedMeterData mRTAData;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    bool mFollow[sRTACombinedMeterData::NUMBER_OF_RTAS] = {false, false};
    UBYTE mSurfacePAFL = 0;
    bool mShowPeakBand = false;
    int mPeakBand = -1;
    QString mSourceText;
    sFontStyle mFontStyle;
    // Not a net object itself: created and deleted under the poll lock.
    std::unique_ptr<cSwitchWidgetDriver> mPAFLObject;
};
