#include "TouchScreen/Forms/Home/ImageForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QVBoxLayout>

cImageForm::cImageForm(const cControlData &controlData, QWidget *parent)
    : cFormBase(controlData, parent), mImage(new cImageWidget(this))
{
    setObjectName(QStringLiteral("ImageForm"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768).size());
    mImage->setObjectName(QStringLiteral("ImageFormImage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mImage);
}

void cImageForm::SetImage(const QImage &image)
{
    mImage->SetImage(image, cImageWidget::STRETCHED);
}
