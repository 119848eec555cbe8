// Screens for the dialog's bookmark tests: one stand-in menu handler per
// TFT state, installed as the dialog's bookmark handlers. Each offers the
// candidates and reaches the pages it is given; going to a page shows its
// state (as the TFT switches' manager would) and reports the form change
// as a real screen does.
#pragma once

#include "QVTQtGUIComponents/MenuHandlerBase.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class cFakeBookmarkHandler : public cMenuHandlerBase
{
public:
    cFakeBookmarkHandler(cUserInterfaceDialog &dialog, int state) : mDialog(dialog), mState(state)
    {
        // As the dialog connects its own handlers.
        connect(this, &cMenuHandlerBase::FormStateForBookmarkActiveChanged, &dialog,
                &cUserInterfaceDialog::UpdateBookmarkStatusForPathChange, Qt::QueuedConnection);
    }

    BookmarkCandidateList GetBookmarkCandidates() override { return mCandidates; }
    bool CanGoToBookmark(const QString &path, sChannelStripKey) override { return mReachable.contains(path); }
    void GoToBookmark(const QString &path, sChannelStripKey channel) override
    {
        mWent.emplace_back(path, channel);
        mPath = path;
        mDialog.TFTSwitchStateChanged(mState);
        emit FormStateForBookmarkActiveChanged();
    }
    QString GetCurrentFormPath() override { return mPath; }

    // Shows another page of this screen, as a tab press would.
    void ShowPage(const QString &path)
    {
        mPath = path;
        emit FormStateForBookmarkActiveChanged();
    }

    cUserInterfaceDialog &mDialog;
    const int mState;
    BookmarkCandidateList mCandidates;
    QStringList mReachable;
    QString mPath;
    std::vector<std::pair<QString, sChannelStripKey>> mWent;
};

class cFakeBookmarkScreens
{
public:
    explicit cFakeBookmarkScreens(cUserInterfaceDialog &dialog) : mDialog(dialog)
    {
        dialog.SetBookmarkHandlerLookup([this](int state) -> cMenuHandlerBase * {
            auto found = mHandlers.find(state);
            return found != mHandlers.end() ? found->second.get() : nullptr;
        });
    }
    ~cFakeBookmarkScreens() { mDialog.SetBookmarkHandlerLookup({}); }
    cFakeBookmarkScreens(const cFakeBookmarkScreens &) = delete;
    cFakeBookmarkScreens &operator=(const cFakeBookmarkScreens &) = delete;

    // The state's handler, made on first use.
    cFakeBookmarkHandler &At(int state)
    {
        std::unique_ptr<cFakeBookmarkHandler> &handler = mHandlers[state];
        if (handler == nullptr)
            handler = std::make_unique<cFakeBookmarkHandler>(mDialog, state);
        return *handler;
    }
    // Shows the state with the page, as the user would get there.
    void Show(int state, const QString &path)
    {
        At(state).mPath = path;
        mDialog.TFTSwitchStateChanged(state);
    }

private:
    cUserInterfaceDialog &mDialog;
    std::map<int, std::unique_ptr<cFakeBookmarkHandler>> mHandlers;
};

// A candidate below its screen at a global rectangle.
inline sBookmarkCandidate BookmarkCandidate(const char *path, bool channelSpecific = false,
                                            const QRect &rect = QRect(200, 100, 80, 40))
{
    sBookmarkCandidate candidate;
    candidate.mPath = QString::fromLatin1(path);
    candidate.mObjectName = candidate.mPath + QStringLiteral("Tab");
    candidate.mRect = rect;
    candidate.mChannelSpecific = channelSpecific;
    return candidate;
}
