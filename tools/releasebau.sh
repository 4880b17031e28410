# Sourced by the measuring scripts: builds the targets given in the release tree, showing the
# build's output only when it fails (then exit 2). Its log goes into the script's "$tmp".
release_bauen() {
  echo "Building the release tree ..." >&2
  if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANTO_TESTS=OFF &&
    cmake --build build/release --target "$@"; } >"$tmp/bau.log" 2>&1; then
    cat "$tmp/bau.log" >&2
    exit 2
  fi
}
