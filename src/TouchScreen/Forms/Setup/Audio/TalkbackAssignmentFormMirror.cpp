// The talkback assignment page as a net object: the mirror of the channel
// mapper's group names, colours and mix assign lists, the Assign tab's
// strips, and the page's own group and mix tables.
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QMutexLocker>

#include <cstring>

namespace TalkbackAssignmentFormMirrorDetail
{

// Accepts first up to first + count - 1: with first 100 and count 8, 107 passes and 108 fails. The
// sum is formed as int, so it does not wrap at the UWORD limit.
bool InRange(UWORD method, UWORD first, int count)
{
    return method >= first && method < first + count;
}

// Indexed directly by the colour number, so the order is the mapping: colour 2 picks the green
// border.
const char *const COLOUR_STYLES[8] = {
    "LATCHING_GREY_BLACK_BLKBORDER", "LATCHING_GREY_RED_RBORDER",  "LATCHING_GREY_GREEN_GBORDER",
    "LATCHING_GREY_YELLOW_YBORDER",  "LATCHING_GREY_BLUE_BBORDER", "LATCHING_GREY_MAGENTA_MBORDER",
    "LATCHING_GREY_CYAN_CBORDER",    "LATCHING_GREY_WHITE_WBORDER"};
} // namespace TalkbackAssignmentFormMirrorDetail

namespace TalkbackMirrorProtocol = TalkbackAssignmentFormProtocol;

// A colour outside 0 to 7 yields the plain green style, which is not in the table, so a received
// byte such as 200 still gives a style name and does not index past the end.
QString cTalkbackAssignmentForm::GroupColourStyle(int colour)
{
    if (colour < 0 || colour > 7)
        return QStringLiteral("LATCHING_GREY_GREEN");
    return QString::fromLatin1(TalkbackAssignmentFormMirrorDetail::COLOUR_STYLES[colour]);
}

// Names and colours are read and written here without mMutex, which covers the mix table and the
// current group.
QString cTalkbackAssignmentForm::GetGroupName(UBYTE group) const
{
    return group < NUMBER_OF_GROUPS ? mGroupNames[group] : QString();
}

UBYTE cTalkbackAssignmentForm::GetGroupColour(UBYTE group) const
{
    return group < NUMBER_OF_GROUPS ? mGroupColours[group] : UBYTE(0);
}

cSwitchWidget *cTalkbackAssignmentForm::GetSelectGroupButton(int group) const
{
    return group >= 0 && group < NUMBER_OF_GROUPS ? mSelectGroupButtons[size_t(group)] : nullptr;
}

cSwitchWidget *cTalkbackAssignmentForm::GetAssignGroupButton(int group) const
{
    return group >= 0 && group < NUMBER_OF_GROUPS ? mAssignGroupButtons[size_t(group)] : nullptr;
}

int cTalkbackAssignmentForm::GetCurrentAssignTabGroup() const
{
    QMutexLocker lock(&mMutex);
    return mCurrentAssignTabGroup;
}

// Stores the group without publishing strip values, unlike AssignTabGroupButtonChanged. The range
// check matters because EditedMixMessage and UpdateNewObject index mMixAssigns with the stored
// group and do not check it again.
void cTalkbackAssignmentForm::SetCurrentAssignTabGroup(int group)
{
    if (group < 0 || group >= NUMBER_OF_GROUPS)
        return;
    QMutexLocker lock(&mMutex);
    mCurrentAssignTabGroup = group;
}

bool cTalkbackAssignmentForm::GetGroupMixAssigns(int group, int mix) const
{
    if (group < 0 || group >= NUMBER_OF_GROUPS || mix < 0 || mix >= NUMBER_OF_MIXES)
        return false;
    QMutexLocker lock(&mMutex);
    return mMixAssigns[size_t(group)][size_t(mix)];
}

// Changes the table alone: neither the group's list nor a strip is published from here.
void cTalkbackAssignmentForm::SetGroupMixAssigns(int group, int mix, bool assigned)
{
    if (group < 0 || group >= NUMBER_OF_GROUPS || mix < 0 || mix >= NUMBER_OF_MIXES)
        return;
    QMutexLocker lock(&mMutex);
    mMixAssigns[size_t(group)][size_t(mix)] = assigned;
}

// Cuts and stores the name, labels whichever of the group's two buttons exist, then announces it
// with the stored colour so that listeners get the complete pair.
void cTalkbackAssignmentForm::GroupNameChangedInternalSlot(UBYTE group, QString name)
{
    if (group >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Invalid talkback group %d", int(group));
        return;
    }
    name.truncate(MAX_GROUP_NAME_LENGTH);
    mGroupNames[group] = name;
    for (cSwitchWidget *button : {mSelectGroupButtons[group], mAssignGroupButtons[group]})
        if (button != nullptr)
            button->SetLabelText(name, name);
    emit GroupNameOrColourChanged(group, name, mGroupColours[group]);
}

// The colour is stored and announced as received; only the style falls back. Colour 9 stays 9
// while the buttons get LATCHING_GREY_GREEN.
void cTalkbackAssignmentForm::GroupColourChangedInternalSlot(UBYTE group, UBYTE colour)
{
    if (group >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Invalid talkback group %d", int(group));
        return;
    }
    mGroupColours[group] = colour;
    const QString style = GroupColourStyle(colour);
    for (cSwitchWidget *button : {mSelectGroupButtons[group], mAssignGroupButtons[group]})
        if (button != nullptr)
            button->SetStyle(style);
    emit GroupNameOrColourChanged(group, mGroupNames[group], colour);
}

// Sorts messages by method number into four blocks. Subtracting a block's first number gives the
// group or mix index, already bounded by InRange, which is why the handlers do not check it.
void cTalkbackAssignmentForm::EntrypointMessage(cJTNetMessage &message)
{
    using namespace TalkbackAssignmentFormMirrorDetail;
    const UWORD method = message.mMethod;
    if (InRange(method, TalkbackMirrorProtocol::P_FIRST_GROUP_NAME, NUMBER_OF_GROUPS))
        GroupNameMessage(message, method - TalkbackMirrorProtocol::P_FIRST_GROUP_NAME);
    else if (InRange(method, TalkbackMirrorProtocol::P_FIRST_GROUP_COLOUR, NUMBER_OF_GROUPS))
        GroupColourMessage(message, method - TalkbackMirrorProtocol::P_FIRST_GROUP_COLOUR);
    else if (InRange(method, TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN, NUMBER_OF_MIXES))
        EditedMixMessage(message, method - TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN);
    else if (InRange(method, TalkbackMirrorProtocol::P_FIRST_GROUP_MIX_ASSIGNS, NUMBER_OF_GROUPS))
        GroupListMessage(message, method - TalkbackMirrorProtocol::P_FIRST_GROUP_MIX_ASSIGNS);
    else
        cNetObject::EntrypointMessage(message);
}

// Passes the message on uncut and emits the decoded name; storing and labelling are left to the
// slot. An empty payload gives an empty name.
void cTalkbackAssignmentForm::GroupNameMessage(cJTNetMessage &message, int group)
{
    // The name ends at its NUL or at the end of the payload, whichever
    // comes first; no more than the mapper's name length is kept.
    const int length = int(message.GetLength());
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
    int size = 0;
    while (size < length && size < MAX_GROUP_NAME_LENGTH && text[size] != '\0')
        ++size;
    const QString name = QString::fromLocal8Bit(text, size);
    InformOtherObjects(message);
    emit GroupNameChangedInternalSignal(UBYTE(group), name);
}

// An empty payload leaves the colour as it was and is not passed on. Values above 7 go through, as
// GroupColourStyle copes with them.
void cTalkbackAssignmentForm::GroupColourMessage(cJTNetMessage &message, int group)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Talkback group %d colour without a byte", group);
        return;
    }
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
    emit GroupColourChangedInternalSignal(UBYTE(group), colour);
}

// A strip edit belongs to whichever group the Assign tab shows: it is written into that group's
// row, and the row is then published as a whole list.
void cTalkbackAssignmentForm::EditedMixMessage(const cJTNetMessage &message, int mix)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Talkback assign strip %d without a byte", mix);
        return;
    }
    const bool assigned = message.GetDataBufferUBYTE(0) != 0;
    int group = 0;
    std::array<UBYTE, NUMBER_OF_MIXES> list{};
    {
        // The group and the copy of its row are taken under one lock, so they match even if the
        // tab changes before the publishing, which runs with the mutex released.
        QMutexLocker lock(&mMutex);
        group = mCurrentAssignTabGroup;
        auto &assigns = mMixAssigns[size_t(group)];
        // A value that merely repeats the table stops here, so a strip value published by this
        // object causes no new list if it comes back.
        if (assigns[size_t(mix)] == assigned)
            return;
        assigns[size_t(mix)] = assigned;
        for (int i = 0; i < NUMBER_OF_MIXES; ++i)
            list[size_t(i)] = assigns[size_t(i)] ? 1 : 0;
    }
    PublishBytes(UWORD(TalkbackMirrorProtocol::P_FIRST_GROUP_MIX_ASSIGNS + group), list.data(), NUMBER_OF_MIXES);
}

// Replaces a group's row, one byte per mix. A short list is refused whole and surplus bytes are
// ignored. Strips are published only for the group on the Assign tab and only for changed mixes:
// if mix 5 alone goes from 0 to 1, one message with value 1 goes out.
void cTalkbackAssignmentForm::GroupListMessage(const cJTNetMessage &message, int group)
{
    if (message.GetLength() < NUMBER_OF_MIXES)
    {
        ERR_TRACE("Talkback group %d assign list of %d bytes too short", group, int(message.GetLength()));
        return;
    }
    std::vector<int> changed;
    bool current = false;
    {
        QMutexLocker lock(&mMutex);
        current = group == mCurrentAssignTabGroup;
        auto &assigns = mMixAssigns[size_t(group)];
        for (int i = 0; i < NUMBER_OF_MIXES; ++i)
        {
            const bool assigned = message.GetDataBufferUBYTE(UWORD(i)) != 0;
            if (assigns[size_t(i)] == assigned)
                continue;
            assigns[size_t(i)] = assigned;
            changed.push_back(i);
        }
    }
    if (!current)
        return;
    for (int mix : changed)
    {
        // Any nonzero byte counts as assigned, so a received 7 is published as 1.
        const UBYTE value = message.GetDataBufferUBYTE(UWORD(mix)) != 0 ? 1 : 0;
        PublishBytes(UWORD(TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN + mix), &value, 1);
    }
}

// A strip's value depends on the current group, so it is read from the table at the moment of
// asking and sent straight to the asking handle. Other methods are left to the base class.
void cTalkbackAssignmentForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    using namespace TalkbackAssignmentFormMirrorDetail;
    if (!InRange(sourceMethod, TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN, NUMBER_OF_MIXES))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int mix = sourceMethod - TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN;
    UBYTE value = 0;
    {
        QMutexLocker lock(&mMutex);
        value = mMixAssigns[size_t(mCurrentAssignTabGroup)][size_t(mix)] ? 1 : 0;
    }
    cJTNetMessage reply(1);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = destinationMethod;
    reply.SetLength(1);
    reply.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(reply);
}

// Moves the strips to another group by publishing only the differences. If the old row starts 1,
// 0, 1 and the new one 1, 1, 0, mix 1 is sent as 1, mix 2 as 0 and mix 0 not at all.
void cTalkbackAssignmentForm::AssignTabGroupButtonChanged(UBYTE group)
{
    if (group >= NUMBER_OF_GROUPS)
        return;
    std::vector<std::pair<int, UBYTE>> changed;
    {
        QMutexLocker lock(&mMutex);
        if (group == mCurrentAssignTabGroup)
            return;
        const auto &from = mMixAssigns[size_t(mCurrentAssignTabGroup)];
        const auto &to = mMixAssigns[group];
        for (int i = 0; i < NUMBER_OF_MIXES; ++i)
            if (from[size_t(i)] != to[size_t(i)])
                changed.emplace_back(i, to[size_t(i)] ? 1 : 0);
        // Switched before the publishing, so a strip edit arriving meanwhile is written to the new
        // group's row.
        mCurrentAssignTabGroup = group;
    }
    cSyscallPollLocker lock;
    for (const auto &[mix, value] : changed)
        PublishBytes(UWORD(TalkbackMirrorProtocol::P_FIRST_EDITED_MIX_ASSIGN + mix), &value, 1);
}

// Copies the bytes into its own payload, so callers may pass the address of a local variable. The
// length must fit a UWORD.
void cTalkbackAssignmentForm::PublishBytes(UWORD parameter, const UBYTE *bytes, int length)
{
    cJTNetMessage payload{UWORD(length)};
    payload.SetLength(UWORD(length));
    std::memcpy(payload.GetDataBuffer(), bytes, size_t(length));
    Publish(parameter, payload);
}

// Addresses the message to this object's own handle, so the change takes the message path instead
// of a direct call to a handler.
void cTalkbackAssignmentForm::SendToSelf(UWORD method, const QByteArray &bytes)
{
    cSyscallPollLocker lock;
    cJTNetMessage message(UWORD(bytes.size()));
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(bytes.size()));
    std::memcpy(message.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
    SyscallSendMessage(message);
}
