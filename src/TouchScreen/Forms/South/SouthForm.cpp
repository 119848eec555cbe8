#include "TouchScreen/Forms/South/SouthForm.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"

cSouthForm::cSouthForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 1024, 163), mConfigModel(std::make_unique<cSouthConfigModel>(controlData))
{
    setObjectName(QStringLiteral("SouthForm"));
    mConfigModel->setObjectName(QStringLiteral("ViewModes"));
    const int type = GetTouchScreenType();
    const std::string name = SouthConfigProtocol::ClientName(GetTouchScreenTypeString(type));
    cSyscallPollLocker lock;
    mConfigClient = MakeNetObject<cSouthConfigClient>(name.c_str(), eTouchScreenType(type));
    connect(mConfigClient.get(), &cSouthConfigClient::NewConfigMessage, this, &cSouthForm::LoadConfigFromMessageSlot,
            Qt::QueuedConnection);
    mConfigClient->Link();
}

cSouthForm::~cSouthForm()
{
    // The client leaves the router before the model it fills goes.
    mConfigClient.reset();
}

void cSouthForm::LoadConfigFromMessageSlot()
{
    mConfigModel->RemoveAllViews();
    QList<cSouthConfigBase *> views;
    tSouthConfigList records = cSouthConfigList::ReadMessage(mConfigClient->GetConfigMessage());
    for (std::unique_ptr<cSouthConfigDataBase> &record : records)
        if (cSouthConfigBase *view = cSouthConfigBase::CloneConfig(record.release(), *this, mConfigModel.get()))
            views.append(view);
    mConfigModel->AppendViews(views);
    emit mConfigModel->ConfigModelChanged(true);
    // No view stack is built from the list yet: nothing is left to apply.
    mConfigModel->AcknowledgeChanges();
}
