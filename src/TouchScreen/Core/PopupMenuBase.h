// A pull-out panel over one edge of its parent: a slide panel carrying the
// derived class's menu container slides in from that edge when the panel
// opens and back out when it closes (400 ms, easing out; either may be
// reversed half-way), optionally fading the parent's "Alpha" backdrop in
// step. While fully open the panel swallows the mouse and touch events
// that reach it. The derived class supplies the container and decides how
// the panel joins and leaves its form's layer.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QParallelAnimationGroup;
class cFormBase;
class cListSelectionWidget;

class cPopupMenuBase : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT
public:
    enum PulloutSide
    {
        PULLOUT_TOP = 0,
        PULLOUT_BOTTOM = 1,
        PULLOUT_RIGHT = 2,
        PULLOUT_LEFT = 3
    };
    static constexpr int SLIDE_DURATION_MS = 400;
    static constexpr int FULL_ALPHA = 170;

    // GUI thread, all of it. A hidden child of the parent; a null parent
    // is traced and the panel built anyway.
    cPopupMenuBase(const cControlData &controlData, QWidget *parent, PulloutSide side);
    cPopupMenuBase(cFormBase *form, PulloutSide side);
    ~cPopupMenuBase() override;

    // The container becomes the slide panel's child; the popup is laid
    // over the parent's edge at the container's size.
    void SetMenuContainer(QWidget *container);
    QWidget *GetMenuContainer() const { return mMenuContainer; }
    QWidget *GetSlidePanel() const { return mSlidePanel; }
    QPoint GetOpenPosition() const { return mOpenPosition; }
    QPoint GetClosedPosition() const { return mClosedPosition; }

    void SetAnimate(bool animate) { mAnimate = animate; }
    // A derived class fades its parent's "Alpha" with the slide.
    void SetAlphaAnimation(bool alpha) { mAlpha = alpha; }
    // How far the slide panel is from closed towards open, 0 to 1.
    float GetCurrentOpenFraction() const;

    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }
    QParallelAnimationGroup *GetAnimation() const { return mAnimation; }

    // Stop the running slide without a signal.
    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    void DoAddLayer();

    // Drop-down lists inside the menu are closed whenever the panel closes.
    void AddListSelectionWidget(cListSelectionWidget *list);
    void RemoveListSelectionWidget(cListSelectionWidget *list);

signals:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

public slots:
    virtual void Open();
    // Animated.
    virtual void Close();
    // At once, from any state but closed.
    void ForceClose();
    void ToggleDisplayState();
    // A touch elsewhere on the screen.
    void ExternalCloseRequest(QPoint point);
    void FinishedOpening();
    void FinishedClosing();
    void AnimationDeleted();

protected:
    // Joining and leaving the form's layer.
    virtual void AddToLayer() = 0;
    virtual void RemoveFromLayer() = 0;
    bool event(QEvent *event) override;

private:
    void Init(QWidget *parent);
    void DetachExternalController() const;
    void CloseMenu(bool animated);
    void Animate(const QPoint &target, int alphaEnd, const char *finishedSlot);

    PulloutSide mSide;
    QWidget *mMenuContainer = nullptr;
    QWidget *mSlidePanel = nullptr;
    QPoint mOpenPosition;
    QPoint mClosedPosition;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    bool mAnimate = true;
    bool mAlpha = false;
    QParallelAnimationGroup *mAnimation = nullptr;
    QList<QPointer<cListSelectionWidget>> mLists;
};
