// The insert-state link of a dynamics unit client: the channel insert the
// unit sits in tells the client whether it is bypassed.
#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QMetaObject>

#include <cstdio>

namespace DynamicsUnitClientInsertDetail
{
// `format` has to take exactly one int. Only the formatted name is bounded by the buffer; the
// prefix is added afterwards, and an empty one leaves the plain local name.
std::string Named(const char *prefix, const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return std::string(prefix) + name;
}
} // namespace DynamicsUnitClientInsertDetail

void cDynamicsUnitClient::ReceivePointUpdated()
{
    // The lambda reads the feed when it runs, not when it is queued, so after several quick
    // repatches the last call settles on the final one. Removal has to come first: creation
    // expects an empty list and would queue leftover entries again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            RemoveInsertInLinks();
            CreateInsertInAssignment();
        },
        Qt::QueuedConnection);
}

// The name of a mix's intermediate carries its mix number, so a new layout can give the same
// channel another intermediate even though the patch is untouched.
void cDynamicsUnitClient::MixerConfigurationChanged(bool unchanged)
{
    if (unchanged)
        return;
    InputConfigurationChanged();
}

void cDynamicsUnitClient::InputConfigurationChanged()
{
    // The rack has dropped the old links with its old channels.
    mInsertLinks.clear();
    CreateInsertInAssignment();
}

// Returns an empty string whenever there is nothing to link to: no feed, no rack, a source that is
// not an insert send, or a channel outside the mixer.
std::string cDynamicsUnitClient::InsertIntermediateFeedingUnit() const
{
    namespace I = InsertProtocol;
    using namespace DynamicsUnitClientInsertDetail;
    const cAudioSendPoint *feed = GetSendPointForFirstAudioReceivePoint();
    if (feed == nullptr)
        return std::string();
    const eAudioSourceType type = feed->GetSourceType();
    const UWORD number = feed->GetSourceNumber();
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    cStageBoxDiscoveryObjectBase::tInputConfiguration pairs{};
    {
        // Both settings are copied out in this scope, so the lock is released before the name is
        // worked out.
        cSyscallPollLocker lock;
        const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack == nullptr)
            return std::string();
        mixer = rack->GetMixerConfiguration();
        pairs = rack->GetInputConfiguration();
    }
    if (type == SOURCE_INPUT_INSERT_SEND_1 || type == SOURCE_INPUT_INSERT_SEND_2)
    {
        // The right input of a stereo pair follows its left.
        const size_t pair = number / 2;
        // Inputs count from 0 here: 4 and 5 are both pair 2. If that pair is stereo, 5 gets no
        // link while 4 goes on to the intermediate numbered 5.
        if (number % 2 == 1 && pair < pairs.size() && pairs[pair] != 0)
            return std::string();
        return Named(mTargetPrefix, type == SOURCE_INPUT_INSERT_SEND_1 ? I::INPUT_1_INTERMEDIATE_NAME
                                                                       : I::INPUT_2_INTERMEDIATE_NAME,
                     number + 1);
    }
    // The range test relies on the mix insert sends standing together in the enum, from mono group
    // to stereo matrix.
    if (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND)
    {
        const UBYTE mix = mixer.GetNumberOfMixChannel(feed->GetChannelStripKey());
        if (mix == sMixerConfigurationSettings::NO_MIX)
            return std::string();
        return Named(mTargetPrefix, I::MIX_INTERMEDIATE_NAME, mix + 1);
    }
    return std::string();
}

void cDynamicsUnitClient::CreateInsertInAssignment()
{
    if (!mInsertLinks.empty())
        ERR_TRACE("CreateInsertInAssignment called for DynamicsUnit:%d but the QList was not empty", int(mNumber));
    const std::string intermediate = InsertIntermediateFeedingUnit();
    if (!intermediate.empty())
        mInsertLinks.push_back({intermediate, false});
    for (const sInsertLink &link : mInsertLinks)
        QueueInsertLink(link, false);
}

void cDynamicsUnitClient::RemoveInsertInLinks()
{
    // The requests are built from the kept names, since the feed may have changed by now and would
    // yield another intermediate than the one linked.
    for (const sInsertLink &link : mInsertLinks)
        QueueInsertLink(link, true);
    mInsertLinks.clear();
}

void cDynamicsUnitClient::QueueInsertLink(const sInsertLink &link, bool remove) const
{
    cSyscallPollLocker lock;
    RequestParameterLink(link.mSource, InsertProtocol::P_BYPASS, GetName(), DynamicsUnitProtocol::P_CLIENT_INSERT_BYPASS,
                         true, link.mBidirectional, remove);
}

std::vector<std::string> cDynamicsUnitClient::GetInsertInLinkSources() const
{
    std::vector<std::string> sources;
    for (const sInsertLink &link : mInsertLinks)
        sources.push_back(link.mSource);
    return sources;
}
