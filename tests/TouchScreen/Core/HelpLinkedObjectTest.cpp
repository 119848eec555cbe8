// The help tags of a help-linked object, and the help path the dialog
// builds down the chain of linked children: each name, then its tags.
#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <gtest/gtest.h>

namespace HelpLinkedObjectTestDetail
{
class cLinked : public cHelpLinkedObject
{
public:
    cHelpLinkedObject *GetLinkedChild() const override { return mChild; }
    cHelpLinkedObject *mChild = nullptr;
};
} // namespace HelpLinkedObjectTestDetail

TEST(HelpLinkedObject, ATagReplacesTheTagsAndAnEmptyTagClearsThem)
{
    cHelpLinkedObject object;
    EXPECT_TRUE(object.GetActiveHelpTags().isEmpty());
    object.SetActiveHelpTags({QStringLiteral("X"), QStringLiteral("Y")});
    object.SetHelpTag(QStringLiteral("A"));
    object.SetHelpTag(QStringLiteral("B"));
    EXPECT_EQ(object.GetActiveHelpTags(), QStringList{QStringLiteral("B")});
    object.SetHelpTag(QString());
    EXPECT_TRUE(object.GetActiveHelpTags().isEmpty());
    EXPECT_EQ(object.GetLinkedChild(), nullptr);
}

// "FX" with its front-panel tag, an unnamed child with two tags, and a
// named grandchild with none.
TEST(HelpLinkedObject, TheHelpPathListsEachNameThenItsTagsDownTheChain)
{
    using HelpLinkedObjectTestDetail::cLinked;
    cLinked screen;
    cLinked unnamed;
    cLinked panel;
    screen.SetHelpName(QStringLiteral("FX"));
    screen.SetHelpTag(QStringLiteral("FXFrontPanel"));
    unnamed.SetActiveHelpTags({QStringLiteral("T1"), QStringLiteral("T2")});
    panel.SetHelpName(QStringLiteral("Library"));
    screen.mChild = &unnamed;
    unnamed.mChild = &panel;
    EXPECT_EQ(cUserInterfaceDialog::BuildHelpPath(&screen),
              (QStringList{QStringLiteral("FX"), QStringLiteral("FXFrontPanel"), QString(), QStringLiteral("T1"),
                           QStringLiteral("T2"), QStringLiteral("Library")}));
    EXPECT_TRUE(cUserInterfaceDialog::BuildHelpPath(nullptr).isEmpty());
}
