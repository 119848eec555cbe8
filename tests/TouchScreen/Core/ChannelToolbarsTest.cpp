// The two corner toolbars of a processing touch screen built by its dialog
// over the real channel model: what they show for the selected channel and
// mix, their underlays and colours, the spill ring from the surface's bank
// switcher, and the name and colour popup a touch on the channel opens.
#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/CornerForms.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"

#include "Support/QtPrinters.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QGraphicsEffect>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// Builds a real processing dialog over a touch screen model for each test, changes the model as
// the surface or a user would, and checks what the corner toolbars draw. Changes go in through the
// model's holder, a channel's setters, a message or mouse and key events; results are read from
// labels, geometry and grabbed pixels. The model must exist before the dialog and outlive it, an
// order Build and TearDown both keep. Holder changes are checked straight away, while the spill
// switch travels as a message and is waited for. This pointer owns nothing.
cUserInterfaceDialog *gToolbarDialog = nullptr;
// Ignores the screen type it is asked for, so a lookup by type gets this dialog whatever it
// passes, and null once TearDown has cleared the pointer.
QWidget *ToolbarDialogForType(int)
{
    return gToolbarDialog;
}

class ChannelToolbars : public testing::Test
{
protected:
    void SetUp() override { Build(1.0); }
    void TearDown() override
    {
        // The getter goes first so that no lookup through it can reach a dialog that is being
        // destroyed, and the model goes last because the dialog is built over it.
        SetUserInterfaceDialogGetter(nullptr);
        gToolbarDialog = nullptr;
        mDialog.reset();
        mModel.reset();
    }

    // Replaces model and dialog with a new pair at the given scale and fetches the toolbar
    // pointers again. It returns void because the ASSERT macros leave the function with a bare
    // return; a failure here during SetUp also keeps the test body from running.
    void Build(double factor)
    {
        // Both old objects are released before new ones are made. Assigning straight to the
        // pointers would construct the second model while the first was still alive, and then
        // destroy the first under the old dialog.
        mDialog.reset();
        mModel.reset();
        mModel = std::make_unique<cTouchScreenModel>(factor);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_PROCESSING,
                                                         cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED,
                                                         nullptr);
        gToolbarDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&ToolbarDialogForType);
        mDialog->InitialEnquiryComplete();
        mDialog->show();
        ASSERT_NE(mDialog->GetNorthWestCornerForm(), nullptr);
        ASSERT_NE(mDialog->GetNorthEastCornerForm(), nullptr);
        mChannelBar = mDialog->GetNorthWestCornerForm()->GetChannelIndicationToolbarWidget();
        mMixBar = mDialog->GetNorthEastCornerForm()->GetMixChannelIndicationToolbarWidget();
        ASSERT_NE(mChannelBar, nullptr);
        ASSERT_NE(mMixBar, nullptr);
    }

    template <class T> T *Find(QWidget *parent, const char *name) const
    {
        return parent->findChild<T *>(QString::fromLatin1(name));
    }
    cTextDisplay *Label(QWidget *bar, const char *name) const { return Find<cTextDisplay>(bar, name); }
    cNameAndColourPopup *Popup() const { return mChannelBar->GetNameAndColourPopup(); }
    // Picks out the text underlays by their colour, black at alpha 64, since the ring and the
    // colour field are cColouredWidgets too. Only direct children are searched, and tests index
    // the result: name then type on the channel bar, and main, name, type on the mix bar. An
    // underlay of another colour would drop out and shift those indices.
    QList<cColouredWidget *> Underlays(QWidget *bar) const
    {
        QList<cColouredWidget *> underlays;
        for (cColouredWidget *widget : bar->findChildren<cColouredWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (widget->GetColour() == QColor(0, 0, 0, 64))
                underlays.append(widget);
        return underlays;
    }
    static QColor Pixel(QWidget *widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }
    static cChannel *Channel(eChannelStripType type, UBYTE number) { return cTouchScreenModel::Channel(type, number); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    // Both toolbars are reached through the current dialog's corner forms, so these pointers are
    // good only until the next Build or TearDown.
    cChannelIndicationToolbarWidget *mChannelBar = nullptr;
    cMixChannelIndicationToolbarWidget *mMixBar = nullptr;
};

TEST_F(ChannelToolbars, TheDialogPutsBothCornersInTheirHolders)
{
    cFormHolder *west = mDialog->GetNorthWestCornerFormHolder();
    cFormHolder *east = mDialog->GetNorthEastCornerFormHolder();
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(west->objectName(), QStringLiteral("NorthWestCornerFormHolder"));
    EXPECT_EQ(east->objectName(), QStringLiteral("NorthEastCornerFormHolder"));
    EXPECT_EQ(west->geometry(), QRect(0, 0, 112, 55));
    EXPECT_EQ(east->geometry(), QRect(912, 0, 112, 55));
    EXPECT_TRUE(west->isVisible());
    EXPECT_EQ(mChannelBar->objectName(), QStringLiteral("NWChannelIndicationToolbarWidget"));
    EXPECT_EQ(mMixBar->objectName(), QStringLiteral("MixChannelIndicationToolbarWidget"));
    EXPECT_EQ(mChannelBar->geometry(), QRect(0, 0, 112, 55));
    // The dialog's notification popup manager is there too.
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName("Pr Notification Popup Manager"), nullptr);
}

TEST_F(ChannelToolbars, AtHalfScaleTheCornersShrink)
{
    Build(0.5);
    // Sizes are cut to whole pixels, not rounded: half of 55 is 27.5 and becomes 27. The type
    // label's top goes from 25 to 12 in the same way.
    EXPECT_EQ(mDialog->GetNorthWestCornerFormHolder()->geometry(), QRect(0, 0, 56, 27));
    EXPECT_EQ(mDialog->GetNorthEastCornerFormHolder()->geometry(), QRect(456, 0, 56, 27));
    EXPECT_EQ(Label(mChannelBar, "North West Channel Type Label")->geometry(), QRect(0, 12, 56, 13));
    // The underlays' corners scale as well: 6 at full size.
    const QList<cColouredWidget *> underlays = Underlays(mChannelBar);
    ASSERT_FALSE(underlays.isEmpty());
    for (const cColouredWidget *underlay : underlays)
        EXPECT_EQ(underlay->GetFirstCornerRadius(), 3);
}

TEST_F(ChannelToolbars, WithNothingSelectedTheChannelBlockIsGreyAndEmpty)
{
    cTextDisplay *name = Label(mChannelBar, "North West Channel Name Label");
    cTextDisplay *type = Label(mChannelBar, "North West Channel Type Label");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(name->geometry(), QRect(0, 0, 112, 27));
    EXPECT_EQ(type->geometry(), QRect(0, 25, 112, 26));
    EXPECT_TRUE(name->GetText().isEmpty());
    EXPECT_TRUE(type->GetText().isEmpty());
    for (cColouredWidget *underlay : Underlays(mChannelBar))
        EXPECT_FALSE(underlay->isVisible());
    // This point lies left of the underlays, which start at x 18 for short texts, and in the gap
    // between their rows, y 24 to 26, so it shows the bare block colour.
    EXPECT_EQ(Pixel(mChannelBar, 8, 26), QColor(45, 45, 45));
}

TEST_F(ChannelToolbars, TheSelectedChannelShowsItsNameTypeAndColour)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    ASSERT_NE(input, nullptr);
    input->SetLCDColour(LCD_BACKLIGHT_BLUE);
    cTouchScreenModel::Holder()->SetSelectedChannel(input);
    cTextDisplay *name = Label(mChannelBar, "North West Channel Name Label");
    cTextDisplay *type = Label(mChannelBar, "North West Channel Type Label");
    EXPECT_EQ(name->GetText(), input->GetName());
    EXPECT_EQ(type->GetText(), QStringLiteral("Ip 1"));
    EXPECT_EQ(Pixel(mChannelBar, 8, 26), QColor(0x04, 0x41, 0x99));
    // Short texts still get underlays 0.66 of the width wide, centred.
    const QList<cColouredWidget *> underlays = Underlays(mChannelBar);
    ASSERT_EQ(underlays.size(), 2);
    // The width is 112 x 0.66 = 73.92, cut to 73. The left edge is (112 - 2 - 73) x 0.5 = 18.5,
    // cut to 18.
    EXPECT_EQ(underlays[0]->geometry(), QRect(18, 4, 73, 20));
    EXPECT_EQ(underlays[1]->geometry(), QRect(18, 27, 73, 22));
    EXPECT_TRUE(underlays[0]->isVisible());

    // A colour change follows at once.
    input->SetLCDColour(LCD_BACKLIGHT_RED);
    EXPECT_EQ(Pixel(mChannelBar, 8, 26), QColor(0xBA, 0x31, 0x3B));
    // A long name widens its underlay round the text.
    input->SetName(QStringLiteral("WWWWWWWW"));
    EXPECT_EQ(name->GetText(), QStringLiteral("WWWWWWWW"));
    EXPECT_GT(underlays[0]->width(), 73);
    // The text width depends on the font, so the expected position is worked out from the width
    // actually found. The list fetched earlier still serves because the toolbar resizes its
    // underlays instead of replacing them.
    EXPECT_EQ(underlays[0]->x(), int((112 - 2 - underlays[0]->width()) * 0.5));

    // Selecting nothing empties the block again.
    cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
    EXPECT_TRUE(name->GetText().isEmpty());
    EXPECT_FALSE(underlays[0]->isVisible());
    EXPECT_EQ(Pixel(mChannelBar, 8, 26), QColor(45, 45, 45));
}

TEST_F(ChannelToolbars, AMainShowsItsDescriptionUntilItsNumberStringChanges)
{
    cChannel *main = Channel(MAIN_CHANNEL, 0);
    ASSERT_NE(main, nullptr);
    cTouchScreenModel::Holder()->SetSelectedChannel(main);
    cTextDisplay *type = Label(mChannelBar, "North West Channel Type Label");
    EXPECT_EQ(type->GetText(), cProjectUIUtility::GetMainChannelTypeDescription(0));
    // The signal carries the number string the channel already has, so it is the arrival of the
    // signal, not a new value, that switches the label from the description to short name plus
    // number.
    emit main->ChannelNumberStringChanged(main->GetChannelNumberString());
    EXPECT_EQ(type->GetText(), QStringLiteral("%1 %2").arg(cProjectUIUtility::GetChannelTypeShortName(MAIN_CHANNEL, true),
                                                          main->GetChannelNumberString()));
}

TEST_F(ChannelToolbars, EachStripTypeIsGuardedByItsPermissionArea)
{
    struct sRow
    {
        int mType;
        int mArea;
    };
    // Types 0 and 17 lie just outside the run 1 to 16 and give -1, as does 9 inside it. Types 14
    // and 15 give 0, so 0 is a result of its own and not the same as -1. A failure prints the type
    // concerned.
    for (const sRow &row : {sRow{1, 9}, sRow{2, 9}, sRow{3, 9}, sRow{4, 16}, sRow{5, 16}, sRow{8, 16}, sRow{10, 16},
                            sRow{11, 16}, sRow{6, 25}, sRow{7, 25}, sRow{12, 25}, sRow{13, 23}, sRow{14, 0},
                            sRow{15, 0}, sRow{16, 37}, sRow{9, -1}, sRow{0, -1}, sRow{17, -1}})
        EXPECT_EQ(cChannelIndicationToolbarWidget::PermissionAreaForStripType(row.mType), row.mArea) << row.mType;
    // Without a user profile manager every area is granted.
    cTouchScreenModel::Holder()->SetSelectedChannel(Channel(DCA_CHANNEL, 0));
    EXPECT_FALSE(mChannelBar->GetPermissionOverlay()->IsBlocking());
}

TEST_F(ChannelToolbars, TheMixBlockShowsMainOrTheMixWithItsTypeAndNumber)
{
    cTextDisplay *main = Label(mMixBar, "North East Main Label");
    cTextDisplay *name = Label(mMixBar, "North East Channel Name Label");
    cTextDisplay *type = Label(mMixBar, "North East Channel Type Label");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(name->isVisible());
    // x 14 is inside the colour field, which starts at 11, but left of the underlays at 18 and 20,
    // so no text backing darkens the sample.
    EXPECT_EQ(Pixel(mMixBar, 14, 26), QColor(45, 45, 45));

    cTouchScreenModel::Holder()->SetCurrentMixChannel(Channel(MAIN_CHANNEL, 0));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->GetText(), QStringLiteral("Main"));
    EXPECT_EQ(main->geometry(), QRect(2, 0, 110, 53));
    EXPECT_FALSE(name->isVisible());
    EXPECT_FALSE(type->isVisible());

    cChannel *aux = Channel(MONO_AUX_CHANNEL, 1);
    ASSERT_NE(aux, nullptr);
    aux->SetLCDColour(LCD_BACKLIGHT_GREEN);
    cTouchScreenModel::Holder()->SetCurrentMixChannel(aux);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->GetText(), aux->GetName());
    EXPECT_EQ(type->GetText(), QStringLiteral("%1 2").arg(cProjectUIUtility::GetChannelTypeShortName(MONO_AUX_CHANNEL, true)));
    EXPECT_EQ(Pixel(mMixBar, 14, 26), QColor(0x1A, 0x99, 0x4D));
    // The type underlay sits 2 pixels right of the name underlay.
    const QList<cColouredWidget *> underlays = Underlays(mMixBar);
    ASSERT_EQ(underlays.size(), 3);
    EXPECT_EQ(underlays[0]->geometry(), QRect(20, 15, 73, 24)); // main
    EXPECT_EQ(underlays[1]->geometry(), QRect(18, 4, 73, 20));
    EXPECT_EQ(underlays[2]->geometry(), QRect(20, 27, 73, 22));
}

// Two conditions must hold together for the ring: the spill channel is a DCA and the switch is on.
// The steps add one after the other and then take each away in turn, so a ring that depended on
// only one of them would fail.
TEST_F(ChannelToolbars, TheSpillRingShowsOnlyWhileADCAIsSpilledAndTheSpillIsActive)
{
    // The bank switcher's spill-active switch, as its link delivers it.
    UWORD driver = 0xFFFF;
    {
        // The lock covers only the registry lookup. Just the handle is kept, so no object pointer
        // is used after the lock is released.
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(cMixChannelIndicationToolbarWidget::SPILL_DRIVER_NAME);
        ASSERT_NE(object, nullptr);
        driver = object->GetHandle();
    }
    // Sends the value as a core message to the driver's handle. The ring follows later, which is
    // why both calls are followed by Until instead of a direct check.
    const auto spillActive = [driver](UBYTE value) {
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, driver, 0, PARAMETER_BASE, {value}));
    };
    cColouredWidget *ring = Find<cColouredWidget>(mMixBar, "North East Spill Ring");
    cColouredWidget *field = Find<cColouredWidget>(mMixBar, "North East Colour Field");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ring->geometry(), QRect(8, 1, 98, 51));
    // The field sits inside the ring and leaves a band of 3 pixels at the left and top, and 2 at
    // the right and bottom: on the right, 8 + 98 = 106 against 11 + 93 = 104.
    EXPECT_EQ(field->geometry(), QRect(11, 4, 93, 46));
    // Four fifths of the ring's 6, cut down to whole pixels.
    EXPECT_EQ(ring->GetFirstCornerRadius(), 6);
    EXPECT_EQ(field->GetFirstCornerRadius(), 4);
    EXPECT_FALSE(ring->isVisible());

    cTouchScreenModel::Holder()->SetSpillChannel(Channel(DCA_CHANNEL, 2));
    EXPECT_FALSE(ring->isVisible()) << "spill not active yet";
    spillActive(1);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return ring->isVisible(); }));
    // x 9 falls in the band between the ring's edge at 8 and the field's at 11, so this reads the
    // ring itself and not the channel colour.
    EXPECT_EQ(Pixel(mMixBar, 9, 26), QColor(255, 0, 0));

    // A spilt input never shows the ring.
    cTouchScreenModel::Holder()->SetSpillChannel(Channel(INPUT_CHANNEL, 3));
    EXPECT_FALSE(ring->isVisible());
    cTouchScreenModel::Holder()->SetSpillChannel(Channel(DCA_CHANNEL, 2));
    EXPECT_TRUE(ring->isVisible());
    spillActive(0);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !ring->isVisible(); }));
}

TEST_F(ChannelToolbars, AtDoubleScaleTheColourFieldsCornersAreCutDownFromTheRings)
{
    Build(2.0);
    cColouredWidget *ring = Find<cColouredWidget>(mMixBar, "North East Spill Ring");
    cColouredWidget *field = Find<cColouredWidget>(mMixBar, "North East Colour Field");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ring->GetFirstCornerRadius(), 12);
    // 0.8 x 12 is 9.6, which is 9 and not 10.
    EXPECT_EQ(field->GetFirstCornerRadius(), 9);
    // The size doubles exactly, 93 x 46 to 186 x 92, but the position does not: 11, 4 becomes 21,
    // 7 and not 22, 8. Full-size positions cannot simply be doubled to get these.
    EXPECT_EQ(field->geometry(), QRect(21, 7, 186, 92));
}

TEST_F(ChannelToolbars, ATouchOpensTheNameAndColourPopupWhereTheNameIsTypedAndAColourPicked)
{
    cChannel *input = Channel(INPUT_CHANNEL, 2);
    cTouchScreenModel::Holder()->SetSelectedChannel(input);
    QTest::mouseClick(mChannelBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    cNameAndColourPopup *popup = Popup();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->objectName(), QStringLiteral("NW Name and Colour"));
    EXPECT_EQ(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD), QList<QWidget *>{popup});
    // Centred on the screen, without "<<" and ">>".
    EXPECT_EQ(popup->geometry(), QRect(132, 128, 760, 512));
    EXPECT_TRUE(popup->isVisible());
    cTextDisplay *title = Find<cTextDisplay>(popup, "mNameDisplay");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), input->GetName() + QStringLiteral("\nIp 3"));

    // Typing on the keyboard: at most 8 characters, then "Apply".
    QLineEdit *edit = popup->GetNameEditWidget()->GetKeyboard()->GetTextEdit();
    // Any text already in the box is selected, so the first key replaces it; otherwise the old
    // text would use up part of the 8 characters.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Kickdrum1234"));
    EXPECT_EQ(edit->text(), QStringLiteral("Kickdrum"));
    cSwitchWidget *apply = popup->GetNameEditWidget()->GetKeyboard()->GetButton(0);
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->objectName(), QStringLiteral("Apply Button 0"));
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(input->GetName(), QStringLiteral("Kickdrum"));
    EXPECT_EQ(Label(mChannelBar, "North West Channel Name Label")->GetText(), QStringLiteral("Kickdrum"));
    EXPECT_EQ(title->GetText(), QStringLiteral("Kickdrum\nIp 3"));

    // A colour button recolours the channel; only it glows.
    cSwitchWidget *blue = Find<cSwitchWidget>(popup, "mColourSelectButton4");
    ASSERT_NE(blue, nullptr);
    QTest::mouseClick(blue, Qt::LeftButton, Qt::NoModifier, blue->rect().center());
    EXPECT_EQ(input->GetLCDColour(), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(Pixel(mChannelBar, 8, 26), QColor(0x04, 0x41, 0x99));
    for (int index = 0; index < 8; ++index)
    {
        cSwitchWidget *button = Find<cSwitchWidget>(popup, QStringLiteral("mColourSelectButton%1").arg(index).toLatin1().constData());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->graphicsEffect()->isEnabled(), index == 4) << index;
    }

    // "Close" takes it away.
    QTest::mouseClick(Find<cSwitchWidget>(popup, "mBackSwitch"), Qt::LeftButton);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(mDialog->GetGlobalLayout()->WidgetsOnLayer(UI_LAYER_KEYBOARD).isEmpty());
}

// The popup edits the selected channel, so losing the selection has to close it; left open, it
// would have no channel to rename or recolour.
TEST_F(ChannelToolbars, SelectingNothingClosesAnOpenPopup)
{
    cTouchScreenModel::Holder()->SetSelectedChannel(Channel(INPUT_CHANNEL, 0));
    mChannelBar->ShowNameAndColourPopup();
    ASSERT_TRUE(Popup()->IsShown());
    cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
    EXPECT_FALSE(Popup()->IsShown());
    // With nothing selected a touch opens nothing.
    QTest::mouseClick(mChannelBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    EXPECT_FALSE(Popup()->IsShown());
}
// Reports made while the home screen is up are dropped, not held for later: after hide() one more
// report gives exactly one update signal, not three.
TEST_F(ChannelToolbars, NotificationReportsAreIgnoredWhileTheHomeScreenIsVisible)
{
    cNotificationWidgetState *state = cTouchScreenModel::Holder()->GetNotificationWidgetState();
    ASSERT_NE(state, nullptr);
    // A local object, so it is gone before TearDown destroys the dialog it was built on.
    cHomeScreen home(*mDialog, nullptr);
    home.show();
    QSignalSpy updated(state, &cNotificationWidgetState::NotificationsUpdated);
    state->NotificationReported();
    state->ErrorReported();
    EXPECT_FALSE(state->IsNotificationReported());
    EXPECT_FALSE(state->IsErrorReported());
    EXPECT_TRUE(updated.isEmpty());
    home.hide();
    state->ErrorReported();
    EXPECT_TRUE(state->IsErrorReported());
    EXPECT_EQ(updated.size(), 1);
}
} // namespace
