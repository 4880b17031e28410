#!/usr/bin/env bash
# Every C++ file of ours follows the checked-in .clang-format: lists the files that do not.
set -euo pipefail
cd "$(dirname "$0")/../.."
# Files not yet added count too: a new file is where an unformatted change is most likely.
dateien=$(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h' 'tests/*.cpp' \
  'tests/*.h' 'tools/*.cpp' 'tools/*.h' 2>/dev/null ||
  find src tests tools -name '*.cpp' -o -name '*.h')
abweichend=()
for datei in $dateien; do
  [ -f "$datei" ] || continue
  clang-format --dry-run --Werror "$datei" >/dev/null 2>&1 || abweichend+=("$datei")
done
if [ ${#abweichend[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  printf '  %s\n' "${abweichend[@]}"
  exit 1
fi
