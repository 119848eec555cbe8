// Owns the thread of a rack firmware update and its worker. Destroying it
// stops the thread, which deletes the worker; it waits without a time limit.
#pragma once

#include "Common/Qt/ThreadController.h"

#include <QString>

class cEditorStageBoxQueryWorker;
class cUnitUpdatePageBackend;

class cEditorStageBoxUpdateQueryController : public cThreadController
{
    Q_OBJECT
public:
    // The thread's name, as the system's thread list shows it.
    static const char *const THREAD_NAME; // "Unit Update"

    // GUI thread. Starts the worker's thread at once.
    cEditorStageBoxUpdateQueryController(const QString &archivePath, const QString &checksumPath,
                                         cUnitUpdatePageBackend *backend);
    ~cEditorStageBoxUpdateQueryController() override;

    // Lives on the controller's thread; reach it through queued calls only.
    cEditorStageBoxQueryWorker *GetWorker() const { return mWorker; }

private:
    cEditorStageBoxQueryWorker *mWorker;
};
