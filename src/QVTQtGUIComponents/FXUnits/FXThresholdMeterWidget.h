// The band meters of the dynamics-type FX panels. Levels and thresholds
// are s16 in 1/256 dB; thresholds come on the unit's parameter scale, 4608
// (18 dB) above the meter scale.
//
// cFXThresholdMeterWidget is the plain band meter: a level lit from the
// bottom of the factory's three-colour artwork inside a grey, white and
// black frame, with the band's threshold marked by two white, black-edged
// pointers from both sides.
//
// cFXThresholdFocusedMeterWidget lights how far the level lies above or
// below the threshold (level minus threshold) on a narrow scale, without
// frame or pointer; a scale of -6912..-3072 runs from 9 dB below to 6 dB
// above the threshold.
//
// Both are meter drivers, linked by a cMeterWidgetDriverWrapper (which
// connects them) to the display value with ballistics, and both repaint
// only the strip that changed. A meter whose minimum equals its maximum is
// traced and stays empty.
//
// Threads: NewMeterValueLog runs on the message-dispatch thread; it stores
// the level and the lit height (atomics, read by paint) and emits
// UpdateThisRect, which reaches UpdateRect queued on the GUI thread, where
// visibility is asked. Everything else runs on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
// The fill, bar and pointer drawing shared with the dynamics pages' meter.
#include "QVTQtGUIComponents/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QRect>

#include <atomic>

class cFXThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)
public:
    static constexpr int DEFAULT_WIDTH = 15;
    static constexpr int DEFAULT_HEIGHT = 73;
    // The parameter scale's offset from the meter scale.
    static constexpr SWORD LEVEL_OFFSET = 4608;

    cFXThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent);
    ~cFXThresholdMeterWidget() override;

    // Meter-driver interface; any thread. The peak is not used.
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetName(const char *name) override { cMeterWidgetBase::SetName(name); }
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetDisplayStateToggle(bool) override {}

    // GUI thread. On the parameter scale; stored 4608 lower.
    void SetThreshold(SWORD value);
    void SetScale();
    void UpdateMeter();
    // Emits UpdateThisRect for a valid rectangle while visible and updating.
    void CallUpdateRect(const QRect &rect);

    int GetMeterLevelProperty() const { return mMeterLevel.load(); }
    int GetThresholdLevelProperty() const { return mThreshold; }
    int GetFillHeight() const { return mFillHeight.load(); }
    // The older name of the fill height.
    int GetBarHeight() const { return GetFillHeight(); }
    int GetThresholdY() const { return mThresholdRow; }
    int GetPointerLeft() const { return mPointerLeft; }
    int GetPointerRight() const { return mPointerRight; }
    bool IsDisconnected() const { return mDisconnected.load(); }
    const QImage &GetInactiveImage() const { return mUnlitImage; }
    const QImage &GetActiveImage() const { return mLitImage; }

signals:
    void UpdateThisRect(QRect DirtyRect);

private slots:
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void GetPixmapsFromGraphicsFactory();
    void AddBorder(QImage &image) const;
    int RowOf(SWORD threshold) const;

    SWORD mThreshold = 0;
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<int> mFillHeight{0};
    std::atomic<float> mPixelsPerUnit{0.0f};
    QImage mUnlitImage;
    QImage mLitImage;
    const SWORD mMaximum;
    const SWORD mMinimum;
    int mPointerLeft = 0;
    int mPointerRight = 0;
    int mThresholdRow = 0;
    std::atomic<bool> mDisconnected{true};
    // The size as the GUI thread last took it, for the dispatch thread.
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
};

class cFXThresholdFocusedMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)
public:
    static constexpr int DEFAULT_WIDTH = 4;
    static constexpr int DEFAULT_HEIGHT = 34;

    cFXThresholdFocusedMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent);
    ~cFXThresholdFocusedMeterWidget() override;

    // Meter-driver interface; any thread. The peak is not used.
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetName(const char *name) override { cMeterWidgetBase::SetName(name); }
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetDisplayStateToggle(bool) override {}

    // GUI thread. On the parameter scale, stored as given; a change
    // recomputes the fill at once.
    SWORD GetThreshold() const { return mThreshold.load(); }
    void SetThreshold(SWORD value);
    void SetScale();
    void UpdateMeter();
    void CallUpdateRect(const QRect &rect);

    int GetMeterLevelProperty() const { return mMeterLevel.load(); }
    int GetThresholdLevelProperty() const { return mThreshold.load(); }
    int GetFillHeight() const { return mFillHeight.load(); }
    int GetBarHeight() const { return GetFillHeight(); }
    bool IsDisconnected() const { return mDisconnected.load(); }
    const QImage &GetInactiveImage() const { return mUnlitImage; }
    const QImage &GetActiveImage() const { return mLitImage; }

signals:
    void UpdateThisRect(QRect DirtyRect);

private slots:
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void GetPixmapsFromGraphicsFactory();

    // Written on the GUI thread, read by UpdateMeter on either.
    std::atomic<SWORD> mThreshold{0};
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<int> mFillHeight{0};
    std::atomic<float> mPixelsPerUnit{0.0f};
    QImage mUnlitImage;
    QImage mLitImage;
    const SWORD mMaximum;
    const SWORD mMinimum;
    std::atomic<bool> mDisconnected{true};
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
};
