/*
 * Answers questions about input cards and option sockets by fetching the object that knows and
 * passing the question on. The two card queries share Locate, which picks the status manager for
 * the side and rewrites the source into the form that manager is asked in. A missing manager, hook
 * or socket object gives a plain negative answer.
 */
#include "Surface/Core/Surface/SurfaceSocketFacts.h"

#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/StrondStatusManager.h"

namespace SurfaceSocketFactsDetail
{
// The surface's own remote I/O link carries its sockets 12-43.
constexpr int SURFACE_STROND_FIRST = 12;
constexpr int SURFACE_STROND_LAST = 43;
} // namespace SurfaceSocketFactsDetail

bool cSurfaceSocketFacts::Locate(bool rack, const sAudioSource &source, const cStrondStatusManager *&status,
                                 sAudioSource &located) const
{
    using namespace SurfaceSocketFactsDetail;
    status = mStatus ? mStatus(rack) : nullptr;
    if (status == nullptr)
        return false;
    located = source;
    if (rack)
        return source.mSourceType == SOURCE_STROND_1_INPUT || source.mSourceType == SOURCE_STROND_2_INPUT;
    // On the surface's side the number is a socket of its own link,
    // whichever kind the rack gave the source.
    if (source.mSourceNumber < SURFACE_STROND_FIRST || source.mSourceNumber > SURFACE_STROND_LAST)
        return false;
    // Only the type is replaced; the number stays as it is. Socket 12 is asked for as Zorvane
    // input 12, while 44 was turned away above.
    located.mSourceType = SOURCE_ZORVANE_INPUT;
    return true;
}

bool cSurfaceSocketFacts::IsAnalogueInputCard(bool rack, const sAudioSource &source) const
{
    const cStrondStatusManager *status = nullptr;
    sAudioSource located{};
    // Locate has to run first: status may still be null when it returns false.
    return Locate(rack, source, status, located) && status->IsAnalogueInputCard(located);
}

bool cSurfaceSocketFacts::IsDigitalInputCard(bool rack, const sAudioSource &source) const
{
    const cStrondStatusManager *status = nullptr;
    sAudioSource located{};
    return Locate(rack, source, status, located) && status->IsDigitalInputCard(located);
}

UBYTE cSurfaceSocketFacts::InputSocketType(int port, int socket) const
{
    // The range test comes before the hook is called, and an empty hook would throw if called.
    if (port < 0 || port >= NUMBER_OF_PORTS || socket < 0 || socket >= cPortBSocketType::NUMBER_OF_CHANNELS ||
        !mSocketTypes)
        return cPortBSocketType::SOCKET_NONE;
    const cPortBSocketType *types = mSocketTypes(port);
    return types != nullptr ? types->GetInputSocketType(UBYTE(socket)) : UBYTE(cPortBSocketType::SOCKET_NONE);
}
