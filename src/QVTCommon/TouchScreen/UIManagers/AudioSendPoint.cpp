#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace AudioSendPointDetail
{
const cAudioPointEnvironment &Env()
{
    return cAudioPointEnvironment::Get();
}

// The Zorvane port that carries a source kind's inputs, 0 for none.
int ZorvanePortOf(int kind)
{
    switch (kind)
    {
    case SOURCE_ZORVANE_INPUT:
        return 1;
    case SOURCE_IO_MODULE_1_INPUT:
        return 2;
    case SOURCE_IO_MODULE_2_INPUT:
        return 3;
    case SOURCE_IO_MODULE_3_INPUT:
        return 4;
    default:
        return 0;
    }
}

// The strip type of a mono/stereo group, aux or matrix source kind.
eChannelStripType MixTypeOf(int kind)
{
    switch (kind)
    {
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return MONO_GROUP_CHANNEL;
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return STEREO_GROUP_CHANNEL;
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return MONO_AUX_CHANNEL;
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return STEREO_AUX_CHANNEL;
    case SOURCE_MONO_MATRIX:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return MONO_MATRIX_CHANNEL;
    default:
        return STEREO_MATRIX_CHANNEL;
    }
}
} // namespace AudioSendPointDetail

cAudioSendPoint::cAudioSendPoint(UBYTE sourceType, UWORD number, cAudioSendReceivePointManager *manager)
    : cAudioPoint(manager), mSource(new sAudioSource{eAudioSourceType(sourceType), number, 0})
{
    Initialise();
}

cAudioSendPoint::~cAudioSendPoint()
{
    delete mSource;
}

sChannelStripKey cAudioSendPoint::LookUpChannelStripKey() const
{
    return cAudioPointEnvironment::Get().GetChannelStripKeyForAudioSource(*mSource);
}

void cAudioSendPoint::EmitParentBasedNameChanged()
{
    emit ParentBasedNameChanged(this);
}

int cAudioSendPoint::GetParentType() const
{
    return mParent != nullptr ? int(mParent->GetParentKind()) : int(AUDIO_POINT_PARENT_NONE);
}










QString cAudioSendPoint::CreateZorvaneDescription(UWORD n, const QString &prefix, bool isIOPort) const
{
    const int number = n;
    if (number <= 7)
        return tr("Surface Input %1", "%1:Input number").arg(number + 1);
    if (number <= 11)
        return tr("AES In %1", "%1:Input number").arg(number + 1);
    if (number <= 43)
        return tr("Surface PX 5/6, Input %1", "%1:Input number").arg(number - 11);
    if (isIOPort || number >= 302)
        return tr("%1 %2", "%1: Description, %2:Input number").arg(prefix).arg(number + 1);
    if (number <= 171)
        return tr("Surface I/O Port 4, Input %1", "%1:Input number").arg(number - 43);
    if (number <= 299)
        return tr("Surface I/O Port 5, Input %1", "%1:Input number").arg(number - 171);
    return tr("USB Play, %1").arg(AudioSendPointDetail::Env().GetStereoSideSuffix(true, number == 300, false));
}

QString cAudioSendPoint::CreateShortZorvaneDescription(UWORD n, const QString &prefix, bool isIOPort) const
{
    const int number = n;
    if (number <= 7)
        return tr("Surface %1", "%1:Input number").arg(number + 1);
    if (number <= 11)
        return tr("AES In %1", "%1:Input number").arg(number + 1);
    if (number <= 43)
        return tr("PX 5/6: %1", "%1:Input number").arg(number - 11);
    if (isIOPort || number >= 302)
        return tr("%1 %2", "%1: Description, %2:Input number").arg(prefix).arg(number + 1);
    if (number <= 171)
        return tr("I/O Port 4: %1", "%1:Input number").arg(number - 43);
    if (number <= 299)
        return tr("I/O Port 5: %1", "%1:Input number").arg(number - 171);
    return tr("USB Play, %1").arg(AudioSendPointDetail::Env().GetStereoSideSuffix(true, number == 300, false));
}

QString cAudioSendPoint::CreateDescription() const
{
    using namespace AudioSendPointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mSource->mSourceType;
    const int n = mSource->mSourceNumber;
    const bool left = (n % 2) == 0;
    auto T = [&env](int type) { return env.GetChannelTypeFullName(eChannelStripType(type), false); };
    auto S = [&env](int type) { return env.GetChannelTypeShortName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    const QString name = StripName();
    const bool zorvane = mManager != nullptr && mManager->GetSocketProxyManager() != nullptr &&
                         int(mManager->GetSocketProxyManager()->GetZorvaneConnection()) == ZorvanePortOf(kind);
    switch (kind)
    {
    case SOURCE_STAGEBOX_INPUT:
        return tr("VodAzuv Input, %1", "%1:Input number").arg(n + 1);
    case SOURCE_ZORVANE_INPUT:
        if (zorvane)
            return CreateZorvaneDescription(UWORD(n), tr("Main Zorvane"), false);
        return tr("Main Zorvane, %1", "%1:Input number").arg(n + 1);
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        const int port = kind - SOURCE_IO_MODULE_1_INPUT + 1;
        if (zorvane)
            return CreateZorvaneDescription(UWORD(n), tr("VodAzuv I/O Port %1, Input").arg(port), true);
        return tr("VodAzuv I/O Port %1, Input %2", "%1:Input number").arg(port).arg(n + 1);
    }
    case SOURCE_STROND_1_INPUT:
        return tr("VodAzuv PX 1/2 Input, %1", "%1:Input number").arg(n + 1);
    case SOURCE_STROND_2_INPUT:
        return tr("VodAzuv PX 3/4 Input, %1", "%1:Input number").arg(n + 1);
    case SOURCE_INPUT_DIRECT_OUT:
        return tr("%1 Direct Output, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(S(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_INSERT_SEND_1:
        return tr("%1 Insert A Send, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_INSERT_SEND_2:
        return tr("%1 Insert B Send, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_MIX_POINT_3:
        return tr("Mix Outs, %1", "%1:Mix number").arg(n + 1);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name").arg(T(MixTypeOf(kind)), name);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
        return tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(MixTypeOf(kind)), name, env.GetStereoSideSuffix(true, left, false));
    case SOURCE_MAIN:
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), name);
    case SOURCE_PAFL:
        return tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'")
            .arg(n / 2 + 1)
            .arg(env.GetStereoSideSuffix(true, left, false));
    case SOURCE_MUTED_CHANNEL:
        return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name").arg(T(MixTypeOf(kind)), name);
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(MixTypeOf(kind)), name, env.GetStereoSideSuffix(true, left, false));
    case SOURCE_MAIN_INSERT_SEND:
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), name);
    case SOURCE_FX_RETURN:
        return tr("FX Unit %1, Output %2").arg(n / 2 + 1).arg(n % 2 + 1);
    case SOURCE_FX_SEND:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(T(MONO_FX_SEND_CHANNEL)).arg(n + 1);
    case SOURCE_WEDGE:
        return tr("%1", "%1:Channel type").arg(T(MONO_WEDGE_CHANNEL));
    case SOURCE_IEM:
        return tr("%1 %2", "%1:Channel type, %2:Left/Right")
            .arg(T(STEREO_IEM_CHANNEL), env.GetStereoSideSuffix(true, n == 0, false));
    case SOURCE_MONITOR:
        if (n == 9)
            return tr("SigGen");
        return QStringLiteral("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        return tr("Virtual SoundCheck Input %1").arg(n + 1);
    case SOURCE_DYNAMICS_UNIT:
        return QStringLiteral("Kiv6 Output: %1").arg(n + 1);
    case SOURCE_SIGNAL_GENERATOR:
        return tr("SigGen");
    default:
        return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    }
}

QString cAudioSendPoint::CreateShortDescription() const
{
    using namespace AudioSendPointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mSource->mSourceType;
    const int n = mSource->mSourceNumber;
    const bool left = (n % 2) == 0;
    auto T = [&env](int type) { return env.GetChannelTypeFullName(eChannelStripType(type), false); };
    auto S = [&env](int type) { return env.GetChannelTypeShortName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    const bool zorvane = mManager != nullptr && mManager->GetSocketProxyManager() != nullptr &&
                         int(mManager->GetSocketProxyManager()->GetZorvaneConnection()) == ZorvanePortOf(kind);
    switch (kind)
    {
    case SOURCE_STAGEBOX_INPUT:
        return tr("VodAzuv %1", "%1:Input number").arg(n + 1);
    case SOURCE_ZORVANE_INPUT:
        if (zorvane)
            return CreateShortZorvaneDescription(UWORD(n), tr("Main Zorvane"), false);
        return tr("Main Zorvane, %1", "%1:Input number").arg(n + 1);
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        const int port = kind - SOURCE_IO_MODULE_1_INPUT + 1;
        if (zorvane)
            return CreateShortZorvaneDescription(UWORD(n), tr("VodAzuv I/O Port %1, Input").arg(port), true);
        return tr("I/O Port %1: %2", "%1:Input number").arg(port).arg(n + 1);
    }
    case SOURCE_STROND_1_INPUT:
        return tr("PX 1/2: %1", "%1:Input number").arg(n + 1);
    case SOURCE_STROND_2_INPUT:
        return tr("PX 3/4: %1", "%1:Input number").arg(n + 1);
    case SOURCE_INPUT_DIRECT_OUT:
        return tr("Dir Out %1", "%1:Ip number").arg(n + 1);
    case SOURCE_INPUT_INSERT_SEND_1:
        return tr("%1 Ins A %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
    case SOURCE_INPUT_INSERT_SEND_2:
        return tr("%1 Ins B %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
    case SOURCE_INPUT_MIX_POINT_3:
        return tr("Mix Outs %1", "%1:Mix number").arg(n + 1);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(S(MixTypeOf(kind))).arg(n + 1);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
        return tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
            .arg(ST, S(MixTypeOf(kind)))
            .arg(n / 2 + 1)
            .arg(env.GetStereoSideShortSuffix(true, left));
    case SOURCE_MAIN:
        return env.GetMainChannelAudioDescription(UBYTE(n));
    case SOURCE_PAFL:
        return tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'")
            .arg(n / 2 + 1)
            .arg(env.GetStereoSideSuffix(true, left, false));
    case SOURCE_MUTED_CHANNEL:
        return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(S(MixTypeOf(kind))).arg(n + 1);
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return tr("%1 %2 Ins %3", "%1:'St', %2:Channel type, %3:Channel number")
            .arg(ST, S(MixTypeOf(kind)))
            .arg(n + 1);
    case SOURCE_MAIN_INSERT_SEND:
        return tr("%1 Ins").arg(env.GetMainChannelAudioDescription(UBYTE(n)));
    case SOURCE_FX_RETURN:
        return tr("FX %1 Out %2").arg(n / 2 + 1).arg(n % 2 + 1);
    case SOURCE_FX_SEND:
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(S(MONO_FX_SEND_CHANNEL)).arg(n + 1);
    case SOURCE_WEDGE:
        return T(MONO_WEDGE_CHANNEL);
    case SOURCE_IEM:
        return tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
            .arg(ST, T(STEREO_IEM_CHANNEL), env.GetStereoSideShortSuffix(true, n == 0));
    case SOURCE_MONITOR:
        if (n == 9)
            return tr("SigGen");
        return QStringLiteral("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        return tr("Virtual SoundCheck Input %1").arg(n + 1);
    case SOURCE_DYNAMICS_UNIT:
        return QStringLiteral("Dyn Out: %1").arg(n + 1);
    case SOURCE_SIGNAL_GENERATOR:
        return tr("SigGen");
    default:
        return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    }
}

QString cAudioSendPoint::CreateParentBasedName() const
{
    const cAudioPointEnvironment &env = AudioSendPointDetail::Env();
    const int kind = mSource->mSourceType;
    const int n = mSource->mSourceNumber;
    const UBYTE stripNumber = GetChannelStripKey().mChannelStripNumber;
    switch (kind)
    {
    case SOURCE_STAGEBOX_INPUT:
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        if (mParent != nullptr && mParent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
            return mParent->GetOwnerName();
        return CreateDescription();
    case SOURCE_ZORVANE_INPUT:
    case SOURCE_STROND_1_INPUT:
    case SOURCE_STROND_2_INPUT:
    case SOURCE_INPUT_MIX_POINT_3:
    case SOURCE_NOT_IMPLEMENTED:
    case SOURCE_PAFL:
    case SOURCE_FPGA_SIG_GEN:
    case SOURCE_MIXER_BUS:
    case SOURCE_DELAY_UNIT:
    case SOURCE_MONITOR:
        return CreateDescription();
    case SOURCE_INPUT_DIRECT_OUT:
        return tr("Direct Out - %1", "%1:Ip number").arg(StripName());
    case SOURCE_INPUT_INSERT_SEND_1:
        return tr("%1 - %2 A", "%1:Channel name, %2:Channel type")
            .arg(StripName(), env.GetChannelTypeShortName(GetChannelStripKey().mChannelStripType, true));
    case SOURCE_INPUT_INSERT_SEND_2:
        return tr("%1 - %2 B", "%1:Channel name, %2:Channel type")
            .arg(StripName(), env.GetChannelTypeShortName(GetChannelStripKey().mChannelStripType, true));
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        if (GetChannelStripKey().mChannelStripType == NO_CHANNEL_STRIP)
            return tr("Bus Unavailable");
        return QStringLiteral("%1 - %2").arg(StripName(), env.GetMainChannelTypeDescription(stripNumber));
    case SOURCE_MUTED_CHANNEL:
        return QStringLiteral("Unassigned");
    case SOURCE_FX_RETURN:
        return tr("FX - %1", "%1:FX number").arg(n / 2 + 1);
    case SOURCE_FX_SEND:
    case SOURCE_WEDGE:
    case SOURCE_RESERVED_31:
    case SOURCE_RESERVED_32:
    case SOURCE_IEM:
        return StripName();
    case SOURCE_DYNAMICS_UNIT:
        return QStringLiteral("Kiv6 %1").arg(n + 1);
    default:
        if (kind > SOURCE_DYNAMICS_UNIT)
            return CreateDescription();
        if (GetChannelStripKey().mChannelStripType == NO_CHANNEL_STRIP)
            return tr("Bus Unavailable");
        return tr("%1 - %2", "%1:Channel name, %2:Channel type")
            .arg(StripName(), env.GetChannelTypeShortName(GetChannelStripKey().mChannelStripType, true));
    }
}

void cAudioSendPoint::SetParent(cAudioSendPointParent *parent, bool validate)
{
    if (parent == nullptr)
    {
        mParent = nullptr;
        mValidateOnChange = validate;
        return;
    }
    if (mParent != nullptr)
        ERR_TRACE("Parent already set");
    mParent = parent;
    mValidateOnChange = validate;
    if (parent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
        emit RequestUpdateParentBasedName();
}

void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint *point)
{
    {
        QMutexLocker lock(&mMutex);
        // The unassigned send point really feeds the unassigned receive
        // point; elsewhere that point only stands for "feeds nothing".
        if (mManager != nullptr && this != mManager->GetUnassignedSendPoint())
            mReceivePoints.removeOne(mManager->GetUnassignedReceivePoint());
        connect(point, &cAudioReceivePoint::DescriptionChanged, this, &cAudioSendPoint::ReceivePointDescriptionChanged,
                Qt::UniqueConnection);
        mReceivePoints.append(point);
    }
    ReportListChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint *point)
{
    {
        QMutexLocker lock(&mMutex);
        if (!mReceivePoints.isEmpty())
            disconnect(point, &cAudioReceivePoint::DescriptionChanged, this,
                       &cAudioSendPoint::ReceivePointDescriptionChanged);
        mReceivePoints.removeOne(point);
        if (mReceivePoints.isEmpty() && mManager != nullptr && mManager->GetUnassignedReceivePoint() != nullptr)
            mReceivePoints.append(mManager->GetUnassignedReceivePoint());
    }
    ReportListChange();
}

void cAudioSendPoint::ReportListChange()
{
    if (mManager == nullptr)
        return;
    mManager->ChangedSendPoint(this);
    if (mParent != nullptr)
    {
        mManager->ChangedParent(mParent);
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

QList<cAudioReceivePoint *> cAudioSendPoint::GetReceivePoints() const
{
    QMutexLocker lock(&mMutex);
    return mReceivePoints;
}

cAudioReceivePoint *cAudioSendPoint::GetFirstReceivePoint() const
{
    QMutexLocker lock(&mMutex);
    return mReceivePoints.isEmpty() ? nullptr : mReceivePoints.first();
}

QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    QMutexLocker lock(&mMutex);
    if (mReceivePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
    return mReceivePoints.first()->GetParentBasedName();
}

QString cAudioSendPoint::JoinedDescriptionsLocked() const
{
    if (mSource->mSourceType == SOURCE_MUTED_CHANNEL)
        return tr("Muted");
    if (mReceivePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
    QStringList descriptions;
    descriptions.reserve(mReceivePoints.size());
    for (const cAudioReceivePoint *point : mReceivePoints)
        descriptions.append(point->GetDescription());
    return descriptions.join(tr(";  ", "Separator for multiple send points"));
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    QMutexLocker lock(&mMutex);
    return JoinedDescriptionsLocked();
}

void cAudioSendPoint::ReceivePointDescriptionChanged()
{
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    QString joined;
    {
        QMutexLocker lock(&mMutex);
        std::sort(mReceivePoints.begin(), mReceivePoints.end(), cAudioReceivePoint::AudioTargetCompare);
        joined = JoinedDescriptionsLocked();
    }
    mReceivePointsChanged = true;
    emit ConcatenatedReceivePointDescriptionsChanged(joined, this);
    emit ReceivePointHasChanged(this);
}

void cAudioSendPoint::ValidateList()
{
    QMutexLocker lock(&mMutex);
    if (mReceivePoints.isEmpty() && mManager != nullptr && mManager->GetUnassignedReceivePoint() != nullptr)
        mReceivePoints.append(mManager->GetUnassignedReceivePoint());
}

void cAudioSendPoint::UnassignAll()
{
    if (mManager == nullptr)
        return;
    const QList<cAudioReceivePoint *> points = GetReceivePoints();
    if (points.contains(mManager->GetUnassignedReceivePoint()))
        return;
    for (cAudioReceivePoint *point : points)
        point->SetSendPoint(mManager->GetUnassignedSendPoint());
}

bool cAudioSendPoint::IsUpdated(const cAudioSendPointParent *parent)
{
    const bool updated = mReceivePointsChanged;
    if (parent != nullptr && parent == mParent)
        mReceivePointsChanged = false;
    return updated;
}

bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const int kind = mSource->mSourceType;
    const bool odd = (mSource->mSourceNumber % 2) == 1;
    switch (kind)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
        return odd && AudioSendPointDetail::Env().IsInputPairStereo(mSource->mSourceNumber / 2);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_IEM:
        return odd;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
    {
        const sMixerConfigurationSettings mixer = AudioSendPointDetail::Env().GetMixerConfiguration();
        const UBYTE mix = mixer.GetNumberOfMixChannel(GetChannelStripKey().mChannelStripType, GetChannelStripKey().mChannelStripNumber);
        return odd && mixer.IsMixChannelStereo(mix);
    }
    case SOURCE_FX_SEND:
        return odd && GetChannelStripKey().mChannelStripType == STEREO_FX_SEND_CHANNEL;
    default:
        return false;
    }
}

void cAudioSendPoint::PrintReceivePoints() const
{
    const QList<cAudioReceivePoint *> points = GetReceivePoints();
    TRACE("-- Number of Receive Points: %d", int(points.size()));
    int index = 0;
    for (const cAudioReceivePoint *point : points)
        TRACE("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", index++, int(point->GetTargetType()),
              int(point->GetTargetNumber()), point->GetDescription().toUtf8().constData());
}
