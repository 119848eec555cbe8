#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QMouseEvent>
#include <QPainter>

cSwitchWidget::cSwitchWidget(QWidget *parent) : cSquishableWidget(parent)
{
    setObjectName(QStringLiteral("SwitchWidget"));
}

void cSwitchWidget::SetStyle(const QString &style, bool repaint)
{
    mStyle = style;
    mMomentary = style.contains(QLatin1String("MOMENTARY_"));
    mNumberOfStates = qMax(1, cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(style));
    if (mState >= mNumberOfStates)
        mState = 0;
    mImages = nullptr;
    if (!size().isEmpty())
        UpdateImages();
    if (repaint)
        cDrawingUtility::Update(this);
}

void cSwitchWidget::SetState(int state)
{
    if (state < 0 || state >= mNumberOfStates || state == mState)
        return;
    mState = state;
    emit StateChanged(mState);
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetFonts(const sFontStyle &up, const sFontStyle &down, const sFontStyle &disabled)
{
    mFonts = {up, down, disabled};
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetLabelText(const QString &text)
{
    mLabel = text;
    cDrawingUtility::Update(this);
}

void cSwitchWidget::UpdateImages()
{
    mImages = mStyle.isEmpty() ? nullptr : cSwitchImageFactory::Instance()->GetSwitchImages(size(), mStyle);
}

void cSwitchWidget::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    UpdateImages();
}

void cSwitchWidget::changeEvent(QEvent *event)
{
    cSquishableWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        mDown = false;
        cDrawingUtility::Update(this);
    }
}

void cSwitchWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mDown = true;
    emit Pressed();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !mDown)
        return;
    mDown = false;
    cDrawingUtility::Update(this);
    if (!rect().contains(event->pos()))
        return;
    if (!mMomentary)
        SetState((mState + 1) % mNumberOfStates);
    emit Released();
}

void cSwitchWidget::paintEvent(QPaintEvent *)
{
    const int display = !isEnabled() ? cSwitchImages::DISPLAY_STATE_DISABLED
                        : mDown      ? cSwitchImages::DISPLAY_STATE_DOWN
                                     : cSwitchImages::DISPLAY_STATE_UP;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mImages != nullptr)
    {
        const QImage image = mImages->Get(mState, cSwitchImages::eDisplayState(display));
        if (!image.isNull())
            painter.drawImage(rect(), image);
    }
    if (mLabel.isEmpty())
        return;
    const sFontStyle &style = mFonts[size_t(display)];
    if (style.mFont != nullptr)
        painter.setFont(style.mFont->mFont);
    painter.setPen(style.mColour != nullptr ? *style.mColour : QColor(255, 255, 255));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, mLabel);
}
