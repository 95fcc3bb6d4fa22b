#!/bin/sh
# Runs the command given as on a person's desktop: under a virtual X server
# (a small screen, 800 x 600, unless SANGRIX_PANTALLA says otherwise) with a
# window manager, in a D-Bus session of its own whose accessibility bus
# screen readers read through (at-spi2-core starts it when asked), with Qt's
# accessibility on. Exits 77 (skipped) when one of these is not installed.
for programa in xvfb-run openbox xdotool dbus-run-session; do
    command -v "$programa" >/dev/null 2>&1 || { echo "falta $programa" >&2; exit 77; }
done
pantalla="${SANGRIX_PANTALLA:-800x600x24}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No user's session bus may leak in: the test starts its own.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec xvfb-run -a -s "-screen 0 $pantalla" dbus-run-session -- sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$@"
    estado=$?
    kill $wm 2>/dev/null
    exit $estado
' sh "$@"
