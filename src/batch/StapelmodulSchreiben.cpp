// Batch recording: choosing the recording file and the writers.
#include "batch/StapelDienste.h"
#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "geodesy/Berechnungsmodul.h"
#include "store/Bibliotheksmodul.h"

using stapel::Anhaengen;
using stapel::Kopf;
using stapel::Zeile;

namespace {

// Element i of an array argument, or an empty value beyond its end.
const Wert& Element(const std::vector<Wert>& v, long i) {
  // Static because the function returns a reference: a local empty value would be gone by the time
  // the caller reads it.
  static const Wert leer;
  // The index stays signed until both bounds are checked. Cast first, a negative i would turn into
  // a huge size_t. With three elements, i = 2 is the last one read from the array; i = 3 and i =
  // -1 give the empty value.
  return (i >= 0 && i < static_cast<long>(v.size())) ? v[static_cast<size_t>(i)] : leer;
}

// Overload for the int arrays, where the caller picks the value for a missing element:
// StapelSchreibenHelmert passes 0, which makes the point a KEINPASSP, and StapelSchreibenFlaeche
// passes 99, which matches no point kind.
int Element(const std::vector<int>& v, long i, int sonst) {
  return (i >= 0 && i < static_cast<long>(v.size())) ? v[static_cast<size_t>(i)] : sonst;
}

// The number a window hands over: a number itself; a text read as a whole
// (an empty text, or one that is no number, is 0, as an empty value).
double Zahlwert(const Wert& w) {
  if (w.istZahl()) return w.zahl();
  return BibZahlAusText(BibTextAusWert(w)).value_or(0.0);
}

// The stapel:: qualifier is needed here: without it the name would refer to this wrapper again.
std::string Pnr8(const Wert& w) { return stapel::Pnr8(w); }
std::string Z(const Wert& w, int b, int d) { return stapel::Zahl(w, b, d); }

// A circle's radius as the window computed with it: Z(7,4), or as many more
// decimals as the radius has (the distance of an arc point). Rounded to four
// decimals, a glancing cut can replay as a touching point or as none.
std::string Radiusfeld(const Wert& r) { return stapel::ZahlVerlustfrei(r, 7, 4); }

// "NEUPUNKT  " Pnr8 "  " Tv, or the fixed line for a number that is empty
// after trimming (when leerErlaubt).
std::string Neupunkt(const Wert& pnr, const Wert& behandlung, bool festeZeileFuerLeer) {
  // The cuts with a circle pass true for both of their new points, so a block keeps two NEUPUNKT
  // lines even if only one point was kept. StapelSchreibenGeradenschnitt passes false, and an
  // empty number then goes through Pnr8 like any other.
  if (festeZeileFuerLeer && BibTrimAlles(pnr).empty()) return "NEUPUNKT          0  -   -";
  return Zeile("NEUPUNKT  ").feld(Pnr8(pnr)).lit("  ").feld(stapel::Tv(behandlung)).str();
}

// Line parameter record of line 1, 2 (G1/G2) or of the circle's line (G0)
// by construction kind 1..4; another kind writes nothing.
void Geradenparameter(std::vector<std::string>& z, const std::string& g, int art, const Wert& dist,
                      const Wert& plpn, const Wert& pwinPnr, const Wert& pwinWert) {
  // The prefix g is joined to the keyword, so "G1" with art 2 gives a "G1DIST " line and "G0" with
  // art 4 a "G0PWIN " line. Only the arguments of the chosen kind are read; the others may hold
  // anything.
  switch (art) {
    case 1:
      z.push_back(g + "ORIG");
      break;
    case 2:
      z.push_back(Zeile(g + "DIST ").feld(Z(dist, 7, 4)).str());
      break;
    case 3:
      z.push_back(Zeile(g + "PLPN ").feld(Pnr8(plpn)).str());
      break;
    case 4:
      z.push_back(Zeile(g + "PWIN ").feld(Pnr8(pwinPnr)).lit("  ").feld(Z(pwinWert, 7, 4)).str());
      break;
    default:
      break;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Choosing the recording file

bool StapelAufzeichnungAktiv() {
  // Every writer below asks this first and returns true when it is false, so "nothing to record"
  // counts as success and only a result from Anhaengen can report a failure. During a batch run
  // (StapelModus) the modules would otherwise record the very steps being replayed;
  // StapelUmleitung lifts that block.
  const auto& s = Stapel();
  return !s.Stapeldateiname.empty() && (!s.StapelModus || s.StapelUmleitung);
}

// Redirects recording to ziel for the lifetime of the object. The old name and flag are saved in
// the initializer list, before the body overwrites them. Setting the flag is what lets the writers
// work during a batch run.
StapelZielUmleitung::StapelZielUmleitung(const std::string& ziel)
    : alterName_(Stapel().Stapeldateiname), alteUmleitung_(Stapel().StapelUmleitung) {
  Stapel().Stapeldateiname = ziel;
  Stapel().StapelUmleitung = true;
}

// Puts back what the constructor found, also when the scope is left by an exception. Nested
// redirections therefore unwind correctly as long as they end in reverse order. A file name set by
// other code inside the scope is lost here.
StapelZielUmleitung::~StapelZielUmleitung() {
  Stapel().Stapeldateiname = alterName_;
  Stapel().StapelUmleitung = alteUmleitung_;
}

// Returns 0 once a recording file is set and -1 if the user chose none. A name that is already set
// is kept without any question, so calling this before each recording step asks at most until a
// file has been chosen.
int StapeldateiFestlegen(Dateidialog& Formular) {
  auto& s = Stapel();
  if (!s.Stapeldateiname.empty()) return 0;

  const std::string vorgabe = s.StapeldateinameVorgabe;
  if (!vorgabe.empty()) {
    const int existiert = StapelDateiExistiert(vorgabe);
    // 0 means the default can be used at once, 1 that the file is already there and the user must
    // decide. Any other result falls through to the chooser below.
    if (existiert == 0) {
      s.Stapeldateiname = vorgabe;
      return 0;
    }
    if (existiert == 1) {
      const int antwort = StapelDateiVorhandenAbfragen(vorgabe);
      if (antwort == 0) {  // "Anhängen"
        s.Stapeldateiname = vorgabe;
        return 0;
      }
      if (antwort == 1) {  // "Überschreiben"
        // The name is set before the old file is deleted, so it stays valid even if the deletion
        // fails.
        s.Stapeldateiname = vorgabe;
        StapelDateiLoeschen(vorgabe);  // a failure is reported; recording then appends
        return 0;
      }
      // "- Abbruch -" and any other answer: the user picks the file.
    }
  }
  // No default name, a default that cannot be created, or the question
  // cancelled: the chooser. Its own question decides about an existing file.
  std::string gewaehlt;
  // A negative result and an empty name both count as cancelled. Stapeldateiname then stays empty,
  // so StapelAufzeichnungAktiv remains false and the next call asks again.
  if (StapelDateiWaehlenAnhaengen(Formular, vorgabe, gewaehlt) < 0 || gewaehlt.empty()) return -1;
  s.Stapeldateiname = gewaehlt;
  return 0;
}

// ---------------------------------------------------------------------------
// Writers

bool StapelKopfSchreiben(const std::string& Titel, const std::string& Datei) {
  // With recording off this is a success, not an error: the caller need not check the state itself
  // before calling a writer.
  if (!StapelAufzeichnungAktiv()) return true;
  // Writes the head alone. The single-line writers below add neither head nor end, so a block
  // built from them needs this call or StapelSchreibenPanPen before them and StapelModulEnde after
  // them.
  return Anhaengen(Kopf(Titel, Datei, true, true));
}

// Head and the two point lines go out in one Anhaengen call. No end is written, so further lines
// can follow in the same block.
bool StapelSchreibenPanPen(const std::string& Titel, const std::string& Datei, const Wert& PanPnr,
                           const Wert& PenPnr, const Wert& PanWert, const Wert& PenWert) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, true);
  z.push_back(Zeile("PAN ").feld(Pnr8(PanPnr)).lit("  ").feld(Z(PanWert, 7, 4)).str());
  z.push_back(Zeile("PEN ").feld(Pnr8(PenPnr)).lit("  ").feld(Z(PenWert, 7, 4)).str());
  return Anhaengen(z);
}

bool StapelSchreibenNr(const Wert& Pnr) {
  if (!StapelAufzeichnungAktiv()) return true;
  return Anhaengen({Zeile("NR  ").feld(Pnr8(Pnr)).str()});
}

// One line of two point numbers and the distance between fixed two-blank gaps. Like
// StapelSchreibenNr it can be called repeatedly, one line per call, in the order in which the
// lines are to be replayed.
bool StapelSchreibenNnd(const Wert& Pnr1, const Wert& Pnr2, const Wert& Strecke) {
  if (!StapelAufzeichnungAktiv()) return true;
  return Anhaengen({Zeile("NND  ")
                        .feld(Pnr8(Pnr1))
                        .lit("  ")
                        .feld(Pnr8(Pnr2))
                        .lit("  ")
                        .feld(Z(Strecke, 7, 4))
                        .str()});
}

// The three numbers follow each other without a literal separator; each has its own field of width
// 10 with four decimals. Only the text at the end is set off by two blanks.
bool StapelSchreibenAo(const Wert& Pnr, const Wert& Wert1, const Wert& Wert2, const Wert& Wert3,
                       const Wert& Text) {
  if (!StapelAufzeichnungAktiv()) return true;
  return Anhaengen({Zeile("AO  ")
                        .feld(Pnr8(Pnr))
                        .feld(Z(Wert1, 10, 4))
                        .feld(Z(Wert2, 10, 4))
                        .feld(Z(Wert3, 10, 4))
                        .lit("  ")
                        .feld(stapel::Tv(Text))
                        .str()});
}

// The direction is converted before it is written, while Wert2, Wert3 and Wert4 go out as handed
// over, apart from the special case for a tiny Vk.
bool StapelSchreibenPws(const Wert& Pnr, const Wert& Richtung, const Wert& Wert2, const Wert& Wert3,
                        const Wert& Wert4, const Wert& Text) {
  if (!StapelAufzeichnungAktiv()) return true;
  // The direction always passes through the conversion, so an empty value
  // is written as 0.0000: a blank field would shift the tokens after it.
  const Wert richtungGon(BerechGradNachGonGegen(Zahlwert(Richtung)));
  // A Vk that is not 0 but would be written as 0.0000 (the value that means
  // "no Vk") is written as the same direction, 400.0000, so that it reads
  // back as a Vk.
  const double vk = Zahlwert(Wert2);
  // For example 0.00003 lies inside the band and becomes 400.0, a full circle in gon. An exact 0,
  // an empty value or a text that is no number reads as 0 here and leaves Wert2 unchanged, so it
  // still means "no Vk".
  const Wert vkWert = vk != 0 && vk > -0.00005 && vk < 0.00005 ? Wert(400.0) : Wert2;
  // Five numbers always follow the point number, the last of them a constant 0.0000, so the text
  // keeps its place after them.
  return Anhaengen({Zeile("PWS ")
                        .feld(Pnr8(Pnr))
                        .feld(Z(richtungGon, 10, 4))
                        .feld(Z(vkWert, 10, 4))
                        .feld(Z(Wert3, 10, 4))
                        .feld(Z(Wert4, 10, 4))
                        .feld(Z(Wert(0.0), 10, 4))
                        .lit("  ")
                        .feld(stapel::Tv(Text))
                        .str()});
}

// Art decides which operands follow P1 and P2. The last parameter is named like its type and hides
// it, so inside this body Wert means the value and cannot be used to declare anything.
bool StapelSchreibenNr3D(int Art, const Wert& P1, const Wert& P2, const Wert& P3, const Wert& P4,
                         const Wert& Wert) {
  if (!StapelAufzeichnungAktiv()) return true;
  // Parentheses matter: with braces, {6, ' '} would be a list of two characters instead of six
  // blanks.
  const std::string sechs(6, ' ');
  Zeile z("NR3D  ");
  z.feld(Pnr8(P1)).lit(sechs).feld(Pnr8(P2));
  switch (Art) {
    case 0:
      break;
    case 1:
    case 3:
    case 5:
      z.lit(sechs).feld(Pnr8(P3));
      break;
    case 2:
      // The only kind that needs both further points, written in the order P3, P4.
      z.lit(sechs).feld(Pnr8(P3)).lit(sechs).feld(Pnr8(P4));
      break;
    case 4:
      // Here the order differs from Art 2: the value comes first, then P4, and P3 moves to the end
      // because it may be missing.
      z.lit(sechs).feld(Z(Wert, 4, 4)).lit(sechs).feld(Pnr8(P4)).lit(sechs);
      // P3 is optional here and may arrive as number or text. The number 0, "" and " 0 " leave it
      // off; 17 and "FP1" are written. The text is trimmed before both comparisons so that padding
      // does not count as a point number.
      if (P3.istZahl() ? P3.zahl() > 0 : !stapel::Trim(BibTextAusWert(P3)).empty() &&
                                             stapel::Trim(BibTextAusWert(P3)) != "0")
        z.feld(Pnr8(P3));
      break;
    default:
      // An unknown Art drops the line begun above and hands over an empty list, so no half-filled
      // NR3D record is recorded.
      return Anhaengen({});
  }
  return Anhaengen({z.str()});
}

namespace {
// Common start of a PSN line, used by StapelSchreibenPsn and StapelSchreibenFreieStationierung so
// that both give the same columns. It returns the open Zeile rather than a string, because the
// former still appends to it.
Zeile PsnAnfang(const Wert& Pnr, const Wert& W1, const Wert& W2, const Wert& W3, const Wert& W4) {
  Zeile z("PSN ");
  z.feld(Pnr8(Pnr)).lit(" ").feld(Z(W1, 9, 4)).lit(" ").feld(Z(W2, 9, 4)).feld(Z(W3, 9, 4));
  z.lit(" ").feld(Z(W4, 9, 4));
  return z;
}
}  // namespace

// The first argument is ignored and has no effect on the line. Wert5 goes through Tv like the
// text, not through Z like the four values before it.
bool StapelSchreibenPsn(const Wert& /*Unbenutzt*/, const Wert& Pnr, const Wert& Wert1,
                        const Wert& Wert2, const Wert& Wert3, const Wert& Wert4, const Wert& Wert5,
                        const Wert& Text) {
  if (!StapelAufzeichnungAktiv()) return true;
  Zeile z = PsnAnfang(Pnr, Wert1, Wert2, Wert3, Wert4);
  z.lit(" ").feld(stapel::Tv(Wert5)).zone().feld(stapel::Tv(Text));
  return Anhaengen({z.str()});
}

// Anzahl, not the size of the arrays, sets the number of PSN lines. The five arrays are read in
// parallel by the same index, and one that is too short yields empty values instead of a read past
// its end.
bool StapelSchreibenFreieStationierung(const std::string& Titel, const std::string& Datei, int Art,
                                       const std::vector<Wert>& Pnr, const std::vector<Wert>& Wert1,
                                       const std::vector<Wert>& Wert2,
                                       const std::vector<Wert>& Wert3,
                                       const std::vector<Wert>& Wert4, long Anzahl,
                                       const Wert& StandPnr, const Wert& StandWert1,
                                       const Wert& StandWert2, const Wert& StandText) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, false, true, "C  VR 19.50  Freie Stationierung");
  Zeile pan;
  if (Art == 2 || Art == 3) {
    // The remark line and the keyword in the PAN line are both chosen by Art and must agree: 2 is
    // HELMERT, 3 is KONGRUENT.
    z.push_back(Art == 2 ? "C  Helmert- Transformation" : "C  kongruente Transformation (m=1)");
    // Both keywords are padded to 13 characters, so the values after them start in the same column
    // for either kind.
    pan.lit("PAN ").feld(Pnr8(StandPnr)).lit(Art == 2 ? "  HELMERT    " : "  KONGRUENT  ");
  }
  pan.feld(Z(StandWert1, 4, 4)).lit("  ").feld(Z(StandWert2, 4, 4)).lit("  ");
  pan.feld(stapel::Tv(StandText));
  z.push_back(pan.str());
  for (long i = 0; i < Anzahl; ++i)
    z.push_back(PsnAnfang(Element(Pnr, i), Element(Wert1, i), Element(Wert2, i), Element(Wert3, i),
                          Element(Wert4, i))
                    .str());
  z.push_back("PEN ");
  return Anhaengen(z);
}

bool StapelSchreibenGeradenschnitt(const std::string& Titel, const std::string& Datei,
                                   const Wert& G1Pan, const Wert& G1Pen, const Wert& G1Dist,
                                   const Wert& G1Plpn, const Wert& G1PwinPnr,
                                   const Wert& G1PwinWert, const Wert& G2Pan, const Wert& G2Pen,
                                   const Wert& G2Dist, const Wert& G2Plpn, const Wert& G2PwinPnr,
                                   const Wert& G2PwinWert, int Schnittart, const Wert& NeuPnr,
                                   const Wert& NeuBehandlung) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, true);
  z.push_back(Zeile("G1PAN ").feld(Pnr8(G1Pan)).str());
  z.push_back(Zeile("G1PEN ").feld(Pnr8(G1Pen)).str());
  // Line 1 by the code's range 11-19, 21-29, 31-39, 41-49.
  int a = 0;
  for (int k = 1; k <= 4; ++k)
    if (Schnittart >= 10 * k + 1 && Schnittart <= 10 * k + 9) a = k;
  Geradenparameter(z, "G1", a, G1Dist, G1Plpn, G1PwinPnr, G1PwinWert);
  z.push_back(Zeile("G2PAN ").feld(Pnr8(G2Pan)).str());
  z.push_back(Zeile("G2PEN ").feld(Pnr8(G2Pen)).str());
  Geradenparameter(z, "G2", Schnittart % 10, G2Dist, G2Plpn, G2PwinPnr, G2PwinWert);
  z.push_back(Neupunkt(NeuPnr, NeuBehandlung, false));
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Records the circle, then the line with its construction kind, then two new points. The order of
// the two new points is the caller's and is kept as given.
bool StapelSchreibenKreisGerade(const std::string& Titel, const std::string& Datei,
                                const Wert& KreisPnr, const Wert& Radius, const Wert& G0Pan,
                                const Wert& G0Pen, const Wert& G0Dist, const Wert& G0Plpn,
                                const Wert& G0PwinPnr, const Wert& G0PwinWert, int Schnittart,
                                const Wert& Neu1Pnr, const Wert& Neu1Behandlung,
                                const Wert& Neu2Pnr, const Wert& Neu2Behandlung) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, true);
  z.push_back(Zeile("K0PNR ").feld(Pnr8(KreisPnr)).lit("   ").feld(Radiusfeld(Radius)).str());
  z.push_back(Zeile("G0PAN ").feld(Pnr8(G0Pan)).str());
  z.push_back(Zeile("G0PEN ").feld(Pnr8(G0Pen)).str());
  // Only the units digit of Schnittart describes the line, so 4 and 14 both write the G0PWIN
  // record.
  Geradenparameter(z, "G0", Schnittart % 10, G0Dist, G0Plpn, G0PwinPnr, G0PwinWert);
  z.push_back(Neupunkt(Neu1Pnr, Neu1Behandlung, true));
  z.push_back(Neupunkt(Neu2Pnr, Neu2Behandlung, true));
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Each circle line carries its own radius through Radiusfeld, since either one may have more than
// four decimals that decide whether the circles still meet.
bool StapelSchreibenBogenschnitt(const std::string& Titel, const std::string& Datei,
                                 const Wert& K1Pnr, const Wert& Radius1, const Wert& K2Pnr,
                                 const Wert& Radius2, const Wert& Neu1Pnr,
                                 const Wert& Neu1Behandlung, const Wert& Neu2Pnr,
                                 const Wert& Neu2Behandlung) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, true);
  z.push_back(Zeile("K1PNR ").feld(Pnr8(K1Pnr)).lit("   ").feld(Radiusfeld(Radius1)).str());
  z.push_back(Zeile("K2PNR ").feld(Pnr8(K2Pnr)).lit("   ").feld(Radiusfeld(Radius2)).str());
  z.push_back(Neupunkt(Neu1Pnr, Neu1Behandlung, true));
  z.push_back(Neupunkt(Neu2Pnr, Neu2Behandlung, true));
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// The centre's number and treatment share the K0PMN line, so this block has no NEUPUNKT line.
bool StapelSchreibenKreismittelpunkt(const std::string& Titel, const std::string& Datei,
                                     const Wert& P1, const Wert& P2, const Wert& P3,
                                     const Wert& MittelPnr, const Wert& MittelBehandlung) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, true);
  z.push_back(Zeile("K0P1N ").feld(Pnr8(P1)).str());
  z.push_back(Zeile("K0P2N ").feld(Pnr8(P2)).str());
  z.push_back(Zeile("K0P3N ").feld(Pnr8(P3)).str());
  z.push_back(
      Zeile("K0PMN ").feld(Pnr8(MittelPnr)).lit("  ").feld(stapel::Tv(MittelBehandlung)).str());
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

namespace {
// New point line shared by the forward and backward sections, which use NEUPNR with a text instead
// of the NEUPUNKT line of the cuts.
std::string NeuPnrZeile(const Wert& NeuPnr, const Wert& NeuText) {
  return Zeile("NEUPNR    ").feld(Pnr8(NeuPnr)).lit("     ").lit(stapel::T(NeuText)).str();
}
}  // namespace

// The two sights are written one after the other, each as distant point and then station. The
// FERNP lines carry one value, the STANDP lines two.
bool StapelSchreibenVorwaertsschnitt(const std::string& Titel, const std::string& Datei,
                                     const Wert& FernP1, const Wert& FernP1Wert,
                                     const Wert& StandP1, const Wert& StandP1Wert1,
                                     const Wert& StandP1Wert2, const Wert& FernP2,
                                     const Wert& FernP2Wert, const Wert& StandP2,
                                     const Wert& StandP2Wert1, const Wert& StandP2Wert2,
                                     const Wert& NeuPnr, const Wert& NeuText, bool MitHoehen) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, false);
  z.push_back(Zeile("FERNP1WS  ").feld(Pnr8(FernP1)).feld(Z(FernP1Wert, 10, 4)).str());
  z.push_back(Zeile("STANDP1WS ")
                  .feld(Pnr8(StandP1))
                  .feld(Z(StandP1Wert1, 10, 4))
                  .feld(Z(StandP1Wert2, 10, 4))
                  .lit("  ")
                  .lit(MitHoehen ? stapel::kMitHoehen : stapel::kOhneHoehen)
                  .str());
  z.push_back(Zeile("FERNP2WS  ").feld(Pnr8(FernP2)).feld(Z(FernP2Wert, 10, 4)).str());
  z.push_back(Zeile("STANDP2WS ")
                  .feld(Pnr8(StandP2))
                  .feld(Z(StandP2Wert1, 10, 4))
                  .feld(Z(StandP2Wert2, 10, 4))
                  .str());
  z.push_back(NeuPnrZeile(NeuPnr, NeuText));
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Cassini changes only the PARAM line. The three sights share the same keyword, so nothing but
// their order tells them apart, and it must stay P1, P2, P3. Unlike in StapelSchreibenPws, the
// values are written without conversion.
bool StapelSchreibenRueckwaertsschnitt(const std::string& Titel, const std::string& Datei,
                                       bool Cassini, const Wert& P1, const Wert& W1, const Wert& P2,
                                       const Wert& W2, const Wert& P3, const Wert& W3,
                                       const Wert& NeuPnr, const Wert& NeuText) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, false);
  z.push_back(Cassini ? "PARAM CASSINI" : "PARAM COLLINS");
  z.push_back(Zeile("PWS       ").feld(Pnr8(P1)).feld(Z(W1, 10, 4)).str());
  z.push_back(Zeile("PWS       ").feld(Pnr8(P2)).feld(Z(W2, 10, 4)).str());
  z.push_back(Zeile("PWS       ").feld(Pnr8(P3)).feld(Z(W3, 10, 4)).str());
  z.push_back(NeuPnrZeile(NeuPnr, NeuText));
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// The lines follow the traverse from start to end: parameters, start target, start point, new
// points, end point, end target. Flags that are off leave no line, so their absence is what
// records "off".
bool StapelSchreibenPolygonzug(const std::string& Titel, const std::string& Datei,
                               const Wert& ZugNr, const Wert& AnschlZielPnr, const Wert& AnschlPnr,
                               const Wert& AnschlWert1, const Wert& AnschlWert2,
                               const std::vector<Wert>& Pnr, const std::vector<Wert>& Wert1,
                               const std::vector<Wert>& Wert2, const std::vector<Wert>& Text,
                               long Anzahl, const Wert& AbschlPnr, const Wert& AbschlWert,
                               const Wert& AbschlZielPnr, bool TP, bool MitAnschlussri,
                               bool MitAbschlussri, bool FreierZug, bool Verteilung) {
  if (!StapelAufzeichnungAktiv()) return true;
  // Fills the middle of the three number columns, which the ANSCHLP and NEUPWS lines have in
  // common, with 0.0000.
  const Wert null(0.0);
  auto z = Kopf(Titel, Datei, true, false);
  z.push_back(Zeile("ZUGNR      ").lit(stapel::T(ZugNr)).str());
  z.push_back(TP ? "PARAM TP" : "PARAM NP");
  if (MitAnschlussri) z.push_back("PARAM ANSCHLUSSRI");
  if (MitAbschlussri) z.push_back("PARAM ABSCHLUSSRI");
  if (FreierZug) z.push_back("PARAM FREIERZUG");
  if (Verteilung) z.push_back("PARAM VERTEIL");
  // A free traverse also gets its start target, even without PARAM ANSCHLUSSRI. The end target
  // further down depends on MitAbschlussri alone.
  if (MitAnschlussri || FreierZug)
    z.push_back(Zeile("ANSCHLZP ").feld(stapel::I8(AnschlZielPnr)).str());
  z.push_back(Zeile("ANSCHLP  ")
                  .feld(stapel::I8(AnschlPnr))
                  .feld(Z(AnschlWert1, 10, 4))
                  .feld(Z(null, 10, 4))
                  .feld(Z(AnschlWert2, 10, 4))
                  .str());
  for (long i = 0; i < Anzahl; ++i)
    z.push_back(Zeile("NEUPWS   ")
                    .feld(Pnr8(Element(Pnr, i)))
                    .feld(Z(Element(Wert1, i), 10, 4))
                    .feld(Z(null, 10, 4))
                    .feld(Z(Element(Wert2, i), 10, 4))
                    .lit("  ")
                    .lit(stapel::T(Element(Text, i)))
                    .str());
  // Written for every kind of traverse, a free one included, with whatever end point the caller
  // passes.
  z.push_back(Zeile("ABSCHLP  ").feld(stapel::I8(AbschlPnr)).feld(Z(AbschlWert, 10, 4)).str());
  if (MitAbschlussri) z.push_back(Zeile("ABSCHLZP ").feld(stapel::I8(AbschlZielPnr)).str());
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Records the target system's file, one line for each point and then the options. Points that do
// not take part as PASSP are listed too, so the block holds Anzahl point lines.
bool StapelSchreibenHelmert(const std::string& Titel, const std::string& Datei,
                            const std::string& NeuesSystemDatei, const std::vector<int>& Passpunkt,
                            const std::vector<Wert>& Pnr, long Anzahl, bool MGleich1,
                            const Wert& Fixpunkt, const std::string& Modus) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, true, false);
  z.push_back(Zeile("NEUESSYSTEM  ").lit(NeuesSystemDatei).str());
  for (long i = 0; i < Anzahl; ++i) {
    // Only the value 1 makes a PASSP. Any other value, or a Passpunkt array shorter than Anzahl,
    // gives KEINPASSP.
    if (Element(Passpunkt, i, 0) == 1)
      z.push_back(Zeile("PASSP   ").feld(Pnr8(Element(Pnr, i))).str());
    else
      z.push_back(Zeile("KEINPASSP   ").feld(Pnr8(Element(Pnr, i))).str());
  }
  // The window hands the fixed point's number as its text ("" without one):
  // a number such as "FP1" is a fixed point as well as "101".
  const bool mitFixpunkt =
      Fixpunkt.istText() ? !BibTrimAlles(Fixpunkt).empty() : Zahlwert(Fixpunkt) > 0;
  if (mitFixpunkt) z.push_back(Zeile("PARAM FIX ").feld(Pnr8(Fixpunkt)).str());
  // The options are independent of each other: FIX, M=1 and ANPASSUNG can all appear in one block.
  if (MGleich1) z.push_back("PARAM M=1");
  if (stapel::Gross(Modus) == "M") z.push_back("PARAM ANPASSUNG");
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Records the outline of an area point by point in array order, each with its side and, for an
// arc, its radius.
bool StapelSchreibenFlaeche(const std::string& Titel, const std::string& Datei,
                            const std::vector<Wert>& Pnr, const std::vector<Wert>& Radius,
                            const std::vector<int>& Art, const std::vector<Wert>& Seite,
                            long Anzahl, const Wert& Name) {
  if (!StapelAufzeichnungAktiv()) return true;
  auto z = Kopf(Titel, Datei, false, true);
  // Keyword and content stand on separate lines here. The empty line after BEMERKUNG holds the
  // place of a remark, as no remark is passed in.
  z.push_back("NAME");
  z.push_back(stapel::Tv(Name));
  z.push_back("BEMERKUNG");
  z.push_back("");
  for (long i = 0; i < Anzahl; ++i) {
    // A missing kind becomes 99, which matches no keyword below, so the point is skipped rather
    // than taken for a plain one of kind 0.
    const int art = Element(Art, i, 99);
    const Wert& p = Element(Pnr, i);
    if (art == 0) {
      z.push_back(Zeile("PN    ").feld(Pnr8(p)).lit("   ").feld(Z(Element(Seite, i), 7, 4)).str());
      continue;
    }
    // The sign picks between A and I, the amount 2 adds the G: 1 gives PNRA, -2 gives PNRIG. All
    // keywords are padded to six characters like "PN    ", which keeps the point numbers in one
    // column.
    const char* wort = art == 1    ? "PNRA  "
                       : art == -1 ? "PNRI  "
                       : art == 2  ? "PNRAG "
                       : art == -2 ? "PNRIG "
                                   : nullptr;
    if (!wort) continue;
    z.push_back(Zeile(wort)
                    .feld(Pnr8(p))
                    .lit("   ")
                    .feld(Z(Element(Radius, i), 7, 4))
                    .lit("   ")
                    .feld(Z(Element(Seite, i), 7, 4))
                    .str());
  }
  // Closes the outline by repeating the first point without a side: points 1, 2, 3 are recorded as
  // 1, 2, 3, 1. With an empty array the line is still written, from an empty value.
  z.push_back(Zeile("PN    ").feld(Pnr8(Element(Pnr, 0))).str());
  stapel::EndeKurz(z, Titel);
  return Anhaengen(z);
}

// Ends a block whose head was appended by an earlier call, so the list starts out empty and holds
// the end lines alone. It uses the long form, where the writers that build a whole block use
// EndeKurz.
bool StapelModulEnde(const std::string& Titel) {
  if (!StapelAufzeichnungAktiv()) return true;
  std::vector<std::string> z;
  stapel::EndeLang(z, Titel);
  return Anhaengen(z);
}

// Leaves a remark in the recording, a "C  " line like those of StapelSchreibenFreieStationierung.
// The numbers are joined as they are, without Pnr8: "12" and "13" end the line as ": 12 13".
// Without any number no line is written.
bool StapelSchreibenNichtWiederholt(const std::string& Titel, const std::vector<std::string>& Pnr) {
  if (!StapelAufzeichnungAktiv() || Pnr.empty()) return true;
  Zeile z("C  ");
  z.lit(kStapelNichtWiederholt).lit(" ").lit(Titel).lit(":");
  for (const std::string& p : Pnr) z.lit(" ").lit(p);
  return Anhaengen({z.str()});
}
