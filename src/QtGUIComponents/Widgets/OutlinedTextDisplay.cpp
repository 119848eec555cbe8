/*
 * Draws the text as a glyph path on a transparent pixmap, so that it can have a black outline. The
 * path is built near the lower edge of the document rectangle, moved according to the alignment,
 * then stroked and filled. Vertical text uses the same steps in a rotated coordinate system.
 */
#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

cOutlinedTextDisplay::cOutlinedTextDisplay(QWidget *parent) : cTextDisplay(parent)
{
}

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    // A widget without area gives a null pixmap, whereas empty text gives a transparent one of
    // full size.
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(size());
    pixmap.fill(QColor(0, 0, 0, 0));
    const QString text = GetText();
    if (text.isEmpty())
        return pixmap;

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    const sFontStyle &style = GetFontStyle();
    QFont font = style.mFont != nullptr ? style.mFont->mFont : QFont();
    const QColor colour = style.mColour != nullptr ? *style.mColour : QColor(Qt::white);
    QRect rect = DocumentRect();
    int x1 = rect.left();
    int y1 = rect.top();
    int x2 = rect.right();
    int y2 = rect.bottom();
    if (GetTextOrientation() == Qt::Vertical)
    {
        // The origin moves to the top right corner before the quarter turn, so that text runs
        // downwards inside the pixmap; width and height swap roles below.
        painter.translate(width(), 0);
        painter.rotate(90);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        const int height = y2 - y1;
        const int width = x2 - x1;
        x1 = 0;
        y1 = 0;
        x2 = height;
        y2 = width;
    }
    painter.setFont(font);
    painter.setPen(IsActive() ? GetActiveColour() : colour);

    QPainterPath path;
    const int descent = QFontMetrics(font).descent();
    path.addText(QPointF(x1, y2 - descent - 6), font, text);
    const QRectF box = path.boundingRect();
    if (Alignment() & Qt::AlignLeft)
    {
        path.translate(box.x() + 1 - x1, box.y() - 2 - y1);
    }
    else
    {
        const double areaWidth = x2 - x1 + 1;
        const double areaHeight = y2 - y1 + 1;
        path.translate((areaWidth - box.width() - 4) / 2, (areaHeight - box.height() - 4) / 2);
    }
    // The fill comes second and covers the inner half of the 3 pixel stroke, leaving about 1.5
    // pixels of black around the glyphs.
    painter.strokePath(path, QPen(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(path, colour);
    return pixmap;
}
