// The virtual sound-check range as the user interface holds it: the inputs
// from the range's start (inclusive) to its end (exclusive) play back from
// the recorder. The UI manager holder owns the object; sockets, channels
// and screens only ask it. inRange may be asked on any thread; rangeChanged
// may come from the dispatch thread, and reaches GUI-thread receivers
// queued.
#pragma once

#include <QObject>

class cVirtualSoundCheckRange : public QObject
{
    Q_OBJECT
public:
    ~cVirtualSoundCheckRange() override = default;

    virtual bool inRange(int index) const = 0;

signals:
    void rangeChanged();

protected:
    explicit cVirtualSoundCheckRange(QObject *parent = nullptr) : QObject(parent) {}
};
