// The FX rack screen's unit button for the real FX units of the real rack
// model, patched through the real send/receive point manager: its size and
// children at two scales, its two FX return meters linked to the metering
// repeater, which of them show for each way the unit is patched, its logos
// and what a press selects.
#include "QVTQtGUIComponents/FXUnits/FXUnitButton.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/FXUnitParent.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include <QMouseEvent>

#include <memory>
#include <vector>

namespace FXUnitButtonTestDetail
{
using H = cUIManagerHolder;
using tTask = cAudioSendReceivePointManager::sASRPMTask;

// The record is static, so the address handed to cControlData stays good after the function
// returns. Each call gives out the same record, shared by all tests in the run.
cControlData ControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

// Units count from 0 here, while the button shows them from 1: Unit(4) is the unit whose button
// reads "5". The rack comes from the holder, so this works only while the fixture's model, which
// asks for HELD_FX_RACK, is up.
cFXUnit *Unit(int n) { return H::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }
cAudioSendReceivePointManager *Points() { return H::Instance()->GetAudioSendReceivePointManager(); }

// Stands in for the screen that owns the button. It keeps each selection in the order it came, so
// a test can check how many calls were made as well as their arguments.
class cHost : public cFXUnitParent
{
public:
    void FXUnitSelected(unsigned char unit, bool detach) override { mSelected.push_back({unit, detach}); }
    std::vector<std::pair<int, bool>> mSelected;
};
} // namespace FXUnitButtonTestDetail

// The parameter is the screen's scale factor. SetUp brings up the model and then the far ends of
// the links; a test calls Make for its button and, where routing matters, Patch after it.
class FXUnitButtonTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using H = FXUnitButtonTestDetail::H;
        // The factory hands back a null driver. It is set before the model is made, so anything
        // that asks for a driver while the model comes up already gets the null one; TearDown puts
        // an empty factory back.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                               {H::HELD_FX_RACK, {}},
                                                               {H::HELD_FX_IMAGES, [](const H::sHeldObjectContext &) -> QObject * {
                                                                    return new cFXImages;
                                                                }}});
        {
            // The net objects are made under the poll lock, and the block frees it before the test
            // body runs. TearDown takes the lock again to destroy them.
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cListener>(MeteringProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
            // The FX units' own links, queued first, wait for their managers
            // and the rack's channel mapper.
            for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
            {
                char name[32];
                std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
                mFarEnds.push_back(std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
            }
            // The mapper must stay the last entry: AShortReturnShowsTheRightMeterToo finds it with
            // mFarEnds.back().
            mFarEnds.push_back(std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200));
        }
    }
    void TearDown() override
    {
        // The button goes first, as it was built on a unit of the model's rack and its meters are
        // linked to the repeater. The far ends follow under the lock, and the model goes last.
        mButton.reset();
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
            mFarEnds.clear();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    void Make(int unit)
    {
        // A second call in one test builds the new button before the old one is destroyed, so both
        // exist for a moment.
        mButton = std::make_unique<cFXUnitButton>(&mHost, FXUnitButtonTestDetail::Unit(unit),
                                                  FXUnitButtonTestDetail::ControlData(), nullptr);
        // A child's isVisible() is true only when its parents are shown too, so without this the
        // meter checks would read false however the unit is patched.
        mButton->show();
        QCoreApplication::processEvents();
    }
    void Perform(const QList<FXUnitButtonTestDetail::tTask> &tasks)
    {
        FXUnitButtonTestDetail::Points()->PerformTasks(tasks);
        // The unit hears of it through queued signals.
        cTouchScreenModel::Until([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, 3000);
        // Several rounds, so that a queued signal whose slot queues another one is delivered as
        // well.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Both inputs of the unit from `source`, its first output to `target`
    // (or only to its own return when there is none).
    void Patch(int unit, eAudioSourceType source, UWORD number, eAudioTargetType target, UWORD targetNumber)
    {
        using namespace FXUnitButtonTestDetail;
        cFXUnit *fx = Unit(unit);
        cAudioSendReceivePointManager *points = Points();
        // Each task names the receive point first and the send point that feeds it second. Receive
        // points 0 and 1 are the unit's two inputs, and both take the same source number.
        QList<tTask> tasks{{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, fx->GetAudioReceivePoint(0),
                            points->GetSendPoint(source, number)},
                           {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, fx->GetAudioReceivePoint(1),
                            points->GetSendPoint(source, number)}};
        // With INVALID_TARGET no output task is added, so the output's routing is left as it was.
        // Nothing here undoes an earlier patch, so a test that needs a fresh unit must pick
        // another number.
        if (target != INVALID_TARGET)
            tasks.push_back({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE,
                             points->GetReceivePoint(target, targetNumber), fx->GetAudioSendPoint(0)});
        Perform(tasks);
    }

    // Declared before the button, so it is destroyed after it; the button keeps reporting presses
    // to this object.
    FXUnitButtonTestDetail::cHost mHost;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cListener> mRepeater;
    std::vector<std::unique_ptr<cProbe>> mFarEnds;
    std::unique_ptr<cFXUnitButton> mButton;
};

TEST_P(FXUnitButtonTest, TheButtonAndItsChildrenSitAtTheirScaledPlaces)
{
    Make(4);
    // 92 x 78 times the factor, each truncated: 115 x 97 at 1.25.
    const double f = GetParam();
    EXPECT_EQ(mButton->size(), QSize(int(92 * f), int(78 * f)));
    EXPECT_EQ(mButton->GetNumberDisplay()->GetText(), QStringLiteral("5"));
    EXPECT_EQ(mButton->GetNumberDisplay()->geometry(), cQVTScreenScaling::GetScaledGeometry(1, 0, 24, 45));
    // The two name rows do not touch: the upper covers rows 49 to 60 and the lower 62 to 73 before
    // scaling, inside the button's 78.
    EXPECT_EQ(mButton->GetReceivePointNameDisplay()->geometry(), cQVTScreenScaling::GetScaledGeometry(0, 49, 90, 12));
    EXPECT_EQ(mButton->GetProgramNameDisplay()->geometry(), cQVTScreenScaling::GetScaledGeometry(0, 62, 90, 12));
    // A press goes to the host alone: the button has no signal of its own for it.
    EXPECT_EQ(mButton->metaObject()->indexOfSignal("clicked()"), -1);
    // Before scaling the left meter covers columns 81 to 86 and the right one 86 to 91, so they
    // share column 86 and the right one ends at the button's edge, 86 + 6 = 92.
    EXPECT_EQ(mButton->GetLeftMeter()->geometry(), cQVTScreenScaling::GetScaledGeometry(81, 0, 6, 45));
    EXPECT_EQ(mButton->GetRightMeter()->geometry(), cQVTScreenScaling::GetScaledGeometry(86, 0, 6, 45));
    EXPECT_EQ(mButton->GetProgramNameDisplay()->GetText(), FXUnitButtonTestDetail::Unit(4)->GetProgramName());
    EXPECT_FALSE(mButton->GetLeftMeter()->IsOverlayEnabled());
    EXPECT_FALSE(mButton->GetRightMeter()->IsOverlayEnabled());
}

// The longest names the button shows are drawn whole in their 90 x 12
// boxes, light over the FX screen's dark ground: the text lies inside the
// box, clear of its sides.
TEST_P(FXUnitButtonTest, TheLongestNamesAreDrawnWholeInTheirBoxes)
{
    Make(2);
    for (cTextDisplay *display : {mButton->GetReceivePointNameDisplay(), mButton->GetProgramNameDisplay()})
    {
        for (const QString &text : {QStringLiteral("Bus Unavailable"), QStringLiteral("Empty Rack")})
        {
            SCOPED_TRACE(text.toStdString());
            display->SetText(text);
            const QFontMetrics metrics(display->GetFontStyle().mFont->mFont);
            EXPECT_LE(metrics.height(), display->height());
            EXPECT_LT(metrics.horizontalAdvance(text), display->width());
            QImage shot(display->size(), QImage::Format_ARGB32);
            // This ground has a qGray of 37, well under the 150 that counts as lit below.
            // DrawChildren without DrawWindowBackground keeps render() from painting the display's
            // own background over it.
            shot.fill(QColor(36, 38, 40));
            // Over the screen's ground, as in the FX screen's transparent row.
            display->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
            int lit = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                {
                    const bool on = qGray(shot.pixel(x, y)) > 150;
                    lit += on ? 1 : 0;
                    // Only the left and right columns are looked at; the height check above covers
                    // the vertical fit. ADD_FAILURE lets the scan go on, so each offending pixel
                    // is reported.
                    if (on && (x == 0 || x == shot.width() - 1))
                        ADD_FAILURE() << "text at the box's side, row " << y;
                }
            // An empty picture would pass the side check, so some text must really have been
            // drawn.
            EXPECT_GT(lit, 20);
        }
    }
}

TEST_P(FXUnitButtonTest, TheMetersAreNamedForTheUnitAndLinkedToTheReturnsMeterPoints)
{
    Make(6);
    // The touch screen's prefix, then the unit from 1.
    EXPECT_EQ(mButton->GetLeftMeterDriver()->GetObjectName().toStdString(), "Un FX Unit 07 Button Meter Left");
    EXPECT_EQ(mButton->GetRightMeterDriver()->GetObjectName().toStdString(), "Un FX Unit 07 Button Meter Right");
    // Counts who listens on the repeater to one meter point. The unit is counted from 0, so 6 is
    // the unit whose meters are named 07. It takes the lock itself.
    const auto listeners = [this](int type, int unit) {
        cSyscallPollLocker lock;
        return mRepeater->GetNumberOfInformListItems(UWORD(cMeteringUtility::GetParamPoint(type, UBYTE(unit))));
    };
    // Ticks let the builder try again the links that waited for the far ends.
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] {
            {
                // The inner block frees the lock before listeners() takes it for its own look.
                cSyscallPollLocker lock;
                SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            }
            // Exactly one listener each: a meter linked twice would hold this false until the time
            // runs out.
            return listeners(31, 6) == 1 && listeners(32, 6) == 1;
        },
        WaitLimits::ConditionMs()));
    // The neighbours on both sides must have no listener, which catches a unit number that is one
    // too low or one too high.
    EXPECT_EQ(listeners(31, 5), 0);
    EXPECT_EQ(listeners(32, 7), 0);
    for (cMeterWidget *meter : {mButton->GetLeftMeter(), mButton->GetRightMeter()})
    {
        EXPECT_EQ(meter->GetMinGain(), -12288);
        EXPECT_EQ(meter->GetMaxGain(), 0);
    }
    for (cMeterWidgetDriverWrapper *driver : {mButton->GetLeftMeterDriver(), mButton->GetRightMeterDriver()})
    {
        EXPECT_EQ(driver->GetAttackStep(), 32767);
        EXPECT_EQ(driver->GetDecayStep(), -384);
    }
}

// Fed as a system FX into a mono input, only the left meter shows; once the
// rack's channel mapper calls the unit's return short, the right one too.
TEST_P(FXUnitButtonTest, AShortReturnShowsTheRightMeterToo)
{
    Make(3);
    Patch(3, SOURCE_MONO_AUX, 2, TARGET_INPUT_SOURCE_A, 2);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mButton->GetLeftMeter()->isVisible(); }, WaitLimits::ConditionMs()));
    ASSERT_FALSE(mButton->GetRightMeter()->isVisible());
    cProbe *mapper = mFarEnds.back().get();
    // The short flags follow one another by unit, counted as Unit() counts, so unit 3's flag is
    // the first plus 3.
    const UWORD method = UWORD(ChannelMapperProtocol::P_FIRST_FX_SHORT_RETURN + 3);
    ASSERT_TRUE(cTouchScreenModel::Until(
        [&] {
            // A tick goes out on every look, since the builder retries a waiting link on ticks.
            // The flag may be sent only after the unit listens, as a change told earlier would
            // find no listener.
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            cSyscallPollLocker lock;
            return mapper->GetNumberOfInformListItems(method) > 0;
        },
        WaitLimits::ConditionMs()))
        << "the unit never linked to the mapper's short flag";
    {
        cSyscallPollLocker lock;
        cJTNetMessage change = MakeCoreMessage(0xFFFF, 0, 0xFFFF, method, {1});
        mapper->InformOtherObjects(change);
    }
    EXPECT_TRUE(
        cTouchScreenModel::Until([&] { return mButton->GetRightMeter()->isVisible(); }, WaitLimits::ConditionMs()));
    // The flag must add the right meter without hiding the left.
    EXPECT_TRUE(mButton->GetLeftMeter()->isVisible());
}

TEST_P(FXUnitButtonTest, TheMetersShowAsTheUnitIsPatched)
{
    struct sCase
    {
        const char *mWhat;
        eAudioSourceType mSource;
        eAudioTargetType mTarget;
        bool mLeft;
        bool mRight;
    };
    const sCase cases[] = {
        {"a mono aux feeding a mono input's source", SOURCE_MONO_AUX, TARGET_INPUT_SOURCE_A, true, false},
        {"a mono aux feeding only its own return", SOURCE_MONO_AUX, INVALID_TARGET, true, true},
        {"a group feeding an input's insert return", SOURCE_MONO_GROUP, TARGET_INPUT_INSERT_RETURN_1, false, false},
        {"a group feeding a matrix's insert return", SOURCE_MONO_GROUP, TARGET_MONO_MATRIX_INSERT_RETURN, false, false},
        {"an input's insert send feeding an insert return", SOURCE_INPUT_INSERT_SEND_1, TARGET_INPUT_INSERT_RETURN_1,
         true, false},
        {"nothing feeding it, feeding only its own return", SOURCE_MUTED_CHANNEL, INVALID_TARGET, true, true},
    };
    // Each case takes a unit of its own, 0 to 5, because Patch leaves earlier routing in place.
    // Two cases name the same insert return, but the first has been checked by the time the second
    // claims it.
    int unit = 0;
    for (const sCase &c : cases)
    {
        // The button is made before the patching, so it has to follow the change and cannot simply
        // read the finished routing when it is built.
        Make(unit);
        Patch(unit, c.mSource, 2, c.mTarget, 2);
        // The result is dropped on purpose: if the wait runs out, the two checks below tell which
        // meter is wrong and in which case.
        cTouchScreenModel::Until(
            [&] {
                return mButton->GetLeftMeter()->isVisible() == c.mLeft && mButton->GetRightMeter()->isVisible() == c.mRight;
            },
            2000);
        EXPECT_EQ(mButton->GetLeftMeter()->isVisible(), c.mLeft) << c.mWhat;
        EXPECT_EQ(mButton->GetRightMeter()->isVisible(), c.mRight) << c.mWhat;
        ++unit;
    }
}

TEST_P(FXUnitButtonTest, ALeftPressSelectsTheUnitAndOtherButtonsDoNothing)
{
    Make(9);
    const QPoint centre(mButton->width() / 2, mButton->height() / 2);
    // The right button is tried first, while the host's list is still empty. sendEvent() delivers
    // at once and does not take the event over, so it can live on the stack and the list can be
    // read straight after.
    QMouseEvent right(QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mButton.get(), &right);
    EXPECT_TRUE(mHost.mSelected.empty());
    QMouseEvent left(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mButton.get(), &left);
    // Comparing the whole list also proves that one press makes one call. The host gets the unit
    // counted from 0, with detach set.
    EXPECT_EQ(mHost.mSelected, (std::vector<std::pair<int, bool>>{{9, true}}));
}

TEST_P(FXUnitButtonTest, OnlyANewUnitTypeReloadsTheLogos)
{
    Make(2);
    cFXUnit *unit = FXUnitButtonTestDetail::Unit(2);
    // Building the button may already have loaded logos, so the checks count from here and not
    // from zero.
    const int loads = mButton->GetLogoLoads();
    // The signal is sent by hand with the unit's type unchanged, so the count must stay as it is.
    emit unit->IFXDSPProgTypeChanged(unit);
    EXPECT_EQ(mButton->GetLogoLoads(), loads);
    // Picks a type that differs from the present one, so this is a real change: 34 becomes 12, and
    // anything else becomes 34.
    unit->SetFXUnitType(unit->GetFXUnitType() == 34 ? 12 : 34);
    EXPECT_TRUE(
        cTouchScreenModel::Until([&] { return mButton->GetLogoLoads() == loads + 1; }, WaitLimits::ConditionMs()));
    mButton->SetOn(true);
    EXPECT_TRUE(mButton->IsSelected());
    // grab() paints the button, so its drawing in the selected state is run too.
    EXPECT_FALSE(mButton->grab().isNull());
}

// Every test runs at both factors. 1.25 is the one that shows truncation, as 78 times 1.25 is
// 97.5, while at 1.0 nothing is cut off.
INSTANTIATE_TEST_SUITE_P(Scales, FXUnitButtonTest, testing::Values(1.0, 1.25));
