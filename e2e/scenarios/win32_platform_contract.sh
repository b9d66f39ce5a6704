# The platform contract's cases (tests/contract) through the 32-bit build of
# the Win32 layer.
cp "$(find "${TAV_WIN32_DIR:?}" -maxdepth 3 -name tavorin-contract.exe -type f -print -quit)" "$RESULTS/contract.exe"
step "the platform contract, 32-bit"
run_tool "$RESULTS/contract.exe"
