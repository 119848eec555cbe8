// Follows the selected channel's compressor type for the compressor page: linked to the
// surface's channel selector lite, it emits compressorTypeChanged() (on the
// dispatch thread; connect queued) when the type differs from the last.
#pragma once

#include "QVTQtGUIComponents/DynamicsTypeWatcher.h"

class cCompressorTypeWatcher : public cDynamicsTypeWatcher
{
    Q_OBJECT
    // The type as the screens' bindings read it.
    Q_PROPERTY(int compressorType READ GetType NOTIFY compressorTypeChanged)

public:
    static constexpr int INITIAL_TYPE = 1;

    // GUI thread, under the dispatch lock.
    cCompressorTypeWatcher(const char *name, QObject *parent);
    ~cCompressorTypeWatcher() override;

signals:
    void compressorTypeChanged();

protected:
    void TypeChanged() override { emit compressorTypeChanged(); }
};
