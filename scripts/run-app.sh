#!/usr/bin/env bash
# Opens the tutorial, or says in one sentence why it cannot where there is no display.
set -u
app=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
    echo "No display is available to open the tutorial window; run 'make test' for the headless checks or '$app --dump-all' to print every storyboard." >&2
    exit 1
fi
exec "$app" "$@"
