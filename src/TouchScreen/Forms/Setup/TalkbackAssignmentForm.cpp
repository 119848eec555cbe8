#include "TouchScreen/Forms/Setup/TalkbackAssignmentForm.h"

#include "JTNet/Core/Trace.h"

cTalkbackAssignmentForm::cTalkbackAssignmentForm(const cControlData &controlData, bool, QWidget *parent)
    : cPlainForm(controlData, parent, 763, 495)
{
    setObjectName(QStringLiteral("TalkbackAssignmentForm"));
    for (int group = 0; group < NUMBER_OF_GROUPS; ++group)
    {
        mGroupNames[size_t(group)] = QStringLiteral("Talkback Group %1").arg(group + 1);
        mGroupColours[size_t(group)] = DEFAULT_GROUP_COLOUR;
    }
}

void cTalkbackAssignmentForm::AboutToBeRemovedFromGlobalLayer()
{
    // The form has no popups of its own yet.
    ++mRemovalNotices;
}

QString cTalkbackAssignmentForm::GetGroupName(UBYTE group) const
{
    return group < NUMBER_OF_GROUPS ? mGroupNames[group] : QString();
}

UBYTE cTalkbackAssignmentForm::GetGroupColour(UBYTE group) const
{
    return group < NUMBER_OF_GROUPS ? mGroupColours[group] : UBYTE(0);
}

void cTalkbackAssignmentForm::GroupNameChangedInternalSlot(UBYTE group, QString name)
{
    if (group >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Invalid talkback group %d", int(group));
        return;
    }
    name.truncate(MAX_GROUP_NAME_LENGTH);
    if (name == mGroupNames[group])
        return;
    mGroupNames[group] = name;
    emit GroupNameOrColourChanged(group, name, mGroupColours[group]);
}

void cTalkbackAssignmentForm::GroupColourChangedInternalSlot(UBYTE group, UBYTE colour)
{
    if (group >= NUMBER_OF_GROUPS)
    {
        ERR_TRACE("Invalid talkback group %d", int(group));
        return;
    }
    if (colour == mGroupColours[group])
        return;
    mGroupColours[group] = colour;
    emit GroupNameOrColourChanged(group, mGroupNames[group], colour);
}
