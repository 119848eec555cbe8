// Control paths into (object, parameter) pairs: one rule per keyword, read
// against the configurations passed in. No state; dispatch thread.
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "RirizOdu/Core/CustomController/AssignmentHelper.h"
#include "RirizOdu/Core/CustomController/SceneNames.h"

#include <cstdio>

namespace CustomController
{
namespace ConfigManagerQVTPathsDetail
{
namespace Meters = MeteringProtocol;
namespace CC = CustomControllerProtocol;
using tSegments = std::vector<std::string>;

// Neither 0 nor 1, so the word "mon" translates to no strip in the rules that use it.
constexpr UBYTE NO_MONITOR_KIND = 255;
// Keeps the largest number at 99999, so ToPositiveInt cannot overflow an int.
constexpr int MAX_NUMBER_DIGITS = 5;
// The highest number that survives the cast to UBYTE in a strip key.
constexpr int MAX_STRIP_NUMBER = 255;
constexpr int LAST_INPUT = 127;
constexpr int LAST_DCA = 23;
// Mute groups are addressed as DCA strips that follow the 24 DCAs: numbers 24 to 31. This is why
// several rules refuse a DCA number above the last DCA.
constexpr int FIRST_MUTE_GROUP = 24;
constexpr int MUTE_GROUPS = 8;
constexpr int LAST_FX_RETURN = 15;
constexpr int LAST_SCENE = CC::SCENE_NAMES_NUMBER_OF_SCENES - 1;
constexpr int LAST_AMM_CHANNEL = 127;
constexpr int LAST_AMM = AutoMicMixerProtocol::MAX_AMMS - 1;
constexpr int FX_UNITS = CC::TAP_TEMPO_FX_UNITS;
// Mono and stereo FX sends share these numbers, the stereo ones following the mono ones.
constexpr int FX_METER_NUMBERS = 16;

const char *const LEFT = "lefths";
const char *const RIGHT = "righths";

// The input meter taps: the block of each within the repeater's inputs.
constexpr int INPUT_POST_PRE = 0;
constexpr int INPUT_POST_PEQ = 2;
constexpr int INPUT_POST_COMP = 3;
constexpr int INPUT_POST_DELAY = 4;
constexpr int INPUT_GATE_REDUCTION = 7;
constexpr int INPUT_COMP_REDUCTION = 8;
// The mix meter taps: the block of each within the repeater's mixes.
struct sMixTap
{
    const char *mWord;
    int mBlock;
};
// The last entry serves the gain reduction paths: in grmeter/comp/grp/0 the word "comp" stands
// where a meter path has its tap, so the same lookup finds it.
constexpr sMixTap MIX_TAPS[] = {{"postpre", 0}, {"postpeq", 2},  {"postgeq", 3}, {"postcomp", 4},
                                {"postfad", 5}, {"postins", 6},  {"comp", 8}};
const char *const COMP = "comp";
const char *const GATE = "gate";

// Empty segments in the middle are kept, but one trailing slash adds nothing: "mute/ip/3/" gives
// three segments, "mute//3" gives three with an empty second, and an empty path gives none.
tSegments Split(const std::string &path)
{
    tSegments segments;
    std::string current;
    for (char c : path)
    {
        if (c == '/')
        {
            segments.push_back(current);
            current.clear();
        }
        else
            current += c;
    }
    if (!current.empty())
        segments.push_back(current);
    return segments;
}

// The format must take exactly one int. A result longer than 95 characters is cut off.
std::string Format(const char *format, int number)
{
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), format, number);
    return buffer;
}

// The length is tested first, so callers can ask about an optional segment that may not be there.
bool IsSegment(const tSegments &segments, size_t index, const char *word)
{
    return segments.size() > index && segments[index] == word;
}

// The strip the words at `typeIndex` and `typeIndex` + 1 name.
bool StripKey(const tSegments &segments, size_t typeIndex, sChannelStripKey &key)
{
    // Reads two segments without a length test, so the caller must have made sure that both exist.
    const int number = cConfigManagerQVT::ToPositiveInt(segments[typeIndex + 1]);
    if (number < 0 || number > MAX_STRIP_NUMBER)
        return false;
    // An unknown type word is not refused here. The key then holds no strip type, and the rules
    // depend on the helper's empty name or zero parameter to turn it down.
    key = {cConfigManagerQVT::ToChannelStripType(segments[typeIndex], NO_MONITOR_KIND), UBYTE(number)};
    return true;
}

bool IsDCAAboveLast(const sChannelStripKey &key)
{
    return key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber > LAST_DCA;
}

// The count of a mix kind in the configuration, -1 for a word that is none.
int MixCount(const std::string &word, const sMixerConfigurationSettings &mixer)
{
    if (word == "grp")
        return mixer.mNumberOfMonoGroups;
    if (word == "stgrp")
        return mixer.mNumberOfStereoGroups;
    if (word == "aux")
        return mixer.mNumberOfMonoAuxes;
    if (word == "staux")
        return mixer.mNumberOfStereoAuxes;
    if (word == "main")
        return mixer.GetNumberOfMainMixChannels();
    if (word == "mtx")
        return mixer.mNumberOfMonoMatrices;
    if (word == "stmtx")
        return mixer.mNumberOfStereoMatrices;
    // Below zero, so a number of 0 or more fails the range test for a word that is not a mix.
    return -1;
}

// The mix number of (word, n), or -1.
int MixNumber(const std::string &word, int number, const sMixerConfigurationSettings &mixer)
{
    // Tested before the cast to UBYTE, so a large number cannot wrap round to a mix that exists.
    if (number < 0 || number >= MixCount(word, mixer))
        return -1;
    const UBYTE mix =
        mixer.GetNumberOfMixChannel(cConfigManagerQVT::ToChannelStripType(word, NO_MONITOR_KIND), UBYTE(number));
    // 255 is taken as the configuration's answer for no mix.
    return mix == 255 ? -1 : mix;
}

// Lives for one translation and holds references to the caller's data. Rules append straight to
// the caller's result, so a rule should check everything before its first Add, unless leftover
// pairs are wanted on failure.
struct sContext
{
    const tSegments &mSegments;
    const sMixerConfigurationSettings &mMixer;
    const tFXTapFlags &mFXTapFlags;
    const cAssignmentHelper &mHelper;
    const cSceneNames *mSceneNames;
    tNameParamPairs &mPairs;

    // No bounds test; Resolve checks the segment count before it calls a rule.
    int Number(size_t index) const { return cConfigManagerQVT::ToPositiveInt(mSegments[index]); }
    void Add(const std::string &name, UWORD parameter) { mPairs.emplace_back(name, parameter); }
};

// Keywords whose one pair is a fixed object and a parameter counted from a
// base, for a number of segment 1 up to a limit.
bool NumberedRule(sContext &c, int last, const char *object, UWORD base)
{
    const int n = c.Number(1);
    if (n < 0 || n > last)
        return false;
    c.Add(object, UWORD(base + n));
    return true;
}

bool ChannelNameRule(sContext &c)
{
    std::string manager;
    const eChannelStripType type = cConfigManagerQVT::ToChannelStripType(c.mSegments[1], NO_MONITOR_KIND);
    // The manager name depends on the type alone; the number is checked against the configuration
    // further down.
    c.mHelper.GetNameAndColourManagerName(manager, type);
    const int n = c.Number(2);
    if (manager.empty() || n < 0 || n > MAX_STRIP_NUMBER)
        return false;
    // The helper leaves both values alone for a channel that is not configured, so a colour still
    // at 0 means failure.
    UWORD name = 0;
    UWORD colour = 0;
    c.mHelper.GetNameAndColourManagerParameters(name, colour, type, n);
    if (colour == 0)
        return false;
    // Colour comes before name. Clients receive the pairs in this order, and a change of order
    // would count as a changed answer.
    c.Add(manager, colour);
    c.Add(manager, name);
    return true;
}

// levelup, leveldown, mainlevel, faderonoff and faderstart.
bool LevelRule(sContext &c, bool faderIndicator)
{
    sChannelStripKey key{};
    if (!StripKey(c.mSegments, 1, key))
        return false;
    // The gain object and parameter belong to the adjusted strip, which can differ from the one in
    // the path when inputs are paired.
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    const std::string name =
        faderIndicator ? c.mHelper.GetFaderIndicatorNetObjectName(adj) : c.mHelper.GetGainNetObjectName(adj);
    if (name.empty() || IsDCAAboveLast(adj))
        return false;
    c.Add(name, c.mHelper.GetGainParameter(adj));
    return true;
}

// Inputs, DCAs, FX sends and FX returns each have their own object and limit. Whatever is left is
// looked up as a mix, where an unknown word is refused.
bool MuteRule(sContext &c)
{
    const std::string &type = c.mSegments[1];
    const int n = c.Number(2);
    if (n < 0)
        return false;
    const sMixerConfigurationSettings &mixer = c.mMixer;
    if (type == "ip")
    {
        if (n > LAST_INPUT)
            return false;
        c.Add(InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::MainMute(c.mHelper.AdjustInputNumber(UBYTE(n))));
        return true;
    }
    if (type == "dca")
    {
        if (n > LAST_DCA)
            return false;
        c.Add(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::Mute(n));
        return true;
    }
    if (type == "fx" || type == "stfx")
    {
        const bool stereo = type == "stfx";
        if (n >= (stereo ? mixer.mNumberOfStereoFXSends : mixer.mNumberOfMonoFXSends))
            return false;
        // Stereo sends follow the mono ones: with 4 mono sends, stfx/1 becomes mute 5.
        c.Add(FXSendMixerProtocol::OBJECT_NAME,
              FXSendMixerProtocol::Mute(stereo ? mixer.mNumberOfMonoFXSends + n : n));
        return true;
    }
    if (type == "fxret")
    {
        if (n > LAST_FX_RETURN)
            return false;
        // FX returns are counted in twos in that mixer, so fxret/3 takes the mute of channel 6.
        c.Add(FXReturnMixerProtocol::OBJECT_NAME, FXReturnMixerProtocol::MainMute(2 * n));
        return true;
    }
    const int mix = MixNumber(type, n, mixer);
    if (mix < 0)
        return false;
    c.Add(MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixMute(mix));
    return true;
}

// The tap matters only for inputs and mixes. FX returns and stereo FX sends need a fifth segment
// for the side; without it they fall through to the mix lookup, which does not know their words
// and refuses them.
bool MeterRule(sContext &c)
{
    const tSegments &s = c.mSegments;
    const std::string &tap = s[1];
    const std::string &type = s[2];
    const int n = c.Number(3);
    const bool sideGiven = s.size() >= 5;
    // Anything but "righths" in the side segment counts as left.
    const bool right = IsSegment(s, 4, RIGHT);
    const sMixerConfigurationSettings &mixer = c.mMixer;
    auto add = [&c](UWORD parameter) { c.Add(Meters::RACK_METERING_REPEATER_NAME, parameter); };
    if (type == "ip")
    {
        if (n < 0 || n > LAST_INPUT)
            return false;
        int block = -1;
        if (tap == "postpre")
            block = INPUT_POST_PRE;
        else if (tap == "postpeq")
            block = INPUT_POST_PEQ;
        else if (tap == "postcomp")
            block = INPUT_POST_COMP;
        else if (tap == "postdelay")
            block = INPUT_POST_DELAY;
        // The trace is written only for an input number in range with an unknown tap word.
        if (block < 0)
        {
            ERR_TRACE("Invalid Metering Source Point for input channel type %s", tap.c_str());
            return false;
        }
        // The meter follows the number in the path, without the pair adjustment that levels and
        // mutes get, so both inputs of a pair keep their own meter.
        add(UWORD(Meters::InputPoint(block) + n));
        return true;
    }
    if (type == "fxret" && sideGiven)
    {
        if (n < 0 || n > LAST_FX_RETURN)
            return false;
        const SLONG meterType = right ? Meters::METER_TYPE_FX_RETURN_RIGHT : Meters::METER_TYPE_FX_RETURN_LEFT;
        add(cMeteringUtility::GetParamPoint(meterType, UBYTE(n)));
        return true;
    }
    if (type == "mon")
    {
        // Number 1 is the wedge and needs no side; number 0 is the IEM and is refused without one.
        if (n == 1)
            add(Meters::WEDGE_PAFL_POINT);
        else if (n == 0 && sideGiven)
            add(right ? Meters::IEM_PAFL_RIGHT_POINT : Meters::IEM_PAFL_LEFT_POINT);
        else
            return false;
        return true;
    }
    if (type == "fx")
    {
        if (n < 0 || n >= mixer.mNumberOfMonoFXSends || n >= FX_METER_NUMBERS)
            return false;
        add(cMeteringUtility::GetParamPoint(Meters::METER_TYPE_MONO_FX_SEND, UBYTE(n)));
        return true;
    }
    if (type == "stfx" && sideGiven)
    {
        // The meter number counts on from the mono sends. With 12 mono sends, stfx/3 uses number
        // 15, while stfx/4 would need 16 and is refused even if that send is configured.
        const int number = mixer.mNumberOfMonoFXSends + n;
        if (n < 0 || n >= mixer.mNumberOfStereoFXSends || number >= FX_METER_NUMBERS)
            return false;
        add(cMeteringUtility::GetParamPoint(
            right ? Meters::METER_TYPE_STEREO_FX_SEND_RIGHT : Meters::METER_TYPE_STEREO_FX_SEND_LEFT, UBYTE(number)));
        return true;
    }
    // Starts as unresolved; the parameter is used only when the lookup has set the status to 0.
    UWORD status = CC::NAME_PARAM_UNRESOLVED;
    UWORD parameter = 0;
    cConfigManagerQVT::GetMixMeteringParameter(s, status, parameter, mixer);
    if (status != 0)
        return false;
    add(parameter);
    return true;
}

// Gives two pairs: the gain reduction meter and the enable parameter of the unit behind it, so a
// client can tell an idle unit from one that is switched off.
bool GainReductionRule(sContext &c)
{
    const tSegments &s = c.mSegments;
    const std::string &kind = s[1];
    const std::string &type = s[2];
    const int n = c.Number(3);
    if (type == "ip")
    {
        if (n < 0 || n > LAST_INPUT || (kind != COMP && kind != GATE))
            return false;
        // The range test above makes the cast lossless. The meter below keeps the path's own
        // number, while the unit name uses the adjusted one, since a pair is worked through one
        // unit.
        const int adjusted = c.mHelper.AdjustInputNumber(UBYTE(n));
        const bool comp = kind == COMP;
        c.Add(Meters::RACK_METERING_REPEATER_NAME,
              UWORD(Meters::InputPoint(comp ? INPUT_COMP_REDUCTION : INPUT_GATE_REDUCTION) + n));
        // Unit names count from 1, so adjusted input 0 is unit 1.
        c.Add(Format(comp ? CompressorProtocol::INPUT_NAME : GateProtocol::UNIT_NAME, adjusted + 1),
              comp ? CompressorProtocol::P_ENABLE : GateProtocol::P_ENABLE);
        return true;
    }
    // Only inputs have a gate meter here; mixes offer the compressor alone.
    if (kind != COMP)
        return false;
    UWORD status = CC::NAME_PARAM_UNRESOLVED;
    UWORD parameter = 0;
    cConfigManagerQVT::GetMixMeteringParameter(s, status, parameter, c.mMixer);
    if (status != 0)
        return false;
    std::string name;
    cConfigManagerQVT::GetMixCompressorName(type, name, n, status, c.mMixer);
    if (status != 0)
        return false;
    // Added once both lookups have succeeded, so a failure leaves no meter pair behind.
    c.Add(Meters::RACK_METERING_REPEATER_NAME, parameter);
    c.Add(name, CompressorProtocol::P_ENABLE);
    return true;
}

bool PanRule(sContext &c)
{
    const tSegments &s = c.mSegments;
    const std::string &sub = s[1];
    sChannelStripKey key{};
    if (!StripKey(s, 2, key))
        return false;
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    std::string name;
    UWORD parameter = 0;
    if (sub == "mainlevel")
    {
        // The unadjusted strip: the right-hand input of a pair has no pan.
        name = c.mHelper.GetPanNetObjectName(adj);
        parameter = c.mHelper.ChannelExists(key) ? c.mHelper.GetPanParameter(key) : 0;
    }
    else if (sub == "outputBal")
    {
        // Output balance uses the strip as given for both object and parameter. Strip types
        // without a balance yield parameter 0 and are refused below.
        name = c.mHelper.GetPanNetObjectName(key);
        parameter = c.mHelper.GetOutputBalanceParameter(key);
    }
    else if (sub == "sendlevel" && s.size() >= 6)
    {
        sChannelStripKey destination{};
        if (!StripKey(s, 4, destination))
            return false;
        name = c.mHelper.GetSendPanNetObjectName(adj, destination);
        parameter = c.mHelper.GetSendPanParameter(adj, destination);
    }
    // Parameter 0 stands for "no such control" in all three forms, as does an empty name.
    if (name.empty() || parameter == 0)
        return false;
    c.Add(name, parameter);
    return true;
}

// May fail after the colour pair, which then stays before ("", 0).
bool ChannelLevelRule(sContext &c)
{
    const tSegments &s = c.mSegments;
    const eChannelStripType type = cConfigManagerQVT::ToChannelStripType(s[2], NO_MONITOR_KIND);
    std::string manager;
    c.mHelper.GetNameAndColourManagerName(manager, type);
    sChannelStripKey key{};
    // The manager test keeps out words without a strip type before the number is read.
    if (manager.empty() || !StripKey(s, 2, key))
        return false;
    UWORD name = 0;
    UWORD colour = 0;
    c.mHelper.GetNameAndColourManagerParameters(name, colour, type, key.mChannelStripNumber);
    if (colour == 0)
        return false;
    // Added before the level is resolved. A path such as channellevel/sendlevel/ip/3, with no
    // destination, therefore answers unresolved but still lists the colour pair first.
    c.Add(manager, colour);
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    if (s[1] == "mainlevel")
    {
        const std::string gain = c.mHelper.GetGainNetObjectName(adj);
        if (gain.empty() || IsDCAAboveLast(adj))
            return false;
        c.Add(gain, c.mHelper.GetGainParameter(adj));
        return true;
    }
    sChannelStripKey destination{};
    // A second word other than "mainlevel" is treated as a send, which needs six segments.
    if (s.size() < 6 || !StripKey(s, 4, destination))
        return false;
    const std::string send = c.mHelper.GetSendGainNetObjectName(adj, destination);
    if (send.empty())
        return false;
    c.Add(send, c.mHelper.GetSendGainParameter(adj, destination));
    return true;
}

// sendlevel, sendlevelup, sendleveldown and sendonoff.
bool SendRule(sContext &c, bool sendOn)
{
    sChannelStripKey key{};
    sChannelStripKey destination{};
    if (!StripKey(c.mSegments, 1, key) || !StripKey(c.mSegments, 3, destination))
        return false;
    // Only the source is adjusted for input pairs; the destination is used as given.
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    if (!sendOn)
    {
        const std::string name = c.mHelper.GetSendGainNetObjectName(adj, destination);
        if (name.empty())
            return false;
        c.Add(name, c.mHelper.GetSendGainParameter(adj, destination));
        return true;
    }
    const std::string name = c.mHelper.GetSendOnNetObjectName(adj, destination);
    const UWORD parameter = c.mHelper.GetSendOnParameter(adj, destination);
    // The send-on lookup can report "none" by parameter 0 as well as by an empty name. The DCA
    // limit applies to the destination here, not to the source.
    if (name.empty() || parameter == 0 || IsDCAAboveLast(destination))
        return false;
    c.Add(name, parameter);
    return true;
}

bool PAFLRule(sContext &c)
{
    sChannelStripKey key{};
    if (!StripKey(c.mSegments, 1, key))
        return false;
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    const std::string name = c.mHelper.GetPAFLNetObjectName(adj);
    const int bus = c.Number(3);
    // The bus must be one that the mixer configuration has. The test also makes the cast to UBYTE
    // below lossless as long as that count is at most 256.
    if (name.empty() || bus < 0 || bus >= c.mMixer.mNumberOfPAFLs)
        return false;
    c.Add(name, c.mHelper.GetPAFLParameter(adj, UBYTE(bus)));
    return true;
}

bool PAFLClearRule(sContext &c)
{
    const int n = c.Number(1);
    if (n < 0 || n >= c.mMixer.mNumberOfPAFLs)
        return false;
    // Two pairs: the parameter that clears the bus and the one that shows whether something is
    // active on it.
    c.Add(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::Clear(n));
    c.Add(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::PAFLActive(n));
    return true;
}

bool MuteGroupRule(sContext &c)
{
    const int n = c.Number(1);
    if (n < 0 || n >= MUTE_GROUPS)
        return false;
    // Mute group 2, for example, is DCA strip 26. The strip is passed to the helper's mute lookup
    // directly, as MuteRule stops at DCA 23.
    const sChannelStripKey key{DCA_CHANNEL, UBYTE(FIRST_MUTE_GROUP + n)};
    const std::string name = c.mHelper.GetMuteNetObjectName(key);
    const UWORD parameter = c.mHelper.GetMuteParameter(key);
    if (name.empty() || parameter == 0)
        return false;
    c.Add(name, parameter);
    return true;
}

bool SourceSelectRule(sContext &c)
{
    const int n = c.Number(1);
    if (n < 0 || n >= SourceSelectorProtocol::NUMBER_OF_CONTROLLERS)
        return false;
    // Controller names count from 1, so sourcesel/0 asks for the first. Its four pairs come in a
    // fixed order: source count, selection, name, colour.
    const std::string name = Format(SourceSelectorProtocol::CONTROLLER_NAME_FORMAT, n + 1);
    for (UWORD parameter : {SourceSelectorProtocol::P_NUMBER_OF_SOURCES, SourceSelectorProtocol::P_SELECTED,
                            SourceSelectorProtocol::P_NAME, SourceSelectorProtocol::P_COLOUR})
        c.Add(name, parameter);
    return true;
}

bool TalkbackAssignRule(sContext &c)
{
    sChannelStripKey key{};
    if (!StripKey(c.mSegments, 1, key))
        return false;
    const sChannelStripKey adj = c.mHelper.AdjustChannelStripKey(key);
    const std::string name = c.mHelper.GetTalkbackAssignNetObjectName(adj);
    if (name.empty())
        return false;
    // Read for the adjusted strip, the same one the object name was found with.
    c.Add(name, c.mHelper.GetTalkbackAssignParameter(adj));
    return true;
}

bool TapTempoRule(sContext &c)
{
    const tSegments &s = c.mSegments;
    // The global tempo ignores both the number and the side, so they are not checked in this form.
    if (s[2] == "global")
    {
        c.Add(CC::TAP_TEMPO_NAME, CC::TAP_P_GLOBAL);
        c.Add(CC::TAP_TEMPO_NAME, CC::TAP_P_GLOBAL_METER);
        return true;
    }
    const int n = c.Number(1);
    // A unit whose current program has no tap delay is refused. This is what makes the answer
    // depend on the flags, and why a new FX program has remembered paths translated again.
    if (n < 0 || n >= FX_UNITS || !c.mFXTapFlags[size_t(n)])
        return false;
    // Here anything but "lefths" counts as right, the opposite of the meter paths.
    const bool left = s[3] == LEFT;
    c.Add(CC::TAP_TEMPO_NAME, UWORD((left ? CC::TAP_P_LEFT_TIME : CC::TAP_P_RIGHT_TIME) + n));
    c.Add(CC::TAP_TEMPO_NAME, UWORD((left ? CC::TAP_P_LEFT_METER : CC::TAP_P_RIGHT_METER) + n));
    return true;
}

// Picks the rule by the first segment. Each length test must come before its rule, because rules
// index segments without checking. Surplus segments are ignored, so mute/ip/3/x resolves like
// mute/ip/3.
bool Resolve(sContext &c)
{
    const tSegments &s = c.mSegments;
    const std::string &keyword = s[0];
    auto atLeast = [&s](size_t count) { return s.size() >= count; };
    if (keyword == "ammchactive")
        return atLeast(2) && NumberedRule(c, LAST_AMM_CHANNEL, AutoMicMixerProtocol::RACK_OBJECT_NAME,
                                          AutoMicMixerProtocol::RACK_CHANNEL_ACTIVE);
    if (keyword == "amminout")
        return atLeast(2) && NumberedRule(c, LAST_AMM, AutoMicMixerProtocol::RACK_OBJECT_NAME,
                                          AutoMicMixerProtocol::RACK_BYPASS);
    if (keyword == "channellevel")
        return atLeast(4) && ChannelLevelRule(c);
    if (keyword == "channelname")
        return atLeast(3) && ChannelNameRule(c);
    if (keyword == "custmidi")
    {
        c.Add(RackObjectNames::MIDI_MANAGER, MIDIManagerProtocol::P_MIDI);
        return true;
    }
    if (keyword == "faderonoff" || keyword == "faderstart")
        return atLeast(3) && LevelRule(c, true);
    if (keyword == "grmeter")
        return atLeast(4) && GainReductionRule(c);
    if (keyword == "levelup" || keyword == "leveldown" || keyword == "mainlevel")
        return atLeast(3) && LevelRule(c, false);
    if (keyword == "meter")
        return atLeast(4) && MeterRule(c);
    if (keyword == "mute")
        return atLeast(3) && MuteRule(c);
    if (keyword == "mutegrp")
        return atLeast(2) && MuteGroupRule(c);
    if (keyword == "pafl")
        return atLeast(4) && PAFLRule(c);
    if (keyword == "paflclear")
        return atLeast(2) && PAFLClearRule(c);
    if (keyword == "pan")
        return atLeast(4) && PanRule(c);
    if (keyword == "scenename")
    {
        // Takes the name from the live object if there is one, otherwise the protocol's fixed
        // name.
        const char *sceneNames = c.mSceneNames ? c.mSceneNames->GetName() : CC::SCENE_NAMES_NAME;
        return atLeast(2) && NumberedRule(c, LAST_SCENE, sceneNames, CC::SCENE_NAMES_P_FIRST_NAME);
    }
    if (keyword == "scenerecall")
    {
        // The number is only checked for range. Every valid scene gives the same recall parameter,
        // so the client has to send the scene number as the value.
        const int n = atLeast(2) ? c.Number(1) : -1;
        if (n < 0 || n > LAST_SCENE)
            return false;
        c.Add(SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::P_RECALL_ROLE_0);
        return true;
    }
    if (keyword == "sendlevel" || keyword == "sendlevelup" || keyword == "sendleveldown")
        return atLeast(5) && SendRule(c, false);
    if (keyword == "sendonoff")
        return atLeast(5) && SendRule(c, true);
    if (keyword == "sourcesel")
        return atLeast(2) && SourceSelectRule(c);
    if (keyword == "talkbackassign")
        return atLeast(3) && TalkbackAssignRule(c);
    if (keyword == "taptempo")
        return atLeast(4) && TapTempoRule(c);
    return false;
}
} // namespace ConfigManagerQVTPathsDetail

void cConfigManagerQVT::GetNetObjectNameAndParameter(const std::string &path, const sMixerConfigurationSettings &mixer,
                                                     const sInputConfigurationSettings &input,
                                                     const tFXTapFlags &fxTapFlags, const cAssignmentHelper &helper,
                                                     const cSceneNames *sceneNames, UWORD &status,
                                                     tNameParamPairs &result)
{
    using namespace ConfigManagerQVTPathsDetail;
    // Cleared first, so callers can reuse one list for many paths, as the comparison of old and
    // new answers does.
    result.clear();
    status = CC::NAME_PARAM_UNRESOLVED;
    const tSegments segments = Split(path);
    // The input pairs reach the rules through the helper, which holds them.
    static_cast<void>(input);
    sContext context{segments, mixer, fxTapFlags, helper, sceneNames, result};
    if (!segments.empty() && Resolve(context))
    {
        status = 0;
        return;
    }
    // Appended, not put in place of what is there: pairs that a failed rule had already added stay
    // in front.
    result.emplace_back(std::string(), 0);
}

int cConfigManagerQVT::ToPositiveInt(const std::string &text)
{
    // The length counts digits, not value, so "000001" is refused although it is 1. An empty text
    // is refused as well.
    if (text.empty() || text.size() > size_t(ConfigManagerQVTPathsDetail::MAX_NUMBER_DIGITS))
        return -1;
    int value = 0;
    for (char c : text)
    {
        // Signs and spaces fail here too, so "-1" and "+1" both give -1, while "007" gives 7.
        if (c < '0' || c > '9')
            return -1;
        // "128" builds up as 1, 12, 128.
        value = value * 10 + (c - '0');
    }
    return value;
}

eChannelStripType cConfigManagerQVT::ToChannelStripType(const std::string &word, UBYTE monitorKind)
{
    static const struct
    {
        const char *mWord;
        eChannelStripType mType;
    } WORDS[] = {{"ip", INPUT_CHANNEL},           {"grp", MONO_GROUP_CHANNEL},      {"stgrp", STEREO_GROUP_CHANNEL},
                 {"aux", MONO_AUX_CHANNEL},       {"staux", STEREO_AUX_CHANNEL},    {"fx", MONO_FX_SEND_CHANNEL},
                 {"stfx", STEREO_FX_SEND_CHANNEL}, {"main", MAIN_CHANNEL},          {"mtx", MONO_MATRIX_CHANNEL},
                 {"stmtx", STEREO_MATRIX_CHANNEL}, {"fxret", FX_RETURN_CHANNEL},    {"dca", DCA_CHANNEL}};
    // Exact, case-sensitive match: "IP" is not an input.
    for (const auto &entry : WORDS)
        if (word == entry.mWord)
            return entry.mType;
    if (word == "mon")
        return monitorKind == 0 ? MONO_WEDGE_CHANNEL : monitorKind == 1 ? STEREO_IEM_CHANNEL : NO_CHANNEL_STRIP;
    return NO_CHANNEL_STRIP;
}

void cConfigManagerQVT::GetMixMeteringParameter(const std::vector<std::string> &segments, UWORD &status,
                                                UWORD &parameter, const sMixerConfigurationSettings &mixer)
{
    using namespace ConfigManagerQVTPathsDetail;
    // Set before the first return, so every early exit reports a failure; `parameter` is then left
    // as the caller had it.
    status = CC::NAME_PARAM_UNRESOLVED;
    if (segments.size() < 4)
        return;
    const sMixTap *tap = nullptr;
    for (const sMixTap &entry : MIX_TAPS)
        if (segments[1] == entry.mWord)
            tap = &entry;
    const std::string &type = segments[2];
    // An unreadable number becomes -1 and is refused inside MixNumber.
    const int mix = MixNumber(type, ToPositiveInt(segments[3]), mixer);
    if (!tap || mix < 0)
        return;
    const bool stereo = type == "stgrp" || type == "staux" || type == "stmtx";
    // The right side of a stereo mix is the point after its left. For a stereo group at mix 10,
    // postcomp with "righths" gives MixPoint(4) + 11. Mono mixes and mains ignore a side segment,
    // and a stereo mix without one gives the left.
    parameter = UWORD(Meters::MixPoint(tap->mBlock) + mix + (stereo && IsSegment(segments, 4, RIGHT) ? 1 : 0));
    status = 0;
}

// Replaces the buffer even on failure, with a name built from "Unused", so callers must go by the
// status and not by an empty name.
void cConfigManagerQVT::GetMixCompressorName(const std::string &typeWord, std::string &buffer, int number,
                                             UWORD &status, const sMixerConfigurationSettings &mixer)
{
    const char *kind = "Unused";
    const char *side = "";
    // Names count from 1. Stereo mixes are named by their left side, whichever side the meter path
    // asks for.
    int shown = number + 1;
    status = CustomControllerProtocol::NAME_PARAM_UNRESOLVED;
    const bool valid = number >= 0 && number < ConfigManagerQVTPathsDetail::MixCount(typeWord, mixer);
    if (valid)
    {
        status = 0;
        if (typeWord == "grp")
            kind = "Mono Group";
        else if (typeWord == "stgrp")
            kind = "Stereo Group", side = "Left";
        else if (typeWord == "aux")
            kind = "Mono Aux";
        else if (typeWord == "staux")
            kind = "Stereo Aux", side = "Left";
        else if (typeWord == "mtx")
            kind = "Mono Matrix";
        else if (typeWord == "stmtx")
            kind = "Stereo Matrix", side = "Left";
        else
        {
            kind = "Main";
            // With a stereo main LR, numbers 0 and 1 share the compressor shown as 1 Left, and 4
            // and 5 the one shown as 5 Left. Numbers 2 and 3 stay 3 and 4 without a side. Without
            // stereo LR, number 5 is simply 6.
            if (mixer.mMainLRStereo && (number <= 1 || number == 4 || number == 5))
                shown = number <= 1 ? 1 : 5, side = "Left";
        }
    }
    char text[96];
    // The format must take a string, an int and a string in this order. For mono kinds the side is
    // an empty string, so the argument is still there.
    std::snprintf(text, sizeof(text), CompressorProtocol::MIX_NAME, kind, shown, side);
    buffer = text;
}
} // namespace CustomController
