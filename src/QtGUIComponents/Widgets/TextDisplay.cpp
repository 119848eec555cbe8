#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QPainter>

cTextDisplay::cTextDisplay(QWidget *parent) : cSquishableWidget(parent)
{
    setObjectName(QStringLiteral("TextDisplay"));
}

cTextDisplay::cTextDisplay(const QString &text, const sFontStyle &style, QWidget *parent) : cTextDisplay(parent)
{
    SetFontStyle(style);
    SetText(text);
}

void cTextDisplay::SetText(const QString &text)
{
    if (text == mText)
        return;
    mText = text;
    updateGeometry();
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetFontStyle(const sFontStyle &style)
{
    if (style.mFont != nullptr)
        setFont(style.mFont->mFont);
    mTextColour = style.mColour != nullptr ? *style.mColour : QColor(255, 255, 255);
    updateGeometry();
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetMargin(int margin)
{
    mMargin = qMax(0, margin);
    updateGeometry();
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    mAlignment = alignment;
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetBorderWidth(int width)
{
    mBorderWidth = qMax(0, width);
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cTextDisplay::SetBackground(const QColor &colour)
{
    mBackground = colour;
    cDrawingUtility::Update(this);
}

QSize cTextDisplay::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text = metrics.size(Qt::TextSingleLine, mText);
    return QSize(text.width() + 2 * mMargin, text.height() + 2 * mMargin);
}

void cTextDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mBackground.isValid())
        painter.fillRect(rect(), mBackground);
    if (mBorderWidth > 0 && mBorderColour.isValid())
    {
        QPen pen(mBorderColour);
        pen.setWidth(mBorderWidth);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int half = mBorderWidth / 2;
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }
    painter.setFont(font());
    painter.setPen(mTextColour);
    painter.drawText(cDrawingUtility::ShrunkRect(rect(), mMargin), int(mAlignment) | Qt::TextSingleLine, mText);
}
