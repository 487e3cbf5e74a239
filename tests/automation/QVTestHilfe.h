#pragma once
// Shared set-up of the automation tests: a fresh program state with the
// first object started, points put into the point store directly, and a
// message service that fails the test if a call tried to show a message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automation/QV.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

class QVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    AutomationZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    // A message box shown to the user would be a fault: automation shows none.
    MeldungsDienstSetzen([](const MeldungsAufruf& m) {
      ADD_FAILURE() << "Meldung angezeigt: " << m.text;
      return kMeldungOK;
    });
    qv_ = std::make_unique<QV>();
  }
  void TearDown() override {
    MeldungsDienstSetzen({});
    qv_.reset();
    ZustandZuruecksetzen();
    AutomationZustandZuruecksetzen();
  }

  QV& qv() { return *qv_; }

  // Appends a point to the store as a file reader does (no questions).
  static void Punkt(const std::string& pnr, double rechts, double hoch, double hoehe = 0.0,
                    const std::string& symbol = "") {
    ASSERT_GE(Kor().PunktAnhaengen(pnr, rechts, hoch, hoehe, symbol, Punktattribute{}), 0);
  }

  // The texts of the last call's messages.
  std::vector<std::string> Texte() const {
    std::vector<std::string> t;
    for (const MeldungsAufruf& m : qv_->Meldungen()) t.push_back(m.text);
    return t;
  }

  std::unique_ptr<QV> qv_;
};

// The status of a call that throws QVFehler (Ok when it does not throw).
template <class Aufruf>
QVStatus StatusVon(Aufruf&& aufruf) {
  try {
    aufruf();
  } catch (const QVFehler& f) {
    return f.status();
  }
  return QVStatus::Ok;
}
