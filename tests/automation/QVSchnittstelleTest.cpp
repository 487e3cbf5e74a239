// The C interface (automation/quorvane_qv.h) from C++: objects, status codes
// and their texts, messages, the shared point store, the lock, and a sweep
// that calls every qv_ function with NULL pointers, NaN, counts of -1 and
// ordinary numbers, checking that no call crashes and that a call that did
// not complete wrote nothing.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "QVTestHilfe.h"
#include "TestSupport.h"
#include "automation/quorvane_qv.h"

namespace fs = std::filesystem;

namespace {

// Outputs are preset to this value before a call. It has an exact binary form, so EXPECT_EQ
// against it proves that the call left the output alone.
constexpr double kUnberuehrt = -7.25;

// Adds one C object to the fixture, created after QVTest::SetUp and released before
// QVTest::TearDown. A test that releases objekt_ itself must put a new object or nullptr in its
// place, because a second release answers QV_FEHLER_NULLZEIGER and fails TearDown.
class QVC : public QVTest {
 protected:
  void SetUp() override {
    QVTest::SetUp();
    objekt_ = qv_erzeugen();
    ASSERT_NE(objekt_, nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(qv_freigeben(objekt_), QV_OK);
    QVTest::TearDown();
  }
  qv_objekt* objekt_ = nullptr;
};

}  // namespace

// A call answers on two levels. The status says whether it ran to its end; e holds the outcome of
// the computation and counts only with QV_OK.
TEST_F(QVC, ObjekteUndStatus) {
  double s = kUnberuehrt, zul = kUnberuehrt;
  qv_enmResult e = -1;
  // Without a measured distance there is nothing to compare, so e is qv_Fehler_Allgemein although
  // the status is QV_OK. The computed distance sqrt(9 + 16) = 5 is written all the same, zul is
  // not.
  EXPECT_EQ(qv_Entfernungskontrolle(objekt_, 0, 0, 3, 4, &s, nullptr, &zul, nullptr, &e), QV_OK);
  EXPECT_EQ(e, qv_Fehler_Allgemein);
  EXPECT_EQ(s, 5.0);
  EXPECT_EQ(zul, kUnberuehrt);
  EXPECT_STREQ(qv_fehlertext(), "");
  // 0.02 off the computed 5, less than the 0.0693885 that comes back in zul.
  const double gemessen = 5.02;
  EXPECT_EQ(qv_Entfernungskontrolle(objekt_, 0, 0, 3, 4, &s, &gemessen, &zul, nullptr, &e), QV_OK);
  EXPECT_EQ(e, qv_ok);
  EXPECT_NEAR(zul, 0.0693885, 1e-7);

  // A missing required pointer, the object NULL or freed.
  s = kUnberuehrt;
  EXPECT_EQ(qv_Entfernungskontrolle(objekt_, 0, 0, 3, 4, nullptr, nullptr, nullptr, nullptr, &e),
            QV_FEHLER_NULLZEIGER);
  // The text names the parameter that was NULL, so a client can tell which of several pointers it
  // left out.
  EXPECT_NE(std::string(qv_fehlertext()).find("dEntfGerechnet"), std::string::npos);
  EXPECT_EQ(qv_Entfernungskontrolle(objekt_, 0, 0, 3, 4, &s, nullptr, nullptr, nullptr, nullptr),
            QV_FEHLER_NULLZEIGER);
  EXPECT_EQ(s, kUnberuehrt);
  EXPECT_EQ(qv_Entfernungskontrolle(nullptr, 0, 0, 3, 4, &s, nullptr, nullptr, nullptr, &e),
            QV_FEHLER_NULLZEIGER);
  // A released object is answered like NULL, by a computation and by a second release, while
  // releasing NULL itself gives QV_OK. No object may be created between the release and these
  // calls: it could get the same address and make the old pointer valid again.
  qv_objekt* zweites = qv_erzeugen();
  ASSERT_NE(zweites, nullptr);
  EXPECT_EQ(qv_freigeben(zweites), QV_OK);
  EXPECT_EQ(qv_Entfernungskontrolle(zweites, 0, 0, 3, 4, &s, nullptr, nullptr, nullptr, &e),
            QV_FEHLER_NULLZEIGER);
  EXPECT_EQ(qv_freigeben(zweites), QV_FEHLER_NULLZEIGER);
  EXPECT_EQ(qv_freigeben(nullptr), QV_OK);
  EXPECT_EQ(s, kUnberuehrt);

  // A result that is no finite number: status, text, outputs as passed.
  EXPECT_EQ(qv_Entfernungskontrolle(objekt_, NAN, 0, 3, 4, &s, &gemessen, &zul, nullptr, &e),
            QV_FEHLER_NICHT_ENDLICH);
  EXPECT_NE(std::string(qv_fehlertext()).find("keine endliche Zahl"), std::string::npos);
  EXPECT_EQ(s, kUnberuehrt);
  // Still the qv_ok of the call with 5.02; none of the refused calls since then has written e.
  EXPECT_EQ(e, qv_ok);

  // Arrays: a count below 0, a length below 0, an array too short, NULL with a length.
  const double rw[] = {0, 0, 10, 10}, hw[] = {0, 10, 10, 0}, r[] = {0, 0, 0, 0};
  // The corners (0, 0), (0, 10), (10, 10), (10, 0) form a square of side 10, area 100.
  double f = kUnberuehrt;
  EXPECT_EQ(qv_Flaechenberechnung(objekt_, rw, 4, hw, 4, r, 4, 4, &f, nullptr, nullptr, &e), QV_OK);
  EXPECT_EQ(f, 100.0);
  // Set once for all the refused calls that follow; the single check of f after them covers the
  // whole group.
  f = kUnberuehrt;
  EXPECT_EQ(qv_Flaechenberechnung(objekt_, rw, 4, hw, 4, r, 4, -1, &f, nullptr, nullptr, &e),
            QV_FEHLER_ANZAHL_NEGATIV);
  EXPECT_EQ(qv_Flaechenberechnung(objekt_, rw, -1, hw, 4, r, 4, 4, &f, nullptr, nullptr, &e),
            QV_FEHLER_ANZAHL_NEGATIV);
  // The count 4 is held against each array's own length: dPunktHW has 3 elements and is the one
  // named in the text.
  EXPECT_EQ(qv_Flaechenberechnung(objekt_, rw, 4, hw, 3, r, 4, 4, &f, nullptr, nullptr, &e),
            QV_FEHLER_FELD_ZU_KURZ);
  EXPECT_NE(std::string(qv_fehlertext()).find("dPunktHW"), std::string::npos);
  // The largest 32-bit count has to fail the comparison with the length 4 before an element is
  // read.
  EXPECT_EQ(
      qv_Flaechenberechnung(objekt_, rw, 4, hw, 4, r, 4, 2147483647, &f, nullptr, nullptr, &e),
      QV_FEHLER_FELD_ZU_KURZ);
  EXPECT_EQ(qv_Flaechenberechnung(objekt_, nullptr, 4, hw, 4, r, 4, 4, &f, nullptr, nullptr, &e),
            QV_FEHLER_NULLZEIGER);
  EXPECT_EQ(f, kUnberuehrt);
  // The array itself is valid, but an element in it is NULL: this is refused like a missing
  // pointer, not looked up as an unknown point.
  const char* nummern[] = {"1", nullptr};
  EXPECT_EQ(qv_FlaechenberechnungPnr(objekt_, nummern, 2, r, 4, 2, &f, nullptr, nullptr, &e),
            QV_FEHLER_NULLZEIGER);
}

// Point numbers that cannot exist are no misuse of the interface: the status stays QV_OK and the
// lookup fails in e.
TEST_F(QVC, UngueltigesUtf8UndLeereNummern) {
  Punkt("1", 0, 0);
  Punkt("2", 3, 4);
  double s = kUnberuehrt;
  qv_enmResult e = -1;
  // Bytes that occur in no UTF-8 text, a lead byte cut off from its sequence, and numbers of
  // nothing or blanks. "1\xc3" must not be taken for the existing point "1".
  for (const char* nummer : {"\xff\xfe", "1\xc3", "", "   ", "\t"}) {
    EXPECT_EQ(qv_EntfernungskontrollePnr(objekt_, nummer, "2", &s, nullptr, nullptr, nullptr, &e),
              QV_OK);
    EXPECT_EQ(e, qv_Fehler_PunktNichtVorhanden);
    EXPECT_EQ(s, kUnberuehrt);
  }
  // A file name of bytes that are no UTF-8: a name like any other.
  const fs::path ordner = testsupport::FrischerOrdner("c-utf8");
  const std::string name = (ordner / "\xff\xfe.kor").string();
  // Neither -1 nor a possible count, so the -1 after the read of a file that does not exist yet is
  // seen to be written.
  std::int32_t anzahl = -2;
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, name.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, -1);
  EXPECT_EQ(qv_KoordinatendateiSchreiben(objekt_, name.c_str(), nullptr, &anzahl), QV_OK);
  // The failed read has not emptied the store: points "1" and "2" are still there to be written,
  // and the read that follows finds both in the file.
  EXPECT_EQ(anzahl, 2);
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, name.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, 2);
}

TEST_F(QVC, VariantUndMeldungen) {
  double rw = 0, hw = 0;
  // 7 is expected in neither field, so the first call is seen to write both of them.
  qv_variant v{7, 7};
  EXPECT_EQ(qv_KreisMittelpunkt(objekt_, 0, 0, 10, 0, 0, 10, &rw, &hw, nullptr, nullptr, &v),
            QV_OK);
  EXPECT_EQ(v.art, QV_VARIANT_LONG);
  EXPECT_EQ(v.wert, 0);
  EXPECT_EQ(qv_KonvertierungGeographischNachGK(objekt_, 9, 48, &rw, &hw, &v), QV_OK);
  // The conversion answers with an empty variant, not with a Long 0. wert is 0 in both cases, so a
  // client has to look at art first.
  EXPECT_EQ(v.art, QV_VARIANT_LEER);
  EXPECT_EQ(v.wert, 0);

  qv_enmResult e = -1;
  // The first two directions are both 0, which the computation refuses; it says so in e and in a
  // message.
  EXPECT_EQ(qv_Rueckwaertsschnitt(objekt_, 0, 100, 0, 100, 0, 0, 0, -100, 200, 0, &rw, &hw, nullptr,
                                  nullptr, &e),
            QV_OK);
  EXPECT_EQ(e, qv_Fehler_ZweiRichtungenGleich);
  EXPECT_STREQ(qv_meldungen(objekt_), "Berechnung nicht möglich: Zwei Richtungen sind gleich !\n");
  EXPECT_STREQ(qv_meldungen(nullptr), "");
  // A text's own lines stay separated by CR.
  const fs::path ordner = testsupport::FrischerOrdner("c-meldungen");
  const std::string doppelt = (ordner / "doppelt.kor").string();
  // The same number twice with different coordinates: both lines count towards the 2, and the
  // duplicate only causes a message.
  testsupport::DateiBytesSchreiben(doppelt, "1 10 20\r\n1 11 21\r\n");
  std::int32_t anzahl = 0;
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, doppelt.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, 2);
  // The exact comparison also shows that the message of the resection before is gone.
  EXPECT_STREQ(qv_meldungen(objekt_), "Achtung, doppelte Punkte vorhanden !\n");
  const std::string ziel = (ordner / "y.kor").string();
  // A number of decimals that is refused: the status is QV_OK, the count is -1 and the reason is
  // in the messages.
  const std::int32_t nachkomma = 31;
  EXPECT_EQ(qv_KoordinatendateiSchreiben(objekt_, ziel.c_str(), &nachkomma, &anzahl), QV_OK);
  EXPECT_EQ(anzahl, -1);
  const std::string m = qv_meldungen(objekt_);
  EXPECT_NE(m.find('\r'), std::string::npos);
  // The only LF is the last character, so this is one message although it has several lines. A
  // client splits messages at LF and the lines within one at CR.
  EXPECT_EQ(m.find('\n'), m.size() - 1);
}

// Points read through one object are visible to the others, whether created before or after the
// read.
TEST_F(QVC, ObjekteTeilenDenKoordinatenspeicher) {
  const fs::path ordner = testsupport::FrischerOrdner("c-teilen");
  const std::string datei = (ordner / "p.kor").string();
  testsupport::DateiBytesSchreiben(datei, " 100 0 0\n101 3 4\n");
  qv_objekt* zweites = qv_erzeugen();
  std::int32_t anzahl = 0;
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, datei.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, 2);
  // A third object does not empty the store; the second sees the points.
  qv_objekt* drittes = qv_erzeugen();
  double s = 0;
  qv_enmResult e = -1;
  // The number is given with the blank it has in the file. qv_Fehler_Allgemein is again the answer
  // to a missing measured distance, so both points were found.
  EXPECT_EQ(qv_EntfernungskontrollePnr(zweites, " 100", "101", &s, nullptr, nullptr, nullptr, &e),
            QV_OK);
  EXPECT_EQ(e, qv_Fehler_Allgemein);
  EXPECT_EQ(s, 5.0);
  s = kUnberuehrt;
  EXPECT_EQ(qv_EntfernungskontrollePnr(drittes, "999", "101", &s, nullptr, nullptr, nullptr, &e),
            QV_OK);
  EXPECT_EQ(e, qv_Fehler_PunktNichtVorhanden);
  EXPECT_EQ(s, kUnberuehrt);
  EXPECT_EQ(qv_freigeben(drittes), QV_OK);
  EXPECT_EQ(qv_freigeben(zweites), QV_OK);
  // Releasing objects while another lives frees them only: the store and the
  // first object stay.
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(qv_EntfernungskontrollePnr(objekt_, "100", "101", &s, nullptr, nullptr, nullptr, &e),
            QV_OK);
}

// A client reads a job, computes, and frees its object, the last one; a new
// object starts as a fresh program does: the INI file read again, the point
// store empty, and the process goes on.
TEST_F(QVC, NachDemLetztenObjektStartetEinNeuesWieEinFrischesProgramm) {
  qv_.reset();  // from here on the client's objects are the only ones
  // The 4 goes into the INI file; the 6 set later stays in memory. Finding 4 again after the
  // restart therefore shows that the file was read anew.
  Opt().NachkommastellenSpeichern = 4;
  ASSERT_EQ(OptSchreiben(), 0);
  const fs::path ordner = testsupport::FrischerOrdner("c-frisch");
  const std::string auftrag = (ordner / "auftrag.kor").string();
  testsupport::DateiBytesSchreiben(auftrag, "1001 100 200\r\n1002 130 240\r\n");
  std::int32_t anzahl = -7;
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, auftrag.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, 2);
  double s = kUnberuehrt;
  qv_enmResult e = -1;
  // The points differ by 30 and 40, so the distance is sqrt(900 + 1600) = 50.
  EXPECT_EQ(qv_LinienelementeAnschlussPnr(objekt_, "1001", "1002", &s, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, &e),
            QV_OK);
  EXPECT_EQ(e, qv_ok);
  EXPECT_EQ(s, 50.0);
  const std::int32_t sechs = 6;
  const std::string kopie = (ordner / "kopie.kor").string();
  EXPECT_EQ(qv_KoordinatendateiSchreiben(objekt_, kopie.c_str(), &sechs, &anzahl), QV_OK);
  // The decimals passed to the write are kept in the process-wide options, not just used for this
  // one file.
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 6);
  EXPECT_EQ(qv_freigeben(objekt_), QV_OK);

  // Assigned to objekt_ so that TearDown releases the new object and not the one already freed.
  objekt_ = qv_erzeugen();
  ASSERT_NE(objekt_, nullptr);
  s = kUnberuehrt;
  EXPECT_EQ(qv_LinienelementeAnschlussPnr(objekt_, "1001", "1002", &s, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, &e),
            QV_OK);
  // The same two numbers that gave 50 before the release are now unknown: the store did not
  // outlive the last object.
  EXPECT_EQ(e, qv_Fehler_PunktNichtVorhanden);
  EXPECT_EQ(s, kUnberuehrt);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  // A failed read leaves the store empty; writing it gives an empty file.
  const std::string fehlt = (ordner / "fehlt.kor").string();
  EXPECT_EQ(qv_KoordinatendateiLesen(objekt_, fehlt.c_str(), &anzahl), QV_OK);
  EXPECT_EQ(anzahl, -1);
  const std::string neu = (ordner / "neu.kor").string();
  EXPECT_EQ(qv_KoordinatendateiSchreiben(objekt_, neu.c_str(), nullptr, &anzahl), QV_OK);
  EXPECT_EQ(anzahl, 0);
  EXPECT_EQ(testsupport::DateiBytes(neu), "");
  std::error_code fehler;
  // Later tests must not pick up this INI file. The overload with an error code does not throw if
  // the removal fails.
  fs::remove(OptIniPfad(), fehler);
}

TEST_F(QVTest, ErstesObjektLiestIniUndJedesHatEigenePasspunkte) {
  // The INI file sets the decimals of coordinate files; the first object of
  // the process reads it, later objects neither read it again nor empty the
  // point store.
  qv_.reset();
  // Needed so that erstes counts as the first object of the process; the fixture has already
  // created one.
  AutomationZustandZuruecksetzen();
  Opt().NachkommastellenSpeichern = 4;
  ASSERT_EQ(OptSchreiben(), 0);
  // Must come after the INI file is written: it clears the 4 from memory, so that a 4 seen later
  // can only come from the file.
  OptionenZuruecksetzen();
  Punkt("1", 1, 1);
  QV erstes;
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  // Point "1" was stored before erstes existed, so the first object has emptied the store.
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  Punkt("2", 2, 2);
  Opt().NachkommastellenSpeichern = 6;
  QV zweites;
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 6);
  // Point "2" and the 6 in memory were set between the two objects and both survive the second.
  EXPECT_EQ(Kor().KorAnzahl(), 1);

  const fs::path ordner = testsupport::FrischerOrdner("eigene-passpunkte");
  testsupport::DateiBytesSchreiben(ordner / "a.txt", "A 10 20\nB 30 40\n");
  testsupport::DateiBytesSchreiben(ordner / "b.txt", "C 50 60\n");
  EXPECT_EQ(erstes.PasspunktdateiEinlesen((ordner / "a.txt").string()), 2);
  EXPECT_EQ(zweites.PasspunktdateiEinlesen((ordner / "b.txt").string()), 1);
  EXPECT_EQ(erstes.Passpunkte()[0].pnr, "A");
  EXPECT_EQ(erstes.Passpunkte()[1].pnr, "B");
  EXPECT_EQ(zweites.Passpunkte()[0].pnr, "C");
  // The list reaches beyond the points read, with an empty number in the next entry: B of the
  // other object has not got in.
  EXPECT_EQ(zweites.Passpunkte()[1].pnr, "");
  std::error_code fehler;
  fs::remove(OptIniPfad(), fehler);
}

// Three threads work on one point store, and two of them on the same object as well. A disturbed
// lookup would show as another status or as a point not found.
TEST_F(QVC, AufrufeAusMehrerenThreads) {
  for (int i = 0; i < 50; ++i) Punkt(std::to_string(i + 1), i, 2 * i);
  // Has to return void, because ASSERT_EQ leaves the lambda with a plain return; a failure ends
  // that thread's loop only.
  auto arbeit = [&](qv_objekt* o, int versatz) {
    for (int i = 0; i < 2000; ++i) {
      double s = 0;
      qv_enmResult e = -1;
      // Both numbers stay within 1 ... 50. With versatz 7 and i = 45, a is "3" and b is "46"; with
      // versatz 0 both are the same point, which gives the same e.
      const std::string a = std::to_string(1 + (i + versatz) % 50), b = std::to_string(1 + i % 50);
      ASSERT_EQ(
          qv_EntfernungskontrollePnr(o, a.c_str(), b.c_str(), &s, nullptr, nullptr, nullptr, &e),
          QV_OK);
      ASSERT_EQ(e, qv_Fehler_Allgemein);
    }
  };
  qv_objekt* zweites = qv_erzeugen();
  std::thread t1(arbeit, objekt_, 0), t2(arbeit, zweites, 7), t3(arbeit, objekt_, 13);
  // All threads are joined before zweites is released, since they use the objects and the lambda
  // up to their last call.
  t1.join();
  t2.join();
  t3.join();
  EXPECT_EQ(qv_freigeben(zweites), QV_OK);
}

// ---------------------------------------------------------------------------
// Sweep over every qv_ function

namespace {

// What the sweep hands in. ObjektNull and Null both pass NULL for all other pointers and differ in
// the object alone; MinusEins changes integers only, NaN doubles only; Zahlen passes ordinary
// values throughout.
enum class Modus { ObjektNull, Null, MinusEins, NaN, Zahlen };

constexpr std::int32_t kLaenge = 8;  // counts and array lengths handed in
// Must not be smaller than kLaenge, as the functions are told that kLaenge elements are there.
constexpr std::size_t kPuffer = 64;  // elements actually behind every pointer
// Finite on purpose: elements a call does not write must pass AusgabenEndlich.
constexpr double kSchutz = 0.5;      // what an output holds before the call

// The arguments of one call, made from the parameter types, and the checks
// of the outputs afterwards.
class Aufrufer {
 public:
  // One Aufrufer serves one call. The pointers it hands out lead into its own members, so it has
  // to live until the call is over and its outputs are checked.
  Aufrufer(Modus m, qv_objekt* o) : modus_(m), objekt_(o) {}

  // Chooses the value by the parameter type alone. Const pointers are inputs and get filled data;
  // pointers to non-const are outputs and get a guarded buffer that is remembered for the checks.
  template <class T>
  T Argument() {
    const bool null = modus_ == Modus::Null || modus_ == Modus::ObjektNull;
    if constexpr (std::is_same_v<T, qv_objekt*>) {
      return modus_ == Modus::ObjektNull ? nullptr : objekt_;
    } else if constexpr (std::is_same_v<T, double>) {
      return modus_ == Modus::NaN ? NAN : Zahl();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return modus_ == Modus::MinusEins ? -1 : kLaenge;
    } else if constexpr (std::is_same_v<T, const double*>) {
      if (null) return nullptr;
      auto& p = eingaben_.emplace_back(kPuffer);
      for (double& x : p) x = modus_ == Modus::NaN ? NAN : Zahl();
      return p.data();
    } else if constexpr (std::is_same_v<T, const std::int32_t*>) {
      if (null) return nullptr;
      // The address of the element itself is handed out. A deque keeps it valid when further
      // elements are appended; a vector could move them.
      ganzeEingaben_.push_back(modus_ == Modus::MinusEins ? -1 : 3);
      return &ganzeEingaben_.back();
    } else if constexpr (std::is_same_v<T, const char*>) {
      // Serves as a point number, which the sweep has stored, and as a file name.
      return null ? nullptr : "1";
    } else if constexpr (std::is_same_v<T, const char* const*>) {
      return null ? nullptr : nummern_.data();
    } else {
      // A qv_ function with a new kind of parameter stops the build here until a branch is added
      // for it.
      static_assert(std::is_pointer_v<T>, "unknown parameter type");
      if (null) return nullptr;
      using Ziel = std::remove_pointer_t<T>;
      // Each output gets 64 * 8 = 512 bytes whatever its type, so an std::int32_t output has 128
      // elements, all of them preset.
      auto& p = ausgaben_.emplace_back(kPuffer * sizeof(double), '\0');
      auto* z = reinterpret_cast<Ziel*>(p.data());
      for (std::size_t i = 0; i < kPuffer * sizeof(double) / sizeof(Ziel); ++i) {
        if constexpr (std::is_same_v<Ziel, double>) {
          z[i] = kSchutz;
        } else if constexpr (std::is_same_v<Ziel, qv_variant>) {
          z[i] = qv_variant{77, 77};
        } else {
          z[i] = static_cast<Ziel>(77);
        }
      }
      // The copy is taken after the presets are in place, so that it holds what the call finds.
      anfang_.push_back(p);
      if constexpr (std::is_same_v<Ziel, double>) doubleAusgaben_.push_back(z);
      return z;
    }
  }

  // Compares whole buffers byte by byte, so a write beyond the declared length but within the
  // buffer is noticed too.
  bool AusgabenUnveraendert() const {
    for (std::size_t i = 0; i < ausgaben_.size(); ++i) {
      if (ausgaben_[i] != anfang_[i]) return false;
    }
    return true;
  }
  bool AusgabenEndlich() const {
    for (const double* z : doubleAusgaben_) {
      for (std::size_t i = 0; i < kPuffer; ++i) {
        if (!std::isfinite(z[i])) return false;
      }
    }
    return true;
  }

 private:
  // Runs through 1.37, 1.74 ... 9.14, then 1.0, and repeats after 23 calls: never zero, the same
  // in every run, and different for neighbouring arguments.
  double Zahl() { return 1.0 + 0.37 * (++zaehler_ % 23); }

  Modus modus_;
  qv_objekt* objekt_;
  int zaehler_ = 0;
  std::deque<std::vector<double>> eingaben_;
  std::deque<std::int32_t> ganzeEingaben_;
  // Kept in step: anfang_[i] is the state of ausgaben_[i] before the call.
  std::deque<std::string> ausgaben_, anfang_;
  std::vector<const double*> doubleAusgaben_;
  // The numbers "1" ... "64", the same ones the sweep stores as points.
  std::array<std::string, kPuffer> texte_ = [] {
    std::array<std::string, kPuffer> t;
    for (std::size_t i = 0; i < kPuffer; ++i) t[i] = std::to_string(i + 1);
    return t;
  }();
  // Has to be declared after texte_, since members are initialised in that order. The pointers
  // lead into this object's own texte_, so an Aufrufer must not be copied or moved.
  std::array<const char*, kPuffer> nummern_ = [this] {
    std::array<const char*, kPuffer> n{};
    for (std::size_t i = 0; i < kPuffer; ++i) n[i] = texte_[i].c_str();
    return n;
  }();
};

// Holds the verdicts on the outputs, not the buffers, which are gone when the Aufrufer is
// destroyed.
struct Ergebnis {
  std::int32_t status;
  bool unveraendert, endlich;
};

// Hides the differing parameter lists behind one signature so that all functions fit into one
// table.
struct Funktion {
  std::string name;
  bool mitFeldern;  // takes arrays with their lengths (or a count)
  std::function<Ergebnis(Modus, qv_objekt*)> rufen;
};

template <class... A>
constexpr bool HatFeld() {
  using T = std::tuple<A...>;
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return ((I + 1 < sizeof...(A) &&
             (std::is_same_v<std::tuple_element_t<I, T>, const double*> ||
              std::is_same_v<std::tuple_element_t<I, T>, double*> ||
              std::is_same_v<std::tuple_element_t<I, T>, const char* const*>)&&std::
                 is_same_v<std::tuple_element_t<(I + 1 < sizeof...(A) ? I + 1 : I), T>,
                           std::int32_t>) ||
            ...);
  }
  (std::index_sequence_for<A...>{});
}

// The parameter types A are deduced from the function pointer, so a table entry needs no signature
// and follows the header when it changes.
template <class... A>
Funktion Eintrag(const char* name, std::int32_t (*f)(A...)) {
  return Funktion{name, HatFeld<A...>(), [f](Modus m, qv_objekt* o) {
                    Aufrufer a(m, o);
                    // The braces matter: they fix the evaluation from left to right, so each
                    // parameter gets the same number in every run.
                    std::tuple<A...> argumente{a.template Argument<A>()...};
                    const std::int32_t status = std::apply(f, argumente);
                    return Ergebnis{status, a.AusgabenUnveraendert(), a.AusgabenEndlich()};
                  }};
}

#define QV_EINTRAG(f) Eintrag(#f, &f)

// Kept by hand: a new function needs an entry here and a new total in the sweep. A function that
// releases the object has no place in it, as the calls after it still use objekt_.
std::vector<Funktion> AlleFunktionen() {
  return {QV_EINTRAG(qv_Entfernungskontrolle),
          QV_EINTRAG(qv_EntfernungskontrollePnr),
          QV_EINTRAG(qv_LinienelementeAnschluss),
          QV_EINTRAG(qv_LinienelementeAnschlussPnr),
          QV_EINTRAG(qv_Linienelemente),
          QV_EINTRAG(qv_LinienelementePnr),
          QV_EINTRAG(qv_PolarelementeAnschluss),
          QV_EINTRAG(qv_PolarelementeAnschlussPnr),
          QV_EINTRAG(qv_Polarelemente),
          QV_EINTRAG(qv_PolarelementePnr),
          QV_EINTRAG(qv_MesslinieAnschluss),
          QV_EINTRAG(qv_MesslinieAnschlussPnr),
          QV_EINTRAG(qv_Messlinie),
          QV_EINTRAG(qv_MessliniePnr),
          QV_EINTRAG(qv_PolarpunktAnschluss),
          QV_EINTRAG(qv_PolarpunktAnschlussPnr),
          QV_EINTRAG(qv_Polarpunkt),
          QV_EINTRAG(qv_PolarpunktPnr),
          QV_EINTRAG(qv_SchnittGeradeGerade),
          QV_EINTRAG(qv_SchnittGeradeGeradePnr),
          QV_EINTRAG(qv_SchnittKreisGerade),
          QV_EINTRAG(qv_SchnittKreisGeradePnr),
          QV_EINTRAG(qv_SchnittKreisKreis),
          QV_EINTRAG(qv_SchnittKreisKreisPnr),
          QV_EINTRAG(qv_Flaechenberechnung),
          QV_EINTRAG(qv_FlaechenberechnungPnr),
          QV_EINTRAG(qv_AusgleichendeGerade),
          QV_EINTRAG(qv_AusgleichendeGeradePnr),
          QV_EINTRAG(qv_AusgleichenderKreis),
          QV_EINTRAG(qv_AusgleichenderKreisPnr),
          QV_EINTRAG(qv_FreieStationierung),
          QV_EINTRAG(qv_FreieStationierungPnr),
          QV_EINTRAG(qv_FreieStationierungKleinpunkt),
          QV_EINTRAG(qv_Rueckwaertsschnitt),
          QV_EINTRAG(qv_RueckwaertsschnittPnr),
          QV_EINTRAG(qv_VorwaertsschnittEbene),
          QV_EINTRAG(qv_VorwaertsschnittEbenePnr),
          QV_EINTRAG(qv_KonvertierungGeographischNachGK),
          QV_EINTRAG(qv_KonvertierungGeographischGMSNachGK),
          QV_EINTRAG(qv_KonvertierungGKNachGeographisch),
          QV_EINTRAG(qv_KonvertierungGKNachGeographischGMS),
          QV_EINTRAG(qv_KonvertierungUTMNachGeographisch),
          QV_EINTRAG(qv_KonvertierungUTMNachGeographischGMS),
          QV_EINTRAG(qv_KonvertierungGeographischNachUTM),
          QV_EINTRAG(qv_KonvertierungGeographischGMSNachUTM),
          QV_EINTRAG(qv_HelmertTransformationParameter),
          QV_EINTRAG(qv_HelmertTransformationParameterPasspunktdatei),
          QV_EINTRAG(qv_HelmertTransformationNeupunktSigmamax),
          QV_EINTRAG(qv_HelmertTransformationNeupunkt),
          QV_EINTRAG(qv_HelmertTransformationAlleKoordinaten),
          QV_EINTRAG(qv_HelmertTransformationKoordinatendateiPasspunktdatei),
          QV_EINTRAG(qv_AffinTransformationParameter),
          QV_EINTRAG(qv_AffinTransformationParameterPasspunktdatei),
          QV_EINTRAG(qv_AffinTransformationNeupunktSigmamax),
          QV_EINTRAG(qv_AffinTransformationNeupunkt),
          QV_EINTRAG(qv_AffinTransformationAlleKoordinatenSigmamax),
          QV_EINTRAG(qv_AffinTransformationAlleKoordinaten),
          QV_EINTRAG(qv_AffinTransformationKoordinatendateiPasspunktdatei),
          QV_EINTRAG(qv_KreisMittelpunkt),
          QV_EINTRAG(qv_KreisMittelpunktPnr),
          QV_EINTRAG(qv_KoordinatendateiLesen),
          QV_EINTRAG(qv_KoordinatendateiSchreiben)};
}

// Runs the test body in a fresh folder (the sweep's file names are "1").
class ArbeitsordnerWechsel {
 public:
  // Remembers the old folder before changing it. The current folder belongs to the whole process,
  // so the destructor puts it back even when an assertion ends the test early.
  explicit ArbeitsordnerWechsel(const fs::path& ordner) : vorher_(fs::current_path()) {
    fs::current_path(ordner);
  }
  ~ArbeitsordnerWechsel() { fs::current_path(vorher_); }

 private:
  fs::path vorher_;
};

}  // namespace

// Calls each entry of the table once per mode and judges it by three things: the status allowed
// for that mode, outputs unchanged when the status is not QV_OK, and finite outputs when it is.
TEST_F(QVC, JedeFunktionMitNullNaNUndMinusEins) {
  const auto funktionen = AlleFunktionen();
  ASSERT_EQ(funktionen.size(), 62u);
  ArbeitsordnerWechsel wechsel(testsupport::FrischerOrdner("c-rundgang"));
  for (Modus modus :
       {Modus::ObjektNull, Modus::Null, Modus::MinusEins, Modus::NaN, Modus::Zahlen}) {
    // Points "1" ... "64" for the twins, spread out so that most
    // computations have something to compute.
    Kor().KorAnzahlSetzen(0);
    // Filled anew for each mode, because the calls also read files and transform the stored
    // points. For i = 6, point "7" lies at 1000 + 42 + 3.1 = 1045.1 and 2000 + 2 * 2.3 = 2004.6.
    for (std::size_t i = 0; i < kPuffer; ++i) {
      Punkt(std::to_string(i + 1), 1000.0 + 7.0 * i + (i % 5) * 3.1, 2000.0 + (i * i % 17) * 2.3);
    }
    // Tallies the statuses for the printout, which shows how many calls got as far as computing.
    std::map<std::int32_t, int> haeufigkeit;
    for (const Funktion& f : funktionen) {
      SCOPED_TRACE(f.name + " Modus " + std::to_string(static_cast<int>(modus)));
      const Ergebnis e = f.rufen(modus, objekt_);
      ++haeufigkeit[e.status];
      switch (modus) {
        case Modus::ObjektNull:
        case Modus::Null:
          // Holds for all entries, so each function must have at least one pointer that is
          // required.
          EXPECT_EQ(e.status, QV_FEHLER_NULLZEIGER);
          break;
        case Modus::MinusEins:
          // With arrays, -1 is a negative length or count and is refused. Elsewhere it is an
          // ordinary value that the computation answers itself.
          if (f.mitFeldern) {
            EXPECT_EQ(e.status, QV_FEHLER_ANZAHL_NEGATIV);
          } else {
            EXPECT_TRUE(e.status == QV_OK || e.status == QV_FEHLER_NICHT_ENDLICH) << e.status;
          }
          break;
        case Modus::NaN:
        case Modus::Zahlen:
          // QV_FEHLER_FELD_ZU_KURZ is allowed because the declared length of 8 need not be enough
          // for every array.
          EXPECT_TRUE(e.status == QV_OK || e.status == QV_FEHLER_NICHT_ENDLICH ||
                      e.status == QV_FEHLER_FELD_ZU_KURZ)
              << e.status << " " << qv_fehlertext();
          break;
      }
      EXPECT_NE(e.status, QV_FEHLER_INTERN) << qv_fehlertext();
      if (e.status != QV_OK) {
        // A client may rely on its variables after a failed call, and on finding a text that says
        // why it failed.
        EXPECT_TRUE(e.unveraendert) << "Ausgabe trotz Status " << e.status;
        EXPECT_STRNE(qv_fehlertext(), "");
      } else {
        EXPECT_TRUE(e.endlich) << "nicht endliche Ausgabe";
      }
    }
    std::printf("Modus %d:", static_cast<int>(modus));
    for (const auto& [status, anzahl] : haeufigkeit) std::printf(" Status %d x%d", status, anzahl);
    std::printf("\n");
    // The store holds finite coordinates whatever was called.
    for (int k = 0; k < Kor().KorAnzahl(); ++k) {
      // Checked after each mode, above all after NaN: a coordinate that is not finite would spoil
      // later computations through the shared store.
      EXPECT_TRUE(std::isfinite(Kor().KorRechts(k)) && std::isfinite(Kor().KorHoch(k)));
    }
  }
}
