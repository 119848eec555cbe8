/*
 * Draws one row of a file list as a number counted from one and a file name, in an area inset by
 * margins that follow the screen scaling. Painting takes its area from TextRect and its text from
 * GetDescription, so both can be had without a painter.
 */
#include "TouchScreen/Forms/Setup/Audio/USBAudioFileListWidgetPainter.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

namespace USBAudioFileListWidgetPainterDetail
{
constexpr int LEFT_INSET = 10;
constexpr int OTHER_INSET = 8;
} // namespace USBAudioFileListWidgetPainterDetail

cUSBAudioFileListWidgetPainter::cUSBAudioFileListWidgetPainter(const QFileInfo &file, UWORD position,
                                                               QObject *parent)
    : cAbstractListItem(parent), mFile(file), mPosition(position)
{
}

QString cUSBAudioFileListWidgetPainter::GetDescription() const
{
    return QString::number(int(mPosition) + 1) + QStringLiteral(")  ") + mFile.fileName();
}

QRect cUSBAudioFileListWidgetPainter::TextRect(const QRect &row)
{
    using namespace USBAudioFileListWidgetPainterDetail;
    // The casts cut off fractions: at a scale of 1.25 the left inset is 12 (from 12.5) and the
    // others are 10.
    const double s = cScreenScaling::GetScalingFactor();
    const int other = int(OTHER_INSET * s);
    return row.adjusted(int(LEFT_INSET * s), other, -other, -other);
}

void cUSBAudioFileListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    painter.drawText(TextRect(rect), Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
}
