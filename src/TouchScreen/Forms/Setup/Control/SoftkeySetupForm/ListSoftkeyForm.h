// What the soft-key sub-forms that are one labelled list share: the list,
// popping up over the set-up page, in its captioned component, and the
// list's driver, named by the form's name with the screen's prefix and a
// fixed suffix. The forms store what the list means to them; those whose
// value is the item's index share cModeListSoftkeyForm. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cTextDisplay;

class cListSoftkeyForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // The form's size, before scaling.
    static constexpr int FORM_WIDTH = 478;
    static constexpr int FORM_HEIGHT = 200;

    struct sListLayout
    {
        const char *mFormName;      // the form's object name
        const char *mCaption;       // above the list, translated in the context cUICommonTr
        QRect mComponentRect;       // where the captioned list stands
        const char *mComponentName; // the component's object name
        const char *mSelectName;    // the list's object name
        const char *mDriverSuffix;  // after the form's name
    };

signals:
    void FormControlsChanged();

protected:
    // The texts of the values 0 to count - 1.
    static QStringList ItemNames(QString (*name)(int), int count);

    // Builds the list with `items` (the first selected), its component and
    // its driver. A subclass adds its own widgets, then calls ScaleForm.
    cListSoftkeyForm(cFormBase *parentForm, const char *name, const sListLayout &layout, const QStringList &items,
                     const cControlData &controlData, QWidget *parent);

    // A centred note in the label font at `rect`.
    cTextDisplay *AddNote(const QString &text, const char *objectName, const QRect &rect);
    // The last step of a subclass's constructor: the form and all it holds
    // take the screen factor.
    void ScaleForm();

    cFormBase *mParentForm;
    cLabeledComponent *mComponent = nullptr;
    cListSelectionWidget *mSelect = nullptr;
    cListboxControlDriverWrapper *mDriver = nullptr;
};

// A list whose item index is the stored mode, 0 up to the item count.
class cModeListSoftkeyForm : public cListSoftkeyForm
{
    Q_OBJECT
public:
    static constexpr const char *MODE_DRIVER_SUFFIX = " ModeSelect Driver";

    void Reset();
    UBYTE GetMode() const { return mMode; }
    // Stores a mode and selects it where the list offers it; another is
    // kept with no item selected.
    void SetMode(UBYTE mode);

    cListSelectionWidget *GetModeSelect() const { return mSelect; }

public slots:
    void ModeChanged(int Index);

protected:
    // The list is named "ModeSelect" in "ModeComponent" at 120, 0, 240 x 55,
    // and offers `modes`.
    cModeListSoftkeyForm(cFormBase *parentForm, const char *name, const char *formName, const char *caption,
                         const QStringList &modes, const cControlData &controlData, QWidget *parent);

private:
    int mModeCount;
    UBYTE mMode = 0;
};
