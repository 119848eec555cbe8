// A ring of pages shown one at a time above a strip of page dots; a
// horizontal swipe or a tap on a dot turns to another page, animated like
// the faces of a cube by cFlickablePagerTransition. Taps on the shown
// page's controls pass through a transparent drag area until a press
// becomes a swipe; such a control then gets a move and a release far
// outside itself, so that it forgets the press. GUI thread.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QState;
class QStateMachine;
class QTimer;

class cFlickablePagerTransition : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; tests give their own.
    using tClock = std::function<qint64()>;

    explicit cFlickablePagerTransition(QWidget *parent);

    void CreatePixmaps(QWidget *previous, QWidget *current, QWidget *next);
    void Animate(float start, float end);
    void StopAnimation();
    void SetValue(float value);
    float GetValue() const { return mValue; }
    float GetTarget() const { return mTarget; }
    bool IsAnimating() const;
    void SetClock(tClock clock);
    static QPointF RotateClockwise(const QPointF &point, float angle);

signals:
    void AnimationComplete();

public slots:
    // One frame: advances by the time elapsed since the last one.
    void UpdateAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void RotationTransition(QPainter &painter);
    void TranslateAndShrinkTransition(QPainter &painter);

    float mValue = 0.0f;
    float mTarget = 0.0f;
    QPixmap mPreviousPage;
    QPixmap mCurrentPage;
    QPixmap mNextPage;
    QTimer *mAnimationTimer;
    tClock mClock;
    qint64 mLastFrame = 0;
};

class cFlickablePager : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DOT_STRIP_HEIGHT = 20;
    static constexpr int DRAG_THRESHOLD = 5;

    explicit cFlickablePager(QWidget *parent = nullptr);
    ~cFlickablePager() override;

    // A new empty page for the owner to fill.
    QWidget *AddPage();
    QRect GetPageButtonRect(int index) const;

    int PageCount() const { return mPages.size(); }
    QWidget *GetPage(int index) const { return mPages.value(index); }
    int GetCurrentPage() const { return mCurrentPage; }
    int GetTargetPage() const { return mTargetPage; }
    float GetTransitionDirection() const { return mTransitionDirection; }
    bool IsOnAPage() const { return mOnAPage; }
    QWidget *GetDragArea() const { return mDragArea; }
    cFlickablePagerTransition *GetTransition() const { return mTransition; }

signals:
    void PageAdded();
    void PageButtonPressed();
    void HorizontalMouseDrag();
    void PageTransitionComplete();
    void DragAreaMouseDown();
    void DragAreaMouseUp();
    void DragAreaMouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnAPageEntered();
    void OnAPageExited();
    void FinishTransitionToPageEntered();
    void FinishTransitionToPageExited();
    void PartialTransitionMouseMove();
    void ForgetPassedThroughPress();

private:
    void PassThrough(QMouseEvent *event);

    QStateMachine *mStateMachine;
    QWidget *mDragArea;
    QList<QWidget *> mPages;
    bool mPressed = false;
    double mPressX = 0.0;
    double mPressY = 0.0;
    int mDragDistance = 0;
    int mCurrentPage = -1;
    int mTargetPage = 0;
    float mTransitionValue = 0.0f;
    float mTransitionDirection = 1.0f;
    float mDragStartValue = 0.0f;
    bool mOnAPage = true;
    cFlickablePagerTransition *mTransition;
    QPixmap mDotImage;
    QPixmap mCurrentDotImage;
    // The control that last got a passed-through press, until its release.
    QPointer<QWidget> mPressedControl;
};
