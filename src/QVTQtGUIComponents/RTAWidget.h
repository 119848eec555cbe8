// The touch screen's display of the two real-time analysers: one analyser,
// or both while their controls are linked, as a line graph, a bar graph or
// a sonogram. It owns no net object: everything it shows comes from the
// user interface's RTA control manager and its sonogram image manager,
// whose signals reach it queued on the GUI thread.
//
// Everything that does not change with the data (backgrounds, scales,
// meter pixmaps, logos) is rendered once per size and only blitted on
// each paint.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QSize>

class cSonogramImageManager;
class QPainter;

class cRTAWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    enum eDrawSize : int
    {
        DRAW_SIZE_LARGE = 0,
        DRAW_SIZE_SMALL = 1,
        DRAW_SIZE_SOUTH = 2
    };

    static constexpr int RTA_WIDTH = 760;
    static constexpr int RTA_WIDTH_SOUTH = 1024;
    static constexpr int RTA_HEIGHT_LARGE = 411;
    static constexpr int RTA_HEIGHT_SMALL = 289;
    static constexpr int RTA_HEIGHT_SOUTH = 163;
    static constexpr int METER_WIDTH = 7;
    static constexpr int PEAK_THICKNESS = 1;
    static constexpr int LINE_THICKNESS = 1;
    static constexpr int RTA_SOURCE_METER_X_OFFSET = 5;
    static constexpr int BORDER_WIDTH = 1;
    static constexpr int NUMBER_SCALE_VALUES = 9;
    static const signed char SCALE_VALUES[NUMBER_SCALE_VALUES];
    static constexpr int NUMBER_FREQ_VALUES = 8;
    static const float FREQ_VALUES[NUMBER_FREQ_VALUES];
    static constexpr int NUMBER_OF_BANDS = sRTAProcessedMeterData::NUMBER_OF_BANDS;
    static const double BAND_FREQUENCIES[NUMBER_OF_BANDS];
    static constexpr short mSonogramScaleMax = 4608;
    static constexpr short mSonogramScaleMin = -15360;
    static constexpr short mSonogramDifferenceScaleMax = 10240;
    static constexpr short mSonogramDifferenceScaleMin = -10240;
    static constexpr GAIN SOURCE_METER_MIN_GAIN = -19968;
    static constexpr GAIN SOURCE_METER_MAX_GAIN = 0;
    static constexpr int GRAPH_DB_MIN = -60;
    static constexpr int GRAPH_DB_MAX = 20;
    // The project font manager's styles the display writes with: A (white,
    // 10 points) for scales and captions, B (white, 8 points) for the
    // smaller south-size texts.
    static constexpr int TEXT_STYLE_A = 23;
    static constexpr int TEXT_STYLE_B = 20;

    // GUI thread, all of it. The project font manager and the UI manager
    // holder's RTA control manager must exist.
    cRTAWidget(UBYTE rtaNumber, QWidget *parent, const cControlData &controlData, float gradientTop,
               float gradientHeight, bool fixedMode, eRTAVisualisationMode mode);
    ~cRTAWidget() override;

    // Same size: nothing is rebuilt.
    void SetDrawSize(eDrawSize size);
    eDrawSize GetDrawSize() const { return mDrawSize; }
    void SetSonogramScaleDragEnabled(bool enabled);

    static QString GetTextForChannel(int rta, int stripType, int stripNumber);

    // What the owners and tests read back.
    UBYTE GetRTANumber() const { return mRTANumber; }
    bool IsFixedMode() const { return mFixedMode; }
    eRTAVisualisationMode GetVisualisationMode() const { return mVisualisationMode; }
    eRTASonogramMode GetSonogramMode() const { return mSonogramMode; }
    bool GetControlsLinked() const { return mControlsLinked; }
    bool GetShowRMS() const { return mShowRMS; }
    bool GetShowCurrentPeak() const { return mShowCurrentPeak; }
    bool GetShowMax() const { return mShowMax; }
    bool GetShowMaxRTAOnPeakLed() const { return mShowMaxRTAOnPeakLed; }
    const QRect &GetSingleGraphRect() const { return mSingle.mGraph; }
    const QRect &GetUpperGraphRect() const { return mDual.mGraph; }
    const QRect &GetLowerGraphRect() const { return mDual.mLowerGraph; }
    int GetSingleMeterTop() const { return mSingle.mMeterTop; }
    QSize GetSingleMeterSize() const { return mSingle.mMeterSize; }
    int GetSingleBandX(int band) const { return mSingle.mBandX[band]; }
    // Sonogram panes: kind 0 long, 1 medium, 2 short, 3 sonogram; row 0 the
    // single layout, 1 the dual upper row, 2 the dual lower row.
    enum ePane : int
    {
        PANE_LONG = 0,
        PANE_MEDIUM = 1,
        PANE_SHORT = 2,
        PANE_SONOGRAM = 3,
        PANE_KINDS = 4
    };
    QRect GetSonogramPane(int row, ePane kind) const { return mPanes[row < 0 || row > 2 ? 0 : row][kind]; }
    UWORD GetVisibleSonogramColumns() const { return mVisibleColumns; }
    // How many backgrounds have been built, for callers that must know a
    // rebuild happened.
    int GetBackgroundBuilds() const { return mBackgroundBuilds; }

    // The snapped pixel row of a level (GAIN word) in a graph.
    int GetMeterRow(GAIN gain, const QRect &graph) const;
    float GetGraphYPosFromGain(double dB, const QRect &graph) const;
    float GetGraphXPosFromFreq(UWORD frequency, const QRect &graph) const;

    static QImage SonogramScaledHeatMapUtil(cSonogramImageManager *images, const QRect &bar, int margin,
                                            int labelsWidth, int labelsHeight, int imageWidth, int imageHeight,
                                            int fontHeight, short low, short high, short scaleMin, short scaleMax,
                                            bool difference, const QFont &font, int labelX, int textWidth,
                                            bool withUnit);
    float GetSonogramMin() const { return mSonogramMin; }
    float GetSonogramMax() const { return mSonogramMax; }
    float GetSonogramDifferenceRange() const { return mSonogramDifferenceRange; }
    const QRect &GetColourBarRect() const { return mColourBar; }
    const QRect &GetColourScaleArea() const { return mColourScaleArea; }
    const QRect &GetDragArea() const { return mDragArea; }
    // In drag-area coordinates: maximum, middle and minimum (one in
    // difference mode).
    const QList<QRectF> &GetDragButtonRects() const { return mButtons; }

public slots:
    void RTAVisualisationModeUpdated(UBYTE RTANumber, eRTAVisualisationMode Mode);
    void RTAMeterDataUpdated();
    void RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE);
    void RTAShowRMSUpdated(UBYTE RTANumber, bool ShowRMS);
    void RTAShowCurrentPeakUpdated(UBYTE RTANumber, bool CurrentPeak);
    void RTAShowMaxUpdated(UBYTE RTANumber, bool ShowMax);
    void ShowMaxRTAOnPeakLedUpdated(bool ShowMaxRTAOnPeakLed);
    void SonogramUpdated(UBYTE RTANumber);
    void ShortHistoryChanged(UBYTE RTANumber);
    void MediumHistoryChanged(UBYTE RTANumber);
    void LongHistoryChanged(UBYTE RTANumber);
    void DifferenceSonogramUpdated();
    void DifferenceShortHistoryChanged();
    void DifferenceMediumHistoryChanged();
    void DifferenceLongHistoryChanged();
    void RTASonogramModeUpdated(UBYTE RTANumber, eRTASonogramMode Mode);
    void RTASonogramDataTypeUpdated(UBYTE RTANumber,
                                    sRTASonogramMeterData::eRTASonogramDataType RTASonogramDataType);
    void UpdateSonogramBackground();
    void RTASonogramDBRangeUpdated(bool GetRangeValues = true);
    void RTASonogramDifferenceDBRangeUpdated(bool GetRangeValue = true);
    static QPixmap CreateBandMeter(QSize Size, int Alpha);
    static QPixmap CreateBandMaxMeter(QSize Size, int Alpha);
    static QPixmap CreatePeakBandMeter(QSize Size, bool On, int Alpha);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One graph layout: the single one, or the dual one whose lower graph
    // shares everything but its rectangle, meter top row and clip path.
    struct sLayout
    {
        QRect mGraph;
        int mMeterTop = 0;
        QRect mLowerGraph;
        int mLowerMeterTop = 0;
        QSize mMeterSize;
        UWORD mMeterX = 0;
        UWORD mBandX[NUMBER_OF_BANDS] = {};
        QPainterPath mClip;
        QPainterPath mLowerClip;
        QPixmap mActiveSource;
        QPixmap mBackground;
        QPixmap mBand;
        QPixmap mBandMax;
        QPixmap mPeakBandOn;
        QPixmap mPeakBandOff;
        // The background with every band's bar lit over its whole height.
        // A bar is a copy of its slice rather than a blend of the band
        // pixmap on each frame; null while bands overlap, as a copy would
        // lose the lower band under the upper one.
        QPixmap mLitBands;
    };
    struct sGraph
    {
        const QRect &mRect;
        int mMeterTop;
        const QPainterPath &mClip;
    };

    void Init();
    void Repaint();

    // Backgrounds and layouts.
    void CreateBackground();
    void CreateSingleLineBackground();
    void CreateDualLineBackground();
    void CreateLayoutMeters(sLayout &layout);
    QImage NewBackgroundImage() const;
    void AddScaleToLineBackground(QPainter &painter, const QRect &graph);
    void LayOutGraph(sLayout &layout, const QRect &graph, bool lower, float &unroundedTop);
    // What a graph's data is clipped to: inside its frame lines.
    static QRect GraphInterior(const QRect &graph);
    void CreateSourceMeterPixmaps(QPixmap &background, QPixmap &active, QPixmap &inactive, QSize size,
                                  short minimum, short maximum);
    void AddScaleToMeterPixmap(QPixmap &pixmap, const QColor &colour, const QRect &graph, QSize meterSize,
                               int meterTop) const;
    void MeasureText();
    QSize UnscaledSize() const;

    // Data.
    void GetMeterPixelPositions(GAIN gain, int &row, int &litHeight, const QRect &graph, QSize meterSize,
                                int meterTop) const;
    void PaintSourceMeter(QPainter &painter, UBYTE rta, const QRect &graph, QSize meterSize, UWORD meterX,
                          int meterTop, const QPixmap &active);
    void PaintBarRTA(QPainter &painter, UBYTE rta, const sLayout &layout, const sGraph &graph);
    void PaintLine(QPainter &painter, const QColor &colour, const GAIN *levels, bool filled, bool rawLevels,
                   const QRect &graph, const UWORD *bandX);
    void PaintLineRTA(QPainter &painter, UBYTE rta, const sLayout &layout, const sGraph &graph);
    void PaintSingleLineRTA(QPainter &painter);
    void PaintDualLineRTA(QPainter &painter);
    void PaintSingleBarRTA(QPainter &painter);
    void PaintDuaBarRTA(QPainter &painter);
    void PaintSourceCaptions(QPainter &painter);
    void PaintSonogram(QPainter &painter);
    void CreateSonogramBackground();
    void CreateSonogramSingleBackground();
    void CreateSonogramBothBackground();
    void LayOutPanes(QRect (&panes)[PANE_KINDS], int top, int bottom);
    void DrawSonogramPanes(QPainter &painter, const QRect (&panes)[PANE_KINDS]) const;
    void DrawHistoryLabels(QPainter &painter, const QRect (&panes)[PANE_KINDS]) const;
    void DrawTimeAxis(QPainter &painter, const QRect &sono) const;
    void DrawFrequencyAxis(QPainter &painter, const QRect (&panes)[PANE_KINDS], int bandThickness, int halfBand,
                           bool southDual) const;
    // A ring image stretched to the height of the pane that shows it, kept
    // in step with its source column by column: a frame copies it instead
    // of scaling the whole pane from the source again.
    struct sStretchedImage
    {
        const QPixmap *mSource = nullptr; // only compared, never read
        qint64 mSourceKey = 0;
        // The source's pixels as last stretched; shared with the source
        // until its owner next paints on it.
        QImage mSeen;
        QImage mStretched;
    };
    void PaintPaneRow(QPainter &painter, int row, UBYTE rta);
    void PaintSonogramPixmap(QPainter &painter, int row, ePane kind, int start, const QPixmap *image, UWORD columns,
                             UWORD visibleColumns);
    static const QImage &Stretched(sStretchedImage &cache, const QPixmap &source, int height);
    // Repaints one pane after its image changed, under the rules of the
    // normal and difference notifications.
    void UpdatePane(ePane kind, UBYTE rta);
    void UpdateDifferencePane(ePane kind);
    QFont SonogramFont() const;
    // The step of a scale's labels: 1, 5, 10, 20, 40 or the value itself.
    static int NiceValue(int v);

    // Colour scale and range drag.
    void CreateSonogramScaledHeatMap(bool readRange);
    void CreateSonogramScaledDifferenceHeatMap(bool readRange);
    void SetColourScaleArea(QFont &font, int &fontH, int &textW, int &e, int &f);
    void CalculateSonogramScaleDragButtonRects();
    float GetSonogramScaleDragYPosition(double low, double high, double value) const;
    void CreateSonogramDragImage();
    void PaintColourScale(QPainter &painter, bool difference);
    // Draws the sonogram background, with the colour scale on it when the
    // scale overlaps no pane; says whether the scale was drawn.
    bool PaintSonogramBackground(QPainter &painter, const QPixmap &background, bool difference);
    void PaintDragOverlay(QPainter &painter);
    void UpdateScaleAndDragAreas();
    bool InSonogram() const { return mVisualisationMode == RTA_VISUALISATION_MODE_SONOGRAM; }
    bool InDifference() const { return mSonogramMode == RTA_SONOGRAM_MODE_1; }
    const sRTAProcessedMeterData &Data(UBYTE rta) const;

    UBYTE mRTANumber;
    eDrawSize mDrawSize = DRAW_SIZE_SMALL;
    bool mFixedMode;
    eRTAVisualisationMode mVisualisationMode;
    eRTASonogramMode mSonogramMode = RTA_SONOGRAM_MODE_0;
    sRTASonogramMeterData::eRTASonogramDataType mSonogramDataType = sRTASonogramMeterData::RTA_SONOGRAM_DATA_LEVEL;
    bool mControlsLinked = false;
    bool mShowRMS = false;
    bool mShowCurrentPeak = false;
    bool mShowMax = false;
    bool mShowMaxRTAOnPeakLed = false;
    GAIN mSourceMeterMin = SOURCE_METER_MIN_GAIN;
    GAIN mSourceMeterMax = SOURCE_METER_MAX_GAIN;
    float mGraphFreqMin = 20.0f;
    float mGraphFreqMax = 20000.0f;
    UWORD mGraphFreqMinWord;
    UWORD mGraphFreqMaxWord;
    int mGraphDBMin = GRAPH_DB_MIN;
    int mGraphDBMax = GRAPH_DB_MAX;
    sRTACombinedMeterData mMeterData;
    cUIRTAControlManager *mControlManager = nullptr;
    cSonogramImageManager *mSonogramImageManager = nullptr;
    float mGradientTop;
    float mGradientHeight;
    sFontStyle mStyleA;
    sFontStyle mStyleB;

    // Sonogram range and drag state.
    float mSonogramMin = -60;
    float mSonogramMax = 18;
    float mSonogramDifferenceRange = 40;
    bool mScaleDragEnabled = false;
    int mDragTarget = 3;
    QImage mDragButton;
    QPoint mPressPoint;
    float mSavedMin = 0;
    float mSavedMax = 0;
    QList<float> mHandles;
    QList<QRectF> mButtons;
    QImage mDragImage;
    QImage mColourScale;
    QImage mDifferenceColourScale;
    QRect mColourScaleArea;

    QFont mScaleFont;
    int mTextW = 0;
    int mFontH = 0;
    sLayout mSingle;
    sLayout mDual;
    QPixmap mLogo[2];
    QPixmap mSonogramSingleBackground;
    QPixmap mSonogramBothBackground;
    // The last sonogram background with its colour scale drawn on, so a
    // frame copies it rather than blending the scale again. Keyed by both
    // pictures, so a resize, a range change or another layout remakes it.
    struct sScaledBackground
    {
        QPixmap mPixmap;
        qint64 mBackgroundKey = 0;
        qint64 mScaleKey = 0;
    };
    sScaledBackground mScaledBackground;
    QPixmap *mSonogramImages[12] = {};
    QRect mPanes[3][PANE_KINDS];
    sStretchedImage mStretched[3][PANE_KINDS];
    QRect mColourBar;
    QRect mDragArea;
    UWORD mVisibleColumns = 417;
    int mBackgroundBuilds = 0;
};
