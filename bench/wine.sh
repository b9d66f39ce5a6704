# The Wine rows of scripts/bench (sourced by it; uses $root, $wine_seconds,
# $wine_rounds, $wine_moves, $wine_archs, $wine_cases_only). The real exes as the end-to-end
# tests run them (e2e/run.sh: a private Xvfb, a fresh prefix, Wine's 1024x768
# virtual desktop), beside tavorin-floor.exe, a bare program with the same
# three timers. Every case of every architecture has its own prefix and
# display; a round starts all of them together and measures them over the
# same window, and the rounds follow each other, so what the machine does
# meanwhile weighs on a case and its floor alike.
wine_rest_cases=(floor described controls floorspot off focus wrap park all forgiving pushwait parked locked)
if [ -n "${wine_cases_only:-}" ]; then
  wine_rest_cases=(floor)
  for c in $wine_cases_only; do [ "$c" = floor ] || wine_rest_cases+=("$c"); done
fi
declare -A wine_case_title=(
  [floor]="floor (bare program, same timers)"
  [described]="floor with the described calls"
  [controls]="floor loading the common controls (v6)"
  [floorspot]="floor with a tray icon, the pointer resting on it at the park spot"
  [off]="at rest, all off"
  [focus]="at rest, focusing only"
  [wrap]="at rest, wrap only"
  [park]="at rest, parking only"
  [all]="at rest, all three on, not parked"
  [parked]="at rest, all three on, parked"
  [forgiving]="at rest, all three on, not parked, forgiving options set"
  [pushwait]="at rest, wrap only, on an edge awaiting a push"
  [locked]="all three on, session locked"
  [latency]="activation latency"
)
wine_out=$root/build/bench/wine

# wine_env <arch> <case>: what e2e/run.sh and the case script are told.
wine_env() {
  local arch=$1 c=$2
  export TAV_E2E_WORK=$wine_out/$arch-$c TAV_WIN64_DIR=$root/build/win64 TAV_WIN32_DIR=$root/build/win32
  export BENCH_CASE=$c BENCH_BITS= BENCH_FLOOR=$root/build/$arch/tavorin-floor.exe BENCH_NAME=$arch-$c
  [ "$arch" = win32 ] && BENCH_BITS=32
  export BENCH_PREVIOUS=
  [ -n "${wine_previous:-}" ] && BENCH_PREVIOUS=$wine_previous/$arch/tavorin.exe
  export BENCH_SECONDS=$wine_seconds BENCH_MOVES=$wine_moves TAV_E2E_TIMEOUT=$((wine_seconds + 300))
}

wine_setup_all() {
  local arch c pids=() cases=("${wine_rest_cases[@]}")
  [ "$wine_moves" -gt 0 ] && cases+=(latency)
  for arch in "${wine_archs[@]}"; do
    for c in "${cases[@]}"; do
      rm -rf "${wine_out:?}/$arch-$c"
      mkdir -p "$wine_out/$arch-$c"
      (wine_env "$arch" "$c" && bash e2e/run.sh setup) >"$wine_out/$arch-$c/setup.log" 2>&1 &
      pids+=($!)
      # Two set-ups that look for a free display at the same moment can both
      # pick the same one: start the next once this one has its display.
      for _ in $(seq 1 200); do
        [ -f "$wine_out/$arch-$c/state.env" ] || ! kill -0 "${pids[-1]}" 2>/dev/null && break
        sleep 0.05
      done
    done
  done
  local p failed=0
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  return $failed
}

wine_cleanup_all() {
  local d
  for d in "$wine_out"/win*-*/; do
    [ -d "$d/prefix" ] || [ -f "$d/state.env" ] || continue
    (TAV_E2E_WORK=${d%/} bash e2e/run.sh cleanup) >>"$d/cleanup.log" 2>&1 || true
    # A prefix is more than a gigabyte; the logs and figures are what stay.
    rm -rf "${d:?}prefix" "${d}home" "${d}bin"
  done
}

# wine_scenario <arch> <case> <sync folder>: one run of the case's scenario.
wine_scenario() {
  local arch=$1 c=$2 sync=$3
  wine_env "$arch" "$c"
  export BENCH_SYNC=$sync
  cp bench/wine_case.sh "$TAV_E2E_WORK/$arch-$c.sh"
  bash e2e/run.sh scenario "$TAV_E2E_WORK/$arch-$c.sh" >>"$TAV_E2E_WORK/run.log" 2>&1
}

# wine_round <n>: every rest case at once; the window opens when all are settled.
wine_round() {
  local n=$1 sync=$wine_out/round$1 arch c pids=() names=()
  rm -rf "$sync"
  mkdir -p "$sync"
  for arch in "${wine_archs[@]}"; do
    for c in "${wine_rest_cases[@]}"; do
      echo "== round $n" >>"$wine_out/$arch-$c/run.log"
      wine_scenario "$arch" "$c" "$sync" &
      pids+=($!) names+=("$arch-$c")
    done
  done
  # Open the window once every case is settled or has given up.
  local i waiting
  for _ in $(seq 1 1800); do
    waiting=0
    for i in "${!pids[@]}"; do
      [ -f "$sync/ready.${names[$i]}" ] || ! kill -0 "${pids[$i]}" 2>/dev/null || waiting=1
    done
    [ $waiting = 0 ] && break
    sleep 0.1
  done
  : >"$sync/go"
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || echo "bench: round $n, ${names[$i]} failed, see $wine_out/${names[$i]}/run.log" >&2
  done
}

wine_latency() {
  local sync=$wine_out/latency arch pids=()
  rm -rf "$sync"
  mkdir -p "$sync"
  for arch in "${wine_archs[@]}"; do
    wine_scenario "$arch" latency "$sync" &
    pids+=($!)
  done
  local p
  for p in "${pids[@]}"; do wait "$p" || echo "bench: a latency case failed, see $wine_out/*-latency/run.log" >&2; done
}

# The table: per case the mean over the rounds, and each ratio to the floor of
# the same architecture and round as mean (lowest-highest); the last column
# is the exe's CPU over the described floor's.
wine_table() {
  local arch c r f
  for arch in "${wine_archs[@]}"; do
    for c in "${wine_rest_cases[@]}"; do
      for r in $(seq 1 "$wine_rounds"); do
        f=$wine_out/round$r/figures.$arch-$c
        [ -f "$f" ] && echo "$arch $c $r $(cat "$f")"
      done
    done
  done | awk -v cases="${wine_rest_cases[*]}" -v archs="${wine_archs[*]}" -v rounds="$wine_rounds" '
    function v(name,   i, kv) { for (i = 4; i <= NF; i++) { split($i, kv, "="); if (kv[1] == name) return kv[2] + 0 } }
    {
      k = $1 SUBSEP $2 SUBSEP $3; seen[k] = 1
      w = v("window_ms")
      exe[k] = v("cpu_us") / 1000 * 60000 / w; srv[k] = v("server_us") / 1000 * 60000 / w
      expl[k] = v("explorer_us") / 1000 * 60000 / w; xs[k] = v("x_us") / 1000 * 60000 / w
      desk[k] = exe[k] + srv[k] + expl[k] + xs[k]
      wake[k] = v("wake") * 1000 / w; swake[k] = v("server_wake") * 1000 / w
      ewake[k] = v("explorer_wake") * 1000 / w; xwake[k] = v("x_wake") * 1000 / w
      dwake[k] = wake[k] + swake[k] + ewake[k] + xwake[k]
      hwm[k] = v("hwm_kb"); anon[k] = v("anon_kb")
    }
    function ratio_text(arch, c, what, base,   r, k, f, x, s, n, lo, hi) {
      n = 0
      for (r = 1; r <= rounds; r++) {
        k = arch SUBSEP c SUBSEP r; f = arch SUBSEP base SUBSEP r
        if (!(k in seen) || !(f in seen)) continue
        if (what == "exe") x = exe[k] / exe[f]
        else if (what == "desk") x = desk[k] / desk[f]
        else if (what == "dwake") x = dwake[k] / dwake[f]
        else x = wake[k] / wake[f]
        s += x; n++
        if (n == 1 || x < lo) lo = x
        if (n == 1 || x > hi) hi = x
      }
      if (n == 0) return "-"
      return sprintf("%.2f (%.2f-%.2f)", s / n, lo, hi)
    }
    function mean(a, arch, c,   r, k, s, n) {
      for (r = 1; r <= rounds; r++) { k = arch SUBSEP c SUBSEP r; if (k in seen) { s += a[k]; n++ } }
      return n ? s / n : -1
    }
    function above(arch, c, base,   b) {
      b = mean(anon, arch, base)
      return b < 0 ? "-" : sprintf("%+.2f", (mean(anon, arch, c) - b) / 1024)
    }
    BEGIN {
      fmt = "%-6s %-9s %4s %6s %6s %6s %6s %6s %6s %6s %6s %7s %6s %6s  %-17s %-17s %-17s %-17s %-17s\n"
      printf fmt, "", "", "", "exe", "server", "explr", "X", "exe", "server", "explr", "X", "RssAnon", "Anon", "Anon",
        "exe CPU", "desktop CPU", "exe wake-ups", "desktop wake-ups", "exe CPU"
      printf fmt, "Arch", "Case", "Runs", "ms/min", "ms/min", "ms/min", "ms/min", "wake/s", "wake/s", "wake/s", "wake/s",
        "MB", "+floor", "+ctl", "x floor", "x floor", "x floor", "x floor", "x described"
      printf fmt, "----", "----", "----", "------", "------", "------", "------", "------", "------", "------", "------",
        "-------", "------", "------", "-------", "-----------", "------------", "----------------", "-----------"
    }
    END {
      na = split(archs, A, " "); nc = split(cases, C, " ")
      for (i = 1; i <= na; i++) for (j = 1; j <= nc; j++) {
        a = A[i]; c = C[j]; runs = 0
        for (r = 1; r <= rounds; r++) if ((a SUBSEP c SUBSEP r) in seen) runs++
        if (runs == 0) { printf "%-6s %-9s %4s  no figures (see the run.log of the case)\n", a, c, "0/" rounds; continue }
        printf fmt, a, c, runs "/" rounds, sprintf("%.1f", mean(exe, a, c)), sprintf("%.1f", mean(srv, a, c)),
          sprintf("%.1f", mean(expl, a, c)), sprintf("%.1f", mean(xs, a, c)),
          sprintf("%.1f", mean(wake, a, c)), sprintf("%.1f", mean(swake, a, c)),
          sprintf("%.1f", mean(ewake, a, c)), sprintf("%.1f", mean(xwake, a, c)),
          sprintf("%.2f", mean(anon, a, c) / 1024), above(a, c, "floor"), above(a, c, "controls"),
          ratio_text(a, c, "exe", "floor"), ratio_text(a, c, "desk", "floor"), ratio_text(a, c, "wake", "floor"),
          ratio_text(a, c, "dwake", "floor"), ratio_text(a, c, "exe", "described")
      }
      # A pointer resting on a tray icon keeps the taskbar of Wine busy whoever
      # put it there: the parked case beside a floor whose pointer rests on
      # its own icon.
      for (i = 1; i <= na; i++) if ((A[i] SUBSEP "parked" SUBSEP 1) in seen && (A[i] SUBSEP "floorspot" SUBSEP 1) in seen)
        printf "%-6s parked x floorspot: desktop CPU %s, desktop wake-ups %s\n", A[i],
          ratio_text(A[i], "parked", "desk", "floorspot"), ratio_text(A[i], "parked", "dwake", "floorspot")
    }'
}

# What a user feels: per series its minimum, median, 90th percentile and
# maximum, and how far each lies from where the tick's phase puts it (a phase
# spread evenly over the tick's period: the delay plus 0, a half, nine tenths
# and the whole period).
wine_latency_rows() {
    local arch f kind
    printf '%-6s %-34s %5s %16s %16s %16s %16s\n' Arch Series Moves "min (vs)" "median (vs)" "p90 (vs)" "max (vs)"
    for arch in "${wine_archs[@]}"; do
        for kind in "latency:activation, delay 250 ms:250:250" "latency50:activation, delay 50 ms:50:250" \
                    "landing:wrap edge to landing:0:100"; do
            IFS=: read -r file title delay period <<<"$kind"
            f=$wine_out/latency/$file.$arch-latency
            if [ ! -s "$f" ]; then
                printf '%-6s %-34s %s\n' "$arch" "$title" "no figures, see $wine_out/$arch-latency/run.log"
                continue
            fi
            sort -n "$f" | awk -v arch="$arch" -v title="$title" -v d="$delay" -v t="$period" '{ v[NR] = $1 }
              function q(p,   i) { i = int(p * NR + 0.999999); if (i < 1) i = 1; return v[i] }
              function cell(x, p) { return sprintf("%d (%+d)", x, x - (d + p * t)) }
              END { printf "%-6s %-34s %5d %16s %16s %16s %16s\n", arch, title, NR, cell(v[1], 0), cell(q(0.5), 0.5),
                    cell(q(0.9), 0.9), cell(v[NR], 1) }'
        done
    done
    echo "(vs): ms from the delay plus 0, 1/2, 9/10 and all of the tick's period (250 ms focus, 100 ms wrap),"
    echo "where an even spread of the tick's phase puts the minimum, median, p90 and maximum."
    echo
    echo "Start-up to a visible window, started and timed by the driver, five starts each in turn (ms):"
    for arch in "${wine_archs[@]}"; do
        f=$wine_out/latency/startup.$arch-latency
        [ -s "$f" ] || { printf '%-6s %s\n' "$arch" "start-up: no figures"; continue; }
        for kind in floor tavorin previous; do
            awk -v k="$kind" '$1 == k { print $2 }' "$f" | sort -n | awk -v arch="$arch" -v k="$kind" '{ v[NR] = $1 }
              END { if (NR) printf "%-6s %-9s median %4d  min %4d  max %4d  (%d starts)\n", arch, k, v[int((NR + 1) / 2)], v[1], v[NR], NR }'
        done
    done
    echo "previous: the exe given with --previous (its arch folder), the release before this one."
}

wine_section() {
  echo
  echo "Real exe under Wine ($(wine --version 2>/dev/null || echo 'no wine'), virtual desktop 1024x768)"
  echo
  local arch exe
  for arch in win64 win32; do
    for exe in tavorin tavorin-floor; do
      if [ -f "build/$arch/$exe.exe" ]; then
        printf '%-6s %-20s %s\n' "$arch" "$exe.exe" "$(stat -c %s "build/$arch/$exe.exe") bytes"
      else
        printf '%-6s %-20s %s\n' "$arch" "$exe.exe" "missing: scripts/build $arch"
      fi
    done
  done
  local reason= tool
  [ "$wine_seconds" = 0 ] && reason="--no-wine"
  for arch in "${wine_archs[@]}"; do
    for exe in tavorin tavorin-floor; do
      [ -f "build/$arch/$exe.exe" ] || reason="build/$arch/$exe.exe missing: scripts/build $arch"
    done
  done
  [ -f build/win64/tavorin-e2e.exe ] || reason="build/win64/tavorin-e2e.exe missing: scripts/build win64"
  for tool in wine Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || reason="no $tool: scripts/setup installs it"
  done
  if [ -n "$reason" ]; then
    echo "Wine rows not measured ($reason)"
    return 0
  fi

  echo "(${#wine_archs[@]} x ${#wine_rest_cases[@]} cases side by side, $wine_rounds rounds of ${wine_seconds} s," \
       "then $wine_moves activations per architecture; logs in $wine_out)"
  local t0=$SECONDS failed=0 r
  trap wine_cleanup_all EXIT
  wine_setup_all || { echo "bench: a Wine set-up failed, see $wine_out/*/setup.log" >&2; failed=1; }
  for r in $(seq 1 "$wine_rounds"); do wine_round "$r"; done
  if [ "$wine_moves" -gt 0 ]; then wine_latency; fi
  wine_cleanup_all
  trap - EXIT
  echo
  wine_table
  echo
  if [ "$wine_moves" -gt 0 ]; then wine_latency_rows; fi
  echo "locked: Wine has no lock screen; the driver posts the program the message Windows sends on a lock"
  cat <<'EOF'

ms/min: CPU time (run time of all threads, schedstat) per minute of the window, of the process running
the exe, of its prefix's wineserver (which does part of the work of every Win32 call the exe makes),
of the prefix's explorer (the desktop and its taskbar, woken by whatever happens on them) and of the
case's own X server; desktop: the four together. wake/s: voluntary context switches per second, all
threads: how often the process slept and was woken. RssAnon: private memory at the end of the window;
Anon +floor, +ctl: RssAnon above the floor's and above the floor that loads the common controls
(version 6, as the program's manifest asks), MB. x floor: the case's figure over the floor's in the same round, as the mean
over the rounds (lowest-highest); a range that is wide, or a floor row far from its usual figures,
says the machine was busy. described: the floor program making the calls the resting ticks are
described to make (a yield on the focus tick, two pointer reads per wrap and parking tick), so
"all" x described near 1 means all of the program's cost above the floor is those calls.
all: every feature on, the pointer at rest but not parked (a delay no window reaches); parked: the
same, parked before the window opens and still on the spot when it closes. Under Wine the park spot
lies on the program's own tray icon, and a pointer resting on a tray icon keeps Wine's taskbar
awake whoever put it there: floorspot is the floor with a tray icon and the pointer resting on it,
the like-for-like floor of the parked case (its line under the table).
Activation latency: from the moment Wine sees the pointer on another
window to the moment that window is the foreground (250 ms stored, then 50 typed into the box; a move
every 0-1 s); wrap: from the moment Wine sees the pointer on the left or right edge to the landing.
EOF
  # A case that failed in a round has fewer runs than rounds in the table.
  local n
  n=$(cat "$wine_out"/round*/figures.* 2>/dev/null | wc -l)
  [ "$n" = $((${#wine_archs[@]} * ${#wine_rest_cases[@]} * wine_rounds)) ] || failed=1
  echo "Wine section: $((SECONDS - t0)) s."
  return $failed
}
