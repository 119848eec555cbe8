// The name and colour editing widgets rendered offscreen over the real
// channel model: the colour buttons, the keyboard's button sets, the name
// editor and name popup, the name and colour popup stepping through the
// channels, and the quick-name grid with the quick name client.
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/KeyboardKey.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/NamePopup.h"
#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QGraphicsEffect>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// The dialog getter is a plain function and cannot carry a fixture with it, so the current dialog
// is handed over through this variable. TearDown sets it back to null.
cUserInterfaceDialog *gNameEditingDialog = nullptr;
// Answers with the fixture's dialog for whatever type is asked, so code that looks up a dialog by
// type ends up at the one in the test.
QWidget *NameEditingDialogForType(int)
{
    return gNameEditingDialog;
}

// A form of its own on an unbuilt processing dialog, for the popups' layers.
class NameEditing : public testing::Test
{
protected:
    void SetUp() override { Build(1.0); }
    // The getter is withdrawn first, so nothing can look up the dialog while it is being
    // destroyed. The rest goes in the reverse order of Build.
    void TearDown() override
    {
        SetUserInterfaceDialogGetter(nullptr);
        gNameEditingDialog = nullptr;
        // The holder is a child of the dialog but is owned by this pointer. It has to go before
        // the dialog, which would otherwise delete it as a child and leave the pointer to delete
        // it a second time.
        mHolder.reset();
        mDialog.reset();
        mModel.reset();
    }
    // Builds the model, dialog, form and holder for a screen scale factor. A test may call it
    // again to change the scale, so it first clears what is there in the same order as TearDown.
    // Pointers to the earlier form or dialog are invalid afterwards.
    void Build(double factor)
    {
        mHolder.reset();
        mDialog.reset();
        mModel.reset();
        // The model comes first because it sets the scale with which the widgets below are made.
        mModel = std::make_unique<cTouchScreenModel>(factor);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING, ExternalControlFlags(), nullptr);
        mDialog->show();
        gNameEditingDialog = mDialog.get();
        // Installed once the dialog exists, so that a lookup made while the form is built already
        // finds it.
        SetUserInterfaceDialogGetter(&NameEditingDialogForType);
        mForm = new cPlainForm(*mDialog, nullptr, 790, 637);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(790, 637));
        // Makes the holder a child widget of the dialog; this is what gives the order of
        // destruction its importance.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
    }

    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }
    static cQuickNameManagerClient *Client() { return cTouchScreenModel::Holder()->GetQuickNameManagerClient(); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cFormHolder> mHolder;
    cPlainForm *mForm = nullptr; // the holder's
};

TEST_F(NameEditing, ColourButtonsAreLaidOutInARowAndOnlyTheSelectedOneGlows)
{
    cChannelColourSelectWidget colours;
    EXPECT_EQ(colours.minimumSizeHint(), QSize(355, 40));
    colours.resize(355, 40);
    colours.show();
    for (int index = 0; index < 8; ++index)
    {
        // Each button is looked up by its object name and must be the same one that GetButton
        // returns, so names and indexes cannot drift apart.
        cSwitchWidget *button = colours.findChild<cSwitchWidget *>(QStringLiteral("mColourSelectButton%1").arg(index));
        ASSERT_EQ(button, colours.GetButton(index));
        // A margin of 10, then 37 for every button and 5 for every gap: button 2 starts at 10 + 74
        // + 10 = 94.
        EXPECT_EQ(button->geometry(), QRect(10 + 37 * index + 5 * index, 10, 37, 20)) << index;
        // The fill of the colour, in the middle of the round button.
        EXPECT_EQ(button->grab().toImage().pixelColor(18, 10), cChannelColourSelectWidget::FillColour(index)) << index;
    }
    EXPECT_EQ(cChannelColourSelectWidget::FillColour(1), QColor(0xBA, 0x31, 0x3B));
    // An index beyond the eight buttons still gives a colour, a dark grey, and does not read past
    // the table.
    EXPECT_EQ(cChannelColourSelectWidget::FillColour(9), QColor(0x2D, 0x2D, 0x2D));

    std::vector<int> user;
    std::vector<int> changed;
    // Two signals are recorded apart: one for a choice made by the user, and one for a change of
    // the selected colour.
    QObject::connect(&colours, &cChannelColourSelectWidget::UserColourSelection,
                     [&user](eLCDBacklightColours colour) { user.push_back(int(colour)); });
    QObject::connect(&colours, &cChannelColourSelectWidget::ColourSelectionChanged,
                     [&changed](eLCDBacklightColours colour) { changed.push_back(int(colour)); });
    colours.SetSelectedColour(LCD_BACKLIGHT_OFF);
    EXPECT_EQ(colours.GetSelectedColour(), LCD_BACKLIGHT_OFF);
    // The glow is the button's graphics effect, which exists on all eight buttons and is enabled
    // on the selected one alone.
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(colours.GetButton(index)->graphicsEffect()->isEnabled(), index == 0) << index;
    // Selecting a colour from code must not look like a user's choice. A listener that stores user
    // choices would otherwise write back a value that it had just been shown.
    EXPECT_TRUE(user.empty());

    QTest::mouseClick(colours.GetButton(6), Qt::LeftButton, Qt::NoModifier, QPoint(18, 10));
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user.front(), int(LCD_BACKLIGHT_CYAN));
    // The number of changes is left open, because the earlier selection from code may also have
    // been reported; what counts is that the last one is the clicked colour.
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), int(LCD_BACKLIGHT_CYAN));
    EXPECT_EQ(colours.GetSelectedColour(), LCD_BACKLIGHT_CYAN);
    EXPECT_TRUE(colours.GetButton(6)->graphicsEffect()->isEnabled());
    EXPECT_FALSE(colours.GetButton(0)->graphicsEffect()->isEnabled());

    // Colour codes above 7 are refused.
    cTraceCollector traces;
    // One code is refused through the setter and one through the button path, where 8 is the first
    // value past the last button. Each leaves one trace, and cyan stays selected.
    colours.SetSelectedColour(eLCDBacklightColours(9));
    colours.UserRadioSelection(8);
    EXPECT_EQ(traces.Count(QStringLiteral("Too many buttons")), 2);
    EXPECT_EQ(colours.GetSelectedColour(), LCD_BACKLIGHT_CYAN);

    colours.SetButtonSize(30);
    // The widget resizes itself with its buttons: 10 + 8 × 30 + 7 × 5 + 10 gives 295 across, and
    // 10 + 30 + 10 gives 50 down.
    EXPECT_EQ(colours.size(), QSize(295, 50));
}

TEST_F(NameEditing, TheColourButtonsOutlineIsSilverBrightInTheMiddleAndDarkAtTheSides)
{
    // The outline runs from the dark silver at the left and right edges to
    // the bright silver in the middle of the button, across its width.
    cChannelColourSelectWidget colours;
    colours.resize(355, 40);
    colours.show();
    colours.SetSelectedColour(LCD_BACKLIGHT_BLUE);
    // The colour code serves directly as the button's index, as in the test above where button 6
    // is cyan.
    const QImage selected = colours.GetButton(LCD_BACKLIGHT_BLUE)->grab().toImage();
    // The pixel positions below hold for a button of 37 by 20, so any other size stops the test
    // before they are read.
    ASSERT_EQ(selected.size(), QSize(37, 20));
    // The thick outline, two pixels in from the edge.
    const QColor top = selected.pixelColor(18, 2);
    const QColor left = selected.pixelColor(2, 10);
    // A grey of 200 divides bright from dark. The top sample, half-way across, must lie above it
    // and the one at the left edge below it, so the test fixes the direction of the gradient and
    // not its exact colours.
    EXPECT_GT(top.lightness(), QColor(0xC8, 0xC8, 0xC8).lightness()) << top.name().toStdString();
    EXPECT_LT(left.lightness(), QColor(0xC8, 0xC8, 0xC8).lightness()) << left.name().toStdString();
}

TEST_F(NameEditing, TheNameEditorsKeyboardAppliesAtMostEightCharactersOrCloses)
{
    // This editor and the second one below differ in the third argument alone, and it decides
    // whether there is a Cancel button.
    cNameEditWidget apply(QUICK_NAME_TYPE_CHANNEL, false, false, nullptr);
    cKeyboardForm *keyboard = apply.GetKeyboard();
    EXPECT_EQ(keyboard->GetMaxLength(), 8);
    EXPECT_EQ(keyboard->GetButton(0)->objectName(), QStringLiteral("Apply Button 0"));
    EXPECT_EQ(keyboard->GetButton(0)->GetStyle(), QStringLiteral("MOMENTARY_GREEN"));
    // Without a Cancel button, asking for index 1 gives null, so callers have to check it.
    EXPECT_EQ(keyboard->GetButton(1), nullptr);
    EXPECT_EQ(apply.GetQuickNameWidget(), nullptr);

    QSignalSpy applied(&apply, &cNameEditWidget::NameApplied);
    QSignalSpy closed(&apply, &cNameEditWidget::Close);
    apply.SetText(QStringLiteral("Vox"));
    // Setting a name also selects all of it, so the first key typed replaces the old name.
    EXPECT_EQ(keyboard->GetTextEdit()->selectedText(), QStringLiteral("Vox"));
    QTest::mouseClick(keyboard->GetButton(0), Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.first().first().toString(), QStringLiteral("Vox"));

    cNameEditWidget cancel(QUICK_NAME_TYPE_CHANNEL, false, true, nullptr);
    cSwitchWidget *cancelButton = cancel.GetKeyboard()->GetButton(1);
    ASSERT_NE(cancelButton, nullptr);
    EXPECT_EQ(cancelButton->objectName(), QStringLiteral("Cancel Button 1"));
    EXPECT_EQ(cancelButton->GetStyle(), QStringLiteral("MOMENTARY_RED"));
    QSignalSpy cancelApplied(&cancel, &cNameEditWidget::NameApplied);
    QSignalSpy cancelClosed(&cancel, &cNameEditWidget::Close);
    QTest::mouseClick(cancelButton, Qt::LeftButton);
    EXPECT_EQ(cancelClosed.size(), 1);
    EXPECT_TRUE(cancelApplied.isEmpty());
    // A result from another keyboard is none of its business.
    cancel.KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(cancelClosed.size(), 1);
    // Applying a name does not emit Close from the editor; whoever shows it decides whether to
    // close, as the name popup does on NameApplied.
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(NameEditing, TheNameKeyboardHasTheChannelNameSetCapsShiftAndAPhysicalKeyboard)
{
    cNameEditWidget edit(QUICK_NAME_TYPE_CHANNEL, false, true, nullptr);
    cKeyboardForm *keyboard = edit.GetKeyboard();
    EXPECT_EQ(keyboard->GetKeys().size(), 47);
    // Found by its place on the keyboard, since the object names give the row and the button and
    // not the character.
    auto *two = keyboard->findChild<cKeyboardKey *>(QStringLiteral("Row1Button3"));
    auto *shift = keyboard->findChild<cSwitchWidget *>(QStringLiteral("btnShiftLeft"));
    auto *caps = keyboard->findChild<cSwitchWidget *>(QStringLiteral("btnCaps"));
    ASSERT_NE(two, nullptr);
    ASSERT_NE(shift, nullptr);
    ASSERT_NE(caps, nullptr);
    // With Shift pressed the key must still give "2" and not a symbol: in the channel name set
    // Shift has no effect on this digit.
    QTest::mouseClick(shift, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(keyboard->GetText(), QStringLiteral("2"));

    QSignalSpy applied(&edit, &cNameEditWidget::NameApplied);
    QSignalSpy closed(&edit, &cNameEditWidget::Close);
    // Return on a physical keyboard takes the same way as the Apply button and passes on the text
    // typed so far.
    QTest::keyClick(keyboard->GetTextEdit(), Qt::Key_Return);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.first().first().toString(), QStringLiteral("2"));
    // Escape closes without applying, and leaves the text in the editor as it was.
    QTest::keyClick(keyboard->GetTextEdit(), Qt::Key_Escape);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(keyboard->GetText(), QStringLiteral("2"));
}

TEST_F(NameEditing, TheNamePopupIsCentredInItsAreaAndClosesOnApply)
{
    cNamePopup popup(nullptr, true);
    QSignalSpy applied(&popup, &cNamePopup::NameApplied);
    popup.Display(); // before its form: nothing
    EXPECT_FALSE(popup.isVisible());
    // The form is needed for the popup's contents and its area. The children are looked up after
    // this call, and Display has no effect before it.
    popup.SetFormBase(mForm);
    cNameEditWidget *edit = popup.findChild<cNameEditWidget *>(QStringLiteral("NameEditWidget"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(popup.findChild<cStyledPanel *>(), nullptr);
    EXPECT_EQ(popup.findChild<cStyledPanel *>()->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    popup.SetText(QStringLiteral("Gtr"));
    popup.Display();
    // Centred in the 790 by 637 form: (790 - 744) / 2 = 23 across, and (637 - 450) / 2 = 93.5
    // down, cut to 93.
    EXPECT_EQ(popup.GetDisplayRect(), QRect(23, 93, 744, 450));
    // The popup has to be in the holder's layered layout as well as visible, since its layer
    // decides what it covers.
    ASSERT_EQ(mHolder->GetLayout()->WidgetsOnLayer(UI_LAYER_BASE + 0).contains(&popup), true);
    EXPECT_EQ(popup.geometry(), QRect(23, 93, 744, 450));

    // A touch inside stays, one outside closes.
    popup.ExternalCloseRequest(QPoint(100, 100));
    EXPECT_TRUE(popup.isVisible());
    popup.ExternalCloseRequest(QPoint(5, 5));
    EXPECT_FALSE(popup.isVisible());

    // A popup that has been closed can be displayed again with the same editor, so the pointer
    // found earlier remains good.
    popup.Display();
    edit->GetKeyboard()->GetTextEdit()->setText(QStringLiteral("Guitar"));
    QTest::mouseClick(edit->GetKeyboard()->GetButton(0), Qt::LeftButton);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.first().first().toString(), QStringLiteral("Guitar"));
    EXPECT_FALSE(popup.isVisible());
    // "Cancel" closes without a name.
    popup.Display();
    QTest::mouseClick(edit->GetKeyboard()->GetButton(1), Qt::LeftButton);
    EXPECT_FALSE(popup.isVisible());
    // The count is still one from "Guitar": Cancel closes the popup but does not report a name.
    EXPECT_EQ(applied.size(), 1);
}

TEST_F(NameEditing, OnASmallScreenTheNamePopupShrinksAndStaysOnIt)
{
    // Everything is rebuilt at half scale before the popup is made, because SetUp has already
    // built it at full scale. It also replaces mForm, which the popup is given next.
    Build(0.5);
    cNamePopup popup(nullptr, false);
    popup.SetFormBase(mForm);
    popup.Display();
    EXPECT_EQ(popup.size(), QSize(372, 225));
    EXPECT_GE(popup.GetDisplayRect().x(), 0);
    EXPECT_GE(popup.GetDisplayRect().y(), 0);
    // Size and position both follow the scale: 744 by 450 becomes 372 by 225, and the corner moves
    // from 23, 93 to 11, 46, with fractions cut off.
    EXPECT_EQ(popup.GetDisplayRect(), QRect(11, 46, 372, 225));
}

TEST_F(NameEditing, TheNameAndColourPopupHasItsObjectTreeAndStepsThroughTheChannels)
{
    cNameAndColourPopup popup(nullptr, true);
    popup.SetFormBase(mForm);
    EXPECT_EQ(popup.objectName(), QStringLiteral("cNameAndColourPopup"));
    EXPECT_EQ(popup.GetHelpName(), QStringLiteral("NameAndColourPopup"));
    // The object names are part of what the popup offers, because its parts are reached by
    // findChild; renaming one in the popup breaks such a lookup without an error from the
    // compiler.
    for (const char *name : {"mMainPanel", "mColourPanel", "mNameAndColourPanel", "mNameDisplay", "mColourSelect",
                             "mBackSwitch", "mChannelNameWidget", "mPrevButton", "mNextButton"})
        EXPECT_NE(popup.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    for (const char *name : {"verticalLayout", "InnerLayout", "horizontalLayout_3", "horizontalLayout", "mPrevNextLayout"})
        EXPECT_NE(popup.findChild<QLayout *>(QString::fromLatin1(name)), nullptr) << name;
    // With the previous and next buttons the popup is 552 high, 40 more than the 512 it has
    // without them.
    EXPECT_EQ(popup.size(), QSize(760, 552));
    EXPECT_EQ(popup.findChild<cSwitchWidget *>(QStringLiteral("mBackSwitch"))->GetLabelText(), QStringLiteral("Close"));
    EXPECT_EQ(popup.findChild<cSwitchWidget *>(QStringLiteral("mPrevButton"))->GetLabelText(), QStringLiteral("<<"));
    EXPECT_EQ(popup.findChild<QWidget *>(QStringLiteral("mColourSelect"))->size(), QSize(455, 70));

    // The first stereo input pair shows its numbers as 1/2.
    cChannel *first = Channel(INPUT_CHANNEL, 0);
    cChannel *second = Channel(INPUT_CHANNEL, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The colour is set before the popup gets the channel, so the popup has to read it from the
    // channel to show it as selected.
    first->SetLCDColour(LCD_BACKLIGHT_MAGENTA);
    popup.ChangeChannel(first);
    cTextDisplay *title = popup.findChild<cTextDisplay *>(QStringLiteral("mNameDisplay"));
    // The title is the channel's name, a line break and its label. Channel numbers count from 0 in
    // the model and from 1 on the screen.
    EXPECT_EQ(title->GetText(), first->GetName() + QStringLiteral("\nIp 1"));
    EXPECT_EQ(popup.GetColourSelect()->GetSelectedColour(), LCD_BACKLIGHT_MAGENTA);
    EXPECT_EQ(popup.GetNameEditWidget()->GetKeyboard()->GetText(), first->GetName());

    // ">>" applies the typed name, then moves on.
    popup.GetNameEditWidget()->GetKeyboard()->SetText(QStringLiteral("Kick"));
    QTest::mouseClick(popup.findChild<cSwitchWidget *>(QStringLiteral("mNextButton")), Qt::LeftButton);
    // The typed name must land on the channel that was being edited, so it is applied before the
    // popup changes channel; in the other order "Kick" would go to the next one.
    EXPECT_EQ(first->GetName(), QStringLiteral("Kick"));
    // The expected neighbour is asked from the channel manager and not computed as number + 1, so
    // the popup must follow the manager's order.
    EXPECT_EQ(popup.GetChannel(), cTouchScreenModel::Holder()->GetChannelManager()->GetNextChannel(first));
    QTest::mouseClick(popup.findChild<cSwitchWidget *>(QStringLiteral("mPrevButton")), Qt::LeftButton);
    EXPECT_EQ(popup.GetChannel(), first);

    // Tab on the keyboard steps as ">>" does while it is offered.
    QTest::keyClick(popup.GetNameEditWidget()->GetKeyboard()->GetTextEdit(), Qt::Key_Tab);
    EXPECT_NE(popup.GetChannel(), first);

    // A 12-character name stores its first 8.
    popup.Apply(QStringLiteral("Overheads12L"));
    EXPECT_EQ(popup.GetChannel()->GetName(), QStringLiteral("Overhead"));

    // ">>" on the last channel of its type stays put.
    cChannel *last = first;
    // Walks to the last channel of the type. The end is reached when the manager returns null or
    // the same channel again; testing for both keeps the loop from running on or using a null
    // pointer.
    for (cChannel *next = cTouchScreenModel::Holder()->GetChannelManager()->GetNextChannel(last);
         next != nullptr && next != last; next = cTouchScreenModel::Holder()->GetChannelManager()->GetNextChannel(last))
        last = next;
    popup.ChangeChannel(last);
    // Called directly and not through a click, so the step is tried whatever state the button is
    // in.
    popup.NextSwitchPressed();
    EXPECT_EQ(popup.GetChannel(), last);
}

TEST_F(NameEditing, TheNameAndColourTitleIsInTheSilverLabelTextOfSetupPopups)
{
    cNameAndColourPopup popup(nullptr, true);
    popup.SetFormBase(mForm);
    popup.ChangeChannel(Channel(INPUT_CHANNEL, 2));
    const cTextDisplay *title = popup.findChild<cTextDisplay *>(QStringLiteral("mNameDisplay"));
    ASSERT_NE(title, nullptr);
    const sFontStyle &label = cTouchScreenFontManager::Instance()->mLabelAltStyle;
    // The fonts are compared as pointers: the title must use the font manager's own label font,
    // and not a copy that looks the same.
    EXPECT_EQ(title->GetFontStyle().mFont, label.mFont);
    // The colour is held by pointer and may be absent, so it is checked before the next line reads
    // it.
    ASSERT_NE(title->GetFontStyle().mColour, nullptr);
    EXPECT_EQ(*title->GetFontStyle().mColour, QColor(0xD1, 0xD3, 0xD4));
    EXPECT_FALSE(title->GetFontStyle().mFont->mFont.bold());
}

TEST_F(NameEditing, WithoutPrevAndNextTabGoesToTheDialogAndMonitorsHaveNoName)
{
    // The popup is shown by the toolbar's form in the real screen; here the
    // plain form stands in, so the dialog is reached through its holder.
    cNameAndColourPopup popup(nullptr, false);
    popup.SetFormBase(mForm);
    EXPECT_EQ(popup.size(), QSize(760, 512));
    // Without previous and next the buttons are still created but hidden, so a lookup by name
    // finds them all the same.
    EXPECT_TRUE(popup.findChild<cSwitchWidget *>(QStringLiteral("mNextButton"))->isHidden());
    popup.ChangeChannel(Channel(INPUT_CHANNEL, 4));
    QSignalSpy tabs(mDialog.get(), &cUserInterfaceDialog::TabPressed);
    QTest::keyClick(popup.GetNameEditWidget()->GetKeyboard()->GetTextEdit(), Qt::Key_Tab);
    // While the buttons are not offered, Tab does not step through the channels. It is passed on
    // to the dialog, once, and the popup stays on its channel.
    EXPECT_EQ(tabs.size(), 1);
    EXPECT_EQ(popup.GetChannel(), Channel(INPUT_CHANNEL, 4));

    cChannel *iem = Channel(STEREO_IEM_CHANNEL, 0);
    ASSERT_NE(iem, nullptr);
    popup.ChangeChannel(iem);
    // For a stereo IEM channel the name editor is hidden and the popup shrinks to the 138 that the
    // colour part needs.
    EXPECT_TRUE(popup.GetNameEditWidget()->isHidden());
    EXPECT_EQ(popup.height(), 138);
    popup.ColourSelectionChange(LCD_BACKLIGHT_YELLOW);
    // The colour can still be changed when there is no name to edit, and goes straight to the
    // channel.
    EXPECT_EQ(iem->GetLCDColour(), LCD_BACKLIGHT_YELLOW);

    // Going back to an input channel must undo the shrinking, since one popup serves both kinds of
    // channel.
    popup.ChangeChannel(Channel(INPUT_CHANNEL, 4));
    EXPECT_FALSE(popup.GetNameEditWidget()->isHidden());
    EXPECT_EQ(popup.height(), 512);
}

// The popup's box on the 1024 x 768 screen is the full popup's, whatever its
// own height: a wedge or IEM popup sits at the box's top, and a touch inside
// the box below it leaves it open; one below the box closes it.
TEST_F(NameEditing, TheNameAndColourPopupsBoxIsTheFullPopupsWhateverItsHeight)
{
    struct sCase
    {
        bool mPrevNext;
        QRect mBox;
    };
    // Both boxes are centred on 1024 by 768: (1024 - 760) / 2 = 132 across, and (768 - 512) / 2 =
    // 128 or (768 - 552) / 2 = 108 down.
    for (const sCase &c : {sCase{false, QRect(132, 128, 760, 512)}, sCase{true, QRect(132, 108, 760, 552)}})
    {
        SCOPED_TRACE(c.mPrevNext ? "with previous and next" : "without previous and next");
        cNameAndColourPopup popup(nullptr, c.mPrevNext);
        popup.SetFormBase(mForm);
        popup.ChangeChannel(Channel(STEREO_IEM_CHANNEL, 0));
        // The test makes sense only if the popup is lower than its box, so this is made sure of
        // before it is displayed.
        ASSERT_EQ(popup.height(), 138);
        popup.Display();
        EXPECT_EQ(popup.GetDisplayRect(), c.mBox);
        EXPECT_EQ(popup.pos(), c.mBox.topLeft());
        // 20 below the popup's lower edge but still inside the box: at y 286 for the first case,
        // where the box ends at 639.
        popup.ExternalCloseRequest(QPoint(500, c.mBox.top() + 138 + 20));
        EXPECT_TRUE(popup.isVisible());
        // QRect's bottom is the last row inside, so 5 more is outside the box: 639 + 5 = 644 in
        // the first case.
        popup.ExternalCloseRequest(QPoint(500, c.mBox.bottom() + 5));
        EXPECT_FALSE(popup.isVisible());
    }
}

TEST_F(NameEditing, QuickNameCellsOfferTheirNamesAndStoreFillsTheSelectedCell)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // This shorter constructor makes an editor that has the quick-name grid, unlike the editors
    // with four arguments in the tests above.
    cNameEditWidget edit(nullptr);
    cQuickNameWidget *grid = edit.GetQuickNameWidget();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetCells().size(), 15);
    for (int index = 0; index < 15; ++index)
    {
        cSwitchWidget *cell = grid->findChild<cSwitchWidget *>(QStringLiteral("Cell%1").arg(index));
        ASSERT_EQ(cell, grid->GetCells().at(index));
        EXPECT_EQ(cell->size(), QSize(80, 35));
        EXPECT_EQ(cell->GetStyle(), QStringLiteral("QUICK_NAME_BUTTON"));
    }
    // The cells' names are written like the keyboard's keys, dark on the
    // light cells, in every state.
    for (cSwitchWidget *cell : grid->GetCells())
    {
        // The text is drawn by a label inside the switch, so its font and colour are read from
        // that child and not from the switch.
        const cTextDisplay *label = cell->findChild<cTextDisplay *>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetFontStyle().mFont, cTouchScreenFontManager::Instance()->mKeyboardKeyAltStyle.mFont);
        ASSERT_NE(label->GetFontStyle().mColour, nullptr);
        EXPECT_EQ(*label->GetFontStyle().mColour, QColor(0x1D, 0x1D, 0x1D));
    }
    cSwitchWidget *store = grid->GetStoreButton();
    EXPECT_EQ(store->objectName(), QStringLiteral("Store"));
    EXPECT_EQ(store->GetStyle(), QStringLiteral("BLUE_RECT_BUTTON"));
    EXPECT_EQ(store->GetLabelText(), QStringLiteral("Store"));
    // The layout gives the cells their positions when the editor is sized and shown; the
    // comparisons below depend on it.
    edit.resize(800, 400);
    edit.show();
    // Row i / 8, column i % 8; "Store" in row 1, column 7.
    EXPECT_EQ(grid->GetCells().at(9)->y(), grid->GetCells().at(8)->y());
    EXPECT_EQ(grid->GetCells().at(9)->x(), grid->GetCells().at(1)->x());
    EXPECT_GT(grid->GetCells().at(8)->y(), grid->GetCells().at(0)->y());
    // The 15 cells fill row 0 and the first seven columns of row 1, as cell 14 is at 14 / 8 = 1,
    // 14 % 8 = 6. "Store" takes the one place left over.
    EXPECT_EQ(store->x(), grid->GetCells().at(7)->x());
    EXPECT_EQ(store->y(), grid->GetCells().at(8)->y());

    // "Store" before any cell does nothing.
    edit.GetKeyboard()->SetText(QStringLiteral("Snare"));
    QTest::mouseClick(store, Qt::LeftButton);
    // -1 stands for no selected cell. "Store" with no target must leave it so, and send no message
    // 256 to the manager.
    EXPECT_EQ(grid->GetSelectedCell(), -1);
    EXPECT_TRUE(mModel->mQuickNames->ReceivedWithMethod(256).empty());

    // An empty cell is selected and the typed text stays; "Store" fills it
    // and sends it to the manager.
    QTest::mouseClick(grid->GetCells().at(3), Qt::LeftButton);
    EXPECT_EQ(grid->GetSelectedCell(), 3);
    EXPECT_EQ(grid->GetCells().at(3)->GetState(), 1);
    EXPECT_EQ(edit.GetKeyboard()->GetText(), QStringLiteral("Snare"));
    QTest::mouseClick(store, Qt::LeftButton);
    EXPECT_EQ(grid->GetCells().at(3)->GetLabelText(), QStringLiteral("Snare"));
    // The client's own list has the name straight away, before the manager has received anything,
    // so the grid does not wait for an answer.
    EXPECT_EQ(Client()->GetQuickNames(QUICK_NAME_TYPE_CHANNEL).at(3), QStringLiteral("Snare"));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !mModel->mQuickNames->ReceivedWithMethod(256).empty(); }));
    const std::vector<UBYTE> sent = mModel->mQuickNames->ReceivedWithMethod(256).front().mPayload;
    // The second byte is the cell, 3. The name follows in a fixed field of nine bytes: five
    // letters and four zeros here, with room for eight characters and a closing zero.
    const std::vector<UBYTE> expected = {0, 3, 'S', 'n', 'a', 'r', 'e', 0, 0, 0, 0};
    EXPECT_EQ(sent, expected);

    // Touching a named cell offers its name to the keyboard.
    edit.GetKeyboard()->SetText(QStringLiteral("x"));
    QTest::mouseClick(grid->GetCells().at(3), Qt::LeftButton);
    EXPECT_EQ(edit.GetKeyboard()->GetText(), QStringLiteral("Snare"));
}
} // namespace
