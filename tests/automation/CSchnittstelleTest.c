/* The C interface as a C program uses it (compiled as C99 against
 * libquorvane_qv.so): a KOR file read, an intersection and a distance check
 * by point numbers, the store written with 2 decimals and compared byte for
 * byte with a file written by hand, and the status of bad calls. */
#define _POSIX_C_SOURCE 200809L

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "automation/quorvane_qv.h"

static int fehler = 0;

#define PRUEFEN(bedingung)                                                  \
  do {                                                                      \
    if (!(bedingung)) {                                                     \
      fprintf(stderr, "%s:%d: nicht erfüllt: %s\n", __FILE__, __LINE__, #bedingung); \
      ++fehler;                                                             \
    }                                                                       \
  } while (0)

static int nahe(double a, double b) { return fabs(a - b) < 1e-9; }

/* The whole file, or NULL; *laenge its size. */
static char* lesen(const char* name, long* laenge) {
  FILE* f = fopen(name, "rb");
  char* inhalt;
  if (f == NULL) return NULL;
  fseek(f, 0, SEEK_END);
  *laenge = ftell(f);
  fseek(f, 0, SEEK_SET);
  inhalt = malloc((size_t)*laenge + 1);
  if (inhalt != NULL && fread(inhalt, 1, (size_t)*laenge, f) != (size_t)*laenge) {
    free(inhalt);
    inhalt = NULL;
  }
  fclose(f);
  return inhalt;
}

int main(void) {
  const char* tmp = getenv("TMPDIR");
  char ordner[256];
  char ziel[300];
  qv_objekt* qv;
  int32_t anzahl = -2;
  qv_enmResult e = -1;
  double rw = -7.25, hw = -7.25, winkel = -7.25, s = -7.25;
  const qv_enmArtGeradenschnitt art = qv_Gerade1Orig_Gerade2Orig;
  const int32_t zwei = 2;
  char *geschrieben, *erwartet;
  long lg = 0, le = 0;

  /* The program folder (INI files) of this run, in the temporary folder
   * TMPDIR names (else /tmp). */
  snprintf(ordner, sizeof ordner, "%s/quorvane-c-XXXXXX", tmp != NULL && *tmp ? tmp : "/tmp");
  if (mkdtemp(ordner) == NULL || setenv("QUORVANE_HOME", ordner, 1) != 0) return 1;

  qv = qv_erzeugen();
  PRUEFEN(qv != NULL);
  if (qv == NULL) return 1;

  PRUEFEN(qv_KoordinatendateiLesen(qv, "data/Gerade.kor", &anzahl) == QV_OK);
  PRUEFEN(anzahl == 4);

  /* (0, 0) -> (10, 10) and (0, 10) -> (10, 0) meet at right angles in (5, 5). */
  PRUEFEN(qv_SchnittGeradeGeradePnr(qv, "100", "101", "102", "103", &rw, &hw, &winkel, &art, NULL,
                                    NULL, NULL, NULL, &e) == QV_OK);
  PRUEFEN(e == qv_ok);
  PRUEFEN(nahe(rw, 5) && nahe(hw, 5) && nahe(winkel, 100));

  /* " 100" finds "100"; no measured distance: result 1. */
  PRUEFEN(qv_EntfernungskontrollePnr(qv, " 100", "101", &s, NULL, NULL, NULL, &e) == QV_OK);
  PRUEFEN(e == qv_Fehler_Allgemein);
  PRUEFEN(nahe(s, sqrt(200.0)));
  s = -7.25;
  PRUEFEN(qv_EntfernungskontrollePnr(qv, "999", "101", &s, NULL, NULL, NULL, &e) == QV_OK);
  PRUEFEN(e == qv_Fehler_PunktNichtVorhanden);
  PRUEFEN(s == -7.25);

  /* The store with 2 decimals, byte for byte. */
  snprintf(ziel, sizeof ziel, "%s/Gerade2.kor", ordner);
  PRUEFEN(qv_KoordinatendateiSchreiben(qv, ziel, &zwei, &anzahl) == QV_OK);
  PRUEFEN(anzahl == 4);
  geschrieben = lesen(ziel, &lg);
  erwartet = lesen("data/Gerade2.kor", &le);
  PRUEFEN(geschrieben != NULL && erwartet != NULL && lg == le &&
          memcmp(geschrieben, erwartet, (size_t)lg) == 0);
  free(geschrieben);
  free(erwartet);
  remove(ziel);

  /* Bad calls report a status and write nothing. */
  PRUEFEN(qv_EntfernungskontrollePnr(NULL, "100", "101", &s, NULL, NULL, NULL, &e) ==
          QV_FEHLER_NULLZEIGER);
  PRUEFEN(qv_EntfernungskontrollePnr(qv, NULL, "101", &s, NULL, NULL, NULL, &e) ==
          QV_FEHLER_NULLZEIGER);
  PRUEFEN(strlen(qv_fehlertext()) > 0);
  PRUEFEN(qv_Entfernungskontrolle(qv, NAN, 0, 3, 4, &s, NULL, NULL, NULL, &e) ==
          QV_FEHLER_NICHT_ENDLICH);
  PRUEFEN(s == -7.25);
  PRUEFEN(qv_AusgleichendeGeradePnr(qv, NULL, 0, -1, &rw, &hw, &rw, &hw, &e) ==
          QV_FEHLER_ANZAHL_NEGATIV);

  PRUEFEN(qv_freigeben(qv) == QV_OK);
  remove(ordner);
  if (fehler != 0) fprintf(stderr, "%d Prüfungen nicht erfüllt\n", fehler);
  return fehler == 0 ? 0 : 1;
}
