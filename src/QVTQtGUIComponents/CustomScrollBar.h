// A thin scroll bar drawn from the list box's slider and groove images on a
// plain background instead of the platform style.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QScrollBar>

class cCustomScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    // GUI thread, all of it. Lengths are 8-bit: at most 255 pixels.
    cCustomScrollBar(QWidget *parent, bool horizontal, unsigned char thumbLength, unsigned char thickness,
                     const QColor &background);

    QSize sizeHint() const override;
    // The thumb in widget coordinates; at the start for an empty range.
    QRect GetScrollerRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateImages(const QSize &thumbSize);

    QPixmap mThumb;
    QRect mGrooveRect;
    QPixmap mGroove;
    int mThumbLength;
    int mThickness;
    QColor mBackground;
};
