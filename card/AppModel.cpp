#include "card/AppModel.h"

#include "core/AppState.h"

void AppModel::BeginNewCard() {
    pictureObjects = std::make_shared<PictureObjects>();
    photoManager = std::make_shared<PhotoManager>();
}

QString AppModel::ApplicationDrive() const {
    return dataManager ? dataManager->ApplicationDrive() : App().ApplicationDrive;
}

AppModel& Model() {
    static AppModel model;
    return model;
}
