// The MADI Mk2 card page offscreen against a stand-in of the card's status
// object: its names per port, the initial view, the selectors and radios
// reaching the card's status client, the ignore buttons sending the
// configuration once without echo, and the QML grids re-shaping with the
// pair's rate and redundancy.
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardLinkInfo.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace MADIMk2OptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;
namespace Cards = OptionCardProtocol;
using tClient = cPortBPlusMADIMk2UIStatus;

// Searches depth first and includes the starting item, so the first match wins. Both status tabs
// hold names such as linkTitle0, so a lookup has to start from the tab it means and not from the
// root. A null start gives null, which lets one lookup feed the next.
QQuickItem *Item(QQuickItem *from, const QString &name)
{
    if (from == nullptr)
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = Item(child, name))
            return found;
    return nullptr;
}

// Matches the whole string, so the trailing space in "Sync source link: " counts. isVisible() is
// false under a hidden parent, so text on a tab that is not showing is not found, whereas Item
// finds hidden items too.
QQuickItem *ItemWithText(QQuickItem *from, const QString &text)
{
    if (from == nullptr)
        return nullptr;
    if (from->inherits("QQuickText") && from->property("text").toString() == text && from->isVisible())
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = ItemWithText(child, text))
            return found;
    return nullptr;
}

// The radios of a grid, in item order.
QList<QQuickItem *> Radios(QQuickItem *grid)
{
    QList<QQuickItem *> radios;
    if (grid == nullptr)
        return radios;
    // Looks at direct children only and goes by the name prefix, so other helper items of the grid
    // do not shift the indexes. With two columns, index is row * 2 + column: radio 7 is the fourth
    // row's right one.
    for (QQuickItem *child : grid->childItems())
        if (child->objectName().startsWith(QLatin1String("radio_")))
            radios.append(child);
    return radios;
}

// Make has to run before the other helpers, because they work through the card and the page it
// stores. From then on a test acts on one end, the card's messages or the page's controls, and
// looks at the other.
class MADIMk2OptionCardFormTest : public cOptionCardPageTest
{
protected:
    cMADIMk2OptionCardForm *Make(UBYTE port = 1)
    {
        // The port counts from 0 and the card's name from 1: the default port 1 talks to card 2.
        const std::string card = Numbered(Cards::MADI_MK2_STATUS_NAME, port + 1);
        mCard = Fake(card, Cards::MADI_MK2_STATUS_PARAMETERS);
        auto *page = new cMADIMk2OptionCardForm(port, mForm.get(), mForm.get());
        mPageView = page;
        Show(page);
        // Drops what the page sent while it was being set up, so that ConfigsSent counts from zero
        // in the test.
        mCard->Clear();
        return page;
    }
    QQuickItem *Root() const { return mPageView->rootObject(); }
    void Click(QQuickItem *item)
    {
        // A failed assertion here leaves only Click; the calling test runs on and fails at its own
        // expectations.
        ASSERT_NE(item, nullptr);
        // The click lands on whatever lies at the item's centre in the scene, so the item must be
        // showing and already laid out when this is called.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(mPageView, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCoreApplication::processEvents();
    }
    // Counts since the last Clear of the card, not since the page was made.
    size_t ConfigsSent() const { return mCard->Heard(Cards::MADI_MK2_STATUS_P_CONFIGURATION).size(); }
    // The configuration as the card sends it: every pair redundant unless
    // told, the rest zero.
    static std::vector<UBYTE> Config(const std::vector<std::pair<int, UBYTE>> &bytes)
    {
        // Layout used throughout: bytes 0-3 are redundancy per pair, 4-7 the source link per input
        // block, 8-15 the start block per output link, then five bytes per link from 16 on, the
        // first being ignore parity and the fifth the rate mode. Link 4's rate mode is thus byte
        // 16 + 5 * 4 + 4 = 40.
        std::vector<UBYTE> config(Cards::MADI_MK2_CONFIGURATION_LENGTH, 0);
        for (int pair = 0; pair < 4; ++pair)
            config[size_t(pair)] = 1;
        // Applied after the defaults, so {0, 0} makes pair 0 not redundant; if an index is given
        // twice, the later one holds.
        for (const auto &byte : bytes)
            config[size_t(byte.first)] = byte.second;
        return config;
    }
    void FromCard(const std::vector<UBYTE> &config)
    {
        const tClient *client = mPageView->GetStatusClient();
        mCard->Inform(Cards::MADI_MK2_STATUS_P_CONFIGURATION, config);
        // The card's configuration is held as it came.
        const auto held = [&] {
            // Compares what the client holds with the bytes sent. The middle three of each link's
            // five bytes are not compared, so a test that depends on them needs its own wait.
            for (UBYTE i = 0; i < 4; ++i)
                if (client->GetEnableRedundant(i) != (config[i] != 0) || client->GetInputBlockSource(i) != config[4u + i])
                    return false;
            for (UBYTE link = 0; link < 8; ++link)
                if (client->GetOutputBlockIndex(link) != config[8u + link] ||
                    client->GetRateMode(link) != config[16u + 5u * link + 4u] ||
                    client->GetIgnoreParity(link) != (config[16u + 5u * link] != 0))
                    return false;
            return true;
        };
        // When the client already holds this configuration, the condition is true from the start
        // and the wait says nothing about the message having arrived.
        ASSERT_TRUE(Until([&] {
            QCoreApplication::processEvents();
            return held();
        }));
        Settle();
    }

    // Stays null in a test that builds its page without Make; ConfigsSent and FromCard cannot be
    // used there.
    cFakeCard *mCard = nullptr;
    cMADIMk2OptionCardForm *mPageView = nullptr;
};

TEST_P(MADIMk2OptionCardFormTest, EachPortNamesItsCardObjectClientAndDrivers)
{
    struct sCase
    {
        UBYTE mPort;
        int mNumber;
    };
    for (const sCase c : {sCase{1, 2}, sCase{3, 4}})
    {
        SCOPED_TRACE(c.mPort);
        cMADIMk2OptionCardForm *page = Make(c.mPort);
        EXPECT_EQ(page->GetCardObjectName(), Numbered(Cards::MADI_MK2_STATUS_NAME, c.mNumber));
        EXPECT_EQ(page->GetStatusClient()->GetName(), Prefixed(Numbered(Cards::MADI_MK2_UI_STATUS_NAME, c.mNumber)));
        EXPECT_EQ(page->GetSyncSourceBackend()->GetNetObjectName().toStdString(),
                  Prefixed(Numbered(Cards::MADI_MK2_UI_SYNC_SOURCE_NAME, c.mNumber)));
        // Pairs count from 0 in the code and from 1 in the names, and the pair comes before the
        // card number: backend 3 on port 1 is named with 4, then 2.
        EXPECT_EQ(page->GetRateBackend(3)->GetNetObjectName().toStdString(),
                  Prefixed(Numbered(Cards::MADI_MK2_UI_RATE_NAME, 4, c.mNumber)));
        EXPECT_EQ(page->GetRedundancyBackend(0)->GetNetObjectName().toStdString(),
                  Prefixed(Numbered(Cards::MADI_MK2_UI_REDUNDANT_NAME, 1, c.mNumber)));
        mPage.reset();
    }
}

TEST_P(MADIMk2OptionCardFormTest, BeforeTheCardAnswersEveryPairShows48kRedundantAndEveryBlockOnLinkOne)
{
    cMADIMk2OptionCardForm *page = Make();
    EXPECT_EQ(page->size(), QSize(Scaled(734), Scaled(402)));
    for (int pair = 0; pair < 4; ++pair)
    {
        EXPECT_EQ(page->GetRateBackend(pair)->GetCurrentDescription(), "48k");
        EXPECT_EQ(page->GetRedundancyBackend(pair)->GetCurrentDescription(), "On");
    }
    // Selector texts count links from 1, so "1" is link index 0.
    EXPECT_EQ(page->GetSyncSourceBackend()->GetCurrentDescription(), "1");
    for (const char *text : {"Routing", "BNC Status", "Opto Status", "Sync source link: ", "Sample Rate", "Redundancy",
                             "1-32", "97-128", "Inputs", "Outputs"})
        EXPECT_NE(ItemWithText(Root(), QString::fromLatin1(text)), nullptr) << text;
    // Pair 0 at 48k and redundant: one radio column of two rows. Link 1
    // feeds all four blocks and sends from block 1 on.
    const struct
    {
        const char *mGrid;
        // Whether the lower radio is lit as well. One link can feed several input blocks, so both
        // rows light, but a link's outputs have a single start block.
        bool mLower;
    } grids[] = {{"inputRadios0", true}, {"outputRadios0", false}};
    for (const auto &grid : grids)
    {
        const QList<QQuickItem *> radios = Radios(Item(Root(), QString::fromLatin1(grid.mGrid)));
        ASSERT_EQ(radios.size(), 2) << grid.mGrid;
        EXPECT_TRUE(radios[0]->property("isSelected").toBool()) << grid.mGrid;
        EXPECT_EQ(radios[1]->property("isSelected").toBool(), grid.mLower) << grid.mGrid;
        // Item order does not prove the layout, and positions may be set only after the items
        // exist, so this waits until the first radio is really above the second.
        EXPECT_TRUE(Until([&] {
            QCoreApplication::processEvents();
            return radios[0]->y() < radios[1]->y();
        }));
    }
    EXPECT_FALSE(Radios(Item(Root(), QStringLiteral("inputRadios1")))[0]->property("isSelected").toBool());
    // A 48k pair's redundancy cannot be changed.
    EXPECT_FALSE(Item(Root(), QStringLiteral("redundancySelection0"))->isEnabled());
    EXPECT_TRUE(Item(Root(), QStringLiteral("sampleRateSelection0"))->isEnabled());
    ExpectTextsFit("MADI Mk2 card page");
}

TEST_P(MADIMk2OptionCardFormTest, TheRateSelectorGivesBothLinksOfThePairTheModeAndSendsIt)
{
    cMADIMk2OptionCardForm *page = Make();
    const struct
    {
        const char *mText;
        // The selector's index is not the mode byte: "96k HiS" is index 2 here, while the card
        // sends it as mode 1.
        int mIndex;
        UBYTE mMode;
    } cases[] = {{"96k HiS", 2, tClient::RATE_96K_HIS}, {"96k SMUX", 1, tClient::RATE_96K_SMUX}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mText);
        // Each pass must see exactly one new configuration, so the previous pass's is dropped
        // first.
        mCard->Clear();
        page->GetRateBackend(2)->setCurrentIndex(c.mIndex);
        EXPECT_EQ(page->GetRateBackend(2)->GetCurrentDescription(), c.mText);
        EXPECT_EQ(page->GetStatusClient()->GetRateMode(4), c.mMode);
        EXPECT_EQ(page->GetStatusClient()->GetRateMode(5), c.mMode);
        // Pair 2 is links 4 and 5. Link 3 belongs to pair 1 and must keep its rate.
        EXPECT_EQ(page->GetStatusClient()->GetRateMode(3), tClient::RATE_48K);
        // Two links change, yet they go out together in a single configuration.
        ASSERT_TRUE(Until([&] { return ConfigsSent() == 1; }));
        EXPECT_EQ(mCard->Heard(Cards::MADI_MK2_STATUS_P_CONFIGURATION).back().at(16 + 5 * 4 + 4), c.mMode);
    }
    // 96k lets the pair's redundancy be switched.
    EXPECT_TRUE(Item(Root(), QStringLiteral("redundancySelection2"))->isEnabled());
}

TEST_P(MADIMk2OptionCardFormTest, ARedundantPairShowsBothItsLinksOnForTheBlock)
{
    cMADIMk2OptionCardForm *page = Make();
    // Created after Make, so the signals of the initial view are not in the count.
    QSignalSpy radios(page, &cMADIMk2OptionCardForm::inputBlockSourceLinkChangedSignal);
    page->RefreshInputRouting();
    // Four blocks times eight links, block by block: the first eight signals are block 0's. Each
    // carries block, link and whether the radio is on.
    ASSERT_EQ(radios.size(), 32);
    for (int link = 0; link < 8; ++link)
    {
        const QList<QVariant> &radio = radios.at(link);
        EXPECT_EQ(radio.at(0).toInt(), 0);
        EXPECT_EQ(radio.at(1).toInt(), link);
        // Block 0 is fed by link 0, whose pair is redundant, so links 0 and 1 both show on.
        EXPECT_EQ(radio.at(2).toBool(), link < 2) << link;
    }
}

TEST_P(MADIMk2OptionCardFormTest, ASourceFromTheCardPastTheLinksLightsNoRadio)
{
    cMADIMk2OptionCardForm *page = Make();
    // Blocks 1 and 2 share the upper row at 48k: both from past the links.
    FromCard(Config({{4, 9}, {5, 9}}));
    // Links run from 0 to 7. The client keeps the 9 unchanged; only the display leaves it out.
    EXPECT_EQ(page->GetStatusClient()->GetInputBlockSource(0), 9);
    QSignalSpy radios(page, &cMADIMk2OptionCardForm::inputBlockSourceLinkChangedSignal);
    page->RefreshInputRouting();
    for (int link = 0; link < 8; ++link)
        EXPECT_FALSE(radios.at(link).at(2).toBool()) << link;
    EXPECT_FALSE(Radios(Item(Root(), QStringLiteral("inputRadios0")))[0]->property("isSelected").toBool());
    // The odd source is not corrected back to the card either.
    EXPECT_EQ(ConfigsSent(), 0u);
}

TEST_P(MADIMk2OptionCardFormTest, AnIgnoreButtonSendsTheConfigurationOnceAndTheEchoSendsNothing)
{
    cMADIMk2OptionCardForm *page = Make();
    QQuickItem *opto = Item(Root(), QStringLiteral("madiMk2OptoStatus"));
    ASSERT_NE(opto, nullptr);
    // The tab has to be opened first, since the ignore button is clicked by its position on the
    // screen.
    Click(ItemWithText(Root(), QStringLiteral("Opto Status")));
    ASSERT_TRUE(opto->isVisible());
    // Link 7 (index 6) is the third column of the opto tab.
    Click(Item(opto, QStringLiteral("ignore_ignoreParity_2")));
    EXPECT_TRUE(page->GetLinkInfo(6)->GetIgnoreParity());
    EXPECT_TRUE(page->GetStatusClient()->GetIgnoreParity(6));
    ASSERT_TRUE(Until([&] { return ConfigsSent() == 1; }));
    // A copy of the sent bytes, so that the card can echo precisely what it was given.
    const std::vector<UBYTE> sent = mCard->Heard(Cards::MADI_MK2_STATUS_P_CONFIGURATION).back();
    // Byte 46, the first of link 6's five.
    EXPECT_EQ(sent.at(16 + 5 * 6), 1);
    // The card confirms the same configuration: nothing more goes out.
    FromCard(sent);
    // A status sent after it arrives after it too.
    std::vector<UBYTE> status(tClient::STATUS_LENGTH, 0);
    // Byte 1 is the channel count of link 0; the value only has to differ from the initial 0 to be
    // noticed.
    status[1] = 7;
    mCard->Inform(Cards::MADI_MK2_STATUS_P_LINK_STATUS, status);
    // FromCard may return at once here, as the client already holds these bytes. Seeing the later
    // status arrive is what shows the echo has been handled, and only then does the count below
    // prove anything.
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return page->GetLinkInfo(0)->GetChannelCount() == 7;
    }));
    Settle();
    EXPECT_EQ(ConfigsSent(), 1u);
    EXPECT_TRUE(page->GetLinkInfo(6)->GetIgnoreParity());
}

TEST_P(MADIMk2OptionCardFormTest, TheOptoTabReadsLinksFiveToEight)
{
    cMADIMk2OptionCardForm *page = Make();
    std::vector<UBYTE> status(tClient::STATUS_LENGTH, 0);
    // Each link takes 12 status bytes after the first byte, so link 4's count is at 1 + 48 = 49
    // and its signal at 51.
    status[1 + 12 * 4] = 56; // link 4's channel count
    status[1 + 12 * 4 + 2] = 1; // its MADI signal
    mCard->Inform(Cards::MADI_MK2_STATUS_P_LINK_STATUS, status);
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return page->GetLinkInfo(4)->GetChannelCount() == 56;
    }));
    EXPECT_TRUE(page->GetLinkInfo(4)->GetSignalOK());
    Click(ItemWithText(Root(), QStringLiteral("Opto Status")));
    QQuickItem *opto = Item(Root(), QStringLiteral("madiMk2OptoStatus"));
    EXPECT_EQ(Item(opto, QStringLiteral("linkTitle0"))->property("text").toString(), "Link 5");
    EXPECT_EQ(Item(opto, QStringLiteral("channelCount0"))->property("text").toString(), "56");
    EXPECT_TRUE(Item(opto, QStringLiteral("led_signalOK_0"))->property("on").toBool());
    // Column 1 is link 6, whose status bytes are all zero.
    EXPECT_FALSE(Item(opto, QStringLiteral("led_signalOK_1"))->property("on").toBool());
    QQuickItem *bnc = Item(Root(), QStringLiteral("madiMk2BNCStatus"));
    EXPECT_FALSE(bnc->isVisible());
    // The hidden tab keeps its items and can still be read by name. It must not have taken over
    // link 5's values.
    EXPECT_EQ(Item(bnc, QStringLiteral("linkTitle0"))->property("text").toString(), "Link 1");
    EXPECT_EQ(Item(bnc, QStringLiteral("channelCount0"))->property("text").toString(), "0");
    ExpectTextsFit("MADI Mk2 opto status");
}

TEST_P(MADIMk2OptionCardFormTest, TheGridsReshapeWithThePairAndTheirRadiosReachTheClient)
{
    cMADIMk2OptionCardForm *page = Make();
    tClient *client = page->GetStatusClient();
    // Pair 0 at 48k, redundant: the lower radio is blocks 2 and 3 on link 0.
    client->SetInputBlockSourceLink(2, 2);
    // Block 2 is moved off link 0 first, otherwise the click below would change nothing for it.
    ASSERT_EQ(client->GetInputBlockSource(2), 2);
    // value() gives null for a missing radio, which Click then reports.
    Click(Radios(Item(Root(), QStringLiteral("inputRadios0"))).value(1));
    EXPECT_EQ(client->GetInputBlockSource(2), 0);
    EXPECT_EQ(client->GetInputBlockSource(3), 0);

    // Pair 1 at "96k HiS", not redundant: four rows by two columns; the
    // bottom right radio is block 3 on link 3.
    page->GetRateBackend(1)->setCurrentIndex(2);
    // Comes after the rate, because at 48k a pair's redundancy cannot be changed.
    page->GetRedundancyBackend(1)->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(client->GetEnableRedundant(1));
    const QList<QQuickItem *> radios = Radios(Item(Root(), QStringLiteral("inputRadios1")));
    ASSERT_EQ(radios.size(), 8);
    // Radio 6 is to the left of radio 7 and radio 5 above it. The click goes by position, so the
    // new shape must be in place first.
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return radios[6]->x() < radios[7]->x() && radios[5]->y() < radios[7]->y();
    }));
    Click(radios[7]);
    // Block 3 was fed by a 48k link, so its block pair moves together.
    EXPECT_EQ(client->GetInputBlockSource(3), 3);
    EXPECT_EQ(client->GetInputBlockSource(2), 3);
    EXPECT_TRUE(Radios(Item(Root(), QStringLiteral("inputRadios1")))[7]->property("isSelected").toBool());

    // An output radio: link 2's outputs start at block 1 (the second row).
    Click(Radios(Item(Root(), QStringLiteral("outputRadios1"))).value(2));
    // Radio 2 is row 1, column 0: start block 1 for link 2. Link 3 in the other column keeps block
    // 0, as the pair is not redundant.
    EXPECT_EQ(client->GetOutputBlockIndex(2), 1);
    EXPECT_EQ(client->GetOutputBlockIndex(3), 0);
}

TEST_P(MADIMk2OptionCardFormTest, At48kAnInputRowShowsTheLaterToldOfItsTwoBlocks)
{
    cMADIMk2OptionCardForm *page = Make();
    // Pair 0 at 48k, not redundant: two rows by two columns. The card puts
    // block 1 on link 1 and block 2 on link 2; the page tells block 1, then
    // block 2.
    FromCard(Config({{0, 0}, {4, 0}, {5, 1}}));
    const QList<QQuickItem *> radios = Radios(Item(Root(), QStringLiteral("inputRadios0")));
    ASSERT_EQ(radios.size(), 4);
    ASSERT_TRUE(Until([&] {
        QCoreApplication::processEvents();
        return radios[1]->property("isSelected").toBool();
    })) << "the upper row follows block 2, told last";
    EXPECT_FALSE(radios[0]->property("isSelected").toBool());
    // Block 1 told again is now the later of the two.
    emit page->inputBlockSourceLinkChangedSignal(0, 0, true);
    // These signals are emitted on the page directly, so the client still has block 2 on link 2;
    // only the order of telling moves the light.
    emit page->inputBlockSourceLinkChangedSignal(0, 1, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(radios[0]->property("isSelected").toBool());
    EXPECT_FALSE(radios[1]->property("isSelected").toBool());
    // An output row shows its even block only.
    const QList<QQuickItem *> outputs = Radios(Item(Root(), QStringLiteral("outputRadios0")));
    ASSERT_EQ(outputs.size(), 4);
    // The arguments here are link, start block, on, unlike the input signal, which gives the block
    // first. Link 1 leaves block 0 and goes to block 1, which shares the upper row but must not
    // light it.
    emit page->outputStartBlockChangedSignal(1, 0, false);
    emit page->outputStartBlockChangedSignal(1, 1, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(outputs[1]->property("isSelected").toBool());
}

TEST_P(MADIMk2OptionCardFormTest, TheCardsRatesAndSyncSourceShowWithoutBeingSentBack)
{
    cMADIMk2OptionCardForm *page = Make();
    // Pair 2 (links 5 and 6) at "96k HiS", not redundant, from the card.
    FromCard(Config({{2, 0}, {16 + 5 * 4 + 4, 1}, {16 + 5 * 5 + 4, 1}}));
    EXPECT_EQ(page->GetRateBackend(2)->GetCurrentDescription(), "96k HiS");
    EXPECT_EQ(page->GetRedundancyBackend(2)->GetCurrentDescription(), "Off");
    EXPECT_TRUE(Item(Root(), QStringLiteral("redundancySelection2"))->isEnabled());
    EXPECT_EQ(Radios(Item(Root(), QStringLiteral("inputRadios2"))).size(), 8);
    EXPECT_EQ(Radios(Item(Root(), QStringLiteral("outputRadios2"))).size(), 8);
    // The card's sync source link reaches its selector, and the selector
    // reaches the card.
    mCard->Inform(Cards::MADI_MK2_STATUS_P_SYNC_SOURCE, {5});
    // The card sends the link counted from 0, so 5 shows as "6".
    EXPECT_TRUE(Until([&] { return page->GetSyncSourceBackend()->GetCurrentDescription() == "6"; }));
    Settle();
    // Taking over the card's rates and redundancy sets the selectors, and that must not count as a
    // user's change.
    EXPECT_EQ(ConfigsSent(), 0u);
    page->GetSyncSourceBackend()->setCurrentIndex(2);
    ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::MADI_MK2_STATUS_P_SYNC_SOURCE).empty(); }));
    // Index 2, shown as link 3, goes out as 2, in the sync source parameter and not in the
    // configuration.
    EXPECT_EQ(mCard->Heard(Cards::MADI_MK2_STATUS_P_SYNC_SOURCE).back(), std::vector<UBYTE>{2});
}

TEST_P(MADIMk2OptionCardFormTest, APortPastTheSlotsIsTracedAndShowsTheInitialState)
{
    // Must exist before the page, so that a trace from the constructor is counted.
    cTraceCollector traces;
    auto *page = new cMADIMk2OptionCardForm(5, mForm.get(), mForm.get());
    mPageView = page;
    Show(page);
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected port number")), 1);
    EXPECT_TRUE(page->GetCardObjectName().empty());
    EXPECT_EQ(page->GetRateBackend(0)->GetCurrentDescription(), "48k");
    // The page still has a client with its initial values although no card object is named.
    EXPECT_TRUE(page->GetStatusClient()->GetEnableRedundant(0));
}

// Each test runs once per value. Sizes go through Scaled and clicks through item geometry, so a
// new test should not use fixed pixel positions.
INSTANTIATE_TEST_SUITE_P(Factors, MADIMk2OptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace MADIMk2OptionCardFormTestDetail
