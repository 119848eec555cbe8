// "PreAmp Option Discovery": the surface's mirror of the rack's "PreAmp
// Option Manager", whether each of the 128 inputs has its preamp trim on
// the surface. Every flag reads true until the rack's values arrive over
// the links made at construction (parameter 0x1000 + n of both, sync, one
// way from the rack).
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"

#include <functional>
#include <string>

class cPreAmpOptionDiscovery : public cNetObject
{
public:
    static constexpr const char *OBJECT_NAME = PreAmpOptionProtocol::DISCOVERY_OBJECT_NAME;
    static constexpr const char *RACK_OBJECT_NAME = PreAmpOptionProtocol::OBJECT_NAME;
    static constexpr int NUMBER_OF_INPUTS = PreAmpOptionProtocol::NUMBER_OF_INPUTS;
    static constexpr UWORD P_FIRST_INPUT = PreAmpOptionProtocol::P_FIRST_INPUT;
    // Told the input whose flag arrived (the small channel selector's
    // refresh of the visible processing controls); may be empty.
    using tInputChanged = std::function<void(UBYTE input)>;

    // `rackPrefix` is the rack's name prefix ("" for the rack in this
    // process). Queues the links with the system builder.
    cPreAmpOptionDiscovery(const std::string &rackPrefix, tInputChanged inputChanged = {});
    ~cPreAmpOptionDiscovery() override;
    cPreAmpOptionDiscovery(const cPreAmpOptionDiscovery &) = delete;
    cPreAmpOptionDiscovery &operator=(const cPreAmpOptionDiscovery &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void SetInputChanged(tInputChanged inputChanged) { mInputChanged = std::move(inputChanged); }
    // False for inputs of 128 and above.
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const;

private:
    void CreateAssignments(const std::string &rackPrefix);

    tInputChanged mInputChanged;
    bool mTrimOnSurface[NUMBER_OF_INPUTS];
};
