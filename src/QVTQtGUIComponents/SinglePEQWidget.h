// One band of a channel's parametric EQ as a small graph for the lower
// screen area: the band's curve filled against the 0 dB line, with its
// frequency and gain as labels that fade in beside the curve when they
// change and fade out two seconds later. Its net object (a
// cSinglePEQWidgetDriver of the widget's name) is linked parameter by
// parameter to the channel's band.
//
// Threads: GUI thread, except the setters, which the driver also calls on
// the dispatch thread; they store under the curve's locks, ask for a repaint
// through cDrawingUtility::Update, and reach the labels through queued
// connections.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ParametricWidgetBase.h"

#include <atomic>

class cChannel;
class cCompactValueWidget;
class cPEQBand;
class cSinglePEQWidgetDriver;
class cUserControlDriverWrapper;
class QPropertyAnimation;
class QTimer;

class cSinglePEQWidget : public cParametricWidgetBase, public cControlData
{
    Q_OBJECT
public:
    // Which band of the channel the widget shows.
    enum ePEQModes : int
    {
        PEQ_BAND_1 = 9,
        PEQ_BAND_2 = 10,
        PEQ_BAND_3 = 11,
        PEQ_BAND_4 = 12
    };
    static constexpr UWORD FULL_RANGE_MIN = 10699;
    static constexpr UWORD FULL_RANGE_MAX = 56622;
    static constexpr GAIN GAIN_RANGE = 3840;
    static constexpr int HIDE_AFTER_MS = 2000;
    static constexpr int CHANNEL_CHANGE_GUARD_MS = 200;
    static constexpr int FADE_IN_MS = 500;
    static constexpr int FADE_OUT_MS = 1000;

    cSinglePEQWidget(const cControlData &controlData, QWidget *parent = nullptr);
    ~cSinglePEQWidget() override;

    // Once; a second call is traced and ignored. Makes the curve, the net
    // object `name` and the two labels.
    void Init(const char *name, ePEQModes mode, bool fullRange);
    // The labels show the source's frequency and gain in their formats.
    void Link(const char *sourceName, UWORD frequencyParameter, UWORD gainParameter, UBYTE remove);

    // Any thread.
    void SetGain(GAIN gain);
    void SetFreq(UWORD freq);
    void SetQ(UWORD width);
    void SetEQType(UBYTE type);
    void SetBandBypass(UBYTE bypass);
    void SetBypass(bool bypass);

    GAIN GetGraphGain() const;
    UWORD GetGraphFreq() const;
    UWORD GetGraphWidthIndex() const;
    UWORD GetFreqRangeMin() const;
    UWORD GetFreqRangeMax() const;
    UBYTE GetEQType() const;
    UBYTE GetBandBypass() const;
    bool IsBypassed() const { return mBypassed; }
    bool IsInitialised() const { return mInitialised; }
    ePEQModes GetMode() const { return mMode; }
    UBYTE GetBandIndex() const { return mBandIndex; }
    cPEQBand *GetCurve() const { return mCurve; }
    cSinglePEQWidgetDriver *GetDriver() const { return mDriver; }
    cCompactValueWidget *GetFrequencyLabel() const { return mFrequencyLabel; }
    cCompactValueWidget *GetGainLabel() const { return mGainLabel; }
    // The opacity of a label's fade, 0 before the labels exist.
    double GetFrequencyLabelOpacity() const;
    double GetGainLabelOpacity() const;

    // GUI thread: a new curve of this widget in place of the old one.
    void InitPEQBand();
    void InitBasedOnSize();

signals:
    void FrequencyChanged(UWORD Freq);
    void GainChanged(GAIN Gain);
    void EQTypeChanged();
    void BypassSignal();

public slots:
    void SetFreqRange(UWORD FreqMin, UWORD FreqMax);
    void BypassEvent();

private slots:
    void ChangeChannel(cChannel *channel);
    void UpdateFrequencyPosition(UWORD Freq);
    void UpdateGainPosition(GAIN Gain);
    void UpdateEQType();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();

protected:
    // The widget is a display: Init disables it, and touches do nothing.
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateLabels(const char *name);
    void ApplyMode(ePEQModes mode, bool fullRange);
    static bool TypeUsesGain(UBYTE type);
    // The label's column centred on the frequency, int(x) - int(w - 1) / 2.
    int LabelLeft(UWORD freq, int labelWidth) const;
    static void Fade(QPropertyAnimation *fade, double to, int milliseconds);

    bool mInitialised = false;
    ePEQModes mMode = ePEQModes(0);
    UBYTE mBandIndex = 0;
    cPEQBand *mCurve = nullptr;
    cSinglePEQWidgetDriver *mDriver = nullptr;
    cUserControlDriverWrapper *mFrequencyWrapper = nullptr;
    cUserControlDriverWrapper *mGainWrapper = nullptr;
    cCompactValueWidget *mFrequencyLabel = nullptr;
    cCompactValueWidget *mGainLabel = nullptr;
    UWORD mLastPlacedFrequency = 0;
    GAIN mLastPlacedGain = 0;
    int mGainSide = -1;
    QPropertyAnimation *mFrequencyFade = nullptr;
    QPropertyAnimation *mGainFade = nullptr;
    QTimer *mFrequencyHideTimer = nullptr;
    QTimer *mGainHideTimer = nullptr;
    std::atomic<bool> mBypassed{false};
    QTimer *mChannelChangeGuard = nullptr;
    bool mKeepValuesShown = false;
};
