// The "MIDI" safes area: one row per MIDI strip, in blocks of twelve,
// named after the strip and following its renames, and the columns "MIDI"
// and "Name & Colour". The strips are always the same 32, so a rebuild
// finds every header and cell again. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>::StaticExists(eMIDISafeColumnType column, eMIDISafeRowType row);

class cMIDISafesModel : public cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType>
{
    typedef cSafesModelImpl<eMIDISafeColumnType, eMIDISafeRowType> tBase;

public:
    using tBase::tBase;

    // The row of one MIDI strip, for the range groups.
    struct cMIDIStripRow
    {
        static cSceneSafeNode *Construct(cNodeManager<eMIDISafeColumnType, eMIDISafeRowType> *nodes,
                                         cChannelProxy *proxy);
    };

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
