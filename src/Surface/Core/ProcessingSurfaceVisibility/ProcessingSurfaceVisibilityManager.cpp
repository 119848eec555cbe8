/*
 * Turns one selection into a run of enable and disable calls on the actuator.
 * UpdateSurfaceControls stores the selection, then settles the PEQ, and after it the preamp and
 * the filters. The strip type picks the permission to ask for; preamp gain and trim also depend on
 * what the channel mapper reports. Nothing is compared with the previous selection, so a repeated
 * call sends the same calls again.
 */
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/PreAmpOptionDiscovery/PreAmpOptionDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuatorInterface.h"

namespace ProcessingSurfaceVisibilityManagerDetail
{
// The user permissions the processing section asks for.
constexpr int PERMISSION_INPUT_PREAMP = 10;
constexpr int PERMISSION_INPUT_PROCESSING = 12;
constexpr int PERMISSION_MIX_PREAMP = 17;
constexpr int PERMISSION_MIX_PROCESSING = 18;
constexpr int PERMISSION_FX_RETURN_PROCESSING = 26;
// Has to be tested before HasPermission is asked, because without a query HasPermission grants any
// number, this one included.
constexpr int NO_PERMISSION = -1;

// Strip types (eChannelStripType) the processing section tells apart.
enum : SLONG
{
    STRIP_INPUT = 1,
    STRIP_MONO_GROUP = 2,
    STRIP_STEREO_GROUP = 3,
    STRIP_MONO_AUX = 4,
    STRIP_STEREO_AUX = 5,
    STRIP_MAIN = 8,
    STRIP_MONO_MATRIX = 10,
    STRIP_STEREO_MATRIX = 11,
    STRIP_FX_RETURN = 12
};

// The EQ permission of a strip type; NO_PERMISSION for a strip without an
// EQ on the surface.
int EQPermission(SLONG stripType)
{
    switch (stripType)
    {
    case STRIP_INPUT:
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP: return PERMISSION_INPUT_PROCESSING;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: return PERMISSION_MIX_PROCESSING;
    case STRIP_FX_RETURN: return PERMISSION_FX_RETURN_PROCESSING;
    default: return NO_PERMISSION;
    }
}

// From this number up the preamp options are not consulted: input 130 with a mic preamp keeps its
// gain control whatever they hold.
constexpr UBYTE FIRST_INPUT_WITHOUT_OPTION = 128;
} // namespace ProcessingSurfaceVisibilityManagerDetail

cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface *actuator, cChannelMapperDiscovery *channelMapper,
    cPreAmpOptionDiscovery *preampOptions)
    : mActuator(actuator), mChannelMapper(channelMapper), mPreampOptions(preampOptions)
{
    if (mActuator == nullptr || mChannelMapper == nullptr)
        ERR_TRACE("NULL pointer in ProcessingSurface Visibility Manager");
}

bool cProcessingSurfaceVisibilityManager::CurrentChannelHasEQPermission(SLONG stripType) const
{
    const int permission = ProcessingSurfaceVisibilityManagerDetail::EQPermission(stripType);
    return permission != ProcessingSurfaceVisibilityManagerDetail::NO_PERMISSION && HasPermission(permission);
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(UBYTE channelType, SLONG stripType, UBYTE channel,
                                                                UBYTE lfType, UBYTE hfType)
{
    // Stored and counted before the actuator is tested, so GetSelection and GetNumberOfUpdates
    // stay current even without an actuator.
    mSelection = {channelType, stripType, channel, lfType, hfType};
    ++mUpdates;
    if (mActuator == nullptr)
        return;
    UpdatePEQ(stripType, lfType, hfType);
    UpdatePreAmpAndFilters(channelType, stripType, channel);
}

void cProcessingSurfaceVisibilityManager::UpdatePEQ(SLONG stripType, UBYTE lfType, UBYTE hfType)
{
    using namespace ProcessingSurfaceVisibilityManagerDetail;
    if (!CurrentChannelHasEQPermission(stripType))
    {
        mActuator->EnableSwitchLEDPEQControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }
    // The whole PEQ comes on before the outer bands are set, so that the band calls have the last
    // word. In the reverse order this general call would follow a width or gain just switched off.
    mActuator->EnableSwitchLEDPEQControls(true);
    mActuator->EnableRotaryPEQControls(true);
    switch (lfType)
    {
    case PEQ_BELL:
        mActuator->EnablePEQLFWidthControl(true);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_LF_SHELF:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case PEQ_HIGH_PASS:
    case PEQ_LF_SHELF_FIXED:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(false);
        break;
    // An unknown type gets no width or gain call, so the LF band stays as the general enabling
    // above left it. The HF band is still handled.
    default: ERR_TRACE("Unsupported EQ type"); break;
    }
    switch (hfType)
    {
    case PEQ_BELL:
        mActuator->EnablePEQHFWidthControl(true);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_HF_SHELF:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case PEQ_LOW_PASS:
    case PEQ_HF_SHELF_FIXED:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(false);
        break;
    default: ERR_TRACE("Unsupported EQ type"); break;
    }
}

// Gain, trim and filters start as off and are sent in one run at the end, so a control the new
// strip lacks is switched off rather than left over from the last selection. A mono group, for
// example, may get gain and trim, but its filters go off.
void cProcessingSurfaceVisibilityManager::UpdatePreAmpAndFilters(UBYTE channelType, SLONG stripType, UBYTE channel)
{
    using namespace ProcessingSurfaceVisibilityManagerDetail;
    int preampPermission = NO_PERMISSION;
    bool filters = false;
    switch (stripType)
    {
    case STRIP_INPUT:
        preampPermission = PERMISSION_INPUT_PREAMP;
        filters = HasPermission(PERMISSION_INPUT_PROCESSING);
        break;
    case STRIP_MONO_GROUP:
    case STRIP_STEREO_GROUP: preampPermission = PERMISSION_INPUT_PREAMP; break;
    case STRIP_MONO_AUX:
    case STRIP_STEREO_AUX:
    case STRIP_MAIN:
    case STRIP_MONO_MATRIX:
    case STRIP_STEREO_MATRIX: preampPermission = PERMISSION_MIX_PREAMP; break;
    case STRIP_FX_RETURN: break;
    // EQPermission has no entry for these types either, so UpdatePEQ has already disabled the PEQ;
    // the calls after the switch turn off the rest.
    default:
        // No processing section at all.
        mActuator->EnableRotaryPEQControls(false);
        break;
    }
    bool gain = false;
    bool trim = false;
    // Without a channel mapper, gain and trim stay off even when the permission is held.
    if (preampPermission != NO_PERMISSION && HasPermission(preampPermission) && mChannelMapper != nullptr)
    {
        // Trim is not touched by the option test below: input 5 with a mic preamp and a trim gets
        // both controls, but once its option puts the trim on the surface, only trim stays on.
        gain = mChannelMapper->HasChannelGotMicPre(channelType, channel);
        trim = mChannelMapper->HasChannelGotTrim(channelType, channel);
        // An input whose preamp trim sits on the surface has no gain control.
        if (gain && stripType == STRIP_INPUT && channel < FIRST_INPUT_WITHOUT_OPTION &&
            mPreampOptions != nullptr && mPreampOptions->GetInputPreAmpTrimOnSurface(channel))
            gain = false;
    }
    mActuator->EnableSwitchLEDPreAmpControls(gain);
    mActuator->EnableRotaryPreAmpGainControl(gain);
    mActuator->EnableSwitchLEDPreAmpTrimControls(trim);
    mActuator->EnableRotaryPreAmpTrimControl(trim);
    mActuator->EnableSwitchLEDHPFControls(filters);
    mActuator->EnableRotaryHPFControls(filters);
    mActuator->EnableSwitchLEDLPFControls(filters);
    mActuator->EnableRotaryLPFControls(filters);
}
