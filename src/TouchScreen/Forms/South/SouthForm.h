// The configurable strip below the main area. It keeps its screen's south
// view list: a client of the surface's south configuration manager and the
// model the list is read into, rebuilt from every list the manager sends.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"

#include <memory>

class cSouthConfigClient;

class cSouthForm : public cPlainForm
{
    Q_OBJECT
    // The views of the screen's list, in display order.
    Q_PROPERTY(cSouthConfigModel *viewModes READ GetConfigModel CONSTANT)
public:
    // GUI thread, all of it. Creates the client (under the dispatch lock)
    // and queues its link.
    cSouthForm(const cControlData &controlData, QWidget *parent);
    ~cSouthForm() override;

    cSouthConfigClient *GetConfigClient() const { return mConfigClient.get(); }
    cSouthConfigModel *GetConfigModel() const { return mConfigModel.get(); }

private slots:
    // Empties the model and reads the client's last list into it: records
    // from byte 1 while the position is below the length; a record that
    // cannot be read ends the list.
    void LoadConfigFromMessageSlot();

private:
    std::unique_ptr<cSouthConfigModel> mConfigModel;
    tNetObjectPtr<cSouthConfigClient> mConfigClient;
};
