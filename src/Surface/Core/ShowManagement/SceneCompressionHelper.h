// Packs the scene files of one scene chain, each alone, on the thread that
// made the helper (it must run a Qt event loop), so that the dispatch
// thread only writes the files. Requests and the abort are queued in order:
// an abort counts the chain complete once the files asked for before it
// are done.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QString>

#include <atomic>

class cSceneCompressionHelper : public QObject
{
    Q_OBJECT
public:
    // Files of one chain: the current state and the 500 slots.
    static constexpr UWORD SCENES_PER_CHAIN = 501;

    cSceneCompressionHelper();

    // Any thread.
    void RequestCompressScene(const QString &path) { emit CompressScene(path); }
    void AbortCompressingScenes() { emit AbortSceneCompression(); }
    void PrepareToCompressScenes() { mCount.store(0); }
    bool AreAllScenesCompressed() const { return mCount.load() >= SCENES_PER_CHAIN; }
    UWORD GetCount() const { return mCount.load(); }

signals:
    void CompressScene(QString path);
    void AbortSceneCompression();

private slots:
    // Packs the file beside itself and deletes it; a missing file is traced.
    // Either way it is counted.
    void PerformSceneCompression(QString path);
    void SceneCompressionAborted();

private:
    // Written on the helper's thread, read by the completion query on the
    // dispatch thread.
    std::atomic<UWORD> mCount{0};
};
