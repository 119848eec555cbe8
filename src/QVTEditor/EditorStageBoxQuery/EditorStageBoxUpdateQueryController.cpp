#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"

#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxQueryWorker.h"

cEditorStageBoxUpdateQueryController::cEditorStageBoxUpdateQueryController(const QString &archivePath,
                                                                           const QString &checksumPath,
                                                                           cUnitUpdatePageBackend *backend)
    : cThreadController(QThread::LowestPriority)
    , mWorker(new cEditorStageBoxQueryWorker(archivePath, checksumPath, backend))
{
    SetThreadWorkerAndStartThread(mWorker);
}

cEditorStageBoxUpdateQueryController::~cEditorStageBoxUpdateQueryController() = default;
