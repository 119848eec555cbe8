// One band of an EQ graph: its parameters in the wire encodings (frequency
// word, width word, gain in 1/256 dB), its magnitude response at every
// pixel column of the graph, the thinned screen points of that response,
// and the handle's drag and pinch. The graph it belongs to supplies the
// axis (sPEQGraphAxis). GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector>

#include <complex>

// What a band reads of its graph: the size in pixels, the frequency words
// at the ends of the axis, the top gain (whole dB) and pixels per dB.
struct sPEQGraphAxis
{
    int mWidth = 649;
    int mHeight = 325;
    UWORD mFreqMin = 10699;
    UWORD mFreqMax = 56621;
    int mTopGain = 20;
    double mPixelsPerDB = 8.125;
};

// The graph a band belongs to.
class cPEQGraphAxisSource
{
public:
    virtual ~cPEQGraphAxisSource() = default;
    virtual sPEQGraphAxis GetGraphAxis() const = 0;
};

class cPEQQmlBandBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF graphDragPoint READ graphDragPoint NOTIFY graphDragPointChanged)
    Q_PROPERTY(bool bypassed READ bypassed NOTIFY bypassedChanged)
    Q_PROPERTY(double frequencyRangeMin READ frequencyRangeMin WRITE setFrequencyRangeMin NOTIFY
                   frequencyRangeMinChanged)
    Q_PROPERTY(double frequencyRangeMax READ frequencyRangeMax WRITE setFrequencyRangeMax NOTIFY
                   frequencyRangeMaxChanged)
    Q_PROPERTY(double gainRangeMin READ gainRangeMin WRITE setGainRangeMin NOTIFY gainRangeMinChanged)
    Q_PROPERTY(double gainRangeMax READ gainRangeMax WRITE setGainRangeMax NOTIFY gainRangeMaxChanged)
    Q_PROPERTY(bool addToCombined MEMBER mAddToCombined)
    Q_PROPERTY(QColor bandLineColor READ bandLineColor WRITE setBandLineColor NOTIFY bandLineColorChanged)
    Q_PROPERTY(QColor bandFillColor READ bandFillColor WRITE setBandFillColor NOTIFY bandFillColorChanged)
    Q_PROPERTY(double bandLineWidth READ bandLineWidth WRITE setBandLineWidth NOTIFY bandLineWidthChanged)
    Q_PROPERTY(bool bandSelected READ bandSelected WRITE setBandSelected NOTIFY bandSelectedChanged)
public:
    static constexpr int NUMBER_OF_WIDTH_VALUES = 25;
    static const double WIDTH_TO_Q_LOOKUP[NUMBER_OF_WIDTH_VALUES];
    static constexpr double THINNING_THRESHOLD = 0.010000000000000002;

    explicit cPEQQmlBandBase(QObject *parent = nullptr);

    // The graph; null detaches.
    void SetAxisSource(const cPEQGraphAxisSource *source) { mAxisSource = source; }
    void SetPixelWidth(int width);
    virtual void UpdateSPlaneCalculation() = 0;
    virtual void SetType(UBYTE type) = 0;
    virtual UBYTE GetType() const = 0;
    Q_INVOKABLE virtual void setDragPos(int XPos, int YPos);
    Q_INVOKABLE virtual void setPinchDelta(double) {}

    QPointF graphDragPoint() const;
    bool bypassed() const { return mBypassed; }
    void SetBypassed(bool bypassed);
    double frequencyRangeMin() const;
    void setFrequencyRangeMin(double hertz);
    double frequencyRangeMax() const;
    void setFrequencyRangeMax(double hertz);
    double gainRangeMin() const { return mGainRangeMin / 256.0; }
    void setGainRangeMin(double dB);
    double gainRangeMax() const { return mGainRangeMax / 256.0; }
    void setGainRangeMax(double dB);
    QColor bandLineColor() const { return mLineColour; }
    void setBandLineColor(const QColor &colour);
    QColor bandFillColor() const { return mFillColour; }
    void setBandFillColor(const QColor &colour);
    double bandLineWidth() const { return mLineWidth; }
    void setBandLineWidth(double width);
    bool bandSelected() const { return mSelected; }
    void setBandSelected(bool selected);

    UWORD GetFrequency() const { return mFrequency; }
    UWORD GetWidth() const { return mWidth; }
    GAIN GetGain() const { return mGain; }
    UWORD GetFreqRangeMin() const { return mFreqRangeMin; }
    UWORD GetFreqRangeMax() const { return mFreqRangeMax; }
    bool NeedsRecalculation() const { return mNeedsRecalculation; }
    void SetNeedsRecalculation(bool needed) { mNeedsRecalculation = needed; }
    bool IsAddedToCombined() const { return mAddToCombined; }
    const QVector<double> &GetResponse() const { return mResponse; }
    const QVector<QPointF> &GetCurve() const { return mCurve; }
    void UpdateQML() { emit graphDragPointChanged(); }
    // Back to the state after construction, detached from the graph.
    void Init();

    static QVector<QPointF> SimplifyCurve(const QVector<QPointF> &points);
    static double PerpendicularDistanceSquared(const QPointF &p0, const QPointF &p1, const QPointF &p2);
    // The q of a width word; a word past the table is traced and uses the last entry.
    static double QForWidth(UWORD width);

signals:
    void graphDragPointChanged();
    void bypassedChanged();
    void frequencyRangeMinChanged();
    void frequencyRangeMaxChanged();
    void gainRangeMinChanged();
    void gainRangeMaxChanged();
    void bandLineColorChanged();
    void bandFillColorChanged();
    void bandLineWidthChanged();
    void bandSelectedChanged();
    void FreqChanged();
    void GainChanged();
    void WidthChanged();
    // The response is to be computed again (NeedsRecalculation).
    void RecalculationNeeded();

public slots:
    void SetFrequency(UWORD Frequency);
    void SetWidth(UWORD Width);
    void SetGain(UWORD Gain);
    void SetFrequencyRangeMinMax(UWORD FrequencyRangeMin, UWORD FrequencyRangeMax);

protected:
    // Stores the response from per-column complex values and makes the
    // thinned curve.
    void StoreResponse(const QVector<std::complex<double>> &values, const sPEQGraphAxis &axis);
    // The frequency word of a column, clamped into the band's range.
    UWORD DragFrequency(int x, const sPEQGraphAxis &axis) const;
    void MarkForRecalculation()
    {
        mNeedsRecalculation = true;
        emit RecalculationNeeded();
    }

    const cPEQGraphAxisSource *mAxisSource = nullptr;
    UWORD mFrequency = 10699;
    UWORD mWidth = 0;
    GAIN mGain = 0;
    bool mNeedsRecalculation = false;
    UWORD mFreqRangeMin = 10699;
    UWORD mFreqRangeMax = 56622;
    GAIN mGainRangeMin = -3840;
    GAIN mGainRangeMax = 3840;
    UWORD mWidthMin = 0;
    UWORD mWidthMax = 6272;
    double mLineWidth = -1.0;
    bool mBypassed = false;
    QVector<double> mResponse;
    int mPixelWidth = 0;
    QVector<double> mOmega;
    QVector<double> mOmegaSquared;
    bool mAddToCombined = true;
    QColor mLineColour{0, 255, 0};
    QColor mFillColour{0, 255, 0, 0x7F};
    QVector<QPointF> mCurve;
    bool mSelected = false;
    int mType = 0;
};
