/*
 * Fills one port's tab with a label and, below it, a panel for the card's settings page. ShowCard
 * does the filling: the constructor calls it once, and if the option-card manager has no card yet,
 * CardDiscovered can call it again later. mCardShown separates the two states, so the content is
 * built at most once. After that only the label changes, through VersionChangedSlot. The card is
 * looked up by slot through the manager each time and is not kept in a member.
 */
#include "TouchScreen/Forms/Setup/Audio/OptionCardForm.h"

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AESXLROptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/PXOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZELOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/ZorvaneOptionCardForm.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace OptionCardFormDetail
{
cUIOptionCardManager *SlotCards()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetOptionCardManager() : nullptr;
}

// These two types share one settings page class and are the only ones CardDiscovered accepts after
// construction.
bool IsLinkCard(int type)
{
    return type == OPTION_CARD_ZORVANE || type == OPTION_CARD_OSTRENA;
}
} // namespace OptionCardFormDetail

cOptionCardForm::cOptionCardForm(int slot, bool surface, cFormBase *parentPage)
    : cFormBase(parentPage), mSlot(slot), mSurface(surface), mParentPage(parentPage)
{
    using namespace OptionCardFormDetail;
    setObjectName(QStringLiteral("cOptionCardForm"));
    SetHelpName(QStringLiteral("IOPort"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    mLabel = new cTextDisplay(QString(), cTouchScreenFontManager::Instance()->mLabelStyle, this);
    mLabel->setObjectName(QStringLiteral("mOptionCardTypeLabel"));
    mLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(mLabel);
    mPanel = new QWidget(this);
    mPanel->setObjectName(QStringLiteral("mOptionCardPanel"));
    auto *panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mPanel, 1);
    // ShowCard writes to mLabel and adds to the layout of mPanel, so both must exist by now.
    ShowCard();
    // ShowCard has set mCardShown if it found a card, so only a form that still reads "Not
    // Detected" listens for a later report.
    if (!mCardShown)
        if (cUIOptionCardManager *cards = SlotCards())
            connect(cards, &cUIOptionCardManager::PortBCardIDDiscovered, this, &cOptionCardForm::CardDiscovered);
}

void cOptionCardForm::ShowCard()
{
    using namespace OptionCardFormDetail;
    cUIOptionCardManager *cards = SlotCards();
    cOptionCard *card = cards != nullptr ? cards->GetOptionCard(UBYTE(mSlot & 0xFF)) : nullptr;
    if (card == nullptr)
    {
        mLabel->SetText(tr("Not Detected"));
        return;
    }
    // Set before the page is made, so a card without a settings page counts as shown too and a
    // later report cannot connect or build a second time.
    mCardShown = true;
    // Called directly once to put the first text in the label; the connection below handles later
    // changes.
    VersionChangedSlot();
    connect(card, &cOptionCard::VersionChanged, this, &cOptionCardForm::VersionChangedSlot);
    mSettingsPage = MakeSettingsPage(card->GetType());
    // Null is a normal result here: the panel then stays empty under the name and version.
    if (mSettingsPage != nullptr)
        mPanel->layout()->addWidget(mSettingsPage);
}

// The pages take mParentPage as their form where they need one, and mPanel as the widget they sit
// in. A type with no page gives null.
QWidget *cOptionCardForm::MakeSettingsPage(int type)
{
    using namespace OptionCardFormDetail;
    switch (type)
    {
    case OPTION_CARD_ZEL: return new cZELOptionCardForm(mSlot, mParentPage, mPanel);
    case OPTION_CARD_MADI: return new cMADIOptionCardForm(UBYTE(mSlot), mParentPage, mPanel);
    case OPTION_CARD_WAVES_V3: return new cWavesOptionCardForm(mPanel);
    case OPTION_CARD_ORVALIS: return new cMADIMk2OptionCardForm(UBYTE(mSlot), mParentPage, mPanel);
    case OPTION_CARD_PX_LINK: return new cPXOptionCardForm(mSlot, mParentPage, mPanel);
    case OPTION_CARD_AES_XLR_10_OUT:
    case OPTION_CARD_AES_XLR_2_IN_8_OUT:
    case OPTION_CARD_AES_XLR_4_IN_6_OUT:
    case OPTION_CARD_AES_XLR_6_IN_4_OUT:
    {
        // The manager is used without a null test because ShowCard, the only caller, has just
        // obtained a card from it.
        cUIOptionCardManager *cards = SlotCards();
        return new cAESXLROptionCardForm(mSlot, cards->GetOptionCard(UBYTE(mSlot)), mParentPage, mPanel);
    }
    default: break;
    }
    // On a surface slot a link card gets no page, so its tab shows the name and version only.
    if (IsLinkCard(type) && !mSurface)
        return new cZorvaneOptionCardForm(mSlot, mParentPage, mPanel);
    return nullptr;
}

void cOptionCardForm::CardDiscovered(UBYTE Port)
{
    using namespace OptionCardFormDetail;
    const cUIOptionCardManager *cards = SlotCards();
    // Each waiting form receives the report for any port: one for port 1 passes only in the form
    // of slot 1. The connection stays after the card is shown, so mCardShown is what stops
    // repeated reports.
    if (int(Port) != mSlot || mCardShown || cards == nullptr || !IsLinkCard(cards->GetOptionCardType(Port)))
        return;
    ShowCard();
}

// Reads the card afresh and writes its name and version on two lines. With no card the label keeps
// its present text.
void cOptionCardForm::VersionChangedSlot()
{
    using namespace OptionCardFormDetail;
    const cUIOptionCardManager *cards = SlotCards();
    const cOptionCard *card = cards != nullptr ? cards->GetOptionCard(UBYTE(mSlot & 0xFF)) : nullptr;
    if (card == nullptr || mLabel == nullptr)
        return;
    mLabel->SetText(card->GetOptionCardName() + QStringLiteral("\n") + card->GetVersionString());
}
