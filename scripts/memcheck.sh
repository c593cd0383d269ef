#!/usr/bin/env bash
# Runs every end-to-end driver script once under valgrind's memcheck, on a
# build without the sanitizers, and checks each against its expectations as
# the test command does. A memory error or a definite leak makes the
# driver's exit code valgrind's (99), which fails the script's check.
#   bash scripts/memcheck.sh [NAME ...]     (default: every script)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
command -v valgrind >/dev/null || {
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get install -y -qq --no-install-recommends valgrind
}

cmake -S . -B build/memcheck -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/memcheck --target poker_driver e2e_check

wrapper=build/memcheck/valgrind_driver
cat >"$wrapper" <<WRAP
#!/usr/bin/env bash
exec valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \\
  --show-leak-kinds=definite \\
  $PWD/build/memcheck/bin/poker_driver "\$@"
WRAP
chmod +x "$wrapper"

if (($#)); then names=("$@"); else
  names=(); for s in tests/e2e/*.script; do names+=("$(basename "$s" .script)"); done
fi
printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I{} sh -c \
  "build/memcheck/tests/e2e/e2e_check $wrapper tests/e2e/{}.script tests/e2e/{}.expect \
     build/memcheck/work/{} > build/memcheck/{}.log 2>&1 && echo 'ok   {}' || echo 'FAIL {} (build/memcheck/{}.log)'" \
  | sort | tee build/memcheck/summary.txt
! grep -q '^FAIL' build/memcheck/summary.txt
