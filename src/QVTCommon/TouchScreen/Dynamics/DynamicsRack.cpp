/*
 * Builds the unit clients two at a time, joins each two as partners and hands them the insert
 * configuration before their patch is validated. Later changes of host name, configuration or
 * mixer are passed on to every client in unit order. The rack keeps its own copy of the
 * configuration to tell a real change from a repeat. Without a point manager the clients are still
 * made, but validation is skipped.
 */
#include "QVTCommon/TouchScreen/Dynamics/DynamicsRack.h"

#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include <cstring>

// The loops here step by two and touch n + 1, so the count must also stay even.
static_assert(cDynamicsRack::NUMBER_OF_UNITS == DynamicsUnitProtocol::NUMBER_OF_UNITS, "a client per unit");

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager *points, QObject *parent)
    : cDynamicsRack(points, cDynamicsUnitClient::sInsertConfiguration(), parent)
{
}

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager *points,
                             const cDynamicsUnitClient::sInsertConfiguration &configuration, QObject *parent)
    : QObject(parent), mPoints(points), mConfiguration(configuration)
{
    setObjectName(QStringLiteral("Dynamics Rack"));
    for (int n = 0; n < NUMBER_OF_UNITS; n += 2)
    {
        mUnits[size_t(n)] = MakeNetObject<cDynamicsUnitClient>(
            UBYTE(n), DynamicsUnitProtocol::ClientName(n).c_str(), points);
        mUnits[size_t(n + 1)] = MakeNetObject<cDynamicsUnitClient>(
            UBYTE(n + 1), DynamicsUnitProtocol::ClientName(n + 1).c_str(), points);
        // Both clients must exist before either is told of its partner. The pointers passed do not
        // own; mUnits does.
        mUnits[size_t(n)]->SetPairedUnit(mUnits[size_t(n + 1)].get());
        mUnits[size_t(n + 1)]->SetPairedUnit(mUnits[size_t(n)].get());
        mUnits[size_t(n)]->SetInsertConfiguration(configuration);
        mUnits[size_t(n + 1)]->SetInsertConfiguration(configuration);
        // Comes last, so that validation meets a pair that is joined and configured.
        ValidatePair(n);
    }
}

void cDynamicsRack::ValidatePair(int n)
{
    if (mPoints == nullptr)
        return;
    // Expects the even number of a pair, at most 62, as n + 1 is read too.
    mPoints->PerformInitialSendPointValidation(mUnits[size_t(n)].get());
    mPoints->PerformInitialSendPointValidation(mUnits[size_t(n + 1)].get());
}

cDynamicsRack::~cDynamicsRack() = default;

void cDynamicsRack::SetTargetHostName(const char *prefix)
{
    for (auto &unit : mUnits)
        unit->SetTargetHostNameAndLink(prefix);
}

cDynamicsUnitClient *cDynamicsRack::GetDynamicsUnitClient(UBYTE n) const
{
    return n < NUMBER_OF_UNITS ? mUnits[n].get() : nullptr;
}

cDynamicsUnitClient *cDynamicsRack::GetUnit(int n) const
{
    return n >= 0 && n < NUMBER_OF_UNITS ? mUnits[size_t(n)].get() : nullptr;
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool mono) const
{
    const int step = mono ? 1 : 2;
    // The bound keeps the whole step inside the rack: the last stereo try is 62 with 63, the last
    // mono try 63. If only unit 0 is fed, mono answers 1 and stereo 2.
    for (int n = 0; n + step - 1 < NUMBER_OF_UNITS; n += step)
    {
        if (mUnits[size_t(n)]->IsInputFed())
            continue;
        if (!mono && mUnits[size_t(n + 1)]->IsInputFed())
            continue;
        return UBYTE(n);
    }
    return 0;
}

void cDynamicsRack::SetInsertConfiguration(const cDynamicsUnitClient::sInsertConfiguration &configuration)
{
    // Only the mixer and the stereo flags decide; a repeat of both returns without validating
    // again.
    const bool changed = configuration.mMixer != mConfiguration.mMixer ||
                         std::memcmp(configuration.mInputs.mStereo, mConfiguration.mInputs.mStereo,
                                     sizeof configuration.mInputs.mStereo) != 0;
    if (!changed)
        return;
    mConfiguration = configuration;
    for (auto &unit : mUnits)
        unit->SetInsertConfiguration(configuration);
    // A second loop, so that no pair is validated while another client still holds the previous
    // configuration.
    for (int n = 0; n < NUMBER_OF_UNITS; n += 2)
        ValidatePair(n);
}

void cDynamicsRack::MixerConfigurationChanged(bool unchanged)
{
    for (auto &unit : mUnits)
        unit->MixerConfigurationChanged(unchanged);
}

void cDynamicsRack::InputConfigurationChanged()
{
    for (auto &unit : mUnits)
        unit->InputConfigurationChanged();
}
