#!/bin/bash
# The calculator's window under Wine, driven as a user drives it: xdotool types and clicks on Xvfb, the
# probe (a Win32 program of ours in the same prefix) reads the windows back. One case per call:
#   cases.sh CASE
# Environment: WINE, EXE (blockcalc.exe), PROBE (probe.exe), WORK (a scratch folder), EXPECTED (the
# layout table), SITE_HOST; for `worked` LINUX_TOOL and EXAMPLE; for `print` PRINT_OUTDIR; for `site`
# SITE_RECORD. DISPLAY and WINEPREFIX are set by the stage.
set -euo pipefail
case_name=$1
mkdir -p "$WORK"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

probe() { "$WINE" "$PROBE" "$@" 2>/dev/null; }

# Starts the program, with a show command when one is given (as a shortcut would); waits for its window.
start_app() {
    rm -f "$WORK/exit"
    if [ $# -gt 0 ]; then
        ("$WINE" "$PROBE" launch "$1" "$("$WINE" winepath -w "$EXE" 2>/dev/null | tr -d '\r')" >/dev/null 2>&1
            echo $? >"$WORK/exit") &
    else
        ("$WINE" "$EXE" >/dev/null 2>&1; echo $? >"$WORK/exit") &
    fi
    probe tree >"$WORK/tree" || fail "the window did not show"
}

# Runs the command until it succeeds, for up to $1 seconds: Wine and X act a moment after they are
# asked, and many seconds later on a busy machine. Every read of an effect waits for it this way.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Closes the window as its close button does, waits until the program has ended, and checks its exit
# code (written by the starter once the process is gone).
stop_app() {
    local status=0
    probe close || status=$?
    case $status in
        0) ;;
        1) fail "no window to close" ;;
        *) fail "the window did not close: the program still runs a minute after the close" ;;
    esac
    within 60 test -s "$WORK/exit" || fail "the program ended but its starter did not"
    [ "$(cat "$WORK/exit")" = 0 ] || fail "exit code $(cat "$WORK/exit"), expected 0"
}
# Bounded: stopped by a signal, the case may end after its wineserver, and Wine would wait for it.
close_at_exit() { timeout 20 "$WINE" "$PROBE" close 10000 >/dev/null 2>&1 || true; }
trap close_at_exit EXIT

# The window's controls now; `acted` tells whether a key or click came after the last tree.
acted=1
tree() {
    acted=0
    probe tree >"$WORK/tree" && cat "$WORK/tree"
}
# One column of a control's line in the last tree: 2 class, 3 parent, 4 place, 5 screen, 6 enabled, 8 text,
# 9 the window just before it in z-order.
col() { awk -F'\t' -v n="$1" -v c="$2" '$1 == n { print $c; exit }' "$WORK/tree"; }
text_of() { tree >/dev/null; col "$1" 8; }

# The middle of a control on the screen, from the last tree.
click() {
    tree >/dev/null
    local screen place x y w h
    screen=$(col "$1" 5)
    place=$(col "$1" 4)
    [ -n "$screen" ] || fail "no control $1"
    IFS=, read -r x y <<<"$screen"
    IFS=, read -r _ _ w h <<<"$place"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
    acted=1
}
# Keys and clicks go through X to the program in the order they are made, so nothing waits between
# them; what reads their effect waits for it (expect_col and the like), and a check that a key does
# nothing first waits for a later key's effect.
key() {
    xdotool key --delay 60 "$@"
    acted=1
}
type_text() {
    xdotool type --delay 60 "$1"
    acted=1
}
# Replaces a text field's whole text by typing, as a user does: click, select all, type; done when the
# field shows it.
set_field() {
    click "$1"
    key End shift+Home
    type_text "$2"
    expect_text "$1" "$2" "$1 as typed"
}
focus_on() { [ "$(probe focus)" = "$1" ]; }
focus_left() { ! focus_on "$1"; }
focus_is() { within 30 focus_on "$1" || fail "focus on $(probe focus), expected $1"; }

expect_eq() { [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"; }
# Until CHECK holds for the window, up to 30 s: first on the last tree, unless a key or click came
# after it, then on fresh ones.
soon() {
    [ "$acted" = 1 ] || ! "$@" || return 0
    within 30 fresh "$@"
}
fresh() { tree >/dev/null && "$@"; }
# A column of a control (see col) once it is EXPECTED.
col_is() { [ "$(col "$1" "$2")" = "$3" ]; }
expect_col() {  # NAME COLUMN EXPECTED WHAT
    soon col_is "$1" "$2" "$3" || fail "$4: got '$(col "$1" "$2")', expected '$3'"
}
expect_text() { expect_col "$1" 8 "$2" "$3"; }
height_is() { [ "$(col "$1" 4 | cut -d, -f4)" = "$2" ]; }
expect_height() {  # NAME EXPECTED WHAT
    soon height_is "$1" "$2" || fail "$3: got '$(col "$1" 4 | cut -d, -f4)', expected '$2'"
}

# A designed length at a screen's dpi, as the window scales it: halves away from zero.
scaled() { echo $((($1 * $2 * 2 + 96) / 192)); }
near() { local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]; }

# Every control of the layout table at its designed place and size scaled to DPI (within TOLERANCE
# pixels), read from the last tree. A label sized to its text only needs a size.
check_layout() {
    local dpi=$1 tolerance=$2 count=0
    while IFS=$'\t' read -r name kind parent left top width height enabled text; do
        [[ $name == \#* || -z $name ]] && continue
        line=$(awk -F'\t' -v n="$name" '$1 == n' "$WORK/tree")
        [ -n "$line" ] || fail "$name missing"
        IFS=$'\t' read -r _ _ wparent place _ <<<"$line"
        IFS=, read -r wl wt ww wh <<<"$place"
        expect_eq "$wparent" "$parent" "$name parent"
        near "$wl" "$(scaled "$left" "$dpi")" "$tolerance" && near "$wt" "$(scaled "$top" "$dpi")" "$tolerance" ||
            fail "$name at $wl,$wt, designed $left,$top at $dpi dpi"
        if [ "$width" = -1 ]; then
            [ "$ww" -gt 0 ] && [ "$wh" -gt 0 ] || fail "$name not sized to its text: $ww x $wh"
        else
            near "$ww" "$(scaled "$width" "$dpi")" "$tolerance" && near "$wh" "$(scaled "$height" "$dpi")" "$tolerance" ||
                fail "$name is $ww x $wh, designed $width x $height at $dpi dpi"
        fi
        count=$((count + 1))
    done <"$EXPECTED"
    expect_eq "$count" 90 "controls compared at $dpi dpi"
}

# Lists too narrow under Wine for their longest shown items beside the arrow: the figures go to the note.
NARROW_LISTS="ComboBox_Masonrymesh ComboBox_Door"

# No label's text and no closed list's item wider than the room it is drawn in. A label sized to its text
# is exactly its text's width: that the probe measures in the window's own font. A list whose designed
# width cannot hold its item beside the system's arrow in this font is named in NARROW_LISTS:
# the window draws that item narrower; the figures are printed.
check_fit() {
    probe fit >"$WORK/fit" || fail "no fit figures"
    local sized
    sized=$(awk -F'\t' '$6 == -1 { print $1 }' "$EXPECTED")
    while IFS=$'\t' read -r name kind width room text; do
        if [ "$kind" = list ] && [ "$width" -gt "$room" ]; then
            [[ " ${NARROW_LISTS:-} " == *" $name "* ]] || fail "$name: \"$text\" is $width px in $room px"
            echo "narrow list $name: \"$text\" $width px in $room px"
            continue
        fi
        [ "$width" -le "$room" ] || fail "$name: \"$text\" is $width px in $room px"
        if [ "$kind" = label ] && grep -qxF "$name" <<<"$sized"; then
            expect_eq "$room" "$width" "$name sized to its text in the window's font"
        fi
    done <"$WORK/fit"
    [ "$(grep -c $'\tlabel\t' "$WORK/fit")" = 47 ] || fail "labels measured: $(grep -c $'\tlabel\t' "$WORK/fit")"
    [ "$(grep -c $'\tlist\t' "$WORK/fit")" = 6 ] || fail "lists measured"
}

# The list rows at DPI: 16 designed for the window list, 13 for the others.
check_rows() {
    probe rows >"$WORK/rows" || fail "no list rows"
    while IFS=$'\t' read -r name rows; do
        local designed=13
        [ "$name" = ComboBox_Window ] && designed=16
        expect_eq "$rows" "$(scaled "$designed" "$1")" "$name rows at $1 dpi"
    done <"$WORK/rows"
}

# The frame's moves during the last `probe dpi`: exactly one, to the suggested place and size.
check_one_move() {
    local suggested moves
    suggested=$(awk -F'\t' '$1 == "suggested" { print $2 }' "$WORK/moves")
    moves=$(awk -F'\t' '$1 == "moved" { print $2 }' "$WORK/moves" | paste -sd' ')
    [ -n "$suggested" ] || fail "no suggested frame"
    expect_eq "$moves" "$suggested" "the frame's moves during the dpi change"
}

# The report's lines, one per line, from the probe's escaped text.
report_lines() { text_of RichEdit | sed 's/\\n/\n/g'; }
first_line_is() { [ "$(col RichEdit 8 | sed 's/\\n/\n/g' | head -1)" = "$1" ]; }
# Waits for a calculation's report, by its first line.
expect_report() {  # FIRST-LINE WHAT
    soon first_line_is "$1" || fail "$2: report begins '$(col RichEdit 8 | sed 's/\\n/\n/g' | head -1)'"
}
same_report() { report_lines >"$WORK/report.txt" && cmp -s "$1" "$WORK/report.txt"; }

case "$case_name" in
caption_and_layout)
    start_app
    expect_eq "$(col FormCalc 8)" "Калькулятор пенобетонных блоков. Версия 1.0.0.1" caption
    expect_eq "$(col FormCalc 4 | cut -d, -f3-)" "828,567" "client size"
    expect_eq "$(col FormCalc 7)" normal "window state"
    declare -A classes=([TScrollBox]=TWinControl [TGroupBox]=TWinControl [TPanel]=TWinControl [TLabel]=Static
        [TBevel]=Static [TEdit]=Edit [TCSpinEdit]=Edit+msctls_updown32 [TComboBox]=ComboBox [TCheckBox]=Button
        [TButton]=Button [TRichEdit]=RichEdit50W)
    count=0
    while IFS=$'\t' read -r name kind parent left top width height enabled text; do
        [[ $name == \#* || -z $name ]] && continue
        [ "$text" = SITE_HOST ] && text=$SITE_HOST
        line=$(awk -F'\t' -v n="$name" '$1 == n' "$WORK/tree")
        [ -n "$line" ] || fail "$name missing"
        IFS=$'\t' read -r _ wclass wparent place _ wenabled _ <<<"$line"
        wtext=$(col "$name" 8)
        IFS=, read -r wl wt ww wh <<<"$place"
        expect_eq "$wclass" "${classes[$kind]}" "$name class"
        expect_eq "$wparent" "$parent" "$name parent"
        expect_eq "$wl,$wt" "$left,$top" "$name place"
        if [ "$width" = -1 ]; then
            [ "$ww" -gt 0 ] && [ "$wh" -gt 0 ] || fail "$name not sized to its text: $ww x $wh"
        else
            expect_eq "$ww,$wh" "$width,$height" "$name size"
        fi
        expect_eq "$wenabled" "$enabled" "$name enabled"
        expect_eq "$wtext" "$text" "$name text"
        count=$((count + 1))
    done <"$EXPECTED"
    expect_eq "$count" 90 "controls compared"
    # A screen reader names a field by the label window just before it in z-order.
    for pair in Label2:Edit_b Label3:Edit_a Label4:Edit_h Label34:ComboBox_Brick Label31:Edit_BrickLong \
        Label28:Edit_BrickWidth Label33:Edit_BrickHeight Label6:Edit_BrickWeight Label38:Edit_BrickPrice \
        Label35:ComboBox_WallThickness Label36:ComboBox_SolutionThickness Label44:ComboBox_Masonrymesh \
        Label13:CSpinEdit_FrontCount Label11:Edit_FrontWidth Label8:Edit_FrontLong Label19:CSpinEdit_WindowCount \
        Label26:ComboBox_Window Label14:Edit_WindowWidth Label17:Edit_WindowHeight Label25:CSpinEdit_DoorCount \
        Label27:ComboBox_Door Label20:Edit_DoorWidth Label23:Edit_DoorHeight; do
        expect_eq "$(col "${pair#*:}" 9)" "${pair%%:*}" "the label before ${pair#*:}"
    done
    check_fit
    check_rows 96
    stop_app
    ;;

dpi_change)
    # Moved to a screen of 144 dpi and back, as the system tells the window: every control scaled from
    # its designed bounds, and at 96 again exactly the designed ones. The frame goes straight to the
    # suggested place and size, far from its designed place: one move, never by way of another place.
    start_app
    probe dpi 96 144 40 30 >"$WORK/moves" || fail "the dpi change was not taken"
    check_one_move
    tree >/dev/null
    IFS=, read -r _ _ cw ch <<<"$(col FormCalc 4)"
    expect_eq "$cw,$ch" "1242,851" "client size at 144 dpi"
    check_layout 144 1
    check_rows 144
    probe dpi 144 96 700 400 >"$WORK/moves" || fail "the dpi change back was not taken"
    check_one_move
    tree >/dev/null
    expect_eq "$(col FormCalc 4 | cut -d, -f3-)" "828,567" "client size back at 96 dpi"
    check_layout 96 0
    check_rows 96
    stop_app
    ;;

dpi_120 | dpi_144 | dpi_192)
    # A fresh prefix whose screen is DPI dots per inch (LogPixels, as Wine's settings write it).
    dpi=${case_name#dpi_}
    export WINEPREFIX=$WORK/prefix
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot --init >"$WORK/wineboot.log" 2>&1 || { cat "$WORK/wineboot.log"; fail "wineboot"; }
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    "${WINE%/*}/wineserver64" -w
    trap 'close_at_exit; "${WINE%/*}/wineserver64" -k 2>/dev/null || true' EXIT
    start_app
    IFS=, read -r _ _ cw ch <<<"$(col FormCalc 4)"
    near "$cw" "$(scaled 828 "$dpi")" 1 && near "$ch" "$(scaled 567 "$dpi")" 1 ||
        fail "client area $cw x $ch at $dpi dpi"
    check_layout "$dpi" 1
    check_fit
    check_rows "$dpi"
    # The report in Tahoma -16 scaled: its first line's ink as wide as that line in the scaled font.
    # Enter in the first field presses the default button: at 192 dpi the buttons are below the screen.
    click Edit_b
    key Return
    line="Периметр ограждающих конструкций: 30 м"
    expect_report "$line" "report after a calculation"
    IFS=, read -r rx ry <<<"$(col RichEdit 5)"
    IFS=, read -r _ _ rw rh <<<"$(col RichEdit 4)"
    band=$(scaled 18 "$dpi")
    expected=$(probe textwidth "$(scaled -16 "$dpi")" "$line")
    # The rich edit lays its text out in units of its own, a few per cent off the screen font's widths;
    # an unscaled font would be 20 % (120 dpi) to 50 % (192 dpi) narrower. The text is drawn a moment
    # after it is set: read until it is there.
    ink_fits() {
        ink=$(import -window root png:- | convert - -crop "$((rw - 30))x${band}+$((rx + 4))+$((ry + 3))" +repage \
            -threshold 60% -negate -trim -format '%w' info:)
        near "$ink" "$expected" $((expected / 12))
    }
    within 30 ink_fits || fail "report's first line $ink px wide, $expected px in the scaled font"
    stop_app
    if [ "$dpi" = 144 ]; then
        # The worked example, typed along the tab order, at this scale too.
        trap - EXIT
        bash "$0" worked || fail "the worked example at $dpi dpi"
        "${WINE%/*}/wineserver64" -k 2>/dev/null || true
    fi
    ;;

worked)
    start_app
    # Along the tab chain from the first field: every text field is selected whole when Tab enters it.
    click Edit_b
    key ctrl+a
    type_text 10; key Tab; type_text 8; key Tab; type_text 3
    key Tab Tab                                # the total-area box, the block list
    key Tab; type_text 600; key Tab; type_text 200; key Tab; type_text 300
    key Tab; type_text 15,6; key Tab; type_text 120
    key Tab Down                               # wall thickness "1"
    key Tab                                    # joint 10 as it is
    key Tab Up Up Up                           # mesh: item 2
    key Tab; type_text 2                       # gables
    key Tab; type_text 8; key Tab; type_text 3; key Tab
    key Tab; type_text 4                       # windows
    key Tab Tab; type_text 1,2; key Tab; type_text 1.5; key Tab
    key Tab; type_text 1                       # doors
    key Tab Tab; type_text 2.1; key Tab; type_text 0,9
    # The keys are taken in order: once the last field shows its text, every field has taken its keys.
    expect_text Edit_DoorWidth 0,9 "the last field typed"
    for pair in Edit_b=10 Edit_a=8 Edit_h=3 Edit_BrickLong=600 Edit_BrickWeight=15,6 Edit_BrickPrice=120 \
        ComboBox_WallThickness=1 ComboBox_SolutionThickness=10 "ComboBox_Masonrymesh=Через 2 ряда" \
        CSpinEdit_FrontCount=2 Edit_FrontWidth=8 Edit_FrontLong=3 CSpinEdit_WindowCount=4 Edit_WindowHeight=1,2 \
        Edit_WindowWidth=1.5 CSpinEdit_DoorCount=1 Edit_DoorHeight=2.1 Edit_DoorWidth=0,9; do
        expect_eq "$(col "${pair%%=*}" 8)" "${pair#*=}" "${pair%%=*} as typed"
    done
    key Return
    "$LINUX_TOOL" "$EXAMPLE" >"$WORK/expected.txt"
    within 30 same_report "$WORK/expected.txt" || true
    diff "$WORK/expected.txt" "$WORK/report.txt" || fail "report differs from the report tool's"
    expect_eq "$(wc -l <"$WORK/report.txt")" 39 "report lines"
    # The same text through the clipboard, as a user copies it.
    sed -e '$a\' "$WORK/expected.txt" >"$WORK/expected-copy.txt"
    copied() {
        xclip -selection clipboard -o 2>/dev/null | tr -d '\r' >"$WORK/clipboard.txt" || return 1
        echo >>"$WORK/clipboard.txt"
        cmp -s "$WORK/expected-copy.txt" "$WORK/clipboard.txt"
    }
    click RichEdit
    key ctrl+a ctrl+c
    within 30 copied || true
    diff "$WORK/expected-copy.txt" "$WORK/clipboard.txt" || fail "copied report differs"
    stop_app
    ;;

error_box)
    start_app
    set_field Edit_b 0
    set_field Edit_a 0
    key Return
    probe box >"$WORK/box" || fail "no error box"
    cat "$WORK/box"
    grep -qxF $'caption\tblockcalc' "$WORK/box" || fail "box caption"
    grep -qxF $'text\tInvalid floating point operation.' "$WORK/box" || fail "box text"
    grep -qxF $'owner-enabled\tno' "$WORK/box" || fail "the main window takes input while the box is open"
    grep -qxF $'button\tOK' "$WORK/box" || fail "OK button"
    [ "$(grep -c '^button' "$WORK/box")" = 1 ] || fail "more than one button"
    # The stop icon is the red one: most of its square is red, where the others are yellow or blue.
    IFS=, read -r x y w h <<<"$(awk -F'\t' '$1 == "icon" { print $2 }' "$WORK/box")"
    # The icon is drawn a moment after the box is there: read until it is.
    red_icon() {
        red=$(import -window root png:- | convert - -crop "${w}x${h}+${x}+${y}" +repage \
            -fx '(r > 0.7 && g < 0.35 && b < 0.35) ? 1 : 0' -format '%[fx:mean]' info:)
        awk -v red="$red" 'BEGIN { exit !(red > 0.2) }'
    }
    within 30 red_icon || fail "the box's icon is not the stop icon (red share $red)"
    key Return
    box_gone() { ! probe box 0 >/dev/null; }
    within 30 box_gone || fail "the box stayed open after Enter"
    printf '%s\n' "Периметр ограждающих конструкций: 0 м" "Площадь стен: 0 м2" "" "Общая площадь стен: 0 м2" "" \
        >"$WORK/expected.txt"
    report_lines >"$WORK/report.txt"
    diff "$WORK/expected.txt" "$WORK/report.txt" || fail "the lines before the failure"
    # The window goes on: a good calculation after the box.
    set_field Edit_b 7
    set_field Edit_a 8
    key Return
    expect_report "Периметр ограждающих конструкций: 30 м" "no calculation after the box"
    stop_app
    ;;

group_heights)
    start_app
    # From the bottom up: a group's expansion moves only the groups below it, so each count row is in view.
    for group in Door:152 Window:152 Front:125; do
        name=${group%%:*}
        expanded=${group#*:}
        expect_eq "$(col "GroupBox_$name" 4 | cut -d, -f4)" 42 "GroupBox_$name at start"
        set_field "CSpinEdit_${name}Count" 3
        expect_height "GroupBox_$name" "$expanded" "GroupBox_$name with a count"
        expect_col "CheckBox_${name}S" 6 enabled "CheckBox_${name}S with a count"
        expect_col "Edit_${name}S" 6 disabled "Edit_${name}S with a count"
    done
    # All three expanded: 866 pixels of bands scroll in a panel of 567; Tab to the last field brings it into view.
    # From the gables' count (focused last) through both groups below it.
    key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
    focus_is CheckBox_DoorS
    tree >/dev/null
    y=$(col CheckBox_DoorS 5 | cut -d, -f2)
    top=$(col FormCalc 5 | cut -d, -f2)
    [ "$y" -ge "$top" ] && [ "$((y + 17))" -le "$((top + 567))" ] || fail "the focused box is out of view (top $y)"
    key space                                    # tick: total area
    expect_col CSpinEdit_DoorCount 6 disabled "count while ticked"
    expect_col Edit_DoorS 6 enabled "area field while ticked"
    expect_eq "$(col GroupBox_Door 4 | cut -d, -f4)" 152 "ticked group stays expanded"
    key space
    expect_col CSpinEdit_DoorCount 6 enabled "count after the tick is taken back"
    # Back to 0: collapsed again, the hidden sizes kept.
    set_field CSpinEdit_FrontCount 0
    expect_height GroupBox_Front 42 "GroupBox_Front back at 0"
    expect_col CheckBox_FrontS 6 disabled "CheckBox_FrontS back at 0"
    stop_app
    ;;

count_rules)
    start_app
    # From the bottom up, so that each count row is in view when it is clicked.
    set_field CSpinEdit_DoorCount 12345          # no clamping while typing
    key Tab
    expect_text CSpinEdit_DoorCount 9999 "12345 on leaving"
    expect_eq "$(col GroupBox_Door 4 | cut -d, -f4)" 152 "expanded at 9999"
    # A minus typed in front of the digits: expanded until the field is left, then "0" and collapsed.
    set_field CSpinEdit_WindowCount 2
    key Home minus
    expect_text CSpinEdit_WindowCount -2 "typed -2"
    expect_eq "$(col GroupBox_Window 4 | cut -d, -f4)" 152 "expanded at -2"
    key Tab
    expect_text CSpinEdit_WindowCount 0 "-2 on leaving"
    expect_height GroupBox_Window 42 "collapsed after -2"
    # Deleting every digit: "0" at once, collapsed.
    set_field CSpinEdit_FrontCount 15
    key End BackSpace BackSpace
    expect_text CSpinEdit_FrontCount 0 "every digit deleted"
    expect_eq "$(col GroupBox_Front 4 | cut -d, -f4)" 42 "collapsed when emptied"
    # Arrow keys step and clamp; Enter stays in the field.
    key Up Up Up
    expect_text CSpinEdit_FrontCount 3 "three steps up"
    key Return
    # Taken once the typing after it has been: the field shows 9999.
    set_field CSpinEdit_FrontCount 9999
    expect_eq "$(col RichEdit 8)" "" "Enter in a count field calculates nothing"
    # Up at the top stays at 9999: the Down after it gives 9998.
    key Up Down
    expect_text CSpinEdit_FrontCount 9998 "a step beyond the top, then one down"
    # Ctrl and Shift step as the bare keys do.
    key ctrl+Down shift+Down ctrl+shift+Up
    expect_text CSpinEdit_FrontCount 9997 "steps with Ctrl and Shift"
    stop_app
    ;;

lists)
    start_app
    click ComboBox_Brick
    key Down Down Down Down Down Down Down Down Down Down Down Down Down Return   # row 14
    expect_text ComboBox_Brick "600*100*300 (D600)" "block list"
    for pair in Edit_BrickLong=600 Edit_BrickWidth=100 Edit_BrickHeight=300 Edit_BrickWeight=11.7 Edit_BrickPrice=0; do
        expect_text "${pair%%=*}" "${pair#*=}" "${pair%%=*} from row 14"
    done
    set_field Edit_BrickPrice 55
    click ComboBox_Brick
    key Home Return                                  # "Свои размеры": nothing changes
    expect_text ComboBox_Brick "Свои размеры" "the first row"
    expect_eq "$(col Edit_BrickPrice 8)" 55 "own sizes keep the fields"
    # The door group first: expanding the window group above would move it out of view.
    set_field CSpinEdit_DoorCount 1
    click ComboBox_Door
    key Down Down Return                             # item 2
    sizes_are() { [ "$(col "Edit_${1}Width" 8),$(col "Edit_${1}Height" 8)" = "$2" ]; }
    soon sizes_are Door "0.7,2" || fail "door item 2: $(col Edit_DoorWidth 8),$(col Edit_DoorHeight 8)"
    set_field CSpinEdit_WindowCount 1
    click ComboBox_Window
    key Down Down Down Return                        # item 3
    soon sizes_are Window "1.15,1.90" ||
        fail "window item 3: $(col Edit_WindowWidth 8),$(col Edit_WindowHeight 8)"
    stop_app
    ;;

hints)
    start_app
    # The mouse off the window, and the last hint gone with it.
    no_hint() { ! probe hint 0 >/dev/null; }
    away() {
        xdotool mousemove --sync 5 5
        within 30 no_hint || fail "a hint stays with the mouse off the window"
    }
    hint_of() {
        away
        tree >/dev/null
        local x y w h
        IFS=, read -r x y <<<"$(col "$1" 5)"
        IFS=, read -r _ _ w h <<<"$(col "$1" 4)"
        xdotool mousemove --sync $((x + w / 2 - 3)) $((y + h / 2))
        xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
        probe hint 30000
    }
    expect_eq "$(hint_of Edit_a)" 'Введите параметр ширина строения (по наружной стороне стены).\nЕдиницы измерения — метры.' "Edit_a hint"
    expect_eq "$(hint_of Edit_h)" 'Введите параметр высота конструкции по углам.\nВ случае если высота стен разная, укажите среднюю высоту (сложите высоты стен и поделите на их количество).\nЕдиницы измерения — метры.' "Edit_h hint"
    expect_eq "$(hint_of CSpinEdit_WindowCount)" 'При желании учесть окна введите их количестово, если окна учитывать не надо, оставьте значение "0".' "CSpinEdit_WindowCount hint"
    expect_eq "$(hint_of ComboBox_Masonrymesh)" 'Кладочная сетка необходима для усиления несущей способности стены.\nНе обязательный параметр.\nПо умолчнанию расчитывается через каждые 5 рядов.' "ComboBox_Masonrymesh hint"
    set_field CSpinEdit_FrontCount 1
    expect_eq "$(hint_of CheckBox_FrontS)" 'Если у вас фронтоны в форме трапеции, то введите их общую площадь.' "CheckBox_FrontS hint"
    # No hint on a control without one: none within 4 s, where the others came after the hint pause.
    away
    tree >/dev/null
    IFS=, read -r x y <<<"$(col Edit_BrickLong 5)"
    xdotool mousemove --sync $((x + 20)) $((y + 8))
    ! probe hint 4000 >/dev/null || fail "Edit_BrickLong shows a hint"
    stop_app
    ;;

show_commands)
    # SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE; any other, SW_SHOWMINIMIZED included, opens at the designed place.
    for pair in 3:maximized 7:minimized 2:normal 1:normal; do
        start_app "${pair%%:*}"
        expect_eq "$(col FormCalc 7)" "${pair#*:}" "show command ${pair%%:*}"
        [ "${pair#*:}" != normal ] || expect_eq "$(col FormCalc 4)" "553,332,828,567" "designed place"
        stop_app
    done
    ;;

print)
    start_app
    before=$(ls "$PRINT_OUTDIR")
    click Edit_b
    key Return
    expect_report "Периметр ограждающих конструкций: 30 м" "no report to print"
    click ButtonPrint
    pdf=""
    within 60 eval 'pdf=$(ls "$PRINT_OUTDIR" | grep -vxF "$before" | head -1 || true); [ -n "$pdf" ]' || true
    [ -n "$pdf" ] || fail "no job reached the queue"
    # The program names the document "Расчет"; Wine 8 drops the last letter of a Cyrillic document name
    # on its way to CUPS, so the queue shows "Расче" (seen with every non-ASCII name tried).
    case "$pdf" in *-Расчет.pdf | *-Расче.pdf) ;; *) fail "job title: $pdf" ;; esac
    pdftotext -bbox "$PRINT_OUTDIR/$pdf" "$WORK/bbox.html"
    pdftotext -layout "$PRINT_OUTDIR/$pdf" - | grep -q "Периметр ограждающих конструкций: 30 м" || fail "report text missing"
    # 12 pt text: each word box about 12 pt high (a line's box takes in the font's ascent and descent).
    awk -F'"' '/<word/ { h = $8 - $4; if (h < 11 || h > 17) bad++; n++ } END { exit !(n > 20 && bad == 0) }' \
        "$WORK/bbox.html" || fail "text not at 12 pt"
    stop_app
    ;;

no_printer)
    start_app
    # Only a plain Enter presses the focused button: with Ctrl, Shift or Alt held "Расчитать" writes no
    # report and "Печать" starts no print job (no box about the printer).
    click CSpinEdit_DoorCount
    key Tab
    within 30 focus_on ButtonCalc || fail "Tab from the door count: focus on $(probe focus)"
    # Each modified Enter is followed by Tab there and back: once the focus has come back, the Enter
    # has been taken, and a report or a box would be there.
    for held in ctrl shift alt; do
        key "$held+Return" Tab
        within 30 focus_on ButtonPrint || fail "Tab after $held+Enter on Расчитать: focus on $(probe focus)"
        expect_eq "$(text_of RichEdit)" "" "$held+Enter on the focused Расчитать"
        key shift+Tab
        within 30 focus_on ButtonCalc || fail "back to Расчитать: focus on $(probe focus)"
    done
    key Tab
    within 30 focus_on ButtonPrint || fail "Tab from Расчитать: focus on $(probe focus)"
    for held in ctrl shift alt; do
        key "$held+Return" shift+Tab
        within 30 focus_on ButtonCalc || fail "shift+Tab after $held+Enter on Печать: focus on $(probe focus)"
        ! probe box 0 >/dev/null || fail "$held+Enter on the focused Печать started a print job"
        key Tab
        within 30 focus_on ButtonPrint || fail "back to Печать: focus on $(probe focus)"
    done
    key Return
    probe box >"$WORK/box" && grep -qxF $'text\tThere is no default printer currently selected.' "$WORK/box" ||
        fail "a plain Enter on the focused Печать: no box about the printer"
    key Return
    within 30 focus_on ButtonPrint || fail "after the box: focus on $(probe focus)"
    key shift+Tab Return
    expect_report "Периметр ограждающих конструкций: 30 м" "a plain Enter on the focused Расчитать"
    click ButtonPrint
    probe box >"$WORK/box" || fail "no error box"
    grep -qxF $'text\tThere is no default printer currently selected.' "$WORK/box" || { cat "$WORK/box"; fail "box text"; }
    key Return
    stop_app
    ;;

site)
    start_app
    rm -f "$SITE_RECORD"
    click LabelSite
    within 60 test -s "$SITE_RECORD" || true
    [ -s "$SITE_RECORD" ] || fail "the browser was not started"
    # Wine's shell writes the empty path of the address as "/" on its way to the browser; for http the
    # two forms are the same address.
    address=$(sed "s|^http://$SITE_HOST/?|http://$SITE_HOST?|" "$SITE_RECORD")
    expect_eq "$address" "http://$SITE_HOST?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term=1.0.0.1" \
        "address"
    stop_app
    ;;

planted_library)
    # A stranger's msftedit.dll ($LIBRARY) beside a copy of the program, as in a downloads folder: it takes
    # the rich edit from the system folder, so the stranger's is never loaded (it would leave
    # msftedit.dll.loaded). Wine prefers its own library to one beside a program, where Windows takes the
    # one beside it: native first makes Wine do what Windows does.
    rm -rf "$WORK/app"
    mkdir -p "$WORK/app"
    cp "$EXE" "$WORK/app/blockcalc.exe"
    cp "$LIBRARY" "$WORK/app/msftedit.dll"
    export EXE=$WORK/app/blockcalc.exe WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-};msftedit=n,b"
    start_app
    expect_eq "$(col FormCalc 8)" "Калькулятор пенобетонных блоков. Версия 1.0.0.1" caption
    expect_eq "$(col RichEdit 2)" RichEdit50W "the report's class"
    [ ! -e "$WORK/app/msftedit.dll.loaded" ] || fail "the msftedit.dll beside the program was loaded"
    stop_app
    ;;

windows_key_enter)
    # The Windows key held with Enter counts as Ctrl, Shift or Alt do: neither the default button from a
    # field nor the focused "Расчитать" is pressed; then a plain Enter on it writes the report. Each
    # Windows+Enter is followed by Tab: once the focus has moved on, the Enter has been taken, and a
    # report would be there.
    start_app
    click Edit_b
    within 30 focus_on Edit_b || fail "click on Edit_b: focus on $(probe focus)"
    key super+Return Tab
    within 30 focus_left Edit_b || fail "Tab after Windows+Enter in Edit_b: focus still there"
    expect_eq "$(text_of RichEdit)" "" "Windows+Enter in a field"
    click CSpinEdit_DoorCount
    key Tab
    within 30 focus_on ButtonCalc || fail "Tab from the door count: focus on $(probe focus)"
    key super+Return Tab
    within 30 focus_on ButtonPrint || fail "Tab after Windows+Enter on Расчитать: focus on $(probe focus)"
    expect_eq "$(text_of RichEdit)" "" "Windows+Enter on the focused Расчитать"
    key shift+Tab
    within 30 focus_on ButtonCalc || fail "back to Расчитать: focus on $(probe focus)"
    key Return
    expect_report "Периметр ограждающих конструкций: 30 м" "a plain Enter on the focused Расчитать"
    stop_app
    ;;

*)
    fail "unknown case $case_name"
    ;;
esac
echo "ok: $case_name"
