/*
 * Builds and runs a popup that lists the stored cue lists above an action button and a dismiss
 * button; a derived form supplies the texts and names in an sLayout and connects the buttons. The
 * client's CueFileListChanged signal rebuilds the list, and the list's selection decides whether
 * the action button is enabled. Display notes the rectangle the popup is shown in, which
 * ExternalCloseRequest needs to tell a point outside it from one inside.
 */
#include "TouchScreen/Forms/Scenes/PlaylistFilePopup.h"

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace PlaylistFilePopupDetail
{
// The form as designed for a scaling of 1.
constexpr int WIDTH = 380;
constexpr int HEIGHT = 347;
constexpr int TITLE_BAR = 50;
constexpr int ROW_SIDE_MARGIN = 6;
constexpr int PANEL_MARGIN = 6;
constexpr int BUTTON_WIDTH = 100;
constexpr int BUTTON_HEIGHT = 30;
constexpr int TITLE_SIZE = 36;
} // namespace PlaylistFilePopupDetail

cPlaylistFilePopup::cPlaylistFilePopup(cFormBase *parentForm, const sLayout &layout)
    : cSquishableWidget(parentForm), cControlData(*parentForm), mParentForm(parentForm)
{
    using namespace PlaylistFilePopupDetail;
    using ScenesScreenParts::MakeButton;
    setObjectName(QString::fromLatin1(layout.mObjectName));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const double scale = cScreenScaling::GetScalingFactor();
    resize(WIDTH, HEIGHT);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mPanel"));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    if (fonts != nullptr)
        mPanel->SetFont(fonts->mPanelTitleStyle);
    // The title size is scaled by hand and cut to a whole number that has to fit a byte: at a
    // scale of 1.5 it is 54.
    mPanel->SetTitle(layout.mTitle, UBYTE(TITLE_SIZE * scale), Qt::Horizontal, Qt::AlignCenter);
    outer->addWidget(mPanel);

    auto *inner = new QVBoxLayout(mPanel);
    // The large top margin keeps the list clear of the panel's title bar.
    inner->setContentsMargins(PANEL_MARGIN, TITLE_BAR, PANEL_MARGIN, PANEL_MARGIN);
    inner->setSpacing(PANEL_MARGIN);
    mListbox = new cQVTListboxWidget(GetControlFlags(), mPanel);
    mListbox->setObjectName(QString::fromLatin1(layout.mListboxName));
    if (fonts != nullptr)
        mListbox->SetFontStyles(fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle3,
                                fonts->mListboxInactiveStyle);
    inner->addWidget(mListbox, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(ROW_SIDE_MARGIN, 0, ROW_SIDE_MARGIN, 0);
    mActionButton = MakeButton(mPanel, layout.mActionText, layout.mActionStyle, layout.mActionName);
    mActionButton->setMinimumSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    row->addWidget(mActionButton);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mDismissButton = MakeButton(mPanel, layout.mDismissText, layout.mDismissStyle, layout.mDismissName);
    mDismissButton->setMinimumSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    row->addWidget(mDismissButton);
    inner->addLayout(row);

    mWrapper = new cListboxControlDriverWrapper(
        mListbox, ApplyPrefix(GetTouchScreenType(), layout.mWrapperName), GetExternalControllerManager(),
        cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
    // As a child of the popup, the wrapper is deleted by Qt along with it, so the destructor has
    // nothing to do for it.
    mWrapper->setParent(this);

    mActionButton->setEnabled(false);
    if (cSceneManagerIntermediateClient *client = Client())
        connect(client, &cSceneManagerIntermediateClient::CueFileListChanged, this,
                &cPlaylistFilePopup::SetPlaylistFilenames);
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, &cPlaylistFilePopup::SelectedItemChanged);
    // The client may know the names already, so the list is filled once here without waiting for a
    // signal.
    SetPlaylistFilenames();

    // Comes last because the sizes above are for a scaling of 1 and the children must exist to be
    // scaled.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    hide();
}

cPlaylistFilePopup::~cPlaylistFilePopup() = default;

// Looked up at each call; null while there is no holder, so callers test the result.
cSceneManagerIntermediateClient *cPlaylistFilePopup::Client() const
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
}

QString cPlaylistFilePopup::SelectedName() const
{
    if (mListbox->GetSelectedItem() == nullptr)
        return QString();
    return mListbox->GetSelectedItemDescription();
}

void cPlaylistFilePopup::SetPlaylistFilenames()
{
    // The old items go, and the selection with them, which is why the action button's state is
    // worked out afresh at the end.
    mListbox->RemoveAndDeleteAllItems();
    if (cSceneManagerIntermediateClient *client = Client())
        for (const QString &name : client->GetCueFileNames())
            mListbox->AddItemLater(name);
    // Called once after the whole batch, and also when no name was added, so that an emptied list
    // is brought up to date too.
    mListbox->ListHasModified();
    UpdateActionButton();
}

void cPlaylistFilePopup::SelectedItemChanged() { UpdateActionButton(); }

void cPlaylistFilePopup::UpdateActionButton() { mActionButton->setEnabled(mListbox->GetSelectedItem() != nullptr); }

void cPlaylistFilePopup::DetachExternalController()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
}

void cPlaylistFilePopup::Display()
{
    mDisplaying = true;
    mShownRect = ScenesScreenParts::ShowCentredPopup(*mParentForm, this);
}

void cPlaylistFilePopup::Close()
{
    // Done first, so that the controller does not go on holding a widget of a popup that has left
    // the screen.
    DetachExternalController();
    mDisplaying = false;
    mParentForm->RemoveFromLocalLayer(this);
}

void cPlaylistFilePopup::ExternalCloseRequest(QPoint Point)
{
    if (mShownRect.contains(Point))
        return;
    Close();
}
