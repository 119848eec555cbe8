// What the cue list screens' tests share: the surface's real scene manager
// intermediate on a running core with its cue list files in a temporary
// scenes folder (the stored lists written before it starts), the fonts and
// switch images of an offscreen form, and the real scene client linked to
// the intermediate, known to the UI manager holder. Reads back what the
// surface filed and what the client heard.
#pragma once

#include "../FormTestControlData.h"
#include "Surface/Core/SceneManagerIntermediate/SceneIntermediateRig.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class cCueListSurfaceFixture : public cSceneIntermediateFixture
{
protected:
    using tScenes = std::vector<UWORD>;
    using tStoredLists = std::vector<std::pair<QString, tScenes>>;

    // The cue lists stored on the surface before it starts.
    virtual tStoredLists StoredLists() const { return {}; }
    // Between the surface and the client: what the client's links wait for.
    virtual void BeforeClient() {}

    void SetUp() override
    {
        cSceneIntermediateFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(ScenesFolder()));
        QStringList names;
        for (const auto &stored : StoredLists())
        {
            ASSERT_TRUE(WriteCueFile(stored.first, stored.second));
            names.append(stored.first);
        }
        ASSERT_NO_FATAL_FAILURE(MakeIntermediate());

        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        ASSERT_NO_FATAL_FAILURE(BeforeClient());
        {
            cSyscallPollLocker lock;
            mSceneClient = MakeNetObject<cSceneManagerIntermediateClient>("", "", cUIManagerHolder::Instance());
        }
        cUIManagerHolder::Instance()->SetSceneManagerClient(mSceneClient.get());
        ASSERT_TRUE(Until([&] { return mSceneClient->GetCueFileNames() == names; }))
            << mSceneClient->GetCueFileNames().join(", ").toStdString();
    }
    void TearDown() override
    {
        ReleaseClient();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        cSceneIntermediateFixture::TearDown();
    }

    // The client leaves the holder and the core; once is enough.
    void ReleaseClient()
    {
        if (!mSceneClient)
            return;
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        cSyscallPollLocker lock;
        mSceneClient.reset();
    }

    // Ticks and the GUI's queued calls until `done` holds.
    static bool Until(const std::function<bool()> &done) { return cCoreRunner::WaitWithEvents(done); }

    QString CuePath(const QString &name) const { return ScenesFolder() + name + QStringLiteral(".cue"); }
    bool WriteCueFile(const QString &name, const tScenes &scenes) const
    {
        UWORD list[500];
        std::fill(list, list + 500, UWORD(0xFFFF));
        std::copy(scenes.begin(), scenes.end(), list);
        QFile file(CuePath(name));
        const QByteArray bytes = cSceneManagerIntermediate::CueListFileBytes(list);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // The scene numbers a stored cue list file holds, in order.
    tScenes Stored(const QString &name) const
    {
        QFile file(CuePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        UWORD list[500];
        cSceneManagerIntermediate::ParseCueListFileBytes(file.readAll(), list);
        return Used(list);
    }
    // The surface's working cue list.
    tScenes SurfaceList()
    {
        cSyscallPollLocker lock;
        return Used(mIntermediate->GetRawCueList().data());
    }
    // The current cue list as the client holds the surface's echo.
    tScenes ClientCueList() const
    {
        tScenes used;
        for (UWORD i = 0; i < 500 && mSceneClient->GetCueListEntry(i) != 0xFFFF; ++i)
            used.push_back(mSceneClient->GetCueListEntry(i));
        return used;
    }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    tNetObjectPtr<cSceneManagerIntermediateClient> mSceneClient;

private:
    static tScenes Used(const UWORD *list)
    {
        tScenes used;
        for (int i = 0; i < 500 && list[i] != 0xFFFF; ++i)
            used.push_back(list[i]);
        return used;
    }
};
