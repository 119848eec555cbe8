#include "Common/Qt/ThreadWorker.h"

cThreadWorker::cThreadWorker() : QObject(nullptr) {}

cThreadWorker::~cThreadWorker() = default;

void cThreadWorker::InitOnThread() {}
