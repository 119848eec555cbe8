// The channel, mix, FX and global links, command by command: every object
// name, parameter number, sync, remove and both-ways flag in queue order,
// written out from the unit's side of each link rather than from the
// protocol headers, so that a number or a bound that went wrong in a header
// or a loop shows up here.
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTEditor/RemoteConnection/ParameterLink/ControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/FXRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/InputRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MeteringRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/MixRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QVTEditor/RemoteConnection/ParameterLink/SurfaceControlRemoteParameterLinks.h"
#include "QVTEditor/RemoteConnection/LocalSystemStandIn.h"
#include "ConfiguredLinks.h"
#include "RecordingBuilderTest.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ChannelLinkListTest
{
// The trailing slash is part of the prefix. Described cuts a name at its first slash to find the
// object's own name, so a prefix must end in a slash and hold no other.
const std::string RACK = "10.0.0.5/";
const std::string SURFACE = "10.0.0.6/";

// One queued command as the unit's end sees it.
struct sExpected
{
    // With the prefix in the text, a command sent to the rack instead of the surface shows up as a
    // difference, even when the object name itself is right.
    std::string mRemote; // the unit's object, prefix included
    unsigned mParameter;
    bool mSync;
    bool mBidirectional;
    bool mRemove;
};

// Recorded and expected commands both become text here, so two commands are equal exactly when
// their lines are. Flags that are off add nothing: parameter 0x2000 of the rack's Mix Mixer,
// synced and both ways, reads as the full name, then "0x2000 sync both".
std::string Describe(const sExpected &e)
{
    // snprintf cuts a longer text short instead of overrunning the buffer. The parameter comes
    // after the name, so a name near 256 characters would push it out of the comparison.
    char text[256];
    std::snprintf(text, sizeof(text), "%s 0x%04X%s%s%s", e.mRemote.c_str(), e.mParameter, e.mSync ? " sync" : "",
                  e.mBidirectional ? " both" : "", e.mRemove ? " remove" : "");
    return text;
}

// The recorded commands in the same form; the local end must be the
// unit's name without its prefix, and the direction must follow
// local-is-master.
std::vector<std::string> Described(const std::vector<sRecordedLink> &links, bool localIsMaster)
{
    std::vector<std::string> out;
    for (const sRecordedLink &l : links)
    {
        // The master end is the source. With the local end as master the unit is therefore the
        // destination, otherwise it is the source; a link queued the wrong way round leaves a name
        // without its prefix in the remote position.
        const std::string &remote = localIsMaster ? l.mDestination : l.mSource;
        const std::string &local = localIsMaster ? l.mSource : l.mDestination;
        // Only zero or non-zero survives of the sync and remove values here. A test that cares
        // about the exact number has to look at the recorded link itself.
        std::string text = Describe({remote, l.mSourceParameter, l.mSync != 0, l.mBidirectional, l.mRemove != 0});
        const size_t slash = remote.find('/');
        // No expected line carries this suffix or the one below, so adding either makes the
        // comparison fail and prints the odd value in the failure message.
        if (slash == std::string::npos || remote.substr(slash + 1) != local)
            text += " local=" + local;
        if (l.mSourceParameter != l.mDestinationParameter)
            text += " dest-param-differs";
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> Described(const std::vector<sExpected> &expected)
{
    std::vector<std::string> out;
    for (const sExpected &e : expected)
        out.push_back(Describe(e));
    return out;
}

// The format must hold exactly one int conversion. With %02d, 7 becomes "07" and 128 stays "128",
// since the width is a minimum.
std::string Numbered(const char *format, int n)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

// The format takes its values in the fixed order type, number, side. "Compressor, %s Channel %02d
// %s" with Stereo Aux, 1 and Left gives "Compressor, Stereo Aux Channel 01 Left".
std::string Mix(const char *format, const char *type, int n, const char *side)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, type, n, side);
    return name;
}

// Builds the expected list: one object at a time, sync on unless told.
class cList
{
public:
    // Prefix and remove flag hold for the whole list, so a list that reaches both rack and surface
    // is built from two cList objects whose mList vectors are joined.
    explicit cList(std::string prefix = RACK, bool remove = false)
        : mPrefix(std::move(prefix))
        , mRemove(remove)
    {
    }
    // The object stays current until the next call, so a run of Add calls after one On all land on
    // the same object. Returning the list itself allows the chained style used below.
    cList &On(const std::string &object)
    {
        mObject = object;
        return *this;
    }
    cList &Add(unsigned parameter, bool sync = true, bool both = true)
    {
        // The parameter is kept to 16 bits, which matches the four hex digits that Describe
        // prints.
        mList.push_back({mPrefix + mObject, parameter & 0xFFFF, sync, both, mRemove});
        return *this;
    }
    // Both ends are included: 0x1000 to 0x1003 gives four commands. A last below first gives none.
    cList &Range(unsigned first, unsigned last, bool sync = true)
    {
        for (unsigned p = first; p <= last; ++p)
            Add(p, sync);
        return *this;
    }
    // Public because the tests read the finished list directly and in places append to it.
    std::vector<sExpected> mList;

private:
    std::string mPrefix;
    std::string mObject;
    bool mRemove;
};

// A configuration with some of every kind of mix.
sMixerConfigurationSettings EveryKind(eMainMixMode mode, bool stereoMains)
{
    // The counts differ enough to shift each block of buses: two mono groups and one stereo group
    // take buses 0 to 3, the mono FX send 4, the mono auxes 5 and 6, the stereo FX send 7 and 8,
    // the stereo aux 9 and 10, and the mains start at 11.
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 1;
    c.mNumberOfMonoFXSends = 1;
    c.mNumberOfStereoFXSends = 1;
    c.mNumberOfMonoAuxes = 2;
    c.mNumberOfStereoAuxes = 1;
    c.mMainMixMode = mode;
    c.mMainLRStereo = stereoMains;
    c.mNumberOfStereoMatrices = 1;
    c.mNumberOfMonoMatrices = 2;
    c.mNumberOfPAFLs = 2;
    return c;
}

// Nearly every bus in use, so that the last buses sit high in each block.
sMixerConfigurationSettings Large()
{
    // The buses ahead of the mains alone number 44: 8 mono and 4 stereo groups take 16, then come
    // 4 mono FX sends, 8 mono auxes, and 8 buses each for the stereo FX sends and stereo auxes.
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 8;
    c.mNumberOfStereoGroups = 4;
    c.mNumberOfMonoFXSends = 4;
    c.mNumberOfStereoFXSends = 4;
    c.mNumberOfMonoAuxes = 8;
    c.mNumberOfStereoAuxes = 4;
    c.mMainMixMode = MAIN_MIX_MODE_5P1_SURROUND;
    c.mMainLRStereo = true;
    c.mNumberOfStereoMatrices = 2;
    c.mNumberOfMonoMatrices = 4;
    c.mNumberOfPAFLs = 2;
    return c;
}

// Only mains and matrices.
sMixerConfigurationSettings MainsAndMatrices()
{
    // Counts that are not set here keep the values of a default-constructed configuration.
    sMixerConfigurationSettings c;
    c.mMainMixMode = MAIN_MIX_MODE_LCR_PLUS;
    c.mNumberOfStereoMatrices = 2;
    c.mNumberOfMonoMatrices = 3;
    c.mNumberOfPAFLs = 1;
    return c;
}

// The input mixer's links of one configuration, as the unit numbers them.
std::vector<sExpected> InputMixerLinks(const sMixerConfigurationSettings &m, const sIPStereoConfigurationData &stereo,
                                       bool remove)
{
    // The remove flag is the only difference between the creation and the removal list. Removals
    // are expected with the same order, sync and both-ways flags as the links they take back.
    cList main(RACK, remove);
    main.On("Input Mixer");
    cList &l = main;
    for (unsigned c = 0; c < 128; ++c)
    {
        // The odd channel of a stereo pair has no links of its own. Pairs are indexed by c / 2, so
        // an entry at 63 drops channel 127 and keeps 126.
        if ((c & 1) != 0 && stereo.mStereo[c / 2] != 0)
            continue;
        l.On("Input Mixer");
        // These blocks hold one parameter per channel, so the channel number is the whole offset:
        // channel 5 of the first block is 0x3005.
        for (unsigned base : {0x3000u, 0x3080u, 0x3100u, 0x3180u, 0x3200u, 0x3280u, 0xEF80u, 0xF000u, 0xF240u})
            l.Add(base + c);
        // Group assignments take 64 slots per channel, one per bus. Channel 1 to group 0 is 0x3F00
        // + 64 = 0x3F40.
        for (unsigned g = 0; g < m.mNumberOfMonoGroups; ++g)
            l.Add(0x3F00 + 64 * c + g);
        // A stereo group occupies two buses and is linked through its first one only. With two
        // mono groups, stereo group 0 sits at bus 2 and stereo group 1 would sit at bus 4.
        for (unsigned s = 0; s < m.mNumberOfStereoGroups; ++s)
            l.Add(0x3F00 + 64 * c + UBYTE(m.mNumberOfMonoGroups + 2 * s));
        // Queues one kind of send for the current channel. The step is 1 for mono and 2 for
        // stereo, whose second bus gets no link; perSend picks how many of the four bases apply,
        // three for mono and four for stereo. All parameters of one bus come before the next bus.
        auto sends = [&](eChannelStripType type, unsigned count, unsigned step, unsigned perSend, const char *object,
                         std::vector<unsigned> bases) {
            // The first bus number is asked for only when the configuration has such a mix; with
            // none of the kind, nothing is queued.
            if (!m.DoesMixChannelExist(type, 0))
                return;
            l.On(object);
            for (unsigned k = 0; k < count; ++k)
            {
                const UBYTE b = UBYTE(m.GetBusNumberForMix(type, 0) + step * k);
                for (unsigned i = 0; i < perSend; ++i)
                    l.Add(bases[i] + 64 * c + b);
            }
            // The matrix sends switch to another object, while everything that follows for this
            // channel belongs to the Input Mixer again. Without this line those commands would be
            // expected on the proxy.
            l.On("Input Mixer");
        };
        // Each base is 0x2000 above the last, which is 128 channels of 64 bus slots. The fourth
        // block thus ends where the block at 0xDF00 begins.
        const std::vector<unsigned> mixBases = {0x5F00, 0x7F00, 0x9F00, 0xBF00};
        const std::vector<unsigned> matrixBases = {0x1000, 0x3000, 0x5000, 0x7000};
        // The order is that of the queue and not of the bus numbers: auxes come before FX sends
        // here, although the mono FX buses lie below the mono aux buses.
        sends(MONO_AUX_CHANNEL, m.mNumberOfMonoAuxes, 1, 3, "Input Mixer", mixBases);
        sends(STEREO_AUX_CHANNEL, m.mNumberOfStereoAuxes, 2, 4, "Input Mixer", mixBases);
        sends(MONO_FX_SEND_CHANNEL, m.mNumberOfMonoFXSends, 1, 3, "Input Mixer", mixBases);
        sends(STEREO_FX_SEND_CHANNEL, m.mNumberOfStereoFXSends, 2, 4, "Input Mixer", mixBases);
        sends(MONO_MATRIX_CHANNEL, m.mNumberOfMonoMatrices, 1, 3, "Input to Matrix Proxy", matrixBases);
        sends(STEREO_MATRIX_CHANNEL, m.mNumberOfStereoMatrices, 2, 4, "Input to Matrix Proxy", matrixBases);
        // The two modes with extra main outputs add two parameters per channel, and surround adds
        // another two. LR_M mode adds none.
        if (m.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND || m.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            l.Add(0x3300 + c).Add(0x3380 + c);
            if (m.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
                l.Add(0x3400 + c).Add(0x3480 + c);
        }
        // Ten slots are set aside per channel, whatever number of PAFL mixes is in use. Channel
        // 127 starts at 0x3A00 + 1270 = 0x3EF6, so its last slot is 0x3EFF, right below the group
        // block at 0x3F00.
        for (unsigned k = 0; k < m.mNumberOfPAFLs; ++k)
            l.Add(0x3A00 + 10 * c + k);
        for (unsigned k = 0; k < 32; ++k)
            l.Add(0xDF00 + 32 * c + k);
    }
    return l.mList;
}

// The output parameters of one bus. Most blocks are 64 wide with the bus as offset, so b must stay
// below 64 or its numbers would fall into the following block.
void MixOutputs(cList &l, unsigned b, eMainMixMode mode)
{
    for (unsigned i = 0; i < 6; ++i)
        l.Add(0x2000 + b + 64 * i);
    if (mode == MAIN_MIX_MODE_5P1_SURROUND || mode == MAIN_MIX_MODE_LCR_PLUS)
    {
        l.Add(0x2180 + b).Add(0x21C0 + b);
        if (mode == MAIN_MIX_MODE_5P1_SURROUND)
            l.Add(0x2200 + b).Add(0x2240 + b);
    }
    // This block is laid out the other way, with ten neighbouring parameters per bus. Bus 3 gets
    // 0xA51E to 0xA527, and 64 buses fill the space up to 0xA780.
    for (unsigned i = 0; i < 10; ++i)
        l.Add(0xA500 + 10 * b + i);
    // Here the bus is the small offset again and k moves by whole blocks of 64, so the 32
    // parameters of one bus lie far apart.
    for (unsigned k = 0; k < 32; ++k)
        l.Add(0xA780 + b + 64 * k);
    l.Add(0xB042 + b).Add(0xB082 + b).Add(0xB1C2 + b);
}

std::vector<sExpected> MixMixerLinks(const sMixerConfigurationSettings &c, bool remove)
{
    cList l(RACK, remove);
    l.On("Mix Mixer");
    // The bus numbers are worked out here from the counts alone and not asked of the
    // configuration, which makes this list an independent check on the numbering the links use.
    const unsigned MG = c.mNumberOfMonoGroups, SG = c.mNumberOfStereoGroups, MF = c.mNumberOfMonoFXSends,
                   SF = c.mNumberOfStereoFXSends, MA = c.mNumberOfMonoAuxes, SA = c.mNumberOfStereoAuxes,
                   SM = c.mNumberOfStereoMatrices, MM = c.mNumberOfMonoMatrices, PB = c.mNumberOfPAFLs;
    // Running start of each block of buses: mono groups, stereo groups, mono FX sends, mono auxes,
    // stereo FX sends, stereo auxes, then the mains. Stereo kinds count double. Two mono groups,
    // one stereo group and one mono FX send put the first mono aux at 2 + 2 + 1 = 5.
    const unsigned FMF = MG + 2 * SG, FMA = FMF + MF, FSF = FMA + MA, FSA = FSF + 2 * SF, FMN = FSA + 2 * SA;
    // The matrices start after all main channels the configuration reserves buses for, while the
    // loop over the mains below links only the active ones. Using the active count here would
    // shift the matrix buses.
    const unsigned NM = c.GetNumberOfMainMixChannels();
    // The PAFL mixes take two buses each between the mains and the matrices.
    const unsigned FMM = FMN + NM + 2 * PB, FSM = FMM + MM;
    std::vector<unsigned> groups, auxes, fx, mains, matrices;
    for (unsigned g = 0; g < MG; ++g)
        groups.push_back(g);
    for (unsigned s = 0; s < SG; ++s)
        groups.push_back(MG + 2 * s);
    for (unsigned k = 0; k < MA; ++k)
        auxes.push_back(FMA + k);
    for (unsigned k = 0; k < SA; ++k)
        auxes.push_back(FSA + 2 * k);
    for (unsigned k = 0; k < MF; ++k)
        fx.push_back(FMF + k);
    for (unsigned k = 0; k < SF; ++k)
        fx.push_back(FSF + 2 * k);
    // With stereo mains, channels 1 and 5 are the right halves of 0 and 4 and are linked through
    // them, so they are left out both as outputs and as matrix sources.
    for (unsigned i = 0; i < c.GetNumberOfActiveMainMixChannels(); ++i)
        if (!(c.mMainLRStereo && (i == 1 || i == 5)))
            mains.push_back(FMN + i);
    for (unsigned k = 0; k < MM; ++k)
        matrices.push_back(FMM + k);
    for (unsigned k = 0; k < SM; ++k)
        matrices.push_back(FSM + 2 * k);
    // Only the groups get the extra parameter at 0xB202, right after their own outputs, which is
    // why they are not part of the loop that follows.
    for (unsigned g : groups)
    {
        MixOutputs(l, g, c.mMainMixMode);
        l.Add(0xB202 + g);
    }
    // The FX send buses are absent here: the Mix Mixer is expected to link the sends into them but
    // not their outputs.
    for (const auto *outputs : {&auxes, &mains, &matrices})
        for (unsigned b : *outputs)
            MixOutputs(l, b, c.mMainMixMode);
    // Group sends into auxes and FX sends, with the destination outermost. Source group 1 into bus
    // 5 gives 0x2280 + 64 + 5 = 0x22C5 and the same offset in the three other blocks.
    for (const auto *destinations : {&auxes, &fx})
        for (unsigned d : *destinations)
            for (unsigned g : groups)
                for (unsigned base : {0x2280u, 0x3280u, 0x4280u, 0x5280u})
                    l.Add(base + 64 * g + d);
    // Groups, auxes and mains can feed a matrix, in this order; FX sends cannot. The four matrix
    // send blocks start at 0x6280, just where the last block of the sends above ends.
    std::vector<unsigned> sources = groups;
    sources.insert(sources.end(), auxes.begin(), auxes.end());
    sources.insert(sources.end(), mains.begin(), mains.end());
    for (unsigned m : matrices)
        for (unsigned s : sources)
            for (unsigned base : {0x6280u, 0x7280u, 0x8280u, 0x9280u})
                l.Add(base + 64 * s + m);
    return l.mList;
}

// The processing objects of one mix, 97 commands in all: 4 attenuator, 5 parametric EQ, 45 graphic
// EQ, 38 compressor, 1 side chain source, 2 delay and 2 insert. A changed count here moves the
// index of each later command.
void ProcessingSet(cList &l, const char *type, int n, const char *side)
{
    l.On(Mix("Digital Attenuator, %s Channel %02d %s", type, n, side)).Range(0x1000, 0x1003);
    // The four filter parameters are queued without sync and 0x1001 follows with it. Both the flag
    // and the position are compared.
    l.On(Mix("Parametric EQ, %s Channel %02d %s", type, n, side)).Range(0x1003, 0x1006, false).Add(0x1001);
    // The numbers do not run upwards throughout: 0x103E is queued before 0x103D, and 0x1001, the
    // only synced one, comes last.
    l.On(Mix("Graphic EQ, %s Channel %02d %s", type, n, side))
        .Range(0x1004, 0x101F, false)
        .Add(0x1000, false)
        .Add(0x1002, false)
        .Add(0x103E, false)
        .Add(0x103D, false)
        .Range(0x103F, 0x104A, false)
        .Add(0x1001);
    // 0x1008 goes ahead of the range it would otherwise end, and 0x1026 comes after the unsynced
    // 0x1027 and 0x1028. The numbers 0x1023 to 0x1025 are not linked.
    l.On(Mix("Compressor, %s Channel %02d %s", type, n, side))
        .Add(0x1008)
        .Range(0x1000, 0x1007)
        .Range(0x1009, 0x1022)
        .Add(0x1027, false)
        .Add(0x1028, false)
        .Add(0x1026);
    l.On(Mix("Compressor side chain source, %s Channel %02d %s", type, n, side)).Add(0x1000);
    l.On(Mix("Mix Delay, %s Channel %02d %s", type, n, side)).Add(0x1000).Add(0x1001);
    l.On(Mix("Insert, %s Channel %02d %s", type, n, side)).Add(0x1001).Add(0x1002);
}

// The object name has no word "Channel" after the type, unlike the names in ProcessingSet.
void SendSource(cList &l, const char *type, int n, const char *side)
{
    l.On(Mix("Send Source Select, %s %02d %s", type, n, side)).Add(0x1000);
}

std::vector<sExpected> MixProcessingLinks(const sMixerConfigurationSettings &c)
{
    // The kinds follow the order of their buses. A stereo mix has one processing set, under its
    // Left name, but a send source for each side; FX sends have only send sources and matrices
    // only processing.
    cList l;
    // The comma joins both calls into one loop body, so each mix gets its processing and then its
    // send source before the next mix starts.
    for (int i = 0; i < c.mNumberOfMonoGroups; ++i)
        ProcessingSet(l, "Mono Group", i + 1, ""), SendSource(l, "Mono Group", i + 1, "");
    for (int i = 0; i < c.mNumberOfStereoGroups; ++i)
        ProcessingSet(l, "Stereo Group", i + 1, "Left"), SendSource(l, "Stereo Group", i + 1, "Left"),
            SendSource(l, "Stereo Group", i + 1, "Right");
    for (int i = 0; i < c.mNumberOfMonoFXSends; ++i)
        SendSource(l, "Mono FX", i + 1, "");
    for (int i = 0; i < c.mNumberOfMonoAuxes; ++i)
        ProcessingSet(l, "Mono Aux", i + 1, ""), SendSource(l, "Mono Aux", i + 1, "");
    for (int i = 0; i < c.mNumberOfStereoFXSends; ++i)
        SendSource(l, "Stereo FX", i + 1, "Left"), SendSource(l, "Stereo FX", i + 1, "Right");
    for (int i = 0; i < c.mNumberOfStereoAuxes; ++i)
        ProcessingSet(l, "Stereo Aux", i + 1, "Left"), SendSource(l, "Stereo Aux", i + 1, "Left"),
            SendSource(l, "Stereo Aux", i + 1, "Right");
    for (int j = 0; j < c.GetNumberOfActiveMainMixChannels(); ++j)
    {
        if (c.mMainLRStereo && (j == 1 || j == 5))
        {
            // The right half uses j without adding one, which gives it the number of its left
            // partner: j = 1 is "Main 01 Right" beside "Main 01 Left" from j = 0, and j = 5 goes
            // with "Main 05 Left".
            SendSource(l, "Main", j, "Right");
            continue;
        }
        const char *side = c.mMainLRStereo && (j == 0 || j == 4) ? "Left" : "";
        ProcessingSet(l, "Main", j + 1, side);
        SendSource(l, "Main", j + 1, side);
    }
    for (int i = 0; i < c.mNumberOfMonoMatrices; ++i)
        ProcessingSet(l, "Mono Matrix", i + 1, "");
    for (int i = 0; i < c.mNumberOfStereoMatrices; ++i)
        ProcessingSet(l, "Stereo Matrix", i + 1, "Left");
    return l.mList;
}

// Just the part of the FX Return Mixer that depends on the configuration. It serves both as the
// tail of the creation list and as the whole removal list.
std::vector<sExpected> FXReturnDependentLinks(const sMixerConfigurationSettings &c, bool remove)
{
    cList l(RACK, remove);
    l.On("FX Return Mixer");
    // Returns go in pairs, and only the even one of each pair is linked.
    for (unsigned r = 0; r < 32; r += 2)
    {
        const unsigned a = 64 * r;
        // j is the bus number and keeps running through the loops below. With two mono groups, one
        // stereo group, and one mono and one stereo FX send it reaches 4 at the first mono FX
        // send; two mono auxes bring it to 7 for the first stereo send.
        unsigned j = 0;
        for (unsigned n = 0; n < c.mNumberOfMonoGroups; ++n, ++j)
            l.Add(0x1BC0 + a + j);
        for (unsigned n = 0; n < c.mNumberOfStereoGroups; ++n, j += 2)
            l.Add(0x1BC0 + a + j);
        // FX sends and auxes of the same width lie side by side and have the same parameters, so
        // one loop covers both. The block at 0x33C0 is queued before the two lower ones.
        for (unsigned n = 0; n < unsigned(c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes); ++n, ++j)
            l.Add(0x33C0 + a + j).Add(0x23C0 + a + j).Add(0x2BC0 + a + j);
        for (unsigned n = 0; n < unsigned(c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes); ++n, j += 2)
            l.Add(0x33C0 + a + j).Add(0x23C0 + a + j).Add(0x2BC0 + a + j).Add(0x3BC0 + a + j);
        if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND || c.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS)
        {
            l.Add(0x18C0 + r).Add(0x18E0 + r);
            if (c.mMainMixMode == MAIN_MIX_MODE_5P1_SURROUND)
                l.Add(0x1900 + r).Add(0x1920 + r);
        }
        // The matrix buses lie beyond mains and PAFL mixes, which j has not counted, so their
        // number comes from the configuration instead.
        if (c.DoesMixChannelExist(MONO_MATRIX_CHANNEL, 0))
            for (unsigned k = 0; k < c.mNumberOfMonoMatrices; ++k)
            {
                const unsigned b = UBYTE(c.GetBusNumberForMix(MONO_MATRIX_CHANNEL, 0) + k);
                l.Add(0x58E0 + a + b).Add(0x48E0 + a + b).Add(0x50E0 + a + b);
            }
        if (c.DoesMixChannelExist(STEREO_MATRIX_CHANNEL, 0))
            for (unsigned k = 0; k < c.mNumberOfStereoMatrices; ++k)
            {
                const unsigned b = UBYTE(c.GetBusNumberForMix(STEREO_MATRIX_CHANNEL, 0) + 2 * k);
                l.Add(0x58E0 + a + b).Add(0x48E0 + a + b).Add(0x50E0 + a + b).Add(0x60E0 + a + b);
            }
    }
    return l.mList;
}
class ChannelLinkList : public cRecordingBuilderTest
{
protected:
    // Clearing first means the result holds this call's commands alone. A surface of "/" is how
    // the tests say that no surface is connected.
    std::vector<std::string> Run(cRemoteParameterLink &link, bool localIsMaster = false,
                                 const std::string &surface = SURFACE)
    {
        mBuilder->mLinks.clear();
        link.CreateAssignments(RACK, surface, localIsMaster);
        return Described(mBuilder->mLinks, localIsMaster);
    }
    // For calls that take no prefixes, such as the removals. The link must have been through Run
    // before, as the expected names still carry the rack's prefix.
    std::vector<std::string> Recorded(const std::function<void()> &action, bool localIsMaster = false)
    {
        mBuilder->mLinks.clear();
        action();
        return Described(mBuilder->mLinks, localIsMaster);
    }
    // The first difference is enough to find the fault.
    static void ExpectSame(const std::vector<std::string> &actual, const std::vector<sExpected> &expected,
                           const char *what)
    {
        const std::vector<std::string> wanted = Described(expected);
        // Only the common length is walked, so a list that ends early cannot be read past its end.
        const size_t n = std::min(actual.size(), wanted.size());
        for (size_t i = 0; i < n; ++i)
            if (actual[i] != wanted[i])
            {
                ADD_FAILURE() << what << ": command " << i << " is " << actual[i] << ", should be " << wanted[i];
                return;
            }
        // Reached when the common part agrees; it catches commands that are missing or surplus at
        // the end.
        EXPECT_EQ(actual.size(), wanted.size()) << what;
    }
};

TEST_F(ChannelLinkList, TheInputMixerLinksEveryChannelsSendsOfTheConfigurationAndRemovesThemWithIt)
{
    sIPStereoConfigurationData stereo;
    // The first and last pair are stereo, so the skipped channels are 1 and 127, both edges of the
    // channel loop.
    stereo.mStereo[0] = 1;
    stereo.mStereo[63] = 1;
    const sMixerConfigurationSettings configurations[] = {
        EveryKind(MAIN_MIX_MODE_LR_M, true), EveryKind(MAIN_MIX_MODE_5P1_SURROUND, false),
        EveryKind(MAIN_MIX_MODE_LCR_PLUS, false), sMixerConfigurationSettings::Default(), Large(),
        MainsAndMatrices()};
    for (const sMixerConfigurationSettings &m : configurations)
    {
        const std::string what = "main-mix mode " + std::to_string(int(m.mMainMixMode));
        cConfiguredInputMixer link(m, stereo);
        ExpectSame(Run(link), InputMixerLinks(m, stereo, false), what.c_str());
        // Uses the same link object as the creation above, and expects it to remove command for
        // command what it made.
        ExpectSame(Recorded([&] { link.RemoveMixerConfigurationDependentAssignments(); }),
                   InputMixerLinks(m, stereo, true), what.c_str());
    }
}

TEST_F(ChannelLinkList, EachInputChannelsProcessingBlocksAreLinkedInTheUnitsOrder)
{
    cList l;
    for (int n = 1; n <= 128; ++n)
    {
        auto name = [n](const char *format) { return Numbered(format, n); };
        l.On(name("Stereo Image Input Channel %02d")).Add(0x1000).Add(0x1001);
        l.On(name("Digital Attenuator Input Channel %02d")).Range(0x1000, 0x1003);
        // One shared object serves all channels, with the channel in the parameter and not in the
        // name: channel 128 is 0x107F.
        l.On("PreAmp Option Manager").Add(0x1000 + unsigned(n - 1));
        l.On(name("Preamp Model Input Channel %02d")).Range(0x1000, 0x100A);
        l.On(name("Highpass Filter Input Channel %02d")).Add(0x1000, false).Add(0x1003);
        l.On(name("Lowpass Filter Input Channel %02d")).Add(0x1003, false).Add(0x1001);
        l.On(name("SCF Gate, Input Channel %02d")).Add(0x1004, false).Add(0x1005, false).Add(0x1003);
        l.On(name("Gate, Input Channel %02d"));
        // The unit's order for the gate is irregular, so it is written out number by number;
        // sorting it would break the comparison.
        for (unsigned p : {0x100A, 0x1009, 0x1001, 0x1002, 0x1003, 0x1006, 0x1004, 0x1000, 0x1007, 0x1008, 0x1005})
            l.Add(p);
        l.On(name("Parametric EQ, Input Channel %02d")).Range(0x1003, 0x1006, false).Add(0x1001);
        l.On(name("Compressor, Input Channel %02d"));
        for (unsigned p : {0x1008, 0x1007, 0x1000, 0x1001, 0x1002, 0x1005, 0x1006, 0x1003, 0x1004})
            l.Add(p);
        // 0x1020 to 0x1022 are queued ahead of 0x1018 to 0x101F, so the two ranges cannot be
        // merged into one.
        l.Range(0x1009, 0x1017).Add(0x1020).Add(0x1021).Add(0x1022).Range(0x1018, 0x101F);
        l.Add(0x1027, false).Add(0x1028, false).Add(0x1026);
        l.On(name("Insert 1, Input Channel %02d")).Add(0x1001).Add(0x1002);
        l.On(name("Insert 2, Input Channel %02d")).Add(0x1001).Add(0x1002);
        l.On(name("Gate side chain source, Input Channel %02d")).Add(0x1000);
        l.On(name("Compressor side chain source, Input Channel %02d")).Add(0x1000);
        l.On(name("Direct Output, Input Channel %02d")).Add(0x1001);
        l.On(name("Delay, Input Channel %02d")).Add(0x1000).Add(0x1001);
        l.On(name("Processing Ordering Select, Input Channel %02d")).Add(0x1000);
    }
    cInputProcessingRemoteParameterLink link;
    // Run with the local end as master, so the unit's objects are expected as destinations here,
    // the opposite of what most tests in this file check.
    ExpectSame(Run(link, true), l.mList, "input processing");
}

TEST_F(ChannelLinkList, AnalogueInputsOfSurfaceAndRackAndTheDirectOutputsAreLinked)
{
    // Each analogue socket has the same three parameters, whichever kind of object it sits on.
    auto sockets = [](cList &l) { l.Add(0x1002).Add(0x1003).Add(0x1004); };
    cList surface(SURFACE);
    for (int n = 1; n <= 8; ++n)
        sockets(surface.On(Numbered("Surface Analogue Input, Number %02d", n)));
    for (int n = 1; n <= 32; ++n)
        sockets(surface.On(Numbered("Surface Strond Analogue Input, Number %02d", n)));
    for (int n = 1; n <= 128; ++n)
    {
        // Both slots are queued for one number before the next number. The Slot 5 name has no
        // comma after the slot while the Slot 4 name has one; names are compared exactly, so the
        // spelling has to stay. The rack's Slot 2 name below is alike.
        sockets(surface.On(Numbered("Surface Port B Strond Analogue Input, Slot 4, Number %02d", n)));
        sockets(surface.On(Numbered("Surface Port B Strond Analogue Input, Slot 5 Number %02d", n)));
    }
    cList rack;
    for (int n = 1; n <= 64; ++n)
        sockets(rack.On(Numbered("RirizOdu Analogue Input, Number %02d", n)));
    for (int n = 1; n <= 64; ++n)
        sockets(rack.On(Numbered("RirizOdu Strond Analogue Input, Number %02d", n)));
    for (int n = 1; n <= 128; ++n)
    {
        sockets(rack.On(Numbered("RirizOdu Port B Strond Analogue Input, Slot 1, Number %02d", n)));
        sockets(rack.On(Numbered("RirizOdu Port B Strond Analogue Input, Slot 2 Number %02d", n)));
        sockets(rack.On(Numbered("RirizOdu Port B Strond Analogue Input, Slot 3, Number %02d", n)));
    }
    // The surface's sockets are queued ahead of the rack's.
    std::vector<sExpected> both = surface.mList;
    both.insert(both.end(), rack.mList.begin(), rack.mList.end());
    cPreampRemoteParameterLink preamps;
    ExpectSame(Run(preamps), both, "preamps with a surface");
    cPreampRemoteParameterLink rackOnly;
    // Without a surface the rack's part must be unchanged and nothing else queued.
    ExpectSame(Run(rackOnly, false, "/"), rack.mList, "preamps without a surface");

    cDirectOutputRemoteParameterLink direct;
    // The chained calls return a reference to the temporary list, which lives until the end of
    // this statement. Keeping that reference for later use would leave it dangling.
    ExpectSame(Run(direct), cList().On("Global Direct Outputs").Range(0x1000, 0x1004).mList, "direct outputs");
}

TEST_F(ChannelLinkList, TheMixMixerLinksTheOutputsAndSendsOfEveryConfiguredBus)
{
    const sMixerConfigurationSettings configurations[] = {
        EveryKind(MAIN_MIX_MODE_LR_M, true), EveryKind(MAIN_MIX_MODE_5P1_SURROUND, false),
        EveryKind(MAIN_MIX_MODE_LCR_PLUS, false), sMixerConfigurationSettings::Default(), Large(),
        MainsAndMatrices()};
    for (const sMixerConfigurationSettings &c : configurations)
    {
        // The label names only the mode, and some configurations share one, so a failure in a 5.1
        // mode can come from the third or a later entry as well; the command in the message helps
        // to tell them apart.
        const std::string what = "main-mix mode " + std::to_string(int(c.mMainMixMode));
        cConfiguredMixMixer link(c);
        ExpectSame(Run(link), MixMixerLinks(c, false), what.c_str());
        ExpectSame(Recorded([&] { link.RemoveMixerConfigurationDependentAssignments(); }), MixMixerLinks(c, true),
                   what.c_str());
    }
}

TEST_F(ChannelLinkList, EveryMixsProcessingAndSendSourcesAreLinked)
{
    // Large is the entry that combines stereo mains with the surround mode, so the left and right
    // naming of channels 4 and 5 rests on it.
    const sMixerConfigurationSettings configurations[] = {
        EveryKind(MAIN_MIX_MODE_LR_M, true), EveryKind(MAIN_MIX_MODE_5P1_SURROUND, false), Large(),
        MainsAndMatrices()};
    for (const sMixerConfigurationSettings &c : configurations)
    {
        cConfiguredMixProcessing link(c);
        ExpectSame(Run(link), MixProcessingLinks(c), ("main-mix mode " + std::to_string(int(c.mMainMixMode))).c_str());
    }
}

TEST_F(ChannelLinkList, TheMonitorObjectsAreLinked)
{
    cMonitorMixerRemoteParameterLink mixer;
    ExpectSame(Run(mixer), cList().On("Monitor Mixer").Range(0x1000, 0x100C).mList, "monitor mixer");
    cMonitorManagerRemoteParameterLink manager;
    ExpectSame(Run(manager), cList().On("Monitor Manager").Add(0x1000).Add(0x1001).mList, "monitor manager");
}

TEST_F(ChannelLinkList, TheFXSendsReturnsAndEnginesAreLinked)
{
    cList send;
    send.On("FX Send Mixer");
    for (unsigned f = 0; f < 16; ++f)
    {
        send.Add(0x1000 + f).Add(0x1010 + f);
        // Ten parameters per send: 16 sends fill 0x10C0 to 0x115F, and the next block, with a
        // stride of 16 per step of k, starts at 0x1160.
        for (unsigned k = 0; k < 10; ++k)
            send.Add(0x10C0 + 10 * f + k);
        for (unsigned k = 0; k < 32; ++k)
            send.Add(0x1160 + f + 16 * k);
        send.Add(0x1370 + f).Add(0x1380 + f);
    }
    cFXSendMixerRemoteParameterLink sends;
    ExpectSame(Run(sends), send.mList, "FX send mixer");

    for (const sMixerConfigurationSettings &c :
         {EveryKind(MAIN_MIX_MODE_5P1_SURROUND, false), Large(), MainsAndMatrices()})
    {
    cList ret;
    ret.On("FX Return Mixer");
    for (unsigned r = 0; r < 32; r += 2)
    {
        // Six blocks of 32 returns end at 0x18BF. The parameters that exist only in the wider
        // main-mix modes continue at 0x18C0.
        for (unsigned k = 0; k < 6; ++k)
            ret.Add(0x1800 + r + 32 * k);
        for (unsigned k = 0; k < 10; ++k)
            ret.Add(0x1A80 + 10 * r + k);
        for (unsigned k = 0; k < 32; ++k)
            ret.Add(0x43C0 + 32 * r + k);
        ret.Add(0x47E0 + r).Add(0x4800 + r).Add(0x68E0 + r);
    }
    // All fixed links are queued first and the configuration's links follow as one run, not return
    // by return.
    for (const sExpected &e : FXReturnDependentLinks(c, false))
        ret.mList.push_back(e);
    cConfiguredFXReturns returns(c);
    ExpectSame(Run(returns), ret.mList, "FX return mixer");
    // A change of configuration takes back only the dependent part; the fixed parameters of the
    // returns stay linked.
    ExpectSame(Recorded([&] { returns.RemoveMixerConfigurationDependentAssignments(); }),
               FXReturnDependentLinks(c, true), "FX return mixer removed");
    }

    cList peq;
    // Left and right of one return are queued together before the next return.
    for (int n = 1; n <= 16; ++n)
        for (const char *format : {"Parametric EQ, FX Return Left %02d", "Parametric EQ, FX Return Right %02d"})
            peq.On(Numbered(format, n)).Range(0x1003, 0x1006, false).Add(0x1001);
    cFXReturnPEQRemoteParameterLink peqs;
    ExpectSame(Run(peqs), peq.mList, "FX return PEQs");

    cList engines;
    for (int n = 1; n <= 16; ++n)
        engines.On(Numbered("FX Manager %02d", n))
            .Add(0x1067)
            .Add(0x1001)
            .Range(0x1002, 0x1031)
            .Add(0x1062)
            .Add(0x1063)
            .Add(0x1064);
    // Queued once, after all sixteen engines.
    engines.On("FX Global Tap Tempo").Add(0x1000);
    cFXManagerRemoteParameterLink manager;
    ExpectSame(Run(manager), engines.mList, "FX manager");
}

TEST_F(ChannelLinkList, NamesAndColoursOfEveryKindOfChannelAreLinked)
{
    const struct
    {
        const char *mName;
        unsigned mCount;
        // Whether the object lives on the surface. Such a row gets the surface prefix and drops
        // out when no surface is connected.
        bool mSurface;
    } managers[] = {
        {"Input Channel Name Colour Manager", 128, false},   {"Mono Group Channel Name Colour Manager", 64, false},
        {"Stereo Group Channel Name Colour Manager", 32, false}, {"Mono Aux Channel Name Colour Manager", 64, false},
        {"Stereo Aux Channel Name Colour Manager", 32, false}, {"Mono FX Send Channel Name Colour Manager", 16, false},
        {"Stereo FX Send Channel Name Colour Manager", 16, false}, {"Main Channel Name Colour Manager", 6, false},
        {"Mono Matrix Channel Name Colour Manager", 64, false}, {"Stereo Matrix Channel Name Colour Manager", 32, false},
        {"FX Return Channel Name Colour Manager", 16, false},  {"DCA Channel Name Colour Manager", 24, false},
        {"Monitor Channel Name Colour Manager", 2, false},     {"MIDI Strip Name Colour Manager", 32, true},
    };
    std::vector<sExpected> withSurface, rackOnly;
    for (const auto &m : managers)
    {
        cList l(m.mSurface ? SURFACE : RACK);
        // Each manager holds two runs of mCount parameters back to back. For 128 input channels
        // these are 0x1000 to 0x107F and 0x1080 to 0x10FF.
        l.On(m.mName).Range(0x1000, 0x1000 + m.mCount - 1).Range(0x1000 + m.mCount, 0x1000 + 2 * m.mCount - 1);
        withSurface.insert(withSurface.end(), l.mList.begin(), l.mList.end());
        if (!m.mSurface)
            rackOnly.insert(rackOnly.end(), l.mList.begin(), l.mList.end());
    }
    cNameAndColourRemoteParameterLink names;
    ExpectSame(Run(names), withSurface, "names with a surface");
    cNameAndColourRemoteParameterLink rackNames;
    ExpectSame(Run(rackNames, false, "/"), rackOnly, "names without a surface");
}

TEST_F(ChannelLinkList, TheGlobalControlAndProcessingObjectsAreLinked)
{
    cChannelGangingRemoteParameterLink ganging;
    ExpectSame(Run(ganging), cList().On("Channel Ganging").Range(0x1000, 0x100F).mList, "ganging");

    cList dca;
    dca.On("DCA Levels and Mutes");
    // Each DCA's parameters are queued together although they come from four blocks. Ten per DCA
    // from 0x1180 puts DCA 31 at 0x12B6 to 0x12BF, right below the blocks of ten that follow.
    for (unsigned d = 0; d < 32; ++d)
        dca.Add(0x1000 + d).Add(0x1020 + d).Range(0x1180 + 10 * d, 0x1180 + 10 * d + 9).Add(0x12F2 + d);
    for (unsigned k = 0; k < 10; ++k)
        dca.Add(0x12C0 + k).Add(0x12DE + k).Add(0x12E8 + k);
    // The ten parameters from 0x12D4 are the only ones without sync, and they are queued last.
    dca.Add(0x1312).Add(0x1313).Range(0x12D4, 0x12DD, false);
    cDCALevelsAndMutesRemoteParameterLink dcas;
    ExpectSame(Run(dcas), dca.mList, "DCAs");

    cMCAActivationManagerRemoteParameterLink mca;
    ExpectSame(Run(mca), cList(SURFACE).On("MCA Activation Manager").Range(0x1000, 0x1017).Add(0x101A).mList,
               "MCA");
    cMCAActivationManagerRemoteParameterLink mcaRackOnly;
    // The object exists only on the surface, so without one there is nothing to link and the queue
    // stays empty.
    EXPECT_TRUE(Run(mcaRackOnly, false, "/").empty());

    cList dyn;
    // 0x1003 to 0x1005 are left out between the two ranges.
    for (int n = 1; n <= 64; ++n)
        dyn.On(Numbered("Dynamics Unit %02d", n)).Range(0x1000, 0x1002).Range(0x1006, 0x1041);
    cDynamicsRemoteParameterLink dynamics;
    ExpectSame(Run(dynamics), dyn.mList, "dynamics");

    cPEQAttributesRemoteParameterLink attributes;
    ExpectSame(Run(attributes),
               cList().On("Input Type PEQ Attributes").Add(0x1000).On("Mix Type PEQ Attributes").Add(0x1000).mList,
               "PEQ attributes");

    cList polarity;
    polarity.On("Output Socket Polarity").Range(0x1000, 0x101F);
    // Two blocks of 32 are queued in turns, one parameter from each for every k, and below three
    // blocks of 128 likewise. The order is part of the check.
    for (unsigned k = 0; k < 32; ++k)
        polarity.Add(0x1020 + k).Add(0x1040 + k);
    for (unsigned k = 0; k < 128; ++k)
        polarity.Add(0x1060 + k).Add(0x10E0 + k).Add(0x1160 + k);
    // Copied before the surface's commands are appended to the same list; taken later, the
    // rack-only check would expect them too. Here the rack comes first, unlike with the preamps.
    const std::vector<sExpected> rackPolarity = polarity.mList;
    cList surfacePolarity(SURFACE);
    surfacePolarity.On("Surface Output Socket Polarity").Range(0x1000, 0x100D).Range(0x100E, 0x102D);
    for (unsigned k = 0; k < 128; ++k)
        surfacePolarity.Add(0x102E + k).Add(0x10AE + k);
    polarity.mList.insert(polarity.mList.end(), surfacePolarity.mList.begin(), surfacePolarity.mList.end());
    cOutputPolarityRemoteParameterLink outputs;
    ExpectSame(Run(outputs), polarity.mList, "polarity with a surface");
    cOutputPolarityRemoteParameterLink rackOutputs;
    ExpectSame(Run(rackOutputs, false, "/"), rackPolarity, "polarity without a surface");

    cFollowPanSettingsRemoteParameterLink followPan;
    ExpectSame(Run(followPan), cList().On("Follow Pan Settings").Add(0x1001).mList, "follow pan");
    // Described reduces the sync to on or off, so the value itself is checked on the recorded
    // link.
    EXPECT_EQ(mBuilder->mLinks.at(0).mSync, 255);

    cList mapper;
    mapper.On("Channel Mapper");
    for (unsigned p = 0x1000; p <= 0x117F; ++p)
    {
        // Parameters in the mapper's range that must not be linked: 64, 2, 32 and 2 of them. Of
        // the 384 numbers from 0x1000 to 0x117F that leaves 284.
        const bool skipped = (p >= 0x10A6 && p <= 0x10E5) || p == 0x10F4 || p == 0x10F5 || (p >= 0x1136 && p <= 0x1155) ||
                             p == 0x1157 || p == 0x1167;
        if (!skipped)
            mapper.Add(p);
    }
    // Checks this list before it is used to judge the link: a slip in the gaps above stops the
    // test here.
    ASSERT_EQ(mapper.mList.size(), 284u);
    cChannelMapperRemoteParameterLink channelMapper;
    ExpectSame(Run(channelMapper), mapper.mList, "channel mapper");
}

TEST_F(ChannelLinkList, TheAutoMicMixerLinksItsSettingsAndHearsItsMetersFromTheUnit)
{
    cList l;
    l.On("AutoMicMixer");
    for (unsigned p : {0x1081, 0x1082, 0x1083, 0x1084, 0x1085, 0x1106, 0x1107, 0x1108, 0x1209, 0x128E, 0x1293})
        l.Add(p, false);
    // Four blocks of 128 channels, taken in turns. They fit between the single parameters above:
    // the first ends at 0x1080, one below 0x1081.
    for (unsigned c = 0; c < 128; ++c)
        l.Add(0x1001 + c, false).Add(0x1086 + c, false).Add(0x1109 + c, false).Add(0x1189 + c, false);
    // Two short runs queued in turns, so the numbers jump between 0x120A and 0x128F onwards.
    for (unsigned p : {0x120A, 0x128F, 0x120B, 0x1290, 0x120C, 0x1291, 0x120D, 0x1292})
        l.Add(p, false);
    l.Add(0x1494).Add(0x1495);
    cAutoMicMixerRemoteParameterLink amm;
    // Local-is-master false, so that the last, fixed link reads the same way.
    std::vector<sExpected> expected = l.mList;
    // The only command in this list that is not both ways: 0x1000 flows from the unit to the local
    // end alone.
    expected.push_back({RACK + "AutoMicMixer", 0x1000, true, false, false});
    ExpectSame(Run(amm, false), expected, "automatic mic mixer");
}
// The unit's object names a set of commands reaches.
std::set<std::string> RemoteNames(const std::vector<sRecordedLink> &links)
{
    std::set<std::string> names;
    // A match at position 0 means the source starts with a unit's prefix; otherwise the unit must
    // be the destination. This works without knowing which end is master. The set keeps each name
    // once, however many parameters it has.
    for (const sRecordedLink &l : links)
        names.insert(l.mSource.rfind(RACK, 0) == 0 || l.mSource.rfind(SURFACE, 0) == 0 ? l.mSource : l.mDestination);
    return names;
}

class ChannelLinkManager : public ChannelLinkList
{
protected:
    void SetUp() override
    {
        ChannelLinkList::SetUp();
        cRemoteConnectionLocalSystem::Install(&mLocal);
    }
    void TearDown() override
    {
        cRemoteConnectionLocalSystem::Install(nullptr);
        ChannelLinkList::TearDown();
    }
    // What one link object queues on its own for this connection.
    std::set<std::string> NamesOf(cRemoteParameterLink &&link)
    {
        mBuilder->mLinks.clear();
        link.CreateAssignments(RACK, SURFACE, false);
        return RemoteNames(mBuilder->mLinks);
    }
    // Returns a copy, so a later pass that clears the builder leaves earlier results intact.
    std::vector<sRecordedLink> Pass(const std::function<void()> &action)
    {
        mBuilder->mLinks.clear();
        action();
        return mBuilder->mLinks;
    }
    // An empty set is disjoint from any other, so a caller must make sure that the set it tests
    // against is not empty.
    static bool Disjoint(const std::set<std::string> &a, const std::set<std::string> &b)
    {
        for (const std::string &name : a)
            if (b.count(name) != 0)
                return false;
        return true;
    }

    cLocalSystemStandIn mLocal;
};

TEST_F(ChannelLinkManager, TheGangingComesFirstAndTheIPControllersStayOutOfTheConfigurationPasses)
{
    const std::set<std::string> ipControllers = NamesOf(cIPCtlrManagerRemoteParameterLink());
    const std::set<std::string> ganging = NamesOf(cChannelGangingRemoteParameterLink());
    // With no names here, the disjoint check at the end would pass without testing anything.
    ASSERT_FALSE(ipControllers.empty());

    cRemoteParameterLinkManager manager;
    const auto all = Pass([&] { manager.CreateAssignments(RACK, SURFACE, false, true); });
    // Guards the iterator arithmetic below, which needs at least 16 commands: the ganging's
    // parameters 0x1000 to 0x100F.
    ASSERT_GT(all.size(), 16u);
    EXPECT_EQ(RemoteNames({all.begin(), all.begin() + 16}), ganging) << "ganging first";

    // The input pass may touch this object alone. The matrix sends go through a separate proxy
    // object, so this holds as long as the configuration in force has no matrices.
    const std::set<std::string> inputMixer = {RACK + "Input Mixer"};
    const auto inputRemoved = Pass([&] { manager.RemoveInputConfigDependentAssignments(); });
    EXPECT_EQ(RemoteNames(inputRemoved), inputMixer);
    for (const sRecordedLink &l : inputRemoved)
        EXPECT_NE(l.mRemove, 0);
    const auto inputMade = Pass([&] { manager.CreateInputConfigDependentAssignments(); });
    EXPECT_EQ(RemoteNames(inputMade), inputMixer);
    // The configuration does not change between the two passes, so as many links must come back as
    // were removed.
    EXPECT_EQ(inputMade.size(), inputRemoved.size());

    // Each lambda has a type of its own; wrapping both in std::function gives the braced list a
    // single element type. Removal runs before creation.
    for (const auto &pass : {std::function<void()>([&] { manager.RemoveMixerConfigDependentAssignments(); }),
                             std::function<void()>([&] { manager.CreateMixerConfigDependentAssignments(); })})
    {
        const std::set<std::string> names = RemoteNames(Pass(pass));
        EXPECT_EQ(names.count(RACK + "Input Mixer"), 1u);
        EXPECT_TRUE(Disjoint(names, ipControllers));
    }
}
// The first list is taken by value, so it can be extended without touching the caller's.
std::vector<sExpected> Joined(std::vector<sExpected> first, const std::vector<sExpected> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The rack discovery object as it holds the configurations the rack
// reported last.
class ChannelLinkRackConfiguration : public ChannelLinkList
{
protected:
    void SetUp() override
    {
        ChannelLinkList::SetUp();
        // The discovery object is shared through Instance, so each test sets it up here and
        // deletes it at the end. A configuration reported in one test must not reach the next.
        cDiscovery::Instance()->Connect("", nullptr, false);
    }
    void TearDown() override
    {
        cDiscovery::DeleteInstance();
        ChannelLinkList::TearDown();
    }
    // Feeds both configurations in through the message entry point, so that the rack object
    // unpacks them itself instead of having its fields set.
    void Report(const sMixerConfigurationSettings &m, const sIPStereoConfigurationData &stereo)
    {
        // Held until the function returns, over both messages.
        cSyscallPollLocker lock;
        cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        cJTNetMessage mixer(UWORD(sMixerConfigurationSettings::MESSAGE_LENGTH + 1));
        mixer.mMethod = cStageBoxDiscoveryObjectBase::P_MIXER_CONFIGURATION;
        // PackJTNetMessage runs first, as an argument, and its result is the position of the extra
        // zero byte. That byte is why the message is one longer than the packed settings.
        mixer.SetDataBufferUBYTE(0, m.PackJTNetMessage(mixer, 0));
        rack->EntrypointMessage(mixer);
        cJTNetMessage input(UWORD(sizeof(stereo.mStereo)));
        input.mMethod = cStageBoxDiscoveryObjectBase::P_INPUT_CONFIGURATION;
        // One byte per stereo pair, at the position of the pair. The size in bytes doubles as the
        // number of entries, which relies on the entries being one byte each.
        for (UWORD pair = 0; pair < sizeof(stereo.mStereo); ++pair)
            input.SetDataBufferUBYTE(stereo.mStereo[pair], pair);
        rack->EntrypointMessage(input);
    }
};

TEST_F(ChannelLinkRackConfiguration, EachPassRemovesTheLinksOfTheConfigurationsItMadeThemForAndTakesOnlyItsOwnAnew)
{
    sIPStereoConfigurationData oldStereo;
    // The old and new pairings share no pair and differ in number: channel 7 is dropped before,
    // channels 21 and 23 after. A pass that used the wrong pairing would differ in both content
    // and length.
    oldStereo.mStereo[3] = 1;
    sIPStereoConfigurationData newStereo;
    newStereo.mStereo[10] = 1;
    newStereo.mStereo[11] = 1;
    const sMixerConfigurationSettings oldMixer = EveryKind(MAIN_MIX_MODE_LR_M, true);
    const sMixerConfigurationSettings newMixer = EveryKind(MAIN_MIX_MODE_5P1_SURROUND, false);
    // Must come before the links are run, as they take their configurations from the rack object.
    Report(oldMixer, oldStereo);
    cInputMixerRemoteParameterLink inputs;
    cMixMixerRemoteParameterLink mixes;
    ExpectSame(Run(inputs), InputMixerLinks(oldMixer, oldStereo, false), "input mixer at connection");
    ExpectSame(Run(mixes), MixMixerLinks(oldMixer, false), "mix mixer at connection");

    // The rack changes both; the input pass takes only the stereo pairing.
    Report(newMixer, newStereo);
    // The rack already holds the new settings, but the links to remove are those made with the old
    // ones. Removal therefore has to work from what the link remembered, and has to run before
    // creation replaces it.
    ExpectSame(Recorded([&] { inputs.RemoveInputConfigurationDependentAssignments(); }),
               InputMixerLinks(oldMixer, oldStereo, true), "input pass, removal");
    // A mixed state: the new pairing is taken over while the mixer configuration stays the old
    // one, although the rack has reported both.
    ExpectSame(Recorded([&] { inputs.CreateInputConfigurationDependentAssignments(); }),
               InputMixerLinks(oldMixer, newStereo, false), "input pass, creation");
    // The mixer pass then removes what the input pass made.
    ExpectSame(Recorded([&] {
                   inputs.RemoveMixerConfigurationDependentAssignments();
                   mixes.RemoveMixerConfigurationDependentAssignments();
               }),
               Joined(InputMixerLinks(oldMixer, newStereo, true), MixMixerLinks(oldMixer, true)),
               "mixer pass, removal");
    // Only now do both links take the new mixer configuration; the new pairing is already in use.
    ExpectSame(Recorded([&] {
                   inputs.CreateMixerConfigurationDependentAssignments();
                   mixes.CreateMixerConfigurationDependentAssignments();
               }),
               Joined(InputMixerLinks(newMixer, newStereo, false), MixMixerLinks(newMixer, false)),
               "mixer pass, creation");
}
// The delay relays of the PAFL mixes: made for the configuration the rack
// held at connection, removed for that one when it changes and made for the
// new one, whose PAFL mixes sit past its extra stereo FX send.
TEST_F(ChannelLinkRackConfiguration, ThePAFLMixDelaysFollowTheConfigurationTheRackHolds)
{
    const sMixerConfigurationSettings before = OnePAFLAfterGroupsAndAuxes();
    sMixerConfigurationSettings after = before;
    // A stereo FX send takes two buses ahead of the PAFL mixes, so the first one moves from
    // channel 15 to 17. The second follows two buses on, at 19.
    after.mNumberOfStereoFXSends = 1;
    after.mNumberOfPAFLs = 2;
    const sIPStereoConfigurationData stereo;
    // Expected lines for the given mix channels, two parameters each. The remove flag is printed
    // as a number in both lambdas, so its exact value counts here.
    const auto delays = [](std::initializer_list<int> channels, bool remove) {
        std::vector<std::string> list;
        for (int channel : channels)
            for (int parameter : {0x1000, 0x1001})
            {
                char line[160];
                std::snprintf(line, sizeof line, "%sDelay, Mix Channel %02d - Intermediate 0x%04X sync remove=%d",
                              RACK.c_str(), channel, parameter, remove ? 1 : 0);
                list.push_back(line);
            }
        return list;
    };
    // The local is not master in this test, so the unit's name is the source. The parts of a link
    // that do not go into the text are checked on the way.
    const auto described = [this] {
        std::vector<std::string> list;
        for (const sRecordedLink &l : mBuilder->mLinks)
        {
            EXPECT_EQ(l.mDestination, l.mSource.substr(RACK.size()));
            EXPECT_EQ(l.mDestinationParameter, l.mSourceParameter);
            EXPECT_TRUE(l.mBidirectional);
            char line[160];
            std::snprintf(line, sizeof line, "%s 0x%04X %s remove=%d", l.mSource.c_str(), l.mSourceParameter,
                          l.mSync != 0 ? "sync" : "plain", l.mRemove);
            list.push_back(line);
        }
        return list;
    };

    Report(before, stereo);
    cPAFLSettingsRemoteParameterLink pafl;
    mBuilder->mLinks.clear();
    pafl.CreateAssignments(RACK, SURFACE, false);
    std::vector<std::string> atConnection = described();
    // Needed for the iterators below, which step back two from the end.
    ASSERT_GE(atConnection.size(), 2u);
    // The link queues its other commands first, so only the last two are compared at connection.
    // The later passes must queue the delays and nothing else.
    EXPECT_EQ(std::vector<std::string>(atConnection.end() - 2, atConnection.end()), delays({15}, false));

    Report(after, stereo);
    mBuilder->mLinks.clear();
    // The rack now reports the new configuration, yet channel 15 must be removed, as that is where
    // the relay was made.
    pafl.RemoveMixerConfigurationDependentAssignments();
    EXPECT_EQ(described(), delays({15}, true));
    mBuilder->mLinks.clear();
    pafl.CreateMixerConfigurationDependentAssignments();
    EXPECT_EQ(described(), delays({17, 19}, false));
    mBuilder->mLinks.clear();
    // Shows that the creation above replaced the remembered configuration: a removal without a new
    // report takes back channels 17 and 19.
    pafl.RemoveMixerConfigurationDependentAssignments();
    EXPECT_EQ(described(), delays({17, 19}, true));
}
} // namespace ChannelLinkListTest
