// The target mix rack and target surface pages offscreen, opened from the
// failure page of a real dialog, over the real unit finder (units reported
// to it as its announcements would) and the landed surface discovery
// object, whose stand-in identification receives the new target.
#include "UnconnectedUnits.h"

#include "JTNet/QT/UnitAddressResolver.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Setup/UnitListItem.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvFormParent.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

namespace TargetPagesTest
{
// These strings tell the two kinds of unit apart. A reported unit carries one of them, and the
// rack page and the surface page each list only the units of their own kind.
const char *const RACKS = UnitFindProtocol::RACK_FIND_STRING;
const char *const SURFACES = UnitFindProtocol::SURFACE_FIND_STRING;

// Fills just the three fields the tests depend on; the rest of sUnit keeps its defaults. The find
// string decides which page will list the unit.
sUnit Unit(const char *name, const char *address, const char *findString)
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromLatin1(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}

// Reads the descriptions in list order, so one comparison checks the number of rows, their texts
// and their order.
QStringList Rows(const cQVTListboxWidget *list)
{
    QStringList rows;
    for (int index = 0; index < list->Count(); ++index)
        rows.append(list->GetItemDescriptionAtIndex(index));
    return rows;
}

// Looks through the form's own layered widgets and returns the layer as an int, to be compared
// with int(UI_LAYER_...). The result -1 means the form has not layered the widget, which is how
// the tests see that the keypad has gone.
int LayerOf(const cFormBase *form, const QWidget *widget)
{
    for (const sLayeredWidgetDetail &detail : form->LocalLayeredWidgets())
        if (detail.mWidget == widget)
            return int(detail.mLayer);
    return -1;
}

// The two surface hooks are lambdas without captures, so they reach their values through these
// globals. The values outlive a test, and a test that uses them has to set both first.
QString gSurfaceTarget;
QByteArray gSurfaceSet;
} // namespace TargetPagesTest

using namespace TargetPagesTest;

class TargetPages : public cUnconnectedScreensTest
{
protected:
    // Start() comes first, then a finder on the loopback address only, and last the resolver,
    // which is given a finder already looking for both kinds of unit.
    void SetUp() override
    {
        Start();
        sUnitDiscoveryNetwork network;
        network.mLoopbackOnly = true;
        network.mAnnouncementPort = 0;
        network.mAnnouncementListenAddress = QHostAddress::LocalHost;
        network.mTickIntervalMs = 0;
        mFinder = std::make_unique<cMultiUnitFinder>(nullptr, network);
        // Both kinds run in the same finder, so a page has to pick out its own: the tests report
        // surfaces while the rack page is open, and a rack while the surface page is open.
        mFinder->StartFindingUnits(QString::fromLatin1(RACKS), false);
        mFinder->StartFindingUnits(QString::fromLatin1(SURFACES), false);
        // Only a raw pointer is handed over; the fixture keeps ownership, so the resolver has to
        // be cleared before mFinder goes.
        SetUnitAddressResolver(mFinder.get());
    }
    void TearDown() override
    {
        // Cleared before the finder is destroyed, as the resolver would otherwise point to a dead
        // object.
        SetUnitAddressResolver(nullptr);
        mFinder.reset();
        // The hooks are static and would carry over into the next test, so an empty set replaces
        // them.
        cSelectTargetSurfaceForm::SetTargetSurfaceHooks({});
        cUnconnectedScreensTest::TearDown();
    }
    // The failure page's sub-page, opened as its button opens it.
    cSelectTargetVodAzuvFormParent *OpenVodAzuvPage()
    {
        // Failure 5 is the failed connection to the rack. The failure page has to be on display
        // before its sub-page can be asked for.
        Dialog().show();
        Dialog().ShowConnectionFailedScreen(5);
        auto *root = qobject_cast<cUnconnectedRootForm *>(Display().GetFormBase());
        root->ChooseVodAzuvPressed();
        // The cast gives null if the sub-page holds a page of another class, and the tests'
        // ASSERT_NE on the parent reports that.
        return qobject_cast<cSelectTargetVodAzuvFormParent *>(
            root->GetSubPage(cUnconnectedRootForm::SUB_PAGE_TARGET_VODAZUV)->GetPage());
    }
    // Takes the same way as the rack page, but calls the button's slot directly, because the
    // failure page keeps its surface button hidden.
    cSelectTargetSurfaceFormParent *OpenSurfacePage()
    {
        Dialog().show();
        Dialog().ShowConnectionFailedScreen(5);
        auto *root = qobject_cast<cUnconnectedRootForm *>(Display().GetFormBase());
        root->ChooseSurfacePressed();
        return qobject_cast<cSelectTargetSurfaceFormParent *>(
            root->GetSubPage(cUnconnectedRootForm::SUB_PAGE_TARGET_SURFACE)->GetPage());
    }
    // ItemClicked carries no row, so the selection has to be set before the signal is emitted for
    // the page to find the right unit.
    static void Click(cQVTListboxWidget *list, int row)
    {
        list->SetSelectedIndex(row, true);
        emit list->ItemClicked();
    }
    // Puts the address into the keypad and then emits its answer by hand, with the keypad itself
    // as the sender. Without a third argument the answer is positive, which takes the address
    // over.
    static void Type(cIPKeyboardForm *keypad, const char *address, eMessageResult result = MESSAGE_RESULT_POSITIVE)
    {
        keypad->SetAddress(QHostAddress(QString::fromLatin1(address)));
        emit keypad->KeyboardResult(keypad, result);
    }

    std::unique_ptr<cMultiUnitFinder> mFinder;
};

TEST_F(TargetPages, TheRackListFollowsTheFinderAndSelectsThePendingTarget)
{
    // The surface holds its rack target by name here, not by address, so the page has to match the
    // name against the list.
    ASSERT_TRUE(StartSurface("rack-b"));
    // These units are reported before the page opens, so it has to fill its list from what the
    // finder already knows. Of the three, desk is a surface and is left out, which puts rack-b in
    // row 1.
    mFinder->UnitSeen(Unit("rack-a", "127.0.0.2", RACKS));
    mFinder->UnitSeen(Unit("rack-b", "127.0.0.3", RACKS));
    mFinder->UnitSeen(Unit("desk", "127.0.0.4", SURFACES));
    cSelectTargetVodAzuvFormParent *parent = OpenVodAzuvPage();
    ASSERT_NE(parent, nullptr);
    cSelectTargetVodAzuvForm *page = parent->GetForm();
    EXPECT_EQ(page->GetUnitList()->objectName(), QStringLiteral("StageboxList"));
    EXPECT_EQ(Rows(page->GetUnitList()), (QStringList{"rack-a", "rack-b"}));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 1);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("rack-b"));
    // A target held by name stays a name until the keypad needs an address.
    EXPECT_TRUE(page->GetHostAddress().isNull());
    EXPECT_EQ(page->GetHostText(), QStringLiteral("rack-b"));
    // Apply and Cancel are enabled only while the chosen target differs from the one the surface
    // holds.
    EXPECT_FALSE(page->GetApplyButton()->isEnabled());
    EXPECT_FALSE(page->GetCancelButton()->isEnabled());

    // Found and lost units show at once; a surface changes nothing.
    mFinder->UnitSeen(Unit("rack-c", "127.0.0.5", RACKS));
    EXPECT_EQ(Rows(page->GetUnitList()), (QStringList{"rack-a", "rack-b", "rack-c"}));
    mFinder->UnitSeen(Unit("desk-2", "127.0.0.6", SURFACES));
    EXPECT_EQ(page->GetUnitList()->Count(), 3);
    // Dropping all surfaces must leave the rack page's selection alone.
    mFinder->StopFindingUnits(QString::fromLatin1(SURFACES));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 1);

    // A click only changes the choice on the page: the label goes from rack-b to rack-a, and
    // Cancel brings rack-b back without anything being sent.
    Click(page->GetUnitList(), 0);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("rack-a"));
    EXPECT_TRUE(page->GetApplyButton()->isEnabled());
    EXPECT_TRUE(page->GetCancelButton()->isEnabled());
    QTest::mouseClick(page->GetCancelButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("rack-b"));
    EXPECT_FALSE(page->GetApplyButton()->isEnabled());

    // The chosen rack goes: the first row is selected, the label stays.
    mFinder->StopFindingUnits(QString::fromLatin1(RACKS));
    // Looking for racks afresh and reporting only rack-a leaves rack-b out of the list. The
    // selection falls back to row 0, but the label still names the target, which has not changed.
    mFinder->StartFindingUnits(QString::fromLatin1(RACKS), false);
    mFinder->UnitSeen(Unit("rack-a", "127.0.0.2", RACKS));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 0);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("rack-b"));
}

TEST_F(TargetPages, ATypedRackIsHandedToTheSurfaceOnceConfirmed)
{
    // This target is itself an address, so the keypad can open on it; a target held by name has
    // none to offer.
    ASSERT_TRUE(StartSurface("127.0.0.3"));
    cSelectTargetVodAzuvFormParent *parent = OpenVodAzuvPage();
    ASSERT_NE(parent, nullptr);
    cSelectTargetVodAzuvForm *page = parent->GetForm();
    cIPKeyboardForm *keypad = page->GetKeypad();

    // The target typed again as it stands is no change.
    page->ShowIPAddressKeyboard();
    EXPECT_EQ(LayerOf(parent, keypad), int(UI_LAYER_KEYBOARD));
    EXPECT_EQ(keypad->GetAddress(), QHostAddress(QStringLiteral("127.0.0.3")));
    Type(keypad, "127.0.0.3");
    EXPECT_FALSE(page->GetApplyButton()->isEnabled());
    EXPECT_EQ(LayerOf(parent, keypad), -1);

    page->ShowIPAddressKeyboard();
    Type(keypad, "127.0.0.8", MESSAGE_RESULT_CUSTOM);
    EXPECT_EQ(LayerOf(parent, keypad), int(UI_LAYER_KEYBOARD)) << "a custom answer leaves the keypad up";
    // An answer that names another keypad as its sender is ignored, although it comes through the
    // signal of the page's own keypad, which still holds 127.0.0.8.
    cIPKeyboardForm other(BUTTONS_OK_CANCEL, nullptr);
    emit keypad->KeyboardResult(&other, MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("127.0.0.3"));
    Type(keypad, "127.0.0.9");
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("127.0.0.9"));
    EXPECT_TRUE(page->GetApplyButton()->isEnabled());

    QTest::mouseClick(page->GetApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(LayerOf(parent, page->GetConfirmation()), int(UI_LAYER_POPUP));
    // Only a positive answer hands the target over; with this one the page stays open.
    parent->PopupResult(page->GetConfirmation(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(page->isHidden());
    // Counted just before the confirming answer, so that the target's message can be told from
    // earlier ones with the same number.
    const int before = SurfaceCountOf(0x1003);
    parent->PopupResult(page->GetConfirmation(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(page->isHidden());
    EXPECT_EQ(SurfaceCountOf(0x1003), before) << "the target waits until the popup has gone";
    // Settled waits until its condition holds and returns whether it did. The message goes out
    // during this wait, not inside PopupResult.
    ASSERT_TRUE(Settled([&] { return SurfaceCountOf(0x1003) > before; }));
    tIdentificationBytes expected(36, 0);
    expected[0] = 1;
    const std::string typed = "127.0.0.9";
    std::copy(typed.begin(), typed.end(), expected.begin() + 2);
    EXPECT_EQ(SurfaceLast(0x1003), expected);
    // Once the target is handed over, the page's controls are disabled, so no second one can
    // follow from it.
    EXPECT_FALSE(page->GetHostButton()->isEnabled());
    EXPECT_FALSE(page->GetApplyButton()->isEnabled());
}

TEST_F(TargetPages, ALongRackNameIsHandedOverAsItsFirstSixteenBytes)
{
    ASSERT_TRUE(StartSurface("rack-b"));
    // The name has 23 characters, seven more than the message takes.
    mFinder->UnitSeen(Unit("a-rack-with-a-long-name", "127.0.0.2", RACKS));
    cSelectTargetVodAzuvFormParent *parent = OpenVodAzuvPage();
    cSelectTargetVodAzuvForm *page = parent->GetForm();
    Click(page->GetUnitList(), 0);
    page->ApplyPressed();
    parent->PopupResult(page->GetConfirmation(), MESSAGE_RESULT_POSITIVE);
    // The size is tested first, so that byte 2 is not read from an empty or shorter message. The
    // 'a' tells the new target from the old one, rack-b, which starts with 'r'.
    ASSERT_TRUE(Settled([&] { return SurfaceLast(0x1003).size() == 36u && SurfaceLast(0x1003)[2] == 'a'; }));
    const tIdentificationBytes sent = SurfaceLast(0x1003);
    // Bytes 2 to 17 hold the sixteen characters "a-rack-with-a-lo", and byte 18 is already zero.
    EXPECT_EQ(std::string(sent.begin() + 2, sent.begin() + 18), "a-rack-with-a-lo");
    EXPECT_EQ(sent[18], 0);
}

TEST_F(TargetPages, AVirtualRackTargetLeavesThePageReadOnly)
{
    ASSERT_TRUE(StartSurface("127.0.0.1", true));
    cSelectTargetVodAzuvForm *page = OpenVodAzuvPage()->GetForm();
    // The list's type is written out because the getters return pointers to different widget
    // classes, from which a plain braced list could not deduce one type.
    for (QWidget *control : std::initializer_list<QWidget *>{page->GetHostButton(), page->GetUnitList(),
                                                             page->GetApplyButton(), page->GetCancelButton()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(TargetPages, AUserWithoutTheConfigurationPermissionCannotRetargetTheRack)
{
    ASSERT_TRUE(StartSurface());
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        // The poll lock is held only while the profiles are built and is released at the end of
        // this block, before the page opens.
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    cSelectTargetVodAzuvFormParent *parent = OpenVodAzuvPage();
    cPermissionBlockingWidget *cover = parent->GetPermissionOverlay();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetPermission(), PERMISSION_4_CONFIGURATION);
    EXPECT_FALSE(cover->IsBlocking()) << "nobody logged in holds every permission";
    profiles->Refuse({PERMISSION_4_CONFIGURATION});
    // The refusal reaches the cover with a delay, so the test waits for it instead of checking at
    // once.
    EXPECT_TRUE(Settled([&] { return cover->IsBlocking(); }));
    EXPECT_TRUE(cover->isVisible());
    profiles.reset();
}

TEST_F(TargetPages, TheTwoVariantsOfTheRackPage)
{
    // SetUp has already started the model at the default scale; it has to go before Start makes
    // one at 1.25.
    mModel.reset();
    Start(1.25);
    cSelectTargetVodAzuvFormParent connected(true, FormTestControlData(), nullptr);
    cSelectTargetVodAzuvFormParent unconnected(false, FormTestControlData(), nullptr);
    EXPECT_EQ(connected.objectName(), QStringLiteral("SelectTargetVodAzuvFormParent"));
    EXPECT_EQ(connected.GetHelpName(), QStringLiteral("SelectTargetVodAzuvFormParent"));
    // Only the help name and the panel's look depend on the flag here: the unconnected page puts a
    // prefix before its help name and has a transparent panel.
    EXPECT_EQ(unconnected.GetHelpName(), QStringLiteral("UnconnectedSelectTargetVodAzuvFormParent"));
    EXPECT_EQ(connected.GetForm()->GetPanel()->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(unconnected.GetForm()->GetPanel()->GetStyle(), QStringLiteral("TRANSPARENT"));
    EXPECT_EQ(connected.size(), QSize(988, 650));
    EXPECT_EQ(unconnected.GetForm()->y(), 125);
    EXPECT_EQ(connected.GetForm()->objectName(), QStringLiteral("SelectTargetVodAzuvForm"));
    EXPECT_NE(connected.GetPermissionOverlay(), nullptr);
}

TEST_F(TargetPages, TheSurfacePageOpensOnTheFirstRowAndThenFollowsTheTarget)
{
    gSurfaceTarget = QStringLiteral("127.0.0.5");
    // Emptied so that a name left by an earlier test cannot satisfy the wait at the end.
    gSurfaceSet.clear();
    // The first hook gives the current target, the second receives the new one, so the page works
    // without any stored setting.
    cSelectTargetSurfaceForm::SetTargetSurfaceHooks(
        {[] { return gSurfaceTarget; }, [](const QByteArray &name) { gSurfaceSet = name; }});
    mFinder->UnitSeen(Unit("desk-a", "127.0.0.4", SURFACES));
    mFinder->UnitSeen(Unit("desk-b", "127.0.0.5", SURFACES));
    cSelectTargetSurfaceFormParent *parent = OpenSurfacePage();
    ASSERT_NE(parent, nullptr);
    cSelectTargetSurfaceForm *page = parent->GetForm();
    EXPECT_EQ(page->objectName(), QStringLiteral("SelectTargetSurfaceForm"));
    EXPECT_EQ(parent->size(), QSize(350, 490));
    // The form starts 100 below the top and is 390 high, which fills the parent's 490 exactly.
    EXPECT_EQ(page->geometry(), QRect(0, 100, 350, 390));
    EXPECT_EQ(Rows(page->GetUnitList()), (QStringList{"desk-a", "desk-b"}));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 0);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("127.0.0.5"));
    mFinder->UnitSeen(Unit("rack", "127.0.0.9", RACKS));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 0) << "a rack changes nothing";
    // A third surface changes the list, and now the selection moves to row 1, where desk-b has the
    // target's address. The rack reported before it did not cause this.
    mFinder->UnitSeen(Unit("desk-c", "127.0.0.6", SURFACES));
    EXPECT_EQ(page->GetUnitList()->GetSelectedIndex(), 1);

    page->ShowIPAddressKeyboard();
    Type(page->GetKeypad(), "127.0.0.5");
    EXPECT_FALSE(page->GetApplyButton()->isEnabled()) << "the target typed as it stands";
    Click(page->GetUnitList(), 2);
    EXPECT_EQ(page->GetHostButton()->GetLabelText(), QStringLiteral("desk-c"));
    EXPECT_TRUE(page->GetApplyButton()->isEnabled());
    page->ApplyPressed();
    parent->PopupResult(page->GetConfirmation(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(page->isHidden());
    // As on the rack page, the target is handed over only after the answer has returned, so the
    // hook is waited for. It gets the unit's name, desk-c, and not its address 127.0.0.6.
    ASSERT_TRUE(Settled([] { return !gSurfaceSet.isEmpty(); }));
    EXPECT_EQ(gSurfaceSet, QByteArray("desk-c"));
}
