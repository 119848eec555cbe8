// The transfer curve of a channel's compressor for a small QML graph:
// output level against input level, one screen row per pixel column, both
// axes spanning 92 dB (column 0 and the bottom row are -92 dB), and where
// the threshold handle sits. Setters only store and notify; the QML asks
// for updateLineCalculation() when an input changes. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QList>
#include <QPointF>
#include <QQuickItem>

// Holds the inputs and the last computed results side by side. Between an input change and the
// next update the rows may describe the older settings, so readers should follow
// yPixelCoordsChanged rather than the input signals.
class cQVTCompQmlBackEnd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int numberOfRatios READ numberOfRatios CONSTANT)
    Q_PROPERTY(UWORD minThresholdOffsetDB READ minThresholdOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxThresholdOffsetDB READ maxThresholdOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minMakeupGainOffsetDB READ minMakeupGainOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxMakeupGainOffsetDB READ maxMakeupGainOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minDepthOffsetDB READ minDepthOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxDepthOffsetDB READ maxDepthOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minA76InputOffsetDB READ minA76InputOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxA76InputOffsetDB READ maxA76InputOffsetDB CONSTANT)
    Q_PROPERTY(UWORD minA76OutputOffsetDB READ minA76OutputOffsetDB CONSTANT)
    Q_PROPERTY(UWORD maxA76OutputOffsetDB READ maxA76OutputOffsetDB CONSTANT)
    Q_PROPERTY(double minDB READ minDB CONSTANT)
    Q_PROPERTY(double maxDB READ maxDB CONSTANT)
    Q_PROPERTY(double widthInPixels READ widthInPixels WRITE setWidthInPixels NOTIFY widthInPixelsChanged)
    Q_PROPERTY(double heightInPixels READ heightInPixels WRITE setHeightInPixels NOTIFY heightInPixelsChanged)
    Q_PROPERTY(float makeUpGain READ makeUpGain WRITE setMakeUpGain NOTIFY makeUpGainChanged)
    Q_PROPERTY(float threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(int ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    Q_PROPERTY(bool softKnee READ softKnee WRITE setSoftKnee NOTIFY softKneeChanged)
    Q_PROPERTY(bool bypassed READ bypassed WRITE setBypassed NOTIFY bypassedChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(float depth READ depth WRITE setDepth NOTIFY depthChanged)
    Q_PROPERTY(int amplifier76Ratio READ amplifier76Ratio WRITE setAmplifier76Ratio NOTIFY amplifier76RatioChanged)
    Q_PROPERTY(bool amplifier76ABState READ amplifier76ABState WRITE setAmplifier76ABState NOTIFY
                   amplifier76ABStateChanged)
    Q_PROPERTY(float amplifier76InGain READ amplifier76InGain WRITE setAmplifier76InGain NOTIFY
                   amplifier76InGainChanged)
    Q_PROPERTY(float amplifier76OutGain READ amplifier76OutGain WRITE setAmplifier76OutGain NOTIFY
                   amplifier76OutGainChanged)
    Q_PROPERTY(QList<qreal> yPixelCoords READ getYPixelCoords NOTIFY yPixelCoordsChanged)
    Q_PROPERTY(int yPixelMakeupGain READ yPixelMakeupGain NOTIFY yPixelMakeupGainChanged)
    Q_PROPERTY(QPointF thresholdDragPoint READ thresholdDragPoint NOTIFY thresholdDragPointChanged)
public:
    // Compressor models with their own curve.
    enum eCompModel
    {
        // The values are matched against the type property and passed on to the ratio lookup, so
        // renumbering them changes which curve a stored type gets.
        OPTO = 2,
        MODEL_27J = 3,
        MODEL_27J_VU = 4,
        DUCKER = 5,
        AMPLIFIER_76 = 6,
        FIXED_80_TO_1 = 7,
        OPTO_2 = 8,
        // Inclusive upper bound of the types that updateLineCalculation() accepts.
        LAST_MODEL = 9
    };
    // Pixels per dB are the height over this span: 184 pixels give 2 per dB.
    static constexpr double SPAN_DB = 92.0;
    static constexpr int NUMBER_OF_76_RATIOS = 5;

    explicit cQVTCompQmlBackEnd(QQuickItem *parent = nullptr);

    int numberOfRatios() const { return 40; }
    // These limits are only reported. The setters store what they are given without clamping, so
    // the caller has to keep values in range.
    UWORD minThresholdOffsetDB() const { return 0x5200; }
    UWORD maxThresholdOffsetDB() const { return 0x9200; }
    UWORD minMakeupGainOffsetDB() const { return 0x6E00; }
    UWORD maxMakeupGainOffsetDB() const { return 0x9200; }
    UWORD minDepthOffsetDB() const { return 0x8000; }
    UWORD maxDepthOffsetDB() const { return 0xBC00; }
    UWORD minA76InputOffsetDB() const;
    UWORD maxA76InputOffsetDB() const;
    UWORD minA76OutputOffsetDB() const;
    UWORD maxA76OutputOffsetDB() const;
    // The curve's span, for the scale and the drag handle.
    double minDB() const { return -SPAN_DB; }
    double maxDB() const { return 0.0; }

    double widthInPixels() const { return mWidth; }
    // Rebuilds the line at once, since the number of rows follows the width. A fractional width
    // rounds up: 10.5 gives 11 rows.
    void setWidthInPixels(double width);
    double heightInPixels() const { return mHeight; }
    // Emits heightInPixelsChanged before the offset and rows are recomputed, so a directly
    // connected handler still reads the old ones.
    void setHeightInPixels(double height);
    float makeUpGain() const { return mMakeUpGain; }
    // Moves yPixelMakeupGain only, never the rows.
    void setMakeUpGain(float gain);
    float threshold() const { return mThreshold; }
    void setThreshold(float threshold);
    int ratio() const { return mRatio; }
    // An index that is looked up together with the type to find the real ratio, not the ratio
    // itself.
    void setRatio(int ratio);
    bool softKnee() const { return mSoftKnee; }
    // Ignored by the 27J VU, 76, fixed ratio and ducker curves.
    void setSoftKnee(bool soft);
    bool bypassed() const { return mBypassed; }
    // Stored for QML to read; the line is computed the same way in both states.
    void setBypassed(bool bypassed);
    int type() const { return mType; }
    // May also recompute the makeup offset, but leaves the rows to the next update.
    void setType(int type);
    float depth() const { return mDepth; }
    // Read by the ducker line alone, as the distance it drops at the threshold.
    void setDepth(float depth);
    int amplifier76Ratio() const { return m76Ratio; }
    void setAmplifier76Ratio(int ratio);
    bool amplifier76ABState() const { return m76ABState; }
    void setAmplifier76ABState(bool state);
    float amplifier76InGain() const { return m76InGain; }
    // Shifts the 76 curve at the next update; other models ignore it.
    void setAmplifier76InGain(float gain);
    float amplifier76OutGain() const { return m76OutGain; }
    // Takes the place of the makeup gain in the offset while the type is the 76.
    void setAmplifier76OutGain(float gain);
    // Whole rows to shift by, negative for a positive gain because rows count downwards.
    int yPixelMakeupGain() const { return mMakeupRowOffset; }
    QPointF thresholdDragPoint() const { return mDragPoint; }

    // Call after changing one or more inputs other than the size, so that several changes cost one
    // rebuild.
    Q_INVOKABLE void updateLineCalculation();
    // Returns an implicitly shared copy, so a list the caller keeps is not altered by a later
    // rebuild.
    Q_INVOKABLE QList<qreal> getYPixelCoords() const { return mRows; }

signals:
    void widthInPixelsChanged();
    void heightInPixelsChanged();
    void makeUpGainChanged();
    void thresholdChanged();
    void ratioChanged();
    void softKneeChanged();
    void bypassedChanged();
    void typeChanged();
    void depthChanged();
    void amplifier76RatioChanged();
    void amplifier76ABStateChanged();
    void amplifier76InGainChanged();
    void amplifier76OutGainChanged();
    void yPixelCoordsChanged();
    void yPixelMakeupGainChanged();
    void thresholdDragPointChanged();

private:
    // Stores a property's new value and announces it.
    template <typename tValue> void Store(tValue &member, tValue value, void (cQVTCompQmlBackEnd::*changed)())
    {
        // Stored before the signal, so handlers read the new value. There is no comparison:
        // writing an equal value emits again. Both arguments must have exactly the same type, or
        // the template deduction fails.
        member = value;
        emit(this->*changed)();
    }
    // Needs mHeight, mType and the gain already stored, and emits its signal even if the offset is
    // the same.
    void setYPixelMakeupGain();
    // Both line builders refill mRows but emit nothing; updateLineCalculation() does that once
    // they return.
    void UpdateAsCompressorGraphLine();
    void UpdateAsDuckerGraphLine();

    double mWidth = 0.0;
    double mHeight = 0.0;
    float mMakeUpGain = 0.0f;
    float mThreshold = 0.0f;
    int mRatio = 0;
    bool mSoftKnee = false;
    bool mBypassed = false;
    int mType = 0;
    float mDepth = 0.0f;
    int m76Ratio = 1;
    bool m76ABState = false;
    float m76InGain = 0.0f;
    float m76OutGain = 0.0f;
    // The index is the pixel column. Row 0 is the top and mHeight the bottom.
    QList<qreal> mRows;
    int mMakeupRowOffset = 0;
    // Written by the compressor path together with the rows, in the same pixel coordinates.
    QPointF mDragPoint;
};
