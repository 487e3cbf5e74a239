/* quorvane_qv.h - Quorvane's geodetic computations for other programs
 * (libquorvane_qv.so). Plain C99.
 *
 * An object from qv_erzeugen() is passed to one function per method of the
 * automation class QV (qv_<Methode>); qv_freigeben() frees it. All objects
 * share the program's point store and the decimals of coordinate files;
 * each has its own control points. The first object reads the program's INI
 * files and starts an empty point store. Freeing the last object ends that
 * run of the program (the process goes on): the next object starts afresh,
 * with the INI files read again and an empty point store.
 *
 * Conventions of every qv_<Methode> function:
 *   - Return value: the status of the call, QV_OK (0) when the method ran,
 *     a negative QV_FEHLER_... when it could not (an array too short, a count
 *     below 0, a missing pointer, a result that is not a finite number, an
 *     internal failure). After a negative status no output has been written.
 *     qv_fehlertext() gives the German text of the last status.
 *   - The method's result goes to the last parameter `ergebnis`: an
 *     enmResult code (int32_t), a Long (int32_t) or a Variant (qv_variant).
 *   - Parameters in the order of the method. Coordinates in metres, Rechtswert
 *     (RW) before Hochwert (HW); angles in gon unless the name says "Grad".
 *   - Inputs by value; outputs (and inputs the method writes) by pointer,
 *     never NULL. An optional input is a pointer: NULL takes the default
 *     named in the comment. An optional output may be NULL: nothing is
 *     handed back.
 *   - An array is a pointer and the number of elements it holds (`..._laenge`);
 *     the method uses elements 0 ... n - 1 (n = lPunktanzahl).
 *   - Point numbers and file names are UTF-8 texts; point numbers are
 *     compared without blanks at either end (" 100" finds "100").
 *   - One call at a time: the library serialises its calls with a lock.
 *   - qv_meldungen() gives what the last call on an object would have shown
 *     in message boxes (the program shows none under automation).
 */
#ifndef QUORVANE_QV_H
#define QUORVANE_QV_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
/* GCC and Clang define __GNUC__, so there the symbols stay exported even when the library is built
   with -fvisibility=hidden. With other compilers the macro is empty and their own export rules
   apply. */
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

/* The struct is only declared, so a caller can hold a pointer but cannot copy an object, take its
   size or place it on the stack. Its layout can therefore change without recompiling callers. */
typedef struct qv_objekt qv_objekt;

/* A Variant result: empty, or holding a Long. */
typedef struct qv_variant {
  /* Read this first: it decides whether wert means anything. */
  int32_t art; /* QV_VARIANT_LEER or QV_VARIANT_LONG */
  /* Holds the result only when art is QV_VARIANT_LONG. The fixed 32-bit type matters because the C
     type long has 64 bits on many Unix systems. */
  int32_t wert;
} qv_variant;
/* An empty Variant is not the same as a Long of 0, so a test of wert alone cannot tell the two
   apart. */
#define QV_VARIANT_LEER 0
#define QV_VARIANT_LONG 1

/* Status of a call. */
#define QV_OK 0
/* Lengths count elements, not bytes. With lPunktanzahl 5 an array must hold elements 0 to 4, so a
   length of 4 gives this status and a length of 5 or more does not. */
#define QV_FEHLER_FELD_ZU_KURZ (-1)   /* an array holds fewer elements than used */
/* Concerns lPunktanzahl as well as the ..._laenge arguments. A count of 0 is not below 0 and so is
   not covered by this status. */
#define QV_FEHLER_ANZAHL_NEGATIV (-2) /* a count (or array length) below 0 */
/* A NULL for an optional input is no error, as it takes the default. qv_erzeugen() has no status
   to return and reports its own failure by returning NULL. */
#define QV_FEHLER_NULLZEIGER (-3)     /* a NULL pointer, or no live object */
/* That is, an infinity or a NaN. As no output is written, the caller's variables still hold what
   they held before the call and must not be taken for results. */
#define QV_FEHLER_NICHT_ENDLICH (-4)  /* a result that is not a finite number */
/* The number alone says little here, so fetch qv_fehlertext() on the same thread before making
   another call. */
#define QV_FEHLER_INTERN (-5)         /* any other failure */

/* enmResult */
typedef int32_t qv_enmResult;
/* The parameter type is int32_t and not the enum itself, because C leaves the size of an enum type
   to the compiler and a library boundary needs a fixed width. qv_ok belongs to the method's result
   and QV_OK to the status of the call: test the returned status first, then *ergebnis. */
enum {
  qv_ok = 0,
  qv_Fehler_Allgemein = 1,
  qv_Fehler_AnfangsUndEndpunktGleich = 2,
  /* The Hinweis codes (3, 4, 5, 8 and 9) are mixed in with the Fehler codes, so a comparison such
     as "greater than 2" cannot separate hints from errors. Test for the single values. */
  qv_Hinweis_GeradenParallel = 3,
  qv_Hinweis_GeradeSchneidetKreisNicht = 4,
  qv_Hinweis_KreiseSchneidenNicht = 5,
  /* This is a method result, not a status: a caller who looks only at the return value of a call
     does not see it. */
  qv_Fehler_PunktNichtVorhanden = 6,
  qv_Fehler_ZweiRichtungenGleich = 7,
  /* The same situation also exists as an error, code 10. A caller who wants to catch the dangerous
     circle in either form must test for both 8 and 10. */
  qv_Hinweis_GefaehrlicherKreis = 8,
  qv_Hinweis_PunktAusserhalbDesPasspunktfeldes = 9,
  qv_Fehler_GefaehrlicherKreis = 10,
  qv_Fehler_DateiNichtVorhanden = 11,
  qv_Fehler_ZuweningePunkte = 12,
  qv_Fehler_ZuvielePunkte = 13
};

/* enmArtGeradenschnitt */
typedef int32_t qv_enmArtGeradenschnitt;
/* The values fall into three blocks: 0 to 8 for two lines, 9 to 14 for a line and a circle, 15 to
   18 for two circles. The default of each intersection function is the first value of its block. */
enum {
  qv_Gerade1Orig_Gerade2Orig = 0,
  qv_Gerade1Orig_Gerade2Parallpunkt = 1,
  qv_Gerade1Orig_Gerade2Senkrpunkt = 2,
  qv_Gerade1Parallpunkt_Gerade2Orig = 3,
  qv_Gerade1Parallpunkt_Gerade2Parallpunkt = 4,
  qv_Gerade1Parallpunkt_Gerade2Senkrpunkt = 5,
  qv_Gerade1Senkrpunkt_Gerade2Orig = 6,
  qv_Gerade1Senkrpunkt_Gerade2Parallpunkt = 7,
  qv_Gerade1Senkrpunkt_Gerade2Senkrpunkt = 8,
  /* Here the value is 9 + 2 * (form of the line) + (form of the circle), with the line forms
     counted as above and the circle as Radius = 0 or Punkt = 1. A line as Senkrpunkt with a circle
     given by its radius is 9 + 2 * 2 + 0 = 13. */
  qv_GeradeOrig_KreisRadius = 9,
  qv_GeradeOrig_KreisPunkt = 10,
  qv_GeradeParallpunkt_KreisRadius = 11,
  qv_GeradeParallpunkt_KreisPunkt = 12,
  qv_GeradeSenkrpunkt_KreisRadius = 13,
  qv_GeradeSenkrpunkt_KreisPunkt = 14,
  /* For two circles the value is 15 + 2 * (form of circle 1) + (form of circle 2), again with
     Radius = 0 and Punkt = 1. Circle 1 by a point and circle 2 by its radius give 15 + 2 + 0 = 17. */
  qv_Kreis1Radius_Kreis2Radius = 15,
  qv_Kreis1Radius_Kreis2Punkt = 16,
  qv_Kreis1Punkt_Kreis2Radius = 17,
  qv_Kreis2Punkt_Kreis2Punkt = 18
};

/* ------------------------------------------------------------------------ */
/* Objects, status texts, messages                                           */

/* A new object, or NULL (qv_fehlertext() says why). */
QV_API qv_objekt* qv_erzeugen(void);
/* Frees the object (NULL: nothing). QV_OK, or QV_FEHLER_NULLZEIGER for a
 * pointer that is no live object. */
QV_API int32_t qv_freigeben(qv_objekt* objekt);
/* German text of the status of this thread's last call ("" after QV_OK).
 * Valid until the thread's next call. */
QV_API const char* qv_fehlertext(void);
/* The texts the last call on the object would have shown, each ended by
 * "\n" (a text's own line breaks are "\r"); "" when none or for NULL. Valid
 * until the next call on the object. */
QV_API const char* qv_meldungen(const qv_objekt* objekt);

/* ------------------------------------------------------------------------ */
/* Distance check, line and polar elements, measuring line, polar points     */
/* A = (dAnfRW, dAnfHW), E = (dEndRW, dEndHW). "Pnr" twins take point       */
/* numbers for A, E (and the third point) instead of coordinates.           */

/* dEntfGemessen default 0 (not measured: result qv_Fehler_Allgemein). */
QV_API int32_t qv_Entfernungskontrolle(qv_objekt* objekt, double dAnfRW, double dAnfHW,
                                       double dEndRW, double dEndHW, double* dEntfGerechnet,
                                       const double* dEntfGemessen, double* dAbweichungZulaessig,
                                       double* dAbweichung, qv_enmResult* ergebnis);
/* The two numbers replace the four coordinates, and the remaining parameters keep their order.
   Since the point store is shared, points read through one object can be used by number through
   another. Leaving out dEntfGemessen is allowed, but the method then ends with qv_Fehler_Allgemein
   although the call itself returns QV_OK. */
QV_API int32_t qv_EntfernungskontrollePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                          double* dEntfGerechnet, const double* dEntfGemessen,
                                          double* dAbweichungZulaessig, double* dAbweichung,
                                          qv_enmResult* ergebnis);
/* dAnlegemass, dEndmass default 0. */
QV_API int32_t qv_LinienelementeAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW,
                                          double dEndRW, double dEndHW, double* dEntfGerechnet,
                                          const double* dAnlegemass, const double* dEndmass,
                                          double* dAbweichungZulaessig, double* dAbweichung,
                                          double* dMassstab, qv_enmResult* ergebnis);
/* The two optional inputs stand between outputs, and only the const marks them as inputs. A
   double* converts silently to const double*, so an output variable passed in their place compiles
   without a warning. */
QV_API int32_t qv_LinienelementeAnschlussPnr(qv_objekt* objekt, const char* vPnr1,
                                             const char* vPnr2, double* dEntfGerechnet,
                                             const double* dAnlegemass, const double* dEndmass,
                                             double* dAbweichungZulaessig, double* dAbweichung,
                                             double* dMassstab, qv_enmResult* ergebnis);
/* The counterpart of qv_Messlinie: here the third point goes in as coordinates and comes back as
   dLinie and dSeitwaerts, while qv_Messlinie takes these two values and gives back coordinates. */
QV_API int32_t qv_Linienelemente(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                 double dEndHW, double dLinelRW, double dLinelHW, double* dLinie,
                                 double* dSeitwaerts, qv_enmResult* ergebnis);
/* The first two numbers fix the line and its direction, the third is the point to be referred to
   it. All three have the same type, so a wrong order is not caught by the compiler. */
QV_API int32_t qv_LinienelementePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                    const char* vLinelpnr, double* dLinie, double* dSeitwaerts,
                                    qv_enmResult* ergebnis);
/* dAnschlussrichtung has no unit in its name but falls under the gon rule like dNordrichtungGon. A
   full circle is 400 gon, so 50 gon are 45 degrees; convert before passing the values to the
   trigonometric functions of C, which expect radians. */
QV_API int32_t qv_PolarelementeAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW,
                                         double dEndRW, double dEndHW, double* dEntfGerechnet,
                                         double* dAnschlussrichtung, double* dNordrichtungGon,
                                         qv_enmResult* ergebnis);
/* The outputs have the same order as in the coordinate form, so the code that handles the results
   can serve both. */
QV_API int32_t qv_PolarelementeAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                            double* dEntfGerechnet, double* dAnschlussrichtung,
                                            double* dNordrichtungGon, qv_enmResult* ergebnis);
/* dAnschlussrichtungGemessen default 0. */
QV_API int32_t qv_Polarelemente(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                double dEndHW, double dPolelRW, double dPolelHW,
                                double* dPolelWinkelGon, double* dPolelStrecke,
                                const double* dAnschlussrichtungGemessen, double* dNordrichtung,
                                qv_enmResult* ergebnis);
/* dAnschlussrichtungGemessen is an input although it follows two outputs. To hand over a reading
   of 12.5 gon, pass the address of a variable, or in C99 a compound literal such as
   &(double){12.5}; NULL means a reading of 0. */
QV_API int32_t qv_PolarelementePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                   const char* vPolelpnr, double* dPolelWinkelGon,
                                   double* dPolelStrecke, const double* dAnschlussrichtungGemessen,
                                   double* dNordrichtung, qv_enmResult* ergebnis);
/* The parameter list equals that of qv_LinienelementeAnschluss, so the compiler cannot notice when
   one is called for the other. This one belongs with qv_Messlinie, which computes the new points. */
QV_API int32_t qv_MesslinieAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                                     double dEndHW, double* dEntfGerechnet,
                                     const double* dAnlegemass, const double* dEndmass,
                                     double* dAbweichungZulaessig, double* dAbweichung,
                                     double* dMassstab, qv_enmResult* ergebnis);
/* As in the coordinate form, dAnlegemass and dEndmass come before the deviation outputs, whereas
   qv_MessliniePnr has them at the end, behind the new point. */
QV_API int32_t qv_MesslinieAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                        double* dEntfGerechnet, const double* dAnlegemass,
                                        const double* dEndmass, double* dAbweichungZulaessig,
                                        double* dAbweichung, double* dMassstab,
                                        qv_enmResult* ergebnis);
/* Takes dAnlegemass and dEndmass themselves, not the dMassstab found by qv_MesslinieAnschluss. A
   caller who gave the two values there must give them again here for each point, since nothing in
   this call refers back to the earlier one. */
QV_API int32_t qv_Messlinie(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                            double dEndHW, double dLinie, double dSeitwaerts, double* dNeupunktRw,
                            double* dNeupunktHw, const double* dAnlegemass, const double* dEndmass,
                            qv_enmResult* ergebnis);
/* The new point comes back as coordinates only. The call takes no number for it, so a later Pnr
   call cannot name this point on the strength of this call. */
QV_API int32_t qv_MessliniePnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                               double dLinie, double dSeitwaerts, double* dNeupunktRw,
                               double* dNeupunktHw, const double* dAnlegemass,
                               const double* dEndmass, qv_enmResult* ergebnis);
/* dStreckeGemessen default 0. */
QV_API int32_t qv_PolarpunktAnschluss(qv_objekt* objekt, double dAnfRW, double dAnfHW,
                                      double dEndRW, double dEndHW, double* dStreckeGerechnet,
                                      const double* dStreckeGemessen, double* dNordrichtungGon,
                                      double* dAbweichungZulaessig, double* dAbweichung,
                                      double* dMassstab, qv_enmResult* ergebnis);
/* dMassstab is an output here and an optional input of qv_Polarpunkt. A caller who wants the scale
   found here to be used must pass it on, because NULL there means a scale of 1. */
QV_API int32_t qv_PolarpunktAnschlussPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                         double* dStreckeGerechnet, const double* dStreckeGemessen,
                                         double* dNordrichtungGon, double* dAbweichungZulaessig,
                                         double* dAbweichung, double* dMassstab,
                                         qv_enmResult* ergebnis);
/* dOrientierungGon default 0, dMassstab default 1. */
QV_API int32_t qv_Polarpunkt(qv_objekt* objekt, double dAnfRW, double dAnfHW, double dEndRW,
                             double dEndHW, double dWinkelGon, double dStrecke, double* dNeupunktRw,
                             double* dNeupunktHw, const double* dOrientierungGon,
                             const double* dMassstab, qv_enmResult* ergebnis);
/* With both options NULL the direction is not turned and the distance not scaled. The scale is a
   factor near 1, not a correction in metres or ppm: 1.0001 changes a distance of 200 m by about
   0.02 m. */
QV_API int32_t qv_PolarpunktPnr(qv_objekt* objekt, const char* vPnr1, const char* vPnr2,
                                double dWinkelGon, double dStrecke, double* dNeupunktRw,
                                double* dNeupunktHw, const double* dOrientierungGon,
                                const double* dMassstab, qv_enmResult* ergebnis);

/* ------------------------------------------------------------------------ */
/* Intersections. eSchnittart: default 0 (lines), 9 (circle and line),      */
/* 15 (circles). The parallel distances and the points default to 0; the    */
/* optional point numbers of the twins default to "0" (lines) and "" .      */

QV_API int32_t qv_SchnittGeradeGerade(
    qv_objekt* objekt, double dGerade1RW1, double dGerade1HW1, double dGerade1RW2,
    double dGerade1HW2, double dGerade2RW1, double dGerade2HW1, double dGerade2RW2,
    double dGerade2HW2, double* dSchnittpunktRW, double* dSchnittpunktHW, double* dSchnittwinkelGon,
    const qv_enmArtGeradenschnitt* eSchnittart, const double* dGerade1Parallenabstand,
    const double* dGerade2Parallenabstand, const double* dGerade1PunktRW,
    const double* dGerade1PunktHW, const double* dGerade2PunktRW, const double* dGerade2PunktHW,
    qv_enmResult* ergebnis);
/* vGerade1Pnr and vGerade2Pnr each replace an RW/HW pair of the coordinate form. Their default "0"
   is itself a possible point number, so pass the number explicitly when eSchnittart names a
   Parallpunkt or Senkrpunkt. Only the values 0 to 8 describe two lines. */
QV_API int32_t qv_SchnittGeradeGeradePnr(
    qv_objekt* objekt, const char* vGerade1Pnr1, const char* vGerade1Pnr2, const char* vGerade2Pnr1,
    const char* vGerade2Pnr2, double* dSchnittpunktRW, double* dSchnittpunktHW,
    double* dSchnittwinkelGon, const qv_enmArtGeradenschnitt* eSchnittart,
    const double* dGerade1Parallenabstand, const double* dGerade2Parallenabstand,
    const char* vGerade1Pnr, const char* vGerade2Pnr, qv_enmResult* ergebnis);
/* Look at iAnzahlSchnittpunkte before using the two points, since a line can touch or miss the
   circle. It is an int16_t: through a cast pointer to an int only two of the four bytes would be
   set. The circle comes first in the parameters, while the names of eSchnittart 9 to 14 put the
   line first. */
QV_API int32_t qv_SchnittKreisGerade(
    qv_objekt* objekt, double dKreisMittelpunktRW, double dKreisMittelpunktHW, double dKreisRadius,
    double dGeradeRW1, double dGeradeHW1, double dGeradeRW2, double dGeradeHW2,
    double* dSchnittpunkt1RW, double* dSchnittpunkt1HW, double* dSchnittpunkt2RW,
    double* dSchnittpunkt2HW, double* dSchnittwinkelGon, int16_t* iAnzahlSchnittpunkte,
    const qv_enmArtGeradenschnitt* eSchnittart, const double* dGeradeParallenabstand,
    const double* dKreisPunktRW, const double* dKreisPunktHW, const double* dGeradePunktRW,
    const double* dGeradePunktHW, qv_enmResult* ergebnis);
/* dKreisRadius is passed by value and so has no default; it needs some value even when eSchnittart
   takes the circle from a point. The optional circle point stands before the optional line point,
   and both are texts, so a swap goes unnoticed. */
QV_API int32_t qv_SchnittKreisGeradePnr(
    qv_objekt* objekt, const char* vKreisMittelpunktPnr, double dKreisRadius,
    const char* vGeradePnr1, const char* vGeradePnr2, double* dSchnittpunkt1RW,
    double* dSchnittpunkt1HW, double* dSchnittpunkt2RW, double* dSchnittpunkt2HW,
    double* dSchnittwinkelGon, int16_t* iAnzahlSchnittpunkte,
    const qv_enmArtGeradenschnitt* eSchnittart, const double* dGeradeParallenabstand,
    const char* vKreisPunktPnr, const char* vGeradePunktPnr, qv_enmResult* ergebnis);
/* One angle is enough for two points, because two circles cross at the same angle in both.
   Example: centres (0, 0) and (6, 0) with radii of 5 m meet at (3, 4) and (3, -4). Code that
   depends on which of the two comes first should compare the coordinates. */
QV_API int32_t qv_SchnittKreisKreis(
    qv_objekt* objekt, double dKreis1MittelpunktRW, double dKreis1MittelpunktHW,
    double dKreis1Radius, double dKreis2MittelpunktRW, double dKreis2MittelpunktHW,
    double dKreis2Radius, double* dSchnittpunkt1RW, double* dSchnittpunkt1HW,
    double* dSchnittpunkt2RW, double* dSchnittpunkt2HW, double* dSchnittwinkelGon,
    int16_t* iAnzahlSchnittpunkte, const qv_enmArtGeradenschnitt* eSchnittart,
    const double* dKreis1PunktRW, const double* dKreis1PunktHW, const double* dKreis2PunktRW,
    const double* dKreis2PunktHW, qv_enmResult* ergebnis);
/* Here each radius follows the number of its centre, and the two numbers for points on the circles
   stand at the end. As the radii are plain values, both must be given in every mode. */
QV_API int32_t qv_SchnittKreisKreisPnr(qv_objekt* objekt, const char* vKreis1MittelPnr,
                                       double dKreis1Radius, const char* vKreis2MittelPnr,
                                       double dKreis2Radius, double* dSchnittpunkt1RW,
                                       double* dSchnittpunkt1HW, double* dSchnittpunkt2RW,
                                       double* dSchnittpunkt2HW, double* dSchnittwinkelGon,
                                       int16_t* iAnzahlSchnittpunkte,
                                       const qv_enmArtGeradenschnitt* eSchnittart,
                                       const char* vKreis1Pnr, const char* vKreis2Pnr,
                                       qv_enmResult* ergebnis);

/* ------------------------------------------------------------------------ */
/* Area, best fit, free stationing, resection, forward intersection          */

QV_API int32_t qv_Flaechenberechnung(qv_objekt* objekt, const double* dPunktRW,
                                     int32_t dPunktRW_laenge, const double* dPunktHW,
                                     int32_t dPunktHW_laenge, const double* dRadius,
                                     int32_t dRadius_laenge, int32_t lPunktanzahl, double* dFlaeche,
                                     double* dUmring, double* dBogenflaeche,
                                     qv_enmResult* ergebnis);
/* vPunktPnr is an array of text pointers, and vPunktPnr_laenge counts these pointers, not
   characters. vPunktPnr[i] and dRadius[i] belong together, so sorting or removing a point means
   doing the same to its radius. Both arrays need at least lPunktanzahl elements; further ones are
   not used. */
QV_API int32_t qv_FlaechenberechnungPnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                        int32_t vPunktPnr_laenge, const double* dRadius,
                                        int32_t dRadius_laenge, int32_t lPunktanzahl,
                                        double* dFlaeche, double* dUmring, double* dBogenflaeche,
                                        qv_enmResult* ergebnis);
/* The result is a qv_variant, but the Pnr twin gives a qv_enmResult. The variant takes 8 bytes and
   the code 4, so casting one pointer to the other writes past the variable. The line is handed
   back as two points, a form that also suits a line running due north, which has no finite slope
   in HW over RW. */
QV_API int32_t qv_AusgleichendeGerade(qv_objekt* objekt, const double* dPunktRW,
                                      int32_t dPunktRW_laenge, const double* dPunktHW,
                                      int32_t dPunktHW_laenge, int32_t lPunktanzahl,
                                      double* AusgleichendeGeradeAnfRW,
                                      double* AusgleichendeGeradeAnfHW,
                                      double* AusgleichendeGeradeEndRW,
                                      double* AusgleichendeGeradeEndHW, qv_variant* ergebnis);
/* Reports an enmResult code, unlike the coordinate form, so a caller who switches between the two
   must change the evaluation of ergebnis as well. */
QV_API int32_t qv_AusgleichendeGeradePnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                         int32_t vPunktPnr_laenge, int32_t lPunktanzahl,
                                         double* AusgleichendeGeradeAnfRW,
                                         double* AusgleichendeGeradeAnfHW,
                                         double* AusgleichendeGeradeEndRW,
                                         double* AusgleichendeGeradeEndHW, qv_enmResult* ergebnis);
/* A circle has three unknowns, two for the centre and one for the radius, so at least three points
   not on one line are needed to fix it. The remaining distances of the points from the circle are
   not handed back; compute them from centre and radius if needed. */
QV_API int32_t qv_AusgleichenderKreis(qv_objekt* objekt, const double* dPunktRW,
                                      int32_t dPunktRW_laenge, const double* dPunktHW,
                                      int32_t dPunktHW_laenge, int32_t lPunktanzahl,
                                      double* dAusgleichenderKreisMittelpunktRW,
                                      double* AusgleichenderKreisMittelpunktHW,
                                      double* dAusgleichenderKreisRadius, qv_enmResult* ergebnis);
/* The centre comes back as coordinates without a point number. The three outputs are plain double
   pointers of the same type, so their order (RW, HW, radius) must be kept with care. */
QV_API int32_t qv_AusgleichenderKreisPnr(qv_objekt* objekt, const char* const* vPunktPnr,
                                         int32_t vPunktPnr_laenge, int32_t lPunktanzahl,
                                         double* dAusgleichenderKreisMittelpunktRW,
                                         double* AusgleichenderKreisMittelpunktHW,
                                         double* dAusgleichenderKreisRadius,
                                         qv_enmResult* ergebnis);
/* bTransformationsartHelmert: non-zero = Helmert fit (scale free), 0 =
 * congruent fit (scale 1). */
QV_API int32_t qv_FreieStationierung(
    qv_objekt* objekt, const double* dPunktRW, int32_t dPunktRW_laenge, const double* dPunktHW,
    int32_t dPunktHW_laenge, const double* dRichtungGon, int32_t dRichtungGon_laenge,
    const double* dVkgon, int32_t dVkgon_laenge, const double* dStrecke, int32_t dStrecke_laenge,
    int32_t lPunktanzahl, double* dStandPunktRW, double* dStandPunktHW,
    int32_t bTransformationsartHelmert, double* dVRechts, int32_t dVRechts_laenge, double* dVHoch,
    int32_t dVHoch_laenge, double* dWL, int32_t dWL_laenge, double* dMassstab, double* dEpsilonGon,
    double* dStandardabwMK, double* FStandardabwML, qv_enmResult* ergebnis);
/* All arrays run in parallel: element i of the numbers, directions, dVkgon, distances and the
   three outputs dVRechts, dVHoch and dWL concerns the same point. The caller provides the output
   arrays and states their size, so for 5 points all seven need 5 elements or more.
   bTransformationsartHelmert is an input among the outputs. */
QV_API int32_t qv_FreieStationierungPnr(
    qv_objekt* objekt, const char* const* vPunktPnr, int32_t vPunktPnr_laenge,
    const double* dRichtungGon, int32_t dRichtungGon_laenge, const double* dVkgon,
    int32_t dVkgon_laenge, const double* dStrecke, int32_t dStrecke_laenge, int32_t lPunktanzahl,
    double* dStandPunktRW, double* dStandPunktHW, int32_t bTransformationsartHelmert,
    double* dVRechts, int32_t dVRechts_laenge, double* dVHoch, int32_t dVHoch_laenge, double* dWL,
    int32_t dWL_laenge, double* dMassstab, double* dEpsilonGon, double* dStandardabwMK,
    double* FStandardabwML, qv_enmResult* ergebnis);
/* Meant to follow qv_FreieStationierung: its station, dEpsilonGon and dMassstab go in here by
   value, once per new point. Mind the order: here dEpsilonGon comes before dMassstab and dStrecke
   before dVkgon, while the stationing has both pairs the other way round. All are doubles, so a
   mix-up compiles. */
QV_API int32_t qv_FreieStationierungKleinpunkt(qv_objekt* objekt, double dStandPunktRW,
                                               double dStandPunktHW, double dEpsilonGon,
                                               double dMassstab, double dRichtungGon,
                                               double dStrecke, double dVkgon,
                                               double* dKleinpunktRW, double* dKleinpunktHW,
                                               qv_variant* ergebnis);
/* bCassini: non-zero = after Cassini. */
QV_API int32_t qv_Rueckwaertsschnitt(qv_objekt* objekt, double dPunkt1RW, double dPunkt1HW,
                                     double dPunkt1RichtungGon, double dPunkt2RW, double dPunkt2HW,
                                     double dPunkt2RichtungGon, double dPunkt3RW, double dPunkt3HW,
                                     double dPunkt3RichtungGon, int32_t bCassini,
                                     double* dNeupunktRw, double* dNeupunktHw, double* dTauGon1,
                                     double* dTauGon2, qv_enmResult* ergebnis);
/* Each point number is followed by its direction. A resection rests on the differences of the
   directions, so all three must come from the same set-up. If the station lies on the circle
   through the three points, its position cannot be determined; codes 8 and 10 name this case. */
QV_API int32_t qv_RueckwaertsschnittPnr(qv_objekt* objekt, const char* vPunkt1Pnr,
                                        double dPunkt1RichtungGon, const char* vPunkt2Pnr,
                                        double dPunkt2RichtungGon, const char* vPunkt3Pnr,
                                        double dPunkt3RichtungGon, int32_t bCassini,
                                        double* dNeupunktRw, double* dNeupunktHw, double* dTauGon1,
                                        double* dTauGon2, qv_enmResult* ergebnis);
/* At each station the direction to the far point gives the orientation for the direction to the
   new point. Readings of 20 gon to the far point and 70 gon to the new point mean a turn of 50
   gon; so do 390 and 40, as 40 - 390 + 400 = 50. Both readings at one station must belong to one
   set-up. */
QV_API int32_t qv_VorwaertsschnittEbene(
    qv_objekt* objekt, double dStandPunkt1RW, double dStandPunkt1HW, double dFernPunkt1RW,
    double dFernPunkt1HW, double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
    double dStandPunkt2RW, double dStandPunkt2HW, double dFernPunkt2RW, double dFernPunkt2HW,
    double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon, double* dNeupunktRw,
    double* dNeupunktHw, double* dTauGon, qv_enmResult* ergebnis);
/* The parameters come in two blocks of four: station, far point, direction to the far point,
   direction to the new point. Keep each block together; the second reading of one station says
   nothing at the other. */
QV_API int32_t qv_VorwaertsschnittEbenePnr(
    qv_objekt* objekt, const char* vStandPunkt1Pnr, const char* vFernPunkt1Pnr,
    double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon, const char* vStandPunkt2Pnr,
    const char* vFernPunkt2Pnr, double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon,
    double* dNeupunktRw, double* dNeupunktHw, double* dTauGon, qv_enmResult* ergebnis);

/* ------------------------------------------------------------------------ */
/* Conversions: Gauss-Krüger (Bessel 1841), UTM (GRS80); degrees, minutes,   */
/* seconds as whole degrees and minutes and seconds with decimals.           */

QV_API int32_t qv_KonvertierungGeographischNachGK(qv_objekt* objekt,
                                                  double dGeographischeLaengeGrad,
                                                  double dGeographischeBreiteGrad,
                                                  double* dGKRechtswert, double* dGKHochwert,
                                                  qv_variant* ergebnis);
/* Longitude comes before latitude, matching Rechtswert before Hochwert. The three parts add up as
   degrees + minutes / 60 + seconds / 3600: 7 degrees, 30 minutes and 36 seconds are 7 + 0.5 + 0.01
   = 7.51 degrees. */
QV_API int32_t qv_KonvertierungGeographischGMSNachGK(
    qv_objekt* objekt, int32_t lGeographischeLaengeGrad, int32_t lGeographischeLaengeMinute,
    double dGeographischeLaengeSekunde, int32_t lGeographischeBreiteGrad,
    int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde, double* dGKRechtswert,
    double* dGKHochwert, qv_variant* ergebnis);
/* There is no zone argument, unlike in the UTM functions, because a Gauss-Krüger Rechtswert
   carries its zone in the leading digit: 3500000 m lies on the central meridian of zone 3, at 9
   degrees east. A Rechtswert shortened by that digit has lost its zone. */
QV_API int32_t qv_KonvertierungGKNachGeographisch(qv_objekt* objekt, double dGKRechtswert,
                                                  double dGKHochwert, double* dGeographischeLaenge,
                                                  double* dGeographischeBreite,
                                                  qv_variant* ergebnis);
/* Degrees and minutes are int32_t and only the seconds are double, so the six pointers are not
   interchangeable. Compare seconds with a tolerance: 7.51 degrees stand for 7, 30 and 36, but 7.51
   has no exact binary form. */
QV_API int32_t qv_KonvertierungGKNachGeographischGMS(
    qv_objekt* objekt, double dGKRechtswert, double dGKHochwert, int32_t* lGeographischeLaengeGrad,
    int32_t* lGeographischeLaengeMinuten, double* dGeographischeLaengeSekunden,
    int32_t* lGeographischeBreiteGrad, int32_t* lGeographischeBreiteMinuten,
    double* dGeographischeBreiteSekunden, qv_variant* ergebnis);
/* lZone is needed because the eastings repeat in every zone: 500000 m is the central meridian in
   each of them. That meridian lies at 6 * zone - 183 degrees, so zone 32 has 9 degrees east and
   zone 33 has 15. */
QV_API int32_t qv_KonvertierungUTMNachGeographisch(qv_objekt* objekt, double dEasting,
                                                   double dNorthing, int32_t lZone,
                                                   double* dGeographischeLaengeGrad,
                                                   double* dGeographischeBreiteGrad,
                                                   qv_variant* ergebnis);
/* The zone goes in by value here, while the opposite direction hands it back through a pointer.
   For a round trip, keep the zone together with easting and northing, as the two coordinates alone
   do not identify the place. */
QV_API int32_t qv_KonvertierungUTMNachGeographischGMS(
    qv_objekt* objekt, double dEasting, double dNorthing, int32_t lZone,
    int32_t* lGeographischeLaengeGrad, int32_t* lGeographischeLaengeMinuten,
    double* dGeographischeLaengeSekunden, int32_t* lGeographischeBreiteGrad,
    int32_t* lGeographischeBreiteMinuten, double* dGeographischeBreiteSekunden,
    qv_variant* ergebnis);
/* lZone is an output. */
QV_API int32_t qv_KonvertierungGeographischNachUTM(qv_objekt* objekt,
                                                   double dGeographischeLaengeGrad,
                                                   double dGeographischeBreiteGrad, int32_t* lZone,
                                                   double* dEasting, double* dNorthing,
                                                   qv_variant* ergebnis);
/* The zone comes back before the coordinates and has to be read with them, since neighbouring
   points can fall into different zones. By the regular six-degree division a longitude of 7.51
   degrees gives (7.51 + 180) / 6 = 31.25, hence zone 32. */
QV_API int32_t qv_KonvertierungGeographischGMSNachUTM(
    qv_objekt* objekt, int32_t lGeographischeLaengeGrad, int32_t lGeographischeLaengeMinute,
    double dGeographischeLaengeSekunde, int32_t lGeographischeBreiteGrad,
    int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde, int32_t* lZone,
    double* dEasting, double* dNorthing, qv_variant* ergebnis);

/* ------------------------------------------------------------------------ */
/* Helmert and affine transformations. bMasstabaenderungZulaessig: non-zero  */
/* = scale free. The *Passpunktdatei functions take the control-point file   */
/* as their first text. lNachkomma default 3.                                */

QV_API int32_t qv_HelmertTransformationParameter(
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
    double* dMassstab, double* dDrehwinkelGon, qv_enmResult* ergebnis);
/* The control points come from the file, so there is no lPunktanzahl, and no output tells how many
   there were. The caller has to make the three residual arrays large enough beforehand. After
   QV_FEHLER_FELD_ZU_KURZ nothing has been written, and the call can be repeated with longer
   arrays. */
QV_API int32_t qv_HelmertTransformationParameterPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, int32_t bMasstabaenderungZulaessig,
    double* dSchwerpunktAltesSystemRW, double* dSchwerpunktAltesSystemHW,
    double* dSchwerpunktNeuesSystemRW, double* dSchwerpunktNeuesSystemHW, double* dParamA,
    double* dParamB, double* dRestklaffeVY, int32_t dRestklaffeVY_laenge, double* dRestklaffeVX,
    int32_t dRestklaffeVX_laenge, double* dLinieareAbweichungWL,
    int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand, double* dMassstab,
    double* dDrehwinkelGon, qv_enmResult* ergebnis);
/* The two outputs stand in the middle, between the old coordinates and the parameters. The
   centroids, ParamA, ParamB and dMaximalerAbstand must all stem from the same parameter call,
   since values from different fits do not belong together. dMaximalerAbstand is the one argument
   that qv_HelmertTransformationNeupunkt lacks. */
QV_API int32_t qv_HelmertTransformationNeupunktSigmamax(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double dSchwerpunktNeuesSystemRW, double dSchwerpunktNeuesSystemHW, double ParamA,
    double ParamB, double dMaximalerAbstand, qv_enmResult* ergebnis);
/* The point is referred to the centroids, so these are part of the transformation and not mere
   information. With scale 1 and no rotation only their difference acts: for centroids of 1000
   (old) and 1005 (new), 1010 becomes 1015. */
QV_API int32_t qv_HelmertTransformationNeupunkt(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double dSchwerpunktNeuesSystemRW, double dSchwerpunktNeuesSystemHW, double ParamA,
    double ParamB, qv_enmResult* ergebnis);
/* Takes no points and hands none back: it works on the point store, which all objects share, so
   its effect is not limited to the object passed in. Needs the same set of parameters as the
   function for a single point. */
QV_API int32_t qv_HelmertTransformationAlleKoordinaten(
    qv_objekt* objekt, double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double dSchwerpunktNeuesSystemRW, double dSchwerpunktNeuesSystemHW, double ParamA,
    double ParamB, double dMaximalerAbstand, qv_enmResult* ergebnis);
/* The order of the names is coordinate file, control-point file, transformed file. All are plain
   texts, so the compiler does not notice when the file to be written is swapped with one to be
   read. With NULL for lNachkomma the default of 3 decimals means millimetres, as coordinates are
   in metres. */
QV_API int32_t qv_HelmertTransformationKoordinatendateiPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, const char* strPasspunktdateiName,
    const char* strTransformiertedateiName, const int32_t* lNachkomma, qv_enmResult* ergebnis);
/* Six parameters are to be found and each control point gives two equations, so three points not
   on one line are the minimum; the four parameters of a Helmert fit need two. Each axis has its
   own scale and rotation, hence two of each in the outputs. The seven arrays run in parallel and
   need lPunktanzahl elements. */
QV_API int32_t qv_AffinTransformationParameter(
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
    qv_enmResult* ergebnis);
/* Has no switch for the scale, because free scales on both axes are part of an affine fit. As in
   the Helmert form the number of control points is not handed back, so the residual arrays must be
   sized for the largest file expected. */
QV_API int32_t qv_AffinTransformationParameterPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, double* dSchwerpunktAltesSystemRW,
    double* dSchwerpunktAltesSystemHW, double* dSchwerpunktNeuesSystemRW,
    double* dSchwerpunktNeuesSystemHW, double* dParamA10, double* dParamA11, double* dParamA12,
    double* dParamA20, double* dParamA21, double* dParamA22, double* dRestklaffeVY,
    int32_t dRestklaffeVY_laenge, double* dRestklaffeVX, int32_t dRestklaffeVX_laenge,
    double* dLinieareAbweichungWL, int32_t dLinieareAbweichungWL_laenge, double* dMaximalerAbstand,
    double* dMassstab1, double* dMassstab2, double* dDrehwinkel1Gon, double* dDrehwinkel2Gon,
    qv_enmResult* ergebnis);
/* Beyond the plain form it takes the old centroid and dMaximalerAbstand, both from the same
   parameter call as the six parameters. Unlike the Helmert functions it has no argument for the
   new centroid. */
QV_API int32_t qv_AffinTransformationNeupunktSigmamax(
    qv_objekt* objekt, double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW,
    double* dNeupunktNeuesSystemRW, double* dNeupunktNeuesSystemHW,
    double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW, double ParamA10,
    double ParamA11, double ParamA12, double ParamA20, double ParamA21, double ParamA22,
    double dMaximalerAbstand, qv_enmResult* ergebnis);
/* No centroid is passed, so the shift must be contained in the six parameters. They then act on
   full coordinates: at a Hochwert of 5500000 m an error of 0.000000001 in a factor moves the point
   by 5.5 mm. Pass the parameters on as unrounded doubles, never through a text with few decimals. */
QV_API int32_t qv_AffinTransformationNeupunkt(qv_objekt* objekt, double dNeupunktAltesSystemRW,
                                              double dNeupunktAltesSystemHW,
                                              double* dNeupunktNeuesSystemRW,
                                              double* dNeupunktNeuesSystemHW, double ParamA10,
                                              double ParamA11, double ParamA12, double ParamA20,
                                              double ParamA21, double ParamA22,
                                              qv_enmResult* ergebnis);
/* Like the Helmert function for all coordinates it acts on the shared store and returns only a
   code. Nine doubles in a row follow the object: centroid, first row of parameters, second row,
   maximum distance; a shifted argument is not detected. */
QV_API int32_t qv_AffinTransformationAlleKoordinatenSigmamax(
    qv_objekt* objekt, double dSchwerpunktAltesSystemRW, double dSchwerpunktAltesSystemHW,
    double ParamA10, double ParamA11, double ParamA12, double ParamA20, double ParamA21,
    double ParamA22, double dMaximalerAbstand, qv_enmResult* ergebnis);
/* The same without centroid and maximum distance. The parameters go in the order in which
   qv_AffinTransformationParameter hands them back, A10 to A12 and then A20 to A22. */
QV_API int32_t qv_AffinTransformationAlleKoordinaten(qv_objekt* objekt, double ParamA10,
                                                     double ParamA11, double ParamA12,
                                                     double ParamA20, double ParamA21,
                                                     double ParamA22, qv_enmResult* ergebnis);
/* Has the same parameter list as the Helmert function for files, so the compiler cannot tell the
   two apart. Neither the parameters nor the residuals are handed back; to judge the fit, call
   qv_AffinTransformationParameterPasspunktdatei with the control-point file. */
QV_API int32_t qv_AffinTransformationKoordinatendateiPasspunktdatei(
    qv_objekt* objekt, const char* strKoordinatendateiName, const char* strPasspunktdateiName,
    const char* strTransformiertedateiName, const int32_t* lNachkomma, qv_enmResult* ergebnis);

/* ------------------------------------------------------------------------ */
/* Circle through three points, coordinate files                             */

QV_API int32_t qv_KreisMittelpunkt(qv_objekt* objekt, double dBogenpunkt1RW, double dBogenpunkt1HW,
                                   double dBogenpunkt2RW, double dBogenpunkt2HW,
                                   double dBogenpunkt3RW, double dBogenpunkt3HW,
                                   double* dMittelpunktRW, double* dMittelpunkt3HW, double* dRadius,
                                   double* dSchnittwinkelGon, qv_variant* ergebnis);
/* Three different points that do not lie on one line fix exactly one circle. Example: (0, 0), (6,
   0) and (0, 8) give the centre (3, 4) and a radius of 5. The result is a qv_variant and not an
   enmResult code, so check art before reading wert. */
QV_API int32_t qv_KreisMittelpunktPnr(qv_objekt* objekt, const char* vBogenpunkt1Pnr,
                                      const char* vBogenpunkt2Pnr, const char* vBogenpunkt3Pnr,
                                      double* dMittelpunktRW, double* dMittelpunktHW,
                                      double* dRadius, double* dSchnittwinkelGon,
                                      qv_variant* ergebnis);
/* ergebnis: the number of points in the store afterwards, or -1. */
QV_API int32_t qv_KoordinatendateiLesen(qv_objekt* objekt, const char* strKoordinatendateiName,
                                        int32_t* ergebnis);
/* ergebnis: the number of lines written, or -1. lNachkomma default 3. */
QV_API int32_t qv_KoordinatendateiSchreiben(qv_objekt* objekt, const char* strKoordinatendateiName,
                                            const int32_t* lNachkomma, int32_t* ergebnis);

#ifdef __cplusplus
}
#endif

#endif /* QUORVANE_QV_H */
