// One band of the dynamic-EQ graph: its parameters as the control form
// last gave them, its drag point, and per pixel column the band's all-pass
// response and the y of its static curve (the response at full action) and
// of its dynamic curve (the response at the gain the unit applies now).
// Three dirty flags say what the next paint must recompute. Owned by the
// graph. GUI thread; the three locks keep the static-gain inputs, the
// frequency and the drag point each whole, taken one at a time.
#pragma once

#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include <QColor>
#include <QMutex>
#include <QPointF>

#include <complex>
#include <vector>

class cDynamicsDynEQWidget;

class cDynamicsDynEQBand
{
public:
    enum ePravelDynEQBandType
    {
        PRAVEL_DYN_EQ_BELL = 0,
        PRAVEL_DYN_EQ_LOW_SHELF = 1,
        PRAVEL_DYN_EQ_HIGH_SHELF = 2
    };

    static constexpr UWORD FREQUENCY_MINIMUM = 0x3BCB;
    static constexpr UWORD FREQUENCY_MAXIMUM = 0xDA71;
    static constexpr UWORD DEFAULT_FREQUENCY = 36707;
    static constexpr int DEFAULT_Q = 256;
    static constexpr UBYTE DEFAULT_RATIO_INDEX = 54;
    static constexpr UBYTE LAST_RATIO_INDEX = 108;
    // A band that acts below its threshold works on the distance from the
    // threshold down to this floor.
    static constexpr double FLOOR_DB = -80.0;

    cDynamicsDynEQBand(cDynamicsDynEQWidget *widget, ePravelDynEQBandSubType band);
    virtual ~cDynamicsDynEQBand();
    cDynamicsDynEQBand(const cDynamicsDynEQBand &) = delete;
    cDynamicsDynEQBand &operator=(const cDynamicsDynEQBand &) = delete;

    void SetPixelWidth(int width);
    // Gains in 1/256 dB.
    void SetRange(UWORD minimum, UWORD maximum, short gainMinimum, short gainMaximum);
    void SetRangeCoords();
    void SanitiseCoords();
    double SanitiseYCoord(double y) const;
    void SetEQType(ePravelDynEQBandType type) { mEQType = type; }
    void SetColours(const QColor &dragPoint, const QColor &line, const QColor &polyTop, const QColor &polyBottom);
    // Clamped into the band's range.
    void SetFreq(UWORD frequency);
    void SetDragPointX(double x, bool sanitise);
    void SetDragPointY(double y);
    void SetStaticGainCalculationDirty();

    ePravelDynEQBandSubType GetBandIndex() const { return mBand; }
    UWORD GetFreq() const;
    UWORD GetFrequencyMinimum() const { return mFrequencyMinimum; }
    UWORD GetFrequencyMaximum() const { return mFrequencyMaximum; }
    QPointF GetDragPoint() const;
    double GetStaticGain() const { return mStaticGain; }
    SWORD GetDynamicGain() const { return mDynamicGain; }
    UBYTE GetRatioIndex() const { return mRatioIndex; }
    double GetRatioG() const { return mRatioG; }
    bool GetAboveBelow() const { return mAboveBelow; }
    double GetThreshold() const { return mThreshold; }
    ePravelDynEQBandType GetEQType() const { return mEQType; }
    int GetQ() const { return mQ; }
    bool GetBandIn() const { return mBandIn; }
    const std::vector<double> &GetStaticCurve() const { return mStaticCurve; }
    const std::vector<double> &GetDynamicCurve() const { return mDynamicCurve; }
    const QColor &GetDragPointColour() const { return mDragPointColour; }
    const QColor &GetLineColour() const { return mLineColour; }
    const QColor &GetPolyTopColour() const { return mPolyTopColour; }
    const QColor &GetPolyBottomColour() const { return mPolyBottomColour; }
    int GetXMin() const { return mXMin; }
    int GetXMax() const { return mXMax; }
    int GetYTop() const { return mYTop; }
    int GetYBottom() const { return mYBottom; }
    // The distance the static gain works on: the threshold for a band that
    // acts above it, the rest down to the floor for one that acts below.
    double ActionSpan() const;
    // -span x ratio, within the band's gain limits.
    static double LimitedGain(double span, double ratio);

    // What every dynamic-EQ graph computes per pixel column, here once.
    // The band's all-pass at each column's omega (and its square): a
    // second-order one of Q = q256 / 256 around w0 for a bell (any type but
    // the two shelves), a first-order one at w0 for a shelf.
    static void AllPassResponse(int type, double w0, int q256, const std::vector<double> &omega,
                                const std::vector<double> &omegaSquared, std::vector<std::complex<double>> &allPass);
    // The band as a Regalia-Mitra equaliser of its all-pass A and linear
    // gain K, H = (1 + A) / 2 + K (1 - A) / 2, as a y per column: the level
    // of |H| in dB (FLOOR_DB for a zero magnitude) at (topDB - level) x
    // pixelsPerDB.
    static void ResponseCurve(const std::vector<std::complex<double>> &allPass, double linearGain, double topDB,
                              double pixelsPerDB, std::vector<double> &curve);

private:
    friend class cDynamicsDynEQWidget;

    void CalculateStaticGain();
    void CalculateSPlane(const std::vector<double> &omega, const std::vector<double> &omegaSquared);
    void CalculateCurve(double linearGain, std::vector<double> &curve) const;

    cDynamicsDynEQWidget *mWidget;
    const ePravelDynEQBandSubType mBand;
    mutable QMutex mStaticGainLock;
    mutable QMutex mFrequencyLock;
    mutable QMutex mDragPointLock;
    UWORD mFrequencyMinimum = FREQUENCY_MINIMUM;
    UWORD mFrequencyMaximum = FREQUENCY_MAXIMUM;
    double mGainMinimum = -15.0;
    double mGainMaximum = 15.0;
    int mXMin = 0;
    int mXMax = 0;
    int mYTop = 0;
    int mYBottom = 0;
    bool mAboveBelow = false;
    UBYTE mRatioIndex = DEFAULT_RATIO_INDEX;
    double mRatioG = 0.0;
    double mThreshold = 0.0;
    double mStaticGain = 0.0;
    SWORD mDynamicGain = 0;
    UWORD mFrequency = DEFAULT_FREQUENCY;
    int mQ = DEFAULT_Q;
    ePravelDynEQBandType mEQType = PRAVEL_DYN_EQ_BELL;
    std::vector<std::complex<double>> mAllPass;
    std::vector<double> mStaticCurve;
    std::vector<double> mDynamicCurve;
    QPointF mDragPoint;
    QColor mDragPointColour;
    QColor mLineColour;
    QColor mPolyTopColour;
    QColor mPolyBottomColour;
    bool mStaticGainDirty = true;
    bool mSPlaneDirty = true;
    bool mStaticCurveDirty = true;
    bool mBandIn = false;
};
