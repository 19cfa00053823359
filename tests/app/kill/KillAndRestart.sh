#!/usr/bin/env bash
# Kills the game with SIGKILL at moments spread over its bot's play, which saves after every
# purchase, merge and level, and restarts it each time: every restart must read the save, no
# level once completed may be lost, and no unfinished write may stay behind.
# Usage: KillAndRestart.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
  echo "kill $kill: $1" >&2
  exit 1
}

completed=0
for kill in $(seq 1 16); do
  "$game" --headless --bot --levels 4 --seed "$kill" --data "$data" >/dev/null 2>&1 &
  pid=$!
  # From a tenth of a second to about three: during start-up, the merge screen and battles.
  sleep "$(( kill * 19 % 30 / 10 )).$(( kill * 37 % 10 ))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # A restart: the game starts, sweeps what the kill cut off, and runs a few frames.
  "$game" --headless --frames 5 --data "$data" >/dev/null 2>&1 || fail "the restart failed"
  if ls -A "$data" | grep -q '\.tmp-'; then fail "an unfinished write stayed: $(ls -A "$data")"; fi
  table=$("$game" save check "$data/Save.json" 2>/dev/null) || fail "the save cannot be read"
  now=$(awk '$2 == "CompletedLevels" { print $4 }' <<<"$table")
  [ -n "$now" ] || fail "the save has no CompletedLevels"
  [ "$now" -ge "$completed" ] || fail "completed levels went from $completed to $now"
  completed=$now
done
[ "$completed" -gt 1 ] || fail "the bot never got past the first level, so little was tested"
echo "16 kills and restarts; $completed levels completed, none lost"
