// One I/O port tab's content offscreen: "Not Detected" without a card, the
// card's name and version otherwise (the version line follows the card),
// and the settings page each card type gets, none for a link card on the
// surface.
#include "TouchScreen/Forms/Setup/Audio/OptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/ZorvaneDriver.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZELOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

namespace OptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;

class OptionCardFormTest : public cOptionCardPageTest
{
protected:
    // The form is given the size of a tab's content before it is shown, so the text-fit check
    // measures a realistic width. Show makes mPage its owner, which destroys the form of an
    // earlier call.
    cOptionCardForm *Make(int slot, bool surface)
    {
        auto *form = new cOptionCardForm(slot, surface, mForm.get());
        form->resize(Scaled(734), Scaled(450));
        Show(form);
        return form;
    }
};

TEST_P(OptionCardFormTest, AnEmptySlotShowsNotDetectedAndNoPage)
{
    cOptionCardForm *form = Make(0, false);
    // No Fit came before, so the model knows no card in this slot. The panel is there all the same
    // and only the page inside it is null.
    EXPECT_EQ(form->GetLabel()->GetText(), "Not Detected");
    EXPECT_EQ(form->GetSettingsPage(), nullptr);
    EXPECT_EQ(form->GetPanel()->objectName(), "mOptionCardPanel");
    ExpectTextsFit("I/O port slot");
}

TEST_P(OptionCardFormTest, EachCardTypeGetsItsPageUnderItsNameAndVersion)
{
    struct sCase
    {
        UBYTE mSlot;
        UBYTE mCardId;
        const char *mName;
        const char *mPage; // null for none
    };
    // Slots 0 to 2 are built as the rack's and 3 and 4 as the surface's. mCards lives through the
    // whole loop, so a slot that recurs, such as 1 with 0x1D, 0x0E and 0x1A, also covers one card
    // replacing another. A null page still expects the name and version line.
    const sCase cases[] = {{0, 0x04, "MADI", "cMADIOptionCardForm"},
                           {1, 0x1D, "AES XLR 2 In 8 Out", "cAESXLROptionCardForm"},
                           {2, 0x03, "ZEL", "cZELOptionCardForm"},
                           {3, 0x04, "MADI", "cMADIOptionCardForm"},
                           {3, 0x11, "Zorvane", nullptr},
                           {1, 0x0E, "Waves", nullptr},
                           {1, 0x1A, "Orvalis", "cMADIMk2OptionCardForm"},
                           {4, 0x1A, "Orvalis", "cMADIMk2OptionCardForm"},
                           {2, 0x1B, "PX Link", "cPXOptionCardForm"},
                           {0, 0x12, "Waves V3", "cWavesOptionCardForm"}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(std::string(c.mName) + " in slot " + std::to_string(c.mSlot));
        // The card objects the pages link to, and the status objects the
        // unit makes with a ZEL or Zorvane card, which the card's model
        // links to.
        if (c.mCardId == OptionCardProtocol::CARD_ID_ZEL)
            Fake(Numbered(OptionCardProtocol::ZEL_STATUS_NAME, c.mSlot + 1), OptionCardProtocol::ZEL_STATUS_PARAMETERS);
        if (c.mCardId == OptionCardProtocol::CARD_ID_ZORVANE)
            Fake(Numbered(OptionCardProtocol::ZORVANE_STATUS_NAME, c.mSlot + 1),
                 cZorvaneDriver::STATUS_NUMBER_OF_PARAMETERS);
        if (c.mCardId == OptionCardProtocol::CARD_ID_MADI)
            Fake(Numbered(OptionCardProtocol::MADI_SETUP_NAME, c.mSlot + 1), OptionCardProtocol::MADI_SETUP_PARAMETERS);
        if (c.mCardId == OptionCardProtocol::CARD_ID_MADI_MK2)
            Fake(Numbered(OptionCardProtocol::MADI_MK2_STATUS_NAME, c.mSlot + 1),
                 OptionCardProtocol::MADI_MK2_STATUS_PARAMETERS);
        if (c.mCardId == OptionCardProtocol::CARD_ID_PX_LINK)
            Fake(Numbered(OptionCardProtocol::PX_LINK_CARD_NAME, c.mSlot + 1), OptionCardProtocol::PX_LINK_CARD_PARAMETERS);
        if (c.mCardId == 0x1D)
            Fake(Numbered(IOObjectNames::AES_OPTION_CARD, c.mSlot + 1), OptionCardProtocol::AES_CARD_PARAMETERS);
        Fit(c.mSlot, c.mCardId);
        cOptionCardForm *form = Make(c.mSlot, c.mSlot >= 3);
        // The version is read from the model instead of being written out, so the case holds for
        // whatever version a newly fitted card reports.
        EXPECT_EQ(form->GetLabel()->GetText(), QString::fromLatin1(c.mName) + "\n" +
                                                   mCards->GetOptionCard(c.mSlot)->GetVersionString());
        if (c.mPage == nullptr)
            EXPECT_EQ(form->GetSettingsPage(), nullptr);
        else
        {
            // Fatal, since the page is dereferenced below; a failure here ends the remaining cases
            // too.
            ASSERT_NE(form->GetSettingsPage(), nullptr);
            EXPECT_EQ(form->GetSettingsPage()->objectName(), c.mPage);
            EXPECT_EQ(form->GetSettingsPage()->parentWidget(), form->GetPanel());
        }
        mPage.reset();
        cSyscallPollLocker lock;
        mFakes.clear();
    }
}

TEST_P(OptionCardFormTest, TheVersionLineFollowsTheCard)
{
    // Slot 1 is card 2 in the object's name.
    Fake(Numbered(IOObjectNames::AES_OPTION_CARD, 2), OptionCardProtocol::AES_CARD_PARAMETERS);
    Fit(1, 0x1D);
    cOptionCardForm *form = Make(1, false);
    // The form is already built, so only a live update can bring the new text. The label is one
    // string, and the name line must survive when the version line changes.
    mCards->GetOptionCard(1)->UpdateVersionString(QStringLiteral("V2.31"));
    EXPECT_TRUE(Until([&] { return form->GetLabel()->GetText() == "AES XLR 2 In 8 Out\nV2.31"; }));
    // Checked again because the label now holds a different text from the one the form was built
    // with.
    ExpectTextsFit("I/O port slot");
}

INSTANTIATE_TEST_SUITE_P(Factors, OptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace OptionCardFormTestDetail
