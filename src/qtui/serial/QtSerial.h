#pragma once
// The serial ports of the program on QSerialPort (ui/Serial.h). Event
// driven: QSerialPort's readyRead becomes the port's onArrival, a read or
// resource error (an instrument unplugged) closes the port and becomes
// onFailure, both on the thread that opened the port (the window thread).
// Needs a QCoreApplication (or QApplication) whose event loop runs.
#include <memory>

#include "ui/Serial.h"

namespace qtui {

std::unique_ptr<ui::SerialPort> QtSerialPortErzeugen();
// Installs QtSerialPortErzeugen as the program's serial-port factory.
void QtSerialInstallieren();

}  // namespace qtui
