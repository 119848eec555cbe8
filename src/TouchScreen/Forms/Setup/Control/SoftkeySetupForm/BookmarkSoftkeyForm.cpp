/*
 * Shows the bookmark stored for a key and lets the user clear it. SetBookmarkConfig and Reset
 * change the stored path, key and apply flag, and SetTextInfo then builds the whole text anew from
 * them. While a named channel is stored the form is registered for its name changes, and
 * mListening and mKey together record that registration. It therefore has to be ended before mKey
 * is overwritten.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/BookmarkSoftkeyForm.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QMetaObject>

namespace BookmarkSoftkeyFormDetail
{
// DCA numbers from here on are the mute groups.
constexpr UBYTE FIRST_MUTE_GROUP = 24;

// Null when there is no manager holder, so callers test the result before using it.
cUINameColourManager *Names()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}
} // namespace BookmarkSoftkeyFormDetail

cBookmarkSoftkeyForm::cBookmarkSoftkeyForm(const cControlData &controlData, QWidget *parent)
    : QWidget(parent), cControlData(controlData)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    setObjectName(QStringLiteral("BookmarkSoftkeyForm"));
    setFixedSize(600, 150);

    mInfoDisplay = new cTextDisplay(QString(), fonts->mLabelStyle, this);
    mInfoDisplay->setObjectName(QStringLiteral("mInfoDisplay"));
    mInfoDisplay->setGeometry(30, 30, 400, 290);
    mInfoDisplay->SetAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mInfoDisplay->SetTextWrapMode(Qt::TextWordWrap);

    mClearButton = new cSwitchWidget(this);
    mClearButton->setObjectName(QStringLiteral("mClearButton"));
    mClearButton->setGeometry(130, 100, 200, 30);
    mClearButton->SetStyle(MOMENTARY_DEFAULT);
    mClearButton->SetFonts(fonts->mSwitchTextStyle, fonts->mSwitchTextStyle, fonts->mSwitchDisabledTextStyle);
    mClearButton->SetLabelText(tr("Clear current setting"));
    // Hidden until SetBookmarkConfig stores a path, as there is nothing to clear before that.
    mClearButton->hide();
    connect(mClearButton, &cSwitchWidget::Released, this, &cBookmarkSoftkeyForm::ClearButton);

    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    // The display is taller than the form: the form clips it at its edge.
    SetTextInfo();
}

cBookmarkSoftkeyForm::~cBookmarkSoftkeyForm()
{
    // The manager would otherwise keep a pointer to a destroyed listener.
    StopListening();
}

// The number counts from 0 within the DCA type: 23 is still a DCA, 24 is the first mute group.
bool cBookmarkSoftkeyForm::IsMuteGroup(const sChannelStripKey &key)
{
    return key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber >= BookmarkSoftkeyFormDetail::FIRST_MUTE_GROUP;
}

// Removes the registration under the current mKey, so it has to run before mKey changes. Repeated
// calls do nothing.
void cBookmarkSoftkeyForm::StopListening()
{
    if (!mListening)
        return;
    mListening = false;
    if (cUINameColourManager *names = BookmarkSoftkeyFormDetail::Names())
        names->StopListeningToNameChanges(this, mKey);
}

void cBookmarkSoftkeyForm::Reset()
{
    mClearButton->hide();
    StopListening();
    mBookmarkPath.clear();
    mKey = UNUSED_CHANNEL_KEY;
    mApplySelection = false;
    SetTextInfo();
}

void cBookmarkSoftkeyForm::SetBookmarkConfig(const QString &path, const sChannelStripKey &key, UBYTE apply)
{
    // Without a path there is no bookmark, so key and apply are ignored as well.
    if (path.isEmpty())
    {
        Reset();
        return;
    }
    mBookmarkPath = path;
    // Ends the registration for the old key while mKey still holds it.
    StopListening();
    mKey = key;
    // Mute groups are left out because SetTextInfo makes their name from the number and never asks
    // the manager for it.
    if (key.mChannelStripType != NO_CHANNEL_STRIP && !IsMuteGroup(key))
    {
        if (cUINameColourManager *names = BookmarkSoftkeyFormDetail::Names())
        {
            names->ListenToNameChanges(this, mKey);
            // Set only once a manager has taken the registration, so StopListening never removes
            // one that was not made.
            mListening = true;
        }
    }
    mApplySelection = apply != 0;
    SetTextInfo();
    mClearButton->show();
}

// Unlike Reset alone, this is a user's edit, so the page is told, after the fields are already
// empty.
void cBookmarkSoftkeyForm::ClearButton()
{
    Reset();
    emit FormControlsChanged();
}

// The lambda holds its own copy of the key, since it may run later. With this as the context
// object, Qt runs it on the form's thread and drops a queued call if the form is destroyed first.
void cBookmarkSoftkeyForm::NameChanged(sChannelStripKey key, QString)
{
    // Told on the thread that made the change; the text is built here.
    QMetaObject::invokeMethod(
        this,
        [this, key]
        {
            // The form may have moved on to another key while the call was queued.
            if (key == mKey)
                SetTextInfo();
        },
        Qt::AutoConnection);
}

void cBookmarkSoftkeyForm::SetTextInfo()
{
    if (mBookmarkPath.isEmpty())
    {
        mInfoDisplay->SetText(QStringLiteral("To configure bookmark: navigate so desired tab is visible; press and "
                                             "hold softkey, then press desired tab.\n\nTo clear configured bookmark, "
                                             "hold softkey for 4 seconds."));
        return;
    }
    QString text = QStringLiteral("Bookmark configured to %1").arg(mBookmarkPath);
    // A stored channel is mentioned only if the bookmark also applies the selection; otherwise the
    // path stands alone.
    if (mKey.mChannelStripType != NO_CHANNEL_STRIP && mApplySelection)
    {
        QString name;
        // Turns the zero-based number into the group's own count: 24 gives "Mute Group 1", 25
        // gives "Mute Group 2".
        if (IsMuteGroup(mKey))
            name = QStringLiteral("Mute Group %1").arg(int(mKey.mChannelStripNumber) - 23);
        else if (cUINameColourManager *names = BookmarkSoftkeyFormDetail::Names())
            name = names->GetName(mKey);
        const QString active =
            cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mKey) ? QString() : QStringLiteral(", not active");
        // The strip number is shown counting from 1, so a stored 4 reads as 5. The four texts go
        // into one arg call, which replaces the markers in a single pass; a channel name
        // containing "%4" is then left as it is.
        text += QStringLiteral("\nChannel selection %1 %2 (%3%4)")
                    .arg(cProjectUIUtility::GetChannelTypeFullName(mKey.mChannelStripType, true),
                         QString::number(int(mKey.mChannelStripNumber) + 1), name, active);
    }
    mInfoDisplay->SetText(text);
}
