#!/usr/bin/python3
# Prints, one JSON object a line, every accessible object that the program
# whose process id is given shows through AT-SPI, as a screen reader reads
# them: its depth, role, name, description and states.
import json
import sys
import time

import pyatspi


def buscar(pid):
    # The program registers itself on the bus soon after it starts.
    for _ in range(100):
        for aplicacion in pyatspi.Registry.getDesktop(0):
            if aplicacion is not None and aplicacion.get_process_id() == pid:
                return aplicacion
        time.sleep(0.1)
    return None


def recorrer(objeto, nivel):
    estados = objeto.getState()
    print(json.dumps({
        "nivel": nivel,
        "rol": objeto.getRoleName(),
        "nombre": objeto.name or "",
        "descripcion": objeto.description or "",
        "marcable": estados.contains(pyatspi.STATE_CHECKABLE),
        "marcado": estados.contains(pyatspi.STATE_CHECKED),
        "visible": estados.contains(pyatspi.STATE_SHOWING),
    }, ensure_ascii=False), flush=True)
    for hijo in objeto:
        if hijo is not None:
            recorrer(hijo, nivel + 1)


aplicacion = buscar(int(sys.argv[1]))
if aplicacion is None:
    print("no se encontró el programa en el bus de accesibilidad", file=sys.stderr)
    sys.exit(3)
recorrer(aplicacion, 0)
