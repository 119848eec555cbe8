// One band of the multiband compressor graph: its make-up gain, threshold
// and ratio as the control form last gave them, the sections its crossover
// response is the product of (in either layout), and per pixel column that
// response, its y in the crossover view, the static function (response x
// make-up gain) and the potential function (static x the most gain change
// threshold and ratio allow). Five dirty flags say what the next paint
// recomputes. Owned by the graph widget. GUI thread; the static lock, the
// potential lock and the drag lock guard what their names say.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

#include <QColor>
#include <QMutex>

#include <complex>
#include <vector>

class cDynamicsMultiBCompWidget;

class cDynamicsMultiBCompBand
{
public:
    static constexpr double ZERO_GAIN_ABS = MultiBandCompConstants::ZERO_GAIN_ABS;
    // The deepest gain change the potential function shows, in dB.
    static constexpr double POTENTIAL_FLOOR_DB = -18.0;

    cDynamicsMultiBCompBand(cDynamicsMultiBCompWidget *widget, const UBYTE *fourBandList, UBYTE fourBandLength,
                            const UBYTE *threeBandList, UBYTE threeBandLength, ePravelMBCBandSubType band);
    virtual ~cDynamicsMultiBCompBand() = default;
    cDynamicsMultiBCompBand(const cDynamicsMultiBCompBand &) = delete;
    cDynamicsMultiBCompBand &operator=(const cDynamicsMultiBCompBand &) = delete;

    void SetPixelWidth(UWORD pixels);
    // In 1/256 dB.
    void SetRange(SWORD minimum, SWORD maximum);
    void SetRangeCoords();
    void CalculateDragPointY();
    void SanitiseCoords();
    void SetDragPointX(double x);
    void SetDragPointY(double y);
    void SetColours(const QColor &point, const QColor &outline, const QColor &fillTop, const QColor &fillBottom);
    // Each returns whether the value changed.
    bool SetGain(UWORD code);
    bool SetThreshold(double dB);
    bool SetRatioMultiplier(double multiplier);

    ePravelMBCBandSubType GetBand() const { return mBand; }
    bool GetBandIn() const { return mBandIn; }
    UWORD GetGainCode() const { return mGainCode; }
    double GetGainDB() const { return mGainDB; }
    double GetLinearGain() const { return mLinearGain; }
    double GetThreshold() const { return mThreshold; }
    double GetRatioMultiplier() const { return mRatioMultiplier; }
    std::complex<double> GetPotentialGain() const { return mPotentialGain; }
    double GetDragX() const;
    double GetDragY() const;
    int GetTopY() const { return mTopY; }
    int GetBottomY() const { return mBottomY; }
    const QColor &GetPointColour() const { return mPointColour; }
    const QColor &GetOutlineColour() const { return mOutlineColour; }
    const QColor &GetFillTopColour() const { return mFillTopColour; }
    const QColor &GetFillBottomColour() const { return mFillBottomColour; }

private:
    friend class cDynamicsMultiBCompWidget;

    double ClampedY(double y) const;

    cDynamicsMultiBCompWidget *mWidget;
    mutable QMutex mStaticLock;
    mutable QMutex mPotentialLock;
    mutable QMutex mDragLock;
    const UBYTE *mFourBandList;
    UBYTE mFourBandLength;
    const UBYTE *mThreeBandList;
    UBYTE mThreeBandLength;
    ePravelMBCBandSubType mBand;
    UWORD mGainCode = 0;
    double mGainDB = 0.0;
    double mLinearGain = ZERO_GAIN_ABS;
    double mThreshold = 0.0;
    double mRatioMultiplier = 0.0;
    std::complex<double> mPotentialGain{0.0, 0.0};
    UWORD mPixelCount = 0;
    std::vector<std::complex<double>> mCrossOverResponse;
    std::vector<double> mCrossOverY;
    std::vector<std::complex<double>> mStaticFunction;
    std::vector<std::complex<double>> mPotentialFunction;
    bool mBandIn = false;
    double mRangeMinimum = -6.5;
    double mRangeMaximum = 18.0;
    SLONG mTopY = 0;
    SLONG mBottomY = 0;
    double mDragX = 0.0;
    double mDragY = 0.0;
    QColor mPointColour;
    QColor mOutlineColour;
    QColor mFillTopColour;
    QColor mFillBottomColour;
    bool mFunctionDirty = true;
    bool mCrossOverYDirty = true;
    bool mStaticDirty = true;
    bool mPotentialValueDirty = true;
    bool mPotentialFunctionDirty = true;
};
