# shellcheck shell=bash
# The one Wine set-up of every script that starts Wine (wine-run, wine-demo, and wine-bench through
# wine-run), so the demo draws what the tests see. Sourced, not run:
#   wine_env W       the environment of a run kept under W (the prefix W/pfx, its home and temp)
#   wine_display     starts a private Xvfb display and points DISPLAY at it (false when it fails)
#   wine_prepare     makes the prefix once: Wine's services, unmanaged windows, the forms' fonts
#   wine_end         ends the prefix's Wine processes and the private display it started
# The tests' folder (wine-run's) is build/wine of the checkout unless QUORLIN_WINE_DIR names another
# (wine_default_dir); the demo's is build/wine-demo unless QUORLIN_DEMO_DIR names another, and the
# demo's own test gives it one of its own. wine_end ends only the server of the prefix in WINEPREFIX
# (wineserver -k) and the display its caller started, so runs in two folders never end each other.

wine_default_dir() {
    echo "${QUORLIN_WINE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/wine}"
}

wine_env() {
    W=$1
    mkdir -p "$W/home" "$W/tmp"
    export WINEPREFIX="$W/pfx" WINEARCH=win64 WINEDEBUG=-all HOME="$W/home" TMPDIR="$W/tmp"
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

wine_display() {
    displayfile=$(mktemp "$W/tmp/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
        [ -s "$displayfile" ] && break
        sleep 0.05
    done
    [ -s "$displayfile" ] || return 1
    DISPLAY=":$(head -n1 "$displayfile")"
    export DISPLAY
}

# Wine's own processes (its desktop among them) bind to the display: they end before it goes, or the
# next run waits on a desktop whose X connection is broken.
wine_end() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
    [ -z "${displayfile:-}" ] || rm -f "$displayfile"
}

# Needs DISPLAY set. Concurrent callers wait for whoever makes the prefix.
wine_prepare() {
    (
        flock 9
        made=""
        if [ ! -f "$WINEPREFIX/.quorlin-ready" ]; then
            made=1
            timeout 120 wineserver -p 30 </dev/null >/dev/null 2>&1 || true
            timeout 300 wineboot -i </dev/null >/dev/null 2>&1 || true
            # Without a window manager each hidden or destroyed top-level window stalls 2 s otherwise.
            timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
            touch "$WINEPREFIX/.quorlin-ready"
        fi
        if [ ! -f "$WINEPREFIX/.quorlin-fonts" ]; then
            made=1
            # The forms fall back to Tahoma. Debian's Wine finds its own Tahoma only in the prefix's
            # font folder, and that Tahoma lacks most Vietnamese letters (Windows' has them): the
            # system font link fills them in from DejaVu Sans, as Windows links faces for scripts.
            fonts="$WINEPREFIX/drive_c/windows/Fonts"
            mkdir -p "$fonts"
            # Marlett draws the frame buttons of Wine's title bars; without it they show "0 1 r".
            cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
                /usr/share/wine/fonts/marlett.ttf "$fonts/"
            timeout 60 wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v Tahoma /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans' /f >/dev/null 2>&1
            touch "$WINEPREFIX/.quorlin-fonts"
        fi
        # Wine's desktop, started by wineboot, read the settings above before they were made: its tray
        # window would have no title bar. It ends here, so the caller's programs start a new one.
        [ -z "$made" ] || timeout 30 wineserver -k >/dev/null 2>&1 || true
    ) 9>"$W/prefix.lock"
    # The server outlives the caller's run; it must not hold the caller's output open.
    timeout 120 wineserver -p 30 </dev/null >/dev/null 2>&1 || true
}
