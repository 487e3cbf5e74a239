// The C interface of QV (automation/quorvane_qv.h): objects, the lock, the
// conversions of C arguments and the status of every call. No exception
// leaves a function.
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "automation/QV.h"
#include "automation/quorvane_qv.h"

// What the handle of a C caller points to: the QV object itself and a text buffer that must live
// as long as the pointer handed out from it. qv_erzeugen creates it and qv_freigeben deletes it;
// in between it is listed in Lebende().
struct qv_objekt {
  QV qv;
  std::string meldungstext;  // the buffer qv_meldungen() hands out
};

namespace {

// One call at a time, for all objects (they share the point store).
std::mutex& Sperre() {
  // A function-local static is built on first use, so it is ready however early a call comes in.
  // The mutex is not recursive: code running under it, such as a body in Ausfuehren, must not call
  // a locking qv_ function, or the thread would lock it twice, which std::mutex forbids.
  static std::mutex sperre;
  return sperre;
}

// The objects created and not yet freed: a pointer that is none of them is
// refused instead of being followed.
std::unordered_set<const qv_objekt*>& Lebende() {
  // Holds addresses and is compared by address, so looking up a stale pointer does not read the
  // memory behind it. Must be touched with Sperre() held: creating, freeing and looking up can
  // come from different threads.
  static std::unordered_set<const qv_objekt*> lebende;
  return lebende;
}

// One text per thread: qv_fehlertext reads it without the lock, and a failure in one thread does
// not replace the text another thread is about to read.
thread_local std::string t_fehlertext;

// Stores the text and hands back the number in one go, so a catch branch can return the result
// directly. Status and text thus belong to the same failure.
std::int32_t Melden(QVStatus status, const std::string& text) {
  t_fehlertext = text;
  return static_cast<std::int32_t>(status);
}

// Throws, and is marked noreturn so that callers such as Noetig can dereference the pointer on the
// next line without an else. The name is the parameter name of the C function, which is how the
// caller finds the missing argument.
[[noreturn]] void Fehlt(const char* name) {
  throw QVFehler(QVStatus::Nullzeiger,
                 std::string("Der Parameter ") + name + " fehlt (Nullzeiger).");
}

// Turns the handle into the QV object. The null test comes first for its own message, then the
// lookup by address; the pointer is followed after both have passed. The caller must hold
// Sperre(), otherwise the object could be freed between lookup and use.
QV& Objekt(qv_objekt* objekt) {
  if (objekt == nullptr) Fehlt("objekt");
  if (Lebende().count(objekt) == 0) {
    throw QVFehler(
        QVStatus::Nullzeiger,
        "Der Parameter objekt ist kein Objekt von qv_erzeugen (oder schon freigegeben).");
  }
  return objekt->qv;
}

// Runs one call under the lock; the status of the call.
template <class Rumpf>
std::int32_t Ausfuehren(qv_objekt* objekt, Rumpf&& rumpf) {
  // Taken before the handle is checked and kept until the body is done, so qv_freigeben cannot
  // delete the object in the middle of a call.
  std::lock_guard<std::mutex> sperre(Sperre());
  try {
    // Objekt runs before the body, so a bad handle is reported ahead of missing arguments. The
    // body gets the QV reference and signals failure by throwing; its return value is ignored.
    rumpf(Objekt(objekt));
    // Cleared on success so that a text from an earlier failure in this thread does not linger.
    t_fehlertext.clear();
    return QV_OK;
  } catch (const QVFehler& f) {
    // An expected failure, raised here or in QV, brings its own status and text; the branches
    // below turn the rest into Intern.
    return Melden(f.status(), f.what());
  } catch (const std::bad_alloc&) {
    // Needs its own branch ahead of std::exception, from which bad_alloc derives and which would
    // otherwise catch it.
    return Melden(QVStatus::Intern, "Interner Fehler: nicht genug Arbeitsspeicher.");
  } catch (const std::exception& f) {
    return Melden(QVStatus::Intern, std::string("Interner Fehler: ") + f.what());
  } catch (...) {
    // Reached for thrown values that do not derive from std::exception; they carry no text that
    // could be read.
    return Melden(QVStatus::Intern, "Interner Fehler.");
  }
}

// A required pointer.
template <class T>
T& Noetig(T* zeiger, const char* name) {
  // Returns a reference to the caller's own variable, so what a body assigns to it lands there
  // directly. The bodies run this test at their start, before QV calculates.
  if (zeiger == nullptr) Fehlt(name);
  return *zeiger;
}

// An optional input: its value, or the default when left out.
template <class T>
T Vorgabe(const T* zeiger, T standard) {
  // Both arguments must have the same T, so the default is written in the type of the pointer: 0.0
  // for a double, 3 for an int32_t. Passing a pointer to the default value and passing NULL have
  // the same effect.
  return zeiger ? *zeiger : standard;
}

// The default arrives as a number because it differs between the functions: 0 for line with line,
// 9 for circle with line, 15 for two circles. A given value is cast as it is, without a range
// check at this point.
enmArtGeradenschnitt Art(const qv_enmArtGeradenschnitt* zeiger, std::int32_t standard) {
  return static_cast<enmArtGeradenschnitt>(Vorgabe(zeiger, standard));
}

// A point number (UTF-8 text).
std::string Text(const char* text, const char* name) {
  // NULL is refused because std::string must not be built from it. An empty text passes, and the
  // bytes are copied without a look at their encoding.
  if (text == nullptr) Fehlt(name);
  return std::string(text);
}

// A required point number. Numbers arrive as text and become a Wert built from a string, even when
// they consist of digits.
Wert Nummer(const char* text, const char* name) { return Wert(Text(text, name)); }
// An optional point number: NULL cannot fail here, so no parameter name is needed. The default
// differs by caller, Wert(0) for the two lines and Wert() for the circle functions.
Wert NummerOder(const char* text, const Wert& standard) {
  return text ? Wert(std::string(text)) : standard;
}

// Must run before the length is cast to std::size_t, where -1 would turn into an enormous count.
// The message quotes the length, and the status AnzahlNegativ separates it from a missing pointer.
void LaengePruefen(std::int32_t laenge, const char* name) {
  if (laenge < 0) {
    throw QVFehler(QVStatus::AnzahlNegativ, std::string("Die Länge des Feldes ") + name + " (" +
                                                std::to_string(laenge) + ") ist kleiner als 0.");
  }
}

// An array: its pointer (NULL only with length 0) and its length.
template <class T>
std::span<T> Feld(T* zeiger, std::int32_t laenge, const char* name) {
  // The order matters: length first, then the pointer. -1 fails with AnzahlNegativ, 0 gives an
  // empty span without looking at the pointer, and 3 with NULL fails as a missing pointer. The
  // span refers to the caller's memory, so writes through a span of double reach the caller's
  // array.
  LaengePruefen(laenge, name);
  if (laenge == 0) return {};
  return std::span<T>(&Noetig(zeiger, name), static_cast<std::size_t>(laenge));
}

std::vector<Wert> Nummern(const char* const* zeiger, std::int32_t laenge, const char* name) {
  std::vector<Wert> nummern;
  // Every entry is needed: one NULL among them stops the call, and the message names the array,
  // not the position. The whole given length is read, independent of the point count that the
  // functions pass on separately.
  for (const char* text : Feld(zeiger, laenge, name)) {
    nummern.push_back(Nummer(text, name));
  }
  return nummern;
}

// The centroid outputs of the transformation parameter methods.
struct Schwerpunkte {
  // References into the caller's variables, grouped so that the four parameter functions can share
  // the checks. Small letters mean the old system, capitals the new one; ys and Ys take the RW
  // value, xs and Xs the HW value.
  double &ys, &xs, &Ys, &Xs;
};
Schwerpunkte SchwerpunkteNoetig(double* ys, double* xs, double* Ys, double* Xs) {
  // A braced list is evaluated from left to right, so with several pointers missing the first one
  // in this order is reported. All four must be present.
  return {Noetig(ys, "dSchwerpunktAltesSystemRW"), Noetig(xs, "dSchwerpunktAltesSystemHW"),
          Noetig(Ys, "dSchwerpunktNeuesSystemRW"), Noetig(Xs, "dSchwerpunktNeuesSystemHW")};
}

// The six affine coefficient outputs.
struct Affinparameter {
  // The coefficients come in two rows of three, a10 to a12 and a20 to a22, and are passed to QV in
  // just that order. Like the centroids they are references, so a const Affinparameter can still
  // be written through.
  double &a10, &a11, &a12, &a20, &a21, &a22;
};
Affinparameter AffinparameterNoetig(double* a10, double* a11, double* a12, double* a20, double* a21,
                                    double* a22) {
  // Order and names must match member by member: the members all have the same type, so two
  // swapped entries would compile and put coefficients into the wrong outputs.
  return {Noetig(a10, "dParamA10"), Noetig(a11, "dParamA11"), Noetig(a12, "dParamA12"),
          Noetig(a20, "dParamA20"), Noetig(a21, "dParamA21"), Noetig(a22, "dParamA22")};
}

// The control points of both systems and the residual arrays.
struct Passpunktfelder {
  // Views of four arrays, each with a length of its own. The lengths are not compared with each
  // other or with lPunktanzahl here; both go on to QV as given.
  std::span<const double> altRW, altHW, neuRW, neuHW;
};
Passpunktfelder PasspunktfelderAus(const double* altRW, std::int32_t nAltRW, const double* altHW,
                                   std::int32_t nAltHW, const double* neuRW, std::int32_t nNeuRW,
                                   const double* neuHW, std::int32_t nNeuHW) {
  // Each pointer is paired with its length and its own parameter name, so a negative length or a
  // missing pointer is reported for the array concerned.
  return {Feld(altRW, nAltRW, "dPasspunktAltesSystemRW"),
          Feld(altHW, nAltHW, "dPasspunktAltesSystemHW"),
          Feld(neuRW, nNeuRW, "dPasspunktNeuesSystemRW"),
          Feld(neuHW, nNeuHW, "dPasspunktNeuesSystemHW")};
}
struct Restklaffen {
  // Views of double, not const double, so that QV can write the residuals straight into the
  // caller's arrays. At this level an array that is not wanted can be given with length 0 and
  // becomes an empty span.
  std::span<double> vy, vx, wl;
};
Restklaffen RestklaffenAus(double* vy, std::int32_t nVy, double* vx, std::int32_t nVx, double* wl,
                           std::int32_t nWl) {
  return {Feld(vy, nVy, "dRestklaffeVY"), Feld(vx, nVx, "dRestklaffeVX"),
          Feld(wl, nWl, "dLinieareAbweichungWL")};
}

// Hands the number over unchanged, so the values of enmResult and of the C type must agree.
qv_enmResult Code(enmResult e) { return static_cast<qv_enmResult>(e); }

void Variant(qv_variant& ziel, const QVVariant& v) {
  // Both fields are written in both cases. An empty variant gets 0 as its value, so the caller
  // reads a defined number even without looking at art, and v.wert is not read when leer is set.
  ziel.art = v.leer ? QV_VARIANT_LEER : QV_VARIANT_LONG;
  ziel.wert = v.leer ? 0 : v.wert;
}

}  // namespace

// ---------------------------------------------------------------------------
// Objects, status texts, messages

qv_objekt* qv_erzeugen(void) {
  // Needed although the object is new: Lebende() is shared with all other calls.
  std::lock_guard<std::mutex> sperre(Sperre());
  try {
    auto* objekt = new qv_objekt;
    // Without this entry Objekt and qv_freigeben would refuse the pointer. It is added after new
    // has succeeded, so a failed construction leaves nothing in the set.
    Lebende().insert(objekt);
    t_fehlertext.clear();
    return objekt;
  } catch (const std::exception& f) {
    // The function returns a pointer and has no status, so NULL is the signal and the text
    // explains it; the number from Melden is dropped.
    Melden(QVStatus::Intern, std::string("Das Objekt wurde nicht erzeugt: ") + f.what());
  } catch (...) {
    Melden(QVStatus::Intern, "Das Objekt wurde nicht erzeugt.");
  }
  return nullptr;
}

int32_t qv_freigeben(qv_objekt* objekt) {
  std::lock_guard<std::mutex> sperre(Sperre());
  // Cleared up front because two of the three ways out are successes; the refusal below sets the
  // text again.
  t_fehlertext.clear();
  // Freeing NULL succeeds and does nothing, as with free().
  if (objekt == nullptr) return QV_OK;
  // erase both looks up the address and takes it out, and returns 0 when it was not listed. A
  // second qv_freigeben right after the first therefore ends here with Nullzeiger and does not
  // reach delete.
  if (Lebende().erase(objekt) == 0) {
    return Melden(QVStatus::Nullzeiger,
                  "Der Parameter objekt ist kein Objekt von qv_erzeugen (oder schon freigegeben).");
  }
  delete objekt;
  return QV_OK;
}

// The text of a failed call in this thread, or an empty text after a success. The pointer leads
// into t_fehlertext and holds until the next call in this thread that sets or clears it;
// qv_meldungen does neither.
const char* qv_fehlertext(void) { return t_fehlertext.c_str(); }

const char* qv_meldungen(const qv_objekt* objekt) {
  std::lock_guard<std::mutex> sperre(Sperre());
  // There is no status here, so an unknown handle gives an empty text, just like an object without
  // messages.
  if (objekt == nullptr || Lebende().count(objekt) == 0) return "";
  // The pointer comes in as const, yet the buffer has to be refilled. Dropping const is allowed
  // since qv_erzeugen creates the objects as non-const.
  auto* o = const_cast<qv_objekt*>(objekt);
  try {
    // The text is rebuilt on each call, so a pointer from an earlier qv_meldungen on this object
    // must not be used afterwards; qv_freigeben ends it as well.
    o->meldungstext.clear();
    for (const MeldungsAufruf& m : o->qv.Meldungen()) {
      // The line feed separates messages, so one inside a message is turned into a carriage
      // return: a message of the lines A and B followed by a message C gives A, CR, B, LF, C, LF.
      // Splitting at LF then gives one piece per message.
      for (char c : m.text) o->meldungstext += (c == '\n') ? '\r' : c;
      o->meldungstext += '\n';
    }
  } catch (...) {
    // When building the text fails halfway, an empty text is returned instead of a list cut off in
    // the middle.
    o->meldungstext.clear();
  }
  return o->meldungstext.c_str();
}

// ---------------------------------------------------------------------------
// Distance check, line and polar elements, measuring line, polar points

int32_t qv_Entfernungskontrolle(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                double dEndHW, double* dEntfGerechnet, const double* dEntfGemessen,
                                double* dAbweichungZulaessig, double* dAbweichung,
                                qv_enmResult* ergebnis) {
  // The pattern of the functions below: the body first turns required pointers into references,
  // then converts inputs, then calls QV once. If a check or QV throws, the assignment to e is not
  // reached, so the caller's ergebnis keeps its old value; the returned status tells whether it
  // counts.
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    // A left-out dEntfGemessen reaches QV as 0.0. The two deviation outputs are optional: their
    // pointers go on as they are, NULL included, without a check here.
    e = Code(qv.Entfernungskontrolle(dAnfRW, dAnfHW, dEndRW, dEndHW, entf,
                                     Vorgabe(dEntfGemessen, 0.0), dAbweichungZulaessig,
                                     dAbweichung));
  });
}

int32_t qv_EntfernungskontrollePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                   double* dEntfGerechnet, const double* dEntfGemessen,
                                   double* dAbweichungZulaessig, double* dAbweichung,
                                   qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    // Converted after the outputs are checked and before QV is called. Separate constants in this
    // order mean that a missing vPnr1 is reported before a missing vPnr2.
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    e = Code(qv.EntfernungskontrollePnr(p1, p2, entf, Vorgabe(dEntfGemessen, 0.0),
                                        dAbweichungZulaessig, dAbweichung));
  });
}

// In the parameter lists a const double* without a length beside it is an optional input and a
// plain double* an output. Here dAnlegemass and dEndmass are inputs that may be missing, while
// dMassstab is an output.
int32_t qv_LinienelementeAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                   double dEndHW, double* dEntfGerechnet, const double* dAnlegemass,
                                   const double* dEndmass, double* dAbweichungZulaessig,
                                   double* dAbweichung, double* dMassstab, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    // Of the numeric outputs just entf is required. dAbweichungZulaessig, dAbweichung and
    // dMassstab stay pointers, so QV can see which of them the caller wants.
    e = Code(qv.LinienelementeAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, entf,
                                        Vorgabe(dAnlegemass, 0.0), Vorgabe(dEndmass, 0.0),
                                        dAbweichungZulaessig, dAbweichung, dMassstab));
  });
}

int32_t qv_LinienelementeAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                      double* dEntfGerechnet, const double* dAnlegemass,
                                      const double* dEndmass, double* dAbweichungZulaessig,
                                      double* dAbweichung, double* dMassstab,
                                      qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    // The two numbers replace the four coordinates; everything after them matches the coordinate
    // form, so a change to the optional arguments belongs in both.
    e = Code(qv.LinienelementeAnschlussPnr(p1, p2, entf, Vorgabe(dAnlegemass, 0.0),
                                           Vorgabe(dEndmass, 0.0), dAbweichungZulaessig,
                                           dAbweichung, dMassstab));
  });
}

int32_t qv_Linienelemente(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                          double dEndHW, double dLinelRW, double dLinelHW, double* dLinie,
                          double* dSeitwaerts, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& linie = Noetig(dLinie, "dLinie");
    auto& seitwaerts = Noetig(dSeitwaerts, "dSeitwaerts");
    // Nothing is optional here: both results are required and are checked before QV runs, linie
    // before seitwaerts.
    e = Code(
        qv.Linienelemente(dAnfRW, dAnfHW, dEndRW, dEndHW, dLinelRW, dLinelHW, linie, seitwaerts));
  });
}

int32_t qv_LinienelementePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                             const char* vLinelpnr, double* dLinie, double* dSeitwaerts,
                             qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& linie = Noetig(dLinie, "dLinie");
    auto& seitwaerts = Noetig(dSeitwaerts, "dSeitwaerts");
    // The third number stands for dLinelRW and dLinelHW of the form above and is checked last.
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2"),
               p3 = Nummer(vLinelpnr, "vLinelpnr");
    e = Code(qv.LinienelementePnr(p1, p2, p3, linie, seitwaerts));
  });
}

int32_t qv_PolarelementeAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                  double dEndHW, double* dEntfGerechnet, double* dAnschlussrichtung,
                                  double* dNordrichtungGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    // entf is a reference, while dAnschlussrichtung and dNordrichtungGon remain pointers that may
    // be NULL at this level.
    e = Code(qv.PolarelementeAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, entf, dAnschlussrichtung,
                                       dNordrichtungGon));
  });
}

int32_t qv_PolarelementeAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                     double* dEntfGerechnet, double* dAnschlussrichtung,
                                     double* dNordrichtungGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    // A missing point number has stopped the call before this line, while a number that is unknown
    // can be noticed no earlier than in QV.
    e = Code(qv.PolarelementeAnschlussPnr(p1, p2, entf, dAnschlussrichtung, dNordrichtungGon));
  });
}

int32_t qv_Polarelemente(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                         double dEndHW, double dPolelRW, double dPolelHW, double* dPolelWinkelGon,
                         double* dPolelStrecke, const double* dAnschlussrichtungGemessen,
                         double* dNordrichtung, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& winkel = Noetig(dPolelWinkelGon, "dPolelWinkelGon");
    auto& strecke = Noetig(dPolelStrecke, "dPolelStrecke");
    // dAnschlussrichtungGemessen and dNordrichtung look alike but differ in direction: the first
    // is an input read once through Vorgabe, the second an output passed on as a pointer.
    e = Code(qv.Polarelemente(dAnfRW, dAnfHW, dEndRW, dEndHW, dPolelRW, dPolelHW, winkel, strecke,
                              Vorgabe(dAnschlussrichtungGemessen, 0.0), dNordrichtung));
  });
}

int32_t qv_PolarelementePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                            const char* vPolelpnr, double* dPolelWinkelGon, double* dPolelStrecke,
                            const double* dAnschlussrichtungGemessen, double* dNordrichtung,
                            qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& winkel = Noetig(dPolelWinkelGon, "dPolelWinkelGon");
    auto& strecke = Noetig(dPolelStrecke, "dPolelStrecke");
    // Three required numbers; the names in the messages repeat the C parameter names, so renaming
    // a parameter means changing its text as well.
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2"),
               p3 = Nummer(vPolelpnr, "vPolelpnr");
    e = Code(qv.PolarelementePnr(p1, p2, p3, winkel, strecke,
                                 Vorgabe(dAnschlussrichtungGemessen, 0.0), dNordrichtung));
  });
}

// Takes the same arguments as qv_LinienelementeAnschluss, type for type. Calling the wrong one of
// the two QV methods would compile, so the method name is the thing to watch when copying.
int32_t qv_MesslinieAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                              double dEndHW, double* dEntfGerechnet, const double* dAnlegemass,
                              const double* dEndmass, double* dAbweichungZulaessig,
                              double* dAbweichung, double* dMassstab, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    e = Code(qv.MesslinieAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, entf, Vorgabe(dAnlegemass, 0.0),
                                   Vorgabe(dEndmass, 0.0), dAbweichungZulaessig, dAbweichung,
                                   dMassstab));
  });
}

int32_t qv_MesslinieAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                 double* dEntfGerechnet, const double* dAnlegemass,
                                 const double* dEndmass, double* dAbweichungZulaessig,
                                 double* dAbweichung, double* dMassstab, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& entf = Noetig(dEntfGerechnet, "dEntfGerechnet");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    // dAnlegemass comes before dEndmass in the C list and in the call; both are double, so a swap
    // would go unnoticed by the compiler.
    e = Code(qv.MesslinieAnschlussPnr(p1, p2, entf, Vorgabe(dAnlegemass, 0.0),
                                      Vorgabe(dEndmass, 0.0), dAbweichungZulaessig, dAbweichung,
                                      dMassstab));
  });
}

int32_t qv_Messlinie(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                     double dLinie, double dSeitwaerts, double* dNeupunktRw, double* dNeupunktHw,
                     const double* dAnlegemass, const double* dEndmass, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // The optional inputs stand behind the outputs in this signature. Each falls back to 0.0 on
    // its own, so giving dEndmass without dAnlegemass passes on 0.0 and the given value.
    e = Code(qv.Messlinie(dAnfRW, dAnfHW, dEndRW, dEndHW, dLinie, dSeitwaerts, rw, hw,
                          Vorgabe(dAnlegemass, 0.0), Vorgabe(dEndmass, 0.0)));
  });
}

int32_t qv_MessliniePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2, double dLinie,
                        double dSeitwaerts, double* dNeupunktRw, double* dNeupunktHw,
                        const double* dAnlegemass, const double* dEndmass, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    // dLinie and dSeitwaerts are plain inputs here, whereas qv_LinienelementePnr delivers values
    // of those names as outputs.
    e = Code(qv.MessliniePnr(p1, p2, dLinie, dSeitwaerts, rw, hw, Vorgabe(dAnlegemass, 0.0),
                             Vorgabe(dEndmass, 0.0)));
  });
}

int32_t qv_PolarpunktAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                               double dEndHW, double* dStreckeGerechnet,
                               const double* dStreckeGemessen, double* dNordrichtungGon,
                               double* dAbweichungZulaessig, double* dAbweichung, double* dMassstab,
                               qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& strecke = Noetig(dStreckeGerechnet, "dStreckeGerechnet");
    // dMassstab is an optional output here. The functions qv_Polarpunkt and qv_PolarpunktPnr take
    // a parameter of that name as an optional input.
    e = Code(qv.PolarpunktAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, strecke,
                                    Vorgabe(dStreckeGemessen, 0.0), dNordrichtungGon,
                                    dAbweichungZulaessig, dAbweichung, dMassstab));
  });
}

int32_t qv_PolarpunktAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                  double* dStreckeGerechnet, const double* dStreckeGemessen,
                                  double* dNordrichtungGon, double* dAbweichungZulaessig,
                                  double* dAbweichung, double* dMassstab, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& strecke = Noetig(dStreckeGerechnet, "dStreckeGerechnet");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    e = Code(qv.PolarpunktAnschlussPnr(p1, p2, strecke, Vorgabe(dStreckeGemessen, 0.0),
                                       dNordrichtungGon, dAbweichungZulaessig, dAbweichung,
                                       dMassstab));
  });
}

int32_t qv_Polarpunkt(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                      double dWinkelGon, double dStrecke, double* dNeupunktRw, double* dNeupunktHw,
                      const double* dOrientierungGon, const double* dMassstab,
                      qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // The scale is the optional input whose default is 1.0 and not 0.0. NULL gives 1.0, but a
    // pointer to 0.0 passes 0.0 on, so zero does not mean left out here.
    e = Code(qv.Polarpunkt(dAnfRW, dAnfHW, dEndRW, dEndHW, dWinkelGon, dStrecke, rw, hw,
                           Vorgabe(dOrientierungGon, 0.0), Vorgabe(dMassstab, 1.0)));
  });
}

int32_t qv_PolarpunktPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2, double dWinkelGon,
                         double dStrecke, double* dNeupunktRw, double* dNeupunktHw,
                         const double* dOrientierungGon, const double* dMassstab,
                         qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    const Wert p1 = Nummer(vPnr1, "vPnr1"), p2 = Nummer(vPnr2, "vPnr2");
    // Uses the same two defaults as qv_Polarpunkt, 0.0 and 1.0; they must stay equal, or the same
    // call by number and by coordinates would differ.
    e = Code(qv.PolarpunktPnr(p1, p2, dWinkelGon, dStrecke, rw, hw, Vorgabe(dOrientierungGon, 0.0),
                              Vorgabe(dMassstab, 1.0)));
  });
}

// ---------------------------------------------------------------------------
// Intersections

int32_t qv_SchnittGeradeGerade(qv_objekt* objekt, double dGerade1RW1, double dGerade1HW1,
                               double dGerade1RW2, double dGerade1HW2, double dGerade2RW1,
                               double dGerade2HW1, double dGerade2RW2, double dGerade2HW2,
                               double* dSchnittpunktRW, double* dSchnittpunktHW,
                               double* dSchnittwinkelGon,
                               const qv_enmArtGeradenschnitt* eSchnittart,
                               const double* dGerade1Parallenabstand,
                               const double* dGerade2Parallenabstand, const double* dGerade1PunktRW,
                               const double* dGerade1PunktHW, const double* dGerade2PunktRW,
                               const double* dGerade2PunktHW, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dSchnittpunktRW, "dSchnittpunktRW");
    auto& hw = Noetig(dSchnittpunktHW, "dSchnittpunktHW");
    // eSchnittart falls back to 0. The two extra points are given as separate RW and HW pointers
    // with a default each, so a missing one of a pair becomes 0.0 while the other keeps its value.
    e = Code(qv.SchnittGeradeGerade(
        dGerade1RW1, dGerade1HW1, dGerade1RW2, dGerade1HW2, dGerade2RW1, dGerade2HW1, dGerade2RW2,
        dGerade2HW2, rw, hw, dSchnittwinkelGon, Art(eSchnittart, 0),
        Vorgabe(dGerade1Parallenabstand, 0.0), Vorgabe(dGerade2Parallenabstand, 0.0),
        Vorgabe(dGerade1PunktRW, 0.0), Vorgabe(dGerade1PunktHW, 0.0), Vorgabe(dGerade2PunktRW, 0.0),
        Vorgabe(dGerade2PunktHW, 0.0)));
  });
}

int32_t qv_SchnittGeradeGeradePnr(qv_objekt* objekt, const char* vGerade1Pnr1,
                                  const char* vGerade1Pnr2, const char* vGerade2Pnr1,
                                  const char* vGerade2Pnr2, double* dSchnittpunktRW,
                                  double* dSchnittpunktHW, double* dSchnittwinkelGon,
                                  const qv_enmArtGeradenschnitt* eSchnittart,
                                  const double* dGerade1Parallenabstand,
                                  const double* dGerade2Parallenabstand, const char* vGerade1Pnr,
                                  const char* vGerade2Pnr, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dSchnittpunktRW, "dSchnittpunktRW");
    auto& hw = Noetig(dSchnittpunktHW, "dSchnittpunktHW");
    // a1 and e1 are the two points of the first line, a2 and e2 those of the second. vGerade1Pnr1
    // and vGerade1Pnr2 are required, while vGerade1Pnr without a trailing digit is the optional
    // extra point used below.
    const Wert a1 = Nummer(vGerade1Pnr1, "vGerade1Pnr1"), e1 = Nummer(vGerade1Pnr2, "vGerade1Pnr2"),
               a2 = Nummer(vGerade2Pnr1, "vGerade2Pnr1"), e2 = Nummer(vGerade2Pnr2, "vGerade2Pnr2");
    // A left-out extra point becomes Wert(0), where the circle functions use Wert(). The two must
    // not be made alike without checking how QV reads them.
    e = Code(qv.SchnittGeradeGeradePnr(
        a1, e1, a2, e2, rw, hw, dSchnittwinkelGon, Art(eSchnittart, 0),
        Vorgabe(dGerade1Parallenabstand, 0.0), Vorgabe(dGerade2Parallenabstand, 0.0),
        NummerOder(vGerade1Pnr, Wert(0)), NummerOder(vGerade2Pnr, Wert(0))));
  });
}

int32_t qv_SchnittKreisGerade(qv_objekt* objekt, double dKreisMittelpunktRW,
                              double dKreisMittelpunktHW, double dKreisRadius, double dGeradeRW1,
                              double dGeradeHW1, double dGeradeRW2, double dGeradeHW2,
                              double* dSchnittpunkt1RW, double* dSchnittpunkt1HW,
                              double* dSchnittpunkt2RW, double* dSchnittpunkt2HW,
                              double* dSchnittwinkelGon, int16_t* iAnzahlSchnittpunkte,
                              const qv_enmArtGeradenschnitt* eSchnittart,
                              const double* dGeradeParallenabstand, const double* dKreisPunktRW,
                              const double* dKreisPunktHW, const double* dGeradePunktRW,
                              const double* dGeradePunktHW, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // Both points are required outputs, even though a line may meet a circle once or not at all.
    // The count goes through iAnzahlSchnittpunkte, which is optional and is passed on unchecked.
    auto& rw1 = Noetig(dSchnittpunkt1RW, "dSchnittpunkt1RW");
    auto& hw1 = Noetig(dSchnittpunkt1HW, "dSchnittpunkt1HW");
    auto& rw2 = Noetig(dSchnittpunkt2RW, "dSchnittpunkt2RW");
    auto& hw2 = Noetig(dSchnittpunkt2HW, "dSchnittpunkt2HW");
    // The default kind is 9 here, and a missing parallel distance or extra point coordinate
    // becomes 0.0.
    e = Code(qv.SchnittKreisGerade(
        dKreisMittelpunktRW, dKreisMittelpunktHW, dKreisRadius, dGeradeRW1, dGeradeHW1, dGeradeRW2,
        dGeradeHW2, rw1, hw1, rw2, hw2, dSchnittwinkelGon, iAnzahlSchnittpunkte,
        Art(eSchnittart, 9), Vorgabe(dGeradeParallenabstand, 0.0), Vorgabe(dKreisPunktRW, 0.0),
        Vorgabe(dKreisPunktHW, 0.0), Vorgabe(dGeradePunktRW, 0.0), Vorgabe(dGeradePunktHW, 0.0)));
  });
}

int32_t qv_SchnittKreisGeradePnr(qv_objekt* objekt, const char* vKreisMittelpunktPnr,
                                 double dKreisRadius, const char* vGeradePnr1,
                                 const char* vGeradePnr2, double* dSchnittpunkt1RW,
                                 double* dSchnittpunkt1HW, double* dSchnittpunkt2RW,
                                 double* dSchnittpunkt2HW, double* dSchnittwinkelGon,
                                 int16_t* iAnzahlSchnittpunkte,
                                 const qv_enmArtGeradenschnitt* eSchnittart,
                                 const double* dGeradeParallenabstand, const char* vKreisPunktPnr,
                                 const char* vGeradePunktPnr, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw1 = Noetig(dSchnittpunkt1RW, "dSchnittpunkt1RW");
    auto& hw1 = Noetig(dSchnittpunkt1HW, "dSchnittpunkt1HW");
    auto& rw2 = Noetig(dSchnittpunkt2RW, "dSchnittpunkt2RW");
    auto& hw2 = Noetig(dSchnittpunkt2HW, "dSchnittpunkt2HW");
    // m is the centre, a and b the two points of the line; together they replace six coordinates
    // of the form above.
    const Wert m = Nummer(vKreisMittelpunktPnr, "vKreisMittelpunktPnr"),
               a = Nummer(vGeradePnr1, "vGeradePnr1"), b = Nummer(vGeradePnr2, "vGeradePnr2");
    // NULL for vKreisPunktPnr or vGeradePunktPnr becomes a default-built Wert; each of the two
    // replaces one pair of optional coordinates.
    e = Code(qv.SchnittKreisGeradePnr(
        m, dKreisRadius, a, b, rw1, hw1, rw2, hw2, dSchnittwinkelGon, iAnzahlSchnittpunkte,
        Art(eSchnittart, 9), Vorgabe(dGeradeParallenabstand, 0.0),
        NummerOder(vKreisPunktPnr, Wert()), NummerOder(vGeradePunktPnr, Wert())));
  });
}

int32_t qv_SchnittKreisKreis(
    qv_objekt* objekt, double dKreis1MittelpunktRW, double dKreis1MittelpunktHW,
    double dKreis1Radius, double dKreis2MittelpunktRW, double dKreis2MittelpunktHW,
    double dKreis2Radius, double* dSchnittpunkt1RW, double* dSchnittpunkt1HW,
    double* dSchnittpunkt2RW, double* dSchnittpunkt2HW, double* dSchnittwinkelGon,
    int16_t* iAnzahlSchnittpunkte, const qv_enmArtGeradenschnitt* eSchnittart,
    const double* dKreis1PunktRW, const double* dKreis1PunktHW, const double* dKreis2PunktRW,
    const double* dKreis2PunktHW, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw1 = Noetig(dSchnittpunkt1RW, "dSchnittpunkt1RW");
    auto& hw1 = Noetig(dSchnittpunkt1HW, "dSchnittpunkt1HW");
    auto& rw2 = Noetig(dSchnittpunkt2RW, "dSchnittpunkt2RW");
    auto& hw2 = Noetig(dSchnittpunkt2HW, "dSchnittpunkt2HW");
    // The default kind is 15. There is no parallel distance, since no line takes part; each circle
    // has its own optional point pair.
    e = Code(qv.SchnittKreisKreis(
        dKreis1MittelpunktRW, dKreis1MittelpunktHW, dKreis1Radius, dKreis2MittelpunktRW,
        dKreis2MittelpunktHW, dKreis2Radius, rw1, hw1, rw2, hw2, dSchnittwinkelGon,
        iAnzahlSchnittpunkte, Art(eSchnittart, 15), Vorgabe(dKreis1PunktRW, 0.0),
        Vorgabe(dKreis1PunktHW, 0.0), Vorgabe(dKreis2PunktRW, 0.0), Vorgabe(dKreis2PunktHW, 0.0)));
  });
}

int32_t qv_SchnittKreisKreisPnr(qv_objekt* objekt, const char* vKreis1MittelPnr,
                                double dKreis1Radius, const char* vKreis2MittelPnr,
                                double dKreis2Radius, double* dSchnittpunkt1RW,
                                double* dSchnittpunkt1HW, double* dSchnittpunkt2RW,
                                double* dSchnittpunkt2HW, double* dSchnittwinkelGon,
                                int16_t* iAnzahlSchnittpunkte,
                                const qv_enmArtGeradenschnitt* eSchnittart, const char* vKreis1Pnr,
                                const char* vKreis2Pnr, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw1 = Noetig(dSchnittpunkt1RW, "dSchnittpunkt1RW");
    auto& hw1 = Noetig(dSchnittpunkt1HW, "dSchnittpunkt1HW");
    auto& rw2 = Noetig(dSchnittpunkt2RW, "dSchnittpunkt2RW");
    auto& hw2 = Noetig(dSchnittpunkt2HW, "dSchnittpunkt2HW");
    // vKreis1MittelPnr and vKreis2MittelPnr are the required centres, vKreis1Pnr and vKreis2Pnr
    // further down the optional points. The names differ by one word, so mind the helper: Nummer
    // refuses NULL, NummerOder does not.
    const Wert m1 = Nummer(vKreis1MittelPnr, "vKreis1MittelPnr"),
               m2 = Nummer(vKreis2MittelPnr, "vKreis2MittelPnr");
    e = Code(qv.SchnittKreisKreisPnr(m1, dKreis1Radius, m2, dKreis2Radius, rw1, hw1, rw2, hw2,
                                     dSchnittwinkelGon, iAnzahlSchnittpunkte, Art(eSchnittart, 15),
                                     NummerOder(vKreis1Pnr, Wert()),
                                     NummerOder(vKreis2Pnr, Wert())));
  });
}

// ---------------------------------------------------------------------------
// Area, best fit, free stationing, resection, forward intersection

int32_t qv_Flaechenberechnung(qv_objekt* objekt, const double* dPunktRW, int32_t dPunktRW_laenge,
                              const double* dPunktHW, int32_t dPunktHW_laenge,
                              const double* dRadius, int32_t dRadius_laenge, int32_t lPunktanzahl,
                              double* dFlaeche, double* dUmring, double* dBogenflaeche,
                              qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& flaeche = Noetig(dFlaeche, "dFlaeche");
    // Three arrays with three lengths, each checked by itself. lPunktanzahl is not compared with
    // them here; QV gets the count together with the spans, which still carry their own lengths.
    const auto rw = Feld(dPunktRW, dPunktRW_laenge, "dPunktRW");
    const auto hw = Feld(dPunktHW, dPunktHW_laenge, "dPunktHW");
    const auto radius = Feld(dRadius, dRadius_laenge, "dRadius");
    e = Code(qv.Flaechenberechnung(rw, hw, radius, lPunktanzahl, flaeche, dUmring, dBogenflaeche));
  });
}

int32_t qv_FlaechenberechnungPnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                 int32_t vPunktPnr_laenge, const double* dRadius,
                                 int32_t dRadius_laenge, int32_t lPunktanzahl, double* dFlaeche,
                                 double* dUmring, double* dBogenflaeche, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& flaeche = Noetig(dFlaeche, "dFlaeche");
    // Each text is copied into a Wert that nummern owns until the call is over, while the radii
    // remain a view of the caller's array.
    const auto nummern = Nummern(vPunktPnr, vPunktPnr_laenge, "vPunktPnr");
    const auto radius = Feld(dRadius, dRadius_laenge, "dRadius");
    e = Code(
        qv.FlaechenberechnungPnr(nummern, radius, lPunktanzahl, flaeche, dUmring, dBogenflaeche));
  });
}

int32_t qv_AusgleichendeGerade(qv_objekt* objekt, const double* dPunktRW, int32_t dPunktRW_laenge,
                               const double* dPunktHW, int32_t dPunktHW_laenge,
                               int32_t lPunktanzahl, double* AusgleichendeGeradeAnfRW,
                               double* AusgleichendeGeradeAnfHW, double* AusgleichendeGeradeEndRW,
                               double* AusgleichendeGeradeEndHW, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // The four outputs are spelled without the leading d that most other double parameters have;
    // the message texts repeat the parameter spelling exactly.
    auto& anfRW = Noetig(AusgleichendeGeradeAnfRW, "AusgleichendeGeradeAnfRW");
    auto& anfHW = Noetig(AusgleichendeGeradeAnfHW, "AusgleichendeGeradeAnfHW");
    auto& endRW = Noetig(AusgleichendeGeradeEndRW, "AusgleichendeGeradeEndRW");
    auto& endHW = Noetig(AusgleichendeGeradeEndHW, "AusgleichendeGeradeEndHW");
    const auto rw = Feld(dPunktRW, dPunktRW_laenge, "dPunktRW");
    const auto hw = Feld(dPunktHW, dPunktHW_laenge, "dPunktHW");
    // The result goes through Variant, as AusgleichendeGerade returns a QVVariant. The form with
    // point numbers returns an enmResult instead, so the two ergebnis parameters have different
    // types.
    Variant(e, qv.AusgleichendeGerade(rw, hw, lPunktanzahl, anfRW, anfHW, endRW, endHW));
  });
}

int32_t qv_AusgleichendeGeradePnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                  int32_t vPunktPnr_laenge, int32_t lPunktanzahl,
                                  double* AusgleichendeGeradeAnfRW,
                                  double* AusgleichendeGeradeAnfHW,
                                  double* AusgleichendeGeradeEndRW,
                                  double* AusgleichendeGeradeEndHW, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& anfRW = Noetig(AusgleichendeGeradeAnfRW, "AusgleichendeGeradeAnfRW");
    auto& anfHW = Noetig(AusgleichendeGeradeAnfHW, "AusgleichendeGeradeAnfHW");
    auto& endRW = Noetig(AusgleichendeGeradeEndRW, "AusgleichendeGeradeEndRW");
    auto& endHW = Noetig(AusgleichendeGeradeEndHW, "AusgleichendeGeradeEndHW");
    const auto nummern = Nummern(vPunktPnr, vPunktPnr_laenge, "vPunktPnr");
    // The four references are start RW, start HW, end RW and end HW. The compiler cannot tell them
    // apart, so their order must match the QV method.
    e = Code(qv.AusgleichendeGeradePnr(nummern, lPunktanzahl, anfRW, anfHW, endRW, endHW));
  });
}

int32_t qv_AusgleichenderKreis(qv_objekt* objekt, const double* dPunktRW, int32_t dPunktRW_laenge,
                               const double* dPunktHW, int32_t dPunktHW_laenge,
                               int32_t lPunktanzahl, double* dAusgleichenderKreisMittelpunktRW,
                               double* AusgleichenderKreisMittelpunktHW,
                               double* dAusgleichenderKreisRadius, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dAusgleichenderKreisMittelpunktRW, "dAusgleichenderKreisMittelpunktRW");
    auto& hw = Noetig(AusgleichenderKreisMittelpunktHW, "AusgleichenderKreisMittelpunktHW");
    auto& radius = Noetig(dAusgleichenderKreisRadius, "dAusgleichenderKreisRadius");
    // prw and phw are the given points; rw and hw above already stand for the centre, so the input
    // arrays need other names.
    const auto prw = Feld(dPunktRW, dPunktRW_laenge, "dPunktRW");
    const auto phw = Feld(dPunktHW, dPunktHW_laenge, "dPunktHW");
    e = Code(qv.AusgleichenderKreis(prw, phw, lPunktanzahl, rw, hw, radius));
  });
}

int32_t qv_AusgleichenderKreisPnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                  int32_t vPunktPnr_laenge, int32_t lPunktanzahl,
                                  double* dAusgleichenderKreisMittelpunktRW,
                                  double* AusgleichenderKreisMittelpunktHW,
                                  double* dAusgleichenderKreisRadius, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dAusgleichenderKreisMittelpunktRW, "dAusgleichenderKreisMittelpunktRW");
    auto& hw = Noetig(AusgleichenderKreisMittelpunktHW, "AusgleichenderKreisMittelpunktHW");
    auto& radius = Noetig(dAusgleichenderKreisRadius, "dAusgleichenderKreisRadius");
    const auto nummern = Nummern(vPunktPnr, vPunktPnr_laenge, "vPunktPnr");
    // Centre and radius are all required, whereas qv_KreisMittelpunkt passes its dRadius on as an
    // optional pointer.
    e = Code(qv.AusgleichenderKreisPnr(nummern, lPunktanzahl, rw, hw, radius));
  });
}

int32_t qv_FreieStationierung(qv_objekt* objekt, const double* dPunktRW, int32_t dPunktRW_laenge,
                              const double* dPunktHW, int32_t dPunktHW_laenge,
                              const double* dRichtungGon, int32_t dRichtungGon_laenge,
                              const double* dVkgon, int32_t dVkgon_laenge, const double* dStrecke,
                              int32_t dStrecke_laenge, int32_t lPunktanzahl, double* dStandPunktRW,
                              double* dStandPunktHW, int32_t bTransformationsartHelmert,
                              double* dVRechts, int32_t dVRechts_laenge, double* dVHoch,
                              int32_t dVHoch_laenge, double* dWL, int32_t dWL_laenge,
                              double* dMassstab, double* dEpsilonGon, double* dStandardabwMK,
                              double* FStandardabwML, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& stationRW = Noetig(dStandPunktRW, "dStandPunktRW");
    auto& stationHW = Noetig(dStandPunktHW, "dStandPunktHW");
    // Five input arrays and three output arrays, each with its own length. Feld picks the element
    // type from the pointer: const double for the inputs, double for dVRechts, dVHoch and dWL,
    // through which QV can write into the caller's memory.
    const auto rw = Feld(dPunktRW, dPunktRW_laenge, "dPunktRW");
    const auto hw = Feld(dPunktHW, dPunktHW_laenge, "dPunktHW");
    const auto richtung = Feld(dRichtungGon, dRichtungGon_laenge, "dRichtungGon");
    const auto zenit = Feld(dVkgon, dVkgon_laenge, "dVkgon");
    const auto strecke = Feld(dStrecke, dStrecke_laenge, "dStrecke");
    // An output array given with length 0 becomes an empty span and may be NULL; with a positive
    // length the pointer is required.
    const auto vy = Feld(dVRechts, dVRechts_laenge, "dVRechts");
    const auto vx = Feld(dVHoch, dVHoch_laenge, "dVHoch");
    const auto wl = Feld(dWL, dWL_laenge, "dWL");
    // The flag arrives as an int32_t: 1, 2 and -1 all count as true, 0 as false. The last four
    // arguments are optional outputs and go on as pointers.
    e = Code(qv.FreieStationierung(rw, hw, richtung, zenit, strecke, lPunktanzahl, stationRW,
                                   stationHW, bTransformationsartHelmert != 0, vy, vx, wl,
                                   dMassstab, dEpsilonGon, dStandardabwMK, FStandardabwML));
  });
}

int32_t qv_FreieStationierungPnr(
    qv_objekt* objekt, const char* const* vPunktPnr, int32_t vPunktPnr_laenge,
    const double* dRichtungGon, int32_t dRichtungGon_laenge, const double* dVkgon,
    int32_t dVkgon_laenge, const double* dStrecke, int32_t dStrecke_laenge, int32_t lPunktanzahl,
    double* dStandPunktRW, double* dStandPunktHW, int32_t bTransformationsartHelmert,
    double* dVRechts, int32_t dVRechts_laenge, double* dVHoch, int32_t dVHoch_laenge, double* dWL,
    int32_t dWL_laenge, double* dMassstab, double* dEpsilonGon, double* dStandardabwMK,
    double* FStandardabwML, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& stationRW = Noetig(dStandPunktRW, "dStandPunktRW");
    auto& stationHW = Noetig(dStandPunktHW, "dStandPunktHW");
    // One array of numbers replaces the two coordinate arrays. A NULL entry fails before the
    // measured arrays are looked at.
    const auto nummern = Nummern(vPunktPnr, vPunktPnr_laenge, "vPunktPnr");
    const auto richtung = Feld(dRichtungGon, dRichtungGon_laenge, "dRichtungGon");
    const auto zenit = Feld(dVkgon, dVkgon_laenge, "dVkgon");
    const auto strecke = Feld(dStrecke, dStrecke_laenge, "dStrecke");
    const auto vy = Feld(dVRechts, dVRechts_laenge, "dVRechts");
    const auto vx = Feld(dVHoch, dVHoch_laenge, "dVHoch");
    const auto wl = Feld(dWL, dWL_laenge, "dWL");
    // The inputs go in the order direction, dVkgon, distance, the output arrays as vy, vx, wl.
    // Spans of the same type can be swapped without a compiler error, so keep to the order of the
    // QV method.
    e = Code(qv.FreieStationierungPnr(nummern, richtung, zenit, strecke, lPunktanzahl, stationRW,
                                      stationHW, bTransformationsartHelmert != 0, vy, vx, wl,
                                      dMassstab, dEpsilonGon, dStandardabwMK, FStandardabwML));
  });
}

// dEpsilonGon and dMassstab are plain inputs here and carry the names of two optional outputs of
// qv_FreieStationierung. A caller that wants to pass them on from there has to ask for them in
// that call.
int32_t qv_FreieStationierungKleinpunkt(qv_objekt* objekt, double dStandPunktRW,
                                        double dStandPunktHW, double dEpsilonGon, double dMassstab,
                                        double dRichtungGon, double dStrecke, double dVkgon,
                                        double* dKleinpunktRW, double* dKleinpunktHW,
                                        qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dKleinpunktRW, "dKleinpunktRW");
    auto& hw = Noetig(dKleinpunktHW, "dKleinpunktHW");
    // dStrecke stands before dVkgon here, the other way round than in the array functions above.
    Variant(e, qv.FreieStationierungKleinpunkt(dStandPunktRW, dStandPunktHW, dEpsilonGon, dMassstab,
                                               dRichtungGon, dStrecke, dVkgon, rw, hw));
  });
}

int32_t qv_Rueckwaertsschnitt(qv_objekt* objekt, double dPunkt1RW, double dPunkt1HW,
                              double dPunkt1RichtungGon, double dPunkt2RW, double dPunkt2HW,
                              double dPunkt2RichtungGon, double dPunkt3RW, double dPunkt3HW,
                              double dPunkt3RichtungGon, int32_t bCassini, double* dNeupunktRw,
                              double* dNeupunktHw, double* dTauGon1, double* dTauGon2,
                              qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // Each of the three points comes as RW, HW and direction, nine doubles in a row that are told
    // apart by position alone. A non-zero bCassini is true, and the two dTauGon outputs may be
    // NULL at this level.
    e = Code(qv.Rueckwaertsschnitt(dPunkt1RW, dPunkt1HW, dPunkt1RichtungGon, dPunkt2RW, dPunkt2HW,
                                   dPunkt2RichtungGon, dPunkt3RW, dPunkt3HW, dPunkt3RichtungGon,
                                   bCassini != 0, rw, hw, dTauGon1, dTauGon2));
  });
}

int32_t qv_RueckwaertsschnittPnr(qv_objekt* objekt, const char* vPunkt1Pnr,
                                 double dPunkt1RichtungGon, const char* vPunkt2Pnr,
                                 double dPunkt2RichtungGon, const char* vPunkt3Pnr,
                                 double dPunkt3RichtungGon, int32_t bCassini, double* dNeupunktRw,
                                 double* dNeupunktHw, double* dTauGon1, double* dTauGon2,
                                 qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // All three numbers are converted before the call, so a missing third point also leaves the
    // outputs untouched.
    const Wert p1 = Nummer(vPunkt1Pnr, "vPunkt1Pnr"), p2 = Nummer(vPunkt2Pnr, "vPunkt2Pnr"),
               p3 = Nummer(vPunkt3Pnr, "vPunkt3Pnr");
    // Each number is followed by its own direction, p1 by dPunkt1RichtungGon and so on; the flag
    // keeps its place between the points and the outputs.
    e = Code(qv.RueckwaertsschnittPnr(p1, dPunkt1RichtungGon, p2, dPunkt2RichtungGon, p3,
                                      dPunkt3RichtungGon, bCassini != 0, rw, hw, dTauGon1,
                                      dTauGon2));
  });
}

int32_t qv_VorwaertsschnittEbene(qv_objekt* objekt, double dStandPunkt1RW, double dStandPunkt1HW,
                                 double dFernPunkt1RW, double dFernPunkt1HW,
                                 double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
                                 double dStandPunkt2RW, double dStandPunkt2HW, double dFernPunkt2RW,
                                 double dFernPunkt2HW, double dFernPunkt2RichtungGon,
                                 double dNeuPunktRichtung2Gon, double* dNeupunktRw,
                                 double* dNeupunktHw, double* dTauGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // Two blocks of six values, one per station: the station, its far point, the direction to the
    // far point and the direction to the new point. All are double, so the order is the sole link
    // between value and meaning.
    e = Code(qv.VorwaertsschnittEbene(
        dStandPunkt1RW, dStandPunkt1HW, dFernPunkt1RW, dFernPunkt1HW, dFernPunkt1RichtungGon,
        dNeuPunktRichtung1Gon, dStandPunkt2RW, dStandPunkt2HW, dFernPunkt2RW, dFernPunkt2HW,
        dFernPunkt2RichtungGon, dNeuPunktRichtung2Gon, rw, hw, dTauGon));
  });
}

int32_t qv_VorwaertsschnittEbenePnr(qv_objekt* objekt, const char* vStandPunkt1Pnr,
                                    const char* vFernPunkt1Pnr, double dFernPunkt1RichtungGon,
                                    double dNeuPunktRichtung1Gon, const char* vStandPunkt2Pnr,
                                    const char* vFernPunkt2Pnr, double dFernPunkt2RichtungGon,
                                    double dNeuPunktRichtung2Gon, double* dNeupunktRw,
                                    double* dNeupunktHw, double* dTauGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktRw, "dNeupunktRw");
    auto& hw = Noetig(dNeupunktHw, "dNeupunktHw");
    // s1 and f1 are station and far point of the first block, s2 and f2 those of the second. They
    // are checked in the order in which the call passes them.
    const Wert s1 = Nummer(vStandPunkt1Pnr, "vStandPunkt1Pnr"),
               f1 = Nummer(vFernPunkt1Pnr, "vFernPunkt1Pnr"),
               s2 = Nummer(vStandPunkt2Pnr, "vStandPunkt2Pnr"),
               f2 = Nummer(vFernPunkt2Pnr, "vFernPunkt2Pnr");
    e = Code(qv.VorwaertsschnittEbenePnr(s1, f1, dFernPunkt1RichtungGon, dNeuPunktRichtung1Gon, s2,
                                         f2, dFernPunkt2RichtungGon, dNeuPunktRichtung2Gon, rw, hw,
                                         dTauGon));
  });
}

// ---------------------------------------------------------------------------
// Conversions

int32_t qv_KonvertierungGeographischNachGK(qv_objekt* objekt, double dGeographischeLaengeGrad,
                                           double dGeographischeBreiteGrad, double* dGKRechtswert,
                                           double* dGKHochwert, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dGKRechtswert, "dGKRechtswert");
    auto& hw = Noetig(dGKHochwert, "dGKHochwert");
    // On success ergebnis is QV_VARIANT_LEER with 0. A conversion without a finite result throws
    // in QV, so the status reports it and neither the coordinates nor ergebnis are written.
    Variant(e, qv.KonvertierungGeographischNachGK(dGeographischeLaengeGrad,
                                                  dGeographischeBreiteGrad, rw, hw));
  });
}

int32_t qv_KonvertierungGeographischGMSNachGK(
    qv_objekt* objekt, int32_t lGeographischeLaengeGrad, int32_t lGeographischeLaengeMinute,
    double dGeographischeLaengeSekunde, int32_t lGeographischeBreiteGrad,
    int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde, double* dGKRechtswert,
    double* dGKHochwert, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dGKRechtswert, "dGKRechtswert");
    auto& hw = Noetig(dGKHochwert, "dGKHochwert");
    // Each part must carry the sign itself: -3, -30, 0 stands for -3.5 degrees. Longitude comes
    // before latitude, and degrees and minutes are integers while the seconds may have decimals.
    Variant(e, qv.KonvertierungGeographischGMSNachGK(
                   lGeographischeLaengeGrad, lGeographischeLaengeMinute,
                   dGeographischeLaengeSekunde, lGeographischeBreiteGrad,
                   lGeographischeBreiteMinute, dGeographischeBreiteSekunde, rw, hw));
  });
}

int32_t qv_KonvertierungGKNachGeographisch(qv_objekt* objekt, double dGKRechtswert,
                                           double dGKHochwert, double* dGeographischeLaenge,
                                           double* dGeographischeBreite, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& laenge = Noetig(dGeographischeLaenge, "dGeographischeLaenge");
    auto& breite = Noetig(dGeographischeBreite, "dGeographischeBreite");
    // Longitude goes first in this direction too; both are double references, so a swap would
    // compile.
    Variant(e, qv.KonvertierungGKNachGeographisch(dGKRechtswert, dGKHochwert, laenge, breite));
  });
}

int32_t qv_KonvertierungGKNachGeographischGMS(
    qv_objekt* objekt, double dGKRechtswert, double dGKHochwert, int32_t* lGeographischeLaengeGrad,
    int32_t* lGeographischeLaengeMinuten, double* dGeographischeLaengeSekunden,
    int32_t* lGeographischeBreiteGrad, int32_t* lGeographischeBreiteMinuten,
    double* dGeographischeBreiteSekunden, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // lg, lm, ls are degrees, minutes and seconds of the longitude, bg, bm, bs those of the
    // latitude. All six are required and are checked before QV runs, so a missing last one also
    // prevents the first from being written.
    auto& lg = Noetig(lGeographischeLaengeGrad, "lGeographischeLaengeGrad");
    auto& lm = Noetig(lGeographischeLaengeMinuten, "lGeographischeLaengeMinuten");
    auto& ls = Noetig(dGeographischeLaengeSekunden, "dGeographischeLaengeSekunden");
    auto& bg = Noetig(lGeographischeBreiteGrad, "lGeographischeBreiteGrad");
    auto& bm = Noetig(lGeographischeBreiteMinuten, "lGeographischeBreiteMinuten");
    auto& bs = Noetig(dGeographischeBreiteSekunden, "dGeographischeBreiteSekunden");
    // The variant is QV_VARIANT_LONG with the value 0 here, not QV_VARIANT_LEER as with the other
    // conversions.
    Variant(e, qv.KonvertierungGKNachGeographischGMS(dGKRechtswert, dGKHochwert, lg, lm, ls, bg, bm,
                                                     bs));
  });
}

int32_t qv_KonvertierungUTMNachGeographisch(qv_objekt* objekt, double dEasting, double dNorthing,
                                            int32_t lZone, double* dGeographischeLaengeGrad,
                                            double* dGeographischeBreiteGrad,
                                            qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& laenge = Noetig(dGeographischeLaengeGrad, "dGeographischeLaengeGrad");
    auto& breite = Noetig(dGeographischeBreiteGrad, "dGeographischeBreiteGrad");
    // lZone is an input in this direction and goes to QV as given; in
    // qv_KonvertierungGeographischNachUTM it is an output.
    Variant(e, qv.KonvertierungUTMNachGeographisch(dEasting, dNorthing, lZone, laenge, breite));
  });
}

int32_t qv_KonvertierungUTMNachGeographischGMS(qv_objekt* objekt, double dEasting, double dNorthing,
                                               int32_t lZone, int32_t* lGeographischeLaengeGrad,
                                               int32_t* lGeographischeLaengeMinuten,
                                               double* dGeographischeLaengeSekunden,
                                               int32_t* lGeographischeBreiteGrad,
                                               int32_t* lGeographischeBreiteMinuten,
                                               double* dGeographischeBreiteSekunden,
                                               qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& lg = Noetig(lGeographischeLaengeGrad, "lGeographischeLaengeGrad");
    auto& lm = Noetig(lGeographischeLaengeMinuten, "lGeographischeLaengeMinuten");
    auto& ls = Noetig(dGeographischeLaengeSekunden, "dGeographischeLaengeSekunden");
    auto& bg = Noetig(lGeographischeBreiteGrad, "lGeographischeBreiteGrad");
    auto& bm = Noetig(lGeographischeBreiteMinuten, "lGeographischeBreiteMinuten");
    auto& bs = Noetig(dGeographischeBreiteSekunden, "dGeographischeBreiteSekunden");
    // A negative angle comes back with the minus on each non-zero part, so a caller has to look at
    // all three: -0.5 degrees is 0, -30, 0 and shows no sign in the degrees.
    Variant(e, qv.KonvertierungUTMNachGeographischGMS(dEasting, dNorthing, lZone, lg, lm, ls, bg,
                                                      bm, bs));
  });
}

int32_t qv_KonvertierungGeographischNachUTM(qv_objekt* objekt, double dGeographischeLaengeGrad,
                                            double dGeographischeBreiteGrad, int32_t* lZone,
                                            double* dEasting, double* dNorthing,
                                            qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // QV chooses the zone from the longitude. It is a required output, since easting and northing
    // alone do not fix a place: the same pair occurs in each UTM zone.
    auto& zone = Noetig(lZone, "lZone");
    auto& easting = Noetig(dEasting, "dEasting");
    auto& northing = Noetig(dNorthing, "dNorthing");
    Variant(e, qv.KonvertierungGeographischNachUTM(
                   dGeographischeLaengeGrad, dGeographischeBreiteGrad, zone, easting, northing));
  });
}

int32_t qv_KonvertierungGeographischGMSNachUTM(
    qv_objekt* objekt, int32_t lGeographischeLaengeGrad, int32_t lGeographischeLaengeMinute,
    double dGeographischeLaengeSekunde, int32_t lGeographischeBreiteGrad,
    int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde, int32_t* lZone,
    double* dEasting, double* dNorthing, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& zone = Noetig(lZone, "lZone");
    auto& easting = Noetig(dEasting, "dEasting");
    auto& northing = Noetig(dNorthing, "dNorthing");
    // QV first adds up the parts and then runs the same conversion as for decimal degrees, so the
    // choice of zone and the failures are the same in both functions.
    Variant(e,
            qv.KonvertierungGeographischGMSNachUTM(
                lGeographischeLaengeGrad, lGeographischeLaengeMinute, dGeographischeLaengeSekunde,
                lGeographischeBreiteGrad, lGeographischeBreiteMinute, dGeographischeBreiteSekunde,
                zone, easting, northing));
  });
}

// ---------------------------------------------------------------------------
// Transformations

int32_t qv_HelmertTransformationParameter(
    qv_objekt* objekt, const double* dPasspunktAltesSystemRW,
    int32_t dPasspunktAltesSystemRW_laenge, const double* dPasspunktAltesSystemHW,
    int32_t dPasspunktAltesSystemHW_laenge, const double* dPasspunktNeuesSystemRW,
    int32_t dPasspunktNeuesSystemRW_laenge, const double* dPasspunktNeuesSystemHW,
    int32_t dPasspunktNeuesSystemHW_laenge, int32_t lPunktanzahl,
    int32_t bMasstabaenderungZulaessig, double* dSchwerpunktAltesSystemRW,
    double* dSchwerpunktAltesSystemHW, double* dSchwerpunktNeuesSystemRW,
    double* dSchwerpunktNeuesSystemHW, double* ParamA, double* ParamB, double* dRestklaffeVY,
    int32_t dRestklaffeVY_laenge, double* dRestklaffeVX, int32_t dRestklaffeVX_laenge,
    double* dLinieareAbweichungWL, int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand,
    double* dMassstab, double* dDrehwinkelGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // z holds references; its const does not protect the targets, and QV can write the centroids
    // through z.ys to z.Xs.
    const Schwerpunkte z = SchwerpunkteNoetig(dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
                                              dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW);
    // The parameters are called ParamA and ParamB here, but dParamA and dParamB in the file
    // variant; the texts given to Noetig follow each signature.
    auto& a = Noetig(ParamA, "ParamA");
    auto& b = Noetig(ParamB, "ParamB");
    const Passpunktfelder p = PasspunktfelderAus(
        dPasspunktAltesSystemRW, dPasspunktAltesSystemRW_laenge, dPasspunktAltesSystemHW,
        dPasspunktAltesSystemHW_laenge, dPasspunktNeuesSystemRW, dPasspunktNeuesSystemRW_laenge,
        dPasspunktNeuesSystemHW, dPasspunktNeuesSystemHW_laenge);
    const Restklaffen r =
        RestklaffenAus(dRestklaffeVY, dRestklaffeVY_laenge, dRestklaffeVX, dRestklaffeVX_laenge,
                       dLinieareAbweichungWL, dLinieareAbweichungWL_laenge);
    // lPunktanzahl stands between the input arrays and the flag and goes on unchecked. The last
    // three pointers are optional outputs.
    e = Code(qv.HelmertTransformationParameter(
        p.altRW, p.altHW, p.neuRW, p.neuHW, lPunktanzahl, bMasstabaenderungZulaessig != 0, z.ys,
        z.xs, z.Ys, z.Xs, a, b, r.vy, r.vx, r.wl, dMaximalerAbstand, dMassstab, dDrehwinkelGon));
  });
}

int32_t qv_HelmertTransformationParameterPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, int32_t bMasstabaenderungZulaessig,
    double* dSchwerpunktAltesSystemRW, double* dSchwerpunktAltesSystemHW,
    double* dSchwerpunktNeuesSystemRW, double* dSchwerpunktNeuesSystemHW, double* dParamA,
    double* dParamB, double* dRestklaffeVY, int32_t dRestklaffeVY_laenge, double* dRestklaffeVX,
    int32_t dRestklaffeVX_laenge, double* dLinieareAbweichungWL,
    int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand, double* dMassstab,
    double* dDrehwinkelGon, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    const Schwerpunkte z = SchwerpunkteNoetig(dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
                                              dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW);
    auto& a = Noetig(dParamA, "dParamA");
    auto& b = Noetig(dParamB, "dParamB");
    // The file takes the place of the four arrays and the point count. Its name is checked for
    // NULL and copied here; nothing is opened yet.
    const std::string datei = Text(strKoordinatendateiName, "strKoordinatendateiName");
    const Restklaffen r =
        RestklaffenAus(dRestklaffeVY, dRestklaffeVY_laenge, dRestklaffeVX, dRestklaffeVX_laenge,
                       dLinieareAbweichungWL, dLinieareAbweichungWL_laenge);
    // No point count goes to QV, so the room the caller has provided for residuals is known from
    // the sizes of the three spans.
    e = Code(qv.HelmertTransformationParameterPasspunktdatei(
        datei, bMasstabaenderungZulaessig != 0, z.ys, z.xs, z.Ys, z.Xs, a, b, r.vy, r.vx, r.wl,
        dMaximalerAbstand, dMassstab, dDrehwinkelGon));
  });
}

int32_t qv_HelmertTransformationNeupunktSigmamax(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double dSchwerpunktNeuesSystemRW, double dSchwerpunktNeuesSystemHW, double ParamA,
    double ParamB, double dMaximalerAbstand, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW");
    auto& hw = Noetig(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW");
    // The new point follows the old one, then come the centroids of the old and the new system,
    // ParamA and ParamB. dMaximalerAbstand is last and a plain value here, but an optional output
    // of qv_HelmertTransformationParameter.
    e = Code(qv.HelmertTransformationNeupunktSigmamax(
        dNeupunktAltesSystemRW, dNeupunktAltesSystemHW, rw, hw, dSchwerpunktAltesSystemRW,
        dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW, ParamA,
        ParamB, dMaximalerAbstand));
  });
}

int32_t qv_HelmertTransformationNeupunkt(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double dSchwerpunktNeuesSystemRW, double dSchwerpunktNeuesSystemHW, double ParamA,
    double ParamB, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW");
    auto& hw = Noetig(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW");
    // Differs from the Sigmamax form by the missing dMaximalerAbstand alone; the other arguments
    // must keep the same order in both.
    e = Code(qv.HelmertTransformationNeupunkt(dNeupunktAltesSystemRW, dNeupunktAltesSystemHW, rw,
                                              hw, dSchwerpunktAltesSystemRW,
                                              dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW,
                                              dSchwerpunktNeuesSystemHW, ParamA, ParamB));
  });
}

int32_t qv_HelmertTransformationAlleKoordinaten(qv_objekt* objekt, double dSchwerpunktAltesSystemRW,
                                                double dSchwerpunktAltesSystemHW,
                                                double dSchwerpunktNeuesSystemRW,
                                                double dSchwerpunktNeuesSystemHW, double ParamA,
                                                double ParamB, double dMaximalerAbstand,
                                                qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // No coordinates of points go in or out, and ergebnis is the sole output; the points concerned
    // are those QV itself holds.
    e = Code(qv.HelmertTransformationAlleKoordinaten(
        dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW,
        dSchwerpunktNeuesSystemHW, ParamA, ParamB, dMaximalerAbstand));
  });
}

int32_t qv_HelmertTransformationKoordinatendateiPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, const char* strPasspunktdateiName,
    const char* strTransformiertedateiName, const int32_t* lNachkomma, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // Three names in the order coordinates, control points, target. All are std::string, so a swap
    // would compile and direct QV to the wrong files.
    const std::string kor = Text(strKoordinatendateiName, "strKoordinatendateiName");
    const std::string pass = Text(strPasspunktdateiName, "strPasspunktdateiName");
    const std::string ziel = Text(strTransformiertedateiName, "strTransformiertedateiName");
    // Without lNachkomma 3 is passed. A pointer to 0 passes 0, so zero can be asked for
    // explicitly.
    e = Code(qv.HelmertTransformationKoordinatendateiPasspunktdatei(kor, pass, ziel,
                                                                    Vorgabe(lNachkomma, 3)));
  });
}

int32_t qv_AffinTransformationParameter(
    qv_objekt* objekt, const double* dPasspunktAltesSystemRW,
    int32_t dPasspunktAltesSystemRW_laenge, const double* dPasspunktAltesSystemHW,
    int32_t dPasspunktAltesSystemHW_laenge, const double* dPasspunktNeuesSystemRW,
    int32_t dPasspunktNeuesSystemRW_laenge, const double* dPasspunktNeuesSystemHW,
    int32_t dPasspunktNeuesSystemHW_laenge, int32_t lPunktanzahl, double* dSchwerpunktAltesSystemRW,
    double* dSchwerpunktAltesSystemHW, double* dSchwerpunktNeuesSystemRW,
    double* dSchwerpunktNeuesSystemHW, double* dParamA10, double* dParamA11, double* dParamA12,
    double* dParamA20, double* dParamA21, double* dParamA22, double* dRestklaffeVY,
    int32_t dRestklaffeVY_laenge, double* dRestklaffeVX, int32_t dRestklaffeVX_laenge,
    double* dLinieareAbweichungWL, int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand,
    double* dMassstab1, double* dMassstab2, double* dDrehwinkel1Gon, double* dDrehwinkel2Gon,
    qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    const Schwerpunkte z = SchwerpunkteNoetig(dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
                                              dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW);
    // Six coefficients take the place of ParamA and ParamB. They are checked after the centroids
    // and before the input arrays, the same position as in the Helmert function.
    const Affinparameter a =
        AffinparameterNoetig(dParamA10, dParamA11, dParamA12, dParamA20, dParamA21, dParamA22);
    const Passpunktfelder p = PasspunktfelderAus(
        dPasspunktAltesSystemRW, dPasspunktAltesSystemRW_laenge, dPasspunktAltesSystemHW,
        dPasspunktAltesSystemHW_laenge, dPasspunktNeuesSystemRW, dPasspunktNeuesSystemRW_laenge,
        dPasspunktNeuesSystemHW, dPasspunktNeuesSystemHW_laenge);
    const Restklaffen r =
        RestklaffenAus(dRestklaffeVY, dRestklaffeVY_laenge, dRestklaffeVX, dRestklaffeVX_laenge,
                       dLinieareAbweichungWL, dLinieareAbweichungWL_laenge);
    // Scale and rotation are doubled compared with the Helmert form: two dMassstab and two
    // dDrehwinkel outputs, each optional by itself. There is no flag for a change of scale.
    e = Code(qv.AffinTransformationParameter(p.altRW, p.altHW, p.neuRW, p.neuHW, lPunktanzahl, z.ys,
                                             z.xs, z.Ys, z.Xs, a.a10, a.a11, a.a12, a.a20, a.a21,
                                             a.a22, r.vy, r.vx, r.wl, dMaximalerAbstand, dMassstab1,
                                             dMassstab2, dDrehwinkel1Gon, dDrehwinkel2Gon));
  });
}

int32_t qv_AffinTransformationParameterPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, double* dSchwerpunktAltesSystemRW,
    double* dSchwerpunktAltesSystemHW, double* dSchwerpunktNeuesSystemRW,
    double* dSchwerpunktNeuesSystemHW, double* dParamA10, double* dParamA11, double* dParamA12,
    double* dParamA20, double* dParamA21, double* dParamA22, double* dRestklaffeVY,
    int32_t dRestklaffeVY_laenge, double* dRestklaffeVX, int32_t dRestklaffeVX_laenge,
    double* dLinieareAbweichungWL, int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand,
    double* dMassstab1, double* dMassstab2, double* dDrehwinkel1Gon, double* dDrehwinkel2Gon,
    qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    const Schwerpunkte z = SchwerpunkteNoetig(dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
                                              dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW);
    const Affinparameter a =
        AffinparameterNoetig(dParamA10, dParamA11, dParamA12, dParamA20, dParamA21, dParamA22);
    const std::string datei = Text(strKoordinatendateiName, "strKoordinatendateiName");
    const Restklaffen r =
        RestklaffenAus(dRestklaffeVY, dRestklaffeVY_laenge, dRestklaffeVX, dRestklaffeVX_laenge,
                       dLinieareAbweichungWL, dLinieareAbweichungWL_laenge);
    // The file name leads the list; from there on the order is that of the array form: centroids,
    // coefficients, residuals, optional outputs.
    e = Code(qv.AffinTransformationParameterPasspunktdatei(
        datei, z.ys, z.xs, z.Ys, z.Xs, a.a10, a.a11, a.a12, a.a20, a.a21, a.a22, r.vy, r.vx, r.wl,
        dMaximalerAbstand, dMassstab1, dMassstab2, dDrehwinkel1Gon, dDrehwinkel2Gon));
  });
}

int32_t qv_AffinTransformationNeupunktSigmamax(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW, double ParamA10,
    double ParamA11, double ParamA12, double ParamA20, double ParamA21, double ParamA22,
    double dMaximalerAbstand, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW");
    auto& hw = Noetig(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW");
    // Just the centroid of the old system is passed; the Helmert counterpart needs those of both
    // systems.
    e = Code(qv.AffinTransformationNeupunktSigmamax(
        dNeupunktAltesSystemRW, dNeupunktAltesSystemHW, rw, hw, dSchwerpunktAltesSystemRW,
        dSchwerpunktAltesSystemHW, ParamA10, ParamA11, ParamA12, ParamA20, ParamA21, ParamA22,
        dMaximalerAbstand));
  });
}

int32_t qv_AffinTransformationNeupunkt(qv_objekt* objekt, double dNeupunktAltesSystemRW,
                                       double dNeupunktAltesSystemHW,
                                       double* dNeupunktNeuesSystemRW,
                                       double* dNeupunktNeuesSystemHW, double ParamA10,
                                       double ParamA11, double ParamA12, double ParamA20,
                                       double ParamA21, double ParamA22, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW");
    auto& hw = Noetig(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW");
    // Unlike the Sigmamax form this one takes neither a centroid nor dMaximalerAbstand.
    e = Code(qv.AffinTransformationNeupunkt(dNeupunktAltesSystemRW, dNeupunktAltesSystemHW, rw, hw,
                                            ParamA10, ParamA11, ParamA12, ParamA20, ParamA21,
                                            ParamA22));
  });
}

int32_t qv_AffinTransformationAlleKoordinatenSigmamax(
    qv_objekt* objekt, double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double ParamA10, double ParamA11, double ParamA12, double ParamA20, double ParamA21,
    double ParamA22, double dMaximalerAbstand, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // As in the Helmert form for all coordinates, ergebnis is the sole thing written through a C
    // pointer here.
    e = Code(qv.AffinTransformationAlleKoordinatenSigmamax(
        dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW, ParamA10, ParamA11, ParamA12,
        ParamA20, ParamA21, ParamA22, dMaximalerAbstand));
  });
}

int32_t qv_AffinTransformationAlleKoordinaten(qv_objekt* objekt, double ParamA10, double ParamA11,
                                              double ParamA12, double ParamA20, double ParamA21,
                                              double ParamA22, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // Six doubles in a row: A10, A11, A12 before A20, A21, A22, the order in which
    // qv_AffinTransformationParameter lists them.
    e = Code(qv.AffinTransformationAlleKoordinaten(ParamA10, ParamA11, ParamA12, ParamA20, ParamA21,
                                                   ParamA22));
  });
}

int32_t qv_AffinTransformationKoordinatendateiPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, const char* strPasspunktdateiName,
    const char* strTransformiertedateiName, const int32_t* lNachkomma, qv_enmResult* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // Text runs for all three names before QV starts, so a missing target name is noticed before
    // the transformation begins.
    const std::string kor = Text(strKoordinatendateiName, "strKoordinatendateiName");
    const std::string pass = Text(strPasspunktdateiName, "strPasspunktdateiName");
    const std::string ziel = Text(strTransformiertedateiName, "strTransformiertedateiName");
    // The same default of 3 stands in the Helmert counterpart and in qv_KoordinatendateiSchreiben;
    // a change belongs in all three.
    e = Code(qv.AffinTransformationKoordinatendateiPasspunktdatei(kor, pass, ziel,
                                                                  Vorgabe(lNachkomma, 3)));
  });
}

// ---------------------------------------------------------------------------
// Circle through three points, coordinate files

int32_t qv_KreisMittelpunkt(qv_objekt* objekt, double dBogenpunkt1RW, double dBogenpunkt1HW,
                            double dBogenpunkt2RW, double dBogenpunkt2HW, double dBogenpunkt3RW,
                            double dBogenpunkt3HW, double* dMittelpunktRW, double* dMittelpunkt3HW,
                            double* dRadius, double* dSchnittwinkelGon, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dMittelpunktRW, "dMittelpunktRW");
    // The HW output is called dMittelpunkt3HW in this signature and dMittelpunktHW in the form
    // with point numbers; the message uses the spelling of each.
    auto& hw = Noetig(dMittelpunkt3HW, "dMittelpunkt3HW");
    // dRadius and dSchnittwinkelGon go on as pointers and may be NULL at this level; the centre is
    // required.
    Variant(
        e, qv.KreisMittelpunkt(dBogenpunkt1RW, dBogenpunkt1HW, dBogenpunkt2RW, dBogenpunkt2HW,
                               dBogenpunkt3RW, dBogenpunkt3HW, rw, hw, dRadius, dSchnittwinkelGon));
  });
}

int32_t qv_KreisMittelpunktPnr(qv_objekt* objekt, const char* vBogenpunkt1Pnr,
                               const char* vBogenpunkt2Pnr, const char* vBogenpunkt3Pnr,
                               double* dMittelpunktRW, double* dMittelpunktHW, double* dRadius,
                               double* dSchnittwinkelGon, qv_variant* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    auto& rw = Noetig(dMittelpunktRW, "dMittelpunktRW");
    auto& hw = Noetig(dMittelpunktHW, "dMittelpunktHW");
    const Wert p1 = Nummer(vBogenpunkt1Pnr, "vBogenpunkt1Pnr"),
               p2 = Nummer(vBogenpunkt2Pnr, "vBogenpunkt2Pnr"),
               p3 = Nummer(vBogenpunkt3Pnr, "vBogenpunkt3Pnr");
    // Both forms of this function deliver a variant, so here, unlike with the best-fit line, a
    // caller can use one type of ergebnis for both.
    Variant(e, qv.KreisMittelpunktPnr(p1, p2, p3, rw, hw, dRadius, dSchnittwinkelGon));
  });
}

int32_t qv_KoordinatendateiLesen(qv_objekt* objekt, const char* strKoordinatendateiName,
                                 int32_t* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // An int32_t result is passed straight through, without Code or Variant. It is QV's answer to
    // the call; the function's own return value tells whether the call ran through at all.
    e = qv.KoordinatendateiLesen(Text(strKoordinatendateiName, "strKoordinatendateiName"));
  });
}

int32_t qv_KoordinatendateiSchreiben(qv_objekt* objekt, const char* strKoordinatendateiName,
                                     const int32_t* lNachkomma, int32_t* ergebnis) {
  return Ausfuehren(objekt, [&](QV& qv) {
    auto& e = Noetig(ergebnis, "ergebnis");
    // Text runs as part of the argument list, after ergebnis was checked; if it throws, QV is not
    // called and ergebnis stays as it was.
    e = qv.KoordinatendateiSchreiben(Text(strKoordinatendateiName, "strKoordinatendateiName"),
                                     Vorgabe(lNachkomma, 3));
  });
}
