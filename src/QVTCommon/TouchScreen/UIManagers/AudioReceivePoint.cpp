/*
 * Models one patch target for the screens: it words the target's texts from its kind and number,
 * holds the link to the send point that feeds it, and reports changes of that link. SetSendPoint()
 * moves the link and keeps both send points' lists in step, then hands the point to the manager as
 * changed; the signals come later, when SendPointChangesComplete() is called. The texts run the
 * other way: a new description here makes the feeding send point reissue its joined text, and a
 * new name there comes back through UpdateSendPointsParentBasedName(). The feed pointer is atomic
 * because the patch changes it while the texts may be reading it on another thread.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

namespace AudioReceivePointDetail
{
const cAudioPointEnvironment &Env()
{
    return cAudioPointEnvironment::Get();
}

// Display rank of a target kind; kinds outside 1 to 40 rank last.
int Rank(int kind)
{
    // Indexed by the target kind itself, so the rows must keep the order of the enum's values and
    // a new kind needs its own entry. Lower sorts first: kind 37 has rank 0 and leads, while kinds
    // 9 and 36 share rank 41 with the unknown ones and close the list. Kinds may share a rank, as
    // 10 and 11 do with 3; AudioTargetCompare() then settles the order.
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

// The table holds the untranslated literals: QT_TRANSLATE_NOOP only marks them for extraction
// under the context cAudioReceivePoint, and the translation has to be looked up when a text is
// made. The third string of an entry is the translator's note belonging to its texts, null where
// there is none.
const cAudioPoint::sRackPortTexts RACK_OUTPUTS = {
    {QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv Output, %1"),
     QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv Output %1"), "%1:Output number"},
    {QT_TRANSLATE_NOOP("cAudioReceivePoint", "Main Zorvane %1"),
     QT_TRANSLATE_NOOP("cAudioReceivePoint", "Main Zorvane %1"), "%1:Output number"},
    {QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv I/O Port %1, Output %2"),
     QT_TRANSLATE_NOOP("cAudioReceivePoint", "I/O Port %1: %2"), "%1:Output number"},
    {QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv PX 1/2 Output, %1"),
     QT_TRANSLATE_NOOP("cAudioReceivePoint", "PX 1/2: %1"), nullptr},
    {QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv PX 3/4 Output, %1"),
     QT_TRANSLATE_NOOP("cAudioReceivePoint", "PX 3/4: %1"), nullptr},
    QT_TRANSLATE_NOOP("cAudioReceivePoint", "Main Zorvane"),
    QT_TRANSLATE_NOOP("cAudioReceivePoint", "VodAzuv I/O Port %1, Output"),
    {{7, -1, QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface Output, %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface %1"), "%1:Output number"},
     {13, -1, QT_TRANSLATE_NOOP("cAudioReceivePoint", "AES Out %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "AES Out %1"), "%1:Output number"},
     {15, 13, QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface Headphone Output %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "Headphone %1"), "%1:Output number"},
     {47, 15, QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface PX, Output %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "PX 5/6: %1"), "%1:Output number"}},
    {{175, 47, QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface I/O Port 4, Output %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "I/O Port 4: %1"), "%1:Output number"},
     {303, 175, QT_TRANSLATE_NOOP("cAudioReceivePoint", "Surface I/O Port 5, Output %1"),
      QT_TRANSLATE_NOOP("cAudioReceivePoint", "I/O Port 5: %1"), "%1:Output number"}},
    QT_TRANSLATE_NOOP("cAudioReceivePoint", "USB Record, %1"),
    304,
    "%1:Description, %2:Output number"};

// The insert returns and the external inputs of the mix buses run in one
// order from the mono group's: which bus each is and which side of it.
enum eBusSide
{
    BUS_MONO,
    BUS_LEFT,
    BUS_RIGHT,
    BUS_MAIN
};
// One place in the run of bus targets. For a stereo bus the side is part of the target kind, so
// the target number counts whole buses and left and right of one bus share a number.
struct sBusSlot
{
    eChannelStripType mType;
    eBusSide mSide;
};
// Indexed by the distance from the mono group's kind, for the insert returns and the external
// inputs alike. A kind two above TARGET_MONO_GROUP_INSERT_RETURN gives slot 2, the right side of a
// stereo group. Reordering the slots would put wrong bus names on the targets without any error.
const sBusSlot BUS_SLOTS[] = {
    {MONO_GROUP_CHANNEL, BUS_MONO},    {STEREO_GROUP_CHANNEL, BUS_LEFT},  {STEREO_GROUP_CHANNEL, BUS_RIGHT},
    {MONO_AUX_CHANNEL, BUS_MONO},      {STEREO_AUX_CHANNEL, BUS_LEFT},    {STEREO_AUX_CHANNEL, BUS_RIGHT},
    {MAIN_CHANNEL, BUS_MAIN},          {MONO_MATRIX_CHANNEL, BUS_MONO},   {STEREO_MATRIX_CHANNEL, BUS_LEFT},
    {STEREO_MATRIX_CHANNEL, BUS_RIGHT}};
// Checks that each of the two enum runs has as many kinds as there are slots, since
// DescribeBusInput() indexes the table without a bounds check. It compares lengths only: a change
// of order inside a run still compiles.
static_assert(TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT - TARGET_MONO_GROUP_INSERT_RETURN + 1 ==
                      int(sizeof(BUS_SLOTS) / sizeof(BUS_SLOTS[0])) &&
                  TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT - TARGET_MONO_GROUP_EXTERNAL_INPUT + 1 ==
                      int(sizeof(BUS_SLOTS) / sizeof(BUS_SLOTS[0])),
              "one slot a bus target");
} // namespace AudioReceivePointDetail

cAudioReceivePoint::cAudioReceivePoint(UBYTE targetType, UWORD number, cAudioSendReceivePointManager *manager)
    : cAudioPoint(manager), mTarget{eAudioTargetType(targetType), number}
{
    // Called here rather than from the base's constructor: by now mTarget is set and virtual calls
    // reach this class's overrides, neither of which holds while cAudioPoint is being constructed.
    Initialise();
}

// The strip follows from the target alone; who owns the point or what feeds it plays no part.
sChannelStripKey cAudioReceivePoint::LookUpChannelStripKey() const
{
    return cAudioPointEnvironment::Get().GetChannelStripKeyForAudioTarget(mTarget);
}

void cAudioReceivePoint::EmitParentBasedNameChanged()
{
    emit ParentBasedNameChanged(this);
}

int cAudioReceivePoint::GetParentType() const
{
    return mParent != nullptr ? int(mParent->GetParentKind()) : int(AUDIO_POINT_PARENT_NONE);
}

// Builds the text from the target's kind and number, with names and side suffixes taken from the
// environment. Numbers count from 0 and are shown from 1. Where a target has no strip of its own
// to name, the long and short forms may be the same.
QString cAudioReceivePoint::Describe(bool shortForm) const
{
    using namespace AudioReceivePointDetail;
    const int kind = mTarget.mTargetType;
    // Both bus runs are taken out before the switch, as their wording depends on the slot and not
    // on the single kind. The range tests rely on each run being contiguous in the enum.
    if (kind >= TARGET_MONO_GROUP_INSERT_RETURN && kind <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT)
        return DescribeBusInput(true, shortForm);
    if (kind >= TARGET_MONO_GROUP_EXTERNAL_INPUT && kind <= TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT)
        return DescribeBusInput(false, shortForm);
    const cAudioPointEnvironment &env = Env();
    const int n = mTarget.mTargetNumber;
    // Even numbers are the left side of a pair, odd ones the right. This only means something for
    // kinds whose number counts sides, and for inputs only while their pair is stereo, which is
    // why IsPairStereo() goes along with it.
    const bool left = (n % 2) == 0;
    auto T = [&env](int type) { return env.GetChannelTypeFullName(eChannelStripType(type), false); };
    auto S = [&env](int type) { return env.GetChannelTypeShortName(eChannelStripType(type), false); };
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    switch (kind)
    {
    case INVALID_TARGET:
        return UnassignedText();
    case TARGET_LOCAL_OUTPUT:
    case TARGET_ZORVANE_OUTPUT:
    case TARGET_IO_MODULE_1_OUTPUT:
    case TARGET_IO_MODULE_2_OUTPUT:
    case TARGET_IO_MODULE_3_OUTPUT:
    case TARGET_STROND_1_OUTPUT:
    case TARGET_STROND_2_OUTPUT:
        // The seven rack kinds are passed on as an offset from the local output, 0 to 6, so they
        // have to stay consecutive and in this order.
        return DescribeRackPort(RACK_OUTPUTS, kind - TARGET_LOCAL_OUTPUT, UWORD(n), shortForm);
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
    {
        // Source A is tested on its own and only B, C and D are counted from B, so just those
        // three need consecutive values: for TARGET_INPUT_SOURCE_D the difference is 2 and 'B' + 2
        // gives 'D'.
        const QString letter(QLatin1Char(kind == TARGET_INPUT_SOURCE_A ? 'A' : char('B' + (kind - TARGET_INPUT_SOURCE_B))));
        if (!shortForm)
            return tr("%1 Channel %2%3, Source %4", "%1:Channel type, %2:Channel name, %3:Left/Right")
                .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, true), letter);
        if (!IsPairStereo())
            return tr("%1 %2, %3", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1).arg(letter);
        // A stereo input keeps its own channel number beside the side letter, not a pair number:
        // number 4 is shown as 5 with the left suffix, number 5 as 6 with the right one.
        return tr("%1 %2 %3 %4, %5", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(INPUT_CHANNEL))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, left), letter);
    }
    case TARGET_INPUT_VIRTUAL_SOURCE:
        if (!shortForm)
            return tr("%1 Channel Virtual Source, %2 %3")
                .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
        if (!IsPairStereo())
            return tr("%1 %2 Virtual", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        return tr("%1 %2 Virtual %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
            .arg(ST, S(INPUT_CHANNEL))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, left));
    case TARGET_INPUT_INSERT_RETURN_1:
        if (shortForm)
            return tr("%1 InsA %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        // The strip name is text that may itself hold a percent sign and a digit. Passing the
        // strings in one arg() call replaces all places in a single pass; chained calls would
        // search the inserted name for further places.
        return tr("%1 Insert Return A, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
    case TARGET_INPUT_INSERT_RETURN_2:
        if (shortForm)
            return tr("%1 InsB %2", "%1:Channel type, %2:Channel number").arg(S(INPUT_CHANNEL)).arg(n + 1);
        return tr("%1 Insert Return B, %2 %3", "%1:Channel type, %2:Channel name, %3:Left/Right")
            .arg(T(INPUT_CHANNEL), StripName(), env.GetStereoSideSuffix(IsPairStereo(), left, false));
    // Here two numbers make one stereo return: number 5 gives 5 / 2 + 1 = 3 and, being odd, the
    // right side.
    case TARGET_FX_RETURN_INPUT:
        if (shortForm)
            return tr("%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R")
                .arg(S(FX_RETURN_CHANNEL))
                .arg(n / 2 + 1)
                .arg(env.GetStereoSideShortSuffix(true, left));
        return tr("%1, %2 %3", "%1:St %2:Channel name, %3:Left/Right")
            .arg(T(FX_RETURN_CHANNEL), StripName(), env.GetStereoSideSuffix(true, left, false));
    // Two inputs to a unit: number 3 is unit 2, input 2. They are numbered rather than called left
    // and right.
    case TARGET_FX_UNIT_INPUT:
        return (shortForm ? tr("FX %1 Ip %2") : tr("FX Unit %1, Input %2")).arg(n / 2 + 1).arg(n % 2 + 1);
    case TARGET_TALKBACK_INPUT:
        return tr("Talkback");
    case TARGET_PAFL_EXTERNAL_INPUT:
        return QStringLiteral("PAFL: %1, %2")
            .arg(n / 2 + 1)
            .arg(shortForm ? env.GetStereoSideShortSuffix(true, left) : env.GetStereoSideSuffix(true, left, false));
    case TARGET_VJ_OUTPUT:
        return (shortForm ? QStringLiteral("VJ %1") : tr("VodAzuv VJ Output, %1")).arg(n + 1);
    case TARGET_DYNAMICS_UNIT_INPUT:
        return tr("Kiv6 %1").arg(n + 1);
    // A kind without a case still yields a text, with its raw type and number for tracing; it is
    // left untranslated.
    default:
        return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2").arg(kind).arg(n);
    }
}

QString cAudioReceivePoint::DescribeBusInput(bool insertReturn, bool shortForm) const
{
    using namespace AudioReceivePointDetail;
    const cAudioPointEnvironment &env = Env();
    const int kind = mTarget.mTargetType;
    const int n = mTarget.mTargetNumber;
    // The caller has already checked that the kind lies in the run that `insertReturn` selects.
    // With the wrong flag the index would fall outside the table.
    const sBusSlot slot =
        BUS_SLOTS[kind - (insertReturn ? TARGET_MONO_GROUP_INSERT_RETURN : TARGET_MONO_GROUP_EXTERNAL_INPUT)];
    if (slot.mSide == BUS_MAIN)
    {
        // For the main buses the target number itself picks the wording, so there is no separate
        // number or side suffix to add. The short form of an external input is this description
        // alone.
        const QString main = env.GetMainChannelAudioDescription(UBYTE(n));
        if (shortForm)
            return insertReturn ? tr("%1 Ins").arg(main) : main;
        return (insertReturn ? tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
                             : tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name"))
            .arg(main, StripName());
    }
    if (slot.mSide == BUS_MONO)
    {
        if (shortForm)
            return (insertReturn ? tr("%1 Ins %2", "%1:Channel type, %2:Channel number")
                                 : tr("%1 %2", "%1:Channel type, %2:Channel number"))
                .arg(env.GetChannelTypeShortName(slot.mType, false))
                .arg(n + 1);
        return (insertReturn ? tr("%1 Insert Return, %2", "%1:Channel type, %2:Channel name")
                             : tr("%1 Ext In, %2", "%1:Channel type, %2:Channel name"))
            .arg(env.GetChannelTypeFullName(slot.mType, false), StripName());
    }
    const QString ST = env.GetChannelTypeShortStereoPrefix();
    // The side comes from the slot and not from the number being odd, unlike the stereo sources of
    // the send point. Stereo aux number 2 is therefore shown as aux 3 on either side.
    const bool isLeft = slot.mSide == BUS_LEFT;
    if (shortForm)
        return (insertReturn ? tr("%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R")
                             : tr("%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"))
            .arg(ST, env.GetChannelTypeShortName(slot.mType, false))
            .arg(n + 1)
            .arg(env.GetStereoSideShortSuffix(true, isLeft));
    return (insertReturn ? tr("%1 %2 Insert Return, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right")
                         : tr("%1 %2 Ext In, %3 %4", "%1:St %2:Channel type, %3:Channel name, %4:Left/Right"))
        .arg(ST, env.GetChannelTypeFullName(slot.mType, false), StripName(),
             env.GetStereoSideSuffix(true, isLeft, false));
}

// Names the target by what it belongs to: a socket's own name, a strip's name with its type, or an
// FX or dynamics unit's number. Targets with nothing of that sort fall back to their description.
QString cAudioReceivePoint::CreateParentBasedName() const
{
    const cAudioPointEnvironment &env = AudioReceivePointDetail::Env();
    const int kind = mTarget.mTargetType;
    const int n = mTarget.mTargetNumber;
    auto channelName = [this, &env] {
        return tr("%1 - %2", "%1:Channel name, %2:Channel type")
            .arg(StripName(), env.GetChannelTypeShortName(GetChannelStripKey().mChannelStripType, true));
    };
    if (kind >= TARGET_LOCAL_OUTPUT && kind <= TARGET_STROND_2_OUTPUT)
    {
        // Only a socket lends its name to a rack output. With another kind of owner, or none, the
        // output is known by its description.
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
    // What arrives here below or at TARGET_INPUT_SOURCE_D is taken to belong to a mix bus. Its
    // strip depends on the mixer configuration, so the key may say that there is no such bus; that
    // is tested before the strip's name and type are used.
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
    AdoptParent(mParent, parent, validate);
}

// Moves the link in three steps: out of the old send point's list, the pointer, into the new one's
// list. Both lists report themselves to the manager on the way, so one move marks up to three
// points as changed. Null leaves the target in no list at all; to show it as unassigned use
// Unassign().
void cAudioReceivePoint::SetSendPoint(cAudioSendPoint *sendPoint)
{
    if (cAudioSendPoint *old = mSendPoint.load())
    {
        // Compared by source, not by pointer. Without this return, setting the same feed again
        // would take the point out of the list and append it again, and would mark unchanged
        // points for the flush.
        if (sendPoint != nullptr && sendPoint->GetSource().IsSameSource(old->GetSource()))
            return;
        old->RemoveReceivePoint(this);
    }
    mSendPoint = sendPoint;
    if (sendPoint != nullptr)
        sendPoint->AddReceivePoint(this);
    // A point without a manager still gets its links, but there is no one to collect the change.
    if (mManager == nullptr)
        return;
    mManager->ChangedReceivePoint(this);
    TellManagerOfParent(mParent);
}

void cAudioReceivePoint::Unassign()
{
    // Unassigned is a real send point of the manager's and not null, so the screens have a feed to
    // name afterwards.
    if (mManager != nullptr)
        SetSendPoint(mManager->GetUnassignedSendPoint());
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    // The pointer is loaded once and then used from the local: a second load could give another
    // send point, or null, if the patch changes in between.
    if (const cAudioSendPoint *sendPoint = mSendPoint.load())
        return sendPoint->GetParentBasedName();
    return tr("No SendPoint set for %1", "%1:Audio receive point description").arg(CreateDescription());
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(cAudioSendPoint *sendPoint)
{
    // The send point walks a copy of its list, so this target may have been moved to another feed
    // before its turn comes.
    if (sendPoint == mSendPoint.load())
        emit SendPointsParentBasedNameChanged(this);
}

void cAudioReceivePoint::TellDescriptionChanged()
{
    // The send point's joined text contains this target's description and would otherwise keep the
    // old wording.
    if (cAudioSendPoint *sendPoint = mSendPoint.load())
        sendPoint->ReceivePointDescriptionChanged();
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    // Set before the signals, so that a slot called directly from them already finds IsUpdated()
    // true.
    mSendPointChanged = true;
    if (mSendPoint != nullptr)
        emit SendPointsParentBasedNameChanged(this);
    emit SendPointHasChanged(this);
}

bool cAudioReceivePoint::IsUpdated(const cAudioReceivePointParent *parent)
{
    // The old value is kept before the flag is cleared, so the owner is told of a change once.
    // Anyone else asking, or a null parent, leaves the flag for the owner to find.
    const bool updated = mSendPointChanged;
    if (parent != nullptr && parent == mParent)
        mSendPointChanged = false;
    return updated;
}

// Only notes the change; nobody is told until ClearAssignmentUpdated(). Switching off and on again
// before that call still counts as an update.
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
    // Cleared before anyone is told: a slot that calls back here returns at once, and one that
    // calls SetAssignmentActive() leaves a new update which is not wiped out afterwards. The flag
    // starts as true, so the first call reports even if nothing was set.
    mAssignmentUpdated = false;
    cAudioSendPoint *sendPoint = mSendPoint.load();
    if (sendPoint != nullptr)
        emit sendPoint->ReceivePointHasChanged(sendPoint);
    emit SendPointHasChanged(this);
    // The owners are called directly, after the signals, and on both ends of the link, since the
    // state of the assignment concerns the source's owner as much as the target's.
    if (sendPoint != nullptr && sendPoint->GetParent() != nullptr)
        sendPoint->GetParent()->SendPointUpdated();
    if (mParent != nullptr)
        mParent->ReceivePointUpdated();
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint *a, const cAudioReceivePoint *b)
{
    const int kindA = a->GetTargetType();
    const int kindB = b->GetTargetType();
    // Within a kind the number decides. Two points with equal kind and number compare false both
    // ways, as std::sort requires of its comparison.
    if (kindA == kindB)
        return a->GetTargetNumber() < b->GetTargetNumber();
    const int rankA = AudioReceivePointDetail::Rank(kindA);
    const int rankB = AudioReceivePointDetail::Rank(kindB);
    // Kinds of one rank keep kind order, so that the order stays strict.
    return rankA != rankB ? rankA < rankB : kindA < kindB;
}

void cAudioReceivePoint::PrintSendPoint() const
{
    const cAudioSendPoint *sendPoint = mSendPoint.load();
    if (sendPoint == nullptr)
        return;
    TRACE("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(sendPoint->GetSourceType()),
          int(sendPoint->GetSourceNumber()), sendPoint->GetDescription().toUtf8().constData());
}

