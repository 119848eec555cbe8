// The add-receiver popup offscreen at factor 1 and 1.5, over the real UI
// receiver manager and its device mirrors linked to stand-ins for the
// rack's manager and first device: its widgets and where it and its keypad
// show, what "OK" and "Cancel" on the keypad do to "Add Device", what a
// press on "Add Device" sends the rack, the confirmation the rack's report
// raises and its time-out, and every way the popup closes.
#include "TouchScreen/Forms/Processing/SennheiserMediaControlAddDevicePopup.h"

#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include "Support/CoreHarness.h"
#include "Support/TextFit.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace SennheiserMediaControlAddDevicePopupTestDetail
{
namespace SenP = SennheiserMediaControlProtocol;
using cPopup = cSennheiserMediaControlAddDevicePopup;

// The rack's first device object: it sends its init id as the rack does.
class cRackDevice : public cListener
{
public:
    // Name() is static because it is called here for the base class's argument, before this object
    // exists.
    cRackDevice() : cListener(Name().c_str(), SenP::DEVICE_PARAMETERS) {}
    static std::string Name()
    {
        char name[64];
        std::snprintf(name, sizeof name, SenP::DEVICE_NAME_FORMAT, 1);
        return name;
    }
    void SendInitId(const std::string &id)
    {
        cJTNetMessage change = ChangeMessage(SenP::D_INIT_ID, UWORD(id.size() + 1), 0xFFFF, 0xFFFF);
        change.SetDataBufferString(id.c_str(), 0);
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

// findChildren searches the whole tree below the widget, so texts in nested panels are found too.
// Callers look for a text among the results and don't rely on their order.
QStringList Texts(const QWidget *widget)
{
    QStringList texts;
    for (const cTextDisplay *text : widget->findChildren<cTextDisplay *>())
        texts << text->GetText();
    return texts;
}

class SennheiserMediaControlAddDevicePopupTest : public testing::TestWithParam<double>
{
protected:
    // The order matters: the model comes first, then the managers and the rack's device, then the
    // form and its holder, and the popup last, over a form that is already shown. A failed ASSERT
    // here skips the case but TearDown still runs, so that has to cope with members that were
    // never made.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        ASSERT_TRUE(mWireless.Make([this] { mRackDevice = std::make_unique<cRackDevice>(); }));
        mOwner = new cFormBase(FormTestControlData(), nullptr);
        mOwner->resize(Scaled(0, 0, 790, 600).size());
        mHolder.reset(new cFormHolder(FormTestControlData(), mOwner, mOwner->size()));
        mHolder->show();
        mHolder->AboutToShowForm();
        mPopup = new cPopup(mOwner, mOwner);
        // The spy can only be made once the popup exists. It counts every close of the case, so
        // the expected counts add up.
        mClosed = std::make_unique<QSignalSpy>(mPopup, &cPopup::PopupClosed);
        // Switched on after the popup is built, so a case that switches it off later makes a real
        // change from on to off.
        SetSystem(true);
    }
    // Takes things down in the reverse of SetUp's order: the spy before the popup it watches, and
    // the widgets before the managers and the model they use. The posted deferred deletes are run
    // by hand, as no event loop returns here to do it, so that no widget waiting for deletion
    // outlives the managers.
    void TearDown() override
    {
        mClosed.reset();
        mHolder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mWireless.Drop([this] { mRackDevice.reset(); });
        mModel.reset();
    }
    // Scales each value on its own and rounds it to the nearest whole pixel: at 1.5, a design
    // rectangle of 40, 90, 200, 30 becomes 60, 135, 300, 45.
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    // Qt's events are processed before each check, because this thread runs no event loop of its
    // own and work queued to the widgets would otherwise never be done. Callers assert on the
    // result, which is false if the condition was not met.
    static bool Until(const std::function<bool()> &condition)
    {
        return cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // Changes the rack manager's parameter and returns once the UI manager reports the same state,
    // so the caller can check the effects straight away. The ASSERT leaves only this function: the
    // calling case is marked as failed but carries on.
    void SetSystem(bool enabled)
    {
        mWireless.mRackSennheiser->ChangeByte(SenP::M_SYSTEM_ENABLED, enabled ? 1 : 0);
        ASSERT_TRUE(Until([&] { return mWireless.mSennheiser->IsSystemEnabled() == enabled; }));
    }
    // The layer a widget shows on over the owner, -1 for none.
    int LayerOf(const QWidget *widget, QRect *rect = nullptr) const
    {
        // Only the owner's own list is searched. A widget that is not in it gives -1 and leaves
        // the caller's rectangle as it was.
        for (const sLayeredWidgetDetail &detail : mOwner->LocalLayeredWidgets())
            if (detail.mWidget == widget)
            {
                if (rect != nullptr)
                    *rect = detail.mRect;
                return int(detail.mLayer);
            }
        return -1;
    }
    // The point is 5, 5 in the target's own coordinates and is not scaled, so it lies near the top
    // left corner at both factors.
    static void Click(QWidget *target)
    {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    // Types an address on the keypad's four fields and presses "OK".
    void Enter(const QString &address)
    {
        // The keypad is opened as a user opens it, so the popup must be displayed before Enter is
        // called.
        Click(mPopup->GetAddressField());
        const QStringList octets = address.split('.');
        for (int field = 0; field < 4; ++field)
            mPopup->GetKeypad()->GetLineEdits().at(field)->setText(octets.value(field));
        // The result signal is emitted directly in place of a press on the button. The keypad
        // passes itself along, because the popup ignores an answer that comes from another keypad.
        emit mPopup->GetKeypad()->KeyboardResult(mPopup->GetKeypad(), MESSAGE_RESULT_POSITIVE);
        QCoreApplication::processEvents();
    }
    std::vector<std::string> AddRequests()
    {
        // Messages may still be on their way after a click, so the runner has to settle before the
        // received ones are read.
        EXPECT_TRUE(cCoreRunner::Settle());
        std::vector<std::string> ids;
        for (const sReceived &r : mWireless.mRackSennheiser->ReceivedWithMethod(SenP::M_ADD_DEVICE))
        {
            EXPECT_EQ(r.mPayload.size(), size_t(SenP::ID_REQUEST_LENGTH));
            const auto *text = reinterpret_cast<const char *>(r.mPayload.data());
            ids.emplace_back(text, strnlen(text, r.mPayload.size()));
        }
        return ids;
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    sWirelessManagersStandIn mWireless;
    std::unique_ptr<cRackDevice> mRackDevice;
    std::unique_ptr<cFormHolder> mHolder;
    // Plain pointers, which TearDown neither deletes nor clears: they are not to be used once the
    // holder is reset.
    cFormBase *mOwner = nullptr;
    cPopup *mPopup = nullptr;
    std::unique_ptr<QSignalSpy> mClosed;
};

TEST_P(SennheiserMediaControlAddDevicePopupTest, ItShowsCentredOnLayerTwoWithItsWidgetsAndTheKeypadOnLayerTwelve)
{
    const double s = GetParam();
    EXPECT_EQ(mPopup->objectName(), "SennheiserMediaControlAddDevicePopup");
    EXPECT_TRUE(mPopup->testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_EQ(mPopup->size(), Scaled(0, 0, 284, 384).size());
    EXPECT_FALSE(mPopup->IsDisplaying());
    mPopup->Display();
    QRect shown;
    EXPECT_EQ(LayerOf(mPopup, &shown), int(UI_LAYER_SUB_FORM));
    // The popup is centred on the 790 by 600 owner: (790 - 284) / 2 = 253 and (600 - 384) / 2 =
    // 108. The position is cut to whole pixels, not rounded: at 1.5, 253 gives 379.5 and so 379,
    // where Scaled would give 380.
    EXPECT_EQ(shown, QRect(int(s * 253), int(s * 108), int(s * 284), int(s * 384)));
    EXPECT_TRUE(mPopup->IsDisplaying());
    EXPECT_TRUE(mPopup->isVisible());

    auto *panel = mPopup->findChild<cStyledPanel *>(QStringLiteral("AddSennheiserDevicePanel"));
    // The lambda runs only if the panel is not found, and lists the names of the popup's direct
    // children to show what was there instead.
    ASSERT_NE(panel, nullptr) << [&] {
        QStringList names;
        for (const QObject *child : mPopup->children())
            names << child->objectName();
        return names.join('|').toStdString();
    }();
    EXPECT_EQ(panel->geometry(), Scaled(0, 0, 280, 350));
    EXPECT_EQ(mPopup->GetAddressField()->objectName(), "IPAddressEdit");
    EXPECT_EQ(mPopup->GetAddressField()->geometry(), Scaled(40, 90, 200, 30));
    EXPECT_EQ(mPopup->GetAddressField()->GetStyle(), "TEXT_EDIT_BUTTON");
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), QString());
    EXPECT_EQ(mPopup->GetAddDeviceButton()->GetLabelText(), "Add Device");
    EXPECT_EQ(mPopup->GetAddDeviceButton()->geometry(), Scaled(20, 300, 110, 30));
    EXPECT_EQ(mPopup->GetAddDeviceButton()->GetStyle(), "MOMENTARY_DEFAULT");
    EXPECT_FALSE(mPopup->GetAddDeviceButton()->isEnabled()) << "no address yet";
    EXPECT_EQ(mPopup->GetCloseButton()->objectName(), "ButtonClose");
    EXPECT_EQ(mPopup->GetCloseButton()->GetLabelText(), "Close");
    EXPECT_EQ(mPopup->GetCloseButton()->geometry(), Scaled(150, 300, 110, 30));
    EXPECT_EQ(mPopup->GetCloseButton()->GetStyle(), "MOMENTARY_RED");
    // isVisibleTo asks whether the selector would show if the popup did, so it tests the
    // selector's own hidden state.
    EXPECT_FALSE(mPopup->GetDeviceSelection()->isVisibleTo(mPopup)) << "the type selector is hidden";
    EXPECT_EQ(mPopup->GetDeviceSelection()->geometry(), Scaled(20, 70, 240, 30));
    const QStringList texts = Texts(panel);
    EXPECT_TRUE(texts.contains("Set Device IP Address"));
    EXPECT_TRUE(texts.contains("Enter IP address of\nSennheiser Receiver.\nSupported devices are:\n\n"
                               "\tEM2000 series\n\tew300 G3/4\n\tew500 G3/4\n"));
    const auto misfits = TextFit::Check(mPopup, QStringLiteral("Add Sennheiser Device"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();

    EXPECT_EQ(LayerOf(mPopup->GetKeypad()), -1);
    Click(mPopup->GetAddressField());
    QRect keypad;
    EXPECT_EQ(LayerOf(mPopup->GetKeypad(), &keypad), int(UI_LAYER_KEYBOARD));
    // Centred on the owner in the same way: (790 - 302) / 2 = 244 and (600 - 262) / 2 = 169, again
    // cut, so 169 becomes 253 at 1.5.
    EXPECT_EQ(keypad, QRect(int(244 * s), int(169 * s), int(302 * s), int(262 * s)));
    EXPECT_TRUE(mPopup->GetKeypad()->GetAddress().isNull() ||
                mPopup->GetKeypad()->GetAddress() == QHostAddress(QHostAddress::AnyIPv4))
        << "the keypad starts empty";
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, OkSetsTheAddressCancelEmptiesItAndAnyEnteredAddressEnablesAdd)
{
    mPopup->Display();
    Enter(QStringLiteral("127.0.0.2"));
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), "127.0.0.2");
    EXPECT_TRUE(mPopup->GetAddDeviceButton()->isEnabled());
    EXPECT_EQ(LayerOf(mPopup->GetKeypad()), -1) << "the keypad goes with its answer";

    Click(mPopup->GetAddressField());
    emit mPopup->GetKeypad()->KeyboardResult(mPopup->GetKeypad(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), QString());
    EXPECT_FALSE(mPopup->GetAddDeviceButton()->isEnabled());
    EXPECT_EQ(LayerOf(mPopup->GetKeypad()), -1);

    // Empty fields give 0.0.0.0: it goes to the rack as it is, whose
    // manager decides whether a receiver can be added there.
    Enter(QString());
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), "0.0.0.0");
    EXPECT_TRUE(mPopup->GetAddDeviceButton()->isEnabled());
    Click(mPopup->GetAddDeviceButton());
    EXPECT_EQ(AddRequests(), std::vector<std::string>{"EM Mic Receiver,0.0.0.0,53212"});
    EXPECT_FALSE(mPopup->GetAddDeviceButton()->isEnabled());

    // Another keypad's answer and a custom result change nothing.
    Enter(QStringLiteral("10.0.0.9"));
    cIPKeyboardForm other(BUTTONS_OK_CANCEL, nullptr);
    // Each of the two calls is wrong in one respect only: the first has a result that would empty
    // the field but the wrong keypad, the second has the right keypad but a result that is neither
    // answer.
    mPopup->DeviceIPEnteredOnKeyboard(&other, MESSAGE_RESULT_NO_ACTION);
    mPopup->DeviceIPEnteredOnKeyboard(mPopup->GetKeypad(), MESSAGE_RESULT_CUSTOM);
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), "10.0.0.9");
    EXPECT_TRUE(mPopup->GetAddDeviceButton()->isEnabled());
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, AddDevicePostsTheReceiversInitTextToTheRackAndClearsTheField)
{
    mPopup->Display();
    // The hidden type selector never changes the type that is posted.
    mPopup->UpdateDeviceList({QStringLiteral("SR IEM Transmitter"), QStringLiteral("EM Mic Receiver")});
    EXPECT_EQ(mPopup->GetItemCount(), 2);
    Enter(QStringLiteral("127.0.0.2"));
    Click(mPopup->GetAddDeviceButton());
    EXPECT_EQ(AddRequests(), std::vector<std::string>{"EM Mic Receiver,127.0.0.2,53212"});
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), QString());
    EXPECT_FALSE(mPopup->GetAddDeviceButton()->isEnabled());
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, TheRacksReportRaisesASelfClosingConfirmationOnlyWhileShown)
{
    mRackDevice->SendInitId("EM Mic Receiver,127.0.0.9,53212");
    // Waiting for the mirror to hold the id proves that the report has arrived. Without it, the
    // check for no message could pass merely because nothing had come in yet.
    ASSERT_TRUE(Until([&] { return !mWireless.mSennheiser->GetExternalDevice(0)->GetInitId().isEmpty(); }));
    EXPECT_EQ(mPopup->GetDeviceMessage(), nullptr) << "nothing while the popup is closed";

    mPopup->Display();
    QElapsedTimer shown;
    // Started before the report is sent, so the time measured covers at least the message's whole
    // time on show and the lower limit below can't fail through a late start.
    shown.start();
    mRackDevice->SendInitId("EM Mic Receiver,127.0.0.2,53212");
    ASSERT_TRUE(Until([&] { return mPopup->GetDeviceMessage() != nullptr; }));
    cPopupMessage *message = mPopup->GetDeviceMessage();
    EXPECT_TRUE(message->IsDisplaying());
    EXPECT_EQ(LayerOf(message), int(UI_LAYER_POPUP));
    const QStringList texts = Texts(message);
    EXPECT_TRUE(texts.contains("Sennheiser Device Added")) << texts.join('|').toStdString();
    // The message shows a line a text.
    EXPECT_TRUE(texts.join('\n').contains("A device has been added with IP Address \n127.0.0.2"))
        << texts.join('|').toStdString();
    EXPECT_TRUE(message->findChildren<cSwitchWidget *>().isEmpty()) << "no button";

    ASSERT_TRUE(Until([&] { return !message->IsDisplaying(); }));
    EXPECT_GE(shown.elapsed(), cPopup::MESSAGE_TIME_MS);
    EXPECT_EQ(LayerOf(message), -1);
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, ASecondConfirmationReplacesTheFirstWhoseTimerThenClosesIt)
{
    mPopup->Display();
    mPopup->HandleNewDeviceAdded(0, QStringLiteral("EM Mic Receiver,127.0.0.2,53212"));
    QPointer<cPopupMessage> first = mPopup->GetDeviceMessage();
    ASSERT_FALSE(first.isNull());
    // This id has no commas, so it does not split into type, address and number, and the message
    // falls back to a general text without an address.
    mPopup->HandleNewDeviceAdded(1, QStringLiteral("odd id"));
    // The QPointer turns null when its object is destroyed. The case processes no events in
    // between, so the old message must go during the call itself.
    EXPECT_TRUE(first.isNull()) << "the first message is deleted";
    cPopupMessage *second = mPopup->GetDeviceMessage();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Texts(second).contains("Device added to the device list")) << "not three parts";
    EXPECT_FALSE(Texts(second).join('\n').contains("127.0.0.2"));
    EXPECT_EQ(LayerOf(second), int(UI_LAYER_POPUP));
    // Both timers run out on the popup, never on a message: under the
    // address sanitizer nothing touches the deleted one, and the new
    // message is closed by the first timer that fires.
    ASSERT_TRUE(Until([&] { return !second->IsDisplaying(); }));
    EXPECT_EQ(mPopup->GetDeviceMessage(), second) << "closed, kept until a newer one replaces it";
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, SwitchingTheSystemOffClosesTheMessageTheKeypadAndThePopup)
{
    mPopup->Display();
    Enter(QStringLiteral("127.0.0.2"));
    mPopup->HandleNewDeviceAdded(0, QStringLiteral("EM Mic Receiver,127.0.0.2,53212"));
    cPopupMessage *message = mPopup->GetDeviceMessage();
    // The keypad is opened last, so that popup, message and keypad are all up when the system goes
    // off.
    Click(mPopup->GetAddressField());
    ASSERT_EQ(LayerOf(mPopup->GetKeypad()), int(UI_LAYER_KEYBOARD));

    SetSystem(false);
    EXPECT_FALSE(message->IsDisplaying());
    EXPECT_EQ(LayerOf(mPopup->GetKeypad()), -1);
    EXPECT_EQ(LayerOf(mPopup), -1);
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), QString());
    // Three things closed, but the popup reports its own closing just once.
    EXPECT_EQ(mClosed->count(), 1);

    SetSystem(true);
    SetSystem(false);
    EXPECT_EQ(mClosed->count(), 1) << "switching off while closed does nothing";
}

TEST_P(SennheiserMediaControlAddDevicePopupTest, APressOutsideClosesKeepingTheAddressAndClosePressedEmptiesIt)
{
    const double s = GetParam();
    mPopup->Display();
    Enter(QStringLiteral("127.0.0.2"));
    // The points are in the owner's coordinates. At factor 1 the popup covers x from 253 to 536
    // and y from 108 to 491, so 260, 120 is just inside and 100, 100 is outside.
    mPopup->ExternalCloseRequest(QPoint(int(260 * s), int(120 * s)));
    EXPECT_TRUE(mPopup->IsDisplaying()) << "a press inside";
    EXPECT_EQ(mClosed->count(), 0);
    mPopup->ExternalCloseRequest(QPoint(int(100 * s), int(100 * s)));
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(LayerOf(mPopup), -1);
    EXPECT_EQ(mClosed->count(), 1);
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), "127.0.0.2");

    // The address kept from the outside press is still in the field, so "Close" has something to
    // empty.
    mPopup->Display();
    Click(mPopup->GetCloseButton());
    EXPECT_FALSE(mPopup->IsDisplaying());
    EXPECT_EQ(mClosed->count(), 2);
    EXPECT_EQ(mPopup->GetAddressField()->GetLabelText(), QString());
    EXPECT_FALSE(mPopup->GetAddDeviceButton()->isEnabled());
}

// Every case runs at both factors. At 1.5 odd design values fall on half pixels, which tells
// cutting from rounding; at 1 the two agree.
INSTANTIATE_TEST_SUITE_P(Factors, SennheiserMediaControlAddDevicePopupTest, testing::Values(1.0, 1.5));
} // namespace SennheiserMediaControlAddDevicePopupTestDetail
