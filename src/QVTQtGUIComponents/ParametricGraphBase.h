// The common part of the two full EQ graphs (the plain graph and the graph
// over the analyser): the curves drawn on the graph (the PEQ bands, an
// optional high-pass and low-pass filter, the band-pass listening point),
// and everything both graphs do alike with them: the band, HPF and
// LPF driver interfaces, picking and dragging a control point, drawing the
// control points, the bypass and band-pass events, and the curves' columns
// at every size. A curve marked stale is recomputed by the next paint.
//
// Threads: the drivers call the interface setters and getters on the
// dispatch thread; each value is kept under its curve's lock for its group,
// and what the GUI needs afterwards (control points, the band-pass flag,
// repaints) reaches the GUI thread queued. Everything else is GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/HPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/LPFWidgetDriverInterface.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"
#include "QVTQtGUIComponents/ParametricWidgetDriverInterface.h"

#include <QPoint>
#include <QRect>

#include <atomic>
#include <memory>
#include <vector>

class cCurveData;
class cHPFBand;
class cLPFBand;
class cPEQBand;
class cPEQGraph;
class cPFBand;
class QPainter;

class cParametricGraphBase : public cParametricWidgetBase,
                              public cParametricWidgetDriverInterface,
                              public cHPFWidgetDriverInterface,
                              public cLPFWidgetDriverInterface
{
    Q_OBJECT
public:
    // Selection values; 0 and above select a PEQ band.
    static constexpr SWORD NO_BAND_SELECTED = -2;
    static constexpr SWORD HPF_BAND_SELECTED = -1;
    static constexpr SWORD LPF_BAND_SELECTED = -3;
    static constexpr SWORD BAND_PASS_SELECTED = -4;

    explicit cParametricGraphBase(QWidget *parent = nullptr);
    // The subclass has taken its drivers off the router by now; the curves
    // go under the dispatch lock.
    ~cParametricGraphBase() override;

    // Replaces every band with `bands` fresh ones owned by this widget.
    // A graph whose bands compute other curves makes its own kind.
    virtual void InitBasedOnNumberOfBands(UBYTE bands);
    // The two standard band sets, each band in its own colour: four bands
    // (a low shelf over 20-200 Hz, bells over 35 Hz-1 kHz and 500 Hz-15 kHz,
    // a high shelf over 2-20 kHz), and twelve over the whole range with
    // shelves at the ends; every gain within 15 dB.
    void SetUpFourBands();
    void SetUpTwelveBands();
    // Every size: the graph, every curve's columns and the band-pass point.
    virtual void InitBasedOnSize();
    void SelectBand(SWORD band, bool emitSignal);
    // Whether SelectBand may take `band` now; a graph may refuse some while
    // it is being edited otherwise.
    virtual bool AcceptsSelection(SWORD) const { return true; }
    // A control point's hit square: int(8 s) either side, truncated after
    // the subtraction, side int(16 s).
    static QRect GetRect(QPoint centre);
    // The drawn circle's square: int(8 s) either side of the point.
    static QRect GetCircleRect(QPoint centre);
    // The PEQ bands' control points alone, in band order; `selected` (a
    // band index) is drawn filled.
    virtual void DrawControlPointsForBands(int selected, QPainter &painter) const;
    // The filter curve, or nullptr (traced) on a graph without it.
    cPFBand *GetPreampHPFBand();
    cPFBand *GetPreampLPFBand();

    // The driver interfaces (any thread). A band past the list is traced
    // "Band out of range!".
    void SetGain(UBYTE band, SWORD gain) override;
    SWORD GetGraphGain(UBYTE band) override;
    void SetFreq(UBYTE band, UWORD freq) override;
    UWORD GetGraphFreq(UBYTE band) override;
    void SetWidthIndex(UBYTE band, UWORD width) override;
    UWORD GetWidthIndex(UBYTE band) override;
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum) override;
    UWORD GetFreqRangeMin(UBYTE band) override;
    UWORD GetFreqRangeMax(UBYTE band) override;
    void SetEQType(UBYTE band, UBYTE type) override;
    UBYTE GetEQType(UBYTE band) override;
    void SetBandBypass(UBYTE band, UBYTE bypass) override;
    UBYTE GetBandBypass(UBYTE band) override;
    void SetBypass(bool bypass) override;
    void SetBandPass(bool bandPass) override;
    void SetBandPassFreq(UWORD freq) override;
    UWORD GetBandPassFreq() override;
    UWORD GetHPFGraphFreq() override;
    eHighPassType GetHPFType() override;
    void SetHPFFreq(UWORD freq) override;
    void SetHPFType(eHighPassType type) override;
    void SetHPFBypass(UBYTE bypass) override;
    UWORD GetLPFGraphFreq() override;
    void SetLPFFreq(UWORD freq) override;
    void SetLPFBypass(UBYTE bypass) override;

    bool IsSetUp() const { return mSetUp; }
    int GetNumberOfBands() const { return int(mBands.size()); }
    cPEQBand *GetBand(int band) const;
    cHPFBand *GetHPFBand() const { return mHPFBand.get(); }
    cLPFBand *GetLPFBand() const { return mLPFBand.get(); }
    SWORD GetSelectedBand() const { return mSelectedBand; }
    bool GetBypass() const { return mBypass; }
    bool GetBandPass() const { return mBandPass; }
    QPoint GetBandPassPoint() const { return mBandPassHandle; }
    bool GetFillSeparateCurves() const { return mFillSeparateCurves; }
    bool IsScaleDirty() const { return mScaleDirty; }
    // GUI thread: every PEQ band marked stale, recomputed; the overview
    // follows.
    void RecalculateBands();

signals:
    void FrequencyChanged(UBYTE Band, UWORD Freq);
    void GainChanged(UBYTE Band, GAIN Gain);
    void EQTypeChanged(UBYTE Band);
    void BypassSignal();
    void BandPassSignal(bool BandPass);
    void PEQBandSelected(SBYTE Band);
    void HPFBandSelected();
    void LPFBandSelected();
    void BandPassSelected();

public slots:
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    void ExternalSelectLPFBand();
    void ExternalSelectBandPassBand();
    void BypassEvent();
    void BandPassEvent(bool BandPass);
    void SetFillSeparateCurves(bool FillCurves);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    // Any thread: the next paint draws afresh.
    virtual void Redraw();
    // Once the curves exist: the queued bypass and band-pass events, and
    // the gestures from now on.
    void CompleteSetUp();
    // The band, or nullptr (traced "Band out of range!") past the list.
    cPEQBand *Band(UBYTE band) const;
    // GUI thread: the visible filter curves marked stale, then the bands.
    void RecalculateCurves();
    // The filter curves (when visible) and the PEQ bands, or the band-pass
    // point alone in band-pass mode; nothing while disabled.
    void DrawControlPoints(QPainter &painter) const;
    std::vector<cCurveData *> Curves() const;

    std::vector<std::unique_ptr<cPEQBand>> mBands;
    std::unique_ptr<cHPFBand> mHPFBand;
    std::unique_ptr<cLPFBand> mLPFBand;
    bool mScaleDirty = true;
    std::atomic<bool> mOverviewDirty{true};
    bool mFillSeparateCurves = false;
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mBandPass{false};

private:
    // GUI thread: the curve's control point at its frequency and gain; from
    // any other thread the same, queued.
    void PlaceHandle(cCurveData *curve, bool column, bool row);
    void PlaceHandleLater(cCurveData *curve, bool column, bool row);
    void DrawHandle(QPainter &painter, const cCurveData *curve, bool selected) const;
    void DrawBandPassHandle(QPainter &painter) const;

    bool mSetUp = false;
    SWORD mSelectedBand = NO_BAND_SELECTED;
    QPoint mDragOffset;
    std::atomic<UWORD> mBandPassFreq{26007}; // 200 Hz
    QPoint mBandPassHandle;
};
