/*
 * Holds one on/off switch per FX unit for returns and one for sends, and uses them to decide
 * whether an FX strip is shown. The constructor links the switches from the channel mapper;
 * changes then come in through EntrypointMessage, go to OnFXShortReturn or OnFXShortSend, and are
 * stored before the listeners are told, so a listener that asks ChannelIsNotHidden gets the new
 * state. The strip numbering, mix selection and meter lookups only read the configuration held by
 * the base class.
 */
#include "QVTCommon/SoftControlAssignmentHelpers.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

#include <algorithm>

namespace SoftControlAssignmentHelpersDetail
{
namespace M = MeteringProtocol;
// The rack's meter points of the strips (the metering repeater's parameters):
// an input's post-delay meter (block 1's fifth value, type 5), a mix's
// post-fader meter (type 15), unit 0's FX meters and the monitors'.
constexpr UWORD INPUT_METER = M::InputPoint(4);
constexpr UWORD MIX_METER = M::MixPoint(5);
// Two past the FX send meter the surface's strips read, as the soft keys
// have always linked it.
constexpr UWORD FX_SEND_METER = UWORD(M::FX_SEND_METER_POINT + 2);
constexpr UWORD FX_RETURN_METER = M::FX_RETURN_METER_POINT;
constexpr UWORD WEDGE_METER = M::WEDGE_PAFL_POINT;
constexpr UWORD IEM_METER = M::IEM_PAFL_LEFT_POINT;
} // namespace SoftControlAssignmentHelpersDetail

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(const char *name, const std::string &prefix,
                                                             const char *meteringRepeater, const char *midiManager,
                                                             const char *sceneManager,
                                                             const sMixerConfigurationSettings &mixer,
                                                             const sInputConfigurationSettings &input)
    : cNetObject(name, NUMBER_OF_PARAMETERS), cSoftControlAssignmentHelpersBase(mixer, input, prefix, false),
      mMeteringRepeater(meteringRepeater), mMIDIManager(midiManager), mSceneManager(sceneManager)
{
    // Each unit starts switched on, so no FX strip is hidden until a message says so. The fill
    // comes before the links are requested, or it could wipe out a value that a link has brought
    // in.
    std::fill(std::begin(mShortReturnOn), std::end(mShortReturnOn), true);
    std::fill(std::begin(mShortSendOn), std::end(mShortSendOn), true);
    CreateAssignments();
}

void cSoftControlAssignmentHelpers::CreateAssignments()
{
    // The mapper may be a remote rack's that is gone: such a link must not
    // hold up the builder.
    const std::string mapper = GetPrefix() + ChannelMapperProtocol::OBJECT_NAME;
    // Unit n uses the nth parameter of both blocks: unit 3 is linked to 0x1003 for its return and
    // to 0x1013 for its send.
    for (UBYTE unit = 0; unit < NUMBER_OF_FX_UNITS; ++unit)
    {
        RequestOptionalParameterLink(mapper, UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + unit), GetName(),
                                     UWORD(P_FIRST_SHORT_RETURN + unit), 1, false);
        RequestOptionalParameterLink(mapper, UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_SEND + unit), GetName(),
                                     UWORD(P_FIRST_SHORT_SEND + unit), 1, false);
    }
}

void cSoftControlAssignmentHelpers::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // One range test covers both blocks, because the send block starts 16 above the return block.
    // Method 0x1012 is not below P_FIRST_SHORT_SEND, so it becomes send unit 2.
    if (method >= P_FIRST_SHORT_RETURN && method < P_FIRST_SHORT_SEND + NUMBER_OF_FX_UNITS)
    {
        // A message that fails the length check ends here and is not passed on to cNetObject. The
        // data byte is read only after the check.
        if (!ControlMessageHasLength(*this, message, 1))
            return;
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        if (method < P_FIRST_SHORT_SEND)
            OnFXShortReturn(UBYTE(method - P_FIRST_SHORT_RETURN), on);
        else
            OnFXShortSend(UBYTE(method - P_FIRST_SHORT_SEND), on);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSoftControlAssignmentHelpers::OnFXShortReturn(UBYTE unit, bool on)
{
    // A repeated value stops here, so listeners hear of real changes only. The bound on the unit
    // also protects the array, since this method is public.
    if (unit >= NUMBER_OF_FX_UNITS || mShortReturnOn[unit] == on)
        return;
    mShortReturnOn[unit] = on;
    // A listener may remove itself while it is told.
    const std::vector<cSCAHShortFXListener *> listeners = mShortFXListeners;
    for (cSCAHShortFXListener *listener : listeners)
        listener->ShortFXReturnChanged();
}

void cSoftControlAssignmentHelpers::OnFXShortSend(UBYTE unit, bool on)
{
    if (unit >= NUMBER_OF_FX_UNITS || mShortSendOn[unit] == on)
        return;
    mShortSendOn[unit] = on;
    const std::vector<cSCAHShortFXListener *> listeners = mShortFXListeners;
    for (cSCAHShortFXListener *listener : listeners)
        listener->ShortFXSendChanged();
}

void cSoftControlAssignmentHelpers::AddShortFXListener(cSCAHShortFXListener *listener)
{
    // Null and duplicates are ignored, so a listener is told once per change and one removal is
    // enough. The list holds bare pointers and owns nothing: a listener has to be removed before
    // it is destroyed.
    if (listener != nullptr && std::find(mShortFXListeners.begin(), mShortFXListeners.end(), listener) ==
                                   mShortFXListeners.end())
        mShortFXListeners.push_back(listener);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cSCAHShortFXListener *listener)
{
    // Removing a listener that is not in the list changes nothing.
    mShortFXListeners.erase(std::remove(mShortFXListeners.begin(), mShortFXListeners.end(), listener),
                            mShortFXListeners.end());
}

bool cSoftControlAssignmentHelpers::ChannelIsNotHidden(const sChannelStripKey &key) const
{
    // Existence comes first: a short switch can hide a strip, but cannot bring back one that the
    // configuration lacks.
    if (!ChannelExists(key))
        return false;
    switch (key.mChannelStripType)
    {
    case FX_RETURN_CHANNEL: return GetFXShortReturn(key.mChannelStripNumber);
    case MONO_FX_SEND_CHANNEL: return GetFXShortSend(key.mChannelStripNumber);
    // Stereo sends are numbered from 0 again but take the switches after the mono ones. With four
    // mono sends, stereo send 1 reads switch 5.
    case STEREO_FX_SEND_CHANNEL:
        return GetFXShortSend(UBYTE(key.mChannelStripNumber + GetMixerConfiguration().mNumberOfMonoFXSends));
    default: return true;
    }
}

bool cSoftControlAssignmentHelpers::MixSelectActiveForChannel(const sChannelStripKey &key,
                                                              const sChannelStripKey &selectedMix) const
{
    // Outside the LR plus M mode, any main strip matches any selected main. In that mode,
    // selecting main 0 or 1 makes both 0 and 1 active, and selecting 2 makes only 2 active.
    if (key.mChannelStripType == MAIN_CHANNEL && selectedMix.mChannelStripType == MAIN_CHANNEL)
    {
        if (GetMixerConfiguration().mMainMixMode != MAIN_MIX_MODE_LR_M)
            return true;
        // The centre and the left/right pair select separately.
        if (selectedMix.mChannelStripNumber == 2)
            return key.mChannelStripNumber == 2;
        return key.mChannelStripNumber < 2;
    }
    return key == selectedMix;
}

// Differs from GetChannelParameterOffset: a mix is not checked for existence, the right half of a
// stereo input pair keeps its own number, and a stereo FX send does not have the mono sends added.
UWORD cSoftControlAssignmentHelpers::GetChannelNumber2(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return GetMixerConfiguration().GetNumberOfMixChannel(key);
    case FX_RETURN_CHANNEL: return UWORD(key.mChannelStripNumber * 2);
    default: return key.mChannelStripNumber;
    }
}

// Returns 0 for a strip type without a meter and for a mix that the configuration lacks. Inputs,
// FX sends and FX returns are not checked, so the caller must pass a number that exists.
UWORD cSoftControlAssignmentHelpers::GetMeterParameter(const sChannelStripKey &key) const
{
    using namespace SoftControlAssignmentHelpersDetail;
    const UWORD n = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: return UWORD(INPUT_METER + n);
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return ChannelExists(key) ? UWORD(MIX_METER + GetMixerConfiguration().GetNumberOfMixChannel(key)) : UWORD(0);
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    {
        const UWORD send = key.mChannelStripType == STEREO_FX_SEND_CHANNEL
                               ? UWORD(n + GetMixerConfiguration().mNumberOfMonoFXSends)
                               : n;
        // Two sends share each step of 16 points, the odd one sitting 3 above the even one. Send 5
        // gives 2 * 16 + 3, so 35 past FX_SEND_METER.
        return UWORD(FX_SEND_METER + (send / 2) * 16 + (send % 2 == 1 ? 3 : 0));
    }
    // Same pairing as the sends, but the odd return sits 2 above the even one: return 5 lies 34
    // past FX_RETURN_METER.
    case FX_RETURN_CHANNEL: return UWORD(FX_RETURN_METER + (n / 2) * 16 + (n % 2 == 1 ? 2 : 0));
    case MONO_WEDGE_CHANNEL: return WEDGE_METER;
    case STEREO_IEM_CHANNEL: return IEM_METER;
    default: return 0;
    }
}
