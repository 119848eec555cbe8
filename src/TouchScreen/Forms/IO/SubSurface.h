// One rectangular part of a patching matrix (a block of column headers, of
// row headers, or the crosspoints where a channel group meets a socket
// location). The matrix shows, hides and moves it as tabs open and close.
// This form does it at once; a fade-out therefore ends the moment it
// starts. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixTypes.h"

#include <QQuickItem>

class cSubSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double cellSize READ GetCellSize CONSTANT)
public:
    cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem *parent);

    double GetCellSize() const { return mCellSize; }
    ePatchingMatrixType GetType() const { return mType; }
    // True from the start of a fade-out until the item is hidden.
    bool IsFadingOut() const { return mFadingOut; }

public slots:
    void FadeIn();
    void FadeOut();
    void MoveToX(double x);
    void MoveToY(double y);

private slots:
    void Show();
    void Hide();

protected:
    double mCellSize;
    ePatchingMatrixType mType;

private:
    bool mFadingOut = false;
};
