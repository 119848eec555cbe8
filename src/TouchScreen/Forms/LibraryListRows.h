// What every library popup of the touch screens does the same way with its
// list and its questions: the rows of one library type from the factory,
// user and USB stores sorted by name without regard to case, the row kept
// by name and location across a refill, and the overwrite/delete question
// that replaces the one asked before. GUI thread.
#pragma once

#include "QVTCommon/Surface/LibraryKey.h"

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;
class cFormBase;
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
    // The first row of the key's location and name (case-sensitive); row 0
    // for an invalid key or none found.
    void Select(const sLibraryKey &key);
    // The invalid key without a selected row.
    sLibraryKey Selected() const;
    QList<sLibraryKey> Listed() const;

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
