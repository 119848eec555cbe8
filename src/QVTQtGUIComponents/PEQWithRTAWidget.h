// The large EQ graph of the parametric EQ page: the four PEQ bands (and, on
// a channel page, the preamp's high-pass and low-pass filters) drawn from
// the values of its own net objects, which the page links to the channel
// selector, with the real-time analyser that analyses the graph's channel
// named over it. It reports which analyser (0 or 1, 255 for none) has the
// graph's channel as its source, following the UI RTA control manager.
//
// Net objects (kind "Channel" or "FX Unit"): "%s PEQ Graph Widget",
// "%s HPF Graph Widget", "%s LPF Graph Widget" (PEQGraphWidgetProtocol), the
// drivers of its bands and filter curves, and "%s PEQ RTA Pafl Number", each
// behind the screen's prefix of its control data. The bands, the gestures and the
// control points are the plain graph's (cParametricGraphBase); this widget
// adds its own scale, the analyser underlay and the channel and PAFL source
// the underlay follows. GUI thread, except the drivers' messages and ticks,
// which reach the curves through the driver interfaces under the curves'
// locks.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/EQGraphGrid.h"
#include "QVTQtGUIComponents/ParametricGraphBase.h"

#include "QVTCommon/RTAProcessedMeterData.h"

#include <QPainterPath>
#include <QRectF>
#include <QPixmap>
#include <QTimer>
#include <QVector>

#include <memory>

class cHPFWidgetDriver;
class cSwitchWidgetDriver;
class cUIRTAControlManager;
class cLPFWidgetDriver;
class cParametricWidgetDriver;

class cPEQWithRTAWidget : public cParametricGraphBase, public cControlData
{
    Q_OBJECT
public:
    // Four bands (an FX unit's PEQ), twelve bands (the 12-band mix PEQ);
    // any other mode is a channel's: the preamp's two filters and four bands.
    enum eRTAPEQModes : int
    {
        RTA_PEQ_MODE_FX_UNIT = 0,
        RTA_PEQ_MODE_CHANNEL = 1,
        RTA_PEQ_MODE_TWELVE_BANDS = 2
    };
    static constexpr UBYTE NO_RTA = 255;
    // The default control data's type: a graph made for no screen, whose
    // objects keep their plain names.
    static constexpr int UNPREFIXED_TOUCHSCREEN_TYPE = 4;
    static constexpr int NUMBER_OF_BANDS = 4;
    // The drawn gain span, whole dB either side of 0.
    static constexpr signed char GAIN_SPAN = 20;
    // The labelled gains and frequencies of the scale.
    static constexpr int NUMBER_SCALE_VALUES = 5;
    static const int SCALE_VALUES[NUMBER_SCALE_VALUES];
    static constexpr int NUMBER_FREQ_VALUES = 8;
    static const float FREQ_VALUES[NUMBER_FREQ_VALUES];
    static const QColor BACKGROUND;
    static const QColor GRID;
    // The extended PEQ view's grid lies darker under its own controls.
    static const QColor PEQ_PLUS_GRID;
    // The analyser strip's two height handles.
    static constexpr SWORD RTA_TOP_SELECTED = -5;
    static constexpr SWORD RTA_BOTTOM_SELECTED = -6;
    // The strip's reach as fractions of the widget's height.
    static constexpr float RTA_TOP_PAD_FRACTION = 0.041916169f;
    static constexpr double RTA_BOTTOM_PAD_FRACTION = 0.059880238;
    static constexpr double RTA_MINIMUM_HEIGHT_FRACTION = 0.149700597;
    static constexpr int RTA_NUMBER_OF_BANDS = sRTAProcessedMeterData::NUMBER_OF_BANDS;
    // The caption box, unscaled.
    static constexpr int PAFL_LABEL_WIDTH = 200;
    static constexpr int PAFL_LABEL_MARGIN = 3;
    static constexpr int PAFL_LABEL_HEIGHT = 11;
    // The scale's hold, fade step and fade decrement.
    static constexpr int RTA_SCALE_HOLD_MS = 2000;
    static constexpr int RTA_SCALE_FADE_STEP_MS = 20;
    static constexpr int RTA_SCALE_FADE_DECREMENT = 3;

    // `peqPlus`: the graph of the extended PEQ view, whose grid is darker,
    // whose analyser caption starts "PEQ+" and whose strip shows no height
    // handles.
    cPEQWithRTAWidget(QWidget *parent, const cControlData &controlData, bool peqPlus);
    ~cPEQWithRTAWidget() override;

    // Once; a second call is traced and ignored. Makes the objects named
    // with the screen's prefix and `kind`; without `initRTA` the graph draws no analyser and
    // follows none of the RTA control manager's settings.
    void Init(const char *kind, eRTAPEQModes mode, bool initRTA = true);
    void ChangeChannel(sChannelStripKey key);

    cParametricWidgetDriver *GetPEQObject() const { return mPEQObject.get(); }
    cHPFWidgetDriver *GetHPFObject() const { return mHPFObject.get(); }
    cLPFWidgetDriver *GetLPFObject() const { return mLPFObject.get(); }
    cSwitchWidgetDriver *GetPAFLObject() const { return mPAFLObject.get(); }
    eRTAPEQModes GetMode() const { return mMode; }
    bool IsPEQPlus() const { return mPEQPlus; }
    sChannelStripKey GetChannel() const { return mChannel; }
    UBYTE GetSurfacePAFL() const { return mSurfacePAFL; }
    // The analyser whose source is the graph's channel, and that channel.
    UBYTE GetRTANumber() const { return mRTANumber; }
    sChannelStripKey GetRTAChannel() const { return mRTAChannel; }
    const QPixmap &GetScale() const { return mScale; }
    const QFont &GetScaleFont() const { return mScaleGrid.mFont; }

    // Reports a new analyser for the channel when it differs from the last.
    void SetRTASource(UBYTE rtaNumber, sChannelStripKey channel);

    // The analyser strip, in rows of this widget.
    int GetRTAMinYTop() const;
    int GetRTAMaxYTop() const;
    int GetRTAMinYBottom() const;
    int GetRTAMaxYBottom() const;
    int GetRTATopYPosFromFraction() const;
    int GetRTABottomYPosFromFraction() const;
    UWORD GetRTAYTopFraction(int y) const;
    UWORD GetRTAYBottomFraction(int y) const;
    int GetRTATop() const { return mRTATop; }
    int GetRTABottom() const { return mRTABottom; }
    // Rows above the strip's bottom that a level in 1/256 dB fills.
    int CalculatePixelLevel(int value) const;
    const QString &GetRTACaption() const { return mRTACaption; }
    bool IsAdjustingRTAScale() const { return mAdjustingRTAScale; }
    // 0 hidden to 255 fully shown.
    int GetRTAScaleOpacity() const { return mRTAScaleOpacity; }
    bool IsRTAScaleHeld() const { return mRTAScaleHeld; }
    const QPixmap &GetRTAScalePixmap() const { return mRTAScalePixmap; }
    // The scale's label step for whole dB from `lowest` to `highest` over a
    // strip of `height` rows with labels `textHeight` high: 1, 5, 10, 20 or 40.
    static int RTAScaleLabelStep(int highest, int lowest, int height, int textHeight);

signals:
    void RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel);

public slots:
    void SurfacePAFLChanged(UBYTE SurfacePAFL);
    void RTAMeterDataUpdated();
    void RTAFollowEnableUpdated(UBYTE RTANumber, bool FollowEnable);
    void PEQRTADBRangeMinUpdated(UWORD DBRangeMin);
    void PEQRTADBRangeMaxUpdated(UWORD DBRangeMax);
    void PEQRTAOpacityUpdated(UWORD Opacity);
    void PEQRTATypeUpdated(bool Type);
    void PEQRTAShowRTAUpdated(bool ShowRTA);
    void PEQRTATopYFractionUpdated(UWORD TopYFraction);
    void PEQRTABottomYFractionUpdated(UWORD BottomYFraction);
    void SetAdjustingRTAScale(bool AdjustingRTAScale);
    void RTAShowRMSUpdated(UBYTE RTANumber, bool ShowRMS);
    void RTAShowCurrentPeakUpdated(UBYTE RTANumber, bool CurrentPeak);
    void RTAShowMaxUpdated(UBYTE RTANumber, bool ShowMax);
    void ShowMaxRTAOnPeakLedUpdated(bool ShowMaxRTAOnPeakLed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    bool AcceptsSelection(SWORD band) const override;
    // Under the poll lock: the bands' driver named `name`; a graph with a
    // driver of its own layout makes that one.
    virtual tNetObjectPtr<cParametricWidgetDriver> MakePEQObject(const char *name);

private:
    void CreateScale();
    // Inside the border: the grid's and the curves' area.
    QRectF GraphArea() const;
    void PaintCurves(QPainter &painter);
    // The analyser underlay.
    void InitRTA();
    void SetRTADBRange();
    void SetRTADBScale();
    void CreateRTABarMeterPixmaps();
    void UpdateRTAScalePixmap();
    void PaintRTA(QPainter &painter);
    void PaintBarRTA(QPainter &painter) const;
    void PaintLineRTA(QPainter &painter) const;
    void PaintRTAStrip(QPainter &painter) const;
    void PaintRTAScale(QPainter &painter) const;
    void PaintRTACaption(QPainter &painter) const;
    int RowOf(int value) const;
    void ShowRTAScale();
    void StepRTAScale();
    void TakeShowFlags();

    const bool mPEQPlus;
    eRTAPEQModes mMode = RTA_PEQ_MODE_CHANNEL;
    sChannelStripKey mChannel = UNUSED_CHANNEL_KEY;
    UBYTE mSurfacePAFL = 0;
    UBYTE mRTANumber = NO_RTA;
    sChannelStripKey mRTAChannel = UNUSED_CHANNEL_KEY;
    QPixmap mScale;
    // The grid and labels of the scale; also the caption's font and colour.
    sEQGraphGrid mScaleGrid;
    tNetObjectPtr<cParametricWidgetDriver> mPEQObject;
    tNetObjectPtr<cHPFWidgetDriver> mHPFObject;
    tNetObjectPtr<cLPFWidgetDriver> mLPFObject;
    // Not a net object itself: created and deleted under the poll lock.
    std::unique_ptr<cSwitchWidgetDriver> mPAFLObject;

    cUIRTAControlManager *mRTAManager = nullptr;
    sRTACombinedMeterData mRTAData;
    UBYTE mRTAInUse = NO_RTA;
    sChannelStripKey mRTAShownKey = UNUSED_CHANNEL_KEY;
    bool mFollow[sRTACombinedMeterData::NUMBER_OF_RTAS] = {false, false};
    UWORD mDBRangeMin = 0x4400;
    UWORD mDBRangeMax = 0x9200;
    UWORD mOpacity = 70;
    bool mLineType = true;
    bool mShowRTA = false;
    UWORD mTopFraction = 0;
    UWORD mBottomFraction = 0;
    bool mShowRMS = false;
    bool mShowCurrentPeak = false;
    bool mShowMax = false;
    bool mShowMaxOnPeakLed = false;
    // The range in 1/256 dB of the meters, 18 dB below the settings' gains.
    int mRangeMin = 0;
    int mRangeMax = 0;
    int mRTATop = 0;
    int mRTABottom = 0;
    int mRTAHeight = 0;
    float mPixelsPerUnit = 0.0f;
    int mBandX[RTA_NUMBER_OF_BANDS] = {};
    QPixmap mBandMeter;
    QPixmap mBandMaxMeter;
    QPixmap mPeakBandMeterOn;
    QPixmap mPeakBandMeterOff;
    QPixmap mRTAScalePixmap;
    int mRTAScaleTextHeight = 0;
    bool mAdjustingRTAScale = false;
    // Rows from the finger to the analyser handle it grabbed.
    int mRTADragOffset = 0;
    QString mRTACaption;
    int mRTAScaleOpacity = 0;
    bool mRTAScaleHeld = false;
    QTimer mRTAScaleTimer;
};
