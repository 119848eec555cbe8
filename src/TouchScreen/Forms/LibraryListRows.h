// What every library popup of the touch screens does the same way with its
// list and its questions: the rows of one library type from the factory,
// user and USB stores sorted by name without regard to case, the row kept
// by name and location across a refill, the checks of a new library's
// name, the name keyboard, the OK notices, and the overwrite/delete
// question that replaces the one asked before. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/Surface/LibraryKey.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class cFormBase;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cPopupMessage;
class cQVTListboxWidget;

class cLibraryListRows
{
public:
    // The list box outlives the rows (it is a child of the popup that owns
    // both).
    explicit cLibraryListRows(cQVTListboxWidget *list);
    ~cLibraryListRows();
    cLibraryListRows(const cLibraryListRows &) = delete;
    cLibraryListRows &operator=(const cLibraryListRows &) = delete;

    // Rebuilds the rows from the client (none without one) and selects the
    // row that was selected, by name and location, else row 0. The list's
    // selection signal fires as rows are chosen; callers that must not
    // hear it block it around the call.
    void Refill(const cLibraryManagerClient *client, eLibraryType type);
    // The same for the given keys alone.
    void Fill(QList<sLibraryKey> keys);
    // The first row of the key's location and name (case-sensitive); row 0
    // for an invalid key or none found.
    void Select(const sLibraryKey &key);
    // The invalid key without a selected row.
    sLibraryKey Selected() const;
    QList<sLibraryKey> Listed() const;

    // The checks a new library's name meets before it is stored, in this
    // order: a client to store it with (traced without one), a name, room
    // in the library memory, and a user library of the type with exactly
    // that name (the case counts; factory and USB names are free), which
    // `taken` then holds.
    enum eNewName
    {
        NEW_NAME_FREE = 0,
        NEW_NAME_NO_CLIENT,
        NEW_NAME_EMPTY,
        NEW_NAME_MEMORY_FULL,
        NEW_NAME_TAKEN
    };
    static eNewName CheckNewName(const cLibraryManagerClient *client, eLibraryType type, const QString &name,
                                 sLibraryKey &taken);
    // A popup's name keyboard: Apply and Cancel, letters and digits, at most
    // `length` characters, a child of `parent`, scaled to the screen.
    static cKeyboardForm *MakeNameKeyboard(QWidget *parent, int length);
    // Its answer, when it comes from `keyboard` itself: Cancel closes it,
    // Apply hands its text to `apply` (which closes it); others do nothing.
    static void AnswerNameKeyboard(cKeyboardForm *keyboard, cKeyboardForm *source, eMessageResult result,
                                   const std::function<void(const QString &)> &apply);
    // Closes it when it is open; null is none.
    static void CloseNameKeyboard(cKeyboardForm *keyboard);

    // The OK notices of a library popup, not yet shown, on the form's layer
    // with their answers to the receiver's PopupResult, in the common texts
    // of the library popups: no library selected, under a title such as
    // "Recall %1 Error" (%1 the type's alias); an empty name; a full library
    // memory.
    static cPopupMessage *MakeSelectionError(cFormBase *form, QWidget *receiver, const char *title,
                                             const QString &alias);
    static cPopupMessage *MakeEmptyNameNotice(cFormBase *form, QWidget *receiver);
    static cPopupMessage *MakeMemoryErrorNotice(cFormBase *form, QWidget *receiver);

    // A yes/no question, not yet shown, on the form's layer whose answer
    // goes to the receiver's PopupResult slot. The one it
    // replaces is taken off its layer at once but deleted only once control
    // is back in the event loop: it may be the very popup whose answer led
    // here, still inside its own signal.
    static cPopupMessage *ReplaceQuestion(cPopupMessage *old, cFormBase *form, QWidget *receiver,
                                          const QString &title, const QString &text);

private:
    cQVTListboxWidget *mList;
    QList<cLibraryListWidgetPainter *> mPainters; // owned
};
