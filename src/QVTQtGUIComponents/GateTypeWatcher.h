// Follows the selected channel's gate type for the gate page: linked to the
// surface's channel selector lite, it emits gateTypeChanged() (on the
// dispatch thread; connect queued) when the type differs from the last.
#pragma once

#include "QVTQtGUIComponents/DynamicsTypeWatcher.h"

class cGateTypeWatcher : public cDynamicsTypeWatcher
{
    Q_OBJECT
    // The type as the screens' bindings read it.
    Q_PROPERTY(int gateType READ GetType NOTIFY gateTypeChanged)

public:
    static constexpr int INITIAL_TYPE = 0;

    // GUI thread, under the dispatch lock.
    cGateTypeWatcher(const char *name, QObject *parent);
    ~cGateTypeWatcher() override;

signals:
    void gateTypeChanged();

protected:
    void TypeChanged() override { emit gateTypeChanged(); }
};
