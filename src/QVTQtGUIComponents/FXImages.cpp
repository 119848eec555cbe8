#include "QVTQtGUIComponents/FXImages.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/Trace.h"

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
