// The sub-form of a bookmark soft key. A bookmark is captured on the
// surface, never typed in: the form shows the stored path and channel
// selection (following the channel's name) and offers to clear it. Its
// texts are never translated. GUI thread; name changes may be told on any
// thread and are handled on the GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NameColourChangeListeners.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cSwitchWidget;
class cTextDisplay;

class cBookmarkSoftkeyForm : public QWidget, public cControlData, public cNameChangeListener
{
    Q_OBJECT
public:
    cBookmarkSoftkeyForm(const cControlData &controlData, QWidget *parent);
    ~cBookmarkSoftkeyForm() override;

    // Forgets the bookmark and shows how to capture one.
    void Reset();
    // An empty path resets.
    void SetBookmarkConfig(const QString &path, const sChannelStripKey &key, UBYTE apply);
    QString BookmarkPath() const { return mBookmarkPath; }
    UBYTE ApplySel() const { return mApplySelection ? 1 : 0; }
    // The screen builds the setting with this key.
    sChannelStripKey GetChannelStripKey() const { return mKey; }

    void NameChanged(sChannelStripKey key, QString name) override;

    cTextDisplay *GetInfoDisplay() const { return mInfoDisplay; }
    cSwitchWidget *GetClearButton() const { return mClearButton; }

signals:
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    void ClearButton();

private:
    // The text of the stored bookmark.
    void SetTextInfo();
    void StopListening();
    static bool IsMuteGroup(const sChannelStripKey &key);

    cTextDisplay *mInfoDisplay = nullptr;
    QString mBookmarkPath;
    sChannelStripKey mKey = UNUSED_CHANNEL_KEY;
    cSwitchWidget *mClearButton = nullptr;
    bool mApplySelection = false;
    // The key whose name changes are followed, when there is one.
    bool mListening = false;
};
