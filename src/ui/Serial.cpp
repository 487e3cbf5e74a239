/*
 * Turns a settings text into checked port settings and decides who makes a port. The parser splits
 * the text at commas, then checks the fields from left to right and stops at the first bad one, so
 * `fehler` names a single problem and stays untouched on success. Port creation asks one
 * program-wide factory at each call, so installing or removing it affects later ports only.
 */
#include "ui/Serial.h"

#include <vector>

#include "store/Bibliotheksmodul.h"
#include "ui/Backend.h"

namespace ui {

namespace {

// Built on first use, so it exists even when a static initialiser elsewhere installs a factory.
SerialPortFactory& Fabrik() {
  static SerialPortFactory f;
  return f;
}

std::string Getrimmt(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// A field of the settings: a whole number as a whole, digits only.
std::optional<int> Ganzzahl(const std::string& s) {
  if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
  const std::optional<long long> v = BibGanzzahlAusText(s);
  // The cap keeps the cast to int in range.
  if (!v || *v > 100000000) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

SerialPort::~SerialPort() = default;

std::optional<SerialSettings> parseSerialSettings(const std::string& text, std::string& fehler) {
  std::vector<std::string> felder;
  std::string feld;
  for (char c : text) {
    if (c == ',') {
      felder.push_back(Getrimmt(feld));
      feld.clear();
    } else {
      feld += c;
    }
  }
  // The last field has no comma after it; "9600,N,8,1," therefore gives five fields, the last one
  // empty, and is refused.
  felder.push_back(Getrimmt(feld));
  const std::string vorn = "Die Einstellungen der seriellen Schnittstelle \"" + text + "\" ";
  if (felder.size() != 4) {
    fehler =
        vorn + "brauchen vier Angaben: Baudrate, Parität, Datenbits, Stopbits (z.B. 9600,N,8,1).";
    return std::nullopt;
  }
  SerialSettings s;
  const auto baud = Ganzzahl(felder[0]);
  if (!baud || *baud < 50 || *baud > 4000000) {
    fehler = vorn + "nennen keine gültige Baudrate.";
    return std::nullopt;
  }
  s.baud = *baud;
  const std::string& p = felder[1];
  // An empty or longer field such as "NE" becomes '\0', which the parity check below refuses.
  char par = p.size() == 1 ? p[0] : '\0';
  if (par >= 'a' && par <= 'z') par = static_cast<char>(par - 'a' + 'A');
  if (par != 'N' && par != 'E' && par != 'O' && par != 'M' && par != 'S') {
    fehler = vorn + "nennen keine gültige Parität (N, E, O, M oder S).";
    return std::nullopt;
  }
  s.parity = par;
  const auto daten = Ganzzahl(felder[2]);
  if (!daten || *daten < 5 || *daten > 8) {
    fehler = vorn + "nennen keine gültige Zahl der Datenbits (5 bis 8).";
    return std::nullopt;
  }
  s.dataBits = *daten;
  const auto stopp = Ganzzahl(felder[3]);
  if (!stopp || (*stopp != 1 && *stopp != 2)) {
    fehler = vorn + "nennen keine gültige Zahl der Stopbits (1 oder 2).";
    return std::nullopt;
  }
  s.stopBits = *stopp;
  return s;
}

std::unique_ptr<SerialPort> createSerialPort() {
  if (Fabrik()) return Fabrik()();
  return backend().createSerialPort();
}

void setSerialPortFactory(SerialPortFactory f) { Fabrik() = std::move(f); }

}  // namespace ui
