// Turns two-state switch widgets into a group of radio buttons: exactly one
// is on, and its position is the group's state, so a switch driver binds a
// multi-state parameter to the group as to one switch. A form may put a
// listener in front of the user's selections, so that a change waits for a
// confirmation (PerformBlockedButtonChange) before it takes effect.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QList>

class cSwitchWidget;
class QWidget;

class cRadioButtonChangeListener
{
public:
    // GUI thread. True: the change may happen now.
    virtual bool CanChangeRadioButton() = 0;

protected:
    ~cRadioButtonChangeListener() = default;
};

class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT
public:
    // GUI thread, all of it but SetState.
    explicit cRadioButtonContainer(QObject *parent = nullptr);
    ~cRadioButtonContainer() override;

    // Only two-state switches, each once; the buttons are not owned, and a
    // form that deletes one removes it first.
    void AddButton(cSwitchWidget *button);
    // The selected index stays as it is, even when positions move.
    void RemoveButton(cSwitchWidget *button);
    void SetSelectedButton(cSwitchWidget *button);
    // Null while the selected index is no position in the list.
    cSwitchWidget *GetSelectedButton() const;
    const QList<cSwitchWidget *> &GetButtons() const
    {
        return mButtons;
    }
    void SetRadioButtonChangeListener(cRadioButtonChangeListener *listener)
    {
        mListener = listener;
    }
    int GetBlockedIndex() const
    {
        return mBlockedIndex;
    }
    // Asks the listener again for the change it refused last.
    void PerformBlockedButtonChange();

    // Any thread: from another thread the selection is queued to the GUI
    // thread.
    void SetState(unsigned char state) override;

signals:
    void SelectedIndexChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget *Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget *Button);

public slots:
    // True for the index already selected, with no signal (traced when no
    // button stands at it). False, unchanged, for another index outside the
    // group (traced) or a change the listener refuses (stored as the
    // blocked one).
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget *Button);

private:
    int IndexOf(QWidget *button) const;

    QList<cSwitchWidget *> mButtons;
    int mBlockedIndex = -1;
    cRadioButtonChangeListener *mListener = nullptr;
};
