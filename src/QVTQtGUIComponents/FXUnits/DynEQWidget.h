// The four-band response graph of the dynamic-EQ FX panel: gain (-16 to
// +16 dB) against log frequency (20 Hz to 20 kHz) over a cached grid with
// labels. Each band is a bell or, for the outer bands, a first-order shelf,
// drawn as its static curve (the gain the band reaches at full action, from
// its threshold, ratio and direction), its filled dynamic curve (the gain
// the unit applies now, from the band gain meters that "<name>" receives on
// methods 256 to 259) and a round handle. A band that is out, or every band
// while bypassed, is drawn grey. The owner sets every band value from the
// parameters as they come back; dragging a handle sideways reports the
// band's new frequency to the frequency driver, and the graph moves only
// when the value comes back.
//
// Per band, dirty flags decide what a paint recomputes: direction, ratio
// and threshold the static gain; frequency, type, width, size and drags the
// all-pass response and both curves; a new static gain the static curve; a
// new meter value only the dynamic curve. The grid and the per-column
// tables are made once per size.
//
// GUI thread. The meter object takes its messages on the dispatch thread
// and asks for a repaint, queued here; the values it holds are atomic. It
// is owned through tNetObjectPtr, made and deleted under the dispatch lock,
// and goes before the rest of the graph. Nothing is painted or dragged
// until the graph has a size.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsGraphView.h"
#include "QtGUIComponents/Widgets/GraphStyleData.h"

#include <QColor>
#include <QMutex>
#include <QPixmap>
#include <QPointF>
#include <QRect>

#include <array>
#include <complex>
#include <memory>
#include <vector>

class cDynEQWidget;
class iDynEQFreqDriver;

enum eDynEQModes
{
    DYN_EQ_MODE_NORMAL = 0
};

// One band: its settings as the owner last gave them, its handle and range,
// and per pixel column its all-pass response and the y of both curves.
class cDynEQBand
{
public:
    enum eDynEQBandType : int
    {
        DYN_EQ_BELL = 0,
        DYN_EQ_LOW_SHELF = 1,
        DYN_EQ_HIGH_SHELF = 2
    };

    // Half the side of a handle's hit square, before screen scaling.
    static constexpr int CONTROL_POINT_RADIUS = 6;
    static constexpr UWORD DEFAULT_FREQUENCY = 36707;
    static constexpr int DEFAULT_WIDTH = 1;
    // The level for a zero magnitude, and the signal level in dBFS at which
    // a band acting below its threshold reaches its static gain.
    static constexpr double FLOOR_DB = -80.0;

    cDynEQBand(cDynEQWidget *widget, int band);
    virtual ~cDynEQBand();
    cDynEQBand(const cDynEQBand &) = delete;
    cDynEQBand &operator=(const cDynEQBand &) = delete;

    // Gains in 1/256 dB; then the range's coordinates as SetRangeCoords.
    void SetRange(UWORD lowFrequency, UWORD highFrequency, SWORD lowGain, SWORD highGain);
    void SetRangeCoords();
    // The handle within range left..right and top..bottom.
    void SanitiseCoords();
    // New column arrays for `width` columns, both curves flat on 0 dB, the
    // handle placed again; the band is sized and its response dirty.
    void SetPixelWidth(int width);
    // Marks the response dirty (and repaints) only once the band is sized.
    void SetEQType(eDynEQBandType type);
    void SetColours(const QColor &handle, const QColor &line, const QColor &fill);
    // Stored within the band's range.
    void SetFreq(UWORD frequency);
    void SetDragPointX(double x, bool limit);
    void SetDragPointY(double y);
    void SetStaticGainCalculationDirty();
    // The hit square: 12 s wide round the handle.
    QRect GetRect() const;

    int GetBandNumber() const { return mBandNumber; }
    bool IsSized() const { return mSized; }
    UWORD GetFreq() const;
    QPointF GetDragPoint() const;
    double GetStaticGain() const;
    // In 1/256 dB: the meter value the last paint used.
    SWORD GetDynamicGain() const { return mDynamicGain; }
    UWORD GetRangeLowFrequency() const { return mRangeLowFrequency; }
    UWORD GetRangeHighFrequency() const { return mRangeHighFrequency; }
    double GetRangeLowGain() const { return mRangeLowGain; }
    double GetRangeHighGain() const { return mRangeHighGain; }
    int GetRangeLeft() const { return mRangeLeft; }
    int GetRangeRight() const { return mRangeRight; }
    int GetRangeTop() const { return mRangeTop; }
    int GetRangeBottom() const { return mRangeBottom; }
    int GetPixelWidth() const { return mPixelWidth; }
    const std::vector<double> &GetStaticCurve() const { return mStaticCurve; }
    const std::vector<double> &GetDynamicCurve() const { return mDynamicCurve; }
    const QColor &GetHandleColour() const { return mHandleColour; }
    const QColor &GetLineColour() const { return mLineColour; }
    const QColor &GetFillColour() const { return mFillColour; }
    bool IsStaticGainDirty() const;
    bool IsResponseDirty() const { return mResponseDirty; }
    bool IsStaticCurveDirty() const { return mStaticCurveDirty; }

    // The owner's settings, read freely on the GUI thread; only the graph's
    // setters write them (the frequency under its lock).
    bool mAbove = false;
    // dB of gain per dB beyond the threshold.
    double mRatio = 0.0;
    // dBFS.
    double mThreshold = 0.0;
    UWORD mFrequency = DEFAULT_FREQUENCY;
    // Q in 1/256.
    int mQ = DEFAULT_WIDTH;
    eDynEQBandType mType = DYN_EQ_BELL;
    bool mIn = false;

private:
    friend class cDynEQWidget;

    cDynEQWidget *mWidget;
    const int mBandNumber;
    bool mSized = false;
    mutable QMutex mCalculationLock;
    mutable QMutex mFrequencyLock;
    mutable QMutex mHandleLock;
    UWORD mRangeLowFrequency = 0;
    UWORD mRangeHighFrequency = 0;
    double mRangeLowGain = 0.0;
    double mRangeHighGain = 0.0;
    int mRangeLeft = 0;
    int mRangeRight = 0;
    int mRangeTop = 0;
    int mRangeBottom = 0;
    double mStaticGain = 0.0;
    SWORD mDynamicGain = 0;
    std::vector<std::complex<double>> mResponse;
    int mPixelWidth = 0;
    std::vector<double> mDynamicCurve;
    std::vector<double> mStaticCurve;
    QPointF mHandle;
    QColor mHandleColour = QColor(255, 0, 0);
    QColor mLineColour = QColor(255, 0, 0);
    QColor mFillColour = QColor(255, 0, 0);
    bool mStaticGainDirty = true;
    bool mResponseDirty = true;
    bool mStaticCurveDirty = true;
};

class cDynEQWidget : public cDynamicsGraphView
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr double MIN_FREQUENCY_HZ = 20.0;
    static constexpr double MAX_FREQUENCY_HZ = 20000.0;
    static constexpr double MIN_GAIN_DB = -16.0;
    static constexpr double MAX_GAIN_DB = 16.0;
    static constexpr double UPPER_GAIN_LIMIT = 15.0;
    static constexpr double LOWER_GAIN_LIMIT = -15.0;
    // Every band's range: about 40 Hz to 18 kHz, -15 to +15 dB.
    static constexpr UWORD BAND_LOW_FREQUENCY = 15307;
    static constexpr UWORD BAND_HIGH_FREQUENCY = 55921;
    static constexpr SWORD BAND_LOW_GAIN = -3840;
    static constexpr SWORD BAND_HIGH_GAIN = 3840;
    // Before screen scaling: a drawn handle's radius, and the farthest a
    // touch may lie from a handle's hit square and still pick it.
    static constexpr int HANDLE_RADIUS = 8;
    static constexpr int PICK_DISTANCE = 32;
    static const QColor BAND_0_DRAGPOINT_COLOR;
    static const QColor BAND_1_DRAGPOINT_COLOR;
    static const QColor BAND_2_DRAGPOINT_COLOR;
    static const QColor BAND_3_DRAGPOINT_COLOR;
    static const QColor BAND_0_LINE_COLOR;
    static const QColor BAND_1_LINE_COLOR;
    static const QColor BAND_2_LINE_COLOR;
    static const QColor BAND_3_LINE_COLOR;
    static const QColor BAND_0_ALPHA_COLOR;
    static const QColor BAND_1_ALPHA_COLOR;
    static const QColor BAND_2_ALPHA_COLOR;
    static const QColor BAND_3_ALPHA_COLOR;
    static const QColor OUT_COLOUR;
    static const QColor OUT_COLOUR_ALPHA;

    // The style and the grid record are copied; the grid's tables and the
    // driver are the caller's and must outlive the graph.
    cDynEQWidget(iDynEQFreqDriver *driver, const char *meterObjectName, eDynEQModes mode,
                 const sGraphStyleData *style, const sGainFreqGraphLineDataWithLegend *lines, QWidget *parent);
    ~cDynEQWidget() override;

    // A band at or above NUMBER_OF_BANDS is traced and changes nothing.
    // The first four repaint only on a change; SetFreq and SetEQTypeAndQ
    // always do. SetFreq stores the frequency within the band's range but
    // puts the handle at the frequency given.
    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double ratio);
    void SetThreshdBFS(int band, double threshold);
    void SetEQBandIn(int band, bool in);
    void SetFreq(int band, UWORD frequency);
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int width);
    void SetBypass(bool bypass);
    void SelectBand(cDynEQBand *band);
    void RequestSPlaneCalculation(cDynEQBand *band, bool repaint);

    // The band (a default one, never drawn, for a number out of range).
    const cDynEQBand &GetBand(int band) const;
    cDynEQBand *GetSelectedBand() const { return mSelectedBand; }
    bool GetBypass() const { return mBypass; }
    eDynEQModes GetMode() const { return mMode; }
    iDynEQFreqDriver *GetFrequencyDriver() const { return mDriver; }
    cDynEQMeterNetObject *GetMeterObject() const { return mMeterObject.get(); }
    // The band's dynamic gain in dB as the meters give it now, within limits.
    double GetDynamicGain(int band) const;
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    double GetZeroRow() const { return mZeroRow; }
    int GetLabelWidth() const { return mLabelWidth; }
    bool IsScaleDirty() const { return mScaleDirty; }
    const std::vector<double> &GetColumnOmega() const { return mColumnOmega; }
    const std::vector<int> &GetFillX() const { return mFillX; }

    double GetGraphPosFromFreq(UWORD word) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(const cDynEQBand *band) const;
    double GetGraphPosFromGain(double dB) const;
    // In 1/256 dB.
    double GetGainFromGraphPos(double y) const;

    // What a paint recomputes before it draws, band by band, where the
    // inputs changed; the grid and column tables first when the scale is
    // dirty.
    void RecalculateBands();

public slots:
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void BeginGesture(const QPoint &point) override;
    void UpdateGesture(const QPoint &point) override;
    void EndMouseGesture() override;

private:
    bool BandValid(int band, const char *what) const;
    // Stores a static-gain input under the band's lock; only a change marks
    // the gain dirty and repaints.
    template <typename tStore> void SetStaticGainInput(int band, const char *what, tStore store);
    bool HasSize() const { return mW > 0 && mH > 0; }
    void InitBasedOnNumberOfBands();
    void InitBasedOnSize();
    void CreateScale();
    void UpdateStaticGainCalculation(cDynEQBand &band);
    void UpdateSPlaneCalculation(cDynEQBand &band);
    void CalculateDynamics(cDynEQBand &band);
    void CalculateBand(cDynEQBand &band);
    void PaintBandCurve(const cDynEQBand &band, QPainter &painter, const QColor &colour) const;
    void PaintBandDynamicCurve(const cDynEQBand &band, QPainter &painter, const QColor &colour) const;

    iDynEQFreqDriver *mDriver;
    eDynEQModes mMode;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLines;
    tNetObjectPtr<cDynEQMeterNetObject> mMeterObject;
    UBYTE mNumberOfBands = NUMBER_OF_BANDS;
    double mLowFrequency = MIN_FREQUENCY_HZ;
    double mHighFrequency = MAX_FREQUENCY_HZ;
    int mW = 0;
    int mH = 0;
    double mPixelsPerDB = 0.0;
    int mLabelWidth = 0;
    double mZeroRow = 0.0;
    std::vector<std::unique_ptr<cDynEQBand>> mBands;
    std::unique_ptr<cDynEQBand> mNoBand;
    cDynEQBand *mSelectedBand = nullptr;
    std::vector<double> mColumnOmega;
    std::vector<double> mColumnOmegaSquared;
    std::vector<int> mFillX;
    UWORD mLowWord = 0;
    UWORD mHighWord = 0;
    double mLowGain = MIN_GAIN_DB;
    double mHighGain = MAX_GAIN_DB;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    QPointF mDragOffset;
    bool mBypass = false;
};
