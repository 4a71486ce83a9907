#include "engine/DeliveryDevices.h"

#include <QCoreApplication>

namespace zelkon {

namespace {

int applicationArgc = 1;
char applicationName[] = "zelkon";
char* applicationArgv[] = {applicationName, nullptr};

} // namespace

DeliveryDevices::DeliveryDevices(const std::string& programFolder) {
    if (QCoreApplication::instance() == nullptr)
        application_ = std::make_unique<QCoreApplication>(applicationArgc, applicationArgv);
    port_ = std::make_unique<QtSerialPort>(programFolder);
}

DeliveryDevices::~DeliveryDevices() {
    port_.reset(); // closes the port while the application object still exists
}

} // namespace zelkon
