#include "TouchScreen/Forms/Home/ImageForm.h"

#include <QPainter>

cImageForm::cImageForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("ImageForm"));
}

void cImageForm::SetImage(const QPixmap &image)
{
    mImage = image;
    update();
}

void cImageForm::paintEvent(QPaintEvent *event)
{
    cPlainForm::paintEvent(event);
    if (mImage.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mImage);
}
