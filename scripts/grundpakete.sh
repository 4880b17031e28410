# What building and the offscreen tests need; Qt Linguist's lupdate and lrelease with their CMake
# functions, and Qt's own translations, which every build embeds.
PAKETE=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What ./test needs beyond that: the validators of the installed desktop entry and metainfo, the
# formatter whose rules every change follows, what types a file from the shared MIME database
# (the database itself, gio, and xdg-mime with the `mimetype` it asks outside a desktop session;
# without it, xdg-mime asks `file`, which does not read the database), for the screen-reader
# check a virtual display, a session bus, the accessibility bus and the client library Orca uses,
# and a JSON Schema validator to check --schema against --dump with.
PRUEFPAKETE=(desktop-file-utils appstream clang-format shared-mime-info libglib2.0-bin xdg-utils
  libfile-mimeinfo-perl xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  python3-jsonschema)
# What tools/paket.sh needs beyond building: CPack's dependency scan runs dpkg-shlibdeps and file.
PAKETBAUPAKETE=(dpkg-dev file lintian appstream-util)
# What tools/windows.sh needs beyond building: the cross compiler, Wine with a virtual display
# to run what it builds, the installer compiler, and the locale sources for Wine's code pages.
WINDOWSPAKETE=(g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth nsis locales)
