#!/usr/bin/env python3
"""Draws the program's icon, a page of indented code: the window's 16 x 16 and
32 x 32 PNGs beside this script, and for the desktop's icon theme the PNGs of
48 to 256 pixels, a scalable SVG and the Windows programs' icon file (every
size in one .ico) in packaging/iconos. One drawing on a grid of 16 x 16 units
gives them all, and the picture beside the installer's first and last pages
(packaging/windows/bienvenida.bmp). Needs only the standard library."""
import pathlib
import struct
import zlib

# Index 0 is transparent.
PALETA = [
    (0, 0, 0), (0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255),
    (0, 0, 128), (0, 0, 255), (0, 128, 0), (0, 255, 0), (128, 0, 0),
    (255, 0, 0), (128, 128, 0), (255, 255, 0), (0, 128, 128), (0, 255, 255),
    (128, 0, 128),
]
TRANSPARENTE, NEGRO, GRIS, PLATA, BLANCO, AZUL_OSCURO, AZUL, VERDE = range(8)


def png(pixeles, ruta):
    ruta.write_bytes(datos_png(pixeles))


def datos_png(pixeles):
    alto, ancho = len(pixeles), len(pixeles[0])
    crudo = b"".join(b"\0" + bytes(fila) for fila in pixeles)

    def trozo(tipo, datos):
        cuerpo = tipo + datos
        return struct.pack(">I", len(datos)) + cuerpo + struct.pack(">I", zlib.crc32(cuerpo))

    datos = b"\x89PNG\r\n\x1a\n"
    datos += trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 3, 0, 0, 0))
    datos += trozo(b"PLTE", b"".join(bytes(c) for c in PALETA))
    datos += trozo(b"tRNS", b"\0")
    datos += trozo(b"IDAT", zlib.compress(crudo, 9))
    datos += trozo(b"IEND", b"")
    return datos


def ico(lados, ruta):
    """Each size as a PNG inside the icon file, as Windows reads it since Vista."""
    imagenes = [datos_png(icono(lado)) for lado in lados]
    cabecera = struct.pack("<HHH", 0, 1, len(lados))
    inicio = len(cabecera) + 16 * len(lados)
    entradas = b""
    for lado, imagen in zip(lados, imagenes):
        # A side of 256 is written as 0; the palette's 16 colours as 0 too,
        # as for any image of 8 bits or more.
        entradas += struct.pack("<BBBBHHII", lado % 256, lado % 256, 0, 0, 1, 8,
                                len(imagen), inicio)
        inicio += len(imagen)
    ruta.write_bytes(cabecera + entradas + b"".join(imagenes))


def icono(lado):
    e = lado // 16  # pixels per unit of the 16 x 16 drawing
    p = [[TRANSPARENTE] * lado for _ in range(lado)]

    def caja(x0, y0, x1, y1, color):
        for y in range(y0 * e, y1 * e):
            for x in range(x0 * e, x1 * e):
                p[y][x] = color

    # The page with its folded corner.
    caja(2, 1, 14, 15, NEGRO)
    caja(3, 2, 13, 14, BLANCO)
    caja(11, 1, 14, 4, TRANSPARENTE)
    caja(11, 1, 12, 4, NEGRO)
    caja(11, 3, 14, 4, NEGRO)
    caja(13, 4, 14, 15, NEGRO)
    caja(12, 2, 13, 3, NEGRO)
    # Lines of code at three levels, and the guide of the inner block.
    for y, sangria, largo, color in [(4, 0, 6, AZUL_OSCURO), (6, 2, 6, AZUL), (8, 4, 4, VERDE),
                                     (10, 2, 6, AZUL), (12, 0, 6, AZUL_OSCURO)]:
        caja(4 + sangria, y, 4 + sangria + largo, y + 1, color)
    caja(4, 6, 5, 12, PLATA)
    return p


def svg(pixeles, ruta):
    """One rectangle per run of a colour along a row of the 16 x 16 drawing."""
    rectangulos = []
    for y, fila in enumerate(pixeles):
        x = 0
        while x < len(fila):
            fin = x
            while fin < len(fila) and fila[fin] == fila[x]:
                fin += 1
            if fila[x] != TRANSPARENTE:
                rojo, verde, azul = PALETA[fila[x]]
                rectangulos.append(f'  <rect x="{x}" y="{y}" width="{fin - x}" height="1" '
                                   f'fill="#{rojo:02x}{verde:02x}{azul:02x}"/>')
            x = fin
    ruta.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" '
                    'viewBox="0 0 16 16" shape-rendering="crispEdges">\n'
                    + "\n".join(rectangulos) + "\n</svg>\n")


def bienvenida(ruta):
    """The installer's side picture, 164 x 314 as it asks: the icon at 128
    pixels on a dark blue band, in a 24-bit BMP (rows bottom up, each padded
    to four bytes)."""
    ancho, alto, lado, arriba = 164, 314, 128, 40
    fondo = PALETA[AZUL_OSCURO]
    dibujo = icono(lado)
    izquierda = (ancho - lado) // 2
    filas = []
    for y in range(alto):
        fila = bytearray()
        for x in range(ancho):
            dentro = arriba <= y < arriba + lado and izquierda <= x < izquierda + lado
            indice = dibujo[y - arriba][x - izquierda] if dentro else TRANSPARENTE
            rojo, verde, azul = fondo if indice == TRANSPARENTE else PALETA[indice]
            fila += bytes((azul, verde, rojo))
        fila += b"\0" * (-len(fila) % 4)
        filas.append(bytes(fila))
    pixeles = b"".join(reversed(filas))
    cabecera = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 24, 0, len(pixeles), 2835, 2835,
                           0, 0)
    archivo = struct.pack("<2sIHHI", b"BM", 14 + len(cabecera) + len(pixeles), 0, 0,
                          14 + len(cabecera))
    ruta.write_bytes(archivo + cabecera + pixeles)


carpeta = pathlib.Path(__file__).resolve().parent
for lado in (16, 32):
    png(icono(lado), carpeta / f"sangrix-{lado}.png")

tema = carpeta.parents[2] / "packaging" / "iconos"
tema.mkdir(exist_ok=True)
for lado in (48, 64, 128, 256):
    png(icono(lado), tema / f"sangrix-{lado}.png")
svg(icono(16), tema / "sangrix.svg")
ico((16, 32, 48, 64, 128, 256), tema / "sangrix.ico")
bienvenida(carpeta.parents[2] / "packaging" / "windows" / "bienvenida.bmp")
