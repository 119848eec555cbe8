// The custom rotary's strip tile on the real name and colour manager of the
// UI manager holder: what a new tile shows, following the name of its
// strip as it arrives from the rack on the dispatch thread, moving to
// another strip, and tiles made and deleted while names keep arriving.
#include "QVTQtGUIComponents/ChannelStrips/RotaryAssignWidget.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/HighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/QtPrinters.h"
#include "TouchScreenModel.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace RotaryAssignWidgetTestDetail
{
sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, UBYTE(number)};
}

// A channel name as the rack's name objects send it.
std::vector<UBYTE> NameBytes(const char *name)
{
    std::vector<UBYTE> bytes(ChannelNameColourProtocol::NAME_FIELD_SIZE, 0);
    for (size_t i = 0; name[i] != 0 && i < bytes.size() - 1; ++i)
        bytes[i] = UBYTE(name[i]);
    return bytes;
}
} // namespace RotaryAssignWidgetTestDetail

class RotaryAssignWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(1.0);
        cProjectUIUtility::Init();
        mHost = std::make_unique<QWidget>();
        mHost->resize(300, 300);
        mHost->show();
    }
    void TearDown() override
    {
        mHost.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
    }
    static cUINameColourManager *Names() { return cTouchScreenModel::Holder()->GetUINameColourManager(); }
    // A mono aux's name as the rack sends it: handled on the dispatch thread.
    static void Rename(int aux, const char *name)
    {
        const UWORD parameter = cUINameColourManager::NameParameter(RotaryAssignWidgetTestDetail::Key(MONO_AUX_CHANNEL, aux));
        cCoreRunner::Post(Names()->GetHandle(), parameter, RotaryAssignWidgetTestDetail::NameBytes(name));
    }
    // The same without waiting for it, for a thread that keeps renaming.
    static void RenameNow(int aux, const char *name)
    {
        const UWORD parameter = cUINameColourManager::NameParameter(RotaryAssignWidgetTestDetail::Key(MONO_AUX_CHANNEL, aux));
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, Names()->GetHandle(), 0, parameter,
                                           RotaryAssignWidgetTestDetail::NameBytes(name)));
    }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<QWidget> mHost;
};

// ------------------------------------------------------------ rotary tile

TEST_F(RotaryAssignWidgetTest, ANewRotaryTileShowsMonoAuxOne)
{
    cRotaryAssignWidget tile(QSize(100, 60), mHost.get());
    EXPECT_EQ(tile.GetTypeText(),
              cProjectUIUtility::GetChannelTypeFullName(MONO_AUX_CHANNEL, true) + QStringLiteral(" 1"));
    EXPECT_EQ(tile.GetNameText(), Names()->GetName(RotaryAssignWidgetTestDetail::Key(MONO_AUX_CHANNEL, 0)));
}

TEST_F(RotaryAssignWidgetTest, ARotaryTileWritesInTheTouchScreensStripFonts)
{
    cRotaryAssignWidget tile(QSize(100, 60), mHost.get());
    const auto *type = tile.findChild<cTextDisplay *>(QStringLiteral("TypeText"));
    const auto *name = tile.findChild<cTextDisplay *>(QStringLiteral("NameText"));
    ASSERT_NE(type, nullptr);
    ASSERT_NE(name, nullptr);
    const cTouchScreenFontManager &fonts = *cTouchScreenFontManager::Instance();
    EXPECT_EQ(type->GetFontStyle().mFont, fonts.mStripTypeStyle.mFont);
    EXPECT_EQ(type->GetFontStyle().mColour, fonts.mStripTypeStyle.mColour);
    EXPECT_EQ(name->GetFontStyle().mFont, fonts.mStripNameStyle.mFont);
    EXPECT_EQ(name->GetFontStyle().mColour, fonts.mStripNameStyle.mColour);
}

TEST_F(RotaryAssignWidgetTest, ARotaryTileIsFramedByAHighlightTileInItsStripsColour)
{
    cRotaryAssignWidget tile(QSize(100, 60), mHost.get());
    tile.show();
    const auto *frame = tile.findChild<cHighlightWidget *>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), tile.rect());
    EXPECT_EQ(frame->GetBaseColour(), QColor(70, 70, 70));
    EXPECT_TRUE(frame->IsBorderVisible());
    EXPECT_EQ(frame->GetBorderLineWidth(), 3);
    EXPECT_EQ(frame->GetRoundedCornerFlags(), 15);
    tile.UpdateChannelColour(eLCDBacklightColours(2));
    QColor colour = cProjectUIUtility::GetQColour(eLCDBacklightColours(2));
    colour.setAlpha(102);
    EXPECT_EQ(frame->GetBorderColour(), colour);
    // The texts stay readable above it.
    const auto *type = tile.findChild<cTextDisplay *>(QStringLiteral("TypeText"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(tile.childAt(type->geometry().center()), type);
}

TEST_F(RotaryAssignWidgetTest, ARotaryTileFollowsTheRacksNameOfItsStripOnly)
{
    using RotaryAssignWidgetTestDetail::Key;
    cRotaryAssignWidget tile(QSize(100, 60), mHost.get());
    tile.show();
    Rename(1, "Other");
    Rename(0, "Vocals");
    EXPECT_TRUE(Until([&] { return tile.GetNameText() == QStringLiteral("Vocals"); }));

    tile.SettingChanged(Key(MONO_AUX_CHANNEL, 1));
    EXPECT_EQ(tile.GetTypeText(),
              cProjectUIUtility::GetChannelTypeFullName(MONO_AUX_CHANNEL, true) + QStringLiteral(" 2"));
    EXPECT_EQ(tile.GetNameText(), QStringLiteral("Other"));
    // The old strip's listener is gone with the change.
    EXPECT_FALSE(Names()->GetNameListeners(Key(MONO_AUX_CHANNEL, 0)).contains(&tile));
    EXPECT_TRUE(Names()->GetNameListeners(Key(MONO_AUX_CHANNEL, 1)).contains(&tile));
    Rename(0, "Drums");
    Rename(1, "Keys");
    EXPECT_TRUE(Until([&] { return tile.GetNameText() == QStringLiteral("Keys"); }));
}

TEST_F(RotaryAssignWidgetTest, ARotaryTileLaysOutAChangeFromAnotherThreadOnItsOwn)
{
    using RotaryAssignWidgetTestDetail::Key;
    cRotaryAssignWidget tile(QSize(100, 60), mHost.get());
    tile.show();
    const QString before = tile.GetNameText();
    std::thread other([&] {
        tile.NameChanged(Key(MONO_AUX_CHANNEL, 0), QStringLiteral("Bass"));
        tile.ColourChanged(Key(MONO_AUX_CHANNEL, 0), eLCDBacklightColours(3));
    });
    other.join();
    EXPECT_EQ(tile.GetNameText(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(tile.GetNameText(), QStringLiteral("Bass"));
    QColor frame = cProjectUIUtility::GetQColour(eLCDBacklightColours(3));
    frame.setAlpha(102);
    EXPECT_EQ(tile.GetFrameColour(), frame);
}

TEST_F(RotaryAssignWidgetTest, RotaryTilesComeAndGoWhileTheRackRenamesTheirStrip)
{
    const sChannelStripKey aux = RotaryAssignWidgetTestDetail::Key(MONO_AUX_CHANNEL, 0);
    // The channel model listens as well.
    const int others = Names()->GetNameListeners(aux).size();
    std::atomic<bool> stop{false};
    std::thread rack([&] {
        for (int i = 0; !stop.load(); ++i)
            RenameNow(0, i % 2 == 0 ? "Even" : "Odd");
    });
    for (int round = 0; round < 40; ++round)
    {
        auto tile = std::make_unique<cRotaryAssignWidget>(QSize(100, 60), mHost.get());
        tile->show();
        QCoreApplication::processEvents();
        tile.reset();
        QCoreApplication::processEvents();
    }
    stop = true;
    rack.join();
    EXPECT_EQ(Names()->GetNameListeners(aux).size(), others);
}

TEST_F(RotaryAssignWidgetTest, ANarrowRotaryTileMakesItsTextsAsWideAsItself)
{
    cRotaryAssignWidget tile(QSize(60, 200), mHost.get());
    // The tile's own two texts, not the empty one of its frame.
    const QList<cTextDisplay *> texts = tile.findChildren<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(texts.size(), 2);
    for (cTextDisplay *text : texts)
    {
        EXPECT_EQ(text->width(), 60);
        EXPECT_LE(text->height(), 30);
    }
}
