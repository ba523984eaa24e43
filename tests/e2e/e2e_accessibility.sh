#!/usr/bin/env bash
# A screen reader's view of the real program: on a virtual X server, with the accessibility bus
# of at-spi2-core, the window's labels and buttons read their captions exactly as shown, blanks
# included, the other controls read their descriptions, and buttons press through their action.
# Usage: bash tests/e2e/e2e_accessibility.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# Debian's interpreter, which has pyatspi; another python3 may come first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null \
    || e2e_fail "$python cannot import pyatspi (python3-pyatspi)"
[ -x /usr/libexec/at-spi-bus-launcher ] || e2e_fail "no accessibility bus (at-spi2-core)"

# The script's session bus (lib.sh) starts the accessibility bus when the program asks for it.
# Qt serves the accessibility bus only when a screen reader is said to run; this says so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
e2e_start_xvfb
e2e_start_program "$1"
e2e_wait_window "Спектры" >/dev/null
"$python" "$here/e2e_accessibility.py" || e2e_fail "the screen reader's view differs"
e2e_finish
