// The standard bar meter: one cBasicMeterWidget inset by a border, gains
// turned into pixels, images from the caller or from the graphics factory
// in one of fourteen looks, and a background behind the bar.
//
// Threads: NewMeterValueLog and SetDisplayStateToggle come from the
// message-dispatch thread. The scale (range, pixel length, steps) is
// written on the GUI thread and read by the dispatch thread under its own
// lock, which also serialises the writers of the bar's level. Pixmaps are
// only built on the GUI thread (RequestPixmapUpdate is queued there).
#pragma once

#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QVTQtGUIComponents/BarMeterWidgetBase.h"

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <atomic>

// Caller-supplied images; the alternative pair (grey look) may be null.
struct sMeterWidgetImages
{
    QImage mInactive;
    QImage mActive;
    QImage mAlternativeInactive;
    QImage mAlternativeActive;
};

class cMeterWidget : public cBarMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    enum eMeterStyle
    {
        DEFAULT_METER = 0,
        DEFAULT_METER_BALLISTICS = 1,
        GR_METER = 2,
        GR_METER_NO_BORDER = 3,
        SQUARE_THREE_COLOUR_METER = 4,
        SQUARE_THREE_COLOUR_METER_BALLISTICS = 5,
        SQUARE_GREEN_METER = 6,
        SQUARE_GREEN_METER_INVERTED = 7,
        SQUARE_RED_METER = 8,
        SQUARE_RED_METER_INVERTED = 9,
        DEFAULT_TINY_METER = 10,
        TINY_GR_METER = 11,
        SQUARE_ORANGE_METER = 12,
        SQUARE_GREY_METER = 13
    };


    explicit cMeterWidget(QWidget *parent = nullptr);
    ~cMeterWidget() override;

    // GUI thread, all but the driver interface. The images are not owned
    // and must outlive the meter; null takes images from the factory.
    virtual void Init(short minGain, short maxGain, eMeterStyle style, const sMeterWidgetImages *images = nullptr,
                      short scaleOffset = 0);
    // The thresholds are copied, ascending gains.
    void SetStepped(unsigned char count, const short *thresholds, cBasicMeterWidget::eAlignment alignment);
    void SetAlignment(cBasicMeterWidget::eAlignment alignment);
    void SetStyleOverride(const QString &style) { mStyleOverride = style; }
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void SetName(const char *name) override;

    // Driver interface, dispatch thread.
    void NewMeterValueLog(short level, short peak) override;
    bool UseDisplayValueNoBallistics() override;

    // Any thread.
    int GetMeterLevelProperty() const { return mLevel.load(); }
    short GetLevel() const { return mLevel.load(); }
    short GetPeak() const { return mPeak.load(); }

    // GUI thread: what a test or a tool may read.
    cBasicMeterWidget *GetBasicMeter() const { return mBasicMeter; }
    int GetBorder() const { return mBorder; }
    int GetMaxPixels() const;
    float GetPixelsPerGain() const;
    short GetMinGain() const;
    short GetMaxGain() const;
    eMeterStyle GetStyle() const { return mStyle; }
    const QPixmap &GetBackgroundPixmap() const { return mBackgroundPixmap; }
    // The keys of the last images made by the factory, and how many times
    // pixmaps were made.
    const QString &GetActiveImageKey() const { return mActiveKey; }
    const QString &GetInactiveImageKey() const { return mInactiveKey; }
    const QString &GetBackgroundImageKey() const { return mBackgroundKey; }
    int GetPixmapUpdateCount() const { return mPixmapUpdates; }


public slots:
    virtual void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void SetScale() override;
    // Any thread: maps the last values to pixels and hands them to the bar.
    void UpdateMeter() override;
    // The last values through the scale to the bar; dispatch lock held.
    void ShowLevels();
    void CreatePixmapsFromImages();
    void GetPixmapsFromGraphicsFactory();

    cBasicMeterWidget *mBasicMeter;
    int mBorder = 0;
    std::atomic<short> mLevel{-32767};
    std::atomic<short> mPeak{-32767};
    short mScaleOffset = 0;
    const sMeterWidgetImages *mImages = nullptr;
    eMeterStyle mStyle = DEFAULT_METER;
    QPixmap mBackgroundPixmap;
    QString mStyleOverride;

private:
    QString mActiveKey;
    QString mInactiveKey;
    QString mBackgroundKey;
    int mPixmapUpdates = 0;
};
