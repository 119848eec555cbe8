/*
 * Builds a page with a mode list above a read-only description and ties the list to one card's
 * mode through a control driver. The constructor does nearly all the work: it fills the list from
 * the mode table, selects the mode the card object reports, then links the wrapper to the card's
 * mode parameter. From then on a change of row runs ModeSelectionChanged, which copies the item's
 * description into the text box. A row's number doubles as the mode's value, so the list order and
 * eZELMode must agree.
 */
#include "TouchScreen/Forms/Setup/Audio/ZELOptionCardForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/Sync/AudioSyncParts.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <cstdio>

namespace ZELOptionCardFormDetail
{
constexpr UWORD CARD_MODE = cZELOptionCard::P_MODE;
} // namespace ZELOptionCardFormDetail

cZELModeListItem::cZELModeListItem(eZELMode mode, QObject *parent)
    : cAbstractListItem(parent), mInfo(cZELOptionCard::ModeTableEntry(mode))
{
}

QString cZELModeListItem::GetDescription() const
{
    // The table's own text is the translation key. The UTF-8 temporary lives until translate
    // returns, so the pointer into it is good for the call and must not be kept.
    return QCoreApplication::translate("Zel Mode Names", mInfo.mName.toUtf8().constData());
}

QString cZELModeListItem::GetModeDescription() const
{
    return QCoreApplication::translate("Zel Mode Descriptions", mInfo.mDescription.toUtf8().constData());
}

cZELOptionCardForm::cZELOptionCardForm(int slot, cFormBase *slotPage, QWidget *parent)
    : QWidget(parent), cControlData(*slotPage), mSlot(slot)
{
    using namespace ZELOptionCardFormDetail;
    setObjectName(QStringLiteral("cZELOptionCardForm"));
    const double factor = cScreenScaling::GetScalingFactor();
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // Made before the list, because ModeSelectionChanged writes to it as soon as the list's signal
    // is connected and a row is set.
    mDescription = new QPlainTextEdit(this);
    mDescription->setObjectName(QStringLiteral("mDescriptionLabel"));
    mDescription->setReadOnly(true);
    mDescription->setFocusPolicy(Qt::NoFocus);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cUIOptionCardManager *cards = holder != nullptr ? holder->GetOptionCardManager() : nullptr;
    // The holder, the manager or the card may be absent. The card is then null and the list starts
    // on row 0.
    const cZELOptionCard *card = cards != nullptr ? cards->GetZELOptionCard(UBYTE(slot)) : nullptr;

    mModeList = new cListSelectionWidget(*slotPage, this);
    mModeList->setObjectName(QStringLiteral("mModeListSelection"));
    mModeList->Init(slotPage, slotPage, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                    fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    mModeList->setFixedSize(int(COMPONENT_WIDTH * factor), int(AudioSyncParts::LIST_HEIGHT * factor));
    for (int mode = 0; mode < NUMBER_OF_ZEL_MODES; ++mode)
        mModeList->AddItem(new cZELModeListItem(eZELMode(mode), mModeList), true);
    mModeList->SetListItemWidth(int(ITEM_WIDTH * factor));
    connect(mModeList, &cListSelectionWidget::CurrentIndexChanged, this, &cZELOptionCardForm::ModeSelectionChanged);
    mModeList->SetCurrentIndex(card != nullptr ? int(card->GetMode()) : 0);
    // Called directly as well, since selecting the row the list already shows may raise no signal,
    // and the description would then stay empty.
    ModeSelectionChanged();

    char name[128];
    std::snprintf(name, sizeof name, "ZEL Redundancy Mode Combo, Port %d", slot + 1);
    mWrapper = AudioSyncParts::MakeListWrapper(slotPage, mModeList, ApplyPrefix(GetTouchScreenType(), name));
    // Names count ports from 1, so slot 0 links to "ZEL Option Card, Port 1".
    std::snprintf(name, sizeof name, "ZEL Option Card, Port %d", slot + 1);
    {
        // Held for the link call alone and released at the closing brace, before the remaining
        // widgets are built.
        cSyscallPollLocker lock;
        mWrapper->Link(name, CARD_MODE, 0);
    }

    mModeComponent = new cLabeledComponent(this);
    mModeComponent->Init(tr("Mode"), fonts->mLabelStyle, mModeList, 4, LABEL_ALIGNMENT_ABOVE);
    mModeComponent->setObjectName(QStringLiteral("mModeLabeledComponent"));
    mModeComponent->setGeometry(int(20 * factor), int(20 * factor), int(COMPONENT_WIDTH * factor), int(66 * factor));
    mDescription->setGeometry(int(20 * factor), int(100 * factor), int(COMPONENT_WIDTH * factor),
                              int(200 * factor));
    // Cut to whole pixels: a factor of 1.5 gives a border of 1 and, further down, a radius of 9.
    const int border = int(factor);
    const QColor background = cPlainForm::BackgroundColour();
    // The selection colours equal the normal ones, so selected text does not stand out. The first
    // arg call fills both %1 places, and later calls fill the next lowest marker, so the order of
    // the calls must follow the numbers.
    mDescription->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; selection-color: white; "
                                               "background-color: %1; selection-background-color: %1; "
                                               "border: %2px solid; border-radius: %3px; padding-top: 0px; "
                                               "padding-left: 0px; padding-right: 0px; }")
                                    .arg(background.name())
                                    .arg(border)
                                    .arg(int(6 * factor)));
    SetFont();
}

void cZELOptionCardForm::ModeSelectionChanged()
{
    const auto *item = qobject_cast<const cZELModeListItem *>(mModeList->CurrentItem());
    // With no current item, or one of another class, the previous description stays.
    if (item == nullptr)
        return;
    mDescription->setPlainText(item->GetModeDescription());
}

void cZELOptionCardForm::SetFont()
{
    const sFontStyle &style = cTouchScreenFontManager::Instance()->mSmallWhiteTextStyle;
    // A style without a font leaves the text box with the font it has.
    if (style.mFont != nullptr)
        mDescription->setFont(style.mFont->mFont);
}
