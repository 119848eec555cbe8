// What the embedded recall popup's net objects read of the popup and hand
// back to it. The popup keeps a copy of its choice under a mutex, set on the
// GUI thread, so that the net objects read it from the dispatch thread
// without touching a widget; their results go back through the popup's
// queued signals.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

class cStageBoxScene;

class cEmbeddedPatchRecallOwner
{
public:
    // Any thread.
    // The scene whose recalls are edited, 0-based (0xFFFE: none chosen).
    virtual UWORD GetStoreSceneNumber() const = 0;
    // The chosen unit: "Local Unit" for this system's rack ("My Kalix").
    virtual QString GetUnitName() const = 0;
    // The scene number to recall on that unit, 0-based.
    virtual UWORD GetAddSceneNumber() const = 0;
    // The delay, in tenths of a second (0 to 2400).
    virtual int GetDelayTime() const = 0;

    // Dispatch thread. A whole scene read from the rack: copied and handed
    // to the GUI thread.
    virtual void GotNewPatch(const cStageBoxScene &scene) = 0;
    // The name of the scene the chosen number would recall.
    virtual void SetAddPatchName(const QString &name) = 0;

protected:
    ~cEmbeddedPatchRecallOwner() = default;
};
