// Binds a touch control to a parameter whose words follow a table: the
// control moves in even steps over the table's indices and snaps to them,
// the parameter takes the table's entries, and the entry becomes the texts.
// An external controller takes it over through the linear value and range.
#pragma once

#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"

#include <atomic>

class cJTCCFormat;
class cNonLinearLookup;
class cUserControl;

class cUserControlNonLinearCCDriverQObject : public cJTCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT
public:
    // GUI thread, under the dispatch lock. The table must not be null.
    cUserControlNonLinearCCDriverQObject(const cJTCCFormat *format, cUserControl *control, const char *name,
                                         const cNonLinearLookup *table, cExternalControllerManagerBase *manager);

    // Dispatch thread.
    void SyncControl() override;
    void InternalValueChanged() override;

    float CalculatePosition(UWORD linearValue) const;

public slots:
    // GUI thread: marks the move; the next tick takes it.
    void PositionChanged(float Position);

private:
    // Set on the GUI thread, taken on the dispatch thread.
    std::atomic<bool> mPositionChanged{false};
    cUserControl *mControl;
};
