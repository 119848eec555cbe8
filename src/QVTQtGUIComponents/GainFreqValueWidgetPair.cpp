/*
 * Places, shows and hides the two value labels of one PEQ band. Changes arrive from the owner's
 * signals and from the labels' own text changes, and both lead to the position methods, which move
 * a label and start its fade-in and hide timer when the value differs from the last one seen. The
 * two position methods call each other, because the gain label takes its column from the frequency
 * and the frequency label takes its side from the gain. CreateLabels must run before Link has any
 * effect.
 */
#include "QVTQtGUIComponents/GainFreqValueWidgetPair.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/LabelledPEQWidget.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace GainFreqValueWidgetPairDetail
{
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
constexpr UWORD FREQUENCY_MIN = 10699; // 20 Hz
constexpr UWORD FREQUENCY_MAX = 56622; // 20 kHz
// Gain words are offset by 0x8000 with 256 steps to the dB: 15 dB is 0x0F00, which gives 0x7100
// and 0x8F00.
constexpr UWORD GAIN_MIN = 0x7100;     // -15 dB
constexpr UWORD GAIN_MAX = 0x8F00;     // +15 dB
} // namespace GainFreqValueWidgetPairDetail

cGainFreqValueWidgetPair::cGainFreqValueWidgetPair(int band, const cControlData &controlData,
                                                   cLabelledPEQWidget *owner)
    : QObject(owner), cControlData(controlData), mBand(band), mOwner(owner)
{
    // Connected before the labels exist; UpdateEQType returns early until they do.
    connect(owner, &cParametricWidget::EQTypeChanged, this, &cGainFreqValueWidgetPair::UpdateEQType,
            Qt::QueuedConnection);
}

cGainFreqValueWidgetPair::~cGainFreqValueWidgetPair()
{
    // The wrappers go before the widgets they were built on. Each effect belongs to its widget,
    // and the animations and timers are children of this object, so none of them is deleted here.
    delete mFrequency.mWrapper;
    delete mGain.mWrapper;
    delete mFrequency.mWidget;
    delete mGain.mWidget;
}

// Reads mValueStyle and mUnitsStyle, so both must be set first. The label is shown from the start
// and kept out of sight by an opacity of 0, which leaves the fades nothing but the opacity to
// change.
cCompactValueWidget *cGainFreqValueWidgetPair::MakeLabel(sLabel &label)
{
    label.mWidget = new cCompactValueWidget(int(GetControlFlags()), mOwner, 0);
    label.mWidget->Init(mValueStyle, mUnitsStyle, cValueWidgetBase::TEXT_ONLY, nullptr);
    // A label at opacity 0 is still a shown widget and would otherwise catch mouse events meant
    // for the graph beneath it.
    label.mWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    label.mEffect = new QGraphicsOpacityEffect(label.mWidget);
    label.mEffect->setOpacity(0.0);
    label.mEffect->setEnabled(true);
    label.mWidget->setGraphicsEffect(label.mEffect);
    label.mFade = new QPropertyAnimation(label.mEffect, "opacity", this);
    label.mHideTimer = new QTimer(this);
    label.mHideTimer->setSingleShot(true);
    label.mHideTimer->setInterval(SHOW_DURATION_MS);
    label.mWidget->show();
    return label.mWidget;
}

void cGainFreqValueWidgetPair::CreateLabels(const char *&name)
{
    using namespace GainFreqValueWidgetPairDetail;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    const cPEQBand *band = mOwner->GetBand(mBand);
    // A factor below 100 makes lighter() darken: 80 leaves 80% of the brightness. A missing band
    // falls back to white.
    mColour = band != nullptr ? band->GetColour().lighter(80) : QColor(Qt::white);
    // Both styles hold the address of mColour, which is why the colour is a member and not a
    // local.
    mValueStyle = sFontStyle{fonts->Style(VALUE_STYLE).mFont, &mColour};
    mUnitsStyle = sFontStyle{fonts->Style(UNITS_STYLE).mFont, &mColour};

    MakeLabel(mFrequency);
    const QByteArray frequencyName = QString::asprintf("%s_Freq_Value %d", name, mBand).toUtf8();
    mFrequency.mWrapper = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ_COMPACT, mFrequency.mWidget,
                                                        frequencyName.constData(), FREQUENCY_MIN, FREQUENCY_MAX,
                                                        false, nullptr);
    mFrequency.mWidget->ConnectToValueInterpreter(mFrequency.mWrapper->GetValueInterpreter());
    // New text can change the label's minimum size, so the label is placed again even when the
    // value did not come through the owner's signal.
    connect(mFrequency.mWidget, &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mOwner, &cParametricWidget::FrequencyChanged, this,
            qOverload<UBYTE, UWORD>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mFrequency.mHideTimer, &QTimer::timeout, this, &cGainFreqValueWidgetPair::HideFrequencyValue,
            Qt::QueuedConnection);

    MakeLabel(mGain);
    const QByteArray gainName = QString::asprintf("%s_Gain_Value %d", name, mBand).toUtf8();
    mGain.mWrapper = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP_COMPACT, mGain.mWidget, gainName.constData(),
                                                   GAIN_MIN, GAIN_MAX, false, nullptr);
    mGain.mWidget->ConnectToValueInterpreter(mGain.mWrapper->GetValueInterpreter());
    connect(mGain.mWidget, &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
    connect(mOwner, &cParametricWidget::GainChanged, this,
            qOverload<UBYTE, GAIN>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
    connect(mGain.mHideTimer, &QTimer::timeout, this, &cGainFreqValueWidgetPair::HideGainValue,
            Qt::QueuedConnection);
}

void cGainFreqValueWidgetPair::Link(const char *name, UBYTE remove)
{
    // Does nothing until CreateLabels has made both wrappers.
    if (mFrequency.mWrapper == nullptr || mGain.mWrapper == nullptr)
        return;
    namespace S = ChannelSelectorProtocol;
    mFrequency.mWrapper->Link(name, S::PEQBand(mBand, S::PEQ_FREQUENCY), remove, false);
    mGain.mWrapper->Link(name, S::PEQBand(mBand, S::PEQ_GAIN), remove, false);
}

void cGainFreqValueWidgetPair::SetInhibited(bool inhibited)
{
    mInhibited = inhibited;
    if (!inhibited)
        return;
    // Inhibiting also clears labels already on screen: the pending hide is cancelled and the label
    // fades from its present opacity to 0 within 1 ms.
    for (sLabel *label : {&mFrequency, &mGain})
    {
        if (label->mHideTimer != nullptr)
            label->mHideTimer->stop();
        Fade(*label, 0.0, 1);
    }
}

double cGainFreqValueWidgetPair::GetFrequencyOpacity() const
{
    return mFrequency.mEffect != nullptr ? mFrequency.mEffect->opacity() : 0.0;
}

double cGainFreqValueWidgetPair::GetGainOpacity() const
{
    return mGain.mEffect != nullptr ? mGain.mEffect->opacity() : 0.0;
}

void cGainFreqValueWidgetPair::Fade(sLabel &label, double to, int milliseconds)
{
    if (label.mFade == nullptr)
        return;
    // start() does nothing on a running animation, so it is stopped first. Beginning at the
    // present opacity avoids a jump: a change that arrives when a fade-out has reached 0.4 climbs
    // from 0.4.
    label.mFade->stop();
    label.mFade->setDuration(milliseconds);
    label.mFade->setStartValue(label.mEffect->opacity());
    label.mFade->setEndValue(to);
    label.mFade->start();
}

void cGainFreqValueWidgetPair::ShowFrequencyValue()
{
    Fade(mFrequency, 1.0, FADE_IN_DURATION_MS);
    // Starting a running timer restarts it, so each new value extends the display. The 2000 ms
    // include the 500 ms fade-in, which leaves about 1500 ms at full opacity.
    mFrequency.mHideTimer->start();
}

void cGainFreqValueWidgetPair::ShowGainValue()
{
    Fade(mGain, 1.0, FADE_IN_DURATION_MS);
    mGain.mHideTimer->start();
}

void cGainFreqValueWidgetPair::HideFrequencyValue()
{
    if (mFrequency.mFade == nullptr)
        return;
    mFrequency.mFade->stop();
    mFrequency.mFade->setDuration(FADE_OUT_DURATION_MS);
    // The start can be fixed at 1.0 because the hide timer runs longer than the fade-in, which is
    // complete by then.
    mFrequency.mFade->setStartValue(1.0);
    mFrequency.mFade->setEndValue(0.0);
    mFrequency.mFade->start();
}

void cGainFreqValueWidgetPair::HideGainValue()
{
    if (mGain.mFade == nullptr)
        return;
    mGain.mFade->stop();
    mGain.mFade->setDuration(FADE_OUT_DURATION_MS);
    mGain.mFade->setStartValue(1.0);
    mGain.mFade->setEndValue(0.0);
    mGain.mFade->start();
}

void cGainFreqValueWidgetPair::PlaceHorizontally(QRect &rect, int x, int w, int margin) const
{
    // QRect's right edge is inclusive, so the box is w + 4 wide: x = 100 and w = 40 give left 79,
    // right 122 and a width of 44. The left border is tested first and wins if the box is too wide
    // for both.
    rect.setLeft(x - (w + 3) / 2);
    rect.setRight(rect.left() + w + 3);
    if (rect.left() <= margin - 1)
        rect.moveLeft(margin);
    else if (rect.right() > mOwner->width() - margin - 1)
        rect.moveRight(mOwner->width() - margin - 1);
}

void cGainFreqValueWidgetPair::UpdateFrequencyPosition()
{
    if (const cPEQBand *band = mOwner->GetBand(mBand))
        UpdateFrequencyPosition(UBYTE(mBand), band->GetFreq());
}

// Places the label for the given frequency, then shows it if that frequency is new. Signals for
// other bands are ignored, as are calls before CreateLabels. The vertical place depends on the EQ
// type and, for types with gain, on mGainSide.
void cGainFreqValueWidgetPair::UpdateFrequencyPosition(UBYTE Band, UWORD Freq)
{
    const cPEQBand *band = mOwner->GetBand(mBand);
    if (int(Band) != mBand || band == nullptr || mFrequency.mWidget == nullptr)
        return;
    const cPEQGraph *graph = mOwner->GetGraph();
    const QSize size = mFrequency.mWidget->minimumSize();
    QRect rect(0, 0, size.width() + 4, size.height() + 4);
    PlaceHorizontally(rect, int(graph->GetGraphPosFromFreq(Freq)), size.width(), 2);
    const UBYTE type = band->GetEQType();
    if (cPEQBand::TypeUsesGain(type))
    {
        // Side 1 means the gain label is above the 0 dB line, so the frequency label goes just
        // below it; otherwise it sits just above.
        if (mGainSide == 1)
            rect.moveTop(int(graph->YOrigin() + 1));
        else
            rect.moveBottom(int(graph->YOrigin() - 1));
    }
    else if (type <= 7)
        rect.moveBottom(int(graph->YOrigin() - 1));
    else
        rect.moveTop(0);
    mFrequency.mWidget->setGeometry(rect);
    if (Freq != mLastFrequency)
    {
        // The gain label follows the band's point sideways. Its gain has not changed, so it
        // normally moves without being shown.
        UpdateGainPosition(UBYTE(mBand), band->GetGain());
        if (!mInhibited)
            ShowFrequencyValue();
    }
    // Noted even while inhibited, so that lifting the inhibition does not show a label for a
    // change that came before.
    mLastFrequency = Freq;
}

void cGainFreqValueWidgetPair::UpdateGainPosition()
{
    if (const cPEQBand *band = mOwner->GetBand(mBand))
        UpdateGainPosition(UBYTE(mBand), band->GetGain());
}

// Places the gain label above the band's point for a boost and below it for a cut or exactly 0 dB,
// then shows it if the gain is new. The gain is in 1/256 dB, so 768 is 3 dB.
void cGainFreqValueWidgetPair::UpdateGainPosition(UBYTE Band, GAIN Gain)
{
    const cPEQBand *band = mOwner->GetBand(mBand);
    if (int(Band) != mBand || band == nullptr || mGain.mWidget == nullptr)
        return;
    const cPEQGraph *graph = mOwner->GetGraph();
    const double dB = Gain / 256.0;
    const int y = int(graph->GetGraphPosFromGain(dB));
    const int x = int(graph->GetGraphPosFromFreq(band->GetFreq()));
    const QSize size = mGain.mWidget->minimumSize();
    QRect rect(0, 0, size.width() + 4, size.height() + 4);
    if (dB > 0)
        rect.moveBottom(y - 1);
    else
        rect.moveTop(y + 1);
    // Near the top or bottom the label is pushed back inside the owner, even if it then covers the
    // point.
    if (rect.top() <= 0)
        rect.moveTop(1);
    else if (rect.bottom() > mOwner->height() - 2)
        rect.moveBottom(mOwner->height() - 2);
    PlaceHorizontally(rect, x, size.width(), 4);
    mGain.mWidget->setGeometry(rect);
    if (Gain != mLastGain)
    {
        if (band->DoesEQTypeUseGain())
        {
            // 0 dB counts as the lower side, matching where the label was just placed and the
            // initial value of mGainSide.
            const int side = dB > 0 ? 1 : -1;
            if (side != mGainSide)
            {
                // Must be set before the call below. That call can come back here while mLastGain
                // is still old, and the side now being equal is what ends the recursion.
                mGainSide = side;
                UpdateFrequencyPosition(UBYTE(mBand), band->GetFreq());
            }
        }
        else
            mGainSide = 1;
        if (!mInhibited)
            ShowGainValue();
    }
    mLastGain = Gain;
}

void cGainFreqValueWidgetPair::UpdateEQType(UBYTE Band)
{
    const cPEQBand *band = mOwner->GetBand(mBand);
    if (int(Band) != mBand || band == nullptr || mGain.mWidget == nullptr)
        return;
    // Hides the gain label through visibility, apart from its opacity, so a fade cannot bring it
    // up for a type without gain.
    mGain.mWidget->setVisible(band->DoesEQTypeUseGain());
    // The label's vertical place depends on the type, so it is placed again at an unchanged
    // frequency.
    UpdateFrequencyPosition(UBYTE(mBand), band->GetFreq());
}
