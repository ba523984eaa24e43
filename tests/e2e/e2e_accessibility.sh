#!/usr/bin/env bash
# A screen reader's view of the real program: on a virtual X server, with the accessibility bus
# of at-spi2-core, the window's labels and buttons read their captions exactly as shown, blanks
# included, the other controls read their descriptions, and buttons press through their action;
# and every shown control of both windows lies where the places that the scripts click say.
# Usage: bash tests/e2e/e2e_accessibility.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_load_places "$1"
e2e_serve_accessibility
e2e_start_xvfb
e2e_start_program "$1"
e2e_wait_window "Спектры" >/dev/null
"$E2E_PYTHON" "$here/e2e_accessibility.py" || e2e_fail "the screen reader's view differs"
e2e_finish
