// "TalkbackAssignNetObject": the touch screen's side of talkback. It
// follows the surface's talkback assign switch and, while the switch is on,
// shows the dialog's talkback assignment form on the global layer; it keeps
// the names of the twelve talkback groups from the rack's channel mapper and
// announces each talkback activation the mapper reports in a timed popup.
//
// Threads: messages arrive on the dispatch thread; the form is shown and
// hidden in AssignSwitchStateChangedSlot on the GUI thread. Create and
// delete it on the GUI thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class cTalkbackAssignmentForm;
class cUserInterfaceDialog;

class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // `touchScreenType` finds the dialog whose form it shows; the prefixes
    // name the surface's and the rack's objects ("host/" or "").
    cUITalkbackNetObject(const char *name, int touchScreenType, const std::string &surfacePrefix,
                         const std::string &rackPrefix, QObject *parent);
    ~cUITalkbackNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;

    // The popup text of an activation report (12 group flags, then an
    // optional members-changed flag); empty when no group is activated.
    // Dispatch thread (reads the group names).
    QString ActivationText(const std::vector<UBYTE> &report) const;
    // Dispatch thread; empty before the mapper sent it.
    QString GetGroupName(int group) const;
    bool IsFormShown() const { return mFormShown; }

    void AddTalkbackAssignFormToGlobalLayer();
    void RemoveTalkbackAssignFormFromGlobalLayer();

signals:
    void AssignSwitchStateChangedSignal(UBYTE state);

public slots:
    void AssignSwitchStateChangedSlot(UBYTE state);

private:
    void QueueLinks(const std::string &surfacePrefix, const std::string &rackPrefix);
    // The dialog of this screen and its talkback assignment form; null,
    // traced, when either is missing.
    cTalkbackAssignmentForm *AssignmentForm(cUserInterfaceDialog *&dialog) const;

    int mTouchScreenType;
    QStringList mGroupNames; // dispatch thread
    bool mFormShown = false; // GUI thread
};
