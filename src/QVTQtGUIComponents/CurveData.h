// A curve drawn on an EQ graph: its parameters (gain in 1/256 dB, frequency
// word, width word), the frequency and gain range its handle may move in,
// the handle's pixel position, and the response of every pixel column (in
// dB and as a screen row). Each kind of curve computes its own response.
//
// Threads: the owning widget's GUI thread and its driver on the dispatch
// thread both read and write the parameters; each group of fields has its
// own mutex, held only around its own store or read, never two at once.
// The response buffers belong to the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QColor>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <atomic>

class cParametricWidgetBase;
class cPEQGraph;

class cCurveData
{
public:
    explicit cCurveData(cParametricWidgetBase *owner);
    virtual ~cCurveData() = default;
    cCurveData(const cCurveData &) = delete;
    cCurveData &operator=(const cCurveData &) = delete;

    // GUI thread. Recomputes both buffers from the curve's values.
    virtual void UpdateSPlaneCalculation(const cPEQGraph *graph) = 0;

    // GUI thread. Buffers for the graph's width at the 0 dB row, the range
    // pixels and the handle, then asks the owner for a recalculation.
    void SetPixelWidth(const cPEQGraph *graph);
    void SetRangeCoords();
    void SetFreqRangeCoords();
    void SetGainRangeCoords();
    // Keeps the handle inside the range's pixels.
    void SanitiseCoords();
    // Frequency words and gains in 1/256 dB; only the gain rows are
    // recomputed.
    void SetRange(UWORD freqMin, UWORD freqMax, GAIN gainMin, GAIN gainMax);
    // Stores the words only; callers follow with SetFreqRangeCoords.
    void SetFreqRange(UWORD freqMin, UWORD freqMax);
    void SetGainRange(GAIN gainMin, GAIN gainMax);
    void SetColour(const QColor &colour);
    QColor GetColour() const { return mColour; }

    // Any thread, each under its own lock.
    void SetGain(GAIN gain);
    GAIN GetGain() const;
    void SetFreq(UWORD freq);
    UWORD GetFreq() const;
    void SetWidth(UWORD width);
    UWORD GetWidth() const;
    UWORD GetFreqRangeMin() const;
    UWORD GetFreqRangeMax() const;
    double GetGainRangeMinDB() const;
    double GetGainRangeMaxDB() const;
    // The range's end columns and its top and bottom rows.
    SWORD GetRangeLeft() const;
    SWORD GetRangeRight() const;
    SWORD GetRangeTop() const;
    SWORD GetRangeBottom() const;
    void SetHandleX(int x);
    void SetHandleY(int y);
    int GetHandleX() const;
    int GetHandleY() const;

    bool IsCalculationNeeded() const { return mCalculationNeeded; }
    void SetCalculationNeeded(bool needed) { mCalculationNeeded = needed; }
    bool IsPixelWidthSet() const { return mPixelWidthSet; }
    cParametricWidgetBase *GetOwner() const { return mOwner; }
    // GUI thread: the row of every column, and the response in dB.
    const QVector<float> &GetPositions() const { return mPositions; }
    const QVector<double> &GetResponse() const { return mResponse; }

protected:
    // A field of a group, read or written under that group's lock.
    template <typename T> static T ReadLocked(QMutex &lock, const T &field)
    {
        QMutexLocker locker(&lock);
        return field;
    }
    template <typename T> static void WriteLocked(QMutex &lock, T &field, T value)
    {
        QMutexLocker locker(&lock);
        field = value;
    }
    // The response and row of every column from per-column magnitudes.
    void StoreMagnitude(int column, double magnitude, const cPEQGraph *graph);

    std::atomic<bool> mCalculationNeeded{true};
    cParametricWidgetBase *mOwner;
    std::atomic<bool> mPixelWidthSet{false};
    mutable QMutex mGainLock;
    mutable QMutex mFreqLock;
    mutable QMutex mWidthLock;
    mutable QMutex mTypeLock;
    mutable QMutex mRangeLock;
    mutable QMutex mCoordLock;
    mutable QMutex mBypassLock;

private:
    UWORD mFreqRangeMin = 0;
    UWORD mFreqRangeMax = 0;
    double mGainRangeMinDB = 0.0;
    double mGainRangeMaxDB = 0.0;
    SWORD mRangeLeft = 0;
    SWORD mRangeRight = 0;
    SWORD mRangeTop = 0;
    SWORD mRangeBottom = 0;
    GAIN mGain = 0;
    UWORD mFreq = 0;
    UWORD mWidth = 0;
    QVector<double> mResponse;
    QVector<float> mPositions;
    int mHandleX = 0;
    int mHandleY = 0;
    QColor mColour;
};
