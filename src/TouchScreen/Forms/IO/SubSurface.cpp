#include "TouchScreen/Forms/IO/SubSurface.h"

cSubSurface::cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem *parent)
    : QQuickItem(parent), mCellSize(cellSize), mType(type)
{
    setVisible(false);
}

void cSubSurface::FadeIn()
{
    if (!isVisible())
        setOpacity(0.0);
    Show();
    setOpacity(1.0);
    mFadingOut = false;
}

void cSubSurface::FadeOut()
{
    if (!isVisible())
        return;
    mFadingOut = true;
    setOpacity(0.0);
    Hide();
}

void cSubSurface::MoveToX(double x)
{
    if (mFadingOut)
        return;
    setX(x);
}

void cSubSurface::MoveToY(double y)
{
    if (mFadingOut)
        return;
    setY(y);
}

void cSubSurface::Show()
{
    setVisible(true);
}

void cSubSurface::Hide()
{
    mFadingOut = false;
    setVisible(false);
}
