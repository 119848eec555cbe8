#include "Support/CoreHarness.h"

#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace
{
constexpr UWORD LIST = SouthConfigProtocol::P_CONFIGURATION_LIST;

// The two default views of the settings screen, as a status message.
const std::vector<UBYTE> SETTINGS_DEFAULT_STATUS = {3, 3, 0, 5, 15, 3, 2, 5, 15};

class SouthConfigManager : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mFolder = mDir.path() + "/data/";
    }

    cSouthConfigManager *MakeManager(cSouthConfigManager::eSouthScreen screen)
    {
        const char *name = screen == cSouthConfigManager::SOUTH_PROCESSING_SCREEN
                               ? SouthConfigProtocol::PROCESSING_OBJECT_NAME
                               : SouthConfigProtocol::SETTINGS_OBJECT_NAME;
        return Make<cSouthConfigManager>(name, screen, mFolder);
    }

    // A touch screen linked to the list, in both directions' sense: it hears
    // every change but the ones it sent.
    cListener *Link(cSouthConfigManager *manager, const char *name, bool sync = false)
    {
        cListener *client = Make<cListener>(name, 1);
        Post(0, manager->GetHandle(), client->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, client->GetHandle(), LIST, LIST, 0, sync ? 1 : 0));
        Drain();
        return client;
    }

    QByteArray File(const char *name) const
    {
        QFile file(mFolder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void WriteFile(const char *name, const QByteArray &content)
    {
        QDir().mkpath(mFolder);
        QFile file(mFolder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    std::vector<UBYTE> Status(cSouthConfigManager *manager)
    {
        cJTNetMessage message;
        manager->CreateStatusMessage(message);
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }

    QTemporaryDir mDir;
    QString mFolder;
};

TEST_F(SouthConfigManager, AFirstStartWritesEachScreensDefaults)
{
    cSouthConfigManager *processing = MakeManager(cSouthConfigManager::SOUTH_PROCESSING_SCREEN);
    cSouthConfigManager *settings = MakeManager(cSouthConfigManager::SOUTH_SETTINGS_SCREEN);
    EXPECT_STREQ(processing->GetName(), SouthConfigProtocol::PROCESSING_OBJECT_NAME);
    EXPECT_EQ(processing->GetNumberOfParameters(), 1);
    EXPECT_EQ(File(SouthConfigProtocol::PROCESSING_FILE_NAME), "3\n0,0,\n1,0,\n2,\n");
    EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), "3\n3,0,5,15,\n3,2,5,15,\n");
    EXPECT_EQ(Status(processing), (std::vector<UBYTE>{3, 0, 0, 1, 0, 2}));
    EXPECT_EQ(Status(settings), SETTINGS_DEFAULT_STATUS);
}

TEST_F(SouthConfigManager, TheFileVersionDecidesWhetherTheFileIsReadOrReset)
{
    struct sCase
    {
        const char *mFirstLine;
        bool mRead;
    };
    for (const sCase &c : {sCase{"2", true}, sCase{"0", true}, sCase{"abc", true}, sCase{"3", true},
                           sCase{"4", false}, sCase{"17", false}})
    {
        SCOPED_TRACE(c.mFirstLine);
        WriteFile(SouthConfigProtocol::SETTINGS_FILE_NAME, QByteArray(c.mFirstLine) + "\n7,\n5,1,0,\n");
        mObjects.clear();
        cSouthConfigManager *manager = MakeManager(cSouthConfigManager::SOUTH_SETTINGS_SCREEN);
        if (c.mRead)
        {
            EXPECT_EQ(Status(manager), (std::vector<UBYTE>{3, 7, 5, 1, 0}));
            EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), QByteArray(c.mFirstLine) + "\n7,\n5,1,0,\n");
        }
        else
        {
            EXPECT_EQ(Status(manager), SETTINGS_DEFAULT_STATUS);
            EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), "3\n3,0,5,15,\n3,2,5,15,\n");
        }
    }
}

TEST_F(SouthConfigManager, AnEmptyFileIsAnEmptyListAndUnreadableLinesAreLeftOut)
{
    WriteFile(SouthConfigProtocol::PROCESSING_FILE_NAME, "");
    EXPECT_EQ(Status(MakeManager(cSouthConfigManager::SOUTH_PROCESSING_SCREEN)), (std::vector<UBYTE>{3}));

    mObjects.clear();
    WriteFile(SouthConfigProtocol::PROCESSING_FILE_NAME, "3\n9,\n2,\n3,1,\n6,\n");
    EXPECT_EQ(Status(MakeManager(cSouthConfigManager::SOUTH_PROCESSING_SCREEN)), (std::vector<UBYTE>{3, 2, 6}));
}

TEST_F(SouthConfigManager, ASetStatusReplacesTheListRewritesTheFileAndTellsEveryListener)
{
    cSouthConfigManager *manager = MakeManager(cSouthConfigManager::SOUTH_SETTINGS_SCREEN);
    cListener *screen = Link(manager, "South Settings Client");

    // A newer list format changes nothing and tells no one.
    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {4, 7});
    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {});
    Drain();
    EXPECT_TRUE(screen->Received().empty());
    EXPECT_EQ(Status(manager), SETTINGS_DEFAULT_STATUS);

    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {2, 7, 4, 0, 0, 1, 0, 3});
    Drain();
    ASSERT_EQ(screen->Received().size(), 1u);
    EXPECT_EQ(screen->Received()[0].mMethod, LIST);
    EXPECT_EQ(screen->Received()[0].mPayload, (std::vector<UBYTE>{3, 7, 4, 0, 0, 1, 0, 3}));
    EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), "3\n7,\n4,0,1,3,\n");

    // Only the version byte: the list empties.
    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {3});
    Drain();
    EXPECT_EQ(File(SouthConfigProtocol::SETTINGS_FILE_NAME), "3\n");
    EXPECT_EQ(Status(manager), (std::vector<UBYTE>{3}));
}

TEST_F(SouthConfigManager, AListCutShortKeepsTheRecordsBeforeTheBreak)
{
    cSouthConfigManager *manager = MakeManager(cSouthConfigManager::SOUTH_PROCESSING_SCREEN);
    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {3, 2, 5, 1, 0, 4, 1, 0, 9, 0});
    Post(0, manager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {3, 6, 12, 2, 2});
    Drain();
    EXPECT_EQ(Status(manager), (std::vector<UBYTE>{3, 6}));
    EXPECT_EQ(File(SouthConfigProtocol::PROCESSING_FILE_NAME), "3\n6,\n");
}

TEST_F(SouthConfigManager, AScreensChangeReachesTheOtherScreensButNotItself)
{
    cSouthConfigManager *manager = MakeManager(cSouthConfigManager::SOUTH_PROCESSING_SCREEN);
    cListener *first = Link(manager, "South Processing Client 1");
    cListener *second = Link(manager, "South Processing Client 2");

    const std::vector<UBYTE> change = {SouthConfigProtocol::CLIENT_LIST_FORMAT, 1, 1, 7};
    Post(0, manager->GetHandle(), first->GetHandle(), LIST, change);
    Drain();
    EXPECT_TRUE(first->Received().empty());
    ASSERT_EQ(second->Received().size(), 1u);
    EXPECT_EQ(second->Received()[0].mPayload, change);
    EXPECT_EQ(Status(manager), (std::vector<UBYTE>{3, 1, 1, 7}));
    EXPECT_EQ(File(SouthConfigProtocol::PROCESSING_FILE_NAME), "3\n1,1,\n7,\n");

    // A new screen that links with sync gets the whole list at once; so does
    // a show asking for the status.
    cListener *late = Link(manager, "South Processing Client 3", true);
    ASSERT_EQ(late->Received().size(), 1u);
    EXPECT_EQ(late->Received()[0].mPayload, (std::vector<UBYTE>{3, 1, 1, 7}));
    cListener *show = Make<cListener>("South Config Show Restorer", 1);
    Post(0, manager->GetHandle(), show->GetHandle(), M_ALL_GET_CURRENT_STORE);
    Drain();
    ASSERT_EQ(show->Received().size(), 1u);
    EXPECT_EQ(show->Received()[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(show->Received()[0].mPayload, (std::vector<UBYTE>{3, 1, 1, 7}));
}

TEST_F(SouthConfigManager, WithoutAFolderTheDefaultsLiveInMemoryOnly)
{
    cSouthConfigManager *manager = Make<cSouthConfigManager>(SouthConfigProtocol::SETTINGS_OBJECT_NAME,
                                                             cSouthConfigManager::SOUTH_SETTINGS_SCREEN, QString());
    EXPECT_TRUE(manager->GetFilePath().isEmpty());
    EXPECT_EQ(Status(manager), SETTINGS_DEFAULT_STATUS);
    EXPECT_TRUE(QDir(mDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
} // namespace
