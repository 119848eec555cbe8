#include "QtGUIComponents/Widgets/LEDWidget.h"

#include "AES-Standards/ValueConversions.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QRadialGradient>

cLEDWidgetBase::cLEDWidgetBase(QWidget *parent) : cSquishableWidget(parent)
{
}

cLEDWidgetBase::~cLEDWidgetBase()
{
    emit AboutToBeDeleted();
}

cLEDWidget::cLEDWidget(QWidget *parent) : cLEDWidgetBase(parent)
{
    mSquishable = true;
    mSquishNominalParent = false;
    connect(this, &cLEDWidget::RequestPixmapUpdate, this, &cLEDWidget::CreateLED);
    SetColour(QColor(0, 255, 0));
}

cLEDWidget::~cLEDWidget()
{
    emit AboutToBeDeleted();
}

void cLEDWidget::SetColour(const QColor &colour)
{
    mColour = colour;
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetLEDImages(sLEDImages *images, bool fixedSize)
{
    mImages = images;
    if (fixedSize && images != nullptr)
    {
        setFixedSize(images->mOff.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
}

void cLEDWidget::SetInverted(bool inverted)
{
    mInverted = inverted;
}

void cLEDWidget::SetBitMask(UBYTE mask)
{
    mBitMask = mask;
    cDrawingUtility::Update(this);
}

void cLEDWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cLEDWidget::SetLED(UBYTE newState)
{
    const bool lit = mBitMask != 0 ? (newState & mBitMask) == mBitMask : UBYTEToBool(newState);
    ApplyState(lit);
}

void cLEDWidget::SetLED(bool newState)
{
    ApplyState(newState);
}

void cLEDWidget::ApplyState(bool lit)
{
    if (mInverted)
        lit = !lit;
    if (lit == mState)
        return;
    emit StateChanged();
    mState = lit;
    cDrawingUtility::Update(this);
}

void cLEDWidget::CreateLED()
{
    const int w = width();
    const int h = height();
    for (QPixmap &pixmap : mPixmaps)
    {
        pixmap = QPixmap(w, h);
        pixmap.fill(Qt::transparent);
    }
    if (w <= 0 || h <= 0)
        return;
    if (mImages != nullptr)
    {
        const QImage *sources[2] = {&mImages->mOff, &mImages->mOn};
        for (int i = 0; i < 2; ++i)
        {
            QPainter painter(&mPixmaps[i]);
            cDrawingUtility::SetHighQuality(painter);
            painter.drawImage(QRect(0, 0, w, h), *sources[i]);
        }
    }
    else
    {
        QColor off = mColour.darker(200);
        off.setAlpha(mColour.alpha() / 2);
        const QColor fills[2] = {off, mColour};
        const int d = std::min(w, h) - 2;
        const QRect circle(w / 2 - d / 2, h / 2 - d / 2, d, d);
        QRadialGradient shine(QPointF(3, h + 3), d);
        shine.setColorAt(0, QColor(255, 255, 255, 200));
        shine.setColorAt(1, QColor(255, 255, 255, 50));
        for (int i = 0; i < 2; ++i)
        {
            QPainter painter(&mPixmaps[i]);
            cDrawingUtility::SetHighQuality(painter);
            painter.setPen(Qt::black);
            painter.setBrush(fills[i]);
            painter.drawEllipse(circle);
            painter.setBrush(shine);
            painter.drawEllipse(circle);
        }
    }
    cDrawingUtility::Update(this);
}

void cLEDWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mPixmaps[mState ? 1 : 0]);
}
