# Every key the start-up reads, stored by a hand edit as each bad kind: the
# uniform error box with the failing step's number, the later steps skipped,
# and a program that lives on and closes normally. One start per value.
# shellcheck source=e2e/faults/faults_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../faults_lib.sh"

#          key                   where step  empty letters 1e10 "3"  10k  binary dword3
bad_values startup/minimize      start 1     13    13      6    380  13   13     380
bad_values disabled/disabled     start 3     13    13      6    ok   13   13     ok
bad_values Delay/Interval        start 4     13    13      6    ok   13   13     ok
bad_values startup/idel          start 6     13    13      6    380  13   13     380
bad_values startup/windows       start 7     13    13      6    380  13   13     380
bad_values startup/idelautohide  start 9     13    13      6    380  13   13     380
no_crash_reported
