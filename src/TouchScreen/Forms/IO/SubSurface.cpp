#include "TouchScreen/Forms/IO/SubSurface.h"

#include <QPropertyAnimation>

namespace SubSurface
{
const QByteArray OPACITY = QByteArrayLiteral("opacity");
const QByteArray X = QByteArrayLiteral("x");
const QByteArray Y = QByteArrayLiteral("y");
} // namespace SubSurface

cSubSurface::cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem *parent)
    : QQuickItem(parent), mCellSize(cellSize), mType(type)
{
    setVisible(false);
}

QPropertyAnimation *cSubSurface::AnimatePropertyTo(QObject *target, const QByteArray &property,
                                                   const QVariant &value)
{
    CancelAnimations(target, property);
    auto *animation = new QPropertyAnimation(target, property, this);
    animation->setDuration(ANIMATION_MS);
    animation->setEndValue(value);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return animation;
}

void cSubSurface::CancelAnimations(QObject *target, const QByteArray &property)
{
    // Only animations of the same target: a region's own child items may
    // run animations of their own under the same property name.
    const QList<QPropertyAnimation *> animations = findChildren<QPropertyAnimation *>();
    for (QPropertyAnimation *animation : animations)
    {
        if (animation->propertyName() != property || animation->targetObject() != target)
            continue;
        // A cancelled fade-out must not hide the item after all.
        animation->disconnect(this);
        animation->stop();
        animation->deleteLater();
    }
}

void cSubSurface::FadeIn()
{
    if (!isVisible())
    {
        setOpacity(0.0);
        Show();
    }
    AnimatePropertyTo(this, SubSurface::OPACITY, 1.0);
    mFadingOut = false;
}

void cSubSurface::FadeOut()
{
    if (!isVisible())
        return;
    mFadingOut = true;
    CancelAnimations(this, SubSurface::X);
    CancelAnimations(this, SubSurface::Y);
    QPropertyAnimation *animation = AnimatePropertyTo(this, SubSurface::OPACITY, 0.0);
    connect(animation, &QAbstractAnimation::finished, this, &cSubSurface::Hide);
}

void cSubSurface::MoveTo(const QByteArray &property, double value)
{
    if (mFadingOut)
        return;
    // Nothing to see while hidden or fully transparent: the item is there
    // at once, and a later fade-in shows it in its place without sliding.
    if (opacity() == 0.0 || !isVisible())
    {
        CancelAnimations(this, property);
        setProperty(property.constData(), value);
        return;
    }
    AnimatePropertyTo(this, property, value);
}

void cSubSurface::MoveToX(double x)
{
    MoveTo(SubSurface::X, x);
}

void cSubSurface::MoveToY(double y)
{
    MoveTo(SubSurface::Y, y);
}

void cSubSurface::Show()
{
    setVisible(true);
    if (!mShown)
    {
        mShown = true;
        ShownChanged();
    }
}

void cSubSurface::Hide()
{
    mFadingOut = false;
    setVisible(false);
    if (mShown)
    {
        mShown = false;
        ShownChanged();
    }
}
