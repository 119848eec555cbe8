#include "TouchScreen/Forms/LibraryListRows.h"

#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include <algorithm>

cLibraryListRows::cLibraryListRows(cQVTListboxWidget *list) : mList(list) {}

cLibraryListRows::~cLibraryListRows()
{
    if (mList != nullptr)
        mList->RemoveAllItems();
    qDeleteAll(mPainters);
}

void cLibraryListRows::Refill(const cLibraryManagerClient *client, eLibraryType type)
{
    const sLibraryKey selected = Selected();
    QList<sLibraryKey> keys;
    if (client != nullptr)
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
        {
            QList<sLibraryKey> stored;
            client->GetLibraries(stored, location, type);
            keys += stored;
        }
    mList->RemoveAllItems();
    qDeleteAll(mPainters);
    mPainters.clear();
    // Stable, so equal names keep factory, user, USB order on every refill.
    std::stable_sort(keys.begin(), keys.end(), &sLibraryKey::CaseInsensitiveLibraryCompare);
    for (const sLibraryKey &key : keys)
    {
        auto *row = new cLibraryListWidgetPainter(key);
        mPainters.append(row);
        mList->AddItemLater(row);
    }
    mList->UpdateList();
    Select(selected);
}

void cLibraryListRows::Select(const sLibraryKey &key)
{
    int index = 0;
    if (key.IsValid())
        for (int row = 0; row < mPainters.size(); ++row)
        {
            const sLibraryKey &listed = mPainters[row]->GetLibraryKey();
            if (listed.mLocation == key.mLocation && listed.mName == key.mName)
            {
                index = row;
                break;
            }
        }
    if (!mPainters.isEmpty())
        mList->SetIndex(index, true);
}

sLibraryKey cLibraryListRows::Selected() const
{
    auto *row = dynamic_cast<cLibraryListWidgetPainter *>(mList->GetSelectedItem());
    return row != nullptr ? row->GetLibraryKey() : sLibraryKey();
}

QList<sLibraryKey> cLibraryListRows::Listed() const
{
    QList<sLibraryKey> keys;
    for (const cLibraryListWidgetPainter *row : mPainters)
        keys.append(row->GetLibraryKey());
    return keys;
}

cPopupMessage *cLibraryListRows::ReplaceQuestion(cPopupMessage *old, cFormBase *form, QWidget *receiver,
                                                 const QString &title, const QString &text)
{
    if (old != nullptr)
    {
        if (old->IsDisplaying())
            old->Close();
        // Its answer must not reach the receiver any more, whatever is
        // still queued for it.
        old->disconnect(receiver);
        old->deleteLater();
    }
    return new cPopupMessage(form, title, text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, receiver, false);
}
