// A picture of the touch-screen window inside the editor's overview page,
// regrabbed every second while the item is visible and repainted only when
// the grab shows something new, so that an idle touch screen costs the
// scene no frames. The second is the touch screen's own clock tick: each
// tick is followed, AFTER_TICK_MS later, by the grab that shows the new
// time, so the picture never lags the clock by most of a second and the
// program wakes once a second for both. Without ticks (no touch screen
// clock, or it stopped) the picture is regrabbed every REFRESH_PERIOD_MS.
// Its state ("small" or "large") is kept in the setting "TouchScreenState".
// GUI thread.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QQuickPaintedItem>

class QTimer;

class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr int REFRESH_PERIOD_MS = 1000;
    // From the clock's tick to the grab: the touch screen's own scenes draw
    // a change within a few milliseconds; the rest is margin, so that a
    // tick that comes a little late still comes before the fallback refresh
    // a period after the last grab.
    static constexpr int AFTER_TICK_MS = 100;

    explicit cTouchScreenImageCopy(QQuickItem *parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter *painter) override;
    // Grabs the touch-screen widget while it is shown; true when that left a
    // new picture.
    bool GrabTouchScreen();
    // Takes a grab of the widget as the picture, scaled to the item; true
    // unless the grab and the item's size are those of the last picture.
    bool TakePicture(const QPixmap &grab);
    const QPixmap &GetPicture() const { return mPicture; }
    bool IsRefreshing() const;

public slots:
    void UpdateImage();
    void VisibleChanged();
    // The touch screen's clock turned to a new second: the next grab is
    // AFTER_TICK_MS from now, and the fallback refresh waits for it.
    void ClockTicked();

private:
    QTimer *mTimer;     // the fallback refresh, REFRESH_PERIOD_MS after the last grab
    QTimer *mAfterTick; // single shot, AFTER_TICK_MS after a tick
    QPixmap mPicture;
    QImage mLastGrab;   // what mPicture was scaled from
    QSize mPictureSize; // the item's size when it was
};
