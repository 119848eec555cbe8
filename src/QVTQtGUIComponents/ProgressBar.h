// The progress bar of popups and pages: values 0 to 255 drawn over the
// factory's progress bar background.
#pragma once

#include <QProgressBar>

class cProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    // GUI thread. Every kind of bar runs from 0 to 255.
    cProgressBar(QWidget *parent, int kind);

protected:
    void paintEvent(QPaintEvent *event) override;
};
