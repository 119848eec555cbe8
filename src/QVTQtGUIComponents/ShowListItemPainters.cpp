/*
 * Paints two kinds of list row: a show's name beside an icon chosen by its location, and a file or
 * folder name with a yellow mark for folders. Offsets are design units multiplied by the screen
 * scaling factor. A file entry without a description draws nothing.
 */
#include "QVTQtGUIComponents/ShowListItemPainters.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

cShowListWidgetPainter::cShowListWidgetPainter(const sShowKey &key) : mKey(key) {}

bool cShowListWidgetPainter::CaseInsensitiveShowCompare(cShowListWidgetPainter *a, cShowListWidgetPainter *b)
{
    return sShowKey::CaseInsensitiveShowCompare(a->mKey, b->mKey);
}

void cShowListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = rect.width();
    // Both corners are inclusive, hence the -1: at scale 1 a 300 wide row has its text from left +
    // 30 to left + 289, clear of the icon and 10 short of the row's end.
    const QRect textRect(QPoint(static_cast<int>(rect.left() + 30 * s), rect.top()),
                         QPoint(static_cast<int>(rect.left() + 30 * s) + static_cast<int>(w - 40 * s) - 1,
                                rect.bottom()));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, mKey.mName);
    QString icon;
    switch (mKey.mLocation)
    {
    case SHOW_LOCATION_FACTORY:
        icon = QStringLiteral("FACTORY");
        break;
    case SHOW_LOCATION_USER:
        icon = QStringLiteral("USER");
        break;
    case SHOW_LOCATION_USB:
        icon = QStringLiteral("USB");
        break;
    // Any other location keeps its name, drawn above, and gets no icon.
    default:
        return;
    }
    const int side = qRound(20 * s);
    DrawIcon(painter, QRect(rect.left() + qRound(7 * s), rect.top() + qRound(7 * s), side, side), icon);
}

cFileSystemListboxPainter::cFileSystemListboxPainter(const QFileInfo &info) : mInfo(info) {}

QString cFileSystemListboxPainter::GetDescription() const
{
    if (!mInfo.isReadable() || mInfo.isHidden() || !(mInfo.isFile() || mInfo.isDir()))
        return QString();
    return mInfo.fileName();
}

int cFileSystemListboxPainter::TextIndent() const
{
    // CustomPaint works out the same indent itself, so change both together: at scale 1.5 a
    // folder's text starts 60 in and a file's 15.
    return static_cast<int>((mInfo.isDir() ? 40 : 10) * cScreenScaling::GetScalingFactor());
}

void cFileSystemListboxPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    const QString description = GetDescription();
    if (description.isEmpty())
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int indent = mInfo.isDir() ? 40 : 10;
    if (mInfo.isDir())
    {
        painter.setBrush(Qt::yellow);
        const int side = qRound(20 * s);
        painter.drawRoundedRect(QRect(rect.left() + static_cast<int>(10 * s), rect.top() + static_cast<int>(5 * s),
                                      side, side),
                                25, 25, Qt::RelativeSize);
    }
    const int left = static_cast<int>(rect.left() + indent * s);
    // Takes off the indent and 10 units at the right: at scale 1 a 200 wide folder row leaves 150
    // for the name.
    const int width = static_cast<int>(rect.width() - (indent + 10) * s);
    painter.drawText(QRect(QPoint(left, rect.top()), QPoint(left + width - 1, rect.bottom())),
                     Qt::AlignLeft | Qt::AlignVCenter, description);
}
