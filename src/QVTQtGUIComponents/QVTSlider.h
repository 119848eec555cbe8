// The project's slider: a QSlider in the program's look that jumps to the
// pressed position instead of stepping a page towards it.
#pragma once

#include <QSlider>

class cQVTSlider : public QSlider
{
    Q_OBJECT
public:
    // GUI thread. Orientation and range are the owner's to set.
    explicit cQVTSlider(QWidget *parent = nullptr);

    static const char *const STYLE_SHEET;

protected:
    // value = trunc(x / width * maximum) in single precision; the minimum
    // takes no part.
    void mousePressEvent(QMouseEvent *event) override;
};
