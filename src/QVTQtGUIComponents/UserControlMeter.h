// A bar that shows a user control's position (0 to 1) by drawing an on
// image up to a level and an off image beyond it, across or upwards,
// optionally inverted. The AMM screens' level meters and value widgets are
// these. It takes no touch input itself.
//
// Threads: the position is stored atomically and a driver may set it from
// the message-dispatch thread; the dirty rectangle then travels to the GUI
// thread through a queued signal. Init and painting on the GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

class cUserControlMeter : public cUserControl
{
    Q_OBJECT
public:
    cUserControlMeter(int controlFlags, QWidget *parent);

    // The five images of the graphics factory at the widget's present size:
    // style + "_OFF", "_OFF_GLOW", "_ON", "_ON_GLOW" and "_DISABLED".
    void Init(const QString &style, int endMargin, int startMargin, bool vertical);
    void Init(const QPixmap &off, const QPixmap &offGlow, const QPixmap &on, const QPixmap &onGlow,
              const QPixmap &disabled, int endMargin, int startMargin, bool vertical);
    // The off and on images serve as their own glow.
    void Init(const QPixmap &off, const QPixmap &on, const QPixmap &disabled, int endMargin, int startMargin,
              bool vertical);

    // Any thread. Positions outside 0 to 1 are stored as 0 or 1;
    // SetCurrentPos announces a change of position.
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    void SetLevelInPixels(int level);
    void SetInverted(bool inverted);
    void CallUpdateRect(QRect rect);

    int GetLevel() const { return mLevel.load(); }
    int GetMinimumLevel() const { return mMinimum; }
    int GetMaximumLevel() const { return mMaximum; }
    int GetSpan() const { return mSpan; }
    bool IsVertical() const { return mVertical; }
    bool IsInverted() const { return mInverted; }

signals:
    void UpdateThisRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

private slots:
    void UpdateRect(QRect DirtyRect);

private:
    void Draw(QPainter &painter, const QPixmap &image, const QRect &part) const;

    QPixmap mOff;
    QPixmap mOffGlow;
    QPixmap mOn;
    QPixmap mOnGlow;
    QPixmap mDisabled;
    bool mVertical = false;
    bool mInverted = false;
    std::atomic<int> mLevel{0};
    int mMaximum = 0;
    int mMinimum = 0;
    int mSpan = 0;
};
