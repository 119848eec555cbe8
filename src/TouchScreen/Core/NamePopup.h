// A name edit widget in a popup that a form shows on its local layer: it
// emits the applied name and closes itself; "Cancel" or a touch outside it
// closes it. It does nothing until its form is set. GUI thread.
#pragma once

#include "QVTQtGUIComponents/HelpLinkedObject.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    // The popup's size, scaled by the screen scaling factor.
    static constexpr int WIDTH = 744;
    static constexpr int HEIGHT = 450;
    // The area it is centred in.
    static constexpr int AREA_WIDTH = 790;
    static constexpr int AREA_HEIGHT = 637;

    cNamePopup(QWidget *parent, bool showQuickNames);
    ~cNamePopup() override;

    // Builds the content once.
    void SetFormBase(cFormBase *form);
    void SetText(const QString &text);
    void Display();
    QRect GetDisplayRect() const { return mDisplayRect; }
    cNameEditWidget *GetNameEditWidget() const { return mNameEdit; }

    virtual void CreateUI();

signals:
    void NameApplied(QString Name);

public slots:
    void ApplyButtonPressed(QString Text);
    void ExternalCloseRequest(QPoint Point);
    virtual void Close();

private:
    cFormBase *mForm = nullptr;
    bool mFormSet = false;
    QRect mDisplayRect;
    cStyledPanel *mPanel = nullptr;
    cNameEditWidget *mNameEdit = nullptr;
    bool mCloseOnApply = true;
    bool mShowQuickNames;
};
