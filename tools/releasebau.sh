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

# The release build's editor in "$editor", run as on a machine without a display, with its
# settings, data and runtime folder in "$tmp", so no measured run touches the user's.
editor_bereitstellen() {
  release_bauen brevanto-editor
  editor=$PWD/build/release/brevanto-editor
  mkdir -p "$tmp/config" "$tmp/data" "$tmp/runtime"
  chmod 700 "$tmp/runtime"
  export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"
  export QT_QPA_PLATFORM=offscreen
}
