// The coordinate system of a touch-screen EQ graph: a horizontal axis linear
// in the frequency word (so logarithmic in hertz), a vertical axis linear in
// dB, and the angular frequency of every pixel column, computed once per
// size so that band curves run no trigonometry per column.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QSize>
#include <QVector>

class cCurveData;

class cPEQGraph
{
public:
    cPEQGraph();
    virtual ~cPEQGraph() = default;

    // The height and the vertical scale follow every size; the columns are
    // rebuilt only when the width changes.
    void Resize(const QSize &size);
    // Whole dB at the bottom and the top; the vertical scale follows.
    void SetGainRange(signed char bottom, signed char top);
    void UpdateYAxis();
    // The frequency words at the ends of the axis; the columns follow.
    void SetFreqRange(UWORD low, UWORD high);
    void UpdateXAxis();

    // The row of a gain in dB (row 0 is the top gain), half a pixel added so
    // that truncating rounds.
    float GetGraphPosFromGain(double dB) const;
    // The 0 dB row without the half pixel.
    float YOrigin() const;
    // The column of a frequency word; 0 (traced) when both ends of the axis
    // are equal.
    float GetGraphPosFromFreq(UWORD word) const;
    // The frequency word of a column; the low word (traced) without columns.
    UWORD GetFreqFromGraphPos(UWORD x) const;
    // The word of a curve's handle column; exactly the range's limit word at
    // or past the range's end pixels.
    UWORD GetFreqFromGraphPos(const cCurveData *curve) const;
    // The gain in 1/256 dB of a row; the top gain (traced) without a scale.
    double GetGainFromGraphPos(UWORD y) const;
    // The gain of a curve's handle row; exactly the range's limit gain at or
    // past the range's end rows.
    double GetGainFromGraphPos(const cCurveData *curve) const;

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    signed char GetGainBottom() const { return mGainBottom; }
    signed char GetGainTop() const { return mGainTop; }
    UWORD GetFreqMin() const { return mFreqMin; }
    UWORD GetFreqMax() const { return mFreqMax; }
    double GetFreqMinHz() const { return mFreqMinHz; }
    double GetFreqMaxHz() const { return mFreqMaxHz; }
    const QVector<double> &GetOmega() const { return mOmega; }
    const QVector<double> &GetOmegaSquared() const { return mOmegaSquared; }

private:
    UWORD mWidth = 0;
    UWORD mHeight = 0;
    double mFreqMinHz = 20.0;
    double mFreqMaxHz = 20000.0;
    double mPixelsPerDB = 1.0;
    QVector<double> mOmega;
    QVector<double> mOmegaSquared;
    UWORD mFreqMin;
    UWORD mFreqMax;
    signed char mGainBottom = 0;
    signed char mGainTop = 0;
    bool mGainRangeSet = false; // SetGainRange has been called
};
