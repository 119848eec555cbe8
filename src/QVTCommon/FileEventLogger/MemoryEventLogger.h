// A logger that keeps its entries in memory only: what the program runs
// with until the entries are also written to log files.
#pragma once

#include "QVTCommon/FileEventLogger/BaseEventLogger.h"

class cMemoryEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    cMemoryEventLogger() = default;

public slots:
    void InitOnThread() override;
};
