/*
 * Keeps card types in a list model and maps ident bytes to list positions, so several idents can
 * share one card.
 */
#include "QVTEditor/Application/CardIdentHandler.h"

#include "QVTEditor/Application/IOPortCardType.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

cCardIdentHandler::cCardIdentHandler(QObject *parent)
    : QObject(parent)
    , mPortCardTypes(new QQmlObjectListModel<cIOPortCardType>(this))
{
}

void cCardIdentHandler::AddPortCardType(cIOPortCardType *card, const std::vector<UBYTE> &extraIdents)
{
    if (card == nullptr)
        return;
    // Taken before the append, so it is the new card's position. An ident registered twice leads
    // to the later card.
    const int index = mPortCardTypes->count();
    mPortCardTypes->append(card);
    mIdentToIndex[card->mIdent] = index;
    for (UBYTE ident : extraIdents)
        mIdentToIndex[ident] = index;
}

bool cCardIdentHandler::GetPortCardTypeIndexForIdent(UBYTE ident, int &index) const
{
    const auto it = mIdentToIndex.find(ident);
    // Written on failure too: an unknown ident sets -1, which should not go on to GetPortCardType.
    index = it == mIdentToIndex.end() ? -1 : it->second;
    return it != mIdentToIndex.end();
}

cIOPortCardType *cCardIdentHandler::GetPortCardType(int index) const
{
    return mPortCardTypes->at(index);
}

int cCardIdentHandler::Count() const
{
    return mPortCardTypes->count();
}
