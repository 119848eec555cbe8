// Shows an image, or a named icon of the program's artwork, scaled to the
// widget, at its own size, or with the widget fixed to the image's size.
#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QImage>

// Where named icons come from: the program installs its icon painter at
// start; without one, icons are null images.
using IconImageFunction = QImage (*)(const QSize &size, const QString &name);
void SetIconImageSource(IconImageFunction source);
QImage GetIconImage(const QSize &size, const QString &name);

class cImageWidget : public cSquishableWidget
{
    Q_OBJECT
public:
    enum eScaleMode
    {
        FIXED_TO_IMAGE = 0, // minimum size = the image's size, fixed policy
        STRETCHED = 1,      // the image over the whole widget
        NATURAL_SIZE = 2    // the image at the top left at its own size
    };

    // GUI thread, all of it.
    explicit cImageWidget(QWidget *parent = nullptr);

    void SetImage(const QImage &image, eScaleMode mode);
    // Fetches the named icon at the widget's size; at each resize it is
    // fetched again and the widget becomes fixed to it.
    void SetIcon(const QString &name, eScaleMode mode);
    eScaleMode GetScaleMode() const { return mScaleMode; }
    const QString &GetIconName() const { return mIconName; }
    const QImage &GetImage() const { return mImage; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage mImage;
    eScaleMode mScaleMode = NATURAL_SIZE;
    bool mIcon = false;
    QString mIconName;
};
