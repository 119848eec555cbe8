// The Kiv6 unit's library pull-out. For now it only knows which unit the
// insert shows (-1 for none); its list and commands are not built yet and it
// says so once, when first given a unit. GUI thread.
#pragma once

#include <QWidget>

class cDynamicsLibraryForm : public QWidget
{
    Q_OBJECT
public:
    // Named "DynamicsLibraryForm - <name>"; hidden.
    cDynamicsLibraryForm(QWidget *parent, const char *name);

    // The unit number 0-63, or -1 when the panel must not show.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mUnit; }

private:
    int mUnit = -1;
    bool mToldNotWired = false;
};
