// Which header cells a patching matrix holds: a block's socket or row cells
// exist while its tab is open on a page shown, stay while it fades out, and
// go once it is hidden, pool and all; a closed block still knows its
// sockets and rows, and a matrix on a tab of the I/O screen nobody has
// chosen holds no cells at all until it is shown.
#include "PatchingMatricesQmlFixture.h"

#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"

#include "Support/WaitLimits.h"

namespace PatchingMatrixFixture
{
namespace PatchingMatrixHeldCellsTest
{
// The cell items every header region of a matrix holds, in use or pooled.
int HeldCells(const QQuickItem *matrix)
{
    int held = 0;
    for (const cPatchingMatrixHeaderRegion *region : matrix->findChildren<cPatchingMatrixHeaderRegion *>())
        held += region->GetHeldCellCount();
    return held;
}

// The one initialised matrix of its type under `root`; null otherwise.
template <class tMatrix> tMatrix *Only(const QQuickItem *root)
{
    const QList<tMatrix *> found = root->findChildren<tMatrix *>();
    return found.size() == 1 && found.first()->IsInitialised() ? found.first() : nullptr;
}

// Lets the deferred deletes of dropped cells run.
void DeleteDropped()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace PatchingMatrixHeldCellsTest

using namespace PatchingMatrixHeldCellsTest;

TEST_F(PatchingMatrixTest, OnlyTheOpenBlocksHoldHeaderCellsAndAClosedOneDropsThemOnceHidden)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixColumnHeaderRegion *local = mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    cPatchingMatrixColumnHeaderRegion *surface = mMatrix->GetColumnHeaderRegion(cSocket::LOC_SURFACE_LOCAL);
    cPatchingMatrixRowHeaderRegion *inputs = mMatrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_CHANNELS);
    cPatchingMatrixRowHeaderRegion *mixes = mMatrix->GetRowHeaderRegion(PATCH_GROUP_MIX_EXT_IN);
    ASSERT_GT(surface->GetSocketCount(), 0);
    ASSERT_FALSE(mixes->GetRows().isEmpty());

    // Built with the first tab of each side open: their cells, no others.
    EXPECT_EQ(local->GetHeldCellCount(), local->GetSocketCount());
    EXPECT_EQ(inputs->GetHeldCellCount(), 126);
    EXPECT_EQ(HeldCells(mMatrix), local->GetSocketCount() + 126);
    EXPECT_EQ(surface->GetHeldCellCount(), 0);
    EXPECT_EQ(surface->GetMadeCellCount(), 0);
    EXPECT_EQ(surface->headerItem(surface->GetSockets().first()), nullptr);
    EXPECT_EQ(mixes->GetHeldCellCount(), 0);
    EXPECT_TRUE(mixes->GetCells().isEmpty());
    // A closed block still knows its sockets, rows and size for the layout.
    EXPECT_DOUBLE_EQ(surface->width(), surface->GetSocketCount() * CELL);
    EXPECT_EQ(mixes->GetRowCount(), mixes->GetRows().size());
    // Rebuilt while closed, it makes nothing either.
    surface->CleanupCells();
    surface->CreateCells();
    EXPECT_EQ(surface->GetMadeCellCount(), 0);

    // Opened, its cells are made and show their sockets.
    mMatrix->socketLocationTabActivated(1, true);
    ASSERT_EQ(surface->GetHeldCellCount(), surface->GetSocketCount());
    QQuickItem *cell = surface->headerItem(surface->GetSockets()[1]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parentItem(), surface);
    EXPECT_DOUBLE_EQ(cell->x(), CELL);
    const QQuickItem *number = cell->findChild<QQuickItem *>(QStringLiteral("numberText"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->property("text").toString(), QStringLiteral("2"));

    // Closed, it keeps them while it fades out, then lets every one go.
    QPointer<QQuickItem> watched = cell;
    mMatrix->socketLocationTabActivated(1, false);
    EXPECT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->headerItem(surface->GetSockets()[1]), cell);
    ASSERT_TRUE(Settled(mRoot));
    EXPECT_FALSE(surface->isVisible());
    EXPECT_EQ(surface->GetHeldCellCount(), 0);
    EXPECT_EQ(surface->headerItem(surface->GetSockets()[1]), nullptr);
    DeleteDropped();
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(HeldCells(mMatrix), local->GetSocketCount() + 126);

    // Opened again, it makes them afresh.
    const int made = surface->GetMadeCellCount();
    mMatrix->socketLocationTabActivated(1, true);
    EXPECT_EQ(surface->GetHeldCellCount(), surface->GetSocketCount());
    EXPECT_EQ(surface->GetMadeCellCount(), 2 * made);

    // The row side follows its tabs the same way.
    mMatrix->channelTypeTabActivated(1, true);
    EXPECT_EQ(mixes->GetCells().size(), mixes->GetRows().size());
    mMatrix->channelTypeTabActivated(0, false);
    ASSERT_TRUE(Settled(mRoot));
    EXPECT_EQ(inputs->GetHeldCellCount(), 0);
    EXPECT_EQ(inputs->GetRows().size(), 126) << "the rows stay for the matrix's look-ups";
}

// The I/O screen loads its four matrices at once; only the one on the tab
// shown makes header cells, and only for its open blocks. A matrix shown
// once keeps the cells of its open blocks while another tab is shown.
TEST_F(PatchingMatricesQmlTest, OnlyTheMatrixOnTheTabShownHoldsHeaderCells)
{
    tNetObjectPtr<cListener> patchBay;
    auto widget = ShowHost(patchBay);
    ASSERT_NE(widget->rootObject(), nullptr);
    const QQuickItem *root = widget->rootObject();
    ASSERT_TRUE(QTest::qWaitFor(
        [root] {
            return Only<cQuickOutputMatrix>(root) && Only<cQuickInputMatrix>(root) && Only<cQuickTieLineMatrix>(root) &&
                   Only<cQuickVirtualSoundCheckMatrix>(root);
        },
        WaitLimits::ConditionMs()));
    cQuickOutputMatrix *outputs = Only<cQuickOutputMatrix>(root);
    cQuickInputMatrix *inputs = Only<cQuickInputMatrix>(root);
    ASSERT_EQ(widget->TabIndex(), 0);

    // The outputs' first socket tab and first channel tab, nothing else.
    const cPatchingMatrixColumnHeaderRegion *firstOutputs =
        outputs->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    const cPatchingMatrixRowHeaderRegion *mixOuts = outputs->GetRowHeaderRegion(PATCH_GROUP_MIX_OUT);
    ASSERT_GT(firstOutputs->GetSocketCount(), 0);
    EXPECT_EQ(HeldCells(outputs), firstOutputs->GetSocketCount() + mixOuts->GetRows().size());
    EXPECT_EQ(HeldCells(inputs), 0);
    EXPECT_EQ(HeldCells(Only<cQuickTieLineMatrix>(root)), 0);
    EXPECT_EQ(HeldCells(Only<cQuickVirtualSoundCheckMatrix>(root)), 0);

    widget->setTabIndex(1);
    Settle();
    const cPatchingMatrixColumnHeaderRegion *firstInputs = inputs->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    const cPatchingMatrixRowHeaderRegion *inputsA = inputs->GetRowHeaderRegion(PATCH_GROUP_INPUT_A);
    ASSERT_GT(firstInputs->GetSocketCount(), 0);
    EXPECT_EQ(HeldCells(inputs), firstInputs->GetSocketCount() + inputsA->GetRows().size());
    EXPECT_NE(firstInputs->headerItem(firstInputs->GetSockets().first()), nullptr);

    widget->setTabIndex(0);
    Settle();
    DeleteDropped();
    EXPECT_EQ(HeldCells(inputs), firstInputs->GetSocketCount() + inputsA->GetRows().size());
    widget.reset();
    Settle();
}
} // namespace PatchingMatrixFixture
