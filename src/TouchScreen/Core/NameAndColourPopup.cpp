/*
 * Edits one channel at a time, held through a guarded pointer. SetFormBase has to come first: it
 * builds the content, and before that ChangeChannel and the step buttons do nothing. ChangeChannel
 * loads title, colour and name; edits go back to the channel through Apply and
 * ColourSelectionChange, while ChannelNameChanged and ChannelColourChanged take in changes made to
 * that same channel. Display and Close put the popup on the form's global layer and take it off,
 * and mDisplayRect serves both as its place there and as the test for touches outside it.
 */
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Constants/StyleKeys.h"
#include "QVTCommon/ChannelNameText.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/QuickNameWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace NameAndColourPopupDetail
{
cSwitchWidget *CreateButton(QWidget *parent, const char *name, const QString &style, const QString &label)
{
    auto *button = new cSwitchWidget(parent);
    button->QObject::setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, style);
    button->SetMomentary(true);
    // The same text is given for both arguments, so the caption does not vary with which one is
    // shown.
    button->SetLabelText(label, label);
    return button;
}
} // namespace NameAndColourPopupDetail

const char *const cNameAndColourPopup::HELP_LINK_NAME = "NameAndColourPopup";

cNameAndColourPopup::cNameAndColourPopup(QWidget *parent, bool offerPrevNext)
    : cSquishableWidget(parent), mOfferPrevNext(offerPrevNext)
{
    SetHelpName(QString::fromLatin1(HELP_LINK_NAME));
    // Hidden explicitly, so that showing the parent does not bring the popup up with it. The
    // content waits for SetFormBase.
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup() = default;

void cNameAndColourPopup::SetFormBase(cFormBase *form)
{
    // A later call swaps the form but keeps the content. CreateUI has no guard of its own, so the
    // mBuilt test here prevents a second set of widgets.
    mForm = form;
    if (!mBuilt)
        CreateUI();
    mBuilt = true;
}

void cNameAndColourPopup::CreateUI()
{
    using namespace NameAndColourPopupDetail;
    // A name already given by the owner is kept.
    if (objectName().isEmpty())
        QObject::setObjectName(QStringLiteral("cNameAndColourPopup"));
    // Sizes from here to the scaling calls are in unscaled units. This one is replaced by the
    // fixed size set after scaling.
    resize(732, 552);
    setWindowTitle(QString());
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    mMainPanel = new cStyledPanel(this);
    mMainPanel->QObject::setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    verticalLayout->addWidget(mMainPanel);
    auto *inner = new QVBoxLayout(mMainPanel);
    inner->setObjectName(QStringLiteral("InnerLayout"));
    inner->setSpacing(5);
    inner->setContentsMargins(5, 5, 5, 5);

    auto *colourPanel = new cStyledPanel(mMainPanel);
    colourPanel->QObject::setObjectName(QStringLiteral("mColourPanel"));
    colourPanel->SetStyle(QStringLiteral("INSET"));
    inner->addWidget(colourPanel);
    auto *colourRow = new QHBoxLayout(colourPanel);
    colourRow->setObjectName(QStringLiteral("horizontalLayout_3"));

    mSwatch = new cStyledPanel(colourPanel);
    mSwatch->QObject::setObjectName(QStringLiteral("mNameAndColourPanel"));
    mSwatch->SetStyle(QStringLiteral("DEFAULT"));
    mSwatch->setMinimumWidth(164);
    mSwatch->setMaximumWidth(174);
    mSwatch->SetForeground(Qt::white);
    colourRow->addWidget(mSwatch);
    auto *swatchLayout = new QHBoxLayout(mSwatch);
    swatchLayout->setObjectName(QStringLiteral("horizontalLayout"));
    swatchLayout->setSpacing(0);
    swatchLayout->setContentsMargins(5, 5, 5, 5);
    mNameDisplay = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mLabelAltStyle, mSwatch);
    mNameDisplay->QObject::setObjectName(QStringLiteral("mNameDisplay"));
    mNameDisplay->SetAlignment(Qt::AlignCenter);
    swatchLayout->addWidget(mNameDisplay);

    mColourSelect = new cChannelColourSelectWidget(colourPanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->setMinimumSize(435, 50);
    mColourSelect->setFixedSize(455, 70);
    colourRow->addWidget(mColourSelect);
    // The expanding spacer takes up the slack in the row and pushes "Close" to the right end.
    colourRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mBackSwitch = CreateButton(colourPanel, "mBackSwitch", MOMENTARY_RED,
                               QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    mBackSwitch->setMinimumSize(80, 35);
    mBackSwitch->setFixedSize(55, 30);
    colourRow->addWidget(mBackSwitch);

    mNameEdit = new cNameEditWidget(mMainPanel);
    mNameEdit->QObject::setObjectName(QStringLiteral("mChannelNameWidget"));
    mNameEdit->setMinimumSize(722, 410);
    mNameEdit->SetQuickNameType(QUICK_NAME_TYPE_CHANNEL);
    // An editor built without quick names has no grid, hence the test. The size replaces the one
    // the editor gave the grid in its Build.
    if (cQuickNameWidget *quickNames = mNameEdit->GetQuickNameWidget())
        quickNames->setFixedSize(750, 100);
    inner->addWidget(mNameEdit);

    // Made without a parent; addLayout below hands it to the inner layout.
    auto *prevNext = new QHBoxLayout;
    prevNext->setObjectName(QStringLiteral("mPrevNextLayout"));
    mPrevButton = CreateButton(mMainPanel, "mPrevButton", "MOMENTARY_BLUE", QStringLiteral("<<"));
    mPrevButton->setMinimumSize(70, 35);
    prevNext->addWidget(mPrevButton);
    prevNext->addItem(new QSpacerItem(40, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    mNextButton = CreateButton(mMainPanel, "mNextButton", "MOMENTARY_BLUE", QStringLiteral(">>"));
    mNextButton->setMinimumSize(70, 35);
    prevNext->addWidget(mNextButton);
    inner->addLayout(prevNext);

    // Scaling comes after all children exist, so that it reaches them. The fixed size below must
    // follow it, because it multiplies by the factor itself and would otherwise be scaled twice.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    cQVTScreenScaling::ScaleWidget(this);
    const double s = cScreenScaling::GetScalingFactor();
    // After this the buttons' own hidden flags record whether stepping is offered; mOfferPrevNext
    // is not read again, and EnablePrevNext changes just the buttons.
    mPrevButton->setVisible(mOfferPrevNext);
    mNextButton->setVisible(mOfferPrevNext);
    // At a factor of 1.25 the popup is 950 wide, and 690 high with the step buttons or 640 without
    // them.
    setFixedSize(int(WIDTH * s), int((mOfferPrevNext ? HEIGHT : HEIGHT_WITHOUT_PREV_NEXT) * s));

    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);
    connect(mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);
    connect(mPrevButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::PrevSwitchPressed);
    connect(mNextButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::NextSwitchPressed);
    connect(mNameEdit, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(mNameEdit, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    connect(mNameEdit, &cNameEditWidget::TabPressed, this, &cNameAndColourPopup::TabPressed);
    connect(mNameEdit, &cNameEditWidget::BacktabPressed, this, &cNameAndColourPopup::BacktabPressed);
    // Keyboard focus returns to the dialog when the editor hides.
    connect(mNameEdit, &cNameEditWidget::FocusNotRequired, this, [this] {
        if (cUserInterfaceDialog *dialog = Dialog())
            emit dialog->TopLevelFocusRequested();
    });
    // Set here as well as in SetFormBase, so that content built by calling CreateUI directly also
    // counts as built.
    mBuilt = true;
    UpdateDisplayRect();
}

cUserInterfaceDialog *cNameAndColourPopup::Dialog() const
{
    // Null without a form, or when the form's dialog is of another class, so callers test the
    // result.
    return mForm != nullptr ? qobject_cast<cUserInterfaceDialog *>(mForm->GetUserInterfaceDialog()) : nullptr;
}

QString cNameAndColourPopup::TitleString() const
{
    if (mChannel == nullptr)
        return QString();
    cChannel *channel = mChannel;
    QString title = channel->GetName() + QLatin1Char('\n');
    // The strip number counts from zero and is shown from one: number 4 reads "5", or "5/6" for a
    // stereo input. A main channel uses it to look up a description instead, and a PAFL channel
    // shows no number.
    const int number = channel->GetChannelStripKey().mChannelStripNumber;
    if (channel->IsMain())
        return title + cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(number));
    const QString shortName = cProjectUIUtility::GetChannelTypeShortName(channel->GetStripType(), true);
    if (channel->IsPAFL())
        return title + shortName;
    title += QStringLiteral("%1 ").arg(shortName);
    // Just stereo inputs show a pair of numbers; other stereo strips fall through to the single
    // number.
    if (channel->GetStripType() == INPUT_CHANNEL && channel->IsStereo())
        return title + QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                                   "Stereo channel separator - %1:Left channel number, "
                                                   "%2:Right channel number")
                           .arg(number + 1)
                           .arg(number + 2);
    return title + QStringLiteral("%1").arg(number + 1);
}

void cNameAndColourPopup::ChangeChannel(cChannel *Channel)
{
    // A null channel leaves the current one in place. A channel passed before the content is built
    // is dropped, not remembered, so it must be passed again afterwards.
    if (Channel == nullptr || !mBuilt)
        return;
    mChannel = Channel;
    mNameDisplay->SetText(TitleString());
    mColour = Channel->GetLCDColour();
    mSwatch->SetForeground(Channel->GetColour());
    mColourSelect->SetSelectedColour(mColour);
    mNameEdit->SetText(Channel->GetName());
    const double s = cScreenScaling::GetScalingFactor();
    const eChannelStripType type = Channel->GetStripType();
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        // Monitor mixes take a colour here but no name.
        mNameEdit->hide();
        setFixedHeight(int(HEIGHT_WITHOUT_NAME * s));
    }
    else
    {
        mNameEdit->show();
        // isHidden is asked, not isVisible, because a child of a hidden popup is never visible,
        // even when its button is offered.
        setFixedHeight(int((mPrevButton->isHidden() ? HEIGHT_WITHOUT_PREV_NEXT : HEIGHT) * s));
    }
    // Called directly, because Qt holds back the resize event while the popup is hidden and sends
    // none when the height stays the same.
    UpdateDisplayRect();
}

void cNameAndColourPopup::ChannelNameChanged(QString, cChannel *Channel)
{
    // News about channels other than the one being edited is ignored.
    if (Channel == nullptr || Channel != mChannel || !mBuilt)
        return;
    mNameDisplay->SetText(TitleString());
    // This replaces whatever is in the editor, including text typed but not yet applied.
    mNameEdit->SetText(Channel->GetName());
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel)
{
    if (Channel == nullptr || Channel != mChannel || !mBuilt)
        return;
    mSwatch->SetForeground(Colour);
    mColourSelect->SetSelectedColour(LCDColour);
}

void cNameAndColourPopup::Apply(QString Text)
{
    // Longer text is cut to the name length; shorter or empty text passes as it is.
    const QString name = Text.left(ChannelNameText::NAME_LENGTH);
    if (mChannel != nullptr)
        mChannel->SetName(name);
    // The title is read back from the channel, so it shows the name the channel holds and not the
    // text typed.
    if (mBuilt)
        mNameDisplay->SetText(TitleString());
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    mColour = Colour;
    if (mChannel != nullptr)
        mChannel->SetLCDColour(Colour);
    if (!mBuilt)
        return;
    mColourSelect->SetSelectedColour(Colour);
    // Just the colour code is known here, so the swatch colour comes from the colour buttons' own
    // fill table, while ChangeChannel takes it from the channel.
    mSwatch->SetForeground(cChannelColourSelectWidget::FillColour(int(Colour)));
}

void cNameAndColourPopup::ResetName()
{
    // Title and editor are not touched here; ChannelNameChanged is the slot that refreshes both.
    if (mChannel != nullptr)
        mChannel->ResetName();
}

void cNameAndColourPopup::StepTo(cChannel *channel)
{
    // Null means there is no channel manager or no neighbour to step to, and the popup stays on
    // its channel.
    if (channel != nullptr)
        ChangeChannel(channel);
}

void cNameAndColourPopup::PrevSwitchPressed()
{
    if (mChannel == nullptr || !mBuilt)
        return;
    // Must come before the step. The editor's signal leads to Apply, which writes to mChannel;
    // after the step, the old channel's typed name would already have been overwritten in the
    // editor.
    mNameEdit->Apply();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    StepTo(channels != nullptr ? channels->GetPreviousChannel(mChannel) : nullptr);
}

void cNameAndColourPopup::NextSwitchPressed()
{
    if (mChannel == nullptr || !mBuilt)
        return;
    // Applies the name first, for the same reason as in PrevSwitchPressed.
    mNameEdit->Apply();
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    StepTo(channels != nullptr ? channels->GetNextChannel(mChannel) : nullptr);
}

void cNameAndColourPopup::TabPressed()
{
    // Tab works as ">>" while that button is offered; otherwise the key is passed on to the
    // dialog, if there is one. Backtab mirrors this with "<<".
    if (mNextButton != nullptr && !mNextButton->isHidden())
        NextSwitchPressed();
    else if (cUserInterfaceDialog *dialog = Dialog())
        emit dialog->TabPressed();
}

void cNameAndColourPopup::BacktabPressed()
{
    if (mPrevButton != nullptr && !mPrevButton->isHidden())
        PrevSwitchPressed();
    else if (cUserInterfaceDialog *dialog = Dialog())
        emit dialog->BacktabPressed();
}

void cNameAndColourPopup::Display()
{
    // The mShown test keeps the popup from being added to the layer twice.
    if (mForm == nullptr || mShown)
        return;
    mShown = true;
    // The box depends on whether the step buttons are hidden, which EnablePrevNext may have
    // changed while no resize event could arrive.
    UpdateDisplayRect();
    mForm->AddToGlobalLayer(this, mDisplayRect, UI_LAYER_KEYBOARD, false);
    activateWindow();
    show();
}

void cNameAndColourPopup::Close()
{
    // Closing does not apply the name, so text typed but not applied is not written to the
    // channel.
    if (mForm == nullptr || !mShown)
        return;
    // Cleared before hide, because hiding the editor emits signals; a nested call to Close then
    // returns at once.
    mShown = false;
    hide();
    mForm->RemoveFromGlobalLayer(this);
}

void cNameAndColourPopup::BackSwitchPressed()
{
    Close();
}

void cNameAndColourPopup::ExternalCloseRequest(QPoint Point)
{
    // The point has to be in the same coordinates as mDisplayRect, those of the whole scaled
    // screen.
    if (!mDisplayRect.contains(Point))
        Close();
}

cChannel *cNameAndColourPopup::GetChannel()
{
    return mChannel.data();
}

void cNameAndColourPopup::EnablePrevNext(bool enable)
{
    // A call before the build has no effect later on; the constructor's argument decides the first
    // state.
    if (!mBuilt)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    mPrevButton->setVisible(enable);
    mNextButton->setVisible(enable);
    setFixedHeight(int((enable ? HEIGHT : HEIGHT_WITHOUT_PREV_NEXT) * s));
    update();
}

void cNameAndColourPopup::UpdateDisplayRect()
{
    const double s = cScreenScaling::GetScalingFactor();
    // The popup's full box, whatever its own height: a wedge or IEM popup
    // (no name editor) sits at the top of it, and a touch anywhere in the
    // box leaves it open. Before the content is built the current height
    // stands in; the box is computed again at the build.
    const int h = mPrevButton != nullptr ? int(s * (mPrevButton->isHidden() ? HEIGHT_WITHOUT_PREV_NEXT : HEIGHT))
                                         : height();
    // Centres the box on a screen of 1024 by 768 units. At scale 1 with the step buttons, 760 by
    // 552 gives x = 512 - 380 = 132 and y = 384 - 276 = 108; without them the height is 512 and y
    // is 128.
    mDisplayRect = QRect(int(1024 * s * 0.5 - width() / 2), int(768 * s * 0.5 - h / 2), width(), h);
}

void cNameAndColourPopup::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    // The box uses the current width, so it is computed again after each resize.
    UpdateDisplayRect();
}
