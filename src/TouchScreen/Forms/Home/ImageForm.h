// A full-screen form that shows one image over its whole area.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QImage>

class cImageWidget;

class cImageForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cImageForm(const cControlData &controlData, QWidget *parent);

    void SetImage(const QImage &image);
    cImageWidget *GetImageWidget() const { return mImage; }

private:
    cImageWidget *mImage;
};
