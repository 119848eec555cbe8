// The diagnostics page's receiver of the surface's list of buttons without
// an LED that the manual hardware test still waits for. The list arrives on
// the dispatch thread; the page reads it on the GUI thread after
// NamesChanged.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>
#include <QStringList>

#include <mutex>

class cDiagnosticModeUINetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock.
    explicit cDiagnosticModeUINetObject(QObject *parent = nullptr);
    ~cDiagnosticModeUINetObject() override;

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    // Any thread: a copy of the last list.
    QStringList GetNames() const;

signals:
    void NamesChanged();

private:
    void UnpackDiagnosticSwitchesNoLED(const cJTNetMessage &message);

    mutable std::mutex mNamesLock;
    QStringList mNames;
};
