#include "QVTQtGUIComponents/FXUnits/FXUnitButton.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitParent.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include <QMouseEvent>
#include <QPainter>

namespace FXUnitButtonDetail
{
constexpr int WIDTH = 92;
constexpr int HEIGHT = 78;
} // namespace FXUnitButtonDetail

cFXUnitButton::cFXUnitButton(cFXUnitParent *host, cFXUnit *unit, const cControlData &, QWidget *parent)
    : QWidget(parent), mHost(host), mUnit(unit), mNumber(unit != nullptr ? unit->GetNumber() : 0)
{
    using namespace FXUnitButtonDetail;
    setFixedSize(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT).size());
    if (mUnit != nullptr)
        connect(mUnit, &cFXUnit::IFXDSPProgTypeChanged, this, [this] { update(); });
}

void cFXUnitButton::SetSelected(bool selected)
{
    if (mSelected == selected)
        return;
    mSelected = selected;
    update();
}

QString cFXUnitButton::GetLogoText() const
{
    return mUnit != nullptr ? ::GetFXUnitType(mUnit->GetFXUnitType()).mName : QString();
}

void cFXUnitButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
    {
        QWidget::mousePressEvent(event);
        return;
    }
    emit clicked();
    if (mHost != nullptr)
        mHost->FXUnitSelected(static_cast<unsigned char>(mNumber), true);
}

void cFXUnitButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(mSelected ? QColor(255, 200, 0) : QColor(150, 150, 160), 2));
    painter.setBrush(QColor(40, 44, 56));
    painter.drawRoundedRect(frame, 6, 6);
    painter.setPen(Qt::white);
    const int third = height() / 3;
    painter.drawText(QRect(0, 0, width(), third), Qt::AlignCenter, QString::number(mNumber + 1));
    painter.drawText(QRect(2, third, width() - 4, third), Qt::AlignCenter | Qt::TextWordWrap, GetLogoText());
    // The light under the name.
    painter.setPen(Qt::NoPen);
    painter.setBrush(mSelected ? QColor(0, 220, 0) : QColor(60, 70, 60));
    const int light = qMax(4, height() / 10);
    painter.drawEllipse(QRect((width() - 3 * light) / 2, height() - 2 * light, 3 * light, light));
}
