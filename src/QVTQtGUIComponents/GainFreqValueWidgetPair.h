// The frequency and gain labels of one band of a labelled PEQ graph, drawn
// over the graph and bound to the band's values by name. A change moves its
// label next to the band's point and fades it in, keeps it shown for a while
// and fades it out; the frequency label sits on the far side of the 0 dB
// line from the gain. While the owner inhibits them (just after a channel
// change) the labels still move but never show.
//
// GUI thread; every connection that drives it is queued.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>
#include <QObject>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class cCompactValueWidget;
class cLabelledPEQWidget;
class cUserControlDriverWrapper;

class cGainFreqValueWidgetPair : public QObject, public cControlData
{
    Q_OBJECT
public:
    static constexpr int FADE_IN_DURATION_MS = 500;
    static constexpr int SHOW_DURATION_MS = 2000;
    static constexpr int FADE_OUT_DURATION_MS = 1000;

    cGainFreqValueWidgetPair(int band, const cControlData &controlData, cLabelledPEQWidget *owner);
    ~cGainFreqValueWidgetPair() override;

    // "%s_Freq_Value %d" and "%s_Gain_Value %d" with the band.
    void CreateLabels(const char *&name);
    // The band's frequency and gain of the named channel selector.
    void Link(const char *name, UBYTE remove);
    void SetInhibited(bool inhibited);

    cCompactValueWidget *GetFrequencyLabel() const { return mFrequencyLabel; }
    cCompactValueWidget *GetGainLabel() const { return mGainLabel; }
    double GetFrequencyOpacity() const;
    double GetGainOpacity() const;
    int GetGainSide() const { return mGainSide; }

public slots:
    void ShowFrequencyValue();
    void ShowGainValue();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void UpdateFrequencyPosition(UBYTE Band, UWORD Freq);
    void UpdateGainPosition(UBYTE Band, GAIN Gain);
    void UpdateEQType(UBYTE Band);
    void HideFrequencyValue();
    void HideGainValue();

private:
    struct sLabel
    {
        cCompactValueWidget *mWidget = nullptr;
        cUserControlDriverWrapper *mWrapper = nullptr;
        QGraphicsOpacityEffect *mEffect = nullptr;
        QPropertyAnimation *mFade = nullptr;
        QTimer *mHideTimer = nullptr;
    };
    cCompactValueWidget *MakeLabel(sLabel &label);
    void Fade(sLabel &label, double to, int milliseconds);
    // Left and right of a label of width w centred on column x, kept
    // `margin` pixels inside the owner.
    void PlaceHorizontally(QRect &rect, int x, int w, int margin) const;

    int mBand;
    cLabelledPEQWidget *mOwner;
    sLabel mFrequency;
    sLabel mGain;
    cCompactValueWidget *&mFrequencyLabel = mFrequency.mWidget;
    cCompactValueWidget *&mGainLabel = mGain.mWidget;
    QColor mColour;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    UWORD mLastFrequency = 0;
    GAIN mLastGain = 0;
    int mGainSide = -1;
    bool mInhibited = false;
};
