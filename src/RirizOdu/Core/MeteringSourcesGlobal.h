// "Global Metering Sources": the system-wide choice of where the main meters
// of the input strips, the mix strips and the automatic mic mixer take their
// signal, one meter type each. Kept in the rack's store and in shows; strips
// and screens follow it through parameter links.
//
// Its region of the store is taken apart from its construction, as the
// rack's last: a store written before the choice was kept there holds every
// other region where it was. Until then it holds the defaults in memory.
//
// Message-dispatch thread (or under the dispatch lock).
#pragma once

#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/AudioObject.h"

class cNonVolatileStorageManager;

class cMeteringSourcesGlobal : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xA55A;
    static constexpr UWORD SENTINEL_END = 0x12AC;

    enum eSource
    {
        SOURCE_INPUT = 0, // parameter 0x1000 + source
        SOURCE_MIX,
        SOURCE_AMM,
        NUMBER_OF_SOURCES
    };
    static_assert(NUMBER_OF_SOURCES == MeteringProtocol::GLOBAL_SOURCES_PARAMETERS, "one parameter per source");

    cMeteringSourcesGlobal();
    ~cMeteringSourcesGlobal() override;

    // Takes the region (sentinel, the three types, sentinel) once; wrong
    // sentinels give the defaults. A stored input type of 1 comes back as 2.
    void TakeStore(cNonVolatileStorageManager &storage);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    SLONG GetSource(eSource source) const;

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    void InformSource(eSource source);

    SLONG mUnstored[NUMBER_OF_SOURCES] = {};
    UWORD *mBeginSentinel = nullptr;
    SLONG *mSources[NUMBER_OF_SOURCES] = {};
    UWORD *mEndSentinel = nullptr;
};
