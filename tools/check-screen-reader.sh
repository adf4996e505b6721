#!/usr/bin/env bash
# What a blind user hears. Starts the program under a private X server (Xvfb) with a
# window manager (openbox), a private D-Bus session and Debian's Orca screen reader,
# walks it by real key strokes (xdotool) from the start window through a step, the
# results and the trait selection, in English and in Spanish, and prints after each
# key what Orca would have spoken, as its debug log records it.
#
#   bash tools/check-screen-reader.sh [PROGRAM]     (default: build/app/velmora)
#   bash tools/check-screen-reader.sh --install     installs what it needs, and walks nothing
#
# Works with Orca 43 (Debian 12) and Orca 48 (Debian 13); where the two generations say
# different things, the checks say which they expect of which (orca --version).
# Installs what it needs from Debian's archive when it is missing (as root or with sudo).
# SYNTHESISER=1 lets Speech Dispatcher start its default synthesiser (espeak-ng where it is
# installed), so that the voice Orca asks for, and a change of voice, reach a real one.
# ORCA_LOG=FILE keeps Orca's whole debug log of the first walk there, and of the keys' walk
# in FILE.keys. Exits 1 when a phrase the walk expects was not spoken. Speech is on, but no
# synthesiser runs: nothing is played, only logged. Each key is given two seconds, ample for
# Orca on an idle machine; on a busy one Orca falls behind and keys are lost: KEY_SECONDS=4
# gives each key four.
# The windows, and their texts, come from the tests' record of the design, as
# build/tests/support/window_oracle_dump prints it (WINDOW_ORACLE=PROGRAM names another):
# a window is found by its role and language, never by its class name.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# --- Inside the private D-Bus session -------------------------------------------------------

# Orca writes its log through a buffer, so what it spoke is matched to the keys afterwards,
# by time: every key is noted with the time it was pressed, every utterance carries its own.
now() { date +%H:%M:%S.%6N; }

press() { # KEY TIMES WHAT
    printf '%s\t[%s: %s]\n' "$(now)" "$1" "$3" >>"$work/steps"
    for _ in $(seq "$2"); do
        xdotool key --clearmodifiers "$1"
        sleep "${KEY_SECONDS:-2}"
    done
}

# The walk as the keys and what followed each, utterances indented. An utterance's line ends in
# the voice it was given: straight after the closing quote from Orca 43, after a space from
# Orca 48 (Orca 43 may put " voice=uppercase" between). Key echo ("tab") is left out: Orca logs
# "Presenting keyboard event" just before it. Where Orca is handed the language of a text (from
# its text attributes), "<language: xx>" stands before it.
print_what_was_heard() {
    : >"$work/said"
    : >"$work/languages"
    awk -v quote="'" -v said="$work/said" -v languages="$work/languages" '
        BEGIN { voice = quote "( voice=[a-z]+)? ?[{].*$" }
        / - DEFAULT: Presenting keyboard event$/ { echo = 1; next }
        index($0, " - SPEECH OUTPUT: " quote) {
            text = substr($0, index($0, quote) + 1)
            if (echo) echo = 0
            else if (sub(voice, "", text)) print $1 "\t    " text >said
            next
        }
        / - SPEECH GENERATOR: .* voice requested with language=/ {
            language = substr($0, index($0, "language=" quote) + 10)
            language = substr(language, 1, index(language, quote) - 1)
            if (language != "" && language != "None") print $1 "\t    <language: " language ">" >languages
        }' "$orca_log"
    cut -f2- "$work/said" >"$work/spoken"
    in_time_order "$work/steps" "$work/said" "$work/languages" | tee "$work/heard"
}

# The lines of the files, each "TIME<tab>...", in the order of their times, without them. Orca
# logs the time of day alone, so a walk that goes past midnight has times after it that are
# smaller: those are put on the next day, counted from the walk's first note.
in_time_order() { # FILE...
    awk -F '\t' -v start="$(head -n 1 "$1" | cut -f1)" 'BEGIN { OFS = "\t" }
        { $1 = ($1 < start ? "1 " : "0 ") $1; print }' "$@" | LC_ALL=C sort -s -t $'\t' -k1,1 | cut -f2-
}

# Starts Orca with speech on, as a user has it, so Orca's own words ("selected", "menu") and
# the language it hands its voice are in its log too; sets orca_pid. No synthesiser is
# needed: the session's Speech Dispatcher is told not to start, so Orca only logs what it
# would say and nothing stays running afterwards.
start_orca() { # PREFS_FOLDER DEBUG_LOG OUTPUT
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    if [[ -z ${SYNTHESISER:-} ]]; then
        echo 'DisableAutoSpawn' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    else
        # There is no sound server in the session: Speech Dispatcher, sent to it, stopped
        # answering after Orca's first words, and Orca with it. ALSA's null device takes the sound.
        printf '%s\n' 'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' 'DefaultModule espeak-ng' \
            >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    fi
    # Orca will not start while another Orca of the same user runs, even in another session.
    for _ in $(seq 600); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    orca --enable speech --disable braille --disable main-window --disable splash-window \
        --user-prefs "$1" --debug-file "$2" >"$3" 2>&1 &
    orca_pid=$!
    if ! wait_for_orca "$orca_pid" "${ORCA_READY_SECONDS:-60}"; then
        echo "Orca is not ready: it did not answer on the accessibility bus within ${ORCA_READY_SECONDS:-60} s" >&2
        cat "$3" >&2
        exit 1
    fi
}

# Orca is ready once it has registered its listeners with the accessibility registry and its
# own connection answers a question: it answers only from its main loop, which it enters when
# its start-up is done. Its debug log cannot tell: Orca writes it through a buffer.
wait_for_orca() { # PID SECONDS
    /usr/bin/python3 - "$1" "$2" <<'READY'
import sys
import time

from gi.repository import Gio, GLib

pid, seconds = int(sys.argv[1]), float(sys.argv[2])
deadline = time.monotonic() + seconds


def call(bus, name, path, interface, method, arguments=None, timeout_ms=2000):
    return bus.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, timeout_ms).unpack()


def orcas_connection(a11y):
    events = call(a11y, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                  "GetRegisteredEvents")[0]
    for name in {name for name, event in events if event.startswith("Object:StateChanged:Focused")}:
        owner = call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]
        if owner == pid:
            return name
    return None


session = Gio.bus_get_sync(Gio.BusType.SESSION)
address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]
a11y = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
while time.monotonic() < deadline:
    try:
        name = orcas_connection(a11y)
        if name is not None:
            left = max(1, int((deadline - time.monotonic()) * 1000))
            call(a11y, name, "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), left)
            sys.exit(0)
    except GLib.Error:
        pass
    time.sleep(0.2)
sys.exit(1)
READY
}

# The Speech Dispatcher Orca started (SYNTHESISER=1) would outlive the session.
stop_speech_dispatcher() {
    local pid
    # Its folder in the runtime folder holds a folder "pid" with the file in it.
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || return 0
    stop "$pid"
}

stop() { # PID: asks the process to end, and ends it after fifteen seconds
    kill "$1" 2>/dev/null || true
    for _ in $(seq 30); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.5
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

note() { printf '%s\t%s\n' "$(now)" "$1" >>"$work/steps"; }

# Orca writes its log through a buffer of some kilobytes and, when its shutdown does not finish
# in time, is killed with the last of it unwritten: the last key's words were lost so. Each key
# Orca hears is logged at length, so Shift, which does nothing here, is pressed until the log
# holds a line written after the walk's end.
flush_orca_log() { # DEBUG_LOG
    local end last
    end=$(now)
    for _ in $(seq 30); do
        xdotool key shift
        sleep 0.5
        last=$(tail -c 4096 "$1" | grep -Eo '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]+' | tail -n 1 || true)
        # Past midnight the hour is smaller.
        [[ -n $last && (! $last < $end || ${last:0:2} < ${end:0:2}) ]] && return
    done
    echo "Orca's log was not written up to the walk's end: its last words may be missing" >&2
}

# Keys pressed before the window manager manages the screen are lost, and so are the first
# windows' activations: wait until openbox has announced itself on the root window.
start_openbox() { # LOG: sets openbox_pid
    openbox >"$1" 2>&1 &
    openbox_pid=$!
    local properties
    for _ in $(seq 100); do
        # Read whole, not piped to grep -q: grep leaving at the first match ends obxprop with
        # SIGPIPE once the root window's properties pass its 4 KiB buffer (the accessibility
        # bus's, a toolkit's ...), and with pipefail that reads as no window manager.
        properties=$(obxprop --root 2>/dev/null) || properties=
        grep -q '^_NET_SUPPORTING_WM_CHECK' <<<"$properties" && return
        sleep 0.2
    done
    echo "openbox did not start:" >&2
    cat "$1" >&2
    exit 1
}

walk() {
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    start_openbox "$work/openbox.log"
    start_orca "$work/orca-prefs" "$orca_log" "$work/orca.out"

    note "[the program starts: the start window]"
    "$program" >"$work/program.log" 2>&1 &
    local program_pid=$!
    sleep 3

    note "--- English"
    press Return 1 "Start In English: the main window opens"
    press Tab 1 "the status line"
    press Tab 1 "Step 1"
    press space 1 "the step 1 window opens"
    press Tab 10 "across the tick boxes to the first descriptor"
    press shift+Tab 10 "back to Submit"
    press space 1 "Submit: back in the main window, with new guidance"
    press Tab 4 "to Step 5 - Results"
    press space 1 "the results window opens"
    press alt+F4 1 "the results window closes"
    press Tab 1 "to Special Analysis"
    press space 1 "the trait selection opens"
    press shift+Tab 1 "into the last trait group"
    press alt+F4 1 "the trait selection closes"
    press F10 1 "the menu bar"
    press Escape 1 "the menu closes"
    press alt+F4 1 "the main window closes: back in the start window"

    note "--- Spanish"
    press Tab 1 "comenzara en Espanol"
    press space 1 "the Spanish main window opens"
    press Tab 1 "the status line"
    press Tab 1 "Paso 1"
    press space 1 "the Spanish step 1 window opens"
    press Tab 10 "to the first descriptor"
    press shift+Tab 10 "back to Submit"
    press space 1 "Submit: back in the main window, with new guidance"
    press Tab 5 "to Analisis Especial"
    press space 1 "the Spanish trait selection opens"
    press shift+Tab 1 "into the last trait group"
    press alt+F4 1 "the trait selection closes"
    press F10 1 "the menu bar"
    press Escape 1 "the menu closes"
    sleep "${KEY_SECONDS:-2}" # the last key's words, on a machine that lags
    note "--- end"
    flush_orca_log "$orca_log"

    stop "$program_pid"
    stop "$orca_pid"
    stop_speech_dispatcher
    stop "$openbox_pid"
    print_what_was_heard
}

# What the walk must have heard; each check prints its verdict. Texts the windows show or
# say come from the record of the design: `designed CLASS.KEY` (see window_oracle_dump).
failures=0
designed() { awk -F '\t' -v key="$1" '$1 == key { print $2; found = 1 } END { exit !found }' "$oracle"; }

# The class of the window of this role ("main", "step" ...), language and step, as the record
# of the design lists it, so that the walk names windows by what they are for.
window_of() { # ROLE LANGUAGE [STEP]
    awk -F '\t' -v role="$1" -v language="$2" -v step="${3:-}" '
        split($1, key, ".") == 2 { fact[key[1], key[2]] = $2; classes[key[1]] }
        END {
            for (class in classes)
                if (fact[class, "role"] == role && fact[class, "language"] == language && fact[class, "step"] == step)
                    { print class; found++ }
            exit found != 1
        }' "$oracle" && return
    echo "the record of the design names no one $1 window in '$2'${3:+, step $3}: build window_oracle_dump again" >&2
    exit 2
}

# The windows the walks pass through. The start and results windows have only an English
# class: the results window is the same whichever language's window opened it.
find_windows() {
    start_window=$(window_of start en)
    results_window=$(window_of results en)
    main_en=$(window_of main en)
    step_en=$(window_of step en 1)
    trait_en=$(window_of trait en)
    main_es=$(window_of main es)
    step_es=$(window_of step es 1)
    trait_es=$(window_of trait es)
}

holds() { # DESCRIPTION DETAIL COMMAND...: the check holds when the command succeeds
    local description=$1 detail=$2
    shift 2
    if "$@"; then
        echo "ok: $description"
    else
        echo "MISSING: $description ($detail)"
        failures=$((failures + 1))
    fi
}

expect() { # DESCRIPTION EXTENDED-REGEX
    holds "$1" "/$2/" grep -Eq -- "$2" "$work/spoken"
}

# Orca 43 says each part of what it presents as an utterance of its own ("... frame.", then the
# window's description); Orca 48 joins the parts in one voice into one utterance ("... frame
# Welcome. Select ..."). A phrase is heard when an utterance holds it as whole words: from the
# utterance's start or a space, up to its end, a full stop or a space.
times_said() { # PHRASE: how many utterances hold it
    awk -v phrase="$1" '
        function holds(line, from, at, start, after) {
            for (from = 1; (at = index(substr(line, from), phrase)) > 0; from = start + 1) {
                start = from + at - 1
                after = substr(line, start + length(phrase), 1)
                if ((start == 1 || substr(line, start - 1, 1) == " ") && (after == "" || after == "." || after == " "))
                    return 1
            }
            return 0
        }
        { count += holds(substr($0, 5)) }
        END { print count + 0 }' "$work/spoken"
}

said() { test "$(times_said "$1")" -gt 0; }

expect_said() { # DESCRIPTION PHRASE
    holds "$1" "\"$2\"" said "$2"
}

expect_line() { # DESCRIPTION UTTERANCE: one utterance, exactly
    holds "$1" "\"$2\"" grep -Fxq -- "    $2" "$work/spoken"
}

# The descriptors are drawn at random: the first field must be read as whole as the
# first tick box's name, which carries the same descriptor. The walk passes that box
# twice in each language, so English is its first mention and Spanish its third.
expect_whole_descriptor() { # DESCRIPTION MENTION
    local descriptor
    descriptor=$(sed -n 's/^    a, \(.*\) check box not checked\.$/\1/p' "$work/spoken" | sed -n "${2}p")
    if [[ -n $descriptor ]] && grep -Fxq "    $descriptor selected." "$work/spoken"; then
        echo "ok: $1 ($descriptor)"
    else
        echo "MISSING: $1 (${descriptor:-no first tick box heard})"
        failures=$((failures + 1))
    fi
}

# Coming back to a main window, its heading is heard with guidance other than its opening one:
# in the frame's own utterance (Orca 48, when it keeps the window's description), in the next
# (Orca 43), or, where Orca 48 drops the description of a window it comes back to, announced
# by the window after its focused control. Both main windows have one caption: each is looked
# for in its own language's part of the walk.
said_after_frame() { # PART FRAME: the rest of each mention of the frame and the two utterances after it
    awk -v part="--- $1" -v frame="$2" '
        /^--- / { within = $0 == part; next }
        !within || !/^    / || /^    <language: / { next }
        left > 0 { print; left-- }
        index($0, "    " frame) == 1 {
            rest = substr($0, length(frame) + 5)
            sub(/^[.]? */, "", rest)
            if (rest != "") print "    " rest
            left = 2
        }' "$work/heard"
}
said_new_guidance() { # PART FRAME HEADING OPENING
    said_after_frame "$1" "$2" | grep -F -e "    $3. " | grep -Fxvq -e "    $4"
}
expect_new_guidance() { # DESCRIPTION CLASS PART
    local frame
    frame="$(designed "$2.caption") frame"
    holds "$1" "after \"$frame\"" said_new_guidance "$3" "$frame" "$(designed "$2.Label1.text")" \
        "$(designed "$2.description")."
}

check_frames_fields_and_menus() {
    expect_said "the start window is a frame" "$(designed "$start_window.caption") frame"
    expect_said "the main window is a frame" "$(designed "$main_en.caption") frame"
    expect_said "the status line is read whole" "$(designed "$main_en.Edit1.text") selected"
    expect_said "the step window is a frame" "$(designed "$step_en.caption") frame"
    expect_whole_descriptor "a descriptor field is read whole" 1
    expect_new_guidance "new guidance on coming back" "$main_en" English
    expect_said "the results window is a frame" "$(designed "$results_window.caption") frame"
    expect_said "the trait selection is a frame" "$(designed "$trait_en.caption") frame"
    expect_line "Escape from F10's menu names the first menu" "$(designed "$main_en.File1.text")."
    expect_said "Spanish: the status line is read whole" "$(designed "$main_es.Edit1.text") selected"
    expect_said "Spanish: the step window is a frame" "$(designed "$step_es.caption") frame"
    expect_whole_descriptor "Spanish: a descriptor field is read whole" 3
    expect_new_guidance "Spanish: new guidance on coming back" "$main_es" Spanish
    expect_line "Spanish: Escape from F10's menu names the first menu" "$(designed "$main_es.File1.text")."
}

# --- Each window's purpose, the trait groups' poles, the language Orca is handed ---------

# Each window says what it is for as it opens, after its caption. Orca 48 drops the description
# of a window that becomes active while Orca holds no focus, as after Orca starts and after the
# window before was deactivated or died (focus_manager.py, clear_state): the window is then its
# own prior object (scripts/default.py, locus_of_focus_changed), and a prior object's description
# is not said (speech_generator.py, _generate_accessible_description). So the start window is
# never described, at the program's first start or at a second one. There it is heard by
# its caption and its first choice, the button that has the focus. What Orca says of the start
# window is looked for from the program's start through the first key's words: on a busy machine
# Orca may still be speaking it when the first key is pressed.
heard_as_it_starts() {
    awk '/^\[the program starts/ { on = 1 } on && /^\[/ && ++notes > 2 { exit } on' "$work/heard"
}
check_purposes() {
    local class heard_first
    if ((orca_major >= 48)); then
        heard_first="$(designed "$start_window.Button1.text") button."
        holds "$start_window names its first choice as it opens" "\"$heard_first\"" \
            grep -Fxq -- "    $heard_first" <(heard_as_it_starts)
    else
        heard_first=$(designed "$start_window.description")
        holds "$start_window says what it is for as it opens" "\"$heard_first\"" \
            grep -Fq -- "$heard_first" <(heard_as_it_starts)
    fi
    for class in "$main_en" "$step_en" "$results_window" "$trait_en" "$main_es" "$trait_es"; do
        expect_said "$class says what it is for" "$(designed "$class.description")"
    done
    # The Spanish step shows its instruction in English, and says it so: heard in both walks.
    local times
    times=$(times_said "$(designed "$step_es.description")")
    holds "$step_es says what it is for" "its instruction heard $times times" test "$times" -ge 2
}

# Entering a trait group says its caption and both poles, once.
check_trait_poles() {
    local class group
    for class in "$trait_en" "$trait_es"; do
        expect_said "$class: the last trait group says both its poles" "$(designed "$class.RadioGroup4.name") panel"
        for group in 1 2 3 4; do
            if grep -Fxq "    $(designed "$class.RadioGroup$group.text")." "$work/spoken"; then
                echo "REPEATED: $class: a trait group's caption is said on its own"
                failures=$((failures + 1))
            fi
        done
    done
}

# The texts Orca reads in the English part of the walk are handed to it as English, those of
# the Spanish part as Spanish, and none of either part in the other language.
check_languages() {
    local english spanish
    english=$(designed "$main_en.language") spanish=$(designed "$main_es.language")
    awk -v en="$english" -v es="$spanish" '
        /^--- English/ { part = en } /^--- Spanish/ { part = es } /^--- end/ { part = "" }
        part != "" && /^    <language: / { tag = $0; sub(/^    <language: /, "", tag); sub(/>$/, "", tag); heard[part, tag]++ }
        END {
            split(en " " es, langs, " ")
            for (i in langs) {
                l = langs[i]; o = (l == en) ? es : en
                printf "%s\t%d\t%d\n", l, heard[l, l], heard[l, o]
            }
        }' "$work/heard" >"$work/language-counts"
    local tag own other
    while IFS=$'\t' read -r tag own other; do
        holds "the '$tag' windows' texts reach Orca in language '$tag'" \
            "$own times '$tag', $other times the other language" test "$own" -gt 0 -a "$other" -eq 0
    done <"$work/language-counts"
}

check_what_was_heard() {
    echo "--- Checks"
    check_frames_fields_and_menus
    check_purposes
    check_trait_poles
    check_languages
}

# --- Keys and popups ------------------------------------------------------------------------
# A second walk, from a fresh start of the program: Alt+letter and the other menu keys, the
# context menu (Menu key, Shift+F10), and each field said once as Tab enters it. Its keys
# and utterances go to a log of their own.

walk_keys_and_popups() {
    work_keys=$work/keys
    mkdir -p "$work_keys"
    : >"$work_keys/steps"
    : >"$work_keys/tree"
    start_openbox "$work/openbox-keys.log"
    start_orca "$work/orca-prefs-keys" "$work_keys/orca.log" "$work/orca-keys.out"
    work_saved=$work
    # press and note write to $work/steps: point them at this walk's log
    work=$work_keys
    note "[the program starts again: the start window]"
    "$program" >"$work_keys/program.log" 2>&1 &
    local program_pid=$!
    sleep 3

    note "--- English: keys"
    press Return 1 "Start In English: the main window opens"
    walk_menus_and_context_menus "$main_en" English
    press Tab 1 "Step 1"
    press space 1 "the step 1 window opens"
    press Tab 10 "across the tick boxes to the first descriptor"
    press Tab 2 "the second and third descriptors"
    press shift+F10 1 "Shift+F10: the descriptor's context menu"
    press Escape 1 "the descriptor's context menu closes: back in the descriptor"
    press alt+F4 1 "the step window closes"
    press alt+F4 1 "the main window closes: back in the start window"

    note "--- Spanish: keys"
    press Tab 1 "comenzara en Espanol"
    press space 1 "the Spanish main window opens"
    walk_menus_and_context_menus "$main_es" Spanish
    press Tab 1 "Paso 1"
    press space 1 "the Spanish step 1 window opens"
    press Tab 10 "to the first descriptor"
    press Tab 2 "the second and third descriptors"
    sleep "${KEY_SECONDS:-2}" # the last key's words, on a machine that lags
    note "--- end"
    flush_orca_log "$work_keys/orca.log"

    stop "$program_pid"
    stop "$orca_pid"
    stop_speech_dispatcher
    stop "$openbox_pid"
    orca_log_saved=$orca_log
    orca_log=$work_keys/orca.log
    echo "--- The keys' walk"
    print_what_was_heard
    orca_log=$orca_log_saved
    work=$work_saved
}

# In a main window, from its status line: Alt+Z, each menu of the bar by the keys the record of
# the design gives it ("Alt+F"), the third from the second one open, F10, then the status line's
# context menu by the Menu key and by Shift+F10.
walk_menus_and_context_menus() { # CLASS SECTION
    local first second third
    first=$(designed "$1.File1.text") second=$(designed "$1.raitEvaluatoin1.text")
    third=$(designed "$1.raitEvaluation1.text")
    press Tab 1 "the status line"
    press alt+z 1 "Alt+Z in the status line: types nothing"
    # Under load, with Orca listening to the keys, Alt+Z has reached the menu bar as a tap of
    # Alt: whichever it was, the status line has the keys again after Escape.
    press Escape 1 "Escape: nothing open, or the menu bar lets go"
    press "$(menu_keys "$1.File1")" 1 "$(designed "$1.File1.keys"): the $first menu"
    press Escape 1 "Escape: back on $first in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press "$(menu_keys "$1.raitEvaluatoin1")" 1 "$(designed "$1.raitEvaluatoin1.keys"): the $second menu"
    press "$(menu_keys "$1.raitEvaluation1")" 1 \
        "$(designed "$1.raitEvaluation1.keys"), within the open menu: the $third menu"
    press Escape 1 "Escape: back on $third in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press F10 1 "F10: the first menu"
    press Escape 2 "Escape twice: the menu bar lets go"
    press Menu 1 "the Menu key: the status line's context menu"
    probe_tree "$2: the context menu is open"
    press Escape 1 "the Menu key's context menu closes: back in the status line"
    press shift+F10 1 "Shift+F10: the status line's context menu"
    press Escape 1 "Shift+F10's context menu closes: back in the status line"
}

# A menu's keys as xdotool takes them: "Alt+F" is alt+f.
menu_keys() { # CLASS.MENU
    local keys
    keys=$(designed "$1.keys")
    echo "${keys,,}"
}

# What AT-SPI itself shows of the program, as a screen reader's review would walk it: the
# application's children, and each menu of a menu bar with its key binding. One line each,
# "TITLE<tab>child<tab>ROLE<tab>NAME" and "TITLE<tab>binding<tab>MENU<tab>KEYS".
probe_tree() { # TITLE
    /usr/bin/python3 - "$1" "$program_pid" >>"$work_keys/tree" 2>&1 <<'PROBE' || true
import sys
import pyatspi

title, pid = sys.argv[1], int(sys.argv[2])
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != pid:
        continue
    for child in app:
        print(f"{title}\tchild\t{child.getRoleName()}\t{child.name}")
    for frame in app:
        bar = pyatspi.findDescendant(frame, lambda x: x.getRole() == pyatspi.ROLE_MENU_BAR)
        for entry in bar or []:
            print(f"{title}\tbinding\t{entry.name}\t{entry.queryAction().getKeyBinding(0)}")
PROBE
}

# The utterances that followed the key noted as WHAT in one language's part of the walk, up to
# the key after next: on a busy machine Orca may speak a little after the next key was noted.
heard_after() { # PART WHAT
    awk -v part="--- $1: " -v what="$2" '
        /^--- / { within = index($0, part) == 1; left = 0; next }
        !within { next }
        /^\[/ {
            if (index($0, ": " what "]") > 0) left = 2; else if (left > 0) left--
            next
        }
        left > 0 { print }' "$work_keys/walk"
}

expect_after() { # DESCRIPTION PART KEY-NOTE EXTENDED-REGEX
    if heard_after "$2" "$3" | grep -Eq -- "$4"; then
        echo "ok: $1"
    else
        echo "MISSING: $1 (after [$3]: /$4/)"
        failures=$((failures + 1))
    fi
}

expect_line_after() { # DESCRIPTION PART KEY-NOTE UTTERANCE: one utterance, exactly
    if heard_after "$2" "$3" | grep -Fxq -- "    $4"; then
        echo "ok: $1"
    else
        echo "MISSING: $1 (after [$3]: \"$4\")"
        failures=$((failures + 1))
    fi
}

expect_none() { # DESCRIPTION EXTENDED-REGEX
    local count
    count=$(grep -Ec -- "$2" "$work_keys/spoken" || true)
    if ((count == 0)); then
        echo "ok: $1"
    else
        echo "HEARD $count times: $1 (/$2/)"
        failures=$((failures + 1))
    fi
}

expect_none_after() { # DESCRIPTION PART KEY-NOTE TEXT: no utterance holding the text
    local heard
    heard=$(heard_after "$2" "$3" | grep -F -- "$4" | head -n 1 || true)
    if [[ -z $heard ]]; then
        echo "ok: $1"
    else
        echo "HEARD: $1 (after [$3]: \"${heard#    }\")"
        failures=$((failures + 1))
    fi
}

expect_in_tree() { # DESCRIPTION TITLE KIND TEXT: a line of the probe that starts so
    holds "$1" "AT-SPI: $3 \"$4\"" grep -Fq -- "$2"$'\t'"$3"$'\t'"$4" "$work_keys/tree"
}

# A context menu opens and closes without the window being announced, by its frame or by
# its name: its first item ("Cut<tab>Ctrl+X.") while it is open, then the field that has the
# keyboard again, as when Tab entered it.
check_context_menus() { # CLASS PART
    local first_item=$'^    [^\t]+\t[^\t]+\\+[A-Z]\\.$'
    local status window
    status="$(designed "$1.Edit1.name") text."
    window=$(designed "$1.caption")
    expect_after "$2: the Menu key's context menu opens on its first item" "$2" \
        "the Menu key: the status line's context menu" "$first_item"
    expect_none_after "$2: no window is announced over the Menu key's context menu, nor as it closes" "$2" \
        "the Menu key: the status line's context menu" "$window"
    expect_line_after "$2: Escape from it says the status line again" "$2" \
        "the Menu key's context menu closes: back in the status line" "$status"
    expect_after "$2: Shift+F10 opens the status line's context menu on its first item" "$2" \
        "Shift+F10: the status line's context menu" "$first_item"
    expect_none_after "$2: no window is announced over Shift+F10's context menu, nor as it closes" "$2" \
        "Shift+F10: the status line's context menu" "$window"
    expect_line_after "$2: Escape from it says the status line again" "$2" \
        "Shift+F10's context menu closes: back in the status line" "$status"
}

check_descriptors_context_menu() { # STEP-CLASS PART
    local first_item=$'^    [^\t]+\t[^\t]+\\+[A-Z]\\.$'
    expect_after "$2: Shift+F10 opens a descriptor's context menu on its first item" "$2" \
        "Shift+F10: the descriptor's context menu" "$first_item"
    expect_none_after "$2: no window is announced over a descriptor's context menu, nor as it closes" "$2" \
        "Shift+F10: the descriptor's context menu" "$(designed "$1.caption")"
    expect_line_after "$2: Escape from it says the descriptor again" "$2" \
        "the descriptor's context menu closes: back in the descriptor" "$(designed "$1.Edit3.name") text."
}

# Each menu of the bar opens on its first item at one press of its keys, Alt released between,
# from the field or from another open menu, and Escape goes back to its caption in the bar.
# Qt 6.4 gives a menu's popup the AT-SPI role "popup menu", which Orca 43 does not say as the
# context of an item, so there a menu is heard by its first item, then by its caption in the
# bar when Escape closes it.
check_menus() { # CLASS PART
    local menu text keys
    local -A opened=([File1]=": the %s menu" [raitEvaluatoin1]=": the %s menu"
        [raitEvaluation1]=", within the open menu: the %s menu")
    local -A first_item=([File1]=Exit1 [raitEvaluatoin1]=Step11 [raitEvaluation1]=Step12)
    local note
    for menu in File1 raitEvaluatoin1 raitEvaluation1; do
        text=$(designed "$1.$menu.text") keys=$(designed "$1.$menu.keys")
        # shellcheck disable=SC2059 # the format is one of the notes above
        note=$keys$(printf "${opened[$menu]}" "$text")
        expect_line_after "$2: $keys opens $text on its first item" "$2" "$note" \
            "$(designed "$1.${first_item[$menu]}.text")."
        # Orca 48 says the menu's item in the bar was expanded before the first item.
        if ((orca_major >= 48)); then
            expect_line_after "$2: $keys: $text says it expanded" "$2" "$note" "expanded"
        fi
    done
    for menu in File1 raitEvaluation1; do
        text=$(designed "$1.$menu.text")
        expect_line_after "$2: ... and it was $text" "$2" "Escape: back on $text in the menu bar" "$text."
        # Orca 48 says that an item of the bar opens a popup.
        if ((orca_major >= 48)); then
            expect_line_after "$2: $text in the bar says it opens a popup" "$2" \
                "Escape: back on $text in the menu bar" "opens popup"
        fi
    done
    expect_line_after "$2: F10 opens the first menu on its first item" "$2" "F10: the first menu" \
        "$(designed "$1.Exit1.text")."
}

# AT-SPI hands out each menu's keys as its key binding, and lists the open context menu among
# the application's children.
check_menu_keys() { # CLASS TREE-TITLE
    local menu keys
    for menu in File1 raitEvaluatoin1 raitEvaluation1; do
        keys=$(designed "$1.$menu.keys")
        expect_in_tree "$1: the menu $(designed "$1.$menu.text") says its keys, $keys" "$2" binding \
            "$(designed "$1.$menu.text")"$'\t'"$keys"
    done
    expect_in_tree "$1: the open context menu is among the application's children" "$2" child 'popup menu'$'\t'
}

check_keys_and_popups() {
    # The keys' walk as printed: notes in brackets, utterances indented.
    in_time_order "$work_keys/steps" "$work_keys/said" >"$work_keys/walk"
    echo "--- What AT-SPI showed"
    cat "$work_keys/tree"
    echo "--- Checks: keys and popups"
    expect_none "Alt never types into a field" '^    (z|Z|Selection deleted\.)$'
    check_menus "$main_en" English
    check_menus "$main_es" Spanish
    check_menu_keys "$main_en" "English: the context menu is open"
    check_menu_keys "$main_es" "Spanish: the context menu is open"
    check_context_menus "$main_en" English
    check_descriptors_context_menu "$step_en" English
    check_context_menus "$main_es" Spanish
    expect_none "leaving a field says nothing of its selection" '^    Text unselected\.$'
    expect_none "entering a field says its selection once, with the field" '^    selected\.?$'
}

# What a user would hear that the check cannot, because this generation of Orca does not say
# it: said once, before the walks, so that no one takes its absence for a fault of the program.
# No report of either was found among Orca's issues upstream (GNOME's GitLab).
print_expected_limits() {
    echo "expected limit: no menu's name is said as it opens, only its first item: Orca $orca_major presents" \
        "no \"popup menu\" as an item's context ($( ((orca_major >= 48)) &&
            echo "generator.py has no generator for the role" ||
            echo "its speech formatting gives the role no format")); upstream: no issue found"
    if ((orca_major >= 48)); then
        echo "expected limit: Spanish is read with the English voice: Orca $orca_major logs each text's language" \
            "but does not switch voices (speech_generator.py, voice(): check_voices_for_language = False);" \
            "upstream: no issue found"
    fi
}

if [[ ${1:-} == --in-session ]]; then
    work=$2 program=$3
    orca_log=$work/orca.log oracle=$work/oracle
    find_windows
    # What Orca says differs between its generations (43 on Debian 12, 48 on Debian 13); "43.1",
    # or "Orca version 48.1, AT-SPI2 version: 2.56.2".
    orca_major=$(orca --version 2>/dev/null | grep -Eo '[0-9]+\.[0-9]+' | head -n 1 | cut -d. -f1)
    echo "Orca $orca_major"
    print_expected_limits
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
    walk
    check_what_was_heard
    # --- Keys and popups: a walk of its own, with its own checks
    walk_keys_and_popups
    check_keys_and_popups
    ((failures == 0))
    exit
fi

# --- Outside: the X server and the session ------------------------------------------------

# What the check needs from Debian's archive; --install installs it and walks nothing, so that
# a user without root can walk afterwards.
install_what_the_check_needs() {
    bash "$here/install-deps.sh" xvfb openbox orca python3-pyatspi at-spi2-core dbus dbus-x11 xdotool
    if [[ -n ${SYNTHESISER:-} ]]; then
        bash "$here/install-deps.sh" speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    fi
}
if [[ ${1:-} == --install ]]; then
    install_what_the_check_needs
    exit
fi

program=$(realpath "${1:-build/app/velmora}")
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 2; }
window_oracle=${WINDOW_ORACLE:-$(dirname "$program")/../tests/support/window_oracle_dump}
[[ -x $window_oracle ]] || { echo "no $window_oracle: build the target window_oracle_dump" >&2; exit 2; }
install_what_the_check_needs

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n ${ORCA_LOG:-} && -f $work/orca.log ]]; then cp "$work/orca.log" "$ORCA_LOG"; fi
    if [[ -n ${ORCA_LOG:-} && -f $work/keys/orca.log ]]; then cp "$work/keys/orca.log" "$ORCA_LOG.keys"; fi
    rm -rf "$work"
}
trap cleanup EXIT
"$window_oracle" >"$work/oracle"

# Xvfb picks a free display itself and writes its number to the descriptor it is given.
# -noreset: the server stays as it is when its last client goes (each walk's window manager
# and program), rather than starting over under the next walk's first keys.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# The AT-SPI registry, started by the session bus, greets on the bus's output.
dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$work" "$program" \
    | sed '/^SpiRegistry daemon is running/d'
