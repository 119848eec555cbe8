#include "TouchScreen/Forms/Setup/ShowRecallSplashScreen.h"

#include "QVTQtGUIComponents/PlainForm.h"

#include <QPainter>

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ShowRecallSplashScreen"));
}

void cShowRecallSplashScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), cPlainForm::BackgroundColour());
}
