// The table of option-card types: a list for QML plus the map from every
// ident a unit may report (variants included) to the table entry.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <map>
#include <vector>

class cIOPortCardType;
template <class T> class QQmlObjectListModel;

class cCardIdentHandler : public QObject
{
    Q_OBJECT
public:
    explicit cCardIdentHandler(QObject *parent);

    // The entry's index is the count before the append; its idents replace
    // earlier mappings, so the last entry added for an ident wins.
    void AddPortCardType(cIOPortCardType *card, const std::vector<UBYTE> &extraIdents = {});
    // Index -1 and false when the ident is unknown.
    bool GetPortCardTypeIndexForIdent(UBYTE ident, int &index) const;
    cIOPortCardType *GetPortCardType(int index) const;
    int Count() const;

    QQmlObjectListModel<cIOPortCardType> *mPortCardTypes;

private:
    std::map<UBYTE, int> mIdentToIndex;
};
