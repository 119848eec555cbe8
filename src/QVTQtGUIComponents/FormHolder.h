// The fixed-size container in which a menu handler shows one form. It owns
// the form's local UI layers (the form is their layer-0 widget; the form's
// popups, sub-forms and menus go on the higher layers), leads the form to
// the dialog's global layers and passes the handler's questions and
// notices on to the form.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPointer>

class cDragAndDropFramework;
class cFormBase;
class cMenuHandlerBase;

class cFormHolder : public cSquishableWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. The form becomes the holder's child: the
    // holder's destruction destroys it. Without a form, SetForm gives it.
    cFormHolder(const cControlData &controlData, cFormBase *form, QSize size);
    ~cFormHolder() override;

    // Gives the holder its form, once; a form made with the holder as its
    // parent stays where it is, where moving a finished form would restyle
    // every widget it holds.
    void SetForm(cFormBase *form);

    cFormBase *GetForm() const;
    cLayeredWidgetLayout *GetLayout() const { return mLayout; }

    void PublicAddToLayer(const sLayeredWidgetDetail &detail);
    void PublicRemoveFromLayer(QWidget *widget);
    // The dialog of the holder's screen type; a missing one is traced.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail);
    void PublicRemoveFromGlobalLayer(QWidget *widget);
    // Null for the external screen type and for a type outside 0 to 3.
    QWidget *GetUserIntefraceDialog() const;

    void FormCanClose(cMenuHandlerBase *handler, int formIndex);
    void AboutToHideForm();
    void AboutToShowForm();
    void AboutToAnimateForm();

    // The framework shows its drag image on the holder's layers.
    void InstallDragAndDropFramework(cDragAndDropFramework *framework) const;
    // Fixes the holder's size; what is on its layers stays where it is.
    void Resize(QSize size);

signals:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget *Widget);

private slots:
    void AddingToLayer(sLayeredWidgetDetail detail);
    void RemoveingFromLayer(QWidget *widget);

private:
    QPointer<cFormBase> mForm; // deleted with the holder, or earlier by its owner
    cLayeredWidgetLayout *mLayout; // the holder's Qt layout
};
