/*
 * Builds one pair of value labels for each band, inhibits them for a moment after a channel
 * change, and paints the scale, the band curves and the overview. InitLabelled has to run first,
 * since it creates the labels and the timer that the rest relies on.
 */
#include "QVTQtGUIComponents/LabelledPEQWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GainFreqValueWidgetPair.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include "QtGUIComponents/Widgets/DrawingUtility.h"

cLabelledPEQWidget::cLabelledPEQWidget(QWidget *parent) : cParametricWidget(DEFAULT_CONTROL_DATA, parent)
{
    SetFillSeparateCurves(true);
    DimMinorGridLines(true);
    SetUseAltFreqValues(true);
    SetAlwaysLabelAxes(true);
    HideBorder(true);
}

cLabelledPEQWidget::~cLabelledPEQWidget()
{
    mPairs.clear();
}

void cLabelledPEQWidget::InitLabelled(const char *name, UBYTE, ePEQModes mode)
{
    // Comes before CreateLabels, which asks for the number of bands.
    Init(name, mode, nullptr, nullptr);
    setEnabled(false);
    // Queued, so BypassEvent runs from this widget's event loop and not inside the code that emits
    // the signal.
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);
    CreateLabels(name);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cLabelledPEQWidget::ChangeChannel);
    else
        ERR_TRACE("cLabelledPEQWidget: not wired: ChannelChanged");
    // Starts the first quiet period; it needs the pairs and the timer that CreateLabels has just
    // made.
    ChangeChannel(nullptr);
}

// The name pointer is passed on by reference, so a pair can move it forward for the next one.
void cLabelledPEQWidget::CreateLabels(const char *&name)
{
    for (int band = 0; band < GetNumberOfBands(); ++band)
    {
        auto *pair = new cGainFreqValueWidgetPair(band, *this, this);
        pair->CreateLabels(name);
        mPairs.append(pair);
    }
    mInhibitTimer = new QTimer(this);
    mInhibitTimer->setSingleShot(true);
    mInhibitTimer->setInterval(INHIBIT_MS);
    connect(mInhibitTimer, &QTimer::timeout, this, &cLabelledPEQWidget::InhibitTimeout);
}

void cLabelledPEQWidget::Link(const char *name, UBYTE remove)
{
    for (cGainFreqValueWidgetPair *pair : qAsConst(mPairs))
        pair->Link(name, remove);
    // A second pass, so positions are updated only after every pair has been linked.
    for (cGainFreqValueWidgetPair *pair : qAsConst(mPairs))
    {
        pair->UpdateFrequencyPosition();
        pair->UpdateGainPosition();
    }
}

bool cLabelledPEQWidget::IsInhibiting() const
{
    // The timer is null until CreateLabels has run, and the answer is then false.
    return mInhibitTimer != nullptr && mInhibitTimer->isActive();
}

void cLabelledPEQWidget::ChangeChannel(cChannel *)
{
    for (cGainFreqValueWidgetPair *pair : qAsConst(mPairs))
        pair->SetInhibited(true);
    // Starting a running timer restarts it: changes at 0 and 150 ms keep the labels inhibited
    // until 350 ms.
    if (mInhibitTimer != nullptr)
        mInhibitTimer->start();
}

void cLabelledPEQWidget::InhibitTimeout()
{
    for (cGainFreqValueWidgetPair *pair : qAsConst(mPairs))
        pair->SetInhibited(false);
}

void cLabelledPEQWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (IsScaleDirty())
        CreateScale();
    painter.drawPixmap(0, 0, GetScale());
    // Until the graph is set up, only the scale is drawn.
    if (!IsSetUp())
        return;
    // The bands are recalculated first, so that the overview and the curves below use current
    // values.
    RecalculateBands();
    if (GetNumberOfBands() >= 1)
        UpdateOverview();
    for (int band = 0; band < GetNumberOfBands(); ++band)
        PaintPEQBandCurve(GetBand(band), painter);
    // With a single band the overview is updated but not drawn.
    if (GetNumberOfBands() > 1)
        PaintOverview(false, painter);
}

void cLabelledPEQWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}
