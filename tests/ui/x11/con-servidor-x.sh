#!/bin/sh
# Runs the command given under a virtual X server with a window manager, as a
# person's desktop has; exits 77 (skipped) when either is not installed.
for programa in xvfb-run openbox xdotool; do
    command -v "$programa" >/dev/null 2>&1 || { echo "falta $programa" >&2; exit 77; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    "$@"
    estado=$?
    kill $wm 2>/dev/null
    exit $estado
' sh "$@"
