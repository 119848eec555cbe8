// The scene keys while they are getting ready, on the same running core as
// the intermediate's other cases: while a scene manager is still adding
// objects (as it does when a connection has brought the unit's) a press is
// not turned away but held, and acts, in the order the presses came, once
// the managers are done; one press too many is ignored with a trace line,
// and while a confirmation is pending a press is still ignored.
#include "SceneIntermediateRig.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

namespace SceneKeysHeldTestDetail
{
namespace P = SceneManagerIntermediateProtocol;
using tData = cSceneManagerIntermediateData;
} // namespace SceneKeysHeldTestDetail

class SceneKeysHeld : public cSceneIntermediateFixture
{
protected:
    // The rack's scene manager reports `count` objects still to add.
    void RackAdding(unsigned int count)
    {
        ASSERT_NO_FATAL_FAILURE(OnDispatch([&] {
            mIntermediate->AddingObjectBusyStatusChanged(SceneKeysHeldTestDetail::tData::SCENE_DATA_TARGET_STAGEBOX,
                                                         count);
        }));
    }
};

TEST_F(SceneKeysHeld, NewPressedWhileTheManagersAddObjectsStoresTheFreeSceneOnceTheyAreDone)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    mOwner.SetRange(0, 19);
    ASSERT_NO_FATAL_FAILURE(StoreScene(0));
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 0, 0, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    mClient->Clear();

    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(RackAdding(3));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 0));
    EXPECT_TRUE(Informed(P::P_SCENE_STORED).empty());
    EXPECT_FALSE(mIntermediate->GetSceneExistsWithData(1));
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 0);

    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !Informed(P::P_SCENE_STORED).empty(); }));
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    ASSERT_EQ(Informed(P::P_SCENE_STORED).size(), 1u) << printed.toStdString();
    EXPECT_EQ(Informed(P::P_SCENE_STORED)[0].Word(0), 1) << "the first free scene";
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 1);
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 1);
    EXPECT_TRUE(mIntermediate->GetSceneExistsWithData(1));

    const int held = printed.indexOf(QStringLiteral("Scene New key held: the scene managers are still adding objects (3, 0)"));
    const int ready = printed.indexOf(QStringLiteral("Scene keys ready again"));
    const int acts = printed.indexOf(QRegularExpression(QStringLiteral("Scene New key acts now, held for \\d+ ms")));
    EXPECT_GE(held, 0) << printed.toStdString();
    EXPECT_GT(ready, held) << printed.toStdString();
    EXPECT_GT(acts, ready) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Scene New key held")), 1) << "the release is no press";
    EXPECT_FALSE(printed.contains(QStringLiteral("ignored"))) << printed.toStdString();
}

TEST_F(SceneKeysHeld, HeldPressesActInTheirOrderAndOneTooManyIsIgnoredWithATrace)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    for (UWORD scene : {3, 5, 7, 9})
        ASSERT_NO_FATAL_FAILURE(StoreScene(scene));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 3}));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mIntermediate->GetGoSceneIndex(), 3);

    // Next, Next, Previous: the go scene ends on 5, having passed 7.
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(RackAdding(1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::PREVIOUS_SWITCH, 1));
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 3);
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 5);
    std::vector<UWORD> goes;
    for (const sReceived &positions : Informed(P::P_POSITIONS))
        goes.push_back(positions.Word(4));
    EXPECT_EQ(goes, (std::vector<UWORD>{5, 7, 5}));

    // More presses than the keys hold: the one past them is ignored, traced.
    ASSERT_NO_FATAL_FAILURE(RackAdding(1));
    for (int n = 0; n <= 8; ++n)
        ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_EQ(printed.count(QStringLiteral("Scene Next key held: ")), 2 + 8) << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Scene Next key ignored: the scene managers are still adding objects and "
                                           "8 presses already wait")),
              1)
        << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Scene keys ready again")), 2) << printed.toStdString();
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 9) << "at the last scene with data";
}

TEST_F(SceneKeysHeld, WhileAConfirmationIsPendingAPressIsStillIgnored)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(3));
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 0}));
    ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {1}));
    ASSERT_TRUE(cCoreRunner::Settle());
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(RackAdding(1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {0}));
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(printed.contains(QStringLiteral("Scene Next key ignored: a confirmation is pending")))
        << printed.toStdString();
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 0);
}
