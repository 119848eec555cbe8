// A knob without end stops: it holds no value, it turns by relative steps
// (deltas) from a drag or from an attached surface encoder and tells its
// listeners of each one, so that the owner applies the step to whatever
// it edits. Drawn from a pot image set whose pointer turns freely.
//
// Threads: painting and mouse handling on the GUI thread. ApplyDelta runs
// on the GUI thread for drags and on the message-dispatch thread for
// encoder deltas: the angle and the turned-pointer flag are atomics, the
// listener list is under a mutex, and listeners are called on the applying
// thread with the mutex held. A listener that adds or removes listeners
// from within DeltaChanged has its change deferred until the round ends.
#pragma once

#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class cInfiniteRotaryWidget;
struct sAffinePotImages;

class cDeltaChangeListener
{
public:
    virtual void DeltaChanged(cInfiniteRotaryWidget *rotary, short delta) = 0;

protected:
    // Listeners are not deleted through this interface.
    ~cDeltaChangeListener() = default;
};

class cInfiniteRotaryWidget : public QWidget
{
    Q_OBJECT
public:
    // GUI thread. Without images the widget paints nothing and turns by
    // step 0, but still tells its listeners of every delta.
    cInfiniteRotaryWidget(int controlFlags, QWidget *parent);
    // The image set is not owned and must outlive the widget.
    cInfiniteRotaryWidget(const sAffinePotImages *images, int controlFlags, bool fixedSize, QWidget *parent);
    ~cInfiniteRotaryWidget() override;

    // GUI thread.
    void Init(const sAffinePotImages *images, bool fixedSize);
    void PrimaryInit(int controlFlags);
    void UpdateRadius();
    void MakeRigid(int width, int height);

    // Any thread. Virtual, like the connection slots below: the endless
    // encoder's driver reaches the widget only through these.
    virtual void ApplyDelta(short delta);
    int GetAngle() const { return mAngle.load(); }
    // The latest drag delta, then reset to 0.
    short GetDeltaValue();
    void ListenToDeltaChanges(cDeltaChangeListener *listener);
    void StopListeningToDeltaChanges(cDeltaChangeListener *listener);
    int ListenerCount() const;

    // GUI thread.
    virtual void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetExternalControlSuspended(bool suspended);
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    bool IsAttached() const { return mAttached; }
    bool IsDragging() const { return mDragging; }
    bool IsTurnedPointerValid() const { return mTurnedPointerValid.load(); }
    double GetRadius() const { return mRadius; }
    QPointF GetPointerOrigin() const { return QPointF(mLeft, mTop); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void RequestPixmapUpdate();
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);

public slots:
    virtual void ConnectedToExternalControl();
    virtual void DisconnectedFromExternalControl();

private slots:
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateRotaryFromImages();
    void CalculateRotatedRotary();
    void PaintImagedRotary(QPainter &painter);
    // Under mListenerMutex.
    void AddListener(cDeltaChangeListener *listener);
    void RemoveListener(cDeltaChangeListener *listener);

    std::unique_ptr<QPixmap[]> mBodies; // off, on, disabled
    std::atomic<short> mLatestDelta{0};
    const sAffinePotImages *mImages = nullptr;
    std::atomic<int> mAngle{0};
    QPixmap mPointerPixmap;
    std::atomic<bool> mTurnedPointerValid{false};
    QPixmap mTurnedPointer;

    mutable QMutex mListenerMutex;
    QVector<cDeltaChangeListener *> mListeners; // under mListenerMutex
    // Changes asked for from within DeltaChanged, applied after the round;
    // true adds, false removes. Under mListenerMutex.
    QVector<QPair<cDeltaChangeListener *, bool>> mDeferred;
    // The thread that is calling the listeners, or null.
    std::atomic<void *> mNotifyingThread{nullptr};

    bool mDragging = false;
    bool mAttached = false;
    bool mExternalControlSuspended = false;
    bool mMouseControlSuspended = false;
    bool mAttachable = false;
    QPoint mLastPoint;
    QPoint mPressPosition;
    double mRadius = 0.0;
    double mDiameter = 0.0;
    double mTop = 0.0;
    double mLeft = 0.0;
};
