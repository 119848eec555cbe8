/*
 * Lets the user edit a talkback group's name and colour in a popup placed on a layer of the owning
 * form. SetFormBase must come first, as it supplies the form and builds the widgets;
 * SetTextAndColour then loads the values and Display shows them. A colour choice is held in
 * mColour until the name editor applies, when ApplyResult carries name and colour out together and
 * the popup closes.
 */
#include "TouchScreen/Forms/TalkbackGroupNameAndColourPopup.h"

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEditWidget.h"

namespace TalkbackGroupNameAndColourPopupDetail
{
constexpr int WIDTH = 764;
constexpr int HEIGHT = 450;
// Where the owning form shows it, unscaled: its whole height, so that the
// name editor's keyboard shows down to its last row.
constexpr int SHOWN_X = 20;
constexpr int SHOWN_Y = 155;
// The name editor below the colours, inside the main panel.
constexpr int EDITOR_TOP = 100;
// 450 - 100 - 5 = 345, so the editor ends at 445, 5 pixels above the panel's bottom edge.
constexpr int EDITOR_HEIGHT = HEIGHT - EDITOR_TOP - 5;
constexpr eUILayer LAYER = eUILayer(12);
} // namespace TalkbackGroupNameAndColourPopupDetail

cTalkbackGroupNameAndColourPopup::cTalkbackGroupNameAndColourPopup(QWidget *parent) : cSquishableWidget(parent)
{
    // The squishable base would drop the leading "c".
    if (objectName().isEmpty())
        QWidget::setObjectName(QStringLiteral("cTalkbackGroupNameAndColourPopup"));
    hide();
}

void cTalkbackGroupNameAndColourPopup::SetFormBase(cFormBase *form)
{
    using namespace TalkbackGroupNameAndColourPopupDetail;
    mForm = form;
    // A later call swaps the form but keeps the widgets, so the signals are not connected twice.
    if (mBuilt)
        return;
    resize(WIDTH, HEIGHT);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->QObject::setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mMainPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    auto *colourPanel = new cStyledPanel(mMainPanel);
    colourPanel->QObject::setObjectName(QStringLiteral("mColourPanel"));
    colourPanel->SetStyle(QStringLiteral("INSET"));
    colourPanel->setGeometry(5, 5, 750, 90);
    mColourSelect = new cChannelColourSelectWidget(colourPanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->SetButtonSize(50);
    mColourSelect->move(130, 10);
    mNameEdit = new cNameEditWidget(eQuickNameType(0), true, false, mMainPanel);
    mNameEdit->QObject::setObjectName(QStringLiteral("mTalkbackGroupNameWidget"));
    mNameEdit->setGeometry(5, EDITOR_TOP, 750, EDITOR_HEIGHT);
    mNameEdit->SetMaxLength(NAME_LENGTH);
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cTalkbackGroupNameAndColourPopup::ColourSelectionChange);
    connect(mNameEdit, &cNameEditWidget::NameApplied, this, &cTalkbackGroupNameAndColourPopup::Apply);
    connect(mNameEdit, &cNameEditWidget::Close, this, &cTalkbackGroupNameAndColourPopup::Close);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    mBuilt = true;
}

void cTalkbackGroupNameAndColourPopup::SetTextAndColour(const QString &name, eLCDBacklightColours colour)
{
    // Before the widgets exist only the colour is kept; the name is not stored.
    mColour = ValidColour(int(colour));
    if (!mBuilt)
        return;
    mNameEdit->SetText(name.left(NAME_LENGTH));
    mColourSelect->SetSelectedColour(eLCDBacklightColours(mColour));
}

void cTalkbackGroupNameAndColourPopup::Display()
{
    using namespace TalkbackGroupNameAndColourPopupDetail;
    // The second test keeps a repeated call from adding the popup to the layer twice.
    if (mForm == nullptr || mDisplaying)
        return;
    mDisplaying = true;
    mForm->AddToLocalLayer(this, cQVTScreenScaling::GetScaledGeometry(SHOWN_X, SHOWN_Y, WIDTH, HEIGHT), LAYER,
                           true);
    activateWindow();
    show();
}

void cTalkbackGroupNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours colour)
{
    if (mColourSelect != nullptr)
        mColourSelect->SetSelectedColour(colour);
    // Only remembered here; the owner hears of it through Apply, and closing without applying
    // emits no result.
    mColour = int(colour);
}

void cTalkbackGroupNameAndColourPopup::Apply(QString text)
{
    // Sent before Close, so a directly connected receiver has the result before it gets Closed.
    emit ApplyResult(text, UBYTE(ValidColour(mColour)));
    Close();
}

void cTalkbackGroupNameAndColourPopup::Close()
{
    if (mForm == nullptr || !mDisplaying)
        return;
    // Cleared first, so that a nested Close returns at the test above and Closed is emitted once
    // for each showing.
    mDisplaying = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
    emit Closed();
}

void cTalkbackGroupNameAndColourPopup::ExternalCloseRequest(QPoint point)
{
    // geometry() is in the parent's coordinates, so the point must be too. A point inside leaves
    // the popup open.
    if (!geometry().contains(point))
        Close();
}
