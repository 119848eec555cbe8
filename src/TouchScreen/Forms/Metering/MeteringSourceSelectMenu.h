// The pick-off point menu of the input and mix metering pages: both lists
// shown, only the page's own kind usable, kept in step with the rack's
// global metering sources. Reports arrive on the dispatch thread and reach
// the lists on the GUI thread; only a row the user picks is sent, so two
// menus of one kind never bounce a reported type between them.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/FormBase.h"

class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

class cMeteringSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT
public:
    enum eChannelType
    {
        INPUT_MENU = 0,
        MIX_MENU = 1
    };

    // GUI thread; links to the rack's global sources at once.
    cMeteringSourceSelectMenu(eChannelType type, const cControlData &controlData, QWidget *parent);
    ~cMeteringSourceSelectMenu() override;

    // Caller may or may not hold the dispatch lock; false, traced, when a
    // link cannot be queued.
    bool Link(UBYTE remove);
    void EntrypointMessage(cJTNetMessage &message) override;

    cListSelectionWidget *GetInputList() const { return mInputList; }
    cListSelectionWidget *GetMixList() const { return mMixList; }
    int GetLastInputMeterType() const { return mLastInputMeterType; }

    // The meter types behind the lists' rows, in row order.
    static const QList<int> &InputTypes();
    static const QList<int> &MixTypes();

public slots:
    void InputSourcePointComboChanged(int row);
    void MixSourcePointComboChanged(int row);
    void NewInputSourcePoint(int type);
    void NewMixSourcePoint(int type);

signals:
    void InputSourcePointReported(int type);
    void MixSourcePointReported(int type);

private:
    cListSelectionWidget *MakeList(const QList<int> &types, bool own, const char *listName,
                                   cListboxControlDriverWrapper **driver);
    void Send(UWORD parameter, const QList<int> &types, int row);
    void Select(cListSelectionWidget *list, const QList<int> &types, int type);

    eChannelType mType;
    cLabeledComponent *mInputSourcesCombo = nullptr;
    cLabeledComponent *mMixSourcesCombo = nullptr;
    cListSelectionWidget *mInputList = nullptr;
    cListSelectionWidget *mMixList = nullptr;
    cListboxControlDriverWrapper *mInputListDriver = nullptr;
    cListboxControlDriverWrapper *mMixListDriver = nullptr;
    int mLastInputMeterType = 0;
    // Set while a reported type moves a list: that move is not a choice.
    bool mApplyingReport = false;
};
