// The Waves V3 card's page: the card maker's logo, scaled to the page's
// width. GUI thread.
#pragma once

#include <QWidget>

class QLabel;

class cWavesOptionCardForm : public QWidget
{
    Q_OBJECT
public:
    explicit cWavesOptionCardForm(QWidget *parent);

    QLabel *GetImageWidget() const { return mImageWidget; }

private:
    QLabel *mImageWidget = nullptr;
};
