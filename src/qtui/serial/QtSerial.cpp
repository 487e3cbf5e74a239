/*
 * Implements the layer's serial port on QSerialPort, for receiving only, and registers the factory
 * that makes it. open() sets the line parameters and returns an empty string or a German error
 * text. After that Qt's event loop drives the port: arriving data calls onArrival, whose handler
 * can fetch the bytes with readAll(), while a read or resource error closes the port and calls
 * onFailure.
 */
#include "qtui/serial/QtSerial.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace qtui {

namespace {

// An unlisted letter, lower case included, means no parity: 'E' gives even, 'e' none.
QSerialPort::Parity Paritaet(char p) {
  switch (p) {
    case 'E':
      return QSerialPort::EvenParity;
    case 'O':
      return QSerialPort::OddParity;
    case 'M':
      return QSerialPort::MarkParity;
    case 'S':
      return QSerialPort::SpaceParity;
    default:
      return QSerialPort::NoParity;
  }
}

// Counts other than 5, 6 and 7 give 8 data bits.
QSerialPort::DataBits Datenbits(int n) {
  switch (n) {
    case 5:
      return QSerialPort::Data5;
    case 6:
      return QSerialPort::Data6;
    case 7:
      return QSerialPort::Data7;
    default:
      return QSerialPort::Data8;
  }
}

// German text of an open failure.
std::string Grund(QSerialPort::SerialPortError e, const QString& text) {
  switch (e) {
    case QSerialPort::DeviceNotFoundError:
      return "Das Gerät existiert nicht.";
    case QSerialPort::PermissionError:
      return "Der Zugriff ist nicht erlaubt oder das Gerät wird von einem anderen Programm "
             "benutzt.";
    case QSerialPort::OpenError:
      return "Die Schnittstelle ist schon geöffnet.";
    case QSerialPort::UnsupportedOperationError:
      return "Das Gerät kann diese Einstellungen nicht.";
    default:
      return "Fehler des Betriebssystems: " + text.toStdString();
  }
}

class QtSerialPort : public ui::SerialPort {
 public:
  QtSerialPort() : port_(*new QSerialPort) {
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
      if (onArrival) {
        // Called through a copy, since the handler may replace onArrival or destroy this object
        // while it runs.
        auto f = onArrival;
        f();
      }
    });
    QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
      // Other errors, such as a failed open, are left to open(), which returns them as text.
      if (e != QSerialPort::ReadError && e != QSerialPort::ResourceError) return;
      if (!port_.isOpen()) return;
      const std::string text = "Die Verbindung über die serielle Schnittstelle " + geraet_ +
                               " ist abgebrochen:\r" +
                               (e == QSerialPort::ResourceError
                                    ? std::string("Das Gerät ist nicht mehr erreichbar.")
                                    : "Fehler beim Lesen: " + port_.errorString().toStdString());
      // Closed after the text is built, because closing resets Qt's error string, and before
      // onFailure, so the handler finds isOpen() false.
      port_.close();
      if (onFailure) {
        auto f = onFailure;
        f(text);
      }
    });
  }
  // The port may go while its own signal is being handled (a window closed
  // from a message box shown for a received line): the QSerialPort is
  // deleted by the event loop, after the handler has returned.
  ~QtSerialPort() override {
    // The lambdas hold this, so they are cut off before the QSerialPort outlives it.
    QObject::disconnect(&port_, nullptr, nullptr, nullptr);
    close();
    port_.deleteLater();
  }

  std::string open(const std::string& device, const ui::SerialSettings& s) override {
    // Allows reopening: Qt refuses to open a port that is already open.
    close();
    geraet_ = device;
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(s.baud);
    port_.setParity(Paritaet(s.parity));
    port_.setDataBits(Datenbits(s.dataBits));
    port_.setStopBits(s.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadOnly)) {
      // Taken before clearError(), which resets the error.
      const std::string grund = Grund(port_.error(), port_.errorString());
      port_.clearError();
      return "Die serielle Schnittstelle " + device + " kann nicht geöffnet werden:\r" + grund;
    }
    // DTR and RTS off, as the instruments expect. A pseudo terminal refuses
    // both ("Inappropriate ioctl for device"): that is no open failure.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
    return {};
  }
  bool isOpen() const override { return port_.isOpen(); }
  std::size_t bytesWaiting() const override {
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
  }
  std::string readAll() override {
    if (!port_.isOpen()) return {};
    const QByteArray b = port_.readAll();
    // The explicit length keeps zero bytes in the data.
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
  }
  void close() override {
    if (port_.isOpen()) port_.close();
  }

 private:
  // A reference to a heap object, because deleteLater() must delete it after this object is gone.
  QSerialPort& port_;
  std::string geraet_;
};

}  // namespace

std::unique_ptr<ui::SerialPort> QtSerialPortErzeugen() { return std::make_unique<QtSerialPort>(); }

// Registers the function only; no device is touched until open().
void QtSerialInstallieren() { ui::setSerialPortFactory(&QtSerialPortErzeugen); }

}  // namespace qtui
