# Every key the wrap options read, stored by a hand edit as each bad kind: the
# error box names the wrap options' failing step, the boxes after it stay
# clear, and the start-up goes on past the wrap options. The calibration is
# shown as stored, whatever it holds, as long as it is text.
# shellcheck source=e2e/faults/faults_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../faults_lib.sh"

#          key                   where step  empty letters 1e10 "3"  10k  binary dword3
bad_values startup/leftwrap      wrap  1     13    13      6    380  13   13     380
bad_values startup/rightwrap     wrap  2     13    13      6    380  13   13     380
bad_values startup/topwrap       wrap  3     13    13      6    380  13   13     380
bad_values startup/bottomwrap    wrap  4     13    13      6    380  13   13     380
bad_values startup/mousewrap     wrap  5     13    13      6    380  13   13     380
# A value that is not text at all cannot be shown: the store's type mismatch.
bad_values startup/calibration   wrap  7     ok    ok      ok   ok   ok   13     ok
no_crash_reported
