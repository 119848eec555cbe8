// The QRV1 reverb's front panel as the FX screens' factory makes it for the
// real FX unit 3 of the real rack model, offscreen at two scales, against
// stand-ins of the rack's FX managers: what a new panel shows, where every
// box and label sits, how the Expert switch and the Page button walk the
// eighteen expert boxes, what each reverb program makes of the labels,
// formats and usable boxes (the program changed on the unit, the panel
// reset by the screens' own rebuild queue), that values from the rack show
// in the boxes, and that its drivers are named for unit 3.
#include "FXPanelRig.h"
#include "TouchScreen/Forms/Metering/FXPanelRebuildQueue.h"

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXCCFormat.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"
#include "QVTQtGUIComponents/FXUnits/QRV1FXControlUnit.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QRV1PanelTestDetail
{
using Rig = cFXPanelRig;
using Q = cQRV1FXControlUnit;
namespace M = FXManagerProtocol;
// FX unit 3, counted from 0.
constexpr int UNIT = 2;

cFXUnit *Unit() { return Rig::Unit(UNIT); }

void Click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

QRect Resized(int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); }
} // namespace QRV1PanelTestDetail

class QRV1PanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        using namespace QRV1PanelTestDetail;
        // Controls a surface control may take, so that release requests
        // are made.
        mRig = std::make_unique<cFXPanelRig>(GetParam(), true, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT);
        ASSERT_TRUE(mRig->StandInsComplete());
        // The first program of the QRV1 type is the classic reverb.
        mPanel = mRig->Make<Q>(Q::FX_UNIT_TYPE, UNIT);
        ASSERT_EQ(Unit()->GetIFXDSPProgType(), IFX_CLASSIC_REVERB);
        ASSERT_NE(mPanel, nullptr) << "the factory made no QRV1 panel for type 1";
        // The screens' way to follow a new program of the same type.
        mRebuilds = std::make_unique<cFXPanelRebuildQueue>(
            [this](cFXUnit *unit) {
                cFormBase *panel = mRig->Panel();
                mReplaced = cFXPanelRebuildQueue::DiscardIfTypeChanged(*mRig->Host(), panel, *unit);
            },
            nullptr);
        QObject::connect(Unit(), &cFXUnit::IFXDSPProgTypeChanged, mRebuilds.get(), &cFXPanelRebuildQueue::Add);
    }
    void TearDown() override
    {
        mRebuilds.reset();
        mPanel = nullptr;
        mRig.reset();
    }
    void DeletePanel()
    {
        mPanel = nullptr;
        mRig->DeletePanel();
    }
    cProbe *Manager() const { return mRig->Manager(QRV1PanelTestDetail::UNIT); }
    // The unit loads `program`; the panel follows through the rebuild
    // queue, reset in place.
    ::testing::AssertionResult Load(eIFXDSPProgType program)
    {
        const int resets = mPanel->GetResetCount();
        QRV1PanelTestDetail::Unit()->UpdateProgramType(program);
        if (!cTouchScreenModel::Until([&] { return mPanel->GetResetCount() > resets; }))
            return ::testing::AssertionFailure() << "program " << int(program) << " never reset the panel";
        if (mReplaced)
            return ::testing::AssertionFailure() << "program " << int(program) << " replaced the panel";
        return ::testing::AssertionSuccess();
    }
    // The expert boxes (0 to 17) that show.
    std::set<int> ShownExperts() const
    {
        std::set<int> shown;
        for (int i = 0; i < cQRV1FXControlUnit::NUMBER_OF_EXPERT_CONTROLS; ++i)
            if (mPanel->GetControl(UBYTE(cQRV1FXControlUnit::FIRST_EXPERT_PARAM + i))->isVisibleTo(mPanel))
                shown.insert(i);
        return shown;
    }
    bool PlaceholdersShown() const
    {
        for (UBYTE k = 0; k < cQRV1FXControlUnit::MAX_WIDGETS_PER_PAGE; ++k)
            if (!mPanel->GetPlaceholder(k)->isVisibleTo(mPanel))
                return false;
        return true;
    }
    bool PlaceholdersHidden() const
    {
        for (UBYTE k = 0; k < cQRV1FXControlUnit::MAX_WIDGETS_PER_PAGE; ++k)
            if (mPanel->GetPlaceholder(k)->isVisibleTo(mPanel))
                return false;
        return true;
    }

    std::unique_ptr<cFXPanelRig> mRig;
    cQRV1FXControlUnit *mPanel = nullptr; // owned by mRig
    std::unique_ptr<cFXPanelRebuildQueue> mRebuilds;
    bool mReplaced = false;
};

// A new panel: the six main boxes, four greyed placeholders, no page name
// or spacer, a greyed Page button, and the program's name.
TEST_P(QRV1PanelTest, ANewPanelShowsTheMainBoxesAndGreyedPlaceholders)
{
    using namespace QRV1PanelTestDetail;
    const double s = GetParam();
    EXPECT_EQ(mPanel->size(), QSize(qRound(790 * s), qRound(272 * s)));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("FXControlUnitBase:FXForm QRV:3"));
    EXPECT_EQ(mPanel->GetActiveHelpTags(), QStringList{QStringLiteral("FXQRV1")});
    EXPECT_FALSE(mPanel->GetBackgroundPixmap().isNull()) << "the panel's artwork is among the resources";
    for (UBYTE n = 0; n < Q::NUMBER_OF_MAIN_CONTROLS; ++n)
    {
        EXPECT_TRUE(mPanel->GetControl(n)->isVisibleTo(mPanel)) << int(n);
        EXPECT_TRUE(mPanel->GetControl(n)->isEnabled()) << int(n);
        EXPECT_TRUE(mPanel->GetLabel(n)->isVisibleTo(mPanel)) << int(n);
    }
    for (UBYTE k = 0; k < Q::MAX_WIDGETS_PER_PAGE; ++k)
    {
        cValueWidget *placeholder = mPanel->findChild<cValueWidget *>(QStringLiteral("DisabledWidget%1").arg(k));
        ASSERT_EQ(placeholder, mPanel->GetPlaceholder(k)) << int(k);
        EXPECT_TRUE(placeholder->isVisibleTo(mPanel)) << int(k);
        EXPECT_FALSE(placeholder->isEnabled()) << int(k);
        // Nothing drives a placeholder.
        EXPECT_EQ(placeholder->findChild<cUserControlDriverWrapper *>(), nullptr) << int(k);
    }
    EXPECT_TRUE(ShownExperts().empty());
    EXPECT_FALSE(mPanel->GetPageName()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetPageNameSpacer()->isVisibleTo(mPanel));
    EXPECT_TRUE(mPanel->GetPageSwitch()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetPageSwitch()->isEnabled());
    EXPECT_FALSE(mPanel->IsExpertMode());
    EXPECT_EQ(mPanel->GetProgramName()->GetText(), QStringLiteral("Classic :"));
    EXPECT_EQ(mPanel->GetExpertSwitch()->GetLabelText(), QStringLiteral("Expert"));
    EXPECT_EQ(mPanel->GetPageSwitch()->GetLabelText(), QStringLiteral("Page"));
    // A greyed Page button does not page.
    Click(mPanel->GetPageSwitch());
    EXPECT_EQ(mPanel->GetCurrentPage(), 0);
}

TEST_P(QRV1PanelTest, EveryBoxAndLabelSitsAtItsScaledDesignPlace)
{
    using namespace QRV1PanelTestDetail;
    struct sPlace
    {
        const char *mWhat;
        QWidget *mWidget;
        QRect mDesign;
    };
    std::vector<sPlace> places = {
        {"source name", mPanel->GetSourceName(), {10, 79, 290, 21}},
        {"program name", mPanel->GetProgramName(), {21, 109, 140, 51}},
        {"library", mPanel->GetLibraryScroller(), {22, 109, 268, 50}},
        {"LF cut", mPanel->GetControl(Q::LF_CUT_PARAM), {33, 177, 92, 62}},
        {"LF cut label", mPanel->GetLabel(Q::LF_CUT_PARAM), {30, 238, 98, 17}},
        {"HF cut", mPanel->GetControl(Q::HF_CUT_PARAM), {186, 177, 92, 62}},
        {"HF cut label", mPanel->GetLabel(Q::HF_CUT_PARAM), {183, 238, 98, 17}},
        {"predelay", mPanel->GetControl(Q::PREDELAY_PARAM), {331, 16, 92, 62}},
        {"predelay label", mPanel->GetLabel(Q::PREDELAY_PARAM), {328, 77, 98, 17}},
        {"decay time", mPanel->GetControl(Q::DECAY_TIME_PARAM), {446, 16, 92, 62}},
        {"decay time label", mPanel->GetLabel(Q::DECAY_TIME_PARAM), {443, 77, 98, 17}},
        {"HF decay", mPanel->GetControl(Q::HF_DECAY_PARAM), {561, 16, 92, 62}},
        {"HF decay label", mPanel->GetLabel(Q::HF_DECAY_PARAM), {558, 77, 98, 17}},
        {"HF slope", mPanel->GetControl(Q::HF_SLOPE_PARAM), {676, 16, 92, 62}},
        {"HF slope label", mPanel->GetLabel(Q::HF_SLOPE_PARAM), {673, 77, 98, 17}},
        {"expert switch", mPanel->GetExpertSwitch(), {334, 116, 86, 45}},
        {"page name", mPanel->GetPageName(), {425, 116, 220, 45}},
        {"spacer", mPanel->GetPageNameSpacer(), {646, 131, 33, 15}},
        {"page", mPanel->GetPageSwitch(), {679, 116, 86, 45}}};
    for (int k = 0; k < Q::MAX_WIDGETS_PER_PAGE; ++k)
        places.push_back({"placeholder", mPanel->GetPlaceholder(UBYTE(k)), {331 + 115 * k, 178, 92, 62}});
    for (int i = 0; i < Q::NUMBER_OF_EXPERT_CONTROLS; ++i)
    {
        const UBYTE n = UBYTE(Q::FIRST_EXPERT_PARAM + i);
        places.push_back({"expert", mPanel->GetControl(n), {331 + 115 * (i % 4), 178, 92, 62}});
        places.push_back({"expert label", mPanel->GetLabel(n), {328 + 115 * (i % 4), 239, 98, 17}});
    }
    for (size_t p = 0; p < places.size(); ++p)
    {
        const QRect &d = places[p].mDesign;
        ASSERT_NE(places[p].mWidget, nullptr) << places[p].mWhat << " " << p;
        EXPECT_EQ(places[p].mWidget->geometry(), Resized(d.x(), d.y(), d.width(), d.height()))
            << places[p].mWhat << " " << p;
        if (GetParam() == 1.0)
            EXPECT_EQ(places[p].mWidget->geometry(), d) << places[p].mWhat << " " << p;
    }
    // The library scroller lies over the program name where they meet.
    const QObjectList &children = mPanel->children();
    EXPECT_GT(children.indexOf(mPanel->GetLibraryScroller()), children.indexOf(mPanel->GetProgramName()));
    EXPECT_EQ(mPanel->GetControl(Q::LF_CUT_PARAM)->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

// Expert on shows the first page's four boxes in place of the
// placeholders; the Page button steps the pages round, the last showing
// two; expert off brings the placeholders back and keeps the page. Each
// of those asks all eighteen boxes to leave their surface controls.
TEST_P(QRV1PanelTest, ExpertModeAndThePageButtonWalkTheExpertBoxes)
{
    using namespace QRV1PanelTestDetail;
    std::vector<std::unique_ptr<QSignalSpy>> released;
    for (int i = 0; i < Q::NUMBER_OF_EXPERT_CONTROLS; ++i)
        released.push_back(std::make_unique<QSignalSpy>(mPanel->GetControl(UBYTE(Q::FIRST_EXPERT_PARAM + i)),
                                                        &cUserControl::DisconnectionRequested));
    int requests = 0;
    const auto allReleased = [&](const char *after) {
        ++requests;
        for (size_t i = 0; i < released.size(); ++i)
            EXPECT_EQ(released[i]->count(), requests) << after << ": expert box " << i;
    };

    Click(mPanel->GetExpertSwitch());
    ASSERT_TRUE(mPanel->IsExpertMode());
    allReleased("expert on");
    EXPECT_EQ(mPanel->GetPageName()->GetText(), QStringLiteral("Reflections"));
    EXPECT_TRUE(mPanel->GetPageName()->isVisibleTo(mPanel));
    EXPECT_TRUE(mPanel->GetPageNameSpacer()->isVisibleTo(mPanel));
    EXPECT_TRUE(mPanel->GetPageSwitch()->isEnabled());
    EXPECT_TRUE(PlaceholdersHidden());
    EXPECT_EQ(ShownExperts(), (std::set<int>{0, 1, 2, 3}));

    struct sPage
    {
        const char *mName;
        std::set<int> mShown;
    };
    const std::vector<sPage> pages = {{"Echoes", {4, 5, 6, 7}},
                                      {"Decay Texture", {8, 9, 10, 11}},
                                      {"Decay Spectrum", {12, 13, 14, 15}},
                                      {"Reflection/Decay Level", {16, 17}},
                                      {"Reflections", {0, 1, 2, 3}}};
    for (const sPage &page : pages)
    {
        Click(mPanel->GetPageSwitch());
        allReleased(page.mName);
        EXPECT_EQ(mPanel->GetPageName()->GetText(), QString::fromLatin1(page.mName));
        EXPECT_EQ(ShownExperts(), page.mShown) << page.mName;
        for (int i : page.mShown)
            EXPECT_TRUE(mPanel->GetLabel(UBYTE(Q::FIRST_EXPERT_PARAM + i))->isVisibleTo(mPanel))
                << page.mName << " " << i;
    }
    EXPECT_EQ(mPanel->GetCurrentPage(), 0);
    // The momentary button is up again after each press.
    EXPECT_EQ(mPanel->GetPageSwitch()->GetState(), 0);

    Click(mPanel->GetPageSwitch());
    allReleased("page 2");
    Click(mPanel->GetExpertSwitch());
    allReleased("expert off");
    EXPECT_FALSE(mPanel->IsExpertMode());
    EXPECT_TRUE(PlaceholdersShown());
    EXPECT_TRUE(ShownExperts().empty());
    EXPECT_FALSE(mPanel->GetPageName()->isVisibleTo(mPanel));
    EXPECT_FALSE(mPanel->GetPageSwitch()->isEnabled());
    EXPECT_EQ(mPanel->GetCurrentPage(), 1);
    Click(mPanel->GetExpertSwitch());
    EXPECT_EQ(mPanel->GetPageName()->GetText(), QStringLiteral("Echoes"));
    EXPECT_EQ(ShownExperts(), (std::set<int>{4, 5, 6, 7}));
}

// Each reverb program, loaded on the unit: the labels are the program's
// parameter names, a parameter it lacks leaves its box greyed, every
// driver reads values in its parameter's format, and nothing is left
// suspended from a surface control.
TEST_P(QRV1PanelTest, EachReverbProgramNamesEnablesAndFormatsTheBoxes)
{
    using namespace QRV1PanelTestDetail;
    struct sProgram
    {
        eIFXDSPProgType mProgram;
        const char *mName;
        std::set<int> mLacking;
    };
    const std::vector<sProgram> programs = {{IFX_HALL_REVERB, "Hall :", {8}},
                                            {IFX_EMT_REVERB, "EMT :", {6, 7, 9}},
                                            {IFX_ROOM_REVERB, "Room :", {8}},
                                            {IFX_CLASSIC_REVERB, "Classic :", {}}};
    for (const sProgram &program : programs)
    {
        // A suspension left from before must not survive the reset.
        for (UBYTE n = 0; n < Q::NUMBER_OF_PARAMS; ++n)
            mPanel->GetControl(n)->SetExternalControlSuspended(true);
        ASSERT_TRUE(Load(program.mProgram));
        EXPECT_EQ(mPanel->GetProgramName()->GetText(), QString::fromLatin1(program.mName));
        for (UBYTE n = 0; n < Q::NUMBER_OF_PARAMS; ++n)
        {
            const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program.mProgram, n);
            const sIFXParameterType record = cFXProgramDefine::GetParameterType(parameter);
            const bool lacking = program.mLacking.count(n) == 1;
            EXPECT_EQ(parameter.mType == 0, lacking) << program.mName << " " << int(n);
            EXPECT_EQ(mPanel->GetControl(n)->isEnabled(), !lacking) << program.mName << " " << int(n);
            EXPECT_EQ(mPanel->GetLabel(n)->GetText(), cFXGUIIdentity::GetParameterNameAsQString(parameter))
                << program.mName << " " << int(n);
            if (lacking)
                EXPECT_TRUE(mPanel->GetLabel(n)->GetText().isEmpty()) << program.mName << " " << int(n);
            // The interpreter takes a new format on its own thread's turn.
            const cJTCCFormat *format = sFXCCFormat::GetJTCCFormat(eIFXDSPParamFormat(record.mFormat));
            EXPECT_TRUE(cTouchScreenModel::Until(
                [&] { return mPanel->GetWrapper(n)->GetValueInterpreter()->GetFormat() == format; }))
                << program.mName << " " << int(n);
            EXPECT_EQ(mPanel->GetControl(n)->IsExternalControlSuspended(),
                      parameter.mControlMode == cFXProgramDefine::CONTROL_FIXED)
                << program.mName << " " << int(n);
        }
    }
    // The names the pages read with the classic program.
    const std::vector<const char *> names = {"LF Cut",        "HF Cut",        "Predelay",       "Decay Time",
                                             "HF Decay",      "HF Slope",      "Diffusion",      "Size",
                                             "Shape",         "Ref Detail",    "Echo 1",         "Echo 1 Level",
                                             "Echo 2",        "Echo 2 Level",  "Body Diffusion", "Tail Diffusion",
                                             "Mod Depth",     "Mod Speed",     "LF Decay",       "LF XOver",
                                             "Colour",        "Colour Freq",   "Ref Level",      "Decay Level"};
    for (UBYTE n = 0; n < Q::NUMBER_OF_PARAMS; ++n)
        EXPECT_EQ(mPanel->GetLabel(n)->GetText(), QString::fromLatin1(names[n])) << int(n);
}

// The EMT program lacks three of the first page's parameters: their boxes
// are greyed and their labels, shown on the page, empty. Going back to
// the classic program on that page renames it and makes all four usable.
TEST_P(QRV1PanelTest, TheEMTProgramsFirstPageIsDecayDelayWithOnlyItsThirdBoxUsable)
{
    using namespace QRV1PanelTestDetail;
    Click(mPanel->GetExpertSwitch());
    ASSERT_TRUE(Load(IFX_EMT_REVERB));
    EXPECT_TRUE(mPanel->IsExpertMode());
    EXPECT_EQ(mPanel->GetPageName()->GetText(), QStringLiteral("Decay Delay"));
    EXPECT_EQ(ShownExperts(), (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 4; ++i)
    {
        const UBYTE n = UBYTE(Q::FIRST_EXPERT_PARAM + i);
        EXPECT_EQ(mPanel->GetControl(n)->isEnabled(), i == 2) << i;
        EXPECT_TRUE(mPanel->GetLabel(n)->isVisibleTo(mPanel)) << i;
        EXPECT_EQ(mPanel->GetLabel(n)->GetText().isEmpty(), i != 2) << i;
    }
    EXPECT_EQ(mPanel->GetLabel(8)->GetText(), QStringLiteral("Decay Delay"));
    // The other pages keep their names.
    Click(mPanel->GetPageSwitch());
    EXPECT_EQ(mPanel->GetPageName()->GetText(), QStringLiteral("Echoes"));
    for (int press = 0; press < 4; ++press)
        Click(mPanel->GetPageSwitch());
    ASSERT_EQ(mPanel->GetCurrentPage(), 0);

    // Back to the classic program on the first page, still in expert mode.
    ASSERT_TRUE(Load(IFX_CLASSIC_REVERB));
    EXPECT_TRUE(mPanel->IsExpertMode());
    EXPECT_EQ(mPanel->GetCurrentPage(), 0);
    EXPECT_EQ(mPanel->GetPageName()->GetText(), QStringLiteral("Reflections"));
    for (int i = 0; i < 4; ++i)
    {
        const UBYTE n = UBYTE(Q::FIRST_EXPERT_PARAM + i);
        EXPECT_TRUE(mPanel->GetControl(n)->isEnabled()) << i;
        EXPECT_TRUE(mPanel->GetControl(n)->isVisibleTo(mPanel)) << i;
        EXPECT_FALSE(mPanel->GetLabel(n)->GetText().isEmpty()) << i;
    }
    EXPECT_TRUE(PlaceholdersHidden());
}

// Hall and Room lack the shape: its box is greyed and its label hidden
// while expert mode is off; the placeholders never get a driver.
TEST_P(QRV1PanelTest, HallAndRoomGreyTheShapeBoxAndKeepExpertModeOff)
{
    using namespace QRV1PanelTestDetail;
    for (eIFXDSPProgType program : {IFX_HALL_REVERB, IFX_ROOM_REVERB})
    {
        ASSERT_TRUE(Load(program));
        EXPECT_FALSE(mPanel->GetControl(8)->isEnabled()) << int(program);
        EXPECT_FALSE(mPanel->GetLabel(8)->isVisibleTo(mPanel)) << int(program);
        EXPECT_FALSE(mPanel->IsExpertMode());
        EXPECT_TRUE(PlaceholdersShown());
        EXPECT_TRUE(ShownExperts().empty());
        for (UBYTE k = 0; k < Q::MAX_WIDGETS_PER_PAGE; ++k)
            EXPECT_EQ(mPanel->GetPlaceholder(k)->findChild<cUserControlDriverWrapper *>(), nullptr);
    }
}

// A value from the rack for a main and an expert parameter shows at once
// in its box, as its driver's interpreter reads it.
TEST_P(QRV1PanelTest, ValuesFromTheRackShowInTheirBoxes)
{
    using namespace QRV1PanelTestDetail;
    ASSERT_TRUE(Rig::Pump([&] {
        for (int n = 0; n < Q::NUMBER_OF_PARAMS; ++n)
            if (Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + n)) != 1 ||
                Rig::Listeners(Manager(), UWORD(M::P_FIRST_RANGE + n)) != 1)
                return false;
        return true;
    })) << "the panel's links were never made";
    EXPECT_EQ(Rig::Listeners(Manager(), UWORD(M::P_FIRST_VALUE + Q::NUMBER_OF_PARAMS)), 0);
    for (UBYTE n : {UBYTE(Q::PREDELAY_PARAM), UBYTE(21)})
    {
        const sIFXParameterType record = cFXProgramDefine::GetParameterType(IFX_CLASSIC_REVERB, n);
        const UWORD value = UWORD((record.mMin + record.mMax) / 2);
        cValueWidget *box = mPanel->GetControl(n);
        const QString before = box->GetText();
        Rig::Sends(Manager(), UWORD(M::P_FIRST_VALUE + n), Rig::Word(value));
        EXPECT_TRUE(Rig::Pump([&] { return mPanel->GetWrapper(n)->GetValueInterpreter()->GetCurrentValue() == value; }))
            << int(n);
        EXPECT_TRUE(Rig::Pump([&] { return !box->GetText().isEmpty() && box->GetText() != before; }))
            << int(n) << ": " << box->GetText().toStdString();
    }
}

TEST_P(QRV1PanelTest, DriversAreNamedForUnit3AndGoWithThePanel)
{
    using namespace QRV1PanelTestDetail;
    std::vector<std::string> names;
    for (int n = 1; n <= Q::NUMBER_OF_PARAMS; ++n)
        names.push_back("Un FXForm QRV 3 ParamControl " + std::to_string(n));
    names.push_back("Un FXForm QRV Library Driver 3");
    for (const std::string &name : names)
        EXPECT_TRUE(Rig::Exists(name)) << name;
    EXPECT_FALSE(Rig::Exists("Un FXForm QRV 3 ParamControl 25"));
    emit Unit()->FirstReceivePointNameChanged(QStringLiteral("Aux 7"));
    EXPECT_EQ(mPanel->GetSourceName()->GetText(), QStringLiteral("Aux 7"));
    mRebuilds.reset();
    DeletePanel();
    for (const std::string &name : names)
        EXPECT_FALSE(Rig::Exists(name)) << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Scales, QRV1PanelTest, testing::Values(1.0, 1.25));
