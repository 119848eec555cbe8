// A scrolling level history: every new value becomes one step of a curve
// that runs from the right edge (newest) to the left (oldest); the area
// between the top edge and the curve shows the lit meter image.
//
// Threads: NewMeterValueLog comes from the message-dispatch thread and
// pushes into the inner widget's ring, which the GUI thread's paint reads:
// the ring is guarded by a mutex. The scale is written on the GUI thread
// and read by the writer under the same lock. Pixmaps are built on the GUI
// thread only (RequestPixmapUpdate is queued there).
#pragma once

#include "QtGUIComponents/Common/CircularBuffer.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QMutex>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <memory>

class cInnerHistogramWidget : public cBasicMeterWidget
{
    Q_OBJECT
public:
    explicit cInnerHistogramWidget(QWidget *parent = nullptr);

    // GUI thread: a new empty ring of n samples (at least one).
    void SetCacheSize(unsigned short n);
    void SetXAdjuster();
    // Any thread.
    void Push(double depth);
    void ClearHistory();
    // Any thread: a copy of the depths, oldest first.
    QVector<double> History() const;
    unsigned Capacity() const;
    double GetXAdjuster() const { return mXAdjuster; }
    void Update();
    // GUI thread: the curve as painted, from (0, 0) round to the start.
    QPolygonF CurvePoints() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    mutable QMutex mHistoryMutex;
    std::unique_ptr<circular_buffer<double>> mHistory; // guarded by mHistoryMutex
    double mXAdjuster = 0.25;
};

class cHistogramWidget : public cMeterWidgetBase
{
    Q_OBJECT
public:
    explicit cHistogramWidget(QWidget *parent = nullptr);
    ~cHistogramWidget() override;

    // GUI thread.
    void Init(short minGain, short maxGain, unsigned short historyLength);
    void SetScale();
    // A ring of gains, oldest first; converted like new values. No repaint.
    void SetHistory(const circular_buffer<short> *history);
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    // Driver interface, dispatch thread. The peak is not used.
    void NewMeterValueLog(short level, short peak) override;
    void SetDisplayStateToggle(bool on) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    cInnerHistogramWidget *GetInnerHistogram() const { return mInnerHistogram; }
    double GetMaxPixels() const;
    bool GetDisplayState() const { return mDisplayState.load(); }
    const QString &GetActiveImageKey() const { return mActiveKey; }
    const QPixmap &GetBackgroundPixmap() const { return mBackgroundPixmap; }
    int GetPixmapUpdateCount() const { return mPixmapUpdates; }

signals:
    void RequestPixmapUpdate();

public slots:
    void CacheUpdated(short NewMeterValue);
    void EnabledChanged(bool Enabled);
    void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Any thread: the depth of the curve below the top edge for a gain.
    double DepthOfGain(short gain) const;

    cInnerHistogramWidget *mInnerHistogram;
    QPixmap mBackgroundPixmap;
    std::atomic<bool> mDisplayState{true};
    // Guards the scale, read by the dispatch thread.
    mutable QMutex mScaleMutex;
    double mPixelsPerGain = 0.0;
    short mMaxGain = 0;
    short mMinGain = 0;
    double mMaxPixels = 0.0;
    int mBorder = 2;
    QString mActiveKey;
    int mPixmapUpdates = 0;
};
