// A menu handler that owns one form in a form holder of its area's size:
// it makes the form (at once or when first asked), names the holder, and
// destroys holder and form with itself.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include <QPointer>
#include <QSize>

class cFormMenuHandler : public cMenuHandlerBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The size is unscaled; the holder takes it
    // times the screen scaling factor. With the bookmark flag the form's
    // bookmark state changes reach FormStateForBookmarkActiveChanged.
    cFormMenuHandler(cMenuHandlerParent *parent, const char *holderName, QSize unscaledSize, bool bookmarkSignal);
    ~cFormMenuHandler() override;

    // The holder, making form and holder when missing.
    cFormHolder *GetCurrentForm() override;
    // Null until the form is made.
    cFormHolder *GetHolder() const { return mHolder.data(); }
    cFormBase *GetFormIfMade() const { return mForm.data(); }
    virtual QSize CalculateFormSize() const;

protected:
    // Makes form and holder once.
    void CreateForm();
    // The area's form, with the handler's control data, made in `parent`:
    // the holder that shows it.
    virtual cFormBase *MakeForm(QWidget *parent) = 0;

private:
    const char *mHolderName;
    QSize mUnscaledSize;
    bool mBookmarkSignal;
    QPointer<cFormHolder> mHolder; // owned; the dialog may have given it a parent
    QPointer<cFormBase> mForm;     // belongs to the holder
};
