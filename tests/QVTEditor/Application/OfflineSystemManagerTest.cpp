// The offline set-up against a real INI settings store in a temporary folder.
#include "Constants/SettingsKeys.h"
#include "QVTEditor/Application/CardIdentHandler.h"
#include "QVTEditor/Application/IOPortCardType.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Gives each test an INI store of its own in a new temporary folder, so that neither the user's
// real settings nor another test's values are read or changed.
class OfflineSystemManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // The names, the default format and the path must be set before the first
        // default-constructed QSettings, since these decide which file it opens. The managers
        // under test are given no store, so they depend on this too.
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikOfflineTest"));
        QCoreApplication::setApplicationName(QStringLiteral("OfflineTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        QSettings().clear();
        // The flag is static and outlives the test, so it is reset both before and after;
        // otherwise one test's restart request would show up in the next.
        cApplicationLauncher::mRestartApplication = false;
    }
    void TearDown() override { cApplicationLauncher::mRestartApplication = false; }

    // Only names the folder and doesn't create it, so a test that wants a file in it has to make
    // the folder first.
    QString DataDirectory() const { return mDir.path() + QStringLiteral("/data/"); }

    QTemporaryDir mDir;
};

// Reads the name through the property system, so it works for lists of any entry type. A model of
// another kind or a missing entry gives an empty string, which then fails the comparison instead
// of crashing.
QString TypeName(QObject *model, int index)
{
    auto *list = qobject_cast<QQmlObjectListModelBase *>(model);
    QObject *entry = list != nullptr ? list->get(index) : nullptr;
    return entry != nullptr ? entry->property("name").toString() : QString();
}
} // namespace

TEST_F(OfflineSystemManagerTest, FreshStoreGivesTheDefaults)
{
    cOfflineSystemManager manager(nullptr, DataDirectory());
    EXPECT_EQ(manager.currentVodAzuvType(), 3);
    EXPECT_EQ(TypeName(manager.vodAzuvTypes(), 3), QStringLiteral("HV40"));
    EXPECT_EQ(manager.currentSurfaceType(), 0);
    EXPECT_EQ(TypeName(manager.surfaceTypes(), 0), QStringLiteral("V4200"));
    // Option card ports count from 1 to 5, while expander ports and their slots below count from
    // 0.
    for (int port = 1; port <= 5; ++port)
        EXPECT_EQ(manager.currentOptionCardIndex(port), -1) << port;
    // Ident 0 belongs to no listed card, which is why the indexes above are -1 although each port
    // has an ident.
    EXPECT_EQ(manager.GetIOPortCardIdents(), (QList<UBYTE>{0, 0, 0, 0, 0}));
    for (int port = 0; port < 3; ++port)
    {
        EXPECT_FALSE(manager.currentPX40Connected(port));
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(manager.currentPX40CardIndex(port, slot), 0);
    }
    EXPECT_TRUE(manager.showInitialSetup());
}

TEST_F(OfflineSystemManagerTest, StoredValuesOfAnotherTypeReadAsTheirDefaults)
{
    {
        QSettings settings;
        // A bare toInt() would turn this text into 0, the row of HV0. Reading 3 shows that a
        // failed conversion falls back to the default.
        settings.setValue(SETTINGS_MIX_RACK_ID, QStringLiteral("HV40"));
        settings.setValue(SETTINGS_CONSOLE_ID, QStringLiteral("desk"));
        settings.setValue(SETTINGS_SHOW_INITIAL_SETUP, QStringLiteral("maybe"));
        // QVariant's own toBool() takes any text other than empty, "0" or "false" as true, so the
        // expected false needs a stricter reading.
        settings.setValue(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(1), QStringLiteral("yes"));
        // The key takes the port first and then the slot, matching currentPX40CardIndex(1, 2)
        // below.
        settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(1).arg(2), QStringLiteral("digital"));
    }
    cOfflineSystemManager manager(nullptr, DataDirectory());
    EXPECT_EQ(manager.currentVodAzuvType(), 3) << "rack model 3, HV40";
    EXPECT_EQ(manager.currentSurfaceType(), 0) << "surface model 9, V4200";
    EXPECT_TRUE(manager.showInitialSetup());
    EXPECT_FALSE(manager.currentPX40Connected(1));
    EXPECT_EQ(manager.currentPX40CardIndex(1, 2), 0) << "card id 0, Empty";
}

// The order matters because callers see positions in these lists: a model moved or inserted would
// make a stored choice show as another one.
TEST_F(OfflineSystemManagerTest, ListsHoldTheModelsAndCardsInOrder)
{
    cOfflineSystemManager manager(nullptr, DataDirectory());
    const char *racks[] = {"HV0", "HV20", "HV30", "HV40", "KHV20", "KHV30", "KHV40"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TypeName(manager.vodAzuvTypes(), i), QString::fromLatin1(racks[i]));
    const char *surfaces[] = {"V4200", "V6200", "V8200", "L1800", "L2800", "L3800"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TypeName(manager.surfaceTypes(), i), QString::fromLatin1(surfaces[i]));
    EXPECT_EQ(manager.mCardIdentHandler->Count(), 19);
    EXPECT_EQ(qobject_cast<QQmlObjectListModelBase *>(manager.px40CardTypes())->count(), 5);
    int index = 0;
    // The row comes back through the second argument. It starts at 0, so 16 can only come from the
    // lookup.
    EXPECT_TRUE(manager.mCardIdentHandler->GetPortCardTypeIndexForIdent(0x1B, index));
    EXPECT_EQ(index, 16);
}

// The list grows from 19 to 20, with the new card in the last row, 19. The same ident 0x1B that
// gives row 16 without the marker now gives 19.
TEST_F(OfflineSystemManagerTest, MarkerFileAddsTheNewCardWhichTakesItsIdent)
{
    QDir().mkpath(DataDirectory());
    QFile marker(DataDirectory() + QLatin1String(cOfflineSystemManager::NEW_OPTION_CARDS_MARKER));
    // Opened and closed without writing: the file's presence is enough. It must exist before the
    // manager is constructed.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    cOfflineSystemManager manager(nullptr, DataDirectory());
    EXPECT_EQ(manager.mCardIdentHandler->Count(), 20);
    int index = 0;
    EXPECT_TRUE(manager.mCardIdentHandler->GetPortCardTypeIndexForIdent(0x1B, index));
    EXPECT_EQ(index, 19);
}

// One row of stored lists with the card index expected at one port. Ports 1 to 3 read the rack's
// list and ports 4 and 5 the surface's.
struct sStoredCardCase
{
    const char *mName;
    QStringList mRack;
    QStringList mSurface;
    int mPort;
    int mExpectedIndex;
};

class StoredCards : public OfflineSystemManagerTest, public testing::WithParamInterface<sStoredCardCase>
{
};

// Stored idents are hexadecimal text of which the low byte counts: "20" is 0x20 and gives row 17,
// while "13f" is 0x13F, keeps 0x3F and gives row 0.
TEST_P(StoredCards, ReadAsHexLowByte)
{
    const sStoredCardCase &c = GetParam();
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, c.mRack);
        settings.setValue(SETTINGS_SURFACE_OPTION_CARDS, c.mSurface);
    }
    cOfflineSystemManager manager(nullptr, DataDirectory());
    EXPECT_EQ(manager.currentOptionCardIndex(c.mPort), c.mExpectedIndex);
}

// Port 5 reads the second surface entry, so "b" (0x0B) gives row 5. An unknown ident and an entry
// beyond the end of a short list both give -1, without affecting the entries that are there. The
// names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoredCards,
    testing::Values(sStoredCardCase{"Dante128", {"20", "0", "0"}, {"0", "0"}, 1, 17},
                    sStoredCardCase{"VariantIdentMapsToItsCard", {"0", "28", "0"}, {"0", "0"}, 2, 17},
                    sStoredCardCase{"HighBitsDropped", {"13f", "0", "0"}, {"0", "0"}, 1, 0},
                    sStoredCardCase{"SurfacePortFive", {"0", "0", "0"}, {"0", "b"}, 5, 5},
                    sStoredCardCase{"UnknownIdent", {"77", "0", "0"}, {"0", "0"}, 1, -1},
                    sStoredCardCase{"ShortRackListHasNoCard", {"4"}, {"0", "0"}, 3, -1},
                    sStoredCardCase{"ShortRackListKeepsFirst", {"4"}, {"0", "0"}, 1, 2},
                    sStoredCardCase{"EmptySurfaceList", {"0", "0", "0"}, {}, 5, -1}),
    [](const testing::TestParamInfo<sStoredCardCase> &info) { return std::string(info.param.mName); });

// On these models just the first port of each unit keeps its card: 0x04 is stored as "4" and 0x22
// as "22", while 0x0B, 0x20 and 0x03 are replaced by "3f".
TEST_F(OfflineSystemManagerTest, CompactModelsForceNoCardOnTheirMissingPorts)
{
    cOfflineSystemManager manager(nullptr, DataDirectory());
    manager.setOfflineSetup(UNIT_TYPE_KHV30, UNIT_TYPE_L2800, QList<UBYTE>{0x04, 0x0B, 0x20, 0x22, 0x03});
    QSettings settings;
    EXPECT_EQ(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), (QStringList{"4", "3f", "3f"}));
    EXPECT_EQ(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), (QStringList{"22", "3f"}));
    EXPECT_EQ(settings.value(SETTINGS_MIX_RACK_ID).toInt(), 5);
    // Surface ids start at 9 in the store, so 13 is row 13 - 9 = 4, as currentSurfaceType() gives
    // below. Rack ids equal their rows.
    EXPECT_EQ(settings.value(SETTINGS_CONSOLE_ID).toInt(), 13);
    EXPECT_TRUE(cApplicationLauncher::mRestartApplication);
    EXPECT_EQ(manager.currentVodAzuvType(), 5);
    EXPECT_EQ(manager.currentSurfaceType(), 4);
}

// A list with one ident fills port 1, and the other four ports get 0x3F, so both stored lists keep
// their full length of three and two.
TEST_F(OfflineSystemManagerTest, ShortIdentListsAndNullCardsMeanNoCard)
{
    cOfflineSystemManager manager(nullptr, DataDirectory());
    manager.setOfflineSetup(UNIT_TYPE_HV20, UNIT_TYPE_V6200, QList<UBYTE>{0x0B});
    QSettings settings;
    EXPECT_EQ(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), (QStringList{"b", "3f", "3f"}));
    EXPECT_EQ(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), (QStringList{"3f", "3f"}));

    cIOPortCardType madi(0x04, QStringLiteral("MADI"), nullptr);
    // This overload takes five card pointers, three for the rack and then two for the surface.
    // Null means no card and is stored as "3f".
    manager.setOfflineSetup(UNIT_TYPE_HV20, UNIT_TYPE_V6200, &madi, nullptr, nullptr, &madi, nullptr);
    EXPECT_EQ(QSettings().value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), (QStringList{"4", "3f", "3f"}));
    EXPECT_EQ(QSettings().value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), (QStringList{"4", "3f"}));

    // A second manager reads the store back, which shows that the hexadecimal text written above
    // returns as the same bytes.
    cOfflineSystemManager reloaded(nullptr, DataDirectory());
    EXPECT_EQ(reloaded.GetIOPortCardIdents(), (QList<UBYTE>{0x04, 0x3F, 0x3F, 0x04, 0x3F}));
}

// Unlike setOfflineSetup, this path leaves the restart flag alone and tells its listeners by the
// signal, once per call.
TEST_F(OfflineSystemManagerTest, BasicSetupStoresModelsAndFlagWithoutRestart)
{
    cOfflineSystemManager manager(nullptr, DataDirectory());
    int selected = 0;
    QObject::connect(&manager, &cOfflineSystemManager::setupSelected, [&selected] { ++selected; });
    manager.setBasicOfflineSetup(UNIT_TYPE_HV0, UNIT_TYPE_L3800, false);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(cApplicationLauncher::mRestartApplication);
    EXPECT_EQ(manager.currentVodAzuvType(), 0);
    EXPECT_EQ(manager.currentSurfaceType(), 5);
    EXPECT_FALSE(manager.showInitialSetup());
}

TEST_F(OfflineSystemManagerTest, ExpanderSetupIsStoredAndAskedOfTheOwningUnit)
{
    std::vector<std::pair<bool, int>> asked;
    // The loader is static and holds a reference to this test's vector, so it must be taken out
    // again before the vector goes.
    cOfflineSystemManager::SetVirtualStrondDeviceLoader(
        [&asked](bool rack, UBYTE position) { asked.emplace_back(rack, position); });
    cOfflineSystemManager manager(nullptr, DataDirectory());
    auto *cards = dynamic_cast<QQmlObjectListModel<cPX40Card> *>(manager.px40CardTypes());
    ASSERT_NE(cards, nullptr);
    manager.setPX40Setup(1, true, cards->at(1), cards->at(2), cards->at(3), cards->at(4));
    manager.setPX40Setup(0, false, cards->at(0), cards->at(0), cards->at(0), cards->at(0));
    manager.setPX40Setup(2, true, cards->at(4), nullptr, cards->at(0), cards->at(0));
    cOfflineSystemManager::SetVirtualStrondDeviceLoader({});

    // Each set-up asks once, in call order, also for a disconnected expander. Expander 1 asks the
    // rack at position 4, expander 0 the rack at 0 and expander 2 the surface at 0.
    EXPECT_EQ(asked, (std::vector<std::pair<bool, int>>{{true, 4}, {true, 0}, {false, 0}}));
    EXPECT_TRUE(manager.currentPX40Connected(1));
    EXPECT_EQ(manager.currentPX40CardIndex(1, 0), 1);
    EXPECT_EQ(manager.currentPX40CardIndex(1, 3), 4);
    // The store keeps the card's id and not its row: slot 1 was given the card in row 2, whose id
    // is 4.
    EXPECT_EQ(QSettings().value(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(1).arg(1)).toInt(), 4);
    // A null card reads back as row 0, the empty one, whereas a port out of range gives -1, as
    // does option port 0, because those ports count from 1.
    EXPECT_EQ(manager.currentPX40CardIndex(2, 1), 0);
    EXPECT_EQ(manager.currentPX40CardIndex(5, 0), -1);
    EXPECT_EQ(manager.currentOptionCardIndex(0), -1);
}
