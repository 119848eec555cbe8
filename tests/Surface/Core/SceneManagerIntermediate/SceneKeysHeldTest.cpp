// The scene keys while a scene manager is still adding objects (a store or
// an update under way), on the same running core as the intermediate's
// other cases: a Go, Next, Previous, Store or New press is dropped, with a
// trace line, and does nothing once the managers are done; the keys then
// act again. While a confirmation is pending a press is ignored too.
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

// Simulates a busy manager by calling the intermediate's own status callback, with no real store
// running. A test therefore decides exactly when the busy period begins and ends, and can press
// keys in between.
class SceneKeysHeld : public cSceneIntermediateFixture
{
protected:
    // The rack's scene manager reports `count` objects still to add.
    void RackAdding(unsigned int count)
    {
        // The count goes in for the stage box target alone, so the surface's count stays 0 and the
        // trace lines show pairs such as (3, 0). A count of 0 ends the busy period.
        ASSERT_NO_FATAL_FAILURE(OnDispatch([&] {
            mIntermediate->AddingObjectBusyStatusChanged(SceneKeysHeldTestDetail::tData::SCENE_DATA_TARGET_STAGEBOX,
                                                         count);
        }));
    }
};

TEST_F(SceneKeysHeld, NewPressedWhileTheManagersAddObjectsIsDroppedAndStoresNothingAfter)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    mOwner.SetRange(0, 19);
    // With scene 0 taken and selected, the first free scene is 1. That is the scene a press of New
    // would store if it got through.
    ASSERT_NO_FATAL_FAILURE(StoreScene(0));
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 0, 0, 0}));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Removes the report of the store above, or the check for no stored scene would fail.
    mClient->Clear();

    // The trace lines go to standard output, so the capture has to start before the first press.
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(RackAdding(3));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 1));
    // A release in the busy period must leave no line of its own; the count of one New line below
    // depends on it.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::INSERT_NEW_SWITCH, 0));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::STORE_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Checked after the count went back to 0 and the core settled, so a press kept for later would
    // show up here as a stored scene.
    EXPECT_TRUE(Informed(P::P_SCENE_STORED).empty()) << printed.toStdString();
    EXPECT_FALSE(mIntermediate->GetSceneExistsWithData(1));
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 0);
    // The numbers in brackets are the objects left on the rack and on the surface, in that order.
    EXPECT_EQ(
        printed.count(QStringLiteral("Scene New key ignored: the scene managers are still adding objects (3, 0)")), 1)
        << "the release is no press: " << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Scene Store key ignored: the scene managers are still adding objects")),
              1)
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("acts now"))) << printed.toStdString();
}

TEST_F(SceneKeysHeld, GoNextAndPreviousPressedWhileTheManagersAddObjectsAreDroppedAndTheKeysActAgainAfter)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    for (UWORD scene : {3, 5, 7, 9})
        ASSERT_NO_FATAL_FAILURE(StoreScene(scene));
    // The payload holds the current index and then the go index, both 3.
    ASSERT_TRUE(Command(P::M_SET_CURRENT_AND_GO_INDEX, {0, 3, 0, 3}));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mIntermediate->GetGoSceneIndex(), 3);

    testing::internal::CaptureStdout();
    mClient->Clear();
    ASSERT_NO_FATAL_FAILURE(RackAdding(1));
    // Acted on late, these presses would take the go scene from 3 to 5, to 7 and back to 5, and Go
    // would then recall 5. Both indexes staying at 3 rules that out.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::PREVIOUS_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::GO_SWITCH, 1));
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 3);
    EXPECT_EQ(mIntermediate->GetCurrentSceneIndex(), 3);
    EXPECT_TRUE(Informed(P::P_POSITIONS).empty());
    EXPECT_TRUE(Informed(P::P_GO_DONE).empty());

    // Once the managers are done a press acts at once.
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    // One press moves one step, from 3 to 5, which also shows that nothing was left over from the
    // dropped presses.
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 5);
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Two Next, one Previous and one Go give four lines. The press after the busy period adds
    // none.
    EXPECT_EQ(printed.count(QStringLiteral("key ignored: the scene managers are still adding objects (1, 0)")), 4)
        << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("key held"))) << printed.toStdString();
}

TEST_F(SceneKeysHeld, WhileAConfirmationIsPendingAPressIsStillIgnored)
{
    namespace P = SceneKeysHeldTestDetail::P;
    ASSERT_NO_FATAL_FAILURE(MakeIntermediate());
    ASSERT_NO_FATAL_FAILURE(StoreScene(3));
    // Index 0 is empty and scene 3 has data, so a Next that got through would move the go index to
    // 3.
    ASSERT_TRUE(Command(P::M_SET_GO_INDEX, {0, 0}));
    ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {1}));
    ASSERT_TRUE(cCoreRunner::Settle());
    testing::internal::CaptureStdout();
    ASSERT_NO_FATAL_FAILURE(RackAdding(1));
    ASSERT_NO_FATAL_FAILURE(PressKey(SurfaceObjectNames::NEXT_SWITCH, 1));
    // The confirmation ends while the rack is still busy. A press held for either reason would be
    // free to act at the next line, and the go index would not stay 0.
    ASSERT_TRUE(Command(P::P_CONFIRMATION_PENDING, {0}));
    ASSERT_NO_FATAL_FAILURE(RackAdding(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    // Both reasons applied to this press, and the line names the confirmation: that check takes
    // precedence over the busy managers.
    EXPECT_TRUE(printed.contains(QStringLiteral("Scene Next key ignored: a confirmation is pending")))
        << printed.toStdString();
    EXPECT_EQ(mIntermediate->GetGoSceneIndex(), 0);
}
