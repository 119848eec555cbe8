// A widget that draws nothing and reports presses and releases on it, so a
// column of controls can be chosen by touching anywhere in it. GUI thread.
#pragma once

#include <QWidget>

class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cTransparentMouseWidget(QWidget *parent);

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
