// The scene store highlight rendered offscreen over a store button: it
// never shows before a store, may show after one, and hides for good once
// the store is undone, a scene deleted or a show recalled.
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/SceneStoreCPRHighlightWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace
{
// The show commands do nothing; the tests need only the ShowRecalled signal inherited from the
// base.
class cQuietShowManagerClient : public cShowManagerClient
{
public:
    void CreateShow(const sShowKey &) override {}
    void RecallShow(const sShowKey &, bool, bool) override {}
    void DeleteShow(const sShowKey &) override {}
};

class SceneStoreHighlight : public testing::Test
{
protected:
    void SetUp() override
    {
        // The highlight's text display needs the fonts.
        cProjectFontManager::Init(1.0f);
        mClient = new cSceneManagerIntermediateClient;
        mShows = new cQuietShowManagerClient;
        // Both clients are registered before the highlight is built, as its constructor is handed
        // neither.
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient);
        cUIManagerHolder::Instance()->SetShowManagerClient(mShows);
        mScreen.reset(new QWidget);
        mScreen->resize(400, 300);
        auto *store = new QPushButton(QStringLiteral("Store"), mScreen.get());
        store->setGeometry(10, 10, 120, 60);
        mHighlight = new cSceneStoreCPRHighlightWidget(mScreen.get());
        mHighlight->SetTarget(CPR_TARGET_SCENE_STORE_UNDO);
        mHighlight->setGeometry(store->geometry());
        mScreen->show();
    }
    void TearDown() override
    {
        // Destroys the button and the highlight with their parent while both clients are still
        // alive. The clients are then withdrawn from the holder before they are deleted.
        mScreen.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        cUIManagerHolder::Instance()->SetShowManagerClient(nullptr);
        delete mClient;
        delete mShows;
    }
    // SetVisible(true) is only a request that the highlight may refuse, so the answer is read back
    // from the widget. It relies on mScreen being shown, because a child of a hidden parent is
    // never visible.
    bool ShowsWhenAsked()
    {
        mHighlight->SetVisible(true, CPR_TASK_RESET);
        return mHighlight->isVisible();
    }

    cSceneManagerIntermediateClient *mClient = nullptr;
    cQuietShowManagerClient *mShows = nullptr;
    std::unique_ptr<QWidget> mScreen;
    cSceneStoreCPRHighlightWidget *mHighlight = nullptr;
};
} // namespace

TEST_F(SceneStoreHighlight, NeverShowsBeforeTheFirstStore)
{
    EXPECT_FALSE(mHighlight->isVisible());
    EXPECT_FALSE(ShowsWhenAsked());
    mClient->SceneStored(4);
    EXPECT_TRUE(ShowsWhenAsked());
    EXPECT_EQ(mHighlight->geometry(), QRect(10, 10, 120, 60));
    mHighlight->SetVisible(false, CPR_TASK_RESET);
    EXPECT_FALSE(mHighlight->isVisible());
}

TEST_F(SceneStoreHighlight, AnUndoStoreADeleteOrAShowRecallHidesItUntilTheNextStore)
{
    // The deleted scene is 9 while the stored one is 4: deleting another scene forgets the store
    // too. The recall is emitted by hand because RecallShow is empty here.
    const std::vector<std::pair<const char *, std::function<void()>>> forgetters = {
        {"undo store", [&] { mClient->SceneUndoStoreStarted(4); }},
        {"delete", [&] { mClient->SceneDeleted(9); }},
        {"show recall", [&] { emit mShows->ShowRecalled(QStringLiteral("Gig")); }},
    };
    for (const auto &forget : forgetters)
    {
        // Storing anew in each round also proves that the highlight can come back after the
        // previous round hid it.
        mClient->SceneStored(4);
        ASSERT_TRUE(ShowsWhenAsked()) << forget.first;
        forget.second();
        EXPECT_FALSE(mHighlight->isVisible()) << forget.first;
        // Being hidden is not enough: a fresh request must be refused as well.
        EXPECT_FALSE(ShowsWhenAsked()) << forget.first;
    }
}
