// One attribute shared by a family of parametric EQs: whether their bands
// may use the whole 20 Hz..20 kHz range. Every unit of the family links its
// full-range parameter to this object's 0x1000 with sync. Kept in the
// rack's non-volatile store and carried by scenes as a two-byte status.
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cPEQAttributesNetObject : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xC011;
    static constexpr UWORD SENTINEL_END = 0xABBA;

    cPEQAttributesNetObject(const char *name, cNonVolatileStorageManager &storage, bool defaultValue);
    ~cPEQAttributesNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults();
    void InformObjectsOfNewSettings();
    bool GetAllowFullFreqRange() const { return *mValue != 0; }

private:
    void SetStatus(const cJTNetMessage &message);

    bool mDefault;
    UWORD *mBeginningSentinel;
    UBYTE *mValue;
    UWORD *mEndSentinel;
};
