// Keeps the rack's signal generator in a show: its status line, then the 64
// signal-generator assign flags that the rack discovery object mirrors, one
// "true" or "false" per line. A recall sends the status back and sets the
// flags again through the discovery object.
#pragma once

#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include <string>

class cSignalGeneratorArchiverRestorer : public cStatusTextArchiverRestorer
{
public:
    static constexpr int NUMBER_OF_ASSIGNS = 64;

    explicit cSignalGeneratorArchiverRestorer(const std::string &rackPrefix);

protected:
    bool FormatStatus(const cJTNetMessage &reply, QString &line) override;
    void SetStatus(QTextStream &stream) override;
};
