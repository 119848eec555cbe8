// The small panel that slides up from the bottom edge of the touch screen
// with a one-line notification. It only draws and slides; the notification
// popup manager decides what is shown, when and for how long, and drives
// each panel by its TransitionComplete() signal. Three slots side by side
// along the bottom edge (positions 0 to 2). A look may carry an indicator
// icon that pulses; a touchable look darkens while pressed and reports a
// touch released on the panel with the look's task. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class cImageWidget;
class cTextDisplay;
class QGraphicsOpacityEffect;
class QPropertyAnimation;

class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT
public:
    enum eNotificationPosition
    {
        POSITION_LEFT = 0,
        POSITION_CENTRE = 1,
        POSITION_RIGHT = 2
    };
    static constexpr int WIDTH = 220;
    static constexpr int HEIGHT = 66;
    static constexpr int SLIDE_MS = 250;
    static constexpr int ICON_PULSE_MS = 750;

    // Starts hidden, just below the bottom edge of the scaled screen.
    cNotificationPopupWidget(eNotificationPosition position, int popupId, QWidget *parent = nullptr);
    ~cNotificationPopupWidget() override;

    // Takes the look's icon from the graphics factory and pulses it when
    // the look says so.
    void SetLookAndFeel(const sNotificationLookAndFeel &look);
    void SetIndicatorIcon(const QImage &image, bool animate);
    void StopIconAnimation();
    bool IsIconPulsing() const;
    cImageWidget *GetIcon() const { return mIcon; }
    QPropertyAnimation *GetIconAnimation() const { return mIconAnimation; }
    QPropertyAnimation *GetSlideAnimation() const { return mSlide; }
    const sNotificationLookAndFeel &GetLookAndFeel() const { return mLook; }
    QString GetText() const;
    int GetPopupId() const { return mPopupId; }
    QPoint GetShownPosition() const { return mShownPosition; }
    QPoint GetHiddenPosition() const { return mHiddenPosition; }
    QColor GetPanelColour() const { return mPanelColour; }
    // While a slide runs.
    bool IsSliding() const;

signals:
    // A slide has finished.
    void TransitionComplete();
    void TransitioningToHidden(int PopupId);
    void MouseReleased(eNotificationTaskType Task);

public slots:
    void SetText(QString Message);
    void StartTransitionToVisible();
    void StartTransitionToHidden();

private slots:
    void ChangeIconAnimationDirection();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SlideTo(const QPoint &end);
    void LayOutText();
    void Redraw();

    int mPopupId;
    sNotificationLookAndFeel mLook;
    QColor mPanelColour;
    QPoint mShownPosition;
    QPoint mHiddenPosition;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
    cTextDisplay *mText = nullptr;          // a child
    QPropertyAnimation *mSlide = nullptr;   // a child
    cImageWidget *mIcon = nullptr;          // a child
    QGraphicsOpacityEffect *mIconOpacity = nullptr; // the icon's
    QPropertyAnimation *mIconAnimation = nullptr;   // a child
};
