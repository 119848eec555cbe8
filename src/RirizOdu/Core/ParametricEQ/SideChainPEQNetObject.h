// The net object around a side-chain PEQ unit: its parameters, its status
// for scenes, tracking, and the tick that ends a band-pass transition.
// Message-dispatch thread only.
#pragma once

#include "RirizOdu/Core/AudioObject.h"

#include <memory>

class cNonVolatileStorageManager;
class cSideChainDriverInterface;
class cSideChainPEQUnit;
struct sSideChainPEQSettings;

class cSideChainPEQNetObject : public cAudioObject
{
public:
    cSideChainPEQNetObject(const char *name, const sSideChainPEQSettings &settings,
                           cSideChainDriverInterface *driver, cNonVolatileStorageManager &storage);
    // Defined in the source file, where cSideChainPEQUnit is complete; the unique_ptr cannot
    // delete a type that is only declared.
    ~cSideChainPEQNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    bool HasChangedSinceTracking() const override;
    void ClearChanged() override;

    void Reset();
    void InformObjectsOfNewSettings();
    void BandFullDataInformObjects(UBYTE band);
    // Ownership stays here. Setters called through this pointer skip the announcements that
    // EntrypointMessage makes on a change.
    cSideChainPEQUnit *GetUnit() const { return mUnit.get(); }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    // Goes through Reset so that listeners also receive the defaults.
    void CopyDefaultToCurrentStore() override { Reset(); }

private:
    // Only fills mMessage; the caller sends it, to all listeners or to one new object.
    void PackageSettings();
    void HandleBandParameter(UWORD field, UBYTE band, const cJTNetMessage &message);
    void SetParametric(const cJTNetMessage &message);

    std::unique_ptr<cSideChainPEQUnit> mUnit;
    // Taken from the same settings as the unit's bands. Parameter numbers and message lengths are
    // worked out from it, so the two must agree.
    UBYTE mBands;
};
