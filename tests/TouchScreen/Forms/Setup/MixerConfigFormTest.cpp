// The mixer configuration page offscreen against the real rack discovery
// object: loading the rack's counts, the remaining mixes and FX sends with
// the buttons they allow, the mode list's items, and the apply task with
// the bytes that reach the rack, its refusal while running and its bound
// wait.
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/MixerConfigScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionPopup.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/SharedCaptionsTranslator.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace MixerConfigFormTestDetail
{
using F = cMixerConfigForm;
constexpr UWORD SET_MIXER_CONFIGURATION = 264;

class MixerConfigFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        // 11 mono groups: the page can show only pairs.
        ASSERT_TRUE(mRack.Start(cRackDiscoveryFixture::MixerConfiguration(11), cRackDiscoveryFixture::Table({})));
        mForm = std::make_unique<F>(FormTestControlData(), nullptr);
        mForm->show();
        ASSERT_TRUE(Shows(F::FIELD_GROUP_MONO, 5));
    }
    void TearDown() override
    {
        mForm.reset();
        mRack.Stop();
        mModel.reset();
    }
    // Until the field's control value is `value` and the page has
    // validated it.
    bool Shows(F::eField field, int value)
    {
        return WaitFor(
            [&]
            {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                return mForm->GetFieldDriver(field)->GetValueInterpreter()->GetCurrentValue() == value;
            },
            5000);
    }
    bool Set(F::eField field, int value)
    {
        mForm->GetFieldDriver(field)->PostContinuousControllerValue(UWORD(value));
        return Shows(field, value);
    }
    void Confirm() { mForm->ActionPopupResult(mForm->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE); }
    // Confirms the page's configuration, answers as a rack that took it and
    // waits until the page's task has ended.
    bool ApplyAndTake()
    {
        const int sent = mRack.CountOf(SET_MIXER_CONFIGURATION);
        testing::internal::CaptureStdout();
        Confirm();
        bool ended = WaitFor([&] { return mRack.CountOf(SET_MIXER_CONFIGURATION) == sent + 1; });
        if (ended)
        {
            tIdentificationBytes taken = mRack.Last(SET_MIXER_CONFIGURATION);
            taken.back() = 0xFF;
            mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, taken);
            ended = cTouchScreenModel::Until(
                [&]
                {
                    cCoreRunner::Tick();
                    return mForm->GetTaskState() == F::TASK_IDLE;
                });
        }
        testing::internal::GetCapturedStdout();
        return ended;
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    cRackDiscoveryFixture mRack;
    std::unique_ptr<F> mForm;
};
} // namespace MixerConfigFormTestDetail

namespace
{
using namespace MixerConfigFormTestDetail;

TEST_P(MixerConfigFormTest, AnOddRackCountLoadsAsTheLowerPairSoThePageDiffersAndMayApply)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("MixerConfigForm"));
    EXPECT_EQ(mForm->GetEditedConfiguration().mNumberOfMonoGroups, 10);
    EXPECT_EQ(mForm->GetEditedConfiguration().mNumberOfMonoAuxes, 10);
    EXPECT_EQ(mForm->GetEditedConfiguration().mMainMixMode, MAIN_MIX_MODE_LR);
    EXPECT_TRUE(mForm->GetGangedButton()->GetIsOn());
    // 10 + 10 + LR 2 + one PAFL pair 2.
    EXPECT_EQ(mForm->GetMixesRemainingField()->GetText(), QStringLiteral("40"));
    EXPECT_EQ(mForm->GetFXRemainingField()->GetText(), QStringLiteral("16"));
    EXPECT_FALSE(mForm->GetMixesRemainingImage()->isVisible());
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());
    // The drivers are there for the surface's rotary, under the screen's prefix.
    for (const char *text : MixerConfigScreenProtocol::FIELD_TEXTS)
    {
        const std::string name = std::string("Pr Mixer Config Form ") + text + " Field";
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
    }
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName("Pr MixerConfig Mains Combo"), nullptr);
}

// The rack takes a configuration without PAFL buses, which the page does not
// offer: its field shows one, without a trace, and the page then differs
// from the rack, so Apply may give the rack one.
TEST_P(MixerConfigFormTest, ARackWithoutPAFLBusesLoadsAsOneWithoutATraceSoThePageDiffers)
{
    cTraceCollector traces;
    mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, {12, 0, 0, 0, 10, 0, 0, 0, 1, 1, 0, 0xFF});
    ASSERT_TRUE(WaitFor(
        [&]
        {
            cCoreRunner::Tick();
            QCoreApplication::processEvents();
            cSyscallPollLocker lock;
            const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
            return rack != nullptr && rack->GetMixerConfiguration().mNumberOfPAFLs == 0;
        },
        5000));
    // The page has reloaded once it shows the new mono groups.
    ASSERT_TRUE(Shows(F::FIELD_GROUP_MONO, 6));
    ASSERT_TRUE(Shows(F::FIELD_PAFL, 1));
    EXPECT_EQ(traces.Count(QStringLiteral("out of range")), 0);
    EXPECT_EQ(mForm->GetEditedConfiguration().mNumberOfPAFLs, 1);
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
}

TEST_P(MixerConfigFormTest, TooManyMixesOrFXSendsShowTheOverrunWithTheCrossAndCannotApply)
{
    for (auto field : {F::FIELD_GROUP_MONO, F::FIELD_AUX_MONO})
        ASSERT_TRUE(Set(field, 0));
    ASSERT_TRUE(Set(F::FIELD_GROUP_STEREO, 32));
    // 64 + LR 2 + one PAFL pair 2.
    EXPECT_EQ(mForm->GetMixesRemainingField()->GetText(), QStringLiteral("-4"));
    EXPECT_TRUE(mForm->GetMixesRemainingImage()->isVisible());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetResetButton()->isEnabled());

    ASSERT_TRUE(Set(F::FIELD_GROUP_STEREO, 0));
    ASSERT_TRUE(Set(F::FIELD_FX_MONO, 8));
    ASSERT_TRUE(Set(F::FIELD_FX_STEREO, 1));
    EXPECT_EQ(mForm->GetFXRemainingField()->GetText(), QStringLiteral("-1"));
    EXPECT_TRUE(mForm->GetFXRemainingImage()->isVisible());
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

TEST_P(MixerConfigFormTest, TheModeListCarriesModesSixAndFiveOnItsLastTwoItemsAndNoneHidesTheMainStrips)
{
    struct sCase
    {
        int mItem;
        eMainMixMode mMode;
    };
    for (const sCase &c : {sCase{0, MAIN_MIX_MODE_NONE}, sCase{1, MAIN_MIX_MODE_LR}, sCase{4, MAIN_MIX_MODE_LCR},
                           sCase{5, MAIN_MIX_MODE_LCR_PLUS}, sCase{6, MAIN_MIX_MODE_5P1_SURROUND}})
    {
        mForm->GetMainsSelect()->SetCurrentIndex(c.mItem);
        EXPECT_EQ(mForm->GetMainsSelectSelectedItem(), c.mMode) << c.mItem;
        mForm->SetMainsSelectSelectedItem(c.mMode);
        EXPECT_EQ(mForm->GetMainsSelect()->CurrentIndex(), c.mItem) << c.mItem;
    }
    mForm->GetMainsSelect()->SetCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mForm->GetMainChannelStripsLabel()->isVisible());
    EXPECT_FALSE(mForm->GetGangedButton()->isVisible());
    mForm->GetMainsSelect()->SetCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mForm->GetMainChannelStripsLabel()->isVisible());

    testing::internal::CaptureStdout();
    mForm->SetMainsSelectSelectedItem(eMainMixMode(9));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MainsCombo attempt to set item out of range"), std::string::npos) << out;
    EXPECT_EQ(mForm->GetMainsSelect()->CurrentIndex(), 1);
}

// While the mode list is open its drop-down is in front of the page, and
// the help speaks of it.
TEST_P(MixerConfigFormTest, TheOpenModeListIsWhatTheHelpSpeaksOf)
{
    cListSelectionPopup *popup = mForm->GetMainsSelect()->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetHelpName(), "MainModeSelect");
    F *form = mForm.get();
    cFormHolder holder(FormTestControlData(), mForm.release(), QSize(790, 600));
    holder.show();
    QCoreApplication::processEvents();
    form->GetMainsSelect()->OpenListBox();
    ASSERT_TRUE(popup->IsDisplayed());
    const cHelpLinkedObject *front = form->GetLinkedChild();
    ASSERT_EQ(front, popup);
    EXPECT_EQ(front->GetHelpName(), "MainModeSelect");
    popup->Close();
    EXPECT_NE(form->GetLinkedChild(), popup);
}

TEST_P(MixerConfigFormTest, ApplySendsTheElevenBytesAndTheTaskEndsWhenTheConfigurationComesBack)
{
    ASSERT_TRUE(Set(F::FIELD_GROUP_MONO, 6));
    testing::internal::CaptureStdout();
    Confirm();
    ASSERT_TRUE(WaitFor([&] { return mRack.CountOf(SET_MIXER_CONFIGURATION) == 1; }));
    EXPECT_EQ(mForm->GetTaskState(), F::TASK_SENT);
    EXPECT_TRUE(mForm->GetProgressPopup()->IsDisplaying());
    // 12 mono groups, the rest as the rack has them, flag 0.
    EXPECT_EQ(mRack.Last(SET_MIXER_CONFIGURATION), (tIdentificationBytes{12, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1, 0}));
    // A second confirmation during the task is refused.
    Confirm();
    mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, {12, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1, 0xFF});
    const bool ended = cTouchScreenModel::Until(
        [&]
        {
            cCoreRunner::Tick();
            return mForm->GetTaskState() == F::TASK_IDLE;
        });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended);
    EXPECT_NE(out.find("Cannot apply mix config - form is busy"), std::string::npos) << out;
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    EXPECT_EQ(mRack.CountOf(SET_MIXER_CONFIGURATION), 1);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

// Once the rack has taken a new main mode or a new ganging of its left and
// right mains, the main strips are named after their place in the mode;
// other changes rename nothing.
TEST_P(MixerConfigFormTest, ANewMainModeOrGangingNamesTheMainStripsAfterTheirPlaces)
{
    cUINameColourManager *names = cUIManagerHolder::Instance()->GetUINameColourManager();
    ASSERT_NE(names, nullptr);
    const QString untouched = QStringLiteral("Untouched");
    const auto nameAll = [&]
    {
        for (int strip = 0; strip < 6; ++strip)
            names->SetName(sChannelStripKey{MAIN_CHANNEL, UBYTE(strip)}, untouched);
    };
    const auto named = [&](int strip) { return names->GetName(sChannelStripKey{MAIN_CHANNEL, UBYTE(strip)}); };
    const struct
    {
        eMainMixMode mMode;
        bool mGanged;
        std::vector<const char *> mNames; // of main strips 0 to 5; null: not renamed
    } cases[] = {
        {MAIN_MIX_MODE_5P1_SURROUND, true, {"LR", nullptr, "C", "LFE", "sLR", nullptr}},
        {MAIN_MIX_MODE_5P1_SURROUND, false, {"L", "R", "C", "LFE", "sL", "sR"}},
        {MAIN_MIX_MODE_LR_MSUM, false, {"L", "R", "M", "Msum", nullptr, nullptr}},
        {MAIN_MIX_MODE_LCR, true, {"LR", nullptr, "C", nullptr, nullptr, nullptr}},
    };
    for (const auto &c : cases)
    {
        nameAll();
        mForm->SetMainsSelectSelectedItem(c.mMode);
        cSwitchWidget *gang = c.mGanged ? mForm->GetGangedButton() : mForm->GetIndividualButton();
        QTest::mousePress(gang, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(gang, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_EQ(mForm->GetGangedButton()->GetIsOn(), c.mGanged) << c.mMode;
        QMetaObject::invokeMethod(mForm.get(), "FieldChanged");
        ASSERT_TRUE(ApplyAndTake()) << c.mMode << " ganged " << c.mGanged;
        for (int strip = 0; strip < 6; ++strip)
            EXPECT_EQ(named(strip), c.mNames[size_t(strip)] != nullptr ? QString::fromLatin1(c.mNames[size_t(strip)])
                                                                       : untouched)
                << "mode " << int(c.mMode) << " ganged " << c.mGanged << " strip " << strip;
    }

    nameAll();
    ASSERT_TRUE(Set(F::FIELD_GROUP_MONO, 6));
    ASSERT_TRUE(ApplyAndTake());
    for (int strip = 0; strip < 6; ++strip)
        EXPECT_EQ(named(strip), untouched) << "more groups under the same mains, strip " << strip;
}

TEST_P(MixerConfigFormTest, ARackThatNeverAnswersEndsTheTaskAfterItsWaitAndReloads)
{
    mForm->SetTaskWaitForTest(300);
    ASSERT_TRUE(Set(F::FIELD_GROUP_MONO, 7));
    testing::internal::CaptureStdout();
    Confirm();
    ASSERT_TRUE(WaitFor([&] { return mRack.CountOf(SET_MIXER_CONFIGURATION) == 1; }));
    const bool ended = cTouchScreenModel::Until([&] { return mForm->GetTaskState() == F::TASK_IDLE; });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended);
    EXPECT_NE(out.find("Mix config task gave up waiting in state 3"), std::string::npos) << out;
    EXPECT_FALSE(mForm->GetProgressPopup()->IsDisplaying());
    EXPECT_TRUE(Shows(F::FIELD_GROUP_MONO, 5));
    // A late configuration is an outside change now: the page just reloads.
    mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, cRackDiscoveryFixture::MixerConfiguration(8));
    EXPECT_TRUE(Shows(F::FIELD_GROUP_MONO, 4));
}

// Both panels at their full widths inside the 768 units the set-up
// container gives the page, and each count centred under its label, alone
// or with its cross.
TEST_P(MixerConfigFormTest, ThePanelsFitThePageAndEachCountStandsCentredUnderItsLabel)
{
    const double f = GetParam();
    const auto *set = mForm->findChild<QWidget *>(QStringLiteral("SetConfigPanel"));
    const auto *display = mForm->findChild<QWidget *>(QStringLiteral("DisplayConfigPanel"));
    ASSERT_NE(set, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(set->width(), qRound(561 * f));
    EXPECT_EQ(display->width(), qRound(189 * f));
    EXPECT_EQ(set->height(), qRound(488 * f));
    EXPECT_EQ(display->height(), qRound(488 * f));
    const int page = qRound(768 * f);
    EXPECT_LE(set->geometry().right(), display->geometry().left() - 1) << "the panels overlap";
    EXPECT_LT(display->geometry().right(), page);

    struct sCounter
    {
        const char *mLabel;
        cTextDisplay *mField;
        cImageWidget *mImage;
    };
    const sCounter counters[] = {{"MixesRemainingLabel", mForm->GetMixesRemainingField(),
                                  mForm->GetMixesRemainingImage()},
                                 {"FXRemainingLabel", mForm->GetFXRemainingField(), mForm->GetFXRemainingImage()}};
    // Centres in the panel, in pixels times two so that halves stay whole.
    const auto centre = [&](const QRect &rect) { return rect.left() + rect.right() + 1; };
    const auto check = [&](const char *what)
    {
        QCoreApplication::processEvents();
        for (const sCounter &c : counters)
        {
            const auto *label = display->findChild<cTextDisplay *>(QString::fromLatin1(c.mLabel));
            ASSERT_NE(label, nullptr) << c.mLabel;
            ASSERT_EQ(c.mField->parentWidget(), display) << c.mLabel;
            QRect shown = c.mField->geometry();
            if (c.mImage->isVisibleTo(display))
                shown = shown.united(c.mImage->geometry());
            EXPECT_LE(std::abs(centre(shown) - centre(label->geometry())), 2) << what << ": " << c.mLabel;
            EXPECT_GT(c.mField->y(), label->y()) << what << ": " << c.mLabel;
        }
    };
    ASSERT_FALSE(mForm->GetMixesRemainingImage()->isVisibleTo(display));
    check("no cross");
    // 64 + LR 2 + one PAFL pair 2 mixes, 16 + 1 FX sends: both crosses.
    for (auto field : {F::FIELD_GROUP_MONO, F::FIELD_AUX_MONO})
        ASSERT_TRUE(Set(field, 0));
    ASSERT_TRUE(Set(F::FIELD_GROUP_STEREO, 32));
    ASSERT_TRUE(Set(F::FIELD_FX_MONO, 8));
    ASSERT_TRUE(Set(F::FIELD_FX_STEREO, 1));
    ASSERT_TRUE(mForm->GetMixesRemainingImage()->isVisibleTo(display));
    ASSERT_TRUE(mForm->GetFXRemainingImage()->isVisibleTo(display));
    check("with the cross");
}

// The value fields keep the page's own names (without their "m"), for the
// tools that find them by name.
TEST_P(MixerConfigFormTest, EachValueFieldIsFoundByItsName)
{
    const struct
    {
        const char *mName;
        F::eField mField;
    } cases[] = {{"GroupMonoValue", F::FIELD_GROUP_MONO},     {"GroupStereoValue", F::FIELD_GROUP_STEREO},
                 {"FXMonoValue", F::FIELD_FX_MONO},           {"FXStereoValue", F::FIELD_FX_STEREO},
                 {"AuxMonoValue", F::FIELD_AUX_MONO},         {"AuxStereoValue", F::FIELD_AUX_STEREO},
                 {"MatrixMonoValue", F::FIELD_MATRIX_MONO},   {"MatrixStereoValue", F::FIELD_MATRIX_STEREO},
                 {"PAFLStereoValue", F::FIELD_PAFL}};
    for (const auto &c : cases)
        EXPECT_EQ(mForm->findChild<cValueWidget *>(QString::fromLatin1(c.mName)), mForm->GetField(c.mField))
            << c.mName;
}

// The page is built under marks of the shared captions and channel type names.
TEST_P(MixerConfigFormTest, ItsHeadsTakeTheChannelTypeNamesAndItsButtonsTheSharedLabels)
{
    mForm.reset();
    {
        const cMarkingTranslator marks({{"cUICommonTr", "<%1>"}, {"Channel Types", "[%1]"}});
        mForm = std::make_unique<F>(FormTestControlData(), nullptr);
    }
    // A text display drops the "m" of its object name.
    const auto text = [&](const char *name)
    {
        const auto *label = mForm->findChild<cTextDisplay *>(QString::fromLatin1(name));
        return label != nullptr ? label->GetText() : QStringLiteral("missing");
    };
    const std::vector<std::pair<const char *, const char *>> expected = {
        {"MonoLabel", "[Mono]"}, {"StereoLabel", "[Stereo]"}, {"GroupLabel", "[Group]"},
        {"AuxLabel", "[Aux]"},   {"MatrixLabel", "[Matrix]"}, {"MainLabel", "[Main]"},
        {"FXLabel", "<FX>"},     {"MainChannelStripsLabel", "<Main Channel Strips>"}};
    for (const auto &row : expected)
        EXPECT_EQ(text(row.first), QString::fromLatin1(row.second)) << row.first;
    EXPECT_EQ(mForm->GetApplyButton()->GetLabelText(), QStringLiteral("<Apply>"));
    EXPECT_EQ(mForm->GetResetButton()->GetLabelText(), QStringLiteral("<Cancel>"));
}

INSTANTIATE_TEST_SUITE_P(Scales, MixerConfigFormTest, testing::Values(1.0, 1.25));
} // namespace
