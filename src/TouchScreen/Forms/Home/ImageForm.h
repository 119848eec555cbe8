// A full-screen form that shows one image, scaled to the form.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <QPixmap>

class cImageForm : public cPlainForm
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cImageForm(const cControlData &controlData, QWidget *parent);

    // The image is drawn at the form's top left.
    void SetImage(const QPixmap &image);
    const QPixmap &GetImage() const { return mImage; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap mImage;
};
