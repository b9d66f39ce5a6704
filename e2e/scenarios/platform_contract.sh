# The platform contract (tests/contract) on Wine's desktop, through the
# program's own Win32 layer: one line per case, what it found; where Wine is
# known to differ from Windows' documentation, what Wine does (the unit tests
# hold the simulated desktop to the same cases). A copy runs, safe from a
# rebuild during the run.
cp "$(find "${TAV_WIN64_DIR:?}" -maxdepth 3 -name tavorin-contract.exe -type f -print -quit)" "$RESULTS/contract.exe"
step "the platform contract, 64-bit"
run_tool "$RESULTS/contract.exe"
