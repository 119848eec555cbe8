/*
 * Turns a data type, a channel strip and a side into the name of the object that holds the data,
 * and answers what a channel is patched to and whether it has a preamp. GetDataNetObjectName is
 * the main entry; it picks a naming helper by data type, and these end in Compose, which adds the
 * prefix and checks the length. Facts about the mixer come from the callbacks in mSources and are
 * asked for again on each call, with an empty callback read as a default configuration, no source
 * or no preamp. When a name function returns false, the name it was given is left empty.
 */
#include "Surface/Core/CopyPasteReset/CopyPasteResetHelpers.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"

#include <cstdio>

namespace CopyPasteResetHelpersDetail
{
constexpr int INPUTS = 128;
constexpr int SMALL_STRIP_COUNT = 32; // FX returns, DCAs and MIDI strips asked for
constexpr const char *METERING_REPEATER = RTAControlProtocol::METERING_REPEATER_NAME;

// prefix + the formatted text; false (traced) when the result would not
// fit an object path.
template <typename... tArgs>
bool Compose(std::string &name, const std::string &prefix, const char *format, tArgs... args)
{
    // snprintf returns the length the full text needs, even when it had to cut it. With a buffer
    // twice the path size, text that was cut is also too long for a path, so it fails the test
    // below and is not used.
    char text[2 * OBJECT_PATH_SIZE];
    const int length = std::snprintf(text, sizeof text, format, args...);
    // A negative length is a formatting error. The comparison keeps one character free for the
    // terminator, so prefix and text together may have at most OBJECT_PATH_SIZE - 1.
    if (length < 0 || size_t(length) + prefix.size() >= size_t(OBJECT_PATH_SIZE))
    {
        ERR_TRACE("Object name too long: %s%.60s", prefix.c_str(), text);
        name.clear();
        return false;
    }
    name = prefix + text;
    return true;
}

// Compares the enum's numeric values, so the lists below depend on the numbering of
// eChannelStripType and have to change with it.
bool IsTypeIn(eChannelStripType type, std::initializer_list<int> types)
{
    for (int t : types)
        if (int(type) == t)
            return true;
    return false;
}

bool IsMixOrInput(eChannelStripType type) { return IsTypeIn(type, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}); }
bool IsMix(eChannelStripType type) { return IsTypeIn(type, {2, 3, 4, 5, 6, 7, 8, 10, 11}); }
// These types are stereo by their nature. The main mix can be either, so MixSideText asks the
// configuration about it.
bool IsStereoMixType(eChannelStripType type) { return IsTypeIn(type, {3, 5, 7, 11}); }
} // namespace CopyPasteResetHelpersDetail

// Returns a copy, so a caller that needs two answers that agree should take it once and ask that
// copy.
sMixerConfigurationSettings cCopyPasteResetHelpers::GetMixerConfiguration() const
{
    return mSources.mMixerConfiguration ? mSources.mMixerConfiguration() : sMixerConfigurationSettings();
}

const char *cCopyPasteResetHelpers::GetMixTypeName(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL: return "Mono Group";
    case STEREO_GROUP_CHANNEL: return "Stereo Group";
    case MONO_AUX_CHANNEL: return "Mono Aux";
    case STEREO_AUX_CHANNEL: return "Stereo Aux";
    case MONO_FX_SEND_CHANNEL: return "Mono FX";
    case STEREO_FX_SEND_CHANNEL: return "Stereo FX";
    case MAIN_CHANNEL: return "Main";
    case MONO_MATRIX_CHANNEL: return "Mono Matrix";
    case STEREO_MATRIX_CHANNEL: return "Stereo Matrix";
    case MONO_WEDGE_CHANNEL: return "Mono Wedge";
    case STEREO_IEM_CHANNEL: return "Stereo IEM";
    // The empty string, rather than null, can still be passed to a %s format.
    default: ERR_TRACE("Fool, this ain't no mix channel type %d", int(type)); return "";
    }
}

// False means the key is not a mix, and side is then left untouched. A mono mix succeeds with an
// empty side, so a single name format serves both: its last argument just prints nothing.
bool cCopyPasteResetHelpers::MixSideText(const sChannelStripKey &key, bool rightSide, const char *&side) const
{
    using namespace CopyPasteResetHelpersDetail;
    const eChannelStripType type = key.mChannelStripType;
    if (!IsMix(type))
        return false;
    side = "";
    if (IsStereoMixType(type))
        side = GetLeftRightString(rightSide);
    else if (type == MAIN_CHANNEL)
    {
        // Number and width are read from one copy of the configuration so that they belong
        // together. A main mix that the configuration does not know gets no side text.
        const sMixerConfigurationSettings configuration = GetMixerConfiguration();
        const UBYTE mix = configuration.GetNumberOfMixChannel(key);
        if (mix != sMixerConfigurationSettings::NO_MIX && configuration.IsMixChannelStereo(mix))
            side = GetLeftRightString(rightSide);
    }
    return true;
}

// A null format says that this kind of channel has no such object, and the call then ends in the
// trace. Mixes are named by type, by number within the type and by side: a stereo aux with strip
// number 2 passes "Stereo Aux", 3 and the side's text.
bool cCopyPasteResetHelpers::InputOrMixName(const sChannelStripKey &key, bool rightSide, const char *inputFormat,
                                            const char *mixFormat, const char *what, std::string &name) const
{
    const std::string &prefix = mSources.mRackPrefix;
    if (key.mChannelStripType == INPUT_CHANNEL && inputFormat != nullptr)
        return CopyPasteResetHelpersDetail::Compose(name, prefix, inputFormat, key.mChannelStripNumber + 1);
    const char *side = "";
    if (mixFormat != nullptr && MixSideText(key, rightSide, side))
        return CopyPasteResetHelpersDetail::Compose(name, prefix, mixFormat, GetMixTypeName(key.mChannelStripType),
                                                    key.mChannelStripNumber + 1, side);
    ERR_TRACE("No %s for channel type %d", what, int(key.mChannelStripType));
    name.clear();
    return false;
}

// Unlike InputOrMixName, this names a mix by its overall number in the configuration, not by type,
// and without a side, so both sides of a stereo mix share one object. A strip that is mix 10 in
// the configuration gives 11.
bool cCopyPasteResetHelpers::IntermediateName(const sChannelStripKey &key, const char *inputFormat,
                                              const char *mixFormat, const char *what, std::string &name) const
{
    const std::string &prefix = mSources.mRackPrefix;
    if (key.mChannelStripType == INPUT_CHANNEL && inputFormat != nullptr)
        return CopyPasteResetHelpersDetail::Compose(name, prefix, inputFormat, key.mChannelStripNumber + 1);
    if (CopyPasteResetHelpersDetail::IsMix(key.mChannelStripType))
    {
        const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
        // A mix missing from the present configuration has no overall number, so it ends in the
        // trace like a wrong channel type.
        if (mix != sMixerConfigurationSettings::NO_MIX)
            return CopyPasteResetHelpersDetail::Compose(name, prefix, mixFormat, mix + 1);
    }
    ERR_TRACE("No %s for channel type %d", what, int(key.mChannelStripType));
    name.clear();
    return false;
}

// The name follows the unit patched into the insert, not the channel: source number 4 gives unit
// 5. An insert that is empty or holds something else fails.
bool cCopyPasteResetHelpers::DynamicsName(const sChannelStripKey &key, bool insertB, std::string &name) const
{
    const sAudioSource source = insertB ? GetChannelInsertBSource(key) : GetChannelInsertASource(key);
    if (source.mSourceType != SOURCE_DYNAMICS_UNIT)
    {
        ERR_TRACE("No Kiv6 for channel type %d, Num: %d", int(key.mChannelStripType), key.mChannelStripNumber);
        name.clear();
        return false;
    }
    return CopyPasteResetHelpersDetail::Compose(name, mSources.mRackPrefix, DynamicsUnitProtocol::UNIT_NAME_FORMAT,
                                                source.mSourceNumber + 1);
}

bool cCopyPasteResetHelpers::GetDataNetObjectName(eCopyPasteResetDataType type, const sChannelStripKey &key,
                                                  bool rightSide, std::string &name) const
{
    using namespace CopyPasteResetHelpersDetail;
    const std::string &prefix = mSources.mRackPrefix;
    const eChannelStripType strip = key.mChannelStripType;
    const int number = key.mChannelStripNumber + 1;
    // For data that exists on input strips alone; other strips are traced and refused.
    auto inputOnly = [&](const char *format, const char *what) {
        if (strip == INPUT_CHANNEL)
            return Compose(name, prefix, format, number);
        ERR_TRACE("No %s for channel type %d", what, int(strip));
        name.clear();
        return false;
    };
    // Cleared first because several of the failing branches below return without touching the
    // name.
    name.clear();
    // The range tests depend on the band types being consecutive in the enum. All bands of an
    // equaliser lead to the same object, so the name does not tell which band was asked for.
    if (type >= CPR_DATA_PEQ_LF_GAIN && type <= CPR_DATA_PEQ_HF_GAIN)
        return IntermediateName(key, ParametricEQProtocol::INPUT_PEQ_INTERMEDIATE_NAME,
                                ParametricEQProtocol::MIX_PEQ_INTERMEDIATE_NAME, "PEQ Intermediate", name);
    if (type >= CPR_DATA_FX_PEQ_LF_GAIN && type <= CPR_DATA_FX_PEQ_HF_GAIN)
    {
        if (strip == FX_RETURN_CHANNEL)
            return Compose(name, prefix, ParametricEQProtocol::FX_RETURN_PEQ_INTERMEDIATE_NAME, number);
        ERR_TRACE("No PEQ Intermediate for channel type %d", int(strip));
        return false;
    }
    // The null input format makes this fail for input channels.
    if (type >= CPR_DATA_GEQ_BAND_1_GAIN && type <= CPR_DATA_GEQ_BAND_12_GAIN)
        return IntermediateName(key, nullptr, GraphicEQProtocol::INTERMEDIATE_NAME,
                                "GEQ PEQ Intermediate", name);
    switch (type)
    {
    case CPR_DATA_PREAMP: return GetPreampNetObjectName(key, rightSide, name);
    case CPR_DATA_TRIM:
        // The right side of an input is the next input's own attenuator: strip number 4 gives 5
        // for the left and 6 for the right. A mix carries the side in its name instead.
        if (strip == INPUT_CHANNEL)
            return Compose(name, prefix, ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, number + (rightSide ? 1 : 0));
        return InputOrMixName(key, rightSide, nullptr, ChannelObjectNames::MIX_DIGITAL_ATTENUATOR, "Digital Attenuator",
                              name);
    case CPR_DATA_STEREO_IMAGE: return inputOnly(ChannelObjectNames::STEREO_IMAGE, "Stereo Image");
    case CPR_DATA_PREAMP_MODEL: return inputOnly(ChannelObjectNames::PREAMP_MODEL, "Preamp Model");
    case CPR_DATA_HPF: return inputOnly(HighPassFilterProtocol::UNIT_NAME, "HPF");
    case CPR_DATA_LPF: return inputOnly(ParametricEQProtocol::INPUT_LPF_NAME, "LPF");
    case CPR_DATA_GATE: return inputOnly(ChannelObjectNames::GATE, "Gate");
    case CPR_DATA_GATE_SCF: return inputOnly(ParametricEQProtocol::GATE_SIDE_CHAIN_NAME, "Gate SC");
    case CPR_DATA_GATE_SC_SOURCE: return inputOnly(ChannelObjectNames::GATE_SIDE_CHAIN_SOURCE, "Gate SC Source");
    case CPR_DATA_PEQ:
        return InputOrMixName(key, rightSide, ParametricEQProtocol::INPUT_PEQ_NAME, ChannelObjectNames::MIX_PEQ,
                              "PEQ", name);
    case CPR_DATA_GEQ: return InputOrMixName(key, rightSide, nullptr, ChannelObjectNames::MIX_GEQ, "GEQ", name);
    case CPR_DATA_COMPRESSOR:
        return InputOrMixName(key, rightSide, ChannelObjectNames::INPUT_COMPRESSOR, ChannelObjectNames::MIX_COMPRESSOR,
                              "Compressor", name);
    case CPR_DATA_COMPRESSOR_SC_SOURCE:
        return InputOrMixName(key, rightSide, ChannelObjectNames::INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE,
                              ChannelObjectNames::MIX_COMPRESSOR_SIDE_CHAIN_SOURCE, "Compressor SC Source", name);
    case CPR_DATA_DELAY:
        return InputOrMixName(key, rightSide, ChannelObjectNames::INPUT_DELAY, ChannelObjectNames::MIX_DELAY, "Delay",
                              name);
    case CPR_DATA_DIRECT_OUT: return inputOnly(ChannelObjectNames::INPUT_DIRECT_OUTPUT, "Direct Out");
    // This name is fixed: it takes no rack prefix and does not depend on the strip.
    case CPR_DATA_MIX_ASSIGNMENTS: name = CopyPasteResetProtocol::MIX_ASSIGNMENTS_NAME; return true;
    case CPR_DATA_MIDI_STRIP:
        // MIDI strips are numbered but have no rack prefix, hence the empty string.
        if (strip == MIDI_STRIP_CHANNEL)
            return Compose(name, std::string(), MIDIStripProtocol::STRIP_OBJECT_FORMAT, number);
        ERR_TRACE("No MIDI strip for channel type %d", int(strip));
        return false;
    case CPR_DATA_FX_RETURN_PEQ:
        if (strip == FX_RETURN_CHANNEL)
            return Compose(name, prefix, rightSide ? ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME
                                                   : ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME,
                           number);
        ERR_TRACE("No PEQ for channel type %d", int(strip));
        return false;
    case CPR_DATA_METERING_BALLISTICS: name = METERING_REPEATER; return true;
    case CPR_DATA_DYNAMICS_INSERT_A: return DynamicsName(key, false, name);
    case CPR_DATA_DYNAMICS_INSERT_B: return DynamicsName(key, true, name);
    // The object's name goes in as an argument of "%s", so it is not read as a format itself and
    // still gets the prefix and the length check.
    case CPR_DATA_AMM: return Compose(name, prefix, "%s", AutoMicMixerProtocol::RACK_OBJECT_NAME);
    case CPR_DATA_SCENE_STORE_UNDO: name = SceneManagerIntermediateProtocol::OBJECT_NAME; return true;
    default: ERR_TRACE("Unknown target data type %d", int(type)); return false;
    }
}

// The key has to be the left channel of a pair, since the right side is taken to be the socket
// after the one the key is patched to.
bool cCopyPasteResetHelpers::GetPreampNetObjectName(const sChannelStripKey &key, bool rightSide,
                                                    std::string &name) const
{
    name.clear();
    if (!ChannelCanHaveAudioSource(key))
    {
        ERR_TRACE("Channel type %d cannot have an audio source", int(key.mChannelStripType));
        return false;
    }
    sAudioSource source = GetChannelAudioSource(key);
    // The shift comes before the preamp test, so the right socket has to have a preamp itself. A
    // left side on surface socket 7 gives 8 for the right, which is refused because sockets 8 to
    // 11 have none. The source is a local copy, so the patch is not affected.
    if (rightSide)
        source.mSourceNumber = UWORD(source.mSourceNumber + 1);
    if (!AudioSourceHasPreamp(source))
    {
        ERR_TRACE("Channel type %d number %d does not have a preamp", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return false;
    }
    return GetPreampNetObjectNameFromAudioSource(source, name);
}

bool cCopyPasteResetHelpers::GetPreampNetObjectNameFromAudioSource(const sAudioSource &source,
                                                                   std::string &name) const
{
    using namespace CopyPasteResetHelpersDetail;
    const std::string &prefix = mSources.mRackPrefix;
    const int n = source.mSourceNumber;
    name.clear();
    // Tested here as well because the function can be called directly; the number ranges below
    // depend on it.
    if (!AudioSourceHasPreamp(source))
        return false;
    switch (source.mSourceType)
    {
    case SOURCE_STAGEBOX_INPUT: return Compose(name, prefix, IOObjectNames::RACK_LOCAL_ANALOGUE_INPUT, n + 1);
    case SOURCE_ZORVANE_INPUT:
        // The subtractions make each group count from 1: socket 12 gives 1, 43 gives 32, 44 gives
        // 1 and 172 gives 1. Sockets 8 to 11 would fall into the second range but have already
        // been refused. Surface objects are named without the rack prefix.
        if (n < 8)
            return Compose(name, std::string(), IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, n + 1);
        if (n < 44)
            return Compose(name, std::string(), IOObjectNames::SURFACE_STROND_ANALOGUE_INPUT, n - 11);
        if (n < 172)
            return Compose(name, std::string(), IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[0], n - 43);
        return Compose(name, std::string(), IOObjectNames::SURFACE_PORT_ANALOGUE_INPUT[1], n - 171);
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
        // The module's distance from the first one selects its name format, so the three source
        // types have to be consecutive.
        return Compose(name, prefix, IOObjectNames::RACK_SLOT_ANALOGUE_INPUT[source.mSourceType - SOURCE_IO_MODULE_1_INPUT],
                       n + 1);
    case SOURCE_STROND_1_INPUT: return Compose(name, prefix, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, n + 1);
    // The second source continues the numbering of the first: its socket 0 is input 33.
    case SOURCE_STROND_2_INPUT: return Compose(name, prefix, IOObjectNames::RACK_STROND_ANALOGUE_INPUT, n + 33);
    default: return false;
    }
}

bool cCopyPasteResetHelpers::GetStageBoxSceneManagerNetObjectName(std::string &name) const
{
    return CopyPasteResetHelpersDetail::Compose(name, mSources.mRackPrefix, "%s", IOObjectNames::RACK_SCENE_MANAGER);
}

// Takes the rack prefix, unlike the surface preamps above.
bool cCopyPasteResetHelpers::GetSurfaceSceneManagerNetObjectName(std::string &name) const
{
    return CopyPasteResetHelpersDetail::Compose(name, mSources.mRackPrefix, "%s",
                                                IOObjectNames::SURFACE_SCENE_MANAGER);
}

// Asks the hardware callbacks and treats a missing one as no preamp, so with nothing set up the
// answer is false for any source.
bool cCopyPasteResetHelpers::AudioSourceHasPreamp(const sAudioSource &source) const
{
    const int n = source.mSourceNumber;
    // Slots 1 to 3 are the I/O modules, 4 and 5 the surface's two ports, and the socket counts
    // from 0 within its slot: surface socket 50 is asked for as slot 4, socket 6.
    auto socketType = [&](int slot, int socket) {
        return mSources.mSocketHasPreamp && mSources.mSocketHasPreamp(slot, socket);
    };
    switch (source.mSourceType)
    {
    case SOURCE_STAGEBOX_INPUT:
        // The socket has to be below both the fixed limit of 64 and the number the rack reports.
        return n < 64 && mSources.mRackInputSockets && n < mSources.mRackInputSockets();
    case SOURCE_ZORVANE_INPUT:
        if (n < 8)
            return mSources.mSurfaceAnalogueInputs && n < mSources.mSurfaceAnalogueInputs();
        if (n >= 12 && n < 44)
            return mSources.mSurfaceAnalogueInputCard && mSources.mSurfaceAnalogueInputCard(source);
        if (n >= 44 && n < 172)
            return socketType(4, n - 44);
        if (n >= 172 && n < 300)
            return socketType(5, n - 172);
        // Reached by sockets 8 to 11 and by 300 and above, which have no preamp.
        return false;
    case SOURCE_IO_MODULE_1_INPUT: return socketType(1, n);
    case SOURCE_IO_MODULE_2_INPUT: return socketType(2, n);
    case SOURCE_IO_MODULE_3_INPUT: return socketType(3, n);
    case SOURCE_STROND_1_INPUT:
    // The number is not checked here; the callback gets the whole source and decides.
    case SOURCE_STROND_2_INPUT: return mSources.mRackAnalogueInputCard && mSources.mRackAnalogueInputCard(source);
    default: return false;
    }
}

bool cCopyPasteResetHelpers::ChannelExists(const sChannelStripKey &key) const
{
    using namespace CopyPasteResetHelpersDetail;
    const eChannelStripType type = key.mChannelStripType;
    const int number = key.mChannelStripNumber;
    if (type == INPUT_CHANNEL)
        return number < INPUTS;
    // Whether a mix exists depends on the present configuration, while the other kinds have fixed
    // limits.
    if (IsMix(type))
        return GetMixerConfiguration().DoesMixChannelExist(key);
    if (type == FX_RETURN_CHANNEL || type == DCA_CHANNEL || type == MIDI_STRIP_CHANNEL)
        return number < SMALL_STRIP_COUNT;
    // There is one strip of each of these, so only number 0 exists.
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
        return number == 0;
    ERR_TRACE("Unhandled ChannelStripType:%d", int(type));
    return false;
}

bool cCopyPasteResetHelpers::ChannelIsStereo(const sChannelStripKey &key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (type == INPUT_CHANNEL)
    {
        // Both inputs of a pair give the same answer: 6 and 7 are pair 3. The limit is tested
        // before the array is indexed, so an input number of 128 or more is simply not stereo.
        const int pair = key.mChannelStripNumber / 2;
        return pair < 64 && mSources.mStereoInputPairs && mSources.mStereoInputPairs()[size_t(pair)];
    }
    if (CopyPasteResetHelpersDetail::IsMix(type))
    {
        const sMixerConfigurationSettings configuration = GetMixerConfiguration();
        // Existence is tested first so that the stereo lookup gets a valid mix number and not
        // NO_MIX.
        if (!configuration.DoesMixChannelExist(key))
            return false;
        return configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(key));
    }
    // FX returns count as stereo without asking the configuration; the remaining types count as
    // mono.
    return type == FX_RETURN_CHANNEL;
}

bool cCopyPasteResetHelpers::IsMixChannel(const sChannelStripKey &key)
{
    return CopyPasteResetHelpersDetail::IsMix(key.mChannelStripType);
}

bool cCopyPasteResetHelpers::ChannelCanHaveAudioSource(const sChannelStripKey &key)
{
    // The list leaves out types 6 and 7, which IsMix does accept, so being a mix is not enough to
    // have an external source.
    return CopyPasteResetHelpersDetail::IsTypeIn(key.mChannelStripType, {1, 2, 3, 4, 5, 8, 10, 11});
}

bool cCopyPasteResetHelpers::ChannelHasPreamp(const sChannelStripKey &key) const
{
    // The type is tested first because GetChannelAudioSource traces an error for a type that
    // cannot have a source, and this query should be silent for such a channel.
    return ChannelCanHaveAudioSource(key) && AudioSourceHasPreamp(GetChannelAudioSource(key));
}

// NO_AUDIO_SOURCE covers all failures: a wrong type, an input number of 128 or more, a mix missing
// from the configuration and an empty callback. Just the wrong type is traced.
sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(const sChannelStripKey &key) const
{
    if (!ChannelCanHaveAudioSource(key))
    {
        ERR_TRACE("Channel type %d cannot have an audio source", int(key.mChannelStripType));
        return NO_AUDIO_SOURCE;
    }
    if (key.mChannelStripType == INPUT_CHANNEL)
    {
        if (key.mChannelStripNumber >= CopyPasteResetHelpersDetail::INPUTS || !mSources.mActiveInputSource)
            return NO_AUDIO_SOURCE;
        return mSources.mActiveInputSource(key.mChannelStripNumber);
    }
    // The patch holds external sources by overall mix number, so the strip's type and number are
    // translated first.
    const UBYTE mix = GetMixerConfiguration().GetNumberOfMixChannel(key);
    if (mix == sMixerConfigurationSettings::NO_MIX || !mSources.mMixExternalSource)
        return NO_AUDIO_SOURCE;
    return mSources.mMixExternalSource(mix);
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertASource(const sChannelStripKey &key) const
{
    // The second argument chooses the insert: false for A, true for B.
    return mSources.mInsertSource ? mSources.mInsertSource(key, false) : NO_AUDIO_SOURCE;
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertBSource(const sChannelStripKey &key) const
{
    return mSources.mInsertSource ? mSources.mInsertSource(key, true) : NO_AUDIO_SOURCE;
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertATarget(const sChannelStripKey &key) const
{
    // True for a dynamics unit alone, the same test DynamicsName makes, so a caller can ask here
    // first and avoid its trace.
    return GetChannelInsertASource(key).mSourceType == SOURCE_DYNAMICS_UNIT;
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertBTarget(const sChannelStripKey &key) const
{
    return GetChannelInsertBSource(key).mSourceType == SOURCE_DYNAMICS_UNIT;
}
