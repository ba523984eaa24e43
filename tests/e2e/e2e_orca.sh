#!/usr/bin/env bash
# A whole lesson by keyboard as a blind learner hears it from the screen reader Orca, in Russian
# (tests/e2e/orca-speech: Orca headless, with its own X server, buses and a speech-dispatcher that
# writes text; the locale ru_RU.UTF-8 is made for this run alone, in its temporary folder).
# H and Na displayed and stopped, the strip's lines with their colours, a walk along the lines and
# a probe on one, the cursor at machine key speed, a quiz from its start through its checks to
# the reveal, two picks in the colour window and their mixture, the author panel. Every change
# the learner makes is heard once, in the program's words; a readout superseded at machine speed
# is dropped, never repeated. The program's messages are notifications to Orca 43 (Debian 12,
# Qt 6.4), which says "уведомление" before each, and announcements to Orca 48 (Debian 13, Qt
# 6.8); the checks are on the program's words, which are the same on both.
# Prints everything Orca said. Usage: bash tests/e2e/e2e_orca.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$1
[ -x "$program" ] || { echo "FAIL: no program at '$program'"; exit 1; }
# shellcheck source=tests/e2e/places.sh
source "$here/places.sh"
places_load "$program" || { echo "FAIL: no places for '$program'"; exit 1; }
# The instruction label, which has no handler, in the window's client area.
# shellcheck disable=SC2154 # set by places_load
read -r label1_x label1_y label1_w label1_h <<<"$PLACE_Form5_Label1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The Russian locale, from the locales package's sources, for this run only: the machine's own
# locale settings stay as they are.
mkdir -p "$tmp/locale"
localedef -i ru_RU -f UTF-8 "$tmp/locale/ru_RU.UTF-8" >"$tmp/localedef.log" 2>&1 || {
    echo "FAIL: cannot make the locale ru_RU.UTF-8 (Debian package locales):"
    cat "$tmp/localedef.log"
    exit 1
}
export LOCPATH=$tmp/locale
said=$tmp/said.txt

# The order of Tab from the strip: H, He, Na, Ne, "Очистить", the slit, Hg, Ar, Ca, Mg, Kr,
# "Смесь газов" (the mixture button), "Пуск", "Смесь газов" (the quiz), "Нажми" once a quiz has
# begun, Xe, the title field, "Авторы". The click lands on the instruction label, which has no
# handler: it only activates the window, whose keyboard is on the strip.
"$here/orca-speech" --lang ru_RU.UTF-8 -- "$program" >"$said" 2>&1 <<STEPS || true
click $((label1_x + label1_w / 2)) $((label1_y + label1_h / 2))
mark display
key Tab space Tab Tab space
key --repeat 10 Tab
key space
wait 0.3
key space
mark strip
key --repeat 13 shift+Tab
mark walk
key Down
key ctrl+Right
key space
key ctrl+Right
key ctrl+Right
key ctrl+Right
key Up ctrl+Left
mark fast
key --repeat 16 --delay 12 Left
mark quiz
key --repeat 14 Tab
key space
key Tab space
key --delay 40 Tab space shift+Tab space
key --delay 40 Tab space shift+Tab space
key --delay 40 Tab space shift+Tab space
key --delay 40 Tab space shift+Tab space
key --delay 40 Tab space shift+Tab space
key --delay 40 Tab space shift+Tab space
mark clear
key --repeat 10 shift+Tab
key space
mark colours
key --repeat 7 shift+Tab
key space
key Right
key space
key --repeat 10 --delay 40 shift+Right
key space
key Escape
mark panel
key Tab
key space
key Escape
STEPS

echo "--- Orca said ---"
cat "$said"
echo "---"
orca_major=$(orca --version 2>/dev/null | sed -n 's/^Orca version \([0-9]*\).*/\1/p')
# shellcheck disable=SC2154 # set by places_load
python3 - "$said" "${orca_major:-0}" "$COLUMN_Form5_Picture1" "$READS_Form5_Picture1" <<'EOF'
import re
import sys

path, orca = sys.argv[1], int(sys.argv[2])
# The column of each whole wavelength from 378 nm on, and what a press on each column reads.
columns, reads = [int(w) for w in sys.argv[3].split()], [int(w) for w in sys.argv[4].split()]
sections, name = {}, "start"
for line in open(path, encoding="utf-8"):
    line = line.rstrip("\n")
    if line.startswith("mark: "):
        name = line[len("mark: "):]
    elif line.startswith("said: "):
        sections.setdefault(name, []).append(line[len("said: "):].rstrip())
everything = [u for part in sections.values() for u in part]
failed = False


def words(utterance):
    """The program's words: without the "уведомление" Orca 43 says before a notification, and
    without the full stop Orca may add."""
    if utterance.startswith("уведомление "):
        utterance = utterance[len("уведомление "):]
    return utterance[:-1] if utterance.endswith(".") else utterance


def check(what, ok, detail=""):
    global failed
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + detail), flush=True)
    failed |= not ok


def heard(what, text, section=None):
    """Orca said `text` on its own (once, or more if it was said more than once)."""
    said = sections.get(section, []) if section else everything
    found = [u for u in said if words(u) == words(text)]
    check(what, found, "no %r%s" % (text, " after the mark " + section if section else ""))


def heard_like(what, pattern, section):
    said = sections.get(section, [])
    found = [m for m in (re.fullmatch(pattern, words(u)) for u in said) if m]
    check(what, found, "nothing like %r after the mark %s" % (pattern, section))
    return found


heard("the strip is named when it gets the focus", "Полоса спектра.", "start")
heard("the display's start", "Показ запущен: H, Na. Кнопка теперь «Стоп».", "display")
heard("the display's stop",
      "Показ остановлен, последний кадр остался на полосе. Кнопка снова «Пуск».", "display")
heard("the kept frame: what was painted and its lines with their colours",
      "H, Na; щель 0,3 мм. Линии излучения: 397 нм фиолетовый, 410 нм фиолетовый, 434 нм синий, "
      "486 нм голубой, 588 нм жёлтый, 590 нм жёлтый, 656 нм оранжевый.", "strip")
heard("Ctrl+Right to the next line, with its colour", "Линия 588 нм, цвет жёлтый.", "walk")
heard("a probe on it", "Измерено: 588 нм, жёлтый.", "walk")
heard("the line after it", "Линия 590 нм, цвет жёлтый.", "walk")
heard("the last line", "Линия 656 нм, цвет оранжевый.", "walk")
heard("no line further", "Правее линий нет.", "walk")
heard("Ctrl+Left on the colour band: an absorption line",
      "Линия поглощения 590 нм, цвет жёлтый.", "walk")

fast = [words(u) for u in sections.get("fast", [])]
readouts = [u for u in fast if re.fullmatch(r"\d+ нм, [а-яё]+", u)]
check("at machine key speed a readout is heard", readouts, "heard %r" % fast)
# Each key moves one column to the left, and two columns may read the same nanometre: readouts
# heard in order, each once, never rise again (a late or repeated one would), and there are no
# more of them than keys.
nms = [int(u.split()[0]) for u in readouts]
check("each in order, none late",
      len(nms) <= 16 and all(a >= b for a, b in zip(nms, nms[1:])), "heard %r" % fast)
# The walk left the cursor on the 590 nm line; 16 columns to the left it stopped.
stop = reads[columns[590 - 378] - 16]
check("the last heard is where the cursor stopped, %d nm" % stop,
      readouts and fast[-1] == readouts[-1] and fast[-1].startswith("%d нм," % stop),
      "heard %r" % fast)

started = heard_like("the quiz's start with its number of gases",
                     r"Смесь газов: на полосе спектр смеси, в ней (\d) газ(а|ов)\. Выберите "
                     r"кнопку 'Нажми', затем те газы, .*", "quiz")
gases = int(started[0].group(1)) if started else 0
heard("the first check: nothing chosen yet",
      "Кнопка теперь «Проверка». В смеси %d газ%s, не выбрано ни одного. Ещё!"
      % (gases, "а" if gases < 5 else "ов"), "quiz")
heard_like("a choice heard by what it changed", r"Xe: (новые линии: \d+ нм [а-яё]+.*|новых линий нет)",
           "quiz")
heard("a check with one choice", "В смеси %d газ%s, выбран 1. Ещё!"
      % (gases, "а" if gases < 5 else "ов"), "quiz")
heard("the final verdict with the choices",
      "В смеси %d газ%s, выбрано %d. Нажмите «Очистить» и сравните с вашим выбором: %s."
      % (gases, "а" if gases < 5 else "ов", gases, ", ".join(["Xe"] * gases)), "quiz")
heard("the clear button ends the quiz",
      "Показ остановлен, последний кадр остался на полосе. Элементы отпущены. Кнопка теперь "
      "«Ещё раз». Выберите цвет линий, которые Вы видите в спектре излучения газа. Выберите "
      "химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа, нажмите 'Стоп'. "
      "Сравните, сделайте вывод, сделайте копию экрана через Paint. Сохраните в своей папке. "
      "Нажмите 'Очистка'", "clear")
revealed = heard_like("the reveal", r"Ответ: спектры газов ((?:[A-Z][a-z]?(?:, )?)+)", "clear")
if revealed:
    check("the reveal names as many gases as the start said",
          len(revealed[0].group(1).split(", ")) == gases, revealed[0].group(0))

heard("the title field says what it opens", "Пробел или Ввод открывает окно смешения цветов.",
      "colours")
heard("the colour window by its title", "Form1.", "colours")
if orca < 48:  # Orca 48 leaves out a window's description when it activates the window
    heard_like("and what it is for", r"Смешение цветов\. Выберите на полосе спектра два цвета.*",
               "colours")
heard_like("the first pick, the mixture and its colour",
           r"1-й цвет: \d+ нм, [а-яё]+\. Смесь \d+, цвет смеси [а-яё-]+", "colours")
heard_like("the second pick, the mixture and its colour",
           r"2-й цвет: \d+ нм, [а-яё]+\. Смесь \d+, цвет смеси [а-яё-]+", "colours")
heard("back in the main window", "Спектры.", "colours")
heard("the author panel shown",
      "Открыта панель «Автор»: два портрета авторов. Escape или щелчок по портрету закрывает её.",
      "panel")
heard("and hidden", "Панель «Автор» закрыта.", "panel")
check("the program ended with Orca's end",
      any(l.startswith("exit: ") for l in open(path, encoding="utf-8")), "no exit line")
sys.exit(1 if failed else 0)
EOF
echo "all checks passed"
