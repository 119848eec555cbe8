#include "QVTQtGUIComponents/StyledPanel.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QColor>
#include <QPainter>

cStyledPanel::cStyledPanel(QWidget *parent) : cSquishableWidget(parent)
{
    setObjectName(QStringLiteral("StyledPanel"));
}

void cStyledPanel::SetStyle(const QString &style, bool repaint)
{
    mStyle = style;
    mImageStale = true;
    if (repaint)
        cDrawingUtility::Update(this);
}

QString cStyledPanel::ConstructCustomPanelStyle(const QString &baseStyle, const QColor &background,
                                                const QColor &foreground, const QString &pattern)
{
    QString token;
    if (background.isValid())
        token += QStringLiteral("-BGCOLOUR:") + background.name(QColor::HexArgb) + QLatin1Char('-');
    if (foreground.isValid())
        token += QStringLiteral("-FGCOLOUR:") + foreground.name(QColor::HexArgb) + QLatin1Char('-');
    if (!pattern.isEmpty())
        token += QStringLiteral("-BGPATTERN:") + pattern + QLatin1Char('-');
    return baseStyle + QLatin1Char('|') + token + QLatin1Char('|');
}

void cStyledPanel::paintEvent(QPaintEvent *)
{
    if (mStyle.isEmpty())
        return;
    if (mImageStale || mImage.size() != size())
    {
        mImage = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Panel>(size(), mStyle);
        mImageStale = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, mImage);
}
