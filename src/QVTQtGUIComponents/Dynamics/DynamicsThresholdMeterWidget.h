// The narrow level meter beside each band of the multiband dynamics pages,
// with the band's threshold marked by two arrowheads pointing at the bar.
// Levels (1/256 dB) come through the meter-driver interface, the threshold
// from the control form. Only the strip of the bar that changed, or the
// rows round a moved threshold, is repainted.
//
// Threads: NewMeterValueLog runs on the message-dispatch thread. It writes
// the level and the bar height, which paint reads, so both are atomic, and
// it never repaints from there: it emits UpdateThisRect, which reaches
// UpdateRect queued on the GUI thread, and the slot decides whether the
// widget is visible. Everything else runs on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <atomic>

class QPainter;

class cDynamicsThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(short MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(short ThresholdLevel READ GetThresholdLevelProperty)
public:
    static constexpr int DEFAULT_WIDTH = 15;
    static constexpr int DEFAULT_HEIGHT = 73;
    // Thresholds and the factory's range words are 18 dB above the meter's
    // levels.
    static constexpr SWORD LEVEL_OFFSET = 4608;

    cDynamicsThresholdMeterWidget(short minimum, short maximum, QWidget *parent);

    // Lit height, in pixels up from the bottom, of a bar of the given height
    // showing the value on the scale minimum..maximum.
    static int BarHeightFor(int value, int minimum, int maximum, float scale, int height);
    // The bar `bar` pixels lit from the bottom of `size`: the lit artwork
    // there, the unlit above; unlit whole while disconnected.
    static void PaintBar(QPainter &painter, const QImage &unlit, const QImage &lit, const QSize &size, int bar,
                         bool disconnected);
    // Three nested one-pixel rings round the image: `outer`, `middle`, then
    // black.
    static void AddBorder(QImage &image, const QColor &outer, const QColor &middle);
    // Two white, black-edged pointers nine rows high round `row`, running in
    // from both edges and ending in points at the gap `left`..`right`.
    static void PaintThresholdPointers(QPainter &painter, int row, int left, int right);

    // Meter-driver interface; any thread. The second value is not used.
    void NewMeterValueLog(short value, short) override;
    void SetName(const char *name) override { cMeterWidgetBase::SetName(name); }
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    // GUI thread. The band's threshold in the unit's scale (level + 4608).
    void SetThreshold(short level);
    void SetScale();
    void CallUpdateRect(const QRect &rect);

    short GetMeterLevelProperty() const { return mMeterLevel.load(); }
    short GetThresholdLevelProperty() const { return mThresholdLevel; }
    int GetBarHeight() const { return mBarHeight.load(); }
    int GetThresholdY() const { return mThresholdY; }
    int GetBarLeft() const { return mBarLeft; }
    int GetBarRight() const { return mBarRight; }
    bool IsDisconnected() const { return mDisconnected.load(); }
    const QImage &GetInactiveImage() const { return mInactiveImage; }
    const QImage &GetActiveImage() const { return mActiveImage; }

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void UpdateRect(QRect rect);

protected:
    // For meters that differ only in the colours of the two outer rings of
    // the border (the third is always black).
    cDynamicsThresholdMeterWidget(short minimum, short maximum, const QColor &outerRing, const QColor &middleRing,
                                  QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void GetPixmapsFromGraphicsFactory();
    void UpdateMeter();

    const QColor mOuterRing;
    const QColor mMiddleRing;
    const short mMaximumLevel;
    const short mMinimumLevel;
    short mThresholdLevel = 0;
    std::atomic<short> mMeterLevel{0};
    std::atomic<int> mBarHeight{0};
    std::atomic<bool> mDisconnected{true};
    // Written on the GUI thread only (resize); the dispatch thread reads the
    // height and scale through these copies.
    std::atomic<float> mScale{0.0f};
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    int mThresholdY = 0;
    int mBarLeft = 0;
    int mBarRight = 0;
    QImage mInactiveImage;
    QImage mActiveImage;
};
