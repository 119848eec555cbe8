/*
 * Paints a title bar in layers: the subclass's background, the title, then the subtitle if there
 * is one. The setters only store a value and ask for a repaint, and some also mark the images
 * stale, so several changes before a paint cost one rebuild. Fonts are fetched anew at each paint.
 */
#include "QVTQtGUIComponents/ToolbarWidget.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QPainter>

namespace ToolbarWidgetDetail
{
// Centred both ways.
constexpr int TITLE_FLAGS = Qt::AlignHCenter | Qt::AlignVCenter;
const QString SUBTITLE_MARK = QStringLiteral("\u00bb ");
} // namespace ToolbarWidgetDetail

cToolbarWidget::cToolbarWidget(QWidget *parent) : QWidget(parent)
{
    cUIUtility::SetTransparent(this);
}

void cToolbarWidget::SetTitle(const QString &title)
{
    mTitle = title;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetSubTitle(const QString &subtitle)
{
    mSubTitle = subtitle;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::SetForegroundColour(const QColor &colour)
{
    mForegroundColour = colour;
    mPixmapsStale = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::RequestPixmapUpdate()
{
    mPixmapsStale = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::resizeEvent(QResizeEvent *)
{
    mPixmapsStale = true;
    cDrawingUtility::Update(this);
}

void cToolbarWidget::FontSizeAdjusterChanged()
{
    // The images hold no text of this class, so a repaint with the current fonts is enough.
    cDrawingUtility::Update(this);
}

QPoint cToolbarWidget::SubTitleBaseline() const
{
    const sFontStyle &title = cProjectFontManager::Instance()->TitleStyle();
    cFontUtility::CacheMetrics(*title.mFont);
    const double advance = QFontMetrics(title.mFont->mFont).horizontalAdvance(mTitle);
    // A title 100 pixels wide puts the subtitle at x = 146, from 135 + 8 + 3.
    const int x = int(advance * 1.35 + 8 + 3);
    // Half the title's ascent below the middle: ascent 20 and height 60 give a baseline at 40.
    const int y = int(0.5 * title.mFont->mAscent + 0.5 * height());
    return QPoint(x, y);
}

void cToolbarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mPixmapsStale)
    {
        // Cleared before the call, so a RequestPixmapUpdate made inside CreatePixmaps is kept for
        // the next paint.
        mPixmapsStale = false;
        CreatePixmaps();
    }
    const QPixmap background = GetBackgroundPixmap();
    if (!background.isNull())
        painter.drawPixmap(QPoint(0, 0), background);

    const sFontStyle &title = cProjectFontManager::Instance()->TitleStyle();
    painter.setFont(title.mFont->mFont);
    painter.setPen(mForegroundColour);
    painter.drawText(QRect(0, 0, width(), height()), ToolbarWidgetDetail::TITLE_FLAGS, mTitle);
    if (mSubTitle.isEmpty())
        return;
    painter.setFont(cFontManager::Instance()->mScaledFont12.mFont);
    painter.drawText(SubTitleBaseline(), ToolbarWidgetDetail::SUBTITLE_MARK + mSubTitle);
}
