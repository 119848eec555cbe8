// The bucket-brigade delay's front panel as the FX screens' factory makes
// it for the real FX unit 1 of the real rack model, rendered offscreen at
// two scales: its frame and name, its artwork, the place of its controls,
// which controls show for each position of its four mode switches, its
// tap buttons and the tempo its note selectors are told.
#include "TouchScreen/Forms/Metering/FXForm.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/BucketBrigadeControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <set>

namespace BucketBrigadePanelTestDetail
{
using H = cUIManagerHolder;
using B = cBucketBrigadeControlUnit;

cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
} // namespace BucketBrigadePanelTestDetail

class BucketBrigadePanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using H = BucketBrigadePanelTestDetail::H;
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        mHost = std::make_unique<cFormBase>(BucketBrigadePanelTestDetail::ControlData(), nullptr);
        BucketBrigadePanelTestDetail::Unit(0)->SetFXUnitType(32);
        cFXControlUnitBase *panel =
            cFXForm::CreateFXControlUnit("FXForm", mHost.get(), BucketBrigadePanelTestDetail::Unit(0));
        mPanel.reset(qobject_cast<cBucketBrigadeControlUnit *>(panel));
        ASSERT_NE(mPanel, nullptr) << "the factory made no bucket-brigade panel for type 32";
        mPanel->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        mPanel.reset();
        mHost.reset();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // What a wrapper's interpreter holds once a post arrived.
    static bool Holds(cUserControlDriverWrapper *wrapper, UWORD value)
    {
        return cTouchScreenModel::Until([&] { return wrapper->GetValueInterpreter()->GetCurrentValue() == value; },
                                        3000);
    }
    // The four mode switches at their states.
    void SetModes(bool bpm, bool locked, bool linked, bool notes)
    {
        mPanel->GetBPMModeSwitch()->UpdateToPos(bpm ? 1.0f : 0.0f);
        mPanel->GetGlobalLockSwitch()->UpdateToPos(locked ? 1.0f : 0.0f);
        mPanel->GetLinkSwitch()->UpdateToPos(linked ? 1.0f : 0.0f);
        mPanel->GetNoteModeSwitch()->UpdateToPos(notes ? 1.0f : 0.0f);
        mPanel->ControlsState();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cBucketBrigadeControlUnit> mPanel;
};

TEST_P(BucketBrigadePanelTest, ThePanelHasTheScaledFrameItsNameAndTheModelsArtwork)
{
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm Bucket Brigade:1"));
    EXPECT_STREQ(mPanel->GetUnitName(), "FXForm Bucket Brigade");
    EXPECT_TRUE(mPanel->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(mPanel->styleSheet(), QStringLiteral("background-color: rgb(50, 250, 50);"));
    ASSERT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    EXPECT_EQ(mPanel->GetBackgroundPixmap().size(), QSize(790, 272));
    // The artwork covers the panel: no green shows through.
    const QImage shot = mPanel->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, 3), QColor(50, 250, 50));
    // The screen sizes a panel again after the scaling changed.
    mPanel->setFixedSize(10, 10);
    mPanel->Resize();
    EXPECT_EQ(mPanel->size(), cFXGUIIdentity::GetFXSize());
}

TEST_P(BucketBrigadePanelTest, ComponentsSitAtTheirDesignRectanglesWithCornerInsets)
{
    using B = cBucketBrigadeControlUnit;
    EXPECT_EQ(mPanel->GetTap(B::LEFT_TAP)->geometry(), cFXGUIIdentity::GetResizedRect(269, 126, 71, 46));
    EXPECT_EQ(mPanel->GetTap(B::BPM_TAP)->geometry(), cFXGUIIdentity::GetResizedRect(352, 126, 71, 46));
    EXPECT_EQ(mPanel->GetSelector(B::RIGHT_NOTE)->geometry(), cFXGUIIdentity::GetResizedRect(441, 113, 48, 76));
    EXPECT_EQ(mPanel->GetRotary(B::LEVEL_PARAM)->geometry(), cFXGUIIdentity::GetResizedRect(553, 162, 52, 52));
    EXPECT_EQ(mPanel->GetLeftMeter()->geometry(), cFXGUIIdentity::GetResizedRect(300, 70, 18, 18));
    EXPECT_EQ(mPanel->GetSourceName()->geometry(), cFXGUIIdentity::GetResizedRect(54, 240, 135, 24));
    EXPECT_EQ(mPanel->GetLibraryScroller()->geometry(), cFXGUIIdentity::GetResizedRect(54, 210, 135, 24));
    // The lever switches are inset at the sides only; the square ones all
    // round, as their corners scale.
    const QMargins lever = mPanel->GetGlobalLockSwitch()->GetOffsets();
    EXPECT_EQ(lever.top(), 0);
    EXPECT_EQ(lever.bottom(), 0);
    EXPECT_EQ(lever.left(), cFXGUIIdentity::GetResizedRect(279, 218, 10, 1).width());
    EXPECT_EQ(lever.right(), cFXGUIIdentity::GetResizedRect(319, 218, 10, 1).width());
    const QMargins square = mPanel->GetLinkSwitch()->GetOffsets();
    EXPECT_EQ(square.top(), cFXGUIIdentity::GetResizedRect(356, 63, 5, 5).height());
    EXPECT_EQ(square.bottom(), cFXGUIIdentity::GetResizedRect(406, 97, 5, 5).height());
    EXPECT_GT(square.left(), 0);
}

// Which of the overlapping taps, selectors and labels show, for every
// position of the BPM/ms, global lock, link and note mode switches.
TEST_P(BucketBrigadePanelTest, TheModeSwitchesDecideWhichTapsSelectorsAndLabelsShow)
{
    using B = cBucketBrigadeControlUnit;
    for (int combination = 0; combination < 16; ++combination)
    {
        const bool bpm = (combination & 1) != 0;
        const bool locked = (combination & 2) != 0;
        const bool linked = (combination & 4) != 0;
        const bool notes = (combination & 8) != 0;
        SetModes(bpm, locked, linked, notes);
        std::set<int> taps;
        std::set<int> selectors;
        std::set<int> labels;
        if (bpm)
        {
            taps = {locked ? B::GLOBAL_BPM_TAP : B::BPM_TAP};
            const int left = notes ? B::LEFT_NOTE : B::LEFT_FRACTION;
            selectors = {left, linked ? left + 1 : left + 2};
            labels = {B::LABEL_TAP, B::LABEL_BPM, B::LABEL_L, B::LABEL_R, B::LABEL_FRACTION, B::LABEL_NOTE};
        }
        else
        {
            if (locked)
                taps = {B::GLOBAL_LEFT_TAP, B::GLOBAL_RIGHT_TAP};
            else
                taps = {B::LEFT_TAP, linked ? B::LEFT_LINKED_TAP : B::RIGHT_TAP};
            labels = {B::LABEL_L_TAP, B::LABEL_R_TAP, B::LABEL_MS_LEFT, B::LABEL_MS_RIGHT};
        }
        for (int t = 0; t < B::NUMBER_OF_TAPS; ++t)
            EXPECT_EQ(mPanel->GetTap(B::eTap(t))->isVisibleTo(mPanel.get()), taps.count(t) == 1)
                << "combination " << combination << " tap " << t;
        for (int n = 0; n < B::NUMBER_OF_SELECTORS; ++n)
            EXPECT_EQ(mPanel->GetSelector(B::eSelector(n))->isVisibleTo(mPanel.get()), selectors.count(n) == 1)
                << "combination " << combination << " selector " << n;
        for (int l = 0; l < B::NUMBER_OF_LABELS; ++l)
            EXPECT_EQ(mPanel->GetLabel(B::eLabel(l))->isVisibleTo(mPanel.get()), labels.count(l) == 1)
                << "combination " << combination << " label " << l;
        EXPECT_EQ(mPanel->GetNoteModeSwitch()->isVisibleTo(mPanel.get()), bpm) << combination;
    }
}

TEST_P(BucketBrigadePanelTest, BeforeAnyValueThePanelShowsTheMillisecondTaps)
{
    using B = cBucketBrigadeControlUnit;
    EXPECT_TRUE(mPanel->GetTap(B::LEFT_TAP)->isVisibleTo(mPanel.get()));
    EXPECT_TRUE(mPanel->GetTap(B::RIGHT_TAP)->isVisibleTo(mPanel.get()));
    EXPECT_FALSE(mPanel->GetTap(B::BPM_TAP)->isVisibleTo(mPanel.get()));
    EXPECT_FALSE(mPanel->GetSelector(B::LEFT_FRACTION)->isVisibleTo(mPanel.get()));
}

// Two presses on the left tap, and what the delay parameter's driver then
// holds. The first press only arms; every press is the next reference.
TEST_P(BucketBrigadePanelTest, TwoTapsSetTheDelayWithinItsBounds)
{
    using B = cBucketBrigadeControlUnit;
    cUserControlDriverWrapper *left = mPanel->GetTapWrapper(B::LEFT_TAP);
    ASSERT_NE(left, nullptr);
    mPanel->LeftTapPressed(10000); // arms
    mPanel->LeftTapPressed(10500);
    EXPECT_TRUE(Holds(left, 500));
    mPanel->LeftTapPressed(13500); // 3000: within a fifth of 2700
    EXPECT_TRUE(Holds(left, 2700));
    mPanel->LeftTapPressed(16800); // 3300: too slow
    mPanel->LeftTapPressed(16803); // 3 ms: too fast
    mPanel->LeftTapPressed(17803);
    EXPECT_TRUE(Holds(left, 1000));
    // A press long after the last must not wrap round to a short delay.
    mPanel->LeftTapPressed(17803 + 65536 + 500);
    mPanel->LeftTapPressed(17803 + 65536 + 500 + 800);
    EXPECT_TRUE(Holds(left, 800)) << "the long interval posted nothing, the next one did";
    // Losing the surface control disarms: the next press only arms.
    mPanel->LeftTapConnectionChanged(false);
    mPanel->LeftTapPressed(200000);
    mPanel->LeftTapPressed(200300);
    EXPECT_TRUE(Holds(left, 300));
    EXPECT_TRUE(mPanel->GetTapState(B::LEFT_TAP).mArmed);
}

TEST_P(BucketBrigadePanelTest, ALongIntervalPostsNothingAndAFirstPressOnlyArms)
{
    using B = cBucketBrigadeControlUnit;
    cUserControlDriverWrapper *right = mPanel->GetTapWrapper(B::RIGHT_TAP);
    mPanel->RightTapPressed(1000);
    mPanel->RightTapPressed(1000 + 65536 + 500); // would wrap to 500 in 16 bits
    mPanel->RightTapPressed(1000 + 65536 + 500 + 700);
    EXPECT_TRUE(Holds(right, 700));
    EXPECT_NE(right->GetValueInterpreter()->GetCurrentValue(), 500);
}

// In BPM mode locked to the global tempo, the global BPM tap posts to the
// rack's tempo and leaves the unit's delay alone; a BPM tap of 500 ms sets
// the left delay, and every selector is then told 120 BPM.
TEST_P(BucketBrigadePanelTest, BPMTapsPostToTheirOwnTargetsAndTellTheSelectorsTheTempo)
{
    using B = cBucketBrigadeControlUnit;
    SetModes(true, true, false, true);
    mPanel->GlobalBPMTapPressed(1000);
    mPanel->GlobalBPMTapPressed(1400);
    EXPECT_TRUE(Holds(mPanel->GetTapWrapper(B::GLOBAL_BPM_TAP), 400));
    EXPECT_NE(mPanel->GetTapWrapper(B::BPM_TAP)->GetValueInterpreter()->GetCurrentValue(), 400);

    for (int s = 0; s < B::NUMBER_OF_SELECTORS; ++s)
        EXPECT_EQ(mPanel->GetSelector(B::eSelector(s))->GetBPM(), cFXTapUtility::GetGlobalBPMMax()) << s;
    mPanel->BPMTapPressed(5000);
    mPanel->BPMTapPressed(5500);
    EXPECT_TRUE(Holds(mPanel->GetTapWrapper(B::BPM_TAP), 500));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mPanel->GetSelector(B::RIGHT_FRACTION)->GetBPM() == 120; }));
    for (int s = 0; s < B::NUMBER_OF_SELECTORS; ++s)
        EXPECT_EQ(mPanel->GetSelector(B::eSelector(s))->GetBPM(), 120) << s;
}

TEST_P(BucketBrigadePanelTest, SwitchesAndSelectorsStepThroughTheParametersValues)
{
    using B = cBucketBrigadeControlUnit;
    // The EQ modes are three steps of the parameter; two-position switches two.
    cUserControlSwitch *eq = mPanel->GetLeftEQSwitch();
    ASSERT_EQ(eq->GetNumberOfStateMapStates(), 3);
    EXPECT_FLOAT_EQ(eq->GetStatePosition(1), 0.5f);
    EXPECT_FLOAT_EQ(eq->GetStatePosition(2), 1.0f);
    EXPECT_EQ(mPanel->GetLinkSwitch()->GetNumberOfStateMapStates(), 2);
    EXPECT_TRUE(mPanel->GetBPMModeSwitch()->IsInverted());
    // The note selectors: 15 notes of one step each.
    cFXTapNoteWidgetImages *notes = mPanel->GetSelector(B::LEFT_NOTE)->GetImages();
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->GetNumberOfStateMapStates(), 15);
    EXPECT_FLOAT_EQ(notes->GetStatePosition(7), float(7.0 / 14.0));
    EXPECT_EQ(mPanel->GetSelector(B::LEFT_NOTE)->GetImages(), mPanel->GetSelector(B::RIGHT_NOTE)->GetImages());
    EXPECT_NE(mPanel->GetSelector(B::LEFT_NOTE)->GetImages(), mPanel->GetSelector(B::LEFT_FRACTION)->GetImages());
}

TEST_P(BucketBrigadePanelTest, TheSourceNameAndProgramNameFollowTheUnit)
{
    emit BucketBrigadePanelTestDetail::Unit(0)->FirstReceivePointNameChanged(QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 3"));
    EXPECT_EQ(mPanel->GetLibraryScroller()->GetTextDisplay()->GetText(),
              BucketBrigadePanelTestDetail::Unit(0)->GetProgramName());
    // The library wrapper only gives a surface control something to turn.
    ASSERT_NE(mPanel->findChild<cUserControlDriverWrapper *>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, BucketBrigadePanelTest, testing::Values(1.0, 1.5));

namespace BucketBrigadePanelTestDetail
{
bool Exists(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}
} // namespace BucketBrigadePanelTestDetail

// A panel for the last unit carries 16 in its names; deleting a panel takes
// every net object it made with it.
TEST_P(BucketBrigadePanelTest, NamesCarryTheUnitAndThePanelTakesItsObjectsWithIt)
{
    using namespace BucketBrigadePanelTestDetail;
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade 1 ParamControl 1"));
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade 1 AltControl 3"));
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade 1 Left Tap Meter"));
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade Library Driver 1"));
    mPanel.reset();
    for (const char *name : {"Un FXForm Bucket Brigade 1 ParamControl 1", "Un FXForm Bucket Brigade 1 ParamControl 159",
                             "Un FXForm Bucket Brigade 1 AltControl 3", "Un FXForm Bucket Brigade 1 Left Tap Meter",
                             "Un FXForm Bucket Brigade 1 Right Tap Meter", "Un FXForm Bucket Brigade Library Driver 1"})
        EXPECT_FALSE(Exists(name)) << name;

    Unit(15)->SetFXUnitType(32);
    std::unique_ptr<cFXControlUnitBase> last(cFXForm::CreateFXControlUnit("FXForm", mHost.get(), Unit(15)));
    EXPECT_EQ(last->objectName(), QStringLiteral("FXControlUnitBase:FXForm Bucket Brigade:16"));
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade 16 ParamControl 18"));
    EXPECT_TRUE(Exists("Un FXForm Bucket Brigade 16 Right Tap Meter"));
}
