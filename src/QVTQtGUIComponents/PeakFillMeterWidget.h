// A bar meter with a separate peak band between the level and the peak.
// It does not draw the meter itself: it takes three full-length renderings
// of the whole scale (unlit, lit, peak colours) and a background, from a
// supplied image set or from the graphics factory, and on every paint
// copies the slice of each that belongs to its region.
//
// Threads: NewMeterValueLog comes from the message-dispatch thread; there
// the widget only stores the values and asks the GUI thread to look. The
// GUI thread, which alone reads and writes the scale, turns them into
// pixels and sends the band that changed as one UpdateThisRect per look,
// however many values came before it; the pixels it reports and paints are
// always those of the latest values.
#pragma once

#include "QVTQtGUIComponents/BarMeterWidgetBase.h"
#include "QtGUIComponents/Widgets/GatheredRepaint.h"

#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>

// A caller's image set: of the five, the first (unlit), the second (lit)
// and the fifth (peak) are used.
struct sPeakMeterWidgetImages
{
    QImage mImages[5];
};

class cPeakFillMeterWidget : public cBarMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
public:
    enum eAlignment
    {
        VERTICAL = 0,
        HORIZONTAL = 1
    };
    enum ePeakFillMeterStyle
    {
        DEFAULT_ORANGE = 0
    };

    static const QString OPAQUE_STYLE_SHEET;
    // Lets every peak fill meter ask for repaints.
    static std::atomic<bool> mAllowUpdates;

    explicit cPeakFillMeterWidget(QWidget *parent = nullptr);
    ~cPeakFillMeterWidget() override;

    // GUI thread. The images are not owned and must outlive the meter.
    virtual void Init(short minimum, short maximum, ePeakFillMeterStyle style,
                      const sPeakMeterWidgetImages *images = nullptr, short scaleOffset = 0);
    void MakeOpaque();
    // The thresholds are copied, ascending levels.
    void SetStepped(unsigned char steps, const short *thresholds, eAlignment alignment);
    void SetAlignment(eAlignment alignment);
    void SetName(const char *name) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}

    // Driver interface: NewMeterValueLog and SetDisplayStateToggle on the
    // dispatch thread.
    void NewMeterValueLog(short level, short peak) override;
    bool UseDisplayValueNoBallistics() override { return true; }

    int GetMeterLevelProperty() const { return mMeterLevel.load(); }
    // GUI thread: the pixels of the latest values.
    int GetLevelInPixels() const;
    int GetPeakInPixels() const;
    int GetLength() const;
    bool IsDisconnected() const { return mDisconnected.load(); }
    // The keys of the last factory images and how often pixmaps were made.
    const QString &GetActiveImageKey() const { return mActiveKey; }
    const QString &GetInactiveImageKey() const { return mInactiveKey; }
    const QString &GetPeakImageKey() const { return mPeakKey; }
    const QString &GetBackgroundImageKey() const { return mBackgroundKey; }
    int GetPixmapUpdateCount() const { return mPixmapUpdates; }

    // Any thread: sends the rectangle when repaints are allowed, the meter
    // is shown and the rectangle is valid; from another thread it reaches
    // the GUI thread united with the rectangles that came before it was taken.
    void CallUpdateRect(const QRect &rect);

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void MeterSuppression(bool) {}

protected slots:
    virtual void UpdatePixmaps();

private slots:
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetScale() override;
    void UpdateMeter() override;
    // GUI thread: the latest values through the scale.
    void CurrentPixels(int &level, int &peak) const;
    // GUI thread: takes the pixels of the latest values as the ones shown
    // and gives the band between them and the ones shown before, or an
    // invalid band when they are the same or the meter asks for no repaint.
    QRect TakeChangedBand();
    void CreatePixmapsFromImages();
    void GetPixmapsFromGraphicsFactory();

    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    QPixmap mPeakPixmap;
    QPixmap mBackgroundPixmap;
    std::atomic<int> mAlignment{VERTICAL};
    std::atomic<bool> mDisconnected{true};
    std::atomic<short> mMeterLevel{-32767};
    std::atomic<short> mPeakLevel{-32767};
    short mScaleOffset = 0;
    const sPeakMeterWidgetImages *mImages = nullptr;
    ePeakFillMeterStyle mStyle = DEFAULT_ORANGE;

    // The pixels last shown (GUI thread).
    int mLevelPixels = 0;
    int mPeakPixels = 0;
    // Mirrors of the GUI thread's geometry and visibility for the writer.
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    std::atomic<bool> mShown{false};
    cGatheredRepaint mRepaint;

    QString mActiveKey;
    QString mInactiveKey;
    QString mPeakKey;
    QString mBackgroundKey;
    int mPixmapUpdates = 0;
};
