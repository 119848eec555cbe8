// The device manager's unit name and network popups, as the page makes
// them, offscreen at factor 1 and 1.5 against stand-in holders: the name
// asked for and shown, blank and taken names refused, the name sent, the
// unsaved edit on close; the network settings shown, the DHCP rule and the
// dirty state, the two confirmations, settings that would leave the unit
// unreachable refused, and the 16 bytes sent.
#include "IPCtlrPageFixture.h"

#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrNetworkForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrUnitNameForm.h"

#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <QHostAddress>

namespace IPCtlrPopupFormsTestDetail
{
using namespace IPCtlrPageFixtureDetail;

void PutLong(tBytes &bytes, quint32 value)
{
    for (int shift : {24, 16, 8, 0})
        bytes.push_back(UBYTE(value >> shift));
}

quint32 V4(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}
} // namespace IPCtlrPopupFormsTestDetail

class IPCtlrPopupForms : public cIPCtlrPageFixture
{
protected:
    // The base fixture comes first because the page needs its managers. The wait at the end
    // matters: a test may only count requests or post answers once both net objects have found
    // their holders. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        cIPCtlrPageFixture::SetUp();
        mPage = new cIPCtlrSelectForm(true, FormTestControlData(), nullptr, Sides());
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, mPage->size());
        mHolder->AboutToShowForm();
        mHolder->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::WaitWithEvents([this] {
            return mPage->GetUnitNameNetObject()->IsHolderFound() && mPage->GetNetworkSettingsManager()->IsHolderFound();
        }));
    }
    // The holder goes first and takes the page with it, while what the base fixture set up for the
    // page still exists.
    void TearDown() override
    {
        mHolder.reset();
        cIPCtlrPageFixture::TearDown();
    }
    // The holder's answer to the object's last request.
    void Answer(cNetObject *object, const IPCtlrPageFixtureDetail::tBytes &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(object->GetHandle(), M_REPLY_OK, payload, mRackHolder->GetHandle()));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Being shown means being placed on one of the page's layers; a negative layer means the
    // widget is not on the page.
    bool Shown(const QWidget *widget) const { return IPCtlrPageFixtureDetail::PlacedOn(mPage, widget).mLayer >= 0; }

    // Owned by mHolder, so it must not be deleted here or used after the holder is reset.
    cIPCtlrSelectForm *mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_P(IPCtlrPopupForms, TheUnitNameIsAskedForShownAndSentUnlessBlankOrTaken)
{
    using namespace IPCtlrPopupFormsTestDetail;
    cIPCtlrUnitNameForm *form = mPage->GetUnitNameForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("IPCtlrUnitNameForm"));
    EXPECT_EQ(form->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 300, 201).size());
    EXPECT_EQ(form->GetPanel()->GetTitle(), QStringLiteral("Unit Name"));
    EXPECT_EQ(form->GetKeyboardRect(), cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327));
    // The keyboard's limit is the protocol's own name length, so nobody can type a name the
    // message has no room for.
    EXPECT_EQ(form->GetKeyboard()->GetMaxLength(), IPCtlrUINetworkProtocol::UNIT_NAME_LENGTH);

    // Selecting the slot already asks for the name, before the form is displayed. The request
    // holds the manager type and the slot, here 2 and 4.
    form->SelectedManagerSlotChanged(IPCTLR_MANAGER_TYPE_2, 4);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_GET_UNIT_NAME).empty(); }));
    EXPECT_EQ(Requests(true, IPH::M_GET_UNIT_NAME), (std::vector<tBytes>{{2, 4}}));
    form->Display();
    ASSERT_TRUE(Shown(form));
    // The name travels as plain characters closed by a zero byte.
    Answer(mPage->GetUnitNameNetObject(), {'N', 'R', '2', '-', 'A', 0});
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return form->GetNameEdit()->GetLabelText() == "NR2-A"; }));
    // A name that arrives from the unit is no edit, so there is nothing to apply or cancel yet.
    EXPECT_FALSE(form->GetApplySwitch()->isEnabled());
    EXPECT_FALSE(form->GetCancelSwitch()->isEnabled());
    for (const TextFit::sMisfit &misfit : TextFit::Check(form, QStringLiteral("UnitName")))
        ADD_FAILURE() << misfit.ToString().toStdString();

    // A blank name keeps the keyboard open behind its message.
    Release(form->GetNameEdit());
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    form->GetKeyboard()->SetText(QString());
    // The signal is emitted directly in place of the keyboard's own accept key, so the form's
    // handler runs with exactly the text set above.
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(Shown(form->GetBlankPopup()));
    EXPECT_TRUE(form->GetKeyboard()->IsOpen());
    form->GetBlankPopup()->ReportPositiveAction();
    form->GetKeyboard()->SetText(QStringLiteral("Stage Left"));
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());
    EXPECT_EQ(form->GetNameEdit()->GetLabelText(), QStringLiteral("Stage Left"));
    EXPECT_TRUE(form->GetApplySwitch()->isEnabled());

    // Any slot of either side holding the name refuses it.
    Report(false, 1, 2, 0, 0, "Stage Left", "");
    Release(form->GetApplySwitch());
    ASSERT_NE(form->GetNotUniquePopup(), nullptr);
    EXPECT_TRUE(Shown(form->GetNotUniquePopup()));
    // The refusal also throws the edit away: the unit's own name comes back and Apply goes off,
    // while the form stays open for another try.
    EXPECT_EQ(form->GetNameEdit()->GetLabelText(), QStringLiteral("NR2-A"));
    EXPECT_FALSE(form->GetApplySwitch()->isEnabled());
    EXPECT_TRUE(Shown(form));
    // Settling first gives a wrongly sent name time to arrive, so that the empty list proves
    // something.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Requests(true, IPH::M_SET_UNIT_NAME).empty());
    // A second refusal replaces the first message.
    form->SetUnitName(QStringLiteral("Stage Left"));
    form->ApplyPressed();
    EXPECT_TRUE(Shown(form->GetNotUniquePopup()));

    // A name differing only in case from its own is free.
    form->SetUnitName(QStringLiteral("nr2-a"));
    Release(form->GetApplySwitch());
    EXPECT_FALSE(Shown(form));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_SET_UNIT_NAME).empty(); }));
    // Type, slot, then the name with its closing zero. Comparing the whole list also shows that
    // the refused attempts sent nothing and that the accepted one was sent once.
    EXPECT_EQ(Requests(true, IPH::M_SET_UNIT_NAME), (std::vector<tBytes>{{2, 4, 'n', 'r', '2', '-', 'a', 0}}));
}

TEST_P(IPCtlrPopupForms, ClosingAnEditedNameAsksAndDiscardRestoresIt)
{
    using namespace IPCtlrPopupFormsTestDetail;
    cIPCtlrUnitNameForm *form = mPage->GetUnitNameForm();
    // No name was answered in this test, so the stored name is empty, and that is what Discard has
    // to bring back.
    form->Display();
    form->SetUnitName(QStringLiteral("Edited"));
    // A press inside the form's own rectangle is not a request to close, even with an edit
    // pending. The point (1, 1) lies outside it and does ask.
    form->ExternalCloseRequest(form->geometry().center());
    EXPECT_FALSE(Shown(form->GetUnsavedPopup()));
    form->ExternalCloseRequest(QPoint(1, 1));
    ASSERT_TRUE(Shown(form->GetUnsavedPopup()));
    EXPECT_EQ(form->GetUnsavedPopup()->objectName(), QStringLiteral("IPCtlrUnitNameFormUnsavedChangesPopup"));
    // Cancel returns to the edit.
    form->GetUnsavedPopup()->ReportNoAction();
    EXPECT_TRUE(Shown(form));
    EXPECT_EQ(form->GetNameEdit()->GetLabelText(), QStringLiteral("Edited"));
    // The edit survived Cancel, so closing asks again. The negative result is Discard: it closes
    // the form and restores the name without sending anything.
    form->ClosePressed();
    form->GetUnsavedPopup()->ReportNegativeAction();
    EXPECT_FALSE(Shown(form));
    EXPECT_TRUE(form->GetNameEdit()->GetLabelText().isEmpty());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Requests(true, IPH::M_SET_UNIT_NAME).empty());
}

TEST_P(IPCtlrPopupForms, NetworkSettingsAreShownEditedConfirmedAndSentAsSixteenBytes)
{
    using namespace IPCtlrPopupFormsTestDetail;
    cIPCtlrNetworkForm *form = mPage->GetNetworkForm();
    EXPECT_EQ(form->objectName(), QStringLiteral("IPCtlrNetworkForm"));
    EXPECT_EQ(form->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 364, 384).size());
    EXPECT_EQ(form->GetPanel()->GetTitle(), QStringLiteral("Network Settings"));
    EXPECT_EQ(form->GetKeyboardRect(), cQVTScreenScaling::GetScaledGeometry(245, 188, 300, 260));
    EXPECT_EQ(form->GetDHCPButton()->GetStyle(), QStringLiteral("LATCHING_GREY_GREEN"));

    // As with the name, selecting the slot sends the request, holding type 0 and slot 6.
    form->SelectedManagerSlotChanged(IPCTLR_MANAGER_TYPE_0, 6);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_GET_NETWORK_SETTINGS).empty(); }));
    EXPECT_EQ(Requests(true, IPH::M_GET_NETWORK_SETTINGS), (std::vector<tBytes>{{0, 6}}));
    form->Display();
    // The reply is 14 bytes: the DHCP flag, then address, mask and gateway with four bytes each,
    // then the HTTP flag. Different flag values, 0 and 1, would show up a swap of the two.
    tBytes answer{0};
    PutLong(answer, V4("192.168.1.50"));
    PutLong(answer, V4("255.255.255.0"));
    PutLong(answer, V4("192.168.1.1"));
    answer.push_back(1);
    Answer(mPage->GetNetworkSettingsManager(), answer);
    cSwitchWidget *ip = form->GetAddressEdit(cIPCtlrNetworkForm::FIELD_IP_ADDRESS);
    // All the fields come from one reply, so once the address shows, the others can be checked
    // without waiting again.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return ip->GetLabelText() == "192.168.1.50"; }));
    EXPECT_EQ(form->GetAddressEdit(cIPCtlrNetworkForm::FIELD_SUBNET_MASK)->GetLabelText(), "255.255.255.0");
    EXPECT_EQ(form->GetAddressEdit(cIPCtlrNetworkForm::FIELD_GATEWAY)->GetLabelText(), "192.168.1.1");
    EXPECT_TRUE(form->GetHTTPButton()->GetIsOn());
    EXPECT_FALSE(form->GetDHCPButton()->GetIsOn());
    EXPECT_TRUE(ip->isEnabled());
    EXPECT_FALSE(form->GetApplyButton()->isEnabled());
    EXPECT_FALSE(form->GetCancelButton()->isEnabled());
    for (const TextFit::sMisfit &misfit : TextFit::Check(form, QStringLiteral("Network")))
        ADD_FAILURE() << misfit.ToString().toStdString();

    // DHCP on: the fields go dead and Apply asks about DHCP.
    form->GetDHCPButton()->SetState(1);
    EXPECT_FALSE(ip->isEnabled());
    EXPECT_TRUE(form->GetApplyButton()->isEnabled());
    // With DHCP switched on the form asks its DHCP question in place of the general one, never
    // both. Refusing it returns to the form with the edit still pending.
    Release(form->GetApplyButton());
    EXPECT_TRUE(Shown(form->GetDHCPPopup()));
    EXPECT_FALSE(Shown(form->GetApplyPopup()));
    form->GetDHCPPopup()->ReportNegativeAction();
    EXPECT_TRUE(Shown(form));
    // Cancel puts the stored settings back, DHCP off included, which brings the address fields to
    // life again.
    Release(form->GetCancelButton());
    EXPECT_TRUE(ip->isEnabled());
    EXPECT_FALSE(form->GetApplyButton()->isEnabled());

    // An address typed and typed back again is clean.
    Release(ip);
    const sPlaced keys = PlacedOn(mPage, form->GetKeyboard());
    EXPECT_EQ(keys.mLayer, int(UI_LAYER_KEYBOARD));
    // The keyboard rectangle is in page coordinates, because the keyboard is placed on the page's
    // keyboard layer and not inside the form.
    EXPECT_EQ(keys.mRect, form->GetKeyboardRect());
    form->GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("192.168.1.60")));
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(Shown(form->GetKeyboard()));
    EXPECT_EQ(ip->GetLabelText(), QStringLiteral("192.168.1.60"));
    EXPECT_TRUE(form->GetApplyButton()->isEnabled());
    Release(ip);
    form->GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("192.168.1.50")));
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    // Dirty means different from the stored settings and not touched since: .60 turned Apply on,
    // and typing .50 again turns it off.
    EXPECT_FALSE(form->GetApplyButton()->isEnabled());

    // Another change asks "Apply Changes?"; Yes sends and closes.
    form->GetHTTPButton()->SetState(0);
    Release(ip);
    form->GetKeyboard()->SetAddress(QHostAddress(QStringLiteral("10.1.2.3")));
    emit form->GetKeyboard()->KeyboardResult(form->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
    // Collected from just before Apply, so the count of one belongs to this change alone.
    cTraceCollector traces;
    Release(form->GetApplyButton());
    ASSERT_TRUE(Shown(form->GetApplyPopup()));
    form->GetApplyPopup()->ReportPositiveAction();
    EXPECT_FALSE(Shown(form));
    EXPECT_EQ(traces.Count(QStringLiteral("Network Settings Changed")), 1);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return !Requests(true, IPH::M_SET_NETWORK_SETTINGS).empty(); }));
    // Type 0, slot 6, DHCP off, three addresses of four bytes and the HTTP flag now off: 2 + 1 +
    // 12 + 1 = 16 bytes. The untouched mask and gateway are sent too, since the message carries
    // the whole set.
    tBytes sent{0, 6, 0};
    PutLong(sent, V4("10.1.2.3"));
    PutLong(sent, V4("255.255.255.0"));
    PutLong(sent, V4("192.168.1.1"));
    sent.push_back(0);
    EXPECT_EQ(Requests(true, IPH::M_SET_NETWORK_SETTINGS), std::vector<tBytes>{sent});
    // Once sent, the edit counts as the stored state, so the form is unedited without waiting for
    // a reply.
    EXPECT_FALSE(form->IsFormDirty());
}

TEST_P(IPCtlrPopupForms, StaticSettingsThatWouldLoseTheUnitAreNotApplied)
{
    using namespace IPCtlrPopupFormsTestDetail;
    cIPCtlrNetworkForm *form = mPage->GetNetworkForm();
    form->Display();
    struct sCase
    {
        const char *mAddress;
        const char *mMask;
        const char *mGateway;
        bool mUsable;
    } cases[] = {
        {"10.0.0.5", "255.255.255.0", "10.0.0.1", true},      {"10.0.0.5", "255.255.255.254", "10.0.0.1", true},
        {"0.0.0.0", "255.255.255.0", "10.0.0.1", false},      {"255.255.255.255", "255.255.255.0", "10.0.0.1", false},
        {"10.0.0.5", "255.0.255.0", "10.0.0.1", false},       {"10.0.0.5", "0.0.0.0", "10.0.0.1", false},
        // No gateway leaves the controller reachable on the console's subnet.
        {"10.0.0.5", "255.255.255.0", "0.0.0.0", true},       {"10.0.0.5", "255.255.255.0", "255.255.255.255", true},
    };
    for (const sCase &c : cases)
    {
        // Goes back to the stored settings, so no case inherits the fields of the one before.
        form->CancelPressed();
        const char *const texts[3] = {c.mAddress, c.mMask, c.mGateway};
        for (int field = 0; field < 3; ++field)
        {
            form->GetAddressEdit(cIPCtlrNetworkForm::eField(field))->SetLabelText(QString::fromLatin1(texts[field]));
            // Writing the label directly bypasses the keyboard's result, so the form has to be
            // told to compare its fields again.
            form->UpdateFormDirtyState();
        }
        EXPECT_EQ(form->IsEditValid(), c.mUsable) << c.mAddress << " " << c.mMask << " " << c.mGateway;
        cTraceCollector traces;
        form->ApplyPressed();
        EXPECT_EQ(Shown(form->GetApplyPopup()), c.mUsable) << c.mAddress << " " << c.mMask << " " << c.mGateway;
        // A refusal leaves exactly one trace and no question. Usable settings leave no such trace
        // and get the question.
        EXPECT_EQ(traces.Count(QStringLiteral("unreachable")), c.mUsable ? 0 : 1);
        // The unsaved popup's Apply takes the same road.
        form->ClosePressed();
        ASSERT_TRUE(Shown(form->GetUnsavedPopup()));
        form->GetUnsavedPopup()->ReportPositiveAction();
        // Either way nothing is applied yet: usable settings still wait for the confirmation and
        // unusable ones are refused. The form therefore stays open with its edit.
        EXPECT_TRUE(form->IsFormDirty());
        EXPECT_TRUE(Shown(form));
        // Taken down before the next case, whose check of this popup would otherwise see the one
        // left from here.
        form->GetApplyPopup()->Close();
    }
    // With DHCP on the static fields are not judged.
    form->GetDHCPButton()->SetState(1);
    EXPECT_TRUE(form->IsEditValid());
    ASSERT_TRUE(cCoreRunner::Settle());
    // Nobody answered Yes to the confirmation, so even the usable cases must not have sent
    // anything.
    EXPECT_TRUE(Requests(true, IPH::M_SET_NETWORK_SETTINGS).empty());
}

// "Close" is as tall as Apply and Cancel, in the panel's top-right corner
// inside its 32-unit title bar.
TEST_P(IPCtlrPopupForms, TheCloseSwitchesAreAsTallAsApplyAndCancelInTheTitleBar)
{
    // One popup with the widgets to compare. mDesign is the Close switch's place in unscaled
    // units, relative to the panel.
    struct sCase
    {
        const char *mPopup;
        cStyledPanel *mPanel;
        cSwitchWidget *mClose;
        cSwitchWidget *mApply;
        cSwitchWidget *mCancel;
        QRect mDesign;
    };
    cIPCtlrUnitNameForm *name = mPage->GetUnitNameForm();
    cIPCtlrNetworkForm *network = mPage->GetNetworkForm();
    // Both forms are dereferenced while the table is built, so a missing one has to end the test
    // here.
    ASSERT_TRUE(name && network);
    // Both rectangles end four units before the right edge of their form: 226 + 70 = 296 of 300,
    // and 290 + 70 = 360 of 364.
    const sCase cases[] = {
        {"unit name", name->GetPanel(), name->GetCloseSwitch(), name->GetApplySwitch(), name->GetCancelSwitch(),
         QRect(226, 1, 70, 30)},
        {"network", network->GetPanel(), network->GetCloseButton(), network->GetApplyButton(),
         network->GetCancelButton(), QRect(290, 1, 70, 30)},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPopup);
        // geometry() is relative to the parent, so the position checks below only mean something
        // if that parent is the panel.
        ASSERT_EQ(c.mClose->parentWidget(), c.mPanel);
        EXPECT_EQ(c.mClose->GetLabelText(), QStringLiteral("Close"));
        EXPECT_EQ(c.mClose->geometry(), cQVTScreenScaling::GetScaledGeometry(c.mDesign.x(), c.mDesign.y(),
                                                                              c.mDesign.width(), c.mDesign.height()));
        EXPECT_EQ(c.mClose->height(), c.mApply->height());
        EXPECT_EQ(c.mClose->height(), c.mCancel->height());
        // bottom() is the last row inside the switch: at factor 1 that is 1 + 30 - 1 = 30, within
        // the 32 units of the bar.
        EXPECT_LE(c.mClose->geometry().bottom(), cQVTScreenScaling::GetScaledGeometry(0, 0, 1, 32).height())
            << "inside the title bar";
        // At factor 1 the last column of the unit name's switch is 295. With a panel 300 wide the
        // limit is 300 - 1 - 5 = 294, which leaves one unit of play.
        EXPECT_GE(c.mClose->geometry().right(), c.mPanel->width() - 1 - cQVTScreenScaling::GetScaledGeometry(0, 0, 5, 1).width())
            << "at the panel's right edge";
    }
}

// Every test above runs once per factor, so expected sizes have to go through the scaling and not
// be written as plain pixels.
INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrPopupForms, testing::Values(1.0, 1.5));
