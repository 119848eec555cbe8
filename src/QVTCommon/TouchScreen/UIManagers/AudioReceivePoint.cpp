#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QCoreApplication>

namespace AudioReceivePointDetail
{
const cAudioPointEnvironment &Env()
{
    return cAudioPointEnvironment::Get();
}

QString Unassigned()
{
    return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
}

// Display rank of a target kind; kinds outside 1 to 40 rank last.
int Rank(int kind)
{
    static const int RANKS[41] = {
        41,                          // 0
        25, 26, 26, 26, 26, 26, 26,  // 1-7
        2,  41, 3,  3,  10,          // 8-12
        5,  8,  9,  12, 15, 16, 18,  // 13-19
        20, 23, 24, 4,  6,  7,  11,  // 20-26
        13, 14, 17, 19, 21, 22, 1,   // 27-33
        27, 28, 41, 0,  2,  2,  2};  // 34-40
    return kind >= 1 && kind <= 40 ? RANKS[kind] : 41;
}

// The Zorvane port that carries a target kind's outputs, 0 for none.
int ZorvanePortOf(int kind)
{
    switch (kind)
    {
    case TARGET_ZORVANE_OUTPUT:
        return 1;
    case TARGET_IO_MODULE_1_OUTPUT:
        return 2;
    case TARGET_IO_MODULE_2_OUTPUT:
        return 3;
    case TARGET_IO_MODULE_3_OUTPUT:
        return 4;
    default:
        return 0;
    }
}
} // namespace AudioReceivePointDetail

cAudioReceivePoint::cAudioReceivePoint(UBYTE targetType, UWORD number, cAudioSendReceivePointManager *manager)
    : cAudioPoint(manager), mTarget(new sAudioTarget{eAudioTargetType(targetType), number})
{
    Initialise();
}

cAudioReceivePoint::~cAudioReceivePoint()
{
    delete mTarget;
}

sChannelStripKey cAudioReceivePoint::LookUpChannelStripKey() const
{
    return cAudioPointEnvironment::Get().GetChannelStripKeyForAudioTarget(*mTarget);
}

void cAudioReceivePoint::EmitParentBasedNameChanged()
{
    emit ParentBasedNameChanged(this);
}

int cAudioReceivePoint::GetParentType() const
{
    return mParent != nullptr ? int(mParent->GetParentKind()) : int(AUDIO_POINT_PARENT_NONE);
}

QString cAudioReceivePoint::CreateZorvaneDescription(UWORD n, const QString &prefix, bool isIOPort) const
{
    const int number = n;
    if (number <= 7)
        return tr("Surface Output, %1", "%1:Output number").arg(number + 1);
    if (number <= 13)
        return tr("AES Out %1", "%1:Output number").arg(number + 1);
    if (number <= 15)
        return tr("Surface Headphone Output %1", "%1:Output number").arg(number - 13);
    if (number <= 47)
        return tr("Surface PX, Output %1", "%1:Output number").arg(number - 15);
    if (isIOPort || number >= 306)
        return tr("%1 %2", "%1:Description, %2:Output number").arg(prefix).arg(number + 1);
    if (number <= 175)
        return tr("Surface I/O Port 4, Output %1", "%1:Output number").arg(number - 47);
    if (number <= 303)
        return tr("Surface I/O Port 5, Output %1", "%1:Output number").arg(number - 175);
    return tr("USB Record, %1").arg(AudioReceivePointDetail::Env().GetStereoSideSuffix(true, number == 304, false));
}

QString cAudioReceivePoint::CreateShortZorvaneDescription(UWORD n, const QString &prefix, bool isIOPort) const
{
    const int number = n;
    if (number <= 7)
        return tr("Surface %1", "%1:Output number").arg(number + 1);
    if (number <= 13)
        return tr("AES Out %1", "%1:Output number").arg(number + 1);
    if (number <= 15)
        return tr("Headphone %1", "%1:Output number").arg(number - 13);
    if (number <= 47)
        return tr("PX 5/6: %1", "%1:Output number").arg(number - 15);
    if (isIOPort || number >= 306)
        return tr("%1 %2", "%1:Description, %2:Output number").arg(prefix).arg(number + 1);
    if (number <= 175)
        return tr("I/O Port 4: %1", "%1:Output number").arg(number - 47);
    if (number <= 303)
        return tr("I/O Port 5: %1", "%1:Output number").arg(number - 175);
    return tr("USB Record, %1").arg(AudioReceivePointDetail::Env().GetStereoSideSuffix(true, number == 304, false));
}

QString cAudioReceivePoint::CreateDescription() const
{
    using namespace AudioReceivePointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mTarget->mTargetType;
    const int n = mTarget->mTargetNumber;
    const bool left = (n % 2) == 0;
    auto T = [&env](int type) { return env.GetChannelTypeFullName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    const QString name = StripName();
    const bool zorvane = mManager != nullptr && mManager->GetSocketProxyManager() != nullptr &&
                         int(mManager->GetSocketProxyManager()->GetZorvaneConnection()) == ZorvanePortOf(kind);
    switch (kind)
    {
    case INVALID_TARGET:
        return Unassigned();
    case TARGET_LOCAL_OUTPUT:
        return tr("VodAzuv Output, %1", "%1:Output number").arg(n + 1);
    case TARGET_ZORVANE_OUTPUT:
        if (zorvane)
            return CreateZorvaneDescription(UWORD(n), tr("Main Zorvane"), false);
        return tr("Main Zorvane %1", "%1:Output number").arg(n + 1);
    case TARGET_IO_MODULE_1_OUTPUT:
    case TARGET_IO_MODULE_2_OUTPUT:
    case TARGET_IO_MODULE_3_OUTPUT:
    {
        const int port = kind - TARGET_IO_MODULE_1_OUTPUT + 1;
        if (zorvane)
            return CreateZorvaneDescription(UWORD(n), tr("VodAzuv I/O Port %1, Output").arg(port), true);
        return tr("VodAzuv I/O Port %1, Output %2", "%1:Output number").arg(port).arg(n + 1);
    }
    case TARGET_STROND_1_OUTPUT:
        return QStringLiteral("VodAzuv PX 1/2 Output, %1").arg(n + 1);
    case TARGET_STROND_2_OUTPUT:
        return QStringLiteral("VodAzuv PX 3/4 Output, %1").arg(n + 1);
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
    {
        const char letter = kind == TARGET_INPUT_SOURCE_A ? 'A' : char('B' + (kind - TARGET_INPUT_SOURCE_B));
        return tr("%1 Channel %2%3, Source %4", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, true), QString(QLatin1Char(letter)));
    }
    case TARGET_INPUT_VIRTUAL_SOURCE:
        return tr("%1 Channel Virtual Source, %2 %3")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case TARGET_INPUT_INSERT_RETURN_1:
        return tr("%1 Insert Return A, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case TARGET_INPUT_INSERT_RETURN_2:
        return tr("%1 Insert Return B, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), name, env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case TARGET_FX_RETURN_INPUT:
        return tr("%1, %2 %3", "%1:St %2:Channel name, %3:Left/Right")
            .arg(T(FX_RETURN_CHANNEL), name, env.GetStereoSideSuffix(true, left, false));
    case TARGET_MONO_GROUP_INSERT_RETURN:
    case TARGET_MONO_AUX_INSERT_RETURN:
    case TARGET_MONO_MATRIX_INSERT_RETURN:
    {
        const int type = kind == TARGET_MONO_GROUP_INSERT_RETURN ? MONO_GROUP_CHANNEL
                         : kind == TARGET_MONO_AUX_INSERT_RETURN ? MONO_AUX_CHANNEL
                                                                 : MONO_MATRIX_CHANNEL;
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name").arg(T(type), name);
    }
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    {
        const int type = kind <= TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT ? STEREO_GROUP_CHANNEL
                         : kind <= TARGET_STEREO_AUX_INSERT_RETURN_RIGHT ? STEREO_AUX_CHANNEL
                                                                         : STEREO_MATRIX_CHANNEL;
        const bool isLeft = kind == TARGET_STEREO_GROUP_INSERT_RETURN_LEFT ||
                            kind == TARGET_STEREO_AUX_INSERT_RETURN_LEFT ||
                            kind == TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT;
        return tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(type), name, env.GetStereoSideSuffix(true, isLeft, false));
    }
    case TARGET_MAIN_INSERT_RETURN:
        return tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), name);
    case TARGET_MONO_GROUP_EXTERNAL_INPUT:
    case TARGET_MONO_AUX_EXTERNAL_INPUT:
    case TARGET_MONO_MATRIX_EXTERNAL_INPUT:
    {
        const int type = kind == TARGET_MONO_GROUP_EXTERNAL_INPUT ? MONO_GROUP_CHANNEL
                         : kind == TARGET_MONO_AUX_EXTERNAL_INPUT ? MONO_AUX_CHANNEL
                                                                  : MONO_MATRIX_CHANNEL;
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name").arg(T(type), name);
    }
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT:
    {
        const int type = kind <= TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT ? STEREO_GROUP_CHANNEL
                         : kind <= TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT ? STEREO_AUX_CHANNEL
                                                                          : STEREO_MATRIX_CHANNEL;
        const bool isLeft = kind == TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT ||
                            kind == TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT ||
                            kind == TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT;
        return tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(type), name, env.GetStereoSideSuffix(true, isLeft, false));
    }
    case TARGET_MAIN_EXTERNAL_INPUT:
        return tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), name);
    case TARGET_FX_UNIT_INPUT:
        return tr("FX Unit %1, Input %2").arg(n / 2 + 1).arg(n % 2 + 1);
    case TARGET_TALKBACK_INPUT:
        return tr("Talkback");
    case TARGET_PAFL_EXTERNAL_INPUT:
        return QStringLiteral("PAFL: %1, %2").arg(n / 2 + 1).arg(env.GetStereoSideSuffix(true, left, false));
    case TARGET_VJ_OUTPUT:
        return tr("VodAzuv VJ Output, %1").arg(n + 1);
    case TARGET_DYNAMICS_UNIT_INPUT:
        return tr("Kiv6 %1").arg(n + 1);
    default:
        return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2").arg(kind).arg(n);
    }
}

QString cAudioReceivePoint::CreateShortDescription() const
{
    using namespace AudioReceivePointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mTarget->mTargetType;
    const int n = mTarget->mTargetNumber;
    const bool left = (n % 2) == 0;
    auto S = [&env](int type) { return env.GetChannelTypeShortName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    const bool zorvane = mManager != nullptr && mManager->GetSocketProxyManager() != nullptr &&
                         int(mManager->GetSocketProxyManager()->GetZorvaneConnection()) == ZorvanePortOf(kind);
    switch (kind)
    {
    case INVALID_TARGET:
        return Unassigned();
    case TARGET_LOCAL_OUTPUT:
        return tr("VodAzuv Output %1", "%1:Output number").arg(n + 1);
    case TARGET_ZORVANE_OUTPUT:
        if (zorvane)
            return CreateShortZorvaneDescription(UWORD(n), tr("Main Zorvane"), false);
        return tr("Main Zorvane %1", "%1:Output number").arg(n + 1);
    case TARGET_IO_MODULE_1_OUTPUT:
    case TARGET_IO_MODULE_2_OUTPUT:
    case TARGET_IO_MODULE_3_OUTPUT:
    {
        const int port = kind - TARGET_IO_MODULE_1_OUTPUT + 1;
        if (zorvane)
            return CreateShortZorvaneDescription(UWORD(n), tr("VodAzuv I/O Port %1, Output").arg(port), true);
        return tr("I/O Port %1: %2", "%1:Output number").arg(port).arg(n + 1);
    }
    case TARGET_STROND_1_OUTPUT:
        return QStringLiteral("PX 1/2: %1").arg(n + 1);
    case TARGET_STROND_2_OUTPUT:
        return QStringLiteral("PX 3/4: %1").arg(n + 1);
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
    {
        const QString letter(QLatin1Char(kind == TARGET_INPUT_SOURCE_A ? 'A' : char('B' + (kind - TARGET_INPUT_SOURCE_B))));
        if (!IsPairStereo())
            return tr("%1 %2, %3", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1).arg(letter);
        return tr("%1 %2 %3 %4, %5", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(INPUT_CHANNEL))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, left), letter);
    }
    case TARGET_INPUT_VIRTUAL_SOURCE:
        if (!IsPairStereo())
            return tr("%1 %2 Virtual", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        return tr("%1 %2 Virtual %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(INPUT_CHANNEL))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, left));
    case TARGET_INPUT_INSERT_RETURN_1:
        return tr("%1 InsA %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
    case TARGET_INPUT_INSERT_RETURN_2:
        return tr("%1 InsB %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
    case TARGET_FX_RETURN_INPUT:
        return tr("%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R")
            .arg(S(FX_RETURN_CHANNEL))
            .arg(n / 2 + 1)
            .arg(env.GetStereoSideShortSuffix(true, left));
    case TARGET_MONO_GROUP_INSERT_RETURN:
    case TARGET_MONO_AUX_INSERT_RETURN:
    case TARGET_MONO_MATRIX_INSERT_RETURN:
    {
        const int type = kind == TARGET_MONO_GROUP_INSERT_RETURN ? MONO_GROUP_CHANNEL
                         : kind == TARGET_MONO_AUX_INSERT_RETURN ? MONO_AUX_CHANNEL
                                                                 : MONO_MATRIX_CHANNEL;
        return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(S(type)).arg(n + 1);
    }
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    {
        const int type = kind <= TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT ? STEREO_GROUP_CHANNEL
                         : kind <= TARGET_STEREO_AUX_INSERT_RETURN_RIGHT ? STEREO_AUX_CHANNEL
                                                                         : STEREO_MATRIX_CHANNEL;
        const bool isLeft = kind == TARGET_STEREO_GROUP_INSERT_RETURN_LEFT ||
                            kind == TARGET_STEREO_AUX_INSERT_RETURN_LEFT ||
                            kind == TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT;
        return tr("%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(type))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, isLeft));
    }
    case TARGET_MAIN_INSERT_RETURN:
        return tr("%1 Ins").arg(env.GetMainChannelAudioDescription(UBYTE(n)));
    case TARGET_MONO_GROUP_EXTERNAL_INPUT:
    case TARGET_MONO_AUX_EXTERNAL_INPUT:
    case TARGET_MONO_MATRIX_EXTERNAL_INPUT:
    {
        const int type = kind == TARGET_MONO_GROUP_EXTERNAL_INPUT ? MONO_GROUP_CHANNEL
                         : kind == TARGET_MONO_AUX_EXTERNAL_INPUT ? MONO_AUX_CHANNEL
                                                                  : MONO_MATRIX_CHANNEL;
        return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(S(type)).arg(n + 1);
    }
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT:
    {
        const int type = kind <= TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT ? STEREO_GROUP_CHANNEL
                         : kind <= TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT ? STEREO_AUX_CHANNEL
                                                                          : STEREO_MATRIX_CHANNEL;
        const bool isLeft = kind == TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT ||
                            kind == TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT ||
                            kind == TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT;
        return tr("%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(type))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, isLeft));
    }
    case TARGET_MAIN_EXTERNAL_INPUT:
        return env.GetMainChannelAudioDescription(UBYTE(n));
    case TARGET_FX_UNIT_INPUT:
        return tr("FX %1 Ip %2").arg(n / 2 + 1).arg(n % 2 + 1);
    case TARGET_TALKBACK_INPUT:
        return tr("Talkback");
    case TARGET_PAFL_EXTERNAL_INPUT:
        return QStringLiteral("PAFL: %1, %2").arg(n / 2 + 1).arg(env.GetStereoSideShortSuffix(true, left));
    case TARGET_VJ_OUTPUT:
        return QStringLiteral("VJ %1").arg(n + 1);
    case TARGET_DYNAMICS_UNIT_INPUT:
        return tr("Kiv6 %1").arg(n + 1);
    default:
        return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2").arg(kind).arg(n);
    }
}

QString cAudioReceivePoint::CreateParentBasedName() const
{
    const cAudioPointEnvironment &env = AudioReceivePointDetail::Env();
    const int kind = mTarget->mTargetType;
    const int n = mTarget->mTargetNumber;
    auto channelName = [this, &env] {
        return tr("%1 - %2", "%1:Channel name, %2:Channel type")
            .arg(StripName(), env.GetChannelTypeShortName(GetChannelStripKey().mChannelStripType, true));
    };
    if (kind >= TARGET_LOCAL_OUTPUT && kind <= TARGET_STROND_2_OUTPUT)
    {
        if (mParent != nullptr && mParent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
            return mParent->GetOwnerName();
        return CreateDescription();
    }
    switch (kind)
    {
    case INVALID_TARGET:
    case TARGET_INPUT_VIRTUAL_SOURCE:
    case TARGET_TALKBACK_INPUT:
    case TARGET_PAFL_EXTERNAL_INPUT:
    case TARGET_VJ_OUTPUT:
        return CreateDescription();
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_INSERT_RETURN_1:
    case TARGET_INPUT_INSERT_RETURN_2:
    case TARGET_FX_RETURN_INPUT:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
        return channelName();
    case TARGET_MAIN_INSERT_RETURN:
    case TARGET_MAIN_EXTERNAL_INPUT:
        return QStringLiteral("%1 - %2").arg(StripName(),
                                             env.GetMainChannelTypeDescription(GetChannelStripKey().mChannelStripNumber));
    case TARGET_FX_UNIT_INPUT:
        return tr("FX - %1", "%1:FX number").arg(n / 2 + 1);
    case TARGET_DYNAMICS_UNIT_INPUT:
        return tr("Dyn - %1").arg(n + 1);
    default:
        if (kind > TARGET_INPUT_SOURCE_D)
            return CreateDescription();
        if (GetChannelStripKey().mChannelStripType == NO_CHANNEL_STRIP)
            return tr("Bus Unavailable");
        return channelName();
    }
}

void cAudioReceivePoint::SetParent(cAudioReceivePointParent *parent, bool validate)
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

void cAudioReceivePoint::SetSendPoint(cAudioSendPoint *sendPoint)
{
    if (mSendPoint != nullptr)
    {
        if (sendPoint != nullptr && sendPoint->GetSource().IsSameSource(mSendPoint->GetSource()))
            return;
        mSendPoint->RemoveReceivePoint(this);
        disconnect(mSendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
                   &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    }
    mSendPoint = sendPoint;
    if (mSendPoint != nullptr)
    {
        mSendPoint->AddReceivePoint(this);
        connect(mSendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
                &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    }
    if (mManager == nullptr)
        return;
    mManager->ChangedReceivePoint(this);
    if (mParent != nullptr)
    {
        mManager->ChangedParent(mParent);
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioReceivePoint::Unassign()
{
    if (mManager != nullptr)
        SetSendPoint(mManager->GetUnassignedSendPoint());
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (mSendPoint != nullptr)
        return mSendPoint->GetParentBasedName();
    return tr("No SendPoint set for %1", "%1:Audio receive point description").arg(CreateDescription());
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(cAudioSendPoint *AudioSendPoint)
{
    if (AudioSendPoint == mSendPoint)
        emit SendPointsParentBasedNameChanged(this);
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    mSendPointChanged = true;
    if (mSendPoint != nullptr)
        emit SendPointsParentBasedNameChanged(this);
    emit SendPointHasChanged(this);
}

bool cAudioReceivePoint::IsUpdated(const cAudioReceivePointParent *parent)
{
    const bool updated = mSendPointChanged;
    if (parent != nullptr && parent == mParent)
        mSendPointChanged = false;
    return updated;
}

void cAudioReceivePoint::SetAssignmentActive(bool active)
{
    if (active == mAssignmentActive)
        return;
    mAssignmentActive = active;
    mAssignmentUpdated = true;
}

void cAudioReceivePoint::ClearAssignmentUpdated()
{
    if (!mAssignmentUpdated)
        return;
    mAssignmentUpdated = false;
    if (mSendPoint != nullptr)
        emit mSendPoint->ReceivePointHasChanged(mSendPoint);
    emit SendPointHasChanged(this);
    if (mSendPoint != nullptr && mSendPoint->GetParent() != nullptr)
        mSendPoint->GetParent()->SendPointUpdated();
    if (mParent != nullptr)
        mParent->ReceivePointUpdated();
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint *a, const cAudioReceivePoint *b)
{
    const int kindA = a->GetTargetType();
    const int kindB = b->GetTargetType();
    if (kindA == kindB)
        return a->GetTargetNumber() < b->GetTargetNumber();
    const int rankA = AudioReceivePointDetail::Rank(kindA);
    const int rankB = AudioReceivePointDetail::Rank(kindB);
    // Kinds of one rank keep kind order, so that the order stays strict.
    return rankA != rankB ? rankA < rankB : kindA < kindB;
}

void cAudioReceivePoint::PrintSendPoint() const
{
    if (mSendPoint == nullptr)
        return;
    TRACE("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(mSendPoint->GetSourceType()),
          int(mSendPoint->GetSourceNumber()), mSendPoint->GetDescription().toUtf8().constData());
}
