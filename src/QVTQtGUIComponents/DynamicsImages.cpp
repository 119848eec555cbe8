#include "QVTQtGUIComponents/DynamicsImages.h"

#include <QPainter>

const char *const cDynamicsImages::KIV6_LOGO_PATH = ":/DynamicsImages/Kiv6_logo.png";

namespace DynamicsImagesDetail
{
QString PathOf(const char *file) { return QStringLiteral(":/DynamicsImages/%1.png").arg(QLatin1String(file)); }

QImage Greyed(const QImage &image)
{
    if (image.isNull())
        return image;
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&grey);
    painter.fillRect(grey.rect(), QColor(0, 0, 0, 110));
    return grey;
}
} // namespace DynamicsImagesDetail

QImage cDynamicsImages::Single(const char *file) { return mImages.Get(DynamicsImagesDetail::PathOf(file)); }

cSwitchImages *cDynamicsImages::Switch(const char *key, const char *file, int states)
{
    auto &slot = mSwitches[key];
    if (slot)
        return slot.get();
    slot = std::make_unique<cSwitchImages>(static_cast<unsigned char>(states));
    const QImage strip = Single(file);
    const int height = strip.isNull() ? 0 : strip.height() / states;
    for (int state = 0; state < states; ++state)
    {
        const QImage image = strip.isNull() ? QImage() : strip.copy(0, state * height, strip.width(), height);
        slot->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, image);
        slot->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, image);
        slot->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED, DynamicsImagesDetail::Greyed(image));
    }
    return slot.get();
}

const sValueWidgetImages *cDynamicsImages::Box(const char *key)
{
    auto &slot = mBoxes[key];
    if (!slot)
    {
        slot = std::make_unique<sValueWidgetImages>();
        slot->mInactive = Single("Value_box");
        slot->mActive = Single("Value_box_active");
        slot->mDisabled = DynamicsImagesDetail::Greyed(slot->mInactive);
    }
    return slot.get();
}
