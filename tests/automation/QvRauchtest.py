"""Smoke test of libquorvane_qv.so from Python (ctypes), as a script client
uses it: a KOR file read, an intersection and a distance check by point
numbers, the store written with 2 decimals (compared byte for byte with a
file written by hand), and the status of a bad call.

Usage: QvRauchtest.py <path of libquorvane_qv.so>  (working folder: tests/automation)
"""
import ctypes
import math
import os
import sys
import tempfile

QV_OK = 0
QV_FEHLER_NULLZEIGER = -3
QV_FEHLER_NICHT_ENDLICH = -4
qv_ok = 0
qv_Fehler_Allgemein = 1
qv_Fehler_PunktNichtVorhanden = 6


def main():
    ordner = tempfile.mkdtemp(prefix="quorvane-py-")
    os.environ["QUORVANE_HOME"] = ordner  # read when the first object starts
    lib = ctypes.CDLL(sys.argv[1])

    D, I32, S = ctypes.c_double, ctypes.c_int32, ctypes.c_char_p
    PD, PI32 = ctypes.POINTER(ctypes.c_double), ctypes.POINTER(ctypes.c_int32)
    lib.qv_erzeugen.restype = ctypes.c_void_p
    lib.qv_freigeben.argtypes = [ctypes.c_void_p]
    lib.qv_fehlertext.restype = ctypes.c_char_p
    lib.qv_KoordinatendateiLesen.argtypes = [ctypes.c_void_p, S, PI32]
    lib.qv_KoordinatendateiSchreiben.argtypes = [ctypes.c_void_p, S, PI32, PI32]
    lib.qv_SchnittGeradeGeradePnr.argtypes = [ctypes.c_void_p, S, S, S, S, PD, PD, PD, PI32, PD,
                                              PD, S, S, PI32]
    lib.qv_EntfernungskontrollePnr.argtypes = [ctypes.c_void_p, S, S, PD, PD, PD, PD, PI32]
    lib.qv_Entfernungskontrolle.argtypes = [ctypes.c_void_p, D, D, D, D, PD, PD, PD, PD, PI32]

    fehler = []

    def pruefen(bedingung, was):
        if not bedingung:
            fehler.append(was)

    qv = lib.qv_erzeugen()
    pruefen(qv is not None, "qv_erzeugen")
    anzahl, e = I32(-2), I32(-1)
    pruefen(lib.qv_KoordinatendateiLesen(qv, b"data/Gerade.kor", ctypes.byref(anzahl)) == QV_OK,
            "KoordinatendateiLesen")
    pruefen(anzahl.value == 4, "4 Punkte")

    rw, hw, winkel = D(-7.25), D(-7.25), D(-7.25)
    status = lib.qv_SchnittGeradeGeradePnr(qv, b"100", b"101", b"102", b"103", ctypes.byref(rw),
                                           ctypes.byref(hw), ctypes.byref(winkel), None, None,
                                           None, None, None, ctypes.byref(e))
    pruefen(status == QV_OK and e.value == qv_ok, "SchnittGeradeGeradePnr")
    pruefen(abs(rw.value - 5) < 1e-9 and abs(hw.value - 5) < 1e-9, "Schnittpunkt (5, 5)")
    pruefen(abs(winkel.value - 100) < 1e-9, "Schnittwinkel 100 gon")

    s = D(-7.25)
    status = lib.qv_EntfernungskontrollePnr(qv, b" 100", b"101", ctypes.byref(s), None, None,
                                            None, ctypes.byref(e))
    pruefen(status == QV_OK and e.value == qv_Fehler_Allgemein, "EntfernungskontrollePnr")
    pruefen(abs(s.value - math.sqrt(200)) < 1e-9, "Strecke")
    s = D(-7.25)
    status = lib.qv_EntfernungskontrollePnr(qv, b"999", b"101", ctypes.byref(s), None, None,
                                            None, ctypes.byref(e))
    pruefen(status == QV_OK and e.value == qv_Fehler_PunktNichtVorhanden, "999 fehlt")
    pruefen(s.value == -7.25, "nichts geschrieben")

    ziel = os.path.join(ordner, "Gerade2.kor")
    zwei = I32(2)
    status = lib.qv_KoordinatendateiSchreiben(qv, ziel.encode(), ctypes.byref(zwei),
                                              ctypes.byref(anzahl))
    pruefen(status == QV_OK and anzahl.value == 4, "KoordinatendateiSchreiben")
    with open(ziel, "rb") as f, open("data/Gerade2.kor", "rb") as g:
        pruefen(f.read() == g.read(), "Datei Byte für Byte")
    os.remove(ziel)

    status = lib.qv_Entfernungskontrolle(qv, float("nan"), 0, 3, 4, ctypes.byref(s), None, None,
                                         None, ctypes.byref(e))
    pruefen(status == QV_FEHLER_NICHT_ENDLICH and s.value == -7.25, "NaN")
    pruefen(len(lib.qv_fehlertext()) > 0, "Fehlertext")
    status = lib.qv_EntfernungskontrollePnr(None, b"100", b"101", ctypes.byref(s), None, None,
                                            None, ctypes.byref(e))
    pruefen(status == QV_FEHLER_NULLZEIGER, "ohne Objekt")

    pruefen(lib.qv_freigeben(qv) == QV_OK, "qv_freigeben")
    for name in os.listdir(ordner):
        os.remove(os.path.join(ordner, name))
    os.rmdir(ordner)
    for f in fehler:
        print("nicht erfüllt:", f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
