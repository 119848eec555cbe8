// What switches the forms of one screen area: it asks the shown form
// whether it may close and, once the form agrees, shows the form asked for.
#pragma once

#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"

#include <QList>
#include <QPointer>

class cFormHolder;

class cMenuHandlerBase
{
public:
    cMenuHandlerBase() = default;
    virtual ~cMenuHandlerBase();
    cMenuHandlerBase(const cMenuHandlerBase &) = delete;
    cMenuHandlerBase &operator=(const cMenuHandlerBase &) = delete;

    // GUI thread, all of it. Asks the current holder's form FormCanClose;
    // without a holder the change goes ahead at once.
    void RequestFormChange(int formIndex);
    // Shows the form of the index; the form that closes calls it once it
    // agrees.
    virtual void SetCurrentForm(unsigned char formIndex) = 0;

    void SetCurrentFormHolder(cFormHolder *holder) { mCurrentFormHolder = holder; }
    cFormHolder *GetCurrentFormHolder() const { return mCurrentFormHolder; }

    // The handler keeps the wrappers that change its forms; clearing the
    // list disconnects each (they belong to their source widgets).
    void AddWrapper(cChangeMenuLayerWrapper *wrapper);
    void ClearWrappers();
    int WrapperCount() const { return mWrappers.size(); }

private:
    cFormHolder *mCurrentFormHolder = nullptr;
    QList<QPointer<cChangeMenuLayerWrapper>> mWrappers; // a wrapper goes with its source
};
