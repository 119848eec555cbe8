// A channel's processing blocks: which it has, the rack's object names of
// each (protocol identifiers, spelled byte for byte as the rack registers
// them) and the meter point of each metering position.
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include "JTNet/Core/Trace.h"

#include <cstdio>

namespace ChannelProcessingDetail
{
// Each value is an index into mCachedNames and needs a place of its own: CachedName fills a slot
// only while it is empty, so two names sharing one would both return whichever was built first.
// Inputs and mixes can share the compressor and PEQ slots because a channel has a single kind.
enum eNameSlot
{
    SLOT_HPF = 0,
    SLOT_LPF = 1,
    SLOT_GATE = 2,
    SLOT_COMP = 3,
    SLOT_PEQ = 4,
    SLOT_FX_UNIT_PEQ = 5,
    SLOT_PROCESSING_ORDER = 6
};

// The mixes with their own processing: groups, auxes, mains, matrices.
bool IsMixSet(eChannelStripType type)
{
    // FX sends fall outside this set. Code that also serves them, such as GetDelayAudioObjectName,
    // has to test for them separately.
    return IsMixProcessorStripType(type);
}

std::string PrintName(const char *format, const char *a, int b)
{
    // The format must take a string and then an int, in that order. The buffer holds 127
    // characters and the terminator, and snprintf cuts off anything longer, prefix included.
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

sMeterPoint Meter(int type, int number)
{
    return sMeterPoint{SLONG(type), UBYTE(number)};
}
} // namespace ChannelProcessingDetail

// ------------------------------------------------------------- blocks

bool cChannel::HasPEQ() const
{
    // Here a mix needs its processing flag as well as its kind. FX returns answer false, since
    // their PEQ belongs to the FX unit and is named by GetFXUnitPEQAudioObjectName.
    return IsInput() || (mKind == MIX_KIND && mHasProcessing);
}

bool cChannel::HasGEQ() const
{
    return mKind == MIX_KIND && mHasProcessing;
}

bool cChannel::HasDelays() const
{
    // This depends on the mix not being an FX send, not on mHasProcessing as the two equalisers
    // do.
    return IsInput() || (mKind == MIX_KIND && !IsFXSend());
}

UBYTE cChannel::GetNumberOfParamEQBands() const
{
    // The band count goes by kind alone, so an FX return, or a mix for which HasPEQ is false,
    // still reports 4. Other kinds trace and give 0.
    if (mKind == INPUT_KIND || mKind == MIX_KIND || mKind == FX_RETURN_KIND)
        return 4;
    ERR_TRACE("Unsupported PEQ Channel Type");
    return 0;
}

// --------------------------------------------------------- object names

QString cChannel::InputObjectName(const char *format, int number) const
{
    char text[128];
    // The format takes a single int, which callers pass already counted from 1. The rack prefix is
    // added outside the buffer, so its length does not reduce the room for the name.
    std::snprintf(text, sizeof text, format, number);
    return QString::fromStdString(RackPrefix()) + QString::fromLatin1(text);
}

QString cChannel::MixObjectName(const char *format) const
{
    // The side is an empty string for a mono channel, so one format serves both widths. The format
    // must take a string, an int and a string: strip number 2 on the left half of a stereo mix
    // fills in the type name, 3 and "Left".
    const char *side = !mStereo ? "" : mLeftHandSide ? "Left" : "Right";
    char text[128];
    std::snprintf(text, sizeof text, format, GetChannelTypeName(), int(mKey.mChannelStripNumber) + 1, side);
    return QString::fromStdString(RackPrefix()) + QString::fromLatin1(text);
}

namespace ChannelProcessingDetail
{
// One input-only name: the format with n (or s), or "" with the trace.
QString InputOnly(const cChannel &channel, bool fits, const QString &name, const char *missing)
{
    // The name arrives already built, so this step only chooses between it and the trace.
    // `missing` is itself the trace's format and must hold exactly one %d for the strip type.
    if (fits)
        return name;
    ERR_TRACE(missing, int(channel.GetStripType()));
    return QString();
}
} // namespace ChannelProcessingDetail

// Defines a whole getter for a block that exists on inputs alone. The conditional keeps
// InputObjectName from running for other strip types, which go straight to the trace and an empty
// string.
#define KV_INPUT_ONLY_NAME(Method, Format, Number, Missing)                                                           \
    QString cChannel::Method() const                                                                                   \
    {                                                                                                                  \
        const bool input = mKey.mChannelStripType == INPUT_CHANNEL;                                                    \
        return ChannelProcessingDetail::InputOnly(*this, input, input ? InputObjectName(Format, Number) : QString(),   \
                                                  Missing);                                                            \
    }
// Channel numbers count from 0 and the names from 1, so channel number 0 yields a name ending its
// count at 1. The same + 1 applies to each getter below.
KV_INPUT_ONLY_NAME(GetPreampModelAudioObjectName, ChannelObjectNames::PREAMP_MODEL, mChannelNumber + 1,
                   "No GetPreampModelAudioObjectName for ChannelStripType: %d")
KV_INPUT_ONLY_NAME(GetHPFAudioObjectName, ChannelObjectNames::HIGHPASS_FILTER, mChannelNumber + 1,
                   "No GetHPFAudioObjectName for ChannelStripType: %d")
KV_INPUT_ONLY_NAME(GetLPFAudioObjectName, ChannelObjectNames::LOWPASS_FILTER, mChannelNumber + 1,
                   "No GetLPFAudioObjectName for ChannelStripType: %d")
KV_INPUT_ONLY_NAME(GetGateAudioObjectName, ChannelObjectNames::GATE, mChannelNumber + 1,
                   "No GetGateAudioObjectName for ChannelStripType: %d")
KV_INPUT_ONLY_NAME(GetGateSCFAudioObjectName, ChannelObjectNames::GATE_SIDE_CHAIN_FILTER, mChannelNumber + 1,
                   "No GetGateSCFAudioObjectName for ChannelStripType: %d")
KV_INPUT_ONLY_NAME(GetStereoImageAudioObjectName, ChannelObjectNames::STEREO_IMAGE, mChannelNumber + 1,
                   "No GetStereoImageAudioObjectName for ChannelStripType: %d")
#undef KV_INPUT_ONLY_NAME

namespace ChannelProcessingDetail
{
// An input name with n, a mix-set name with type, s and side, or "" traced.
QString InputOrMix(const cChannel &channel, const QString &input, const QString &mix, const char *missing)
{
    // Both candidate names are built before the call, whatever the strip type, and one or both are
    // then dropped. Building them must therefore stay harmless for a channel of any type.
    if (channel.GetStripType() == INPUT_CHANNEL)
        return input;
    if (IsMixSet(channel.GetStripType()))
        return mix;
    ERR_TRACE(missing, int(channel.GetStripType()));
    return QString();
}
} // namespace ChannelProcessingDetail

QString cChannel::GetDigitalAttenuatorName() const
{
    // The input number is taken from the strip key here, while the compressor and PEQ names below
    // take it from mChannelNumber.
    return ChannelProcessingDetail::InputOrMix(
        *this, InputObjectName(ChannelObjectNames::INPUT_DIGITAL_ATTENUATOR, mKey.mChannelStripNumber + 1),
        MixObjectName(ChannelObjectNames::MIX_DIGITAL_ATTENUATOR),
        "No GetDigitalAttenuatorName for ChannelStripType: %d");
}

QString cChannel::GetCompAudioObjectName() const
{
    return ChannelProcessingDetail::InputOrMix(*this,
                                               InputObjectName(ChannelObjectNames::INPUT_COMPRESSOR, mChannelNumber + 1),
                                               MixObjectName(ChannelObjectNames::MIX_COMPRESSOR),
                                               "No GetCompAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetPEQAudioObjectName() const
{
    // This trace does not end the call. InputOrMix below serves neither FX returns nor FX sends,
    // so an FX return traces a second time and gets an empty string.
    if (mKey.mChannelStripType == FX_RETURN_CHANNEL)
        ERR_TRACE("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d",
                  int(mKey.mChannelStripType));
    return ChannelProcessingDetail::InputOrMix(*this, InputObjectName(ChannelObjectNames::INPUT_PEQ, mChannelNumber + 1),
                                               MixObjectName(ChannelObjectNames::MIX_PEQ),
                                               "No GetPEQAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGEQAudioObjectName() const
{
    // Inputs and FX sends have no graphic equaliser name: both trace and get an empty string.
    if (ChannelProcessingDetail::IsMixSet(mKey.mChannelStripType))
        return MixObjectName(ChannelObjectNames::MIX_GEQ);
    ERR_TRACE("No GetGEQAudioObjectName for ChannelStripType: %d", int(mKey.mChannelStripType));
    return QString();
}

QString cChannel::GetDelayAudioObjectName() const
{
    if (mKey.mChannelStripType == INPUT_CHANNEL)
        return InputObjectName(ChannelObjectNames::INPUT_DELAY, mChannelNumber + 1);
    // FX sends are added to the mix set here, so they get a delay name even though HasDelays
    // answers false for them.
    if (ChannelProcessingDetail::IsMixSet(mKey.mChannelStripType) || IsFXSend())
        return MixObjectName(ChannelObjectNames::MIX_DELAY);
    ERR_TRACE("No Delay for channel type %d", int(mKey.mChannelStripType));
    return QString();
}

QString cChannel::GetFXUnitPEQAudioObjectName() const
{
    // Each half has its own format, while the number is the unit's from the strip key plus 1.
    // Strip number 3 therefore gives 4, with the side carried by the format.
    if (mKey.mChannelStripType == FX_RETURN_CHANNEL)
        return InputObjectName(mLeftHandSide ? ChannelObjectNames::FX_RETURN_LEFT_PEQ
                                             : ChannelObjectNames::FX_RETURN_RIGHT_PEQ,
                               mKey.mChannelStripNumber + 1);
    ERR_TRACE("No GetFXUnitPEQAudioObjectName for ChannelStripType: %d", int(mKey.mChannelStripType));
    return QString();
}

// ------------------------------------------------------ cached names

const char *cChannel::CachedName(int slot, bool fits, const char *error, const std::string &name)
{
    // A channel that does not fit gets a constant empty string, never null, and its slot stays
    // untouched.
    if (!fits)
    {
        ERR_TRACE("%s", error);
        return "";
    }
    std::string &cached = mCachedNames[size_t(slot)];
    // The first call fills the slot and later calls ignore `name`, although the caller has built
    // it again. A changed rack prefix therefore shows up only after FreeCachedNames. The returned
    // pointer refers to the slot's own text, so it must not be used once the slot is cleared or
    // the channel is gone.
    if (cached.empty())
        cached = name;
    return cached.c_str();
}

void cChannel::FreeCachedNames()
{
    // An empty slot is what makes CachedName store a name again, so clearing is enough to have
    // each one rebuilt on its next request. Pointers handed out earlier become invalid.
    for (std::string &name : mCachedNames)
        name.clear();
}

const char *cChannel::GetHPFIntermediateName()
{
    using namespace ChannelProcessingDetail;
    // The test is on the channel's kind, where the object names above go by strip type. The name
    // is formatted only when it fits, and the empty string otherwise passed is never stored.
    const bool fits = mKind == INPUT_KIND;
    return CachedName(SLOT_HPF, fits, "Asking to GetHPFIntermediateName() on an invalid channel!",
                      fits ? PrintName(ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, RackPrefix().c_str(),
                                       mKey.mChannelStripNumber + 1)
                           : std::string());
}

const char *cChannel::GetLPFIntermediateName()
{
    using namespace ChannelProcessingDetail;
    const bool fits = mKind == INPUT_KIND;
    return CachedName(SLOT_LPF, fits, "Asking to GetLPFIntermediateName() on an invalid channel!",
                      fits ? PrintName(ChannelObjectNames::LOWPASS_FILTER_INTERMEDIATE, RackPrefix().c_str(),
                                       mKey.mChannelStripNumber + 1)
                           : std::string());
}

const char *cChannel::GetGateIntermediateName()
{
    using namespace ChannelProcessingDetail;
    const bool fits = mKind == INPUT_KIND;
    return CachedName(SLOT_GATE, fits, "Asking to GetGateIntermediateName() on an invalid channel!",
                      fits ? PrintName(ChannelObjectNames::GATE_INTERMEDIATE, RackPrefix().c_str(),
                                       mKey.mChannelStripNumber + 1)
                           : std::string());
}

const char *cChannel::GetCompIntermediateName()
{
    using namespace ChannelProcessingDetail;
    // Going by kind lets FX sends through as well, unlike GetCompAudioObjectName, which serves
    // only inputs and the mix set.
    const bool fits = mKind == INPUT_KIND || mKind == MIX_KIND;
    const char *format = mKind == INPUT_KIND ? ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE
                                             : ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE;
    // A mix is numbered by its place among all the mixes, not within its strip type as in
    // MixObjectName: mix index 10 gives 11 whatever kind of mix it is.
    return CachedName(SLOT_COMP, fits, "Asking to GetCompIntermediateName() on an invalid channel!",
                      fits ? PrintName(format, RackPrefix().c_str(), mChannelNumber + 1) : std::string());
}

const char *cChannel::GetPEQIntermediateName()
{
    using namespace ChannelProcessingDetail;
    const bool fits = mKind == INPUT_KIND || mKind == MIX_KIND;
    // The mix format is also picked for kinds that do not fit, which does no harm because it is
    // used only when `fits` is true.
    const char *format = mKind == INPUT_KIND ? ChannelObjectNames::INPUT_PEQ_INTERMEDIATE
                                             : ChannelObjectNames::MIX_PEQ_INTERMEDIATE;
    return CachedName(SLOT_PEQ, fits, "Asking to GetPEQIntermediateName() on an invalid channel!",
                      fits ? PrintName(format, RackPrefix().c_str(), mChannelNumber + 1) : std::string());
}

const char *cChannel::GetFXUnitPEQIntermediateName()
{
    using namespace ChannelProcessingDetail;
    const bool fits = mKind == FX_RETURN_KIND;
    // Both halves of a unit share one name: channel numbers 6 and 7 each give 6 / 2 + 1 = 7 / 2 +
    // 1 = 4. The integer division must come before the + 1.
    return CachedName(SLOT_FX_UNIT_PEQ, fits, "Asking to GetFXUnitPEQIntermediateName() on an invalid channel!",
                      fits ? PrintName(ChannelObjectNames::FX_RETURN_PEQ_INTERMEDIATE, RackPrefix().c_str(),
                                       mChannelNumber / 2 + 1)
                           : std::string());
}

const char *cChannel::GetProcessingOrderingSelectNetObjectName()
{
    using namespace ChannelProcessingDetail;
    // Only inputs have a selectable processing order, so a mix traces and gets the empty string.
    const bool fits = mKind == INPUT_KIND;
    return CachedName(SLOT_PROCESSING_ORDER, fits,
                      "Asking to GetProcessingOrderingSelectNetObjectName() on an invalid channel!",
                      fits ? PrintName(ChannelObjectNames::PROCESSING_ORDERING_SELECT, RackPrefix().c_str(),
                                       mChannelNumber + 1)
                           : std::string());
}

// -------------------------------------------------------- meter points

namespace ChannelProcessingDetail
{
// One meter per served strip type; `input` and `mix` are the meter types
// of an input and of the mix set (0 for none).
sMeterPoint InputOrMixMeter(const cChannel &channel, int input, int mix, const char *missing)
{
    const eChannelStripType type = channel.GetStripType();
    // The point keeps the channel number as it is, with no + 1 as in the names. For the post-PEQ
    // position, channel number 5 gives type 3, number 5 on an input and type 12, number 5 on a
    // mix. A type of 0 makes the test fail, so that position ends in the trace and NO_METER_POINT.
    if (type == INPUT_CHANNEL && input != 0)
        return Meter(input, channel.GetChannelNumber());
    if (IsMixSet(type) && mix != 0)
        return Meter(mix, channel.GetChannelNumber());
    ERR_TRACE(missing, int(type));
    return NO_METER_POINT;
}
} // namespace ChannelProcessingDetail

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 1, 10, "No PostDigitalAtten Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPreampModelMeterPoint() const
{
    // The 0 means mixes have no meter at this position. Later getters with 0 as the first number
    // exclude inputs in the same way.
    return ChannelProcessingDetail::InputOrMixMeter(*this, 2, 0, "No PostPreampModel Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    // FX returns are sent to their unit's meter first, because InputOrMixMeter would trace and
    // give no point for them.
    if (mKey.mChannelStripType == FX_RETURN_CHANNEL)
        return GetFXUnitPostEQMeterPoint();
    return ChannelProcessingDetail::InputOrMixMeter(*this, 3, 12, "No PostPEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 4, 14, "No PostComp Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 5, 0, "No PostDelay Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 6, 0, "No PostGateSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 7, 17, "No PostCompSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 8, 0, "No GateGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 9, 18, "No CompGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    // This position exists for the mix set only. FX sends are not part of that set and use
    // GetFXSendMeterPoint instead.
    return ChannelProcessingDetail::InputOrMixMeter(*this, 0, 11, "No PostMixMatrix Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 0, 13, "No PostGEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 0, 15,
                                                     "No MixPostFaderMute Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    return ChannelProcessingDetail::InputOrMixMeter(*this, 0, 16, "No MixPostInsert Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    const int f = GetFXUnitNumber();
    if (mKey.mChannelStripType == MONO_FX_SEND_CHANNEL)
        return ChannelProcessingDetail::Meter(MeteringProtocol::METER_TYPE_MONO_FX_SEND, f);
    // A stereo send has a separate meter type for each side, and both sides use the same unit
    // number. A mono send needs just the one type.
    if (mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL)
        return ChannelProcessingDetail::Meter(mLeftHandSide ? MeteringProtocol::METER_TYPE_STEREO_FX_SEND_LEFT
                                                            : MeteringProtocol::METER_TYPE_STEREO_FX_SEND_RIGHT,
                                              f);
    ERR_TRACE("No FXSend Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return NO_METER_POINT;
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    // As with the post-EQ meter below, the side picks the type and the unit number picks the
    // point, so the two halves of a unit differ only in type.
    if (mKey.mChannelStripType == FX_RETURN_CHANNEL)
        return ChannelProcessingDetail::Meter(mLeftHandSide ? 27 : 28, GetFXUnitNumber());
    ERR_TRACE("No FXReturnPreFadePreEQ Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return NO_METER_POINT;
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    if (mKey.mChannelStripType == FX_RETURN_CHANNEL)
        return ChannelProcessingDetail::Meter(mLeftHandSide ? MeteringProtocol::METER_TYPE_FX_RETURN_LEFT
                                                            : MeteringProtocol::METER_TYPE_FX_RETURN_RIGHT,
                                              GetFXUnitNumber());
    ERR_TRACE("No FXReturnPreFadePostEQ Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return NO_METER_POINT;
}

sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    // The monitors exist once, so the point number is fixed at 0 and the type alone tells the
    // wedge, the left in-ear and the right in-ear apart.
    if (mKey.mChannelStripType == MONO_WEDGE_CHANNEL)
        return ChannelProcessingDetail::Meter(21, 0);
    if (mKey.mChannelStripType == STEREO_IEM_CHANNEL)
        return ChannelProcessingDetail::Meter(mLeftHandSide ? 19 : 20, 0);
    ERR_TRACE("No PAFL Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
    return NO_METER_POINT;
}

sMeterPoint cChannel::GetMainMeterPoint() const
{
    // Chooses the one position that stands for the channel's level: after the delay for an input
    // (type 5), after fader and mute for the mix set (type 15), after the EQ for an FX return. FX
    // sends and monitors use their own meters.
    switch (mKey.mChannelStripType)
    {
    case INPUT_CHANNEL: return GetPostDelayMeterPoint();
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: return GetFXSendMeterPoint();
    case FX_RETURN_CHANNEL: return GetFXUnitPostEQMeterPoint();
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return GetPAFLChannelMeterPoint();
    default:
        // The mix set is tested in the default branch because it spans several strip types. DCAs,
        // mute groups and MIDI strips fall through to the trace and have no main meter.
        if (ChannelProcessingDetail::IsMixSet(mKey.mChannelStripType))
            return GetMixPostFaderMuteMeterPoint();
        ERR_TRACE("No Main Meter for ChannelStripType: %d", int(mKey.mChannelStripType));
        return NO_METER_POINT;
    }
}
