// Takes the sonogram frames of both real-time analysers for the sonogram
// displays. It keeps, per analyser, how many frames it has taken; a paused
// analyser's part of a frame is left alone.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

#include <atomic>

class cJTNetMessage;

class cSonogramImageManager : public QObject
{
    Q_OBJECT
public:
    explicit cSonogramImageManager(QObject *parent = nullptr);
    ~cSonogramImageManager() override;

    // Dispatch thread. `paused` holds one flag per analyser. A frame shorter
    // than its record is traced and dropped.
    void UpdateFrameData(const bool *paused, const cJTNetMessage &message);

    // Any thread. Frames taken for the analyser (0 or 1; 0 otherwise).
    int GetFramesTaken(UBYTE rta) const;

signals:
    void FrameTaken();

private:
    std::atomic<int> mFramesTaken[2];
};
