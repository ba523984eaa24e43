# shellcheck shell=bash
# Window managers for the end-to-end checks: start and stop one on the virtual X server, and ask it
# what a pager, a taskbar or the user asks of it (move a window, close it), as EWMH client
# messages to the root window. Source it after lib.sh:
#
#     source "$here/lib.sh"
#     source "$here/wm.sh"
#     e2e_load_places "$1"
#     e2e_start_xvfb
#     e2e_start_wm metacity
#     ...
#     e2e_start_program "$1"
#     wid=$(e2e_wait_window "Спектры")
#     e2e_three_trips metacity "$wid"
#     e2e_stop_wm
#
# Under a window manager the client area no longer lies where the program put it once a window has
# moved: click through e2e_click_in, which takes the window's place as it is, with the control's
# place in the window from the places (e2e_centre_in, e2e_free_in; load them first with
# e2e_load_places).

E2E_WM_PID=

# e2e_start_wm NAME: starts the window manager NAME (metacity, xfwm4) in place of any other and
# waits until it manages windows, i.e. until it has announced itself on the root window. It keeps
# its settings in the script's own HOME, which lib.sh gives it.
e2e_start_wm() {
    local name=$1 announced
    command -v "$name" >/dev/null 2>&1 || e2e_fail "window manager $name not found (package $name)"
    # As a desktop runs it, compositing included: metacity's frame then has invisible borders
    # and reports only its title bar in _NET_FRAME_EXTENTS (0, 0, 37, 0).
    "$name" --replace >>"$E2E_TMP/wm-$name.log" 2>&1 &
    E2E_WM_PID=$!
    E2E_PIDS+=("$E2E_WM_PID")
    local _ start=$SECONDS
    while true; do
        announced=$(e2e_wm_name || true)
        # A manager that ran before leaves its (stale) name on the root window: wait for this one.
        [ "${announced,,}" = "${name,,}" ] && return 0
        kill -0 "$E2E_WM_PID" 2>/dev/null || {
            cat "$E2E_TMP/wm-$name.log" >&2
            e2e_fail "$name ended at start-up"
        }
        ((SECONDS - start < 20)) || e2e_fail "$name did not announce itself within 20 s"
        sleep 0.05
    done
}

# e2e_wm_name: the name of the running window manager, as it announces itself (EWMH
# _NET_SUPPORTING_WM_CHECK), e.g. "Metacity", "Xfwm4".
e2e_wm_name() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$check" ] || return 1
    xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# e2e_stop_wm: ends the window manager started last and waits for it.
e2e_stop_wm() {
    [ -n "$E2E_WM_PID" ] || return 0
    kill "$E2E_WM_PID" 2>/dev/null || true
    wait "$E2E_WM_PID" 2>/dev/null || true
    E2E_WM_PID=
}

# e2e_wm_message WINDOW TYPE [DATA...]: an EWMH client message of TYPE (an atom name) about
# WINDOW, sent to the root window as pagers and taskbars send it; up to five numbers of data.
e2e_wm_message() {
    e2e_client_message root "$@"
}

# e2e_wm_move WINDOW X Y: asks the window manager to move WINDOW so that its client area's
# top-left corner is at (X, Y), as a pager does (_NET_MOVERESIZE_WINDOW, static gravity).
e2e_wm_move() {
    # data[0]: gravity 10 (static: X, Y are the client's corner), bits 8 and 9: X and Y given,
    # bits 12 and 13: source 2, a pager.
    e2e_wm_message "$1" _NET_MOVERESIZE_WINDOW $((10 | 1 << 8 | 1 << 9 | 2 << 12)) "$2" "$3" 0 0
}

# e2e_wm_close WINDOW: asks the window manager to close WINDOW, as its close box on the frame or a
# taskbar does (_NET_CLOSE_WINDOW); the manager then sends WM_DELETE_WINDOW to the program.
e2e_wm_close() {
    e2e_wm_message "$1" _NET_CLOSE_WINDOW 0 2
}

# e2e_frame_extents WINDOW: "LEFT RIGHT TOP BOTTOM", the frame the window manager put around
# WINDOW (_NET_FRAME_EXTENTS), or nothing while it has put none.
e2e_frame_extents() {
    xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS = \([0-9, ]*\)$/\1/p' | tr -d ,
}

# e2e_active_window: the id of the window the window manager has given the focus (decimal).
e2e_active_window() {
    xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p' | { read -r id && echo $((id)); }
}

# Where the window manager moves the main window: the whole frame stays on the screen, which
# metacity and xfwm4 would otherwise enforce when the window is shown again.
E2E_MOVED_X=200 E2E_MOVED_Y=150

# e2e_place WINDOW: "X Y", the top-left corner of WINDOW's client area on the screen.
e2e_place() { e2e_window_geometry "$1" | cut -d' ' -f1,2; }

# e2e_click_in WINDOW DX DY: a click DX, DY pixels from the top-left corner of WINDOW's client
# area, wherever the window manager has put it.
e2e_click_in() {
    local x y
    read -r x y <<<"$(e2e_place "$1")"
    e2e_click $((x + $2)) $((y + $3))
}

# e2e_wait_place WINDOW "X Y" [TIMEOUT_S]: true once the client area of WINDOW has been at X Y
# for two readings 0.1 s apart (a manager may move a window just after mapping it).
# shellcheck disable=SC2317 # called through e2e_check
e2e_wait_place() {
    local start=$SECONDS
    while ((SECONDS - start < ${3:-5})); do
        if [ "$(e2e_place "$1")" = "$2" ]; then
            sleep 0.1
            [ "$(e2e_place "$1")" = "$2" ] && return 0
        fi
        sleep 0.05
    done
    e2e_log "     $(e2e_place "$1") after ${3:-5} s, want $2$(e2e_wm_gone)"
    return 1
}

# e2e_wm_gone: nothing while the window manager started last runs; once it has ended, says so
# with the end of its log (a manager that ends hands its windows back at its frames' corners and
# answers no request).
e2e_wm_gone() {
    [ -n "$E2E_WM_PID" ] || return 0
    # Ended but not yet waited for, it is a zombie ("Z"), which kill -0 takes for running.
    local state
    state=$(sed 's/.*) //' "/proc/$E2E_WM_PID/stat" 2>/dev/null | cut -d' ' -f1)
    [ -n "$state" ] && [ "$state" != Z ] && return 0
    printf '; the window manager has ended, its log ends:\n'
    tail -n 5 "$E2E_TMP"/wm-*.log 2>/dev/null | sed 's/^/     | /'
}

# e2e_wait_framed WINDOW: waits until the window manager has put its frame around WINDOW.
e2e_wait_framed() {
    local start=$SECONDS
    until [ -n "$(e2e_frame_extents "$1")" ]; do
        ((SECONDS - start < 10)) || e2e_fail "no frame around window $1 within 10 s"
        sleep 0.05
    done
}

# e2e_ends_with_status_0 WHAT: the program ends within 5 s, with status 0.
e2e_ends_with_status_0() {
    e2e_wait_exit 5000
    e2e_check "$1 ends the program with status 0 (got $E2E_EXIT_STATUS)" \
        test "$E2E_EXIT_STATUS" -eq 0
}

# e2e_three_trips NAME MAIN_WINDOW: with the program just started under the window manager NAME
# and its main window MAIN_WINDOW shown, three trips to "Form1" and back with real clicks, the
# main window moved by the manager before the second; on every trip Form1 opens where the main
# window is, offset as the program places the two as created (13 px left and 1 px down, client to
# client), and the main window comes back exactly where it was, in the same frame. The last trip
# comes back by Form1's close box through the manager; then the main window's close box through
# the manager ends the program with status 0.
e2e_three_trips() {
    local wm=$1 main=$2 mixing here_now frame back x y created title_dx title_dy free_dx free_dy
    local mixing_x mixing_y want
    read -r title_dx title_dy <<<"$(e2e_centre_in Label5)"
    read -r free_dx free_dy <<<"$(e2e_free_in Form12)"
    # Form1 opens offset from the main window as the two are placed as created.
    read -r x y _ <<<"$(e2e_places_value SCREEN_Form5)"
    read -r mixing_x mixing_y _ <<<"$(e2e_places_value SCREEN_Form12)"
    created="$x $y"
    local offset_x=$((mixing_x - x)) offset_y=$((mixing_y - y))
    e2e_wait_framed "$main"
    frame=$(e2e_frame_extents "$main")
    e2e_check "$wm: the main window's client area at $created, as created" \
        e2e_wait_place "$main" "$created"
    for trip in 1 2 3; do
        if [ "$trip" = 2 ]; then
            e2e_wm_move "$main" "$E2E_MOVED_X" "$E2E_MOVED_Y" ||
                e2e_fail "could not ask $wm to move the window"
            e2e_check "$wm: the manager moved the main window to $E2E_MOVED_X $E2E_MOVED_Y" \
                e2e_wait_place "$main" "$E2E_MOVED_X $E2E_MOVED_Y"
        fi
        here_now=$(e2e_place "$main")
        e2e_click_in "$main" "$title_dx" "$title_dy"
        mixing=$(e2e_wait_window "Form1")
        e2e_wait_window_gone "Спектры"
        read -r x y <<<"$here_now"
        want="$((x + offset_x)) $((y + offset_y))"
        e2e_check "$wm, trip $trip: Form1 opens over the main window, at $want" \
            e2e_wait_place "$mixing" "$want"
        e2e_log "     $wm, trip $trip: main window at $here_now, Form1 at $(e2e_place "$mixing")"
        if [ "$trip" = 3 ]; then
            e2e_wm_close "$mixing" || e2e_fail "could not ask $wm to close Form1"
        else
            e2e_click_in "$mixing" "$free_dx" "$free_dy"
        fi
        back=$(e2e_wait_window "Спектры")
        e2e_wait_window_gone "Form1"
        e2e_check "$wm, trip $trip: the same main window comes back" test "$back" = "$main"
        e2e_check "$wm, trip $trip: the main window comes back at $here_now" \
            e2e_wait_place "$main" "$here_now"
        e2e_check "$wm, trip $trip: in the same frame ($frame)" \
            test "$(e2e_frame_extents "$main")" = "$frame"
        e2e_log "     $wm, trip $trip: main window back at $(e2e_place "$main")"
    done
    e2e_check "$wm: the program still runs after Form1's close box" e2e_program_running
    e2e_wm_close "$main" || e2e_fail "could not ask $wm to close the main window"
    e2e_ends_with_status_0 "$wm: the main window's close box"
}

# e2e_alt_f4 NAME MAIN_WINDOW: Alt+F4 on the main window, just shown under the window manager
# NAME, ends the program with status 0.
e2e_alt_f4() {
    local wm=$1 main=$2 start=$SECONDS free_dx free_dy
    read -r free_dx free_dy <<<"$(e2e_free_in)"
    e2e_wait_framed "$main"
    # Alt+F4 closes the window that has the focus; a click on a free place of the main window
    # gives it the focus where the manager did not at once.
    while [ "$(e2e_active_window || true)" != "$((main))" ]; do
        ((SECONDS - start < 10)) || e2e_fail "$wm gave the main window no focus within 10 s"
        e2e_click_in "$main" "$free_dx" "$free_dy"
        sleep 0.2
    done
    xdotool key alt+F4 || e2e_fail "xdotool key failed"
    e2e_ends_with_status_0 "$wm: Alt+F4"
}

# e2e_start_panel: a 30-px panel along the bottom of the screen that reserves its strip (tint2,
# showing only its task list, under full-screen windows), as a desktop's panel does; waits until
# the window manager has taken it out of the work area.
e2e_start_panel() {
    command -v tint2 >/dev/null 2>&1 || e2e_fail "no panel (package tint2)"
    cat >"$E2E_TMP/tint2rc" <<'RC'
panel_items = T
panel_size = 100% 30
panel_position = bottom center horizontal
panel_layer = bottom
panel_monitor = all
strut_policy = follow_size
autohide = 0
task_icon = 0
RC
    tint2 -c "$E2E_TMP/tint2rc" >>"$E2E_TMP/tint2.log" 2>&1 &
    E2E_PIDS+=("$!")
    local _ start=$SECONDS height
    while true; do
        read -r _ _ _ height <<<"$(e2e_work_area)"
        [ "$height" = $((E2E_SCREEN_HEIGHT - 30)) ] && return 0
        ((SECONDS - start < 20)) || e2e_fail "no panel's strut within 20 s (work area: $(e2e_work_area))"
        sleep 0.05
    done
}

# e2e_work_area: "X Y WIDTH HEIGHT", the screen less the panels, as the window manager tells it
# (_NET_WORKAREA of the first desktop).
e2e_work_area() {
    xprop -root -notype _NET_WORKAREA 2>/dev/null |
        sed -n 's/^_NET_WORKAREA = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'
}

# e2e_frame_of WINDOW: "X Y WIDTH HEIGHT" of WINDOW's frame: its client area and the frame the
# window manager put around it.
e2e_frame_of() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(e2e_window_geometry "$1")"
    read -r left right top bottom <<<"$(e2e_frame_extents "$1")"
    echo $((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) \
        $((h + ${top:-0} + ${bottom:-0}))
}

# e2e_inside_work_area WINDOW: true when WINDOW's frame lies inside the work area.
# shellcheck disable=SC2317 # called through e2e_check
e2e_inside_work_area() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$(e2e_frame_of "$1")"
    read -r ax ay aw ah <<<"$(e2e_work_area)"
    if ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)); then
        return 0
    fi
    e2e_log "     frame $x $y ${w}x$h, work area $ax $ay ${aw}x$ah"
    return 1
}

# e2e_focus WINDOW: gives WINDOW the focus with a click on its free place (FREE_Form5), as a
# learner would, where the manager did not give it at once.
e2e_focus() {
    local start=$SECONDS free_dx free_dy
    read -r free_dx free_dy <<<"$(e2e_free_in)"
    while [ "$(e2e_active_window || true)" != "$(($1))" ]; do
        ((SECONDS - start < 10)) || e2e_fail "window $1 got no focus within 10 s"
        e2e_click_in "$1" "$free_dx" "$free_dy"
        sleep 0.2
    done
}
