// The "PEQ Options" form offscreen at scaling factor 1: its layout, the
// confirmation before a full-range switch goes off, and which switches a
// channel enables.
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"

#include "QVTQtGUIComponents/FormHolder.h"
#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "PEQPageFixture.h"
#include "Support/QtPrinters.h"

#include <QSignalSpy>
#include <QTest>

class PEQOptionsFormTest : public cPEQPageTest
{
protected:
    void SetUp() override
    {
        cPEQPageTest::SetUp();
        MakeForm();
    }
    void DeleteForms() override { mHolder.reset(); }
    void MakeForm()
    {
        // The old holder goes before the new form is built, so a repeated call never has two forms
        // at work. mForm is then replaced, so widget pointers taken from it earlier must be
        // fetched again.
        mHolder.reset();
        mForm = new cPEQOptionsForm(*mDialog, false, nullptr);
        mHolder = std::make_unique<cFormHolder>(*mDialog, mForm, QSize(250, 354));
        // The holder now has a Qt parent as well as a unique_ptr. That works only while mHolder is
        // reset before mDialog, since a dialog destroyed first would delete the holder as its
        // child.
        mHolder->setParent(mDialog.get());
        mHolder->AboutToShowForm();
        mHolder->show();
        mDialog->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        // The drivers' first tick only learns their controls' states.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    // The rack's attribute object reports full range on.
    void FullRangeOn(cUnitStandIn *attributes, cSwitchWidget *widget)
    {
        attributes->Send(0x1000, {1});
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return widget->GetState() == 1; }));
    }
    static void Press(cSwitchWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(widget, button, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(widget, button, Qt::NoModifier, QPoint(10, 10));
    }
    bool PopupShown() const { return mForm->GetConfirmationPopup()->IsDisplaying(); }

    cPEQOptionsForm *mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PEQOptionsFormTest, TheFormHasItsSizePanelAndNoWidthLatchOnAFullSizeSurface)
{
    EXPECT_EQ(mForm->objectName(), "PEQOptionsForm");
    EXPECT_EQ(mForm->size(), QSize(250, 354));
    auto *latch = mForm->findChild<cLabeledComponent *>(QStringLiteral("mWidthLatch"));
    ASSERT_NE(latch, nullptr);
    EXPECT_TRUE(latch->findChildren<cSwitchWidget *>().isEmpty());
    // The labelled frame exists even where its switch does not, so finding "mWidthLatch" by name
    // says nothing about this pointer, which is null here.
    EXPECT_EQ(mForm->GetWidthLatchSwitch(), nullptr);
    EXPECT_NE(mForm->findChild<cLabeledComponent *>(QStringLiteral("mFillCurvesSwitch")), nullptr);
    EXPECT_EQ(mForm->GetFullRangePanel()->objectName(), "FullRangePanel");
    EXPECT_EQ(mForm->GetInputFullRangeSwitch()->parentWidget()->objectName(), "mInputFullRangeSwitch");
    EXPECT_EQ(mForm->GetMixFullRangeSwitch()->parentWidget()->objectName(), "mMixFullRangeSwitch");
    EXPECT_EQ(std::string(mForm->GetInputFullRangeDriver()->GetAudioObject()->GetName()),
              "Pr ChannelInput Full Range Switch");
    EXPECT_EQ(std::string(mForm->GetMixFullRangeDriver()->GetAudioObject()->GetName()),
              "Pr ChannelMix Full Range Switch");

    QSignalSpy latchChanges(mForm, &cPEQOptionsForm::WidthLatchOptionChanged);
    // The call goes by name and returns false if no such invokable method exists, so the zero
    // count below cannot come from a call that never ran.
    ASSERT_TRUE(QMetaObject::invokeMethod(mForm, "SetWidthLatch", Q_ARG(bool, true)));
    EXPECT_EQ(latchChanges.count(), 0);
}

TEST_F(PEQOptionsFormTest, SwitchingFullRangeOffAsksFirstAndOnlyYesSendsIt)
{
    cSwitchWidget *input = mForm->GetInputFullRangeSwitch();
    FullRangeOn(mInputAttributes.get(), input);
    Press(input);
    EXPECT_TRUE(PopupShown());
    // The press alone must leave the state at 1; the switch moves only once the popup is answered.
    EXPECT_EQ(input->GetState(), 1);

    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE);
    EXPECT_EQ(input->GetState(), 1);

    mInputAttributes->Clear();
    Press(input);
    mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE);
    EXPECT_EQ(input->GetState(), 0);
    EXPECT_TRUE(UntilTicked([&] { return mInputAttributes->Got(0x1000, {0}); }));
}

TEST_F(PEQOptionsFormTest, SwitchingFullRangeOnNeedsNoConfirmation)
{
    cSwitchWidget *input = mForm->GetInputFullRangeSwitch();
    ASSERT_EQ(input->GetState(), 0);
    Press(input);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(input->GetState(), 1);
    EXPECT_TRUE(UntilTicked([&] { return mInputAttributes->Got(0x1000, {1}); }));
}

TEST_F(PEQOptionsFormTest, ARightButtonOrADisabledSwitchShowsNoConfirmation)
{
    cSwitchWidget *mix = mForm->GetMixFullRangeSwitch();
    FullRangeOn(mMixAttributes.get(), mix);
    Press(mix, Qt::RightButton);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(mix->GetState(), 1);

    // An input channel disables the mix switch but leaves its state at 1, so a left press here
    // would ask for confirmation if the switch still took it.
    Select(Channel(INPUT_CHANNEL, 0));
    ASSERT_FALSE(mix->isEnabled());
    Press(mix);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(mix->GetState(), 1);
}

TEST_F(PEQOptionsFormTest, TheChannelKindEnablesItsFullRangeSwitch)
{
    // No channel at construction: both keep their default.
    EXPECT_TRUE(mForm->GetInputFullRangeSwitch()->isEnabled());
    EXPECT_TRUE(mForm->GetMixFullRangeSwitch()->isEnabled());
    const struct
    {
        eChannelStripType mType;
        bool mInput, mMix;
    } cases[] = {{INPUT_CHANNEL, true, false},  {FX_RETURN_CHANNEL, true, false}, {MONO_AUX_CHANNEL, false, true},
                 {MAIN_CHANNEL, false, true},   {STEREO_GROUP_CHANNEL, false, true}, {DCA_CHANNEL, false, false}};
    for (const auto &c : cases)
    {
        cChannel *channel = Channel(c.mType, 0);
        ASSERT_NE(channel, nullptr) << int(c.mType);
        Select(channel);
        EXPECT_EQ(mForm->GetInputFullRangeSwitch()->isEnabled(), c.mInput) << int(c.mType);
        EXPECT_EQ(mForm->GetMixFullRangeSwitch()->isEnabled(), c.mMix) << int(c.mType);
    }
    // A later form takes the selected channel's rule at once.
    MakeForm();
    // The loop leaves the DCA channel selected, the one row with both switches off. As a form
    // without a channel enables both, two disabled switches prove that the new form read the
    // selection. Another last row would change these two expectations.
    EXPECT_FALSE(mForm->GetInputFullRangeSwitch()->isEnabled());
    EXPECT_FALSE(mForm->GetMixFullRangeSwitch()->isEnabled());
}
