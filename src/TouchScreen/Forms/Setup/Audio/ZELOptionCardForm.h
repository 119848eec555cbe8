// The settings page of a ZEL network card (card type 2): one of the card's
// three modes, each a fixed pair of link redundancy and input routing, with
// the chosen mode's description below the list. The list follows the
// card's user-interface object "ZEL Option Card, Port %d" (slot + 1) both
// ways, so a mode the unit's settings give moves list and text.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QWidget>

class QPlainTextEdit;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

// One mode of the list, copied from the card's mode table. The list does
// not own its items: the page makes them children of the list.
class cZELModeListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cZELModeListItem(eZELMode mode, QObject *parent = nullptr);

    QString GetDescription() const override;
    // The text the description box shows for the mode.
    QString GetModeDescription() const;
    const sZELModeInfo &GetInfo() const { return mInfo; }

private:
    sZELModeInfo mInfo;
};

class cZELOptionCardForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int ITEM_WIDTH = 380;
    static constexpr int COMPONENT_WIDTH = 400;

    cZELOptionCardForm(int slot, cFormBase *slotPage, QWidget *parent);

    cListSelectionWidget *GetModeList() const { return mModeList; }
    QPlainTextEdit *GetDescription() const { return mDescription; }
    cListboxControlDriverWrapper *GetWrapper() const { return mWrapper; }

public slots:
    void ModeSelectionChanged();
    void SetFont();

private:
    const int mSlot;
    cLabeledComponent *mModeComponent = nullptr;
    cListSelectionWidget *mModeList = nullptr;
    QPlainTextEdit *mDescription = nullptr;
    cListboxControlDriverWrapper *mWrapper = nullptr;
};
