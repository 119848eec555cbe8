// A picture of the touch-screen window inside the editor's overview page,
// regrabbed every second while the item is visible and repainted only when
// the grab shows something new, so that an idle touch screen costs the
// scene no frames. Its state ("small" or "large") is kept in the setting
// "TouchScreenState". GUI thread.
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

private:
    QTimer *mTimer;
    QPixmap mPicture;
    QImage mLastGrab;   // what mPicture was scaled from
    QSize mPictureSize; // the item's size when it was
};
