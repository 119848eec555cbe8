// The splash a touch screen shows over everything while a show is
// recalled and its screens are rebuilt.
#pragma once

#include <QWidget>

class cShowRecallSplashScreen : public QWidget
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cShowRecallSplashScreen(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
