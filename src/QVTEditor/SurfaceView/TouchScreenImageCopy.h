// A picture of the touch-screen window inside the editor's overview page,
// regrabbed every second while the item is visible. Its state ("small" or
// "large") is kept in the setting "TouchScreenState". GUI thread.
#pragma once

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
    // Grabs the touch-screen widget while it is shown, scaled to the item.
    void GrabTouchScreen();
    const QPixmap &GetPicture() const { return mPicture; }
    bool IsRefreshing() const;

public slots:
    void UpdateImage();
    void VisibleChanged();

private:
    QTimer *mTimer;
    QPixmap mPicture;
};
