// The endless rotary as its endless-encoder driver sees it: a knob without
// end stops that turns by signed steps and can be handed to a surface
// encoder. The widget itself draws and handles touch; the driver only
// needs these operations and signals.
#pragma once

#include <QWidget>

class cInfiniteRotaryWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cInfiniteRotaryWidget(QWidget *parent = nullptr) : QWidget(parent) {}

    // Any thread: turns the knob by the steps and tells its listeners.
    virtual void ApplyDelta(short delta) = 0;
    // Touch and mouse input are ignored while suspended.
    virtual void SetMouseControlSuspended(bool suspended) = 0;

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);

public slots:
    virtual void ConnectedToExternalControl() = 0;
    virtual void DisconnectedFromExternalControl() = 0;
};
