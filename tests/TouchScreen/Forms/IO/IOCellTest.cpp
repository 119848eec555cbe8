// The crosspoint cells of the patching matrices, drawn in a window on the
// touch screen's channel and socket model with the program's switch
// drivers: the picture of each state as grabbed pixels, what makes a cell
// choose its picture again, and windows made anew.
#include "PatchingMatrixFixture.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "TouchScreen/Forms/IO/IOCell.h"

#include <QImage>
#include <QQuickItemGrabResult>
#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace PatchingMatrixFixture
{
namespace IOCellTestDetail
{
// A cell that counts how often it chose its picture.
class cCountedCell : public cIOCell
{
public:
    using cIOCell::cIOCell;
    // May be read on the GUI thread while the scene graph paints on a render thread, hence the
    // atomic counter.
    int Choices() const { return mChoices.load(); }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
    {
        // Asked before the base class paints, because painting clears the dirty mark. Without an
        // old node the cell is drawn for the first time and must choose a picture in any case.
        if (IsDirty() || !oldNode)
            ++mChoices;
        return cIOCell::updatePaintNode(oldNode, data);
    }

private:
    std::atomic<int> mChoices{0};
};

// What a cell's face shows, told by its colours: the plain face, or one of
// the three stripe images laid over it.
enum eLook
{
    // The values index the table in Name, so a new look needs its name at the same place there.
    LOOK_PLAIN,
    LOOK_INVALID,
    LOOK_VS,
    LOOK_VSRECORD,
    LOOK_NONE // not a cell's face at all
};

const char *Name(eLook look)
{
    // In the order of eLook, LOOK_NONE last.
    const char *const names[] = {"plain", "invalid", "VS", "VS record", "none"};
    return names[look];
}

// The face and the full-strength stripes over it (the stripes' own
// colours at about 78 % and 75 % cover).
const QColor FACE(163, 185, 195);
const QColor INVALID_STRIPE(82, 87, 87);
const QColor VS_STRIPE(232, 114, 50);
const QColor RECORD_STRIPE(111, 69, 234);

// Compares by distance in RGB space. The closest two reference colours, the face and the record
// stripe, differ by (52, 116, 39), a distance of about 133. That is more than twice the limit of
// 30, so no pixel can count for two colours.
bool Near(QRgb pixel, const QColor &colour)
{
    const int dr = qRed(pixel) - colour.red();
    const int dg = qGreen(pixel) - colour.green();
    const int db = qBlue(pixel) - colour.blue();
    return std::sqrt(double(dr * dr + dg * dg + db * db)) < 30.0;
}

// The look of the face inside `cell` (window pixels), its border left out.
eLook LookOf(const QImage &image, const QRect &cell)
{
    // Five pixels off each side keep the border and the rounded corners out of the count.
    const QRect inner = cell.adjusted(5, 5, -5, -5);
    int face = 0;
    int invalid = 0;
    int vs = 0;
    int record = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            // Each match adds 1. Blended pixels at the edge of a stripe may match no colour at
            // all.
            face += Near(pixel, FACE);
            invalid += Near(pixel, INVALID_STRIPE);
            vs += Near(pixel, VS_STRIPE);
            record += Near(pixel, RECORD_STRIPE);
        }
    // For a 60 pixel cell the inner face is 50 by 50, so area is 2500: a stripe colour needs more
    // than 312 pixels, and a plain face more than 1250.
    const int area = inner.width() * inner.height();
    // Stripes cover over a quarter of a striped face.
    const int striped = area / 8;
    // A look needs its own stripes above the limit and both other kinds below it. A cell that
    // carries two kinds therefore has no look of its own here and must be checked with
    // ShowsPicture.
    if (invalid > striped && vs < striped && record < striped)
        return LOOK_INVALID;
    if (vs > striped && invalid < striped && record < striped)
        return LOOK_VS;
    if (record > striped && invalid < striped && vs < striped)
        return LOOK_VSRECORD;
    // A stereo face carries its two letters.
    if (invalid < striped && vs < striped && record < striped)
        return face > area / 2 ? LOOK_PLAIN : LOOK_NONE;
    // Reached when two kinds of stripes are present, or when a count falls exactly on the limit.
    return LOOK_NONE;
}
} // namespace IOCellTestDetail

using namespace IOCellTestDetail;

class IOCellTest : public PatchingMatrixTest
{
protected:
    // Set in the constructor so that it holds before SetUp runs.
    IOCellTest() { mSwitchDrivers = true; }

    void SetUp() override
    {
        PatchingMatrixTest::SetUp();
        // The user interface's range, all sockets of the sound-check
        // location until the rack says otherwise.
        cUIManagerHolder *holder = cTouchScreenModel::Holder();
        // A range that is already installed is used as it is. mRange is filled only when this test
        // made one, and TearDown goes by that.
        if (!holder->GetVirtualSoundCheckRange())
        {
            {
                cSyscallPollLocker lock;
                mRange = MakeNetObject<cVirtualSoundCheckRangeNetObject>();
            }
            holder->SetVirtualSoundCheckRange(mRange.get());
        }
        ASSERT_TRUE(holder->GetVirtualSoundCheckRange()->inRange(3));
        // The cells get this driver as a plain pointer, so it is made before the window and its
        // cells.
        mMode = std::make_unique<cQtSignalSlotSwitchDriver>("Test Sound Check Mode");
        MakeWindow();
    }
    void TearDown() override
    {
        // The window takes its cells with it while the mode driver they point to still exists.
        mCellWindow.reset();
        mMode.reset();
        if (mRange)
        {
            // The holder lets go of the range before the range is destroyed. A range that this
            // test did not make stays installed.
            cTouchScreenModel::Holder()->SetVirtualSoundCheckRange(nullptr);
            cSyscallPollLocker lock;
            mRange.reset();
        }
        PatchingMatrixTest::TearDown();
    }

    // Returns void because of the assertion inside. A caller in the middle of a test wraps it in
    // ASSERT_NO_FATAL_FAILURE, or the test would go on without an exposed window.
    void MakeWindow()
    {
        mCellWindow = std::make_unique<QQuickWindow>();
        mCellWindow->setColor(Qt::white);
        mCellWindow->resize(600, 400);
        mCellWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mCellWindow.get()));
    }
    // A cell of the window at grid place (row, column).
    template <class tCell = cIOCell> tCell *Cell(int row, int column)
    {
        // The window's content item is the parent, so the pointer returned here is valid only as
        // long as that window. The type parameter lets a test place a cCountedCell the same way.
        auto *cell = new tCell(mMode.get(), mCellWindow->contentItem());
        cell->setRow(row);
        cell->setColumn(column);
        return cell;
    }
    // What the window shows, over its white: the scene as its own scene
    // graph renders it.
    QImage Grab()
    {
        // The grab is rendered later, with the scene graph's next work; the result announces
        // itself through its ready signal.
        QSharedPointer<QQuickItemGrabResult> result = mCellWindow->contentItem()->grabToImage();
        if (!result)
            return QImage();
        bool ready = false;
        QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
        if (!cTouchScreenModel::Until([&ready] { return ready; }))
            return QImage();
        // The content item is grabbed without the window's background colour, so transparent
        // places such as the rounded corners are laid over white here.
        QImage image(mCellWindow->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, result->image());
        return image;
    }
    QRect Place(const QQuickItem *cell) const
    {
        // Uses the cell's current width, so a stereo cell gives a rectangle two cells wide.
        return cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height())).toRect();
    }
    // Waits until the window shows every cell with the look given.
    bool Shows(const QList<QPair<QQuickItem *, eLook>> &expected)
    {
        // Emptied at each attempt, so a failure names only what was wrong in the last picture.
        QString last;
        const bool shown = cTouchScreenModel::Until([&] {
            // Repainting follows a state change with some delay, so each attempt takes a new
            // picture. All the cells must be right in the same one, which catches a change that
            // spills over to a neighbour.
            const QImage image = Grab();
            last.clear();
            for (const auto &pair : expected)
            {
                const eLook look = LookOf(image, Place(pair.first));
                if (look != pair.second)
                    last += QStringLiteral("%1 instead of %2; ").arg(Name(look)).arg(Name(pair.second));
            }
            return last.isEmpty();
        });
        // Reports the details itself and also returns false, so the caller can stop with an
        // ASSERT.
        if (!shown)
            ADD_FAILURE() << last.toStdString();
        return shown;
    }
    bool Shows(QQuickItem *cell, eLook look) { return Shows({{cell, look}}); }
    // Waits until the cell shows exactly the factory's picture of the key,
    // over the window's white.
    bool ShowsPicture(QQuickItem *cell, const QString &key)
    {
        // Fixed before the waiting starts, so the cell must already have its final size and
        // position.
        const QRect place = Place(cell);
        QImage expected(place.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            // The factory is asked for the cell's present size, so a picture made for another size
            // and stretched would show up as differing pixels.
            painter.drawImage(
                0, 0, cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Cell>(place.size(), key));
        }
        int worst = 0;
        const bool shown = cTouchScreenModel::Until([&] {
            const QImage image = Grab();
            worst = 0;
            for (int y = 0; y < place.height(); ++y)
                for (int x = 0; x < place.width(); ++x)
                {
                    const QRgb a = image.pixel(place.left() + x, place.top() + y);
                    const QRgb b = expected.pixel(x, y);
                    // Keeps the largest difference of any single channel over the whole cell,
                    // border and corners included.
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                }
            // Allows for rounding when the colours are blended: a channel of 163 may come out as
            // 160, but not as 159.
            return worst <= 3;
        });
        if (!shown)
            ADD_FAILURE() << key.toStdString() << ": a pixel off by " << worst;
        return shown;
    }

    cChannel *Input(int index) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(index)); }
    cSocketProxy *RackInput(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index);
    }
    cSocketProxy *RackOutput(int index) const
    {
        return mProxies->GetOutputSockets(cSocket::LOC_VODAZUV_LOCAL)->At(index);
    }
    // Input `input` hears sound-check socket `socket` once its virtual
    // input is switched on.
    void ListenVirtually(int input, int socket)
    {
        // This only assigns the source. The input goes on hearing its normal one until
        // setVirtualInputActive(true).
        cSocketProxy *proxy = mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->At(socket);
        ASSERT_NE(proxy->GetRealSocket(), nullptr);
        Input(input)->SetVirtualInputSource(proxy->GetRealSocket()->GetSendPoint(), mPoints->GetUnassignedSendPoint());
        // The assignment does not take effect at once, and a test that switched the input over too
        // early would find nothing assigned.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return Input(input)->HasVirtualInputAssigned(); }));
    }

    tNetObjectPtr<cVirtualSoundCheckRangeNetObject> mRange;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMode;
    std::unique_ptr<QQuickWindow> mCellWindow;
};

TEST_F(IOCellTest, APlainCellShowsItsBlueGreyFaceInALightGreyBorder)
{
    cIOCell *cell = Cell(1, 2);
    cell->setSocket(RackInput(0));
    EXPECT_EQ(cell->PictureKey(), QStringLiteral("CELL"));
    // Column gives x and row gives y, so place (1, 2) lies two cells to the right and one down.
    EXPECT_DOUBLE_EQ(cell->x(), 2 * CELL);
    EXPECT_DOUBLE_EQ(cell->y(), CELL);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);
    EXPECT_DOUBLE_EQ(cell->height(), CELL);
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
    const QImage image = Grab();
    const QRect place = Place(cell);
    // Compared exactly, since LookOf would accept colours close to it.
    EXPECT_EQ(QColor(image.pixel(place.center())), QColor(163, 185, 195));
    // The border, inside the rounded corners; outside the cell the window.
    EXPECT_EQ(QColor(image.pixel(place.left(), place.center().y())), QColor(200, 200, 200));
    // bottom() is the last row inside the cell, while right() + 1 is the first column outside it.
    EXPECT_EQ(QColor(image.pixel(place.center().x(), place.bottom())), QColor(200, 200, 200));
    EXPECT_EQ(QColor(image.pixel(place.right() + 1, place.center().y())), QColor(Qt::white));
    // The picture has been drawn, so the cell must not go on asking for repaints.
    EXPECT_FALSE(cell->IsDirty());
}

TEST_F(IOCellTest, SetStereoDoublesTheWidthOnceAndDrawsBothHalves)
{
    cIOCell *cell = Cell(0, 1);
    cell->setSocket(RackInput(0));
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
    // Created after the first picture, so it counts only width changes that SetStereo causes.
    QSignalSpy widths(cell, &QQuickItem::widthChanged);
    cell->SetStereo(true);
    EXPECT_TRUE(cell->IsStereo());
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    EXPECT_TRUE(cell->IsDirty());
    EXPECT_EQ(cell->PictureKey(), QStringLiteral("CELL_STEREO"));
    // The mark has to be cleared by painting first; otherwise the second SetStereo(true) could not
    // be seen to leave the cell alone.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return !cell->IsDirty(); }));
    cell->SetStereo(true);
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    EXPECT_EQ(widths.count(), 1);
    EXPECT_FALSE(cell->IsDirty());
    // One picture two cells wide: the border closes at the far end only.
    const QRect place = Place(cell);
    // Two single pictures side by side would have a border where the second half starts. Finding
    // the plain face at left + CELL shows that it is one picture.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        const QImage image = Grab();
        return QColor(image.pixel(place.right(), place.center().y())) == QColor(200, 200, 200) &&
               QColor(image.pixel(place.left() + int(CELL), place.top() + 6)) == FACE;
    }));
    cell->SetStereo(false);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);
    EXPECT_EQ(widths.count(), 2);
}

TEST_F(IOCellTest, AMissingSocketDrawsTheInvalidPictureUntilItIsBack)
{
    cSocketProxy *socket = RackInput(4);
    ASSERT_TRUE(socket->Exists());
    cIOCell *cell = Cell(0, 0);
    // The second cell keeps its socket throughout and shows that the change stays with the cell
    // concerned.
    cIOCell *other = Cell(0, 2);
    cell->setSocket(socket);
    other->setSocket(RackInput(5));
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {other, LOOK_PLAIN}}));
    QSignalSpy invalid(cell, &cIOCell::invalidChanged);
    // The property and the key follow at once; the pixels follow with the next paint, so they are
    // waited for.
    socket->setExists(false);
    EXPECT_TRUE(cell->invalid());
    EXPECT_EQ(cell->property("invalid").toBool(), true);
    EXPECT_EQ(cell->PictureKey(), QStringLiteral("CELL_INVALID"));
    ASSERT_TRUE(Shows({{cell, LOOK_INVALID}, {other, LOOK_PLAIN}}));
    socket->setExists(true);
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {other, LOOK_PLAIN}}));
    // One signal for each real change, true and then false, each carrying the new value.
    ASSERT_EQ(invalid.count(), 2);
    EXPECT_TRUE(invalid[0][0].toBool());
    EXPECT_FALSE(invalid[1][0].toBool());

    // A tie-line cell is invalid when either end is missing, the second
    // one alone too.
    cIOCell *tie = Cell(2, 0);
    tie->setSocket(RackInput(6));
    tie->setSocket2(RackOutput(6));
    tie->SetStereo(true);
    ASSERT_TRUE(Shows(tie, LOOK_PLAIN));
    // The first socket still exists, so only the second can make the cell invalid.
    RackOutput(6)->setExists(false);
    EXPECT_TRUE(tie->invalid());
    EXPECT_EQ(tie->PictureKey(), QStringLiteral("CELL_STEREO_INVALID"));
    // The stripes are drawn in each half.
    const QRect place = Place(tie);
    // Each half is judged by itself, because stripes in one half could be enough to carry the
    // count for the whole width.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        const QImage image = Grab();
        return LookOf(image, QRect(place.left(), place.top(), int(CELL), int(CELL))) == LOOK_INVALID &&
               LookOf(image, QRect(place.left() + int(CELL), place.top(), int(CELL), int(CELL))) == LOOK_INVALID;
    }));
    EXPECT_TRUE(ShowsPicture(tie, QStringLiteral("CELL_STEREO_INVALID")));
    // Another second socket, present: valid again.
    tie->setSocket2(RackOutput(7));
    // The old second socket is still missing, so the cell must have stopped looking at it.
    EXPECT_FALSE(tie->invalid());
}

TEST_F(IOCellTest, ACellOfAChannelHearingItsVirtualInputShowsTheSoundCheckStripesWithoutMoving)
{
    ASSERT_NO_FATAL_FAILURE(ListenVirtually(8, 3));
    cChannel *input = Input(8);
    cIOCell *cell = Cell(4, 3);
    cell->setSocket(RackInput(3));
    cell->setChannel(input);
    // Sound check alone does not bring the stripes: the channel's virtual input is assigned but
    // not yet active.
    mMode->SetValue(cIOCell::SOUND_CHECK_ON);
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
    const QRect before = Place(cell);
    QSignalSpy moved(cell, &QQuickItem::xChanged);
    input->setVirtualInputActive(true);
    ASSERT_TRUE(input->virtualInputActive());
    EXPECT_EQ(cell->PictureKey(), QStringLiteral("CELL_VS"));
    ASSERT_TRUE(Shows(cell, LOOK_VS));
    // Compares position and size together, while the spy also catches a move that was undone
    // again.
    EXPECT_EQ(Place(cell), before);
    EXPECT_TRUE(moved.isEmpty());
    // Only with the sound check on.
    mMode->SetValue(cIOCell::SOUND_CHECK_OFF);
    // The virtual input is still active here, so only the mode can have removed the stripes.
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
    mMode->SetValue(cIOCell::SOUND_CHECK_ON);
    ASSERT_TRUE(Shows(cell, LOOK_VS));
    input->setVirtualInputActive(false);
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
}

TEST_F(IOCellTest, ASocketCarryingARecordSendShowsTheRecordStripesInRecordMode)
{
    cSocketProxy *socket = RackOutput(2);
    ASSERT_NE(socket->GetRealSocket(), nullptr);
    cIOCell *cell = Cell(0, 2);
    cIOCell *missing = Cell(1, 2);
    cell->setSocket(socket);
    // A second cell combines a missing socket with a record send, which must show both and not one
    // in place of the other.
    missing->setSocket(RackOutput(3));
    RackOutput(3)->setExists(false);
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {missing, LOOK_INVALID}}));
    socket->setVirtualRecordSendActive(true);
    RackOutput(3)->setVirtualRecordSendActive(true);
    // Record sends show in record mode only.
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {missing, LOOK_INVALID}}));
    mMode->SetValue(cIOCell::SOUND_CHECK_RECORD);
    EXPECT_EQ(cell->PictureKey(), QStringLiteral("CELL_VSRECORD"));
    EXPECT_EQ(missing->PictureKey(), QStringLiteral("CELL_INVALID_VSRECORD"));
    ASSERT_TRUE(Shows(cell, LOOK_VSRECORD));
    // Both stripes on a missing socket's cell.
    EXPECT_TRUE(ShowsPicture(missing, QStringLiteral("CELL_INVALID_VSRECORD")));
    const QImage image = Grab();
    const QRect place = Place(missing).adjusted(5, 5, -5, -5);
    // Counts pixels whose blue leads red and green by more than 60. The record stripe leads by 123
    // and 165, the face by only 32 over red, and the invalid stripe by 5. This is looser than
    // Near, so purple blended with the other stripes still counts.
    int purple = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            purple += qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 60;
        }
    EXPECT_GT(purple, place.width() * place.height() / 8);
    // The send ends while the mode stays.
    socket->setVirtualRecordSendActive(false);
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
    socket->setVirtualRecordSendActive(true);
    ASSERT_TRUE(Shows(cell, LOOK_VSRECORD));
    // The send is still active, so leaving record mode is what takes the stripes away.
    mMode->SetValue(cIOCell::SOUND_CHECK_ON);
    ASSERT_TRUE(Shows(cell, LOOK_PLAIN));
}

TEST_F(IOCellTest, OneModeChangeHasEveryCellChooseItsPictureOnce)
{
    QList<cCountedCell *> cells;
    for (int column = 0; column < 6; ++column)
    {
        // The cells step between rows 0 and 1 from column to column, so none overlaps another.
        cCountedCell *cell = Cell<cCountedCell>(column % 2, column);
        cell->setSocket(RackOutput(column));
        cells.append(cell);
    }
    // Counting starts only when every cell has been painted and none is waiting, or a late first
    // paint would be taken for an answer to the mode change.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        for (cCountedCell *cell : cells)
            if (cell->IsDirty() || cell->Choices() == 0)
                return false;
        return true;
    }));
    QList<int> before;
    for (cCountedCell *cell : cells)
        before.append(cell->Choices());
    RackOutput(1)->setVirtualRecordSendActive(true);
    // Outside record mode the send does not alter the look, yet the cell chooses again. Its count
    // is taken anew so that this does not mix with the mode change.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return cells[1]->Choices() == before[1] + 1; }));
    before[1] = cells[1]->Choices();

    mMode->SetValue(cIOCell::SOUND_CHECK_RECORD);
    // Asks for exactly one more. Counts never fall, so a cell that chooses twice can never meet
    // the condition again and the wait fails.
    ASSERT_TRUE(cTouchScreenModel::Until([&] {
        for (int i = 0; i < cells.size(); ++i)
            if (cells[i]->Choices() != before[i] + 1)
                return false;
        return true;
    }));
    ASSERT_TRUE(Shows({{cells[0], LOOK_PLAIN}, {cells[1], LOOK_VSRECORD}, {cells[2], LOOK_PLAIN}}));
    // Frames that follow for other reasons do not choose again.
    QSignalSpy frames(mCellWindow.get(), &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < 3; ++frame)
    {
        const int seen = frames.count();
        mCellWindow->update();
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return frames.count() > seen; }));
    }
    // Checks again after three more frames, since a late extra choice would have slipped past the
    // wait above.
    for (int i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->Choices(), before[i] + 1) << i;
}

TEST_F(IOCellTest, ANewWindowDrawsWithTexturesOfItsOwnAtTheCellSizeOfTheDay)
{
    cIOCell *cell = Cell(0, 0);
    cIOCell *invalid = Cell(0, 1);
    cell->setSocket(RackInput(0));
    invalid->setSocket(RackInput(1));
    // The state belongs to the socket and outlasts the window, so later cells must find it when
    // they are given the socket, without a signal.
    RackInput(1)->setExists(false);
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {invalid, LOOK_INVALID}}));

    // The screen is built again; the old window's textures went with it.
    mCellWindow.reset();
    ASSERT_NO_FATAL_FAILURE(MakeWindow());
    cell = Cell(0, 0);
    invalid = Cell(0, 1);
    cell->setSocket(RackInput(0));
    invalid->setSocket(RackInput(1));
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {invalid, LOOK_INVALID}}));
    EXPECT_TRUE(ShowsPicture(invalid, QStringLiteral("CELL_INVALID")));

    // And once more at a larger scale: the pictures fit the new cells.
    mCellWindow.reset();
    // Changed while no window exists, so every cell made from here on takes the new size. CELL no
    // longer applies, hence the plain numbers below.
    cIOScreenCellSize::mIOScreenCellSize = 60;
    ASSERT_NO_FATAL_FAILURE(MakeWindow());
    cell = Cell(1, 1);
    invalid = Cell(1, 2);
    cell->setSocket(RackInput(0));
    invalid->setSocket(RackInput(1));
    EXPECT_DOUBLE_EQ(cell->width(), 60.0);
    // Column 1 at the new scale.
    EXPECT_DOUBLE_EQ(cell->x(), 60.0);
    ASSERT_TRUE(Shows({{cell, LOOK_PLAIN}, {invalid, LOOK_INVALID}}));
    EXPECT_TRUE(ShowsPicture(cell, QStringLiteral("CELL")));
    EXPECT_TRUE(ShowsPicture(invalid, QStringLiteral("CELL_INVALID")));
    const QImage image = Grab();
    const QRect place = Place(cell);
    // Covers pixels 60 to 119 each way, so right() is 119.
    EXPECT_EQ(place, QRect(60, 60, 60, 60));
    EXPECT_EQ(QColor(image.pixel(place.right(), place.center().y())), QColor(200, 200, 200));
    // Pixel 116 is already face, so the border has kept its thin line and was not stretched with
    // the cell.
    EXPECT_EQ(QColor(image.pixel(place.right() - 3, place.center().y())), FACE);
    // The rebuilt cell must also follow later changes of its socket, not just the state it started
    // with.
    RackInput(1)->setExists(true);
    ASSERT_TRUE(Shows(invalid, LOOK_PLAIN));
}
} // namespace PatchingMatrixFixture
