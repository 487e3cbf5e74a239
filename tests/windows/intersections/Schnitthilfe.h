#pragma once
// The job of the construction-window tests: a fresh Auftrag with the windows
// registered and the coordinate file named as the fixtures name it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Control.h"
#include "windows/intersections/Schnittfenster.h"

class Schnitttest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (job_) {
      EXPECT_TRUE(job_->h.failures().empty());
    }
    job_.reset();
  }
  void Neu(const std::vector<fenstertest::Punkt>& punkte) {
    job_.reset();
    job_ = std::make_unique<fenstertest::Auftrag>(punkte);
    SchnittfensterRegistrieren();
    Kor().KorDateiname = "/vermessung/auftrag.kor";
    Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  }
  // A fresh job whose records carry what the hand-written fixtures carry:
  // Rißbez. "R 12" and Berechn.Nr. 7, both asked.
  void NeuMitRiss(const std::vector<fenstertest::Punkt>& punkte) {
    Neu(punkte);
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
  }
  template <class W>
  W& Oeffnen(ui::Control& befehl) {
    return job_->Oeffnen<W>(befehl);
  }
  static std::string Text(const ui::Label& l) { return l.caption(); }
  // The field's text removed with Backspace, the new one typed, then Enter.
  static void Ersetzen(ui::TextBox& feld, const std::string& text) {
    fenstertest::Ersetzen(feld, text);
  }
  // Whether a line of the file (read as text) holds `teil`.
  static bool Enthaelt(const std::filesystem::path& datei, const std::string& teil) {
    for (const auto& z : fenstertest::Auftrag::Zeilen(datei))
      if (z.find(teil) != std::string::npos) return true;
    return false;
  }
  // The start of a Protokoll record of the job (Rißbez. "R 12"): the boxed
  // header with its title line (70 characters between the bars) and the
  // column heading.
  static std::string Protokollkopf(const std::string& titelzeile) {
    const std::string rahmen = "      " + std::string(72, '-') + "\r\n";
    return "\r\n" + rahmen +
           "      |Quorvane                                           15.03.2024   09:30 |\r\n"
           "      |                                               /vermessung/auftrag.kor|\r\n"
           "      |" +
           titelzeile + "|\r\n" + rahmen +
           "      R 12\r\n"
           "       Rechts(m)      Hoch(m)    Abstand(m)/Tau(gon)       Pkt.Nr.  Bemerkung\r\n";
  }
  // A module of the job as the window records it (Rißbez. "R 12", Berechn.Nr.
  // 7) with its records between the header and the end lines.
  static std::string Modul(const std::string& titel, const std::string& saetze) {
    return "M  " + titel +
           "\r\n"
           "C  Quorvane             15.03.2024   09:30\r\n"
           "C  Datei: /vermessung/auftrag.kor\r\n"
           "RISS       R 12\r\n"
           "BERNR      7\r\n" +
           saetze + "E Ende\r\nEM  (Ende Modul  " + titel + ")\r\nC ________________________\r\n";
  }
  // The module replayed into a fresh job of `punkte`: it stores the point
  // `pnr` again at (rechts, hoch) with `symbol` and writes `dru` as the
  // job's Protokoll.
  void WiedergabeSpeichertWieder(const std::vector<fenstertest::Punkt>& punkte,
                                 const std::string& modul, const std::string& pnr, double rechts,
                                 double hoch, const std::string& symbol, const std::string& dru) {
    Neu(punkte);
    const auto sta = job_->Ordner() / "modul.sta";
    testsupport::DateiBytesSchreiben(sta, modul);
    EXPECT_EQ(job_->Abspielen(sta), 1);
    ASSERT_GE(Slot(pnr), 0);
    EXPECT_NEAR(R(pnr), rechts, 1e-9);
    EXPECT_NEAR(H(pnr), hoch, 1e-9);
    EXPECT_EQ(Kor().KorSymbol(Slot(pnr)), symbol);
    EXPECT_EQ(Protokolldatei(), dru);
  }
  // A new point as worked out by a second method.
  struct Sollpunkt {
    std::string pnr;
    double rechts, hoch;
  };
  // Each point of `soll` is stored within `toleranz` of where the second
  // method puts it; then the job's recording, replayed into a fresh job of
  // `punkte` (Rißbez. and Berechn.Nr. as NeuMitRiss), stores each again
  // where the window stored it and writes the window's Protokoll.
  void GespeichertUndWiedergegeben(const std::vector<fenstertest::Punkt>& punkte,
                                   const std::vector<Sollpunkt>& soll, double toleranz) {
    std::vector<Sollpunkt> fenster;
    for (const Sollpunkt& p : soll) {
      SCOPED_TRACE(p.pnr);
      ASSERT_GE(Slot(p.pnr), 0);
      EXPECT_NEAR(R(p.pnr), p.rechts, toleranz);
      EXPECT_NEAR(H(p.pnr), p.hoch, toleranz);
      fenster.push_back({p.pnr, R(p.pnr), H(p.pnr)});
    }
    const std::string dru = Protokolldatei();
    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    NeuMitRiss(punkte);
    EXPECT_EQ(job_->Abspielen(sta), 1);
    for (const Sollpunkt& p : fenster) {
      SCOPED_TRACE("Wiedergabe " + p.pnr);
      ASSERT_GE(Slot(p.pnr), 0);
      EXPECT_NEAR(R(p.pnr), p.rechts, 1e-9);
      EXPECT_NEAR(H(p.pnr), p.hoch, 1e-9);
    }
    EXPECT_EQ(Protokolldatei(), dru);
  }
  // The two NEUPUNKT records of the last circle module recorded.
  std::vector<std::string> Neupunktsaetze() const {
    const auto sta = fenstertest::Auftrag::Zeilen(job_->Stapeldatei());
    const auto ende = std::find(sta.rbegin(), sta.rend(), "E Ende");
    if (sta.rend() - ende < 3) return {};
    return {*(ende + 2), *(ende + 1)};
  }
  // The first recorded line that starts with `anfang`, or "".
  std::string Satz(const std::string& anfang) const {
    for (const auto& z : fenstertest::Auftrag::Zeilen(job_->Stapeldatei()))
      if (z.starts_with(anfang)) return z;
    return {};
  }
  static int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
  static double R(const std::string& pnr) { return Kor().KorRechts(Slot(pnr)); }
  static double H(const std::string& pnr) { return Kor().KorHoch(Slot(pnr)); }
  std::string Protokolldatei() const { return fenstertest::Auftrag::Bytes(job_->Protokoll()); }
  std::string Stapeldatei() const { return fenstertest::Auftrag::Bytes(job_->Stapeldatei()); }
  std::unique_ptr<fenstertest::Auftrag> job_;
};
