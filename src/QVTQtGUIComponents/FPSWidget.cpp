/*
 * Counts the core's action ticks on the dispatch thread and turns them into a line of text when
 * the GUI thread paints. The net object passes a tick to Tick, which stores its time, raises
 * atomic counters and asks for a repaint. The paint then works out how many ticks shared it and,
 * once enough have gathered, calls Measure for the period, spread and longest gap. The two threads
 * meet in the atomics and in the list of times, which the mutex guards.
 */
#include "QVTQtGUIComponents/FPSWidget.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/FPSNetObject.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

cFPSNetObject::cFPSNetObject(const char *name, cFPSWidget *widget) : cNetObject(name, 0, true, false), mWidget(widget)
{
}

void cFPSNetObject::ActionTick()
{
    // The widget owns this object, so the plain pointer holds for as long as ticks arrive.
    mWidget->Tick();
}

cFPSWidget::cFPSWidget(const char *name, bool globalLayer)
    : QWidget(nullptr), mGlobalLayer(globalLayer), mLastMeasureTime(QTime::currentTime())
{
    setObjectName(QString::fromUtf8(name));
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // The paint fills the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect rect(0, 0, FPS_WIDTH, FPS_HEIGHT);
    if (mGlobalLayer)
    {
        cGlobalLayerHost *host = GetGlobalLayerHostForType(TOUCHSCREEN_PROCESSING);
        if (host != nullptr)
            host->PublicAddToGlobalLayer(sLayeredWidgetDetail{this, rect, eUILayer(FPS_LAYER), false});
        else
            ERR_TRACE("Request to AddToGlobalLayer when user interface dialog is NULL");
    }
    setGeometry(rect);
    // Registered last, under the dispatch lock, so that the first tick finds the widget set up.
    cSyscallPollLocker lock;
    mNetObject.reset(new cFPSNetObject(name, this));
}

cFPSWidget::~cFPSWidget()
{
    // The deleter unregisters the object under the dispatch lock: after it no
    // tick reaches this widget.
    mNetObject.reset();
    if (mGlobalLayer)
    {
        cGlobalLayerHost *host = GetGlobalLayerHostForType(TOUCHSCREEN_PROCESSING);
        if (host != nullptr)
            host->PublicRemoveFromGlobalLayer(this);
        else
            ERR_TRACE("Request to RemoveFromGlobalLayer when user interface dialog is NULL");
    }
}

void cFPSWidget::Tick()
{
    {
        QMutexLocker locker(&mMutex);
        const QTime now = QTime::currentTime();
        mTickTimes.append(now.isValid() ? now.msecsSinceStartOfDay() : 0);
    }
    ++mTicksSinceMeasure;
    // Ticks while hidden are not pending, since no paint could serve them and they would count as
    // missed.
    if (mShown.load())
        ++mPending;
    cDrawingUtility::Update(this);
}

double cFPSWidget::CalcStdDev(const QList<int> &values)
{
    if (values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    double sumOfSquares = 0.0;
    for (int value : values)
    {
        sum += value;
        sumOfSquares += double(value) * double(value);
    }
    // Mean of the squares less the square of the mean, over n: 20, 20 and 26 give 492 - 484 = 8,
    // so about 2.8.
    const double mean = sum / values.size();
    // Rounding can leave a hair below zero for equal values; that is no spread.
    return std::sqrt(std::max(0.0, sumOfSquares / values.size() - mean * mean));
}

void cFPSWidget::Measure()
{
    const QTime now = QTime::currentTime();
    const int ticks = mTicksSinceMeasure.exchange(0);
    // Past midnight the time of day starts again; count the day round.
    int elapsed = mLastMeasureTime.msecsTo(now);
    if (elapsed < 0)
        elapsed += 24 * 60 * 60 * 1000;
    // Divided in whole milliseconds: 1010 ms over 50 ticks gives 20.0.
    mAveragePeriod = ticks > 0 ? double(elapsed / ticks) : 0.0;
    mLastMeasureTime = now;
    QList<int> times;
    {
        // Swapping the list out keeps the lock short, so that a tick does not wait for the sums
        // below.
        QMutexLocker locker(&mMutex);
        times.swap(mTickTimes);
    }
    QList<int> intervals;
    for (int i = 1; i < times.size(); ++i)
        intervals.append(times[i] - times[i - 1]);
    mLongestInterval = intervals.isEmpty() ? 0.0 : *std::max_element(intervals.cbegin(), intervals.cend());
    mSpread = CalcStdDev(intervals);
}

void cFPSWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(240, 50, 60, 255));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(7);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);

    // This paint serves one pending tick; the others went without one.
    const int pending = std::max(0, mPending.exchange(0) - 1);
    ++mPaints;
    mMissed += pending;
    if (mTicksSinceMeasure.load() >= TICKS_PER_MEASURE)
        Measure();

    // Fifty times the share of ticks that got a paint: 90 paints and 10 missed give 45.0. mPaints
    // is at least 1 here, so the divisor is not zero.
    const double framesPerSecond = mPaints * (100.0 / (mPaints + mMissed) * 0.5);
    mText = QStringLiteral("FPS: %1, AT: %2, %3, %4, M: %5, C: %6")
                .arg(framesPerSecond, 0, 'f', 1)
                .arg(mAveragePeriod, 0, 'f', 1)
                .arg(mSpread, 4, 'f', 1)
                .arg(mLongestInterval, 0, 'f', 1)
                .arg(mMissed)
                .arg(mPaints);
    painter.drawText(QPoint(2, 8), mText);
}

void cFPSWidget::showEvent(QShowEvent *event)
{
    mShown = true;
    QWidget::showEvent(event);
}

void cFPSWidget::hideEvent(QHideEvent *event)
{
    mShown = false;
    QWidget::hideEvent(event);
}
