/*
 * Fills a list box with one painter row per library and holds the helpers that library popups use
 * for names, questions and notices. Refill gathers keys from the client, Fill sorts them into
 * rows, and Select puts the old choice back. The list box and mPainters hold the same rows in the
 * same order, so an index into one is valid for the other, and both must change together. The
 * static helpers touch neither: they check a name, drive the name keyboard or build a popup for
 * the caller to show.
 */
#include "TouchScreen/Forms/LibraryListRows.h"

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "TouchScreen/Forms/KeyboardForm.h"

#include <QCoreApplication>

#include <algorithm>

namespace LibraryListRowsDetail
{
// These strings are lookup keys for the translations: QCoreApplication::translate returns the
// source text when context, text or disambiguation no longer match.
constexpr const char *CONTEXT = "cUICommonTr";
constexpr const char *LIBRARY_POPUPS = "Library popups";

cPopupMessage *Notice(cFormBase *form, QWidget *receiver, const QString &title, const QString &text)
{
    return new cPopupMessage(form, title, text, BUTTONS_OK, MESSAGE_ICON_WARNING, true, true, receiver, false);
}
} // namespace LibraryListRowsDetail

cLibraryListRows::cLibraryListRows(cQVTListboxWidget *list) : mList(list) {}

cLibraryListRows::~cLibraryListRows()
{
    // The list box holds plain pointers to the painters, so it lets go of them before they are
    // deleted.
    if (mList != nullptr)
        mList->RemoveAllItems();
    qDeleteAll(mPainters);
}

void cLibraryListRows::Refill(const cLibraryManagerClient *client, eLibraryType type)
{
    QList<sLibraryKey> keys;
    // Without a client the keys stay empty, and Fill then clears the list.
    if (client != nullptr)
        for (eLibraryLocation location : {LIBRARY_LOCATION_FACTORY, LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB})
        {
            QList<sLibraryKey> stored;
            client->GetLibraries(stored, location, type);
            keys += stored;
        }
    Fill(keys);
}

void cLibraryListRows::Fill(QList<sLibraryKey> keys)
{
    // Taken as a copy before the rows go, since the key lives inside a painter deleted just below.
    const sLibraryKey selected = Selected();
    mList->RemoveAllItems();
    qDeleteAll(mPainters);
    mPainters.clear();
    // Stable, so equal names keep the order given on every refill.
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
    // Row 0 is the fallback. With rows A, B, C a key for C gives index 2; once C is gone the loop
    // finds nothing and the index stays 0.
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
    // An empty list has no row 0 to choose.
    if (!mPainters.isEmpty())
        mList->SetIndex(index, true);
}

sLibraryKey cLibraryListRows::Selected() const
{
    // The cast gives null without a selection as well as for an item of another kind, so both
    // yield the invalid key.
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
    // The caller keeps this pointer in place of `old`, which dies on the next return to the event
    // loop.
    return new cPopupMessage(form, title, text, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, receiver, false);
}

cLibraryListRows::eNewName cLibraryListRows::CheckNewName(const cLibraryManagerClient *client, eLibraryType type,
                                                          const QString &name, sLibraryKey &taken)
{
    if (client == nullptr)
    {
        ERR_TRACE("not wired: library manager client");
        return NEW_NAME_NO_CLIENT;
    }
    if (name.isEmpty())
        return NEW_NAME_EMPTY;
    // Tested before the name is compared, so with full memory a taken name is also reported as
    // NEW_NAME_MEMORY_FULL.
    if (!client->GetLocalLibraryMemoryFree())
        return NEW_NAME_MEMORY_FULL;
    QList<sLibraryKey> users;
    client->GetLibraries(users, LIBRARY_LOCATION_USER, type);
    for (const sLibraryKey &user : users)
        if (user.mName == name)
        {
            // Written on this path alone; for every other result `taken` keeps what the caller put
            // in.
            taken = user;
            return NEW_NAME_TAKEN;
        }
    return NEW_NAME_FREE;
}

cKeyboardForm *cLibraryListRows::MakeNameKeyboard(QWidget *parent, int length)
{
    auto *keyboard = new cKeyboardForm(QString(), BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, length, parent);
    keyboard->setObjectName(QStringLiteral("mLibraryNameKeyboard"));
    cQVTScreenScaling::ScaleWidget(keyboard);
    cQVTScreenScaling::ScaleWidgetUIChildren(keyboard);
    return keyboard;
}

void cLibraryListRows::AnswerNameKeyboard(cKeyboardForm *keyboard, cKeyboardForm *source, eMessageResult result,
                                          const std::function<void(const QString &)> &apply)
{
    // Without the null test two null pointers would count as a match and Apply would call GetText
    // on null.
    if (source == nullptr || source != keyboard)
        return;
    // `apply` is tested below because calling an empty std::function throws. After Apply the
    // keyboard stays open until the callback closes it, which lets the callback turn a name down.
    if (result == MESSAGE_RESULT_NO_ACTION)
        CloseNameKeyboard(keyboard);
    else if (result == MESSAGE_RESULT_POSITIVE && apply)
        apply(source->GetText());
}

void cLibraryListRows::CloseNameKeyboard(cKeyboardForm *keyboard)
{
    if (keyboard != nullptr && keyboard->IsOpen())
        keyboard->Close();
}

cPopupMessage *cLibraryListRows::MakeSelectionError(cFormBase *form, QWidget *receiver, const char *title,
                                                    const QString &alias)
{
    using namespace LibraryListRowsDetail;
    // The alias goes in after translation, so the lookup uses the text with its %1: "Recall %1
    // Error" with alias "Scene" reads "Recall Scene Error".
    return Notice(form, receiver,
                  QCoreApplication::translate(CONTEXT, title, "Library popups - %1:Library type").arg(alias),
                  QCoreApplication::translate(CONTEXT, "Select a library", LIBRARY_POPUPS));
}

cPopupMessage *cLibraryListRows::MakeEmptyNameNotice(cFormBase *form, QWidget *receiver)
{
    // The byte arrays from toUtf8 live until the end of the whole expression, so the pointers stay
    // valid during the translate calls.
    return LibraryListRowsDetail::Notice(form, receiver,
                                         QCoreApplication::translate("Common Popup Messages", EMPTY_NAME_TEXT.toUtf8().constData()),
                                         QCoreApplication::translate("Common Popup Messages", ENTER_NAME_TEXT.toUtf8().constData()));
}

cPopupMessage *cLibraryListRows::MakeMemoryErrorNotice(cFormBase *form, QWidget *receiver)
{
    using namespace LibraryListRowsDetail;
    return Notice(form, receiver, QCoreApplication::translate(CONTEXT, "Memory Error", LIBRARY_POPUPS),
                  QCoreApplication::translate(CONTEXT, "Out of library memory", LIBRARY_POPUPS));
}
