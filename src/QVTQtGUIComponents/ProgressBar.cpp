#include "QVTQtGUIComponents/ProgressBar.h"

#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"

#include <QPainter>

cProgressBar::cProgressBar(QWidget *parent, int kind) : QProgressBar(parent)
{
    Q_UNUSED(kind);
    setObjectName(QStringLiteral("ProgressBar"));
    setRange(0, 255);
    setValue(0);
    setTextVisible(false);
}

void cProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage background = cProjectGraphicsFactory::ProgressBarBackground::GetPixmap(size(), QString());
    painter.drawImage(0, 0, background);
    const int span = maximum() - minimum();
    if (span <= 0)
        return;
    const int filled = int(qint64(width()) * (value() - minimum()) / span);
    if (filled <= 0)
        return;
    const QImage bar = cProjectGraphicsFactory::ProgressBar::GetPixmap(QSize(filled, height()), QString());
    painter.drawImage(0, 0, bar);
}
