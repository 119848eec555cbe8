// The network page offscreen at factor 1 and 1.5 over a stand-in surface and
// rack discovery object with their real settings managers and connection
// counters: what the page shows, its dirty state, the keyboards and popups
// on the page's layers, what reaches the settings managers, the swap to the
// offline notice and back, and the two-unit page.
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/NetworkConnectionCounter.h"
#include "QVTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkForm.h"
#include "TouchScreen/Forms/Setup/Config/UnavailableNetworkForm.h"

#include "QVTCommon/TouchScreen/UIManagers/StandInDiscoveryObjects.h"
#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QHostAddress>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace NetworkFormTestDetail
{
// Drives the network set-up page through its own buttons, keyboards and popups and compares the
// result with the texts on the form and the values held by the settings managers. Hold puts a page
// into a form holder, Release and TypeAddress act on it as a user would, Layer and Displayed look
// up what lies on the page's layers, and Drop takes the page down again. The settings managers
// belong to the fixture and outlive a page, so values applied on one page are still there for the
// next page of the same test. Objects are built from the discovery objects upwards and must go in
// the reverse order, because the upper ones hold plain pointers to the lower ones.
const QString IP = QStringLiteral("10.0.0.12");
const QString MASK = QStringLiteral("255.0.0.0");
const QString GATEWAY = QStringLiteral("10.0.0.1");

// The test parameter is the scale factor. It goes to the model before any form exists, and Scaled
// uses the same value for the expected geometry.
class NetworkFormTest : public testing::TestWithParam<double>
{
protected:
    // Leaves the surface's manager with DHCP off and the three constants above as its addresses.
    // Tests compare against those constants, so a change here changes what they call the
    // configured values.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        {
            // The lock covers the creation of the net objects and ends with the block, before the
            // managers are built. TearDown takes it again to release the same objects.
            cSyscallPollLocker lock;
            mSurface = MakeNetObject<cStandInSurfaceDiscovery>("Network Form Test Surface Discovery");
            mRack = MakeNetObject<cStandInRackDiscovery>("Network Form Test Rack Discovery");
            // A counter is given its discovery object by reference, so the discovery object has to
            // exist first and must be released after the counter.
            mSurfaceCounter = MakeNetObject<cNetworkConnectionCounter>(*mSurface, "Network Form Test Surface Counter",
                                                                       nullptr);
            mRackCounter =
                MakeNetObject<cNetworkConnectionCounter>(*mRack, "Network Form Test Rack Counter", nullptr);
        }
        // The managers get plain pointers and the fixture keeps the ownership, which is why
        // TearDown resets the managers before the discovery objects.
        mSurfaceSettings = std::make_unique<cUINetworkSettingsManager>(mSurface.get(), false);
        mRackSettings = std::make_unique<cUINetworkSettingsManager>(mRack.get(), true);
        mSurfaceSettings->SetNetworkSettings(false, IP, MASK, GATEWAY);
        mSurfaceSettings->SetUnitName(QStringLiteral("Stage Left"));
        {
            cTraceCollector quiet; // the rack's manager finds no connection to re-target
            mRackSettings->SetNetworkSettings(false, QStringLiteral("192.168.1.80"), QStringLiteral("255.255.255.0"),
                                              QStringLiteral("192.168.1.1"));
        }
        mHost = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 1024, 768);
    }
    // Works from the top down: first the page, which was given the managers and counters, then its
    // host, then the managers, and last the net objects they were built on. Releasing a lower
    // object earlier would leave the ones above it with dangling pointers.
    void TearDown() override
    {
        Drop();
        mHost.reset();
        mSurfaceSettings.reset();
        mRackSettings.reset();
        // Declared in the function's own scope, so the lock is held for all four resets below and
        // released on return.
        cSyscallPollLocker lock;
        mSurfaceCounter.reset();
        mRackCounter.reset();
        mSurface.reset();
        mRack.reset();
    }
    void MakeOneUnitPage()
    {
        Hold(new cNetworkFormParent(mSurfaceCounter.get(), mSurfaceSettings.get(), mHost.get(), true, false));
    }
    // The page in a holder of its size, shown, as the set-up screens show it.
    void Hold(cNetworkFormParent *page)
    {
        // A borrowed pointer for the tests, overwritten by each Hold. A test that builds a second
        // page calls Drop first; otherwise the old holder would live until the new one is complete
        // and be destroyed during the assignment.
        mPage = page;
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), page, page->size());
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    // Ends the page within the test instead of waiting for TearDown, so that a loop can start its
    // next round with nothing left of the previous page.
    void Drop()
    {
        mHolder.reset();
        mPage = nullptr;
        // Objects handed to deleteLater wait for an event loop, which does not run here. Sending
        // the deferred deletes by hand, with null for every receiver, destroys them at this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives null while the page shows the offline notice, so tests which change the network
    // objects must ask again and not keep the earlier pointer.
    cNetworkForm *Form() const { return mPage->GetNetworkForm(); }
    static void Release(cSwitchWidget *button)
    {
        // A disabled widget ignores the click, and a test expecting no change would then pass
        // without having pressed anything. The assertion leaves only this helper, so the calling
        // test goes on after a failure.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // The page's local-layer record of a widget; a null widget when none.
    sLayeredWidgetDetail Layer(const QWidget *widget) const
    {
        // Matches by address and returns a copy of the record, so a caller can still compare the
        // layer and rectangle after the page has changed its list.
        for (const sLayeredWidgetDetail &detail : mPage->LocalLayeredWidgets())
            if (detail.mWidget == widget)
                return detail;
        return {};
    }
    // Needs both signs: the popup's own state and a record on this page's layers. A popup that
    // believes it is displayed but was put elsewhere does not count.
    bool Displayed(const cPopupMessage *popup) const { return popup->IsDisplaying() && Layer(popup).mWidget; }
    // Types an address on the form's address keyboard and presses OK.
    void TypeAddress(cNetworkForm *form, cNetworkForm::eAddress which, const QString &address)
    {
        // One keyboard serves all three address buttons, and its result signal carries only the
        // keyboard and the result. The button pressed here is therefore what ties the typed
        // address to its field.
        Release(form->GetAddressButton(which));
        cIPKeyboardForm *keyboard = form->GetHostAddressKeyboard();
        ASSERT_NE(Layer(keyboard).mWidget, nullptr);
        keyboard->SetAddress(QHostAddress(address));
        // The signal is emitted directly, in place of a press on the keyboard's OK key, after the
        // address has been set as a whole.
        emit keyboard->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
        EXPECT_EQ(Layer(keyboard).mWidget, nullptr) << "OK takes the keyboard off";
    }
    // Rounds each value to the nearest pixel by adding a half and cutting off, which is right for
    // values of zero or more. At 1.5 a form of 790 by 511 becomes 1185 by 767, because 766.5 is
    // rounded up.
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    // True only when both buttons are in the expected state. One enabled and one disabled gives
    // false for either expectation, so asking for false proves that both are disabled.
    static bool Enabled(const cSwitchWidget *a, const cSwitchWidget *b, bool expected)
    {
        return a->isEnabled() == expected && b->isEnabled() == expected;
    }

    // Declared first, so the images are there before the other members are constructed and outlast
    // them on destruction.
    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    tNetObjectPtr<cStandInSurfaceDiscovery> mSurface;
    tNetObjectPtr<cStandInRackDiscovery> mRack;
    tNetObjectPtr<cNetworkConnectionCounter> mSurfaceCounter;
    tNetObjectPtr<cNetworkConnectionCounter> mRackCounter;
    std::unique_ptr<cUINetworkSettingsManager> mSurfaceSettings;
    std::unique_ptr<cUINetworkSettingsManager> mRackSettings;
    std::unique_ptr<cPlainForm> mHost;
    std::unique_ptr<cFormHolder> mHolder;
    // Not owned here; it is null from Drop until the next Hold.
    cNetworkFormParent *mPage = nullptr;
};

TEST_P(NetworkFormTest, TheOneUnitPageShowsTheConfiguredValuesWithApplyAndCancelDisabled)
{
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(mPage->objectName(), "NetworkFormParent");
    EXPECT_EQ(mPage->GetHelpName(), "Network");
    EXPECT_EQ(form->objectName(), "NetworkForm");
    EXPECT_EQ(form->size(), Scaled(0, 0, 790, 511).size());
    EXPECT_EQ(form->GetDHCPButton()->GetState(), 0);
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_IP)->GetLabelText(), IP);
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_SUBNET_MASK)->GetLabelText(), MASK);
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_GATEWAY)->GetLabelText(), GATEWAY);
    EXPECT_EQ(form->GetUnitNameButton()->GetLabelText(), "Stage Left");
    // No counter has reported a change yet, so the text starts at zero.
    EXPECT_EQ(form->GetConnectionCountText()->GetText(), "0");
    // Asks whether the button is hidden relative to the form, which does not depend on the form
    // itself being on the screen.
    EXPECT_TRUE(form->GetResetButton()->isVisibleTo(form));
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));
    auto *label = form->findChild<cTextDisplay *>(QStringLiteral("ConnectionCountLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Number of connections:");
    ASSERT_NE(mPage->GetPermissionBlocker(), nullptr);
    EXPECT_EQ(int(mPage->GetPermissionBlocker()->GetPermission()), 4);

    emit mSurfaceCounter->NumberOfConnectionsChanged(3);
    // Runs the pending events so that the new number reaches the text even if the signal is
    // delivered through the queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->GetConnectionCountText()->GetText(), "3");

    mPage->show();
    const auto misfits = TextFit::Check(mPage, QStringLiteral("Network"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(NetworkFormTest, AnAddressTypedOnTheKeyboardMakesTheFormDirtyUntilTheConfiguredValueIsTypedBack)
{
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    // Pressed without TypeAddress so that the keyboard stays open and its layer, place and
    // starting address can be examined.
    Release(form->GetAddressButton(cNetworkForm::ADDRESS_IP));
    const sLayeredWidgetDetail shown = Layer(form->GetHostAddressKeyboard());
    ASSERT_NE(shown.mWidget, nullptr);
    EXPECT_EQ(shown.mLayer, UI_LAYER_KEYBOARD);
    // At 1.5 the rectangle is 368, 282, 453, 393; the left edge comes from 367.5 rounded up.
    EXPECT_EQ(shown.mRect, Scaled(245, 188, 302, 262));
    EXPECT_EQ(form->GetHostAddressKeyboard()->GetAddress(), QHostAddress(IP)) << "opens with the text's address";
    // Closing with no action must take the keyboard off the layer and leave the address and the
    // dirty state alone.
    emit form->GetHostAddressKeyboard()->KeyboardResult(form->GetHostAddressKeyboard(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(Layer(form->GetHostAddressKeyboard()).mWidget, nullptr);
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));

    TypeAddress(form, cNetworkForm::ADDRESS_GATEWAY, QStringLiteral("10.0.0.254"));
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_GATEWAY)->GetLabelText(), "10.0.0.254");
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), true));
    TypeAddress(form, cNetworkForm::ADDRESS_GATEWAY, GATEWAY);
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));

    // The name is not part of the dirty test.
    form->GetUnitNameKeyboard()->SetText(QStringLiteral("Stage Right"));
    Release(form->GetUnitNameButton());
    // Opening the keyboard loads the current name, so a text set before the press is replaced and
    // has to be set again here.
    form->GetUnitNameKeyboard()->SetText(QStringLiteral("Stage Right"));
    form->GetUnitNameKeyboard()->ReportPositiveAction();
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));
}

// The press toggles DHCP from 0 to 1, which alone makes the form dirty. Cancel must then undo both
// effects: the switch goes back to 0 and the address buttons can be pressed again.
TEST_P(NetworkFormTest, DHCPOnDisablesTheAddressButtonsWhichKeepTheirTexts)
{
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    Release(form->GetDHCPButton());
    EXPECT_EQ(form->GetDHCPButton()->GetState(), 1);
    for (auto which : {cNetworkForm::ADDRESS_IP, cNetworkForm::ADDRESS_SUBNET_MASK, cNetworkForm::ADDRESS_GATEWAY})
        EXPECT_FALSE(form->GetAddressButton(which)->isEnabled()) << which;
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_IP)->GetLabelText(), IP);
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), true));
    Release(form->GetCancelButton());
    EXPECT_EQ(form->GetDHCPButton()->GetState(), 0);
    EXPECT_TRUE(form->GetAddressButton(cNetworkForm::ADDRESS_IP)->isEnabled());
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));
}

// One round of the apply test: the unit's settings before the page is built, the edits made on the
// page, and the popup that Apply should raise.
struct sApplyCase
{
    const char *mName;
    bool mUnitDHCP;
    // A press toggles the switch, so the final DHCP state depends on mUnitDHCP too. With both true
    // the unit ends with DHCP off.
    bool mPressDHCP;
    // A row that gives an address needs DHCP off at that moment, because the address buttons are
    // disabled while it is on and Release would fail.
    const char *mIP; // null: left as it is
    bool mEnableDHCPPopup;
};

TEST_P(NetworkFormTest, ApplyAsksTheRightQuestionAndYesSendsTheShownSettings)
{
    const sApplyCase cases[] = {
        {"switching DHCP on asks to enable DHCP", false, true, nullptr, true},
        {"switching DHCP off asks to apply", true, true, nullptr, false},
        {"an address change asks to apply", false, false, "10.0.0.20", false},
    };
    for (const sApplyCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The Yes of the previous round has changed the manager, so each round sets the values
        // again. This comes before the page is made, since the new page has to start from them.
        mSurfaceSettings->SetNetworkSettings(c.mUnitDHCP, IP, MASK, GATEWAY);
        MakeOneUnitPage();
        cNetworkForm *form = Form();
        if (c.mPressDHCP)
            Release(form->GetDHCPButton());
        if (c.mIP != nullptr)
            TypeAddress(form, cNetworkForm::ADDRESS_IP, QLatin1String(c.mIP));
        Release(form->GetApplyButton());
        // The popup that must appear and the one that must not; checking both catches a form that
        // raises the two together.
        cPopupMessage *asked = c.mEnableDHCPPopup ? form->GetEnableDHCPPopup() : form->GetApplyPopup();
        cPopupMessage *other = c.mEnableDHCPPopup ? form->GetApplyPopup() : form->GetEnableDHCPPopup();
        EXPECT_TRUE(Displayed(asked));
        EXPECT_FALSE(Displayed(other));
        EXPECT_EQ(Layer(asked).mLayer, UI_LAYER_POPUP);
        // "No" sends nothing.
        asked->ReportNegativeAction();
        EXPECT_EQ(mSurfaceSettings->GetDHCP(), c.mUnitDHCP);
        // After No the edit is still on the form and still unsent, so Apply stays enabled and can
        // be pressed a second time below.
        EXPECT_TRUE(form->GetApplyButton()->isEnabled());

        Release(form->GetApplyButton());
        // Started after the second press, so it counts only the traces caused by Yes. Exactly one
        // shows that the settings go out as a single change.
        cTraceCollector traces;
        asked->ReportPositiveAction();
        EXPECT_EQ(traces.Count("Network Settings Changed"), 1);
        // Pressed or configured, but not both, means on: the first row gives off plus a press, so
        // on; the second gives on plus a press, so off; the third gives off and no press, so off.
        EXPECT_EQ(mSurfaceSettings->GetDHCP(), c.mPressDHCP != c.mUnitDHCP);
        EXPECT_EQ(mSurfaceSettings->GetIPAddress(), c.mIP != nullptr ? QLatin1String(c.mIP) : IP);
        EXPECT_EQ(mSurfaceSettings->GetSubnetMask(), MASK);
        EXPECT_EQ(mSurfaceSettings->GetGateway(), GATEWAY);
        // The manager now holds what the form shows, so nothing is left to apply or cancel.
        EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));
        Drop();
    }
}

TEST_P(NetworkFormTest, AnAddressThatWouldLeaveTheUnitUnreachableCannotBeApplied)
{
    const struct
    {
        cNetworkForm::eAddress mWhich;
        const char *mAddress;
        bool mApplicable;
    } cases[] = {
        {cNetworkForm::ADDRESS_SUBNET_MASK, "0.0.0.0", false},
        {cNetworkForm::ADDRESS_SUBNET_MASK, "255.0.255.0", false},
        {cNetworkForm::ADDRESS_SUBNET_MASK, "255.255.254.0", true},
        {cNetworkForm::ADDRESS_IP, "0.0.0.0", false},
        {cNetworkForm::ADDRESS_IP, "255.255.255.255", false},
        {cNetworkForm::ADDRESS_GATEWAY, "0.0.0.0", true},
    };
    // One page serves all rows, which works because every row ends with Cancel.
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mAddress);
        TypeAddress(form, c.mWhich, QLatin1String(c.mAddress));
        EXPECT_EQ(form->GetApplyButton()->isEnabled(), c.mApplicable);
        // Cancel follows the dirty state alone. It must stay available with an unusable address,
        // as it is the way back to the configured values.
        EXPECT_TRUE(form->GetCancelButton()->isEnabled());
        // Puts the configured addresses back, so that the next row is judged with just its own
        // address changed.
        Release(form->GetCancelButton());
    }
    // Under DHCP the typed addresses are not used.
    TypeAddress(form, cNetworkForm::ADDRESS_SUBNET_MASK, QStringLiteral("0.0.0.0"));
    // The mask has to be typed before this press, because DHCP disables the address buttons. The
    // press turns a form that could not be applied into one that can.
    Release(form->GetDHCPButton());
    EXPECT_TRUE(form->GetApplyButton()->isEnabled());
}

// A name takes its own path to the unit: OK on the keyboard sends it without Apply. Digits alone,
// a hexadecimal number and a dot are refused, while spaces, brackets, hyphen and underscore pass,
// as do 16 letters.
TEST_P(NetworkFormTest, AValidUnitNameIsSentAtOnceAndARejectedOneKeepsTheKeyboardOpen)
{
    const struct
    {
        const char *mName;
        const char *mPopup; // null: accepted
    } cases[] = {
        {"", "BlankUnitNamePopup"},
        // Spaces are a name; a short one reaches the unit as typed.
        {"    ", nullptr},
        {"a.b", "InvalidUnitNamePopup"},
        {"12345", "InvalidUnitNamePopup"},
        {"0x1A", "InvalidUnitNamePopup"},
        {"FOH_Rack-2 [A]", nullptr},
        {"ABCDEFGHIJKLMNOP", nullptr},
    };
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    cKeyboardForm *keyboard = form->GetUnitNameKeyboard();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Release(form->GetUnitNameButton());
        ASSERT_TRUE(keyboard->IsOpen());
        // Accepted names carry over from row to row. The row with "a.b" opens with the four spaces
        // accepted just before it, not with "Stage Left".
        EXPECT_EQ(keyboard->GetText(), mSurfaceSettings->GetUnitName()) << "opens with the current name";
        const sLayeredWidgetDetail shown = Layer(keyboard);
        // At 1.5 this is 42, 233, 1101, 491, with the top and the height both rounded up from a
        // half.
        EXPECT_EQ(shown.mRect, Scaled(28, 155, 734, 327));
        const QString before = mSurfaceSettings->GetUnitName();
        keyboard->SetText(QLatin1String(c.mName));
        keyboard->ReportPositiveAction();
        if (c.mPopup == nullptr)
        {
            EXPECT_EQ(mSurfaceSettings->GetUnitName(), QLatin1String(c.mName));
            EXPECT_EQ(form->GetUnitNameButton()->GetLabelText(), QLatin1String(c.mName));
            EXPECT_FALSE(keyboard->IsOpen());
            continue;
        }
        // Every name other than the blank popup's selects the invalid-name popup, so the object
        // name is checked next to catch a mistyped row in the table.
        cPopupMessage *popup = QLatin1String(c.mPopup) == QLatin1String("BlankUnitNamePopup")
                                   ? form->GetBlankNamePopup()
                                   : form->GetInvalidNamePopup();
        EXPECT_EQ(popup->objectName(), QLatin1String(c.mPopup));
        EXPECT_TRUE(Displayed(popup));
        EXPECT_EQ(mSurfaceSettings->GetUnitName(), before);
        EXPECT_TRUE(keyboard->IsOpen());
        // The popup is answered first and the keyboard then closed without a result. Both must be
        // gone before the next row, which presses the name button on the same form.
        popup->ReportPositiveAction();
        keyboard->ReportNoAction();
        EXPECT_FALSE(keyboard->IsOpen());
    }
}

// Reset changes only what the form shows. The expected defaults are read from the manager, and
// both buttons being enabled afterwards shows that they differ from the configured values.
TEST_P(NetworkFormTest, ResetShowsTheDefaultsAndSendsNothingAndCancelRestoresTheConfiguredValues)
{
    MakeOneUnitPage();
    cNetworkForm *form = Form();
    Release(form->GetResetButton());
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_IP)->GetLabelText(),
              mSurfaceSettings->GetDefaultIPAddress());
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_GATEWAY)->GetLabelText(),
              mSurfaceSettings->GetDefaultGateway());
    EXPECT_EQ(mSurfaceSettings->GetIPAddress(), IP);
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), true));
    Release(form->GetCancelButton());
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_IP)->GetLabelText(), IP);
    EXPECT_EQ(form->GetAddressButton(cNetworkForm::ADDRESS_SUBNET_MASK)->GetLabelText(), MASK);
    EXPECT_TRUE(Enabled(form->GetApplyButton(), form->GetCancelButton(), false));
}

TEST_P(NetworkFormTest, WithoutObjectsThePageShowsTheNoticeAndObjectsSwapTheFormBackWithItsLayersCleared)
{
    MakeOneUnitPage();
    // A guarded pointer becomes null when its object is destroyed, so the test can see when each
    // deletion happens without touching freed memory.
    QPointer<cNetworkForm> old = Form();
    // Leaves a keyboard open on purpose, so that the swap has a layer to clear.
    Release(old->GetAddressButton(cNetworkForm::ADDRESS_IP));
    QPointer<QWidget> keyboard = old->GetHostAddressKeyboard();
    ASSERT_NE(Layer(keyboard).mWidget, nullptr);

    // A missing counter is enough to bring up the notice, even though the settings manager is
    // still passed.
    mPage->SetNetworkObjects(nullptr, mSurfaceSettings.get(), true);
    EXPECT_EQ(mPage->GetNetworkForm(), nullptr);
    EXPECT_TRUE(keyboard.isNull()) << "the old form's keyboard goes at once";
    EXPECT_TRUE(mPage->LocalLayeredWidgets().isEmpty());
    ASSERT_NE(mPage->GetUnavailableForm(), nullptr);
    EXPECT_EQ(mPage->GetUnavailableForm()->GetLabel()->GetText(), "Network settings unavailable when offline");
    EXPECT_EQ(mPage->GetUnavailableForm()->size(), Scaled(0, 0, 790, 511).size());
    // The old form, unlike its keyboard, is deleted later, so its pointer is tested only after the
    // deferred deletes have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    mPage->show();
    const auto misfits = TextFit::Check(mPage, QStringLiteral("Network offline"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    mPage->SetNetworkObjects(mSurfaceCounter.get(), mSurfaceSettings.get(), true);
    ASSERT_NE(mPage->GetNetworkForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mPage->GetUnavailableForm(), nullptr);
    // Counts the assignment made when the page was built and the two calls above.
    EXPECT_EQ(mPage->GetAssignCount(), 3);
}

// Unscaled, the first form covers 0 to 324, the title 330 to 360 and the second form 365 to 689,
// which fits the page height of 690.
TEST_P(NetworkFormTest, TheTwoUnitPageStacksTwoCompactFormsAndYesInOneAppliesOnlyThatUnit)
{
    Hold(new cNetworkFormParent(mSurfaceCounter.get(), mSurfaceSettings.get(), mRackCounter.get(),
                                mRackSettings.get(), QStringLiteral("VodAzuv Network Settings"), mHost.get(), true,
                                true));
    EXPECT_EQ(mPage->GetHelpName(), "UnconnectedNetworkVodazuvSurface");
    EXPECT_EQ(mPage->size(), Scaled(0, 0, 790, 690).size());
    EXPECT_EQ(mPage->GetPermissionBlocker(), nullptr);
    cNetworkForm *first = mPage->GetNetworkForm();
    cNetworkForm *second = mPage->GetSecondNetworkForm();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->objectName(), "NetworkForm1");
    EXPECT_EQ(second->objectName(), "NetworkForm2");
    EXPECT_EQ(first->geometry(), Scaled(0, 0, 790, 324));
    EXPECT_EQ(second->geometry().topLeft(), Scaled(0, 365, 0, 0).topLeft());
    EXPECT_EQ(second->size(), Scaled(0, 0, 790, 324).size());
    auto *title = mPage->findChild<cTextDisplay *>(QStringLiteral("NetworkTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "VodAzuv Network Settings");
    EXPECT_EQ(title->geometry(), Scaled(195, 330, 400, 30));
    // Half of the 1024 wide screen: 512 at factor 1 and 768 at 1.5. The offsets below are not
    // scaled, so the name keyboard starts at 145 or 401, with 367 being half its unscaled width of
    // 734. The second form's tops lie 365 lower than the first's: 430 against 65, and 473 against
    // 108.
    const int centre = int(512 * GetParam());
    EXPECT_EQ(first->GetUnitNameKeyboardRect().topLeft(), QPoint(centre - 367, 65));
    EXPECT_EQ(first->GetHostAddressKeyboardRect().topLeft(), QPoint(centre - 150, 108));
    EXPECT_EQ(second->GetUnitNameKeyboardRect().topLeft(), QPoint(centre - 367, 430));
    EXPECT_EQ(second->GetHostAddressKeyboardRect().topLeft(), QPoint(centre - 150, 473));
    EXPECT_EQ(second->GetHostAddressKeyboardRect().size(), Scaled(0, 0, 302, 262).size());

    TypeAddress(first, cNetworkForm::ADDRESS_IP, QStringLiteral("10.0.0.30"));
    // Both forms are made dirty before one is applied, so that a Yes reaching the wrong unit would
    // show on either side.
    TypeAddress(second, cNetworkForm::ADDRESS_IP, QStringLiteral("192.168.1.90"));
    Release(second->GetApplyButton());
    {
        cTraceCollector quiet;
        second->GetApplyPopup()->ReportPositiveAction();
    }
    EXPECT_EQ(mRackSettings->GetIPAddress(), "192.168.1.90");
    EXPECT_EQ(mSurfaceSettings->GetIPAddress(), IP);
    EXPECT_TRUE(first->GetApplyButton()->isEnabled());

    mPage->show();
    const auto misfits = TextFit::Check(mPage, QStringLiteral("Network two units"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

// The first unit gets neither counter nor manager. Its notice must take the compact size of 790 by
// 324 and not the full page, while the second unit keeps a working form.
TEST_P(NetworkFormTest, TheTwoUnitPageGivesAUnitWithoutObjectsTheNoticeInItsHalf)
{
    Hold(new cNetworkFormParent(nullptr, nullptr, mRackCounter.get(), mRackSettings.get(),
                                QStringLiteral("VodAzuv Network Settings"), mHost.get(), true, true));
    EXPECT_EQ(mPage->GetNetworkForm(), nullptr);
    ASSERT_NE(mPage->GetUnavailableForm(), nullptr);
    EXPECT_EQ(mPage->GetUnavailableForm()->geometry(), Scaled(0, 0, 790, 324));
    ASSERT_NE(mPage->GetSecondNetworkForm(), nullptr);
    mPage->show();
    const auto misfits = TextFit::Check(mPage, QStringLiteral("Network half offline"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

// Runs every test above once for each factor.
INSTANTIATE_TEST_SUITE_P(Factors, NetworkFormTest, testing::Values(1.0, 1.5));
} // namespace NetworkFormTestDetail
