// The insert page of a channel inserted through an FX unit, offscreen: the
// unit's panel names the model of the program the rack's FX manager runs,
// as the program type arrives at the unit's net object.
#include "InsertsTestModel.h"

#include "QVTCommon/Protocol/FXUnitProtocol.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/CoreHarness.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace InsertFXProgramTestDetail
{
using M = cInsertsTestModel;
constexpr auto A = cChannel::INSERT_A;

QString ShownModel(cFormBase *panel)
{
    auto *name = panel != nullptr ? panel->findChild<cTextDisplay *>(QStringLiteral("FX Unit Type Name")) : nullptr;
    return name != nullptr ? name->GetText() : QStringLiteral("<no name>");
}

// The program type as the FX manager sends it to the unit.
void SendProgram(cFXUnit *unit, UWORD program)
{
    // Not settled: the holder's links to the absent rack keep the builder busy.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, unit->GetHandle(), 0, FXUnitProtocol::P_PROGRAM_TYPE,
                                       {UBYTE(program >> 8), UBYTE(program)}));
}
} // namespace InsertFXProgramTestDetail

class InsertFXProgramTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cInsertsTestModel>();
        mModel->ShowInsertPages();
        mForm = mModel->ProcessingForm()->GetInsertAForm();
        ASSERT_NE(mForm, nullptr);
    }
    void TearDown() override { mModel.reset(); }

    std::unique_ptr<cInsertsTestModel> mModel;
    cInsertForm *mForm = nullptr;
};

TEST_F(InsertFXProgramTest, ThePanelNamesTheModelOfTheProgramTheRackRuns)
{
    using namespace InsertFXProgramTestDetail;
    cFXUnit *unit = M::FXUnit(3);
    M::PatchInsert(M::Input(2), A, unit->GetAudioReceivePoint(0), unit->GetAudioSendPoint(0));
    M::Holder()->SetSelectedChannel(M::Input(2));
    M::Settle(mForm);
    ASSERT_EQ(mForm->GetShownFXUnit(), unit);
    EXPECT_TRUE(unit->IsInserted());
    EXPECT_EQ(ShownModel(mForm->GetFXControlUnit(3)), "Empty Rack");

    SendProgram(unit, IFX_HALL_REVERB);
    ASSERT_TRUE(M::Until([&] { return ShownModel(mForm->GetFXControlUnit(3)) == "QRV"; }))
        << ShownModel(mForm->GetFXControlUnit(3)).toStdString();
    cFormBase *reverb = mForm->GetFXControlUnit(3);
    EXPECT_TRUE(reverb->isVisibleTo(mForm));
    // Another reverb program is the same model: the panel stays.
    SendProgram(unit, IFX_ROOM_REVERB);
    ASSERT_TRUE(M::Until([&] { return unit->GetIFXDSPProgType() == IFX_ROOM_REVERB; }));
    M::Settle(mForm);
    EXPECT_EQ(mForm->GetFXControlUnit(3), reverb);
    EXPECT_EQ(unit->GetIFXDSPProgType(), IFX_ROOM_REVERB);
    SendProgram(unit, IFX_FLANGER);
    ASSERT_TRUE(M::Until([&] { return ShownModel(mForm->GetFXControlUnit(3)) == "Flanger"; }));

    // A look at the page as the user sees it, when asked for.
    const QString shots = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        mForm->grab().save(QDir(shots).filePath(QStringLiteral("InsertFX.png")));
}
