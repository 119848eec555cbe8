// The popup in which the user renames a talkback group and picks its
// colour. The talkback assignment page creates it once, gives it itself as
// owning form, fills it with the group's name and colour before showing it
// and takes the result from ApplyResult. It keeps no talkback state: it only
// edits the two values it is given. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QString>

class cChannelColourSelectWidget;
class cFormBase;
class cNameEditWidget;
class cStyledPanel;

class cTalkbackGroupNameAndColourPopup : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    static constexpr int NAME_LENGTH = 18;

    // Hidden; nothing is built before SetFormBase.
    explicit cTalkbackGroupNameAndColourPopup(QWidget *parent);

    // Once, before the first Display: the form whose local layer shows the
    // popup; builds the editor and the colour picker.
    void SetFormBase(cFormBase *form);
    // A colour outside 1 to 7 is taken as 0 (off).
    void SetTextAndColour(const QString &name, eLCDBacklightColours colour);
    // Nothing without a form or while shown.
    void Display();

    bool IsDisplaying() const { return mDisplaying; }
    int GetSelectedColour() const { return mColour; }
    cNameEditWidget *GetNameEdit() const { return mNameEdit; }
    cChannelColourSelectWidget *GetColourSelect() const { return mColourSelect; }

signals:
    void ApplyResult(QString Text, UBYTE Colour);
    void Closed();

public slots:
    void Close();
    void Apply(QString Text);
    void ResetName() {}
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void ExternalCloseRequest(QPoint Point);

protected:
    void resizeEvent(QResizeEvent *) override {}

private:
    static int ValidColour(int colour) { return colour >= 1 && colour <= 7 ? colour : 0; }

    cFormBase *mForm = nullptr;
    int mColour = 0;
    bool mBuilt = false;
    bool mDisplaying = false;
    cStyledPanel *mMainPanel = nullptr;
    cChannelColourSelectWidget *mColourSelect = nullptr;
    cNameEditWidget *mNameEdit = nullptr;
};
