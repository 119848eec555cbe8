// The soft-key sub-forms that are one list: the A-D source, the channel
// processing mode, the USB transport control and the virtual sound check
// mode. What the screen sets is selected without being told as a change;
// what the user picks is told once.
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ABCDSetRangeSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/ChannelProcessingSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/USBMediaTransportSoftkeyForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/VirtualSoundCheckSoftkeyForm.h"

#include "SoftkeySubFormFixture.h"

#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>

namespace ListSoftkeyFormsTestDetail
{
// Reads the entries through the list's user control in index order, so one comparison checks the
// texts, their order and their number. An empty list gives an empty result.
QStringList Items(cListSelectionWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->Count(); ++i)
        items << list->GetUserControl()->GetItemDescriptionAtIndex(i);
    return items;
}

// Takes the component's direct children only, so the text shown by the list inside it does not mix
// with the caption.
QString Captions(QWidget *component)
{
    QStringList captions;
    for (cTextDisplay *text : component->findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly))
        captions << text->GetText();
    return captions.join('|');
}

// What a tap on an entry of the open list does.
void Pick(cListSelectionWidget *list, int index)
{
    // The true is what sets a pick apart from a selection made by the program: the forms tell a
    // change for this one and stay silent for their own setters.
    list->GetUserControl()->SetSelectedIndex(index, true);
}
} // namespace ListSoftkeyFormsTestDetail

using ListSoftkeyFormsTest = SoftkeySubFormFixture;

TEST_F(ListSoftkeyFormsTest, TheABCDFormOffersTheSourcesAndDescribesAnyButDisable)
{
    using namespace ListSoftkeyFormsTestDetail;
    // The form lives on the stack although it is given the page. It leaves its scope before
    // TearDown deletes the page, so it is gone by the time the page deletes its children.
    cABCDSetRangeSoftkeyForm form(mPage.get(), "Test ABCD", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cABCDSetRangeSoftkeyForm::FormControlsChanged);
    EXPECT_EQ(form.size(), QSize(478, 200));
    auto *component = form.findChild<cLabeledComponent *>("SoftkeyOnActiveInputSourceComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), QRect(119, 15, 240, 55));
    EXPECT_EQ(Captions(component), "Softkey Active Source");
    cListSelectionWidget *list = form.GetSourceSelect();
    EXPECT_EQ(list->objectName(), "SoftkeyOnActiveInputSourceSelect");
    // Disable stands at index 0, so the sources A to D are at 1 to 4; the picks below count on
    // that.
    EXPECT_EQ(Items(list), QStringList({"Disable ABCD", "Source A", "Source B", "Source C", "Source D"}));
    cTextDisplay *description = form.GetDescriptionText();
    EXPECT_EQ(description->objectName(), "DescriptionText");
    EXPECT_EQ(description->geometry(), QRect(0, 80, 478, 35));
    // The text is there from the start and just hidden, because the form begins with ABCD disabled
    // and the note speaks of enabling it.
    EXPECT_EQ(description->GetText(), "This will enable ABCD for a channel if it is not already enabled");
    EXPECT_FALSE(description->isVisible());

    // Index 3 is Source C. The change is counted without letting events run, so the form has to
    // tell it within the pick itself.
    Pick(list, 3);
    EXPECT_EQ(form.GetSoftkeyOnActiveInputSource(), ACTIVE_INPUT_SOURCE_C);
    EXPECT_TRUE(description->isVisible());
    EXPECT_EQ(changes.count(), 1);
    // Going back to Disable is a change like any other: the source becomes none, the note hides
    // and the count goes to 2.
    Pick(list, 0);
    EXPECT_EQ(form.GetSoftkeyOnActiveInputSource(), ACTIVE_INPUT_SOURCE_NONE);
    EXPECT_FALSE(description->isVisible());
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(ListSoftkeyFormsTest, TheABCDFormsSettersSelectQuietlyAndRefuseASourceBeyondD)
{
    cABCDSetRangeSoftkeyForm form(mPage.get(), "Test ABCD Setters", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cABCDSetRangeSoftkeyForm::FormControlsChanged);
    // The setter has to do all that a pick does, with list, value and note in step, except tell a
    // change.
    form.SetSoftkeyOnActiveInputSource(ACTIVE_INPUT_SOURCE_B);
    EXPECT_EQ(form.GetSourceSelect()->CurrentIndex(), 2);
    EXPECT_TRUE(form.GetDescriptionText()->isVisible());
    // The entries stand at 0 to 4, so 5 lies one past the end. It is refused outright: value and
    // selection both stay on Source B instead of falling back to Disable.
    form.SetSoftkeyOnActiveInputSource(eActiveInputSource(5));
    EXPECT_EQ(form.GetSoftkeyOnActiveInputSource(), ACTIVE_INPUT_SOURCE_B);
    EXPECT_EQ(form.GetSourceSelect()->CurrentIndex(), 2);
    form.Reset();
    EXPECT_EQ(form.GetSourceSelect()->CurrentIndex(), 0);
    EXPECT_FALSE(form.GetDescriptionText()->isVisible());
    // A change told through a queued call would only show now, so the zero is checked after the
    // events have run.
    Settle();
    EXPECT_EQ(changes.count(), 0);
}

// A strip type and a mode to ask for, and what the form keeps and shows. The kept mode differs
// from the asked one where the strip type's list has no such mode.
struct sProcessingCase
{
    eChannelStripType mType;
    UBYTE mMode;
    UBYTE mStored;
    // The place in this strip type's list, which is not the mode number: the lists leave out the
    // blocks a strip does not have. It is not compared when the list is empty.
    int mIndex;
    const char *mShown; // null: an empty list
    int mCount;
};

class ChannelProcessingSoftkeyFormTest : public SoftkeySubFormFixture,
                                         public testing::WithParamInterface<sProcessingCase>
{
};

TEST_P(ChannelProcessingSoftkeyFormTest, AChannelAndModeSelectTheModeAmongTheStripTypesBlocks)
{
    const sProcessingCase &c = GetParam();
    cChannelProcessingSoftkeyForm form(mPage.get(), "Test Processing", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cChannelProcessingSoftkeyForm::FormControlsChanged);
    // The strip number is 2 in each case, so the results differ by type and mode alone.
    form.SetChannelAndMode(sChannelStripKey{c.mType, 2}, c.mMode);
    EXPECT_EQ(form.GetMode(), c.mStored);
    cListSelectionWidget *list = form.GetModeSelect();
    EXPECT_EQ(list->Count(), c.mCount);
    // An empty list has no entry to compare. What remains for that case is the count of 0 and the
    // mode that the form keeps.
    if (c.mShown != nullptr)
    {
        EXPECT_EQ(list->CurrentIndex(), c.mIndex);
        EXPECT_EQ(list->GetSelectedItemText(), c.mShown);
    }
    Settle();
    EXPECT_EQ(changes.count(), 0);
}

// Mode 5 is Insert A: index 4 on an input, index 0 on the main strip. Mode 9 is NEQ: index 2 on a
// mono aux, but inputs have none, so the mode falls to 0 and the first entry is shown. An FX
// return offers PEQ alone, so asking for 7 also gives mode 0 with index 0. A DCA has no blocks at
// all; there the list is empty and the mode stays 3.
INSTANTIATE_TEST_SUITE_P(Strips, ChannelProcessingSoftkeyFormTest,
                         testing::Values(sProcessingCase{FX_RETURN_CHANNEL, 7, 0, 0, "PEQ In", 1},
                                         sProcessingCase{INPUT_CHANNEL, 5, 5, 4, "Insert A In", 8},
                                         sProcessingCase{INPUT_CHANNEL, 9, 0, 0, "Preamp Model In", 8},
                                         sProcessingCase{MONO_AUX_CHANNEL, 9, 9, 2, "NEQ In", 4},
                                         sProcessingCase{STEREO_MATRIX_CHANNEL, 8, 8, 3, "PEQ In", 4},
                                         sProcessingCase{STEREO_FX_SEND_CHANNEL, 7, 7, 1, "Compressor In", 4},
                                         sProcessingCase{MAIN_CHANNEL, 5, 5, 0, "Insert A In", 4},
                                         sProcessingCase{DCA_CHANNEL, 3, 3, 0, nullptr, 0}));

TEST_F(ListSoftkeyFormsTest, TheProcessingFormsLayoutAndTheUsersPick)
{
    using namespace ListSoftkeyFormsTestDetail;
    cChannelProcessingSoftkeyForm form(mPage.get(), "Test Processing Pick", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cChannelProcessingSoftkeyForm::FormControlsChanged);
    EXPECT_EQ(form.size(), QSize(478, 200));
    auto *component = form.findChild<cLabeledComponent *>("ModeComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), QRect(120, 0, 240, 55));
    EXPECT_EQ(Captions(component), "Channel Processing Function");
    EXPECT_EQ(form.GetModeSelect()->objectName(), "ModeSelect");
    EXPECT_EQ(Items(form.GetModeSelect()), QStringList({"Preamp Model In", "LPF In", "HPF In", "Gate In",
                                                        "Insert A In", "Insert B In", "Compressor In", "PEQ In"}));
    // Index 6 in the input list is the compressor, whose mode is 7. A form that stored the index
    // in place of the mode would fail here.
    Pick(form.GetModeSelect(), 6);
    EXPECT_EQ(form.GetMode(), 7);
    EXPECT_EQ(changes.count(), 1);
    // Another strip type refills the list with its own four blocks and starts at the first. The
    // refill moves the selection from index 6 to 0, yet the count must stay at the 1 from the
    // pick.
    form.UpdateForChannelTypeChanged(MONO_GROUP_CHANNEL);
    EXPECT_EQ(Items(form.GetModeSelect()), QStringList({"Insert A In", "Compressor In", "NEQ In", "PEQ In"}));
    EXPECT_EQ(form.GetModeSelect()->CurrentIndex(), 0);
    Settle();
    EXPECT_EQ(changes.count(), 1) << "the refilled list is no pick";
    // A number that has no name gives an empty text.
    EXPECT_EQ(cChannelProcessingSoftkeyForm::GetModeName(10), QString());
}

TEST_F(ListSoftkeyFormsTest, TheUSBFormSelectsASetControlQuietlyAndTellsAPickOnce)
{
    using namespace ListSoftkeyFormsTestDetail;
    cUSBMediaTransportSoftkeyForm form(mPage.get(), "Test USB", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cUSBMediaTransportSoftkeyForm::FormControlsChanged);
    EXPECT_EQ(form.size(), QSize(478, 200));
    auto *component = form.findChild<cLabeledComponent *>("ModeComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), QRect(120, 0, 240, 55));
    EXPECT_EQ(Captions(component), "USB Media Transport Mode");
    EXPECT_EQ(Items(form.GetModeSelect()), QStringList({"Stop", "Play / Pause", "Record"}));
    EXPECT_EQ(form.GetInfoDisplay()->geometry(), QRect(110, 80, 260, 100));
    EXPECT_EQ(form.GetInfoDisplay()->GetText(), "Shown for configuration purposes only\n\nUSB Playback / Record "
                                                "softkey controls will only function on a Surface\n");

    // In this form mode and index agree, so mode 2 selects the third entry, Record.
    form.SetMode(2);
    EXPECT_EQ(form.GetModeSelect()->GetSelectedItemText(), "Record");
    Settle();
    EXPECT_EQ(changes.count(), 0);
    Pick(form.GetModeSelect(), 1);
    EXPECT_EQ(form.GetMode(), 1);
    // Picks the entry that is already selected. It must not count again, so the total stays at 1
    // after two picks.
    Pick(form.GetModeSelect(), 1);
    EXPECT_EQ(changes.count(), 1);
    form.Reset();
    EXPECT_EQ(form.GetMode(), 0);
    EXPECT_EQ(form.GetModeSelect()->CurrentIndex(), 0);
    // The names reach further than the list: 6 has a name although the list offers 0 to 2, and 7
    // is the first without one.
    EXPECT_EQ(cUSBMediaTransportSoftkeyForm::GetModeName(6), "Next Track");
    EXPECT_EQ(cUSBMediaTransportSoftkeyForm::GetModeName(7), QString());
}

// A stored value the list does not offer (rewind, fast forward and the
// track keys; a mode past the three) stays the form's value with nothing
// selected, until the user picks one.
TEST_F(ListSoftkeyFormsTest, AValueTheListDoesNotOfferIsKeptWithNothingSelected)
{
    using namespace ListSoftkeyFormsTestDetail;
    cUSBMediaTransportSoftkeyForm usb(mPage.get(), "Test USB", *mPage, mPage.get());
    cVirtualSoundCheckSoftkeyForm check(mPage.get(), "Test VSC", *mPage, mPage.get());
    // Both forms are driven through their common base, so the loop checks the rule once for each
    // of them.
    cModeListSoftkeyForm *forms[] = {&usb, &check};
    for (cModeListSoftkeyForm *form : forms)
    {
        // Puts the form's name into the failure messages, as both forms run through the same
        // lines.
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        QSignalSpy changes(form, &cModeListSoftkeyForm::FormControlsChanged);
        // 3 is the first value past the list, 6 the last that the USB form has a name for, and
        // 0xFF the largest a UBYTE can hold.
        for (UBYTE value : {UBYTE(3), UBYTE(6), UBYTE(0xFF)})
        {
            // A new collector for each value, alive before the setters run. A value that is merely
            // not on offer must not be traced as an unhandled mode.
            cTraceCollector traces;
            // Selects a real entry first, so that the next call has a selection to drop. Without
            // it the -1 left by the previous value would satisfy the check.
            form->SetMode(1);
            form->SetMode(value);
            EXPECT_EQ(form->GetMode(), value);
            // -1 is the list's index for no selection; the form's value and the list differ on
            // purpose here.
            EXPECT_EQ(form->GetModeSelect()->CurrentIndex(), -1);
            EXPECT_EQ(traces.Count("Unhandled mode"), 0);
        }
        Settle();
        EXPECT_EQ(changes.count(), 0);
        // From no selection a pick works as usual: index 2 becomes the mode and is told once.
        // Reset then brings value and list back together at 0.
        Pick(form->GetModeSelect(), 2);
        EXPECT_EQ(form->GetMode(), 2);
        EXPECT_EQ(changes.count(), 1);
        form->Reset();
        EXPECT_EQ(form->GetMode(), 0);
        EXPECT_EQ(form->GetModeSelect()->CurrentIndex(), 0);
    }
}

TEST_F(ListSoftkeyFormsTest, TheSoundCheckFormOffersItsThreeModes)
{
    using namespace ListSoftkeyFormsTestDetail;
    cVirtualSoundCheckSoftkeyForm form(mPage.get(), "Test VSC", *mPage, mPage.get());
    form.show();
    QSignalSpy changes(&form, &cVirtualSoundCheckSoftkeyForm::FormControlsChanged);
    auto *component = form.findChild<cLabeledComponent *>("ModeComponent");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(Captions(component), "Virtual SoundCheck Mode");
    EXPECT_EQ(Items(form.GetModeSelect()), QStringList({"Inactive", "Record Send", "Virtual SoundCheck"}));
    // Set by the program and so not counted; the pick of index 2 further down is the one change.
    form.SetMode(1);
    EXPECT_EQ(form.GetModeSelect()->GetSelectedItemText(), "Record Send");
    Settle();
    EXPECT_EQ(changes.count(), 0);
    Pick(form.GetModeSelect(), 2);
    EXPECT_EQ(form.GetMode(), 2);
    EXPECT_EQ(changes.count(), 1);
}

// Each single-list form at 1.5: its size, its captioned list and its note
// (where it has one) take the factor, halves away from zero.
struct sScaledListCase
{
    // Used as the last part of the test's name, so it must be unique among the cases and contain
    // no spaces.
    const char *mLabel;
    // Makes the form on the given page and hands it to the caller, who has to delete it.
    std::function<QWidget *(cFormBase *page)> mMake;
    const char *mComponentName;
    QRect mComponentRect;
    const char *mNoteName; // null: no note
    // Read only when the note has a name; a case without one leaves it empty.
    QRect mNoteRect;
};

// Runs the cases with the screen factor 1.5, which the base fixture needs before it builds the
// model.
class ListSoftkeyFormsScaledTest : public SoftkeySubFormFixture, public testing::WithParamInterface<sScaledListCase>
{
protected:
    ListSoftkeyFormsScaledTest() : SoftkeySubFormFixture(1.5) {}
};

TEST_P(ListSoftkeyFormsScaledTest, AtOneAndAHalfTheFormItsListAndItsNoteScale)
{
    const sScaledListCase &c = GetParam();
    // Takes over the form the case made. It is a local, so the form is deleted at the end of the
    // body, before TearDown removes the page it was made with.
    std::unique_ptr<QWidget> form(c.mMake(mPage.get()));
    form->show();
    // The same for each case, since the forms share the size of 478 by 200: 478 times 1.5 is 717
    // and 200 becomes 300.
    EXPECT_EQ(form->size(), QSize(717, 300));
    auto *component = form->findChild<cLabeledComponent *>(c.mComponentName);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->geometry(), c.mComponentRect);
    auto *list = component->findChild<cListSelectionWidget *>();
    ASSERT_NE(list, nullptr);
    // Component and list are rounded separately, so a half pixel could push the list over the
    // edge. The check asks for containment and leaves the exact place open.
    EXPECT_TRUE(QRect(QPoint(0, 0), component->size()).contains(list->geometry())) << "the list stays in its component";
    if (c.mNoteName != nullptr)
    {
        // Looks among the form's direct children, so a text display inside the captioned component
        // cannot be taken for the note.
        auto *note = form->findChild<cTextDisplay *>(c.mNoteName, Qt::FindDirectChildrenOnly);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->geometry(), c.mNoteRect);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ListSoftkeyFormsScaledTest,
    testing::Values(sScaledListCase{"ABCD",
                                    [](cFormBase *page) {
                                        // The last argument is null in each of these makers,
                                        // because the test's own pointer deletes the form and not
                                        // the page.
                                        auto *form = new cABCDSetRangeSoftkeyForm(page, "Scaled ABCD", *page, nullptr);
                                        // Selects a source so that the note is shown; with ABCD
                                        // disabled it would be hidden.
                                        form->SetSoftkeyOnActiveInputSource(ACTIVE_INPUT_SOURCE_A);
                                        return form;
                                    },
                                    "SoftkeyOnActiveInputSourceComponent", QRect(179, 23, 360, 83),
                                    "DescriptionText", QRect(0, 120, 717, 53)},
                    sScaledListCase{"ChannelProcessing",
                                    [](cFormBase *page) {
                                        return new cChannelProcessingSoftkeyForm(page, "Scaled Processing", *page,
                                                                                 nullptr);
                                    },
                                    "ModeComponent", QRect(180, 0, 360, 83), nullptr, QRect()},
                    sScaledListCase{"USBMediaTransport",
                                    [](cFormBase *page) {
                                        return new cUSBMediaTransportSoftkeyForm(page, "Scaled USB", *page, nullptr);
                                    },
                                    "ModeComponent", QRect(180, 0, 360, 83), "InfoDisplay", QRect(165, 120, 390, 150)},
                    sScaledListCase{"VirtualSoundCheck",
                                    [](cFormBase *page) {
                                        return new cVirtualSoundCheckSoftkeyForm(page, "Scaled VSC", *page, nullptr);
                                    },
                                    "ModeComponent", QRect(180, 0, 360, 83), nullptr, QRect()}),
    [](const testing::TestParamInfo<sScaledListCase> &info) { return std::string(info.param.mLabel); });
