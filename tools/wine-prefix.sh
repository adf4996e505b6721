# Sourced by the Windows scripts and by a Windows build's wine-run.sh: a 64-bit Wine prefix
# of their own, and a virtual X display for the programs that need one.
#
#   wine_prefix_create    makes a throw-away prefix in a temporary folder and exports
#                         WINEPREFIX and friends
#   wine_prefix_use DIR   the same with a prefix in DIR, made only if DIR has none yet
#   wine_display_start    starts Xvfb on a display it picks itself and exports DISPLAY
#   wine_cleanup          stops Wine and Xvfb and removes everything the two made
#
# Nothing outside those folders is touched: the user's own ~/.wine stays as it is.

wine_prefix_create() {
    wine_prefix_make "$(mktemp -d "${TMPDIR:-/tmp}/velmora-wine.XXXXXX")"
}

wine_prefix_use() {
    local dir=$1
    mkdir -p "$(dirname "$dir")"
    # Several programs of a build may ask at once: one makes the prefix, the others wait.
    exec {wine_lock}>"$dir.lock"
    flock "$wine_lock"
    if [[ -f "$dir/.velmora-ready" ]]; then
        wine_prefix_environment "$dir"
    else
        rm -rf "$dir"
        mkdir -p "$dir"
        wine_prefix_make "$dir"
        touch "$dir/.velmora-ready"
    fi
    flock -u "$wine_lock"
    exec {wine_lock}>&-
}

wine_prefix_environment() {
    WINEPREFIX=$1
    export WINEPREFIX WINEARCH=win64
    # Debian's wine prints a hint about the missing 32-bit half unless its messages are off.
    export WINEDEBUG=-all
    # Without these wineboot offers to download Mono and Gecko, which nothing here needs.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

wine_prefix_make() {
    wine_prefix_environment "$1"
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
    # Qt lists the fonts in the prefix's Fonts folder; without Wine's Tahoma there the
    # windows fall back to a serif face instead of the one they were laid out in.
    cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
        "$WINEPREFIX/drive_c/windows/Fonts/"
}

wine_display_start() {
    # Xvfb picks a free display itself and writes its number to the descriptor once it
    # accepts connections: no lock files to probe, and no race with another server
    # starting at the same moment.
    local display_file="$WINEPREFIX/xvfb-display" tries=0
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    wine_xvfb_pid=$!
    until [[ -s "$display_file" ]]; do
        tries=$((tries + 1))
        if ((tries > 100)) || ! kill -0 "$wine_xvfb_pid" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(<"$display_file")"
}

wine_cleanup() {
    if [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]]; then
        wineserver --kill >/dev/null 2>&1 || true
        wineserver --wait >/dev/null 2>&1 || true
        # Debian's wine keeps the server's socket folder under /tmp and names it in the prefix.
        local server_dir=""
        if [[ -r "$WINEPREFIX/wineserver" ]]; then
            server_dir="$(cat "$WINEPREFIX/wineserver")"
        fi
        if [[ "$server_dir" == wine-* ]]; then
            rm -rf "${TMPDIR:-/tmp}/$server_dir"
        fi
        rm -rf "$WINEPREFIX"
    fi
    if [[ -n "${wine_xvfb_pid:-}" ]]; then
        kill "$wine_xvfb_pid" 2>/dev/null || true
        wait "$wine_xvfb_pid" 2>/dev/null || true
    fi
}
