/*
 * Models one patch source for the screens: it words the source's texts and keeps the list of
 * targets it feeds. The targets drive that list, as cAudioReceivePoint::SetSendPoint() calls
 * RemoveReceivePoint() on the old feed and AddReceivePoint() on the new one; each reports to the
 * manager, and ReceivePointChangesComplete() later sorts the list and tells the screens. The
 * manager's unassigned receive point stands in a list that would otherwise be empty. mMutex guards
 * the list and is let go before signals or manager calls, because their receivers may ask for the
 * list again.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace AudioSendPointDetail
{
const cAudioPointEnvironment &Env()
{
    return cAudioPointEnvironment::Get();
}

// The inputs' counterpart of the receive point's table, with its strings marked for the context
// cAudioSendPoint and translated only when used. The empty braces fill the fourth surface place,
// which only the outputs need.
const cAudioPoint::sRackPortTexts RACK_INPUTS = {
    {QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv Input, %1"), QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv %1"),
     "%1:Input number"},
    {QT_TRANSLATE_NOOP("cAudioSendPoint", "Main Zorvane, %1"),
     QT_TRANSLATE_NOOP("cAudioSendPoint", "Main Zorvane, %1"), "%1:Input number"},
    {QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv I/O Port %1, Input %2"),
     QT_TRANSLATE_NOOP("cAudioSendPoint", "I/O Port %1: %2"), "%1:Input number"},
    {QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv PX 1/2 Input, %1"),
     QT_TRANSLATE_NOOP("cAudioSendPoint", "PX 1/2: %1"), "%1:Input number"},
    {QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv PX 3/4 Input, %1"),
     QT_TRANSLATE_NOOP("cAudioSendPoint", "PX 3/4: %1"), "%1:Input number"},
    QT_TRANSLATE_NOOP("cAudioSendPoint", "Main Zorvane"),
    QT_TRANSLATE_NOOP("cAudioSendPoint", "VodAzuv I/O Port %1, Input"),
    {{7, -1, QT_TRANSLATE_NOOP("cAudioSendPoint", "Surface Input %1"),
      QT_TRANSLATE_NOOP("cAudioSendPoint", "Surface %1"), "%1:Input number"},
     {11, -1, QT_TRANSLATE_NOOP("cAudioSendPoint", "AES In %1"), QT_TRANSLATE_NOOP("cAudioSendPoint", "AES In %1"),
      "%1:Input number"},
     {43, 11, QT_TRANSLATE_NOOP("cAudioSendPoint", "Surface PX 5/6, Input %1"),
      QT_TRANSLATE_NOOP("cAudioSendPoint", "PX 5/6: %1"), "%1:Input number"},
     {}},
    {{171, 43, QT_TRANSLATE_NOOP("cAudioSendPoint", "Surface I/O Port 4, Input %1"),
      QT_TRANSLATE_NOOP("cAudioSendPoint", "I/O Port 4: %1"), "%1:Input number"},
     {299, 171, QT_TRANSLATE_NOOP("cAudioSendPoint", "Surface I/O Port 5, Input %1"),
      QT_TRANSLATE_NOOP("cAudioSendPoint", "I/O Port 5: %1"), "%1:Input number"}},
    QT_TRANSLATE_NOOP("cAudioSendPoint", "USB Play, %1"),
    300,
    "%1: Description, %2:Input number"};

// The strip type of a mono/stereo group, aux or matrix source kind.
eChannelStripType MixTypeOf(int kind)
{
    // An output and the insert send of the same bus share a strip type, so each pair of kinds
    // gives one result.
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
    // Stands for the stereo matrix output and its insert send. Any other kind would be taken for a
    // stereo matrix too, so call this only for the group, aux and matrix kinds, as Describe()
    // does.
    default:
        return STEREO_MATRIX_CHANNEL;
    }
}
} // namespace AudioSendPointDetail

cAudioSendPoint::cAudioSendPoint(UBYTE sourceType, UWORD number, cAudioSendReceivePointManager *manager)
    : cAudioPoint(manager), mSource{eAudioSourceType(sourceType), number, 0}
{
    // Needs mSource to be set, and has to run once this class's overrides are in force, hence in
    // the body here and not in the base.
    Initialise();
}

// The strip is found from the source alone, through the configuration the environment knows.
sChannelStripKey cAudioSendPoint::LookUpChannelStripKey() const
{
    return cAudioPointEnvironment::Get().GetChannelStripKeyForAudioSource(mSource);
}

// The targets show their feed's name, so each of them has to pass the change on. The loop runs
// over the copy GetReceivePoints() returns, with mMutex already free: a slot may then read this
// list again or change the patch without blocking on the lock or disturbing the loop.
void cAudioSendPoint::EmitParentBasedNameChanged()
{
    emit ParentBasedNameChanged(this);
    // Told straight, not through a connection per fed target: thousands of
    // targets change feed at every patch list.
    for (cAudioReceivePoint *point : GetReceivePoints())
        point->UpdateSendPointsParentBasedName(this);
}

int cAudioSendPoint::GetParentType() const
{
    return mParent != nullptr ? int(mParent->GetParentKind()) : int(AUDIO_POINT_PARENT_NONE);
}

// Words the source from its kind and number: the long form with the strip's name where there is
// one, the short form mostly with plain numbers. Numbers count from 0 and are shown from 1.
QString cAudioSendPoint::Describe(bool shortForm) const
{
    using namespace AudioSendPointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mSource.mSourceType;
    const int n = mSource.mSourceNumber;
    // Even is left and odd is right for kinds whose number counts sides. Inputs use it together
    // with IsPairStereo(), as a pair may also be two mono channels.
    const bool left = (n % 2) == 0;
    auto T = [&env](int type) { return env.GetChannelTypeFullName(eChannelStripType(type), false); };
    auto S = [&env](int type) { return env.GetChannelTypeShortName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    switch (kind)
    {
    case SOURCE_STAGEBOX_INPUT:
    case SOURCE_ZORVANE_INPUT:
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    case SOURCE_STROND_1_INPUT:
    case SOURCE_STROND_2_INPUT:
        // The rack inputs are handed over as an offset from the stagebox input, 0 to 6, so these
        // seven kinds must stay consecutive and in this order.
        return DescribeRackPort(RACK_INPUTS, kind - SOURCE_STAGEBOX_INPUT, UWORD(n), shortForm);
    case SOURCE_INPUT_DIRECT_OUT:
        if (shortForm)
            return tr("Dir Out %1", "%1:Ip number").arg(n + 1);
        // As in the receive point's texts, the strip name goes in with the other strings in one
        // arg() call, so that a percent sign and digit inside a name are not taken for a place to
        // fill.
        return tr("%1 Direct Output, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(S(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_INSERT_SEND_1:
        if (shortForm)
            return tr("%1 Ins A %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        return tr("%1 Insert A Send, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_INSERT_SEND_2:
        if (shortForm)
            return tr("%1 Ins B %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        return tr("%1 Insert B Send, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case SOURCE_INPUT_MIX_POINT_3:
        return (shortForm ? tr("Mix Outs %1", "%1:Mix number") : tr("Mix Outs, %1", "%1:Mix number")).arg(n + 1);
    case SOURCE_MONO_GROUP:
    case SOURCE_MONO_AUX:
    case SOURCE_MONO_MATRIX:
        if (shortForm)
            return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(S(MixTypeOf(kind))).arg(n + 1);
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name").arg(T(MixTypeOf(kind)), StripName());
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
        // A stereo source's number counts sides, two to a bus: number 3 gives 3 / 2 + 1 = 2 and
        // the right side, number 2 the same bus on the left. On the target side the kind tells
        // left from right instead.
        if (shortForm)
            return tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
                .arg(ST, S(MixTypeOf(kind)))
                .arg(n / 2 + 1)
                .arg(env.GetStereoSideShortSuffix(true, left));
        return tr("%1 %2 Out, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(MixTypeOf(kind)), StripName(), env.GetStereoSideSuffix(true, left, false));
    // The number alone selects the main bus's wording, so no side suffix is added to it.
    case SOURCE_MAIN:
        if (shortForm)
            return env.GetMainChannelAudioDescription(UBYTE(n));
        return tr("%1 Out, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), StripName());
    // One text serves both forms. Number 3 becomes 2 with the right-hand suffix.
    case SOURCE_PAFL:
        return tr("PAFL %1 - %2", "%1:Input number, %2:'L'/'R'")
            .arg(n / 2 + 1)
            .arg(env.GetStereoSideSuffix(true, left, false));
    // The muted source is what feeds a target when nothing is patched to it, so it reads the same
    // as an invalid target.
    case SOURCE_MUTED_CHANNEL:
        return UnassignedText();
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        if (shortForm)
            return tr("%1 Ins %2", "%1:Channel type, %2:Channel number").arg(S(MixTypeOf(kind))).arg(n + 1);
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name").arg(T(MixTypeOf(kind)), StripName());
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        if (shortForm)
            return tr("%1 %2 Ins %3", "%1:'St', %2:Channel type, %3:Channel number")
                .arg(ST, S(MixTypeOf(kind)))
                .arg(n + 1);
        return tr("%1 %2 Insert Send, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
            .arg(ST, T(MixTypeOf(kind)), StripName(), env.GetStereoSideSuffix(true, left, false));
    case SOURCE_MAIN_INSERT_SEND:
        if (shortForm)
            return tr("%1 Ins").arg(env.GetMainChannelAudioDescription(UBYTE(n)));
        return tr("%1 Insert Send, %2", "%1:Channel type, %2:Channel name")
            .arg(env.GetMainChannelAudioDescription(UBYTE(n)), StripName());
    // Two outputs to a unit: number 5 is unit 3, output 2.
    case SOURCE_FX_RETURN:
        return (shortForm ? tr("FX %1 Out %2") : tr("FX Unit %1, Output %2")).arg(n / 2 + 1).arg(n % 2 + 1);
    case SOURCE_FX_SEND:
        return tr("%1 %2", "%1:Channel type, %2:Channel number")
            .arg(shortForm ? S(MONO_FX_SEND_CHANNEL) : T(MONO_FX_SEND_CHANNEL))
            .arg(n + 1);
    case SOURCE_WEDGE:
        // The first wedge output is the wedge; the further ones the router
        // plays are numbered.
        if (n > 0)
            return tr("%1 %2", "%1:Channel type, %2:Channel number").arg(T(MONO_WEDGE_CHANNEL)).arg(n + 1);
        if (shortForm)
            return T(MONO_WEDGE_CHANNEL);
        return tr("%1", "%1:Channel type").arg(T(MONO_WEDGE_CHANNEL));
    case SOURCE_IEM:
        // Number 0 is the left side, 1 the right; each further number is the
        // right side of the next IEM bus.
        if (n > 1)
        {
            if (shortForm)
                return tr("%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'")
                    .arg(ST, T(STEREO_IEM_CHANNEL))
                    .arg(n)
                    .arg(env.GetStereoSideShortSuffix(true, false));
            return tr("%1 %2 %3", "%1:Channel type, %2:Channel number, %3:Left/Right")
                .arg(T(STEREO_IEM_CHANNEL))
                .arg(n)
                .arg(env.GetStereoSideSuffix(true, false, false));
        }
        if (shortForm)
            return tr("%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'")
                .arg(ST, T(STEREO_IEM_CHANNEL), env.GetStereoSideShortSuffix(true, n == 0));
        return tr("%1 %2", "%1:Channel type, %2:Left/Right")
            .arg(T(STEREO_IEM_CHANNEL), env.GetStereoSideSuffix(true, n == 0, false));
    // Only number 9 of this kind has a wording, that of the signal generator. The others give a
    // diagnostic text with the raw kind and number.
    case SOURCE_MONITOR:
        if (n == 9)
            return tr("SigGen");
        return QStringLiteral("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        return tr("Virtual SoundCheck Input %1").arg(n + 1);
    case SOURCE_DYNAMICS_UNIT:
        return (shortForm ? QStringLiteral("Dyn Out: %1") : QStringLiteral("Kiv6 Output: %1")).arg(n + 1);
    // The first generator output goes without a number; number 1 is shown as 2.
    case SOURCE_SIGNAL_GENERATOR:
        if (n > 0)
            return tr("SigGen %1", "%1:Output number").arg(n + 1);
        return tr("SigGen");
    default:
        return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2").arg(kind).arg(n);
    }
}

// Names the source by its owner or strip, so that a target can show what feeds it in the user's
// own terms. Each kind without such a name falls back to its description.
QString cAudioSendPoint::CreateParentBasedName() const
{
    const cAudioPointEnvironment &env = AudioSendPointDetail::Env();
    const int kind = mSource.mSourceType;
    const int n = mSource.mSourceNumber;
    const UBYTE stripNumber = GetChannelStripKey().mChannelStripNumber;
    switch (kind)
    {
    case SOURCE_STAGEBOX_INPUT:
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    case SOURCE_VIRTUAL_SOUND_CHECK_PORT:
        // The socket's name is used only while a socket owns the point; GetOwnerName() of other
        // owners may be empty.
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
    // A main bus may be missing from the configuration, in which case the key holds no strip whose
    // name could be shown.
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        if (GetChannelStripKey().mChannelStripType == NO_CHANNEL_STRIP)
            return tr("Bus Unavailable");
        return QStringLiteral("%1 - %2").arg(StripName(), env.GetMainChannelTypeDescription(stripNumber));
    // A fixed literal here, neither translated nor taken from UnassignedText() as in Describe().
    case SOURCE_MUTED_CHANNEL:
        return QStringLiteral("Unassigned");
    case SOURCE_FX_RETURN:
        return tr("FX - %1", "%1:FX number").arg(n / 2 + 1);
    // An FX send is a mix output like the others: its strip and type, or
    // unavailable where the configuration has no such send.
    case SOURCE_WEDGE:
    // These show the strip's name alone, without the type that the mix outputs add after it.
    case SOURCE_RESERVED_31:
    case SOURCE_RESERVED_32:
    case SOURCE_IEM:
        return StripName();
    case SOURCE_DYNAMICS_UNIT:
        return QStringLiteral("Kiv6 %1").arg(n + 1);
    // Takes the group, aux and matrix outputs, their insert sends and the FX sends. Kinds beyond
    // the dynamics unit have no strip to look up and use their description.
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
    AdoptParent(mParent, parent, validate);
}

// Called from the target's SetSendPoint(), which has already left its old feed. The list is not
// searched for duplicates: calling this directly for a target already in it would list that target
// twice.
void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint *point)
{
    {
        // The inner block ends the lock before ReportListChange(). QMutex is not recursive by
        // default, so a manager that read this list during the report would otherwise block for
        // ever.
        QMutexLocker lock(&mMutex);
        // The unassigned send point really feeds the unassigned receive
        // point; elsewhere that point only stands for "feeds nothing".
        if (mManager != nullptr && this != mManager->GetUnassignedSendPoint())
            mReceivePoints.removeOne(mManager->GetUnassignedReceivePoint());
        // Appended at the end; the display order is only restored by the sort in
        // ReceivePointChangesComplete().
        mReceivePoints.append(point);
    }
    ReportListChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint *point)
{
    {
        QMutexLocker lock(&mMutex);
        mReceivePoints.removeOne(point);
        if (mReceivePoints.isEmpty() && mManager != nullptr && mManager->GetUnassignedReceivePoint() != nullptr)
            mReceivePoints.append(mManager->GetUnassignedReceivePoint());
    }
    ReportListChange();
}

// Expects mMutex to be free. The point itself is reported first, then its owner; without a manager
// there is no one to tell.
void cAudioSendPoint::ReportListChange()
{
    if (mManager == nullptr)
        return;
    mManager->ChangedSendPoint(this);
    TellManagerOfParent(mParent);
}

// Returns a copy made under the lock, so the caller can walk it while the real list changes. QList
// shares its data until one side is written, which keeps the copy cheap.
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
    // Only one target is named even if several are fed. mMutex stays held while the texts are
    // read, so nothing behind them may take this point's lock.
    return mReceivePoints.first()->GetParentBasedName();
}

QString cAudioSendPoint::JoinedDescriptionsLocked() const
{
    // Tested before the list, since the muted source may feed a great many targets whose joined
    // text would be of no use.
    if (mSource.mSourceType == SOURCE_MUTED_CHANNEL)
        return tr("Muted");
    if (mReceivePoints.isEmpty())
        return tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
    QStringList descriptions;
    descriptions.reserve(mReceivePoints.size());
    // Follows the list's present order, so callers wanting display order have to sort first. The
    // caller holds mMutex throughout, as the name says.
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
    // The joined text is complete, and the lock released again, before the signal goes out.
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    QString joined;
    {
        QMutexLocker lock(&mMutex);
        // Sorting waits until the changes are complete, rather than being repeated at each added
        // target. Text and order are made under one lock, so that the joined descriptions match
        // the list as sorted.
        std::sort(mReceivePoints.begin(), mReceivePoints.end(), cAudioReceivePoint::AudioTargetCompare);
        joined = JoinedDescriptionsLocked();
    }
    // Set ahead of both signals, so that a slot asking IsUpdated() from within them gets true.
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
    // Works on a copy, because each SetSendPoint() below comes back to RemoveReceivePoint(), which
    // takes mMutex and shortens the real list.
    const QList<cAudioReceivePoint *> points = GetReceivePoints();
    if (points.contains(mManager->GetUnassignedReceivePoint()))
        return;
    for (cAudioReceivePoint *point : points)
        point->SetSendPoint(mManager->GetUnassignedSendPoint());
}

bool cAudioSendPoint::IsUpdated(const cAudioSendPointParent *parent)
{
    // Read first and cleared after, and only for the owner; others may ask without using up the
    // owner's notice.
    const bool updated = mReceivePointsChanged;
    if (parent != nullptr && parent == mParent)
        mReceivePointsChanged = false;
    return updated;
}

// Tells whether this source is the second half of a stereo pair. Being odd is not enough for
// inputs, mains and FX sends, which can be mono: there the configuration has the last word.
bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const int kind = mSource.mSourceType;
    const bool odd = (mSource.mSourceNumber % 2) == 1;
    switch (kind)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
        // The pair index is the number halved: input number 5 belongs to pair 2 and is a right
        // side only while that pair is stereo.
        return odd && AudioSendPointDetail::Env().IsInputPairStereo(mSource.mSourceNumber / 2);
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
        // The strip's type and number are first turned into the mix channel's index, as the stereo
        // setting is kept per mix channel.
        const sMixerConfigurationSettings mixer = AudioSendPointDetail::Env().GetMixerConfiguration();
        const UBYTE mix = mixer.GetNumberOfMixChannel(GetChannelStripKey().mChannelStripType, GetChannelStripKey().mChannelStripNumber);
        return odd && mixer.IsMixChannelStereo(mix);
    }
    case SOURCE_FX_SEND:
        // Mono and stereo sends share one source kind, so the strip type found for this number
        // decides.
        return odd && GetChannelStripKey().mChannelStripType == STEREO_FX_SEND_CHANNEL;
    // Mono buses, rack inputs and the remaining kinds are never a right side here, whatever their
    // number.
    default:
        return false;
    }
}

void cAudioSendPoint::PrintReceivePoints() const
{
    // Walks a copy, so that the descriptions are fetched and traced without holding mMutex.
    const QList<cAudioReceivePoint *> points = GetReceivePoints();
    TRACE("-- Number of Receive Points: %d", int(points.size()));
    int index = 0;
    for (const cAudioReceivePoint *point : points)
        TRACE("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", index++, int(point->GetTargetType()),
              int(point->GetTargetNumber()), point->GetDescription().toUtf8().constData());
}

