/*
 * Lets the user walk through folders below a given root and hands the chosen path out by signal.
 * Display sets the root and the starting folder, and each later move first sets a candidate folder
 * and then calls UpdateDirectoryListing, which alone decides whether the candidate becomes the
 * displayed folder. The list shows painter items owned by the popup, with a parallel list of file
 * infos under the same indexes. Close takes the popup off its form's layer, drops the items and
 * reports the last folder.
 */
#include "TouchScreen/Forms/Setup/CredentialFileSelectPopup.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ShowListItemPainters.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace CredentialFileSelectPopupDetail
{
// Folders and files, no symbolic links, readable only, without "." and "..".
const QDir::Filters LISTING_FILTER = QDir::Filters(0x601B);
// Folders first, then by name.
const QDir::SortFlags LISTING_SORT = QDir::SortFlags(4);
// Unscaled, and multiplied by the scaling factor where the title is set.
constexpr int TITLE_HEIGHT = 40;
} // namespace CredentialFileSelectPopupDetail

// Used both to place the popup and to tell whether a press fell outside it. Both uses scale it the
// same way, so they agree on the popup's edges.
const QRect cCredentialFileSelectPopup::POPUP_LOCATION(175, 60, 440, 480);

// Builds the popup hidden and without entries; Display fills it. The suffix is kept without a dot
// because it is compared with QFileInfo::suffix(), the part after the last dot: "site.old.pem"
// gives "pem". The comparison is case-sensitive.
cCredentialFileSelectPopup::cCredentialFileSelectPopup(const QString &suffix, const cControlData &controlData,
                                                       cFormBase *parentForm)
    : QWidget(parentForm), cControlData(controlData), mParentForm(parentForm), mSuffix(suffix)
{
    setObjectName(QStringLiteral("cCredentialFileSelectPopup"));
    hide();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();

    mPanel = new cStyledPanel(this);
    mPanel->setGeometry(0, 0, 439, 479);
    mPanel->SetStyle(QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mPanel->SetFont(fonts->mPanelTitleStyle, false);
    mPanel->SetTitle(tr("Select Credential File"),
                     static_cast<unsigned char>(CredentialFileSelectPopupDetail::TITLE_HEIGHT *
                                                cScreenScaling::GetScalingFactor()),
                     Qt::Horizontal, Qt::AlignCenter);
    // Named after the title, which names the panel after itself.
    mPanel->setObjectName(QStringLiteral("Panel"));

    mFileSystemList = new cQVTListboxWidget(int(GetControlFlags()), mPanel);
    mFileSystemList->setObjectName(QStringLiteral("mFileSystemList"));
    mFileSystemList->setGeometry(10, 50, 420, 370);

    // A label names its button after itself: a name of its own is given after.
    const auto button = [this](const QString &label, const QString &style, QRect rect)
    {
        auto *made = new cSwitchWidget(mPanel);
        SetSwitchStyleAndFonts(made, style);
        made->SetLabelText(label);
        made->setGeometry(rect);
        return made;
    };
    mUpDirectoryButton = button(tr("Parent Directory"), QStringLiteral("MOMENTARY_YELLOW"), QRect(5, 430, 100, 40));
    mUpDirectoryButton->setObjectName(QStringLiteral("mUpDirectoryButton"));
    // Stays off until a listing has shown that there is a level to go up to within the root.
    mUpDirectoryButton->setEnabled(false);
    mSelectDirectoryButton =
        button(tr("Select Directory"), QStringLiteral("MOMENTARY_YELLOW"), QRect(115, 430, 100, 40));
    mCancelButton = button(tr("Cancel"), MOMENTARY_RED, QRect(225, 430, 100, 40));
    mCancelButton->setObjectName(QStringLiteral("CredentialFileSelectCancelButton"));
    mApplyButton = button(tr("Apply"), MOMENTARY_GREEN, QRect(335, 430, 100, 40));
    mApplyButton->setObjectName(QStringLiteral("CredentialFileSelectApplyButton"));
    mApplyButton->setEnabled(false);

    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    connect(mApplyButton, &cSwitchWidget::Released, this, &cCredentialFileSelectPopup::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cCredentialFileSelectPopup::CancelPressed);
    connect(mFileSystemList, &cListboxWidget::SelectedItemChanged, this,
            &cCredentialFileSelectPopup::UpdateForSelectedFileSystemItem);
    connect(mSelectDirectoryButton, &cSwitchWidget::Released, this,
            &cCredentialFileSelectPopup::UpdateForSelectDirectoryPressed);
    connect(mUpDirectoryButton, &cSwitchWidget::Released, this,
            &cCredentialFileSelectPopup::UpdateForUpDirectoryLevelPressed);
}

// The painters are not child widgets, so they are freed here. The list widget still exists at this
// point, because Qt deletes child widgets later, in the base class destructor.
cCredentialFileSelectPopup::~cCredentialFileSelectPopup()
{
    RemoveItems();
}

// The list widget is emptied before the painters are deleted, so that it is never left holding
// pointers to freed items. Both lists are cleared together to keep their indexes matched.
void cCredentialFileSelectPopup::RemoveItems()
{
    mFileSystemList->RemoveAllItems();
    qDeleteAll(mItems);
    mItems.clear();
    mItemInfos.clear();
}

// Filter and sorting are set on the displayed folder only, as later moves change just its path and
// the candidate serves only as a path. If the starting folder is not inside the root, the popup
// still opens, but with an empty list.
void cCredentialFileSelectPopup::Display(QString DirectoryPath, QString RootDirectoryPath)
{
    using namespace CredentialFileSelectPopupDetail;
    mRootPath = RootDirectoryPath;
    RemoveItems();
    mDisplayedDirectory = QDir(DirectoryPath);
    mCandidateDirectory = QDir(DirectoryPath);
    mDisplayedDirectory.setFilter(LISTING_FILTER);
    mDisplayedDirectory.setSorting(LISTING_SORT);
    UpdateDirectoryListing();
    if (mParentForm != nullptr)
        mParentForm->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION), UI_LAYER_SUB_FORM,
                                     true);
    mDisplaying = true;
}

// PopupClosed goes out last, when the popup is off the layer and no longer counts as displaying.
// Its path lets the receiver reopen at the same folder.
void cCredentialFileSelectPopup::Close()
{
    if (mParentForm != nullptr)
        mParentForm->RemoveFromLocalLayer(this);
    mDisplaying = false;
    RemoveItems();
    emit PopupClosed(mDisplayedDirectory.absolutePath());
}

void cCredentialFileSelectPopup::ExternalCloseRequest(QPoint Pos)
{
    // The position has to be in the coordinates in which the popup is placed on its form's layer.
    if (!cQVTScreenScaling::GetScaledGeometry(POPUP_LOCATION).contains(Pos))
        Close();
}

// The path is sent before Close, which clears the infos it is read from, so receivers get
// FileSelected before PopupClosed. With no valid selection the popup closes without sending a
// path.
void cCredentialFileSelectPopup::ApplyPressed()
{
    const int selected = mFileSystemList->GetSelectedIndex();
    if (selected >= 0 && selected < mItemInfos.size())
        emit FileSelected(mItemInfos.at(selected).absoluteFilePath());
    Close();
}

void cCredentialFileSelectPopup::CancelPressed()
{
    Close();
}

// Selecting a folder only notes it as the candidate; the list changes when Select Directory is
// pressed. The index is checked because the list can report having no selection, for which
// mItemInfos has no entry.
void cCredentialFileSelectPopup::UpdateForSelectedFileSystemItem(bool IndexChanged)
{
    const int selected = mFileSystemList->GetSelectedIndex();
    if (!IndexChanged || selected < 0 || selected >= mItemInfos.size())
        return;
    const QFileInfo &entry = mItemInfos.at(selected);
    if (entry.isDir())
    {
        mCandidateDirectory.setPath(entry.absoluteFilePath());
        mSelectDirectoryButton->setEnabled(true);
    }
    else if (QFileInfo(entry.dir(), entry.fileName()).suffix() == mSuffix)
    {
        mApplyButton->setEnabled(true);
    }
}

void cCredentialFileSelectPopup::UpdateForSelectDirectoryPressed()
{
    UpdateDirectoryListing();
}

// Starts from the displayed folder and not from the candidate, which may be a selected subfolder.
// With /a/b displayed and /a/b/c selected, this leads to /a. The root limit is applied by
// UpdateDirectoryListing.
void cCredentialFileSelectPopup::UpdateForUpDirectoryLevelPressed()
{
    mCandidateDirectory.setPath(mDisplayedDirectory.absolutePath());
    mCandidateDirectory.cdUp();
    UpdateDirectoryListing();
}

// An unset root gives an empty string, which IsInside refuses, so nothing is listed without a
// root.
QString cCredentialFileSelectPopup::CanonicalRoot() const
{
    return mRootPath.isEmpty() ? QString() : QFileInfo(mRootPath).canonicalFilePath();
}

// Compares text, so both paths must already be resolved. With the root /data/certs, the path
// /data/certs/site is inside and /data/certs2 is not, because the prefix ends in a slash. A root
// of "/" already has that slash; a second one would match no path.
bool cCredentialFileSelectPopup::IsInside(const QString &canonicalPath, const QString &canonicalRoot)
{
    if (canonicalPath.isEmpty() || canonicalRoot.isEmpty())
        return false;
    if (canonicalPath == canonicalRoot)
        return true;
    const QString prefix =
        canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

// Moves to the candidate folder if it lies within the root and otherwise keeps the present list. A
// candidate that cannot be resolved, such as a deleted folder, gives an empty path and takes
// neither branch.
void cCredentialFileSelectPopup::UpdateDirectoryListing()
{
    mApplyButton->setEnabled(false);
    // Both sides are resolved first, so that neither a folder whose name
    // merely begins with the root's nor a link or ".." leads off the root.
    const QString root = CanonicalRoot();
    const QString candidate = QFileInfo(mCandidateDirectory.absolutePath()).canonicalFilePath();
    if (IsInside(candidate, root))
    {
        RemoveItems();
        mSelectDirectoryButton->setEnabled(false);
        mDisplayedDirectory.setPath(mCandidateDirectory.path());
        const QFileInfoList entries = mDisplayedDirectory.entryInfoList();
        for (const QFileInfo &entry : entries)
        {
            // Folders stay whatever their name, so that they can be entered; files need the exact
            // suffix.
            if (!entry.isDir() && entry.suffix() != mSuffix)
                continue;
            auto *item = new cFileSystemListboxPainter(entry);
            // The three appends go together, as the selected index of the list widget is used
            // directly on mItemInfos.
            mItems.append(item);
            mItemInfos.append(entry);
            mFileSystemList->AddItem(item);
        }
        // Provisional: the check at the end turns it off again when the new folder is the root
        // itself.
        mUpDirectoryButton->setEnabled(true);
    }
    else if (!mCandidateDirectory.path().isEmpty() && !candidate.isEmpty())
    {
        TRACE("Credential files: %s is outside %s, listing kept", qPrintable(mCandidateDirectory.absolutePath()),
              qPrintable(mRootPath));
        // Puts the candidate back on the displayed folder, so that the refused path is not tried
        // again by the next listing.
        mCandidateDirectory.setPath(mDisplayedDirectory.path());
    }
    // Checked after either branch, on the folder now displayed. Going up is barred at the root,
    // and also when the displayed folder is not inside it.
    const QString displayed = QFileInfo(mDisplayedDirectory.absolutePath()).canonicalFilePath();
    if (!IsInside(displayed, root) || displayed == root)
        mUpDirectoryButton->setEnabled(false);
}
