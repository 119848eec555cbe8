// Meter widgets that look like one lamp: a multi-state LED that switches
// between a few images at level thresholds, and a pulsing LED that
// cross-fades from off to on in many frames as the level rises. Both are
// fed by a meter display driver (NewMeterValueLog on the dispatch thread;
// the repaint goes to the GUI thread) and never own their image sets.
#pragma once

#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QImage>
#include <QPixmap>
#include <QVector>

#include <atomic>

struct sMultiLEDImages
{
    // At least one image; thresholds start at 0 until AddTransition.
    explicit sMultiLEDImages(unsigned char count);
    sMultiLEDImages(const sMultiLEDImages &other) = default;
    virtual ~sMultiLEDImages() = default;

    // Image `index` is shown from `level` up. An index past the set is
    // traced and ignored.
    void AddTransition(const QImage &image, short level, unsigned char index);
    unsigned char GetLEDImageIndex(short level) const;

    QVector<QPixmap> mImages;
    QVector<short> mThresholds;
    unsigned char mTransitions;
};

struct sPulsingLEDImages
{
    // Frame 0 is the off image, the last one the on image over it; the
    // frames between fade the on image in along a squared ramp. A count of
    // 0 makes no frames (traced).
    sPulsingLEDImages(const QImage &off, const QImage &on, unsigned short frames);
    sPulsingLEDImages(const sPulsingLEDImages &other) = default;
    virtual ~sPulsingLEDImages() = default;

    unsigned short FrameCount() const { return static_cast<unsigned short>(mFrames.size()); }

    QVector<QPixmap> mFrames;
};

class cMultiLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    explicit cMultiLEDWidget(QWidget *parent = nullptr);
    ~cMultiLEDWidget() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    // GUI thread. The set must outlive the widget.
    virtual void Init(const sMultiLEDImages *images, bool fixSize);
    void NewMeterValueLog(short level, short peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool) override {}

    void MakeRigid(int width, int height);
    void UpdateMeter(bool force);
    int GetMeterLevelProperty() const { return mLevel.load(); }
    int GetImageIndex() const { return mIndex.load(); }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

signals:
    void MeterIndexChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const sMultiLEDImages *mImages = nullptr;
    std::atomic<short> mLevel{0};
    std::atomic<unsigned char> mIndex{0};
    std::atomic<bool> mDisconnected{true};
};

class cPulsingLEDWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    explicit cPulsingLEDWidget(QWidget *parent = nullptr);
    ~cPulsingLEDWidget() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    // GUI thread. A set without frames is refused with a trace.
    virtual void Init(short minimum, short maximum, const sPulsingLEDImages *images, bool fixSize);
    void NewMeterValueLog(short level, short peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool) override {}

    void MakeRigid(int width, int height);
    void UpdateMeter(bool force);
    int GetMeterLevelProperty() const { return mLevel.load(); }
    int GetFrame() const { return mFrame.load(); }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    unsigned short FrameFor(short level) const;

    const sPulsingLEDImages *mImages = nullptr;
    std::atomic<short> mLevel{0};
    std::atomic<unsigned short> mFrame{0};
    short mMaximum = 0;
    short mMinimum = 0;
    double mSpan = 0.0;
    std::atomic<bool> mDisconnected{true};
};
