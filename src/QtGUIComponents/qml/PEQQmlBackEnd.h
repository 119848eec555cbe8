// The back end of an EQ graph: the geometry (size, a logarithmic 20 Hz to
// 20 kHz axis, the gain range, pixels per dB), the bands, the link to a
// multi-band driver in both directions, the combined curve and the scale
// (grid lines as SVG path data and labels). Driver changes and drags only
// mark what changed; a tick 20 ms after the first mark recomputes. GUI
// thread only; driver signals from the dispatch thread arrive queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQDriverInterface.h"
#include "QtGUIComponents/qml/PEQGraphStrip.h"
#include "QtGUIComponents/qml/PEQQmlBandBase.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QString>
#include <QVector>

class QTimer;

// A scale label: its text and where it is centred.
class cPEQScaleText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleTextChanged)
public:
    cPEQScaleText(const QPointF &position, const QString &text) : mPosition(position), mText(text) {}
    QPointF position() const { return mPosition; }
    QString scaleText() const { return mText; }

signals:
    // Neither value changes after construction, since UpdateScale makes new labels instead of
    // moving old ones. The signals let QML bind to the properties without complaining that they
    // cannot notify.
    void positionChanged();
    void scaleTextChanged();

private:
    QPointF mPosition;
    QString mText;
};

// As the axis source it gives its bands a copy of the current geometry, so both map gains and
// frequencies alike. It owns the scale labels and the timer but not the bands or the driver.
class cPEQQmlBackEnd : public QQuickItem, public cPEQGraphAxisSource
{
    Q_OBJECT
    Q_PROPERTY(cPEQDriverInterface *driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString svgPathDataScaleMinor READ svgPathDataScaleMinor NOTIFY svgPathDataScaleMinorChanged)
    Q_PROPERTY(QString svgPathDataScaleMajor READ svgPathDataScaleMajor NOTIFY svgPathDataScaleMajorChanged)
    Q_PROPERTY(QString svgPathDataScaleZero READ svgPathDataScaleZero NOTIFY svgPathDataScaleZeroChanged)
    Q_PROPERTY(QQmlListProperty<cPEQScaleText> scaleTextList READ scaleTextList NOTIFY scaleTextListChanged)
    Q_PROPERTY(QQmlListProperty<cPEQQmlBandBase> bandList READ bandList NOTIFY bandListChanged)
    Q_PROPERTY(double zeroYPos READ zeroYPos NOTIFY zeroYPosChanged)
    Q_PROPERTY(int gainRangeMin READ gainRangeMin WRITE setGainRangeMin)
    Q_PROPERTY(int gainRangeMax READ gainRangeMax WRITE setGainRangeMax)
    Q_PROPERTY(bool fillCurves READ fillCurves WRITE setFillCurves NOTIFY fillCurvesChanged)
    Q_PROPERTY(bool allowSizeChanges READ allowSizeChanges WRITE setAllowSizeChanges NOTIFY allowSizeChangesChanged)
    Q_PROPERTY(bool showDragHandles READ showDragHandles WRITE setShowDragHandles NOTIFY showDragHandlesChanged)
    Q_PROPERTY(bool drawCombinedCurve READ drawCombinedCurve WRITE setDrawCombinedCurve NOTIFY
                   drawCombinedCurveChanged)
    Q_PROPERTY(float xScaleMargin READ xScaleMargin WRITE setXScaleMargin NOTIFY xScaleMarginChanged)
    Q_PROPERTY(float yScaleMargin READ yScaleMargin WRITE setYScaleMargin NOTIFY yScaleMarginChanged)
    Q_PROPERTY(QColor combinedColor MEMBER mCombinedColour NOTIFY combinedColorChanged)
    Q_PROPERTY(QColor combinedFillColor MEMBER mCombinedFillColour NOTIFY combinedFillColorChanged)
    Q_PROPERTY(QColor grayFillColor MEMBER mGrayFillColour NOTIFY grayFillColorChanged)
    Q_PROPERTY(QColor grayLineColor MEMBER mGrayLineColour NOTIFY grayLineColorChanged)
    Q_PROPERTY(bool overviewMode MEMBER mOverviewMode NOTIFY overviewModeChanged)
    Q_PROPERTY(bool fillFromMin MEMBER mFillFromMin NOTIFY fillFromMinChanged)
    Q_PROPERTY(float thickLineWidth MEMBER mThickLineWidth NOTIFY thickLineWidthChanged)
    Q_PROPERTY(int dragPointRadius MEMBER mDragPointRadius NOTIFY dragPointRadiusChanged)
public:
    // Also limits recomputation to about 50 times a second while a value keeps changing.
    static constexpr int TICK_MS = 20;

    explicit cPEQQmlBackEnd(QQuickItem *parent = nullptr);
    ~cPEQQmlBackEnd() override;

    sPEQGraphAxis GetGraphAxis() const override;

    cPEQDriverInterface *driver() const { return mDriver; }
    void setDriver(cPEQDriverInterface *driver);
    QString svgPathDataScaleMinor() const { return mMinorPath; }
    QString svgPathDataScaleMajor() const { return mMajorPath; }
    QString svgPathDataScaleZero() const { return mZeroPath; }
    QQmlListProperty<cPEQScaleText> scaleTextList();
    QQmlListProperty<cPEQQmlBandBase> bandList();
    double zeroYPos() const;
    int gainRangeMin() const { return mBottomGain; }
    // Whole dB, narrowed to 8 bits, so the value has to lie within -128 to 127. Set both ends of
    // the range before the start: pixels per dB is derived from them only in InitBasedOnSize.
    void setGainRangeMin(int dB) { mBottomGain = qint8(dB); }
    int gainRangeMax() const { return mTopGain; }
    void setGainRangeMax(int dB) { mTopGain = qint8(dB); }
    bool fillCurves() const { return mFillCurves; }
    void setFillCurves(bool fill);
    bool allowSizeChanges() const { return mAllowSizeChanges; }
    void setAllowSizeChanges(bool allow);
    bool showDragHandles() const { return mShowDragHandles; }
    void setShowDragHandles(bool show);
    bool drawCombinedCurve() const { return mDrawCombinedCurve; }
    void setDrawCombinedCurve(bool draw);
    float xScaleMargin() const { return mXScaleMargin; }
    void setXScaleMargin(float margin);
    float yScaleMargin() const { return mYScaleMargin; }
    void setYScaleMargin(float margin);

    Q_INVOKABLE void setQMLPEQObjectAndStart(QQuickItem *QMLPEQ);
    Q_INVOKABLE void setPinchDelta(double PinchDelta);

    // Graph mapping.
    float GetGraphPosFromGain(double dB) const;
    // Takes a pixel row and returns 1/256 dB, whereas GetGraphPosFromGain takes dB; divide by 256
    // before feeding one into the other.
    double GetGainFromGraphPos(UWORD y) const;
    UWORD GetFreqFromGraphPos(UWORD x) const;
    float GetGraphPosFromFreq(UWORD word) const;

    // In pixels and as of the last tick. Points on nearly straight stretches are thinned out, so
    // an index into this list is not a column; use the x of the point.
    const QVector<QPointF> &GetCombinedCurve() const { return mCombinedCurve; }
    // The live list, not a copy: it shrinks when QML destroys a band.
    const QList<cPEQQmlBandBase *> &GetBands() const { return mBands; }
    bool IsFullyBypassed() const { return mFullyBypassed; }
    int GetGraphWidth() const { return mWidth; }
    int GetGraphHeight() const { return mHeight; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    void AppendBand(cPEQQmlBandBase *band);
    void ClearBands();

    // The whole picture as one strip, clipped to the item's size.
    cPEQGraphStrip BuildStrip() const;

    // An index outside the list is traced and answered with 0.
    GAIN GetBandGain(int band) const;
    UWORD GetBandFreq(int band) const;
    UWORD GetBandWidth(int band) const;
    UWORD GetBandFreqRangeMin(int band) const;
    UWORD GetBandFreqRangeMax(int band) const;
    UBYTE GetBandType(int band) const;

signals:
    void driverChanged();
    void svgPathDataScaleMinorChanged();
    void svgPathDataScaleMajorChanged();
    void svgPathDataScaleZeroChanged();
    void scaleTextListChanged();
    void bandListChanged();
    void zeroYPosChanged();
    void fillCurvesChanged();
    void allowSizeChangesChanged();
    void showDragHandlesChanged();
    void drawCombinedCurveChanged();
    void xScaleMarginChanged();
    void yScaleMarginChanged();
    void combinedColorChanged();
    void combinedFillColorChanged();
    void grayFillColorChanged();
    void grayLineColorChanged();
    void overviewModeChanged();
    void fillFromMinChanged();
    void thickLineWidthChanged();
    void dragPointRadiusChanged();

public slots:
    // May also be called directly to bring marked items up to date at once; a timer still running
    // then finds nothing left to do.
    void InternalActionTick();
    // Starts the tick unless it is due already (or the graph not started).
    void ScheduleTick();
    // From the driver to the bands. These slots take the driver's band number, which is the
    // position in the band list, and ignore numbers outside it after a trace.
    void SetBandGain(uint BandIndex, GAIN Gain);
    void SetBandFreq(uint BandIndex, UWORD Freq);
    void SetBandWidth(uint BandIndex, UWORD Width);
    void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax);
    void SetBandType(uint BandIndex, UBYTE Type);
    void SetBypass(uint BandIndex, bool Bypass);
    void SetFullyBypassed(bool Bypass);
    // From the bands to the driver. Without a driver these do nothing.
    void BandFreqChanged(int BandIndex);
    void BandGainChanged(int BandIndex);
    void BandWidthChanged(int BandIndex);
    void BandFreqRangeChanged(int BandIndex);
    void BandTypeChanged(int BandIndex);
    void qmlSizeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // A redraw on the next tick.
    void MarkRedraw();
    // Traces a failed check, so callers need not report it themselves.
    bool BandIndexValid(int band, bool withIndex) const;
    // With fillBands false the band's curve is left out altogether, line included, and only its
    // handle can appear.
    void DrawBand(const cPEQQmlBandBase &band, float baseY, bool fillBands, cPEQGraphStrip &strip) const;
    void DrawDragHandle(const cPEQQmlBandBase &band, cPEQGraphStrip &strip) const;
    void InitBasedOnSize();
    void UpdateScale();
    void UpdateCombinedCalculation();
    void ClearScaleTexts();

    // Not owned. Its signals are disconnected when another driver is set.
    cPEQDriverInterface *mDriver = nullptr;
    QQuickItem *mQmlPEQ = nullptr;
    // Gates two things: whether a new item size is taken over, and whether updatePaintNode refills
    // a node that already exists.
    bool mAllowSizeChanges = false;
    QVector<QPointF> mCombinedCurve;
    QColor mCombinedColour;
    QColor mCombinedFillColour;
    QColor mGrayFillColour;
    QColor mGrayLineColour;
    bool mFillCurves = true;
    bool mFillFromMin = false;
    // Suppresses the separate band curves whatever mFillCurves says. The start overwrites it with
    // the QML object's property of that name.
    bool mOverviewMode = false;
    // Used for the combined curve and the rings of the handles; band curves have a width of their
    // own.
    float mThickLineWidth = 2.0f;
    int mDragPointRadius = 5;
    QString mMinorPath;
    QString mMajorPath;
    QString mZeroPath;
    // The last accepted size in whole pixels. Columns run from 0 to mWidth inclusive, so the
    // default width has 650 samples per response.
    int mWidth = 649;
    int mHeight = 325;
    // Matches the default height and gain range: 325 pixels over 40 dB.
    double mPixelsPerDB = 8.125;
    // Pixels kept free below the vertical grid lines for the frequency labels; mYScaleMargin does
    // the same at the left for the gain labels.
    float mXScaleMargin = 0.0f;
    float mYScaleMargin = 0.0f;
    // Limits in hertz for the grid loop. They have to agree with mFreqMin and mFreqMax, which the
    // constructor derives from the same 20 and 20000, or grid lines would fall outside the graph.
    double mAxisMinimum = 20.0;
    double mAxisMaximum = 20000.0;
    UWORD mFreqMin;
    UWORD mFreqMax;
    // In whole dB, while the bands hold their gain in 1/256 dB.
    qint8 mBottomGain = -20;
    qint8 mTopGain = 20;
    // Set by MarkRedraw for changes of colour, and by the tick itself once it has recalculated a
    // band.
    bool mRedrawPending = false;
    bool mScaleChanged = false;
    // Owned; replaced as a whole by UpdateScale and deleted through ClearScaleTexts.
    QList<cPEQScaleText *> mScaleTexts;
    // Not owned. The position in this list is the band number towards the driver.
    QList<cPEQQmlBandBase *> mBands;
    bool mFullyBypassed = false;
    bool mShowDragHandles = true;
    bool mDrawCombinedCurve = true;
    // Null until setQMLPEQObjectAndStart; until then marks are kept but nothing runs. Being a
    // child of the item, it is deleted with it.
    QTimer *mTimer = nullptr;
};
