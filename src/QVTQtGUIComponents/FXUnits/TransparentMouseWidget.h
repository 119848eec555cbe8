// An invisible area laid over a graph or a column of controls: it reports
// left-button presses and releases and lets them go on to its parent, as
// if it were not there. Other buttons and mouse moves end here. GUI thread.
#pragma once

#include <QWidget>

class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cTransparentMouseWidget(QWidget *parent);
    ~cTransparentMouseWidget() override;
    cTransparentMouseWidget(const cTransparentMouseWidget &) = delete;
    cTransparentMouseWidget &operator=(const cTransparentMouseWidget &) = delete;

signals:
    void Pressed();
    void Released();

protected:
    bool event(QEvent *event) override;
    // A hook for an area that draws something after all; nothing here.
    virtual void CustomInit() {}
};
