#pragma once
// The serial port as a service of the back end: a window opens a device
// with its settings, learns of arriving bytes through a callback on the
// window thread, reads everything waiting, and closes the port. Windows
// stay free of any toolkit: the Qt front end (qtui/serial) supplies the
// real port through setSerialPortFactory; without one the back end's own
// port serves (the headless back end scripts it for tests).
//
//   auto port = ui::createSerialPort();
//   port->onArrival = [&] { puffer += port->readAll(); };
//   port->onFailure = [&](const std::string& text) { ... };  // port closed
//   if (std::string f = port->open("/dev/ttyS0", *ui::parseSerialSettings("9600,N,8,1", e));
//       !f.empty()) ... f is a German message naming the device
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// Baud rate, parity ('N' none, 'E' even, 'O' odd, 'M' mark, 'S' space),
// data bits (5 to 8) and stop bits (1 or 2).
struct SerialSettings {
  int baud = 9600;
  char parity = 'N';
  int dataBits = 8;
  int stopBits = 1;
  bool operator==(const SerialSettings&) const = default;
};

// Reads the settings text "9600,N,8,1" (blanks around the fields allowed,
// parity in either case). No value and `fehler` := a German message naming
// the text when a field is missing, extra, not a number, or out of range
// (baud 50 to 4000000; parity N, E, O, M, S; data bits 5 to 8; stop bits
// 1 or 2). Pure: touches nothing else.
std::optional<SerialSettings> parseSerialSettings(const std::string& text, std::string& fehler);

class SerialPort {
 public:
  virtual ~SerialPort();
  // Opens the device with the settings. "" when open; else a German
  // message naming the device (missing, forbidden, busy, settings the
  // device refuses) and the port stays closed. An open port is closed
  // first.
  virtual std::string open(const std::string& device, const SerialSettings& settings) = 0;
  virtual bool isOpen() const = 0;
  // Bytes received and not read yet.
  virtual std::size_t bytesWaiting() const = 0;
  // Everything received and not read yet (raw bytes); "" when nothing.
  virtual std::string readAll() = 0;
  // Closes the port; nothing when closed. No callback follows.
  virtual void close() = 0;

  // Called on the window thread whenever bytes arrived while open.
  std::function<void()> onArrival;
  // Called on the window thread when the open port fails (an instrument
  // unplugged): the port is closed by then; the text is a German message
  // naming the device.
  std::function<void(const std::string&)> onFailure;
};

// Makes a port: the factory's when one is installed, else the back end's
// own (Backend::createSerialPort).
std::unique_ptr<SerialPort> createSerialPort();

using SerialPortFactory = std::function<std::unique_ptr<SerialPort>()>;
// Installs the platform's ports for the whole program (the Qt front end at
// start-up, the serial tests without the widget renderer); an empty
// function removes it.
void setSerialPortFactory(SerialPortFactory f);

}  // namespace ui
