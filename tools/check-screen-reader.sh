#!/usr/bin/env bash
# What a blind user hears. Starts the program under a private X server (Xvfb) with a
# window manager (openbox), a private D-Bus session and Debian's Orca screen reader,
# walks it by real key strokes (xdotool) from the start window through a step, the
# results and the trait selection, in English and in Spanish, and prints after each
# key what Orca would have spoken, as its debug log records it.
#
#   bash tools/check-screen-reader.sh [PROGRAM]     (default: build/app/velmora)
#
# Installs what it needs from Debian's archive when it is missing (as root or with sudo).
# SYNTHESISER=1 lets Speech Dispatcher start its default synthesiser (espeak-ng where it is
# installed), so that the voice Orca asks for, and a change of voice, reach a real one.
# ORCA_LOG=FILE keeps Orca's whole debug log there. Exits 1 when a phrase the walk
# expects was not spoken. Speech is on, but no synthesiser runs: nothing is played, only
# logged. Each key is given two seconds, ample for Orca on an idle machine; on a busy one
# Orca falls behind and keys are lost: KEY_SECONDS=4 gives each key four. 
# The windows' texts come from the tests' record of the design, as
# build/tests/support/window_oracle_dump prints it (WINDOW_ORACLE=PROGRAM names another).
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

# The walk as the keys and what followed each, utterances indented. Key echo ("tab ") is
# left out: Orca logs it with a space before the voice settings. Where Orca is handed the
# language of a text (from its text attributes), "<language: xx>" stands before it.
print_what_was_heard() {
    sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)'{.*$/\1\t    \2/p" "$orca_log" >"$work/said"
    sed -n "s/^\([0-9:.]*\) - SPEECH GENERATOR: .* voice requested with language='\([^N']*\)'.*$/\1\t    <language: \2>/p" \
        "$orca_log" >"$work/languages"
    cut -f2- "$work/said" >"$work/spoken"
    LC_ALL=C sort -s -t $'\t' -k1,1 "$work/steps" "$work/said" "$work/languages" | cut -f2- | tee "$work/heard"
}

# Starts Orca with speech on, as a user has it, so Orca's own words ("selected", "menu") and
# the language it hands its voice are in its log too; sets orca_pid. No synthesiser is
# needed: the session's Speech Dispatcher is told not to start, so Orca only logs what it
# would say and nothing stays running afterwards.
start_orca() { # PREFS_FOLDER DEBUG_LOG OUTPUT
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    if [[ -z ${SYNTHESISER:-} ]]; then
        echo 'DisableAutoSpawn' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    fi
    # Orca will not start while another Orca of the same user runs, even in another session.
    for _ in $(seq 600); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 1
    done
    orca --enable speech --disable braille --disable main-window --disable splash-window \
        --user-prefs "$1" --debug-file "$2" >"$3" 2>&1 &
    orca_pid=$!
    for _ in $(seq 100); do
        grep -q 'load_app_script\|Loading Orca: Done' "$2" 2>/dev/null && break
        sleep 0.2
    done
    sleep 2
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        echo "Orca did not start:" >&2
        cat "$3" >&2
        exit 1
    fi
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

# Keys pressed before the window manager manages the screen are lost, and so are the first
# windows' activations: wait until openbox has announced itself on the root window.
start_openbox() { # LOG: sets openbox_pid
    openbox >"$1" 2>&1 &
    openbox_pid=$!
    for _ in $(seq 100); do
        obxprop --root 2>/dev/null | grep -q '^_NET_SUPPORTING_WM_CHECK' && return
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

    stop "$program_pid"
    # Orca flushes its log as it shuts down; on a busy machine it may miss the request.
    stop "$orca_pid"
    stop "$openbox_pid"
    print_what_was_heard
}

# What the walk must have heard; each check prints its verdict. Texts the windows show or
# say come from the record of the design: `designed CLASS.KEY` (see window_oracle_dump).
failures=0
designed() { awk -F '\t' -v key="$1" '$1 == key { print $2; found = 1 } END { exit !found }' "$work/oracle"; }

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

# Coming back to a main window, its frame is followed by guidance other than its opening one.
said_after_frame_other_than() { # FRAME OPENING
    grep -Fx -A1 -- "$1" "$work/spoken" | grep -Fxv -e "$1" -e "$2" -e '--' | grep -vq ' push button\.$'
}
expect_new_guidance() { # DESCRIPTION CLASS
    local frame opening
    frame="    $(designed "$2.caption") frame."
    opening="    $(designed "$2.description")."
    holds "$1" "after \"$frame\"" said_after_frame_other_than "$frame" "$opening"
}

check_frames_fields_and_menus() {
    expect_line "the start window is a frame" "$(designed TForm2.caption) frame."
    expect_line "the main window is a frame" "$(designed TForm1.caption) frame."
    expect_line "the status line is read whole" "$(designed TForm1.Edit1.text) selected."
    expect_line "the step window is a frame" "$(designed TForm3.caption) frame."
    expect_whole_descriptor "a descriptor field is read whole" 1
    expect_new_guidance "new guidance on coming back" TForm1
    expect_line "the results window is a frame" "$(designed TForm7.caption) frame."
    expect_line "the trait selection is a frame" "$(designed TForm9.caption) frame."
    expect_line "F10 opens the first menu" "$(designed TForm1.File1.text)."
    expect_line "Spanish: the status line is read whole" "$(designed TForm1Esp.Edit1.text) selected."
    expect_line "Spanish: the step window is a frame" "$(designed TForm3esp.caption) frame."
    expect_whole_descriptor "Spanish: a descriptor field is read whole" 3
    expect_new_guidance "Spanish: new guidance on coming back" TForm1Esp
    expect_line "Spanish: F10 opens the first menu" "$(designed TForm1Esp.File1.text)."
}

# --- Each window's purpose, the trait groups' poles, the language Orca is handed ---------

# Each window says what it is for as it opens, after its caption.
check_purposes() {
    local class
    for class in TForm2 TForm1 TForm3 TForm7 TForm9 TForm1Esp TForm9Esp; do
        expect_line "$class says what it is for" "$(designed "$class.description")."
    done
    # The Spanish step shows its instruction in English, and says it so: heard in both walks.
    local times
    times=$(grep -Fxc "    $(designed TForm3esp.description)." "$work/spoken" || true)
    holds "TForm3esp says what it is for" "its instruction heard $times times" test "$times" -ge 2
}

# Entering a trait group says its caption and both poles, once.
check_trait_poles() {
    local class group
    for class in TForm9 TForm9Esp; do
        expect_line "$class: the last trait group says both its poles" "$(designed "$class.RadioGroup4.name") panel."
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
    english=$(designed TForm1.language) spanish=$(designed TForm1Esp.language)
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
    local steps=$work/steps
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
    press Tab 1 "the status line"
    press alt+z 1 "Alt+Z in the status line: types nothing"
    # Under load, with Orca listening to the keys, Alt+Z has reached the menu bar as a tap of
    # Alt: whichever it was, the status line has the keys again after Escape.
    press Escape 1 "Escape: nothing open, or the menu bar lets go"
    press alt+f 1 "Alt+F: the File menu"
    press Escape 1 "Escape: back on File in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press alt+q 1 "Alt+Q: the Questionaire Evaluation menu"
    press alt+t 1 "Alt+T, within the open menu: the Trait Evaluation menu"
    press Escape 1 "Escape: back on Trait Evaluation in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press F10 1 "F10: the first menu"
    press Escape 2 "Escape twice: the menu bar lets go"
    press Menu 1 "the Menu key: the status line's context menu"
    probe_tree "English: the context menu is open"
    press Escape 1 "the Menu key's context menu closes: back in the status line"
    press shift+F10 1 "Shift+F10: the status line's context menu"
    press Escape 1 "Shift+F10's context menu closes: back in the status line"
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
    press Tab 1 "the status line"
    press alt+z 1 "Alt+Z in the status line: types nothing"
    # Under load, with Orca listening to the keys, Alt+Z has reached the menu bar as a tap of
    # Alt: whichever it was, the status line has the keys again after Escape.
    press Escape 1 "Escape: nothing open, or the menu bar lets go"
    press alt+a 1 "Alt+A: the archivo menu"
    press Escape 1 "Escape: back on archivo in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press alt+c 1 "Alt+C: the evaluacion cuestionario menu"
    press alt+r 1 "Alt+R, within the open menu: the evaluacion rasgo menu"
    press Escape 1 "Escape: back on evaluacion rasgo in the menu bar"
    press Escape 1 "Escape: the menu bar lets go"
    press F10 1 "F10: the first menu"
    press Escape 2 "Escape twice: the menu bar lets go"
    press Menu 1 "the Menu key: the status line's context menu"
    probe_tree "Spanish: the context menu is open"
    press Escape 1 "the Menu key's context menu closes: back in the status line"
    press shift+F10 1 "Shift+F10: the status line's context menu"
    press Escape 1 "Shift+F10's context menu closes: back in the status line"
    press Tab 1 "Paso 1"
    press space 1 "the Spanish step 1 window opens"
    press Tab 10 "to the first descriptor"
    press Tab 2 "the second and third descriptors"
    sleep "${KEY_SECONDS:-2}" # the last key's words, on a machine that lags
    note "--- end"

    stop "$program_pid"
    stop "$orca_pid"
    stop "$openbox_pid"
    orca_log_saved=$orca_log
    orca_log=$work_keys/orca.log
    echo "--- The keys' walk"
    print_what_was_heard
    orca_log=$orca_log_saved
    work=$work_saved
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

# The utterances that followed the key noted as WHAT, up to the key after next: on a busy
# machine Orca may speak a little after the next key was noted.
heard_after() { # WHAT
    awk -v what="$1" '
        /^\[/ {
            if (index($0, ": " what "]") > 0) left = 2; else if (left > 0) left--
            next
        }
        left > 0 { print }' "$work_keys/walk"
}

expect_after() { # DESCRIPTION KEY-NOTE EXTENDED-REGEX
    if heard_after "$2" | grep -Eq -- "$3"; then
        echo "ok: $1"
    else
        echo "MISSING: $1 (after [$2]: /$3/)"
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

expect_none_after() { # DESCRIPTION KEY-NOTE TEXT: no utterance holding the text
    local heard
    heard=$(heard_after "$2" | grep -F -- "$3" | head -n 1 || true)
    if [[ -z $heard ]]; then
        echo "ok: $1"
    else
        echo "HEARD: $1 (after [$2]: \"${heard#    }\")"
        failures=$((failures + 1))
    fi
}

expect_in_tree() { # DESCRIPTION TITLE KIND TEXT: a line of the probe that starts so
    holds "$1" "AT-SPI: $3 \"$4\"" grep -Fq -- "$2"$'\t'"$3"$'\t'"$4" "$work_keys/tree"
}

# A context menu opens and closes without the window being announced, by its frame or by
# its name: its first item while it is open, then the field that has the keyboard again, as
# when Tab entered it.
check_context_menus() { # CLASS STEP-CLASS
    local menu_key="the Menu key: the status line's context menu"
    local status field window step_window
    status="    $(designed "$1.Edit1.name") text."
    field="    $(designed "$2.Edit3.name") text."
    window=$(designed "$1.caption") step_window=$(designed "$2.caption")
    expect_after "$1: the Menu key's context menu opens on its first item" "$menu_key" $'^    [^\t]+\t[^\t]+\\+[A-Z]\\.$'
    expect_none_after "$1: no window is announced over the Menu key's context menu, nor as it closes" "$menu_key" "$window"
    expect_after "$1: Escape from it says the status line again" "the Menu key's context menu closes: back in the status line" "^$status\$"
    expect_after "$1: Shift+F10 opens the status line's context menu on its first item" "Shift+F10: the status line's context menu" $'^    [^\t]+\t[^\t]+\\+[A-Z]\\.$'
    expect_none_after "$1: no window is announced over Shift+F10's context menu, nor as it closes" "Shift+F10: the status line's context menu" "$window"
    expect_after "$1: Escape from it says the status line again" "Shift+F10's context menu closes: back in the status line" "^$status\$"
    if [[ $1 == TForm1 ]]; then
        expect_after "Shift+F10 opens a descriptor's context menu on its first item" "Shift+F10: the descriptor's context menu" $'^    [^\t]+\t[^\t]+\\+[A-Z]\\.$'
        expect_none_after "no window is announced over a descriptor's context menu, nor as it closes" "Shift+F10: the descriptor's context menu" "$step_window"
        expect_after "Escape from it says the descriptor again" "the descriptor's context menu closes: back in the descriptor" "^$field\$"
    fi
}

# Each menu of the bar opens at one press of Alt and its own letter, from the field or from
# another open menu, and AT-SPI hands out those keys as the menu's key binding.
check_menu_keys() { # CLASS LANGUAGE-NAME TREE-TITLE
    local menu keys
    for menu in File1 raitEvaluatoin1 raitEvaluation1; do
        keys=$(designed "$1.$menu.keys")
        expect_in_tree "$1: the menu $(designed "$1.$menu.text") says its keys, $keys" "$3" binding \
            "$(designed "$1.$menu.text")"$'\t'"$keys"
    done
    expect_in_tree "$1: the open context menu is among the application's children" "$3" child 'popup menu'$'\t'
}

check_keys_and_popups() {
    # The keys' walk as printed: notes in brackets, utterances indented.
    LC_ALL=C sort -s -t $'\t' -k1,1 "$work_keys/steps" "$work_keys/said" | cut -f2- >"$work_keys/walk"
    echo "--- What AT-SPI showed"
    cat "$work_keys/tree"
    echo "--- Checks: keys and popups"
    expect_none "Alt never types into a field" '^    (z|Z|Selection deleted\.)$'
    # Qt 6.4 gives a menu's popup the AT-SPI role "popup menu", which Orca 43 does not say
    # as the context of an item, so a menu is heard by its first item, then by its caption
    # in the menu bar when Escape closes it.
    expect_after "Alt+F opens File on its first item" 'Alt+F: the File menu' "^    $(designed TForm1.Exit1.text)\\.$"
    expect_after "... and it was File" 'Escape: back on File in the menu bar' "^    $(designed TForm1.File1.text)\\.$"
    expect_after "Alt+Q opens Questionaire Evaluation on its first item" 'Alt+Q: the Questionaire Evaluation menu' "^    $(designed TForm1.Step11.text)\\.$"
    expect_after "Alt+T from an open menu opens Trait Evaluation" 'Escape: back on Trait Evaluation in the menu bar' "^    $(designed TForm1.raitEvaluation1.text)\\.$"
    expect_after "F10 opens File on its first item" 'F10: the first menu' "^    $(designed TForm1.Exit1.text)\\.$"
    expect_after "Spanish: Alt+A opens archivo on its first item" 'Alt+A: the archivo menu' "^    $(designed TForm1Esp.Exit1.text)\\.$"
    expect_after "... and it was archivo" 'Escape: back on archivo in the menu bar' "^    $(designed TForm1Esp.File1.text)\\.$"
    expect_after "Spanish: Alt+C opens evaluacion cuestionario on its first item" 'Alt+C: the evaluacion cuestionario menu' "^    $(designed TForm1Esp.Step11.text)\\.$"
    expect_after "Spanish: Alt+R, Alt released between, opens evaluacion rasgo from the open menu" \
        'Alt+R, within the open menu: the evaluacion rasgo menu' "^    $(designed TForm1Esp.Step12.text)\\.$"
    expect_after "... and it was evaluacion rasgo" 'Escape: back on evaluacion rasgo in the menu bar' "^    $(designed TForm1Esp.raitEvaluation1.text)\\.$"
    check_menu_keys TForm1 English "English: the context menu is open"
    check_menu_keys TForm1Esp Spanish "Spanish: the context menu is open"
    check_context_menus TForm1 TForm3
    check_context_menus TForm1Esp TForm3esp
    expect_none "leaving a field says nothing of its selection" '^    Text unselected\.$'
    expect_none "entering a field says its selection once, with the field" '^    selected\.?$'
}

if [[ ${1:-} == --in-session ]]; then
    work=$2 program=$3
    orca_log=$work/orca.log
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

program=$(realpath "${1:-build/app/velmora}")
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 2; }
window_oracle=${WINDOW_ORACLE:-$(dirname "$program")/../tests/support/window_oracle_dump}
[[ -x $window_oracle ]] || { echo "no $window_oracle: build the target window_oracle_dump" >&2; exit 2; }
bash "$here/install-deps.sh" xvfb openbox orca python3-pyatspi at-spi2-core dbus dbus-x11 xdotool

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n ${ORCA_LOG:-} && -f $work/orca.log ]]; then cp "$work/orca.log" "$ORCA_LOG"; fi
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
