// One rectangular part of a patching matrix (a block of column headers, of
// row headers, or the crosspoints where a channel group meets a socket
// location). The matrix fades it in and out as tabs open and close and
// slides it to its new place when the layout changes; every change runs as
// a linear animation of ANIMATION_MS owned by the item. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixTypes.h"

#include <QByteArray>
#include <QQuickItem>
#include <QVariant>

class QPropertyAnimation;

class cSubSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double cellSize READ GetCellSize CONSTANT)
public:
    static constexpr int ANIMATION_MS = 300;

    cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem *parent);

    double GetCellSize() const { return mCellSize; }
    ePatchingMatrixType GetType() const { return mType; }
    // True from the start of a fade-out until the item is hidden.
    bool IsFadingOut() const { return mFadingOut; }
    // The item's own visibility, from Show() until Hide(), whether or not
    // its page is shown.
    bool IsShown() const { return mShown; }

    // Animates one property of `target` to `value`, replacing any running
    // animation of that property; the animation deletes itself when it stops.
    QPropertyAnimation *AnimatePropertyTo(QObject *target, const QByteArray &property, const QVariant &value);
    // Stops the item's running animations of that property of `target`;
    // others keep running.
    void CancelAnimations(QObject *target, const QByteArray &property);

public slots:
    void FadeIn();
    void FadeOut();
    void MoveToX(double x);
    void MoveToY(double y);

private slots:
    void Show();
    void Hide();

protected:
    // Called after Show() or Hide() changed the item's own visibility.
    virtual void ShownChanged() {}

    double mCellSize;
    ePatchingMatrixType mType;

private:
    void MoveTo(const QByteArray &property, double value);

    bool mFadingOut = false;
    bool mShown = false;
};
