/*
 * Builds history collectors for input compressors, input gates and mix compressors, and ties those
 * in use to a metering point and a bypass parameter. The constructor builds both sets once; later
 * the two configuration notices emit signals whose slots delete and rebuild the input or the mix
 * set. A page hands its widget to ConnectCompWidget or ConnectGateWidget, which find the collector
 * of a channel, drop the old signal connections, make new ones and load the recorded past. A
 * collector pointer is good until the next rebuild of its set.
 */
#include "QVTQtGUIComponents/HistogramManager.h"

#include "JTNet/Core/NotWiredTrace.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GainReductionHistogramProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"

#include <cstdio>

namespace HistogramManagerDetail
{
// The gain-reduction meter types of the input compressors and gates and of
// the mix compressors.
constexpr SLONG INPUT_COMP_GR_METER = 9;
constexpr SLONG INPUT_GATE_GR_METER = 8;
constexpr SLONG MIX_COMP_GR_METER = 18;

namespace H = GainReductionHistogramProtocol;
static_assert(H::NUMBER_OF_INPUTS == cHistogramManager::NUMBER_OF_INPUTS &&
                  H::NUMBER_OF_MIXES == cHistogramManager::NUMBER_OF_MIXES,
              "one collector per channel");

// A function-local static is built on the first call, so it does not depend on the order in which
// other files' statics are initialised. It owns the manager.
std::unique_ptr<cHistogramManager> &Installed()
{
    static std::unique_ptr<cHistogramManager> manager;
    return manager;
}

cNotWiredTrace &NotWired()
{
    static cNotWiredTrace trace;
    return trace;
}

template <size_t N> void DeleteCollectors(std::array<cHistogramDriverQObject *, N> &collectors)
{
    // Their meter objects leave the router under the lock.
    cSyscallPollLocker lock;
    // Clearing each slot makes the getters return null instead of a dead pointer, and a second
    // call does nothing, since deleting null has no effect.
    for (cHistogramDriverQObject *&collector : collectors)
    {
        delete collector;
        collector = nullptr;
    }
}

// Overwrites the slots without looking at them, so DeleteCollectors must have run first; otherwise
// the old objects would live on as children of the parent. Names count from 1 while slots count
// from 0: slot 0 gets the name with number 1.
template <size_t N>
void MakeCollectors(std::array<cHistogramDriverQObject *, N> &collectors, const char *format, QObject *parent)
{
    for (size_t k = 0; k < N; ++k)
    {
        char name[64];
        std::snprintf(name, sizeof name, format, int(k + 1));
        collectors[k] = new cHistogramDriverQObject(parent, name, cHistogramManager::HISTORY_LENGTH);
    }
}

// Gives a collector its two sources. The metering point takes the 0-based number, but the object
// name takes number + 1, so input 4 uses point number 4 and the intermediate numbered 5. The
// largest number passed is 127, which fits a UBYTE.
void Link(cHistogramDriverQObject *collector, SLONG meterType, int number, const char *intermediateFormat,
          const std::string &rackPrefix, UWORD bypassParameter)
{
    if (collector == nullptr)
        return;
    collector->LinkMeteringParameter(RTAControlProtocol::METERING_REPEATER_NAME,
                                     cMeteringUtility::GetParamPoint(meterType, UBYTE(number)), 0);
    char intermediate[128];
    std::snprintf(intermediate, sizeof intermediate, intermediateFormat, rackPrefix.c_str(), number + 1);
    collector->LinkBypassParameter(intermediate, bypassParameter, 0);
}

// A channel number outside the array gives null, so callers test the result and not the number:
// for the 64 mixes, k = 63 is the last valid slot and 64 gives null.
template <size_t N> cHistogramDriverQObject *At(const std::array<cHistogramDriverQObject *, N> &collectors, int k)
{
    return k >= 0 && size_t(k) < N ? collectors[size_t(k)] : nullptr;
}
} // namespace HistogramManagerDetail

cHistogramManager::cHistogramManager(sSetup setup) : mSetup(std::move(setup))
{
    CreateInputHistograms();
    CreateMixOutputHistograms();
    // These are automatic connections: a signal emitted on another thread is queued to this
    // object's thread, while one emitted on its own thread runs the rebuild before the emit
    // returns.
    connect(this, &cHistogramManager::InputConfigurationChanged, this, &cHistogramManager::CreateInputHistograms);
    connect(this, &cHistogramManager::MixerConfigurationChanged, this,
            &cHistogramManager::CreateMixOutputHistograms);
}

cHistogramManager::~cHistogramManager()
{
    using namespace HistogramManagerDetail;
    // Done here and not left to QObject, which would delete the children later and without the
    // poll lock. A deleted child leaves its parent's list, so nothing is deleted twice.
    DeleteCollectors(mInputCompHistograms);
    DeleteCollectors(mInputGateHistograms);
    DeleteCollectors(mMixCompHistograms);
}

cHistogramManager *cHistogramManager::Instance()
{
    using namespace HistogramManagerDetail;
    cHistogramManager *manager = Installed().get();
    if (manager == nullptr)
        NotWired().Trace("histogram manager");
    return manager;
}

// Replacing the manager destroys the previous one with its collectors, so pointers got earlier
// from Instance must not be kept across this call.
void cHistogramManager::Install(std::unique_ptr<cHistogramManager> manager)
{
    HistogramManagerDetail::Installed() = std::move(manager);
}

bool cHistogramManager::IsInstalled()
{
    return HistogramManagerDetail::Installed() != nullptr;
}

void cHistogramManager::NewInputConfiguration()
{
    emit InputConfigurationChanged();
}

// The argument has no influence: either value leads to the same full rebuild of the mix
// collectors.
void cHistogramManager::NewMixerConfiguration(bool)
{
    emit MixerConfigurationChanged();
}

cHistogramDriverQObject *cHistogramManager::GetInputCompCollector(int input) const
{
    return HistogramManagerDetail::At(mInputCompHistograms, input);
}

cHistogramDriverQObject *cHistogramManager::GetInputGateCollector(int input) const
{
    return HistogramManagerDetail::At(mInputGateHistograms, input);
}

cHistogramDriverQObject *cHistogramManager::GetMixCompCollector(int mix) const
{
    return HistogramManagerDetail::At(mMixCompHistograms, mix);
}

void cHistogramManager::CreateInputHistograms()
{
    using namespace HistogramManagerDetail;
    // The old collectors go first because the new ones are made under the same names. Their
    // recorded history goes with them.
    DeleteCollectors(mInputCompHistograms);
    DeleteCollectors(mInputGateHistograms);
    MakeCollectors(mInputCompHistograms, H::INPUT_COMP_NAME_FORMAT, this);
    MakeCollectors(mInputGateHistograms, H::INPUT_GATE_NAME_FORMAT, this);
    // The collectors already exist at this point, so without a configuration the getters still
    // return objects, though unlinked ones.
    if (!mSetup.mInputConfiguration)
    {
        NotWired().Trace("histogram manager input configuration");
        return;
    }
    const sInputConfigurationSettings configuration = mSetup.mInputConfiguration();
    const std::string prefix = RackPrefix();
    // Inputs 2n and 2n + 1 share the stereo flag n. With mStereo[1] set, input 2 is linked and
    // input 3 is passed over; its collector exists but has no source.
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        // The right half of a stereo pair shows the left half's history.
        if (n % 2 == 1 && configuration.mStereo[n / 2] != 0)
            continue;
        Link(mInputCompHistograms[size_t(n)], INPUT_COMP_GR_METER, n, ChannelObjectNames::INPUT_COMPRESSOR_INTERMEDIATE,
             prefix, CompressorProtocol::P_ENABLE);
        Link(mInputGateHistograms[size_t(n)], INPUT_GATE_GR_METER, n, ChannelObjectNames::GATE_INTERMEDIATE, prefix,
             GateProtocol::P_ENABLE);
    }
}

std::string cHistogramManager::RackPrefix() const
{
    return mSetup.mRackPrefix ? mSetup.mRackPrefix() : std::string();
}

void cHistogramManager::LinkMixOutputHistogram(int bus, const std::string &rackPrefix)
{
    using namespace HistogramManagerDetail;
    // The bus number is summed up from configured counts, so it can run past the array; such buses
    // are ignored.
    if (bus >= 0 && bus < NUMBER_OF_MIXES)
        Link(mMixCompHistograms[size_t(bus)], MIX_COMP_GR_METER, bus, ChannelObjectNames::MIX_COMPRESSOR_INTERMEDIATE,
             rackPrefix, CompressorProtocol::P_ENABLE);
}

void cHistogramManager::CreateMixOutputHistograms()
{
    using namespace HistogramManagerDetail;
    DeleteCollectors(mMixCompHistograms);
    MakeCollectors(mMixCompHistograms, H::MIX_COMP_NAME_FORMAT, this);
    if (!mSetup.mMixerConfiguration)
    {
        NotWired().Trace("histogram manager mixer configuration");
        return;
    }
    const sMixerConfigurationSettings c = mSetup.mMixerConfiguration();
    const std::string prefix = RackPrefix();
    // The buses in bus order: each kind is linked bus by bus (mono), by its
    // left bus (stereo) or skipped (no compressor); `width` buses a mix.
    struct sKind
    {
        int mCount;
        int mWidth;
        bool mLinked;
    };
    // The row order fixes the bus numbers, so unlinked kinds must stay in the table to be counted.
    // With 4 mono groups, 2 stereo groups and 2 mono FX sends, the groups link buses 0 to 3, then
    // 4 and 6, the sends use up 8 and 9, and the mono auxes start at 10.
    const sKind kinds[] = {
        {c.mNumberOfMonoGroups, 1, true},    {c.mNumberOfStereoGroups, 2, true}, {c.mNumberOfMonoFXSends, 1, false},
        {c.mNumberOfMonoAuxes, 1, true},     {c.mNumberOfStereoFXSends, 2, false}, {c.mNumberOfStereoAuxes, 2, true},
    };
    int bus = 0;
    for (const sKind &kind : kinds)
        for (int m = 0; m < kind.mCount; ++m, bus += kind.mWidth)
            if (kind.mLinked)
                LinkMixOutputHistogram(bus, prefix);
    // The bus advances for an invalid strip number too, which keeps later buses in place. With
    // three mains from bus 20 and strip 1 invalid, buses 20 and 22 are linked and counting goes on
    // at 23.
    const int mains = c.GetNumberOfMainMixChannels();
    for (int m = 0; m < mains; ++m, ++bus)
        if (c.IsMainChannelStripNumberValid(UBYTE(m)))
            LinkMixOutputHistogram(bus, prefix);
    // Each PAFL takes two buses and gets no link, but must be counted or the matrices after it
    // would be linked to the wrong meters.
    bus += 2 * c.mNumberOfPAFLs;
    for (int m = 0; m < c.mNumberOfMonoMatrices; ++m, ++bus)
        LinkMixOutputHistogram(bus, prefix);
    for (int m = 0; m < c.mNumberOfStereoMatrices; ++m, bus += 2)
        LinkMixOutputHistogram(bus, prefix);
}

// An input is looked up by its number alone, without asking HasComp; a mix has to pass every test
// below. Null means there is nothing to connect.
cHistogramDriverQObject *cHistogramManager::CompCollectorOf(const cChannel *channel) const
{
    if (channel == nullptr)
        return nullptr;
    if (channel->IsInput())
        return GetInputCompCollector(channel->GetChannelNumber());
    // FX sends and PAFL mixes have no compressor, whatever the record says.
    if (channel->IsMixOutput() && channel->HasComp() && !channel->IsFXSend() && !channel->IsPAFL())
        return GetMixCompCollector(channel->GetChannelNumber());
    return nullptr;
}

cHistogramDriverQObject *cHistogramManager::GateCollectorOf(const cChannel *channel) const
{
    return channel != nullptr && channel->IsInput() ? GetInputGateCollector(channel->GetChannelNumber()) : nullptr;
}

void cHistogramManager::Disconnect(cHistogramDriverQObject *collector, cHistogramWidget *widget)
{
    disconnect(collector, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    disconnect(collector, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
}

// The signals bring only later samples and changes, so the past and the present enabled state are
// loaded by hand. The widget's Init must have run before, because it replaces the widget's buffer
// and sets the scale by which the history is converted.
void cHistogramManager::Connect(cHistogramDriverQObject *collector, cHistogramWidget *widget)
{
    connect(collector, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    connect(collector, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
    widget->SetHistory(collector->GetHistory());
    widget->SetDisplayStateToggle(collector->IsEnabled());
    widget->SetConnected(true);
}

// The previous channel must be the one the widget really follows. Otherwise the old connections
// stay and two collectors feed one curve. Passing the same channel twice is fine: it is
// disconnected, then connected again with a fresh copy of the history.
void cHistogramManager::ConnectCompWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current)
{
    mCompWidget = widget;
    mCompChannel = current;
    if (widget == nullptr)
        return;
    // The widget keeps showing the old history, and stays marked connected,
    // until a channel with a compressor takes it.
    if (cHistogramDriverQObject *old = CompCollectorOf(previous))
        Disconnect(old, widget);
    if (cHistogramDriverQObject *next = CompCollectorOf(current))
        Connect(next, widget);
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget *widget, cChannel *previous, cChannel *current)
{
    mGateWidget = widget;
    mGateChannel = current;
    if (widget == nullptr)
        return;
    if (cHistogramDriverQObject *old = GateCollectorOf(previous))
    {
        // Unlike the compressor case, the widget is marked unconnected as soon as it leaves a
        // gate. If the new channel has none, the curve disappears; otherwise Connect marks it
        // connected again.
        widget->SetConnected(false);
        Disconnect(old, widget);
    }
    if (cHistogramDriverQObject *next = GateCollectorOf(current))
        Connect(next, widget);
}
