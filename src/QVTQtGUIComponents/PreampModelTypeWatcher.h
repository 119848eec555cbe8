// Follows which preamp model the selected input channel uses: a screen
// links it to the surface selector's model mode and redraws on
// preampModelTypeChanged(), which fires only when the mode changes. The
// mode arrives on the dispatch thread and is read on the GUI thread after
// the queued signal.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cPreampModelTypeWatcher : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(ePreampModelMode preampModelType READ GetPreampModelType NOTIFY preampModelTypeChanged)
public:
    // Of int, so that a mode the preamp model keeps beyond these (it
    // keeps any byte) is still a value of the type.
    enum ePreampModelMode : int
    {
        PREAMP_MODEL_NONE = 0,
        PREAMP_MODEL_DUAL_STAGE_VALVE = 1,
        PREAMP_MODEL_SINGLE_STAGE_VALVE = 2
    };
    Q_ENUM(ePreampModelMode)

    // GUI thread, under the dispatch lock.
    cPreampModelTypeWatcher(const char *name, QObject *parent);
    ~cPreampModelTypeWatcher() override;

    ePreampModelMode GetPreampModelType() const { return ePreampModelMode(mMode.load()); }
    // One link from the source's parameter to this watcher, one way.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync);

    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void preampModelTypeChanged();

private:
    std::atomic<int> mMode{PREAMP_MODEL_NONE};
};
