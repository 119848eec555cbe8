/*
 * Turns requests made on other threads into queued slot calls on the helper's own thread, where
 * each file is packed and counted.
 */
#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"

#include <QFile>
#include <QFileInfo>

cSceneCompressionHelper::cSceneCompressionHelper() : QObject(nullptr)
{
    // Queued even when the emitter is on the same thread, so a request never packs within the
    // caller, and an abort cannot overtake requests emitted before it.
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

void cSceneCompressionHelper::PerformSceneCompression(QString path)
{
    if (!QFileInfo(path).isFile())
        ERR_TRACE("File not found: %s", qPrintable(path));
    else if (!cArchiveManager::ArchiveFile(path, cArchiveManager::COMPRESSION_GZIP))
        // The plain file stays: a show reads it as well.
        ERR_TRACE("Could not compress %s", qPrintable(path));
    else if (!QFile::remove(path))
        ERR_TRACE("Error removing file %s", qPrintable(path));
    // The limit keeps the count at 501 when a request is handled after an abort.
    if (mCount.load() < SCENES_PER_CHAIN)
        mCount.fetch_add(1);
}

void cSceneCompressionHelper::SceneCompressionAborted() { mCount.store(SCENES_PER_CHAIN); }
