// The band meters of the dynamics-type FX panels.
//
// cFXThresholdMeterWidget is the plain band meter: a level lit from the
// bottom inside a grey, white and black frame, with the band's threshold
// marked from both sides. It is the dynamics page's threshold meter with
// the FX panels' frame.
//
// cFXThresholdFocusedMeterWidget lights how far the level lies above or
// below the threshold (level minus threshold) on a narrow scale, without
// frame or marker. Its threshold is held on the unit's parameter scale,
// 4608 (18 dB) above the meter scale, so a scale of -6912..-3072 runs from
// 9 dB below to 6 dB above the threshold.
//
// Threads: NewMeterValueLog runs on the message-dispatch thread; it stores
// the level and the lit height (atomics, read by paint) and emits
// UpdateThisRect, which reaches UpdateRect queued on the GUI thread.
// Everything else runs on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QRect>

#include <atomic>

class cFXThresholdMeterWidget : public cDynamicsThresholdMeterWidget
{
    Q_OBJECT
public:
    cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent);
};

class cFXThresholdFocusedMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(short MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(short ThresholdLevel READ GetThresholdLevelProperty)
public:
    static constexpr int DEFAULT_WIDTH = 4;
    static constexpr int DEFAULT_HEIGHT = 34;

    cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent);

    // Meter-driver interface; any thread. The second value is not used.
    void NewMeterValueLog(SWORD value, SWORD) override;
    void SetName(const char *name) override { cMeterWidgetBase::SetName(name); }
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    // GUI thread. The threshold on the parameter scale, stored as given;
    // SetThreshold does not repaint, UpdateMeter recomputes and repaints.
    SWORD GetThreshold() const { return mThreshold.load(); }
    void SetThreshold(SWORD value);
    void UpdateMeter();
    void SetScale();
    void CallUpdateRect(const QRect &rect);

    short GetMeterLevelProperty() const { return mMeterLevel.load(); }
    short GetThresholdLevelProperty() const { return mThreshold.load(); }
    int GetBarHeight() const { return mBarHeight.load(); }
    bool IsDisconnected() const { return mDisconnected.load(); }
    const QImage &GetInactiveImage() const { return mInactiveImage; }
    const QImage &GetActiveImage() const { return mActiveImage; }

signals:
    void UpdateThisRect(QRect DirtyRect);

private slots:
    void UpdateRect(QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void GetPixmapsFromGraphicsFactory();

    const SWORD mMaximumLevel;
    const SWORD mMinimumLevel;
    std::atomic<SWORD> mThreshold{0};
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<int> mBarHeight{0};
    std::atomic<bool> mDisconnected{true};
    // Written on the GUI thread only (resize); copies for the dispatch thread.
    std::atomic<float> mScale{0.0f};
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    QImage mInactiveImage;
    QImage mActiveImage;
};
