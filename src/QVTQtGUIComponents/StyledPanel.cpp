/*
 * Paints a cached panel image with an optional title over it. Setters and resizing store their
 * values, set mDirty and ask for a repaint; the next paintEvent then fetches a new image for the
 * current size and style. Custom colours and patterns travel inside the style string, which
 * RebuildStyle puts together from the base style. A change that affects the image must set mDirty,
 * or the old image stays on screen.
 */
#include "QVTQtGUIComponents/StyledPanel.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QPainter>

cStyledPanel::cStyledPanel(QWidget *parent) : cSquishableWidget(parent)
{
    // A panel takes part in the object map only once it has a title.
    mSquishable = false;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cUIUtility::SetTransparent(this);
    mTitleFont = cFontManager::Instance()->mStyle12White;
    SetStyle(QStringLiteral("DEFAULT"), false);
}

void cStyledPanel::Repaint()
{
    cDrawingUtility::Update(this);
}

void cStyledPanel::SetStyle(const QString &style, bool repaint)
{
    // Both strings are replaced, so custom fields vanish from the current style. The stored
    // colours and pattern remain, and the next SetBackground or SetForeground call adds them
    // again.
    mStyle = style;
    mBaseStyle = style;
    mDirty = true;
    if (style.contains(QLatin1String("TITLE")))
    {
        mTitled = true;
        if (style.contains(QLatin1String("SIDE")))
            mSideTitle = true;
    }
    if (repaint)
        Repaint();
}

void cStyledPanel::SetTitle(const QString &title, unsigned char titleHeight, Qt::Orientation orientation,
                            Qt::Alignment alignment)
{
    mTitled = true;
    mTitle = title;
    mTitleHeight = titleHeight;
    mOrientation = orientation;
    mAlignment = alignment;
    mDirty = true;
    Repaint();
    // An empty title still leaves the panel titled, but the object name and naming scope stay as
    // they were.
    if (title.isEmpty())
        return;
    // Illegal characters are stripped from a copy, so the painted title keeps its full text.
    QString name = title;
    ClearObjectNameIllegalChars(name);
    setObjectName(name);
    mSquishable = true;
    mSquishNominalParent = true;
}

void cStyledPanel::UpdateTitle()
{
    mDirty = true;
    Repaint();
}

void cStyledPanel::ExternalCloseRequest(QPoint point)
{
    emit ExternalCloseWasRequest(point);
}

void cStyledPanel::SetTitleMargin(unsigned char margin)
{
    mTitleMargin = margin;
    mDirty = true;
    Repaint();
}

void cStyledPanel::SetTitleYOffset(unsigned char offset)
{
    mTitleYOffset = offset;
    mDirty = true;
    Repaint();
}

void cStyledPanel::SetFont(const sFontStyle &style, bool repaint)
{
    mTitleFont = style;
    mDirty = true;
    if (repaint)
        Repaint();
}

void cStyledPanel::SetBackground(const QColor &colour)
{
    mBackground = colour;
    mBackgroundPattern.clear();
    RebuildStyle();
}

void cStyledPanel::SetForeground(const QColor &colour)
{
    mForeground = colour;
    RebuildStyle();
}

void cStyledPanel::SetBackground(const QString &pattern)
{
    mBackgroundPattern = pattern;
    mBackground = QColor();
    RebuildStyle();
}

void cStyledPanel::RebuildStyle()
{
    // Starting from the base style, not the current one, keeps fields from piling up over repeated
    // calls.
    mStyle = ConstructCustomPanelStyle(mBaseStyle, mBackground, mForeground, mBackgroundPattern);
    mDirty = true;
    Repaint();
}

void cStyledPanel::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(77, 77, 79);"));
    // Qt no longer clears the area before paintEvent, so the panel image has to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString cStyledPanel::ConstructCustomPanelStyle(const QString &baseStyle, const QColor &background,
                                                const QColor &foreground, const QString &pattern)
{
    // Invalid colours and an empty pattern add no field. Base "DEFAULT" with an opaque red
    // background and white foreground gives "DEFAULT|-BGCOLOUR:#ffff0000--FGCOLOUR:#ffffffff-|",
    // with two hyphens where fields meet.
    QString custom;
    if (background.isValid())
        custom += QStringLiteral("-BGCOLOUR:") + background.name(QColor::HexArgb) + QLatin1Char('-');
    if (foreground.isValid())
        custom += QStringLiteral("-FGCOLOUR:") + foreground.name(QColor::HexArgb) + QLatin1Char('-');
    if (!pattern.isEmpty())
        custom += QStringLiteral("-BGPATTERN:") + pattern + QLatin1Char('-');
    if (custom.isEmpty())
        return baseStyle;
    return baseStyle + QLatin1Char('|') + custom + QLatin1Char('|');
}

void cStyledPanel::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    mDirty = true;
    Repaint();
}

void cStyledPanel::paintEvent(QPaintEvent *)
{
    if (mDirty)
    {
        // Plain expose events skip this and reuse the cached image.
        mPanelImage = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(size(), mStyle);
        mDirty = false;
    }
    QPainter painter(this);
    if (!mPanelImage.isNull())
        painter.drawImage(QRect(QPoint(0, 0), mPanelImage.size()), mPanelImage);
    if (!mTitled)
        return;
    if (mTitleFont.mColour != nullptr)
        painter.setPen(*mTitleFont.mColour);
    if (mTitleFont.mFont != nullptr)
        painter.setFont(QFont(mTitleFont.mFont->mFont));
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRect band;
    if (!mSideTitle)
    {
        // The corners are inclusive and the margin applies on both sides: width 200, margin 10,
        // offset 0 and title height 40 give columns 10-189 and rows 0-39.
        band = QRect(QPoint(mTitleMargin, mTitleYOffset), QPoint(width() - 1 - mTitleMargin, mTitleYOffset + mTitleHeight - 1));
    }
    else
    {
        // Moving the origin to the bottom left before turning makes text run upwards, with its
        // lines stacked rightwards. For an image 300 high and a title height of 40, the band fills
        // the leftmost 40 columns over all 300 rows; margin and offset play no part.
        painter.translate(0, mPanelImage.height());
        painter.rotate(-90);
        band = QRect(0, 0, mPanelImage.height(), mTitleHeight);
    }
    // The added flag centres the text vertically even when the caller gave just a horizontal
    // alignment such as AlignLeft.
    painter.drawText(band, int(mAlignment | Qt::AlignVCenter), mTitle);
}
