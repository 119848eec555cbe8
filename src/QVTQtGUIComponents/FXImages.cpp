#include "QVTQtGUIComponents/FXImages.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QFont>
#include <QMutexLocker>
#include <QPainter>

namespace FXImagesDetail
{
QImage DrawLogo(const QString &name)
{
    QImage logo(cFXImages::LOGO_WIDTH, cFXImages::LOGO_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(45, 45, 50));
    painter.setPen(QColor(150, 150, 160));
    painter.drawRoundedRect(QRectF(0.5, 0.5, logo.width() - 1, logo.height() - 1), 5, 5);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(230, 231, 232));
    painter.drawText(logo.rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, name);
    return logo;
}
} // namespace FXImagesDetail

QImage cFXImages::GetFXUnitLogo(int unitType)
{
    if (unitType < 0 || unitType >= NUMBER_OF_UNIT_TYPES)
    {
        ERR_TRACE("Unandled EFXUnitType: %d", unitType);
        return GetNullUnitLabelOn();
    }
    QMutexLocker lock(&mMutex);
    QImage &logo = mLogos[unitType];
    if (logo.isNull())
    {
        logo = FXImagesDetail::DrawLogo(GetFXUnitType(unitType).mName);
    }
    return logo;
}

QImage cFXImages::GetNullUnitLabelOn() { return GetFXUnitLogo(0); }

namespace FXImagesDetail
{
QImage Plate(int width, int height, const QColor &fill, const QColor &border)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(border);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}
} // namespace FXImagesDetail

const sAffinePotImages *cFXImages::GetDynamicEQTFTControlAffinePot()
{
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQPot)
    {
        using FXImagesDetail::Plate;
        mDynamicEQPot = std::make_shared<sAffinePotImages>(
            Plate(64, 24, QColor(20, 40, 46), QColor(0, 145, 160)), Plate(64, 24, QColor(0, 70, 80), QColor(0, 220, 235)),
            Plate(64, 24, QColor(40, 40, 40), QColor(90, 90, 90)), Plate(2, 10, QColor(255, 255, 255), QColor(255, 255, 255)),
            3, 0, 0, 0, 108);
    }
    return mDynamicEQPot.get();
}

const sValueWidgetImages *cFXImages::GetDynamicEQTFTControlImages()
{
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQBox)
    {
        using FXImagesDetail::Plate;
        mDynamicEQBox = std::make_shared<sValueWidgetImages>();
        mDynamicEQBox->mInactive = Plate(75, 27, QColor(12, 24, 28), QColor(0, 145, 160));
        mDynamicEQBox->mActive = Plate(75, 27, QColor(0, 60, 70), QColor(0, 220, 235));
        mDynamicEQBox->mDisabled = Plate(75, 27, QColor(40, 40, 40), QColor(90, 90, 90));
    }
    return mDynamicEQBox.get();
}
