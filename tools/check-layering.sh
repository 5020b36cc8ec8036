#!/usr/bin/env bash
# Holds the libraries to one direction: a source file may include headers of
# its own library and of the libraries below it, and a library links only
# libraries below it. The order is the list HALVANE_SUBSYSTEMS in
# <src>/CMakeLists.txt, lowest first; a file belongs to the longest listed
# folder its path starts with.
#   tools/check-layering.sh <src folder>
# Prints every offending line and exits 1 when there is one.
set -euo pipefail
src="${1:?usage: $0 <src folder>}"
src="${src%/}"

mapfile -t order < <(awk '
  /set\(HALVANE_SUBSYSTEMS/ { on = 1; sub(/.*set\(HALVANE_SUBSYSTEMS/, "") }
  on { line = $0; done = sub(/\).*/, "", line); n = split(line, w, /[ \t]+/)
       for (i = 1; i <= n; i++) if (w[i] != "") print w[i]
       if (done) exit }' "$src/CMakeLists.txt")
if [ "${#order[@]}" -eq 0 ]; then
  echo "no HALVANE_SUBSYSTEMS list in $src/CMakeLists.txt" >&2
  exit 2
fi

# The folder list and its ranks go to awk as one argument.
list="${order[*]}"
status=0

# Includes: "folder/.../name.h" of a folder ranked above the file's own.
find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 awk -v src="$src/" -v list="$list" '
    function owner(path,   best, i, n) {
      best = ""
      for (i = 1; i <= count; i++) {
        n = length(folder[i])
        if (substr(path, 1, n + 1) == folder[i] "/" && n > length(best)) best = folder[i]
      }
      return best
    }
    BEGIN { count = split(list, folder, " "); for (i = 1; i <= count; i++) rank[folder[i]] = i }
    FNR == 1 { rel = substr(FILENAME, length(src) + 1); mine = owner(rel) }
    mine != "" && /^[ \t]*#[ \t]*include[ \t]*"/ {
      inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
      theirs = owner(inc)
      if (theirs != "" && rank[theirs] > rank[mine]) {
        printf "%s:%d: %s includes %s, of %s above %s\n", rel, FNR, mine, inc, theirs, mine
        bad = 1
      }
    }
    END { exit bad }' || status=1

# Links: every halvane_ library a folder's CMakeLists.txt names after the
# one it defines must be defined by a folder below it.
declare -A target_rank=()
declare -A target_folder=()
for i in "${!order[@]}"; do
  f="$src/${order[$i]}/CMakeLists.txt"
  [ -f "$f" ] || continue
  t="$(grep -oE 'halvane_subsystem\([A-Za-z0-9_]+' "$f" | head -n1 | sed 's/halvane_subsystem(//')" || true
  [ -n "$t" ] || continue
  target_rank[$t]=$i
  target_folder[$t]="${order[$i]}"
done
for t in "${!target_rank[@]}"; do
  folder="${target_folder[$t]}"
  f="$src/$folder/CMakeLists.txt"
  while IFS= read -r used; do
    [ "$used" = "$t" ] && continue
    [ -n "${target_rank[$used]+x}" ] || continue
    if [ "${target_rank[$used]}" -gt "${target_rank[$t]}" ]; then
      echo "$folder/CMakeLists.txt: $t links $used, of ${target_folder[$used]} above $folder"
      status=1
    fi
  done < <(grep -v '^[[:space:]]*#' "$f" | grep -oE '\bhalvane_[A-Za-z0-9_]+\b' | grep -v '^halvane_subsystem$' | sort -u)
done

exit $status
