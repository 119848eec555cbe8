#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"

#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxQueryWorker.h"

const char *const cEditorStageBoxUpdateQueryController::THREAD_NAME = "Unit Update";

cEditorStageBoxUpdateQueryController::cEditorStageBoxUpdateQueryController(const QString &archivePath,
                                                                           const QString &checksumPath,
                                                                           cUnitUpdatePageBackend *backend)
    : cThreadController(QThread::LowestPriority)
    , mWorker(new cEditorStageBoxQueryWorker(archivePath, checksumPath, backend))
{
    // Named, so the thread can be told apart in the system's thread list.
    mThread.setObjectName(QString::fromLatin1(THREAD_NAME));
    SetThreadWorkerAndStartThread(mWorker);
}

cEditorStageBoxUpdateQueryController::~cEditorStageBoxUpdateQueryController() = default;
