/*
 * Shows one equaliser band as a filled curve with a frequency and a gain label that fade in when a
 * value changes and out again after a pause. The setters store a value in the curve, which is the
 * shared state, and emit signals; queued slots then place and fade the labels from the widget's
 * event loop. Init has to run once before the widget is of use, as it makes the curve, the driver
 * and the labels in that order. Painting brings the curve up to date just before it draws it.
 */
#include "QVTQtGUIComponents/SinglePEQWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompactValueWidget.h"
#include "QVTQtGUIComponents/PEQBand.h"
#include "QVTQtGUIComponents/PEQGraph.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SinglePEQWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace SinglePEQWidgetDetail
{
// The range is symmetric, so the zero line falls halfway down the graph's gain axis.
constexpr signed char GRAPH_GAIN_BOTTOM = -20;
constexpr signed char GRAPH_GAIN_TOP = 20;
// The project font manager's styles of the two value labels.
constexpr int VALUE_STYLE = 1;
constexpr int UNITS_STYLE = 2;
constexpr UWORD GAIN_LABEL_MIN = 0x7100;
constexpr UWORD GAIN_LABEL_MAX = 0x8F00;
constexpr int BACKGROUND_ALPHA = 225;
const QColor BYPASSED_COLOUR(82, 87, 92);
constexpr int BYPASSED_FILL_ALPHA = 150;

// The types offered for the outer bands, initial type first.
const UBYTE BAND_1_TYPES[3] = {1, 0, 4};
const UBYTE BAND_4_TYPES[3] = {2, 0, 3};

// Fixed settings of one mode. A null mTypes leaves the curve's own list of types alone; otherwise
// it points to three entries, the count ApplyMode passes on.
struct sModeRow
{
    UBYTE mBandIndex;
    QColor mColour;
    const UBYTE *mTypes;
    UWORD mFreqMin;
    UWORD mFreqMax;
};

sModeRow RowOf(cSinglePEQWidget::ePEQModes mode)
{
    switch (mode)
    {
    case cSinglePEQWidget::PEQ_BAND_2:
        return {1, QColor(50, 190, 190), nullptr, 14420, 36707};
    case cSinglePEQWidget::PEQ_BAND_3:
        return {2, QColor(50, 100, 190), nullptr, 32098, 54709};
    case cSinglePEQWidget::PEQ_BAND_4:
        return {3, QColor(250, 60, 60), BAND_4_TYPES, 41314, 56622};
    // Band 1, and also the fallback for a mode value without a case. The ranges of neighbouring
    // bands overlap: band 1 ends at 26007 while band 2 starts at 14420.
    default:
        return {0, QColor(192, 70, 255), BAND_1_TYPES, 10699, 26007};
    }
}

QGraphicsOpacityEffect *OpacityOf(const QPropertyAnimation *fade)
{
    // The cast holds because CreateLabels gives both fades an opacity effect as their target. Null
    // stands for labels not made yet.
    return fade == nullptr ? nullptr : static_cast<QGraphicsOpacityEffect *>(fade->targetObject());
}
} // namespace SinglePEQWidgetDetail

cSinglePEQWidget::cSinglePEQWidget(const cControlData &controlData, QWidget *parent)
    : cParametricWidgetBase(parent), cControlData(controlData)
{
}

cSinglePEQWidget::~cSinglePEQWidget()
{
    // Held over the whole teardown. The driver was given this widget and goes first, while the
    // curve that the setters write to still exists.
    cSyscallPollLocker lock;
    // A child of the widget, but out of the router before it goes.
    sNetObjectDeleter()(mDriver);
    mDriver = nullptr;
    delete mCurve;
    mCurve = nullptr;
}

bool cSinglePEQWidget::TypeUsesGain(UBYTE type)
{
    // Of the types offered for the outer bands, 4 on band 1 and 3 on band 4 have no gain.
    // UpdateFrequencyPosition uses this to choose the frequency label's side of the zero line.
    return type == 0 || type == 1 || type == 2 || type == 5;
}

void cSinglePEQWidget::Init(const char *name, ePEQModes mode, bool fullRange)
{
    using namespace SinglePEQWidgetDetail;
    // A second call would make another driver and a second set of labels and connections, so it is
    // traced and dropped.
    if (mInitialised)
    {
        ERR_TRACE("Trying to setup %s on a previously set up cSinglePEQWidget!", name);
        return;
    }
    mMode = mode;
    GetGraph()->SetGainRange(GRAPH_GAIN_BOTTOM, GRAPH_GAIN_TOP);
    // Has to come before ApplyMode, which uses mCurve without a null check.
    InitPEQBand();
    setEnabled(false);
    ApplyMode(mode, fullRange);
    InitBasedOnSize();
    // Queued, so the slots touch the widget from its own event loop even if a setter runs on
    // another thread.
    connect(this, &cSinglePEQWidget::BypassSignal, this, &cSinglePEQWidget::BypassEvent, Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::EQTypeChanged, this, &cSinglePEQWidget::UpdateEQType, Qt::QueuedConnection);
    {
        // One lock spans creation and ReSend, so mInitialised is already set when the driver sends
        // its values again.
        cSyscallPollLocker lock;
        mDriver = new cSinglePEQWidgetDriver(name, this);
        mInitialised = true;
        mDriver->ReSend();
    }
    CreateLabels(name);
    mKeepValuesShown = false;
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this, &cSinglePEQWidget::ChangeChannel);
    // With mKeepValuesShown false this takes the hiding path: the labels start invisible and the
    // guard timer is running, so the first values to arrive do not make them pop up.
    ChangeChannel(nullptr);
}

void cSinglePEQWidget::ApplyMode(ePEQModes mode, bool fullRange)
{
    using namespace SinglePEQWidgetDetail;
    const sModeRow row = RowOf(mode);
    mCurve->SetColour(row.mColour);
    mBandIndex = row.mBandIndex;
    if (row.mTypes != nullptr)
        mCurve->SetAvailableEQTypes(3, row.mTypes);
    // Curve and graph get the same limits, so that a frequency maps to the same column in both.
    // PEQ_BAND_2 without fullRange gives 14420 to 36707; with fullRange the band's own limits are
    // ignored, but its colour, index and types still apply.
    const UWORD low = fullRange ? FULL_RANGE_MIN : row.mFreqMin;
    const UWORD high = fullRange ? FULL_RANGE_MAX : row.mFreqMax;
    mCurve->SetRange(low, high, GAIN(-GAIN_RANGE), GAIN_RANGE);
    GetGraph()->SetFreqRange(low, high);
}

void cSinglePEQWidget::InitPEQBand()
{
    auto *curve = new cPEQBand(this);
    cPEQBand *old = nullptr;
    {
        // Only the pointer swap needs the lock. The old curve, null on the first call, is deleted
        // after it, when mCurve no longer leads to it.
        cSyscallPollLocker lock;
        old = mCurve;
        mCurve = curve;
    }
    delete old;
}

void cSinglePEQWidget::InitBasedOnSize()
{
    // The graph goes first because the curve takes its pixel width from it. A resize can arrive
    // before Init, when there is no curve yet.
    cPEQGraph *graph = GetGraph();
    if (width() != graph->GetWidth())
        graph->Resize(size());
    if (mCurve != nullptr)
        mCurve->SetPixelWidth(graph);
}

void cSinglePEQWidget::CreateLabels(const char *name)
{
    using namespace SinglePEQWidgetDetail;
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    // Builds one label with its fade and hide timer. The label stays shown all the time and is
    // made visible or invisible through the opacity of its effect alone.
    const auto makeLabel = [&](cCompactValueWidget *&label, QPropertyAnimation *&fade, QTimer *&hideTimer) {
        label = new cCompactValueWidget(int(GetControlFlags()), this, 0);
        label->Init(fonts->Style(VALUE_STYLE), fonts->Style(UNITS_STYLE), cValueWidgetBase::TEXT_ONLY, nullptr);
        // Lets presses and drags on a label reach the band widget beneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *effect = new QGraphicsOpacityEffect(label);
        effect->setOpacity(0.0);
        // The label takes ownership of the effect, so the fade's target lives as long as the
        // label.
        label->setGraphicsEffect(effect);
        fade = new QPropertyAnimation(effect, "opacity", this);
        hideTimer = new QTimer(this);
        hideTimer->setSingleShot(true);
        hideTimer->setInterval(HIDE_AFTER_MS);
        // Qt keeps a child hidden if it is created after its parent was shown, so it needs an
        // explicit show.
        label->show();
    };
    makeLabel(mFrequencyLabel, mFrequencyFade, mFrequencyHideTimer);
    makeLabel(mGainLabel, mGainFade, mGainHideTimer);

    // The wrappers' names derive from the widget's: "X" gives "X_Freq_Value" and "X_Gain_Value".
    const QByteArray frequencyName = QByteArray(name) + "_Freq_Value";
    mFrequencyWrapper = new cUserControlDriverWrapper(&CC_FORMAT_FREQ_HZ_COMPACT, mFrequencyLabel, frequencyName.constData(),
                                                      FULL_RANGE_MIN, FULL_RANGE_MAX, false,
                                                      GetExternalControllerManager());
    const QByteArray gainName = QByteArray(name) + "_Gain_Value";
    mGainWrapper = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP_COMPACT, mGainLabel, gainName.constData(),
                                                 GAIN_LABEL_MIN, GAIN_LABEL_MAX, false, GetExternalControllerManager());

    // New label text can change the label's size, so the overload without an argument places it
    // again but does not fade it in. The overload with a value, connected next, also shows the
    // label when the value is new.
    connect(mFrequencyLabel, &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::FrequencyChanged, this,
            qOverload<UWORD>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGainLabel, &cCompactValueWidget::ContentChanged, this, qOverload<>(&cSinglePEQWidget::UpdateGainPosition),
            Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::GainChanged, this, qOverload<GAIN>(&cSinglePEQWidget::UpdateGainPosition),
            Qt::QueuedConnection);
    connect(mFrequencyHideTimer, &QTimer::timeout, this, &cSinglePEQWidget::HideFrequencyValue, Qt::QueuedConnection);
    connect(mGainHideTimer, &QTimer::timeout, this, &cSinglePEQWidget::HideGainValue, Qt::QueuedConnection);

    // While this timer runs, new values still move the labels but do not show them, so the values
    // of a newly chosen channel do not look like an edit.
    mChannelChangeGuard = new QTimer(this);
    mChannelChangeGuard->setSingleShot(true);
    mChannelChangeGuard->setInterval(CHANNEL_CHANGE_GUARD_MS);
}

void cSinglePEQWidget::Link(const char *sourceName, UWORD frequencyParameter, UWORD gainParameter, UBYTE remove)
{
    // The wrappers come from CreateLabels, so a call before Init links nothing.
    if (mFrequencyWrapper == nullptr || mGainWrapper == nullptr)
        return;
    mFrequencyWrapper->Link(sourceName, frequencyParameter, remove, false);
    mGainWrapper->Link(sourceName, gainParameter, remove, false);
}

void cSinglePEQWidget::SetGain(GAIN gain)
{
    if (mCurve == nullptr)
        return;
    const cPEQGraph *graph = GetGraph();
    mCurve->SetGain(gain);
    // Gain is in 1/256 dB and rows count down from the top. With the top at 20 dB and 5 pixels per
    // dB, a gain of 1536 is 6 dB and gives row (20 - 6) * 5 = 70. UpdateGainPosition uses the same
    // formula, which keeps the label on the handle's row.
    mCurve->SetHandleY(int(float((graph->GetGainTop() - gain / 256.0) * graph->GetPixelsPerDB()) + 0.5f));
    RequestSPlaneCalculation(mCurve);
    // Emitted after the curve is updated, because the slot reads the position from the curve and
    // uses the argument just to detect a change.
    emit GainChanged(gain);
}

void cSinglePEQWidget::SetFreq(UWORD freq)
{
    if (mCurve == nullptr)
        return;
    mCurve->SetFreq(freq);
    // The graph gives column 0 when both ends of its axis are the same word.
    mCurve->SetHandleX(int(GetGraph()->GetGraphPosFromFreq(freq)));
    RequestSPlaneCalculation(mCurve);
    emit FrequencyChanged(freq);
}

void cSinglePEQWidget::SetQ(UWORD width)
{
    if (mCurve == nullptr)
        return;
    // No label shows the width, so unlike gain and frequency there is no signal to emit.
    mCurve->SetWidth(width);
    RequestSPlaneCalculation(mCurve);
}

void cSinglePEQWidget::SetEQType(UBYTE type)
{
    if (mCurve == nullptr)
        return;
    mCurve->SetEQType(type);
    emit EQTypeChanged();
}

void cSinglePEQWidget::SetBandBypass(UBYTE bypass)
{
    if (mCurve == nullptr)
        return;
    // Painting uses this flag for the colours, so a repaint is enough and the curve's shape need
    // not be requested again.
    mCurve->SetBandBypass(bypass);
    cDrawingUtility::Update(this);
}

void cSinglePEQWidget::SetBypass(bool bypass)
{
    // Kept in the widget and not in the curve, so it also works before Init. It covers the whole
    // equaliser display, and paintEvent combines it with the band's own bypass.
    mBypassed = bypass;
    emit BypassSignal();
}

void cSinglePEQWidget::SetFreqRange(UWORD FreqMin, UWORD FreqMax)
{
    if (mCurve == nullptr)
        return;
    GetGraph()->SetFreqRange(FreqMin, FreqMax);
    mCurve->SetFreqRange(FreqMin, FreqMax);
    mCurve->SetFreqRangeCoords();
    RequestSPlaneCalculation(mCurve);
    // The values themselves may be the same as before, but their places on the new axis are not.
    // The slots move the labels before they compare values, so an unchanged value is placed anew
    // without fading in.
    emit FrequencyChanged(mCurve->GetFreq());
    emit GainChanged(mCurve->GetGain());
}

GAIN cSinglePEQWidget::GetGraphGain() const
{
    // This and the getters below return 0 while there is no curve, which a caller can't tell from
    // a real 0.
    return mCurve != nullptr ? mCurve->GetGain() : GAIN(0);
}

UWORD cSinglePEQWidget::GetGraphFreq() const
{
    return mCurve != nullptr ? mCurve->GetFreq() : UWORD(0);
}

UWORD cSinglePEQWidget::GetGraphWidthIndex() const
{
    return mCurve != nullptr ? mCurve->GetWidth() : UWORD(0);
}

UWORD cSinglePEQWidget::GetFreqRangeMin() const
{
    return mCurve != nullptr ? mCurve->GetFreqRangeMin() : UWORD(0);
}

UWORD cSinglePEQWidget::GetFreqRangeMax() const
{
    return mCurve != nullptr ? mCurve->GetFreqRangeMax() : UWORD(0);
}

UBYTE cSinglePEQWidget::GetEQType() const
{
    return mCurve != nullptr ? mCurve->GetEQType() : UBYTE(0);
}

UBYTE cSinglePEQWidget::GetBandBypass() const
{
    return mCurve != nullptr ? mCurve->GetBandBypass() : UBYTE(0);
}

double cSinglePEQWidget::GetFrequencyLabelOpacity() const
{
    const QGraphicsOpacityEffect *effect = SinglePEQWidgetDetail::OpacityOf(mFrequencyFade);
    return effect != nullptr ? effect->opacity() : 0.0;
}

double cSinglePEQWidget::GetGainLabelOpacity() const
{
    const QGraphicsOpacityEffect *effect = SinglePEQWidgetDetail::OpacityOf(mGainFade);
    return effect != nullptr ? effect->opacity() : 0.0;
}

int cSinglePEQWidget::LabelLeft(UWORD freq, int labelWidth) const
{
    // Centres a label on the frequency's column: a 41 wide label at column 100 starts at 80. The
    // callers keep the result inside the widget.
    return int(GetGraph()->GetGraphPosFromFreq(freq)) - int(labelWidth - 1) / 2;
}

void cSinglePEQWidget::UpdateFrequencyPosition(UWORD Freq)
{
    UpdateFrequencyPosition();
    if (Freq == mLastPlacedFrequency)
        return;
    // The gain label is centred on the frequency too, so it has to follow.
    UpdateGainPosition();
    if (!mChannelChangeGuard->isActive())
        ShowFrequencyValue();
    // Stored even if the guard kept the label hidden, so the same value sent again later does not
    // bring it up.
    mLastPlacedFrequency = Freq;
}

void cSinglePEQWidget::UpdateFrequencyPosition()
{
    if (mFrequencyLabel == nullptr || mCurve == nullptr)
        return;
    const QSize label = mFrequencyLabel->minimumSize();
    const int w = label.width();
    const int h = label.height();
    int left = LabelLeft(mCurve->GetFreq(), w);
    // Keeps the label off the edges. In a 200 wide widget a 40 wide label at 170 would end at 209,
    // so it moves to 158 and ends at 197.
    if (left <= 1)
        left = 2;
    else if (left + w - 1 > width() - 3)
        left = width() - 3 - (w - 1);
    const cPEQGraph *graph = GetGraph();
    const int zeroRow = int(float(graph->GetGainTop() * graph->GetPixelsPerDB()));
    const UBYTE type = mCurve->GetEQType();
    int top = 0;
    // With gain, the label sits across the zero line from the curve: above it for side -1 (a cut
    // or zero gain), below it otherwise. Other types up to 7 put it above. With the line at row
    // 100 and a height of 16, above means rows 85 to 100.
    if (TypeUsesGain(type))
        top = mGainSide == -1 ? zeroRow - h + 1 : zeroRow;
    else if (type <= 7)
        top = zeroRow - h + 1;
    mFrequencyLabel->move(left, top);
}

void cSinglePEQWidget::UpdateGainPosition(GAIN Gain)
{
    UpdateGainPosition();
    if (Gain == mLastPlacedGain || mCurve == nullptr)
        return;
    if (mCurve->DoesEQTypeUseGain())
    {
        // Zero counts as the negative side. The gain label then hangs below its row and the
        // frequency label stands above the zero line, so they keep apart.
        const int side = Gain > 0 ? 1 : -1;
        if (side != mGainSide)
        {
            mGainSide = side;
            UpdateFrequencyPosition();
        }
    }
    else
    {
        mGainSide = 1;
    }
    if (!mChannelChangeGuard->isActive())
        ShowGainValue();
    mLastPlacedGain = Gain;
}

void cSinglePEQWidget::UpdateGainPosition()
{
    if (mGainLabel == nullptr || mCurve == nullptr)
        return;
    const QSize label = mGainLabel->minimumSize();
    const int w = label.width();
    const int h = label.height();
    // The outer max wins if the label is wider than the room, so the left edge stays at 4. In a
    // 200 wide widget a 40 wide label starts at 156 at most.
    const int left = std::max(4, std::min(LabelLeft(mCurve->GetFreq(), w), width() - 5 - (w - 1)));
    const cPEQGraph *graph = GetGraph();
    const GAIN gain = mCurve->GetGain();
    const int y = int(float((graph->GetGainTop() - gain / 256.0) * graph->GetPixelsPerDB()) + 0.5f);
    // Away from the zero line: a boost has its label end on the handle's row, a cut or zero has it
    // start there. With row 70 and height 16, a boost fills rows 55 to 70.
    int top = gain > 0 ? y - h + 1 : y;
    top = std::max(1, std::min(top, height() - 2 - (h - 1)));
    mGainLabel->move(left, top);
}

void cSinglePEQWidget::UpdateEQType()
{
    if (mCurve == nullptr)
        return;
    if (mCurve->DoesEQTypeUseGain())
        ShowGainValue();
    else
        HideGainValue();
    // The type decides which side of the zero line the frequency label takes, so it is placed
    // again.
    UpdateFrequencyPosition();
}

void cSinglePEQWidget::Fade(QPropertyAnimation *fade, double to, int milliseconds)
{
    if (fade == nullptr)
        return;
    // Starting an animation that is already running does nothing, so it is stopped first. It then
    // goes on from the present opacity: a label caught at 0.4 on its way out rises from 0.4
    // without a jump.
    fade->stop();
    fade->setDuration(milliseconds);
    fade->setStartValue(SinglePEQWidgetDetail::OpacityOf(fade)->opacity());
    fade->setEndValue(to);
    fade->start();
}

void cSinglePEQWidget::ShowFrequencyValue()
{
    Fade(mFrequencyFade, 1.0, FADE_IN_MS);
    if (mFrequencyHideTimer != nullptr)
        mFrequencyHideTimer->start();
}

void cSinglePEQWidget::ShowGainValue()
{
    Fade(mGainFade, 1.0, FADE_IN_MS);
    if (mGainHideTimer != nullptr)
        mGainHideTimer->start();
}

void cSinglePEQWidget::HideFrequencyValue()
{
    if (mFrequencyFade == nullptr)
        return;
    // Fade starts from the effect's present opacity, so this makes the fade-out begin at full even
    // if the fade-in had not finished.
    SinglePEQWidgetDetail::OpacityOf(mFrequencyFade)->setOpacity(1.0);
    Fade(mFrequencyFade, 0.0, FADE_OUT_MS);
}

void cSinglePEQWidget::HideGainValue()
{
    if (mGainFade == nullptr)
        return;
    SinglePEQWidgetDetail::OpacityOf(mGainFade)->setOpacity(1.0);
    Fade(mGainFade, 0.0, FADE_OUT_MS);
}

void cSinglePEQWidget::ChangeChannel(cChannel *)
{
    if (mKeepValuesShown)
    {
        ShowFrequencyValue();
        ShowGainValue();
        return;
    }
    // The timers must stop here: a late timeout would call the hide methods, which set the opacity
    // to 1.0 first, and the label would flash up after the channel change.
    if (mFrequencyHideTimer != nullptr)
        mFrequencyHideTimer->stop();
    if (mGainHideTimer != nullptr)
        mGainHideTimer->stop();
    Fade(mFrequencyFade, 0.0, 1);
    Fade(mGainFade, 0.0, 1);
    if (mChannelChangeGuard != nullptr)
        mChannelChangeGuard->start();
}

void cSinglePEQWidget::BypassEvent()
{
    update();
}

void cSinglePEQWidget::resizeEvent(QResizeEvent *event)
{
    cParametricWidgetBase::resizeEvent(event);
    // The graph and curve take the new size before the repaint uses them.
    InitBasedOnSize();
    update();
}

void cSinglePEQWidget::changeEvent(QEvent *event)
{
    cParametricWidgetBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void cSinglePEQWidget::paintEvent(QPaintEvent *)
{
    using namespace SinglePEQWidgetDetail;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // Inset by the scaling factor as it is, a fraction on most screens.
    const double s = cScreenScaling::GetScalingFactor();
    painter.setClipRect(QRectF(rect()).adjusted(s, s, -s, -s));
    painter.fillRect(rect(), QColor(0, 0, 0, BACKGROUND_ALPHA));
    // Before Init just the background is painted.
    if (!mInitialised || mCurve == nullptr)
        return;
    const cPEQGraph *graph = GetGraph();
    // Worked out here and not in the setters, so several changes between two paints cost one
    // calculation.
    if (mCurve->IsCalculationNeeded())
        mCurve->UpdateSPlaneCalculation(graph);
    // Replaces the wider clip used for the background, so the curve and zero line keep 5 pixels
    // from the edges.
    painter.setClipRect(rect().adjusted(5, 5, -5, -5));

    const QVector<float> &rows = mCurve->GetPositions();
    // The positions may not match the graph's present width, so the smaller count bounds the loop
    // and the reads of the first and last row.
    const int columns = std::min(graph->GetWidth(), rows.size());
    if (columns <= 0)
        return;
    const double y0 = double(float(graph->GetGainTop() * graph->GetPixelsPerDB()) + 0.5f);
    // A closed shape between the curve and the zero line. It runs from x = -1 to columns + 1, for
    // example -1 to 201 for 200 columns, to push its upright sides out past the ends of the curve.
    QPainterPath path(QPointF(-1.0, y0));
    path.lineTo(-1.0, rows[0]);
    for (int i = 0; i < columns; ++i)
        path.lineTo(i, rows[i]);
    path.lineTo(columns + 1, rows[columns - 1]);
    path.lineTo(columns + 1, y0);
    path.closeSubpath();

    QPen pen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QBrush brush;
    if (mBypassed || mCurve->GetBandBypass() != 0)
    {
        QColor fill = BYPASSED_COLOUR;
        fill.setAlpha(BYPASSED_FILL_ALPHA);
        brush = QBrush(fill);
        pen.setColor(BYPASSED_COLOUR);
    }
    else
    {
        brush = QBrush(cDrawingUtility::TransformColour(mCurve->GetColour(), 0, 0, -60, 0));
    }
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawPath(path);

    const double zeroRow = graph->GetGainTop() * graph->GetPixelsPerDB();
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Drawn last so that the zero line stays visible over the fill.
    painter.drawLine(QPointF(0.0, zeroRow), QPointF(graph->GetWidth(), zeroRow));
}
