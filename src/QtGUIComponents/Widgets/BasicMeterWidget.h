// The bar of a meter: paints a lit length and a peak line from two
// pixmaps (the lit and the unlit image of the full meter) and repaints only
// the band between the old and the new extent.
//
// Threads: the level and peak may be set on the message-dispatch thread
// (one writer at a time: the owning meter serialises its writers); they are
// atomics that the GUI thread's paint reads. Bands from another thread are
// gathered into one rectangle and handed to the GUI thread by one queued
// call at a time, where UpdateThisRect carries them. Pixmaps, alignment changes,
// painting and geometry belong to the GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/GatheredRepaint.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <atomic>

class cBasicMeterWidget : public QWidget
{
    Q_OBJECT
public:
    enum eAlignment
    {
        VERTICAL = 0,
        HORIZONTAL = 1
    };

    // Written by the application with the drawing utility's flag.
    static std::atomic<bool> mAllowUpdates;

    explicit cBasicMeterWidget(QWidget *parent = nullptr);

    // Any thread (one writer at a time). Nothing happens for equal values.
    void SetLevelInPixels(int level);
    void SetLevelAndPeakInPixels(int level, int peak);
    // GUI thread: the length along the meter's axis.
    int GetMaxPixels() const;
    void MakeOpaque();
    // The same opaque look for any widget: the meter panel colour and no
    // background painted behind it.
    static void MakeWidgetOpaque(QWidget *widget);
    // Any thread: sends the band when updates are allowed, the widget is
    // shown and the band is valid; from another thread it is sent on the
    // GUI thread, united with the bands that came before it was taken.
    void CallUpdateRect(const QRect &rect);

    int GetLevel() const { return mLevel.load(); }
    int GetPeak() const { return mPeak.load(); }
    eAlignment GetAlignment() const { return eAlignment(mAlignment.load()); }
    void SetAlignment(eAlignment alignment) { mAlignment.store(int(alignment)); }
    bool IsFillFromStart() const { return mFillFromStart; }
    void SetFillFromStart(bool fromStart) { mFillFromStart = fromStart; }
    bool IsDisconnected() const { return mDisconnected.load(); }
    void SetDisconnected(bool disconnected) { mDisconnected.store(disconnected); }
    virtual void IgnoreMeterSuppression(bool) {}

    // GUI thread.
    void SetPixmaps(const QPixmap &inactive, const QPixmap &active);
    const QPixmap &GetInactivePixmap() const { return mInactivePixmap; }
    const QPixmap &GetActivePixmap() const { return mActivePixmap; }

signals:
    void UpdateThisRect(QRect DirtyRect);

public slots:
    void UpdateRect(QRect DirtyRect);
    void MeterSuppression(bool Suppress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // The band between lo and hi in widget coordinates, from the size last
    // seen on the GUI thread.
    QRect DirtyBand(int lo, int hi) const;

    std::atomic<int> mLevel{0};
    std::atomic<int> mPeak{0};
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    bool mFillFromStart = true;
    std::atomic<int> mAlignment{VERTICAL};
    std::atomic<bool> mDisconnected{true};

private:
    cGatheredRepaint mRepaint;
    // Mirrors of the GUI thread's geometry and visibility for the writer.
    std::atomic<int> mWidth{0};
    std::atomic<int> mHeight{0};
    std::atomic<bool> mShown{false};
};
