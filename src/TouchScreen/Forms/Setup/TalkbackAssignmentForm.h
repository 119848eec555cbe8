// The talkback assignment form: shown on the dialog's global layer while
// the surface's talkback assign switch is on. Until its controls are built
// it is a plain form of the assignment area's size that keeps the twelve
// talkback groups' names and colours and tells every change of one.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/PlainForm.h"

#include <QString>

#include <array>

class cTalkbackAssignmentForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_GROUPS = 12;
    // Longest group name kept; longer names are cut.
    static constexpr int MAX_GROUP_NAME_LENGTH = 18;
    // The colour code of a group nobody has coloured (green).
    static constexpr UBYTE DEFAULT_GROUP_COLOUR = 2;

    // GUI thread, all of it. `popupStyle` picks the popup look of the form.
    cTalkbackAssignmentForm(const cControlData &controlData, bool popupStyle, QWidget *parent);

    // Takes the form's own popups off the global layer before the form
    // itself is removed from it.
    void AboutToBeRemovedFromGlobalLayer();
    // How often the form was told it is about to be removed.
    int GetRemovalNoticeCount() const { return mRemovalNotices; }

    // Group 0 to 11: its name ("Talkback Group <n>" until renamed) and its
    // colour code (bit 0 red, bit 1 green, bit 2 blue). Another group has
    // an empty name and colour 0.
    QString GetGroupName(UBYTE group) const;
    UBYTE GetGroupColour(UBYTE group) const;

signals:
    // A group's name or colour changed: the group, its name, its colour.
    void GroupNameOrColourChanged(UBYTE Group, QString Name, UBYTE Colour);

public slots:
    // A group's new name or colour as the mix rack tells it. A group out of
    // range is traced and ignored; a value equal to the one kept tells
    // nothing.
    void GroupNameChangedInternalSlot(UBYTE Group, QString Name);
    void GroupColourChangedInternalSlot(UBYTE Group, UBYTE Colour);

private:
    int mRemovalNotices = 0;
    std::array<QString, NUMBER_OF_GROUPS> mGroupNames;
    std::array<UBYTE, NUMBER_OF_GROUPS> mGroupColours{};
};
