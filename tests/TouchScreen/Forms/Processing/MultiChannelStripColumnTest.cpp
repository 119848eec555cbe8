// The column of blocks of the overview's input and mix strips in the real
// scene: the preamp block's height and its source line, and the compressor
// block that keeps its place in a mix's column whether or not the mix has
// a compressor.
#include "MultiChannelOverviewFixture.h"

namespace MultiChannelStripColumnTest
{
using MultiChannelOverviewTest::Input;
using MultiChannelOverviewTest::MultiChannelOverviewTest;

// Adds to the overview fixture the reads these tests share: the strip behind a loader, its block
// height, and whether a named part is shown. Everything goes through QML property and object names
// given as text, so a rename in the QML shows up here as a failed test and not as a compile error.
class MultiChannelStripColumn : public MultiChannelOverviewTest
{
protected:
    QQuickItem *Strip(const QString &loader) const
    {
        // A loader that has loaded nothing has a null item, so the tests assert the result before
        // they read from it.
        return QQmlProperty::read(Item(loader), "item").value<QQuickItem *>();
    }
    static qreal BlockHeight(QQuickItem *strip)
    {
        return QQmlProperty::read(strip, "blockHeight").toReal();
    }
    static bool Shown(QQuickItem *strip, const char *name)
    {
        QQuickItem *item = Find(strip, QString::fromLatin1(name));
        // A part that cannot be found counts as not shown, the same as one that is there but
        // hidden.
        return item != nullptr && QQmlProperty::read(item, "visible").toBool();
    }
};

TEST_F(MultiChannelStripColumn, ThePreampBlockIsTwoAndAThirdBlocksTallAndNamesTheSlotsSourceAboveItsControls)
{
    ShowMiddleBank();
    for (const char *loader : {"InputStripLoader 1", "InputStripLoader 3"})
    {
        SCOPED_TRACE(loader);
        QQuickItem *strip = Strip(QString::fromLatin1(loader));
        ASSERT_NE(strip, nullptr);
        const int slot = QQmlProperty::read(strip, "stripIndex").toInt();
        QQuickItem *block = Find(strip, QStringLiteral("PreampBlock"));
        QQuickItem *source = Find(strip, QStringLiteral("PreampSourceText"));
        QQuickItem *controls = Find(strip, QStringLiteral("PreampControls"));
        ASSERT_NE(block, nullptr);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(controls, nullptr);
        // 2.3 blocks of 74 make 170.2. The strip's own blockHeight is still 74, so the extra
        // height belongs to the preamp block and not to the strip's unit.
        EXPECT_NEAR(block->height(), 74 * 2.3, 0.01);
        EXPECT_NEAR(BlockHeight(strip), 74, 0.01);
        // The gate block starts below the tall preamp block.
        EXPECT_GT(Find(strip, QStringLiteral("GateBlock"))->y(), 74 * 2.3);

        // The slot is used as an index into the list just below, so a list that is too short has
        // to end the test here.
        ASSERT_LT(slot, mWidget->GetShortenedSourceStrings().size());
        EXPECT_EQ(QQmlProperty::read(source, "text").toString(), mWidget->GetShortenedSourceStrings()[slot]);
        EXPECT_EQ(QQmlProperty::read(source, "maximumLineCount").toInt(), 1);
        EXPECT_EQ(QQmlProperty::read(source, "elide").toInt(), int(Qt::ElideRight));
        EXPECT_EQ(QQmlProperty::read(source, "font.pixelSize").toInt(), 9);
        EXPECT_EQ(QQmlProperty::read(source, "font.family").toString(), "Swis721 BT");
        EXPECT_EQ(QQmlProperty::read(source, "color").value<QColor>(), QColor(209, 211, 212));
        EXPECT_EQ(source->y(), 0);
        // The controls stand below the line.
        EXPECT_GE(controls->y(), source->y() + source->height());
    }
    // A slot past the scene's list of sources reads an empty line.
    QQuickItem *strip = Strip(QStringLiteral("InputStripLoader 1"));
    // The text is read straight after the write, with no turn of the event loop, so the line has
    // to follow stripIndex at once. An index with no entry has to give an empty text.
    QQmlProperty::write(strip, "stripIndex", 40);
    EXPECT_EQ(QQmlProperty::read(Find(strip, QStringLiteral("PreampSourceText")), "text").toString(), "");
}

TEST_F(MultiChannelStripColumn, AMixWithoutACompressorKeepsTheBlocksPlaceButDrawsNothingInIt)
{
    Holder()->GetChannelManager()->NewMixerConfiguration(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, 1, true, 1, 1, 2),
                                                         sInputConfigurationSettings(), false);
    // Strips count from 0 here and loaders from 1: strip 2, which gets the stereo group, is the
    // one behind "MixOutputStripLoader 3". The other strips keep their inputs.
    ShowTable(BANK_MIDDLE,
              [&](int, int strip) { return strip == 2 ? sChannelStripKey{STEREO_GROUP_CHANNEL, 0} : Input(strip); });
    NextTick();
    Holder()->SetCurrentlySelectedStrip(0, BANK_MIDDLE, 0);
    NextTick();
    QQuickItem *strip = Strip(QStringLiteral("MixOutputStripLoader 3"));
    ASSERT_NE(strip, nullptr);
    cChannel *group = Channel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(group->HasComp());
    QQuickItem *comp = Find(strip, QStringLiteral("CompBlock"));
    QQuickItem *preamp = Find(strip, QStringLiteral("PreampBlock"));
    ASSERT_NE(comp, nullptr);
    ASSERT_NE(preamp, nullptr);
    EXPECT_NEAR(preamp->height(), 74 * 2.3, 0.01);
    ASSERT_TRUE(Shown(strip, "CompBlock"));
    EXPECT_TRUE(Shown(strip, "CompBackground"));
    EXPECT_TRUE(Shown(strip, "CompGRMeter"));
    EXPECT_TRUE(Shown(strip, "CompHighlights"));
    // Exactly one of the threshold and the logo is shown; which of the two does not matter here.
    EXPECT_NE(Shown(strip, "CompThreshold"), Shown(strip, "CompLogo"));
    // Taken while the group with its compressor is shown, as the measure for the same block once
    // the channel has none.
    const qreal top = comp->y();
    const qreal bottom = comp->y() + comp->height();

    // A channel with no compressor in the same strip.
    cChannel *send = Channel(STEREO_FX_SEND_CHANNEL, 0);
    ASSERT_NE(send, nullptr);
    ASSERT_FALSE(send->HasComp());
    // Only the strip's channel is changed. The table, the loader and the strip item stay as they
    // were, so a block that moves can only have moved because of the channel.
    QQmlProperty::write(strip, "localMyChannel", QVariant::fromValue<QObject *>(send));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Shown(strip, "CompBlock"));
    EXPECT_EQ(comp->y(), top);
    EXPECT_EQ(comp->y() + comp->height(), bottom) << "the pan block starts where it did";
    for (const char *part : {"CompBackground", "CompGRMeter", "CompThreshold", "CompLogo", "CompHighlights"})
        EXPECT_FALSE(Shown(strip, part)) << part;

    // Going back to the group shows that the parts return, and that hiding them was not for good.
    QQmlProperty::write(strip, "localMyChannel", QVariant::fromValue<QObject *>(group));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown(strip, "CompBackground"));
    EXPECT_TRUE(Shown(strip, "CompHighlights"));
}

// The same overview over the patch model: a patched input names its source.
class MultiChannelStripColumnPatched : public MultiChannelStripColumn
{
protected:
    // Names the further managers the fixture's model has to hold. The test below patches through
    // the first of them.
    std::vector<cTouchScreenModel::tExtra> MoreHeld() const override
    {
        using H = cUIManagerHolder;
        return {{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}}, {H::HELD_ACTIVE_INPUT_CHANNEL_MANAGER, {}}};
    }
};

TEST_F(MultiChannelStripColumnPatched, ThePreampBlocksSourceLineNamesWhatFeedsTheSlotsInput)
{
    cAudioSendReceivePointManager *points = Holder()->GetAudioSendReceivePointManager();
    ASSERT_NE(points, nullptr);
    ShowMiddleBank();
    QQuickItem *strip = Strip(QStringLiteral("InputStripLoader 2"));
    ASSERT_NE(strip, nullptr);
    // The strip's slot is pinned because the patch and the list of source names below are both
    // addressed with the same 1.
    ASSERT_EQ(QQmlProperty::read(strip, "stripIndex").toInt(), 1);
    QQuickItem *source = Find(strip, QStringLiteral("PreampSourceText"));
    ASSERT_NE(source, nullptr);
    points->PerformTaskSetTargetToHaveSource(TARGET_INPUT_SOURCE_A, 1, SOURCE_SIGNAL_GENERATOR, 0);
    // The new name arrives some time after the patch, so it is waited for. value(1) gives an empty
    // string while the list is still too short, and the last name seen is printed if the wait runs
    // out.
    ASSERT_TRUE(Until([&] { return mWidget->GetShortenedSourceStrings().value(1) == "SigGen"; }))
        << mWidget->GetShortenedSourceStrings().value(1).toStdString();
    EXPECT_EQ(QQmlProperty::read(source, "text").toString(), "SigGen");
    EXPECT_TRUE(source->isVisible());
}

} // namespace MultiChannelStripColumnTest
