/*
 * Links a main mix's strip to the rack and directs its pan rotary and its on and pre keys by the
 * mix selected on the surface. A selected matrix takes them to the main's send into that matrix;
 * for other selections the pan rotary of a stereo main sets its output balance. The on key also
 * serves DCA, wedge and IEM selections. SurfacePanRotary writes the value that GetPanValue reads,
 * so the two must choose between send pan and balance in the same way.
 */
#include "Surface/Core/SurfaceChannels/StripMainChannel.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

namespace StripMainChannelDetail
{
constexpr UBYTE LOWER_PAN = 3;
constexpr UWORD PAN_UPPER = 74;
constexpr int PERMISSION_CHANNEL_ROUTING = 27;
constexpr int PERMISSION_ASSIGNMENTS = 28;
} // namespace StripMainChannelDetail

cStripMainChannel::cStripMainChannel(const char *name, sStripConfig config, const sMixerConfigurationSettings *mixer,
                                     const sStripServices *services)
    : cMixStrip(name, PARAMETERS, config, mixer, services)
{
    SetDSPChannelString();
    CreateAssignments();
}

cStripMainChannel::~cStripMainChannel() = default;

void cStripMainChannel::CreateAssignments()
{
    cMixStrip::CreateAssignments();
    CreateMatrixAssignments();
    const UBYTE n = GetConfig().mNumber;
    // Names and colours lie six apart, which leaves room for mains 0 to 5: main 3 has its name at
    // 0x1003 and its colour at 0x1009.
    LinkFromRack(ChannelNameColourProtocol::MAIN_OBJECT, UWORD(0x1000 + n), P_NAME, false);
    LinkFromRack(ChannelNameColourProtocol::MAIN_OBJECT, UWORD(0x1006 + n), P_COLOUR, false);
    if (IsStereo())
        LinkFromRack(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::OutputBalance(GetMixNumber()), P_OUTPUT_BALANCE,
                     true);
}

void cStripMainChannel::SurfacePanRotary(UWORD value, cChannelListener *from)
{
    using namespace StripMainChannelDetail;
    // Comes before the selection is looked at, so the listeners follow the rotary even when the
    // move sets nothing.
    UpdateListenersPanRotary(from, value);
    const eChannelStripType t = GetSelectedMixType();
    if (t == MONO_MATRIX_CHANNEL)
        return;
    if (t == STEREO_MATRIX_CHANNEL)
    {
        // A refused matrix pan ends the move here, and neither the lower display nor the value
        // text shows it.
        if (!SetMatrixPan(value, SelectedRack()))
            return;
    }
    else if (IsStereo())
        SetOutputBalance(value);
    else
        return;
    UpdateListenersLowerDisplay(LOWER_PAN, CCValueToSegmentCount(0, PAN_UPPER, value, false));
    DisplayPanValueText(from, value);
}

// `pan` is written only when the result is true. A mono main still has a pan while a stereo matrix
// is selected, because the pan is then the send's.
bool cStripMainChannel::GetPanValue(UWORD &pan) const
{
    const eChannelStripType t = GetSelectedMixType();
    if (t == STEREO_MATRIX_CHANNEL)
    {
        pan = GetMatrixPan(SelectedRack());
        return true;
    }
    if (!IsStereo() || t == MONO_MATRIX_CHANNEL)
        return false;
    pan = GetOutputBalance();
    return true;
}

void cStripMainChannel::ToggleOn(cChannelListener *)
{
    using namespace StripMainChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    // A DCA selection changes assignments and not routing, so it asks for a different permission;
    // a refusal leaves everything unchanged.
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    switch (t)
    {
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: ToggleMatrixOn(); break;
    case DCA_CHANNEL: ToggleDCAOn(); break;
    case MONO_WEDGE_CHANNEL: ToggleWedgeOn(); break;
    case STEREO_IEM_CHANNEL: ToggleIEMOn(); break;
    default: break;
    }
}

void cStripMainChannel::TogglePre()
{
    using namespace StripMainChannelDetail;
    const eChannelStripType t = GetSelectedMixType();
    if (!CheckPermission(t == DCA_CHANNEL ? PERMISSION_ASSIGNMENTS : PERMISSION_CHANNEL_ROUTING))
        return;
    if (IsMatrixType(t))
        ToggleMatrixPre();
    else if (t == NO_CHANNEL_STRIP || !IsKnownSelection(t))
        ERR_TRACE("Invalid Current Mix Type");
}

void cStripMainChannel::ShowTypeIndication(cChannelListener *listener, bool)
{
    const eChannelStripType t = GetSelectedMixType();
    if (IsMatrixType(t) || t == DCA_CHANNEL || t == MONO_WEDGE_CHANNEL || t == STEREO_IEM_CHANNEL)
        return; // shown as every mix shows them
    if (!IsKnownSelection(t))
    {
        ERR_TRACE("Unknown mCurrentMixChannelType");
        return;
    }
    ShowIndication(listener, sMixIndication{});
}
