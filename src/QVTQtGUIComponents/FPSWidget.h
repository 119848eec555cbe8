// The frames-per-second overlay: a 200 x 10 strip at the top-left of the
// touch screen that repaints on every 20 ms action tick of the core and shows
// how many ticks got a repaint, the tick period, its spread and the longest
// gap. Its net object counts the router's ticks on the dispatch thread; the
// statistics are worked out in the paint, once per 50 ticks.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"

#include <QList>
#include <QMutex>
#include <QTime>
#include <QWidget>

#include <atomic>

class cFPSNetObject;

class cFPSWidget : public QWidget
{
public:
    // The global layer the overlay is shown on, above every other layer.
    static constexpr int FPS_LAYER = 17;
    static constexpr int FPS_WIDTH = 200;
    static constexpr int FPS_HEIGHT = 10;
    // Ticks in one second: the statistics are refreshed this often.
    static constexpr int TICKS_PER_MEASURE = 50;

    // GUI thread. With globalLayer the overlay is added to the touch-screen
    // dialog's global layer; otherwise it only takes its geometry.
    cFPSWidget(const char *name, bool globalLayer);
    ~cFPSWidget() override;

    // Any thread: counts one action tick (the net object calls it on the
    // dispatch thread).
    void Tick();

    // Standard deviation of the values; NaN for an empty list.
    static double CalcStdDev(const QList<int> &values);

    // The text the last paint drew (what the overlay shows).
    QString GetText() const { return mText; }
    int GetPaints() const { return mPaints; }
    int GetMissed() const { return mMissed; }
    int GetPending() const { return mPending.load(); }
    double GetAveragePeriod() const { return mAveragePeriod; }
    double GetSpread() const { return mSpread; }
    double GetLongestInterval() const { return mLongestInterval; }
    cFPSNetObject *GetNetObject() const { return mNetObject.get(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Measure();

    bool mGlobalLayer;
    tNetObjectPtr<cFPSNetObject> mNetObject;
    int mPaints = 0;
    int mMissed = 0;
    QTime mLastMeasureTime;
    double mAveragePeriod = 0.0;
    // Whether the overlay is shown, for the dispatch thread's ticks.
    std::atomic<bool> mShown{false};
    std::atomic<int> mPending{0};
    std::atomic<int> mTicksSinceMeasure{0};
    QMutex mMutex;
    QList<int> mTickTimes;
    double mSpread = 0.0;
    double mLongestInterval = 0.0;
    QString mText;
};
