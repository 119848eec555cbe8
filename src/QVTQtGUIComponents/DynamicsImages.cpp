#include "QVTQtGUIComponents/DynamicsImages.h"

const char *const cDynamicsImages::KIV6_LOGO_PATH = ":/DynamicsImages/Kiv6_logo.png";
