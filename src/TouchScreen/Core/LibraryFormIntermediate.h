// The relay between the surface's Libraries switch and the library popups
// of the processing, dynamics and FX screens: a press reaches the popups
// as a signal, the switch's LED follows whether a popup is open, and while
// the switch is disabled (during a show recall, or while no popup may
// open) every press is answered by switching it straight off again.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QObject>

#include <atomic>
#include <string>

class cLibraryFormIntermediate : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // Under the dispatch lock. Starts disabled and links both ways with the
    // Libraries switch of the surface named by the prefix.
    explicit cLibraryFormIntermediate(QObject *parent = nullptr, const std::string &surfacePrefix = std::string());
    ~cLibraryFormIntermediate() override;

    bool IsDisabled() const { return mDisabled.load(); }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void LibrarySwitchStatusChanged(bool Status);
    void LibrarySwitchToCloseHelp(bool Status);

public slots:
    // Any thread: lights the switch's LED unless `Off`.
    void SetLibrarySwitchOff(bool Off);
    // Processing and unified screens only: enables or disables the switch
    // and lights it only when enabled and a popup is shown.
    void SetLibrarySwitchDisabled(eTouchScreenType TouchScreenType, bool Disabled, bool Shown);

private:
    void CreateAssignments(const std::string &surfacePrefix);
    // A press or release reported by the switch.
    void SwitchReported(const cJTNetMessage &message);

    // Written on the GUI thread, read on the dispatch thread.
    std::atomic<bool> mDisabled{true};
};
