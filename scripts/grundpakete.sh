# What building and the offscreen tests need.
PAKETE=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2 fonts-dejavu-core)
# What ./test needs beyond that: the validators of the installed desktop entry and metainfo, and
# the formatter whose rules every change follows.
PRUEFPAKETE=(desktop-file-utils appstream clang-format)
# What tools/paket.sh needs beyond building: CPack's dependency scan runs dpkg-shlibdeps and file.
PAKETBAUPAKETE=(dpkg-dev file)
# What tools/windows.sh needs beyond building: the cross compiler, Wine with a virtual display
# to run what it builds, the installer compiler, and the locale sources for Wine's code pages.
WINDOWSPAKETE=(g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth nsis locales)
