// The pan control: a needle on a 60-degree arc, from full left (0) through
// the centre (0.5) to full right (1). A drag anywhere on it turns it
// relative to where it was (right and up turn it right, 270 pixels for the
// whole travel, an eighth of that with Control held), with the pointer
// hidden during the drag and put back where it started. Like every user
// control it can be taken over by a surface control, which turns the
// needle yellow.
//
// Threads: the position is stored atomically and may be set from a
// driver on the dispatch thread; everything else runs on the GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <memory>

class QPainterPath;

class cPanWidget : public cUserControl
{
    Q_OBJECT
public:
    // GUI thread. Position 1 and no needle until Init, a resize or a
    // position change builds one.
    cPanWidget(int controlFlags, QWidget *parent);
    ~cPanWidget() override;

    // Once, by the creator, after construction.
    void Init();
    // Back to the constructor's options.
    void PrimaryInit();
    void UpdateSizes();

    // Any thread. SetCurrentPos announces a change; UpdateToPos stores the
    // position as given (no clamping) and asks for a new needle.
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    cTextDisplay *GetTextDisplay() override { return nullptr; }

    void SetReportMousePressTimes(bool report) { mReportPressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    QSize sizeHint() const override { return QSize(70, 60); }
    QSize minimumSizeHint() const override { return QSize(70, 35); }

    // What the widget draws (for its owner's checks).
    const QPainterPath *GetSliderPath() const { return mSliderPath.get(); }
    const QRegion &GetSliderClipRegion() const { return mClipRegion; }
    const QImage &GetInactiveImage() const { return mInactive; }

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public slots:
    void UpdateSliderPath();
    void UpdateSliderClipPath();

protected:
    virtual void GetBasePixmaps();

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage mInactive;
    QImage mActive;
    QImage mDisabled;
    std::unique_ptr<QPainterPath> mSliderPath;
    QRegion mClipRegion;
    bool mReportPressTimes = false;
    bool mMouseMoveControlEnabled = true;
    QPoint mSavedCursorPosition;
    QPoint mLastPoint;
};
